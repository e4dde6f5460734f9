/*
 * Sets up a field battle's opening. Each side's formation markers are placed, every formed unit is
 * then moved off the field, the sunset turn is drawn, and the battlefield cells are laid for the
 * terrain. Both sides' split-unit records are cleared, a side's lone unit may be split on a small
 * battlefield, and the initiative is taken from side 0's first unit. The cell rows depend on
 * kassen.kibo, so the size class must already be set when Yasen_Kaisen or Yasen_SenjouMasu_Set
 * runs.
 */
#include "battle_rules/yasen_kaisen.h"

#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/kassen.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kOffField = 255;
constexpr uint8_t kMasuHeiti = 3;
constexpr uint8_t kMasuOka = 4;
constexpr uint8_t kMasuKawa = 1;
constexpr int kKawaRetu = 6;
constexpr int kRetuFirst = 2;
constexpr int kRetuLast = 10;

// The rows of the size class's lanes: 1 to size class + 3, within the cell table.
int Gyou_Last() {
    // Size class + 3 is capped at the table's last row so the cell loops stay inside it; size
    // class 2 gives rows 1 to 5.
    return kassen.kibo + 3 < kSenjouGyou ? kassen.kibo + 3 : kSenjouGyou - 1;
}

}  // namespace

int Yasen_Kaisen() {
    // The formation markers: the first size class + 3 entries of each side on their opening
    // columns; then every formed unit waits off the field.
    for (int i = 0; i <= kassen.kibo + 2 && i < kKassenButaiCount; ++i) {
        kassen.side[0].butai[i].map_x = static_cast<uint8_t>(i + 1);
        kassen.side[0].butai[i].map_y = 8;
        kassen.side[1].butai[i].map_x = static_cast<uint8_t>(i + 1);
        kassen.side[1].butai[i].map_y = 2;
    }
    for (int side = 0; side < 2; ++side) {
        const int n = Kassen_ButaiKazu_Get(side);
        for (int i = 0; i < n; ++i) {
            kassen.side[side].butai[i].map_x = kOffField;
            if (side == 1)
                kassen.side[side].butai[i].map_y = 0;
        }
    }
    kassen.jinkei[0] = 0;
    kassen.turn = 0;
    // The draw mod 100 plus 1 gives 1 to 100, and dividing by 5 gives 0 to 20, so the sunset turn
    // is 12 to 32; a draw of 37 gives 38 / 5 = 7, turn 19.
    kassen.saisyuu_turn = static_cast<uint8_t>(12 + (plat::rand_next() % 100 + 1) / 5);
    Yasen_SenjouMasu_Set(kassen.tikei);
    for (int side = 0; side < 2; ++side) {
        kassen.rinji_butai[side] = -1;
        kassen.rinji_modori[side] = -1;
    }
    // A split is only tried on size classes 1 and 2, and only for a side with exactly one unit.
    if (kassen.kibo == 1 || kassen.kibo == 2) {
        for (uint8_t side = 0; side < 2; ++side) {
            if (Kassen_ButaiKazu_Get(side) == 1)
                Yasen_RinjiButai_Bunkatu(side);
        }
    }
    const kassen_butai* first = Kassen_Butai_Get(0, 0);
    // Side 0 moves first when its first unit's destination castle equals its origin castle; no
    // first unit gives 0.
    kassen.sente = first != nullptr && first->mokuteki_siro == first->moto_siro ? 1 : 0;
    return 1;
}

void Yasen_SenjouMasu_Set(uint8_t terrain) {
    // Each cell turns to high ground when a draw mod 71 falls below the chance: 10 in 71 on
    // terrains 0 and 2, 20 in 71 on 1 and 3, never otherwise.
    const int chance = terrain == 0 || terrain == 2 ? 10 : terrain == 1 || terrain == 3 ? 20 : 0;
    const int last = Gyou_Last();
    // The first pass resets every lane cell to plain ground, so no cell from an earlier battle
    // survives the draws.
    for (int c = kRetuFirst; c <= kRetuLast; ++c) {
        for (int r = 1; r <= last; ++r)
            *Kassen_Masu_Ptr(c, r) = kMasuHeiti;
    }
    for (int c = kRetuFirst; c <= kRetuLast; ++c) {
        for (int r = 1; r <= last; ++r) {
            if (plat::rand_next() % 71 < chance)
                *Kassen_Masu_Ptr(c, r) = kMasuOka;
        }
    }
    // The river is laid last, so it replaces any high ground drawn in column 6.
    if (terrain == 2) {
        for (int r = 1; r <= last; ++r)
            *Kassen_Masu_Ptr(kKawaRetu, r) = kMasuKawa;
    }
}

int Yasen_Turn_Kasan() {
    ++kassen.turn;
    return 1;
}

void Yasen_RinjiButai_Bunkatu(uint8_t side) {
    const int n = Kassen_ButaiKazu_Get(side);
    // Index n must stay inside the array for the copy; otherwise the call is traced and nothing
    // changes.
    if (n <= 0 || n >= kKassenButaiCount) {
        Debug_Trace_Out("Yasen_RinjiButai_Bunkatu", side, n);
        return;
    }
    int u = 0;
    // With one unit, unit 0 is split even if it is the commander's; otherwise unit 0, or unit 1
    // when the commander holds unit 0.
    if (n != 1) {
        while (u < n && u == kassen.soudaisyou_butai[side])
            ++u;
        if (u >= n)
            return;
    }
    kassen.rinji_butai[side] = static_cast<int8_t>(n);
    kassen.rinji_modori[side] = static_cast<int8_t>(u);
    kassen_butai& b = kassen.side[side].butai[u];
    // Integer halving: 1001 soldiers leaves 500 in the origin, and the copy below takes the same
    // 500.
    b.heisuu_kaisi /= 2;
    b.heisuu /= 2;
    b.sentou_jougen /= 2;
    b.sentou_heisuu /= 2;
    b.mitumori /= 2;
    const uint16_t guns = Busho_Id_Valid(b.busyo) ? busho_table[b.busyo].guns : uint16_t{0};
    // Guns come from the general's table entry, not the unit: 1 gun gives both halves 1, 7 gives 3
    // each, an invalid general 0.
    b.teppou = guns == 1 ? uint16_t{1} : static_cast<uint16_t>(guns / 2);
    kassen.side[side].butai[n] = b;
    // The count is raised only after the copy is complete.
    kassen.butai_kazu[side] = static_cast<uint8_t>(n + 1);
}
