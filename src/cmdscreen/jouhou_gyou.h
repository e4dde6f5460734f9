// What the information screens and the castle panel share: the general row of screen 93 and of the
// castle's general list, and the general strip of screen 93 and of the castle panel's general page.
#pragma once

#include <cstdint>

#include "cmdscreen/busyo_gyou.h"
#include "core/busho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"

// The list's visible rows from its top row, row i's top at y 118 + 16i.
constexpr int JOUHOU_GYOU_KAZU = 28;
constexpr int Jouhou_Gyou_Y(int i) {
    return BUSYO_GYOU_Y0 + BUSYO_GYOU_PITCH * i;
}
// 1 when the list's entry e is marked.
bool Jouhou_Gyou_Marked(int e);
// Each visible row of the list: draw(entry index, row top y), while the entry is in the list.
template <typename Draw>
void Jouhou_Gyou_Each(Draw draw) {
    const int top = siji_sagyou.busyo_top;
    for (int i = 0; i < JOUHOU_GYOU_KAZU; ++i) {
        const int e = top + i;
        if (e < 0 || e >= siji_sagyou.busyo_kazu || e >= BUSHO_MAX)
            return;
        draw(e, Jouhou_Gyou_Y(i));
    }
}

// How a general row is drawn: screen 93's row, or the castle panel's row of an own castle or of
// another house's castle.
enum jouhou_gyou_kind : uint8_t {
    JOUHOU_GYOU_ITIRAN = 0,
    JOUHOU_GYOU_JIJOU = 1,
    JOUHOU_GYOU_TAJOU = 2,
};
// One row at row top y: name 490, standing or condition 608, age 656, the grades 676, 694, 712,
// 730, level 748, loyalty mark 764.
void Jouhou_BusyoGyou_Draw(int16_t general, int y, bool marked, jouhou_gyou_kind kind);
// The visible rows of the general list.
void Jouhou_BusyoGyouList_Draw(jouhou_gyou_kind kind);

// The general strip at text row y: every figure (screen 93, an own castle's general), or the
// castle panel's form for another house's castle, which hides the troops, guns, title, stipend and
// experience and shows "－" as loyalty.
void Jouhou_BusyoStrip_Draw(int16_t general, int y, bool zenbu);

// The castle's name into `out`; false (`out` empty) for no castle.
bool Jouhou_Siro_Namae(int16_t castle, char (&out)[SIRO_NAME_LEN + 1]);
// The centred form: a text of n bytes starts at centre - 3n, and is drawn only when n is one of
// the even lengths from `shortest` to `longest`.
void Jouhou_Tyuuou_Out(const char* text, int centre, int y, int shortest, int longest);
