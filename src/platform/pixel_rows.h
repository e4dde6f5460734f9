// Comparison and copy of pixel rows for the surfaces' hottest loops (every blit and every
// remembered drawing of every frame). With the address sanitizer, memcmp and memcpy check both of
// their ranges at every call, which costs more than the row itself: there these compare and copy
// by loops the sanitizer does not intercept, and the caller checks each range once with
// check_pixels (a block of rows at a time where the rows lie together). Elsewhere they are memcmp
// and memcpy, and check_pixels does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::detail {

// The sanitizer's check of `bytes` from p: a range reaching past its storage is reported as the
// read of its first byte outside.
void check_pixels(const void* p, size_t bytes);
// Whether the n pixels at a and b are the same.
bool same_pixels(const uint16_t* a, const uint16_t* b, size_t n);
// n pixels from s to d (never overlapping).
void copy_pixels(uint16_t* d, const uint16_t* s, size_t n);

}  // namespace plat::detail
