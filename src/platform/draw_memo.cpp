/*
 * Keeps, per key, up to two recorded drawings and replays them onto a surface. begin() takes the
 * key's least recently used way, copies the box's pixels and row origins into it and leaves it
 * open. end() copies what the drawing left and marks the rows it changed. replay() tries each way
 * against the target's current pixels and copies the kept result on a match. A shared clock stamps
 * every use, and fit() forgets keys by that stamp when over the byte or entry limit.
 */
#include "platform/draw_memo.h"

#include <algorithm>
#include <utility>

#include "platform/pixel_rows.h"

namespace plat {

namespace {

// Beyond this many drawings the oldest are forgotten even when their pixels are few.
constexpr size_t kMaxEntries = 8192;

// Right and bottom are exclusive edges, so a box may reach the surface's width and height exactly.
bool Inside(const Surface& s, const Rect& box) {
    return box.left >= 0 && box.top >= 0 && box.right <= s.width() && box.bottom <= s.height();
}

}  // namespace

// A key counts as recent as its most recently used way; a way never used counts 0.
uint64_t DrawMemo::Ways::used() const {
    uint64_t u = 0;
    for (const Entry& e : way) {
        u = std::max(u, e.used);
    }
    return u;
}

size_t DrawMemo::Ways::bytes() const {
    size_t n = 0;
    for (const Entry& e : way) {
        n += e.bytes;
    }
    return n;
}

// Ways are tried in array order and the first match wins; a key unknown or with no match means the
// drawing must be done.
bool DrawMemo::replay(Surface& target, std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        return false;
    }
    for (Entry& e : it->second.way) {
        if (replay_entry(target, e)) {
            return true;
        }
    }
    return false;
}

bool DrawMemo::replay_entry(Surface& target, Entry& e) {
    // An entry that is still open, or was reset by end() to make room, has ended false and is
    // never replayed.
    if (!e.ended) {
        return false;
    }
    const Rect b = e.box;
    // An empty box has nothing to compare or copy, so it counts as a hit at once.
    if (b.empty()) {
        e.used = ++clock_;
        return true;
    }
    if (!Inside(target, b) || e.after.size() != e.before.size() || e.changed.size() != e.origin.size()) {
        return false;
    }
    // The box lies inside the target (Inside above), so its rows are read and written unchecked;
    // the kept buffers are checked whole.
    const size_t w = static_cast<size_t>(b.width());
    detail::check_pixels(e.before.data(), e.before.size() * sizeof(uint16_t));
    detail::check_pixels(e.after.data(), e.after.size() * sizeof(uint16_t));
    for (int y = b.top; y < b.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - b.top);
        const Surface::RowOrigin& was = e.origin[i];
        if (was.stamp != 0 && target.row_origin(y, b.left, b.right) == was) {
            continue;
        }
        // Every row is checked before any pixel is written, so a replay that fails leaves the
        // target untouched.
        if (!detail::same_pixels(std::as_const(target).row(y) + b.left, e.before.data() + i * w, w)) {
            return false;
        }
    }
    // Every row shows what it showed before the drawing: the rows it changed take what it left.
    for (int y = b.top; y < b.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - b.top);
        // Rows the drawing did not change already hold the right pixels, so only changed rows are
        // copied.
        if (e.changed[i] != 0) {
            detail::copy_pixels(target.row_part(y, b.left, b.right) + b.left, e.after.data() + i * w, w);
        }
    }
    e.used = ++clock_;
    return true;
}

void DrawMemo::begin(const Surface& target, std::string_view key, Rect box) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Ways{}).first;
    }
    // A fresh way has used 0, so an unused way is taken before a kept one; on a tie way[0] is
    // taken.
    Entry* oldest = &it->second.way[0];
    for (Entry& w : it->second.way) {
        if (w.used < oldest->used) {
            oldest = &w;
        }
    }
    Entry& e = *oldest;
    open_ways_ = &it->second;
    // The entry's old bytes leave the total now and return in end(); ended false keeps replay()
    // off it meanwhile.
    bytes_ -= e.bytes;
    e.bytes = 0;
    e.ended = false;
    e.used = ++clock_;
    // A box reaching outside the target, or an empty one, is kept as an empty Rect, a drawing that
    // replays by doing nothing.
    e.box = Inside(target, box) && !box.empty() ? box : Rect{};
    const size_t w = static_cast<size_t>(e.box.width());
    const size_t rows = static_cast<size_t>(std::max(e.box.height(), 0));
    e.before.resize(w * rows);
    e.origin.assign(rows, Surface::RowOrigin{});
    detail::check_pixels(e.before.data(), e.before.size() * sizeof(uint16_t));
    for (int y = e.box.top; y < e.box.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - e.box.top);
        e.origin[i] = target.row_origin(y, e.box.left, e.box.right);
        detail::copy_pixels(e.before.data() + i * w, target.row(y) + e.box.left, w);
    }
    open_ = &e;
}

void DrawMemo::end(const Surface& target) {
    // end() with no begin() before it does nothing.
    if (open_ == nullptr) {
        return;
    }
    Entry& e = *open_;
    open_ = nullptr;
    const size_t w = static_cast<size_t>(e.box.width());
    e.after.resize(e.before.size());
    e.changed.assign(e.origin.size(), 0);
    detail::check_pixels(e.after.data(), e.after.size() * sizeof(uint16_t));
    for (int y = e.box.top; y < e.box.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - e.box.top);
        detail::copy_pixels(e.after.data() + i * w, target.row(y) + e.box.left, w);
        e.changed[i] = detail::same_pixels(e.after.data() + i * w, e.before.data() + i * w, w) ? 0 : 1;
    }
    e.ended = true;
    // A 100x10 box keeps 1000 pixels before and 1000 after: 2000 * 2 = 4000 bytes.
    e.bytes = (e.before.size() + e.after.size()) * sizeof(uint16_t);
    bytes_ += e.bytes;
    // Over the limit, the key's other drawing goes first, so that a large drawing alone is kept.
    if (bytes_ > max_bytes_) {
        for (Entry& other : open_ways_->way) {
            if (&other != &e) {
                bytes_ -= other.bytes;
                other = Entry{};
            }
        }
    }
    open_ways_ = nullptr;
    // fit() may still forget this key too, when its drawings are among those used longest ago.
    fit();
}

void DrawMemo::clear() {
    entries_.clear();
    bytes_ = 0;
    open_ = nullptr;
    open_ways_ = nullptr;
}

// The drawings used longest ago are forgotten, half of them at a time, until the rest fit.
void DrawMemo::fit() {
    while ((bytes_ > max_bytes_ || entries_.size() > kMaxEntries) && !entries_.empty()) {
        std::vector<uint64_t> used;
        used.reserve(entries_.size());
        for (const auto& [key, w] : entries_) {
            used.push_back(w.used());
        }
        // Keys at or below the median stamp go: of stamps {3, 7, 9, 12} the middle element is 9,
        // so three of four keys are erased.
        auto middle = used.begin() + static_cast<std::ptrdiff_t>(used.size() / 2);
        std::nth_element(used.begin(), middle, used.end());
        const uint64_t cut = *middle;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.used() <= cut) {
                bytes_ -= it->second.bytes();
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace plat
