// The set-up panel of one member of a march: his row opens it; the share of each source castle, the
// peasant and house-direct castles chosen from their lists, the house guard set with the slider,
// and the panel's own buttons.
#include <algorithm>
#include <cstdint>

#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "screens_military/syutujin_gamen.h"
#include "ui/hit_rect.h"

namespace {

// The byte size of gyou_sentaku, used to cap member-row indices so a row never indexes past the
// mark array.
constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
// Indices into troop_sources: 4 is the house guard filled by the slider, 5 the house-direct
// castle.
constexpr int kSourceHatamoto = 4;
constexpr int kSourceTyokuzoku = 5;
// The share buttons' sources, and the pressed flag each keeps in gamen_work.button_pressed[0..3].
constexpr int kWariaiSources[4] = {1, 2, 3, 5};
// A castle's march_mark cycles through this many share values: each acted release adds one modulo
// 3, so 2 becomes 0.
constexpr uint8_t kWariaiKazu = 3;
// slider_pos is the pointer's x less this origin, so a pointer at x 600 gives 104.
constexpr int16_t kSliderOrigin = 496;
// Set-up marks of the member rows: set up, and set up with more soldiers than the road carries.
constexpr uint8_t kMarkSettei = 1;
constexpr uint8_t kMarkKoeru = 2;

// Button value b uses element b + 3, which stays clear of the share buttons' elements 0 to 3 as
// long as b is at least 1.
uint8_t& Button_State(heigen_button b) {
    return gamen_work.button_pressed[4 + b - 1];
}

// Null when panel_general fails Busho_Check; every caller returns on null.
busho* Panel_Busyo() {
    const int16_t g = siji_sagyou.panel_general;
    return Busho_Check(g, "Senryaku_SetteiPanel") ? &busho_table[g] : nullptr;
}

// The castle sources' soldiers at their shares, measured to the rally castle.
void Wariai_Keisan(busho& b) {
    // Only the share sources with a castle are refreshed; sources 0 and 4 keep their counts.
    for (int k : kWariaiSources) {
        busho_troop_source& s = b.troop_sources[k];
        if (s.castle != SIRO_NONE)
            s.soldiers = Siro_HeisiTeikyou_Get(s.castle);
    }
}

// A castle taken as a source: in use, share 0, its soldiers at that share.
busho_troop_source Siro_Toru(int16_t castle) {
    // There is no id check here: callers pass only a castle returned by Siro_Row, which has passed
    // Siro_Check.
    siro& s = siro_table[castle];
    s.reinforcement_lent = 1;
    s.march_mark = 0;
    return {castle, Siro_HeisiTeikyou_Get(castle)};
}

// SIRO_NONE and ids failing Siro_Check are skipped, so an empty source slot can be passed straight
// in.
void Siro_Hanasu(int16_t castle) {
    if (castle != SIRO_NONE && Siro_Check(castle, "Senryaku_SetteiPanel")) {
        siro_table[castle].reinforcement_lent = 0;
        siro_table[castle].march_mark = 0;
    }
}

// The buttons and the command cost are recomputed before returning to step 5, so the panel shows
// the new source.
void Panel_Modoru() {
    Senryaku_SetteiButton_Check();
    Siji_Cost_Keisan();
    siji_sagyou.siji_step = SYUTUJIN_STEP_PANEL;
}

// The castle row of a source list under the pointer, released.
int16_t Siro_Row() {
    // While drag[0] is nonzero, no row acts.
    if (gamen_work.drag[0] != 0)
        return SIRO_NONE;
    const int row = senryaku::Gyou_Get(SENRYAKU_SIRO_X0, SENRYAKU_SIRO_X1, siji_sagyou.castle_top,
                                       siji_sagyou.castle_count);
    // The row is bounded by SIRO_MAX before castle_list is indexed with it.
    if (row < 0 || row >= SIRO_MAX)
        return SIRO_NONE;
    if (senryaku::Osare()) {
        click_oto_flag = 1;
        return SIRO_NONE;
    }
    const int16_t c = siji_sagyou.castle_list[row];
    if (!Siro_Check(c, "Senryaku_SetteiPanel"))
        return SIRO_NONE;
    // chosen_castle holds the list row, not the castle id.
    siji_sagyou.chosen_castle = static_cast<int16_t>(row);
    return c;
}

// The house guard's Yes: the amount taken from the pool, the row marked when the road to the rally
// castle carries fewer soldiers than the sources give, the march total recomputed.
void Hatamoto_Kettei() {
    busho* b = Panel_Busyo();
    const int8_t house = sys_joutai.player_house;
    if (b == nullptr || !Daimyouk_Check(house, "Senryaku_Kettei_Click"))
        return;
    busho_troop_source& guard = b->troop_sources[kSourceHatamoto];
    // Capped at 65535 because guard.soldiers is stored as a 16-bit value below.
    const uint32_t amount = std::min<uint32_t>(gamen_work.slider_amount, UINT16_MAX);
    uint32_t& pool = daimyouk_table[house].keikaku.guard_pool;
    // The guard's previous soldiers go back to the pool before the new amount is taken, computed
    // in 64 bits so nothing wraps. For example, pool 1000, old 300 and new 500 give 800; a
    // negative result is stored as 0.
    const int64_t left = static_cast<int64_t>(pool) + guard.soldiers - amount;
    pool = static_cast<uint32_t>(std::max<int64_t>(left, 0));
    guard.soldiers = static_cast<uint16_t>(amount);
    // An amount of 0 empties the guard slot.
    guard.castle = amount != 0 ? daimyouk_table[house].main_castle : SIRO_NONE;
    uint32_t total = 0;
    // Sources 1 onward are summed, each rounded up to a hundred (250 counts 300, 1 counts 100).
    // Once total plus the raw count would pass HEIGEN_GOUKEI_MAX, the total is set to that
    // maximum.
    for (int k = 1; k < BUSHO_TROOP_SOURCE_MAX; ++k) {
        const uint32_t v = b->troop_sources[k].soldiers;
        total = total + v < HEIGEN_GOUKEI_MAX + 1 ? total + (v + 99u) / 100u * 100u : HEIGEN_GOUKEI_MAX;
    }
    const int16_t target = siji_sagyou.attack_castle;
    const int16_t rally = siji_sagyou.rally_castle;
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, kMarkCells);
    const int16_t g = siji_sagyou.panel_general;
    // The index of the panel general in busyo_list; it equals n when he is absent, and then no
    // mark changes.
    const int row = static_cast<int>(std::find(siji_sagyou.busyo_list, siji_sagyou.busyo_list + n, g) -
                                     siji_sagyou.busyo_list);
    if (row < n && rally != SIRO_NONE && Siro_Check(target, "Senryaku_Kettei_Click")) {
        // Only the target's link to the rally castle decides the mark: kMarkKoeru when its
        // road_value is below the total, otherwise 0. If the rally castle is not a neighbour, the
        // mark stays as it was.
        for (const siro_rinsetu& l : siro_table[target].rinsetu) {
            if (l.neighbour == rally)
                siji_sagyou.gyou_sentaku[row] = l.road_value < total ? kMarkKoeru : 0;
        }
    }
    // The general's march soldiers are recomputed from the changed sources before the step and
    // cost are updated.
    Busyo_SyutujinHeisuu_Keisan(g);
    siji_sagyou.siji_step = SYUTUJIN_STEP_PANEL;
    Siji_Cost_Keisan();
}

}  // namespace

void Senryaku_SyutujinList_Click() {
    if (gamen_work.drag[0] != 0)
        return;
    // busyo_kazu is capped at kMarkCells so the row can index gyou_sentaku.
    const int row = senryaku::Gyou_Get(SENRYAKU_KOUHO_X0, SENRYAKU_KOUHO_X1, siji_sagyou.busyo_top,
                                       std::min<int>(siji_sagyou.busyo_kazu, kMarkCells));
    if (row < 0)
        return;
    // In the second strategy phase the members march as they stand.
    if (sys_joutai.second_strategy == 1)
        return;
    // The press only sounds the click; the release opens the panel.
    if (senryaku::Osare()) {
        click_oto_flag = 1;
        return;
    }
    const int16_t g = siji_sagyou.busyo_list[row];
    if (!Busho_Check(g, "Senryaku_SyutujinList_Click"))
        return;
    // Clears the share buttons' pressed flags so a press from an earlier panel cannot act in this
    // one.
    for (int i = 0; i < 4; ++i)
        gamen_work.button_pressed[i] = 0;
    siji_sagyou.chosen_row = static_cast<int16_t>(row);
    siji_sagyou.panel_general = g;
    // The general's sources are initialised, the three source buttons are made available, and then
    // Senryaku_SetteiButton_Check runs over them.
    Busyo_Heigen_Init(g);
    for (heigen_button k : {HEIGEN_BUTTON_NOUHEI, HEIGEN_BUTTON_TYOKUZOKU, HEIGEN_BUTTON_HATAMOTO})
        Button_State(k) = HEIGEN_BUTTON_KANOU;
    Senryaku_SetteiButton_Check();
    // Rows unmarked or marked over the road become kMarkSettei; any other mark value is kept.
    if (siji_sagyou.gyou_sentaku[row] == 0 || siji_sagyou.gyou_sentaku[row] == kMarkKoeru)
        siji_sagyou.gyou_sentaku[row] = kMarkSettei;
    Siji_Cost_Keisan();
    siji_sagyou.siji_step = SYUTUJIN_STEP_PANEL;
}

void Senryaku_Wariai_Click() {
    busho* b = Panel_Busyo();
    if (b == nullptr)
        return;
    for (int i = 0; i < 4; ++i) {
        const int k = kWariaiSources[i];
        // For example, k = 3 gives a band from y 432 to 452.
        const int top = SYUTUJIN_WARIAI_Y0 + SYUTUJIN_GEN_PITCH * k;
        const bool on = In_Range(mouse_joutai.x, SYUTUJIN_WARIAI_X0, SYUTUJIN_WARIAI_X1) &&
                        In_Range(mouse_joutai.y, top, top + SYUTUJIN_WARIAI_H);
        // On a press, each of the four buttons records whether the pointer is over it; during a
        // drag the flags are left unchanged.
        if (senryaku::Osare()) {
            if (siji_sentaku.drag_flag != 1)
                gamen_work.button_pressed[i] = on ? 1 : 0;
            if (on)
                click_oto_flag = 1;
            continue;
        }
        // Each flag is read and then cleared, so a release acts at most once per press.
        const bool pressed = gamen_work.button_pressed[i] == 1;
        gamen_work.button_pressed[i] = 0;
        const int16_t c = b->troop_sources[k].castle;
        // A general stationed at another castle brings none of his castles' soldiers.
        if (!on || !pressed || c == SIRO_NONE || b->stationed == 1 || !Siro_Check(c, "Senryaku_Wariai_Click"))
            continue;
        siro& s = siro_table[c];
        // Advances this castle's share, then refreshes the soldiers of every share source.
        s.march_mark = static_cast<uint8_t>((s.march_mark + 1) % kWariaiKazu);
        Wariai_Keisan(*b);
    }
}

void Senryaku_TyokuzokuSiro_Click() {
    busho* b = Panel_Busyo();
    const int16_t c = Siro_Row();
    if (b == nullptr || c == SIRO_NONE)
        return;
    busho_troop_source& direct = b->troop_sources[kSourceTyokuzoku];
    // The old direct castle is freed first so its lent mark does not stay set.
    Siro_Hanasu(direct.castle);
    direct = Siro_Toru(c);
    Panel_Modoru();
}

void Senryaku_NouheiSiro_Click() {
    busho* b = Panel_Busyo();
    const int16_t c = Siro_Row();
    if (b == nullptr || c == SIRO_NONE)
        return;
    // The three newest castles stay, the oldest first.
    busho_troop_source* s = b->troop_sources;
    // Slot 1's castle is freed and the rest shift down: with A, B, C and a new D, the slots become
    // B, C, D and A is freed.
    Siro_Hanasu(s[1].castle);
    s[1] = s[2];
    s[2] = s[3];
    s[3] = Siro_Toru(c);
    Panel_Modoru();
}

void Senryaku_Hatamoto_Drag() {
    const bool band = senryaku::On(SYUTUJIN_SLIDER_BAND);
    if (senryaku::Osare()) {
        // A press outside a drag takes hold only when it lands in the band.
        if (siji_sentaku.drag_flag != 1)
            gamen_work.slider_held = band ? 1 : 0;
        // While held in the band, the position follows the pointer; leaving the band drops the
        // hold.
        if (gamen_work.slider_held == 1 && band)
            gamen_work.slider_pos = static_cast<int16_t>(mouse_joutai.x - kSliderOrigin);
        else
            gamen_work.slider_held = 0;
        return;
    }
    // A release inside the band while held sets the final position; the hold is always cleared.
    if (gamen_work.slider_held == 1 && band)
        gamen_work.slider_pos = static_cast<int16_t>(mouse_joutai.x - kSliderOrigin);
    gamen_work.slider_held = 0;
}

void Senryaku_SetteiButton_Click() {
    struct button {
        heigen_button id;
        Hit_Rect at;
    };
    static constexpr button kButtons[] = {
        {HEIGEN_BUTTON_NOUHEI, SYUTUJIN_NOUHEI_BUTTON},
        {HEIGEN_BUTTON_TYOKUZOKU, SYUTUJIN_TYOKUZOKU_BUTTON},
        {HEIGEN_BUTTON_HATAMOTO, SYUTUJIN_HATAMOTO_BUTTON},
    };
    const bool hai = senryaku::On(SYUTUJIN_PANEL_HAI);
    if (senryaku::Osare()) {
        if (siji_sentaku.drag_flag == 1)
            return;
        for (const button& b : kButtons) {
            uint8_t& state = Button_State(b.id);
            // Disabled buttons keep their state through presses.
            if (state == HEIGEN_BUTTON_FUKA)
                continue;
            state = senryaku::On(b.at) ? HEIGEN_BUTTON_OSARE : HEIGEN_BUTTON_KANOU;
            if (state == HEIGEN_BUTTON_OSARE)
                click_oto_flag = 1;
        }
        gamen_work.yes_pressed = hai ? 1 : 0;
        return;
    }
    if (siji_sentaku.drag_flag == 1)
        return;
    for (const button& b : kButtons) {
        // A release over a pressed source button runs it. If that opened a castle list (step 6 or
        // 7), the list is scrolled to the top and its thumb recomputed.
        if (Button_State(b.id) == HEIGEN_BUTTON_OSARE && senryaku::On(b.at)) {
            Senryaku_SetteiButton_Exec(b.id);
            if (siji_sagyou.siji_step == SYUTUJIN_STEP_NOUHEI ||
                siji_sagyou.siji_step == SYUTUJIN_STEP_TYOKUZOKU) {
                siji_sagyou.castle_top = 0;
                Senryaku_ListThumb_Set(SYUTUJIN_LIST_GENSIRO, siji_sagyou.castle_count);
            }
            return;
        }
    }
    // A release elsewhere returns any pressed source button to available.
    for (const button& b : kButtons) {
        if (Button_State(b.id) == HEIGEN_BUTTON_OSARE)
            Button_State(b.id) = HEIGEN_BUTTON_KANOU;
    }
    const bool pressed = gamen_work.yes_pressed == 1;
    gamen_work.yes_pressed = 0;
    // Yes runs only when it was pressed earlier and released over it.
    if (hai && pressed)
        Senryaku_SetteiButton_Exec(HEIGEN_BUTTON_KETTEI);
}

// Public entry for Yes at step 8; the work is done in Hatamoto_Kettei.
void Senryaku_Hatamoto_Kettei() {
    Hatamoto_Kettei();
}
