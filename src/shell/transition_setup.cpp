// The set-ups of the scene-change codes that belong to the transitions themselves: each sets the
// scene and states of the new screen and loads its pictures.
#include "shell/transition_setup.h"

#include <algorithm>
#include <cstring>

#include "battle/yasen_gamen.h"
#include "battle_ai/koujousen_sikou.h"
#include "cmdscreen_rules/jikoku_list_make.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "core/ayumi_joutai.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gaikou_timer.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/jikoku_list.h"
#include "core/kassen.h"
#include "core/kuni_types.h"
#include "core/map_gamen.h"
#include "core/ongaku_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "core/table_registry.h"
#include "data/suiteiti.h"
#include "data/syoyuu_seiri.h"
#include "flow/gazou_set.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "gfx/kirikae_wipe.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "shell/transition.h"
#include "siege_rules/koujousen_syubi.h"
#include "sound/ongaku.h"

namespace {

// The main view shows the whole country.
void Zenkoku_View_Set() {
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
}

void Bgm_Select_Current() {
    Ongaku_Bgm_Select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
}

// The siege screen's pictures: its background (a failure is ignored) and the frame kit.
void Koujousen_Gazou_Load() {
    Koujousen_KihonHaikei_Load();
    Gazou_KitPlayer_Load();
}

}  // namespace

void Taitoru_Option_Start() {
    sys_joutai.scene = SCENE_TAITORU;
    sys_joutai.game_state = TAITORU_OPTION;
    sys_joutai.sub_state = SUB_TAITORU;
    siji_sagyou.option_selection = 0;
    gamen_kirikae.target_code = KIRIKAE_NASI;
    if (Gazou_Set_Load(0, "kfz\\Pk_btn_sel.bmp") == 0 || Gazou_Set_Load(4, "map\\qov_back.bmp") == 0) {
        return;
    }
    sys_joutai.partner_house = -1;
}

void Game_Start_Enter() {
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = 0;
    const int8_t kuni = gamen_kirikae.choice_province;
    if (kuni >= 0 && kuni < KUNI_MAX) {
        map_gamen.current_province = static_cast<uint8_t>(kuni);
    } else {
        Debug_Trace_Out("Game_Start_Enter", kuni, 0);
    }
    sys_joutai.start_province = gamen_kirikae.choice_province;
    const int8_t row = gamen_kirikae.choice_row;
    const int house = row >= 0 && row < 12 ? gamen_kirikae.choice_house[row] : -1;
    if (Daimyouk_Id_Valid(house)) {
        sys_joutai.player_house = static_cast<int8_t>(daimyouk_table[house].id);
        sys_joutai.start_general = daimyouk_table[house].head;
    } else {
        Debug_Trace_Out("Game_Start_Enter", row, house);
    }
    siji_sentaku.dialog_open = 0;
    Table_Registry_Reset(&gaikou_timer);
    std::memset(&system_popup, 0, sizeof system_popup);
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    if (Gazou_ZenkokuMap_Load() == 0) {
        return;
    }
    Map_SiroMark_AllReset();
    Zenkoku_View_Set();
    map_gamen.road_colour_flag = 0;
    std::memset(map_gamen.highlight, 0xFF, sizeof map_gamen.highlight);
    sys_joutai.acting_house = -1;
    // The start-of-game estimates take a while: each stage shows its progress.
    while (Suiteiti_Syokika_Run() == 0) {
        Gamen_Oshirase_Draw();
        Gamen_BackBuffer_Present();
    }
    Bgm_Select_Current();
    Jikoku_List_Make();
}

void Yasen_Gazou_Load() {
    Yasen_Gamen_Init();
}

void Game_Scene_Return() {
    if (Gazou_Map2_Load() == 0 || Gazou_Wall_Load(Gazou_PlayerRank_Get()) == 0) {
        return;
    }
    sys_joutai.scene = sys_joutai.return_scene;
    sys_joutai.sub_state = sys_joutai.return_sub_state;
    sys_joutai.meirei_bangou = sys_joutai.return_step;
    // The music of the politics phase, whatever phase the game returns to.
    Ongaku_Bgm_Select(sys_joutai.scene, GAME_STATE_NAISEI, sys_joutai.player_house);
    sys_joutai.game_state = sys_joutai.return_state;
    if (Gazou_KitPlayer_Load() == 0) {
        return;
    }
    Zenkoku_View_Set();
}

void Koujousen_Scene_Enter() {
    sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
    sys_joutai.sub_state = SUB_KOUJOUSEN_KAISI;
    Koujousen_Gazou_Load();
}

void Koujousen_Scene_Enter2() {
    sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
    sys_joutai.sub_state = SUB_KOUJOUSEN_YASEN_GO;
    // Step and result line by who won the field battle, as the player sees it.
    const bool player_attacks = kassen.sikou_kougeki == 0;
    int step = 82;
    int line = 12;
    if (kassen.yasen_kekka == (player_attacks ? YASEN_KEKKA_SIDE0 : YASEN_KEKKA_SIDE1)) {
        step = 83;
        line = 11;
    } else if (kassen.yasen_kekka == (player_attacks ? YASEN_KEKKA_SIDE1 : YASEN_KEKKA_SIDE0)) {
        line = 10;
    }
    sys_joutai.meirei_bangou = static_cast<int8_t>(step);
    gamen_work.dialog_phase = static_cast<uint8_t>(line);
    // The side the relief army took the place of comes back: side 1 when the player attacks (the
    // defenders made way for their relief), side 0 when he defends (his garrison made way for his).
    const int side = player_attacks ? 1 : 0;
    const int count = std::min<int>(kassen.taihi_kazu[side], kKassenButaiCount);
    kassen.butai_kazu[side] = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        kassen.side[side].butai[i] = kassen.taihi_butai[side][i];
    }
    Koujousen_Gazou_Load();
    kassen.tukejiro = 1;
}

void Senryaku_Scene_Return() {
    const int8_t state = sys_joutai.game_state;
    const int8_t sub_state = sys_joutai.sub_state;
    const int8_t step = sys_joutai.meirei_bangou;
    // The pictures of the strategy phase.
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    if (Gazou_ZenkokuMap_Load() == 0) {
        return;
    }
    const int16_t castle = kassen.kassen_siro;
    if (Siro_Id_Valid(castle)) {
        Map_BunkatuZu_Select(castle);
        map_gamen.view_kind = MAP_VIEW_KUNI;
        Map_Kuni_Load(siro_table[castle].province);
    } else {
        Debug_Trace_Out("Senryaku_Scene_Return", castle, 0);
    }
    map_gamen.road_colour_flag = 0;
    // The relief request starts with no province or castle marks on the map.
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 0;
    sys_joutai.strategy_resume = SENRYAKU_SAIKAI_KIRIKAE;
    sys_joutai.strategy_state = state;
    sys_joutai.strategy_sub_state = sub_state;
    sys_joutai.strategy_step = step;
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
    sys_joutai.meirei_bangou = 12;
    // The answer to an ally's request for help.
    siji_sentaku.dialog_open = 1;
    siji_sentaku.meirei_bangou_jikkou = 10;
    siji_sagyou.siji_step = 3;
    siji_sagyou.attack_castle = castle;
    siji_sagyou.rally_castle = castle;
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    sys_joutai.acting_house = sys_joutai.player_house;
    sys_joutai.partner_house = sys_joutai.player_house;
}

void Koujousen_Scene_Resume() {
    sys_joutai.acting_house = kassen.kougeki_ke == 255 ? -1 : static_cast<int8_t>(kassen.kougeki_ke);
    // A siege from an army slot is the attacking house's battle turn, which the siege's end gives
    // back to the partner house. The relief request made the player's house the partner, and the
    // turn loop cleared it while the player chose his relief army: the attacker is the partner
    // again, so that its next army marches after the siege as it does without a relief army.
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT)
        sys_joutai.partner_house = sys_joutai.acting_house;
    sys_joutai.strategy_resume = SENRYAKU_SAIKAI_NASI;
    sys_joutai.game_state = sys_joutai.strategy_state;
    sys_joutai.sub_state = sys_joutai.strategy_sub_state;
    sys_joutai.meirei_bangou = sys_joutai.strategy_step;
    if (Kassen_Butai_Saikeisan() == 1) {
        Koujousen_Butai_Seiretsu(1);
        Yasen_Gamen_Init();
        kassen.gozume_sen = 1;
        return;
    }
    Koujousen_Gazou_Load();
    sys_joutai.sub_state = SUB_KOUJOUSEN_YASEN_GO;
    sys_joutai.meirei_bangou = 82;
    kassen.koujousen_koudou = 5;
}

void Koujousen_Scene_Enter3() {
    Koujousen_KihonHaikei_Load();
    sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
    sys_joutai.sub_state = SUB_KOUJOUSEN_JIDOU;
    kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    Gazou_KitPlayer_Load();
}

void Kousin_Scene_Enter() {
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    sys_joutai.sub_state = sys_joutai.return_sub_state;
    sys_joutai.meirei_bangou = sys_joutai.return_step;
    Kousin_Gazou_Reload();
}

void Game_BattleAfter_Enter() {
    if (kassen.kassen_kigen == KASSEN_KIGEN_SLOT) {
        Siro_Syoyuu_Seiri();
        // Back to the sorties' battles or the army slots', whichever the battle came from.
        sys_joutai.game_state = sys_joutai.battle_source < BATTLE_SOURCE_GUNSLOT ? GAME_STATE_KASSEN_SYUTUJIN
                                                                                 : GAME_STATE_KASSEN_GUNSLOT;
        sys_joutai.sub_state = SUB_KASSEN_SYUTUJIN;
    } else {
        sys_joutai.game_state = GAME_STATE_KOUSIN;
        sys_joutai.sub_state = 0;
        sys_joutai.meirei_bangou = sys_joutai.return_step;
        const int slot = sys_joutai.slot_cursor;
        if (slot >= 0 && slot < kSyutujinCount) {
            syutujin_table[slot].attack.state = 0;
        } else {
            Debug_Trace_Out("Game_BattleAfter_Enter", slot, 0);
        }
        // The origin has done its work: the outcome for the update phase's step takes its place,
        // 0 when the castle is still the player's, 1 when it fell.
        const int16_t castle = kassen.kassen_siro;
        const bool players = Siro_Id_Valid(castle) && siro_table[castle].house == sys_joutai.player_house;
        kassen.kassen_kigen = players ? 0 : 1;
        sys_joutai.slot_cursor = 0;
        sys_joutai.news_pause = 1;
        Siro_Syoyuu_Seiri();
    }
    siji_sentaku.dialog_open = 0;
    if (Gazou_ZenkokuMap_Load() == 0) {
        return;
    }
    Map_SiroMark_AllReset();
    Zenkoku_View_Set();
    // The province map again, its roads coloured by cost.
    Map_Kuni_Load(map_gamen.current_province);
    kassen.sentou_tyuu = 0;
    sys_joutai.turn_hold = 0;
    if (sys_joutai.strategy_resume == SENRYAKU_SAIKAI_KAKUNIN ||
        sys_joutai.strategy_resume == SENRYAKU_SAIKAI_KIRIKAE) {
        sys_joutai.strategy_resume = SENRYAKU_SAIKAI_NASI;
    }
    Kuni_Jouhou_Keisan();
    Jikoku_List_Make();
}

void Movie_Scene_Enter() {
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    if (Gazou_Map_Load() == 0) {
        return;
    }
    if (Gazou_Set_Load(1, "map\\zmap.bmp") == 0) {
        return;
    }
    Map_KuniPiece_Compose();
    ayumi_joutai.end_year = sys.year;
    ayumi_joutai.end_turn = sys.turn;
    sys_joutai.scene = SCENE_ENDING;
    ayumi_joutai.ending_slides = 0;
    siji_sagyou.siji_step = 0;
    kassen.turn = 0;
    Ayumi_Scroll_Reset();
    if (ongaku_settei.sound_on == 1) {
        Bgm_Select_Current();
    }
    if (Gazou_Set_Load(8, "kfz\\Pk_BTN_SEL.bmp") == 1) {
        Gazou_Set_Load(9, "movie\\kasen.bmp");
    }
}

void Game_LoadedMap_Enter() {
    if (Gazou_ZenkokuMap_Load() == 0) {
        return;
    }
    Map_SiroMark_AllReset();
    Zenkoku_View_Set();
    map_gamen.road_colour_flag = 0;
    system_popup.spare = 0;
    Bgm_Select_Current();
    Jikoku_List_Make();
    sys_joutai.meirei_bangou = 3;
}
