// Fonts and text: the installed Japanese faces, fonts made from them, and text drawn onto
// surfaces. Texts are CP932 bytes; faces are outline fonts found through fontconfig and
// rasterised with FreeType. Windows face names map explicitly to Debian's IPA fonts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"
#include "platform/types.h"

namespace plat {

// --- the installed faces ---

struct FaceInfo {
    std::string name;       // CP932: the Japanese family name when CP932 holds it, else the ASCII one
    std::string family;     // the ASCII family name (UTF-8), e.g. "IPAGothic"
    std::string family_ja;  // the Japanese family name (UTF-8), e.g. "IPAゴシック"; empty when none
    std::filesystem::path file;
};

constexpr int kMaxJapaneseFaces = 32;

// The installed Japanese outline families: fontconfig faces whose languages include "ja", not
// vertical-only ("@" names), one per family, in the order of order_japanese_faces.
std::vector<FaceInfo> enum_japanese_faces();

// The order of the face list, whose entry 0 the game draws with by default: the families (one
// entry each, in any order) sorted by ASCII family name, then IPAGothic (the face the standard
// gothic maps to) moved to the front, or the first IPA family when IPAGothic is missing; at most
// kMaxJapaneseFaces.
std::vector<FaceInfo> order_japanese_faces(std::vector<FaceInfo> families);

// The font file Debian's fonts-ipafont-gothic installs (IPAGothic). Tools that must write the
// same pictures on every machine draw with this file.
std::filesystem::path pinned_gothic_file();
// The same for IPAMincho (fonts-ipafont-mincho).
std::filesystem::path pinned_mincho_file();

// --- fonts ---

using FontId = uint32_t;  // 0: no font

struct FontSpec {
    int height = 16;        // the pixel em size; the cell is as tall as the em
    int width = 0;          // average character width in pixels; 0: the face's natural width
    int weight = 400;       // every weight draws with the regular face (FreeType cannot thin one)
    bool vertical = false;  // a vertical ("@") font, drawn with draw_text_vertical
};

// A font in a face named in CP932: "ＭＳ ゴシック" / "ＭＳ 明朝" and their proportional "Ｐ"
// forms map to the IPA families, a leading "@" is dropped, any other name matches the Japanese
// or the ASCII family name of an installed face. A name that matches nothing gives IPAGothic.
// 0 when no font can be made.
FontId create_font(const FontSpec& spec, std::string_view face_cp932);
// A font from a given font file (face index 0). 0 when the file is no usable font.
FontId create_font_from_file(const FontSpec& spec, const std::filesystem::path& file);
void delete_font(FontId font);
bool font_exists(FontId font);
// The ASCII family name of the font's face ("" for no font).
std::string font_family(FontId font);

struct FontMetrics {
    int height = 0;   // the cell height (the em)
    int ascent = 0;   // baseline below the cell top
    int descent = 0;  // height - ascent
};
FontMetrics font_metrics(FontId font);

// --- text ---

// The horizontal advance of a text in pixels (the width draw_text covers).
int text_width(FontId font, std::string_view cp932);

// Draws a text with its cell's top-left at (x, y) and the baseline at y + ascent, in the colour
// (converted to RGB565). Glyph coverage is blended onto the surface; the background is left as it
// is. The text is drawn as given, up to its end or its first NUL; nothing is interpreted.
void draw_text(Surface& target, FontId font, std::string_view cp932, int x, int y, Rgb colour);

// One text of the texts draw_texts draws.
struct TextDraw {
    FontId font = 0;
    std::string text;  // CP932
    int x = 0;
    int y = 0;
    Rgb colour;
};
// Draws the texts in their order, each as draw_text draws it, and keeps them as one drawing: the
// same texts drawn again over the same pixels are put back at once (a list whose rows are drawn
// every frame).
void draw_texts(Surface& target, std::span<const TextDraw> texts);

// Draws one column of vertical text downward from `top`; the column's cell lies in x - height
// .. x. Double-byte characters stand upright, one em apart, in the font's vertical forms
// (、。ー「」 ...); single-byte characters lie rotated a quarter turn clockwise, advancing by
// their measured width.
void draw_text_vertical(Surface& target, FontId font, std::string_view cp932, int x, int top, Rgb colour);

// Releases every font, FreeType and fontconfig. plat::shutdown runs it; fonts made afterwards
// bring the libraries up again.
void text_shutdown();

}  // namespace plat
