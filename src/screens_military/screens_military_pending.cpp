// Strategy screens the shell calls before they are built. Until a dialog's steps are built a chosen
// command stays at its first step, with its name in the top bar: No and the right button close it
// as its step back closes it from that step, so a chosen command never holds the game. The system
// pop-up's question is drawn as the finished screens draw it.
#include <cstddef>
#include <cstring>

#include "cmdscreen/siji_menu.h"
#include "cmdscreen/siji_modoru.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "flow/gamen_button.h"
#include "map/map_view.h"
#include "screens_military/busyo_sirei.h"
#include "screens_military/engun_kaitou.h"
#include "screens_military/jouhou_gamen.h"
#include "screens_military/senryaku_engun_gamen.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/senryaku_junban.h"
#include "ui/mes_window.h"

namespace {

constexpr int8_t kGreyed = 2;
// The strategy commands: 援軍要請, 出陣, 順番組替.
constexpr int8_t kSenryakuEngun = 11;
constexpr int8_t kSenryakuSyutujin = 12;
constexpr int8_t kSenryakuJunban = 13;
// The answer to an ally's request for reinforcements, and the defenders' choice that the battle
// prompt's Yes opens.
constexpr int8_t kSenryakuEngunKaitou = 10;
constexpr int8_t kSenryakuBougyoSentaku = 12;
// The strategy step backs mark the first 127 rows unchosen.
constexpr size_t kSenryakuMarks = 127;

void Items_Ungrey_Clear() {
    for (int8_t& s : siji_sentaku.item_state) {
        if (s != kGreyed)
            s = 0;
    }
}

void Selections_Clear() {
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
}

// What every strategy command's closing clears.
void Senryaku_Dialog_Clear(size_t marks) {
    sys_joutai.meirei_bangou = 0;
    siji_sentaku.dialog_open = 0;
    siji_sagyou.siji_step = 0;
    std::memset(&gamen_work, 0, sizeof gamen_work);
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, marks);
}

// The strategy dialog closed from its first step: 出陣's closing; the others' step backs are built.
void Senryaku_Close() {
    const int8_t prompt = sys_joutai.meirei_bangou;
    if (prompt == kSenryakuEngun) {
        Senryaku_EngunIrai_Modoru(siji_sagyou.siji_step);
    } else if (prompt == kSenryakuSyutujin && sys_joutai.strategy_resume == SENRYAKU_SAIKAI_NASI) {
        Items_Ungrey_Clear();
        Senryaku_Dialog_Clear(kSenryakuMarks);
        siji_sagyou.attack_castle = -1;
        siji_sagyou.rally_castle = -1;
        Selections_Clear();
        Map_Kuni_Load(map_gamen.current_province);
        map_gamen.selection_shown = 0;
    } else if (prompt == kSenryakuJunban) {
        Senryaku_Junban_Modoru();
    }
}

}  // namespace

void Senryaku_Phase_Frame() {
    if (sys_joutai.meirei_bangou == SIJI_MEIREI_ITIRAN)
        Jouhou_Gamen_Main();
    else if (sys_joutai.meirei_bangou == SIJI_MEIREI_SYSTEM)
        System_Kakunin_Text();
    else if (sys_joutai.meirei_bangou == kSenryakuEngunKaitou)
        // Until the answer screen is built, the player's house declines the ally's request.
        Senryaku_EngunKaitou_End();
    else if (sys_joutai.meirei_bangou == kSenryakuBougyoSentaku &&
             sys_joutai.strategy_resume == SENRYAKU_SAIKAI_KAKUNIN)
        // Until the defenders' choice is built, the garrison holds the castle.
        Bougyo_Sentaku_Roujou();
}

void Senryaku_Gamen_Click() {
    if (sys_joutai.meirei_bangou == SIJI_MEIREI_ITIRAN)
        Jouhou_Gamen_Click();
    else if (Siji_Modoru_Track() == 1)
        Senryaku_Step_Back(siji_sagyou.siji_step);
}

void Senryaku_Step_Back(int8_t /*step*/) {
    Senryaku_Close();
}
