// The debugger output: stderr in development builds, nothing in release builds; and the same
// line on stderr in any build for the output a run asks for.
#include "platform/debug.h"

#include <cstdio>
#include <string>

#include "platform/cp932.h"

namespace plat {

namespace {

// Platform messages are UTF-8; the game's are CP932, which is almost never valid UTF-8.
bool valid_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n = 0;
        if (c < 0x80) {
            n = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
        } else {
            return false;
        }
        if (i + n >= s.size() && n > 0) {
            return false;
        }
        for (size_t k = 1; k <= n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n + 1;
    }
    return true;
}

}  // namespace

void debug_line_out(std::string_view text) {
    std::string line = valid_utf8(text) ? std::string(text) : cp932_to_utf8(text);
    if (line.empty() || line.back() != '\n') {
        line.push_back('\n');
    }
    std::fputs(line.c_str(), stderr);
}

#ifdef HADOU4_RELEASE
void debug_out(std::string_view) {}
#else
void debug_out(std::string_view text) {
    debug_line_out(text);
}
#endif

}  // namespace plat
