// Reading a face's vertical forms from the bytes of its OpenType GSUB table.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat::text_detail {

// The single substitutions of the `vert` and `vrt2` features, glyph index to glyph index.
// Offsets that point outside the table are skipped, so damaged bytes give fewer forms.
std::unordered_map<uint32_t, uint32_t> parse_vertical_forms(std::vector<uint8_t> gsub);

}  // namespace plat::text_detail
