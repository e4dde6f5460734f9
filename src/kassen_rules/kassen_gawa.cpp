/*
 * Estimates a general's strength from random shares of his soldiers and, when he is lord of his
 * residence, of its garrison. Also removes a unit from a side by shifting the later units up.
 */
#include "kassen_rules/kassen_gawa.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/debug_hook.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"
#include "platform/random.h"

namespace {

constexpr int64_t kMitumoriJougen = 65535;

}  // namespace

uint16_t Busyo_Heisuu_Mitumori(int16_t general) {
    if (!Busho_Id_Valid(general)) {
        Debug_Trace_Out("Busyo_Heisuu_Mitumori", general, 0);
        return 0;
    }
    const busho& b = busho_table[general];
    const bool tozama = Bushog_Id_Valid(b.group) && bushog_table[b.group].state == BUSHOG_TOZAMA;
    // Soldiers count at 80 to 90 percent, or 90 to 100 when his group is not BUSHOG_TOZAMA. For
    // example, 1,000 soldiers and a draw of 5 give 1,000 x 95 / 100 = 950.
    int64_t estimate = int64_t{b.soldiers} * (80 + plat::rand_next() % 11 + (tozama ? 0 : 10)) / 100;
    if (Siro_Id_Valid(b.residence) && siro_table[b.residence].lord == general) {
        estimate += int64_t{siro_table[b.residence].garrison} *
                    (60 + plat::rand_next() % 11 + (tozama ? 0 : 20)) / 100;
    }
    // A lord of a large garrison would wrap to a small army in 16 bits: the estimate stops at the
    // largest figure the field holds.
    return static_cast<uint16_t>(std::min(estimate, kMitumoriJougen));
}

void Kassen_Butai_Sakujo(int side, int unit) {
    const int n = Kassen_ButaiKazu_Get(side);
    if (unit < 0 || unit >= n) {
        Debug_Trace_Out("Kassen_Butai_Sakujo", side, unit);
        return;
    }
    kassen_butai* units = kassen.side[side].butai;
    std::copy(units + unit + 1, units + n, units + unit);
    kassen.butai_kazu[side] = static_cast<uint8_t>(n - 1);
    // The shift leaves the stored commander indices stale, so they are chosen again after the
    // count drops.
    Kassen_Soudaisyou_Sentei(side);
}
