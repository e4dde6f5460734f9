// The choice windows of the update phase's events: a province or a castle picked on the map, or a
// row of the general, court-rank or court-title list; the castle gift to the shogun's house and
// the grant of court titles walk through them step by step, with a way back on the right button.
#pragma once

#include <cstdint>

// Makes ready a choice by the player inside an update-phase event: the dialog open, the castle
// marks on the whole-country map, the acting house the player's, and the map's current province
// as the dialog's and the screen's marked province.
void Mes_PlayerInput_Begin();
// The press in a choice window, by the dialog kind: the index of the item pressed in its work
// list, or -1.
int16_t Mes_ListWindow_Down(int16_t x, int16_t y);
// The release: whether it confirms the item pressed; when not, the pointed item becomes -1.
bool Mes_ListWindow_Up(int16_t x, int16_t y);
// The province under the pointer on the map when it stands in the work province list: its index
// becomes the list cursor and the province the marked province. 1 when it does, else 0.
bool Mes_MapKuni_Pick();
// The castle under the pointer on the marked province's map when it stands in the work castle
// list: its index plus the list's top row becomes the pointed castle row. 1 when it does.
bool Mes_ListRow_Pick();
// Every frame while a choice window of the kind is up: the highlight of the pressed province, or
// the list's frame with its scroll bar. Whether an item is chosen.
bool Mes_Sentaku_Frame(uint8_t kind, int spare);
// Carries out a confirmed choice: a province is shown on its map, a castle recorded.
void Mes_Sentaku_Kettei();
// The right button in a choice window: one step back, or back to the envoy's question; nothing
// while a choice press is on.
void Mes_Sentaku_Cancel();

// What the choice windows call in the other subsystems, replaceable so a test can script the map
// hits and record the list builders.
struct mes_sentaku_call_list {
    uint8_t (*map_kuni_hittest)();
    int16_t (*map_siro_hittest)(int x, int y, int kuni);
    void (*kansyoku_menu_list)(int step);
    void (*syougunke_siro_list)(int mode);
};
extern mes_sentaku_call_list mes_sentaku_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const mes_sentaku_call_list mes_sentaku_calls_start;
