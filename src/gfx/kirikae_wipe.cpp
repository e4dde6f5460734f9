// The band wipe between screens, the please-wait screens and the battle screen's shake.
#include "gfx/kirikae_wipe.h"

#include <cstdio>

#include "core/gamen_kirikae.h"
#include "core/gamen_wipe.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/suiteiti_syokika.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/window.h"

namespace {

// The strip of work surface 6 that every band shows.
constexpr int kWipeSurface = 6;

// The please-wait line with a percent, in font 0, white.
void Oshirase_Text(int percent, int x, int y) {
    char text[64];
    std::snprintf(text, sizeof text, "しばらくお待ち下さい……（%03d％）", percent);
    Moji_Byouga_Begin();
    Moji_Text_Out(text, x, y, 0, 255, 255, 255);
    Moji_Byouga_End();
}

}  // namespace

int Gamen_Wipe_Run() {
    for (int i = 0; i < kWipeBandCount; ++i) {
        const int top = kWipeBandPitch * i;
        const gazou_rect strip = Gazou_Ryouiki(RYOUIKI_OKA_WIPE);
        Gamen_Surface_StretchBlt(0, top, 800, top + gamen_wipe.height, kWipeSurface, strip.left, strip.top,
                                 strip.right, strip.bottom, 0);
    }
    if (gamen_wipe.pause != 0) {
        gamen_wipe.pause -= 10;
    } else {
        gamen_wipe.height += gamen_wipe.direction == 0 ? 2 : -2;
    }
    if (gamen_wipe.direction == 0) {
        if (gamen_wipe.height >= kWipeClosedHeight) {
            gamen_wipe.direction = 1;
            gamen_wipe.height = kWipeCoverHeight;
            gamen_wipe.pause = kWipePause;
            return 1;
        }
        if (gamen_kirikae.target_code == KIRIKAE_GAME_START && gamen_wipe.height == kWipeOshiraseHeight) {
            Gamen_Oshirase_Draw();
        }
    } else if (gamen_wipe.height <= 0) {
        gamen_wipe.height = 0;
        gamen_wipe.direction = 0;
        gamen_kirikae.pending = 0;
        siji_sagyou.screen_mode = 0;
    }
    return 0;
}

void Gamen_Flip_Clear() {
    plat::back_buffer().fill(0);
}

void Gamen_Oshirase_Draw() {
    Gamen_Flip_Clear();
    Oshirase_Text(suiteiti_syokika_percent, 304, 292);
    Gamen_Ryouiki_Blt(496, 500, 4, RYOUIKI_SHEET_WAIT_LOGO, 0, 1);
}

void Kessen_Oshirase_Draw() {
    Gamen_Flip_Clear();
    if (sys_joutai.meirei_bangou == 0) {
        sys_joutai.return_scene = 0;
    }
    Oshirase_Text(sys_joutai.return_scene, 284, 292);
}

void Gamen_Syokika_Draw() {
    Moji_Byouga_Begin();
    Moji_Text_Out("初期化中しばらくお待ち下さい……", 284, 292, 0, 255, 255, 255);
    Moji_Byouga_End();
}

void Yasen_DougaWindow_Place() {
    // Where the picture stands after each step: moved by (-3, -3), (+3, +3), (+3, -3), (-3, +3)
    // in turn, so it is back in place after step 3.
    static constexpr int kOffset[4][2] = {{-3, -3}, {0, 0}, {3, -3}, {0, 0}};
    // Only a hit shakes the screen: without one the battle area is left as drawn and in place.
    if (kassen.hidan != 1)
        return;
    const int step = yasen_shake_step[0] & 3;
    if (step == 0 || step == 2) {
        // A one-colour flash over the battle area.
        const gazou_rect flash = Gazou_Ryouiki(RYOUIKI_YASEN_FLASH);
        Gamen_Surface_StretchBlt(0, 26, 800, 384, 0, flash.left, flash.top, flash.right, flash.bottom, 0);
    }
    plat::set_present_offset(kOffset[step][0], kOffset[step][1]);
    if (step == 3) {
        yasen_shake_step[0] = 0;
        yasen_shake_step[1] = 0;
        kassen.hidan = 0;
    } else {
        ++yasen_shake_step[0];
        ++yasen_shake_step[1];
    }
}
