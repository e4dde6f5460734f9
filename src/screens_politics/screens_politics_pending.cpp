// Diplomacy screens the shell calls before they are built. Until a dialog's steps are built a
// chosen command stays at the step it opened at, with its name in the top bar: No and the right
// button close it as its step back closes it from its first step, and a command the menu already
// carried out ends its result at once, so a chosen command never holds the game. The system
// pop-up's question is drawn as the finished screens draw it.
#include <cstring>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_menu.h"
#include "cmdscreen/siji_modoru.h"
#include "commands/bakufu.h"
#include "commands/gaikou_menu.h"
#include "commands/gouzoku.h"
#include "commands/jiin.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "map/map_view.h"
#include "screens_politics/gaikou_gamen.h"
#include "ui/mes_window.h"

namespace {

constexpr int8_t kLit = 1;

// Diplomacy by target kind: houses 1 to 34, general groups to 38, outside vassals to 41, the temple
// sect to 46, the court to 50, the shogunate to 53.
constexpr int8_t kDaimyoukLast = 34;
constexpr int8_t kGouzokuLast = 38;
constexpr int8_t kTozamaLast = 41;
constexpr int8_t kJiinLast = 46;
constexpr int8_t kTyouteiLast = 50;
constexpr int8_t kBakufuLast = 53;
// 武家貴族 is carried out by the menu and opens at its result step; it never steps back.
constexpr int8_t kBukekizoku = 50;
constexpr int8_t kResultStep = 6;
// The houses menu leaves its relation rows lit: only the submenu entries (items 10 to 14) go out.
constexpr int kDaimyoukFirstItem = 10;
constexpr int kLastClearedItem = 14;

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

// The diplomacy dialog closed from its first step: the target kind's menu tested afresh.
void Gaikou_Close() {
    const int8_t n = siji_sentaku.meirei_bangou_jikkou;
    if (n < 1 || n > kBakufuLast || n == kBukekizoku)
        return;
    Dialog_Close();
    Lit_Items_Clear(n <= kDaimyoukLast ? kDaimyoukFirstItem : 0, kLastClearedItem);
    if (n <= kDaimyoukLast)
        Gaikou_DaimyoukMenu_Set();
    else if (n <= kGouzokuLast)
        Gaikou_GouzokuMenu_Set();
    else if (n <= kTozamaLast)
        Gaikou_TozamaMenu_Set();
    else if (n <= kJiinLast)
        Gaikou_JiinMenu_Set();
    else if (n <= kTyouteiLast)
        Gaikou_TyouteiMenu_Set();
    else
        Gaikou_BakufuMenu_Set();
    Selections_Clear();
    map_gamen.centring_flag = 0;
}

}  // namespace

void Gaikou_Gamen_Draw() {
    const int8_t prompt = sys_joutai.meirei_bangou;
    const bool player = sys_joutai.acting_house == sys_joutai.player_house;
    const bool proposal = sys_joutai.partner_house != -1;
    if (prompt != 0 && player && !proposal) {
        if (prompt == SIJI_MEIREI_SYSTEM)
            System_Kakunin_Text();
        else if (siji_sentaku.meirei_bangou_jikkou == kBukekizoku && siji_sagyou.siji_step == kResultStep)
            Gamen_Sentaku_Init();
        return;
    }
    if (!proposal && prompt == SIJI_MEIREI_SYSTEM)
        System_Kakunin_Text();
}

void Gaikou_Gamen_Click() {
    if (sys_joutai.meirei_bangou != SIJI_MEIREI_ITIRAN && Siji_Modoru_Track() == 1)
        Gaikou_Step_Back(siji_sagyou.siji_step, gamen_work.dialog_phase);
}

void Gaikou_Step_Back(int8_t /*step*/, uint8_t /*mode*/) {
    Gaikou_Close();
}
