// A screen kept from frame to frame.
#include "gfx/gamen_kept.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/surface.h"

namespace {

// One drawing over the base, with what it was drawn from.
struct gamen_kasane_rec {
    void (*draw)(const void* key) = nullptr;
    std::vector<uint8_t> key;
};

// The base as last drawn afresh and the inputs it was drawn from, the drawings over it in the last
// frame and this one, and the back buffer's picture after the last frame. A drawing cache, not
// game state: its stamps name pictures of this process only.
struct gamen_kept_rec {
    std::unique_ptr<plat::Surface> base;
    std::vector<uint8_t> base_key;  // the inputs `base` was drawn from; empty none
    std::vector<uint8_t> last_key;  // the inputs of the last frame's base; empty none
    std::vector<gamen_kasane_rec> last;
    std::vector<gamen_kasane_rec> now;
    uint64_t end_stamp = 0;   // the back buffer's picture at the end of the last frame, 0 none
    bool last_clean = false;  // the last frame drew nothing but its base and listed drawings
    bool clean = true;
    bool in_frame = false;
    bool keeping = false;  // the back buffer still shows the last frame's picture; its guard set
    uint64_t noted = 0;    // the back buffer's picture after the base or the last listed drawing
};
gamen_kept_rec gamen_kept;

plat::Rect Whole(const plat::Surface& s) {
    return {0, 0, s.width(), s.height()};
}

// The frame's own picture put on the back buffer: the base as kept, then the drawings listed so
// far this frame.
void Kept_Restore(void* /*context*/) {
    gamen_kept_rec& k = gamen_kept;
    plat::Surface& back = plat::back_buffer();
    back.set_draw_guard(nullptr, nullptr);
    k.keeping = false;
    plat::blit(back, 0, 0, *k.base, Whole(*k.base), false);
    for (const gamen_kasane_rec& e : k.now)
        e.draw(e.key.data());
    k.noted = back.stamp();
}

bool Same_Key(const std::vector<uint8_t>& kept, std::span<const uint8_t> key) {
    return !key.empty() && std::equal(kept.begin(), kept.end(), key.begin(), key.end());
}

}  // namespace

void Gamen_Kept_Begin(std::span<const uint8_t> key, void (*draw)()) {
    gamen_kept_rec& k = gamen_kept;
    k.now.clear();
    k.clean = true;
    k.in_frame = true;
    k.keeping = false;
    if (!plat::display_ready()) {
        draw();
        k.last_key.clear();
        return;
    }
    plat::Surface& back = plat::back_buffer();
    const bool same = Same_Key(k.last_key, key);
    if (same && k.base && k.last_clean && k.end_stamp != 0 && back.stamp() == k.end_stamp &&
        Same_Key(k.base_key, key)) {
        k.keeping = true;
        back.set_draw_guard(Kept_Restore, nullptr);
    } else {
        draw();
        // The second frame drawn from the same inputs keeps its base for the frames after.
        if (same && !Same_Key(k.base_key, key) && plat::display_ready()) {
            if (!k.base || k.base->width() != back.width() || k.base->height() != back.height()) {
                k.base = std::make_unique<plat::Surface>(back.width(), back.height());
                k.base->set_name("gamen_kept");
            }
            plat::blit(*k.base, 0, 0, back, Whole(back), false);
            k.base_key.assign(key.begin(), key.end());
        }
    }
    k.noted = back.stamp();
    k.last_key.assign(key.begin(), key.end());
}

void Gamen_Kasane(const void* key, size_t bytes, void (*draw)(const void* key)) {
    gamen_kept_rec& k = gamen_kept;
    if (!k.in_frame || !plat::display_ready()) {
        draw(key);
        return;
    }
    plat::Surface& back = plat::back_buffer();
    if (back.stamp() != k.noted)
        k.clean = false;
    const auto* p = static_cast<const uint8_t*>(key);
    const size_t i = k.now.size();
    if (k.keeping) {
        if (i < k.last.size() && k.last[i].draw == draw && k.last[i].key.size() == bytes &&
            std::memcmp(k.last[i].key.data(), p, bytes) == 0) {
            k.now.push_back(std::move(k.last[i]));
            k.last[i].draw = nullptr;
            return;
        }
        Kept_Restore(nullptr);
    }
    k.now.push_back({draw, std::vector<uint8_t>(p, p + bytes)});
    draw(key);
    k.noted = back.stamp();
}

void Gamen_Kept_End() {
    gamen_kept_rec& k = gamen_kept;
    if (!k.in_frame)
        return;
    k.in_frame = false;
    if (!plat::display_ready()) {
        Gamen_Kept_Reset();
        return;
    }
    plat::Surface& back = plat::back_buffer();
    // The last frame's drawings beyond this frame's are taken away.
    if (k.keeping && k.now.size() != k.last.size())
        Kept_Restore(nullptr);
    back.set_draw_guard(nullptr, nullptr);
    k.keeping = false;
    if (back.stamp() != k.noted)
        k.clean = false;
    k.last.swap(k.now);
    k.now.clear();
    k.last_clean = k.clean;
    k.end_stamp = back.stamp();
}

void Gamen_Kept_Reset() {
    gamen_kept_rec& k = gamen_kept;
    if (k.keeping && plat::display_ready())
        plat::back_buffer().set_draw_guard(nullptr, nullptr);
    k = {};
}
