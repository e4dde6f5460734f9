// The information lists of houses, groups and generals in the command work record (the general list
// with its count, top row, chosen row and row marks): their builders, the preparation of a chosen
// row, the column pickers and sorts of their header rows. The right-hand panel's castle and
// general pages are cmdscreen/siro_panel.h's.
#pragma once

#include <cstdint>

// ---- The lists (filled when an information screen opens) ----

// The houses in play that hold a castle, largest kokudaka first.
void Itiran_Daimyouk_Make();
// The outside-vassal and local-clan groups whose main castle lies in the player's provinces or
// their neighbours, largest kokudaka first. Kept as the game has it: a group of state 3 or 4 there
// without a leader is written state 5 and left out.
void Itiran_Bushog_Make();
constexpr uint8_t ITIRAN_BUSHOG_SYUDOU_NASI = 5;
// The player's living generals and the living generals of groups that serve the player's house, by
// standing.
void Itiran_Busyo_Make();

// The castle and general counts of a chosen house or group, its provinces and the map's highlights
// and centred castle; a chosen general's castle and province.
void Jouhou_Daimyouk_Select(int8_t house);
void Jouhou_Bushog_Select(int16_t group);
void Jouhou_Busyo_Select(int16_t general);

// ---- Sorting (itiran_sort_retu: the column code of a header click, 255 none) ----

constexpr uint8_t ITIRAN_RETU_NASI = 255;
// The column under the x of a header click: houses 0 name, 1 kokudaka, 3 rank; groups 0 name,
// 1 kokudaka, 2 main castle; generals 0 name, 1 age, 3 standing, 4 valour, 5 leadership,
// 6 intellect, 7 politics, 8 level, 11 loyalty.
uint8_t Itiran_DaimyouColumn_Get(int16_t x);
uint8_t Itiran_BusyogColumn_Get(int16_t x);
uint8_t Itiran_BusyoColumn_Get(int16_t x);
// Sort the list by the column, each column's direction turning at every sort of it; any other
// column does nothing.
void Itiran_Daimyou_Sort(uint8_t column);
void Itiran_Busyog_Sort(uint8_t column);
void Itiran_Busyo_Sort(uint8_t column);

// The column sorts. The kokudaka and level sorts take -1 to start their direction afresh.
void Itiran_DaimyouNamae_Sort();
void Itiran_DaimyouKokudaka_Sort(int reset);
void Itiran_DaimyouRank_Sort();
void Itiran_BushogNamae_Sort();
// Kept as the game has it: the descending run writes 1 into every listed group's kokudaka of 0.
void Itiran_BushogKokudaka_Sort(int reset);
constexpr int32_t ITIRAN_BUSHOG_KOKUDAKA_SAITEI = 1;
void Itiran_BushogHonjou_Sort();
void Itiran_BusyoNamae_Sort();
void Itiran_BusyoNenrei_Sort();
// Always ascending by the castle where the general is kept: stationed, second, residence castle;
// -1 (first) without any.
void Itiran_BusyoSiro_Sort();
// With 0 always ascending (its direction then set for the next header click to reverse it); with
// any other value the column's direction.
void Itiran_BusyoMibun_Sort(int kind);
void Itiran_BusyoBuyuu_Sort();
void Itiran_BusyoTouritu_Sort();
void Itiran_BusyoTibou_Sort();
void Itiran_BusyoSeiji_Sort();
void Itiran_BusyoLv_Sort(int reset);
void Itiran_BusyoTyuusei_Sort();

// The standing class a general list sorts by: 255 absent, dead or not yet in play; 0 head of his
// house; 1 heir; 2 governor of a province; 3 or 4 with a residence castle and a group (4 unless
// the group is house-internal); 4 an outside vassal not attached; 5 any other not attached; 6
// attached to another general.
uint8_t Busyo_ItiranMibun_Get(int16_t general);
// The JIS X 0208 code of a double-byte Shift-JIS character; 0 for a single-byte character or a
// byte pair outside the double-byte ranges.
uint16_t Moji_JisCode_Get(uint8_t first, uint8_t second);
// 1 when the general is the head of the player's house.
bool Busyo_PlayerTousyu_Check(int16_t general);
