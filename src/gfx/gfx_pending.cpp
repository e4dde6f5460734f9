// Text and picture functions the shell calls before fonts and bitmaps exist.
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"

void Font_List_Enum() {}
void Font_List_Save() {}
int Font_All_Create() {
    return 1;
}
void Font_Delete(uint32_t /*font*/) {}
void Moji_Byouga_Begin() {}
void Moji_Byouga_End() {}
void Moji_Text_Out(const char* /*text*/, int /*x*/, int /*y*/, int /*font*/, int /*red*/, int /*green*/,
                   int /*blue*/) {}

int Gazou_Taitoru_Reload() {
    return 1;
}
int Gazou_NewGame_Load() {
    return 1;
}
int Gazou_NewGame2_Reload() {
    return 1;
}
int Yasen_Gazou_Reload() {
    return 1;
}
int Koujousen_Gazou_Reload() {
    return 1;
}
int Kousin_Gazou_Reload() {
    return 1;
}
int Gazou_Movie_Reload() {
    return 1;
}
