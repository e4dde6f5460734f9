// The information screens that the information menu of every command phase opens (prompt 90):
// 91 the houses, 92 the outside vassals and local clans, 93 the player's generals, 94 the relations
// of the houses toward the player's; their list of 28 rows, the details strip of a chosen row and
// the clicks on the list and its header row.
#pragma once

#include <cstdint>

// Per frame while prompt 90 is open, after the command screen.
void Jouhou_Gamen_Main();
// A release of the left button: a filled row is chosen (step 1, or 2 on screen 94), a header click
// sorts; in step 2 any release goes back to step 1.
void Jouhou_List_Click();
// A press: only the click sound over a filled row or the header row (any press in step 2).
void Jouhou_List_Hover();
// The routing every phase's click handler gives prompt 90: a release to Jouhou_List_Click, a press
// to Jouhou_List_Hover (neither while the button moves held), then the list's scroll bar.
void Jouhou_Gamen_Click();

// The rows of screens 91, 92, 93 and 94 with their prompt lines.
void Jouhou_DaimyoukList_Draw();
void Jouhou_BushogList_Draw();
void Jouhou_BusyoList_Draw();
void Jouhou_GaikouList_Draw();
// The blinking marks on the castles of a group in a province (row 1 the only row used).
void Jouhou_BushogSiroMark_Draw(int row, int8_t province, int16_t group);

// The details strips: mode 0 house, 1 group, 2 the relation toward the player's house; and the
// chosen general's.
void Jouhou_Syousai_Draw(int8_t mode);
void Jouhou_BusyoSyousai_Draw();

// The screens (execution numbers).
constexpr int8_t JOUHOU_DAIMYOUK = 91;
constexpr int8_t JOUHOU_BUSHOG = 92;
constexpr int8_t JOUHOU_BUSYO = 93;
constexpr int8_t JOUHOU_GAIKOU = 94;
