/*
 * Runs the turn cycle of a siege. Koujousen_TurnSuu_Kettei resets the turn counter and fixes the
 * last turn. Each Koujousen_Turn_Next then advances the turn, picks the sub-state and calls
 * Koujousen_TurnJunbi_Set, which refreshes siji_sentaku.bar_open and each side's first unit to
 * act. The damage stage measures the castle's losses against the start values kept in kassen,
 * together with the defenders' mean fatigue.
 */
#include "siege_rules/koujousen_turn.h"

#include <algorithm>
#include <cstring>

#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/koujousen_gawa.h"
#include "platform/random.h"
#include "siege_rules/koujousen_koudou.h"

namespace {

constexpr int kSentakuClear = 128;
constexpr int kButtonKazu = 5;

// Percentage lost since the start. Equal values give 0, and a start or current value at or below
// zero gives 100. Otherwise it is 100 minus the share left, truncated: start 80, now 60 gives 25.
// A rise gives a negative result.
int Sonsitu(int64_t kaisi, int64_t ima) {
    if (kaisi == ima)
        return 0;
    if (kaisi <= 0 || ima <= 0)
        return 100;
    return static_cast<int>(100.0 - static_cast<double>(ima) / static_cast<double>(kaisi) * 100.0);
}

// Stage 0 below 20 percent, then one stage per 20 points: 25 gives 0, 40 gives 1, 100 gives 4.
int Dankai(int p) {
    return p < 20 ? 0 : (p - 20) / 20;
}

}  // namespace

void Koujousen_Sentaku_Clear() {
    std::memset(siji_sentaku.bar_open, 0, kButtonKazu);
    std::memset(siji_sagyou.gyou_sentaku, 0, kSentakuClear);
}

int16_t Koujousen_SaikouTibou_Get(uint8_t k) {
    const int side = k == 0 ? 1 : 0;
    int16_t best = -1;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        const int16_t g = Kassen_ButaiBusyo_Get(side, i);
        if (g != -1)
            best = std::max<int16_t>(best, Busyo_NouryokuYoriki_Get(NOURYOKU_TIBOU, g));
    }
    return best;
}

void Koujousen_TurnSuu_Kettei() {
    kassen.turn = 0;
    const int r = static_cast<int>(plat::rand_next() % 51);
    const uint8_t s = kassen.sikou_kougeki;
    const int A = Koujousen_SaikouTibou_Get(s == 0 ? 1 : 0);
    const int D = Koujousen_SaikouTibou_Get(s == 0 ? 0 : 1);
    // A is side s's best intellect and D the other side's; r is 0 to 50. For A 80, D 60, r 25:
    // (160 - 60) * 100 / 5000 + 3 = 5. With no generals on either side, -1 * (75 + r) / 5000
    // truncates to 0, giving 3.
    const int L = (2 * A - D) * (75 + r) / 5000 + 3;
    kassen.saisyuu_turn = static_cast<uint8_t>(std::clamp(L, 3, 8));
}

int Koujousen_Turn_Next() {
    ++kassen.turn;
    sys_joutai.sub_state = kassen.turn == kassen.saisyuu_turn ? SUB_KOUJOUSEN_SAISYUU : SUB_KOUJOUSEN_SENTAKU;
    kassen.koujousen_koudou = 0;
    Koujousen_TurnJunbi_Set();
    return Koujousen_HaikeiKousin_Check();
}

int Koujousen_HaikeiKousin_Check() {
    // A player house of -1 never matches the attacking house.
    const bool sanka = kassen.sikou_kougeki == 1 ||
                       (sys_joutai.player_house != -1 && Kassen_KougekiKe_Get() == sys_joutai.player_house);
    return sanka && kassen.gamen_nasi != 1 ? 1 : 0;
}

void Koujousen_TurnJunbi_Set() {
    const bool fort = kassen.tukejiro_sen == 1;
    int8_t* b = siji_sentaku.bar_open;
    b[0] = 0;
    // Value 0 offers a button and 2 greys it out. In a fort battle (tukejiro_sen 1), buttons 2 and
    // 3 are greyed without running their checks.
    b[1] = Koujousen_HouiKanou_Check() == 1 ? 0 : 2;
    b[2] = fort ? 2 : Koujousen_KeiryakuKanou_Check() == 1 ? 0 : 2;
    b[3] = fort ? 2 : Koujousen_TukejiroKanou_Check(kassen.sikou_kougeki) == 1 ? 0 : 2;
    b[4] = 0;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
            kassen_butai& u = kassen.side[side].butai[i];
            if (Kassen_Butai_Kadou(u))
                u.turn_joutai = 0;
        }
    }
    // When no unit is left to act (-1), the previous selection stays.
    const int u0 = Koujousen_MikoudouButai_Get(0);
    if (u0 != -1)
        siji_sagyou.kyousyuu_butai[0] = siji_sagyou.kougeki_butai = static_cast<int16_t>(u0);
    const int u1 = Koujousen_MikoudouButai_Get(1);
    if (u1 != -1)
        siji_sagyou.kyousyuu_butai[1] = siji_sagyou.bougyo_butai = static_cast<int16_t>(u1);
}

uint8_t Koujousen_HigaiDankai_Get() {
    const siro* c = Siro_Id_Valid(kassen.kassen_siro) ? &siro_table[kassen.kassen_siro] : nullptr;
    const int level = c == nullptr ? 0 : Sonsitu(kassen.kaisi_siro_level, c->level);
    const int hyourou = c == nullptr ? 0 : Sonsitu(kassen.kaisi_hyourou, c->provisions);
    const int side = Koujousen_BougyoGawa(kassen.sikou_kougeki);
    const int n = Kassen_ButaiKazu_Get(side);
    int hirou = 0;
    // A side without units shows no fatigue.
    if (n > 0) {
        int sum = 0;
        for (int i = 0; i < n; ++i)
            sum += kassen.side[side].butai[i].hirou;
        // Two units at 30 and 41 give (71 + 1) / 2 = 36.
        hirou = static_cast<int16_t>(sum + 1) / n;
        if (hirou > 99)
            hirou = 100;
    }
    return static_cast<uint8_t>(std::min({std::max({Dankai(level), Dankai(hyourou), Dankai(hirou)}), 4}));
}

int Daimyouk_Juuzoku_Nasi_Check(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return 0;
    for (int j = 0; j < DAIMYOUK_MAX; ++j) {
        if (j != house && daimyouk_table[house].kankei[j].kind == KANKEI_MEISYU)
            return 0;
    }
    return 1;
}

int Koujousen_JuuzokuMousikomi_Check(uint8_t s) {
    if (s != 0 || Daimyouk_Juuzoku_Nasi_Check(Kassen_KougekiKe_Get()) != 1)
        return 0;
    const int8_t house = Koujousen_SoudaisyouIe_Get(1);
    const int16_t jin = Koujousen_JinSiro_Get(0);
    if (!Daimyouk_Id_Valid(house) || jin == -1 || daimyouk_table[house].main_castle != siro_table[jin].id)
        return 0;
    const uint32_t S0 = Koujousen_Heisuu_Wa(0, true, false);
    const uint32_t S1 = Koujousen_Heisuu_Wa(1, true, false);
    const uint32_t r1 = plat::rand_next() % 100;
    // The 8-bit soldier ratio must beat a 50 to 149 draw: S0 1000 against S1 99 gives 100, so half
    // the draws pass.
    if (!(r1 + 50 < ((uint64_t{10} * S0 / (uint64_t{S1} + 1)) & kJuuzokuHiritsuMask)))
        return 0;
    const uint32_t P = Daimyouk_Siro_Senryoku(Kassen_KougekiKe_Get());
    const uint32_t Q = Daimyouk_Siro_Senryoku(Kassen_BougyoKe_Get());
    const uint32_t r2 = plat::rand_next() % 100;
    // A high strength ratio stops the offer: P 1000, Q 100 gives 198, always above 149. P 200, Q
    // 100 gives 39, never stopped, and P >= 2Q then returns 1.
    if (r2 + 50 < ((uint64_t{20} * P / (uint64_t{Q} + 1)) & kJuuzokuHiritsuMask))
        return 0;
    return P >= uint64_t{2} * Q ? 1 : 0;
}
