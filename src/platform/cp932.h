// Shift-JIS (CP932), the game's text encoding. The decode table is built once from iconv.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// True for a lead byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool cp932_is_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Decodes CP932 bytes; an invalid or cut sequence becomes U+FFFD. Stops at the first NUL.
std::u32string cp932_decode(std::string_view sjis);
std::string cp932_to_utf8(std::string_view sjis);
// Encodes UTF-8 to CP932; characters CP932 lacks become '?'.
std::string utf8_to_cp932(std::string_view utf8);
std::string utf32_to_utf8(std::u32string_view text);

}  // namespace plat
