// Fonts and text output.
#include "gfx/font_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/debug_hook.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/surface.h"
#include "platform/text.h"

uint32_t tate_font = 0;

namespace {

constexpr const char* kFontFile = "FontSelectList.ini";
constexpr const char* kFontFileHead = "選択フォント番号：\n";
constexpr const char* kFontFileListHead = "--フォント名一覧--\n";
constexpr const char* kStandardFace = "ＭＳ ゴシック";
constexpr const char* kTateFace = "@ＭＳ 明朝";
constexpr size_t kFontFileLineMax = 256;  // a line read back, with its end zero

struct UiFontSize {
    int height;
    int width;  // 0: the face's natural width
};
constexpr UiFontSize kUiFontSizes[kUiFontCount] = {{15, 0}, {14, 0}, {12, 0}, {10, 5}, {16, 0}, {36, 0}};
constexpr int kUiFontWeight = 200;  // thinner than regular: drawn with the regular face
constexpr int kTateFontHeight = 18;
constexpr int kTateFontWeight = 400;

// The font selected into the back buffer's context between begin and end (0: none yet).
uint32_t moji_selected_font = 0;

// The texts held back between Moji_Kept_Begin and Moji_Kept_End, drawn together at the end (a
// frame's scratch).
struct moji_kept_rec {
    bool open = false;
    std::vector<plat::TextDraw> texts;
};
moji_kept_rec moji_kept;

// Bytes of the text's leading whole characters that fit in max_bytes.
size_t Moji_CharCut(const char* text, size_t max_bytes) {
    return plat::cp932_cut(std::string_view(text, strnlen(text, max_bytes)), max_bytes);
}

// The face number on the second line of the font-choice file: its leading decimal digits, 0 when
// there are none. -1 when the file cannot be read.
int Font_Choice_Read() {
    plat::File file = plat::open_read(kFontFile);
    if (!file) {
        return -1;
    }
    std::string line;
    file.read_line(line, kFontFileLineMax);  // "選択フォント番号："
    if (!file.read_line(line, kFontFileLineMax)) {
        return 0;
    }
    int k = 0;
    for (char c : line) {
        if (c < '0' || c > '9') {
            break;
        }
        // Any number past the list falls back to face 0 below; stop growing there.
        if (k < kFontListMax * 10) {
            k = k * 10 + (c - '0');
        }
    }
    return k;
}

void Font_Entry_Set(int k, const char* name) {
    char* entry = font_list.name[k];
    std::memset(entry, 0, kFontNameBytes);
    // The name, its line feed and the end zero fit the entry.
    const size_t n = Moji_CharCut(name, kFontNameBytes - 2);
    std::memcpy(entry, name, n);
    entry[n] = '\n';
}

// The face name of entry k without its line feed.
std::string Font_Entry_Face(int k) {
    const char* entry = font_list.name[k];
    size_t n = strnlen(entry, kFontNameBytes);
    if (n > 0 && entry[n - 1] == '\n') {
        --n;
    }
    return std::string(entry, n);
}

plat::Rgb Moji_Colour(int red, int green, int blue) {
    // As the system's colour word does, each component keeps its low byte.
    return plat::Rgb{static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

}  // namespace

void Font_List_Enum() {
    std::memset(&font_list, 0, sizeof(font_list));
    for (const plat::FaceInfo& face : plat::enum_japanese_faces()) {
        Font_Enum_Proc(face.name.c_str());
    }
}

int Font_Enum_Proc(const char* face_name) {
    if (font_list.count < 0 || font_list.count >= kFontListMax) {
        return 1;
    }
    if (Font_Yokogaki_Check(face_name) == 0) {
        return 1;
    }
    Font_Entry_Set(font_list.count, face_name);
    ++font_list.count;
    return 1;
}

int Font_Yokogaki_Check(const char* face_name) {
    return face_name[0] != '@' ? 1 : 0;
}

int Font_Hyoujun_Check(const char* face_name) {
    return std::strncmp(face_name, "標準", 4) == 0 ? 1 : 0;
}

void Font_List_Save() {
    // An existing file holds the player's choice and is left as it is.
    plat::File file = plat::open_write(kFontFile, plat::WriteMode::CreateNew);
    if (!file) {
        return;
    }
    std::string text = kFontFileHead;
    text += "0\n";
    text += kFontFileListHead;
    const int count = font_list.count < 0 ? 0 : std::min<int>(font_list.count, kFontListMax);
    for (int k = 0; k < count; ++k) {
        text.append(font_list.name[k], strnlen(font_list.name[k], kFontNameBytes));
    }
    file.write(text.data(), text.size());
}

uint32_t Font_Select_Create(uint32_t /*window*/, int n) {
    if (n < 0 || n >= kUiFontCount) {
        Debug_Mes_Out("フォント番号が不正です");
        return 0;
    }
    int k = Font_Choice_Read();
    if (k < 0) {
        k = 0;
        Font_Entry_Set(0, kStandardFace);
    } else if (k >= font_list.count) {
        // A number past this run's list (a face since removed, or a hand-edited file): face 0.
        k = 0;
    }
    plat::FontSpec spec;
    spec.height = kUiFontSizes[n].height;
    spec.width = kUiFontSizes[n].width;
    spec.weight = kUiFontWeight;
    return plat::create_font(spec, Font_Entry_Face(k));
}

int Font_All_Create() {
    for (int n = 0; n < kUiFontCount; ++n) {
        sys_joutai.font[n] = Font_Select_Create(sys_joutai.window, n);
    }
    if (tate_font != 0) {
        plat::delete_font(tate_font);
    }
    plat::FontSpec spec;
    spec.height = kTateFontHeight;
    spec.weight = kTateFontWeight;
    spec.vertical = true;
    tate_font = plat::create_font(spec, kTateFace);
    return tate_font != 0 ? 1 : 0;
}

void Font_Delete(uint32_t font) {
    plat::delete_font(font);
}

void Moji_Byouga_Begin() {
    if (!plat::display_ready()) {
        return;
    }
    plat::back_buffer().begin_text();
    sys_joutai.device_context = kMojiBackBufferDc;
    moji_selected_font = 0;
}

void Moji_Byouga_End() {
    if (sys_joutai.device_context == kMojiBackBufferDc && plat::display_ready()) {
        plat::back_buffer().end_text();
    }
    sys_joutai.device_context = 0;
    moji_selected_font = 0;
}

void Moji_Text_Out(const char* text, int x, int y, int font, int red, int green, int blue) {
    if (text == nullptr || font < 0 || font >= kUiFontCount) {
        Debug_Mes_Out("文字描画関数の引数が不正です");
        return;
    }
    if (sys_joutai.device_context != kMojiBackBufferDc || !plat::display_ready()) {
        Debug_Mes_Out("文字描画の開始前に文字が描かれました");
        return;
    }
    // A font that could not be made leaves the one selected before in use.
    if (plat::font_exists(sys_joutai.font[font])) {
        moji_selected_font = sys_joutai.font[font];
    }
    if (moji_selected_font == 0) {
        return;
    }
    const std::string copy(text, Moji_CharCut(text, kMojiTextMaxBytes));
    if (moji_kept.open) {
        moji_kept.texts.push_back({moji_selected_font, copy, static_cast<int16_t>(x), static_cast<int16_t>(y),
                                   Moji_Colour(red, green, blue)});
        return;
    }
    plat::draw_text(plat::back_buffer(), moji_selected_font, copy, static_cast<int16_t>(x),
                    static_cast<int16_t>(y), Moji_Colour(red, green, blue));
}

void Moji_Kept_Begin() {
    moji_kept.open = true;
    moji_kept.texts.clear();
}

void Moji_Kept_End() {
    if (!moji_kept.open)
        return;
    moji_kept.open = false;
    if (!moji_kept.texts.empty() && plat::display_ready())
        plat::draw_texts(plat::back_buffer(), moji_kept.texts);
    moji_kept.texts.clear();
}

void Moji_TateText_Out(int surface, const char* line, int x, int top, int red, int green, int blue) {
    plat::Surface* target = Gamen_Surface_Get(surface);
    if (target == nullptr || line == nullptr) {
        Debug_Mes_Out("縦書き描画関数の引数が不正です");
        return;
    }
    plat::draw_text_vertical(*target, tate_font, line, x, top, Moji_Colour(red, green, blue));
}
