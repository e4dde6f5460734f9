/*
 * Lists the shared records of the shell, the screens, the map, the battles and the update phase as
 * TableEntry rows, which callers walk through Table_Registry_Shared(). Each row gives a record's
 * name, address, size, fill byte and flags. Entry builds every row from the record's own type, so
 * the size follows the record when its layout changes, and the fill is always 0. A reset fills
 * each record with that byte and then calls Table_Registry_Shared_StartValues for the values a
 * plain fill cannot give.
 */
#include "data/table_registry_shared.h"

#include "battle/kassen.h"
#include "cmdscreen/siji_kouho.h"
#include "cmdscreen/siji_sagyou.h"
#include "cmdscreen/siji_sentaku.h"
#include "flow/ayumi_joutai.h"
#include "flow/mouse_joutai.h"
#include "flow/rule_settei.h"
#include "flow/save_yobi.h"
#include "map/map_gamen.h"
#include "map/siro_mark.h"
#include "screens_military/engun_haken.h"
#include "screens_military/gun_slot.h"
#include "screens_military/senryaku_syutujin.h"
#include "shell/gamen_kirikae.h"
#include "shell/sys_joutai.h"
#include "sound/ongaku_settei.h"
#include "ui/gamen_work.h"
#include "update/kousin_sinkou.h"

namespace {

// The table is taken by reference, so sizeof(T) is the size of the whole object, arrays included;
// the name string is passed as given and not matched against the variable.
template <typename T>
constexpr TableEntry Entry(const char* name, T& table, uint32_t flags) {
    return TableEntry{name, &table, sizeof(T), 0, flags};
}

// Every one of these starts zero-filled; the few other start values are applied below. The map
// view is kept in memory: the save writes only its current-province and view-kind bytes.
const TableEntry kSharedTables[] = {
    Entry("sys_joutai", sys_joutai, kTableSaved),
    Entry("auto_mode_flag", auto_mode_flag, kTableMemoryOnly),
    Entry("gamen_kirikae", gamen_kirikae, kTableMemoryOnly),
    Entry("gamen_work", gamen_work, kTableSaved),
    Entry("wheel_joutai", wheel_joutai, kTableMemoryOnly),
    Entry("ongaku_settei", ongaku_settei, kTableSaved),
    Entry("mouse_joutai", mouse_joutai, kTableMemoryOnly),
    Entry("click_oto_flag", click_oto_flag, kTableMemoryOnly),
    Entry("kakunin_flag", kakunin_flag, kTableMemoryOnly),
    Entry("rule_settei", rule_settei, kTableSaved),
    Entry("ayumi_joutai", ayumi_joutai, kTableMemoryOnly),
    Entry("save_yobi_table", save_yobi_table, kTableSaved),
    Entry("siji_sentaku", siji_sentaku, kTableSaved),
    Entry("siji_sagyou", siji_sagyou, kTableMemoryOnly),
    Entry("siji_kouho", siji_kouho, kTableSaved),
    Entry("senryaku_syutujin", senryaku_syutujin, kTableSaved),
    Entry("gun_slot_table", gun_slot_table, kTableSaved),
    Entry("syutujin_table", syutujin_table, kTableSaved),
    Entry("engun_haken", engun_haken, kTableSaved),
    Entry("map_gamen", map_gamen, kTableMemoryOnly),
    Entry("bunkatu_bubun", bunkatu_bubun, kTableMemoryOnly),
    Entry("siro_mark", siro_mark, kTableSaved),
    Entry("kassen", kassen, kTableMemoryOnly),
    Entry("kousin_sinkou", kousin_sinkou, kTableMemoryOnly),
};

}  // namespace

std::span<const TableEntry> Table_Registry_Shared() {
    return kSharedTables;
}

// Only kousin_sinkou gets start values here, and they must come after the zero fill, or the fill
// would overwrite them.
void Table_Registry_Shared_StartValues() {
    Kousin_Sinkou_StartValues_Set();
}
