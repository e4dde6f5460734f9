#include "battle_ai/koujousen_sikou.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "ai_phase/sikou_naiou.h"
#include "battle_ai/kassen_jinei.h"
#include "battle_rules/yasen_senjou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_heisuu.h"
#include "kassen_rules/koujousen_gawa.h"
#include "siege_rules/koujousen_junban.h"
#include "siege_rules/koujousen_koudou.h"
#include "siege_rules/koujousen_kousan.h"

namespace {

enum koudou : uint8_t {
    KOUDOU_KYOUSYUU = 1,
    KOUDOU_HOUI = 2,
    KOUDOU_KEIRYAKU = 3,
    KOUDOU_TUKEJIRO = 4,
    KOUDOU_TAIKYAKU = 5,
};
constexpr uint8_t kKekkaTaikyaku = 9;  // the outcome code of besiegers that withdrew
constexpr int kYosokuTurn = 5;         // turns the encirclement estimate looks ahead
constexpr int kSagasuKaisuu = 50;      // draws that look for a unit still standing
constexpr int8_t kJisya = 101;         // the temple sect takes no surrendered general in

int16_t Sat16s(int64_t v) {
    return static_cast<int16_t>(std::clamp<int64_t>(v, INT16_MIN, INT16_MAX));
}

int Kazu(int side) {
    return Kassen_ButaiKazu_Get(side);
}

kassen_butai& Butai(int side, int i) {
    return kassen.side[side].butai[i];
}

bool Out(const kassen_butai& b) {
    return !Kassen_Butai_Kadou(b);
}

siro* Siro(int16_t castle) {
    return Siro_Id_Valid(castle) ? &siro_table[castle] : nullptr;
}

// The house's money as the choices compare it (unsigned); 0 for no house.
uint32_t Kane(int8_t house) {
    return Daimyouk_Id_Valid(house) ? static_cast<uint32_t>(daimyouk_table[house].money) : 0;
}

int Guns(int16_t general) {
    return Busho_Id_Valid(general) ? busho_table[general].guns : 0;
}

int Nouryoku(int16_t general, nouryoku_kind kind) {
    if (general == kKassenSyubihei)
        return kind == NOURYOKU_BUYUU ? static_cast<int8_t>(kassen.syubihei_nouryoku[0]) : 0;
    return Busho_Id_Valid(general) ? Busyo_Nouryoku_Keisan(kind, general) : 0;
}

// The quality of a unit's general at the given morale.
int Hinsitu(int16_t general, int morale) {
    const int level = Busho_Id_Valid(general) ? busho_table[general].rank : 0;
    return morale / 2 + (Nouryoku(general, NOURYOKU_BUYUU) + 2 * Nouryoku(general, NOURYOKU_TOUSOTU) +
                         Nouryoku(general, NOURYOKU_TIBOU) + 2 * level) /
                            20;
}

// The fighting soldiers of the side's standing units.
int64_t Sentou_Wa(int side) {
    int64_t s = 0;
    for (int i = 0; i < Kazu(side); ++i) {
        if (!Out(Butai(side, i)))
            s += Butai(side, i).sentou_heisuu;
    }
    return s;
}

// The power of side 0: each standing unit's fighting soldiers (with `gun_weight` x guns for a unit
// with a general) times its quality, morale and valour less its fatigue.
int64_t Side0_Power(int gun_weight) {
    int64_t p = 0;
    for (int i = 0; i < Kazu(0); ++i) {
        const kassen_butai& b = Butai(0, i);
        if (Out(b))
            continue;
        const int64_t form = int64_t{b.hinsitu} + b.siki - b.hirou;
        if (b.busyo == kKassenSyubihei)
            p += int64_t{b.sentou_heisuu} * (form + static_cast<int8_t>(kassen.syubihei_nouryoku[0]));
        else
            p += (int64_t{b.sentou_heisuu} + int64_t{gun_weight} * Guns(b.busyo)) *
                 (form + Nouryoku(b.busyo, NOURYOKU_BUYUU));
    }
    return p;
}

// One side's losses in the simulated exchange: each unit's loss D, added by the unit or, when it is
// out, by a standing unit found among up to 50 draws. `damage` runs after each wiped-out test.
template <typename Damage>
void Songai(int side, int16_t d_base, int16_t& sum, Damage damage) {
    const int n = Kazu(side);
    for (int i = 0; i < n; ++i) {
        const int zen = Kassen_Zenmetsu_Hantei(1);
        damage(zen);
        const int16_t d = Sat16s(int64_t{d_base} * (Ransuu(100) + 50) / 100);
        Ransuu(100);  // the morale loss, not weighed here
        Ransuu(100);  // the gun loss, not weighed here
        bool adds = !Out(Butai(side, i));
        for (int t = 0; !adds && t < kSagasuKaisuu; ++t)
            adds = !Out(Butai(side, Ransuu(n)));
        if (adds)
            sum = Sat16s(int64_t{sum} + d);
    }
}

// The encirclement estimate; `hiyou` weighs it on the attacking house's purse, which it may raise,
// and closes on the castle side's commander's house.
int Houi(bool hiyou) {
    kassen.koujousen_koudou = KOUDOU_HOUI;
    siro* x = Siro(kassen.mokuteki_siro);
    if (x == nullptr)
        return 0;
    const bool fort = kassen.tukejiro_sen != 0;
    int64_t t1 = 0;
    int64_t t0 = 0;
    int64_t e = 0;
    int64_t k = 0;
    for (int turn = 0; turn < kYosokuTurn; ++turn) {
        if (!fort) {
            for (int i = 0; i < Kazu(1); ++i)
                t1 += Out(Butai(1, i)) ? 0 : Butai(1, i).heisuu;
            t0 += Sentou_Wa(0);
            const int64_t cap = (int64_t{x->level} + x->kind) * 500;
            const int64_t p = cap == 0 ? 200 : std::clamp<int64_t>((t1 - cap) * 100 / cap, -50, 200);
            e += x->provisions - (p + 100) * t0 / 2000;
        } else {
            t1 += Sentou_Wa(1);
            const int64_t p =
                std::clamp<int64_t>(t1 / ((int64_t{x->siege_fort_level} + x->kind) * 10 + 1) + 100, 0, 200);
            e += (p + Ransuu(101)) / 150;
        }
        k += static_cast<uint16_t>(Kassen_Heisuu_Goukei(1));
        if (hiyou) {
            const siro* c = Siro(kassen.kassen_siro);
            const int8_t h = Kassen_KougekiKe_Get();
            const int64_t held = c == nullptr ? 0 : fort ? c->siege_fort_level : c->provisions;
            // Kept as the game has it: an estimate the attacker could not pay tops up his purse.
            if (c != nullptr && held <= e && Daimyouk_Id_Valid(h) && k > daimyouk_table[h].money) {
                daimyouk_table[h].money =
                    static_cast<int32_t>(std::min<int64_t>(int64_t{daimyouk_table[h].money} + k, INT32_MAX));
            }
        }
    }
    if (Kane(Koujousen_SoudaisyouIe_Get(hiyou ? 0 : 1)) < k)
        return 0;
    return e > (fort ? int64_t{x->siege_fort_level} : int64_t{x->provisions}) ? 1 : 0;
}

// The battlefield terrain of the road from the first castle to the second, the cap's (10 - t): 0
// when none leads. A road without a battlefield terrain (255) fights as open ground, so the cap
// never goes below nothing.
int Michi_Tikei(int16_t from, int16_t to) {
    const siro* c = Siro(from);
    if (c == nullptr)
        return 0;
    for (const siro_rinsetu& r : c->rinsetu) {
        if (r.neighbour == -1 || r.neighbour != to)
            continue;
        return r.terrain < kSenjouTikeiCount ? r.terrain : 0;
    }
    return 0;
}

uint16_t Hyouka(const kassen_butai& b) {
    const int64_t guns = int64_t{Guns(b.busyo)} * 20 * (100 - b.hirou) / 100;
    return static_cast<uint16_t>(b.heisuu + guns * Hinsitu(b.busyo, b.siki) / 100);
}

}  // namespace

// ---- The choice of the turn ----

void Koujousen_Sikou() {
    enum class Course { Kyousyuu, Houi, Tukejiro, Taikyaku };
    const int8_t h = Koujousen_SoudaisyouIe_Get(1);
    // The tests in the game's order: each estimate is made (and draws) only when the ones before
    // it failed.
    auto choose = [h]() {
        if (Koujousen_Kyousyuu_Yosoku(1) == 1)
            return Course::Kyousyuu;
        if (Koujousen_Houi_Yosoku() == 1)
            return Course::Houi;
        if (h == -1 || sys_joutai.battle_source != BATTLE_SOURCE_GUNSLOT)
            return Course::Kyousyuu;
        if (kassen.turn == 1 && Koujousen_Bougyoryoku_Get(1) <= Kane(h))
            return Course::Tukejiro;
        if (Koujousen_Kyousyuu_Yosoku(4) == 1 || Koujousen_Kyousyuu_Yosoku(1) == 1)
            return Course::Kyousyuu;
        if (Koujousen_HouiHiyou_Yosoku() == 1)
            return Course::Houi;
        return Course::Taikyaku;
    };
    const Course course = choose();
    switch (course) {
        case Course::Kyousyuu:
            kassen.koujousen_koudou = Koujousen_Kyousyuu_Kanou() == 1 ? KOUDOU_KYOUSYUU : KOUDOU_TAIKYAKU;
            break;
        case Course::Houi:
            kassen.koujousen_koudou = Koujousen_Keiryaku_Hantei() == 1 ? KOUDOU_KEIRYAKU : KOUDOU_HOUI;
            break;
        case Course::Tukejiro:
            kassen.koujousen_koudou = KOUDOU_TUKEJIRO;
            break;
        case Course::Taikyaku:
            kassen.koujousen_koudou = KOUDOU_TAIKYAKU;
            gamen_work.dialog_phase = kKekkaTaikyaku;
            break;
    }
    siji_sagyou.siji_step = 0;
}

void Koujousen_SikouKoudou_Run() {
    // The side exchange moved the houses, groups and castles with the sides: the besiegers'
    // origin castle would stand where the besieged castle is read, and the defending house where
    // the attacking house is.
    Kassen_IeSiro_Koukan();
    Koujousen_Sikou();
    const uint8_t a = kassen.koujousen_koudou;
    if (a == KOUDOU_KYOUSYUU)
        Koujousen_Koudou_Jikkou(KOUDOU_KYOUSYUU, siji_sagyou.siji_step == 1 ? 1 : 0);
    else if (a >= KOUDOU_HOUI && a <= KOUDOU_TUKEJIRO && siji_sagyou.siji_step == 0)
        Koujousen_Koudou_Jikkou(static_cast<int8_t>(a), 0);
    Kassen_IeSiro_Koukan();
    sys_joutai.sub_state = SUB_KOUJOUSEN_TUGI;
}

int Koujousen_Kyousyuu_Yosoku(uint8_t turns) {
    siro* x = Siro(kassen.mokuteki_siro);
    if (x == nullptr)
        return 0;
    const int8_t h = Koujousen_SoudaisyouIe_Get(1);
    const int64_t s1 = Sentou_Wa(1);
    const int64_t s0 = Sentou_Wa(0);
    int64_t p0 = Side0_Power(20);
    const siro* f = Siro(kassen.mokuteki_siro2);
    if (h != -1 && f != nullptr && h == f->siege_fort_house) {
        const int k = std::min<int>(
            static_cast<uint8_t>(5 * f->kind + 100 + 2 * f->level - 3 * f->siege_fort_level), 100);
        p0 = p0 * k / 100;
    }
    const auto provisions = static_cast<uint32_t>(x->provisions);
    if (provisions <= 500 && s1 / 2 >= s0)
        return 0;
    if (x->level <= 12 && Kazu(0) == 1 && s1 / 2 >= s0)
        return 1;
    if (s1 / 3 >= s0)
        return 1;
    if (provisions > 0 && kassen.saisyuu_turn > kassen.turn && s0 > 0 && provisions < s0)
        return 0;

    const int16_t d_base = Sat16s(p0 / 4000);
    int16_t l1 = 0;
    int16_t l0 = 0;
    Songai(1, d_base, l1, [](int) {});
    Songai(0, d_base, l0, [&](int zen) {
        if (zen != 1 && zen != 2)
            return;
        // Kept as the game has it: a side wiped out during the estimate damages the castle.
        const int c = l0 == 0 ? 0 : std::clamp(static_cast<int8_t>(2 * l1) / l0, 0, 3);
        x->level = static_cast<uint8_t>(std::max(0, x->level - c));
    });

    const int n1 = Kazu(1);
    int v = 0;
    if (l1 != 0)
        v = std::min<int>(static_cast<uint8_t>(2 * l0 / l1 * n1), 3 * n1);
    v = static_cast<uint8_t>(v * turns);
    const int g = x->level - x->siege_fort_level;
    if (g == 0)
        return 0;
    if (v * 100 / g > 50)
        return 1;
    return static_cast<uint16_t>(Side0_Power(10)) < 2 * l0 ? 1 : 0;
}

int Koujousen_Houi_Yosoku() {
    return Houi(false);
}

int Koujousen_HouiHiyou_Yosoku() {
    return Houi(true);
}

int Koujousen_Kyousyuu_Kanou() {
    const int n = Kazu(1);
    if (n == 0)
        return 0;
    int unusable = 0;
    for (int i = 0; i < n; ++i)
        unusable += Out(Butai(1, i)) || Butai(1, i).hirou > 50 ? 1 : 0;
    if (2 * unusable > n)
        return 0;
    int cmd = 0;
    for (int i = 0; i < n; ++i) {
        if (Butai(1, i).busyo == kassen.soudaisyou[1])
            cmd = i;
    }
    return Butai(1, cmd).hirou <= 71 ? 1 : 0;
}

int Koujousen_Keiryaku_Hantei() {
    if (Kane(Koujousen_SoudaisyouIe_Get(1)) < Kassen_Heisuu_Goukei(1))
        return 0;
    const int w1 = Nouryoku(kassen.soudaisyou[3], NOURYOKU_TIBOU);
    const int w0 = Nouryoku(kassen.soudaisyou[2], NOURYOKU_TIBOU);
    if (w1 + w0 == 0)
        return 0;
    return w1 * 100 / (w1 + w0) >= 51 ? 1 : 0;
}

// ---- The relief army ----

int Kassen_Butai_Saikeisan() {
    const int n0 = Kazu(0);
    for (int i = 0; i < n0; ++i) {
        Kassen_Butai_Heisuu_Keisan(0, i);
        kassen_butai& b = Butai(0, i);
        b.heisuu = b.heisuu_kaisi;
        b.hinsitu = static_cast<uint8_t>(Hinsitu(b.busyo, b.siki));
    }
    for (int i = 0; i < n0; ++i) {
        kassen_butai& b = Butai(0, i);
        const int t = Michi_Tikei(b.mokuteki_siro, b.moto_siro);
        const uint8_t syozoku = Busho_Id_Valid(b.busyo) ? Busyo_Syozoku_Get(0, b.busyo) : BUSHO_CODE_NONE;
        const int bonus = syozoku == SYOZOKU_KYOJOU ? 100 : syozoku == SYOZOKU_SONOTA ? 50 : 150;
        const int cap = (Nouryoku(b.busyo, NOURYOKU_TOUSOTU) + bonus) * (10 - t);
        b.sentou_jougen = static_cast<uint16_t>(std::min<int>(cap, b.heisuu_kaisi));
        b.sentou_heisuu = b.sentou_jougen;
    }
    for (int i = 0; i < n0; ++i) {
        kassen_butai& b = Butai(0, i);
        b.mitumori =
            static_cast<uint16_t>(uint32_t{b.heisuu} * static_cast<uint32_t>(Ransuu(101) + 50) / 100);
        b.teppou = static_cast<uint16_t>(static_cast<uint32_t>(Guns(b.busyo)) *
                                         static_cast<uint32_t>(Ransuu(101) + 50) / 100);
        b.turn_joutai = 0;
        b.hirou = 0;
        b.tired_flag = 0;
        b.boost = 0;
        b.hit_flag = 0;
        b.rapid_advance = 0;
        b.field_turns = 0;
    }
    uint64_t total[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < Kazu(side); ++i)
            total[side] += Hyouka(Butai(side, i));
    }
    const uint64_t r = total[0] == 0 ? 0 : total[1] * 100 / total[0];
    if (r >= 120)
        return 1;
    if (r >= 70)
        return static_cast<uint64_t>(Ransuu(50)) < r - 70 ? 1 : 0;
    return 0;
}

// ---- Surrendered generals ----

void Koujousen_Kousan_Kanou_Set() {
    const int8_t house = Kassen_KougekiKe_Get();
    const int n =
        std::clamp<int>(siji_sagyou.busyo_kazu, 0, static_cast<int>(sizeof siji_sagyou.gyou_sentaku));
    for (int i = 0; i < n; ++i) {
        const bool nobody = house == -1 || house == kJisya;
        siji_sagyou.gyou_sentaku[i] =
            !nobody && Sikou_Busyo_Kakae_Hantei(house, siji_sagyou.busyo_list[i]) == 1 ? 1 : 2;
    }
    Koujousen_KousanList_Seiri();
}

// ---- A general stays in the captured castle ----

void Kassen_Kasei_Check(uint8_t side) {
    const int8_t house = Kassen_KougekiKe_Get();
    if (sys_joutai.battle_source != BATTLE_SOURCE_GUNSLOT || house == -1)
        return;
    if (Kassen_TekiRinsetu_Check(house, kassen.kassen_siro) == 1)
        Kassen_SenryouSiro_Tyuuryuu(side);
}

int Kassen_TekiRinsetu_Check(int8_t house, int16_t castle) {
    if (!Siro_Check(castle, "Kassen_TekiRinsetu_Check"))
        return 0;
    for (const siro_rinsetu& r : siro_table[castle].rinsetu) {
        const siro* k = Siro(r.neighbour);
        if (k == nullptr || k->house == house)
            continue;
        if (Daimyouk_Id_Valid(k->house) && Daimyouk_Id_Valid(house)) {
            const int8_t kind = daimyouk_table[k->house].kankei[house].kind;
            if (kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI)
                return 1;
        }
        if (Bushog_Id_Valid(k->group)) {
            for (const bushog_kankei_daimyou& s : bushog_table[k->group].house_slots) {
                if (s.house == house && (s.kind == 1 || s.kind == 2))
                    return 1;
            }
        }
    }
    return 0;
}

void Kassen_SenryouSiro_Tyuuryuu(uint8_t side) {
    if (side > 1)
        return;
    const int n = Kazu(side);
    uint64_t value[kKassenButaiCount] = {};
    int best = -1;
    for (int i = 0; i < n; ++i) {
        const kassen_butai& b = Butai(side, i);
        value[i] = (uint64_t{b.heisuu} + 20 * static_cast<uint64_t>(Guns(b.busyo))) * b.hinsitu / 100;
        if (value[i] > 0 && (best == -1 || value[i] > value[best]))
            best = i;
    }
    if (best == -1)
        return;
    int pick = best;
    for (int i = 0; i < n; ++i) {
        if (i != best && 10 * value[i] > 5 * value[pick])
            pick = i;
    }
    const int16_t g = Butai(side, pick).busyo;
    if (Busho_Id_Valid(g) && busho_table[g].house == Kassen_KougekiKe_Get()) {
        busho_table[g].stationed = 1;
        busho_table[g].stationed_castle = kassen.kassen_siro;
    }
}
