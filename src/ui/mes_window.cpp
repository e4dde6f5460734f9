// The prompt line: messages and the system commands' questions.
#include "ui/mes_window.h"

#include "core/ongaku_settei.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "gfx/font_text.h"
#include "platform/clock.h"

namespace {

// The start and the length of the one timed wait that runs.
uint32_t time_wait_start = 0;
int time_wait_ms = 0;

}  // namespace

bool Time_Wait(uint8_t restart, int ms) {
    time_wait_ms = siji_sentaku.button_held == 1 ? 0 : ms;
    const uint32_t now = plat::ms_now();
    if (restart == 1) {
        time_wait_start = now;
    }
    if (auto_mode_flag != 0) {
        return true;
    }
    // Taken modulo 2^32, so a wait across the timer's wrap still ends.
    const uint32_t elapsed = now - time_wait_start;
    return static_cast<int64_t>(elapsed) > time_wait_ms;
}

void Mes_Text_Disp(const char* text) {
    Mes_DollarText_Out(text, 0, 6, 580);
}

void System_Kakunin_Text() {
    const char* text = "";
    switch (siji_sentaku.meirei_bangou_jikkou) {
        case 111:
            text = "新規にゲームを始めますか？";
            break;
        case 112:
            text = "保存しているデータを読み込みますか？";
            break;
        case 113:
            text = "現在のデータを保存しますか？";
            break;
        case 114:
            text = "現在のデータを終了しますか？";
            break;
        case 115:
            text = "覇道連環Ⅳを終了しますか？";
            break;
        case 116:
            text = ongaku_settei.sound_on == 1 ? "サウンド機能を無効にしますか？"
                                               : "サウンド機能を有効にしますか？";
            break;
        case 117:
            text = kassen_skip_flag == 0 ? "合戦中のアニメーションをスキップしますか？"
                                         : "合戦中のアニメーションのスキップを解除しますか？";
            break;
        default:
            break;
    }
    Moji_Byouga_Begin();
    Moji_Text_Out(text, 8, 580, 1, 255, 255, 255);
    Moji_Byouga_End();
}
