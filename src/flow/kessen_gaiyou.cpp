// The camp-choice screen of the final great battle: the two camps' buttons, the chosen camp's
// house with its figures and provinces on the whole-country map, and Yes once a camp is chosen.
#include <cstdio>

#include "core/daimyouk.h"
#include "core/final_battle.h"
#include "core/gamen_work.h"
#include "core/mes_joutai.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "flow/kessen_junbi.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/koyomi_draw.h"
#include "map/kuni_piece.h"
#include "ui/mes_window.h"

namespace {

// Work surface 0 holds the kit of the screen's pieces, work surface 1 the whole-country map.
constexpr int kKit = 0;
constexpr int kMap = 1;
// The set-up step at which this screen is drawn, the same value as the camp-choice step that
// Kessen_Junbi_Run dispatches on in sys_joutai.meirei_bangou.
constexpr int8_t kStepSentaku = 3;
constexpr int kFiguresY = 40;

void Text_Out(const char* text, int x) {
    Moji_Text_Out(text, x, kFiguresY, 1, 255, 255, 255);
}

// Prints the figures that Kessen_Daimyouk_Select stored in kessen_settei for the shown house. The
// kokudaka is shown in units of ten thousand, so 1,250,000 prints as 125.
void Figures_Draw() {
    const kessen_settei_rec& k = kessen_settei;
    char text[NAMAE_TEXT_LEN + 16];
    Namae_Text_Get(NAMAE_DAIMYOUK, k.shown_house, text);
    Text_Out(text, 8);
    std::snprintf(text, sizeof text, "%3d城", static_cast<int>(k.castles));
    Text_Out(text, 120);
    std::snprintf(text, sizeof text, "%4d万石", static_cast<int>(k.kokudaka / 10000));
    Text_Out(text, 192);
    std::snprintf(text, sizeof text, "%4d人", static_cast<int>(k.generals));
    Text_Out(text, 288);
    // Under ten thousand soldiers the count is shown in thousands and truncated: 8,500 prints as 8
    // thousand, while 23,000 prints as 2 ten-thousands.
    if (k.soldiers / 10000 >= 1)
        std::snprintf(text, sizeof text, "%4d万人", static_cast<int>(k.soldiers / 10000));
    else
        std::snprintf(text, sizeof text, "%4d千人", static_cast<int>(k.soldiers / 1000));
    Text_Out(text, 368);
}

}  // namespace

// Draws the bars, the whole-country map below y 92, the date, and the pressed look of whichever
// camp button is held. Yes stays greyed while no camp is chosen. The house figures, its
// highlighted provinces and the prompt appear only once a camp is chosen and its house is valid.
void Daimyou_Gaiyou_Disp() {
    if (sys_joutai.meirei_bangou != kStepSentaku)
        return;
    Gamen_Ryouiki_Blt(0, 0, kKit, RYOUIKI_KESSEN_TOP_BAR);
    Gamen_Ryouiki_Blt(0, 573, kKit, RYOUIKI_KESSEN_BAR_LEFT);
    Gamen_Ryouiki_Blt(400, 573, kKit, RYOUIKI_KESSEN_BAR_RIGHT);
    Gamen_Surface_Blt(0, 92, kMap, 0, 0, 800, 480, 0);
    Moji_Byouga_Begin();
    Koyomi_KisetsuHiduke_Draw(sys.year, sys.turn, 8, 5);
    Moji_Byouga_End();
    // Only one camp button gets its pressed look. Index 0, the West button at x 452, wins when
    // both are set.
    if (gamen_work.button_pressed[0] == 1)
        Gamen_Ryouiki_Blt(452, 26, kKit, RYOUIKI_KESSEN_SEIGUN);
    else if (gamen_work.button_pressed[1] == 1)
        Gamen_Ryouiki_Blt(624, 26, kKit, RYOUIKI_KESSEN_TOUGUN);
    // Stays -1 until Kessen_Daimyouk_Select records a camp answer.
    const bool chosen = kessen_jin_sentaku != -1;
    if (!chosen)
        Gamen_Ryouiki_Blt(740, 575, kKit, RYOUIKI_KESSEN_YES_GREY);
    else if (gamen_work.yes_pressed == 1)
        Gamen_Ryouiki_Blt(740, 575, kKit, RYOUIKI_BAR_YES_HELD);
    Gamen_Ryouiki_Blt(770, 575, kKit, RYOUIKI_KESSEN_NO);
    // Kessen_Daimyouk_Select sets shown_house to -1 when the chosen camp's house is not valid. The
    // buttons are still drawn, but the figures, the map highlight and the prompt are not.
    if (!chosen || !Daimyouk_Id_Valid(kessen_settei.shown_house))
        return;
    Moji_Byouga_Begin();
    Figures_Draw();
    Moji_Byouga_End();
    Map_KuniHighlight_Draw();
    // The East prompt appears only for the East answer; any other chosen value gets the West
    // prompt.
    Mes_Text_Disp(kessen_jin_sentaku == MES_KOTAE_TOUGUN ? "東軍：大名家を選択してください"
                                                         : "西軍：大名家を選択してください");
}
