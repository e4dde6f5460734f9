// The demo picture files, and how each region of the pictures' table (core/gazou_ryouiki.h) is
// painted: the looks and labels of the pieces the screens cut, where the screens cut them.
#include <iterator>

#include "pictures.h"

namespace {

constexpr Rgb8 kKitTint = {92, 64, 40};
constexpr Rgb8 kSheetTint = {70, 56, 96};

constexpr uint32_t KIT_A = GAZOU_KIT_A;
constexpr uint32_t KIT_B = GAZOU_KIT_B;
constexpr uint32_t KIT_C = GAZOU_KIT_C;
constexpr uint32_t KIT_D = GAZOU_KIT_D;
constexpr uint32_t KIT_ABC = GAZOU_KIT_ABC;

// A look painted whole.
#define P(id, look, kind, label) \
    { id, look, Look::kind, label }
// Two looks: normal and pressed, normal and lit; three: normal, lit and greyed.
#define PRESSED2(id, label) P(id, 0, Button, label), P(id, 1, ButtonPressed, label)
#define LIT2(id, label) P(id, 0, Button, label), P(id, 1, ButtonLit, label)
#define LIT3(id, label) LIT2(id, label), P(id, 2, ButtonDisabled, label)
#define HELD3(id, label) PRESSED2(id, label), P(id, 2, ButtonDisabled, label)
// A part of a look (in the picture's coordinates of the region's first look) in some pictures.
#define CELL_OF(id, look, kind, label, files, l, t, r, b) \
    {                                                     \
        id, look, Look::kind, label, files, {             \
            l, t, r, b                                    \
        }                                                 \
    }
// The face of a piece of the bottom bar whose top stands for bar row `row`.
#define FACE(id, row) \
    { id, 0, Look::BarFace, "", 0, {0, 0, 0, 0}, row }
#define FACE_IN(id, files, row) \
    { id, 0, Look::BarFace, "", files, {0, 0, 0, 0}, row }
// A button of a bar piece, 26 by 22, its top left at (x, y) of the picture.
#define ON_BAR(id, kind, label, x, y) CELL_OF(id, 0, kind, label, 0, x, y, (x) + 26, (y) + 22)
#define ON_BAR_IN(id, files, kind, label, x, y) CELL_OF(id, 0, kind, label, files, x, y, (x) + 26, (y) + 22)
// A group button of the menu bar (80 by 20): normal, pressed.
#define GROUP(files, sx, label)                                                               \
    CELL_OF(RYOUIKI_KIT_GROUP_BUTTONS, 0, MenuButton, label, files, sx, 276, (sx) + 80, 296), \
        CELL_OF(RYOUIKI_KIT_GROUP_BUTTONS, 1, ButtonPressed, label, files, sx, 276, (sx) + 80, 296)
// An item cell of the menus (84 by 16): normal, lit, greyed.
#define CELL(files, sx, sy, label)                                                                 \
    CELL_OF(RYOUIKI_KIT_MENU_CELLS, 0, MenuButton, label, files, sx, sy, (sx) + 84, (sy) + 16),    \
        CELL_OF(RYOUIKI_KIT_MENU_CELLS, 1, ButtonLit, label, files, sx, sy, (sx) + 84, (sy) + 16), \
        CELL_OF(RYOUIKI_KIT_MENU_CELLS, 2, ButtonDisabled, label, files, sx, sy, (sx) + 84, (sy) + 16)

constexpr PictureFile kFiles[] = {
    {"map\\qov_back.bmp", 800, 600, Backdrop::Title, {40, 60, 110}},
    {"kfz\\Pk_btn_sel.bmp", 800, 600, Backdrop::Plain, kSheetTint},
    {"kfz\\kit_0#[abcd].bmp", 800, 600, Backdrop::Plain, kKitTint},
    {"kfz\\kit_0#[efg].bmp", 800, 600, Backdrop::Plain, kKitTint},
    {"kfz\\general.bmp", 800, 600, Backdrop::Plain, {60, 80, 60}},
    {"kfz\\mountain_c.bmp", 800, 600, Backdrop::Siege, {70, 110, 60}},
    {"kfz\\mountain_d.bmp", 800, 600, Backdrop::Siege, {70, 110, 60}},
    {"kfz\\fmountain_c.bmp", 800, 600, Backdrop::Siege, {90, 100, 60}},
    {"kfz\\fmountain_d.bmp", 800, 600, Backdrop::Siege, {90, 100, 60}},
    {"kfz\\flat_c.bmp", 800, 600, Backdrop::Siege, {110, 120, 60}},
    {"kfz\\flat_d.bmp", 800, 600, Backdrop::Siege, {110, 120, 60}},
    {"kfz\\water_c.bmp", 800, 600, Backdrop::Siege, {60, 100, 120}},
    {"kfz\\water_d.bmp", 800, 600, Backdrop::Siege, {60, 100, 120}},
    {"kfz\\sea_c.bmp", 800, 600, Backdrop::Siege, {40, 80, 140}},
    {"kfz\\sea_d.bmp", 800, 600, Backdrop::Siege, {40, 80, 140}},
    // The damaged backgrounds of the siege by terrain (terrain 3 is the riverbank), side and stage.
    {"kfz\\mountain_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {70, 110, 60}},
    {"kfz\\mountain_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {70, 110, 60}},
    {"kfz\\fmountain_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {90, 100, 60}},
    {"kfz\\fmountain_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {90, 100, 60}},
    {"kfz\\flat_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {110, 120, 60}},
    {"kfz\\flat_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {110, 120, 60}},
    {"kfz\\riverbank_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {60, 100, 120}},
    {"kfz\\riverbank_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {60, 100, 120}},
    {"kfz\\sea_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {40, 80, 140}},
    {"kfz\\sea_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {40, 80, 140}},
    {"map\\wall0%.bmp", 800, 600, Backdrop::Wall, kKitTint},
    {"movie\\kasen.bmp", 800, 600, Backdrop::Plain, {80, 60, 50}},
};

// The headings over the figures the screens write: the command screen's top bar (the house's
// figures on the left, the shown province's on the right, the CP and the money on the first line),
// the siege's top bar and the final battle's camp choice.
#define TOP_BAR_HEADINGS                                                                                                     \
    "522,6:CP|590,6:資金|8,26:当主|112,26:身分|160,26:家格|190,26:国数|220,26:武将|258,26:兵数|312,26:石高|" \
    "363,26:収入|432,26:支配|487,26:占有|542,26:石高|592,26:城下|621,26:不穏|656,26:城|684,26:武将|"          \
    "728,26:兵数|768,26:他家"
#define KOUJOU_HEADINGS                                                                                                   \
    "15#14,27:城|126,27:規模|184,27:兵糧|266,27:付城|440,27:強襲|514,27:包囲|586,27:計略|656,27:付城|744," \
    "27:金"
#define KESSEN_HEADINGS "8,24:大名家|120,24:城数|192,24:石高|288,24:武将|368,24:兵数"

// In painting order: where two regions share pixels, the later one lies over the earlier.
constexpr RegionPaint kPaints[] = {
    // The button sheet: title menu, options and slots, house choice, please-wait, history viewer.
    P(RYOUIKI_SHEET_TITLE_FRAME, 0, Frame, ""),
    P(RYOUIKI_SHEET_TITLE_FRAME, 1, FrameLit, ""),
    P(RYOUIKI_SHEET_SLOT_FRAME, 0, Frame, ""),
    P(RYOUIKI_SHEET_SLOT_FRAME, 1, FrameLit, ""),
    P(RYOUIKI_SHEET_LOGO, 0, Logo, "覇道連環Ⅳ"),
    P(RYOUIKI_SHEET_WAIT_LOGO, 0, Logo, "覇道連環Ⅳ"),
    PRESSED2(RYOUIKI_SHEET_KETTEI, "決定"),
    // The options' switches: the successor's three ways, then the successor's name and the
    // promoted houses, each on and off.
    LIT2(RYOUIKI_SHEET_OPTION_A, "生まれ変り"),
    LIT2(RYOUIKI_SHEET_OPTION_B, "乱数発生"),
    LIT2(RYOUIKI_SHEET_OPTION_C, "なし"),
    LIT2(RYOUIKI_SHEET_OPTION_D, "有効"),
    LIT2(RYOUIKI_SHEET_OPTION_E, "無効"),
    LIT2(RYOUIKI_SHEET_OPTION_F, "有効"),
    LIT2(RYOUIKI_SHEET_OPTION_G, "無効"),
    // The house panel: the house choice stretches its middle column, so the panel is one colour
    // across; the house choice and the history write their houses on it in black (the house
    // choice the promoted houses in red), so it is light.
    P(RYOUIKI_SHEET_HOUSE_PANEL, 0, Paper, ""),
    P(RYOUIKI_SHEET_HOUSE_LEFT, 0, Part, ""),
    P(RYOUIKI_SHEET_HOUSE_MIDDLE, 0, Part, ""),
    P(RYOUIKI_SHEET_HOUSE_RIGHT, 0, Part, ""),
    P(RYOUIKI_SHEET_ROW_BAR, 0, Bar, ""),
    P(RYOUIKI_SHEET_ROW_BAR_END, 0, Part, ""),
    P(RYOUIKI_SHEET_ROW_BAR_SHORT, 0, Part, ""),

    // The command screen's kits a, b and c.
    P(RYOUIKI_KIT_TOP_BAR, 0, Headings, TOP_BAR_HEADINGS),
    // The command's name and the castle label are written on the plate in white.
    P(RYOUIKI_KIT_NAME_PLATE, 0, NamePlate, ""),
    P(RYOUIKI_KIT_TAB_KOUSIN, 0, Tab, "更新"),
    P(RYOUIKI_KIT_TAB_NAISEI, 0, Tab, "内政"),
    P(RYOUIKI_KIT_TAB_GAIKOU, 0, Tab, "外交"),
    P(RYOUIKI_KIT_TAB_GUNBI, 0, Tab, "軍備"),
    P(RYOUIKI_KIT_TAB_SENRYAKU, 0, Tab, "戦略"),
    P(RYOUIKI_KIT_TAB_KASSEN, 0, Tab, "合戦"),
    // The right-hand panel: its top band with the list's up arrow, the row band with the scroll
    // track at its right, the bottom band with the down arrow. The lists write their rows on the
    // row band in white, red (the marked rows) and the relations' colours.
    P(RYOUIKI_KIT_WAKU_TOP, 0, Panel, ""),
    CELL_OF(RYOUIKI_KIT_WAKU_TOP, 0, ArrowUp, "", 0, 778, 132, 794, 148),
    P(RYOUIKI_KIT_WAKU_ROW, 0, Well, ""),
    CELL_OF(RYOUIKI_KIT_WAKU_ROW, 0, Track, "", 0, 778, 173, 794, 190),
    P(RYOUIKI_KIT_WAKU_NARROW, 0, Part, ""),
    P(RYOUIKI_KIT_WAKU_BOTTOM, 0, Panel, ""),
    CELL_OF(RYOUIKI_KIT_WAKU_BOTTOM, 0, ArrowDown, "", 0, 778, 193, 794, 209),
    // The title bands by kind, in the kits whose screens draw them; kinds 6 and 10 begin with a
    // piece of kind 10's band. Kind 5's band comes after kinds 3 and 10, whose last two rows (under
    // the list on the screen) are its first, where its heading stands.
    P(RYOUIKI_KIT_TITLE_1, 0, Title, "一族一覧"),
    P(RYOUIKI_KIT_TITLE_2, 0, Title, "武将一覧"),
    P(RYOUIKI_KIT_TITLE_15, 0, Title, "城一覧"),
    P(RYOUIKI_KIT_TITLE_4, 0, Caption, "寄騎一覧"),
    P(RYOUIKI_KIT_TITLE_3, 0, Caption, "官職一覧"),
    P(RYOUIKI_KIT_TITLE_12, 0, Title, "官職一覧"),
    P(RYOUIKI_KIT_TITLE_6, 0, Title, "軍団の順番"),
    // Kind 10 stands over 出陣's castle lists: the rally castles, the castles held by the head and
    // the peasants' castles (the target is chosen on the map).
    P(RYOUIKI_KIT_TITLE_10, 0, Title, "城一覧"),
    P(RYOUIKI_KIT_TITLE_10_HEAD, 0, Part, ""),
    P(RYOUIKI_KIT_TITLE_6_HEAD, 0, Part, ""),
    P(RYOUIKI_KIT_TITLE_5, 0, Caption, "城一覧"),
    P(RYOUIKI_KIT_LIST_TITLE_3, 0, Caption, "武将一覧"),
    P(RYOUIKI_KIT_LIST_TITLE_99, 0, Caption, "武将一覧"),
    // The details strips of the information screens, each drawn at (0, 60) with its captions over
    // the columns of its fields: the house, the group, the relation toward the player's house, and
    // the general (also the castle panel's general page).
    P(RYOUIKI_KIT_STRIP_BUSYO, 0, Strip,
      "28:所在|90:一族|146:兵数/上限|218:鉄砲|270:官職|314:忠誠|358:俸禄|436:寄親|516:寄騎|584:経験|650:居城|"
      "694:所属城|754:駐留"),
    P(RYOUIKI_KIT_STRIP_DAIMYOUK, 0, Strip, "8:本城|80:官位|172:役職|260:城数|354:武将数|426:国力"),
    P(RYOUIKI_KIT_STRIP_DAIMYOUK, 1, Strip, "12:本城|92:当家との関係|262:城数|346:武将数"),
    P(RYOUIKI_KIT_STRIP_DAIMYOUK, 2, Strip, "18:大名家|98:関係|170:友好|238:婚姻|306:信頼|356:交渉"),
    // The bottom bars: the player's turn with its end of phase, the question bar with Yes and No.
    FACE(RYOUIKI_KIT_COMMAND_BAR, 0),
    ON_BAR(RYOUIKI_KIT_COMMAND_BAR, Button, "終", 770, 224),
    FACE(RYOUIKI_KIT_PASSIVE_BAR, 0),
    // The dialogs' prompt line stands on the passive bar at (8, 580), its failure lines in red.
    CELL_OF(RYOUIKI_KIT_PASSIVE_BAR, 0, Well, "", KIT_ABC, 4, 252, 736, 273),
    ON_BAR_IN(RYOUIKI_KIT_PASSIVE_BAR, KIT_ABC, Button, "はい", 742, 252),
    ON_BAR_IN(RYOUIKI_KIT_PASSIVE_BAR, KIT_ABC, Button, "いいえ", 772, 252),
    // Their pressed buttons, drawn two rows and two columns before the buttons (the end of phase
    // in its place).
    FACE(RYOUIKI_KIT_END_HELD, 2),
    ON_BAR(RYOUIKI_KIT_END_HELD, ButtonPressed, "終", 668, 278),
    FACE(RYOUIKI_KIT_YES_HELD, 2),
    ON_BAR(RYOUIKI_KIT_YES_HELD, ButtonPressed, "はい", 698, 278),
    FACE(RYOUIKI_KIT_NO_HELD, 2),
    ON_BAR(RYOUIKI_KIT_NO_HELD, ButtonPressed, "いいえ", 726, 278),
    // The battle prompt's pair (sally out, hold the castle) and its pressed halves.
    FACE(RYOUIKI_KIT_SALLY_PAIR, 0),
    ON_BAR(RYOUIKI_KIT_SALLY_PAIR, Button, "出撃", 508, 280),
    ON_BAR(RYOUIKI_KIT_SALLY_PAIR, Button, "籠城", 538, 280),
    FACE(RYOUIKI_KIT_SALLY_HELD, 2),
    ON_BAR(RYOUIKI_KIT_SALLY_HELD, ButtonPressed, "出撃", 568, 278),
    FACE(RYOUIKI_KIT_HOLD_HELD, 2),
    ON_BAR(RYOUIKI_KIT_HOLD_HELD, ButtonPressed, "籠城", 596, 278),
    // Politics' question of a province or a castle, its pressed halves and the covers that grey
    // the answer a command does not allow.
    FACE(RYOUIKI_KIT_KOTAE_PAIR, 0),
    ON_BAR(RYOUIKI_KIT_KOTAE_PAIR, Button, "国単位", 508, 280),
    ON_BAR(RYOUIKI_KIT_KOTAE_PAIR, Button, "城単位", 538, 280),
    FACE(RYOUIKI_KIT_KOTAE_KUNI_HELD, 2),
    ON_BAR(RYOUIKI_KIT_KOTAE_KUNI_HELD, ButtonPressed, "国単位", 568, 278),
    FACE(RYOUIKI_KIT_KOTAE_SIRO_HELD, 2),
    ON_BAR(RYOUIKI_KIT_KOTAE_SIRO_HELD, ButtonPressed, "城単位", 596, 278),
    FACE(RYOUIKI_KIT_KOTAE_KUNI_COVER, 0),
    ON_BAR(RYOUIKI_KIT_KOTAE_KUNI_COVER, ButtonDisabled, "国単位", 128, 576),
    FACE(RYOUIKI_KIT_KOTAE_SIRO_COVER, 0),
    ON_BAR(RYOUIKI_KIT_KOTAE_SIRO_COVER, ButtonDisabled, "城単位", 158, 576),
    // The covers: the end of phase's left neighbour, and the question pair greyed where it does not
    // act (its halves and the house choice's pieces are parts of it).
    FACE(RYOUIKI_KIT_SLOT_COVER, 0),
    FACE(RYOUIKI_KIT_PAIR_COVER, 0),
    ON_BAR(RYOUIKI_KIT_PAIR_COVER, ButtonDisabled, "はい", 66, 576),
    ON_BAR(RYOUIKI_KIT_PAIR_COVER, ButtonDisabled, "いいえ", 96, 576),
    P(RYOUIKI_KIT_YES_COVER, 0, Part, ""),
    P(RYOUIKI_KIT_NO_COVER, 0, Part, ""),
    P(RYOUIKI_KIT_YES_COVER2, 0, Part, ""),
    P(RYOUIKI_KIT_NO_COVER2, 0, Part, ""),
    P(RYOUIKI_KIT_CHOICE_PAIR_COVER, 0, Part, ""),
    P(RYOUIKI_KIT_CHOICE_NO_COVER, 0, Part, ""),
    // The lists' thumb, pressed arrows and the menu caps.
    P(RYOUIKI_KIT_THUMB, 0, Thumb, ""),
    P(RYOUIKI_KIT_UP_HELD, 0, ArrowUpHeld, ""),
    P(RYOUIKI_KIT_DOWN_HELD, 0, ArrowDownHeld, ""),
    P(RYOUIKI_KIT_CAP_TOP, 0, Cap, ""),
    P(RYOUIKI_KIT_CAP_BOTTOM, 0, Cap, ""),
    // The group buttons of the menu bar and the items of the menus, in the kits of their phases.
    GROUP(KIT_ABC, 0, "情報"),
    GROUP(KIT_ABC, 80, "システム"),
    GROUP(KIT_A, 160, "内政"),
    GROUP(KIT_A, 240, "人事"),
    GROUP(KIT_A, 320, "継承"),
    GROUP(KIT_B, 160, "朝廷"),
    GROUP(KIT_B, 240, "大名家"),
    GROUP(KIT_B, 320, "一族"),
    GROUP(KIT_B, 400, "外様"),
    GROUP(KIT_B, 480, "幕府"),
    GROUP(KIT_B, 560, "寺社"),
    GROUP(KIT_C, 160, "軍備"),
    GROUP(KIT_C, 240, "城郭"),
    GROUP(KIT_C, 320, "調略"),
    GROUP(KIT_C, 400, "戦略"),
    // The item cells of the menus: the information and system entries of every command kit.
    CELL(KIT_ABC, 0, 316, "大名家情報"),
    CELL(KIT_ABC, 84, 316, "外様・豪族情報"),
    CELL(KIT_ABC, 168, 316, "武将情報"),
    CELL(KIT_ABC, 252, 316, "外交情報"),
    CELL(KIT_ABC, 336, 316, "ゲーム"),
    CELL(KIT_ABC, 420, 316, "設定"),
    CELL(KIT_ABC, 588, 316, "ロード"),
    CELL(KIT_ABC, 672, 316, "セーブ"),
    CELL(KIT_ABC, 0, 332, "タイトルに戻る"),
    CELL(KIT_ABC, 84, 332, "終了"),
    CELL(KIT_ABC, 168, 332, "サウンド"),
    CELL(KIT_ABC, 252, 332, "野戦の絵"),
    // Politics.
    CELL(KIT_A, 336, 332, "本城移動"),
    CELL(KIT_A, 420, 332, "開墾"),
    CELL(KIT_A, 504, 332, "楽市楽座"),
    CELL(KIT_A, 588, 332, "鉱山開発"),
    CELL(KIT_A, 672, 332, "築港"),
    CELL(KIT_A, 0, 348, "兵農分離"),
    CELL(KIT_A, 84, 348, "矢銭"),
    CELL(KIT_A, 168, 348, "棟別銭"),
    CELL(KIT_A, 252, 348, "道普請"),
    CELL(KIT_A, 336, 348, "城主任命"),
    CELL(KIT_A, 420, 348, "太守任命"),
    CELL(KIT_A, 504, 348, "居城変更"),
    CELL(KIT_A, 588, 348, "転封"),
    CELL(KIT_A, 672, 348, "婚姻"),
    CELL(KIT_A, 0, 364, "加増"),
    CELL(KIT_A, 84, 364, "官職"),
    CELL(KIT_A, 168, 364, "寄騎配備"),
    CELL(KIT_A, 252, 364, "追放"),
    CELL(KIT_A, 336, 364, "隠居"),
    CELL(KIT_A, 420, 364, "世継変更"),
    CELL(KIT_A, 504, 364, "家督譲渡"),
    CELL(KIT_A, 588, 364, "世継昇格"),
    // Diplomacy: the relation parents (不戦同盟 and 軍事同盟 are also the commands of those
    // names), then the commands.
    CELL(KIT_B, 252, 348, "交戦中"),
    CELL(KIT_B, 336, 332, "関係なし"),
    CELL(KIT_B, 420, 332, "不戦同盟"),
    CELL(KIT_B, 504, 332, "軍事同盟"),
    CELL(KIT_B, 588, 332, "主家"),
    CELL(KIT_B, 672, 332, "従属家"),
    CELL(KIT_B, 0, 348, "臣従家"),
    CELL(KIT_B, 84, 348, "主筋"),
    CELL(KIT_B, 168, 348, "盟主"),
    CELL(KIT_B, 336, 348, "使者派遣"),
    CELL(KIT_B, 420, 348, "婚姻"),
    CELL(KIT_B, 504, 348, "従属要求"),
    CELL(KIT_B, 588, 348, "被従属"),
    CELL(KIT_B, 672, 348, "従属解消"),
    CELL(KIT_B, 0, 364, "同盟解消"),
    CELL(KIT_B, 84, 364, "和議"),
    CELL(KIT_B, 168, 364, "総和議"),
    CELL(KIT_B, 252, 364, "官職"),
    CELL(KIT_B, 336, 364, "独立"),
    CELL(KIT_B, 420, 364, "追放"),
    CELL(KIT_B, 504, 364, "臣従要求"),
    CELL(KIT_B, 588, 364, "国替"),
    CELL(KIT_B, 672, 364, "盟主変更"),
    CELL(KIT_B, 0, 380, "外様化"),
    CELL(KIT_B, 84, 380, "陣営移動"),
    CELL(KIT_B, 168, 380, "譜代化"),
    CELL(KIT_B, 252, 380, "使者"),
    CELL(KIT_B, 336, 380, "停戦勧告"),
    CELL(KIT_B, 420, 380, "武家貴族"),
    CELL(KIT_B, 504, 380, "幕府推戴"),
    CELL(KIT_B, 588, 380, "包囲網"),
    // Armaments and strategy: the parents of the ships, stationing, betrayal and subversion
    // submenus among the commands.
    CELL(KIT_C, 336, 332, "兵士募集"),
    CELL(KIT_C, 420, 332, "鉄砲購入"),
    CELL(KIT_C, 504, 332, "船舶"),
    CELL(KIT_C, 588, 332, "駐留"),
    CELL(KIT_C, 672, 332, "築城"),
    CELL(KIT_C, 0, 348, "城の普請"),
    CELL(KIT_C, 84, 348, "兵糧の増加"),
    CELL(KIT_C, 168, 348, "廃城"),
    CELL(KIT_C, 252, 348, "城の破壊"),
    CELL(KIT_C, 336, 348, "兵糧の減少"),
    CELL(KIT_C, 420, 348, "城の混乱"),
    CELL(KIT_C, 504, 348, "内応工作"),
    CELL(KIT_C, 588, 348, "調略工作"),
    CELL(KIT_C, 672, 348, "隣国不穏化"),
    CELL(KIT_C, 0, 364, "軍船建造"),
    CELL(KIT_C, 84, 364, "安宅船建造"),
    CELL(KIT_C, 168, 364, "鉄甲船建造"),
    CELL(KIT_C, 252, 364, "武将駐留"),
    CELL(KIT_C, 336, 364, "駐留解除"),
    CELL(KIT_C, 420, 364, "新規武将"),
    CELL(KIT_C, 504, 364, "内応予定武将"),
    CELL(KIT_C, 588, 364, "侍大将の調略"),
    CELL(KIT_C, 672, 364, "城主の調略"),
    CELL(KIT_C, 0, 380, "援軍要請"),
    CELL(KIT_C, 84, 380, "出陣"),
    CELL(KIT_C, 168, 380, "順番組替"),
    // The house choice's pressed No lies under the group buttons (No never acts there).
    P(RYOUIKI_KIT_CHOICE_NO_HELD, 0, Part, ""),
    // Between the battles the battle states' notices cut their greyed pair from kit c, where the
    // greyed menu cells lie.
    {RYOUIKI_YASEN_KAKUSI_618, 0, Look::Part, "", KIT_C},

    // The battle kit (d): the field battle, the siege, the camp choice and the slot screen. The
    // top bar of the siege (its first rows the field battle's status bar) with the headings of the
    // castle's figures, the actions' costs and the money.
    P(RYOUIKI_KOUJOU_TOP_BAR, 0, Headings, KOUJOU_HEADINGS),
    // The siege writes its figures under the headings at y 45, the costs it cannot pay in red.
    CELL_OF(RYOUIKI_KOUJOU_TOP_BAR, 0, Well, "", 0, 1, 42, 799, 61),
    P(RYOUIKI_YASEN_STATUS_BAR, 0, Part, ""),
    // The field battle's lower panel: the side labels' row, the two unit lists with their arrows
    // and scroll tracks; its last 28 rows are the bottom bar, whose only button the screens show is
    // the end of the player's order phase (the blocks cover the rest). The lists' rows are written
    // in white, red (the chosen unit) and grey (the units that have acted or are routed).
    P(RYOUIKI_YASEN_LOWER_PANEL, 0, ListPanel, ""),
    CELL_OF(RYOUIKI_YASEN_LOWER_PANEL, 0, Well, "", 0, 16, 90, 386, 242),
    CELL_OF(RYOUIKI_YASEN_LOWER_PANEL, 0, Well, "", 0, 416, 90, 786, 242),
    CELL_OF(RYOUIKI_YASEN_LOWER_PANEL, 0, ArrowUp, "", 0, 370, 90, 386, 106),
    CELL_OF(RYOUIKI_YASEN_LOWER_PANEL, 0, ArrowDown, "", 0, 370, 226, 386, 242),
    CELL_OF(RYOUIKI_YASEN_LOWER_PANEL, 0, ArrowUp, "", 0, 770, 90, 786, 106),
    CELL_OF(RYOUIKI_YASEN_LOWER_PANEL, 0, ArrowDown, "", 0, 770, 226, 786, 242),
    ON_BAR_IN(RYOUIKI_KIT_PASSIVE_BAR, KIT_D, Button, "終", 772, 252),
    // The message band with its Yes and No.
    FACE(RYOUIKI_YASEN_MES_BAND, 0),
    ON_BAR(RYOUIKI_YASEN_MES_BAND, Button, "はい", 742, 280),
    ON_BAR(RYOUIKI_YASEN_MES_BAND, Button, "いいえ", 772, 280),
    // The bar buttons (normal, pointed or chosen) of the field battle and the siege.
    LIT2(RYOUIKI_YASEN_BAR_TUGI, "次の部隊"),
    LIT2(RYOUIKI_YASEN_BAR_YOBI, "予備武将"),
    LIT2(RYOUIKI_YASEN_BAR_BETUDOU, "別働隊"),
    LIT2(RYOUIKI_YASEN_BAR_TAIKYAKU, "退却"),
    LIT2(RYOUIKI_KOUJOU_KYOUSYUU, "強襲"),
    LIT2(RYOUIKI_KOUJOU_HOUI, "包囲"),
    LIT2(RYOUIKI_KOUJOU_KEIRYAKU, "計略"),
    LIT2(RYOUIKI_KOUJOU_TUKEJIRO, "付城"),
    // The formations (normal, chosen) and the order menus' entries (available, lit, unavailable).
    LIT2(RYOUIKI_YASEN_JINKEI_0, "横陣"),
    LIT2(RYOUIKI_YASEN_JINKEI_1, "鶴翼"),
    LIT2(RYOUIKI_YASEN_JINKEI_2, "偃月"),
    LIT2(RYOUIKI_YASEN_JINKEI_3, "魚鱗"),
    LIT2(RYOUIKI_YASEN_JINKEI_4, "鋒矢"),
    LIT3(RYOUIKI_YASEN_MENU_KOUGEKI, "攻撃"),
    LIT3(RYOUIKI_YASEN_MENU_TOTUGEKI, "突撃"),
    LIT3(RYOUIKI_YASEN_MENU_SYAGEKI, "射撃"),
    LIT3(RYOUIKI_YASEN_MENU_ZENSIN, "前進"),
    LIT3(RYOUIKI_YASEN_MENU_KYUUZEN, "急進"),
    LIT3(RYOUIKI_YASEN_MENU_KOUTAI, "後退"),
    LIT3(RYOUIKI_YASEN_MENU_KIJIN, "帰陣"),
    P(RYOUIKI_YASEN_MENU_TOP, 0, Cap, ""),
    P(RYOUIKI_YASEN_MENU_BOTTOM, 0, Cap, ""),
    // The bottom bar's pressed end of phase, Yes and No, drawn two rows and two columns before the
    // buttons (the end of phase and Yes share their blank columns); the siege's and the relief
    // notice's are parts of them.
    FACE(RYOUIKI_YASEN_END_HELD, 2),
    ON_BAR(RYOUIKI_YASEN_END_HELD, ButtonPressed, "終", 534, 346),
    FACE(RYOUIKI_YASEN_YES_HELD, 2),
    ON_BAR(RYOUIKI_YASEN_YES_HELD, ButtonPressed, "はい", 562, 346),
    FACE(RYOUIKI_YASEN_NO_HELD, 2),
    ON_BAR(RYOUIKI_YASEN_NO_HELD, ButtonPressed, "いいえ", 590, 346),
    P(RYOUIKI_KOUJOU_NO_HELD, 0, Part, ""),
    P(RYOUIKI_KOUJOU_YES_HELD_F, 0, Part, ""),
    P(RYOUIKI_KOUJOU_NO_HELD_F, 0, Part, ""),
    // The lists' thumb and pressed arrows, the flash pixel.
    P(RYOUIKI_YASEN_THUMB, 0, Thumb, ""),
    P(RYOUIKI_YASEN_UP_HELD, 0, ArrowUpHeld, ""),
    P(RYOUIKI_YASEN_DOWN_HELD, 0, ArrowDownHeld, ""),
    {RYOUIKI_YASEN_FLASH, 0, Look::Fill, ""},
    // The row icons: rows 1 to 7, flank or reserve, ambush, detached force, routed.
    P(RYOUIKI_YASEN_ICONS, 0, Button, "一"),
    P(RYOUIKI_YASEN_ICONS, 1, Button, "二"),
    P(RYOUIKI_YASEN_ICONS, 2, Button, "三"),
    P(RYOUIKI_YASEN_ICONS, 3, Button, "四"),
    P(RYOUIKI_YASEN_ICONS, 4, Button, "五"),
    P(RYOUIKI_YASEN_ICONS, 5, Button, "六"),
    P(RYOUIKI_YASEN_ICONS, 6, Button, "七"),
    P(RYOUIKI_YASEN_ICONS, 7, Button, "予"),
    P(RYOUIKI_YASEN_ICONS, 8, Button, "伏"),
    P(RYOUIKI_YASEN_ICONS, 9, Button, "別"),
    P(RYOUIKI_YASEN_ICONS, 10, Button, "敗"),
    // The siege's unit panels, keyed.
    P(RYOUIKI_KOUJOU_PANEL_HEAD, 0, Strip, "8:武将|112:兵数|168:士気|216:疲労"),
    P(RYOUIKI_KOUJOU_PANEL_ROW, 0, RowFrame, ""),
    P(RYOUIKI_KOUJOU_PANEL_FOOT, 0, Cap, ""),
    P(RYOUIKI_KIT_TAB_KOUJOU, 0, Tab, "合戦"),
    // The bottom-right blocks, laid on the bar at its right end: the question pair greyed where it
    // does not act (the notices, the order phases, the siege's choices), Yes alone in the player's
    // order phase; the camp choice's greyed Yes and No, and the pieces that hide No, are parts.
    FACE_IN(RYOUIKI_YASEN_BLOCK_JINKEI, KIT_D, 0),
    ON_BAR(RYOUIKI_YASEN_BLOCK_JINKEI, ButtonDisabled, "はい", 560, 484),
    ON_BAR(RYOUIKI_YASEN_BLOCK_JINKEI, ButtonDisabled, "いいえ", 590, 484),
    P(RYOUIKI_YASEN_BLOCK_TEBAN, 0, Part, ""),
    P(RYOUIKI_YASEN_BLOCK_KAKUSI, 0, Part, ""),
    FACE_IN(RYOUIKI_YASEN_KAKUSI_618, KIT_D, 0),
    ON_BAR_IN(RYOUIKI_YASEN_KAKUSI_618, KIT_D, ButtonDisabled, "はい", 622, 484),
    ON_BAR_IN(RYOUIKI_YASEN_KAKUSI_618, KIT_D, ButtonDisabled, "いいえ", 652, 484),
    P(RYOUIKI_YASEN_KAKUSI_620, 0, Part, ""),
    P(RYOUIKI_YASEN_KAKUSI_HAI, 0, Part, ""),
    P(RYOUIKI_KOUJOU_NO_KAKUSI, 0, Part, ""),
    P(RYOUIKI_KESSEN_YES_GREY, 0, Part, ""),
    P(RYOUIKI_KESSEN_NO, 0, Part, ""),
    // The question bar of the slot screen and the camp choice in two halves, Yes and No in the
    // second, and their pressed looks.
    FACE(RYOUIKI_BAR_LEFT, 0),
    FACE(RYOUIKI_BAR_RIGHT, 0),
    ON_BAR(RYOUIKI_BAR_RIGHT, Button, "はい", 342, 508),
    ON_BAR(RYOUIKI_BAR_RIGHT, Button, "いいえ", 372, 508),
    P(RYOUIKI_KESSEN_BAR_LEFT, 0, Part, ""),
    P(RYOUIKI_KESSEN_BAR_RIGHT, 0, Part, ""),
    FACE(RYOUIKI_BAR_YES_HELD, 2),
    ON_BAR(RYOUIKI_BAR_YES_HELD, ButtonPressed, "はい", 506, 370),
    FACE(RYOUIKI_BAR_NO_HELD, 2),
    ON_BAR(RYOUIKI_BAR_NO_HELD, ButtonPressed, "いいえ", 506, 394),
    // The camp choice: its top bar with the figures' headings and the two camps' buttons, and their
    // pressed looks.
    P(RYOUIKI_KESSEN_TOP_BAR, 0, Headings, KESSEN_HEADINGS),
    CELL_OF(RYOUIKI_KESSEN_TOP_BAR, 0, Button, "西軍", 0, 452, 568, 611, 595),
    CELL_OF(RYOUIKI_KESSEN_TOP_BAR, 0, Button, "東軍", 0, 624, 568, 783, 595),
    P(RYOUIKI_KESSEN_SEIGUN, 0, ButtonPressed, "西軍"),
    P(RYOUIKI_KESSEN_TOUGUN, 0, ButtonPressed, "東軍"),

    // Kit e: the amount slider, the peace answer window (its lower part drawn again below it) lying
    // over the slider's first rows; the fief-transfer panel with its lists' arrows; the attached
    // generals' windows; the fief change's column headings; the siege's side panel.
    P(RYOUIKI_E_SLIDER, 0, SliderFrame, ""),
    P(RYOUIKI_E_SLIDER_BAR, 0, SliderBar, ""),
    P(RYOUIKI_E_WAGI_WINDOW, 0, Window, ""),
    P(RYOUIKI_E_WAGI_WINDOW_LOW, 0, Part, ""),
    // 転封's panel, laid at (480, 92): the upper list (provinces or castles to add) written from
    // y 128 and the lower one (the castles of the new fief) from y 380 on a dark ground under their
    // columns' headings; the totals written on the panel between and below.
    P(RYOUIKI_E_TENPU_PANEL, 0, Panel, ""),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, Headings, "12,1:所在国|70,1:城|180,1:石高", 0, 366, 12, 652, 28),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, Rows, "", 0, 366, 32, 652, 196),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, Headings, "22,1:居城|84,1:城名|162,1:所在国|232,1:石高", 0, 366, 264,
            652, 280),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, Rows, "", 0, 366, 284, 652, 448),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, ArrowUp, "", 0, 656, 28, 672, 44),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, ArrowDown, "", 0, 656, 176, 672, 192),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, ArrowUp, "", 0, 656, 283, 672, 299),
    CELL_OF(RYOUIKI_E_TENPU_PANEL, 0, ArrowDown, "", 0, 656, 433, 672, 449),
    // The attached generals' two list windows: the first line of each list is written on its top's
    // last rows, the last on its foot's first; the cost line runs over both footers, which join.
    P(RYOUIKI_E_YORIKI_LEFT_TOP, 0, ListTop, "直属武将"),
    P(RYOUIKI_E_YORIKI_LEFT_ROW, 0, ListRow, ""),
    P(RYOUIKI_E_YORIKI_LEFT_BOTTOM, 0, ListFoot, "R"),
    P(RYOUIKI_E_YORIKI_RIGHT_TOP9, 0, ListTop, "寄騎"),
    P(RYOUIKI_E_YORIKI_RIGHT_TOP, 0, ListTop, "寄親"),
    P(RYOUIKI_E_YORIKI_RIGHT_ROW, 0, ListRow, ""),
    P(RYOUIKI_E_YORIKI_RIGHT_BOTTOM, 0, ListFoot, "L"),
    // The fief change's column headings; the castle-weight heading lies over the province heading's
    // last twelve columns, so that heading stands in the columns before them.
    P(RYOUIKI_E_KUNIGAE_SIRO, 0, Band, "城名"),
    P(RYOUIKI_E_KUNIGAE_KUNI, 0, Band, ""),
    CELL_OF(RYOUIKI_E_KUNIGAE_KUNI, 0, Band, "所在国", 0, 80, 456, 118, 470),
    P(RYOUIKI_E_KUNIGAE_KOKUDAKA, 0, Band, "石高"),
    P(RYOUIKI_E_SOKU_PANEL, 0, Panel, "評価"),
    // The recruits' grades are written on it, in red on the marked rows.
    CELL_OF(RYOUIKI_E_SOKU_PANEL, 0, Well, "", 0, 686, 36, 762, 276),

    // Kit f: the three-button window; the fief change's panel; the strategy screens' 28-row list
    // with its column headings; the march set-up panel; the siege's list window with its column
    // headings and its select-all and clear-all buttons.
    P(RYOUIKI_F_MES_WINDOW, 0, Window, ""),
    // The fief change's panel: the left list (castles granted, x 428 to 580) and the right one
    // (x 636 to 774) written from y 130 on the top's last rows, the rows laid from y 142 and the
    // foot's first rows, the four figures on its footer. The right list's column headings are drawn
    // over the top's heading band; the top heads the left list's columns itself, as they do.
    P(RYOUIKI_F_KUNIGAE_TOP, 0, ListTop, ""),
    CELL_OF(RYOUIKI_F_KUNIGAE_TOP, 0, Band, "城名", 0, 328, 7, 368, 21),
    CELL_OF(RYOUIKI_F_KUNIGAE_TOP, 0, Band, "所在国", 0, 404, 7, 444, 21),
    CELL_OF(RYOUIKI_F_KUNIGAE_TOP, 0, Band, "石高", 0, 448, 7, 488, 21),
    P(RYOUIKI_F_KUNIGAE_ROW, 0, ListRow, ""),
    P(RYOUIKI_F_KUNIGAE_BOTTOM, 0, ListFoot, ""),
    P(RYOUIKI_F_LIST_HEAD, 0, Strip,
      "10:武将名|128:身分|172:武|188:統|204:知|220:Lv|238:忠|264:兵士数|308:鉄砲|336:所在"),
    // The lists write their rows on the row band in white, red (the marked rows), grey (a general
    // stationed elsewhere) and the leaders' yellow and pink.
    P(RYOUIKI_F_LIST_ROW, 0, Well, ""),
    P(RYOUIKI_F_LIST_INNER, 0, Part, ""),
    P(RYOUIKI_F_LIST_FOOT, 0, Panel, ""),
    P(RYOUIKI_F_SETTEI_PANEL, 0, Window, ""),
    P(RYOUIKI_F_KOUJOU_LIST, 0, Window, ""),
    // The rows of the generals to recruit and of the units to station, white and red (marked).
    CELL_OF(RYOUIKI_F_KOUJOU_LIST, 0, Well, "", 0, 340, 255, 756, 500),
    CELL_OF(RYOUIKI_F_KOUJOU_LIST, 0, Strip,
            "12:武将名|108:年齢|148:武|190:統|230:知|270:政|306:Lv|350:評価・兵数", 0, 340, 236, 756, 254),
    CELL_OF(RYOUIKI_F_KOUJOU_LIST, 0, Button, "全選択", 0, 584, 502, 656, 524),
    CELL_OF(RYOUIKI_F_KOUJOU_LIST, 0, Button, "全解除", 0, 676, 502, 748, 524),

    // Kit g: the buttons (normal, pressed 200 rows lower, greyed 400 rows lower where a screen
    // greys them).
    PRESSED2(RYOUIKI_G_MES_FIRST, "新大名で続ける"),
    PRESSED2(RYOUIKI_G_MES_SECOND, "当家に留まる"),
    PRESSED2(RYOUIKI_G_MES_THIRD, "ゲームを終える"),
    P(RYOUIKI_G_MES_BLANK, 0, Button, ""),
    PRESSED2(RYOUIKI_G_MODORU, "戻る"),
    HELD3(RYOUIKI_G_IDOU, "移動"),
    PRESSED2(RYOUIKI_G_IDOU_UE, "↑移動"),
    PRESSED2(RYOUIKI_G_IDOU_SITA, "↓移動"),
    HELD3(RYOUIKI_G_ZENBU, "全部"),
    HELD3(RYOUIKI_G_KUNI, "国"),
    HELD3(RYOUIKI_G_KYOJOU, "居城"),
    PRESSED2(RYOUIKI_G_WAGI_JUDAKU, "和議を受諾"),
    PRESSED2(RYOUIKI_G_WAGI_JUUZOKU, "従属を要求"),
    HELD3(RYOUIKI_G_WAGI_KONIN, "婚姻を要求"),
    PRESSED2(RYOUIKI_G_WAGI_KYOHI, "拒否"),
    PRESSED2(RYOUIKI_G_WARIAI_NASI, "無"),
    PRESSED2(RYOUIKI_G_WARIAI_HAN, "半"),
    PRESSED2(RYOUIKI_G_WARIAI_ZEN, "全"),
    // The share of a source without a castle: an empty place beside the live shares.
    P(RYOUIKI_G_WARIAI_KARA, 0, Slot, ""),
    HELD3(RYOUIKI_G_NOUHEI, "農兵"),
    HELD3(RYOUIKI_G_HATAMOTO, "旗本"),
    HELD3(RYOUIKI_G_TYOKUZOKU, "直属城"),
    P(RYOUIKI_G_KOTEI, 0, Sign, "兵を集める"),
    P(RYOUIKI_G_ZENSENTAKU_HELD, 0, ButtonPressed, "全選択"),
    P(RYOUIKI_G_ZENKAIJO_HELD, 0, ButtonPressed, "全解除"),
    P(RYOUIKI_G_OK_HELD, 0, ButtonPressed, "はい"),
    P(RYOUIKI_G_UP_HELD, 0, ArrowUpHeld, ""),
    P(RYOUIKI_G_DOWN_HELD, 0, ArrowDownHeld, ""),

    // The second piece picture: the question window of the fief change and the attack warning (the
    // screens write their own words in it or under it), its Yes and No, normal and pressed. The
    // warning writes nothing in it, so the window itself says that a question waits: its caption
    // and a mark in the margin left of the fief change's question and buttons.
    P(RYOUIKI_PIECE2_KUNIGAE, 0, Window, ""),
    CELL_OF(RYOUIKI_PIECE2_KUNIGAE, 0, Band, "確認", 0, 514, 4, 746, 20),
    CELL_OF(RYOUIKI_PIECE2_KUNIGAE, 0, Logo, "！", 0, 516, 38, 546, 68),
    PRESSED2(RYOUIKI_PIECE2_YES, "はい"),
    PRESSED2(RYOUIKI_PIECE2_NO, "いいえ"),

    // The history's battle panel, its small pictures and the viewer's buttons (back, play, pause,
    // forward; pressed 17 rows lower).
    P(RYOUIKI_KASEN_PANEL, 0, Window, ""),
    P(RYOUIKI_KASEN_YASEN, 0, FieldPicture, ""),
    P(RYOUIKI_KASEN_KOUJOU, 0, SiegePicture, ""),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 0, ArrowLeft, "", 0, 0, 420, 20, 436),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 0, Play, "", 0, 24, 420, 44, 436),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 0, Pause, "", 0, 46, 420, 66, 436),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 0, ArrowRight, "", 0, 70, 420, 90, 436),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 1, ArrowLeftHeld, "", 0, 0, 420, 20, 436),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 1, PlayHeld, "", 0, 24, 420, 44, 436),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 1, PauseHeld, "", 0, 46, 420, 66, 436),
    CELL_OF(RYOUIKI_KASEN_BUTTONS, 1, ArrowRightHeld, "", 0, 70, 420, 90, 436),
};

// Regions that share pixels on purpose (any look of each): a part of a larger piece, a piece drawn
// over another, or two screens that cut one place of a picture for their own pieces.
constexpr RegionOverlap kOverlaps[] = {
    // The button sheet: the house choice cuts the history's house panel in three, and the row bar's
    // right end and shorter form are parts of it.
    {RYOUIKI_SHEET_HOUSE_PANEL, RYOUIKI_SHEET_HOUSE_LEFT, GAZOU_SHEET, "part"},
    {RYOUIKI_SHEET_HOUSE_PANEL, RYOUIKI_SHEET_HOUSE_MIDDLE, GAZOU_SHEET, "part"},
    {RYOUIKI_SHEET_HOUSE_PANEL, RYOUIKI_SHEET_HOUSE_RIGHT, GAZOU_SHEET, "part"},
    {RYOUIKI_SHEET_ROW_BAR, RYOUIKI_SHEET_ROW_BAR_END, GAZOU_SHEET, "part"},
    {RYOUIKI_SHEET_ROW_BAR, RYOUIKI_SHEET_ROW_BAR_SHORT, GAZOU_SHEET, "part"},
    {RYOUIKI_SHEET_ROW_BAR_END, RYOUIKI_SHEET_ROW_BAR_SHORT, GAZOU_SHEET, "parts of one bar"},
    // The command kits.
    {RYOUIKI_KIT_TOP_BAR, RYOUIKI_KIT_NAME_PLATE, KIT_ABC, "the command title's plate lies in the top bar"},
    {RYOUIKI_KIT_WAKU_ROW, RYOUIKI_KIT_WAKU_NARROW, KIT_ABC,
     "the narrow row band is the row band's left part"},
    {RYOUIKI_KIT_WAKU_TOP, RYOUIKI_KIT_TITLE_1, KIT_ABC,
     "kind 1's title band takes the top band's last two rows"},
    {RYOUIKI_KIT_WAKU_TOP, RYOUIKI_KIT_STRIP_BUSYO, KIT_ABC,
     "the general strip's last two rows are the right-hand panel's top band's first"},
    {RYOUIKI_KIT_STRIP_BUSYO, RYOUIKI_KIT_STRIP_DAIMYOUK, KIT_ABC,
     "the general strip's last two rows are the house strip's first"},
    {RYOUIKI_KIT_TITLE_3, RYOUIKI_KIT_TITLE_5, KIT_A, "kinds 3 and 5 share two rows"},
    {RYOUIKI_KIT_TITLE_5, RYOUIKI_KIT_TITLE_10, KIT_C, "kinds 5 and 10 share two rows"},
    {RYOUIKI_KIT_TITLE_5, RYOUIKI_KIT_TITLE_10_HEAD, KIT_C, "kinds 5 and 10 share two rows"},
    {RYOUIKI_KIT_TITLE_5, RYOUIKI_KIT_TITLE_6_HEAD, KIT_C,
     "kind 6's first piece is a part of kind 10's band"},
    {RYOUIKI_KIT_TITLE_10, RYOUIKI_KIT_TITLE_10_HEAD, KIT_C, "kind 10's first piece is a part of its band"},
    {RYOUIKI_KIT_TITLE_10, RYOUIKI_KIT_TITLE_6_HEAD, KIT_C,
     "kind 6's first piece is a part of kind 10's band"},
    {RYOUIKI_KIT_TITLE_10_HEAD, RYOUIKI_KIT_TITLE_6_HEAD, KIT_C,
     "both first pieces are parts of kind 10's band"},
    {RYOUIKI_KIT_TITLE_15, RYOUIKI_KIT_MENU_CELLS, KIT_A,
     "kind 15's band lies two rows into the lit ロード and セーブ cells; the cells are painted over it"},
    {RYOUIKI_KIT_CAP_TOP, RYOUIKI_KIT_CAP_BOTTOM, KIT_ABC,
     "the bottom cap's first row is the top cap's last"},
    {RYOUIKI_KIT_PAIR_COVER, RYOUIKI_KIT_YES_COVER, KIT_ABC, "the Yes cover is the pair cover's left half"},
    {RYOUIKI_KIT_PAIR_COVER, RYOUIKI_KIT_NO_COVER, KIT_C, "the No cover is the pair cover's right half"},
    {RYOUIKI_KIT_PAIR_COVER, RYOUIKI_KIT_YES_COVER2, KIT_C,
     "the strategy screens' Yes cover is a part of it"},
    {RYOUIKI_KIT_PAIR_COVER, RYOUIKI_KIT_NO_COVER2, KIT_C, "the strategy screens' No cover is a part of it"},
    {RYOUIKI_KIT_YES_COVER, RYOUIKI_KIT_YES_COVER2, KIT_C, "parts of one cover"},
    {RYOUIKI_KIT_NO_COVER, RYOUIKI_KIT_NO_COVER2, KIT_C, "parts of one cover"},
    {RYOUIKI_KIT_PAIR_COVER, RYOUIKI_KIT_CHOICE_PAIR_COVER, KIT_A,
     "the house choice's greyed pair is a part of it"},
    {RYOUIKI_KIT_PAIR_COVER, RYOUIKI_KIT_CHOICE_NO_COVER, KIT_A,
     "the house choice's greyed No is a part of it"},
    {RYOUIKI_KIT_YES_COVER, RYOUIKI_KIT_CHOICE_PAIR_COVER, KIT_A, "parts of one cover"},
    {RYOUIKI_KIT_CHOICE_PAIR_COVER, RYOUIKI_KIT_CHOICE_NO_COVER, KIT_A, "parts of one cover"},
    {RYOUIKI_KIT_KOTAE_KUNI_COVER, RYOUIKI_KIT_CHOICE_PAIR_COVER, KIT_A,
     "the house choice's pieces take the province cover's four blank columns"},
    {RYOUIKI_KIT_KOTAE_KUNI_COVER, RYOUIKI_KIT_CHOICE_NO_COVER, KIT_A,
     "the house choice's pieces take the province cover's four blank columns"},
    {RYOUIKI_KIT_GROUP_BUTTONS, RYOUIKI_KIT_CHOICE_NO_HELD, KIT_A,
     "the house choice's pressed No, which never acts, lies under the group buttons, which are painted"},
    {RYOUIKI_KIT_SALLY_PAIR, RYOUIKI_KIT_SALLY_HELD, KIT_C,
     "the pressed sally shares the pair's two blank columns"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_KIT_MENU_CELLS, KIT_C,
     "between the battles the notices' greyed pair is cut from kit c, where the greyed ロード, セーブ, 駐留 "
     "and "
     "築城 cells lie; the cells are painted"},
    // The battle kit.
    {RYOUIKI_KOUJOU_TOP_BAR, RYOUIKI_YASEN_STATUS_BAR, KIT_D,
     "the status bar is the siege's top bar's first rows"},
    {RYOUIKI_KOUJOU_TOP_BAR, RYOUIKI_YASEN_LOWER_PANEL, KIT_D, "the two share one edge row"},
    {RYOUIKI_YASEN_LOWER_PANEL, RYOUIKI_KIT_PASSIVE_BAR, KIT_D,
     "the lower panel's last 28 rows are the bottom bar"},
    {RYOUIKI_YASEN_BLOCK_TEBAN, RYOUIKI_YASEN_BLOCK_KAKUSI, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_BLOCK_TEBAN, RYOUIKI_YASEN_BLOCK_JINKEI, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_BLOCK_KAKUSI, RYOUIKI_YASEN_BLOCK_JINKEI, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_BLOCK_JINKEI, RYOUIKI_YASEN_KAKUSI_618, KIT_D, "the two blocks share two blank columns"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_YASEN_KAKUSI_620, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_YASEN_KAKUSI_HAI, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_KOUJOU_NO_KAKUSI, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_KESSEN_YES_GREY, KIT_D,
     "the camp choice's greyed Yes is a part of it"},
    {RYOUIKI_YASEN_KAKUSI_618, RYOUIKI_KESSEN_NO, KIT_D,
     "the camp choice's No, which never acts, is a part of it"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_YASEN_KAKUSI_HAI, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_KOUJOU_NO_KAKUSI, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_KESSEN_YES_GREY, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_KAKUSI_620, RYOUIKI_KESSEN_NO, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_KAKUSI_HAI, RYOUIKI_KESSEN_YES_GREY, KIT_D, "parts of one block"},
    {RYOUIKI_KOUJOU_NO_KAKUSI, RYOUIKI_KESSEN_NO, KIT_D, "parts of one block"},
    {RYOUIKI_YASEN_END_HELD, RYOUIKI_YASEN_YES_HELD, KIT_D,
     "the pressed end of phase and Yes share blank columns"},
    {RYOUIKI_YASEN_END_HELD, RYOUIKI_KOUJOU_YES_HELD_F, KIT_D,
     "the pressed end of phase and Yes share blank columns"},
    {RYOUIKI_YASEN_YES_HELD, RYOUIKI_KOUJOU_YES_HELD_F, KIT_D,
     "the relief notice's pressed Yes is a part of it"},
    {RYOUIKI_YASEN_NO_HELD, RYOUIKI_KOUJOU_NO_HELD, KIT_D, "the siege's pressed No is a part of it"},
    {RYOUIKI_YASEN_NO_HELD, RYOUIKI_KOUJOU_NO_HELD_F, KIT_D,
     "the relief notice's pressed No is a part of it"},
    {RYOUIKI_KOUJOU_NO_HELD, RYOUIKI_KOUJOU_NO_HELD_F, KIT_D, "parts of one button"},
    {RYOUIKI_BAR_LEFT, RYOUIKI_KESSEN_BAR_LEFT, KIT_D, "the camp choice's half is a part of it"},
    {RYOUIKI_BAR_RIGHT, RYOUIKI_KESSEN_BAR_RIGHT, KIT_D, "the camp choice's half is a part of it"},
    // Kits e and f.
    {RYOUIKI_E_WAGI_WINDOW, RYOUIKI_E_WAGI_WINDOW_LOW, GAZOU_KIT_E, "its lower part is drawn again below it"},
    {RYOUIKI_E_SLIDER, RYOUIKI_E_WAGI_WINDOW, GAZOU_KIT_E,
     "the peace window's last four rows are the slider's first; the window's edge is painted over them"},
    {RYOUIKI_E_SLIDER, RYOUIKI_E_WAGI_WINDOW_LOW, GAZOU_KIT_E, "as the window"},
    {RYOUIKI_F_LIST_ROW, RYOUIKI_F_LIST_INNER, GAZOU_KIT_F, "the inner strip lies in the row band"},
};

}  // namespace

std::span<const RegionOverlap> Demo_Region_Overlaps() {
    return kOverlaps;
}

std::span<const PictureFile> Demo_Picture_Files() {
    return kFiles;
}

std::span<const RegionPaint> Demo_Region_Paints() {
    return kPaints;
}

Box Demo_Paint_Box(const RegionPaint& p) {
    const gazou_rect first = Gazou_Ryouiki(p.id, 0);
    const gazou_rect r = Gazou_Ryouiki(p.id, p.look);
    if (p.cell.right <= p.cell.left) {
        return {r.left, r.top, r.right, r.bottom};
    }
    const int dx = r.left - first.left;
    const int dy = r.top - first.top;
    return {p.cell.left + dx, p.cell.top + dy, p.cell.right + dx, p.cell.bottom + dy};
}

uint32_t Demo_Picture_Set(const std::string& file) {
    if (file.rfind("kfz\\kit_0", 0) == 0 && file.size() == 15) {
        const char letter = file[10];
        return letter >= 'a' && letter <= 'g' ? GAZOU_KIT_A << (letter - 'a') : 0;
    }
    static constexpr struct {
        const char* prefix;
        uint32_t set;
    } kSets[] = {
        {"kfz\\Pk_btn_sel.bmp", GAZOU_SHEET},
        {"kfz\\general.bmp", GAZOU_GENERAL},
        {"Battlemap\\oka_parts_all.bmp", GAZOU_OKA},
        {"movie\\kasen.bmp", GAZOU_KASEN},
        {"map\\Zenkuni02.bmp", GAZOU_PIECE2},
        {"map\\zenkuni04.bmp", GAZOU_PIECE2},
        {"map\\map_mark.bmp", GAZOU_MAP_MARK},
        {"map\\zmap.bmp", GAZOU_ZMAP},
        {"map\\zmap2.bmp", GAZOU_ZMAP},
        {"map\\wall0", GAZOU_WALL},
        {"kfz\\mountain_", GAZOU_SIEGE},
        {"kfz\\fmountain_", GAZOU_SIEGE},
        {"kfz\\flat_", GAZOU_SIEGE},
        {"kfz\\water_", GAZOU_SIEGE},
        {"kfz\\riverbank_", GAZOU_SIEGE},
        {"kfz\\sea_", GAZOU_SIEGE},
    };
    for (const auto& s : kSets) {
        if (file.rfind(s.prefix, 0) == 0)
            return s.set;
    }
    return 0;
}

Rgb8 Demo_Rank_Tint(int rank) {
    static constexpr Rgb8 kTints[7] = {{120, 40, 40}, {40, 90, 130},  {60, 110, 60}, {130, 100, 40},
                                       {90, 60, 120}, {50, 110, 110}, {110, 80, 70}};
    return kTints[rank < 0 || rank > 6 ? 0 : rank];
}
