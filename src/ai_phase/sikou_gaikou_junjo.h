// A computer house's ordered diplomacy: after its proposals the house walks a fixed sequence of
// partners (overlord, temple sect, house 100, naval clan, hostile-bloc houses, neighbours, allies,
// pact partners, vassals, groups, the court) and tries a short list of acts toward each. Every
// level resumes where it stood while an act is posted.
#pragma once

#include <cstdint>

#include "core/sikou_gaikou_joutai.h"

// The house's sequence; true when it is finished.
bool Sikou_Gaikou_Jikkou(int8_t house);
// The default sequence, and those of a house facing a hostile bloc by its class.
bool Sikou_Gaikou_Junjo(int8_t house);
bool Sikou_GaikouJunjo_Select(int8_t house);
bool Sikou_GaikouJunjo_Yuusei(int8_t house);  // class 0, superior
bool Sikou_GaikouJunjo_Kinkou(int8_t house);  // class 1, balanced
bool Sikou_GaikouJunjo_Ressei(int8_t house);  // class 2, inferior

// Partner routines: true when done with the partner (an act carried out, or none possible),
// false while an act is posted.
bool Sikou_GaikouTai_Meisyu(int8_t house, int8_t overlord);
bool Sikou_GaikouTai_Jiin(int8_t house);
bool Sikou_GaikouTai_Bakufu(int8_t house);
bool Sikou_GaikouTai_SuigunGouzoku(int8_t house, int16_t group);
bool Sikou_GaikouTai_Rinkoku(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Doumei(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Husen(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Kasin(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Juuzoku(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Sinjuu(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Tekikoku(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Tozama(int8_t house, int16_t group);
bool Sikou_GaikouTai_Bushog(int8_t house, int16_t group);
bool Sikou_GaikouTai_Tyoutei(int8_t house);

// The partner routine of a sequence step (junjo_step_kind) toward the partner: the default of
// sikou_calls.gaikou_aite.
bool Sikou_GaikouAite_Call(int step, int8_t house, int16_t partner);

// The other house is not the plan's target house.
bool Sikou_Hyouteki_Igai_Check(int8_t house, int8_t other);

// ---- The sequences and partner routines as data ----

// A step of a sequence: one partner, or a list of partners from the planning block.
enum junjo_step_kind : uint8_t {
    JUNJO_MEISYU,       // the overlord
    JUNJO_JIIN,         // the temple sect
    JUNJO_BAKUFU_SAKI,  // house 100, early
    JUNJO_SUIGUN,       // the naval clan
    JUNJO_TEKI1,        // the strongest subordinate of a hostile bloc
    JUNJO_TEKI2,        // the strongest independent of a hostile bloc
    JUNJO_RINSETU,      // houses without a pact, first list
    JUNJO_MUKANKEI,     // houses without a pact, second list
    JUNJO_DOUMEI,       // allies
    JUNJO_HUSEN,        // pact partners
    JUNJO_KASIN,        // vassal bonds
    JUNJO_TOZAMA,       // own outside-vassal groups
    JUNJO_BUSHOG,       // groups near the house
    JUNJO_TYOUTEI,      // the court
    JUNJO_BAKUFU_ATO,   // house 100, late
};
enum junjo_id : uint8_t {
    JUNJO_HYOUJUN = 0,  // default
    JUNJO_YUUSEI = 1,   // class 0
    JUNJO_KINKOU = 2,   // class 1
    JUNJO_RESSEI = 3,   // class 2
};
constexpr int JUNJO_STEP_MAX = 15;
struct junjo_rec {
    uint8_t count;
    junjo_step_kind steps[JUNJO_STEP_MAX];
};
extern const junjo_rec junjo_table[GAIKOU_JUNJO_MAX];

// The acts of a partner routine, in order; k for the acts that weigh power (0 none).
constexpr int AITE_KOUI_MAX = 4;
struct aite_koui {
    uint8_t act;  // koui_id
    int8_t k;
};
struct aite_rec {
    uint8_t count;
    aite_koui acts[AITE_KOUI_MAX];
};
extern const aite_rec aite_table[GAIKOU_AITE_MAX];
