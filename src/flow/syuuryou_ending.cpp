// The endings' dialogues.
#include "flow/syuuryou_ending.h"

#include <cstdio>
#include <iterator>

#include "cmdscreen/siji_kit.h"
#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/mouse_joutai.h"
#include "core/namae_field.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/syuuryou_joutai.h"
#include "gfx/font_text.h"
#include "ui/mes_window.h"

namespace {

// What a dialogue does once its last page shows.
enum class owari {
    kakunin,  // the question whether to play on is up
    rekisi,   // the history screen, then the slides (scene-change code 25)
    slide,    // the ending slides at once (code 15)
};

// A restart value of 255 is the idle mark. Dialogue_Run hands 1 to Time_Wait in its place, and the
// mark is set back when a dialogue leaves for an ending scene.
constexpr uint8_t kRestartIdle = 255;
// Pages are drawn here, at the message line.
constexpr int kPageX = 8;
constexpr int kPageY = 580;

// The page number lives in siji_sagyou.gyou_sentaku[0], which Step_Set resets. It is clamped to
// the last page first, so a dialogue never indexes past its array. Example with four pages: at
// page 2 a passed wait moves to page 3, draws it, and runs the end action on that same call. The
// end action runs again on every later call, because the page stays at the last.
template <size_t N>
void Dialogue_Run(syuuryou_dialogue which, int ms, const char* const (&pages)[N], owari end) {
    constexpr int count = static_cast<int>(N);
    uint8_t& restart = syuuryou_restart[which];
    const bool passed = Time_Wait(restart == kRestartIdle ? 1 : restart, ms);
    restart = passed ? 1 : 0;
    uint8_t& page = siji_sagyou.gyou_sentaku[0];
    const int last = count - 1;
    if (page > last)
        page = static_cast<uint8_t>(last);
    if (passed && page < last) {
        // The next page waits its whole time unless the button is pressed again.
        siji_sentaku.button_held = -1;
        ++page;
    }
    Moji_Byouga_Begin();
    Moji_Text_Out(pages[page], kPageX, kPageY, 1, 255, 255, 255);
    Moji_Byouga_End();
    if (page != last)
        return;
    switch (end) {
        case owari::kakunin:
            kakunin_flag = 1;
            break;
        case owari::rekisi:
            // The idle mark makes a later run of this dialogue start its timer like the first run.
            restart = kRestartIdle;
            Gamen_Kirikae_Request(KIRIKAE_MOVIE);
            ayumi_joutai.ending_slides = 0;
            break;
        case owari::slide:
            restart = kRestartIdle;
            Gamen_Kirikae_Request(KIRIKAE_TITLEPAGE);
            ayumi_joutai.ending_slides = 1;
            break;
    }
}

// Each second form repeats its closing line. Because of this, the line stays up for a whole page
// time before the call that reaches the last page runs the end action and asks for the scene
// change.
constexpr const char* kKanpaku0[] = {
    "朝廷が殿に、関白に就任されては、と申しております",
    "長い道のりでしたが、どうやら、統一が見えてまいりました",
    "これで、殿の威信は、ますます高まる事でしょう",
    "全国統一の野望を果たすため、さらにゲームを続けますか？",
};
constexpr const char* kKanpaku1[] = {
    "祝着至極にございます",
    "日本にはもはや、殿の命令に逆らうものはおりません",
    "みごと、全国の統一が成りました",
    "みごと、全国の統一が成りました",
};
constexpr const char* kSyougun0[] = {
    "朝廷が殿に、征夷大将軍に就任されては、と申しております",
    "長い道のりでしたが、どうやら、統一が見えてまいりました",
    "これで、殿の威信は、ますます高まる事でしょう",
    "全国統一の野望を果たすため、さらにゲームを続けますか？",
};
constexpr const char* kSyougun1[] = {
    "祝着至極にございます",
    "日本にはもはや、殿に刃向かうものはおりません",
    "みごと、全国の平定、相成りました",
    "みごと、全国の平定、相成りました",
};
constexpr const char* kZenkoku[] = {
    "祝着至極にございます",
    "日本の土地は、北は陸奥から南は薩摩まで",
    "すべてが、殿のものでございます",
    "すべてが、殿のものでございます",
};

// The family and given name of the kept other house's head, into a 128-byte text.
struct tasya_text {
    char text[128] = {};
};
// With no valid other house or head, both names stay empty and the line begins with a lone space.
tasya_text Tasya_Page(bool tenka) {
    tasya_text t;
    char family[BUSHO_NAME_LEN + 1] = {};
    char given[BUSHO_NAME_LEN + 1] = {};
    const int8_t house = rule_settei.other_house;
    if (Daimyouk_Id_Valid(house) && Busho_Id_Valid(daimyouk_table[house].head)) {
        const busho& b = busho_table[daimyouk_table[house].head];
        Namae_Field_Copy(family, b.family_name, BUSHO_NAME_LEN);
        Namae_Field_Copy(given, b.given_name, BUSHO_NAME_LEN);
    }
    if (tenka)
        std::snprintf(t.text, sizeof t.text, "%s %sが、天下を統一いたしました", family, given);
    else
        std::snprintf(t.text, sizeof t.text, "%s %sが、将軍に任じられたそうです", family, given);
    return t;
}

}  // namespace

// Only forms 0 and 1 draw anything; any other form, such as -1 from a stage of 0, does nothing.
void Syuuryou_Kanpaku_Disp(int form) {
    if (form == 0)
        Dialogue_Run(SYUURYOU_KANPAKU, SYUURYOU_KANPAKU_MS, kKanpaku0, owari::kakunin);
    else if (form == 1)
        Dialogue_Run(SYUURYOU_KANPAKU, SYUURYOU_KANPAKU_MS, kKanpaku1, owari::rekisi);
}

void Syuuryou_Syougun_Disp(int form) {
    if (form == 0)
        Dialogue_Run(SYUURYOU_SYOUGUN, SYUURYOU_PAGE_MS, kSyougun0, owari::kakunin);
    else if (form == 1)
        Dialogue_Run(SYUURYOU_SYOUGUN, SYUURYOU_PAGE_MS, kSyougun1, owari::rekisi);
}

void Syuuryou_Zenkoku_Disp() {
    Dialogue_Run(SYUURYOU_ZENKOKU, SYUURYOU_PAGE_MS, kZenkoku, owari::rekisi);
}

void Syuuryou_Tasya_Disp(int form) {
    if (form == 0) {
        const tasya_text first = Tasya_Page(false);
        const char* const pages[] = {first.text, "殿は、まだ覇道連環を目指しますか？",
                                     "全国統一の野望を果たすため、さらにゲームを続けますか？"};
        Dialogue_Run(SYUURYOU_TASYA, SYUURYOU_PAGE_MS, pages, owari::kakunin);
    } else if (form == 1) {
        const tasya_text page = Tasya_Page(true);
        // Both pages hold the same line, so it shows for one page time before the last page starts
        // the slides.
        const char* const pages[] = {page.text, page.text};
        // No question is asked on either page.
        kakunin_flag = 0;
        Dialogue_Run(SYUURYOU_TASYA, SYUURYOU_TASYA2_MS, pages, owari::slide);
    }
}

// The form is the stage minus one, so stage 1 after a route's first top gives form 0 and stage 2
// gives form 1. The two steps of each route reach the same function; the stage, not the step,
// picks the form.
void Syuuryou_Ending_Disp() {
    const int player_form = rule_settei.player_stage - 1;
    const int other_form = rule_settei.other_stage - 1;
    switch (sys_joutai.meirei_bangou) {
        case SYUURYOU_STEP_KANPAKU1:
        case SYUURYOU_STEP_KANPAKU2:
            Syuuryou_Kanpaku_Disp(player_form);
            break;
        case SYUURYOU_STEP_SYOUGUN1:
        case SYUURYOU_STEP_SYOUGUN2:
            Syuuryou_Syougun_Disp(player_form);
            break;
        case SYUURYOU_STEP_ZENKOKU:
            Syuuryou_Zenkoku_Disp();
            break;
        case SYUURYOU_STEP_TASYA1:
        case SYUURYOU_STEP_TASYA2:
            Syuuryou_Tasya_Disp(other_form);
            break;
        default:
            break;
    }
    // The cover is drawn after the dialogue, so a question raised on this call's last page leaves
    // the pair uncovered at once.
    if (kakunin_flag == 0)
        Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
}
