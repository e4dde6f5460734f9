// The keyboard and the elapsed-time test.
#include "ui/keyboard_timing.h"

#include <cstdint>

#include "core/mes_jikan.h"
#include "core/sys_joutai.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/window.h"

namespace {

constexpr int kVkEscape = 27;

constexpr double& jikan_start = mes_jikan.keika_start;   // the timer reading of the last restart
constexpr int32_t& jikan_limit = mes_jikan.keika_limit;  // the last limit passed in

}  // namespace

void Sys_Quit_Ask() {
    plat::cursor_show(true);
    if (plat::message_box("覇道連環Ⅳを終了しますか？", "覇道連環IV", plat::Buttons::YesNo,
                          plat::Icon::Question, true) == plat::Answer::Yes) {
        plat::destroy_window();
    }
}

void Sys_Key_Down(int virtual_key) {
    if (virtual_key == kVkEscape && sys_joutai.scene != SCENE_OPENING) {
        Sys_Quit_Ask();
    }
}

bool Jikan_Keika_Check(int restart, int ms) {
    jikan_limit = ms;
    const uint32_t now = plat::ms_now();
    if (restart == 1) {
        jikan_start = static_cast<double>(now);
    }
    // The elapsed time is taken modulo 2^32, so a wait that spans the timer's wrap still ends.
    const uint32_t elapsed = now - static_cast<uint32_t>(jikan_start);
    return static_cast<double>(elapsed) > static_cast<double>(jikan_limit);
}
