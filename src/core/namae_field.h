// The name fields of the records: fixed-width CP932 text that need not end in a NUL.
#pragma once

#include <cstddef>
#include <cstring>

#include "platform/cp932.h"

// Copies a name field up to its first NUL within width bytes, by whole characters, and ends it
// with a NUL; returns the bytes copied.
inline size_t Namae_Field_Copy(char* out, const char* field, size_t width) {
    size_t pos = 0;
    while (pos < width && field[pos] != '\0') {
        const size_t len = plat::cp932_is_lead(static_cast<unsigned char>(field[pos])) ? 2 : 1;
        if (pos + len > width)
            break;  // a character cut by the width is left out whole
        std::memcpy(out + pos, field + pos, len);
        pos += len;
    }
    out[pos] = '\0';
    return pos;
}
