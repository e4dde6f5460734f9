// The acting order as the command screen meets it: the first house still to act begins its turn,
// and whether the player's house has yet to act.
#include "cmdscreen/teban_saisyo.h"

#include "cmdscreen/gamen_sentaku.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/teban_junban.h"
#include "map/map_mark.h"

namespace {

constexpr int8_t kNone = -1;  // no house or slot (255 in the byte)

void SiroMark_All_Reset() {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        Map_SiroMark_Reset(c);
    }
}

}  // namespace

void Teban_Saisyo_Set() {
    int8_t acting = kNone;
    for (const teban_pair& p : teban_junban) {
        if (p.house == kNone)
            break;
        if (p.done != 1) {
            acting = p.house;
            break;
        }
    }
    sys_joutai.acting_house = acting;
    if (acting != sys_joutai.player_house) {
        sys_joutai.computer_turn = 1;
        siji_sagyou.value_word2 = -1;
        Gamen_Sentaku_Init();
        sys_joutai.slot_cursor = 0;
    } else {
        sys_joutai.computer_turn = 0;
        Gamen_Sentaku_Init();
        sys_joutai.player_army_slot = kNone;
        SiroMark_All_Reset();
    }
}

int Teban_Jike_Mikoudou() {
    for (const teban_pair& p : teban_junban) {
        if (p.house == kNone) {
            break;
        }
        if (p.house == sys_joutai.player_house) {
            return p.done != 1 ? 1 : 0;
        }
    }
    return 0;
}
