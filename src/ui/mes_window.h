// Event message windows: the prompt line, the Yes/No and three-button windows, the choice lists,
// and the one timer of the timed messages.
#pragma once

#include <cstdint>

// The colours of the message texts, by number.
enum mes_colour_code : int {
    MES_COLOUR_KURO = 0,      // black
    MES_COLOUR_AKA = 1,       // red
    MES_COLOUR_MIDORI2 = 2,   // dark green (40, 160, 0)
    MES_COLOUR_KI = 3,        // yellow
    MES_COLOUR_AO = 4,        // blue
    MES_COLOUR_MURASAKI = 5,  // violet (124, 0, 255)
    MES_COLOUR_MIZU = 6,      // cyan
    MES_COLOUR_SIRO = 7,      // white
    MES_COLOUR_MIDORI = 8,    // green
    MES_COLOUR_COUNT = 9,
};
// The y at which Mes_Title_Out writes; a title asked for anywhere else is not written.
constexpr int MES_TITLE_Y = 281;

// Writes a text (its first 127 bytes, cut where a character ends) with its top-left at (x, y) on
// the back buffer, in UI font `font` (0 to 5) and the colour of that number.
void Mes_Text_Out(const char* text, int colour, int x, int y, int font);
// Sets the colour the message texts of the drawing context are written in; a number outside 0
// to 8 leaves it as it was.
void Mes_TextColor_Set(uint32_t device_context, int colour);
// Writes a text cut at each "$" into at most three pieces, joined on one line at (x, y), in white
// with font 1; a fourth piece and what follows are not shown. `spare` is not read.
void Mes_DollarText_Out(const char* text, int spare, int x, int y);
// Writes a title centred on x 400 by its byte length and the font's half height, at y 281 only.
void Mes_Title_Out(const char* text, int colour, int y, int font);
// Draws a message on the prompt line at (6, 580); "$" separates its up to three parts.
void Mes_Text_Disp(const char* text);
// The question of the chosen system command on the prompt line.
void System_Kakunin_Text();

// The message timer, one for every caller. With restart 1 the wait starts now. True once more
// than `ms` milliseconds have passed since the start (exactly `ms` is not yet enough); while the
// left button is held the wait counts as 0 ms, and in the all-computer mode it is over at once.
bool Time_Wait(uint8_t restart, int ms);
// A timed line's wait kept in a byte of its screen, TIME_WAIT_IDLE while none runs: the first call
// starts it; true once it is over (by Time_Wait), the byte idle again for the next line.
constexpr uint8_t TIME_WAIT_IDLE = 255;
bool Time_Wait_Byte(uint8_t& timer, int ms);
