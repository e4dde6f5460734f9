#include "platform/draw_memo.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plat {

namespace {

// Beyond this many drawings the oldest are forgotten even when their pixels are few.
constexpr size_t kMaxEntries = 8192;

size_t Row_Bytes(const Rect& box) {
    return static_cast<size_t>(box.width()) * sizeof(uint16_t);
}

bool Inside(const Surface& s, const Rect& box) {
    return box.left >= 0 && box.top >= 0 && box.right <= s.width() && box.bottom <= s.height();
}

}  // namespace

bool DrawMemo::replay(Surface& target, std::string_view key) {
    auto it = entries_.find(std::string(key));
    if (it == entries_.end()) {
        return false;
    }
    Entry& e = it->second;
    const Rect b = e.box;
    if (b.empty()) {
        e.used = ++clock_;
        return true;
    }
    if (!Inside(target, b) || e.after.size() != e.before.size() || e.changed.size() != e.origin.size()) {
        return false;
    }
    const size_t w = static_cast<size_t>(b.width());
    const size_t bytes = Row_Bytes(b);
    for (int y = b.top; y < b.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - b.top);
        const Surface::RowOrigin& was = e.origin[i];
        if (was.stamp != 0 && target.row_origin(y, b.left, b.right) == was) {
            continue;
        }
        if (std::memcmp(std::as_const(target).row(y) + b.left, e.before.data() + i * w, bytes) != 0) {
            return false;
        }
    }
    // Every row shows what it showed before the drawing: the rows it changed take what it left.
    for (int y = b.top; y < b.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - b.top);
        if (e.changed[i] != 0) {
            std::memcpy(target.row_part(y, b.left, b.right) + b.left, e.after.data() + i * w, bytes);
        }
    }
    e.used = ++clock_;
    return true;
}

void DrawMemo::begin(const Surface& target, std::string_view key, Rect box) {
    Entry& e = entries_[std::string(key)];
    bytes_ -= (e.before.size() + e.after.size()) * sizeof(uint16_t);
    e.after.clear();
    e.before.clear();
    e.used = ++clock_;
    e.box = Inside(target, box) && !box.empty() ? box : Rect{};
    const size_t w = static_cast<size_t>(e.box.width());
    const size_t rows = static_cast<size_t>(std::max(e.box.height(), 0));
    e.before.resize(w * rows);
    e.origin.assign(rows, Surface::RowOrigin{});
    for (int y = e.box.top; y < e.box.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - e.box.top);
        e.origin[i] = target.row_origin(y, e.box.left, e.box.right);
        std::memcpy(e.before.data() + i * w, target.row(y) + e.box.left, Row_Bytes(e.box));
    }
    open_ = &e;
}

void DrawMemo::end(const Surface& target) {
    if (open_ == nullptr) {
        return;
    }
    Entry& e = *open_;
    open_ = nullptr;
    const size_t w = static_cast<size_t>(e.box.width());
    e.after.resize(e.before.size());
    e.changed.assign(e.origin.size(), 0);
    for (int y = e.box.top; y < e.box.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - e.box.top);
        std::memcpy(e.after.data() + i * w, target.row(y) + e.box.left, Row_Bytes(e.box));
        e.changed[i] = std::memcmp(e.after.data() + i * w, e.before.data() + i * w, Row_Bytes(e.box)) != 0;
    }
    bytes_ += (e.before.size() + e.after.size()) * sizeof(uint16_t);
    fit();
}

void DrawMemo::clear() {
    entries_.clear();
    bytes_ = 0;
    open_ = nullptr;
}

// The drawings used longest ago are forgotten, half of them at a time, until the rest fit.
void DrawMemo::fit() {
    while ((bytes_ > max_bytes_ || entries_.size() > kMaxEntries) && !entries_.empty()) {
        std::vector<uint64_t> used;
        used.reserve(entries_.size());
        for (const auto& [key, e] : entries_) {
            used.push_back(e.used);
        }
        auto middle = used.begin() + static_cast<std::ptrdiff_t>(used.size() / 2);
        std::nth_element(used.begin(), middle, used.end());
        const uint64_t cut = *middle;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.used <= cut) {
                bytes_ -= (it->second.before.size() + it->second.after.size()) * sizeof(uint16_t);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}  // namespace plat
