// The siege screen drawn from the battle record: the top bar, the background, the two unit panels
// with the castle header, the action buttons, the costs and the player's money, then the screen
// step of the sub-state; and the relief notice and the list of units entering a taken castle.
// Drawing writes nothing into the battle. Each text comes from a builder the tests read.
#pragma once

#include <cstdint>

// The list modes of Koujousen_List_Draw.
constexpr uint8_t kKoujouListTyuuryuu = 2;  // the units that enter the taken castle
constexpr uint8_t kKoujouListGozume = 3;    // the relief army's notice

// Bands of a unit's soldiers: white, yellow, red.
constexpr uint8_t kKoujouIroSiro = 0;
constexpr uint8_t kKoujouIroKiiro = 1;
constexpr uint8_t kKoujouIroAka = 2;
// A text's colour on the panels (the bands above, and grey for units that may not join).
constexpr uint8_t kKoujouIroHai = 3;

// The whole frame: top bar, phase tab, date, background, panels, the screen step, the bottom-right
// button picture.
void Koujousen_Gamen_Draw();
// The frames of the two unit panels (none while entering or recruiting).
void Koujousen_Jouhou_Draw();
// The castle header and the two unit lists; s is sikou_kougeki.
void Koujousen_Butai_Draw(uint8_t s);
// The five action buttons, or the plain message band.
void Koujousen_Button_Draw();
// The costs of encirclement, stratagem and siege fort and the player's money on the top line.
void Koujousen_Hiyou_Draw();
// Mode 2 the entering units with their prompt, mode 3 the relief notice's page; only while the
// outcome code is 0. The caller brackets the text.
void Koujousen_List_Draw(uint8_t s, uint8_t mode);
// The band of a unit's soldiers: 2 when total is 0, else 0 from 66 percent, 1 from 33, else 2.
uint8_t Koujousen_HeisuuIro_Get(uint16_t total, uint16_t part);
// Side 0's units that may join a relief battle: not routed, and not tired (their first state flag).
int8_t Koujousen_KoudouKanou_Count();

// --- builders ---

// The castle header: the name with its x (name empty when its byte length is not 2, 4, .., 10),
// the level, provisions and siege-fort figures.
struct koujou_header {
    char mei[16];
    int16_t mei_x;
    char level[8];
    char hyourou[12];
    char tukejiro[8];
};
void Koujousen_Header_Get(uint8_t s, koujou_header& out);

// One row of a unit list as drawn: its y, the name and its colour, soldiers and their band,
// morale, fatigue.
struct koujou_butai_gyou {
    int16_t y;
    uint8_t butai;  // the unit's index in its side
    char mei[24];
    uint8_t mei_iro;  // kKoujouIro*
    char heisuu[8];
    uint8_t heisuu_iro;
    char siki[8];
    char hirou[8];
};
// The rows of the defenders' (role 0) or the attackers' (role 1) list, at most 13; the number of
// rows. Routed and fallen units leave no gap. No rows where the list is not drawn.
int Koujousen_ButaiList_Get(uint8_t s, uint8_t role, koujou_butai_gyou (&rows)[13]);

// The five figures of the top line ("%7d") and whether each is red.
struct koujou_hiyou {
    char hiyou[5][12];  // assault (0), encirclement, stratagem, siege fort, money
    bool aka[5];
};
void Koujousen_Hiyou_Get(koujou_hiyou& out);

// A soldier total as the relief notice prints it: rounded up to a multiple of 100 (32 bits).
uint32_t Koujousen_Gaisuu_Get(uint32_t n);
// The relief notice's line for the page (0..3); empty for another page.
void Koujousen_GozumeMes_Get(uint8_t s, int16_t page, char (&text)[128]);

// One row of the entering units' list (side 0's unit `row`): columns as drawn, red when marked.
struct koujou_tyuuryuu_gyou {
    int16_t y;
    char mei[24];
    char nenrei[4];
    char nouryoku[4][4];
    char lv[4];
    char heisuu[8];
    bool aka;
};
// false when the row shows no unit.
bool Koujousen_TyuuryuuGyou_Get(int row, koujou_tyuuryuu_gyou& out);
// The entering prompt with side 1's castle and its province.
void Koujousen_TyuuryuuMes_Get(char (&text)[128]);
