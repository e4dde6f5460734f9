// Shift-JIS (CP932), the game's text encoding. The decode table is built once from iconv.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// True for a lead byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool cp932_is_lead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// The bytes of the character at `at`: 2 for a lead byte the text holds a byte after, else 1. The
// one step of every walk by character.
constexpr size_t cp932_char_len(std::string_view text, size_t at) {
    return cp932_is_lead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

// The bytes of the text's leading whole characters that fit in `room`: the text ends at its first
// NUL, a double-byte character is never split, and a lead byte whose trail the text does not hold
// (cut off by the end of a field) is left out with all after it.
constexpr size_t cp932_cut(std::string_view text, size_t room) {
    text = text.substr(0, text.find('\0'));
    size_t at = 0;
    while (at < text.size()) {
        const size_t n = cp932_char_len(text, at);
        if (at + n > room || (n == 1 && cp932_is_lead(static_cast<unsigned char>(text[at])))) {
            break;
        }
        at += n;
    }
    return at;
}

// Decodes CP932 bytes; an invalid or cut sequence becomes U+FFFD. Stops at the first NUL.
std::u32string cp932_decode(std::string_view sjis);
std::string cp932_to_utf8(std::string_view sjis);
// Encodes UTF-8 to CP932; characters CP932 lacks become '?'.
std::string utf8_to_cp932(std::string_view utf8);
std::string utf32_to_utf8(std::u32string_view text);

}  // namespace plat
