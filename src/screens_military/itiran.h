// The information lists of houses, groups and generals, and the right-hand panel's general list.
#pragma once

#include <cstdint>

// Fill the information list with houses, groups or generals.
void Itiran_Daimyouk_Make();
void Itiran_Bushog_Make();
void Itiran_Busyo_Make();
// The sort column of the general list's header under x, 255 outside.
uint8_t Itiran_BusyoColumn_Get(int16_t x);
// Sorts the work general list by the column.
void Itiran_Busyo_Sort(uint8_t column);
// Sorts the work general list by standing class (the argument is 0).
void Itiran_BusyoMibun_Sort(int kind);
// The right-hand panel of the command screen: the castle page of the panel's castle, and the
// general page of the general given.
void Itiran_SiroList_Draw();
void Itiran_BusyoList_Draw(int16_t general);
// The information screen of prompt 90: its drawing, a click in its list (a row chosen, or a header
// column sorted) and the hover over its rows.
void Jouhou_Gamen_Main();
void Jouhou_List_Click();
void Jouhou_List_Hover();
