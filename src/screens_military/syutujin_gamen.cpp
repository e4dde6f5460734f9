// 出陣's steps 0 to 4 and 9: the target province and castle on the map, the warning before an
// attack on a house bound to ours, the rally castle, the members marked, and Yes (the members
// fixed, then the army filed). 援軍要請 shares the province, the house list and Yes.
#include "screens_military/syutujin_gamen.h"

#include <algorithm>
#include <cstring>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_hit.h"
#include "map/map_view.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/senryaku_engun_gamen.h"
#include "screens_military/syutujin_kettei.h"
#include "ui/list_window.h"

namespace {

constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
// The leader test over the marked rows, lent generals left out.
constexpr int kSoudaisyouMarked = 12;

int8_t Meirei() {
    return sys_joutai.meirei_bangou;
}

// The press only sounds the click; the release acts.
bool Press_Only() {
    if (senryaku::Osare()) {
        click_oto_flag = 1;
        return true;
    }
    return false;
}

int Marks_Count(int count) {
    const int n = std::clamp(count, 0, kMarkCells);
    int marked = 0;
    for (int i = 0; i < n; ++i) {
        if (siji_sagyou.gyou_sentaku[i] != 0)
            ++marked;
    }
    return marked;
}

void Marks_Clear() {
    gunbi::Marks_Clear();
    siji_sagyou.mark_count = 0;
}

// The castle under the pointer on the map of the province shown, as a row of the castle list.
int Map_Siro_Row() {
    const int16_t c = Map_Siro_HitTest(mouse_joutai.x, mouse_joutai.y, map_gamen.current_province);
    if (c == SIRO_NONE)
        return -1;
    return gunbi::Index_Of(siji_sagyou.castle_list, siji_sagyou.castle_count, SIRO_MAX, c);
}

void Province_Map_Load(int16_t castle) {
    if (!Siro_Check(castle, "Senryaku_Map"))
        return;
    Map_BunkatuZu_Select(castle);
    Map_Kuni_Load(siro_table[castle].province);
}

// The rally castles of the target, their thumb, step 2.
void Syuuketu_Open() {
    Senryaku_SyuuketuSiro_Make(siji_sagyou.attack_castle);
    gamen_flag.siro_mark_mode = SYUTUJIN_SIRO_MARK_SYUUKETU;
    Senryaku_ListThumb_Set(SYUTUJIN_LIST_SYUUKETU, siji_sagyou.castle_count);
    siji_sagyou.castle_top = 0;
    siji_sagyou.siji_step = SYUTUJIN_STEP_SYUUKETU;
}

// 出陣's general list: a row toggles its mark, at most twelve; Yes stays off without a leader.
void Syutujin_Busyo_Row(int row) {
    if (siji_sagyou.gyou_sentaku[row] != 0)
        siji_sagyou.gyou_sentaku[row] = 0;
    else if (Senryaku_SentakuKazu_Check() == 1)
        siji_sagyou.gyou_sentaku[row] = 1;
    const int marked = Marks_Count(siji_sagyou.busyo_kazu);
    siji_sagyou.mark_count = static_cast<int16_t>(marked);
    if (marked <= SYUTUJIN_NINZUU_MAX) {
        siji_sagyou.leader_or_pay = static_cast<uint8_t>(Busyo_SoudaisyouList_Check(kSoudaisyouMarked));
        hai_iie_flag = siji_sagyou.leader_or_pay;
    }
}

// Yes at step 4: the march paid and the army filed; the strategy set-up closes, or the battle that
// opened it goes on.
void Syutujin_Kettei() {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Senryaku_Kettei_Click"))
        return;
    int32_t& money = daimyouk_table[house].money;
    if (siji_kouho.money_cost > money)
        return;
    const uint32_t cost = Senryaku_SyutujinHiyou_Get(1);
    money = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(money) - cost, 0));
    Gun_Slot_Set();
    const uint8_t resume = sys_joutai.strategy_resume;
    if (resume == SENRYAKU_SAIKAI_KAKUNIN) {
        // The battle's announcement goes on in the state that opened the set-up.
        sys_joutai.game_state = sys_joutai.strategy_state;
        siji_sentaku.meirei_bangou_jikkou = 0;
        map_gamen.view_kind = MAP_VIEW_KUNI;
        return;
    }
    Senryaku_Syutujin_Cancel();
    map_gamen.view_kind = MAP_VIEW_KUNI;
    if (resume == SENRYAKU_SAIKAI_NASI)
        Gamen_Sentaku_Init();
}

}  // namespace

void Senryaku_ListThumb_Set(uint8_t kind, int16_t count) {
    const List_Kind_Data* k = List_Kind_Get(kind);
    if (k != nullptr)
        List_ScrollThumb_Keisan(kind, k->bar_x, k->geometry_top, k->geometry_bottom, count);
}

void Senryaku_Kuni_Click() {
    const uint8_t hit = Map_Kuni_HitTest();
    if (hit == MAP_KUNI_NASI || !Kuni_Id_Valid(hit))
        return;
    const int row = gunbi::Index_Of(siji_sagyou.province_list, siji_sagyou.province_count, KUNI_MAX + 1,
                                    static_cast<int8_t>(hit));
    if (row < 0 || Press_Only())
        return;
    const int8_t p = static_cast<int8_t>(hit);
    siji_sagyou.chosen_province = static_cast<uint8_t>(row);
    if (Meirei() == SENRYAKU_MEIREI_ENGUN_IRAI) {
        Kuni_Sentaku_Set(0, p);
        Senryaku_EngunKuni_Kettei();
        return;
    }
    gamen_flag.kuni = hit;
    Kuni_Sentaku_Set(gamen_work.dialog_phase, p);
    Senryaku_KougekiSiro_Make(p);
    siji_sagyou.castle_top = 0;
    // No warning answered yet for the targets of this province.
    siji_sagyou.relation_class = KANKEI_CLASS_NASI;
    siji_sagyou.siji_step = SYUTUJIN_STEP_KOUGEKI;
    gunbi::Siro_Mark_On(SYUTUJIN_SIRO_MARK_KOUGEKI);
}

void Senryaku_KougekiSiro_Click() {
    const int row = Map_Siro_Row();
    const int16_t castle = gunbi::Siro_At(siji_sagyou.castle_list, siji_sagyou.castle_count, row);
    if (castle == SIRO_NONE || Press_Only())
        return;
    siji_sagyou.chosen_castle = static_cast<int16_t>(row);
    Gamen_Sentaku_Set(0, castle);
    const uint8_t p = siro_table[castle].province;
    if (p != map_gamen.current_province) {
        Map_Kuni_Load(p);
        const int prow = gunbi::Index_Of(siji_sagyou.province_list, siji_sagyou.province_count, KUNI_MAX + 1,
                                         static_cast<int8_t>(p));
        if (prow >= 0)
            siji_sagyou.chosen_province = static_cast<uint8_t>(prow);
    }
    siji_sagyou.attack_castle = castle;
    siji_sagyou.relation_class = Siro_KankeiCode_Get(castle);
    if (siji_sagyou.relation_class == KANKEI_CLASS_NASI)
        Syuuketu_Open();
    else
        siji_sagyou.siji_step = SYUTUJIN_STEP_KAKUNIN;
}

void Senryaku_KougekiKakunin_Click() {
    // Yes goes on to the rally castles; No is the step back of the warning.
    const bool on = senryaku::On(SENRYAKU_HAI_BUTTON);
    if (senryaku::Osare()) {
        gamen_work.yes_pressed = on ? 1 : 0;
        gamen_work.no_pressed = senryaku::On(SENRYAKU_IIE_BUTTON) ? 1 : 0;
        if (on)
            click_oto_flag = 1;
        return;
    }
    const bool pressed = gamen_work.yes_pressed == 1;
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    if (on && pressed)
        Syuuketu_Open();
}

void Senryaku_SyuuketuSiro_Click() {
    int row = Map_Siro_Row();
    if (row < 0 && gamen_work.drag[0] == 0)
        row = senryaku::Gyou_Get(SENRYAKU_KOUHO_X0, SENRYAKU_KOUHO_X1, siji_sagyou.castle_top,
                                 siji_sagyou.castle_count);
    const int16_t castle = gunbi::Siro_At(siji_sagyou.castle_list, siji_sagyou.castle_count, row);
    if (castle == SIRO_NONE || Press_Only())
        return;
    siji_sagyou.chosen_castle = static_cast<int16_t>(row);
    Gamen_Sentaku_Set(3, castle);
    siji_sagyou.rally_castle = castle;
    Senryaku_SyutujinKouho_Make(castle);
    Itiran_BusyoSiro_Sort();
    Senryaku_ListThumb_Set(SYUTUJIN_LIST_BUSYO, siji_sagyou.busyo_kazu);
    siji_sagyou.busyo_top = 0;
    Marks_Clear();
    siji_sagyou.leader_or_pay = 0;
    hai_iie_flag = 0;
    Province_Map_Load(castle);
    // The generals' steps offer no castle: the rally province's castles show unshaded.
    gamen_flag.siro_mark = 0;
    siji_sagyou.siji_step = SYUTUJIN_STEP_BUSYO;
}

void Senryaku_BusyoList_Click() {
    if (Meirei() == SENRYAKU_MEIREI_ENGUN_IRAI) {
        Senryaku_EngunDaimyou_Click();
        return;
    }
    if (gamen_work.drag[0] != 0)
        return;
    const int row = senryaku::Gyou_Get(SENRYAKU_KOUHO_X0, SENRYAKU_KOUHO_X1, siji_sagyou.busyo_top,
                                       std::min<int>(siji_sagyou.busyo_kazu, kMarkCells));
    if (row < 0 || Press_Only())
        return;
    siji_sagyou.chosen_row = static_cast<int16_t>(row);
    Syutujin_Busyo_Row(row);
}

void Senryaku_Kettei_Click() {
    const int8_t meirei = Meirei();
    const int8_t step = siji_sagyou.siji_step;
    if (meirei == SENRYAKU_MEIREI_ENGUN_IRAI) {
        if (step == ENGUN_IRAI_STEP_DAIMYOU)
            Senryaku_EngunIraiKettei_Click();
        return;
    }
    // Yes acts on none of the answer's or the army order's steps (their own handlers serve it).
    if (meirei != SENRYAKU_MEIREI_SYUTUJIN)
        return;
    const bool hatamoto = step == SYUTUJIN_STEP_HATAMOTO;
    if (step != SYUTUJIN_STEP_BUSYO && step != SYUTUJIN_STEP_MEMBER && !hatamoto)
        return;
    // The press is recorded by the No button's handler; the release acts over the button pressed.
    if (senryaku::Osare() || siji_sentaku.drag_flag == 1 || !senryaku::On(SENRYAKU_HAI_BUTTON) ||
        siji_sentaku.button_code != SENRYAKU_BUTTON_HAI)
        return;
    if (hatamoto) {
        Senryaku_Hatamoto_Kettei();
        return;
    }
    if (hai_iie_flag == 0)
        return;
    if (step == SYUTUJIN_STEP_BUSYO) {
        Senryaku_SyutujinBusyo_Kettei();
        siji_sagyou.mark_count = 0;
        Siji_Cost_Keisan();
        siji_sagyou.busyo_top = 0;
        Senryaku_ListThumb_Set(SYUTUJIN_LIST_BUSYO, siji_sagyou.busyo_kazu);
        siji_sagyou.siji_step = SYUTUJIN_STEP_MEMBER;
        return;
    }
    Syutujin_Kettei();
}
