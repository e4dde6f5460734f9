// The stall check's autopilot and watch.
#include "support/kousin_soak_teitai.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "cmdscreen/siji_menu.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/mes_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/suigun_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/cp932.h"
#include "platform/headless.h"
#include "support/kousin_soak.h"

namespace {

// The answer places a player sees: the pair at the bottom right (the end-of-phase button stands
// over the No), the three-button window of the update phase, the final battle's Yes.
constexpr int kHaiX = 755;
constexpr int kIieX = 785;
constexpr int kBarY = 587;
constexpr int kOwariX = 783;
constexpr int kOwariY = 585;
constexpr int kButton3[3][2] = {{323, 331}, {475, 331}, {399, 365}};
constexpr int kKessenHai[2] = {753, 585};
// The right button is pressed over the map.
constexpr int kMigiX = 400;
constexpr int kMigiY = 300;
constexpr int kReturnKey = 13;

// The command phases' bar: button g at x 8 + 86 g, 80 wide, y 576 to 596; a menu rises from y 566
// in rows of 16, 84 wide from x 6 + 86 g.
constexpr int kBarX0 = 8;
constexpr int kBarPitch = 86;
constexpr int kBarButtonW = 80;
constexpr int kMenuX0 = 6;
constexpr int kMenuW = 84;
constexpr int kMenuY0 = 566;
constexpr int kMenuRow = 16;
constexpr int kMenuRowsMax = 10;
constexpr int8_t kLit = 1;
// The submenus outside the system menu: phase, group, opening row, entries, first row's y, columns.
struct Submenu {
    int8_t state, group, opener, count;
    int16_t y0, x0, x1;
};
constexpr Submenu kSubmenus[] = {
    {GAME_STATE_GAIKOU, 0, 0, 2, 422, 90, 178}, {GAME_STATE_GAIKOU, 0, 1, 5, 438, 90, 178},
    {GAME_STATE_GAIKOU, 0, 2, 6, 454, 90, 178}, {GAME_STATE_GAIKOU, 0, 3, 5, 470, 90, 178},
    {GAME_STATE_GAIKOU, 0, 4, 3, 486, 90, 178}, {GAME_STATE_GAIKOU, 0, 5, 4, 502, 90, 178},
    {GAME_STATE_GAIKOU, 0, 6, 4, 502, 90, 178}, {GAME_STATE_GAIKOU, 0, 7, 3, 518, 90, 178},
    {GAME_STATE_GAIKOU, 0, 8, 2, 534, 90, 178}, {GAME_STATE_GUNBI, 0, 2, 3, 518, 90, 178},
    {GAME_STATE_GUNBI, 0, 3, 2, 534, 90, 178},  {GAME_STATE_GUNBI, 2, 3, 2, 518, 260, 348},
    {GAME_STATE_GUNBI, 2, 4, 2, 534, 260, 348},
};

// The lists a player picks rows from: the 28-row lists of the command dialogs and the update
// phase's choice windows (y 118, 16 a row), the field battle's own units (y 430, 17 a row, 8 shown)
// and the siege's lists.
struct ListGata {
    int x;
    int y0;
    int pitch;
    int rows;
};
constexpr int kListX = 620;
constexpr int kListY0 = 118;
constexpr int kListPitch = 16;
constexpr int kListRows = 28;
// The field's grid: a cell is 64 by 40.
constexpr int kMasuW = 64;
constexpr int kMasuH = 40;
constexpr uint8_t kOffField = 255;

int Kazu(int n, int cap) {
    return std::clamp(n, 1, cap);
}

// The first count of the work record a command dialog fills.
int Siji_Kazu() {
    const siji_sagyou_rec& w = siji_sagyou;
    for (const int n : {static_cast<int>(w.busyo_kazu) - w.busyo_top, static_cast<int>(w.castle_count),
                        static_cast<int>(w.province_count)}) {
        if (n > 0)
            return n;
    }
    return 1;
}

ListGata List_Now() {
    const int8_t state = sys_joutai.game_state;
    const int8_t sub = sys_joutai.sub_state;
    const siji_sagyou_rec& w = siji_sagyou;
    const int butai = Kassen_ButaiKazu_Get(0);
    if (state == GAME_STATE_YASEN)
        return {600, 430, 17, Kazu(butai - kassen.itiran_top, 8)};
    if (state == GAME_STATE_KOUJOUSEN) {
        if (sub == SUB_KOUJOUSEN_TOUYOU)
            return {390, 202, 20, Kazu(w.busyo_kazu - w.busyo_top, 12)};
        if (sub == SUB_KOUJOUSEN_NYUUJOU)
            return {390, 200, 20, Kazu(butai, kKassenButaiCount)};
        if (sub == SUB_KOUJOUSEN_RINJI)
            return kassen.sikou_kougeki == 0 ? ListGata{600, 130, 20, Kazu(butai - kassen.itiran_top, 13)}
                                             : ListGata{140, 280, 20, Kazu(butai - kassen.itiran_top, 13)};
    }
    if (state == GAME_STATE_KOUSIN) {
        int n = 1;
        switch (mes_joutai.dialog_kind) {
            case MES_SENTAKU_SIRO:
                n = w.castle_count;
                break;
            case MES_SENTAKU_BUSYO:
                n = w.busyo_kazu - w.busyo_top;
                break;
            default:
                n = w.province_count;
                break;
        }
        return {kListX, kListY0, kListPitch, Kazu(n, kListRows)};
    }
    return {kListX, kListY0, kListPitch, Kazu(Siji_Kazu(), kListRows)};
}

bool Three_Buttons() {
    return sys_joutai.game_state == GAME_STATE_KOUSIN && sys_joutai.meirei_bangou >= MES_STEP_BUTTON3 &&
           sys_joutai.meirei_bangou <= MES_STEP_BUTTON3 + 1;
}

// The player's own turn of a command phase, with nothing open over the main screen.
bool Jiban_Kara() {
    const int8_t state = sys_joutai.game_state;
    return state >= GAME_STATE_NAISEI && state <= GAME_STATE_SENRYAKU &&
           sys_joutai.acting_house == sys_joutai.player_house && siji_sentaku.dialog_open == 0 &&
           !SoakGaikouKotae::Open();
}

void Queue(plat::EventKind kind, int x, int y, int value = 0, int later = 0) {
    plat::headless::queue_event(plat::headless::frames_done() + later, plat::Event{kind, x, y, value});
}

}  // namespace

const char* Soak_Sousa_Name(int kind) {
    static constexpr const char* kNames[SOUSA_KAZU] = {
        "Yes", "No", "right button", "first row", "last row", "end", "Return", "look around", "focus switch"};
    return kind >= 0 && kind < SOUSA_KAZU ? kNames[kind] : "?";
}

uint32_t SoakSousa::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
}

uint64_t SoakSousa::Basyo_Now() {
    const sys_joutai_rec& s = sys_joutai;
    uint64_t key = 0;
    for (const int8_t b : {s.scene, s.game_state, s.sub_state, s.meirei_bangou, s.battle_step, s.acting_house,
                           siji_sentaku.dialog_open, siji_sagyou.siji_step})
        key = key << 8 | static_cast<uint8_t>(b);
    return key;
}

namespace {

// The questions the autopilot knows by their place: the battle prompt, the update phase's Yes/No
// and three-button windows, the siege's confirmations and its offer of a temporary unit, and the
// field battle's questions of the deployment. Their key: state, sub-state and step; else 0.
uint64_t Situmon_Now() {
    const int8_t state = sys_joutai.game_state;
    const int8_t sub = sys_joutai.sub_state;
    const int8_t step = sys_joutai.meirei_bangou;
    bool situmon = false;
    switch (state) {
        case GAME_STATE_KASSEN_SYUTUJIN:
        case GAME_STATE_KASSEN_GUNSLOT:
            situmon = sub == SUB_KASSEN_HAPPYOU && step == 1;
            break;
        case GAME_STATE_KOUSIN:
            situmon = step >= MES_STEP_YESNO && step <= MES_STEP_BUTTON3 + 1;
            break;
        case GAME_STATE_KOUJOUSEN:
            situmon = sub == SUB_KOUJOUSEN_KAKUNIN || sub == SUB_KOUJOUSEN_KOUSAN ||
                      (sub == SUB_KOUJOUSEN_RINJI && step == KOUJOU_STEP_RINJI_TEIAN);
            break;
        case GAME_STATE_YASEN:
            situmon = sub == kYasenSubHaichi && step != kYasenStepHaichi && step != kYasenStepFukuhei &&
                      step != kYasenStepBetudou;
            break;
        default:
            break;
    }
    if (!situmon)
        return 0;
    return uint64_t{1} << 32 | static_cast<uint64_t>(static_cast<uint8_t>(state)) << 16 |
           static_cast<uint64_t>(static_cast<uint8_t>(sub)) << 8 | static_cast<uint8_t>(step);
}

}  // namespace

int SoakSousa::Kind_Choose() {
    // At each visit of a place the kinds come in a new order: the first kind turns with the visits
    // of the place (at a question Yes and No take turns), so that each is tried first there in
    // turn, and the others follow in an order drawn from the generator. Each is given a few times
    // in a row, a look around longer, so that what takes several clicks (a command from its menu, a
    // formation filled) gets done before another kind undoes it.
    const uint64_t key = Basyo_Now();
    if (key != basyo_ || left_ == 0) {
        if (key != basyo_ || ++pos_ >= SOUSA_KAZU) {
            int first = 0;
            if (const uint64_t situmon = Situmon_Now(); situmon != 0 && key != basyo_) {
                first = (visits_[situmon]++ + first_) % 2 == 0 ? SOUSA_HAI : SOUSA_IIE;
            } else {
                // A screen counts its visits whichever house acts. The way back and a look around
                // (the way on, in a dialog) come first in the turn, so a screen seen a few times is
                // both left and gone through.
                static constexpr uint8_t kJun[SOUSA_KAZU] = {SOUSA_IIE,    SOUSA_SAGASU, SOUSA_MIGI,
                                                             SOUSA_HAI,    SOUSA_OWARI,  SOUSA_ATAMA,
                                                             SOUSA_KETTEI, SOUSA_SIRI,   SOUSA_KIRIKAE};
                constexpr uint64_t kActingByte = uint64_t{0xFF} << 16;
                first = kJun[(visits_[key & ~kActingByte]++ + first_) % SOUSA_KAZU];
            }
            order_[0] = static_cast<uint8_t>(first);
            for (int k = 1; k < SOUSA_KAZU; ++k)
                order_[k] = static_cast<uint8_t>((first + k) % SOUSA_KAZU);
            for (int k = SOUSA_KAZU - 1; k > 1; --k)
                std::swap(order_[k], order_[1 + Next() % static_cast<uint32_t>(k)]);
            pos_ = 0;
        }
        basyo_ = key;
        left_ = order_[pos_] == SOUSA_SAGASU ? SOAK_SOUSA_SAGASU_RENZOKU : SOAK_SOUSA_RENZOKU;
    }
    --left_;
    return order_[pos_];
}

void SoakSousa::Click(int x, int y) {
    Queue(plat::EventKind::MouseMove, x, y);
    Queue(plat::EventKind::LDown, x, y);
    release_ = true;
    rx_ = x;
    ry_ = y;
}

void SoakSousa::Sagasu() {
    const int8_t state = sys_joutai.game_state;
    const uint32_t r = Next();
    if (SoakGaikouKotae::Open()) {
        const auto& places = SoakGaikouKotae::Places();
        const auto& p = places[r % places.size()];
        Click(p.first, p.second);
        return;
    }
    if (Three_Buttons()) {
        Click(kButton3[2][0], kButton3[2][1]);
        return;
    }
    if (const siji_bar_row* bar = Siji_Bar_Get(state)) {
        const int open = siji_sentaku.open_menu - SIJI_MENU_KIND_FIRST;
        if (open >= 0 && open < bar->bar_count && open != bar->system_group) {
            for (const Submenu& s : kSubmenus) {
                if (s.state == state && s.group == open && siji_sentaku.item_state[s.opener] == kLit) {
                    Click((s.x0 + s.x1) / 2, s.y0 + kMenuRow * static_cast<int>(r % s.count) + kMenuRow / 2);
                    return;
                }
            }
            const int rows = std::clamp<int>(siji_sentaku.item_count, 1, kMenuRowsMax);
            const int top = kMenuY0 - kMenuRow * siji_sentaku.menu_opening;
            Click(kMenuX0 + kBarPitch * open + kMenuW / 2,
                  top + kMenuRow * static_cast<int>(r % rows) + kMenuRow / 2);
            return;
        }
        if (Jiban_Kara() && r % 4 != 0) {
            int g = static_cast<int>((r >> 2) % bar->bar_count);
            if (g == bar->system_group)
                g = (g + 1) % bar->bar_count;
            Click(kBarX0 + kBarPitch * g + kBarButtonW / 2, kBarY - 1);
            return;
        }
    }
    if (state == GAME_STATE_YASEN) {
        Yasen_Sagasu(r);
        return;
    }
    const bool list =
        (state == GAME_STATE_KOUJOUSEN &&
         (sys_joutai.sub_state == SUB_KOUJOUSEN_TOUYOU || sys_joutai.sub_state == SUB_KOUJOUSEN_NYUUJOU ||
          sys_joutai.sub_state == SUB_KOUJOUSEN_RINJI)) ||
        (state == GAME_STATE_KOUSIN && sys_joutai.meirei_bangou >= MES_STEP_SENTAKU) ||
        (state >= GAME_STATE_NAISEI && state <= GAME_STATE_SENRYAKU && siji_sentaku.dialog_open == 1);
    if (list && r % 2 == 0) {
        List_Gyou(r >> 1);
        return;
    }
    if (state == GAME_STATE_KOUJOUSEN && r % 3 == 1) {
        // The siege's action buttons, its select-all and clear-all.
        const int k = static_cast<int>((r >> 2) % 7);
        if (k < 5)
            Click(kBarX0 + kBarPitch * k + kBarButtonW / 2, kBarY - 1);
        else
            Click(k == 5 ? 472 : 564, 457);
        return;
    }
    // A spot of the screen off the command bar.
    Click(static_cast<int>((r >> 4) % 800), 30 + static_cast<int>((r >> 14) % 540));
}

void SoakSousa::List_Gyou(uint32_t r) {
    const ListGata l = List_Now();
    Click(l.x, l.y0 + l.pitch * static_cast<int>(r % l.rows) + l.pitch / 2);
}

// While placing the own units: with no unit taken, the row of a unit not yet placed; with one, a
// free slot of the formation (or the spot of the ambush or detached force). False when there is
// nothing to take.
bool SoakSousa::Haichi_Sagasu(uint32_t r) {
    const int n = Kassen_ButaiKazu_Get(0);
    const kassen_side& side = kassen.side[0];
    if (kassen.sentaku_butai == kKassenNasi) {
        const int top = kassen.itiran_top;
        int free_rows[8];
        int k = 0;
        for (int u = top; u < n && u < top + 8; ++u) {
            if (side.butai[u].map_x == kOffField)
                free_rows[k++] = u - top;
        }
        if (k == 0)
            return false;
        const ListGata l = List_Now();
        Click(l.x, l.y0 + l.pitch * free_rows[r % k] + l.pitch / 2);
        return true;
    }
    if (sys_joutai.meirei_bangou != kYasenStepHaichi) {
        const haichi_ten_rec& t = haichi_ten[0];
        if (t.x == -1)
            return false;
        Click(t.x + kMasuW / 2, t.y + kMasuH / 2);
        return true;
    }
    const int slots = std::min<int>(kassen.kibo + 3, kJinkeiWakuCount);
    int free_slots[kJinkeiWakuCount];
    int k = 0;
    for (int i = 0; i < slots; ++i) {
        const haichi_waku_rec& w = haichi_waku[i];
        if (w.row == -1 || w.column == -1)
            continue;
        bool taken = false;
        for (int u = 0; u < n; ++u)
            taken |= side.butai[u].map_x == w.row && side.butai[u].map_y == w.column;
        if (!taken)
            free_slots[k++] = i;
    }
    if (k == 0)
        return false;
    const haichi_waku_rec& w = haichi_waku[free_slots[r % k]];
    Click(kMasuW * w.column - 16 + kMasuW / 2, Yasen_Masu_Top(kassen.kibo) + kMasuH * w.row + kMasuH / 2);
    return true;
}

// The field battle: while placing, a slot of the formation or a spot of the ambush or detached
// force, and a row of the own units; else a live button of the screen, a unit of either side, a
// row of the own units or a spot of the field.
void SoakSousa::Yasen_Sagasu(uint32_t r) {
    if (sys_joutai.sub_state == kYasenSubHaichi && Haichi_Sagasu(r))
        return;
    switch (r % 5) {
        case 0: {
            int live[std::size(kassen.gamen_button)];
            int n = 0;
            for (int i = 0; i < static_cast<int>(std::size(kassen.gamen_button)); ++i) {
                if (kassen.gamen_button[i].state != 0)
                    live[n++] = i;
            }
            if (n > 0) {
                const kassen_button& b = kassen.gamen_button[live[(r >> 3) % n]];
                Click(b.x + 12, b.y + 8);
                return;
            }
            break;
        }
        case 1:
        case 2: {
            const kassen_side& side = kassen.side[r % 5 == 1 ? 0 : 1];
            const kassen_butai& u = side.butai[(r >> 3) % kKassenButaiCount];
            if (u.map_x != 255 && u.gamen_x > 0 && u.gamen_y > 0) {
                Click(std::clamp(u.gamen_x + kMasuW / 2, 0, 799),
                      std::clamp(u.gamen_y + kMasuH / 2, 25, 382));
                return;
            }
            break;
        }
        case 3:
            List_Gyou(r >> 3);
            return;
        default:
            break;
    }
    Click(static_cast<int>((r >> 4) % 800), 25 + static_cast<int>((r >> 14) % 358));
}

void SoakSousa::Mae() {
    if (release_) {
        Queue(plat::EventKind::LUp, rx_, ry_);
        release_ = false;
    }
    if (++wait_ < SOAK_SOUSA_FRAMES)
        return;
    wait_ = 0;
    // Nothing reaches the game while a screen change is served; the answer waits for it.
    if (gamen_kirikae.pending != 0)
        return;
    const int kind = Kind_Choose();
    const int8_t state = sys_joutai.game_state;
    switch (kind) {
        case SOUSA_HAI:
            if (Three_Buttons())
                Click(kButton3[0][0], kButton3[0][1]);
            else if (state == GAME_STATE_KESSEN)
                Click(kKessenHai[0], kKessenHai[1]);
            else
                Click(kHaiX, kBarY);
            break;
        case SOUSA_IIE:
            if (Three_Buttons())
                Click(kButton3[1][0], kButton3[1][1]);
            else
                Click(kIieX, kBarY);
            break;
        case SOUSA_MIGI:
            Queue(plat::EventKind::MouseMove, kMigiX, kMigiY);
            Queue(plat::EventKind::RDown, kMigiX, kMigiY);
            break;
        case SOUSA_ATAMA:
        case SOUSA_SIRI: {
            const ListGata l = List_Now();
            const int row = kind == SOUSA_ATAMA ? 0 : l.rows - 1;
            Click(l.x, l.y0 + l.pitch * row + l.pitch / 2);
            break;
        }
        case SOUSA_OWARI:
            Click(kOwariX, kOwariY);
            break;
        case SOUSA_KETTEI:
            Queue(plat::EventKind::KeyDown, 0, 0, kReturnKey);
            break;
        case SOUSA_KIRIKAE:
            // As the desktop reports it: the focus goes; when it comes back, the window's position
            // change follows (the music starts again).
            Queue(plat::EventKind::Activate, 0, 0, 0);
            Queue(plat::EventKind::Activate, 0, 0, 1, SOAK_KIRIKAE_FRAMES);
            Queue(plat::EventKind::PositionChanging, 0, 0, 0, SOAK_KIRIKAE_FRAMES);
            break;
        default:
            Sagasu();
            break;
    }
    ++given[kind];
    last = kind;
    ++count;
}

// ---- The watch ----

SoakTeitaiKansoku::Basyo SoakTeitaiKansoku::Now() {
    const sys_joutai_rec& s = sys_joutai;
    const bool battle = s.game_state == GAME_STATE_YASEN || s.game_state == GAME_STATE_KOUJOUSEN;
    const bool kousin = s.game_state == GAME_STATE_KOUSIN;
    // The naval step shows the results of every sea area in one place.
    constexpr int kSuigunStep = 5;
    const bool suigun = kousin && kousin_sinkou.step == kSuigunStep;
    return Basyo{
        s.scene,
        s.game_state,
        s.sub_state,
        s.meirei_bangou,
        s.battle_step,
        s.acting_house,
        s.partner_house,
        siji_sentaku.dialog_open,
        siji_sagyou.siji_step,
        kousin ? kousin_sinkou.step : int8_t{0},
        static_cast<int8_t>(gamen_kirikae.pending),
        static_cast<int8_t>(battle ? kassen.player_teban : 0),
        static_cast<uint8_t>(battle ? kassen.turn : 0),
        static_cast<uint16_t>(suigun ? suigun_joutai.position * 1000 + suigun_joutai.kekka_index : 0)};
}

namespace {

bool Kassen_Phase(int8_t state) {
    return state == GAME_STATE_KASSEN_SYUTUJIN || state == GAME_STATE_KASSEN_GUNSLOT;
}

// The stalls known by their place, by what the player did to reach them.
std::string Teitai_Kind(const SoakTeitai& t) {
    const std::string bougyo = t.after_bougyo ? ", after the defenders' set-up was left" : "";
    if (Kassen_Phase(t.state) && t.sub_state == SUB_KASSEN_HAPPYOU && t.step == 107 && t.acting_house == -1)
        return "the battle prompt's hand-over (step 107) with no acting house" + bougyo;
    if (t.state == GAME_STATE_YASEN && t.acting_house == -1)
        return "a field battle entered with no acting house" + bougyo;
    if (t.state == GAME_STATE_YASEN && t.after_bougyo && t.acting_house != t.house)
        return "a field battle entered with another house acting" + bougyo;
    if (t.state == GAME_STATE_YASEN && t.sub_state >= SUB_KOUJOUSEN_KAISI &&
        t.sub_state < SUB_KOUJOUSEN_RINJI)
        return "a siege's opening under the field battle's state" + bougyo;
    if (t.state == GAME_STATE_YASEN && t.sub_state == SUB_YASEN_KAISI)
        return "a field battle that does not open (sub-state 21)" + bougyo;
    if (t.state == GAME_STATE_YASEN && t.sub_state == kYasenSubHaichi && t.step == kYasenStepHaichi)
        return "the field battle's deployment: the placing of the generals into the formation (step 40)";
    if (t.state == GAME_STATE_SENRYAKU && t.sub_state == 51)
        return "the strategy phase's notice of a reinforcement request without a general to send";
    if (t.state == GAME_STATE_KOUJOUSEN && t.sub_state == SUB_KOUJOUSEN_RINJI &&
        t.step == KOUJOU_STEP_RINJI_TAISYOU)
        return "the siege's temporary unit: the choice of its leader (step 'h')";
    return "unknown" + bougyo;
}

}  // namespace

SoakTeitaiKansoku::SoakTeitaiKansoku(const SoakSousa& sousa, int scenario, int house, uint32_t seed)
    : sousa_(sousa), scenario_(scenario), house_(house), seed_(seed), hook_(Debug_Hook_Count()) {}

void SoakTeitaiKansoku::Note(int turn, const std::string& what) {
    if (notes.size() >= SOAK_TEITAI_NOTE_MAX)
        return;
    char head[160];
    std::snprintf(head, sizeof head, "scenario %d, house %d, seed %u, turn %d, frame %d: ", scenario_, house_,
                  seed_, turn, frame_);
    notes.push_back(head + what);
}

void SoakTeitaiKansoku::Ato(int turn) {
    ++frame_;
    const Basyo now = Now();
    // The reports of the frame, the same report made again in a row counted on its line.
    std::string report;
    int calls = 0;
    const auto report_note = [&] {
        if (calls > 0)
            Note(turn, report + (calls > 1 ? " (" + std::to_string(calls) + " calls)" : ""));
    };
    for (; hook_ < Debug_Hook_Count(); ++hook_) {
        const debug_hook_call* call = Debug_Hook_Call(hook_);
        if (call == nullptr)
            continue;
        char line[320];
        std::snprintf(
            line, sizeof line,
            "debug report \"%s\" (%d, %d) at game state %d, sub-state %d, step %d (update step %d), "
            "acting house %d, dialog %d at its step %d",
            plat::cp932_to_utf8(call->where).c_str(), call->value1, call->value2, now.state, now.sub_state,
            now.step, now.kousin_step, now.acting_house, now.dialog_open, now.siji_step);
        if (line == report) {
            ++calls;
            continue;
        }
        report_note();
        report = line;
        calls = 1;
    }
    report_note();
    if (!known_ || now.state != place_.state) {
        const int8_t before = known_ ? place_.state : int8_t{0};
        if ((now.state == GAME_STATE_YASEN || now.state == GAME_STATE_KOUJOUSEN) &&
            before == GAME_STATE_KOUSIN) {
            kousin_kassen_ = true;
        } else if (now.state >= GAME_STATE_KOUSIN && now.state <= GAME_STATE_SENRYAKU) {
            kousin_kassen_ = false;
        } else if (kousin_kassen_ && Kassen_Phase(now.state)) {
            Note(turn, "a battle of the update phase went on into the battle phase (game state " +
                           std::to_string(now.state) + ", sub-state " + std::to_string(now.sub_state) +
                           ") from game state " + std::to_string(before));
            kousin_kassen_ = false;
        }
    }
    if (!known_ || !(now == place_)) {
        if (now.state == GAME_STATE_SENRYAKU && now.sub_state == SUB_KASSEN_HAPPYOU)
            bougyo_ = true;
        else if (now.state >= GAME_STATE_KOUSIN && now.state <= GAME_STATE_SENRYAKU)
            bougyo_ = false;
        if (known_) {
            from_state_ = place_.state;
            from_sub_ = place_.sub_state;
            from_step_ = place_.step;
        }
        place_ = now;
        known_ = true;
        since_ = frame_;
        given_at_ = sousa_.given;
        stalled = false;
        return;
    }
    if (stalled || frame_ - since_ < SOAK_TEITAI_FRAMES)
        return;
    std::array<int, SOUSA_KAZU> answers{};
    for (int k = 0; k < SOUSA_KAZU; ++k) {
        answers[k] = sousa_.given[k] - given_at_[k];
        if (answers[k] < SOAK_TEITAI_KOTAE)
            return;
    }
    SoakTeitai t;
    t.scenario = scenario_;
    t.house = house_;
    t.seed = seed_;
    t.turn = turn;
    t.frame = since_;
    t.frames = frame_ - since_;
    t.scene = now.scene;
    t.state = now.state;
    t.sub_state = now.sub_state;
    t.step = now.step;
    t.battle_step = now.battle_step;
    t.acting_house = now.acting_house;
    t.partner_house = now.partner_house;
    t.dialog_open = now.dialog_open;
    t.siji_step = now.siji_step;
    t.battle_turn = now.battle_turn;
    t.battle_source = sys_joutai.battle_source;
    t.from_state = from_state_;
    t.from_sub_state = from_sub_;
    t.from_step = from_step_;
    t.after_bougyo = bougyo_;
    t.answers = answers;
    t.kind = Teitai_Kind(t);
    found.push_back(t);
    stalled = true;
}

std::string SoakTeitai::Text() const {
    char line[512];
    std::snprintf(
        line, sizeof line,
        "scenario %d, house %d, seed %u, turn %d, frame %d: held %d frames at scene %d, game state %d, "
        "sub-state %d, step %d (battle step %d, battle turn %d, battles from the %s), acting house %d, "
        "partner house %d, dialog %d at its step %d; came from state %d, sub-state %d, step %d. Answers:",
        scenario, house, seed, turn, frame, frames, scene, state, sub_state, step, battle_step, battle_turn,
        battle_source == BATTLE_SOURCE_GUNSLOT ? "army slots" : "sortie list", acting_house, partner_house,
        dialog_open, siji_step, from_state, from_sub_state, from_step);
    std::string text = line;
    for (int k = 0; k < SOUSA_KAZU; ++k) {
        text += ' ';
        text += Soak_Sousa_Name(k);
        text += ' ';
        text += std::to_string(answers[k]);
        text += k + 1 < SOUSA_KAZU ? "," : ".";
    }
    return text + " Stall: " + kind;
}
