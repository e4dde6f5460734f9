/*
 * Handles the castle entries after a siege. Koujousen_Nyuujou_Exec first lists the neighbours of
 * side 1's castle, then works on kassen.kassen_siro. For s = 0, side 0's marked generals and their
 * attached generals are stationed there; those with the second mark go into the work list, and a
 * sortie row is booked for those free to march again. For other s, each general stationed there
 * retreats in turn as side 0's only unit, and side 1's marked generals are then stationed.
 */
#include "siege_rules/koujousen_nyuujou.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/kassen.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/koujousen_gawa.h"
#include "siege_rules/koujousen_kekka.h"

namespace {

constexpr int kBusyoListCells = 12;               // general-list cells this step empties
constexpr int kSyutujinSlots = 12;                // general slots of a sortie row
constexpr int kSaiSyutujinMoto[] = {1, 2, 3, 5};  // castle troop sources that may supply a march
constexpr int kKeHeiMoto = 4;                     // the house's troops

// The general and, when he has attached generals, each of them stationed in the castle.
void Tyuuton(int16_t general, int16_t castle) {
    if (!Busho_Id_Valid(general))
        return;
    busho& b = busho_table[general];
    b.stationed = 1;
    b.stationed_castle = castle;
    if (Busyo_YorikiSuu_Get(general) == 0)
        return;
    // Each valid attached general is stationed; invalid entries are skipped.
    for (const int16_t y : b.attached) {
        if (Busho_Id_Valid(y)) {
            busho_table[y].stationed = 1;
            busho_table[y].stationed_castle = castle;
        }
    }
}

uint8_t Mark(int unit) {
    return siji_sagyou.gyou_sentaku[unit];
}

// The second mark bank starts kNyuujouMark2 rows into gyou_sentaku.
uint8_t Mark2(int unit) {
    return siji_sagyou.gyou_sentaku[kNyuujouMark2 + unit];
}

}  // namespace

// The list is reset first, so an invalid castle leaves it empty. SIRO_NONE neighbours are skipped
// without ending the scan.
void Siro_RinsetuList_Make(int16_t castle) {
    std::fill(std::begin(siji_sagyou.castle_list), std::end(siji_sagyou.castle_list), SIRO_NONE);
    siji_sagyou.castle_count = 0;
    if (!Siro_Id_Valid(castle))
        return;
    for (const siro_rinsetu& r : siro_table[castle].rinsetu)
        if (r.neighbour != SIRO_NONE)
            siji_sagyou.castle_list[siji_sagyou.castle_count++] = r.neighbour;
}

// A general whose troop sources 1, 2, 3 or 5 lie in a castle with a march mark cannot march;
// otherwise he can only while his house troops number 0.
int Busyo_SaiSyutujin_Check(int16_t general) {
    if (!Busho_Id_Valid(general))
        return 0;
    const busho& b = busho_table[general];
    for (const int k : kSaiSyutujinMoto) {
        const int16_t c = b.troop_sources[k].castle;
        if (Siro_Id_Valid(c) && siro_table[c].march_mark != 0)
            return 0;
    }
    return b.troop_sources[kKeHeiMoto].soldiers == 0 ? 1 : 0;
}

// Takes the first row whose castle is SIRO_NONE, pads unused slots with BUSHO_NONE and ignores
// generals past twelve. With no free row, 0 is returned and nothing is written.
int Senryaku_Syutujin_Kiroku(int16_t castle, const int16_t* generals, int n) {
    for (senryaku_syutujin_rec& row : senryaku_syutujin) {
        if (row.castle != SIRO_NONE)
            continue;
        row.castle = castle;
        for (int i = 0; i < kSyutujinSlots; ++i)
            row.generals[i] = i < n ? generals[i] : BUSHO_NONE;
        return 1;
    }
    return 0;
}

void Koujousen_Nyuujou_Exec(uint8_t s) {
    const int16_t x = kassen.kassen_siro;
    Siro_RinsetuList_Make(Koujousen_JinSiro_Get(1));
    if (!Siro_Id_Valid(x))
        return;
    if (s == 0) {
        std::fill_n(siji_sagyou.busyo_list, kBusyoListCells, BUSHO_NONE);
        siji_sagyou.busyo_kazu = 0;
        const int n = Kassen_ButaiKazu_Get(0);
        std::array<int16_t, kSyutujinSlots> row;
        row.fill(BUSHO_NONE);
        // Slots follow unit indexes, so unmarked or ineligible units leave BUSHO_NONE gaps; a row
        // is booked even when all twelve slots are empty.
        for (int i = 0; i < n; ++i) {
            if (Mark(i) != 1)
                continue;
            const int16_t g = Kassen_ButaiBusyo_Get(0, i);
            Tyuuton(g, x);
            if (Mark2(i) == 1 && Busho_Id_Valid(g))
                siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = g;
            // A row has twelve general slots: a thirteenth unit is not booked.
            if (i < kSyutujinSlots && Busho_Id_Valid(g) && Busyo_SaiSyutujin_Check(g) == 1)
                row[i] = g;
        }
        Senryaku_Syutujin_Kiroku(x, row.data(), kSyutujinSlots);
        return;
    }
    // The count is saved because the loop forces side 0 down to one unit, reusing slot 0; it is
    // restored afterwards.
    const uint8_t count = kassen.butai_kazu[0];
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.stationed_castle != x || b.stationed != 1)
            continue;
        kassen_butai& u = kassen.side[0].butai[0];
        u.busyo = g;
        u.moto_siro = x;
        kassen.butai_kazu[0] = 1;
        Kassen_Taikyaku_Run(kassen.sikou_kougeki);
    }
    kassen.butai_kazu[0] = count;
    const int n = Kassen_ButaiKazu_Get(1);
    for (int i = 0; i < n; ++i)
        if (Mark(i) == 1)
            Tyuuton(Kassen_ButaiBusyo_Get(1, i), x);
}
