/*
 * Places side 0's units during a field battle. One unit becomes the detached force on row 0;
 * reserves relieve a formation unit from behind or take a free row; each placement's candidate
 * cells go into haichi_ten through Yasen_Butai_Iti_Set in mode 2. The candidate functions clear
 * and refill those cells. Then Yasen_Yobi_Koutai or Yasen_Yobi_Haiti moves the unit and marks it
 * done; Yasen_Yobi_Haiti reads the row stored in siji_sagyou.yasen_sentaku.
 */
#include "battle_rules/yasen_yobi.h"

#include <algorithm>

#include "battle_rules/yasen_haichi.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"

namespace {

constexpr uint8_t kYobiRetu = 11;  // a reserve enters a free row in the last column

void Kouho_Clear() {
    // Every candidate is emptied to {-1, -1} before a fill, so only the new ones remain.
    std::fill(haichi_ten.begin(), haichi_ten.end(), haichi_ten_rec{-1, -1});
}

void Kouho_Set(int entry, int row, int column) {
    // An entry outside haichi_ten is dropped. The entry is the row for free rows and the unit
    // index for relief.
    if (entry < 0 || entry >= kHaichiTenCount)
        return;
    Yasen_Butai_Iti_Set(static_cast<uint8_t>(entry), kassen.kibo, static_cast<uint8_t>(row),
                        static_cast<uint8_t>(column), 2);
}

int Gyou_Kazu() {
    // Example: a size class of 2 gives formation rows 1 to 5.
    return kassen.kibo + 3;
}

bool Gyou_Aki(int row) {
    // A row is taken by any side-0 unit on it, whatever its placement kind.
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
        if (kassen.side[0].butai[i].map_x == row)
            return false;
    return true;
}

void Haiti(kassen_butai& b, uint8_t b_index, uint8_t row, uint8_t column, uint8_t kind) {
    b.map_x = row;
    b.map_y = column;
    b.haiti_kind = kind;
    b.turn_joutai = 1;
    // The unit is marked done for the turn, its position is registered in mode 0, and the list is
    // re-sorted.
    Yasen_Butai_Iti_Set(b_index, kassen.kibo, row, column, 0);
    Kassen_Butai_Narabekae(NARABEKAE_HAITI_MARK);
}

}  // namespace

void Yasen_Betudou_Haiti(uint8_t unit) {
    if (kassen_butai* u = Kassen_Butai_Get(0, unit)) {
        u->map_x = 0;
        u->map_y = kHaitiRetuBetudou;
        u->haiti_kind = 3;
        u->turn_joutai = 1;
        u->gamen_x = kBetudouGamenX;
        // Example: a size class of 2 draws the force at y = 270 + 40 = 310.
        u->gamen_y = static_cast<int16_t>(kBetudouGamenY + kBetudouGamenDy * kassen.kibo);
    }
    // The selection is cleared even when the unit does not exist.
    kassen.sentaku_butai = kKassenNasi;
}

void Yasen_Betudou_Torikesi() {
    kassen_butai* last = nullptr;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        kassen_butai& b = kassen.side[0].butai[i];
        // Of several detached forces, the one with the highest index goes back.
        if (b.map_x == 0 && b.map_y == kHaitiRetuBetudou)
            last = &b;
    }
    if (last != nullptr) {
        last->map_x = kKassenNasi;
        last->map_y = kKassenNasi;
        last->haiti_kind = 1;
        // Back in the reserve, the unit is off the map and open to act again.
        last->turn_joutai = 0;
    }
    kassen.sentaku_butai = kKassenNasi;
}

int8_t Yasen_JinkeiAki_Count() {
    int used = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.haiti_kind == 0 && b.map_x >= 1 && b.map_x <= Gyou_Kazu())
            ++used;
    }
    // Example: 5 rows with 3 formation units standing on them leave 2 free.
    return static_cast<int8_t>(Gyou_Kazu() - used);
}

void Yasen_YobiKouho_Set(uint8_t mode) {
    Kouho_Clear();
    if (mode == 0 || mode == 1) {
        for (int r = 1; r <= Gyou_Kazu(); ++r) {
            if (!Gyou_Aki(r))
                continue;
            Kouho_Set(r, r, kYobiRetu);
            if (mode == 0)
                siji_sagyou.yasen_sentaku = static_cast<int16_t>(r);
        }
    } else if (mode == 3) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
            const kassen_butai& b = kassen.side[0].butai[i];
            // Only units still to act are offered: those on a field row other than row 0 and
            // outside column 11. Modes other than 0, 1 and 3 leave no candidates.
            if (b.turn_joutai == 0 && b.map_x != kKassenNasi && b.map_x != 0 && b.map_y != kYobiRetu)
                Kouho_Set(i, b.map_x, b.map_y);
        }
    }
}

void Yasen_KoutaiIti_Set(uint8_t unit) {
    Kouho_Clear();
    if (const kassen_butai* u = Kassen_Butai_Get(0, unit))
        Kouho_Set(unit, u->map_x, u->map_y + 1);
}

void Yasen_AkiIti_Set(uint8_t row) {
    Kouho_Clear();
    Kouho_Set(row, row, kYobiRetu);
}

void Yasen_Yobi_Koutai(uint8_t a, uint8_t b) {
    kassen_butai* relieved = Kassen_Butai_Get(0, a);
    kassen_butai* reserve = Kassen_Butai_Get(0, b);
    // A missing unit, or a unit relieving itself, changes nothing.
    if (relieved == nullptr || reserve == nullptr || a == b)
        return;
    const uint8_t row = relieved->map_x;
    const auto column = static_cast<uint8_t>(relieved->map_y + 1);
    const uint8_t kind = relieved->haiti_kind;
    relieved->map_x = kKassenNasi;
    relieved->map_y = kKassenNasi;
    relieved->haiti_kind = 1;
    relieved->turn_joutai = 1;
    // The reserve takes the relieved unit's row and placement kind, one column behind, while the
    // relieved unit leaves the map as a reserve and is marked done.
    Haiti(*reserve, b, row, column, kind);
}

void Yasen_Yobi_Haiti(uint8_t b) {
    // The reserve joins the formation (kind 0) in column 11 of the chosen row.
    if (kassen_butai* reserve = Kassen_Butai_Get(0, b))
        Haiti(*reserve, b, static_cast<uint8_t>(siji_sagyou.yasen_sentaku), kYobiRetu, 0);
}
