// The random incidents of update step 9 and their deciders: each decider changes the tables at
// once and marks the provinces it touched; the step shows only what touched something. The
// start-of-game fast-forward runs the deciders of incidents 0 and 3 to 10 alone, without a show.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni_types.h"

// The twelve incidents, in the order the step runs them.
enum jiken_kind : uint8_t {
    JIKEN_JISIN = 0,       // earthquake
    JIKEN_IKKI = 1,        // peasant uprisings
    JIKEN_IKKOUIKKI = 2,   // uprisings of the temple sect's followers
    JIKEN_KOUZAN = 3,      // a mine found
    JIKEN_HAIKOU = 4,      // a mine exhausted
    JIKEN_NANBAN = 5,      // a Nanban ship
    JIKEN_ISYA = 6,        // a physician's visit
    JIKEN_KENSEI = 7,      // a sword master's visit
    JIKEN_TAKAGARI = 8,    // falconry
    JIKEN_HEIHOUSYO = 9,   // a lecture on the war manuals
    JIKEN_SINTISIKI = 10,  // books from abroad
    JIKEN_TAIKOU = 11,     // house heads becoming taikou
};
constexpr int JIKEN_KAZU = 12;

// Puts the marks, the taikou list and the incident castle at rest.
void Jiken_Kekka_Clear();
// Marks the province as touched by the incident being decided.
void Jiken_Kuni_Mark(int8_t province);

// The touched provinces in ascending order (255 after the last) and their count; for the taikou
// incident the count of listed houses (the province list is left empty).
uint8_t Jiken_KuniList_Make(uint8_t incident, std::span<uint8_t, KUNI_MAX> list);

// ---- Deciders, by incident ----

void Jiken_Jisin_Hantei();
void Jiken_KouzanHakken_Hantei();
void Jiken_Haikou_Hantei();
void Jiken_NanbanBoueki_Hantei();
void Jiken_Isya_Houmon();
void Jiken_Kensei_Houmon();
void Jiken_Takagari_Hantei();
void Jiken_Heihousyo_Kougi();
void Jiken_SinTisiki_Hantei();
void Jiken_Taikou_Hantei();

// ---- Workers ----

// The epicentre and its first neighbour list: every castle there loses part of its worth.
void Jiken_Jisin_Exec(int8_t province);
void Jiken_KouzanHakken_Exec(int16_t castle);
void Jiken_Haikou_Exec(int16_t castle);
// A castle of the trade provinces by the weight of its port, if a ship comes this turn; -1 none.
int16_t Jiken_NanbanSiro_Select();
void Jiken_NanbanBoueki_Exec(int16_t castle);
// The visits: every active general standing at the castle gains; the province is marked when
// someone did.
void Jiken_Isya_Exec(int16_t castle);
void Jiken_Kensei_Exec(int16_t castle);
void Jiken_Takagari_Exec(int16_t castle);
void Jiken_Heihousyo_Exec(int16_t castle);
void Jiken_SinTisiki_Exec(int16_t castle);

// The Nanban chance in percent for the year and the province (0 outside the trade provinces).
int8_t Jiken_Nanban_Kakuritu(uint16_t year, int8_t province);
// The provinces the Nanban ships trade with.
constexpr int JIKEN_NANBAN_KUNI_KAZU = 21;
extern const int8_t jiken_nanban_kuni[JIKEN_NANBAN_KUNI_KAZU];

// ---- Shared with the uprisings ----

// value x factor / 1000, truncated toward zero.
int64_t Jiken_Bairitu(int64_t value, int factor);
// After the kokudaka fell from old_kokudaka: the castle's two yield values scaled by the new
// kokudaka x 100 / the old one, truncated (0 when the old one was 0).
void Jiken_Syuueki_Hosei(int16_t castle, int32_t old_kokudaka);
