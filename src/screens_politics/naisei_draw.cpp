// The politics dialog's layer over the command screen.
#include "screens_politics/naisei_draw.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/nouryoku_rank.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_menu.h"
#include "cmdscreen/siji_waku.h"
#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/naisei_gamen_joutai.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "screens_military/busyo_sirei.h"
#include "screens_military/jouhou_gamen.h"
#include "screens_politics/naisei_busyo_list.h"
#include "screens_politics/naisei_click.h"
#include "screens_politics/naisei_gamen.h"
#include "screens_politics/naisei_jinji_sentaku.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_road.h"
#include "screens_politics/naisei_taisyou.h"
#include "screens_politics/naisei_tenpu.h"
#include "screens_politics/seiji_calls.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"
#include "ui/mes_window.h"
#include "ui/slider.h"

namespace {

// Panels and list windows are drawn from surface 8 and buttons from surface 10, for both 寄騎配備 and
// 転封.
constexpr int kListSurface = 8;
constexpr int kButtonSurface = 10;

// The timed steps: the result, 追放's and 隠居's longer results, 転封's residence notice.
constexpr int kKekkaMs = 2000;
// Prompts 18 and 19 wait this long at the result step, and prompt 19 waits it once more at the
// second result step, so its result stays up for 20000 ms in all.
constexpr int kKekkaLongMs = 10000;
constexpr int kTenpuMesMs = 2000;

// These are the spots of the pressed-Yes image (left) and of the second answer's pressed image
// (right), 30 pixels apart. That is the same offset as the right cover in Naisei_KuniSiro_Draw.
constexpr int kHeldY = 574;
constexpr int kHeldLeftX = 740;
constexpr int kHeldRightX = 770;
// Where the general band of 加増 goes.
constexpr int kJouhouBandY = 60;
// The text row of the general band sits 18 pixels below the band's top at 60.
constexpr int kJouhouTextY = 78;

// 寄騎配備's windows (surface 8) and return button (surface 10).
constexpr int kWindowRows = 23;

// 転封's panel (surface 8) and its buttons (surface 10), each in its look: 0 normal, 1 pressed,
// 2 greyed.
constexpr int kTenpuButtonY = 320;
// Look 0, the normal look, is the default of Piece and is passed as a literal elsewhere.
constexpr int kLookPressed = 1;
constexpr int kLookGreyed = 2;

// Blits one region of the given surface with its top-left corner at (x, y).
void Piece(int surface, int x, int y, gazou_ryouiki_id id, int look = 0) {
    Gamen_Ryouiki_Blt(x, y, surface, id, look);
}

// All four of 転封's buttons share the row y = 320 on the button surface, so only x differs.
void Tenpu_Button(int x, gazou_ryouiki_id id, int look) {
    Gamen_Ryouiki_Blt(x, kTenpuButtonY, kButtonSurface, id, look);
}

// The wheel turn waiting for the list of the kind, then its thumb and arrows.
void Scroll_Set(uint8_t kind, int rows, int count) {
    // A pending wheel turn is applied once and then cleared, so the same turn does not scroll
    // again next frame. This helper scrolls whatever list it is given and ignores
    // wheel_joutai.target.
    if (wheel_joutai.pending == 1) {
        List_ScrollBar_Draw(kind, static_cast<int8_t>(wheel_joutai.step));
        wheel_joutai.pending = 0;
    }
    // The thumb is sized from the list's entry count against the number of rows visible.
    List_ScrollThumb_Draw(kind, kSijiKitSurface, static_cast<int16_t>(count), static_cast<int16_t>(rows));
    List_ScrollButton_Draw(kind);
}

// 転封's two lists: the wheel of the list it targets, the thumbs, the arrows while one is held.
void Tenpu_Scroll(int8_t step) {
    // The pending flag is read once, up front. Only one target can match, so at most one of the
    // two lists takes the wheel turn in a frame.
    const bool pending = wheel_joutai.pending == 1;
    if (pending && wheel_joutai.target == 1) {
        List_ScrollBar_Draw(15, static_cast<int8_t>(wheel_joutai.step));
        wheel_joutai.pending = 0;
    }
    // The upper list counts provinces while a province is being chosen and castles afterwards.
    // Each list shows 10 rows.
    const int upper = step == NAISEI_STEP_TENPU_KUNI ? siji_sagyou.province_count : siji_sagyou.castle_count;
    List_ScrollThumb_Draw(15, kSijiKitSurface, static_cast<int16_t>(upper), 10);
    // The arrow buttons are redrawn only while one of them is held down.
    if (gamen_work.up_pressed[0] != 0 || gamen_work.down_pressed[0] != 0)
        List_ScrollButton_Draw(15);
    if (pending && wheel_joutai.target == 2) {
        List_ScrollBar_Draw(16, static_cast<int8_t>(wheel_joutai.step));
        wheel_joutai.pending = 0;
    }
    List_ScrollThumb_Draw(16, kSijiKitSurface, siji_sagyou.castle_count2, 10);
    if (gamen_work.up_pressed[1] != 0 || gamen_work.down_pressed[1] != 0)
        List_ScrollButton_Draw(16);
}

// A prompt with no road entry draws no text. The text function runs between the text begin and end
// calls, so its glyphs go out in one batch.
void Text_Call(int8_t prompt, int8_t step) {
    const naisei_road* road = Naisei_Road_Get(prompt);
    if (road == nullptr)
        return;
    Moji_Byouga_Begin();
    road->text(step);
    Moji_Byouga_End();
}

// Covers the Yes/No pair while a timed step is waiting.
void Pair_Cover() {
    Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
}

// A name drawn centred on its column: n bytes at x = c - 3 (n - 2), only for an even length of 2
// to the column's maximum.
void Centred(const char* text, int c, size_t max) {
    // The x works out to c - 3(n - 2). For example, "------" (6 bytes) at column 34 is drawn at 34
    // - 12 = 22. A name of odd length, shorter than 2 or longer than max is not drawn at all,
    // which leaves the cell blank.
    const size_t n = std::strlen(text);
    if (n < 2 || n % 2 != 0 || n > max)
        return;
    Naisei_Cell_Out(text, c - 3 * static_cast<int>(n - 2), kJouhouTextY);
}

// snprintf truncates to NAISEI_TEXT_BYTES, so a value wider than the format still fits the buffer.
void Number(const char* format, int value, int x) {
    char text[NAISEI_TEXT_BYTES];
    std::snprintf(text, sizeof text, format, value);
    Naisei_Cell_Out(text, x, kJouhouTextY);
}

// The castle column of the band: its name, "------" for none.
void Siro_Column(int16_t castle, int c) {
    if (castle == SIRO_NONE) {
        Centred("------", c, 8);
        return;
    }
    Centred(Naisei_Siro_Namae(castle).text, c, 8);
}

// Returns the loyalty cell. It is a dash for the player house's head or for a general
// Busyo_Sirei_Kanou does not give 1. For a general in a group whose state is BUSHOG_LORD, it shows
// the rank of that group's loyalty. Otherwise it shows the general's own grade rank, and failing
// that the bare loyalty number. The result may point into buf, so buf must still be alive when it
// is drawn.
const char* Jouhou_Tyuusei(int16_t g, char* buf, size_t size) {
    const busho& b = busho_table[g];
    const int8_t house = sys_joutai.player_house;
    const bool head = Daimyouk_Id_Valid(house) && daimyouk_table[house].head == g;
    if (head || Busyo_Sirei_Kanou(g) != 1)
        return "－";
    if (b.group != BUSHOG_NONE && Bushog_Check(b.group, "Naisei_BusyoJouhou_Draw") &&
        bushog_table[b.group].state == BUSHOG_LORD)
        return Naisei_Rank_Moji(Nouryoku_Rank_Get(bushog_table[b.group].loyalty));
    // Grade -1 shows a dash. A grade for which Naisei_Rank_Moji gives null falls through to the
    // number, so loyalty 75 is drawn as " 75".
    const int8_t grade = static_cast<int8_t>(b.grade_loyalty);
    if (grade == -1)
        return "－";
    if (const char* m = Naisei_Rank_Moji(grade))
        return m;
    std::snprintf(buf, size, "%3d", b.loyalty);
    return buf;
}

}  // namespace

// The timer byte is handed to Time_Wait_Byte, so the dialog's idle value must equal that routine's
// idle value.
static_assert(NAISEI_TIMER_IDLE == TIME_WAIT_IDLE);

// The result timer is one shared byte, so only one timed step can be counting at a time.
bool Naisei_Kekka_Wait(int ms) {
    return Time_Wait_Byte(naisei_kekka_timer, ms);
}

// Prompt 0 means no command is chosen, so nothing is drawn. The list and system prompts bypass the
// step drawing entirely.
void Naisei_Gamen_Draw() {
    const int8_t prompt = sys_joutai.meirei_bangou;
    if (prompt == 0)
        return;
    if (prompt == SIJI_MEIREI_ITIRAN) {
        Jouhou_Gamen_Main();
        return;
    }
    if (prompt == SIJI_MEIREI_SYSTEM) {
        System_Kakunin_Text();
        return;
    }
    Naisei_Step_Draw(prompt, siji_sagyou.siji_step);
}

// Each step draws its own layer, then the shared tail covers Yes and draws the command text last,
// over everything. A timed step that closes the dialog returns early, so nothing is drawn for the
// closed dialog.
void Naisei_Step_Draw(int8_t prompt, int8_t step) {
    const int n = prompt;
    switch (step) {
        // Prompts 7 and 8 get frame 15 at the castle step, except during the general pass of the
        // dialog.
        case NAISEI_STEP_SIRO:
            if ((n == 7 || n == 8) && gamen_work.dialog_phase != NAISEI_PASS_BUSYO)
                Gamen_Waku_Draw(15);
            break;
        case NAISEI_STEP_BUSYO:
            // Prompt 16 uses frame 4 and every other prompt frame 2. The general list shows 28
            // rows.
            Gamen_Waku_Draw(n == 16 ? 4 : 2);
            Scroll_Set(0, 28, siji_sagyou.busyo_kazu);
            break;
        case NAISEI_STEP_KAKUNIN:
            // Prompts 18 and 19 keep the general list and its scroll bar on screen under their
            // confirmation.
            if (n == 18 || n == 19) {
                Gamen_Waku_Draw(2);
                Scroll_Set(0, 28, siji_sagyou.busyo_kazu);
            }
            break;
        case NAISEI_STEP_TENPU_KUNI:
        case NAISEI_STEP_TENPU:
            // The order matters: the panel and buttons first, then the wheel target chosen from
            // the pointer, then the scroll bars that read that target.
            Naisei_Tenpu_Draw(step);
            Naisei_TenpuWheel_Set();
            Tenpu_Scroll(step);
            break;
        case NAISEI_STEP_KAZOU:
            List_Waku_Draw(2);
            Naisei_BusyoJouhou_Draw(Naisei_SentakuBusyo_Get());
            Scroll_Set(0, 28, siji_sagyou.busyo_kazu);
            Naisei_Kazou_Draw();
            break;
        case NAISEI_STEP_KANSYOKU:
            Gamen_Waku_Draw(3);
            // The title list of 官職 is kept in castle_list and castle_count, which is where
            // Naisei_Kansyoku_Click reads the chosen title from.
            if (wheel_joutai.pending == 1) {
                List_ScrollBar_Draw(1, static_cast<int8_t>(wheel_joutai.step));
                wheel_joutai.pending = 0;
            }
            List_ScrollThumb_Draw(0, kSijiKitSurface, siji_sagyou.castle_count, 28);
            List_ScrollButton_Draw(1);
            break;
        case NAISEI_STEP_YORIOYA:
            // The commander list of 寄騎配備 is kept in castle_list and castle_count, which is where
            // Naisei_Yorioya_Get reads it from. It shows 25 rows.
            Naisei_Yoriki_Draw(step);
            Scroll_Set(6, 25, siji_sagyou.castle_count);
            break;
        case NAISEI_STEP_YORIKI:
            Naisei_Yoriki_Draw(step);
            Scroll_Set(5, 25, siji_sagyou.busyo_kazu);
            break;
        case NAISEI_STEP_KUNISIRO:
            // This step's answer buttons replace Yes and No, so the tail below skips the Yes cover
            // for it.
            Naisei_KuniSiro_Draw();
            break;
        case NAISEI_STEP_TENPU_MES:
            // For 2000 ms the panel is drawn as at step 5 with step 5's text. After that the lock
            // flag is cleared and the dialog returns to step 5, which makes the 居城 button
            // selectable again.
            Naisei_Tenpu_Draw(NAISEI_STEP_TENPU);
            Text_Call(prompt, NAISEI_STEP_TENPU);
            if (Naisei_Kekka_Wait(kTenpuMesMs)) {
                Tenpu_Flag(TENPU_FLAG_LOCK) = 0;
                siji_sagyou.siji_step = NAISEI_STEP_TENPU;
            }
            break;
        case NAISEI_STEP_KEKKA:
            // Prompt 19 moves on to a second timed result instead of closing. Every other prompt
            // closes the dialog once its wait ends.
            if (Naisei_Kekka_Wait(n == 18 || n == 19 ? kKekkaLongMs : kKekkaMs)) {
                if (n == 19) {
                    siji_sagyou.siji_step = NAISEI_STEP_KEKKA2;
                    siji_sentaku.button_held = 0;
                } else {
                    // 加増 pays only once its result has been shown.
                    if (n == 15)
                        seiji_calls.jinji_jikkou();
                    // Returning here skips the Yes cover and the text for a dialog that has just
                    // closed.
                    Naisei_Dialog_Close();
                    return;
                }
            }
            // While the result is waiting, the pair cover hides Yes and No.
            Pair_Cover();
            break;
        case NAISEI_STEP_KEKKA2:
            if (Naisei_Kekka_Wait(kKekkaLongMs)) {
                Naisei_Dialog_Close();
                return;
            }
            Pair_Cover();
            break;
        default:
            break;
    }
    // Yes stays greyed while hai_iie_flag is 0. The handlers set that flag once a choice makes Yes
    // meaningful.
    if (hai_iie_flag == 0 && step != NAISEI_STEP_KUNISIRO)
        Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_YES_COVER);
    Text_Call(prompt, step);
}

// Each window has a top piece at y = 92 and 23 rows 16 pixels high starting at y = 137. The last
// row is at 137 + 16·22 = 489, and the bottom piece at 505 follows it. At step 9 the right window
// uses a different top piece.
void Naisei_Yoriki_Draw(int8_t step) {
    Piece(kListSurface, 0, 92, RYOUIKI_E_YORIKI_LEFT_TOP);
    for (int i = 0; i < kWindowRows; ++i)
        Piece(kListSurface, 0, 137 + 16 * i, RYOUIKI_E_YORIKI_LEFT_ROW);
    Piece(kListSurface, 0, 505, RYOUIKI_E_YORIKI_LEFT_BOTTOM);
    Piece(kListSurface, 288, 92,
          step == NAISEI_STEP_YORIKI ? RYOUIKI_E_YORIKI_RIGHT_TOP9 : RYOUIKI_E_YORIKI_RIGHT_TOP);
    for (int i = 0; i < kWindowRows; ++i)
        Piece(kListSurface, 288, 137 + 16 * i, RYOUIKI_E_YORIKI_RIGHT_ROW);
    Piece(kListSurface, 288, 505, RYOUIKI_E_YORIKI_RIGHT_BOTTOM);
    if (step != NAISEI_STEP_YORIKI)
        return;
    // The return button shows pressed while button_pressed[0] is set; a press on it sets that flag
    // in Naisei_Yoriki_Click.
    Piece(kButtonSurface, 560, 532, RYOUIKI_G_MODORU, gamen_work.button_pressed[0] != 0 ? kLookPressed : 0);
    // The held Yes appears only when the choice is affordable (naisei_cost_flag), value_word is
    // non-zero and Yes is being pressed.
    if (naisei_cost_flag == 1 && siji_sagyou.value_word != 0 && gamen_work.yes_pressed != 0)
        Siji_Kit_Blt(kHeldLeftX, kHeldY, RYOUIKI_KIT_YES_HELD);
}

// While a province is being chosen, all four buttons are drawn greyed and nothing else is checked.
void Naisei_Tenpu_Draw(int8_t step) {
    Piece(kListSurface, 480, 92, RYOUIKI_E_TENPU_PANEL);
    if (step == NAISEI_STEP_TENPU_KUNI) {
        Tenpu_Button(488, RYOUIKI_G_IDOU, kLookGreyed);
        Tenpu_Button(560, RYOUIKI_G_ZENBU, kLookGreyed);
        Tenpu_Button(656, RYOUIKI_G_KUNI, kLookGreyed);
        Tenpu_Button(728, RYOUIKI_G_KYOJOU, kLookGreyed);
        return;
    }
    // The dialog phase selects which list the move button moves toward.
    const uint8_t phase = gamen_work.dialog_phase;
    // Move: greyed without a chosen row; the lower and upper lists' looks; the plain look just
    // after a province was chosen.
    if (Tenpu_Flag(TENPU_FLAG_GYOU) == 0)
        Tenpu_Button(488, RYOUIKI_G_IDOU, kLookGreyed);
    else if (phase == 0)
        Tenpu_Button(488, RYOUIKI_G_IDOU_SITA, gamen_work.button_pressed[0] != 0 ? kLookPressed : 0);
    else if (phase == 1)
        Tenpu_Button(488, RYOUIKI_G_IDOU_UE, gamen_work.button_pressed[0] != 0 ? kLookPressed : 0);
    else
        Tenpu_Button(488, RYOUIKI_G_IDOU, 0);
    // 全部 is enabled by the UMARI flag and pressed through button_pressed[1]. 国 is enabled by the
    // KUNI flag and pressed through button_pressed[3].
    if (Tenpu_Flag(TENPU_FLAG_UMARI) != 0)
        Tenpu_Button(560, RYOUIKI_G_ZENBU, gamen_work.button_pressed[1] != 0 ? kLookPressed : 0);
    else
        Tenpu_Button(560, RYOUIKI_G_ZENBU, kLookGreyed);
    if (Tenpu_Flag(TENPU_FLAG_KUNI) != 0)
        Tenpu_Button(656, RYOUIKI_G_KUNI, gamen_work.button_pressed[3] != 0 ? kLookPressed : 0);
    else
        Tenpu_Button(656, RYOUIKI_G_KUNI, kLookGreyed);
    // An index outside the lower castle list counts as no castle before it is passed to
    // Naisei_TenpuKyojou_Is.
    const int16_t chosen =
        siji_sagyou.chosen_castle2 >= 0 && siji_sagyou.chosen_castle2 < siji_sagyou.castle_count2
            ? siji_sagyou.castle_list2[siji_sagyou.chosen_castle2]
            : SIRO_NONE;
    // 居城 is greyed during a non-zero phase, while locked for the residence notice, while 全部 is
    // set, or when Naisei_TenpuKyojou_Is holds for the chosen castle. Otherwise it shows pressed
    // while no_pressed is set.
    const bool greyed = phase != 0 || Tenpu_Flag(TENPU_FLAG_LOCK) != 0 || Tenpu_Flag(TENPU_FLAG_ZENBU) != 0 ||
                        Naisei_TenpuKyojou_Is(chosen);
    Tenpu_Button(728, RYOUIKI_G_KYOJOU, greyed ? kLookGreyed : gamen_work.no_pressed != 0 ? kLookPressed : 0);
}

void Naisei_Kazou_Draw() {
    Suuryou_Slider_Set(kSliderPolitics, 0, kSliderX, kSliderY);
}

// The pair is drawn first, then the answer rule covers one answer. NAISEI_KOTAE_SIRO covers the
// left answer and NAISEI_KOTAE_KUNI the right one, 30 pixels over. Any other rule leaves both
// answers open.
void Naisei_KuniSiro_Draw() {
    Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_KOTAE_PAIR);
    const uint8_t rule = Naisei_KotaeRule_Get();
    if (rule == NAISEI_KOTAE_SIRO)
        Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_KOTAE_KUNI_COVER);
    else if (rule == NAISEI_KOTAE_KUNI)
        Siji_Kit_Blt(kSijiCoverX + 30, kSijiBarY, RYOUIKI_KIT_KOTAE_SIRO_COVER);
    if (gamen_work.yes_pressed != 0)
        Siji_Kit_Blt(kHeldLeftX, kHeldY, RYOUIKI_KIT_KOTAE_KUNI_HELD);
    if (gamen_work.no_pressed != 0)
        Siji_Kit_Blt(kHeldRightX, kHeldY, RYOUIKI_KIT_KOTAE_SIRO_HELD);
}

// The strip is drawn before the id check, so an invalid general still gets an empty band. The
// columns sit at fixed x centres along the text row.
void Naisei_BusyoJouhou_Draw(int16_t general) {
    Siji_Kit_Blt(0, kJouhouBandY, RYOUIKI_KIT_STRIP_BUSYO);
    if (!Busho_Check(general, "Naisei_BusyoJouhou_Draw"))
        return;
    const busho& b = busho_table[general];
    const int8_t house = sys_joutai.player_house;
    const bool head = Daimyouk_Id_Valid(house) && daimyouk_table[house].head == general;
    Moji_Byouga_Begin();
    Siro_Column(Busyo_Siro_Get(general), 34);
    char text[NAISEI_TEXT_BYTES];
    if (b.group == BUSHOG_NONE || !Bushog_Check(b.group, "Naisei_BusyoJouhou_Draw")) {
        Centred("なし", 96, 10);
    } else {
        char name[NAISEI_NAME_BYTES] = {};
        Namae_Field_Copy(name, bushog_table[b.group].name, BUSHOG_NAME_LEN);
        Centred(name, 96, 10);
    }
    // The soldier cell shows the count over the limit in two 5-wide fields.
    std::snprintf(text, sizeof text, "%5d/%5d", b.soldiers, b.soldier_limit);
    Naisei_Cell_Out(text, 138, kJouhouTextY);
    // A gun count of 10000 or more is shown as 0, so 12000 appears as "   0".
    Number("%4d", b.guns < 10000 ? b.guns : 0, 222);
    if (b.court_title == KANS_NONE) {
        Centred("なし", 276, 10);
    } else {
        char title[NAME_BUF_LEN];
        Kansyoku_Name_Get(title, b.court_title);
        Centred(title, 276, 10);
    }
    // The text buffer is reused here: the loyalty cell may be written into it, and the soldier
    // line has already been drawn from it.
    Naisei_Cell_Out(Jouhou_Tyuusei(general, text, sizeof text), 322, kJouhouTextY);
    // The player house's head has no stipend, so dashes take its place.
    if (head)
        Naisei_Cell_Out("-------", 352, kJouhouTextY);
    else
        Number("%7d", b.stipend, 352);
    // A general attached to no one shows なし. An attached id that fails the check leaves the column
    // empty.
    if (b.attached_to == BUSHO_NONE) {
        Centred("なし", 436, 14);
    } else if (Busho_Check(b.attached_to, "Naisei_BusyoJouhou_Draw")) {
        const naisei_namae nm = Naisei_Busyo_Namae(b.attached_to);
        std::snprintf(text, sizeof text, "%s%s", nm.family, nm.given);
        Centred(text, 436, 14);
    }
    Number("%2d", Busyo_YorikiKazu_Get(general), 524);
    Number("%5d", b.experience, 588);
    Siro_Column(b.residence, 656);
    Siro_Column(b.serving_castle, 706);
    // The stationed castle is shown only while the stationed flag is set.
    Siro_Column(b.stationed != 0 ? b.stationed_castle : SIRO_NONE, 766);
    Moji_Byouga_End();
}

// The target is reset every frame. The lower list is tested second, so it wins where both
// rectangles contain the pointer.
void Naisei_TenpuWheel_Set() {
    wheel_joutai.target = 0;
    const bool upper_held = gamen_work.up_pressed[0] != 0 || gamen_work.down_pressed[0] != 0;
    const bool lower_held = gamen_work.up_pressed[1] != 0 || gamen_work.down_pressed[1] != 0;
    if (!upper_held && Naisei_On(NAISEI_RECT_WHEEL_UE))
        wheel_joutai.target = 1;
    if (!lower_held && Naisei_On(NAISEI_RECT_WHEEL_SITA))
        wheel_joutai.target = 2;
}

// The line shows value_word and slider_amount, the cost sum built by Naisei_YorikiTaisyou_Make,
// padded to fixed places with full-width spaces. Only at step 9 is the chosen commander's full
// name added at x = 420.
void Naisei_YorikiHiyou_Draw() {
    char text[NAISEI_TEXT_BYTES];
    std::snprintf(text, sizeof text, "　　　　%5d　　　　 　　　　　　　　%8d", siji_sagyou.value_word,
                  static_cast<int>(gamen_work.slider_amount));
    Naisei_Cell_Out(text, 18, 536);
    if (siji_sagyou.siji_step != NAISEI_STEP_YORIKI)
        return;
    const int16_t c = Naisei_Yorioya_Get();
    if (c == BUSHO_NONE)
        return;
    char name[NAME_BUF_LEN];
    Busyo_FullName_Make(name, c);
    Naisei_Cell_Out(name, 420, 536);
}

// Counts marks over the direct list's length, busyo_kazu, whatever list is currently active.
int Naisei_YorikiSentaku_Count() {
    int n = 0;
    for (int i = 0; i < siji_sagyou.busyo_kazu; ++i)
        n += Naisei_Mark_Get(i) != 0 ? 1 : 0;
    return n;
}

void Naisei_CostLine_Draw() {
    char text[NAISEI_TEXT_BYTES];
    std::snprintf(text, sizeof text, "消費CP%2d 消費資金%5d", siji_sagyou.cp_cost,
                  static_cast<int>(gamen_work.slider_amount));
    Naisei_Cell_Out(text, 506, 486);
}

// Scans the whole castle table and gives 0 when the general is lord of none.
int16_t Siro_JousyuKazu_Count(int16_t general) {
    int16_t n = 0;
    for (const siro& s : siro_table)
        n += s.lord == general ? 1 : 0;
    return n;
}
