// The path resolver: the game's "\"-separated CP932 paths mapped onto the data folder, each
// component matched case-insensitively, as the game's original file system did.
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/files.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

fs::path& root_storage() {
    static fs::path root;
    return root;
}

bool ascii_iequal(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<unsigned char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<unsigned char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// The entry of `dir` named `name`: the exact name when it exists, else the first (by byte order)
// name that differs from it only in ASCII case.
std::optional<fs::path> match_entry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::path exact = dir / name;
    if (fs::exists(fs::symlink_status(exact, ec))) {
        return exact;
    }
    std::optional<std::string> best;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (ascii_iequal(candidate, name) && (!best || candidate < *best)) {
            best = std::move(candidate);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return dir / *best;
}

// A game path taken apart: the folder it starts from and its components (UTF-8).
struct Split {
    fs::path base;
    std::vector<std::string> parts;
};

std::optional<Split> split(std::string_view game_path) {
    // Decoded first: a CP932 trail byte 0x5C is part of its character, not a separator.
    const std::u32string text = cp932_decode(game_path);
    if (text.empty() || text[0] == U'\\' || text[0] == U'/') {
        return std::nullopt;
    }
    std::vector<std::u32string> components(1);
    for (char32_t c : text) {
        if (c == U'\\' || c == U'/') {
            components.emplace_back();
        } else if (c == U':') {
            return std::nullopt;  // a drive or a stream name: never inside the data folder
        } else {
            components.back().push_back(c);
        }
    }
    Split s;
    s.base = data_root();
    bool first = true;
    for (const std::u32string& c : components) {
        const bool leading = first;
        first = false;
        if (c.empty() || c == U".") {
            continue;
        }
        if (c == U"..") {
            // Only the data folder's parent, and only as the very first step.
            if (!leading) {
                return std::nullopt;
            }
            s.base = s.base.parent_path();
            continue;
        }
        s.parts.push_back(utf32_to_utf8(c));
    }
    return s;
}

// Walks a game path from its base folder, matching each component. For a new file (`create`), a
// missing last component keeps the name as given; otherwise a missing component, or a path that
// ends on nothing that exists, resolves to nothing. Missing folders are never made here.
std::optional<fs::path> walk(std::string_view game_path, bool create) {
    const std::optional<Split> s = split(game_path);
    if (!s || (create && s->parts.empty())) {
        return std::nullopt;
    }
    fs::path at = s->base;
    std::error_code ec;
    for (size_t i = 0; i < s->parts.size(); ++i) {
        if (!fs::is_directory(at, ec)) {
            return std::nullopt;
        }
        const std::optional<fs::path> next = match_entry(at, s->parts[i]);
        if (!next) {
            if (create && i + 1 == s->parts.size()) {
                return at / s->parts[i];
            }
            return std::nullopt;
        }
        at = *next;
    }
    if (!create && !fs::exists(at, ec)) {
        return std::nullopt;
    }
    return at;
}

}  // namespace

void set_data_root(const fs::path& root) {
    std::error_code ec;
    fs::path p = fs::absolute(root, ec).lexically_normal();
    if (ec) {
        p = root;
    }
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) {
        p = p.parent_path();  // "/data/" -> "/data", so its parent is the folder above
    }
    root_storage() = p;
}

const fs::path& data_root() {
    fs::path& root = root_storage();
    if (root.empty()) {
        set_data_root(fs::current_path());
    }
    return root;
}

std::optional<fs::path> resolve(std::string_view game_path) {
    return walk(game_path, false);
}

std::optional<fs::path> resolve_for_create(std::string_view game_path) {
    return walk(game_path, true);
}

}  // namespace plat
