#include "core/table_registry.h"

#include <cstring>

#include "core/atai_afure.h"
#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/debuglog_joutai.h"
#include "core/ending_text.h"
#include "core/engun_haken.h"
#include "core/fade_routines.h"
#include "core/final_battle.h"
#include "core/font_list.h"
#include "core/gaikou_bushog_sagyou.h"
#include "core/gaikou_sagyou.h"
#include "core/gaikou_timer.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_settei.h"
#include "core/gamen_wipe.h"
#include "core/gamen_work.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/gunji_gamen_joutai.h"
#include "core/haichi_waku.h"
#include "core/jidou_kassen_joutai.h"
#include "core/jikoku_list.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kakuritu_cells.h"
#include "core/kans.h"
#include "core/kansyoku_menu.h"
#include "core/kassen.h"
#include "core/kassen_syutujin_joutai.h"
#include "core/kassen_youkyuu.h"
#include "core/kougeki_siro.h"
#include "core/kouho_sagyou.h"
#include "core/koujousen.h"
#include "core/kousin_jiken_joutai.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/kuni_jouhou.h"
#include "core/kuni_map.h"
#include "core/last_index.h"
#include "core/map_gamen.h"
#include "core/meirei_kioku.h"
#include "core/mes_jikan.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/naisei_gamen_joutai.h"
#include "core/naisei_kekka.h"
#include "core/namae_field.h"
#include "core/ongaku_settei.h"
#include "core/rinji_hensei.h"
#include "core/rule_settei.h"
#include "core/ryouchi_list.h"
#include "core/save_yobi.h"
#include "core/seiji_event.h"
#include "core/senryaku_kouho.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sikou_gaikou_joutai.h"
#include "core/sikou_gundan.h"
#include "core/sikou_junban.h"
#include "core/sikou_keikaku_memo.h"
#include "core/sikou_list_sagyou.h"
#include "core/sinario_file.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/slide_sequence.h"
#include "core/sort_key.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "core/suiteiti_syokika.h"
#include "core/syougunke_kouho.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/syscmt.h"
#include "core/system_popup.h"
#include "core/syuuryou_joutai.h"
#include "core/teban_junban.h"
#include "core/yasen_gamen_joutai.h"
#include "core/yasen_sikou_joutai.h"

namespace {

constexpr uint32_t kScenario = kTableScenario | kTableSaved;

#define TABLE(name, fill, flags)                               \
    TableEntry {                                               \
#name, &(name), sizeof(name), (fill), (flags), nullptr \
    }
#define TABLE_START(name, fill, flags, start)                  \
    TableEntry {                                               \
#name, &(name), sizeof(name), (fill), (flags), (start) \
    }
#define TABLE_PART(name, fill, flags, saved)                            \
    TableEntry {                                                        \
#name, &(name), sizeof(name), (fill), (flags), nullptr, (saved) \
    }

constexpr uint32_t kStartFields = kTableStartValues;
// Memory only, and kept by a new game and a load: what the program's start sets up.
constexpr uint32_t kStartUp =
    kTableMemoryOnly | kTableStartUp;  // fields set by Table_Registry_StartFields_Set
constexpr uint32_t kKousinJiken = kTableMemoryOnly | kTableStartValues;

// One line per table; a new table is one more line.
const TableEntry kTables[] = {
    TABLE(busho_table, 0, kScenario),
    TABLE(bushog_table, 0, kScenario),
    TABLE(siro_table, 0, kScenario),
    TABLE(kuni_table, 0, kScenario),
    TABLE(daimyouk_table, 0, kScenario),
    TABLE(sys, 0, kScenario),
    TABLE(kans_table, 0, kScenario),
    TABLE(suiiki_table, 0, kScenario),
    TABLE(kaisr_table, 0, kScenario),
    TABLE(kaibs_table, 0, kScenario),
    TABLE(sort_key_table, 0, kTableMemoryOnly),
    // The sort facility starts with no context open and no saved block (its start frees them).
    TABLE_START(sort_kazu, 0, kTableMemoryOnly | kTableStartValues, Sort_Key_StartValues_Set),
    // The last answers of the capped additions, the percent draws and the id lists' appends.
    TABLE(atai_afure, 0, kTableMemoryOnly),
    TABLE(kakuritu_cells, 0, kTableMemoryOnly),
    TABLE(last_index, 0, kTableMemoryOnly),
    // The ending slides' texts, filled when the game ends.
    TABLE(ending_text1, 0, kTableMemoryOnly),
    TABLE(ending_text2, 0, kTableMemoryOnly),
    TABLE(ending_text3, 0, kTableMemoryOnly),
    // The fade routines of the back buffer's pixel format, installed with the window.
    TABLE(fade_routines, 0, kStartUp),
    TABLE(fade_fields, 0, kStartUp),
    // The comment texts of the offered scenarios and the map tables read at start-up; the map
    // tables hold -1 until they are read.
    TABLE(syscmt, 0, kStartUp),
    TABLE(namae_text_kekka, 0, kTableMemoryOnly),
    TABLE(kuni_map_genten, 0xFF, kStartUp),
    TABLE(kuni_siro_range, 0xFF, kStartUp),
    TABLE(map_mark_range1, 0xFF, kStartUp),
    TABLE(map_mark_range2, 0xFF, kStartUp),
    TABLE(map_mark_range3, 0xFF, kStartUp),
    TABLE(siro_mark_zahyou, 0xFF, kStartUp),
    TABLE(map_mark_list1, 0xFF, kStartUp),
    TABLE(map_mark_list2, 0xFF, kStartUp),
    TABLE(map_mark_list3, 0xFF, kStartUp),
    TABLE(ddccf_table, 0, kStartUp),
    // The stage of the start-of-game estimates and the lists of the court-title dialog.
    TABLE(suiteiti_syokika_dankai, 0, kTableMemoryOnly),
    TABLE(suiteiti_syokika_percent, 0, kTableMemoryOnly),
    TABLE(kansyoku_menu, 0xFF, kTableMemoryOnly),
    // The shared records of the shell, the screens, the map, the battles and the update phase;
    // the map view is kept in memory (the save writes only two of its bytes).
    TABLE(sys_joutai, 0, kTableSaved | kStartFields),
    TABLE(auto_mode_flag, 0, kStartUp),
    TABLE(auto_mode_house, 0xFF, kStartUp),
    TABLE(font_list, 0, kStartUp),
    TABLE(gamen_kirikae, 0, kStartUp),
    TABLE_START(movie_slide, 0, kStartUp | kTableStartValues, Movie_Slide_StartValues_Set),
    TABLE(gamen_wipe, 0, kStartUp),
    TABLE(yasen_shake_step, 0, kTableMemoryOnly),
    TABLE(gamen_work, 0, kTableSaved),
    TABLE(wheel_joutai, 0, kStartUp),
    // Set at window creation and read by the field battle's drawing.
    TABLE(gamen_settei, 0, kStartUp),
    TABLE(ongaku_settei, 0, kTableSaved),
    TABLE(mouse_joutai, 0, kStartUp),
    TABLE(click_oto_flag, 0, kStartUp),
    TABLE(kakunin_flag, 0, kTableMemoryOnly),
    TABLE(rule_settei, 0, kTableSaved),
    TABLE(ayumi_joutai, 0, kTableMemoryOnly),
    // The history files' battle record and the viewer's work; the end-of-turn dialogues' timers
    // start at 255 like the next turn's wait.
    TABLE(ayumi_kassen, 0, kTableMemoryOnly),
    TABLE(ayumi_koujou_kekka, 0, kTableMemoryOnly),
    TABLE(ayumi_kiroku_tuuti, 0, kTableMemoryOnly),
    TABLE(ayumi_sagyou, 0, kTableMemoryOnly),
    TABLE(syuuryou_restart, 0xFF, kTableMemoryOnly),
    // The event windows' answer state; the pointed and chosen items are -1 at rest.
    TABLE(mes_joutai, 0, kTableMemoryOnly),
    TABLE(mes_pointed_item, 0xFF, kTableMemoryOnly),
    TABLE(mes_chosen_item, 0xFF, kTableMemoryOnly),
    TABLE(mes_format_flag, 0, kTableMemoryOnly),
    // The prompt line's timed wait and text colour; the command menus' and dialogs' memory.
    TABLE_START(mes_jikan, 0, kTableMemoryOnly | kTableStartValues, Mes_Jikan_StartValues_Set),
    TABLE_START(meirei_kioku, 0, kTableMemoryOnly | kTableStartValues, Meirei_Kioku_StartValues_Set),
    TABLE(syougunke_kouho, 0xFF, kTableMemoryOnly),
    TABLE(save_yobi_table, 0, kTableSaved),
    // The save-slot directory as last read.
    TABLE(sinario_file, 0, kStartUp),
    TABLE(sinario_file_bytes, 0, kStartUp),
    TABLE(save_kekka, 0, kTableMemoryOnly),
    TABLE(siji_sentaku, 0, kTableSaved | kStartFields),
    TABLE(siji_sagyou, 0, kTableMemoryOnly),
    TABLE(siji_kouho, 0, kTableSaved),
    TABLE(senryaku_syutujin, 0, kTableSaved),
    TABLE(senryaku_kouho, 0, kTableMemoryOnly),
    // A new game starts with every army slot and sortie record empty (block 102 zero).
    TABLE_START(gun_slot_table, 0, kTableSaved | kTableStartValues, Gun_Slot_StartValues_Set),
    TABLE_START(syutujin_table, 0, kTableSaved | kTableStartValues, Syutujin_StartValues_Set),
    TABLE(engun_haken, 0, kTableSaved),
    // The army groups and candidate generals of a computer house's strategy turn: empty.
    TABLE_START(sikou_gundan, 0xFF, kTableMemoryOnly | kTableStartValues, Sikou_Gundan_StartValues_Set),
    TABLE_START(gundan_kouho, 0xFF, kTableMemoryOnly | kTableStartValues, Gundan_Kouho_Clear),
    TABLE(map_gamen, 0, kStartUp),
    TABLE(bunkatu_bubun, 0, kStartUp),
    TABLE(map_drag_count, 0, kStartUp),
    TABLE(event_gazou_loaded, 0, kStartUp),
    TABLE(siro_mark, 0, kTableSaved),
    // A save holds the own-province list's count and provinces; the panel fields stay in memory.
    TABLE_PART(jikoku_list, 0, kTableSaved | kStartFields, kJikokuListSavedBytes),
    TABLE(siro_panel_hyourou, 0, kTableMemoryOnly),
    TABLE(gamen_flag, 0, kTableMemoryOnly),
    TABLE(hai_iie_flag, 0, kTableMemoryOnly),
    TABLE(kuni_jouhou, 0, kTableMemoryOnly),
    TABLE(kouho_sagyou, 0, kTableMemoryOnly),
    // The territory lists of the house last planned or armed: empty at the start.
    TABLE_START(ryouchi_list, 0, kTableMemoryOnly | kTableStartValues, Ryouchi_List_StartValues_Set),
    // The armaments lists' shared state; the row switch lets row picks through from the start.
    TABLE(siji_kanou_kekka, 0, kTableMemoryOnly),
    TABLE(kouho_kakunin, 0, kTableMemoryOnly),
    TABLE(kouho_gyou_kyoka, 1, kTableMemoryOnly),
    TABLE(kouho_siro_hyourou, 0, kTableMemoryOnly),
    // The armaments dialog's result wait, idle at 255; the information screens' blinking and the
    // sort directions, which only the start of the program resets.
    TABLE(gunbi_kekka_timer, 0xFF, kTableMemoryOnly),
    TABLE(senryaku_kekka_timer, 0xFF, kTableMemoryOnly),
    TABLE(jouhou_tenmetu, 0, kTableMemoryOnly),
    TABLE(senryaku_tenmetu, 0, kTableMemoryOnly),
    TABLE(itiran_sort_muki, 0, kTableMemoryOnly),
    TABLE(naisei_kekka, 0, kTableMemoryOnly),
    // The politics dialog's target-cost flag and its result timer (idle 255).
    TABLE(naisei_cost_flag, 0, kTableMemoryOnly),
    TABLE(naisei_kekka_timer, 0xFF, kTableMemoryOnly),
    TABLE(gaikou_sagyou, 0xFF, kTableMemoryOnly),
    TABLE(gaikou_bushog_list, 0xFF, kTableMemoryOnly),
    // The diplomacy screen's waits, idle at rest.
    TABLE(gaikou_timer, 0xFF, kTableMemoryOnly),
    TABLE(system_popup, 0, kTableMemoryOnly),
    // The battle-animation switch and the final battle's camps close the save file's tail.
    TABLE(kassen_skip_flag, 0, kTableSaved),
    TABLE(kessen_jin_sentaku, 0xFF, kTableSaved),
    TABLE(tougun_daimyou, 0xFF, kTableSaved),
    // The final battle's set-up record and castle plan, which live only while the set-up runs.
    TABLE_START(kessen_settei, 0, kTableMemoryOnly | kTableStartValues, Kessen_Settei_StartValues_Set),
    TABLE(kessen_siro_keikaku, 0xFF, kTableMemoryOnly),
    TABLE(kassen, 0, kTableMemoryOnly),
    TABLE(geigeki_gun, 0, kTableMemoryOnly),
    // The siege's participants and recruit lists; its screen's wait idle.
    TABLE_START(kassen_sankasya, 0, kTableMemoryOnly | kTableStartValues, Kassen_Sankasya_Clear),
    TABLE(kousan_touyou, 0, kTableMemoryOnly),
    TABLE(koujou_timer, 0xFF, kTableMemoryOnly),
    // The field battle's temporary units and deployment grid, and the launch's state between
    // frames.
    TABLE_START(rinji_hensei, 0, kTableMemoryOnly | kTableStartValues, Rinji_Hensei_StartValues_Set),
    TABLE(haichi_waku, 0xFF, kTableMemoryOnly),
    TABLE(haichi_ten, 0xFF, kTableMemoryOnly),
    // The computer side's banner wait of a watched field battle, idle.
    TABLE(yasen_sikou_wait, 0xFF, kTableMemoryOnly),
    // What the field battle's rules left for its screen to carry out: nothing.
    TABLE(kassen_youkyuu, 0, kTableMemoryOnly),
    // The field battle screen's waits, banner and order animation, idle.
    TABLE_START(yasen_gamen_joutai, 0, kTableMemoryOnly | kTableStartValues,
                Yasen_Gamen_Joutai_StartValues_Set),
    // The frame handlers of the battles fought without their screen: idle, nothing fought.
    TABLE_START(jidou_kassen_joutai, 0, kTableMemoryOnly | kTableStartValues,
                Jidou_Kassen_Joutai_StartValues_Set),
    TABLE_START(kassen_syutujin_joutai, 0, kTableMemoryOnly | kTableStartValues,
                Kassen_Syutujin_Joutai_StartValues_Set),
    TABLE_START(kousin_sinkou, 0, kTableMemoryOnly | kTableStartValues, Kousin_Sinkou_StartValues_Set),
    // The naval battles of update step 5: each position's gathering, the two fleets, the step's
    // progress (no message wait running).
    TABLE(suigun_kaiiki, 0, kTableMemoryOnly),
    TABLE(suigun_kantai, 0, kTableMemoryOnly),
    TABLE_START(suigun_joutai, 0, kTableMemoryOnly | kTableStartValues, Suigun_Joutai_StartValues_Set),
    // The planning order of update step 17: empty, its cursor at the front.
    // Where each computer house stands in its diplomacy turn; never saved.
    TABLE(sikou_gaikou_joutai, 0, kTableMemoryOnly),
    // The lists the computer houses' planners pass from one step to the next.
    TABLE(sikou_list_sagyou, 0, kTableMemoryOnly),
    TABLE_START(sikou_junban, 0xFF, kTableMemoryOnly | kTableStartValues, Sikou_Junban_StartValues_Set),
    // The sums the planning step reads house after house: none worked out, no house being planned.
    TABLE(sikou_keikaku_memo, 0, kTableMemoryOnly),
    // The acting order and the strategy phase's order are saved; the fought-castle lists and
    // the wait before the next turn live in memory.
    TABLE_START(teban_junban, 0xFF, kTableSaved | kTableStartValues, Teban_Junban_StartValues_Set),
    TABLE(teban_junban_senryaku, 0xFF, kTableSaved),
    TABLE(kougeki_siro_sikou, 0xFF, kTableMemoryOnly),
    TABLE(kougeki_siro_jike, 0xFF, kTableMemoryOnly),
    TABLE(kousin_kaisi_wait, 0xFF, kTableMemoryOnly),
    // The event state of the update steps that show, each as a step that has not run yet, and the
    // text of the message on screen.
    TABLE_START(gaikou_jiken, 0, kKousinJiken, [] { Kousin_Jiken_Reset(gaikou_jiken); }),
    TABLE_START(tozama_jiken, 0, kKousinJiken, [] { Kousin_Jiken_Reset(tozama_jiken); }),
    TABLE_START(tenkou_jiken, 0, kKousinJiken, [] { Kousin_Jiken_Reset(tenkou_jiken); }),
    TABLE_START(jiken_joutai, 0, kKousinJiken, [] { Kousin_Jiken_Reset(jiken_joutai); }),
    TABLE_START(seiji_joutai, 0, kKousinJiken, [] { Kousin_Jiken_Reset(seiji_joutai); }),
    TABLE_START(busyo_jiken, 0, kKousinJiken, [] { Kousin_Jiken_Reset(busyo_jiken); }),
    TABLE_START(bushog_jiken, 0, kKousinJiken, [] { Kousin_Jiken_Reset(bushog_jiken); }),
    TABLE_START(fuon_jiken, 0, kKousinJiken, [] { Kousin_Jiken_Reset(fuon_jiken); }),
    TABLE_START(daimyouk_jiken, 0, kKousinJiken, [] { Kousin_Jiken_Reset(daimyouk_jiken); }),
    TABLE(kousin_mes, 0, kTableMemoryOnly),
    // What the update steps keep between frames, as the program starts.
    TABLE_START(gaikou_work, 0, kKousinJiken, [] { Kousin_Joutai_Start(gaikou_work); }),
    TABLE_START(tozama_work, 0, kKousinJiken, [] { Kousin_Joutai_Start(tozama_work); }),
    TABLE(tenkou_joutai, 0, kTableMemoryOnly),
    TABLE(tenkou_kind, 0, kTableMemoryOnly),
    TABLE(jiken_kekka, 0, kTableMemoryOnly),
    TABLE(ikki_kougeki, 0xFF, kTableMemoryOnly),
    TABLE_START(jiken_kensei, 0, kKousinJiken, [] { jiken_kensei.new_pick = 1; }),
    TABLE(jiken_show, 0, kTableMemoryOnly),
    TABLE(seiji_event_bangou, 0, kTableMemoryOnly),
    TABLE(seiji_kaimei, 0, kTableMemoryOnly),
    TABLE_START(syougunke_joutai, 0, kKousinJiken,
                [] {
                    syougunke_joutai.house = DAIMYOUK_NONE;
                    syougunke_joutai.castle = SIRO_NONE;
                }),
    TABLE(muhon_joutai, 0, kTableMemoryOnly),
    TABLE_START(muhon_haiboku, 0, kKousinJiken, [] { muhon_haiboku.new_house = DAIMYOUK_NONE; }),
    TABLE(sikan_kouho, 0, kTableMemoryOnly),
    TABLE_START(sikan_mes_bunmyaku, 0, kKousinJiken, [] { sikan_mes_bunmyaku = SIKAN_KOUHO_AKI; }),
    TABLE_START(busyo_kousin, 0, kKousinJiken, [] { Kousin_Joutai_Start(busyo_kousin); }),
    TABLE(bushog_mae_tousyu, 0, kTableMemoryOnly),
    TABLE(fuon_sinkou, 0, kTableMemoryOnly),
    TABLE(daimyouk_kaku_mae, 0, kTableMemoryOnly),
    TABLE_START(kyuujutu_youkyuu_list, 0, kKousinJiken,
                [] {
                    for (kyuujutu_youkyuu& y : kyuujutu_youkyuu_list)
                        Kousin_Joutai_Start(y);
                }),
    // The development traces' state: the kokudaka ranking of the information list and the name
    // of the event log, empty at the start.
    TABLE(kokudaka_juni, 0, kTableMemoryOnly),
    TABLE(kokudaka_juni_zen, 0, kTableMemoryOnly),
    TABLE(event_log_name, 0, kStartUp),
};

#undef TABLE
#undef TABLE_START
#undef TABLE_PART

}  // namespace

std::span<const TableEntry> Table_Registry() {
    return kTables;
}

void Table_Registry_ResetAll() {
    for (const TableEntry& t : kTables) {
        std::memset(t.data, t.fill, t.bytes);
        if (t.start != nullptr)
            t.start();
    }
    Table_Registry_StartFields_Set();
}

void Table_Registry_Game_Reset() {
    for (const TableEntry& t : kTables) {
        if ((t.flags & kTableMemoryOnly) == 0 || (t.flags & kTableStartUp) != 0)
            continue;
        std::memset(t.data, t.fill, t.bytes);
        if (t.start != nullptr)
            t.start();
    }
}

int Table_Registry_Reset(const void* table) {
    for (const TableEntry& t : kTables) {
        if (t.data != table)
            continue;
        std::memset(t.data, t.fill, t.bytes);
        if (t.start != nullptr)
            t.start();
        return 1;
    }
    Debug_Trace_Out("Table_Registry_Reset", 0, 0);
    return 0;
}

void Table_Registry_StartFields_Set() {
    kessen_jin_sentaku = -1;
    tougun_daimyou = 255;
    siji_sentaku.pressed_button = 0;
    siji_sentaku.button_held = -1;
    siji_sentaku.button_code = -1;
    sys_joutai.opposing_house = -1;
    jikoku_list.pointed_castle = -1;
    jikoku_list.pointed_general = -1;
    gamen_work.slider_held = 0;
    for (int slot = 0; slot < 2; ++slot) {
        gamen_work.up_pressed[slot] = 0;
        gamen_work.down_pressed[slot] = 0;
    }
    click_oto_flag = 0;
}
