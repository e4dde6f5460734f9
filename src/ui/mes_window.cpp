// The prompt line: messages and the system commands' questions.
#include "ui/mes_window.h"

#include "core/ongaku_settei.h"
#include "core/siji_sentaku.h"
#include "core/system_popup.h"
#include "gfx/font_text.h"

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
