// Private to the text service: the shared FreeType library, face lookup and the vertical forms.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text_gsub.h"

namespace plat::text_detail {

// The FreeType library, brought up on first use (null when it cannot start). Using it registers
// text_shutdown with the platform's shutdown.
FT_Library freetype();
// Registers text_shutdown with the platform's shutdown (once until it runs).
void text_services_used();
// Brings fontconfig up (once) and registers text_shutdown. False when it cannot start.
bool fontconfig_ready();
// Forgets the face list and shuts fontconfig down (text_shutdown, after the fonts are gone).
void fontconfig_release();

struct FaceFile {
    std::filesystem::path file;
    int index = 0;
};

// The font file of a face name (UTF-8, "@" already dropped): the explicit Windows-name mapping,
// then an installed family of that Japanese or ASCII name, else IPAGothic. Empty when no
// Japanese face can be found at all.
FaceFile find_face_file(std::string_view face_utf8);

// Glyph substitutions of the face's GSUB features `vert` and `vrt2` (single substitutions):
// the vertical forms of punctuation, brackets and the long-vowel mark.
std::unordered_map<uint32_t, uint32_t> read_vertical_forms(FT_Face face);

}  // namespace plat::text_detail
