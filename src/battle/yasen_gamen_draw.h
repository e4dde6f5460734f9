// The field-battle screen drawn from the battle record: the status bar, the battle map with its
// hills and the units' marks, the two unit lists, the bottom bar, the cursors and the open command
// menu. Drawing writes nothing into the battle.
#pragma once

#include <cstdint>

// The status bar's texts: the date, the battlefield, the weather and the turns left to sunset.
void Yasen_Joukyou_Draw();
void Yasen_SenjouMei_Draw();
void Yasen_Tenkou_Draw(int8_t tenkou);
void Yasen_Nitibotu_Draw(int8_t turn, int8_t saisyuu_turn);
// The hill tiles on the cells of height 4.
void Yasen_Oka_Draw();
// The screen position of a cell: which 0 the x of column `map_y`, 1 the y of row `map_x`.
int16_t Yasen_Masu_Iti_Get(int8_t kibo, uint8_t map_x, uint8_t map_y, uint8_t which);
// The units' marks of side 0 (the selected unit under the cursor frame, missing while its order is
// shown) and of side 1 (the seen units of the formation).
void Yasen_MikataMark_Draw();
void Yasen_TekiMark_Draw();
// The cursor frame: mode 1 at the reserve position (which it offers as spot 0), 2 at every spot in
// use, 3 at the selected unit; the size class argument is not used.
void Yasen_Cursor_Draw(uint8_t kibo, uint8_t mode);
// The cursor frame on every seen candidate target, then side 1's marks.
void Yasen_TaisyouKouho_Draw();
// The lower panel: the two lists, their row icons, the two sides' labels.
void Yasen_ButaiList_Draw();
void Yasen_ButaiListMark_Draw();
void Yasen_SeiryokuMei_Draw();
// The bottom bar: the four buttons of the player's phase, the pressed Yes, No or end of phase.
void Yasen_BarButton_Draw();
// Sub-state 29 each frame: the attack banner when the phase opens, else the open menu.
void Yasen_PlayerTeban_Draw();
void Yasen_CommandMenu_Draw();
// The wait of the banner back to idle (a battle's first frame).
void Yasen_PlayerTeban_Reset();

// The texts as drawn (for the tests): the battlefield's name, the weather's, the sunset line, a
// side's label (left 0, right 1; empty when it is not drawn) and the columns of a list row.
void Yasen_SenjouMei_Text(char (&text)[16]);
const char* Yasen_Tenkou_Text(int8_t tenkou);
void Yasen_Nitibotu_Text(int8_t turn, int8_t saisyuu_turn, char (&text)[32]);
void Yasen_SeiryokuMei_Text(uint8_t left_right, char (&text)[32]);
// Columns of a list row: name, grade, soldiers, guns, morale, fatigue.
struct yasen_list_gyou {
    char mei[32];
    char rank[8];
    char heisuu[8];
    char teppou[8];
    char siki[8];
    char hirou[8];
};
void Yasen_ButaiList_Gyou(uint8_t side, uint8_t unit, yasen_list_gyou& out);
// The picture a row icon takes from the icon strip (0 to 10), -1 none.
int Yasen_ButaiListMark_Get(uint8_t side, uint8_t unit);
