/*
 * Sends the chosen command's execution number to one cost setter of the replaceable call table.
 * The setter is picked by the phase and, in politics and diplomacy, by the range the number falls
 * in. The file also draws the cost line.
 */
#include "cmdscreen/siji_hiyou.h"

#include <cstdio>

#include "cmdscreen/siji_calls.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"

namespace {

// The families of the politics and diplomacy numbers, tested in this order; a number no earlier
// range takes falls to the last setter of its phase.
struct hiyou_han {
    // Both bounds are inclusive.
    int first;
    int last;
    // A pointer to a table member, so the call goes through whatever siji_calls holds now, a
    // test's replacement included.
    void (*siji_call_list::*setter)(int);
};
// Politics: 1 to 9 and 10 to 19 have setters of their own; any other number, such as 20 to 22 from
// the inheritance rows, falls to the keisyou setter.
constexpr hiyou_han kNaisei[] = {
    {1, 9, &siji_call_list::naisei_cost_set},
    {10, 19, &siji_call_list::jinji_cost_set},
};
// Diplomacy: 1 to 50 are split over five setters; the rest, such as 51 to 53 from the shogunate
// rows, fall to the bakufu setter.
constexpr hiyou_han kGaikou[] = {
    {1, 34, &siji_call_list::gaikou_daimyoukcost_set}, {35, 38, &siji_call_list::gaikou_gouzokucost_set},
    {39, 41, &siji_call_list::gaikou_tozamacost_set},  {42, 46, &siji_call_list::gaikou_jiincost_set},
    {47, 50, &siji_call_list::gaikou_tyouteicost_set},
};

template <size_t N>
void Han_Call(const hiyou_han (&table)[N], void (*siji_call_list::*last)(int), int n) {
    // First match wins; the ranges do not overlap, so order matters only for speed.
    for (const hiyou_han& h : table) {
        if (n >= h.first && n <= h.last) {
            (siji_calls.*h.setter)(n);
            return;
        }
    }
    (siji_calls.*last)(n);
}

constexpr int kCostLineFont = 2;
constexpr int kCostLineDx = 12;
constexpr int kCostLineDy = 6;

}  // namespace

void Siji_Cost_Keisan() {
    const int n = siji_sentaku.meirei_bangou_jikkou;
    switch (sys_joutai.game_state) {
        case GAME_STATE_NAISEI:
            Han_Call(kNaisei, &siji_call_list::keisyou_cost_set, n);
            break;
        case GAME_STATE_GAIKOU:
            Han_Call(kGaikou, &siji_call_list::gaikou_bakufucost_set, n);
            break;
        // Armaments and strategy each have one setter; strategy's takes no number.
        case GAME_STATE_GUNBI:
            siji_calls.gunbi_cost_set(n);
            break;
        case GAME_STATE_SENRYAKU:
            siji_calls.senryaku_cost_set();
            break;
        default:
            break;
    }
}

void Siji_CostLine_Draw(int16_t x, int16_t y, int8_t cp, int32_t money) {
    char line[128];
    // The 128-byte buffer truncates rather than overflows.
    std::snprintf(line, sizeof line, "消費CP%2d　消費資金%6d", cp, static_cast<int>(money));
    Moji_Text_Out(line, x + kCostLineDx, y + kCostLineDy, kCostLineFont, 255, 255, 255);
}
