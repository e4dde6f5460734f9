// The memory of drawings whose result depends on nothing but what they are (their key) and the
// pixels under them: a text in a font at a place in a colour, a stretch of a source picture that
// has not changed since. Screens draw the same texts and pictures over the same backgrounds every
// frame; replaying the pixels a drawing left last time costs a comparison and a copy instead of
// the drawing itself, and leaves exactly the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
    // end() around it keep it). A key keeps its last two drawings, over different pixels: a
    // screen that draws the same text twice in a frame, the second time over the first, replays
    // both.
    bool replay(Surface& target, std::string_view key);
    // Before the drawing: what `target` shows in `box` (inside the target), the only pixels the
    // drawing may change.
    void begin(const Surface& target, std::string_view key, Rect box);
    // After the drawing: what it left in the box given to begin().
    void end(const Surface& target);
    void clear();
    size_t bytes() const { return bytes_; }

private:
    // Kept pixels: a buffer of a new size is not cleared first, as every pixel of it is written
    // before it is read.
    class Pixels {
    public:
        uint16_t* data() const { return data_.get(); }
        size_t size() const { return size_; }
        void resize(size_t n) {
            if (n != size_) {
                data_ = std::make_unique_for_overwrite<uint16_t[]>(n);
                size_ = n;
            }
        }

    private:
        std::unique_ptr<uint16_t[]> data_;
        size_t size_ = 0;
    };
    struct Entry {
        Rect box;
        Pixels before;
        Pixels after;
        // By row of the box: where the pixels before came from, when the surface knew it (a
        // row found to hold the same origin again holds the same pixels, with no comparison),
        // and whether the drawing changed the row.
        std::vector<Surface::RowOrigin> origin;
        std::vector<uint8_t> changed;
        uint64_t used = 0;
        // The bytes counted for it, and whether end() completed it: its buffers keep their size
        // from one drawing to the next, so that a drawing of the same size fills them without
        // clearing them first.
        size_t bytes = 0;
        bool ended = false;
    };
    // The kept drawings of one key, the one used longer ago replaced first.
    static constexpr size_t kWays = 2;
    struct Ways {
        Entry way[kWays];
        uint64_t used() const;
        size_t bytes() const;
    };
    bool replay_entry(Surface& target, Entry& e);
    void fit();

    size_t max_bytes_;
    size_t bytes_ = 0;
    uint64_t clock_ = 0;
    // Looked up by the caller's key as it is, with no string made for it.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, Ways, KeyHash, std::equal_to<>> entries_;
    Entry* open_ = nullptr;      // the entry between begin() and end()
    Ways* open_ways_ = nullptr;  // and its key's drawings
};

}  // namespace plat
