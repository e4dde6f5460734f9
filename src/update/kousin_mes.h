// The messages of the update phase: the one text buffer every step's message function formats
// into, the display times, and the timer a message is shown by.
#pragma once

#include <cstdint>

#include "core/kousin_jiken_joutai.h"
#include "data/namae_text.h"

// What every message function passes to the debug hook when an id it needs is -1.
extern const char kousin_mes_fusei[];

// The display time of a message while the message-wait flag holds it on screen.
constexpr uint16_t KOUSIN_MES_JIKAN = 2000;

// Formats a text into the buffer. Names and other game texts go in as %s arguments, never as the
// format. A "$" separates the parts of the message line, of which three are shown.
__attribute__((format(printf, 1, 2))) void Kousin_Mes_Format(const char* format, ...);

// A display name by its Namae_Text_Get kind, held by value for a format's argument.
struct kousin_mes_namae {
    char text[NAMAE_TEXT_LEN] = {};
};
kousin_mes_namae Kousin_Mes_Namae(int kind, int16_t id);

// The display time in milliseconds: a base of 0 while the message-wait flag is 0, otherwise 2000
// when a equals b (the message that stays longer) and 1000 when not; kinds 1, 2 and 3 add 800,
// 2000 and 3000 whatever the flag.
uint16_t Mes_Jikan_Get(int kind, int a, int b);
// The fixed rule of the steps that do not grade their messages: 2000 while the message-wait flag
// is 1, else 0.
uint16_t Kousin_Mes_Jikan();

// Draws the buffer at the message place. With first 1 the message's time starts now. 1 once the
// time elapsed since its start exceeds the display time (exactly the display time is not enough),
// else 0; the caller stores the result as the next call's first flag.
uint8_t Kousin_Mes_Disp(kousin_mes_timer& timer, uint8_t first, uint16_t display_ms);

// For a message function given -1 for an id it needs: reports it to the debug hook and answers 1,
// so the walk goes on as if the message had been shown.
uint8_t Kousin_Mes_Fusei();
