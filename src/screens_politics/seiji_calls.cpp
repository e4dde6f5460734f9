#include "screens_politics/seiji_calls.h"

#include "cmdscreen/siji_hiyou.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_jikkou.h"
#include "commands/naisei_list.h"
#include "commands/naisei_rules.h"
#include "gfx/font_text.h"
#include "map/map_hit.h"
#include "screens_military/itiran.h"

namespace {

// One assignment per entry, so that entries added by another change merge line by line.
constexpr seiji_call_list Seiji_Calls_Default() {
    seiji_call_list c{};
    c.naisei_taisyoulist_make = Naisei_TaisyouList_Make;
    c.jinji_taisyou_hyouka = Jinji_Taisyou_Hyouka;
    c.keisyou_taisyoulist_make = Keisyou_TaisyouList_Make;
    c.naisei_cost_set = Naisei_Cost_Set;
    c.siji_cost_keisan = Siji_Cost_Keisan;
    c.naisei_jikkou = Naisei_Jikkou;
    c.jinji_jikkou = Jinji_Jikkou;
    c.keisyou_exec = Keisyou_Exec;
    c.naisei_menu_set = Naisei_Menu_Set;
    c.jinji_menu_set = Jinji_Menu_Set;
    c.map_kuni_hittest = Map_Kuni_HitTest;
    c.map_siro_hittest = Map_Siro_HitTest;
    c.jouhou_list_click = Jouhou_List_Click;
    c.jouhou_list_hover = Jouhou_List_Hover;
    c.moji_text_out = Moji_Text_Out;
    return c;
}

}  // namespace

constinit seiji_call_list seiji_calls = Seiji_Calls_Default();

void Seiji_Calls_Reset() {
    seiji_calls = Seiji_Calls_Default();
}
