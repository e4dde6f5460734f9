// The texts of the update phase's questions, and the prompts and lists of the castle gift to the
// shogun's house and of the grant of court titles.
#pragma once

#include <cstdint>

// The kinds of question texts.
enum mes_youkyuu_kind : int {
    YOUKYUU_ENJO = 0,       // help after a bad harvest: the asking head, the money
    YOUKYUU_DOUMEI = 1,     // a conflicting war state with an ally: the ally house
    YOUKYUU_GOUZOKU = 2,    // an independent clan asks to serve: the clan
    YOUKYUU_INKYO = 3,      // a general asks to retire
    YOUKYUU_KAZOU = 4,      // the price of holding him: the general, the stipend increase
    YOUKYUU_RONIN = 5,      // a masterless general asks to serve
    YOUKYUU_NAIOU = 6,      // a betrayal: the general, its kind 0 to 4
    YOUKYUU_SYOUGUNKE = 7,  // the shogun's envoy
    YOUKYUU_TYOUTEI = 8,    // the court's envoy
    YOUKYUU_SONOMAMA = 9,   // the text as it stands
    YOUKYUU_JUYO = 10,      // the title grant: the general, the title
    YOUKYUU_SEIRYOKU = 11,  // a clan's strength: a general of the clan
    YOUKYUU_BUTTON3 = 12,   // the three-button window: no text, the title "いかがいたしますか？"
    YOUKYUU_KISIN = 13,     // the castle gift: the castle of the pointed row
    YOUKYUU_SIKAN = 14,     // a newcomer
    YOUKYUU_TOUBATU = 15,   // punishment: the general, its kind 0 to 4
};
// Which choice window Mes_KenjouKansyoku_Disp shows.
constexpr int KENJOU_SIRO = 0;      // the castle gift
constexpr int KENJOU_KANSYOKU = 1;  // the title grant

// The question of the kind at the message place, every frame. While the format flag is 1 the
// text is formatted (kinds 12 to 14 each time) and the flag cleared; so the names shown are
// those of the question's first frame.
void Mes_Youkyuu_Disp(int kind, int16_t id, int32_t value);
// The prompt of a choice step and, in steps 2 to 4 of the title grant, its list.
void Mes_KenjouKansyoku_Disp(int step, int which);

// The court ranks of the rank list: the rank's name of a class 11 to 18, or nullptr.
const char* Kansyoku_Kaikyuu_Name(int kaikyuu);
