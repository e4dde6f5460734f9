// The installed Japanese faces the font choice offers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kFontListMax = 32;    // faces collected at most
constexpr int kFontNameBytes = 64;  // one entry: the name, its line feed and the end zero

// The installed faces, each name stored with a line feed after it (the form written to the
// font-choice file). Filled once at start-up by Font_List_Enum.
struct font_list_rec {
    char name[kFontListMax][kFontNameBytes];
    int8_t count;
};
static_assert(sizeof(font_list_rec) == 2049);
static_assert(offsetof(font_list_rec, count) == 2048);
static_assert(std::is_signed_v<decltype(font_list_rec::count)>);
extern font_list_rec font_list;
