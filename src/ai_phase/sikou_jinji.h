// The personnel turn of a computer house, the last step of its politics turn: its decision blocks,
// the execution step that runs a personnel command and pays for it, the retirement decision and the
// small routines every personnel decision shares.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/daimyouk_keikaku_types.h"
#include "core/query_list_types.h"

// The four decision blocks, then half of what is left of the personnel share to the diplomacy
// share and half to the armaments share (each capped at 255). A personnel share of 0 decides
// nothing and hands nothing on.
void Sikou_Jinji_Main(int8_t house);
// Retirement of one old general (the attached generals and the rewards are their own topics).
void Sikou_Inkyo_Kettei(int8_t house);
// The placement block: new castle lords, residences, fief transfers, heirs' and followers' stipends.
void Sikou_Haiti_Main(int8_t house);
// The temple sect's politics turn, in place of all of the above; true.
bool Sikou_JiinNaisei_Main(int8_t house);

// The placement block's decisions in the order it runs them, each once.
constexpr int HAITI_KETTEI_KAZU = 9;
using haiti_kettei = void (*)(int8_t house);
extern const haiti_kettei haiti_kettei_table[HAITI_KETTEI_KAZU];

// Runs the executor of personnel command 10 to 19 on what the work record holds. When the executor
// acted and the acting house is not the temple sect, the CP cost leaves the personnel share and the
// money cost the money share (each floor 0) and the general at the chosen row (command 17: the
// receiver and every general attached) carries the acted mark 3. A command that did nothing costs
// nothing and marks no one. True when the executor acted.
bool Sikou_Jinji_Jikkou(int command);
// The work record's general list holds the general alone, at its chosen row 0.
void Sikou_JinjiBusyo_Set(int16_t general);

// Narrows retirement candidates in place: no main-force or short-of-troops general, none of the
// house's five best politicians, and only the old or declining of all four abilities at most 68.
void Sikou_InkyoKouho_Filter(int8_t house, busho_span list);
// The candidate with the smallest ability total, the lowest id among equals; -1 for an empty list.
int16_t Sikou_InkyoBusyo_Select(busho_view list);

// A general's worth: 2 x (bravery + leadership + intellect) + politics, effective values helped by
// his attached generals (at most 1785); 0 for an id that is no general.
int16_t Sikou_Busyo_Hyouka(int16_t general);
// Of the candidates (up to the first -1) that pass the test, the one of greatest worth, the lowest
// id among equals; -1 when none passes.
template <typename Test>
int16_t Sikou_SaikouBusyo_Select(busho_view candidates, Test test) {
    int16_t best = -1;
    int best_worth = 0;
    for (int16_t g : candidates) {
        if (g == -1)
            break;
        if (!Busho_Id_Valid(g) || !test(g))
            continue;
        const int worth = Sikou_Busyo_Hyouka(g);
        if (best == -1 || worth > best_worth || (worth == best_worth && g < best)) {
            best = g;
            best_worth = worth;
        }
    }
    return best;
}
// The house's target castles (the slots that are neither free nor closed) in slot order, -1 filled;
// returns their number.
using mokuhyou_span = std::span<int16_t, KEIKAKU_TARGET_SLOT_MAX>;
int Sikou_MokuhyouSiro_List(int8_t house, mokuhyou_span out);
