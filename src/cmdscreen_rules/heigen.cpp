/*
 * Sets up where each general of a march draws his soldiers from. Heigen_Set releases the general's
 * old castle sources and takes his first three usable castles with a share of 0.
 * Siro_HeisiTeikyou_Get and Busyo_HeigenHeisuu_Get then scale a castle's garrison by its distance
 * and its share. The shared mark reinforcement_lent on siro_table keeps two generals from drawing
 * on one castle: the scans skip marked castles, and Release clears the mark. The panel checks
 * button availability, Senryaku_SetteiButton_Exec opens the matching list or slider, and its Yes
 * button totals the march through Busyo_SyutujinHeisuu_Keisan.
 */
#include "cmdscreen_rules/heigen.h"

#include <algorithm>
#include <span>

#include "cmdscreen_rules/senryaku_route.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_busyo_list.h"
#include "data/siro_route.h"

namespace {

// Source 0 is the general's own soldiers, so castle sources begin at slot 1.
constexpr int kSourcesFirstCastle = 1;
constexpr int kSourceHatamoto = 4;
constexpr int kSourceTyokuzoku = 5;
// The number of castles taken by default, and the number a general must hold more than before the
// peasant list opens.
constexpr int kDefaultCastles = 3;
// The holder codes whose castles give nothing to the house guard and the direct source.
constexpr bool Tyokuzoku_Fuka(int8_t holder) {
    return holder == 5 || holder == 6 || holder == 7;
}
// The set-up steps written to siji_sagyou.siji_step: the panel, the direct-castle list, the
// peasant list and the guard slider.
constexpr int8_t kStepPanel = 4;
constexpr int8_t kStepTyokuzoku = 6;
constexpr int8_t kStepNouhei = 7;
constexpr int8_t kStepHatamoto = 8;
// The distance used for a stationed general in place of the route distance.
constexpr int kStationedKyori = 100;
// The general list's visible rows; a longer list is scrolled back to the top after Yes.
constexpr int kListShown = 7;

// The castle the sources are measured to: the rally castle, or the battle's castle while the
// set-up serves a battle.
int16_t Measure() {
    // Both resume marks mean the set-up serves a battle, so distances run to the battle's castle.
    const int8_t mark = sys_joutai.strategy_resume;
    if (mark == SENRYAKU_SAIKAI_KAKUNIN || mark == SENRYAKU_SAIKAI_KIRIKAE)
        return kassen.kassen_siro;
    return siji_sagyou.rally_castle;
}

bool Reachable(int16_t castle) {
    const int16_t r = Measure();
    return Siro_Id_Valid(r) && Senryaku_Route_Yottu(castle, r, sys_joutai.player_house) == 1;
}

// A member of a group that is not of outside vassals marches at full strength.
bool Full_Strength(const busho& b) {
    return Bushog_Id_Valid(b.group) && bushog_table[b.group].state != BUSHOG_TOZAMA;
}

// Every castle slot from 1 onward is unmarked and emptied; slot 0 holds no castle.
void Release(busho& b) {
    for (int k = kSourcesFirstCastle; k < BUSHO_TROOP_SOURCE_MAX; ++k) {
        busho_troop_source& s = b.troop_sources[k];
        if (Siro_Set_Check(s.castle, "Busyo_Heigen_Init"))
            siro_table[s.castle].reinforcement_lent = 0;
        s = {SIRO_NONE, 0};
    }
}

void Siro_List_Clear() {
    std::fill(std::begin(siji_sagyou.castle_list), std::end(siji_sagyou.castle_list), SIRO_NONE);
    siji_sagyou.castle_count = 0;
}
void Siro_List_Add(int16_t castle) {
    // Additions past SIRO_MAX are dropped.
    if (siji_sagyou.castle_count < SIRO_MAX)
        siji_sagyou.castle_list[siji_sagyou.castle_count++] = castle;
}

// Negative counts give an empty span, and counts above the table size are cut to it.
std::span<const int16_t> Jike_Siro() {
    return {siji_kouho.own_castles,
            static_cast<size_t>(std::clamp<int>(siji_kouho.own_castle_count, 0, SIRO_MAX))};
}
std::span<const int16_t> Kouho_Busyo() {
    return {siji_kouho.generals,
            static_cast<size_t>(std::clamp<int>(siji_kouho.general_count, 0, BUSHO_MAX))};
}

int16_t Head_Of(int8_t house) {
    return Daimyouk_Check(house, "Senryaku_TyokuzokuButton_Check") ? daimyouk_table[house].head : BUSHO_NONE;
}

// The peasant castles of the general: those usable now (free and within reach), and all he holds.
struct NouheiKazu {
    int usable = 0;
    int held = 0;
};
template <typename Each>
NouheiKazu Nouhei_Scan(int16_t general, Each each) {
    // held counts every castle whose lord is the general; usable counts only the unmarked,
    // reachable ones, and each is passed to the callback.
    NouheiKazu n;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.lord != general)
            continue;
        ++n.held;
        if (s.reinforcement_lent != 1 && Reachable(c)) {
            ++n.usable;
            each(c);
        }
    }
    return n;
}

bool Nouhei_Opens(const NouheiKazu& n) {
    // For example, holding 4 castles with 1 usable opens the list, while holding 3 never does,
    // because 3 are taken by default.
    return n.usable > 0 && n.held > kDefaultCastles;
}

// A direct castle of the head usable as source 5.
template <typename Each>
void Tyokuzoku_Scan(int16_t head, bool mark_taken, Each each) {
    for (int16_t c : Jike_Siro()) {
        if (!Siro_Check(c, "Senryaku_TyokuzokuSiroList_Make"))
            continue;
        const siro& s = siro_table[c];
        if (head == BUSHO_NONE || s.lord != head || s.reinforcement_lent != 0)
            continue;
        // With mark_taken set, Siro_TyokuzokuAki_Check first marks the direct castles used by
        // engaged candidates, so the scan has side effects on siro_table.
        if (mark_taken && Siro_TyokuzokuAki_Check(c) != 1)
            continue;
        // The callback returns true to stop the scan after the current castle.
        if (Reachable(c) && each(c))
            return;
    }
}

void Heigen_Set(int16_t general) {
    busho& b = busho_table[general];
    Release(b);
    // A stationed general keeps no castle sources.
    if (b.stationed != 1) {
        int k = kSourcesFirstCastle;
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            siro& s = siro_table[c];
            if (s.reinforcement_lent != 0 || s.lord != general || !Reachable(c))
                continue;
            // A castle taken by default gives nothing until its share is raised on the panel.
            s.march_mark = 0;
            if (k <= kDefaultCastles) {
                // Because the share was just set to 0, this call gives 0 soldiers for the castle.
                b.troop_sources[k++] = {c, Siro_HeisiTeikyou_Get(c)};
                s.reinforcement_lent = 1;
            }
        }
    }
    // Source 0 is measured to the attack castle, not to the rally castle.
    b.troop_sources[0] = {SIRO_NONE, Busyo_HeigenHeisuu_Get(0, general, siji_sagyou.attack_castle)};
    b.troop_sources[kSourceHatamoto] = {SIRO_NONE, 0};
    b.troop_sources[kSourceTyokuzoku] = {SIRO_NONE, 0};
}

uint8_t& Button_State(heigen_button button) {
    // Buttons 1 to 3 map to slots 4 to 6.
    return gamen_work.button_pressed[4 + button - 1];
}

}  // namespace

void Busyo_Heigen_Init(int16_t general) {
    if (!Busho_Check(general, "Busyo_Heigen_Init"))
        return;
    const int row = siji_sagyou.chosen_row;
    // A row outside the selection array is treated as not selected.
    if (row >= 0 && row < static_cast<int>(std::size(siji_sagyou.gyou_sentaku)) &&
        siji_sagyou.busyo_list[row] == general && siji_sagyou.gyou_sentaku[row] == 1)
        return;
    Heigen_Set(general);
}

void Busyo_Heigen_Reset(int16_t general) {
    if (Busho_Check(general, "Busyo_Heigen_Reset"))
        Heigen_Set(general);
}

uint16_t Siro_HeisiTeikyou_Get(int16_t castle) {
    if (!Siro_Check(castle, "Siro_HeisiTeikyou_Get"))
        return 0;
    const siro& s = siro_table[castle];
    const uint32_t r = Siro_Route_Kyori(castle, Measure(), sys_joutai.player_house);
    // The distance is capped at 50, so the garrison keeps 100 − 2r percent, but never less than 0.
    // The share (0, 1 or 2) then halves it: for example, a garrison of 1000 at distance 10 with
    // share 1 gives 800, then 400.
    uint32_t v = s.garrison * (100 - 2 * std::min<uint32_t>(r, 50)) / 100;
    v = v * s.march_mark / 2;
    // The result is floored to tens and capped at UINT16_MAX.
    return static_cast<uint16_t>(std::min<uint32_t>(v / 10 * 10, UINT16_MAX));
}

uint16_t Busyo_HeigenHeisuu_Get(int kind, int16_t general, int16_t castle) {
    if (!Busho_Check(general, "Busyo_HeigenHeisuu_Get") ||
        !Id_Check(kind >= 0 && kind < BUSHO_TROOP_SOURCE_MAX, kind, "Busyo_HeigenHeisuu_Get"))
        return 0;
    busho& b = busho_table[general];
    const bool full = Full_Strength(b);
    if (kind == 0) {
        const uint32_t base = Busyo_HeiGoukei_Get(general, 0);
        // Source 0 is the general's own total, cut to 90% for a member of an outside-vassal group
        // or a general with no valid group.
        return static_cast<uint16_t>(base * (full ? 100 : 90) / 100);
    }
    busho_troop_source& src = b.troop_sources[kind];
    // A source castle that fails the check is cleared in the general's record, so later calls see
    // no castle.
    if (src.castle != SIRO_NONE && !Siro_Check(src.castle, "Busyo_HeigenHeisuu_Get"))
        src.castle = SIRO_NONE;
    if (src.castle == SIRO_NONE)
        return 0;
    const siro& s = siro_table[src.castle];
    const int r = b.stationed == 1 ? kStationedKyori : Siro_Route_Kyori(src.castle, castle, b.house);
    if (!Senryaku_Kyori_Ok(r))
        return 0;
    // For example, a garrison of 1000 at distance 10 gives 800. With share 2 it stays 800, and at
    // kind 1 with full strength it becomes 800 × 90 / 100 = 720.
    uint32_t v = s.garrison * static_cast<uint32_t>(100 - 2 * r) / 100;
    if ((kind == kSourceHatamoto || kind == kSourceTyokuzoku) && Tyokuzoku_Fuka(s.holder_code))
        return 0;
    v = v * s.march_mark / 2;
    const uint32_t bonus = full ? 20 : 0;
    // The house guard keeps 90%, while other castle sources keep 70%; full strength adds 20 points
    // to either.
    v = v * ((kind == kSourceHatamoto ? 90 : 70) + bonus) / 100;
    return static_cast<uint16_t>(std::min<uint32_t>(v, UINT16_MAX));
}

void Busyo_SyutujinHeisuu_Keisan(int16_t general) {
    if (!Busho_Check(general, "Busyo_SyutujinHeisuu_Keisan"))
        return;
    busho& b = busho_table[general];
    uint32_t total = 0;
    for (const busho_troop_source& s : b.troop_sources) {
        // Each source is rounded up to a hundred, so 150 becomes 200 and 0 stays 0; the sum
        // saturates at HEIGEN_GOUKEI_MAX.
        const uint32_t rounded = (s.soldiers + 99u) / 100u * 100u;
        total = total + rounded <= HEIGEN_GOUKEI_MAX ? total + rounded : HEIGEN_GOUKEI_MAX;
    }
    b.march_soldiers = static_cast<uint16_t>(total);
    siji_sagyou.leader_or_pay = static_cast<uint8_t>(Senryaku_SyutujinHiyou_Get(0));
    // The yes/no flag is set only when the march cost result is 1.
    hai_iie_flag = siji_sagyou.leader_or_pay == 1 ? 1 : 0;
    siji_sagyou.siji_step = kStepPanel;
    Siji_Cost_Keisan();
}

int Senryaku_NouheiButton_Check(int16_t general) {
    if (!Busho_Check(general, "Senryaku_NouheiButton_Check"))
        return 0;
    // The empty callback lets the test count castles without building the list.
    return Nouhei_Opens(Nouhei_Scan(general, [](int16_t) {})) ? 1 : 0;
}

int Senryaku_TyokuzokuButton_Check() {
    return Senryaku_TyokuzokuButton_Check(sys_joutai.player_house);
}

int Senryaku_TyokuzokuButton_Check(int8_t house) {
    bool found = false;
    // The callback returns true, so the scan stops at the first usable castle.
    Tyokuzoku_Scan(Head_Of(house), false, [&found](int16_t) { return found = true; });
    return found ? 1 : 0;
}

int Senryaku_HatamotoButton_Check(int16_t general) {
    const int8_t house = sys_joutai.player_house;
    if (!Busho_Check(general, "Senryaku_HatamotoButton_Check") ||
        !Daimyouk_Check(house, "Senryaku_HatamotoButton_Check"))
        return 0;
    const busho& b = busho_table[general];
    // A general who already holds at least 100 guard soldiers can always reopen the slider.
    if (b.troop_sources[kSourceHatamoto].soldiers >= HEIGEN_HATAMOTO_MIN)
        return 1;
    const uint32_t pool = daimyouk_table[house].keikaku.guard_pool;
    if (pool < HEIGEN_HATAMOTO_MIN)
        return 0;
    // The slider maximum is the pool, capped at 100 per rank: for example, a pool of 250 at rank 2
    // gives 200, so the button opens, while rank 0 gives 0 and it does not.
    gamen_work.slider_max = std::min<uint32_t>(pool, HEIGEN_HATAMOTO_MIN * b.rank);
    return gamen_work.slider_max >= HEIGEN_HATAMOTO_MIN ? 1 : 0;
}

void Senryaku_SetteiButton_Check() {
    for (heigen_button k : {HEIGEN_BUTTON_NOUHEI, HEIGEN_BUTTON_TYOKUZOKU, HEIGEN_BUTTON_HATAMOTO})
        Button_State(k) = HEIGEN_BUTTON_FUKA;
    const int16_t g = siji_sagyou.panel_general;
    if (!Busho_Check(g, "Senryaku_SetteiButton_Check") || busho_table[g].stationed == 1)
        return;
    const auto state = [](int ok) { return ok == 1 ? HEIGEN_BUTTON_KANOU : HEIGEN_BUTTON_FUKA; };
    Button_State(HEIGEN_BUTTON_NOUHEI) = state(Senryaku_NouheiButton_Check(g));
    const int8_t house = busho_table[g].house;
    const bool own = house == sys_joutai.player_house;
    Button_State(HEIGEN_BUTTON_TYOKUZOKU) =
        state(own ? Senryaku_TyokuzokuButton_Check() : Senryaku_TyokuzokuButton_Check(house));
    // The guard button is tested only for the player's own house; for other houses it stays
    // unavailable.
    if (own)
        Button_State(HEIGEN_BUTTON_HATAMOTO) = state(Senryaku_HatamotoButton_Check(g));
}

void Senryaku_NouheiSiroList_Make(int16_t general) {
    Siro_List_Clear();
    if (!Busho_Check(general, "Senryaku_NouheiSiroList_Make"))
        return;
    const NouheiKazu n = Nouhei_Scan(general, Siro_List_Add);
    // When the list does not open, it stays filled but the step is unchanged.
    if (!Nouhei_Opens(n))
        return;
    siji_sagyou.castle_top = 0;
    siji_sagyou.siji_step = kStepNouhei;
}

void Senryaku_TyokuzokuSiroList_Make() {
    Senryaku_TyokuzokuSiroList_Make(sys_joutai.player_house);
}

void Senryaku_TyokuzokuSiroList_Make(int8_t house) {
    Siro_List_Clear();
    Tyokuzoku_Scan(Head_Of(house), true, [](int16_t c) {
        Siro_List_Add(c);
        return false;
    });
    // The step changes only when some castle was listed.
    if (siji_sagyou.castle_count > 0)
        siji_sagyou.siji_step = kStepTyokuzoku;
}

int Siro_TyokuzokuAki_Check(int16_t castle) {
    if (!Siro_Check(castle, "Siro_TyokuzokuAki_Check"))
        return 0;
    for (int16_t g : Kouho_Busyo()) {
        // Only candidates marked as engaged have their direct castle marked in use.
        if (!Busho_Check(g, "Siro_TyokuzokuAki_Check") || busho_table[g].engaged != 1)
            continue;
        const int16_t c = busho_table[g].troop_sources[kSourceTyokuzoku].castle;
        if (Siro_Set_Check(c, "Siro_TyokuzokuAki_Check") && siro_table[c].reinforcement_lent == 0)
            siro_table[c].reinforcement_lent = 1;
    }
    // Returns 1 for a castle still free after that marking.
    return siro_table[castle].reinforcement_lent != 1 ? 1 : 0;
}

void Senryaku_SetteiButton_Exec(heigen_button button) {
    const int16_t g = siji_sagyou.panel_general;
    const int8_t house = sys_joutai.player_house;
    if (Busho_Check(g, "Senryaku_SetteiButton_Click") &&
        Daimyouk_Check(house, "Senryaku_SetteiButton_Click")) {
        busho& b = busho_table[g];
        switch (button) {
            case HEIGEN_BUTTON_NOUHEI:
                Senryaku_NouheiSiroList_Make(g);
                break;
            case HEIGEN_BUTTON_TYOKUZOKU:
                if (b.house == house)
                    Senryaku_TyokuzokuSiroList_Make();
                else
                    Senryaku_TyokuzokuSiroList_Make(b.house);
                break;
            case HEIGEN_BUTTON_HATAMOTO: {
                gamen_work.slider_pos = 0;
                uint32_t& pool = daimyouk_table[house].keikaku.guard_pool;
                uint16_t& held = b.troop_sources[kSourceHatamoto].soldiers;
                bool open = held >= HEIGEN_HATAMOTO_MIN;
                if (!open && pool >= HEIGEN_HATAMOTO_MIN) {
                    gamen_work.slider_max = std::min<uint32_t>(pool, HEIGEN_HATAMOTO_MIN * b.rank);
                    open = gamen_work.slider_max >= HEIGEN_HATAMOTO_MIN;
                }
                // The guard he holds goes back to the pool while the slider hands it out anew.
                if (open) {
                    pool += held;
                    b.march_soldiers =
                        static_cast<uint16_t>(b.march_soldiers > held ? b.march_soldiers - held : 0);
                    held = 0;
                    siji_sagyou.siji_step = kStepHatamoto;
                }
                // The slider position and amount are reset even when the slider does not open.
                gamen_work.slider_amount = 0;
                break;
            }
            case HEIGEN_BUTTON_KETTEI:
                Busyo_SyutujinHeisuu_Keisan(g);
                // A list longer than its visible rows goes back to the top.
                if (siji_sagyou.busyo_kazu > kListShown)
                    siji_sagyou.busyo_top = 0;
                break;
        }
    }
    // This runs even when the general or house check failed.
    for (heigen_button k : {HEIGEN_BUTTON_NOUHEI, HEIGEN_BUTTON_TYOKUZOKU, HEIGEN_BUTTON_HATAMOTO}) {
        if (Button_State(k) == HEIGEN_BUTTON_OSARE)
            Button_State(k) = HEIGEN_BUTTON_KANOU;
    }
}
