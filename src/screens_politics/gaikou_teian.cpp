// The computer houses' acts on the diplomacy screen: the panel of a proposal or notice to the
// player with its answer clicks and answer lines, and the news of an act between other parties.
#include "screens_politics/gaikou_teian.h"

#include <cstdio>
#include <iterator>

#include "cmdscreen/siji_kit.h"
#include "core/gaikou_timer.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/gaikou_hit.h"
#include "screens_politics/gaikou_list_draw.h"
#include "screens_politics/gaikou_namae.h"
#include "screens_politics/gaikou_step.h"

namespace {

// Maps each proposal kind to the panel that draws and answers it. Gaikou_TeianKind_Get returns the
// first row whose kind matches, or null for a kind not listed. Kinds with the None panel are ended
// at once by Gaikou_Teian_Draw and only appear as news.
constexpr teian_kind_row kKinds[] = {
    {TEIAN_WAGI, teian_panel::Wagi, true},
    {TEIAN_SOUWAGI, teian_panel::Question, true},
    {TEIAN_HUSEN, teian_panel::Question, true},
    {TEIAN_DOUMEI, teian_panel::Question, true},
    {TEIAN_DOKURITU, teian_panel::Notice, true},
    {TEIAN_SINJUU, teian_panel::Question, true},
    {TEIAN_KUNIGAE, teian_panel::Kunigae, false},
    {TEIAN_GOUZOKU_WAGI, teian_panel::None, true},
    {TEIAN_TOZAMAKA, teian_panel::None, true},
    {TEIAN_JINEI_IDOU, teian_panel::None, true},
    {TEIAN_FUDAIKA, teian_panel::None, true},
    {TEIAN_TEISEN, teian_panel::Question, false},
    {TEIAN_SUITAI, teian_panel::None, true},
    {TEIAN_JIIN_WAGI, teian_panel::Notice, false},
    {TEIAN_SISYA, teian_panel::Notice, false},
    {TEIAN_KONIN, teian_panel::Question, true},
    {TEIAN_DOUMEI_KAISYOU, teian_panel::Notice, true},
    {TEIAN_JUUZOKU, teian_panel::Question, true},
    {TEIAN_JUUZOKU_KAISYOU, teian_panel::Notice, true},
    {TEIAN_SINJUU2, teian_panel::Question, true},
};

// Answer lines, notices and the fief change's pages stay 2 seconds; the peace proposal's lines and
// the news 10.
constexpr int kTeianMs = 2000;
// Used by Wagi_Draw for both its answer-line wait and its outcome-line wait.
constexpr int kWagiMs = 10000;
// The wait of Gaikou_Sirase_Draw, after which the news ends and the proposer's turn resumes.
constexpr int kSiraseMs = 10000;

constexpr int kLineX = 8;
constexpr int kLineY = 580;
constexpr int kLineFont = 1;
// Room for a formatted line; snprintf cuts longer text at 255 bytes plus the terminator.
constexpr int kLineBytes = 256;

// Where the bottom buttons' pressed looks (surface 0) go.
constexpr int kYesHeldX = 740;
constexpr int kNoHeldX = 770;
constexpr int kHeldY = 574;

// The peace panel: its window (surface 8) and four buttons (surface 10), each a look and a pressed
// look, the third with an inactive look while no marriage may be demanded.
constexpr int kWindowSurface = 8;
constexpr int kButtonSurface = 10;
constexpr int kWagiWindowX = 240;
constexpr int kWagiWindowY = 262;
constexpr int kWagiWindowLowY = 350;
// One peace-panel button: where it is drawn, and the image id whose looks are 0 (normal),
// kLookPressed and kLookInactive.
struct wagi_button {
    int16_t x;
    int16_t y;
    gazou_ryouiki_id button;  // normal, pressed, and the marriage demand's inactive look
};
// These values are the indexes into kWagiButtons and the answer stored in gamen_work.slider_max.
// For the two demands, target2 later gets the value plus 1 (2 or 3) when the proposer accepts.
enum wagi_choice : int { WAGI_JUDAKU = 0, WAGI_JUUZOKU_YOUKYUU = 1, WAGI_KONIN_YOUKYUU = 2, WAGI_KYOHI = 3 };
constexpr wagi_button kWagiButtons[] = {
    {290, 325, RYOUIKI_G_WAGI_JUDAKU},
    {420, 325, RYOUIKI_G_WAGI_JUUZOKU},
    {290, 355, RYOUIKI_G_WAGI_KONIN},
    {420, 355, RYOUIKI_G_WAGI_KYOHI},
};
constexpr int kLookPressed = 1;
constexpr int kLookInactive = 2;
constexpr int kTextX = 340;
constexpr int kTextY = 288;

// The fief change's question window and its buttons (surface 3, keyed), which mirror the bottom
// Yes and No.
constexpr int kKunigaeSurface = 3;
constexpr int kKunigaeWindowX = 280;
constexpr int kKunigaeWindowY = 252;
constexpr int kKunigaeYesX = 330;
constexpr int kKunigaeNoX = 410;
constexpr int kKunigaeButtonY = 310;
constexpr int kKunigaeAskX = 328;
constexpr int kKunigaeAskY = 274;
// Its castle tables: at most 14 rows under a header.
constexpr int kSiroTableX = 490;
constexpr int kSiroTableY = 282;
constexpr int kSiroRowY = 310;
constexpr int kSiroRowPitch = 18;
constexpr int kSiroRows = 14;
constexpr int kSiroKuniX = 600;
constexpr int kSiroKokudakaX = 680;
// Province names in the castle table are cut to 6 bytes, which is all of the province name field.
constexpr int kKuniNamaeBytes = 6;
constexpr int kSubLineY = 556;
constexpr int kSubLineFont = 0;

// The pressed-button bytes: the page's Yes, the questions' Yes and No.
constexpr int8_t kArmPage = 0;
constexpr int8_t kArmYes = 1;
constexpr int8_t kArmNo = 2;
constexpr int8_t kArmNone = -1;

// By default draws on the bottom line in the first font, always white.
void Line(const char* text, int x = kLineX, int y = kLineY, int font = kLineFont) {
    Gaikou_Moji_Out(text, x, y, font, GAIKOU_IRO_SIRO);
}

// A line with the proposing house's name at every %s (the formats hold one or two).
void Teian_Line(const char* format) {
    // The name is passed twice so that formats with two %s get it both times; snprintf ignores the
    // spare argument for a one-%s format. An invalid partner house gives an empty name.
    gaikou_namae name;
    Gaikou_DaimyoukNamae_Get(sys_joutai.partner_house, name);
    char text[kLineBytes];
    std::snprintf(text, sizeof text, format, name, name);
    Line(text);
}

// The player's answer as stored by the click handlers: 1 for Yes or agreement, 0 for No. After a
// peace demand it is 2 or 3 if the proposer accepted.
int16_t Kotae() {
    return siji_sagyou.target2;
}

void Pair_Cover() {
    Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
}

void Piece(int surface, int x, int y, gazou_ryouiki_id id, int look = 0, bool keyed = false) {
    Gamen_Ryouiki_Blt(x, y, surface, id, look, keyed ? 1 : 0);
}

// Ends the announcement once the proposal timer's wait has passed, the held button let go.
void End_After(int ms) {
    if (!Gaikou_Wait_Passed(gaikou_timer.teian, ms))
        return;
    siji_sentaku.button_held = 0;
    Gaikou_Sirase_End();
}

// The buttons take clicks on 92 by 24 of their 96 columns.
bool On_Wagi(int i, int x, int y) {
    return GAIKOU_HIT_WAGI[i].In(x, y);
}

// Each peace button shares a pressed byte with the bar: agreement uses yes_pressed, refusal uses
// no_pressed, and the two demands use button_pressed[1] and button_pressed[0]. Any index past the
// four falls on no_pressed.
uint8_t& Wagi_Look(int i) {
    switch (i) {
        case WAGI_JUDAKU:
            return gamen_work.yes_pressed;
        case WAGI_JUUZOKU_YOUKYUU:
            return gamen_work.button_pressed[1];
        case WAGI_KONIN_YOUKYUU:
            return gamen_work.button_pressed[0];
        default:
            return gamen_work.no_pressed;
    }
}

bool Konin_Kanou() {
    return gamen_work.slider_amount == 1;
}

// The castle table of the fief change's pages, from the list's top row.
void Siro_Table(const int16_t* list, int count, int top) {
    Line("    城名　　　所在国　　　石高", kSiroTableX, kSiroTableY);
    for (int i = 0; i < kSiroRows && top + i < count; ++i) {
        const int16_t castle = list[top + i];
        gaikou_namae name;
        if (!Gaikou_SiroNamae_Get(castle, name))
            continue;
        const int y = kSiroRowY + kSiroRowPitch * i;
        Line(name, kSiroTableX, y);
        gaikou_namae kuni;
        if (Gaikou_KuniNamae_Get(siro_table[castle].province, kKuniNamaeBytes, kuni))
            Line(kuni, kSiroKuniX, y);
        char text[16];
        // The kokudaka is right-aligned in eight columns, so the figures line up under the header.
        std::snprintf(text, sizeof text, "%8d", static_cast<int>(Siro_Kokudaka_Get(castle)));
        Line(text, kSiroKokudakaX, y);
    }
}

// Only one pressed look is drawn; Yes wins when both bytes are 1.
void Held_Looks() {
    if (gamen_work.yes_pressed == 1)
        Siji_Kit_Blt(kYesHeldX, kHeldY, RYOUIKI_KIT_YES_HELD);
    else if (gamen_work.no_pressed == 1)
        Siji_Kit_Blt(kNoHeldX, kHeldY, RYOUIKI_KIT_NO_HELD);
}

// At step 0 the question waits for an answer with the held button looks. At step 1 the answer line
// stays 2 seconds and then the announcement ends. Any later step ends it at once.
void Question_Draw(int8_t kind, int8_t step) {
    if (step == 0) {
        Held_Looks();
        Gaikou_Teian_Text(kind, 0);
        return;
    }
    if (step == 1) {
        Gaikou_Teian_Text(kind, 1);
        End_After(kTeianMs);
        Pair_Cover();
        return;
    }
    Gaikou_Sirase_End();
    Pair_Cover();
}

void Notice_Draw(int8_t kind, int8_t step) {
    if (step == 0) {
        Gaikou_Teian_Text(kind, 0);
        End_After(kTeianMs);
    } else {
        // A click during the notice ends it at once.
        gaikou_timer.teian = GAIKOU_TIMER_IDLE;
        Gaikou_Sirase_End();
    }
    Pair_Cover();
}

void Wagi_Draw(int8_t step) {
    switch (step) {
        case 0:
            Piece(kWindowSurface, kWagiWindowX, kWagiWindowY, RYOUIKI_E_WAGI_WINDOW);
            Piece(kWindowSurface, kWagiWindowX, kWagiWindowLowY, RYOUIKI_E_WAGI_WINDOW_LOW);
            Pair_Cover();
            for (int i = 0; i < static_cast<int>(std::size(kWagiButtons)); ++i) {
                const wagi_button& b = kWagiButtons[i];
                // While no marriage may be demanded, the third button shows its inactive look
                // whatever its pressed byte holds.
                if (i == WAGI_KONIN_YOUKYUU && !Konin_Kanou())
                    Piece(kButtonSurface, b.x, b.y, b.button, kLookInactive);
                else
                    Piece(kButtonSurface, b.x, b.y, b.button, Wagi_Look(i) == 1 ? kLookPressed : 0);
            }
            Gaikou_Teian_Text(TEIAN_WAGI, 0);
            return;
        case 1: {
            Gaikou_Teian_Text(TEIAN_WAGI, 1);
            // Once the 10-second answer line has passed, agreement or refusal ends the panel. A
            // demand is weighed by the proposer: a result of 1 stores answer + 1 (2 for the vassal
            // demand, 3 for marriage); otherwise target2 keeps the 0 that Wagi_Click gave it.
            // Either way the outcome is then shown at step 2.
            if (Gaikou_Wait_Passed(gaikou_timer.teian, kWagiMs)) {
                const auto answer = static_cast<int>(gamen_work.slider_max);
                if (answer == WAGI_JUUZOKU_YOUKYUU || answer == WAGI_KONIN_YOUKYUU) {
                    // The proposer weighs the player's demand.
                    if (gaikou_calls.gaikou_kaitou_kakuritu(answer + 1, sys_joutai.partner_house,
                                                            sys_joutai.acting_house) == 1)
                        siji_sagyou.target2 = static_cast<int16_t>(answer + 1);
                    siji_sagyou.siji_step = 2;
                } else {
                    Gaikou_Sirase_End();
                }
                siji_sentaku.button_held = 0;
            }
            Pair_Cover();
            return;
        }
        case 2:
            Gaikou_Teian_Text(TEIAN_WAGI, 2);
            End_After(kWagiMs);
            Pair_Cover();
            return;
        default:
            Gaikou_Sirase_End();
            Pair_Cover();
            return;
    }
}

// The page byte is gamen_work.dialog_phase. It stays 0 while a page's 2-second wait runs and
// becomes 1 once the wait passes, which shows the castle table and lets Page_Click take the page's
// Yes. Page_Click sets it back to 0 as it advances the step, so page 1 waits again.
void Kunigae_Draw(int8_t step) {
    uint8_t& page = gamen_work.dialog_phase;
    switch (step) {
        case 0:
        case 1:
            Gaikou_Teian_Text(TEIAN_KUNIGAE, step);
            if (page == 0) {
                if (Gaikou_Wait_Passed(gaikou_timer.teian, kTeianMs)) {
                    page = 1;
                    siji_sentaku.button_held = 0;
                }
                // Only the first page covers the kit pair.
                if (step == 0)
                    Pair_Cover();
            }
            return;
        case 2:
            Piece(kKunigaeSurface, kKunigaeWindowX, kKunigaeWindowY, RYOUIKI_PIECE2_KUNIGAE, 0, true);
            Piece(kKunigaeSurface, kKunigaeYesX, kKunigaeButtonY, RYOUIKI_PIECE2_YES,
                  gamen_work.yes_pressed == 1 ? kLookPressed : 0);
            Piece(kKunigaeSurface, kKunigaeNoX, kKunigaeButtonY, RYOUIKI_PIECE2_NO,
                  gamen_work.no_pressed == 1 ? kLookPressed : 0);
            Gaikou_Teian_Text(TEIAN_KUNIGAE, 2);
            return;
        case 3:
            Gaikou_Teian_Text(TEIAN_KUNIGAE, 3);
            End_After(kTeianMs);
            Pair_Cover();
            return;
        default:
            Gaikou_Sirase_End();
            Pair_Cover();
            return;
    }
}

// The fief change counts as a question too, so Gaikou_Teian_Text raises and lowers the Yes/No flag
// for it.
bool Is_Question(int kind) {
    const teian_kind_row* row = Gaikou_TeianKind_Get(kind);
    return row != nullptr && (row->panel == teian_panel::Question || row->panel == teian_panel::Kunigae);
}

// The lines of the questions: the question at step 0 shows the bottom buttons (a player who has
// acted in the phase sees them too), its answer line hides them.
void Question_Text(int8_t kind, int8_t step) {
    // Any answer other than 1 takes the refusal line.
    const bool yes = Kotae() == 1;
    switch (kind) {
        case TEIAN_SOUWAGI:
            if (step == 0)
                Teian_Line("%s家と当家との争いに、総和睦の機運が高まっております　いかがいたしますか？");
            else
                Teian_Line(yes ? "それでは総和睦に賛成いたします"
                               : "和睦は成立しませんでした　他の大名家との関係が悪化しました");
            return;
        case TEIAN_HUSEN:
            if (step == 0)
                Teian_Line("%s家から不戦同盟締結の申し出が参りました　いかがいたしますか？");
            else
                Teian_Line(yes ? "では、%s家と不戦同盟を結びます" : "%s家との関係が悪化しました");
            return;
        case TEIAN_DOUMEI:
            if (step == 0)
                Teian_Line("%s家から軍事同盟締結の申し出が参りました　いかがいたしますか？");
            else
                Teian_Line(yes ? "では、%s家と軍事同盟を結びます" : "%s家との関係が悪化しました");
            return;
        case TEIAN_SINJUU:
            if (step == 0)
                Teian_Line("%s家の使者が、臣従せよと申しております。いかがいたしますか？");
            else
                Teian_Line(yes ? "では、%s家に臣従いたします" : "%s家との関係が悪化しました");
            return;
        case TEIAN_TEISEN:
            if (step == 0)
                Teian_Line(
                    "朝廷の使者が、%"
                    "s家と停戦するようにと申しております　勧告に従わぬと、多少、世間の評判が悪く"
                    "なります");
            else
                Teian_Line(yes ? "%s家と停戦致しました" : "%s家との停戦を拒否しました");
            return;
        case TEIAN_KONIN:
            if (step == 0)
                Teian_Line("%s家が当家に婚姻を申し込んで参りました　いかがいたしますか？");
            else
                Teian_Line(yes ? "%s家と婚姻いたします" : "%s家との関係が悪化しました");
            return;
        case TEIAN_JUUZOKU:
            if (step == 0)
                Teian_Line("%s家の使者が、従属せよと申しております　いかがいたしますか？");
            else
                Teian_Line(yes ? "では、%s家に従属いたします" : "%s家との関係が悪化しました");
            return;
        case TEIAN_SINJUU2:
            if (step == 0)
                Teian_Line("%s家の使者が、臣従せよと申しております　いかがいたしますか？");
            else
                Teian_Line(yes ? "では、%s家に臣従いたします" : "%s家との関係が悪化しました");
            return;
        default:
            return;
    }
}

void Wagi_Text(int8_t step) {
    // Nonzero rather than equal to 1, because an accepted demand stores 2 or 3.
    const bool yes = Kotae() != 0;
    switch (step) {
        case 0:
            Teian_Line("%s家が当家に和議を申し込んで参りました");
            Line("いかがいたしますか？", kTextX, kTextY);
            return;
        case 1:
            // slider_max holds the button Wagi_Click chose; any value other than the first three
            // gives the refusal line.
            switch (static_cast<int>(gamen_work.slider_max)) {
                case WAGI_JUDAKU:
                    Teian_Line("%s家と和議を結びます");
                    return;
                case WAGI_JUUZOKU_YOUKYUU:
                    Teian_Line("では、%s家に従属を要求します");
                    return;
                case WAGI_KONIN_YOUKYUU:
                    Teian_Line("では、%s家に婚姻を申し入れます");
                    return;
                default:
                    Teian_Line("%s家との関係が悪化しました");
                    return;
            }
        case 2:
        case 3:
            // Steps 2 and 3 show the same outcome. Every answer other than the vassal demand takes
            // the marriage lines, although only the two demands reach step 2.
            if (static_cast<int>(gamen_work.slider_max) == WAGI_JUUZOKU_YOUKYUU)
                Teian_Line(yes ? "%s家は従属を受け入れました %s家は、当家の従属大名になりました"
                               : "%s家は従属を拒否しました　%s家との関係が悪化しました");
            else
                Teian_Line(yes ? "%s家が当家との婚姻を受諾しました　これで、%s家との間に、和議が結ばれました"
                               : "%s家が当家との婚姻を拒否しました %s家との関係が悪化しました");
            return;
        default:
            return;
    }
}

void Kunigae_Text(int8_t step) {
    // The castle table appears only after the page's wait has set the page byte to 1.
    const bool list = gamen_work.dialog_phase == 1;
    switch (step) {
        case 0:
            Teian_Line("%s家より、当家に国替が命ぜられました");
            Line("お召し上げになる当家の城は、以下の通りです", kLineX, kSubLineY, kSubLineFont);
            if (list)
                Siro_Table(siji_sagyou.castle_list, siji_sagyou.castle_count, siji_sagyou.castle_top);
            return;
        case 1:
            Line("新しく頂戴する城は以下の通りです");
            if (list)
                Siro_Table(siji_sagyou.castle_list2, siji_sagyou.castle_count2, siji_sagyou.castle_top2);
            return;
        case 2:
            Line("お受けになりますか？", kKunigaeAskX, kKunigaeAskY);
            return;
        case 3:
            Teian_Line(Kotae() == 1 ? "では、国替を行います" : "%s家との関係が悪化しました");
            return;
        default:
            return;
    }
}

void Notice_Text(int8_t kind) {
    switch (kind) {
        case TEIAN_DOKURITU:
            Teian_Line("%s家は当家から独立しました");
            return;
        case TEIAN_JIIN_WAGI: {
            gaikou_namae jiin;
            Gaikou_JiinNamae_Get(jiin);
            char text[kLineBytes];
            // The temple sect's name goes in at the single %s without the proposer's name, so it
            // is formatted here rather than through Teian_Line.
            std::snprintf(text, sizeof text, "当家は朝廷の介入で%sと和議を結びました", jiin);
            Line(text);
            return;
        }
        case TEIAN_SISYA:
            Teian_Line("%s家から使者が参りました");
            return;
        case TEIAN_DOUMEI_KAISYOU:
            Teian_Line("%s家が当家との同盟関係を放棄してきました");
            return;
        case TEIAN_JUUZOKU_KAISYOU:
            Teian_Line("%s家が当家との従属関係を断ってきました");
            return;
        default:
            return;
    }
}

// A line of news with two names at its %s.
void Sirase_Line(const char* format, const char* first, const char* second) {
    char text[kLineBytes];
    std::snprintf(text, sizeof text, format, first, second);
    Line(text);
}

// Whether the release lands where it pressed: the page's Yes, or a question's armed button.
void Page_Click(int x, int y, bool held) {
    int8_t& armed = siji_sentaku.pressed_button;
    const bool on_yes = Gaikou_OnYes(x, y);
    if (held) {
        if (armed == kArmNone) {
            if (on_yes) {
                gamen_work.yes_pressed = 1;
                armed = kArmPage;
                click_oto_flag = 1;
            }
            return;
        }
        gamen_work.drag[0] = 0;
        gamen_work.up_pressed[0] = 0;
        gamen_work.down_pressed[0] = 0;
        gamen_work.yes_pressed = 0;
        if (on_yes && armed == kArmPage)
            gamen_work.yes_pressed = 1;
        return;
    }
    if (on_yes && armed == kArmPage) {
        gamen_work.yes_pressed = 0;
        gamen_work.dialog_phase = 0;
        ++siji_sagyou.siji_step;
        click_oto_flag = 1;
    }
}

// The first press (drag_flag not 1) arms whichever bar button it falls on. While dragging, the
// pressed look shows only over the armed button. A release counts only on the button that was
// armed: it stores 1 for Yes or 0 for No and moves on to the answer line.
void Kunigae_Question_Click(int x, int y, bool held) {
    int8_t& armed = siji_sentaku.pressed_button;
    const bool on_yes = Gaikou_OnYes(x, y);
    const bool on_no = Gaikou_OnNo(x, y);
    if (held) {
        if (siji_sentaku.drag_flag == 1) {
            gamen_work.yes_pressed = armed == kArmYes && on_yes ? 1 : 0;
            gamen_work.no_pressed = armed == kArmNo && on_no ? 1 : 0;
            return;
        }
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        if (on_yes) {
            armed = kArmYes;
            gamen_work.yes_pressed = 1;
            click_oto_flag = 1;
        } else if (on_no) {
            armed = kArmNo;
            gamen_work.no_pressed = 1;
            click_oto_flag = 1;
        }
        return;
    }
    if (on_yes && armed == kArmYes) {
        siji_sagyou.target2 = 1;
        gamen_work.yes_pressed = 0;
        ++siji_sagyou.siji_step;
    } else if (on_no && armed == kArmNo) {
        siji_sagyou.target2 = 0;
        gamen_work.no_pressed = 0;
        ++siji_sagyou.siji_step;
    }
}

// On a press, every button's look is first cleared and then set if the pointer is over it. On a
// release, the last button under the pointer is chosen; the marriage demand is passed over while
// it cannot be chosen, and a release on nothing changes nothing.
void Wagi_Click(int x, int y, bool held) {
    if (held) {
        for (int i = 0; i < static_cast<int>(std::size(kWagiButtons)); ++i) {
            Wagi_Look(i) = 0;
            if (On_Wagi(i, x, y)) {
                // The marriage button answers the press even while it cannot be chosen.
                Wagi_Look(i) = 1;
                click_oto_flag = 1;
            }
        }
        return;
    }
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(std::size(kWagiButtons)); ++i) {
        if (On_Wagi(i, x, y) && (i != WAGI_KONIN_YOUKYUU || Konin_Kanou()))
            chosen = i;
    }
    if (chosen < 0)
        return;
    gamen_work.slider_max = static_cast<uint32_t>(chosen);
    // Only agreement answers 1 straight away. A demand starts at 0 and is settled by the
    // proposer's weighing in Wagi_Draw.
    siji_sagyou.target2 = chosen == WAGI_JUDAKU ? 1 : 0;
    ++siji_sagyou.siji_step;
    for (int i = 0; i < static_cast<int>(std::size(kWagiButtons)); ++i)
        Wagi_Look(i) = 0;
}

// Step 0 of any other kind: Yes answers 1 and No 0 on their release, whether or not the press
// fell on them (kept as the game has it).
void Answer_Click(int x, int y, bool held) {
    const bool on_yes = Gaikou_OnYes(x, y);
    const bool on_no = Gaikou_OnNo(x, y);
    if (held) {
        if (on_yes) {
            siji_sentaku.pressed_button = kArmYes;
            gamen_work.yes_pressed = 1;
            click_oto_flag = 1;
        } else if (on_no) {
            siji_sentaku.pressed_button = kArmNo;
            gamen_work.no_pressed = 1;
            click_oto_flag = 1;
        }
        return;
    }
    if (on_yes) {
        siji_sagyou.target2 = 1;
        gamen_work.yes_pressed = 0;
        ++siji_sagyou.siji_step;
    } else if (on_no) {
        siji_sagyou.target2 = 0;
        gamen_work.no_pressed = 0;
        ++siji_sagyou.siji_step;
    }
}

}  // namespace

// A linear scan of kKinds; the first match wins, and null means the kind has no row.
const teian_kind_row* Gaikou_TeianKind_Get(int kind) {
    for (const teian_kind_row& r : kKinds) {
        if (r.kind == kind)
            return &r;
    }
    return nullptr;
}

void Gaikou_Teian_Draw(int8_t kind, int8_t step) {
    const teian_kind_row* row = Gaikou_TeianKind_Get(kind);
    // A kind without a row draws as None and ends at once.
    const teian_panel panel = row == nullptr ? teian_panel::None : row->panel;
    switch (panel) {
        case teian_panel::Question:
            Question_Draw(kind, step);
            return;
        case teian_panel::Notice:
            Notice_Draw(kind, step);
            return;
        case teian_panel::Wagi:
            Wagi_Draw(step);
            return;
        case teian_panel::Kunigae:
            Kunigae_Draw(step);
            return;
        default:
            Gaikou_Sirase_End();
            Pair_Cover();
            return;
    }
}

void Gaikou_Teian_Text(int8_t kind, int8_t step) {
    if (Is_Question(kind)) {
        // Every question shows its buttons while it waits for the answer (the fief change until
        // its answer line).
        const int8_t answer_step = kind == TEIAN_KUNIGAE ? 3 : 1;
        if (step == 0)
            hai_iie_flag = 1;
        else if (step == answer_step)
            hai_iie_flag = 0;
    }
    // All text is drawn between the begin and end calls. A notice writes its line only at step 0,
    // and a kind with the None panel writes nothing.
    Moji_Byouga_Begin();
    if (kind == TEIAN_WAGI)
        Wagi_Text(step);
    else if (kind == TEIAN_KUNIGAE)
        Kunigae_Text(step);
    else if (Is_Question(kind))
        Question_Text(kind, step);
    else if (step == 0)
        Notice_Text(kind);
    Moji_Byouga_End();
}

// button_held is 1 while the button is down and 0 on the frame it is let go; any other value
// ignores the click. Steps not named here (the answer lines and outcomes) take no clicks.
void Gaikou_Teian_Click(int x, int y) {
    const bool held = siji_sentaku.button_held == 1;
    if (!held && siji_sentaku.button_held != 0)
        return;
    const int8_t kind = sys_joutai.sub_state;
    const int8_t step = siji_sagyou.siji_step;
    // The fief change's two pages take clicks only once their wait has set the page byte to 1; its
    // question at step 2 has its own handler.
    if (kind == TEIAN_KUNIGAE && (step == 0 || step == 1) && gamen_work.dialog_phase == 1) {
        Page_Click(x, y, held);
    } else if (kind == TEIAN_KUNIGAE && step == 2) {
        Kunigae_Question_Click(x, y, held);
    } else if (step == 0 && kind == TEIAN_WAGI) {
        Wagi_Click(x, y, held);
    } else if (step == 0) {
        Answer_Click(x, y, held);
    }
}

// Each frame it highlights provinces and draws the news line; the news ends after 10 seconds. A
// kind with no row in kKinds ends at once instead.
void Gaikou_Sirase_Draw(int8_t kind, int8_t /*step*/) {
    Map_KuniHighlight_Draw();
    if (Gaikou_TeianKind_Get(kind) == nullptr) {
        // A kind the screen does not know would hold the proposer for nothing.
        Gaikou_Sirase_End();
        return;
    }
    Gaikou_Sirase_Text(kind);
    if (!Gaikou_Wait_Passed(gaikou_timer.sirase, kSiraseMs))
        return;
    siji_sentaku.button_held = 0;
    Gaikou_Sirase_End();
}

void Gaikou_Sirase_Text(int8_t kind) {
    // `a` is the partner house. `b` is the acting house, left empty when there is none (−1). `g`
    // is the group at castle_list2[0`, filled only for the four group acts.
    gaikou_namae a;
    gaikou_namae b{};
    gaikou_namae g{};
    Gaikou_DaimyoukNamae_Get(sys_joutai.partner_house, a);
    if (sys_joutai.acting_house != -1)
        Gaikou_DaimyoukNamae_Get(sys_joutai.acting_house, b);
    // The group of an act toward a group heads the list of parties.
    const bool group = kind == TEIAN_GOUZOKU_WAGI || kind == TEIAN_TOZAMAKA || kind == TEIAN_JINEI_IDOU ||
                       kind == TEIAN_FUDAIKA;
    if (group)
        Gaikou_BushogNamae_Get(siji_sagyou.castle_list2[0], g);
    Moji_Byouga_Begin();
    switch (kind) {
        case TEIAN_WAGI:
            Sirase_Line(Kotae() != 0 ? "%s家と%s家は和議が成立しました" : "%s家と%s家は和議に失敗しました", a,
                        b);
            break;
        case TEIAN_SOUWAGI:
            Sirase_Line("%s家と%s家は総和睦が成立しました", a, b);
            break;
        case TEIAN_HUSEN:
            Sirase_Line("%s家と%s家は不戦同盟を結びました", a, b);
            break;
        case TEIAN_DOUMEI:
            Sirase_Line("%s家と%s家は軍事同盟を結びました", a, b);
            break;
        case TEIAN_DOKURITU:
            // For independence, vassalage and breaking vassalage the acting house is named first.
            Sirase_Line("%s家が%s家から独立しました", b, a);
            break;
        case TEIAN_SINJUU:
        case TEIAN_SINJUU2:
            Sirase_Line("%s家は%s家の臣従大名になりました", b, a);
            break;
        case TEIAN_KONIN:
            Sirase_Line("%s家と%s家が、婚姻した模様です", a, b);
            break;
        case TEIAN_DOUMEI_KAISYOU:
            Sirase_Line("%s家と%s家の関係が悪化しています", a, b);
            break;
        case TEIAN_JUUZOKU:
            Sirase_Line("%s家が%s家の従属となりました", b, a);
            break;
        case TEIAN_JUUZOKU_KAISYOU:
            Sirase_Line("%s家と%s家は従属関係を絶ちました", b, a);
            break;
        case TEIAN_GOUZOKU_WAGI:
            Sirase_Line("%s一族と%s家は和議が成立しました", g, a);
            break;
        case TEIAN_TOZAMAKA:
            Sirase_Line("%s一族は%s家の外様になりました", g, a);
            break;
        case TEIAN_JINEI_IDOU:
            Sirase_Line("%s一族は%s家に陣営を移しました", g, a);
            break;
        case TEIAN_FUDAIKA:
            Sirase_Line("%s一族は%s家の譜代になりました", g, a);
            break;
        case TEIAN_SUITAI: {
            gaikou_namae syougun;
            Gaikou_SyougunNamae_Get(syougun);
            Sirase_Line("%s家の後見役に%s将軍家が付きました", a, syougun);
            break;
        }
        default:
            break;
    }
    Moji_Byouga_End();
}

// Hands the turn on: the partner becomes the acting house, no partner remains, and the computer
// turn resumes. Clearing turn_hold lets Gaikou_Step_Back act again. The step and dialog bytes are
// reset for the next panel.
void Gaikou_Sirase_End() {
    sys_joutai.acting_house = sys_joutai.partner_house;
    sys_joutai.partner_house = -1;
    sys_joutai.computer_turn = 1;
    sys_joutai.turn_hold = 0;
    siji_sagyou.siji_step = 0;
    siji_sentaku.dialog_open = 0;
}
