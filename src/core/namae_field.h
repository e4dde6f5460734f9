// The name fields of the records: fixed-width CP932 text that need not end in a NUL.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/cp932.h"

constexpr int NAMAE_TEXT_LEN = 18;  // what Namae_Text_Get may write, NUL included

// The name Namae_Text_Ptr returned last; a kind it does not name returns it again. Memory only.
extern char namae_text_kekka[NAMAE_TEXT_LEN];

// Copies a name field up to its first NUL within width bytes, by whole characters, and ends it
// with a NUL; returns the bytes copied.
inline size_t Namae_Field_Copy(char* out, const char* field, size_t width) {
    const size_t n = plat::cp932_cut(std::string_view(field, width), width);
    std::memcpy(out, field, n);
    out[n] = '\0';
    return n;
}

// The width of a text in double-byte characters: its bytes before the first zero, at most
// max_bytes, halved.
inline int Moji_Nagasa_Get(const char* text, int max_bytes) {
    if (text == nullptr || max_bytes <= 0) {
        return 0;
    }
    return static_cast<int>(strnlen(text, static_cast<size_t>(max_bytes)) / 2);
}
