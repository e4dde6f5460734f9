// What the command menus and dialogs remember between frames: the answer each availability test
// gave last (it repeats it for a number it does not test), the armaments lists' pending refresh,
// the fief-change dialog's move mode, the three cells the houses menu's availability overwrites
// and puts back, and the event question's formatted text. Memory only: a new game or a load
// starts them as the program does.
#pragma once

#include <cstdint>

constexpr int MEIREI_MES_BYTES = 128;  // an event question's text, its NUL included

struct meirei_kioku_rec {
    int32_t jinji_kanou_last;             // Jinji_Kanou_Check's last answer
    int32_t keisyou_kanou_last;           // Keisyou_Kanou_Check's last answer
    int32_t naisei_kanou_last;            // Naisei_Kanou_Check's last answer
    uint8_t gunbi_kousin_yoyaku;          // the armaments lists' refreshes asked for and not yet taken
    uint8_t tenpu_idou_mode;              // 1 while the fief change moves the general's own men
    int8_t saved_house;                   // the houses menu's saved target house (-1 none)
    uint16_t saved_cp;                    // its saved command-point cost
    uint32_t saved_money;                 // its saved slider amount
    char youkyuu_text[MEIREI_MES_BYTES];  // the event question's text, formatted once a question
};

extern meirei_kioku_rec meirei_kioku;

void Meirei_Kioku_StartValues_Set();
