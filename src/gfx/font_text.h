// Fonts and text output.
#pragma once

#include <cstdint>

// Clears the face list and collects the installed Japanese faces into it (at most 32).
void Font_List_Enum();
// Writes the font-choice file "FontSelectList.ini" when it does not exist.
void Font_List_Save();
// Creates the six UI fonts into sys_joutai, then the vertical font. 1 when the vertical font
// exists.
int Font_All_Create();
// Deletes one UI font (an id held in sys_joutai).
void Font_Delete(uint32_t font);

// Text is drawn onto the back buffer between these two.
void Moji_Byouga_Begin();
void Moji_Byouga_End();
// Draws text (at most 127 bytes) with its top-left at (x, y) in UI font 0-5 and the colour.
void Moji_Text_Out(const char* text, int x, int y, int font, int red, int green, int blue);
