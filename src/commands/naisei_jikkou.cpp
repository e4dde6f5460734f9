/*
 * Carries out the chosen politics command for the acting house. Naisei_Jikkou checks the
 * selections, records the result figure, runs the command's effect, records the figure again,
 * prices and pays the cost, then marks the general and the castles as having acted. 道普請 is priced
 * before its effect and every other command after it. The per-castle commands run through
 * Siro_Jikkou over list B with the general's effective 政治力, then grow him and his attached
 * generals. Naisei_TaisyouSiro_Get gives the castles each command acted on, both for the result
 * line and for the done marks that Naisei_Flag_Clear resets.
 */
#include "commands/naisei_jikkou.h"

#include <algorithm>
#include <cmath>

#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/naisei_kekka.h"
#include "core/rule_settei.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "data/rinsetu.h"

namespace {

// A draw in 0..n-1.
uint8_t Draw8(int n) {
    return static_cast<uint8_t>(Ransuu(n));
}

// Rounds toward negative infinity, where C++ division rounds toward zero: for (-7, 2), q is -3 and
// the remainder -1 has the dividend's sign, which differs from the divisor's, so the result is -4.
int64_t Floor_Div(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The executing general, reported when the chosen row names none.
int16_t Jikkou_Busyo(const char* where) {
    const int16_t g = Naisei_SentakuBusyo_Get();
    if (g == BUSHO_NONE)
        Debug_Trace_Out(where, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu);
    return g;
}

int16_t Jikkou_Siro(const char* where) {
    const int16_t c = Naisei_SentakuSiro_Get();
    if (c == SIRO_NONE)
        Debug_Trace_Out(where, siji_sagyou.chosen_castle, siji_sagyou.castle_count);
    return c;
}

// The road worked by 道普請: the start castle and the chosen castle linked to it, or false.
bool Mitibusin_Road(int16_t* start, int16_t* chosen, uint8_t* slot) {
    *start = siji_sagyou.value_word;
    *chosen = Jikkou_Siro("Naisei_Mitibusin_Exec");
    if (*chosen == SIRO_NONE || !Siro_Check(*start, "Naisei_Mitibusin_Exec"))
        return false;
    *slot = Siro_Rinsetu_Index(*start, *chosen);
    if (*slot >= SIRO_RINSETU_MAX) {
        Debug_Trace_Out("Naisei_Mitibusin_Exec", *start, *chosen);
        return false;
    }
    return true;
}

// Whether command n has what its effect reads: an executing general, a house, and the chosen
// castle of 本城移動 and 築港 or the road of 道普請.
bool Jikkou_Ready(int n) {
    if (!Daimyouk_Check(sys_joutai.acting_house, "Naisei_Jikkou"))
        return false;
    if (Jikkou_Busyo("Naisei_Jikkou") == BUSHO_NONE)
        return false;
    // 本城移動 (1) and 築港 (5) act on the chosen castle of list A, and 道普請 (9) needs a linked road; the
    // road is tried here so that no effect runs on a broken selection.
    if (n == 1 || n == 5)
        return Jikkou_Siro("Naisei_Jikkou") != SIRO_NONE;
    if (n == 9) {
        int16_t start;
        int16_t chosen;
        uint8_t slot;
        return Mitibusin_Road(&start, &chosen, &slot);
    }
    return true;
}

// The castles of list B, each a valid id, in list order.
template <typename Work>
void B_Each(const char* where, Work work) {
    int16_t castles[SIRO_MAX];
    // Command 2's list is list B's castles that pass Siro_Set_Check; each is checked again before
    // the work runs.
    const int16_t n = Naisei_TaisyouSiro_Get(2, castles);
    for (int16_t i = 0; i < n; ++i) {
        if (Siro_Check(castles[i], where))
            work(castles[i]);
    }
}

uint8_t Skill(int16_t general) {
    return Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, general);
}

void Kane_Kasan(int64_t income) {
    const int8_t house = sys_joutai.acting_house;
    if (!Daimyouk_Check(house, "Naisei_Kane_Kasan"))
        return;
    auto money = static_cast<uint32_t>(daimyouk_table[house].money);
    // Negative income counts as 0 and the addition is capped at NAISEI_KANE_MAX; the treasury is
    // handled as unsigned and stored back as signed.
    Atai_Kasan_Dword(&money, static_cast<uint32_t>(std::clamp<int64_t>(income, 0, NAISEI_KANE_MAX)),
                     NAISEI_KANE_MAX);
    daimyouk_table[house].money = static_cast<int32_t>(money);
}

// The per-castle work of 2, 3, 4, 6, 7 and 8 with the executing general's skill, then his growth.
template <typename Work>
void Siro_Jikkou(const char* where, Work work) {
    const int16_t g = Jikkou_Busyo(where);
    if (g == BUSHO_NONE || !Daimyouk_Check(sys_joutai.acting_house, where))
        return;
    const uint8_t skill = Skill(g);
    B_Each(where, [&](int16_t c) { work(c, siro_table[c], skill); });
    // Growth runs once per command, after every castle is worked, not once per castle.
    Naisei_BusyoSeityou_Exec(g);
}

// The figure of the result line over the castles command n acted on.
int32_t Kekka_Figure(int n) {
    int16_t castles[SIRO_MAX];
    const int16_t count = Naisei_TaisyouSiro_Get(n, castles);
    // The sum is 64-bit so that many castles with a high kokudaka cannot overflow before the final
    // clamp into int32.
    int64_t sum = 0;
    for (int16_t i = 0; i < count; ++i) {
        const siro& s = siro_table[castles[i]];
        switch (n) {
            case 2:
            case 8:
                sum += s.kokudaka;
                break;
            case 3:
            case 7:
                sum += s.town;
                break;
            case 6:
                sum += s.separation_rate;
                break;
            default:
                break;
        }
    }
    // 4 and 5 report the first castle's level and 6 the average separation rate (rates 40 and 61
    // give 50); 9 reports the road's travel cost, and the rest report the sum.
    switch (n) {
        case 4:
            return count > 0 ? siro_table[castles[0]].mine : 0;
        case 5:
            return count > 0 ? siro_table[castles[0]].port_level : 0;
        case 6:
            return count > 0 ? static_cast<int32_t>(sum / count) : 0;
        case 9: {
            int16_t start;
            int16_t chosen;
            uint8_t slot;
            return Mitibusin_Road(&start, &chosen, &slot) ? siro_table[start].rinsetu[slot].travel_cost : 0;
        }
        default:
            return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    }
}

// Grows the general, then each attached general up to the first BUSHO_NONE; an attached id that
// fails Busho_Check is skipped and does not end the walk.
void Seityou_Each(int16_t general, const char* where, void (*grow)(busho&)) {
    if (!Busho_Check(general, where))
        return;
    grow(busho_table[general]);
    for (int16_t a : busho_table[general].attached) {
        if (a == BUSHO_NONE)
            break;
        if (Busho_Check(a, where))
            grow(busho_table[a]);
    }
}

}  // namespace

void Naisei_Jikkou() {
    const int n = sys_joutai.meirei_bangou;
    if (n < 1 || n > 9 || !Jikkou_Ready(n))
        return;
    const int8_t house = sys_joutai.acting_house;
    const int16_t g = Naisei_SentakuBusyo_Get();
    // The treasury before the effect is kept so that the result line can show what 7 and 8 earned.
    const int32_t money_before = daimyouk_table[house].money;
    // The road works change the road their price is taken from: priced first.
    if (n == 9)
        Naisei_Cost_Set(9);
    // The figure is recorded before the effect so Naisei_Kekka_Set can compare it with the one
    // after.
    Naisei_KekkaMae_Set(n);
    switch (n) {
        case 1:
            Naisei_HonjouIdou_Exec();
            break;
        case 2:
            Naisei_Kaikon_Exec();
            break;
        case 3:
            Naisei_Rakuiti_Exec();
            break;
        case 4:
            Naisei_Kouzan_Exec();
            break;
        case 5:
            Naisei_Tikkou_Exec();
            break;
        case 6:
            Naisei_Heinou_Exec();
            break;
        case 7:
            Naisei_Yasen_Exec();
            break;
        case 8:
            Naisei_Munabetu_Exec();
            break;
        default:
            Naisei_Mitibusin_Exec();
            break;
    }
    Naisei_Kekka_Set(n, money_before);
    // Kept on purpose: the price is that of the selections after the effect.
    if (n != 9)
        Naisei_Cost_Set(n);
    // The cost fields hold this command's price from the Naisei_Cost_Set call above; the payment
    // reads them.
    Meirei_Hiyou_Siharai(house);
    // 本城移動 sets its command mark and grows the general here, since it sets no castle marks; the
    // other commands mark each castle they acted on.
    if (n == 1) {
        rule_settei.command_mark[1] = 1;
        Naisei_BusyoSeityou_Exec(g);
    } else {
        Naisei_SiroFlag_Set(n);
    }
    busho& b = busho_table[g];
    // acted goes from 0 to 1 and from 2 to 3; values 1 and 3 stay as they are.
    if (b.acted == 0)
        b.acted = 1;
    else if (b.acted == 2)
        b.acted = 3;
}

void Naisei_HonjouIdou_Exec() {
    const int8_t house = sys_joutai.acting_house;
    const int16_t new_castle = Jikkou_Siro("Naisei_HonjouIdou_Exec");
    if (new_castle == SIRO_NONE || !Daimyouk_Check(house, "Naisei_HonjouIdou_Exec"))
        return;
    daimyouk& d = daimyouk_table[house];
    const int16_t old_castle = d.main_castle;
    // The old main castle is kept in target2, which Naisei_Kekka_Set reports as the result
    // general.
    siji_sagyou.target2 = old_castle;
    d.main_castle = new_castle;
    siro& n = siro_table[new_castle];
    Atai_Kasan(&n.level, 5, 99);
    Atai_Kasan(&n.max_level, 10, 99);
    Atai_Kasan(&n.support, 10, 250);
    // With no valid old castle, the new castle still gains but no general is moved.
    if (!Siro_Set_Check(old_castle, "Naisei_HonjouIdou_Exec"))
        return;
    Atai_GensanKagen_Byte(&siro_table[old_castle].level, 5, 1);
    for (busho& b : busho_table) {
        if (b.house != house)
            continue;
        // A general whose residence was the old castle moves his residence only; his serving
        // castle moves only when his residence did not.
        if (b.residence == old_castle)
            b.residence = new_castle;
        else if (b.serving_castle == old_castle)
            b.serving_castle = new_castle;
        // A general now both stationed at and serving the new main castle loses his station.
        if (b.stationed != 0 && b.stationed_castle == new_castle && b.serving_castle == new_castle) {
            b.stationed = 0;
            b.stationed_castle = SIRO_NONE;
        }
    }
}

void Siro_Kaikon_Exec(int16_t castle, uint8_t skill) {
    if (!Siro_Check(castle, "Siro_Kaikon_Exec"))
        return;
    siro& s = siro_table[castle];
    // Example: 政治力 80 with r = 50 gives 80 × 30 × 100 / 100 = 2,400 kokudaka. The gain is limited
    // by the development left, which shrinks by the same gain.
    const int r = Ransuu(101);
    const auto open = static_cast<uint32_t>(s.development);
    const auto gain = static_cast<uint32_t>(std::min<int64_t>(int64_t{skill} * 30 * (r + 50) / 100, open));
    Atai_Kasan_Long(&s.kokudaka, static_cast<int32_t>(gain), 999999);
    Atai_Kasan_Long(&s.max_kokudaka, static_cast<int32_t>(gain), 999999);
    s.development = static_cast<int32_t>(open - gain);
    Atai_Kasan(&s.public_order, Draw8(5), 200);
}

void Siro_Rakuiti_Exec(int16_t castle, uint8_t skill) {
    if (!Siro_Check(castle, "Siro_Rakuiti_Exec"))
        return;
    siro& s = siro_table[castle];
    const int r = Ransuu(101);
    // The gain is skill/5000 of max_town, scaled by 50 to 150 percent: max_town 10,000, 政治力 100
    // and r 50 give floor(200 × 1.0) = 200. The town is capped at max_town.
    const double gain = std::floor((s.max_town * static_cast<double>(skill) / 5000) * (r + 50) / 100);
    s.town = static_cast<uint16_t>(std::min<double>(s.town + gain, s.max_town));
    Atai_Kasan(&s.public_order, Draw8(5), 200);
}

void Naisei_Kaikon_Exec() {
    Siro_Jikkou("Naisei_Kaikon_Exec", [](int16_t c, siro&, uint8_t skill) { Siro_Kaikon_Exec(c, skill); });
}

void Naisei_Rakuiti_Exec() {
    Siro_Jikkou("Naisei_Rakuiti_Exec", [](int16_t c, siro&, uint8_t skill) { Siro_Rakuiti_Exec(c, skill); });
}

void Naisei_Kouzan_Exec() {
    Siro_Jikkou("Naisei_Kouzan_Exec", [](int16_t, siro& s, uint8_t skill) {
        const int r = Ransuu(101);
        // The product in 64 bits: a large mine cannot turn the gain negative.
        const int64_t product = (int64_t{s.max_mine} - s.mine) * skill;
        // Example: max 5,000, mine 1,000, skill 100 and r 50 give (400,000 / 10,000 + 20) × 1.0 =
        // 60.
        const double gain = std::floor((static_cast<double>(product) / 10000 + 20) * (r + 50) / 100);
        s.mine = static_cast<int32_t>(std::min<double>(s.mine + gain, s.max_mine));
    });
}

void Naisei_Tikkou_Exec() {
    const int16_t g = Jikkou_Busyo("Naisei_Tikkou_Exec");
    const int16_t c = Jikkou_Siro("Naisei_Tikkou_Exec");
    if (g == BUSHO_NONE || c == SIRO_NONE)
        return;
    const uint8_t skill = Skill(g);
    siro& s = siro_table[c];
    const int r = Ransuu(101);
    // Example: level 10, skill 80 and r 60 give floor(10 + 200 / 100) = 12; the result is clamped
    // to 0..250.
    const double port = std::floor(s.port_level + (skill + 2.0 * r) / 100);
    s.port_level = static_cast<int16_t>(std::clamp(port, 0.0, 250.0));
    Atai_Kasan(&s.public_order, Draw8(5), 200);
    Naisei_BusyoSeityou_Exec(g);
}

void Naisei_Heinou_Exec() {
    Siro_Jikkou("Naisei_Heinou_Exec", [](int16_t, siro& s, uint8_t) {
        // Each castle's rate rises by its own step, clamped to 0..100, and public order drops by 0
        // to 4.
        s.separation_rate = static_cast<uint8_t>(std::clamp(s.separation_rate + s.separation_step, 0, 100));
        Atai_Gensan(&s.public_order, Draw8(5));
    });
}

void Naisei_Yasen_Exec() {
    Siro_Jikkou("Naisei_Yasen_Exec", [](int16_t, siro& s, uint8_t skill) {
        // The strain before the addition decides the branch, and the strain after it scales the
        // income.
        const uint8_t t = s.levy_strain;
        Atai_Kasan(&s.levy_strain, 6, 26);
        const int t2 = s.levy_strain;
        if (t == 0) {
            // First levy: town 1,000 and skill 80, with a strain of 0 that the addition turns into
            // 6, give 1,000 × 280 / 100 = 2,800 money, and the castle is not harmed.
            Kane_Kasan(Floor_Div(int64_t{s.town} * ((skill + 200) - (t2 - 6) * 30), 100));
            return;
        }
        // A repeat levy earns at least 1, and each 6 of strain past the first 6 takes 30 from the
        // factor. The town then keeps 90 to 100 percent of itself.
        Kane_Kasan(std::max<int64_t>(1, Floor_Div(int64_t{s.town} * ((skill + 500) - (t2 - 6) * 30), 250)));
        const int r = Ransuu(101);
        s.town = static_cast<uint16_t>(uint32_t{s.town} * (r + 900) / 1000);
        Atai_Gensan(&s.public_order, Draw8(5));
        Atai_Gensan(&s.support, Draw8(5));
    });
}

void Naisei_Munabetu_Exec() {
    Siro_Jikkou("Naisei_Munabetu_Exec", [](int16_t, siro& s, uint8_t skill) {
        const uint8_t t = s.tax_strain;
        Atai_Kasan(&s.tax_strain, 6, 26);
        const int t2 = s.tax_strain;
        const auto kokudaka = static_cast<uint32_t>(s.kokudaka);
        // Example: kokudaka 50,000, skill 100 and strain 6 give floor(500 × 600 / 500) = 600. Only
        // a repeat use cuts kokudaka to 90–100 percent and lowers order, economy and support.
        const double income = std::floor((kokudaka / 100.0) * ((skill + 500) - (t2 - 6) * 30) / 500);
        // The income is capped at 1e15 before the integer conversion, so a huge double cannot
        // leave int64's range.
        Kane_Kasan(std::max<int64_t>(1, static_cast<int64_t>(std::min(income, 1e15))));
        if (t == 0)
            return;
        const int r = Ransuu(101);
        s.kokudaka = static_cast<int32_t>(uint64_t{kokudaka} * (r + 900) / 1000);
        Atai_Gensan(&s.public_order, Draw8(5));
        Atai_Gensan(&s.economy_level, Draw8(20));
        Atai_Gensan(&s.support, Draw8(5));
    });
}

void Naisei_Mitibusin_Exec() {
    const int16_t g = Jikkou_Busyo("Naisei_Mitibusin_Exec");
    int16_t start;
    int16_t chosen;
    uint8_t slot;
    if (g == BUSHO_NONE || !Mitibusin_Road(&start, &chosen, &slot))
        return;
    siro& a = siro_table[start];
    siro& b = siro_table[chosen];
    auto work = [](siro_rinsetu& link) {
        Atai_Kasan(&link.road_works, 1, 3);
        Atai_Gensan(&link.travel_cost, 3);
    };
    work(a.rinsetu[slot]);
    // The link is worked in both directions when the chosen castle links back to the start castle;
    // otherwise only the start castle's side is worked.
    const uint8_t back = Siro_Rinsetu_Index(chosen, start);
    if (back < SIRO_RINSETU_MAX)
        work(b.rinsetu[back]);
    Atai_Kasan(&a.public_order, Draw8(5), 200);
    Atai_Kasan(&b.public_order, Draw8(5), 200);
    // The max town at both ends rises by 0 to 9, capped at 50,000.
    Atai_Kasan_Word(&a.max_town, static_cast<uint16_t>(Ransuu(10)), 50000);
    Atai_Kasan_Word(&b.max_town, static_cast<uint16_t>(Ransuu(10)), 50000);
    Naisei_BusyoSeityou_Exec(g);
}

int16_t Naisei_TaisyouSiro_Get(int n, siro_span out) {
    // out is filled with SIRO_NONE first, so the entries past count stay ended.
    std::fill(out.begin(), out.end(), SIRO_NONE);
    int16_t count = 0;
    switch (n) {
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case 8: {
            // The count is clamped to 0..SIRO_MAX and invalid entries are dropped, so the result
            // can be lower than list B's stated count.
            const int16_t b = std::clamp<int16_t>(siji_sagyou.castle_count2, 0, SIRO_MAX);
            for (int16_t i = 0; i < b; ++i) {
                if (Siro_Set_Check(siji_sagyou.castle_list2[i], "Naisei_TaisyouSiro_Get"))
                    out[count++] = siji_sagyou.castle_list2[i];
            }
            return count;
        }
        case 5: {
            const int16_t c = Naisei_SentakuSiro_Get();
            if (c != SIRO_NONE)
                out[count++] = c;
            return count;
        }
        // The start castle comes first, then the chosen castle, each only when valid.
        case 9: {
            if (Siro_Set_Check(siji_sagyou.value_word, "Naisei_TaisyouSiro_Get"))
                out[count++] = siji_sagyou.value_word;
            const int16_t c = Naisei_SentakuSiro_Get();
            if (c != SIRO_NONE)
                out[count++] = c;
            return count;
        }
        default:
            return 0;
    }
}

void Naisei_KekkaMae_Set(int n) {
    if (n >= 2 && n <= 9)
        naisei_kekka.before = Kekka_Figure(n);
}

void Naisei_Kekka_Set(int n, int32_t money_before) {
    // 本城移動 reports the old main castle as result_general and the new one as result_target; 道普請
    // reports its start and chosen castles the same way.
    if (n == 1) {
        siji_kouho.result_general = siji_sagyou.target2;
        const int8_t house = sys_joutai.acting_house;
        siji_kouho.result_target = Daimyouk_Id_Valid(house) ? daimyouk_table[house].main_castle : SIRO_NONE;
        return;
    }
    if (n == 9) {
        siji_kouho.result_general = siji_sagyou.value_word;
        siji_kouho.result_target = Naisei_SentakuSiro_Get();
        return;
    }
    if (n < 2 || n > 8)
        return;
    naisei_kekka.after = Kekka_Figure(n);
    if (n == 7 || n == 8) {
        const int8_t house = sys_joutai.acting_house;
        if (Daimyouk_Id_Valid(house))
            naisei_kekka.income = static_cast<int32_t>(static_cast<uint32_t>(daimyouk_table[house].money) -
                                                       static_cast<uint32_t>(money_before));
    }
    naisei_kekka.changed = naisei_kekka.after != naisei_kekka.before ? 1 : 0;
    int16_t castles[SIRO_MAX];
    // The result names a castle only when exactly one castle was acted on.
    naisei_kekka.castle = Naisei_TaisyouSiro_Get(n, castles) == 1 ? castles[0] : SIRO_NONE;
}

void Naisei_SiroFlag_Set(int n) {
    int16_t castles[SIRO_MAX];
    const int16_t count = Naisei_TaisyouSiro_Get(n, castles);
    for (int16_t i = 0; i < count; ++i)
        Siro_NaiseiFlag_Set(n, castles[i]);
}

void Siro_NaiseiFlag_Set(int n, int16_t castle) {
    // Commands 2 to 9 map to done slots 0 to 7; command 1 has no slot.
    if (n < 2 || n > 9 || !Siro_Check(castle, "Siro_NaiseiFlag_Set"))
        return;
    siro_table[castle].naisei_done[n - 2] = 1;
}

void Naisei_SeijiSeityou_Exec(int16_t general) {
    Seityou_Each(general, "Naisei_SeijiSeityou_Exec", [](busho& b) {
        // 政治力 rises by 1 on a draw of 9 out of 0 to 9, so one time in ten, capped at 255.
        if (Ransuu(10) == 9)
            Atai_Kasan(&b.politics, 1, 255);
    });
}

void Naisei_KeikenSeityou_Exec(int16_t general) {
    // Experience gains 0 to 3, capped at 65,535.
    Seityou_Each(general, "Naisei_KeikenSeityou_Exec",
                 [](busho& b) { Atai_Kasan_Word(&b.experience, static_cast<uint16_t>(Ransuu(4)), 65535); });
}

void Naisei_BusyoSeityou_Exec(int16_t general) {
    Naisei_SeijiSeityou_Exec(general);
    Naisei_KeikenSeityou_Exec(general);
}

void Naisei_Flag_Clear() {
    // Clears the command marks, every general's acted state and every castle's done marks.
    std::fill(std::begin(rule_settei.command_mark), std::end(rule_settei.command_mark), uint8_t{0});
    for (busho& b : busho_table)
        b.acted = 0;
    for (siro& s : siro_table)
        std::fill(std::begin(s.naisei_done), std::end(s.naisei_done), uint8_t{0});
}
