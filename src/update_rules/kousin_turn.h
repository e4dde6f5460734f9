// The bookkeeping of the update phase around its world-simulation steps: the calendar, the
// per-turn resets, the houses without a castle, the coalition targets, dead and absent generals,
// the planning targets that name houses that dropped out, and the working copy of the typhoon
// paths.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/kousin_sinkou.h"

// The house-id fields of a house's planning block that name another house.
constexpr int MOKUHYOU_FIELD_MAX = 20;

// Update step 1: the era and the era year from the calendar, once per run of the program.
void Koyomi_NengouSyoki_Set();
// The calendar one turn on: turn 5 becomes turn 0 of the next year, and the year and the era year
// rise (the era itself follows at the next screen change).
void Koyomi_Susumu();
// The resets of the counters and marks that live for one turn (the calendar has already moved).
void Kousin_Turn_Reset();
// Every house that is not extinct and holds no castle, ascending, 255 after the last.
void Daimyouk_SiroNasi_List(std::span<uint8_t, DAIMYOUK_MAX> list);
// The coalition-target list: per coalition slot that stands, the target of its lowest-numbered
// member; 255 elsewhere.
void TaikouSeiryoku_Mokuhyou_List();
// Dead generals leave the groups' member slots and the heir lists, then lose every post and link.
void Sibou_Busyo_Seiri();
// An absent general with both a house and a clan of origin keeps only the clan: he comes back
// with it.
void Busyo_FuzaiKizoku_Seiri();
// Planning fields of the houses in play that name a house which is extinct or holds no castle
// become 255.
void Sikou_MetubouMokuhyou_Clear();
// One of the twenty house-id fields of the house's planning block; 255 for another field number.
uint8_t Sikou_MokuhyouDaimyouk_Get(int8_t house, int field);
// Sets one of them to 255.
void Sikou_MokuhyouDaimyouk_Clear(int8_t house, int field);
// Copies the constant typhoon paths into the table given.
void TaifuuKeiro_Copy(std::span<int8_t[8], kTaifuuKeiroRows> table);
