// The panel frames, the phase tab and the bottom bar of the command screen.
#include "cmdscreen/siji_waku.h"

#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_menu_panel.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/mes_joutai.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"

namespace {

// --- the panel frame ---
constexpr int kWakuX = 480;
constexpr int kTopBandY = 92;
// The rows and the narrow band's first place, below the top band's top.
constexpr int kRowDy = 24;
constexpr int kNarrowDy = 20;
constexpr int kRowPitch = 16;
constexpr int kWakuRows = 28;
constexpr int kListWakuRows = 24;
// Where the bottom band goes: over the panel's last row, or just under the list's last row.
constexpr int kWakuBottomY = 548;
constexpr int kListWakuBottomY = 500;

// A title band: one or two pieces, each with its place and whether it is keyed.
struct waku_piece {
    gazou_ryouiki_id src;
    int16_t x;
    int16_t y;
    bool keyed;
};
struct waku_title {
    uint8_t kind;
    uint8_t count;
    waku_piece piece[2];
};

constexpr waku_title kWakuTitles[] = {
    {1, 1, {{RYOUIKI_KIT_TITLE_1, 480, 100, false}}},
    {2, 1, {{RYOUIKI_KIT_TITLE_2, 480, 100, false}}},
    {3, 1, {{RYOUIKI_KIT_TITLE_3, 490, 100, true}}},
    {4, 1, {{RYOUIKI_KIT_TITLE_4, 490, 100, true}}},
    {5, 1, {{RYOUIKI_KIT_TITLE_5, 490, 100, true}}},
    {6, 2, {{RYOUIKI_KIT_TITLE_6_HEAD, 488, 100, false}, {RYOUIKI_KIT_TITLE_6, 494, 100, false}}},
    {10, 2, {{RYOUIKI_KIT_TITLE_10_HEAD, 488, 100, false}, {RYOUIKI_KIT_TITLE_10, 494, 100, false}}},
    {12, 1, {{RYOUIKI_KIT_TITLE_12, 490, 100, false}}},
    {15, 1, {{RYOUIKI_KIT_TITLE_15, 490, 100, false}}},
};

constexpr waku_title kListWakuTitles[] = {
    {1, 1, {{RYOUIKI_KIT_TITLE_1, 480, 100, false}}},
    {2, 1, {{RYOUIKI_KIT_TITLE_2, 480, 100, false}}},
    {3, 1, {{RYOUIKI_KIT_LIST_TITLE_3, 488, 100, true}}},
    {99, 1, {{RYOUIKI_KIT_LIST_TITLE_99, 488, 100, true}}},
};

template <size_t N>
void Title_Band(const waku_title (&titles)[N], uint8_t kind) {
    for (const waku_title& t : titles) {
        if (t.kind != kind)
            continue;
        for (int i = 0; i < t.count; ++i)
            Siji_Kit_Blt(t.piece[i].x, t.piece[i].y, t.piece[i].src, 0, t.piece[i].keyed);
        return;
    }
}

// The frame with its top band at `top` and its rows; the bottom band goes at `bottom_y`, and the
// narrow band covers the top of the first row and the bottom band's left part, so only the bottom
// band's last 7 rows and right 24 columns show.
void Waku_Bands(int top, int rows, int bottom_y) {
    for (int i = 0; i < rows; ++i)
        Siji_Kit_Blt(kWakuX, top + kRowDy + kRowPitch * i, RYOUIKI_KIT_WAKU_ROW);
    Siji_Kit_Blt(kWakuX, bottom_y, RYOUIKI_KIT_WAKU_BOTTOM);
    Siji_Kit_Blt(kWakuX, top + kNarrowDy, RYOUIKI_KIT_WAKU_NARROW);
    Siji_Kit_Blt(kWakuX, bottom_y, RYOUIKI_KIT_WAKU_NARROW);
}

// The panel from y 92 with its title band; the bottom band covers the last row of the panel, or
// lies just under the last row of the list frame.
template <size_t N>
void Waku(const waku_title (&titles)[N], uint8_t kind, int rows, int bottom_y) {
    Siji_Kit_Blt(kWakuX, kTopBandY, RYOUIKI_KIT_WAKU_TOP);
    Title_Band(titles, kind);
    Waku_Bands(kTopBandY, rows, bottom_y);
}

// --- the phase tab ---
struct phase_tab {
    int8_t state;
    gazou_ryouiki_id src;
    int16_t x;
};
constexpr int kTabY = 4;
constexpr gazou_ryouiki_id kBattleTab = RYOUIKI_KIT_TAB_KASSEN;
constexpr int16_t kBattleTabX = 411;
constexpr phase_tab kPhaseTabs[] = {
    {GAME_STATE_KOUSIN, RYOUIKI_KIT_TAB_KOUSIN, 233},
    {GAME_STATE_NAISEI, RYOUIKI_KIT_TAB_NAISEI, 269},
    {GAME_STATE_GAIKOU, RYOUIKI_KIT_TAB_GAIKOU, 303},
    {GAME_STATE_GUNBI, RYOUIKI_KIT_TAB_GUNBI, 339},
    {GAME_STATE_SENRYAKU, RYOUIKI_KIT_TAB_SENRYAKU, 375},
    {GAME_STATE_YASEN, kBattleTab, kBattleTabX},
    {GAME_STATE_KASSEN_SYUTUJIN, kBattleTab, kBattleTabX},
    {GAME_STATE_KASSEN_GUNSLOT, kBattleTab, kBattleTabX},
    {GAME_STATE_KOUJOUSEN, RYOUIKI_KIT_TAB_KOUJOU, kBattleTabX},
    {GAME_STATE_SENRYAKU_GO, kBattleTab, kBattleTabX},
    {GAME_STATE_SYUURYOU, kBattleTab, kBattleTabX},
};

// --- the bottom bar ---
constexpr int kBarY = kSijiBarY;
constexpr int kCoverX = kSijiCoverX;
constexpr int kHeldLeftX = 740;
constexpr int kHeldRightX = 770;
constexpr int kHeldY = 574;
// The bottom-right button codes of siji_sentaku.button_code.
constexpr int8_t kCodeKakuninLeft = 1;
constexpr int8_t kCodeKakuninRight = 2;
constexpr int8_t kCodeYes = 100;
constexpr int8_t kCodeNo = 101;
constexpr int8_t kCodeEnd = 127;

void Command_Bar() {
    Siji_Kit_Blt(0, kBarY, RYOUIKI_KIT_COMMAND_BAR);
    Siji_MenuButton_Draw();
    const int8_t code = siji_sentaku.button_code;
    if (code == kCodeEnd)
        Siji_Kit_Blt(kHeldRightX, kHeldY, RYOUIKI_KIT_END_HELD);
    Siji_Kit_Blt(kCoverX, kBarY, RYOUIKI_KIT_SLOT_COVER);
    // The battle prompt is put in both battle states, and its two answers work in both, so the pair
    // that answers it is drawn in both.
    const int8_t state = sys_joutai.game_state;
    if (kassen.sikou_kougeki == 1 && gamen_kirikae.pending != 1 &&
        (state == GAME_STATE_KASSEN_GUNSLOT || state == GAME_STATE_KASSEN_SYUTUJIN)) {
        Siji_Kit_Blt(kCoverX, kBarY, RYOUIKI_KIT_SALLY_PAIR);
        if (code == kCodeKakuninLeft)
            Siji_Kit_Blt(kHeldLeftX, kHeldY, RYOUIKI_KIT_SALLY_HELD);
        else if (code == kCodeKakuninRight)
            Siji_Kit_Blt(kHeldRightX, kHeldY, RYOUIKI_KIT_HOLD_HELD);
    }
}

// A march set-up that a battle opened for the player: its No steps back at every step, whichever
// house's turn it comes in, and its own cover greys its Yes while no army can be filed.
bool Kassen_Settei() {
    return sys_joutai.game_state == GAME_STATE_SENRYAKU && sys_joutai.strategy_resume != SENRYAKU_SAIKAI_NASI;
}

// The pair stays uncovered while the player still has to act in the phase, question or not
// (kept as the game draws it).
void Passive_Bar(int mikoudou) {
    const int8_t state = sys_joutai.game_state;
    const int8_t code = siji_sentaku.button_code;
    Siji_Kit_Blt(0, kBarY, RYOUIKI_KIT_PASSIVE_BAR);
    // In the update phase the pair answers only the phase's own Yes/No questions: it stays live
    // while one is up and is covered otherwise. The Yes/No flag is not looked at there: the last
    // command of the turn before can leave it raised, and nothing in the update phase clears it.
    const int8_t ui = sys_joutai.meirei_bangou;
    const bool question = ui == MES_STEP_YESNO || ui == MES_STEP_YESNO + 1;
    if (state == GAME_STATE_KOUSIN && !question)
        Siji_Kit_Blt(kCoverX, kBarY, RYOUIKI_KIT_PAIR_COVER);
    if (code == kCodeYes || code == kCodeEnd)
        Siji_Kit_Blt(kHeldLeftX, kHeldY, RYOUIKI_KIT_YES_HELD);
    if (code == kCodeNo)
        Siji_Kit_Blt(kHeldRightX, kHeldY, RYOUIKI_KIT_NO_HELD);
    const bool pair_state = state != GAME_STATE_KOUSIN && state != GAME_STATE_SYUURYOU;
    if (sys_joutai.acting_house != sys_joutai.player_house) {
        if (pair_state)
            Siji_Kit_Blt(kCoverX, kBarY, RYOUIKI_KIT_PAIR_COVER);
    } else if (pair_state && mikoudou == 0 && hai_iie_flag != 1 && !Kassen_Settei()) {
        Siji_Kit_Blt(kCoverX, kBarY, RYOUIKI_KIT_PAIR_COVER);
    }
}

}  // namespace

void Gamen_Waku_Draw(uint8_t kind) {
    Waku(kWakuTitles, kind, kWakuRows, kWakuBottomY);
}

void List_Waku_Draw(uint8_t kind) {
    Waku(kListWakuTitles, kind, kListWakuRows, kListWakuBottomY);
}

void Gamen_Waku_Short_Draw(int top, int rows) {
    Siji_Kit_Blt(kWakuX, top, RYOUIKI_KIT_WAKU_TOP);
    Waku_Bands(top, rows, top + kRowDy + kRowPitch * rows);
}

void Siji_PhaseTab_Draw() {
    int8_t state = sys_joutai.game_state;
    // The second impulse shows the battle tab.
    if (state == GAME_STATE_SENRYAKU && sys_joutai.second_strategy != 0)
        state = GAME_STATE_YASEN;
    for (const phase_tab& t : kPhaseTabs) {
        if (t.state == state) {
            Siji_Kit_Blt(t.x, kTabY, t.src);
            return;
        }
    }
}

void Siji_SitaPanel_Draw() {
    const int mikoudou = siji_calls.teban_jike_mikoudou();
    if (siji_sentaku.dialog_open == 0 && sys_joutai.game_state != GAME_STATE_KOUSIN &&
        sys_joutai.acting_house == sys_joutai.player_house) {
        Command_Bar();
        return;
    }
    Passive_Bar(mikoudou);
}
