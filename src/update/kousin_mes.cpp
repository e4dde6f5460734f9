// The update phase's message buffer, display times and message timer.
#include "update/kousin_mes.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/debug_hook.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_kept.h"
#include "platform/clock.h"
#include "platform/cp932.h"
#include "ui/mes_window.h"

const char kousin_mes_fusei[] = "メッセージ表示関数の引数が不正です";

void Kousin_Mes_Format(const char* format, ...) {
    // Room for any text of the steps with its names; what passes the buffer is cut below.
    char wide[KOUSIN_MES_MAX * 4];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(wide, sizeof wide, format, args);
    va_end(args);
    if (written < 0)
        wide[0] = '\0';
    const size_t n = plat::cp932_cut(std::string_view(wide, std::strlen(wide)), KOUSIN_MES_MAX);
    std::memset(kousin_mes, 0, sizeof kousin_mes);
    std::copy_n(wide, n, kousin_mes);
}

kousin_mes_namae Kousin_Mes_Namae(int kind, int16_t id) {
    kousin_mes_namae n;
    Namae_Text_Get(kind, id, n.text);
    n.text[NAMAE_TEXT_LEN - 1] = '\0';
    return n;
}

uint16_t Mes_Jikan_Get(int kind, int a, int b) {
    // Holding the button clears the base only: a graded message still stays for its kind's time.
    uint16_t ms = 0;
    if (sys_joutai.news_pause != 0)
        ms = a == b ? 2000 : 1000;
    switch (kind) {
        case 1:
            ms += 800;
            break;
        case 2:
            ms += 2000;
            break;
        case 3:
            ms += 3000;
            break;
        default:
            break;
    }
    return ms;
}

uint16_t Kousin_Mes_Jikan() {
    return sys_joutai.news_pause == 1 ? KOUSIN_MES_JIKAN : 0;
}

uint8_t Kousin_Mes_Disp(kousin_mes_timer& timer, uint8_t first, uint16_t display_ms) {
    // The line is kept on the screen while the frames only wait.
    Gamen_Kasane(kousin_mes, std::strlen(kousin_mes) + 1,
                 [](const void* text) { Mes_Text_Disp(static_cast<const char*>(text)); });
    const uint32_t now = plat::ms_now();
    if (first == 1)
        timer.start_ms = now;
    timer.display_ms = display_ms;
    // Taken modulo 2^32, so a message shown across the timer's wrap still ends.
    const uint32_t elapsed = now - timer.start_ms;
    return elapsed > display_ms ? 1 : 0;
}

uint8_t Kousin_Mes_Fusei() {
    Debug_Mes_Out(kousin_mes_fusei);
    return 1;
}
