/*
 * Decides which captains may be merged into a temporary unit at a battle's start, and resets the
 * offer's record when it opens. The per-unit test combines Samurai, the already-leading test
 * against side 0's formed groups and the order-taking test. The side test counts such candidates
 * and reads the shared rinji_hensei record.
 */
#include "battle_rules/kassen_rinji.h"

#include <algorithm>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/rinji_hensei.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"

namespace {

// A captain who does not lead an army of his own.
bool Samurai(int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const busho& b = busho_table[general];
    return b.mibun == MIBUN_SAMURAI && b.army_leader == 0;
}

bool Koujousen() {
    return sys_joutai.game_state == GAME_STATE_KOUJOUSEN;
}

}  // namespace

int Kassen_BusyoSirei_Check(int16_t general) {
    if (general == kKassenSyubihei)
        return 1;
    if (!Busho_Id_Valid(general))
        return 0;
    const int16_t group = busho_table[general].group;
    // A general outside any group, or whose group id is off the table, takes orders.
    if (group == -1 || !Bushog_Id_Valid(group))
        return 1;
    return bushog_table[group].state != BUSHOG_TOZAMA ? 1 : 0;
}

int Kassen_RinjiKouho_Check(int16_t general) {
    const rinji_kumi_side& k = rinji_hensei.kumi[0];
    // The stored count is clamped to 0..kRinjiKumiCount before use, and only each row's first
    // entry is compared.
    const int formed = std::clamp<int>(k.rinji_kazu, 0, kRinjiKumiCount);
    for (int g = 0; g < formed; ++g)
        if (k.rinji_kumi[g][0] == general)
            return 0;
    return 1;
}

int Kassen_RinjiKouho_Butai(int unit) {
    const kassen_butai* u = Kassen_Butai_Get(0, unit);
    // Outside a siege only units with haiti_kind 1 qualify; in a siege any placement does.
    if (u == nullptr || (!Koujousen() && u->haiti_kind != 1))
        return 0;
    return Samurai(u->busyo) && Kassen_RinjiKouho_Check(u->busyo) == 1 &&
                   Kassen_BusyoSirei_Check(u->busyo) == 1
               ? 1
               : 0;
}

int Kassen_RinjiButai_Check(uint8_t side) {
    if (side > 1)
        return 0;
    int count = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        const kassen_butai& u = kassen.side[side].butai[i];
        if (side == 0)
            count += Kassen_RinjiKouho_Butai(i);
        else if (Koujousen())
            count += Samurai(u.busyo) ? 1 : 0;
        else
            count += u.haiti_kind == 1 ? 1 : 0;
    }
    // Example: three candidates with one unit formed answers 1; once two are formed the offer
    // closes however many remain.
    return count > 1 && rinji_hensei.kumi[side].rinji_kazu != kRinjiButaiJougen ? 1 : 0;
}

void Kassen_RinjiHensei_Open() {
    kassen.sentaku_butai = kKassenNasi;
    rinji_hensei.rinji_tyuu = 1;
    rinji_hensei.rinji_daihyou = -1;
    rinji_kumi_side& k = rinji_hensei.kumi[0];
    k.rinji_kazu = 0;
    std::fill(std::begin(rinji_hensei.rinji_yobi), std::end(rinji_hensei.rinji_yobi), int16_t{-1});
    for (auto& kumi : k.rinji_kumi)
        std::fill(std::begin(kumi), std::end(kumi), int16_t{-1});
    std::fill(std::begin(rinji_hensei.rinji_sentaku), std::end(rinji_hensei.rinji_sentaku), uint8_t{0});
}
