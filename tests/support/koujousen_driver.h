// A shown siege played by a script, for the tests that run whole turns: the player's answers given
// through the siege's mouse handlers, one a frame.
#pragma once

#include <cstdint>

#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/sys_joutai.h"
#include "siege/koujousen_mouse.h"

// Before a frame of a shown siege: declines the temporary unit and the relief army, storms every
// turn when the player attacks, confirms the question and the castle's offer to open, takes the
// recruit and entering lists as they stand. True when it answered something.
inline bool Koujousen_Script_Answer() {
    if (sys_joutai.game_state != GAME_STATE_KOUJOUSEN)
        return false;
    constexpr int16_t kHaiX = 750;
    constexpr int16_t kIieX = 785;
    constexpr int16_t kKyousyuuX = 40;
    constexpr int16_t kBandY = 586;
    const bool seme = kassen.sikou_kougeki == 0;
    int16_t x = -1;
    switch (sys_joutai.sub_state) {
        case SUB_KOUJOUSEN_RINJI:
            if (sys_joutai.meirei_bangou == KOUJOU_STEP_RINJI_TEIAN)
                x = kIieX;
            break;
        case SUB_KOUJOUSEN_JIDOU:
            if (kassen.hyouji_step == 3)
                x = kIieX;
            break;
        case SUB_KOUJOUSEN_SENTAKU:
            if (seme && kassen.koujousen_koudou == 0)
                x = kKyousyuuX;
            break;
        case SUB_KOUJOUSEN_KAKUNIN:
        case SUB_KOUJOUSEN_TOUYOU:
        case SUB_KOUJOUSEN_NYUUJOU:
            x = kHaiX;
            break;
        case SUB_KOUJOUSEN_KOUSAN:
            if (seme)
                x = kHaiX;
            break;
        default:
            break;
    }
    if (x == -1)
        return false;
    mouse_joutai.x = x;
    mouse_joutai.y = kBandY;
    Koujousen_Mouse_Down();
    Koujousen_Mouse_Click(x, kBandY);
    return true;
}
