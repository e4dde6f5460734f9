// Every shared record's header is compiled here, so its size and offset asserts are checked; the
// asserts below tie the records to the save file's fixed head, tail and record section.
#include "core/ayumi_joutai.h"
#include "core/engun_haken.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/rule_settei.h"
#include "core/save_yobi.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro_mark.h"
#include "core/sys_joutai.h"

namespace {

// The save file's head: two 20-byte signatures, the map's current province, the command
// selection, the game-system record (360 bytes, a scenario record), the UI work record, the rule
// switches and the system record.
constexpr size_t kSysRecordBytes = 360;
static_assert(20 + 20 + 1 + sizeof(siji_sentaku_rec) + kSysRecordBytes + sizeof(gamen_work_rec) +
                  sizeof(rule_settei_rec) + sizeof(sys_joutai_rec) ==
              4848);

// The save file's tail: the acting order (204), the candidate lists, the rename and title tables
// (6,400 + 2,000 + 2,688), the own-province list (66), the sound settings, the animation switch
// (1), the strategy sortie table, the strategy copy of the acting order (204) and two bytes.
static_assert(204 + sizeof(siji_kouho_rec) + 6400 + 2000 + 2688 + 66 + sizeof(ongaku_settei_rec) + 1 +
                  sizeof(senryaku_syutujin) + 204 + 1 + 1 ==
              26801);

// The save file's record section: the scenario tables (1,297,288 + 2,760 bytes) and the shared
// tables of the chunk passes.
static_assert(1297288 + 2760 + sizeof(siro_mark) + sizeof(gun_slot_table) + sizeof(syutujin_table) +
                  sizeof(save_yobi_table) + sizeof(engun_haken) ==
              1628110);

}  // namespace
