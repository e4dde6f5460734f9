// The command title of the top bar.
#include "cmdscreen/siji_title.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/siji_menu.h"
#include "core/meirei_meisyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "gfx/font_text.h"

namespace {

constexpr int kTitleBytes = 20;
// Centred on x 746: a title of n bytes starts at 746 - 3n.
constexpr int kTitleCentre = 746;
constexpr int kTitleY = 6;
constexpr int kTitleFont = 2;
// Titles of an even length from 4 to 16 bytes are drawn; any other is not (kept from the game:
// an odd length would centre half a character off).
constexpr int kTitleMinBytes = 4;
constexpr int kTitleMaxBytes = 16;
constexpr int kImpulseX = 704;
// In the armaments phase no command chosen (execution 0) names an envoy; it is never shown.
constexpr char kNoTitleGunbi[] = "使者派遣";

bool Proposal_Pending() {
    return sys_joutai.game_state == GAME_STATE_GAIKOU && sys_joutai.partner_house != -1;
}

// The table row of the execution number in the current phase, -1 when it lies outside the rows
// of that phase (politics 0 with no command, the strategy answer screen's marker 12, any number
// of another phase).
int Title_Row() {
    const meirei_meisyou_range* range = Meirei_Meisyou_Range(sys_joutai.game_state);
    if (range == nullptr)
        return -1;
    const int row = siji_sentaku.meirei_bangou_jikkou + range->offset;
    if (row < range->first || row > range->last || row == kMeireiMeisyouEmptyRow)
        return -1;
    return row;
}

void Title_Text(char (&text)[kTitleBytes]) {
    std::memset(text, 0, sizeof text);
    const char* fixed = nullptr;
    if (sys_joutai.meirei_bangou == SIJI_MEIREI_ITIRAN) {
        fixed = Meirei_ItiranTitle_Get(siji_sentaku.meirei_bangou_jikkou);
    } else if (sys_joutai.meirei_bangou == SIJI_MEIREI_SYSTEM) {
        fixed = Meirei_SystemTitle_Get(system_popup.kind, system_popup.chosen);
    } else {
        const int row = Title_Row();
        if (row >= 0)
            std::snprintf(text, sizeof text, "%.*s", kMeireiMeisyouBytes, meirei_meisyou_table[row]);
        return;
    }
    if (fixed != nullptr)
        std::snprintf(text, sizeof text, "%s", fixed);
}

}  // namespace

void Siji_CommandTitle_Draw() {
    if (siji_sentaku.meirei_bangou_jikkou == -1 || sys_joutai.acting_house != sys_joutai.player_house ||
        Proposal_Pending() || sys_joutai.game_state == GAME_STATE_KOUSIN)
        return;
    char text[kTitleBytes];
    Title_Text(text);
    if (sys_joutai.game_state == GAME_STATE_GUNBI && std::strcmp(text, kNoTitleGunbi) == 0)
        return;
    const int n = static_cast<int>(std::strlen(text));
    if (n < kTitleMinBytes || n > kTitleMaxBytes || n % 2 != 0)
        return;
    Moji_Byouga_Begin();
    Moji_Text_Out(text, kTitleCentre - 3 * n, kTitleY, kTitleFont, 255, 255, 255);
    Moji_Byouga_End();
}

void Siji_ImpulseTitle_Draw() {
    if (siji_sentaku.dialog_open == 1 || sys_joutai.second_strategy != 1 ||
        sys_joutai.acting_house != sys_joutai.player_house || Proposal_Pending() ||
        sys_joutai.game_state == GAME_STATE_KOUSIN)
        return;
    Moji_Byouga_Begin();
    Moji_Text_Out("第２インパルス", kImpulseX, kTitleY, kTitleFont, 255, 255, 255);
    Moji_Byouga_End();
}
