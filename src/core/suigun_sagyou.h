// The naval battles' work of the update phase: per position of the visiting order the sea area,
// the castles with ships on or next to it, their houses and who is hostile to whom; the two fleets
// of the battle being fought; and the step's own progress between frames. Memory only, rebuilt
// every update phase.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/daimyouk_types.h"
#include "core/suiiki_types.h"

constexpr int kSuigunSiroMax = 600;         // castles of one area's list
constexpr int kSuigunIeMax = DAIMYOUK_MAX;  // houses of one area's list, each once
constexpr int kSuigunKantaiMax = 2500;      // entries of a fleet
constexpr int kSuigunSentouMax = 10;        // the fighting ships: a fleet's first entries
constexpr int kSuigunKyoukyuuSiro = 10;     // castles that supply one fleet
constexpr uint8_t kSuigunKaiikiNasi = 255;  // an area not drawn yet
constexpr uint8_t kSuigunTekitai = 1;       // a hostility cell: war or sworn enemy
constexpr uint8_t kSuigunTekitaiNasi = 255;

// A house's standing in the area's battles.
enum suigun_ie_joutai : uint8_t {
    SUIGUN_IE_MIKETTEI = 0,  // not engaged yet
    SUIGUN_IE_HOJI = 1,      // attacked and was not beaten: keeps the area
    SUIGUN_IE_HAIBOKU = 2,   // beaten
};

// The gathering of one position of the visiting order.
struct suigun_kaiiki_rec {
    uint8_t kaiiki;                   // sea area, kSuigunKaiikiNasi before the draw
    uint8_t ie_joutai[kSuigunIeMax];  // per house slot: suigun_ie_joutai
    uint8_t padding_103;
    int16_t siro_list[kSuigunSiroMax];  // castles, -1 free
    int16_t siro_kazu;
    uint8_t ie_list[kSuigunIeMax];  // house per slot, 255 free
    int16_t ie_kazu;
    uint8_t tekitai[kSuigunIeMax][kSuigunIeMax];  // [i][j] kSuigunTekitai when i's house is
                                                  // hostile to j's
};

static_assert(std::is_trivially_copyable_v<suigun_kaiiki_rec>);
static_assert(std::is_signed_v<decltype(suigun_kaiiki_rec::siro_kazu)>);
static_assert(std::is_signed_v<decltype(suigun_kaiiki_rec::ie_kazu)>);

// One ship of a fleet.
struct suigun_kan {
    uint8_t kind;     // 0 warship, 1 large warship, 2 ironclad, 255 empty entry
    uint8_t gekitin;  // 1 sunk or empty, 0 afloat
    int16_t hp;       // hit points left
    int16_t siro;     // the castle the ship belongs to
};

static_assert(sizeof(suigun_kan) == 6);

// The attacker's fleet (0) and the defender's (1) of the battle being fought.
struct suigun_kantai_rec {
    suigun_kan kan[2][kSuigunKantaiMax];
};

// The step's progress between frames.
struct suigun_joutai_rec {
    uint8_t step;          // 0 start, 1 gather and fight a position, 2 show its results
    uint8_t position;      // 0 to 23
    uint8_t picture;       // 1 once an area had a hostile pair: the event picture is shown
    int8_t wait;           // the message wait, -1 when none runs
    uint16_t kekka_index;  // the result being shown
};

// Per position of the visiting order; written by the naval step.
extern suigun_kaiiki_rec suigun_kaiiki[SUIIKI_MAX];
// The fleets of the naval battle being fought.
extern suigun_kantai_rec suigun_kantai;
// The naval step's progress; wait starts at -1.
extern suigun_joutai_rec suigun_joutai;
void Suigun_Joutai_StartValues_Set();
