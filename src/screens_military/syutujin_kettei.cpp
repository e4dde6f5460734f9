#include "screens_military/syutujin_kettei.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/gunji_calls.h"
#include "cmdscreen_rules/gun_slot_sousa.h"
#include "core/busho.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"

namespace {

constexpr int kMembersMax = 12;
// The battle's announcement goes on at this step once the player's part is settled.
constexpr int8_t kStepKassenKettei = 107;
// The bytes of the command selection a closing clears (its menu item bytes among them).
constexpr size_t kSentakuMenuBytes = 24;
// Every row mark and the ready flag behind them.
constexpr size_t kAllMarks = sizeof siji_sagyou.gyou_sentaku + sizeof siji_sagyou.ready_flag;
static_assert(offsetof(siji_sagyou_rec, ready_flag) ==
              offsetof(siji_sagyou_rec, gyou_sentaku) + sizeof siji_sagyou.gyou_sentaku);

int Kazu() {
    return std::clamp<int>(siji_sagyou.busyo_kazu, 0, kMembersMax);
}

// The relief generals take side 0's units, each with the battle's target castle.
void Gozume_Set() {
    gunji_calls.kassen_gozumebutai_set(1);
    const int n = Kazu();
    for (int i = 0; i < n; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        kassen_butai& u = kassen.side[0].butai[i];
        u.busyo = g;
        u.mokuteki_siro = kassen.mokuteki_siro;
        u.moto_siro = kassen.mokuteki_siro;
        if (Busho_Check(g, "Gun_Slot_Set"))
            busho_table[g].acted = 1;
    }
    kassen.butai_kazu[0] = static_cast<uint8_t>(n);
    sys_joutai.computer_turn = 1;
    siji_sentaku.dialog_open = 0;
}

// The announcement of the requesting house's battle goes on with the player's army in slot 64.
void Kassen_Modoru() {
    sys_joutai.acting_house = sys_joutai.partner_house;
    sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
    sys_joutai.meirei_bangou = kStepKassenKettei;
    siji_sagyou.siji_step = 0;
    siji_sentaku.dialog_open = 0;
}

// Backing out of the defenders' set-up: the attack on the player's castle is put to him again, as
// it stood when he opened the set-up. Its battle record, its houses (the player acting, the
// attacker kept as the partner house) and the attackers' units are untouched, so he may choose
// again: the set-up once more, or holding the castle.
void Kassen_Situmon_Modoru() {
    const int16_t castle = kassen.kassen_siro;
    if (Siro_Check(castle, "Senryaku_Syutujin_Cancel")) {
        Kuni_Sentaku_Set(0, siro_table[castle].province);
        Gamen_Sentaku_Set(0, castle);
    }
    sys_joutai.strategy_resume = SENRYAKU_SAIKAI_NASI;
    sys_joutai.game_state = sys_joutai.strategy_state;
    sys_joutai.sub_state = sys_joutai.strategy_sub_state;
    sys_joutai.meirei_bangou = sys_joutai.strategy_step;
    // The battle phase runs as the computer's turn while the question waits.
    sys_joutai.computer_turn = 1;
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    siji_sagyou.siji_step = 0;
    siji_sentaku.dialog_open = 0;
    siji_sentaku.meirei_bangou_jikkou = 0;
}

// The defenders the player chose hold the attacked castle: in a sortie-list battle, which no house
// launched, the castle is the sortie's target.
void Engun_Set() {
    Gun_Slot_Tokubetu_Kiroku(Syuurai_Siro_Get("Gun_Slot_Set"), siji_sagyou.busyo_list, Kazu());
    kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
    sys_joutai.computer_turn = 1;
    sys_joutai.turn_hold = 0;
    Kassen_Modoru();
}

}  // namespace

void Gun_Slot_Set() {
    switch (sys_joutai.strategy_resume) {
        case SENRYAKU_SAIKAI_KIRIKAE:
            Gozume_Set();
            break;
        case SENRYAKU_SAIKAI_KAKUNIN:
            Engun_Set();
            break;
        default:
            Gun_Slot_Syutujin_Kiroku(siji_sagyou.attack_castle, siji_sagyou.rally_castle,
                                     siji_sagyou.busyo_list, Kazu());
            break;
    }
}

void Senryaku_Syutujin_Cancel() {
    switch (sys_joutai.strategy_resume) {
        case SENRYAKU_SAIKAI_KIRIKAE:
            Gamen_Kirikae_Request(KIRIKAE_KOUJOUSEN_RESUME);
            break;
        case SENRYAKU_SAIKAI_KAKUNIN:
            Kassen_Situmon_Modoru();
            break;
        default:
            std::memset(&siji_sentaku, 0, kSentakuMenuBytes);
            siji_sentaku.open_menu = 0;
            sys_joutai.meirei_bangou = 0;
            siji_sentaku.dialog_open = 0;
            siji_sagyou.siji_step = 0;
            std::memset(&gamen_work, 0, sizeof gamen_work);
            std::memset(siji_sagyou.gyou_sentaku, 0xFF, kAllMarks);
            siji_sagyou.rally_castle = 0;
            siji_sentaku.meirei_bangou_jikkou = 0;
            break;
    }
}
