// The temple sect's diplomacy turn.
#include "ai_phase/sikou_jiin_gaikou.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "commands/gaikou_jikkou.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/siji_sagyou.h"
#include "core/sikou_gaikou_joutai.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/query_bushog_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/slot_list.h"
#include "platform/random.h"

namespace {

// T is the sect's house; CAP caps the relation values that Atai_Kasan raises.
constexpr int8_t T = DAIMYOUK_JISYA;
constexpr uint8_t CAP = KANKEI_VALUE_MAX;
constexpr int SOKUJI_TOZAMAKA = 37;

using house_list = std::array<uint8_t, DAIMYOUK_LIST_MAX>;

// Null for an invalid group, or when Slot_Kensaku finds no slot for the house.
bushog_kankei_daimyou* Slot(int16_t group, int8_t house) {
    if (!Bushog_Id_Valid(group))
        return nullptr;
    bushog_kankei_daimyou* slots = bushog_table[group].house_slots;
    const uint8_t i = Slot_Kensaku(slots, house);
    return i < BUSHOG_HOUSE_SLOT_MAX ? &slots[i] : nullptr;
}

int8_t Kind(int8_t a, int8_t b) {
    return daimyouk_table[a].kankei[b].kind;
}

// The houses owning castles linked by road to the sect's castles; the count.
uint8_t Rinsetu_Houses(house_list& out) {
    out.fill(KEIKAKU_HOUSE_NONE);
    std::array<int16_t, SIRO_LIST_MAX> castles;
    castles.fill(-1);
    // With no castles the count is 0 and out stays filled with KEIKAKU_HOUSE_NONE.
    if (Daimyouk_SiroList_Make(T, siro_span(castles)) <= 0)
        return 0;
    return Siro_RinsetuDaimyouk_List(siro_view(castles), daimyouk_span(out));
}

int16_t Head() {
    return daimyouk_table[T].head;
}

}  // namespace

// Step 0 runs the drift passes in a fixed order, then the peace pass. Rinsetu must come before
// Syuuhen, which reads the list Rinsetu fills. If the player's house was offered peace, sub_state
// is set to the notice state and the step to GAIKOU_KOUI_TEIJI, and false is returned. The next
// call resets the step to 0 and returns true. Any other nonzero step returns true and does
// nothing.
bool Sikou_JiinGaikou_Main() {
    uint8_t& step = sikou_gaikou_joutai.jiin_step;
    if (step == GAIKOU_KOUI_TEIJI) {
        step = 0;
        return true;
    }
    if (step != 0)
        return true;
    Sikou_JiinGaikou_Doumei();
    Sikou_JiinGaikou_Rinsetu();
    Sikou_JiinGaikou_Syuuhen();
    Sikou_JiinGaikou_Tozama();
    Sikou_JiinGaikou_Bushog();
    if (Sikou_JiinGaikou_Wagi())
        return true;
    sys_joutai.sub_state = JIIN_WAGI_TUUTI;
    step = GAIKOU_KOUI_TEIJI;
    return false;
}

void Sikou_JiinGaikou_Doumei() {
    house_list allies;
    const uint8_t n = Daimyouk_KankeiList_Make(T, KANKEI_DOUMEI, daimyouk_span(allies));
    for (uint8_t i = 0; i < n; ++i)
        Jiin_Kankei_Hendou(T, static_cast<int8_t>(allies[i]));
}

// Only road neighbours with no relation are kept, in the shared jiin_rinsetu_list, and each of
// them then drifts.
void Sikou_JiinGaikou_Rinsetu() {
    uint8_t* list = sikou_gaikou_joutai.jiin_rinsetu_list;
    std::fill(list, list + JIIN_RINSETU_MAX, KEIKAKU_HOUSE_NONE);
    house_list houses;
    const uint8_t n = Rinsetu_Houses(houses);
    int kept = 0;
    for (uint8_t i = 0; i < n; ++i) {
        const int8_t y = static_cast<int8_t>(houses[i]);
        if (Daimyouk_Id_Valid(y) && Kind(T, y) == KANKEI_NASI)
            list[kept++] = houses[i];
    }
    for (int i = 0; i < kept; ++i)
        Jiin_Kankei_Hendou(T, static_cast<int8_t>(list[i]));
}

// Surrounding houses with no relation drift, except those already kept by Sikou_JiinGaikou_Rinsetu
// this turn.
void Sikou_JiinGaikou_Syuuhen() {
    house_list houses;
    houses.fill(KEIKAKU_HOUSE_NONE);
    const uint8_t n = Daimyouk_SyuuhenDaimyouk_List(T, daimyouk_span(houses));
    const uint8_t* near = sikou_gaikou_joutai.jiin_rinsetu_list;
    for (uint8_t i = 0; i < n; ++i) {
        const int8_t y = static_cast<int8_t>(houses[i]);
        if (!Daimyouk_Id_Valid(y) || y == T || Kind(T, y) != KANKEI_NASI)
            continue;
        // The road neighbours had their drift already this turn.
        if (std::find(near, near + JIIN_RINSETU_MAX, houses[i]) != near + JIIN_RINSETU_MAX)
            continue;
        Jiin_Kankei_Hendou(T, y);
    }
}

void Sikou_JiinGaikou_Tozama() {
    std::array<int16_t, BUSHOG_LIST_MAX> groups;
    groups.fill(-1);
    const int16_t n = Daimyouk_TozamaList_Make(T, bushog_span(groups));
    for (int16_t i = 0; i < n; ++i)
        Jiin_BushogKankei_Hendou(T, groups[i]);
}

// Each road-neighbour group that has a slot toward the sect drifts; a group that does not make
// peace is then tested for becoming an outside vassal.
void Sikou_JiinGaikou_Bushog() {
    std::array<int16_t, SIRO_LIST_MAX> castles;
    castles.fill(-1);
    if (Daimyouk_SiroList_Make(T, siro_span(castles)) <= 0)
        return;
    std::array<int16_t, BUSHOG_LIST_MAX> groups;
    groups.fill(-1);
    const int16_t n = Siro_RinsetuBushog_List(siro_view(castles), bushog_span(groups));
    for (int16_t i = 0; i < n; ++i) {
        const int16_t g = groups[i];
        // A group that keeps no slot toward the sect is passed over.
        if (Slot(g, T) == nullptr)
            continue;
        Jiin_BushogKankei_Hendou(T, g);
        if (!Jiin_BushogWagi_Hantei(T, g))
            Jiin_Tozamaka_Hantei(T, g);
    }
}

// Only neighbours at war drift and take the peace test. True is returned when there are no
// neighbours or the player's house made no peace. Otherwise the diplomacy target is set to the
// player's house, with the sect's head as envoy, and false is returned.
bool Sikou_JiinGaikou_Wagi() {
    house_list houses;
    const uint8_t n = Rinsetu_Houses(houses);
    if (n == 0)
        return true;
    bool player = false;
    for (uint8_t i = 0; i < n; ++i) {
        const int8_t y = static_cast<int8_t>(houses[i]);
        if (!Daimyouk_Id_Valid(y) || Kind(T, y) != KANKEI_KOUSEN)
            continue;
        Jiin_Kankei_Hendou(T, y);
        if (Jiin_Wagi_Hantei(T, y) == 2)
            player = true;
    }
    if (!player)
        return true;
    Gaikou_Taisyou_Daimyouk_Set(sys_joutai.player_house, Head());
    return false;
}

// The value rises by 1 on both sides when the sect's value is below a random draw in [KIJUN,
// KIJUN+RAN), so lower values climb more often. The act counter drops by 1 on both sides with a
// chance of about act_counter out of RAN. Both tests read only the sect's own cell.
void Jiin_Kankei_Hendou(int8_t sect, int8_t house) {
    if (!Daimyouk_Id_Valid(sect) || !Daimyouk_Id_Valid(house) || sect == house)
        return;
    daimyouk_kankei& ty = daimyouk_table[sect].kankei[house];
    daimyouk_kankei& yt = daimyouk_table[house].kankei[sect];
    if (ty.value < plat::rand_next() % JIIN_HENDOU_RAN + JIIN_HENDOU_KIJUN) {
        Atai_Kasan(&ty.value, 1, CAP);
        Atai_Kasan(&yt.value, 1, CAP);
    }
    if (plat::rand_next() % JIIN_HENDOU_RAN < ty.act_counter) {
        Atai_Gensan(&ty.act_counter, 1);
        Atai_Gensan(&yt.act_counter, 1);
    }
}

// value1 rises when it is below a random draw in [0, RAN); value2 falls when it is below such a
// draw, so small values of either move more often.
void Jiin_BushogKankei_Hendou(int8_t sect, int16_t group) {
    bushog_kankei_daimyou* slot = Slot(group, sect);
    if (slot == nullptr)
        return;
    if (slot->value1 < plat::rand_next() % JIIN_HENDOU_RAN)
        Atai_Kasan(&slot->value1, 1, CAP);
    if (slot->value2 < plat::rand_next() % JIIN_HENDOU_RAN)
        Atai_Gensan(&slot->value2, 1);
}

// Only a group at war qualifies. value1 minus value2 must exceed KIJUN plus a random draw, and
// then the kind is set to none directly, without a command.
bool Jiin_BushogWagi_Hantei(int8_t sect, int16_t group) {
    bushog_kankei_daimyou* slot = Slot(group, sect);
    if (slot == nullptr || slot->kind != KANKEI_KOUSEN)
        return false;
    const int d = static_cast<int>(slot->value1) - static_cast<int>(slot->value2);
    if (plat::rand_next() % JIIN_WAGI_HANTEI_RAN + JIIN_WAGI_HANTEI_KIJUN < d) {
        slot->kind = KANKEI_NASI;
        return true;
    }
    return false;
}

// Groups already tozama are skipped, a missing slot is traced, and only a group with no relation
// qualifies. It passes the same margin test as peace, then runs the command while a
// Bushog_Row_Scope is alive.
bool Jiin_Tozamaka_Hantei(int8_t sect, int16_t group) {
    if (!Bushog_Id_Valid(group) || bushog_table[group].state == BUSHOG_TOZAMA)
        return false;
    bushog_kankei_daimyou* slot = Slot(group, sect);
    if (slot == nullptr) {
        Debug_Trace_Out("Jiin_Tozamaka_Hantei", group, sect);
        return false;
    }
    if (slot->kind != KANKEI_NASI)
        return false;
    const int d = static_cast<int>(slot->value1) - static_cast<int>(slot->value2);
    if (plat::rand_next() % JIIN_WAGI_HANTEI_RAN + JIIN_WAGI_HANTEI_KIJUN >= d)
        return false;
    siji_sagyou.target2 = 1;
    Gaikou_Taisyou_BushoG_Set(group, daimyouk_table[sect].head);
    const Bushog_Row_Scope rows;
    sikou_calls.gaikou_exec(SOKUJI_TOZAMAKA);
    return true;
}

// Returns 0 when the two houses are not at war or either has an alliance. The margin is value
// minus act counter. On success the result is 2 for the player's house and 1 for any other.
int Jiin_Wagi_Hantei(int8_t sect, int8_t house) {
    if (!Daimyouk_Id_Valid(sect) || !Daimyouk_Id_Valid(house) || Kind(sect, house) != KANKEI_KOUSEN)
        return 0;
    if (Daimyouk_Kankei_Check(sect, KANKEI_DOUMEI) || Daimyouk_Kankei_Check(house, KANKEI_DOUMEI))
        return 0;
    const daimyouk_kankei& cell = daimyouk_table[sect].kankei[house];
    const int d = static_cast<int>(cell.value) - static_cast<int>(cell.act_counter);
    if (plat::rand_next() % JIIN_WAGI_HANTEI_RAN + JIIN_WAGI_HANTEI_KIJUN >= d)
        return 0;
    siji_sagyou.target2 = 1;
    Gaikou_Taisyou_Daimyouk_Set(house, daimyouk_table[sect].head);
    sikou_calls.gaikou_exec(GAIKOU_WAGI);
    return house == sys_joutai.player_house ? 2 : 1;
}
