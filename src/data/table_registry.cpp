#include "data/table_registry.h"

#include <cstring>

#include "battle/kassen.h"
#include "cmdscreen/jikoku_list.h"
#include "cmdscreen/siji_kouho.h"
#include "cmdscreen/siji_sagyou.h"
#include "cmdscreen/siji_sentaku.h"
#include "core/gamen_flag.h"
#include "core/kouho_sagyou.h"
#include "data/busho.h"
#include "data/bushog.h"
#include "data/daimyouk.h"
#include "data/kaibs.h"
#include "data/kaisr.h"
#include "data/kans.h"
#include "data/kansyoku.h"
#include "data/kuni.h"
#include "data/scenario_load.h"
#include "data/siro.h"
#include "data/sort.h"
#include "data/suiiki.h"
#include "data/suiteiti.h"
#include "data/sys.h"
#include "flow/ayumi_joutai.h"
#include "flow/final_battle.h"
#include "flow/mouse_joutai.h"
#include "flow/rule_settei.h"
#include "flow/save_yobi.h"
#include "flow/system_popup.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/map_gamen.h"
#include "map/siro_mark.h"
#include "screens_military/engun_haken.h"
#include "screens_military/gun_slot.h"
#include "screens_military/senryaku_syutujin.h"
#include "shell/gamen_kirikae.h"
#include "shell/movie_slide.h"
#include "shell/sys_joutai.h"
#include "shell/transition.h"
#include "sound/ongaku_settei.h"
#include "ui/gamen_work.h"
#include "update/kousin_sinkou.h"

namespace {

constexpr uint32_t kScenario = kTableScenario | kTableSaved;

#define TABLE(name, fill, flags)                      \
    TableEntry {                                      \
#name, &(name), sizeof(name), (fill), (flags) \
    }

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
    // The comment texts of the offered scenarios and the map tables read at start-up; the map
    // tables hold -1 until they are read.
    TABLE(syscmt, 0, kTableMemoryOnly),
    TABLE(kuni_map_genten, 0xFF, kTableMemoryOnly),
    TABLE(kuni_siro_range, 0xFF, kTableMemoryOnly),
    TABLE(map_mark_range1, 0xFF, kTableMemoryOnly),
    TABLE(map_mark_range2, 0xFF, kTableMemoryOnly),
    TABLE(map_mark_range3, 0xFF, kTableMemoryOnly),
    TABLE(siro_mark_zahyou, 0xFF, kTableMemoryOnly),
    TABLE(map_mark_list1, 0xFF, kTableMemoryOnly),
    TABLE(map_mark_list2, 0xFF, kTableMemoryOnly),
    TABLE(map_mark_list3, 0xFF, kTableMemoryOnly),
    TABLE(ddccf_table, 0, kTableMemoryOnly),
    // The stage of the start-of-game estimates and the lists of the court-title dialog.
    TABLE(suiteiti_syokika_dankai, 0, kTableMemoryOnly),
    TABLE(kansyoku_menu, 0xFF, kTableMemoryOnly),
    // The shared records of the shell, the screens, the map, the battles and the update phase;
    // the map view is kept in memory (the save writes only two of its bytes).
    TABLE(sys_joutai, 0, kTableSaved),
    TABLE(auto_mode_flag, 0, kTableMemoryOnly),
    TABLE(font_list, 0, kTableMemoryOnly),
    TABLE(gamen_kirikae, 0, kTableMemoryOnly),
    TABLE(movie_slide, 0, kTableMemoryOnly | kTableStartValues),
    TABLE(gamen_wipe, 0, kTableMemoryOnly),
    TABLE(yasen_shake_step, 0, kTableMemoryOnly),
    TABLE(gamen_work, 0, kTableSaved),
    TABLE(wheel_joutai, 0, kTableMemoryOnly),
    // Set at window creation and read by the field battle's drawing.
    TABLE(gamen_settei, 0, kTableMemoryOnly),
    TABLE(ongaku_settei, 0, kTableSaved),
    TABLE(mouse_joutai, 0, kTableMemoryOnly),
    TABLE(click_oto_flag, 0, kTableMemoryOnly),
    TABLE(kakunin_flag, 0, kTableMemoryOnly),
    TABLE(rule_settei, 0, kTableSaved),
    TABLE(ayumi_joutai, 0, kTableMemoryOnly),
    TABLE(save_yobi_table, 0, kTableSaved),
    TABLE(siji_sentaku, 0, kTableSaved),
    TABLE(siji_sagyou, 0, kTableMemoryOnly),
    TABLE(siji_kouho, 0, kTableSaved),
    TABLE(senryaku_syutujin, 0, kTableSaved),
    TABLE(gun_slot_table, 0, kTableSaved),
    TABLE(syutujin_table, 0, kTableSaved),
    TABLE(engun_haken, 0, kTableSaved),
    TABLE(map_gamen, 0, kTableMemoryOnly),
    TABLE(bunkatu_bubun, 0, kTableMemoryOnly),
    TABLE(siro_mark, 0, kTableSaved),
    TABLE(jikoku_list, 0, kTableMemoryOnly),
    TABLE(gamen_flag, 0, kTableMemoryOnly),
    TABLE(kouho_sagyou, 0, kTableMemoryOnly),
    TABLE(system_popup, 0, kTableMemoryOnly),
    // Saved with a game once the save file takes it.
    TABLE(kassen_skip_flag, 0, kTableMemoryOnly),
    TABLE(kessen_jin_sentaku, 0, kTableMemoryOnly),
    TABLE(tougun_daimyou, 0, kTableMemoryOnly),
    TABLE(kassen, 0, kTableMemoryOnly),
    TABLE(kousin_sinkou, 0, kTableMemoryOnly | kTableStartValues),
};

#undef TABLE

}  // namespace

std::span<const TableEntry> Table_Registry() {
    return kTables;
}

void Table_Registry_ResetAll() {
    for (const TableEntry& t : kTables)
        std::memset(t.data, t.fill, t.bytes);
    // The sort facility starts with no context open and no saved block.
    Sort_Stack_Reset();
    // Start values that are not a plain fill.
    Kousin_Sinkou_StartValues_Set();
    Movie_Slide_StartValues_Set();
}
