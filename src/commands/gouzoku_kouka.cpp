/*
 * Works out and applies the diplomacy commands toward general groups: three judgements, three
 * effects and the player's execution that runs one effect and then settles cost, marks and growth.
 * Each judgement and effect first reads the acting house and the chosen group through Sanyo and
 * stops on either being absent. Each effect settles its judgement through Gaikou_Kekka_Settle
 * before reading A's relation slot in the group, and the two successful winning effects hand the
 * group's castles and generals to A through Bushog_Iten. Gaikou_Gouzoku_Exec fixes the target
 * house for 38 before the effect so that the cost it sets afterwards is priced by the group's
 * former house.
 */
#include "commands/gouzoku_kouka.h"

#include <algorithm>

#include "commands/gaikou_dantai.h"
#include "commands/gaikou_hantei.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_kouka.h"
#include "commands/gouzoku.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gaikou_meirei_types.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/kakuritu.h"
#include "data/query_siro_list.h"
#include "data/slot_list.h"
#include "data/syuukei.h"

namespace {

// The inputs of a judgement or effect on the chosen group: false (nothing read further) without an
// acting house or a chosen group.
struct gouzoku_sanyo {
    gaikou_sanyo x;
    int16_t g = BUSHOG_NONE;
};
// Both ids are read before either is checked, so the caller always sees them in out even when
// false is returned; a missing group is traced with the chosen row and the row count of the second
// castle list.
bool Sanyo(gouzoku_sanyo* out, const char* where) {
    out->x = Gaikou_Sanyo_Get();
    out->g = Gaikou_Bushog_Get();
    if (!Daimyouk_Check(out->x.a, where))
        return false;
    if (out->g == BUSHOG_NONE) {
        Debug_Trace_Out(where, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2);
        return false;
    }
    return true;
}

// Success is strictly above the bar: with mode 0 and a threshold of 15000, a score of 15000 gives
// 0 and 15001 gives 1.
int Judge(int64_t score, int mode, int range, int threshold) {
    const int64_t bar = mode == 1 ? Ransuu(range) : threshold;
    return bar < score ? 1 : 0;
}

// The spread between the slot's two values, in 64 bits so that a negative result such as 20 - 90 =
// -70 keeps its sign.
int64_t Sukidosa(const bushog_kankei_daimyou& s) {
    return static_cast<int64_t>(s.value1) - s.value2;
}

// The standing sum of a house (bytes +24 and +25).
int64_t Mibun(int8_t house) {
    return static_cast<int64_t>(daimyouk_table[house].character) + daimyouk_table[house].standing;
}

// The gain of 37 and 38: (e + h + 5s) / (40 + a draw of 31), held within 1..20.
int Kakutoku(const gaikou_sanyo& x) {
    return Gaikou_Zouka_Calc(x, 31, 40, 1, 20);
}

// The castles the group rules pass to the house, in id order (holder code given, or kept when
// -2), then its generals.
constexpr int kHolderKept = -2;
// The clearing calls and the placement correction run only after every castle and general has
// moved, so they see the group wholly on the new side.
void Bushog_Iten(int16_t g, int8_t house, int holder) {
    for (siro& s : siro_table) {
        if (s.group != g)
            continue;
        s.house = house;
        if (holder != kHolderKept)
            s.holder_code = static_cast<int8_t>(holder);
    }
    for (busho& b : busho_table) {
        if (b.group == g)
            b.house = house;
    }
    Bushog_SiroJinei_Clear(house, g);
    Bushog_Tyuuryuu_Clear(g);
    BusyoHaichi_Syuusei();
}

}  // namespace

// ---- Judgements ----

int Gaikou_GouzokuWagiHantei_Calc(int mode) {
    gouzoku_sanyo p;
    if (!Sanyo(&p, "Gaikou_GouzokuWagiHantei_Calc"))
        return 0;
    const int64_t b = Gaikou_RyoumenSensouBushog_Calc(p.x.a, p.g);
    const int64_t s = Gaikou_Kihon(p.x);
    const bushog_kankei_daimyou* slot = Gaikou_Slot_Get(p.g, p.x.a, "Gaikou_GouzokuWagiHantei_Calc");
    if (slot == nullptr)
        return 0;
    // With value1 90, b 20 and value2 40 this gives 10 x 70 = 700.
    const int64_t d = 10 * (slot->value1 + b - slot->value2);
    const double ta = Siro_Atai84Goukei_Calc(SYUUKEI_DAIMYOUK, p.x.a);
    // Held at 1 or more so the ratio never divides by zero.
    const double tg = std::max<uint32_t>(1, Siro_Atai84Goukei_Calc(SYUUKEI_BUSHOG, p.g));
    // Truncated: A's total of 150 against the group's 200 gives 0, so the whole score is 0, which
    // beats no bar of 0 or more.
    const auto r = static_cast<int64_t>(ta / tg);
    return Judge((s + d) * r, mode, GOUZOKU_WAGI_RAN, GOUZOKU_WAGI_SIKII);
}

int Gaikou_TozamakaHantei_Calc(int mode) {
    gouzoku_sanyo p;
    if (!Sanyo(&p, "Gaikou_TozamakaHantei_Calc"))
        return 0;
    const bushog_kankei_daimyou* slot = Gaikou_Slot_Get(p.g, p.x.a, "Gaikou_TozamakaHantei_Calc");
    if (slot == nullptr)
        return 0;
    const int64_t s = Gaikou_Kihon(p.x) + 10 * Sukidosa(*slot);
    const double va = Siro_KatiGoukei_Calc(SYUUKEI_HITOZAMA, p.x.a);
    const double vg = std::max<uint32_t>(1, Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, p.g));
    // Truncated toward zero, so A needs at least 11 times the group's value: 2200 against 200
    // gives 1, while 2100 against 200 gives 10.5 - 10, cut to 0.
    const auto r = static_cast<int64_t>(va / vg - 10.0);
    // The draw is made before the ratio is tested, so mode 1 uses one draw even when the ratio
    // then fails the command.
    const int64_t bar = mode == 1 ? Ransuu(TOZAMAKA_RAN) : TOZAMAKA_SIKII;
    if (r <= 0)
        return 0;
    return bar < s * r ? 1 : 0;
}

int Gaikou_JineiIdouHantei_Calc(int mode) {
    gouzoku_sanyo p;
    if (!Sanyo(&p, "Gaikou_JineiIdouHantei_Calc"))
        return 0;
    const bushog_kankei_daimyou* sa = Gaikou_Slot_Get(p.g, p.x.a, "Gaikou_JineiIdouHantei_Calc");
    if (sa == nullptr)
        return 0;
    const double va = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, p.x.a);
    const auto score_a =
        static_cast<int64_t>(static_cast<double>(Gaikou_Kihon(p.x) + 50 * Sukidosa(*sa)) + va / 2000.0);
    // A group serving no house has no house to be won from.
    const int8_t f = bushog_table[p.g].house;
    if (f == DAIMYOUK_NONE)
        return 0;
    const bushog_kankei_daimyou* sf = Gaikou_Slot_Get(p.g, f, "Gaikou_JineiIdouHantei_Calc");
    if (sf == nullptr)
        return 0;
    const double vf = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, f);
    const auto score_f =
        static_cast<int64_t>(static_cast<double>(5 * Mibun(f) + 50 * Sukidosa(*sf)) + vf / 2000.0);
    // The former house's score counts three times: sA 1000 against sF 300 leaves 100 to beat the
    // bar.
    return Judge(score_a - 3 * score_f, mode, JINEI_IDOU_RAN, JINEI_IDOU_SIKII);
}

// ---- Effects ----

void Gaikou_GouzokuWagi_Exec() {
    gouzoku_sanyo p;
    if (!Sanyo(&p, "Gaikou_GouzokuWagi_Exec"))
        return;
    // Settled before the slot is read, so the judgement is made even for a group in which A keeps
    // no slot.
    const int kekka = Gaikou_Kekka_Settle(Gaikou_GouzokuWagiHantei_Calc);
    bushog_kankei_daimyou* slot = Gaikou_Slot_Get(p.g, p.x.a, "Gaikou_GouzokuWagi_Exec");
    if (slot == nullptr)
        return;
    constexpr uint8_t kCap = 200;
    if (kekka == 1) {
        // Success ends the war state along with the larger value changes; a failure leaves the
        // kind as it is.
        slot->kind = KANKEI_NASI;
        Atai_Kasan(&slot->value1, 30, kCap);
        Atai_Gensan(&slot->value2, 30);
    } else {
        Atai_Kasan(&slot->value1, 10, kCap);
        Atai_Gensan(&slot->value2, 10);
    }
}

void Gaikou_Tozamaka_Exec() {
    gouzoku_sanyo p;
    if (!Sanyo(&p, "Gaikou_Tozamaka_Exec"))
        return;
    const int kekka = Gaikou_Kekka_Settle(Gaikou_TozamakaHantei_Calc);
    bushog_kankei_daimyou* slot = Gaikou_Slot_Get(p.g, p.x.a, "Gaikou_Tozamaka_Exec");
    if (slot == nullptr)
        return;
    // Failure lowers only A's first value by 5; the group stays where it is.
    if (kekka != 1) {
        Atai_Gensan(&slot->value1, 5);
        return;
    }
    bushog& g = bushog_table[p.g];
    g.state = BUSHOG_TOZAMA;
    g.house = p.x.a;
    slot->kind = BUSHOG_KANKEI_SERVED;
    Atai_Kasan(&slot->value1, static_cast<uint8_t>(Kakutoku(p.x)), KANKEI_VALUE_MAX);
    // Every castle of the group takes the outside-vassal holder code as it passes to A.
    Bushog_Iten(p.g, p.x.a, STANDING_TOZAMA);
}

void Gaikou_JineiIdou_Exec() {
    gouzoku_sanyo p;
    if (!Sanyo(&p, "Gaikou_JineiIdou_Exec"))
        return;
    const int kekka = Gaikou_Kekka_Settle(Gaikou_JineiIdouHantei_Calc);
    bushog_kankei_daimyou* sa = Gaikou_Slot_Get(p.g, p.x.a, "Gaikou_JineiIdou_Exec");
    if (sa == nullptr || kekka != 1)
        return;
    // Both slots are found before anything is written: a group the former house keeps no slot in
    // stays where it is, so it never serves A while its castles and generals stay behind.
    bushog& g = bushog_table[p.g];
    const int8_t f = g.house;
    bushog_kankei_daimyou* sf = Gaikou_Slot_Get(p.g, f, "Gaikou_JineiIdou_Exec");
    if (sf == nullptr)
        return;
    // Set again to the former house on success, the same value Gaikou_Gouzoku_Exec already stored
    // before the effect.
    siji_sagyou.target_house = f;
    g.house = p.x.a;
    sa->kind = BUSHOG_KANKEI_SERVED;
    // One gain, 1 to 20, is added to A's value and taken from the former house's, so a gain of 12
    // moves 12 from one side to the other.
    const auto x = static_cast<uint8_t>(Kakutoku(p.x));
    Atai_Kasan(&sa->value1, x, KANKEI_VALUE_MAX);
    Atai_Gensan(&sf->value1, x);
    sf->kind = KANKEI_NASI;
    // The castles keep their holder codes, unlike 37, which gives them the outside-vassal code.
    Bushog_Iten(p.g, p.x.a, kHolderKept);
}

// ---- The player's execution ----

void Gaikou_Gouzoku_Exec() {
    // Command and acting house come from the system record; numbers outside the group range or a
    // failing house check are traced and nothing is done or paid.
    const int command = sys_joutai.meirei_bangou;
    const int8_t a = sys_joutai.acting_house;
    if (command < MEIREI_GOUZOKU_FIRST || command > MEIREI_GOUZOKU_LAST ||
        !Daimyouk_Check(a, "Gaikou_Gouzoku_Exec")) {
        Debug_Trace_Out("Gaikou_Gouzoku_Exec", command, a);
        return;
    }
    // Envoy and group are read before the effect, and the marks and growth below use these ids.
    const int16_t envoy = Gaikou_Sisya_Get();
    const int16_t group = Gaikou_Bushog_Get();
    // Stored before the effect, so the cost set after it uses the group's house at the time of the
    // command even after a successful 38 has moved the group to A.
    if (command == MEIREI_JINEI_IDOU && group != BUSHOG_NONE)
        siji_sagyou.target_house = bushog_table[group].house;
    switch (command) {
        case MEIREI_GOUZOKU_WAGI:
            Gaikou_GouzokuWagi_Exec();
            break;
        case MEIREI_GOUZOKU_SISYA:
            Gaikou_Sisya_Exec(SISYA_BUSHOG);
            break;
        case MEIREI_TOZAMAKA:
            Gaikou_Tozamaka_Exec();
            break;
        default:
            Gaikou_JineiIdou_Exec();
            break;
    }
    // The cost is set again from the command number just before payment, so the amount paid is the
    // one worked out at this point.
    Gaikou_GouzokuCost_Set(command);
    Meirei_Hiyou_Siharai(a);
    if (envoy != BUSHO_NONE)
        busho_table[envoy].acted = 1;
    if (group != BUSHOG_NONE)
        bushog_table[group].approached = 1;
    if (envoy != BUSHO_NONE)
        Gaikou_Seityou_Exec(envoy);
}
