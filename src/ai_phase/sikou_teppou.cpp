/*
 * Runs the gun and soldier steps of a computer house's armaments turn. For each castle its
 * planning chose, gun buying lists the generals who may buy there, sizes an amount the house's
 * money share can cover, and narrows the list to one general. It then pays and calls the purchase
 * executor through sikou_calls, passing the choices in siji_sagyou and gamen_work. The temple
 * sect's variant writes guns straight onto generals and castles. Recruiting picks one free general
 * below half his soldier limit and calls the recruit executor, a second time for another general
 * at the same castle when the executor asks for it.
 */
#include "ai_phase/sikou_teppou.h"

#include <algorithm>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gunbi.h"
#include "ai_phase/sikou_phase.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busho_rules.h"

namespace {

// The list code of the generals who may buy guns at the castle row, and that row.
constexpr uint8_t kTeppouBusyoList = 2;
// The row passed with the list code to Meirei_JikkouBusyo_List when the generals who may buy at
// the selected castle are listed.
constexpr int8_t kSiroGyou = 0;
constexpr int16_t kTeppouKijun = 10;  // a castle offers its gun figure less this
// The step by which a gun amount shrinks while its price exceeds the money share.
constexpr uint32_t kTeppouSageHaba = 2;
// Price of one recruited soldier against the share: 30 soldiers cost 300.
constexpr uint32_t kHeisiTanka = 10;
// Public order added to a castle whose general the temple sect arms, capped at kTianJougen by
// Atai_Kasan.
constexpr uint8_t kTianKasan = 1;
constexpr uint8_t kTianJougen = 200;

// The generals of the house who pass the test, the best by politics (lower id on ties); -1 none.
template <typename Test>
int16_t Seiji_Best(int8_t house, Test test) {
    // Skips generals of other houses, those not free, those at or above half their soldier limit,
    // and those failing the test. With a limit of 101 the bar is 50, so 49 soldiers qualifies and
    // 50 does not. The strict > with ids ascending keeps the lowest id among equal politics.
    int16_t best = BUSHO_NONE;
    int best_value = -1;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || !Sikou_Busyo_Jiyuu(g) || b.soldiers >= b.soldier_limit / 2 || !test(g))
            continue;
        const int v = Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, g);
        if (v > best_value) {
            best_value = v;
            best = g;
        }
    }
    return best;
}

}  // namespace

void Sikou_TeppouBusyo_Select() {
    // The clamp keeps a count outside 0..BUSHO_MAX from running past the list.
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
    int16_t best = BUSHO_NONE;
    int best_ability = -1;
    int best_soldiers = -1;
    for (int i = 0; i < n; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        if (!Busho_Id_Valid(g))
            continue;
        const int ability =
            Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, g) + Busyo_Nouryoku_Keisan(NOURYOKU_TOUSOTU, g);
        const int soldiers = busho_table[g].soldiers;
        // Ability decides first, then soldiers, then the lower id. Invalid ids are skipped, and
        // when none is valid the list is left untouched.
        const bool better = ability != best_ability     ? ability > best_ability
                            : soldiers != best_soldiers ? soldiers > best_soldiers
                                                        : g < best;
        if (best == BUSHO_NONE || better) {
            best = g;
            best_ability = ability;
            best_soldiers = soldiers;
        }
    }
    if (best == BUSHO_NONE)
        return;
    // Clears the listed candidates before the winner is set as the chosen general, so he stands
    // alone in the list.
    std::fill_n(siji_sagyou.busyo_list, n, BUSHO_NONE);
    Sikou_SentakuBusyo_Set(best);
}

void Sikou_Teppou_Kounyuu(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Teppou_Kounyuu"))
        return;
    Sikou_Sagyou_Hozon hozon;
    daimyouk& d = daimyouk_table[house];
    // Saved so the purchases' CP spending can be undone once every castle is done.
    const uint8_t cp_before = d.keikaku.command_points;
    for (int16_t castle : d.keikaku.gun_castles) {
        if (!Siro_Id_Valid(castle))
            continue;
        Sikou_SentakuSiro_Set(castle);
        Meirei_JikkouBusyo_List(kTeppouBusyoList, kSiroGyou);
        // The chosen row starts at 0 for each castle.
        siji_sagyou.chosen_row = 0;
        if (siji_sagyou.busyo_kazu <= 0)
            continue;
        const int16_t figure = siro_table[castle].gun_production;
        // A production figure of 25 offers 15 guns, while a figure of 10 or less offers none and
        // the castle is skipped below.
        uint32_t amount = figure > kTeppouKijun ? static_cast<uint32_t>(figure - kTeppouKijun) : 0;
        const uint32_t share = Sikou_GunbiKane_Get(house);
        uint32_t price = Gunbi_TeppouTanka_Get(amount, castle, siji_sagyou.busyo_list[0]);
        // Lowers the amount by 2 until the share exceeds the price or the amount falls to 2 or
        // less, so 15 tries 13, 11, 9 and onward.
        if (share < price) {
            while (amount > kTeppouSageHaba) {
                amount -= kTeppouSageHaba;
                price = Gunbi_TeppouTanka_Get(amount, castle, siji_sagyou.busyo_list[0]);
                if (share > price)
                    break;
            }
        }
        if (amount == 0)
            continue;
        // Narrowing is needed only when two or more generals are listed, since with one the list
        // already names him.
        if (siji_sagyou.busyo_kazu >= 2)
            Sikou_TeppouBusyo_Select();
        // Kept on purpose: the share pays a fixed 15 a gun, whatever the house pays the seller.
        const uint64_t charge = static_cast<uint64_t>(amount) * SIKOU_TEPPOU_TANKA;
        // 13 guns charge 195, so the share must be at least 196 for the purchase to go on.
        if (share <= charge)
            continue;
        Sikou_Gunbi_Siharai(house, charge, 0);
        // The executor reads the amount from the slider, so both bounds are set to the same
        // figure.
        gamen_work.slider_max = amount;
        gamen_work.slider_amount = amount;
        Gunbi_NiKaime_Set(0);
        sikou_calls.gunbi_teppou_kounyuu();
    }
    // A computer house's gun purchases cost it no CP.
    d.keikaku.command_points = cp_before;
}

void Sikou_Monto_Teppou(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Monto_Teppou"))
        return;
    Sikou_Sagyou_Hozon hozon;
    std::vector<int16_t> generals;
    // Gathers the candidates of every qualifying castle first, then arms them in a second pass.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house != house || s.gun_production <= kTeppouKijun || !Busho_Id_Valid(s.lord))
            continue;
        const int16_t group = busho_table[s.lord].group;
        // Castles whose lord has no valid group, or whose group is tozama, offer no candidates.
        if (!Bushog_Id_Valid(group) || bushog_table[group].state == BUSHOG_TOZAMA)
            continue;
        Sikou_SentakuSiro_Set(c);
        Meirei_JikkouBusyo_List(kTeppouBusyoList, kSiroGyou);
        const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
        generals.insert(generals.end(), siji_sagyou.busyo_list, siji_sagyou.busyo_list + n);
    }
    for (int16_t g : generals) {
        const int16_t castle = Busho_Id_Valid(g) ? Busyo_Siro_Get(g) : SIRO_NONE;
        // The guns_bought mark set below lets each castle arm at most one general, so later
        // candidates at the same castle get nothing.
        if (!Siro_Id_Valid(castle) || siro_table[castle].guns_bought == 1)
            continue;
        siro& s = siro_table[castle];
        const int a = static_cast<int8_t>(s.gun_production - kTeppouKijun);
        if (a <= 0)
            continue;
        // The amount is production less 10, capped by the general's gun limit.
        const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(a), Busyo_TeppouJougen_Get(g));
        if (n == 0)
            continue;
        busho& b = busho_table[g];
        // The total saturates at UINT16_MAX instead of wrapping.
        b.guns = static_cast<uint16_t>(std::min<uint32_t>(b.guns + n, UINT16_MAX));
        Busyo_Keiken_Zouka(g);
        Busyo_Nouryoku1_Zouka(g);
        b.acted = 1;
        Atai_Kasan(&s.public_order, kTianKasan, kTianJougen);
        s.guns_bought = 1;
    }
}

void Busyo_TeppouJougen_Clamp(int16_t general) {
    // Generals not present are left alone, so Busyo_Teppou_Clamp can walk every id.
    if (!Sikou_Busyo_Genzon(general))
        return;
    busho& b = busho_table[general];
    const uint32_t limit = Busyo_TeppouJougen_Get(general);
    if (b.guns > limit)
        b.guns = static_cast<uint16_t>(limit);
}

void Busyo_Teppou_Clamp() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g)
        Busyo_TeppouJougen_Clamp(g);
}

int16_t Sikou_BosyuuBusyo_Select(int8_t house) {
    return Seiji_Best(house, [](int16_t) { return true; });
}

int16_t Sikou_BosyuuBusyo_SiroSelect(int8_t house, int16_t castle) {
    return Seiji_Best(house, [castle](int16_t g) { return Busyo_Siro_Get(g) == castle; });
}

void Sikou_Bosyuu(int8_t house) {
    // A house with no armaments CP recruits nothing.
    if (Sikou_GunbiCp_Get(house) == 0)
        return;
    const int16_t general = Sikou_BosyuuBusyo_Select(house);
    if (general == BUSHO_NONE)
        return;
    const busho& b = busho_table[general];
    // The recruiting castle is his stationed castle, else his serving castle, else his residence.
    // A castle with a siege fort against it is passed over.
    const int16_t castle = b.stationed_castle != SIRO_NONE ? b.stationed_castle
                           : b.serving_castle != SIRO_NONE ? b.serving_castle
                                                           : b.residence;
    if (!Siro_Id_Valid(castle) || siro_table[castle].siege_fort_level > 0)
        return;
    const uint32_t amount = Gunbi_Bosyuu_Jougen(castle, general);
    if (amount == 0)
        return;
    Sikou_Sagyou_Hozon hozon;
    Sikou_SentakuSiro_Set(castle);
    Sikou_SentakuBusyo_Set(general);
    const uint32_t share = Sikou_GunbiKane_Get(house);
    uint64_t price = static_cast<uint64_t>(amount) * kHeisiTanka;
    // Kept on purpose: a share short of the price still recruits, paying a tenth of itself; the
    // executor cuts the soldiers to what the house's money pays.
    if (share <= price)
        price = share / kHeisiTanka;
    // Checked again after the fallback, which with a share of 200 and a price of 300 makes the
    // price 20, so recruiting goes on.
    if (share <= price)
        return;
    gamen_work.slider_max = amount;
    gamen_work.slider_amount = amount;
    Gunbi_NiKaime_Set(0);
    sikou_calls.gunbi_bosyuu(0);
    // When the executor asks for a second round and soldiers remain on the slider, the best
    // general by politics standing at the same castle takes them.
    if (Gunbi_NiKaime_Get() == 1 && gamen_work.slider_amount > 0) {
        const int16_t second = Sikou_BosyuuBusyo_SiroSelect(house, castle);
        if (second != BUSHO_NONE) {
            Sikou_SentakuBusyo_Set(second);
            sikou_calls.gunbi_bosyuu(1);
        }
    }
    // Payment is made once, after the executor calls.
    Sikou_Gunbi_Siharai(house, price, 1);
}
