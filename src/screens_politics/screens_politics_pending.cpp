// The politics screens the shell calls before they are built. Until a dialog's steps are built a
// chosen command stays at the step it opened at, with its name in the top bar: No and the right
// button close it as its step back closes it from its first step, so a chosen command never holds
// the game. The system pop-up's question is drawn as the finished screens draw it.
#include <cstring>

#include "cmdscreen/siji_menu.h"
#include "cmdscreen/siji_modoru.h"
#include "commands/jinji.h"
#include "commands/naisei_rules.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "map/map_view.h"
#include "screens_politics/naisei_gamen.h"
#include "ui/mes_window.h"

namespace {

constexpr int8_t kLit = 1;
constexpr int kItemCount = static_cast<int>(sizeof siji_sentaku.item_state);

// Politics: 1 to 9 the politics menu, 10 to 19 personnel, 20 to 22 succession; 寄騎配備 (17) and
// 家督譲渡 (21) close without touching the choices or the map.
constexpr int8_t kNaiseiLast = 9;
constexpr int8_t kJinjiLast = 19;
constexpr int8_t kKeisyouLast = 22;
constexpr int8_t kYoriki = 17;
constexpr int8_t kKatoku = 21;

void Lit_Items_Clear(int first, int last) {
    for (int i = first; i <= last; ++i) {
        if (siji_sentaku.item_state[i] == kLit)
            siji_sentaku.item_state[i] = 0;
    }
}

void Dialog_Close() {
    siji_sentaku.meirei_bangou_jikkou = 0;
    siji_sentaku.dialog_open = 0;
    sys_joutai.meirei_bangou = 0;
}

void Selections_Clear() {
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    Map_Kuni_Load(map_gamen.current_province);
}

// The politics dialog closed from its first step: the group's menu tested afresh, the whole country
// shown with its province marks.
void Naisei_Close() {
    const int8_t n = siji_sentaku.meirei_bangou_jikkou;
    if (n < 1 || n > kKeisyouLast)
        return;
    Dialog_Close();
    Lit_Items_Clear(0, kItemCount - 1);
    if (n <= kNaiseiLast)
        Naisei_Menu_Set();
    else if (n <= kJinjiLast)
        Jinji_Menu_Set();
    siji_sagyou.siji_step = 0;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.kuni_mark = 1;
    gamen_flag.siro_mark = 0;
    siji_sagyou.busyo_top = 0;
    siji_sagyou.chosen_row = 0;
    if (n == kYoriki) {
        gamen_flag.list_open = 0;
        gamen_work.dialog_phase = 0;
        return;
    }
    if (n != kKatoku)
        Selections_Clear();
}

}  // namespace

void Naisei_Gamen_Draw() {
    if (sys_joutai.meirei_bangou == SIJI_MEIREI_SYSTEM)
        System_Kakunin_Text();
}

void Naisei_Gamen_Click() {
    if (sys_joutai.meirei_bangou != SIJI_MEIREI_ITIRAN && Siji_Modoru_Track() == 1)
        Naisei_Step_Back(siji_sagyou.siji_step, gamen_work.dialog_phase);
}

void Naisei_Step_Back(int8_t /*step*/, uint8_t /*mode*/) {
    Naisei_Close();
}
