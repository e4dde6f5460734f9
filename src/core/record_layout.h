// Shared ground of the scenario records: each record is the byte image of its data file and of
// the save file, so the host must store multi-byte values little-endian like the files do.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "the scenario records are little-endian file images read in place");

// Asserts that a record field stands at its file offset.
#define RECORD_AT(type, field, offset) static_assert(offsetof(type, field) == (offset), #type "." #field)
// Asserts that an id field is signed (-1 none) or unsigned (255 / 0xFFFF none) as the file has it.
#define RECORD_ID_SIGNED(type, field) \
    static_assert(std::is_signed_v<std::remove_all_extents_t<decltype(type::field)>>, #type "." #field)
#define RECORD_ID_UNSIGNED(type, field) \
    static_assert(std::is_unsigned_v<std::remove_all_extents_t<decltype(type::field)>>, #type "." #field)
