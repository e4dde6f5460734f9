// The update phase's bookkeeping: calendar, per-turn resets and the lists the steps read.
#include "update_rules/kousin_turn.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/koyomi.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "data/syuufuku_sibou.h"
#include "data/syuukei_busho.h"
#include "update_rules/taifuu_keiro.h"

namespace {

// Marks an empty cell in the house lists and planning fields; House_Dropped never treats it as a
// house because it fails the id check.
constexpr uint8_t kHouseNone = 255;
// Turns 0 to 3 each add one step, so a rate of 0 reaches 100 by turn 3; turn 4 leaves it unchanged
// and turn 5 sets it back to 0.
constexpr uint8_t kHarvestStep = 25;
constexpr uint8_t kHarvestMax = 250;
constexpr uint8_t kShogunateMax = 100;
constexpr uint8_t kHiddenGradeMax = 100;
// An illness is stored as 16 plus its turns: 16 left after the count-down is a healed illness.
constexpr uint8_t kIllnessHealed = 16;
// Only a counter from 1 to 254 goes up by one each turn, so a 0 stays 0 and the count stops once
// it reaches 255.
constexpr uint8_t kMarriageMax = 254;

// Every province's weather, epidemic, unrest and closure marks last for one turn only. The
// bad-harvest and famine marks are cleared only on turn 1.
void Kuni_Turn_Reset(uint8_t turn) {
    for (kuni& k : kuni_table) {
        k.heavy_rain = 0;
        k.typhoon = 0;
        k.drought = 0;
        k.fine_weather = 0;
        k.epidemic = 0;
        k.castle_epidemic = 0;
        k.heavy_snow = 0;
        k.unrest = 0;
        k.closed = 0;
        k.sea_closed = 0;
        // The harvest's marks last the whole year up to the first turn of the next.
        if (turn == 1) {
            k.bad_harvest = 0;
            k.famine = 0;
        }
    }
}

// Returns whether the shogun's house owns a castle.
bool Siro_Turn_Reset(uint8_t turn) {
    bool shogun_castle = false;
    for (siro& s : siro_table) {
        Atai_Gensan(&s.levy_strain, 1);
        Atai_Gensan(&s.tax_strain, 1);
        Atai_Gensan(&s.uprising_turns, 1);
        Atai_Gensan(&s.sect_uprising_turns, 1);
        if (turn <= 3) {
            Atai_Kasan(&s.harvest_rate, kHarvestStep, kHarvestMax);
        } else if (turn == 5) {
            s.harvest_rate = 0;
        }
        // The bad-harvest mark; the castle growth of the same turn sets it again.
        if (turn == 4) {
            s.economy_mark = 0;
        }
        s.recruited = 0;
        s.guns_bought = 0;
        s.ships_built = 0;
        s.works_done = 0;
        s.provisions_bought = 0;
        s.confusion_mark = 0;
        s.plot_done = 0;
        // The flag stays set once any castle of the shogun's house has been seen; the scan still
        // goes through every castle for the resets.
        shogun_castle = shogun_castle || s.house == DAIMYOUK_SYOUGUN;
    }
    return shogun_castle;
}

// Only active generals have their lock, hidden-grade chance, exclusion count and plot marks
// handled; illness and the wait count count down for every general.
void Busho_Turn_Reset(uint8_t turn) {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (Busyo_IsKatudou(g) == 1) {
            if (turn == 4) {
                b.limit_lock = 0;
            }
            // This rises three times a year (turns 0, 2 and 4) and stops at 100.
            if (b.hidden_grade_chance < kHiddenGradeMax && (turn == 0 || turn == 2 || turn == 4)) {
                ++b.hidden_grade_chance;
            }
            Atai_Gensan(&b.exclusion_count, 1);
            b.plot_mark = 0;
            b.station_plot_mark = 0;
        }
        Atai_Gensan(&b.illness, 1);
        Atai_Gensan(&b.wait_count, 1);
        // Example: an illness stored as 18 becomes 17 this turn and 16 the next, and 16 is then
        // cleared to 0.
        if (b.illness == kIllnessHealed) {
            b.illness = 0;
        }
    }
}

void Bushog_Turn_Reset() {
    for (bushog& g : bushog_table) {
        g.outside_step_mark = 0;
        Atai_Gensan_Char(&g.wait_count, 1);
        Atai_Gensan(&g.wait_count2, 1);
    }
}

// Houses 0 to 100; the temple sect keeps its own.
void Daimyouk_Turn_Reset() {
    for (int j = 0; j <= DAIMYOUK_SYOUGUN; ++j) {
        daimyouk& d = daimyouk_table[j];
        // Each pair is visited once, from its lower id, and both cells rise together so the two
        // sides keep the same count. Only the lower house's cell is tested; for pair (3, 7) house
        // 3's cell for 7 decides whether both move.
        for (int k = j + 1; k < DAIMYOUK_MAX; ++k) {
            uint8_t& m = d.kankei[k].marriage;
            if (m >= 1 && m <= kMarriageMax) {
                ++m;
                ++daimyouk_table[k].kankei[j].marriage;
            }
        }
        Slot30_Kigen_Gensan(d.naiou);
        Atai_Gensan(&d.fall_count, 1);
        Atai_Gensan(&d.fief_change_count, 1);
        d.keikaku.reinforced = 0;
    }
}

// A house that is extinct or on the castle-less list; 255 and bad ids name no house.
bool House_Dropped(uint8_t house) {
    // The id check comes first, so 255 never indexes the house table.
    return Daimyouk_Id_Valid(house) && !Daimyouk_InPlay(static_cast<int8_t>(house));
}

// The planning fields by field number, in the order the planning numbers them.
uint8_t* Mokuhyou_Field(daimyouk_keikaku& k, int field) {
    // Fields 10 to 19 take the five target arrays in turn, first at index 0 and then at index 1.
    // Any other number gives null.
    switch (field) {
        case 0:
            return &k.target_house;
        case 1:
            return &k.propose_vassal;
        case 2:
            return &k.propose_subordinate2;
        case 3:
            return &k.propose_subordinate;
        case 4:
            return &k.propose_pact;
        case 5:
            return &k.propose_alliance;
        case 6:
            return &k.propose_lord_line;
        case 7:
            return &k.enemy_house;
        case 8:
            return &k.bloc_target1;
        case 9:
            return &k.bloc_target2;
        case 10:
            return &k.ally_targets[0];
        case 11:
            return &k.pact_targets[0];
        case 12:
            return &k.vassal_targets[0];
        case 13:
            return &k.border_targets[0];
        case 14:
            return &k.neutral_targets[0];
        case 15:
            return &k.ally_targets[1];
        case 16:
            return &k.pact_targets[1];
        case 17:
            return &k.vassal_targets[1];
        case 18:
            return &k.border_targets[1];
        case 19:
            return &k.neutral_targets[1];
        default:
            return nullptr;
    }
}

// An invalid house is reported under the caller's name and gives null, which both callers turn
// into 255 or no action.
uint8_t* Mokuhyou_Cell(int8_t house, int field, const char* where) {
    if (!Daimyouk_Id_Valid(house)) {
        Debug_Trace_Out(where, house, field);
        return nullptr;
    }
    return Mokuhyou_Field(daimyouk_table[house].keikaku, field);
}

}  // namespace

void Koyomi_NengouSyoki_Set() {
    // The flag stays set for the rest of the run, so later update phases keep the era already set.
    if (kousin_sinkou.era_set != 0) {
        return;
    }
    Koyomi_Nengou_Set(sys.year, sys.turn);
    kousin_sinkou.era_set = 1;
}

void Koyomi_Susumu() {
    // Six turns a year, 0 to 5: turn 5 becomes 0 and the year and era year each rise by one up to
    // their type's maximum.
    if (sys.turn < 5) {
        ++sys.turn;
        return;
    }
    sys.turn = 0;
    Atai_Kasan_Word(&sys.year, 1, UINT16_MAX);
    Atai_Kasan(&sys.nengou_year, 1, UINT8_MAX);
}

void Kousin_Turn_Reset() {
    // The calendar has already moved, so this is the turn just begun; the harvest, lock and
    // illness rules depend on it.
    const uint8_t turn = sys.turn;
    Kuni_Turn_Reset(turn);
    const bool shogun_castle = Siro_Turn_Reset(turn);
    // The shogunate's count of turns with a castle (or gone for good) restarts in a turn in which
    // the shogun's house stands without one.
    if (daimyouk_table[DAIMYOUK_SYOUGUN].extinct == 0 && !shogun_castle) {
        sys.shogunate_counter = 0;
    } else {
        Atai_Kasan(&sys.shogunate_counter, 1, kShogunateMax);
    }
    Busho_Turn_Reset(turn);
    Bushog_Turn_Reset();
    Daimyouk_Turn_Reset();
    Atai_Gensan(&sys.encirclement_count, 1);
}

void Daimyouk_SiroNasi_List(std::span<uint8_t, DAIMYOUK_MAX> list) {
    // The list is filled with 255 first, so the cells after the last house found mark the end.
    std::fill(list.begin(), list.end(), kHouseNone);
    size_t n = 0;
    for (int8_t h = 0; h < DAIMYOUK_MAX; ++h) {
        if (daimyouk_table[h].extinct == 0 && Daimyouk_SiroKazu_Check(h) == 0) {
            list[n++] = static_cast<uint8_t>(h);
        }
    }
}

void TaikouSeiryoku_Mokuhyou_List() {
    // Slots with no coalition stay 255. Otherwise the first house in table order that is a member
    // gives the slot's target.
    std::fill(std::begin(kousin_sinkou.haou_table), std::end(kousin_sinkou.haou_table), kHouseNone);
    for (int slot = 0; slot < SYS_REGION_MAX; ++slot) {
        if (sys.coalition[slot] == 0) {
            continue;
        }
        for (const daimyouk& d : daimyouk_table) {
            if (d.taikou[slot].member == 1) {
                kousin_sinkou.haou_table[slot] = static_cast<uint8_t>(d.taikou[slot].hegemon);
                break;
            }
        }
    }
}

void Sibou_Busyo_Seiri() {
    DataSyuufuku_SibouMember_Clear();
    DataSyuufuku_SibouBusyo_Clear();
}

void Busyo_FuzaiKizoku_Seiri() {
    for (busho& b : busho_table) {
        if (b.dead == 0 && b.appeared == 1 && b.absent == 1 && b.allegiance_house != DAIMYOUK_NONE &&
            b.allegiance_group != BUSHOG_NONE) {
            b.allegiance_house = DAIMYOUK_NONE;
        }
    }
}

void Sikou_MetubouMokuhyou_Clear() {
    // Houses that have dropped out are skipped. Fields already holding 255 are kept, because
    // House_Dropped(255) is false.
    for (int8_t h = 0; h < DAIMYOUK_MAX; ++h) {
        if (House_Dropped(static_cast<uint8_t>(h))) {
            continue;
        }
        for (int field = 0; field < MOKUHYOU_FIELD_MAX; ++field) {
            uint8_t* cell = Mokuhyou_Field(daimyouk_table[h].keikaku, field);
            if (House_Dropped(*cell)) {
                *cell = kHouseNone;
            }
        }
    }
}

uint8_t Sikou_MokuhyouDaimyouk_Get(int8_t house, int field) {
    const uint8_t* cell = Mokuhyou_Cell(house, field, "Sikou_MokuhyouDaimyouk_Get");
    // Gives 255 for an invalid house (which is also reported) or a field number outside 0 to 19.
    return cell != nullptr ? *cell : kHouseNone;
}

void Sikou_MokuhyouDaimyouk_Clear(int8_t house, int field) {
    uint8_t* cell = Mokuhyou_Cell(house, field, "Sikou_MokuhyouDaimyouk_Clear");
    if (cell != nullptr) {
        *cell = kHouseNone;
    }
}

void TaifuuKeiro_Copy(std::span<int8_t[8], kTaifuuKeiroRows> table) {
    // The byte count comes from the constant table, so the span given must hold at least that many
    // rows.
    std::memcpy(table.data(), taifuu_keiro_table, sizeof taifuu_keiro_table);
}
