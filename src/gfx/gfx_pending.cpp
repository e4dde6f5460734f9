// Text functions the shell calls before the fonts exist.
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
