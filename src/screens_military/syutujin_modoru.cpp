// 出陣's step backs: each step returns to the one before with its list rebuilt; from the first
// step the command closes, and a set-up a battle opened returns to that battle.
#include <algorithm>
#include <cstring>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_view.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/syutujin_gamen.h"
#include "screens_military/syutujin_kettei.h"

namespace {

constexpr int8_t kGreyed = 2;
// The step backs mark the first 127 rows unchosen.
constexpr size_t kSenryakuMarks = 127;
constexpr int kSourceHatamoto = 4;
constexpr int kSourceTyokuzoku = 5;
// The relief candidates' mode for the player's own castle under siege.
constexpr uint8_t kEngunPlayerSiro = 1;

void Marks_Clear() {
    gunbi::Marks_Clear();
    siji_sagyou.mark_count = 0;
}

// The guard soldiers a general holds go back to the house's pool, and the castle held by the head
// that he drew on is free again.
void Hatamoto_Modosu(int16_t general, bool tyokuzoku) {
    const int8_t house = sys_joutai.player_house;
    if (!Busho_Check(general, "Senryaku_Step_Back") || !Daimyouk_Check(house, "Senryaku_Step_Back"))
        return;
    busho& b = busho_table[general];
    busho_troop_source& guard = b.troop_sources[kSourceHatamoto];
    daimyouk_table[house].keikaku.guard_pool += guard.soldiers;
    guard.soldiers = 0;
    if (!tyokuzoku)
        return;
    guard.castle = SIRO_NONE;
    busho_troop_source& direct = b.troop_sources[kSourceTyokuzoku];
    if (direct.castle != SIRO_NONE && Siro_Check(direct.castle, "Senryaku_Step_Back"))
        siro_table[direct.castle].reinforcement_lent = 0;
    direct = {SIRO_NONE, 0};
}

void Map_Siro(int16_t castle) {
    if (!Siro_Check(castle, "Senryaku_Step_Back"))
        return;
    Map_BunkatuZu_Select(castle);
    Map_Kuni_Load(siro_table[castle].province);
}

void Close() {
    for (int8_t& s : siji_sentaku.item_state) {
        if (s != kGreyed)
            s = 0;
    }
    sys_joutai.meirei_bangou = 0;
    siji_sentaku.dialog_open = 0;
    siji_sagyou.siji_step = 0;
    std::memset(&gamen_work, 0, sizeof gamen_work);
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, kSenryakuMarks);
    siji_sagyou.attack_castle = -1;
    siji_sagyou.rally_castle = -1;
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    Map_Kuni_Load(map_gamen.current_province);
    map_gamen.selection_shown = 0;
}

void Kougeki_Again() {
    Marks_Clear();
    Senryaku_KougekiSiro_Make(static_cast<int8_t>(gamen_flag.kuni));
    map_gamen.selection_shown = 0;
}

void Back_To_Kuni() {
    if (siji_sagyou.relation_class != KANKEI_CLASS_NASI) {
        // Back from the warning: the targets again, at this step.
        Kougeki_Again();
        siji_sagyou.relation_class = KANKEI_CLASS_NASI;
        return;
    }
    gunbi::Kuni_Mark_On();
    siji_sagyou.province_top = 0;
    Map_Kuni_Load(map_gamen.current_province);
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    siji_sagyou.siji_step = SYUTUJIN_STEP_KUNI;
}

void Back_To_Syuuketu() {
    Marks_Clear();
    hai_iie_flag = 0;
    Senryaku_SyuuketuSiro_Make(siji_sagyou.attack_castle);
    Senryaku_ListThumb_Set(SYUTUJIN_LIST_SYUUKETU, siji_sagyou.castle_count);
    Map_Siro(siji_sagyou.attack_castle);
    gamen_flag.siro_mark = 1;
    gamen_flag.siro_mark_mode = SYUTUJIN_SIRO_MARK_SYUUKETU;
    siji_sagyou.siji_step = SYUTUJIN_STEP_SYUUKETU;
}

// From the members back to the candidates: each member's guard soldiers return to the pool and
// his house-direct castle is freed, then the candidates are listed again.
void Back_To_Busyo() {
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, SYUTUJIN_NINZUU_MAX);
    for (int i = 0; i < n; ++i)
        Hatamoto_Modosu(siji_sagyou.busyo_list[i], true);
    Marks_Clear();
    hai_iie_flag = 0;
    siji_sagyou.leader_or_pay = 0;
    siji_sagyou.busyo_top = 0;
    switch (sys_joutai.strategy_resume) {
        case SENRYAKU_SAIKAI_KAKUNIN:
            gunji_calls.siro_syutujinkouho_list(kassen.kassen_siro);
            Siro_RinsetuBusyo_List(siji_sagyou.attack_castle);
            break;
        case SENRYAKU_SAIKAI_KIRIKAE:
            // The relief of the player's castle that a computer house besieges.
            gunji_calls.kassen_engunkouho_list(kEngunPlayerSiro);
            break;
        default:
            Senryaku_SyutujinKouho_Make(siji_sagyou.rally_castle);
            Itiran_BusyoSiro_Sort();
            break;
    }
    Senryaku_ListThumb_Set(SYUTUJIN_LIST_BUSYO, siji_sagyou.busyo_kazu);
    siji_sagyou.siji_step = SYUTUJIN_STEP_BUSYO;
}

// From the panel back to the members: his guard soldiers return and his sources are the defaults.
void Back_To_Member() {
    const int16_t g = siji_sagyou.panel_general;
    siji_sagyou.busyo_top = 0;
    Senryaku_ListThumb_Set(SYUTUJIN_LIST_BUSYO, siji_sagyou.busyo_kazu);
    Hatamoto_Modosu(g, false);
    if (!Busho_Check(g, "Senryaku_Step_Back")) {
        siji_sagyou.siji_step = SYUTUJIN_STEP_MEMBER;
        return;
    }
    Busyo_Heigen_Reset(g);
    Busyo_SyutujinHeisuu_Keisan(g);
}

}  // namespace

void Senryaku_Syutujin_Modoru(int8_t step) {
    const bool battle = sys_joutai.strategy_resume == SENRYAKU_SAIKAI_KAKUNIN ||
                        sys_joutai.strategy_resume == SENRYAKU_SAIKAI_KIRIKAE;
    switch (step) {
        case SYUTUJIN_STEP_KUNI:
            if (!battle)
                Close();
            break;
        case SYUTUJIN_STEP_KOUGEKI:
            Back_To_Kuni();
            break;
        case SYUTUJIN_STEP_KAKUNIN:
            siji_sagyou.siji_step = SYUTUJIN_STEP_KOUGEKI;
            map_gamen.selection_shown = 0;
            gamen_flag.list_open = 0;
            break;
        case SYUTUJIN_STEP_SYUUKETU:
            Kougeki_Again();
            gunbi::Siro_Mark_On(SYUTUJIN_SIRO_MARK_KOUGEKI);
            siji_sagyou.siji_step = SYUTUJIN_STEP_KOUGEKI;
            break;
        case SYUTUJIN_STEP_BUSYO:
            if (battle)
                Senryaku_Syutujin_Cancel();
            else
                Back_To_Syuuketu();
            break;
        case SYUTUJIN_STEP_MEMBER:
            Back_To_Busyo();
            break;
        case SYUTUJIN_STEP_PANEL:
            Back_To_Member();
            break;
        case SYUTUJIN_STEP_TYOKUZOKU:
        case SYUTUJIN_STEP_NOUHEI:
        case SYUTUJIN_STEP_HATAMOTO:
            siji_sagyou.siji_step = SYUTUJIN_STEP_PANEL;
            Senryaku_SetteiButton_Check();
            Siji_Cost_Keisan();
            break;
        default:
            break;
    }
}
