// The memory of drawings whose result depends on nothing but what they are (their key) and the
// pixels under them: a text in a font at a place in a colour, a stretch of a source picture that
// has not changed since. Screens draw the same texts and pictures over the same backgrounds every
// frame; replaying the pixels a drawing left last time costs a comparison and a copy instead of
// the drawing itself, and leaves exactly the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/surface.h"
#include "platform/types.h"

namespace plat {

class DrawMemo {
public:
    // At most `max_bytes` of kept pixels (before and after together).
    explicit DrawMemo(size_t max_bytes) : max_bytes_(max_bytes) {}

    // When the drawing `key` was kept over exactly the pixels `target` shows now in its box, the
    // pixels it left are put there: true. False when the drawing must be done (then begin() and
    // end() around it keep it).
    bool replay(Surface& target, std::string_view key);
    // Before the drawing: what `target` shows in `box` (inside the target), the only pixels the
    // drawing may change.
    void begin(const Surface& target, std::string_view key, Rect box);
    // After the drawing: what it left in the box given to begin().
    void end(const Surface& target);
    void clear();
    size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Rect box;
        std::vector<uint16_t> before;
        std::vector<uint16_t> after;
        // By row of the box: where the pixels before came from, when the surface knew it (a
        // row found to hold the same origin again holds the same pixels, with no comparison),
        // and whether the drawing changed the row.
        std::vector<Surface::RowOrigin> origin;
        std::vector<uint8_t> changed;
        uint64_t used = 0;
    };
    void fit();

    size_t max_bytes_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    Entry* open_ = nullptr;  // the entry between begin() and end()
};

}  // namespace plat
