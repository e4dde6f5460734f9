/*
 * Keeps the relation cells of two houses in step and supplies the inputs the diplomacy rules
 * share. Every pair writer first checks that both ids are distinct houses, then changes the cell
 * of a toward b and that of b toward a through the clamping byte helpers. The drifts scale the
 * relation value down by a random 80 to 99 percent and raise the act counter. Gaikou_Sanyo_Get
 * gathers the envoy from the dialogue's chosen row, the politics of envoy and head and the
 * standing sum, while the answer and closeness tests weigh the castle value totals of the two
 * houses.
 */
#include "commands/gaikou_kankei.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_internal.h"
#include "commands/kouho_list.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei.h"

namespace {

uint8_t Clamp_Byte(int64_t v, int64_t cap) {
    // Any out-of-range value is pinned to 0 or to cap before the narrowing cast, so it cannot
    // wrap.
    return static_cast<uint8_t>(std::clamp<int64_t>(v, 0, cap));
}

// A clamped change of one byte field in both cells of a pair.
void Pair_Add(int8_t a, int8_t b, uint8_t daimyouk_kankei::*field, int amount, const char* where) {
    if (!Gaikou_Pair_Check(a, b, where))
        return;
    // Each cell moves by the same amount from its own starting value.
    for (daimyouk_kankei* cell : {&Gaikou_Cell(a, b), &Gaikou_Cell(b, a)}) {
        if (amount >= 0)
            Atai_Kasan(&(cell->*field), Clamp_Byte(amount, KANKEI_VALUE_MAX), KANKEI_VALUE_MAX);
        else
            Atai_Gensan(&(cell->*field), Clamp_Byte(-static_cast<int64_t>(amount), 255));
    }
}

void Pair_Set(int8_t a, int8_t b, uint8_t daimyouk_kankei::*field, int value, const char* where) {
    if (!Gaikou_Pair_Check(a, b, where))
        return;
    for (daimyouk_kankei* cell : {&Gaikou_Cell(a, b), &Gaikou_Cell(b, a)})
        Atai_Set_Byte(&(cell->*field), Clamp_Byte(value, 255), KANKEI_VALUE_MAX);
}

// The drift of the relation value between a and b, with the draw already made.
void Drift(int8_t a, int8_t b, int r) {
    // Only the cell of a toward b is read. Both cells are then set to the scaled value, so a pair
    // whose cells differed ends up equal.
    const int value = Gaikou_Cell(a, b).value;
    // With r in 0..19 the factor runs from 80 to 99 percent, and integer division truncates, so
    // the value never rises: 200 with r = 5 becomes 170, and a value of 1 always falls to 0.
    Gaikou_Value_Set(a, b, value * (80 + r) / 100);
    Gaikou_Act_Add(a, b, 10);
}

uint32_t Kati(int8_t house) {
    return Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
}

}  // namespace

// ---- Shared by the house-diplomacy rules ----

bool Gaikou_Pair_Check(int8_t a, int8_t b, const char* where) {
    if (!Daimyouk_Check(a, where) || !Daimyouk_Check(b, where))
        return false;
    // A house paired with itself is traced and refused, as an invalid id is.
    if (a == b) {
        Debug_Trace_Out(where, a, b);
        return false;
    }
    return true;
}

void Gaikou_Kind_Set(int8_t a, int8_t b, int8_t kind_ab, int8_t kind_ba) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_Kind_Set"))
        return;
    // The two directions may take different kinds.
    Gaikou_Cell(a, b).kind = kind_ab;
    Gaikou_Cell(b, a).kind = kind_ba;
}

void Gaikou_Value_Add(int8_t a, int8_t b, int amount) {
    Pair_Add(a, b, &daimyouk_kankei::value, amount, "Gaikou_Value_Add");
}

void Gaikou_Base_Add(int8_t a, int8_t b, int amount) {
    Pair_Add(a, b, &daimyouk_kankei::base_value, amount, "Gaikou_Base_Add");
}

void Gaikou_Act_Add(int8_t a, int8_t b, int amount) {
    Pair_Add(a, b, &daimyouk_kankei::act_counter, amount, "Gaikou_Act_Add");
}

void Gaikou_Value_Set(int8_t a, int8_t b, int value) {
    Pair_Set(a, b, &daimyouk_kankei::value, value, "Gaikou_Value_Set");
}

void Gaikou_Act_Set(int8_t a, int8_t b, int value) {
    Pair_Set(a, b, &daimyouk_kankei::act_counter, value, "Gaikou_Act_Set");
}

void Gaikou_Truce_Set(int8_t a, int8_t b, int value) {
    Pair_Set(a, b, &daimyouk_kankei::truce, value, "Gaikou_Truce_Set");
}

void Gaikou_Marriage_Set(int8_t a, int8_t b, uint8_t tie) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_Marriage_Set"))
        return;
    Gaikou_Cell(a, b).marriage = tie;
    Gaikou_Cell(b, a).marriage = tie;
}

void Gaikou_Yuukou_Kaijo(int8_t house) {
    if (!Daimyouk_Check(house, "Gaikou_Yuukou_Kaijo"))
        return;
    // The loop also reaches the house's own id, which the pair check refuses. Each reverse cell is
    // reset whatever its kind was.
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const int8_t kind = Gaikou_Cell(house, static_cast<int8_t>(i)).kind;
        if (kind == KANKEI_FUSEN || kind == KANKEI_DOUMEI || kind == KANKEI_JUUZOKU ||
            kind == KANKEI_SINJUU || kind == KANKEI_SYUSUJI)
            Gaikou_Kind_Set(house, static_cast<int8_t>(i), KANKEI_NASI, KANKEI_NASI);
    }
}

void Gaikou_Doumei_Husen(int8_t house) {
    if (!Daimyouk_Check(house, "Gaikou_Doumei_Husen"))
        return;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        // Only kinds read from the house's own row are tested; the reverse cell is overwritten
        // with the pact as well.
        if (Gaikou_Cell(house, static_cast<int8_t>(i)).kind == KANKEI_DOUMEI)
            Gaikou_Kind_Set(house, static_cast<int8_t>(i), KANKEI_FUSEN, KANKEI_FUSEN);
    }
}

void Gaikou_Mibun_Add(int8_t house, int delta) {
    if (!Daimyouk_Check(house, "Gaikou_Mibun_Add"))
        return;
    uint8_t& standing = daimyouk_table[house].standing;
    // The sum is floored at 0 in 64 bits, so a large negative delta cannot wrap the byte: standing
    // 3 with delta -10 gives 0, and standing 18 with +5 is held at 20.
    const int64_t moved = std::max<int64_t>(0, static_cast<int64_t>(standing) + delta);
    Atai_Hanni_Byte(&standing, Clamp_Byte(moved, 255), 0, GAIKOU_MIBUN_MAX);
}

int8_t Gaikou_Meisyu_Get(int8_t house) {
    // LIST8_AKI is the not-found answer of the search and becomes DAIMYOUK_NONE.
    const uint8_t leader = Daimyouk_Kankei_Find(house, KANKEI_MEISYU);
    return leader == LIST8_AKI ? DAIMYOUK_NONE : static_cast<int8_t>(leader);
}

int16_t Gaikou_Sisya_Get() {
    int16_t g = BUSHO_NONE;
    // A failed take from the list and a taken id that names no general both give BUSHO_NONE.
    if (!Kouho_Row_Take(siji_sagyou.busyo_list, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu, g) ||
        !Busho_Id_Valid(g))
        return BUSHO_NONE;
    return g;
}

gaikou_sanyo Gaikou_Sanyo_Get() {
    gaikou_sanyo x;
    x.a = sys_joutai.acting_house;
    x.b = siji_sagyou.target_house;
    x.envoy = Gaikou_Sisya_Get();
    if (x.envoy != BUSHO_NONE)
        x.e = Busyo_Nouryoku_Kouka(x.envoy, NOURYOKU2_SEIJI);
    // An acting house that fails the check leaves h and s at 0, while e may still be set from the
    // envoy.
    if (Daimyouk_Check(x.a, "Gaikou_Sanyo_Get")) {
        const daimyouk& d = daimyouk_table[x.a];
        if (Busho_Set_Check(d.head, "Gaikou_Sanyo_Get"))
            x.h = Busyo_Nouryoku_Kouka(d.head, NOURYOKU2_SEIJI);
        // s adds the two bytes, so it enters Gaikou_Kihon five times over.
        x.s = static_cast<int64_t>(d.character) + d.standing;
    }
    return x;
}

bool Gaikou_Player_Check() {
    return sys_joutai.acting_house == sys_joutai.player_house;
}

// ---- Relations between houses ----

void Gaikou_Kankei_Hendou(int8_t a, int8_t b) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_Kankei_Hendou"))
        return;
    // A single draw in 0..19 sets the factor for both cells.
    Drift(a, b, Ransuu(20));
}

void Gaikou_Doumei_Kankei_Hendou(int8_t a, int8_t b) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_Doumei_Kankei_Hendou"))
        return;
    // A's allies, then B's, then A: a house allied with both sides drifts twice.
    std::array<uint8_t, DAIMYOUK_LIST_MAX> allies_a;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> allies_b;
    const uint8_t na = Daimyouk_KankeiList_Make(a, KANKEI_DOUMEI, allies_a);
    const uint8_t nb = Daimyouk_KankeiList_Make(b, KANKEI_DOUMEI, allies_b);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses;
    size_t n = 0;
    // The merge stops at DAIMYOUK_LIST_MAX entries, so when the two lists together fill it, the
    // later allies of B and A itself are left out.
    for (uint8_t i = 0; i < na && n < houses.size(); ++i)
        houses[n++] = allies_a[i];
    for (uint8_t i = 0; i < nb && n < houses.size(); ++i)
        houses[n++] = allies_b[i];
    if (n < houses.size())
        houses[n++] = static_cast<uint8_t>(a);
    for (size_t i = 0; i < n; ++i) {
        const auto h = static_cast<int8_t>(houses[i]);
        // B drifts toward each house but never toward itself; B appears in A's list when A and B
        // are allies.
        if (h == b)
            continue;
        // Each drift reads B's cell toward that house and makes a fresh draw.
        Drift(b, h, Ransuu(20));
    }
}

int Gaikou_Kaitou_Kakuritu(int rule, int8_t a, int8_t b) {
    switch (rule) {
        case KAITOU_JUDAKU:
            return 1;
        case KAITOU_KATI: {
            if (!Daimyouk_Check(a, "Gaikou_Kaitou_Kakuritu") || !Daimyouk_Check(b, "Gaikou_Kaitou_Kakuritu"))
                return 0;
            const uint32_t pa = Kati(a);
            const uint32_t pb = Kati(b);
            // Nothing to weigh against: refused before any draw.
            if (pa == 0)
                return 0;
            const int r = Ransuu(100);
            // The bar is the percentage by which B's total exceeds A's. With pa = 1000 and pb =
            // 1500 the bar is 50, so draws 0..49 accept. With pb <= pa the bar is 0 or less and
            // the offer is never accepted; with pb >= 2 pa it is 100 or more and always accepted.
            const auto bar = static_cast<int64_t>(static_cast<double>(pb) * 100.0 / pa - 100.0);
            return r < bar ? 1 : 0;
        }
        case KAITOU_HOBO:
            // Five draws in a hundred refuse, so the offer is accepted 95 times in 100.
            return Ransuu(100) < 5 ? 0 : 1;
        default:
            // An unknown rule always refuses.
            return 0;
    }
}

int Gaikou_YuukouKankei_Check(int8_t a, int8_t b) {
    if (!Daimyouk_Check(a, "Gaikou_YuukouKankei_Check") || !Daimyouk_Check(b, "Gaikou_YuukouKankei_Check"))
        return 0;
    const int8_t kind = Gaikou_Cell(a, b).kind;
    // Any kind from KANKEI_FUSEN through KANKEI_SYUSUJI counts as a treaty.
    return kind >= KANKEI_FUSEN && kind <= KANKEI_SYUSUJI ? 1 : 0;
}

int Gaikou_Sinmitu_Hantei(int8_t a, int8_t b) {
    if (!Daimyouk_Check(a, "Gaikou_Sinmitu_Hantei") || !Daimyouk_Check(b, "Gaikou_Sinmitu_Hantei"))
        return 0;
    const daimyouk_kankei& cell = Gaikou_Cell(a, b);
    // Toward the temple sect only a military alliance counts, and neither value nor strength is
    // weighed.
    if (b == DAIMYOUK_JISYA)
        return cell.kind == KANKEI_DOUMEI ? 1 : 0;
    if (Gaikou_YuukouKankei_Check(a, b) == 1)
        return 1;
    // Any other standing relation, such as war, is never close.
    if (cell.kind != KANKEI_NASI)
        return 0;
    // The difference is taken in int, so an act counter above the value gives a negative number
    // instead of wrapping; the difference must exceed 50.
    if (static_cast<int>(cell.value) - static_cast<int>(cell.act_counter) <= 50)
        return 0;
    const uint64_t pb = Kati(b);
    const uint64_t pa = Kati(a);
    // Each total must be strictly less than twice the other, doubled in 64 bits: pa = 100 with pb
    // = 199 passes, and with pb = 200 fails.
    return 2 * pa > pb && 2 * pb > pa ? 1 : 0;
}
