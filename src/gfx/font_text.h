// Fonts and text output: the installed Japanese faces, the font-choice file, the six interface
// fonts and the vertical font, and text drawn onto the back buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/font_list.h"

constexpr int kUiFontCount = 6;         // interface fonts 0 to 5
constexpr int kMojiTextMaxBytes = 127;  // bytes of one text drawn at most

// The vertical Mincho font of the slide texts (a font handle id, 0 none). Made at start-up,
// never deleted.
extern uint32_t tate_font;

// The handle id the back buffer's drawing context gets in sys_joutai while text is drawn.
constexpr uint32_t kMojiBackBufferDc = 2;

// Clears the face list and collects the installed Japanese faces into it (at most 32), each
// through Font_Enum_Proc: IPAGothic, the face the layout is drawn for, as entry 0 (the face of
// choice 0), then the others by name.
void Font_List_Enum();
// Adds one face name (CP932) to the list when there is room and it is a horizontal face. 1
// (always go on).
int Font_Enum_Proc(const char* face_name);
// 1 when the name does not begin with "@" (vertical faces begin with it).
int Font_Yokogaki_Check(const char* face_name);
// 1 when the name begins with "標準".
int Font_Hyoujun_Check(const char* face_name);
// Writes the font-choice file "FontSelectList.ini" when it does not exist.
void Font_List_Save();
// Creates interface font n (0-5) in the face the font-choice file chooses. The font's handle id,
// 0 when it could not be made.
uint32_t Font_Select_Create(uint32_t window, int n);
// Creates the six UI fonts into sys_joutai, then the vertical font. 1 when the vertical font
// exists.
int Font_All_Create();
// Deletes one UI font (an id held in sys_joutai).
void Font_Delete(uint32_t font);

// Text is drawn onto the back buffer between these two; no blit may run meanwhile.
void Moji_Byouga_Begin();
void Moji_Byouga_End();
// Draws a text (its first 127 bytes, cut at a character boundary) with its top-left at (x, y)
// in UI font 0-5 and the colour. The text is copied as it is: nothing in it is interpreted.
void Moji_Text_Out(const char* text, int x, int y, int font, int red, int green, int blue);
// The texts drawn between these two (inside Moji_Byouga_Begin and Moji_Byouga_End, with nothing
// else drawn meanwhile) are drawn at the end, in their order, as one drawing kept for the next
// frame: a list whose rows stand unchanged over an unchanged background is put back at once.
void Moji_Kept_Begin();
void Moji_Kept_End();

// Draws one column of vertical text with the vertical font onto work surface `surface`: the
// column runs downward from `top` and its 18-pixel cell lies in x - 18 .. x.
void Moji_TateText_Out(int surface, const char* line, int x, int top, int red, int green, int blue);
