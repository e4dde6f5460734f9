// The end of the first strategy phase for the forces no house commands: the generals with a kind
// byte (uprising leaders, the temple followers' generals) and the castles they hold as lords grow
// a little, and the temple followers march out of each province where they stand against one
// castle next to the temple sect's castles, as entries of the sortie list.
#pragma once

#include <cstdint>
#include <span>

struct syutujin;

// The whole upkeep, then the temple followers' sorties.
void Senryaku_Syuuryou_Siro_Busho();

// ---- The steps, over the lists the first two build ----

// The active generals with a kind byte, in id order. The count.
int Senryaku_SyuuryouBusyo_List(std::span<int16_t> out);
// The castles, in id order, whose lord is one of the generals. The count.
int Senryaku_SyuuryouSiro_List(std::span<const int16_t> generals, std::span<int16_t> out);
void Senryaku_SiroKibo_Seityou(std::span<const int16_t> castles);
void Senryaku_Hyourou_Seityou(std::span<const int16_t> castles);
void Senryaku_BusyoHei_Seityou(std::span<const int16_t> generals);
// Guns of the uprising leaders (kinds below 4).
void Senryaku_BusyoTeppou_Seityou(std::span<const int16_t> generals);
// Guns of the temple followers' generals (kinds 4 and up).
void Senryaku_MontoTeppou_Seityou(std::span<const int16_t> generals);
// The temple followers' sorties, written into the sortie list from its first record.
void Senryaku_Jiin_Syutujin(std::span<const int16_t> generals);

// ---- The sorties ----

// The castle of the province the followers there attack, -1 none.
int16_t Senryaku_JiinKougeki_Siro_Sentei(int8_t province);
// The temple sect's castle next to the target the followers set out from, -1 none.
int16_t Senryaku_JiinSyutujin_Siro_Get(int16_t target);
// The castle of highest worth above 0 (equal worth: the lower id), -1 none.
int16_t Senryaku_Siro_KatiSaidai_Get(std::span<const int16_t> castles);
// The followers standing in the province, most soldiers first (equal: lower id), at most 12.
// `provinces` holds the province of each general of `generals`. The count.
int Senryaku_JiinSyutujin_Busyo_Sentei(int8_t province, std::span<const int16_t> generals,
                                       std::span<const int8_t> provinces, std::span<int16_t, 12> out);
// Empties the lent-troop pairs (1 to 5) of the generals.
void Senryaku_KasiHei_Clear(std::span<const int16_t> generals);
// Writes sortie record `entry` and counts it.
void Senryaku_Syutujin_Touroku(int entry, std::span<const int16_t> generals, int16_t source, int16_t target);

// The attacking part of a sortie record in use: the target, the castle it sets out from and the
// first 12 generals; the defender-is-player flag when the target is the player's.
void Syutujin_Rec_Set(syutujin& rec, std::span<const int16_t> generals, int16_t source, int16_t target);
