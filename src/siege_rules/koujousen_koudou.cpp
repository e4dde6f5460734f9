/*
 * Carries out one siege turn's action. Koujousen_Koudou_Jikkou dispatches it: the assault picks
 * one unit per side into siji_sagyou.kougeki_butai and bougyo_butai, then either fights a bout
 * through Koujousen_Kyousyuu_Jikkou or tests whether the assault is over. The encirclement,
 * stratagem and fort actions report what they did through siji_sagyou.siji_step. A bout costs both
 * units soldiers, fatigue and guns, then chips the walls. Encirclement and stratagem drain
 * provisions through Hyourou_Gen, and the fort is raised by Koujousen_Tukejiro_Kouji.
 * kassen.koujousen_koudou keeps the last action for the end judgement, and the *Kanou_Check
 * functions test the attacking house's money.
 */
#include "siege_rules/koujousen_koudou.h"

#include <algorithm>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/kakuritu.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/koujousen_gawa.h"
#include "siege_rules/koujousen_junban.h"
#include "siege_rules/koujousen_turn.h"

namespace {

// Charge mode changes which attacking unit is picked and which end tests apply.
bool Totugeki() {
    return map_gamen.totugeki_mode == 2;
}

uint16_t Teppou(int16_t g) {
    // An invalid general has no guns.
    return Busho_Id_Valid(g) ? busho_table[g].guns : uint16_t{0};
}

// A unit's strength in a bout: (fighting soldiers + guns x gun_factor) x (quality + morale -
// fatigue + valour), 0 when that sum is below 1 or the unit is out.
int64_t Butai_Senryoku(const kassen_butai& b, int64_t gun_factor) {
    // Example: 300 fighting soldiers, 20 guns, factor 10, quality 50 + morale 60 - fatigue 30 +
    // valour 70 = 150 gives (300 + 200) x 150 = 75,000. Attackers use factor 10, defenders 20.
    if (!Kassen_Butai_Kadou(b))
        return 0;
    const int64_t q = int64_t{b.hinsitu} + b.siki - b.hirou + Koujousen_Nouryoku_Get(b.busyo, NOURYOKU_BUYUU);
    if (q < 1)
        return 0;
    return (int64_t{b.sentou_heisuu} + gun_factor * Teppou(b.busyo)) * q;
}

// The loss rules of a bout: soldiers down to 10 at least (routed there), fighting soldiers by twice
// the loss (routed at 0), fatigue up to 100 (routed there), the general's guns down to 0.
void Higai_Tekiyou(kassen_butai& b, int64_t loss, int64_t gain, int64_t gun_loss) {
    // A loss at or above the soldier count clamps to 0 instead of wrapping. Any unit ending below
    // 10, even one that lost nothing, is set to 10 and routed.
    b.heisuu = static_cast<uint16_t>(loss >= b.heisuu ? 0 : b.heisuu - loss);
    if (b.heisuu < 10) {
        b.heisuu = 10;
        b.haisou = 1;
    }
    // Example: 150 fighting soldiers and a loss of 60 leave 30; a loss of 80 leaves 0 and routs
    // the unit.
    b.sentou_heisuu = static_cast<uint16_t>(2 * loss >= b.sentou_heisuu ? 0 : b.sentou_heisuu - 2 * loss);
    if (b.sentou_heisuu == 0)
        b.haisou = 1;
    // Fatigue is summed unclamped so that reaching 100 routs; the stored value is capped at 100.
    const int64_t hirou = int64_t{b.hirou} + gain;
    b.hirou = static_cast<uint8_t>(std::min<int64_t>(hirou, 100));
    if (hirou >= 100)
        b.haisou = 1;
    if (Busho_Id_Valid(b.busyo)) {
        uint16_t& guns = busho_table[b.busyo].guns;
        guns = static_cast<uint16_t>(gun_loss >= guns ? 0 : guns - gun_loss);
    }
}

// The loss a unit inflicts; past the inflicting unit's own soldiers it is their count over its
// fatigue, times 100.
int64_t Higai_Hosei(int64_t loss, const kassen_butai& from) {
    // The division comes first. Example: 200 soldiers with fatigue 49 give 200 / 50 x 100 = 400;
    // 150 soldiers with fatigue 99 give 1 x 100 = 100.
    if (loss > from.heisuu)
        return int64_t{from.heisuu} / (from.hirou + 1) * 100;
    return loss;
}

// The provisions drain of the encirclement and the stratagem.
void Hyourou_Gen(siro& c, int64_t S, int64_t D) {
    // B is 500 per point of level plus kind, and v is the percent by which S exceeds B, held to
    // -50..200. Example: level 3, kind 2 gives B 2,500; S 5,000 gives v 100; D 4,000 gives drain
    // 200 x 4,000 / 2,000 = 400. With B 0 the drain is D / 20. Provisions stop at 0.
    const int64_t k = int64_t{c.level} + c.kind;
    const int64_t B = 500 * k;
    const int64_t v = B == 0 ? 0 : std::clamp<int64_t>((S - B) * 100 / B, -50, 200);
    const int64_t drain = (v + 100) * D / 2000;
    c.provisions = static_cast<int32_t>(std::max<int64_t>(int64_t{c.provisions} - drain, 0));
    siji_sagyou.siji_step = drain == 0 ? 2 : 1;
}

int Sentou_Nouryoku(int side, nouryoku_kind kind) {
    // The ability of that side's commander, kassen.soudaisyou[side].
    const int16_t cell = kassen.soudaisyou[side];
    return Koujousen_Nouryoku_Get(cell, kind);
}

}  // namespace

// Among usable attacking units, the last one that has a less fatigued usable peer wins. Example:
// fatigue 10, 40, 20 gives unit 2. When all share one fatigue, the pick from
// Kassen_KadouButai_Select stands, or the first usable unit if there is one unit or none; with no
// usable unit the answer is -1.
int8_t Koujousen_TotugekiAite_Select() {
    const int side = Koujousen_KougekiGawa(kassen.sikou_kougeki);
    const int count = Kassen_ButaiKazu_Get(side);
    const kassen_butai* u = kassen.side[side].butai;
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += Kassen_Butai_Kadou(u[i]) ? 1 : 0;
    int pick = -1;
    if (n > 1)
        pick = Kassen_KadouButai_Select(side, count);
    for (int i = 0; i < count; ++i) {
        if (!Kassen_Butai_Kadou(u[i]))
            continue;
        for (int j = 0; j < count; ++j) {
            if (j != i && Kassen_Butai_Kadou(u[j]) && u[j].hirou < u[i].hirou) {
                pick = i;
                break;
            }
        }
    }
    if (pick == -1) {
        for (int i = 0; i < count; ++i) {
            if (Kassen_Butai_Kadou(u[i]))
                return static_cast<int8_t>(i);
        }
    }
    return static_cast<int8_t>(pick);
}

int Koujousen_KyousyuuSyuuryou_Check(uint8_t s) {
    const int kougeki = Koujousen_KougekiGawa(s);
    const int bougyo = Koujousen_BougyoGawa(s);
    // With acted_counts, true when every usable unit has turn_joutai 1; without it, true only when
    // no unit is usable.
    auto all = [](int side, bool acted_counts) {
        for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
            const kassen_butai& b = kassen.side[side].butai[i];
            if (Kassen_Butai_Kadou(b) && !(acted_counts && b.turn_joutai == 1))
                return false;
        }
        return true;
    };
    if (Totugeki() && all(bougyo, true))
        return 1;
    // The defenders beaten, without clearing anyone's acted marks: the attackers who stormed this
    // turn stay marked, so each storms once a turn.
    const siro* c = Koujousen_JinSiro(bougyo);
    // In a siege-fort battle the assault also ends once the castle's level is below the fort's.
    if (all(bougyo, false) || (kassen.tukejiro_sen == 1 && c != nullptr && c->level < c->siege_fort_level))
        return 1;
    if (!Totugeki() && all(kougeki, true))
        return 1;
    return 0;
}

// The order is set unless kassen.tenkou_ransuu is 1. A side with no unacted usable unit keeps its
// earlier kyousyuu_butai.
void Koujousen_KyousyuuHyouji_Set(int8_t /*bout_flag*/) {
    if (kassen.tenkou_ransuu != 1)
        Koujousen_ButaiJunban_Set(kassen.sikou_kougeki);
    for (int side = 0; side < 2; ++side) {
        const int u = Koujousen_MikoudouButai_Get(side);
        if (u != -1)
            siji_sagyou.kyousyuu_butai[side] = static_cast<int16_t>(u);
    }
}

// The attacker is hit first; the defender is hit back only if the attacker is still usable. A
// missing unit returns 0 before any unit is marked as acted.
int Koujousen_Kyousyuu_Jikkou(uint8_t s) {
    kassen.koujousen_koudou = 1;
    const int kougeki = Koujousen_KougekiGawa(s);
    const int bougyo = Koujousen_BougyoGawa(s);
    kassen_butai* a = Kassen_Butai_Get(kougeki, siji_sagyou.kougeki_butai);
    kassen_butai* d = Kassen_Butai_Get(bougyo, siji_sagyou.bougyo_butai);
    if (a == nullptr || d == nullptr)
        return 0;
    siro* castle = Koujousen_BougyoSiro(s);
    const int64_t A = Butai_Senryoku(*a, 10);
    int64_t D = Butai_Senryoku(*d, 20);
    if (castle != nullptr) {
        // The castle multiplier never drops below 100. Example: kind 2, level 5, fort 3 gives 100
        // + 10 + 10 - 9 = 111, so D x 111 / 100. Outside a siege-fort battle it always applies;
        // inside one, only for a defender whose house holds the fort.
        const int64_t m = std::max<int64_t>(100 + 5 * int64_t{castle->kind} + 2 * int64_t{castle->level} -
                                                3 * int64_t{castle->siege_fort_level},
                                            100);
        const bool raised =
            kassen.tukejiro_sen == 0 || (Busho_Id_Valid(d->busyo) && busho_table[d->busyo].house != -1 &&
                                         busho_table[d->busyo].house == castle->siege_fort_house);
        if (raised)
            D = D * m / 100;
    }
    int64_t kougeki_son = 0;
    int64_t bougyo_son = 0;
    {
        // The draw from Ransuu(100) is called r below. Example: D 75,000 and r 50 give 75,000 x
        // 100 / 400,000 = 18, corrected against the defending unit's soldiers. With D 75,000, r2
        // 50 and 300 fighting soldiers, fatigue rises by 7,500,000 / 450,000 = 16.
        const int64_t loss = Higai_Hosei(D * (Ransuu(100) + 50) / 400000, *d);
        const int r2 = Ransuu(100);
        const int64_t gain = a->sentou_heisuu == 0
                                 ? 0
                                 : std::min<int64_t>(D * (r2 + 50) / (int64_t{a->sentou_heisuu} * 1500), 100);
        int64_t gun_loss = 0;
        const int64_t G = Teppou(a->busyo);
        if (G != 0 && a->sentou_heisuu != 0) {
            const int r3 = Ransuu(100);
            gun_loss = r3 == 0 ? 0 : G * loss * r3 / (int64_t{a->sentou_heisuu} * 100);
        }
        Higai_Tekiyou(*a, loss, gain, gun_loss);
        Koujousen_BusyoHigai_Hantei(s, 0, siji_sagyou.kougeki_butai, loss);
        kougeki_son += loss;
    }
    if (Kassen_Butai_Kadou(*a)) {
        // When the castle belongs to the player's house, the smaller divisors 600,000, 2,250 and
        // 150 replace 800,000, 3,000 and 200.
        const bool jike = castle != nullptr && Siro_Id_Valid(kassen.kassen_siro) &&
                          siro_table[kassen.kassen_siro].house == sys_joutai.player_house;
        const int64_t loss = Higai_Hosei(A * (Ransuu(100) + 50) / (jike ? 600000 : 800000), *a);
        const int r5 = Ransuu(100);
        int64_t gain =
            d->sentou_heisuu == 0
                ? 0
                : std::min<int64_t>(A * (r5 + 50) / (int64_t{d->sentou_heisuu} * (jike ? 2250 : 3000)), 100);
        // With s = 0, a draw of 0 cancels the defender's fatigue gain.
        if (s == 0 && r5 == 0)
            gain = 0;
        int64_t gun_loss = 0;
        const int64_t G = Teppou(d->busyo);
        if (G != 0 && d->sentou_heisuu != 0) {
            const int r6 = Ransuu(100);
            gun_loss = r6 == 0 ? 0 : G * loss * r6 / (int64_t{d->sentou_heisuu} * (jike ? 150 : 200));
        }
        Higai_Tekiyou(*d, loss, gain, gun_loss);
        Koujousen_BusyoHigai_Hantei(s, 1, siji_sagyou.bougyo_butai, loss);
        bougyo_son += loss;
    }
    // Both units count as acted even when only one blow was struck.
    a->turn_joutai = 1;
    d->turn_joutai = 1;
    if (kougeki_son != 0 && castle != nullptr) {
        // Example: attackers lost 1 and defenders 2, so 2 x (2 / 1) = 4, capped to 3. Had
        // attackers lost 3, 2 / 3 is 0 and nothing happens. No loss on the attackers' side skips
        // this, which avoids dividing by zero.
        const int64_t damage = std::min(bougyo_son * (kKabeHigaiBunsi / kougeki_son), kKabeHigaiJougen);
        uint8_t& level = kassen.tukejiro_sen == 1 ? castle->siege_fort_level : castle->level;
        level = static_cast<uint8_t>(std::max<int64_t>(int64_t{level} - damage, 0));
    }
    // Broken walls show at once where the player sees them.
    return Koujousen_HaikeiKousin_Check();
}

int Koujousen_Koudou_Jikkou(int8_t action, uint8_t check_only) {
    const uint8_t s = kassen.sikou_kougeki;
    // Action 5 runs nothing here and only reports siji_step.
    switch (action) {
        case 1:
            break;
        case 2:
            Koujousen_Houi_Jikkou(s);
            return siji_sagyou.siji_step == 0 ? 1 : 0;
        case 3:
            Koujousen_Keiryaku_Jikkou(s);
            return siji_sagyou.siji_step == 0 ? 1 : 0;
        case 4:
            Koujousen_Tukejiro_Jikkou(s);
            return siji_sagyou.siji_step == 0 ? 1 : 0;
        case 5:
            return siji_sagyou.siji_step == 0 ? 1 : 0;
        default:
            return 0;
    }
    // Outside charge mode, side 0's castle must stand with level and provisions, whatever s is.
    if (!Totugeki()) {
        const siro* c = Koujousen_JinSiro(0);
        if (c == nullptr || c->level == 0 || c->provisions == 0)
            return 0;
    }
    const int kougeki = Koujousen_KougekiGawa(s);
    int pick[2];
    for (int side = 0; side < 2; ++side) {
        // siji_step is reset before the usable-unit test, so an assault that is over leaves it at
        // 0.
        int u = side == kougeki && Totugeki() ? Koujousen_TotugekiAite_Select()
                                              : Koujousen_MikoudouButai_Get(side);
        if (u == -1)
            u = Kassen_KadouButai_Select(side, Kassen_ButaiKazu_Get(side));
        pick[side] = u;
        siji_sagyou.kyousyuu_butai[side] = static_cast<int16_t>(u);
    }
    siji_sagyou.kougeki_butai = static_cast<int16_t>(pick[kougeki]);
    siji_sagyou.bougyo_butai = static_cast<int16_t>(pick[1 - kougeki]);
    siji_sagyou.siji_step = 0;
    // A side without a usable unit has nobody to storm or to stand: the assault is over rather than
    // going on without a bout.
    for (int side = 0; side < 2; ++side) {
        const kassen_butai* b = Kassen_Butai_Get(side, pick[side]);
        if (b == nullptr || !Kassen_Butai_Kadou(*b))
            return 0;
    }
    if (check_only == 0) {
        const int haikei = Koujousen_Kyousyuu_Jikkou(s);
        siji_sagyou.siji_step = 1;
        return haikei == 1 ? kKoudouHaikeiKousin : 1;
    }
    if (Koujousen_KyousyuuSyuuryou_Check(s) == 1)
        return 0;
    // In charge mode the assault also ends when the wipe-out test returns 1 with side 0 attacking,
    // or 2 with side 1 attacking.
    if (Totugeki() && Kassen_Zenmetsu_Hantei(s) == (kougeki == 0 ? 1 : 2))
        return 0;
    return 1;
}

// With no defending castle, step 2 is set and nothing is paid.
void Koujousen_Houi_Jikkou(uint8_t s) {
    kassen.koujousen_koudou = 2;
    const int kougeki = Koujousen_KougekiGawa(s);
    siro* c = Koujousen_BougyoSiro(s);
    if (c == nullptr) {
        siji_sagyou.siji_step = 2;
        return;
    }
    const int64_t S = Koujousen_Heisuu_Wa(kougeki, true, true);
    if (kassen.tukejiro_sen == 1) {
        const int64_t f = c->siege_fort_level;
        const int64_t k = c->kind;
        // Example: S 6,000, fort 4, kind 2 gives 6,000 / 60 + 100 = 200; a draw d then takes off
        // (200 + d) / 150, which is 1 while d is below 100. With v 0, the fort only drops on a
        // draw of 150 or more.
        const int64_t v = f == 0 || k == 0 ? 0 : std::min<int64_t>(S / (10 * (f + k)) + 100, 200);
        const int64_t damage = (v + Ransuu(101)) / 150;
        c->siege_fort_level = static_cast<uint8_t>(std::max<int64_t>(f - damage, 0));
        siji_sagyou.siji_step = damage == 0 ? 2 : 1;
    } else {
        // Here D is the defending side's soldiers counted with the other flag.
        Hyourou_Gen(*c, S, Koujousen_Heisuu_Wa(Koujousen_BougyoGawa(s), false, true));
    }
    Koujousen_Kane_Siharai(Koujousen_SoudaisyouIe_Get(kougeki), Kassen_Heisuu_Goukei(kougeki));
}

void Koujousen_Keiryaku_Jikkou(uint8_t s) {
    kassen.koujousen_koudou = 3;
    const int kougeki = Koujousen_KougekiGawa(s);
    const int bougyo = Koujousen_BougyoGawa(s);
    siro* c = Koujousen_BougyoSiro(s);
    if (c == nullptr) {
        siji_sagyou.siji_step = 2;
        return;
    }
    // The drain runs first, so siji_step already reads 1 or 2 before the success roll; drained
    // records which.
    Hyourou_Gen(*c, Koujousen_Heisuu_Wa(kougeki, s == 0, true), Koujousen_Heisuu_Wa(bougyo, s != 0, true));
    Koujousen_Kane_Siharai(Koujousen_SoudaisyouIe_Get(kougeki), Koujousen_KeiryakuHiyou_Get(s));
    const int r1 = Ransuu(100);
    const int ia = Sentou_Nouryoku(kougeki, NOURYOKU_TIBOU);
    const int id = Sentou_Nouryoku(bougyo, NOURYOKU_TIBOU);
    // Two commanders of no intellect at all stand as equals.
    const int p = ia + id == 0 ? kKeiryakuDoutouKakuritu : 75 * ia / (ia + id);
    if (r1 < p) {
        const int x = Ransuu(300);
        const bool drained = siji_sagyou.siji_step == 1;
        // A draw of 0 does nothing. 1..99 lowers the level by Ransuu(2) + 1, 100..199 cuts
        // soldiers and 200 or more cuts provisions. Odd steps mean the drain also happened, even
        // steps that it did not.
        if (x >= 1 && x <= 99) {
            const int d = Ransuu(2) + 1;
            const uint8_t before = c->level;
            c->level = static_cast<uint8_t>(std::max(int{c->level} - d, 0));
            if (c->level != before)
                siji_sagyou.siji_step = drained ? 3 : 4;
        } else if (x >= 100 && x <= 199) {
            const int r = Ransuu(200);
            // A unit keeps at least one soldier; an empty one stays empty.
            for (int i = 0; i < Kassen_ButaiKazu_Get(bougyo); ++i) {
                kassen_butai& b = kassen.side[bougyo].butai[i];
                if (Kassen_Butai_Kadou(b) && b.heisuu != 0)
                    b.heisuu =
                        static_cast<uint16_t>(std::max<int64_t>(int64_t{b.heisuu} * (1000 - r) / 1000, 1));
            }
            siji_sagyou.siji_step = drained ? 5 : 6;
        } else if (x >= 200) {
            const int r = Ransuu(200);
            c->provisions = static_cast<int32_t>(int64_t{c->provisions} * (1000 - r) / 1000);
            siji_sagyou.siji_step = drained ? 7 : 8;
        }
    }
    // The stratagem is one action a turn: it never leaves the step at "nothing done".
    if (siji_sagyou.siji_step == 0)
        siji_sagyou.siji_step = 2;
}

// Only records the action; the fort is built later, during the outcome judgement, by
// Koujousen_Tukejiro_Kouji.
void Koujousen_Tukejiro_Jikkou(uint8_t /*s*/) {
    kassen.koujousen_koudou = 4;
    siji_sagyou.siji_step = 1;
}

void Koujousen_Tukejiro_Kouji(uint8_t s) {
    siro* c = Koujousen_BougyoSiro(s);
    const int8_t house = Koujousen_SoudaisyouIe_Get(Koujousen_KougekiGawa(s));
    // A fort belongs to a house: an attacker without one builds and pays nothing.
    if (c == nullptr || house == -1)
        return;
    // The cost is paid before the fort changes. Your own fort gains 2. Another house's fort is
    // taken over at half plus 2, for example 10 becomes 7, capped at 99.
    Koujousen_Kane_Siharai(house, Koujousen_Bougyoryoku_Get(s));
    if (c->siege_fort_house == house) {
        c->siege_fort_level =
            static_cast<uint8_t>(std::min(c->siege_fort_level + 2, int{kTukejiroLevelJougen}));
    } else {
        c->siege_fort_house = house;
        c->siege_fort_level =
            static_cast<uint8_t>(std::min(c->siege_fort_level / 2 + 2, int{kTukejiroLevelJougen}));
    }
}

uint32_t Koujousen_KeiryakuHiyou_Get(uint8_t s) {
    const siro* c = Koujousen_BougyoSiro(s);
    // Example: 5,000 attacking soldiers and level plus kind 5 give 50 + 100 = 150. Without a
    // castle, or with L 0, the cost is 0.
    const uint32_t L = c == nullptr ? 0 : uint32_t{c->level} + c->kind;
    if (L == 0)
        return 0;
    return Koujousen_Heisuu_Wa(Koujousen_KougekiGawa(s), false, true) / 100 + 20 * L;
}

uint16_t Koujousen_Bougyoryoku_Get(uint8_t s) {
    const siro* c = Koujousen_BougyoSiro(s);
    if (c == nullptr || c->siege_fort_level >= kTukejiroLevelJougen)
        return 0;
    // Example: fort 3 and level 5 give fl 8; with politics 100, 64 x 2 x 200 / 150 = 170.
    const int64_t fl = int64_t{c->siege_fort_level} + c->level;
    const int64_t P = Sentou_Nouryoku(Koujousen_KougekiGawa(s), NOURYOKU_SEIJI);
    // Held at the field's largest value rather than wrapping to a cheap fort at high levels.
    return static_cast<uint16_t>(std::min<int64_t>(fl * fl * 2 * (300 - P) / 150, kTukejiroHiyouJougen));
}

namespace {

// With no money record, only a house of -1 may act.
int Kanou(int64_t cost) {
    const int32_t* kane = Koujousen_Kane(Kassen_KougekiKe_Get());
    if (kane == nullptr)
        return Kassen_KougekiKe_Get() == -1 ? 1 : 0;
    return *kane >= cost ? 1 : 0;
}

}  // namespace

int Koujousen_HouiKanou_Check() {
    // Counts side 0's soldiers whatever the attacking side is.
    return Kanou(Koujousen_Heisuu_Wa(0, false, true) / 100);
}

int Koujousen_KeiryakuKanou_Check() {
    const siro* c = Koujousen_JinSiro(1);
    const int64_t L = c == nullptr ? 0 : int64_t{c->level} + c->kind;
    // Adds 20 per point of level plus kind of side 1's castle.
    return Kanou(Koujousen_Heisuu_Wa(0, false, true) / 100 + 20 * L);
}

int Koujousen_TukejiroKanou_Check(uint8_t s) {
    const int8_t house = Koujousen_SoudaisyouIe_Get(Koujousen_KougekiGawa(s));
    const siro* c = Koujousen_BougyoSiro(s);
    // Only on turn 1, by a house, against a castle whose fort is below 99, and only when money
    // covers Koujousen_Bougyoryoku_Get.
    if (house == -1 || kassen.turn != 1 || c == nullptr || c->siege_fort_level >= kTukejiroLevelJougen)
        return 0;
    return daimyouk_table[house].money >= Koujousen_Bougyoryoku_Get(s) ? 1 : 0;
}
