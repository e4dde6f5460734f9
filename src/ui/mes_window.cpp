// The prompt line: messages, titles and the system commands' questions, and the message timer.
#include "ui/mes_window.h"

#include <cstring>
#include <string_view>

#include "core/mes_jikan.h"
#include "core/ongaku_settei.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "gfx/font_text.h"
#include "platform/clock.h"
#include "platform/cp932.h"

namespace {

// The start and the length of the one timed wait that runs.
constexpr uint32_t& time_wait_start = mes_jikan.wait_start;
constexpr int32_t& time_wait_ms = mes_jikan.wait_ms;

using mes_rgb = mes_rgb_rec;
constexpr mes_rgb kMesColours[MES_COLOUR_COUNT] = {
    {0, 0, 0},     {255, 0, 0},   {40, 160, 0},    {255, 255, 0}, {0, 0, 255},
    {124, 0, 255}, {0, 255, 255}, {255, 255, 255}, {0, 255, 0},
};
// The colour the next message text is written in.
constexpr mes_rgb& mes_text_colour = mes_jikan.colour;

// The half heights of fonts 0 to 5 by which a title is centred (fonts 4 and 5 count as 16).
constexpr int kTitleHalfHeight[kUiFontCount] = {15 / 2, 14 / 2, 12 / 2, 10 / 2, 16 / 2, 16 / 2};
constexpr int kTitleCentreX = 400;
// A message line holds at most this many "$"-separated pieces.
constexpr int kDollarPieces = 3;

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

bool Time_Wait_Byte(uint8_t& timer, int ms) {
    if (timer == TIME_WAIT_IDLE)
        timer = 1;
    const bool over = Time_Wait(timer, ms);
    timer = over ? TIME_WAIT_IDLE : 0;
    return over;
}

void Mes_TextColor_Set(uint32_t /*device_context*/, int colour) {
    // Only the back buffer is written on; its colour serves every message text.
    if (colour >= 0 && colour < MES_COLOUR_COUNT)
        mes_text_colour = kMesColours[colour];
}

void Mes_Text_Out(const char* text, int colour, int x, int y, int font) {
    if (text == nullptr)
        return;
    Moji_Byouga_Begin();
    Mes_TextColor_Set(sys_joutai.device_context, colour);
    // Moji_Text_Out takes the first 127 bytes, cut where a character ends.
    Moji_Text_Out(text, x, y, font, mes_text_colour.red, mes_text_colour.green, mes_text_colour.blue);
    Moji_Byouga_End();
}

void Mes_DollarText_Out(const char* text, int /*spare*/, int x, int y) {
    if (text == nullptr)
        return;
    char line[kMojiTextMaxBytes + 1] = {};
    size_t used = 0;
    int piece = 1;
    const std::string_view all(text, std::strlen(text));
    for (size_t at = 0; at < all.size();) {
        const size_t n = plat::cp932_char_len(all, at);
        if (n == 1 && all[at] == '$') {
            if (++piece > kDollarPieces)
                break;
        } else {
            // The line ends where a character would not fit whole.
            if (used + n > kMojiTextMaxBytes)
                break;
            std::memcpy(line + used, all.data() + at, n);
            used += n;
        }
        at += n;
    }
    Moji_Byouga_Begin();
    Moji_Text_Out(line, x, y, 1, 255, 255, 255);
    Moji_Byouga_End();
}

void Mes_Title_Out(const char* text, int colour, int y, int font) {
    if (text == nullptr || y != MES_TITLE_Y || font < 0 || font >= kUiFontCount)
        return;
    const int length = static_cast<int>(std::strlen(text));
    const int x = kTitleCentreX - kTitleHalfHeight[font] * length / 2;
    Mes_Text_Out(text, colour, x, MES_TITLE_Y, font);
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
