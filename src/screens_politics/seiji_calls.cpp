/*
 * Fills the politics screens' table of outside calls with the game's own functions.
 * seiji_calls_start is the constant table and seiji_calls is the copy the screens call through, so
 * a test can overwrite one entry and later copy seiji_calls_start back over it.
 */
#include "screens_politics/seiji_calls.h"

#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_jikkou.h"
#include "commands/naisei_list.h"
#include "commands/naisei_rules.h"
#include "gfx/font_text.h"
#include "map/map_hit.h"
#include "screens_military/jouhou_gamen.h"

// One line per entry, so that entries added by another change merge line by line.
constexpr seiji_call_list seiji_calls_start = {
    .naisei_taisyoulist_make = Naisei_TaisyouList_Make,
    .jinji_taisyou_hyouka = Jinji_Taisyou_Hyouka,
    .keisyou_taisyoulist_make = Keisyou_TaisyouList_Make,
    .naisei_cost_set = Naisei_Cost_Set,
    .siji_cost_keisan = Siji_Cost_Keisan,
    .naisei_jikkou = Naisei_Jikkou,
    .jinji_jikkou = Jinji_Jikkou,
    .keisyou_exec = Keisyou_Exec,
    .naisei_menu_set = Naisei_Menu_Set,
    .jinji_menu_set = Jinji_Menu_Set,
    .map_kuni_hittest = Map_Kuni_HitTest,
    .map_siro_hittest = Map_Siro_HitTest,
    .jouhou_list_click = Jouhou_List_Click,
    .jouhou_list_hover = Jouhou_List_Hover,
    .moji_text_out = Moji_Text_Out,
};
// Because of constinit, the copy is made at compile time, before any dynamic initializer runs, so
// no other file's static initialization can see an empty entry.
constinit seiji_call_list seiji_calls = seiji_calls_start;
