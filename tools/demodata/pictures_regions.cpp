// The table of the demo picture files and of the regions the game cuts from them.
#include <iterator>

#include "pictures.h"

namespace {

constexpr Rgb8 kKitTint = {92, 64, 40};
constexpr Rgb8 kSheetTint = {70, 56, 96};

// The frame kits by the letters a to d, every rank.
#define KIT_ABCD "kfz\\kit_0#[abcd].bmp"
#define KIT_ABC "kfz\\kit_0#[abc].bmp"
#define KIT_AC "kfz\\kit_0#[ac].bmp"
#define KIT_A "kfz\\kit_0#a.bmp"
#define KIT_B "kfz\\kit_0#b.bmp"
#define KIT_C "kfz\\kit_0#c.bmp"
#define KIT_D "kfz\\kit_0#d.bmp"
#define KIT_CD "kfz\\kit_0#[cd].bmp"
// A group button of the menu bar, 80 by 20: normal on the row y 276, pressed on the row y 296.
#define GROUP(file, sx, label)                                      \
    {file, {sx, 276, (sx) + 80, 296}, Look::Button, label}, {       \
        file, {sx, 296, (sx) + 80, 316}, Look::ButtonPressed, label \
    }
// An item cell of the menus, 84 by 16: normal, lit 80 pixels lower, greyed 160 pixels lower.
#define CELL(file, sx, sy, label)                                                  \
    {file, {sx, sy, (sx) + 84, (sy) + 16}, Look::Button, label},                   \
        {file, {sx, (sy) + 80, (sx) + 84, (sy) + 96}, Look::ButtonLit, label}, {   \
        file, {sx, (sy) + 160, (sx) + 84, (sy) + 176}, Look::ButtonDisabled, label \
    }

// An entry of the battle screen's menus, 84 by 16: available, lit 32 rows lower, unavailable 64
// rows lower.
#define YASEN_CELL(sx, sy, label)                                                 \
    {KIT_D, {sx, sy, (sx) + 84, (sy) + 16}, Look::Button, label},                 \
        {KIT_D, {sx, (sy) + 32, (sx) + 84, (sy) + 48}, Look::ButtonLit, label}, { \
        KIT_D, {sx, (sy) + 64, (sx) + 84, (sy) + 80}, Look::ButtonDisabled, label \
    }
// A button of the battle screen's bottom bar, 80 by 20: normal, pointed 20 rows lower.
#define YASEN_BAR(sx, label)                                     \
    {KIT_D, {sx, 304, (sx) + 80, 324}, Look::Button, label}, {   \
        KIT_D, {sx, 324, (sx) + 80, 344}, Look::ButtonLit, label \
    }
// A formation of the formation menu, 84 by 16: normal, chosen 32 rows lower.
#define YASEN_JINKEI(i, label)                                             \
    {KIT_D, {84 * (i), 344, 84 * (i) + 84, 360}, Look::Button, label}, {   \
        KIT_D, {84 * (i), 376, 84 * (i) + 84, 392}, Look::ButtonLit, label \
    }
// A row icon of the battle screen's unit lists, 20 by 18.
#define YASEN_ICON(i, label) \
    { KIT_D, {20 * (i), 440, 20 * (i) + 20, 458}, Look::Button, label }
// An action button of the siege screen, 80 by 20: normal, pressed 20 rows lower.
#define SIEGE_BAR(sx, label)                                         \
    {KIT_D, {sx, 304, (sx) + 80, 324}, Look::Button, label}, {       \
        KIT_D, {sx, 324, (sx) + 80, 344}, Look::ButtonPressed, label \
    }
// A strip of the unit sheet: four 64 x 40 frames from its origin.
#define STRIP(n, x, y) \
    { "kfz\\general.bmp", {x, y, (x) + 256, (y) + 40}, Look::Sprite, #n }

constexpr PictureFile kFiles[] = {
    {"map\\qov_back.bmp", 800, 600, Backdrop::Title, {40, 60, 110}, ""},
    {"kfz\\Pk_btn_sel.bmp", 800, 600, Backdrop::Plain, kSheetTint, ""},
    {"kfz\\kit_0#[abcd].bmp", 800, 600, Backdrop::Kit, kKitTint, ""},
    {"kfz\\kit_0#[efg].bmp", 800, 600, Backdrop::Plain, kKitTint, ""},
    {"kfz\\general.bmp", 800, 600, Backdrop::Plain, {60, 80, 60}, ""},
    {"kfz\\mountain_c.bmp", 800, 600, Backdrop::Siege, {70, 110, 60}, "山城　攻め手"},
    {"kfz\\mountain_d.bmp", 800, 600, Backdrop::Siege, {70, 110, 60}, "山城　守り手"},
    {"kfz\\fmountain_c.bmp", 800, 600, Backdrop::Siege, {90, 100, 60}, "平山城　攻め手"},
    {"kfz\\fmountain_d.bmp", 800, 600, Backdrop::Siege, {90, 100, 60}, "平山城　守り手"},
    {"kfz\\flat_c.bmp", 800, 600, Backdrop::Siege, {110, 120, 60}, "平城　攻め手"},
    {"kfz\\flat_d.bmp", 800, 600, Backdrop::Siege, {110, 120, 60}, "平城　守り手"},
    {"kfz\\water_c.bmp", 800, 600, Backdrop::Siege, {60, 100, 120}, "水城　攻め手"},
    {"kfz\\water_d.bmp", 800, 600, Backdrop::Siege, {60, 100, 120}, "水城　守り手"},
    {"kfz\\sea_c.bmp", 800, 600, Backdrop::Siege, {40, 80, 140}, "海城　攻め手"},
    {"kfz\\sea_d.bmp", 800, 600, Backdrop::Siege, {40, 80, 140}, "海城　守り手"},
    // The damaged backgrounds of the siege by terrain (terrain 3 is the riverbank), side and stage.
    {"kfz\\mountain_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {70, 110, 60}, "山城　攻め手"},
    {"kfz\\mountain_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {70, 110, 60}, "山城　守り手"},
    {"kfz\\fmountain_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {90, 100, 60}, "平山城　攻め手"},
    {"kfz\\fmountain_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {90, 100, 60}, "平山城　守り手"},
    {"kfz\\flat_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {110, 120, 60}, "平城　攻め手"},
    {"kfz\\flat_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {110, 120, 60}, "平城　守り手"},
    {"kfz\\riverbank_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {60, 100, 120}, "水城　攻め手"},
    {"kfz\\riverbank_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {60, 100, 120}, "水城　守り手"},
    {"kfz\\sea_c[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {40, 80, 140}, "海城　攻め手"},
    {"kfz\\sea_d[1234].bmp", 800, 600, Backdrop::SiegeDamaged, {40, 80, 140}, "海城　守り手"},
    {"map\\wall0%.bmp", 800, 600, Backdrop::Wall, kKitTint, ""},
    {"movie\\kasen.bmp", 800, 600, Backdrop::Plain, {80, 60, 50}, ""},
};

// Regions, by file. Rectangles are (left, top, right, bottom) as the screens cut them.
constexpr PictureRegion kRegions[] = {
    // Kit d, the field battle's screen: the lower panel, the message band and the bottom-right
    // blocks, painted first so that the command screen's pieces that lie on them read over them.
    {KIT_D, {0, 61, 800, 276}, Look::ListPanel, ""},
    {KIT_D, {0, 276, 800, 304}, Look::Bar, ""},
    {KIT_D, {556, 480, 680, 506}, Look::Cover, ""},
    // The button sheet: title menu, options and slots, house choice, please-wait, history viewer.
    {"kfz\\Pk_btn_sel.bmp", {0, 184, 592, 264}, Look::Frame, ""},
    {"kfz\\Pk_btn_sel.bmp", {0, 264, 592, 344}, Look::FrameLit, ""},
    {"kfz\\Pk_btn_sel.bmp", {0, 448, 592, 566}, Look::Logo, "覇道連環Ⅳ"},
    {"kfz\\Pk_btn_sel.bmp", {0, 344, 592, 396}, Look::Frame, ""},
    {"kfz\\Pk_btn_sel.bmp", {0, 396, 592, 448}, Look::FrameLit, ""},
    {"kfz\\Pk_btn_sel.bmp", {288, 88, 432, 116}, Look::Button, "決定"},
    {"kfz\\Pk_btn_sel.bmp", {288, 116, 432, 144}, Look::ButtonPressed, "決定"},
    {"kfz\\Pk_btn_sel.bmp", {600, 224, 688, 244}, Look::Button, "設定一"},
    {"kfz\\Pk_btn_sel.bmp", {600, 244, 688, 264}, Look::ButtonLit, "設定一"},
    {"kfz\\Pk_btn_sel.bmp", {688, 224, 776, 244}, Look::Button, "設定二"},
    {"kfz\\Pk_btn_sel.bmp", {688, 244, 776, 264}, Look::ButtonLit, "設定二"},
    {"kfz\\Pk_btn_sel.bmp", {600, 264, 688, 284}, Look::Button, "設定三"},
    {"kfz\\Pk_btn_sel.bmp", {600, 284, 688, 304}, Look::ButtonLit, "設定三"},
    {"kfz\\Pk_btn_sel.bmp", {688, 264, 776, 284}, Look::Button, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {688, 284, 776, 304}, Look::ButtonLit, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 304, 688, 324}, Look::Button, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 324, 688, 344}, Look::ButtonLit, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 184, 688, 204}, Look::Button, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {600, 204, 688, 224}, Look::ButtonLit, "有効"},
    {"kfz\\Pk_btn_sel.bmp", {688, 184, 776, 204}, Look::Button, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {688, 204, 776, 224}, Look::ButtonLit, "無効"},
    {"kfz\\Pk_btn_sel.bmp", {0, 0, 288, 184}, Look::Panel, "大名家"},
    {"kfz\\Pk_btn_sel.bmp", {304, 0, 560, 20}, Look::Bar, ""},
    {"kfz\\Pk_btn_sel.bmp", {432, 88, 736, 182}, Look::Logo, "覇道連環Ⅳ"},

    // Frame kits a to d: the bars of the command screen, the message buttons, list thumbs and
    // arrows, the covers.
    {KIT_ABCD, {0, 0, 800, 92}, Look::Panel, ""},
    {KIT_ABCD, {690, 2, 798, 22}, Look::Plate, ""},
    {KIT_ABCD, {0, 220, 800, 248}, Look::CommandBar, ""},
    {KIT_ABCD, {0, 248, 800, 276}, Look::PassiveBar, ""},
    {KIT_ABCD, {668, 276, 696, 300}, Look::ButtonPressed, "終"},
    {KIT_ABCD, {696, 276, 724, 300}, Look::ButtonPressed, "はい"},
    {KIT_ABCD, {724, 276, 752, 300}, Look::ButtonPressed, "いいえ"},
    {KIT_ABCD, {752, 276, 768, 299}, Look::Thumb, ""},
    {KIT_ABCD, {768, 276, 784, 292}, Look::ArrowUp, ""},
    {KIT_ABCD, {784, 276, 800, 292}, Look::ArrowDown, ""},
    {KIT_ABC, {0, 572, 32, 600}, Look::Cover, ""},
    // The question pair's cover, drawn over the pair where it does not act: its buttons greyed,
    // each where the bar's own stands once the cover lies at x 738.
    {KIT_ABC, {62, 572, 124, 600}, Look::Cover, ""},
    {KIT_ABC, {66, 576, 92, 598}, Look::ButtonDisabled, "はい"},
    {KIT_ABC, {96, 576, 122, 598}, Look::ButtonDisabled, "いいえ"},
    // The armaments dialogs cover Yes and No each alone with its half of that cover.
    {KIT_C, {62, 572, 91, 600}, Look::Part, ""},
    {KIT_C, {91, 572, 122, 600}, Look::Part, ""},
    // The details strips of the information screens, each drawn at (0, 60) with its captions over
    // the columns of its fields: the house, the group, the relation toward the player's house, and
    // the general (also the castle panel's general page).
    {KIT_ABC, {0, 124, 480, 156}, Look::Strip, "8:本城|80:官位|172:役職|260:城数|354:武将数|426:国力"},
    {KIT_ABC, {0, 156, 480, 188}, Look::Strip, "12:本城|92:当家との関係|262:城数|346:武将数"},
    {KIT_ABC, {0, 188, 480, 220}, Look::Strip, "18:大名家|98:関係|170:友好|238:婚姻|306:信頼|356:交渉"},
    {KIT_ABC,
     {0, 92, 800, 126},
     Look::Strip,
     "28:所在|90:一族|146:兵数/上限|218:鉄砲|270:官職|314:忠誠|358:俸禄|436:寄親|516:寄騎|584:経験|650:居城|"
     "694:所属城|754:駐留"},
    // The right-hand panel: top band, the title band of the general list, row band (its left 296
    // columns are the narrow band) and bottom band.
    {KIT_ABCD, {480, 124, 800, 148}, Look::Panel, ""},
    {KIT_ABCD, {480, 160, 776, 172}, Look::Band, "武将一覧"},
    {KIT_ABCD, {480, 173, 800, 190}, Look::Band, ""},
    {KIT_ABCD, {480, 192, 800, 216}, Look::Panel, ""},
    // The other title bands, in the kits whose screens draw them: a (politics, the update
    // phase's events), b (diplomacy), c (armaments and strategy). Kinds 3, 10 and 12 share their
    // rows, as 6 and 4 do, so each kit carries only its own.
    {KIT_ABC, {480, 146, 776, 160}, Look::Band, "一族一覧"},
    {KIT_A, {508, 380, 782, 398}, Look::Band, "城一覧"},
    {KIT_A, {508, 559, 780, 572}, Look::Caption, "寄騎一覧"},
    {KIT_A, {508, 586, 780, 600}, Look::Caption, "城一覧"},
    {KIT_A, {508, 572, 780, 588}, Look::Caption, "官職一覧"},
    {KIT_AC, {510, 460, 800, 476}, Look::Caption, "城一覧"},
    {KIT_B, {504, 572, 782, 588}, Look::Band, "官職一覧"},
    {KIT_C, {512, 558, 786, 572}, Look::Band, "軍団の順番"},
    // Kind 10's band; its first piece (536..742) and kind 6's first piece (536..548) are parts
    // of it.
    {KIT_C, {512, 572, 788, 588}, Look::Band, "攻撃目標"},
    {KIT_C, {508, 586, 780, 600}, Look::Caption, "城一覧"},
    {KIT_C, {510, 380, 800, 396}, Look::Caption, "武将一覧"},
    // The phase tabs of the top bar.
    {KIT_ABC, {0, 556, 32, 572}, Look::Tab, "更新"},
    {KIT_ABC, {36, 556, 68, 572}, Look::Tab, "内政"},
    {KIT_ABC, {70, 556, 104, 572}, Look::Tab, "外交"},
    {KIT_ABC, {106, 556, 140, 572}, Look::Tab, "軍備"},
    {KIT_ABC, {142, 556, 176, 572}, Look::Tab, "戦略"},
    {KIT_ABC, {178, 556, 212, 572}, Look::Tab, "合戦"},
    // The menu caps, keyed; the bottom cap's first row is the top cap's last.
    {KIT_ABC, {640, 300, 728, 310}, Look::Cap, ""},
    {KIT_ABC, {640, 309, 728, 314}, Look::Cap, ""},
    // Kit a on the house choice: its No look lies under the group buttons (No never acts there;
    // the choice covers it with the question pair's cover).
    {KIT_A, {300, 276, 328, 300}, Look::ButtonPressed, "いいえ"},
    // The group buttons, normal and pressed: information and system in every command kit, then
    // the phase's own.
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
    // Kit a: the politics question of a province or a castle unit, its pressed halves and the
    // covers that grey the answer the command does not allow.
    {KIT_A, {504, 276, 566, 304}, Look::Cover, ""},
    {KIT_A, {508, 278, 534, 300}, Look::Button, "国単位"},
    {KIT_A, {538, 278, 564, 300}, Look::Button, "城単位"},
    {KIT_A, {566, 276, 594, 304}, Look::ButtonPressed, "国単位"},
    {KIT_A, {594, 276, 626, 304}, Look::ButtonPressed, "城単位"},
    {KIT_A, {124, 572, 154, 600}, Look::ButtonDisabled, "国単位"},
    {KIT_A, {154, 572, 184, 600}, Look::ButtonDisabled, "城単位"},
    // Kits c and d: the battle-confirm pair with its held halves. The battle states keep the
    // strategy phase's kit c until a battle's screen loads kit d, so both hold it.
    {KIT_CD, {504, 276, 568, 302}, Look::SallyPair, ""},
    {KIT_CD, {566, 276, 594, 300}, Look::ButtonPressed, "出撃"},
    {KIT_CD, {594, 276, 622, 300}, Look::ButtonPressed, "籠城"},
    // Kit d: the field battle's thumb image B, the arrows of list kinds 10 and 11 and the shake's
    // flash pixel (which lie on menu cells in the other kits).
    {KIT_D, {706, 344, 722, 366}, Look::Thumb, ""},
    {KIT_D, {726, 345, 744, 362}, Look::ArrowLeft, ""},
    {KIT_D, {746, 345, 762, 362}, Look::ArrowRight, ""},
    {KIT_D, {616, 440, 618, 442}, Look::Fill, ""},
    // Kit d: the camp choice and the slot screen (its strip under the battle tab and the covers).
    {KIT_D, {0, 542, 800, 600}, Look::Panel, ""},
    {KIT_D, {178, 556, 212, 572}, Look::Tab, "合戦"},
    {KIT_D, {0, 572, 32, 600}, Look::Cover, ""},
    {KIT_D, {62, 572, 124, 600}, Look::Cover, ""},
    {KIT_D, {66, 576, 92, 598}, Look::ButtonDisabled, "はい"},
    {KIT_D, {96, 576, 122, 598}, Look::ButtonDisabled, "いいえ"},
    // The question bar in two halves, its pair in the second where the halves' pressed and
    // disabled looks fall on it (the slot screen draws the halves at y 572, the camp choice at 573).
    {KIT_D, {0, 476, 400, 504}, Look::Bar, ""},
    {KIT_D, {0, 504, 400, 532}, Look::Bar, ""},
    {KIT_D, {340, 506, 367, 529}, Look::Button, "はい"},
    {KIT_D, {370, 506, 397, 529}, Look::Button, "いいえ"},
    {KIT_D, {221, 441, 380, 468}, Look::ButtonPressed, "西軍"},
    {KIT_D, {381, 441, 540, 468}, Look::ButtonPressed, "東軍"},
    {KIT_D, {620, 482, 647, 505}, Look::ButtonDisabled, "はい"},
    {KIT_D, {504, 368, 532, 392}, Look::ButtonPressed, "はい"},
    {KIT_D, {650, 482, 677, 505}, Look::Button, "いいえ"},
    {KIT_D, {504, 392, 532, 416}, Look::ButtonPressed, "いいえ"},
    // Kit d, the field battle's screen: the status bar (the top panel's first rows) and its emblem,
    // the bar buttons, the formations, the menu entries and edges, the pressed end of phase, Yes
    // and No, and the row icons.
    {KIT_D, {0, 0, 800, 25}, Look::Part, ""},
    {KIT_D, {178, 460, 212, 476}, Look::Tab, "合戦"},
    YASEN_BAR(0, "次の部隊"),
    YASEN_BAR(160, "予備武将"),
    YASEN_BAR(240, "別働隊"),
    YASEN_BAR(400, "退却"),
    YASEN_JINKEI(0, "横陣"),
    YASEN_JINKEI(1, "鶴翼"),
    YASEN_JINKEI(2, "偃月"),
    YASEN_JINKEI(3, "魚鱗"),
    YASEN_JINKEI(4, "鋒矢"),
    YASEN_CELL(420, 344, "攻撃"),
    YASEN_CELL(0, 360, "突撃"),
    YASEN_CELL(84, 360, "射撃"),
    YASEN_CELL(168, 360, "前進"),
    YASEN_CELL(252, 360, "急進"),
    YASEN_CELL(336, 360, "後退"),
    YASEN_CELL(420, 360, "帰陣"),
    {KIT_D, {532, 344, 563, 368}, Look::ButtonPressed, "終"},
    {KIT_D, {560, 344, 588, 368}, Look::ButtonPressed, "はい"},
    {KIT_D, {588, 344, 616, 368}, Look::ButtonPressed, "いいえ"},
    {KIT_D, {616, 344, 704, 352}, Look::Cap, ""},
    {KIT_D, {616, 354, 704, 358}, Look::Cap, ""},
    YASEN_ICON(0, "一"),
    YASEN_ICON(1, "二"),
    YASEN_ICON(2, "三"),
    YASEN_ICON(3, "四"),
    YASEN_ICON(4, "五"),
    YASEN_ICON(5, "六"),
    YASEN_ICON(6, "七"),
    YASEN_ICON(7, "予"),
    YASEN_ICON(8, "伏"),
    YASEN_ICON(9, "別"),
    YASEN_ICON(10, "敗"),
    // The unit sheet: the strips the battle screen shows (the others are never cut).
    STRIP(0, 0, 0),
    STRIP(2, 256, 0),
    STRIP(3, 512, 0),
    STRIP(4, 0, 40),
    STRIP(5, 256, 40),
    STRIP(6, 512, 40),
    STRIP(7, 0, 80),
    STRIP(8, 256, 80),
    STRIP(9, 512, 80),
    STRIP(10, 0, 120),
    STRIP(11, 256, 120),
    STRIP(13, 512, 120),
    STRIP(15, 0, 160),
    STRIP(16, 256, 160),
    STRIP(17, 512, 160),
    STRIP(18, 0, 200),
    STRIP(19, 256, 200),
    STRIP(20, 512, 200),
    STRIP(21, 0, 240),
    STRIP(22, 256, 240),
    STRIP(23, 512, 240),
    STRIP(24, 0, 280),
    STRIP(26, 256, 280),
    STRIP(28, 512, 280),
    STRIP(29, 0, 320),
    STRIP(30, 256, 320),
    STRIP(31, 512, 320),
    STRIP(32, 0, 360),
    STRIP(33, 256, 360),
    STRIP(34, 512, 360),
    STRIP(35, 0, 400),
    STRIP(36, 256, 400),
    STRIP(37, 512, 400),
    STRIP(39, 0, 440),
    STRIP(41, 256, 440),
    STRIP(42, 512, 440),
    STRIP(43, 0, 480),
    STRIP(44, 256, 480),
    STRIP(45, 512, 480),
    STRIP(46, 0, 520),
    STRIP(47, 256, 520),
    STRIP(48, 512, 520),
    STRIP(49, 0, 560),
    STRIP(50, 256, 560),
    // Kit e: the peace proposal's answer window (its lower part drawn again below it), whose last
    // rows the slider's top shares; the amount slider; f: the three-button frame; g: the three
    // buttons (the choices after a house was overthrown: go on with the new house, stay with this
    // one, end the game) and the arrows of kind 77.
    {"kfz\\kit_0#e.bmp", {0, 268, 320, 372}, Look::Panel, ""},
    {"kfz\\kit_0#e.bmp", {0, 368, 324, 408}, Look::Panel, ""},
    {"kfz\\kit_0#e.bmp", {0, 408, 324, 424}, Look::Bar, ""},
    // Kit e: the fief-transfer panel with its column captions; the two windows of the attached
    // generals (top, one row, bottom), the right one's top while the attached list is shown.
    {"kfz\\kit_0#e.bmp", {360, 0, 680, 480}, Look::Panel, "転封"},
    {"kfz\\kit_0#e.bmp", {0, 48, 288, 93}, Look::Panel, "直属武将"},
    {"kfz\\kit_0#e.bmp", {0, 93, 288, 109}, Look::Band, ""},
    {"kfz\\kit_0#e.bmp", {0, 109, 288, 170}, Look::Panel, ""},
    {"kfz\\kit_0#e.bmp", {0, 478, 360, 523}, Look::Panel, "寄親"},
    {"kfz\\kit_0#e.bmp", {0, 523, 360, 539}, Look::Band, ""},
    {"kfz\\kit_0#e.bmp", {0, 539, 360, 600}, Look::Panel, ""},
    {"kfz\\kit_0#e.bmp", {0, 424, 360, 448}, Look::Panel, "寄騎"},
    {"kfz\\kit_0#f.bmp", {0, 424, 320, 560}, Look::Panel, ""},
    {"kfz\\kit_0#g.bmp", {576, 0, 720, 24}, Look::Button, "新大名で続ける"},
    {"kfz\\kit_0#g.bmp", {576, 200, 720, 224}, Look::ButtonPressed, "新大名で続ける"},
    {"kfz\\kit_0#g.bmp", {0, 24, 144, 48}, Look::Button, "当家に留まる"},
    {"kfz\\kit_0#g.bmp", {0, 224, 144, 248}, Look::ButtonPressed, "当家に留まる"},
    {"kfz\\kit_0#g.bmp", {144, 24, 288, 48}, Look::Button, "ゲームを終える"},
    {"kfz\\kit_0#g.bmp", {144, 224, 288, 248}, Look::ButtonPressed, "ゲームを終える"},
    {"kfz\\kit_0#g.bmp", {0, 424, 144, 448}, Look::Button, ""},
    // Kit g: the fief-transfer buttons (move: greyed, plain, toward the upper list, toward the
    // lower list; all; province; residence: normal, pressed, greyed) and the attached generals'
    // return button.
    {"kfz\\kit_0#g.bmp", {144, 544, 216, 568}, Look::ButtonDisabled, "移動"},
    {"kfz\\kit_0#g.bmp", {144, 144, 216, 168}, Look::Button, "移動"},
    {"kfz\\kit_0#g.bmp", {216, 144, 288, 168}, Look::Button, "↑移動"},
    {"kfz\\kit_0#g.bmp", {216, 344, 288, 368}, Look::ButtonPressed, "↑移動"},
    {"kfz\\kit_0#g.bmp", {288, 144, 360, 168}, Look::Button, "↓移動"},
    {"kfz\\kit_0#g.bmp", {288, 344, 360, 368}, Look::ButtonPressed, "↓移動"},
    {"kfz\\kit_0#g.bmp", {96, 448, 192, 472}, Look::ButtonDisabled, "全部"},
    {"kfz\\kit_0#g.bmp", {96, 48, 192, 72}, Look::Button, "全部"},
    {"kfz\\kit_0#g.bmp", {96, 248, 192, 272}, Look::ButtonPressed, "全部"},
    {"kfz\\kit_0#g.bmp", {0, 544, 72, 568}, Look::ButtonDisabled, "国"},
    {"kfz\\kit_0#g.bmp", {0, 144, 72, 168}, Look::Button, "国"},
    {"kfz\\kit_0#g.bmp", {0, 344, 72, 368}, Look::ButtonPressed, "国"},
    {"kfz\\kit_0#g.bmp", {0, 568, 64, 592}, Look::ButtonDisabled, "居城"},
    {"kfz\\kit_0#g.bmp", {0, 168, 64, 192}, Look::Button, "居城"},
    {"kfz\\kit_0#g.bmp", {0, 368, 64, 392}, Look::ButtonPressed, "居城"},
    {"kfz\\kit_0#g.bmp", {244, 168, 324, 188}, Look::Button, "戻る"},
    {"kfz\\kit_0#g.bmp", {244, 368, 324, 388}, Look::ButtonPressed, "戻る"},
    {"kfz\\kit_0#g.bmp", {768, 200, 784, 216}, Look::ArrowUp, ""},
    {"kfz\\kit_0#g.bmp", {784, 200, 800, 216}, Look::ArrowDown, ""},
    // The diplomacy screens. Kit e: the column headers of the fief change's offered castles; kit f:
    // its panel (top, a row band, bottom); kit g: the peace proposal's four answers with their
    // pressed looks (the marriage demand also greyed). The fief change moves its castles with the
    // fief-transfer's move buttons above.
    {"kfz\\kit_0#e.bmp", {20, 456, 60, 470}, Look::Band, "城名"},
    {"kfz\\kit_0#e.bmp", {80, 456, 130, 470}, Look::Band, "所在国"},
    {"kfz\\kit_0#e.bmp", {130, 456, 200, 470}, Look::Band, "石高"},
    {"kfz\\kit_0#f.bmp", {320, 0, 704, 50}, Look::Panel, "国替"},
    {"kfz\\kit_0#f.bmp", {320, 50, 704, 66}, Look::Band, ""},
    {"kfz\\kit_0#f.bmp", {320, 114, 704, 216}, Look::Panel, ""},
    {"kfz\\kit_0#g.bmp", {672, 48, 768, 72}, Look::Button, "和議を受諾"},
    {"kfz\\kit_0#g.bmp", {672, 248, 768, 272}, Look::ButtonPressed, "和議を受諾"},
    {"kfz\\kit_0#g.bmp", {96, 72, 192, 96}, Look::Button, "従属を要求"},
    {"kfz\\kit_0#g.bmp", {96, 272, 192, 296}, Look::ButtonPressed, "従属を要求"},
    {"kfz\\kit_0#g.bmp", {192, 72, 288, 96}, Look::Button, "婚姻を要求"},
    {"kfz\\kit_0#g.bmp", {192, 272, 288, 296}, Look::ButtonPressed, "婚姻を要求"},
    {"kfz\\kit_0#g.bmp", {192, 472, 288, 496}, Look::ButtonDisabled, "婚姻を要求"},
    {"kfz\\kit_0#g.bmp", {0, 72, 96, 96}, Look::Button, "拒否"},
    {"kfz\\kit_0#g.bmp", {0, 272, 96, 296}, Look::ButtonPressed, "拒否"},

    // The strategy screens. Kit f: the 28-row list window (header, a row band with its inner strip,
    // footer) and the set-up panel of one general; kit g: the share buttons (none, half, all) with
    // their pressed looks, the piece of a source without a castle, the three source buttons
    // (peasant castles, house guard, house-direct castle; normal, pressed, unavailable) and the
    // fixed piece beside them.
    {"kfz\\kit_0#f.bmp",
     {320, 536, 760, 558},
     Look::Strip,
     "10:武将名|128:身分|172:武|188:統|204:知|220:Lv|238:忠|264:兵士数|308:鉄砲|336:所在"},
    {"kfz\\kit_0#f.bmp", {320, 559, 760, 574}, Look::Band, ""},
    {"kfz\\kit_0#f.bmp", {327, 559, 736, 574}, Look::Part, ""},
    {"kfz\\kit_0#f.bmp", {320, 574, 760, 600}, Look::Panel, ""},
    {"kfz\\kit_0#f.bmp", {0, 0, 318, 266}, Look::Panel, "出陣設定"},
    {"kfz\\kit_0#g.bmp", {184, 168, 244, 188}, Look::Button, "無"},
    {"kfz\\kit_0#g.bmp", {124, 168, 184, 188}, Look::Button, "半"},
    {"kfz\\kit_0#g.bmp", {64, 168, 124, 188}, Look::Button, "全"},
    {"kfz\\kit_0#g.bmp", {184, 368, 244, 388}, Look::ButtonPressed, "無"},
    {"kfz\\kit_0#g.bmp", {124, 368, 184, 388}, Look::ButtonPressed, "半"},
    {"kfz\\kit_0#g.bmp", {64, 368, 124, 388}, Look::ButtonPressed, "全"},
    {"kfz\\kit_0#g.bmp", {64, 568, 124, 588}, Look::ButtonDisabled, ""},
    {"kfz\\kit_0#g.bmp", {0, 0, 144, 24}, Look::Button, "農兵"},
    {"kfz\\kit_0#g.bmp", {144, 0, 288, 24}, Look::Button, "旗本"},
    {"kfz\\kit_0#g.bmp", {288, 0, 432, 24}, Look::Button, "直属城"},
    {"kfz\\kit_0#g.bmp", {0, 200, 144, 224}, Look::ButtonPressed, "農兵"},
    {"kfz\\kit_0#g.bmp", {144, 200, 288, 224}, Look::ButtonPressed, "旗本"},
    {"kfz\\kit_0#g.bmp", {288, 200, 432, 224}, Look::ButtonPressed, "直属城"},
    {"kfz\\kit_0#g.bmp", {0, 400, 144, 424}, Look::ButtonDisabled, "農兵"},
    {"kfz\\kit_0#g.bmp", {144, 400, 288, 424}, Look::ButtonDisabled, "旗本"},
    {"kfz\\kit_0#g.bmp", {288, 400, 432, 424}, Look::ButtonDisabled, "直属城"},
    {"kfz\\kit_0#g.bmp", {432, 400, 576, 424}, Look::Plate, "兵を集める"},

    // The history battle panel, its panel pictures and the viewer's buttons.
    {"movie\\kasen.bmp", {0, 0, 360, 208}, Look::Panel, "合戦の記録"},
    {"movie\\kasen.bmp", {0, 208, 350, 408}, Look::Panel, "野戦"},
    {"movie\\kasen.bmp", {360, 0, 710, 200}, Look::Panel, "攻城戦"},
    {"movie\\kasen.bmp", {0, 420, 20, 436}, Look::ArrowLeft, ""},
    {"movie\\kasen.bmp", {24, 420, 44, 436}, Look::Button, ""},
    {"movie\\kasen.bmp", {46, 420, 66, 436}, Look::Button, ""},
    {"movie\\kasen.bmp", {70, 420, 90, 436}, Look::ArrowRight, ""},
    {"movie\\kasen.bmp", {0, 437, 20, 453}, Look::ButtonPressed, ""},
    {"movie\\kasen.bmp", {24, 437, 44, 453}, Look::ButtonPressed, ""},
    {"movie\\kasen.bmp", {46, 437, 66, 453}, Look::ButtonPressed, ""},
    {"movie\\kasen.bmp", {70, 437, 90, 453}, Look::ButtonPressed, ""},
    // The message band's Yes and No (the battle screen's questions) read over the command screen's
    // held looks, thumb and arrows that lie on them.
    {KIT_D, {742, 280, 768, 302}, Look::Button, "はい"},
    {KIT_D, {772, 280, 798, 302}, Look::Button, "いいえ"},
    // Kit d, the siege screen: the header strip of the top bar with the labels of the castle's
    // figures, of the actions' costs and of the money (the screen draws the figures under them);
    // the action buttons beside the field battle's retreat, normal and pressed; the keyed pieces of
    // the two unit panels (column labels, one row, bottom edge); the two greyed halves that lie
    // over the band's Yes and No while an action is chosen.
    {KIT_D,
     {0, 25, 800, 62},
     Look::Strip,
     "14:城|126:規模|184:兵糧|266:付城|440:強襲|514:包囲|586:計略|656:付城|744:金"},
    SIEGE_BAR(480, "強襲"),
    SIEGE_BAR(560, "包囲"),
    SIEGE_BAR(640, "計略"),
    SIEGE_BAR(720, "付城"),
    {KIT_D, {548, 368, 800, 392}, Look::Strip, "8:武将|112:兵数|168:士気|216:疲労"},
    {KIT_D, {548, 392, 800, 412}, Look::RowFrame, ""},
    {KIT_D, {548, 432, 800, 440}, Look::Cap, ""},
    {KIT_D, {560, 482, 586, 504}, Look::ButtonDisabled, "はい"},
    {KIT_D, {590, 482, 616, 504}, Look::ButtonDisabled, "いいえ"},
    // Kits e, f and g, the siege's lists: the side panel of the recruit list; the list window with
    // its column labels and its select-all and clear-all buttons; their pressed looks and the
    // pressed OK.
    {"kfz\\kit_0#e.bmp", {680, 0, 768, 280}, Look::Panel, "評価"},
    {"kfz\\kit_0#f.bmp", {336, 216, 760, 536}, Look::Panel, ""},
    {"kfz\\kit_0#f.bmp",
     {340, 236, 756, 254},
     Look::Strip,
     "12:武将名|108:年齢|148:武|190:統|230:知|270:政|306:Lv|350:評価・兵数"},
    {"kfz\\kit_0#f.bmp", {584, 502, 656, 524}, Look::Button, "全選択"},
    {"kfz\\kit_0#f.bmp", {676, 502, 748, 524}, Look::Button, "全解除"},
    {"kfz\\kit_0#g.bmp", {440, 440, 512, 462}, Look::ButtonPressed, "全選択"},
    {"kfz\\kit_0#g.bmp", {520, 440, 592, 462}, Look::ButtonPressed, "全解除"},
    {"kfz\\kit_0#g.bmp", {600, 440, 628, 464}, Look::ButtonPressed, "はい"},
};

// Where two regions of one file overlap on purpose; the later one in the table covers the earlier.
constexpr PictureOverlap kOverlaps[] = {
    // Kit f's inner strip lies inside its row band.
    {"kfz\\kit_0#f.bmp", {320, 559, 760, 574}, {327, 559, 736, 574}},
    // The title plate lies on the top bar.
    {KIT_ABCD, {0, 0, 800, 92}, {690, 2, 798, 22}},
    // Kind 1's band takes the top band's last two rows.
    {KIT_ABC, {480, 124, 800, 148}, {480, 146, 776, 160}},
    // The bottom cap's first row is the top cap's last.
    {KIT_ABC, {640, 300, 728, 310}, {640, 309, 728, 314}},
    // Kind 15's band under the lit ロード and セーブ cells (its last two rows).
    {KIT_A, {508, 380, 782, 398}, {588, 396, 672, 412}},
    {KIT_A, {508, 380, 782, 398}, {672, 396, 756, 412}},
    // Kinds 5 and 3 share two rows, as 5 and 10 do.
    {KIT_A, {508, 586, 780, 600}, {508, 572, 780, 588}},
    {KIT_C, {512, 572, 788, 588}, {508, 586, 780, 600}},
    // The house choice's No look under the group buttons (No never acts there, the buttons win),
    // and its cover over the question pair's.
    {KIT_A, {300, 276, 328, 300}, {240, 276, 320, 296}},
    {KIT_A, {300, 276, 328, 300}, {240, 296, 320, 316}},
    {KIT_A, {300, 276, 328, 300}, {320, 276, 400, 296}},
    {KIT_A, {300, 276, 328, 300}, {320, 296, 400, 316}},
    // The question pair's cover holds its greyed buttons, and in kit c its two halves, each holding
    // its greyed button (Yes's last column lies in No's half).
    {KIT_ABCD, {62, 572, 124, 600}, {66, 576, 92, 598}},
    {KIT_ABCD, {62, 572, 124, 600}, {96, 576, 122, 598}},
    // The politics question's pair holds its two answers.
    {KIT_A, {504, 276, 566, 304}, {508, 278, 534, 300}},
    {KIT_A, {504, 276, 566, 304}, {538, 278, 564, 300}},
    {KIT_C, {62, 572, 124, 600}, {62, 572, 91, 600}},
    {KIT_C, {62, 572, 124, 600}, {91, 572, 122, 600}},
    {KIT_C, {62, 572, 91, 600}, {66, 576, 92, 598}},
    {KIT_C, {91, 572, 122, 600}, {66, 576, 92, 598}},
    {KIT_C, {91, 572, 122, 600}, {96, 576, 122, 598}},
    // The general strip's last rows are the house strip's first and the panel's top band's first.
    {KIT_ABC, {0, 92, 800, 126}, {0, 124, 480, 156}},
    {KIT_ABC, {0, 92, 800, 126}, {480, 124, 800, 148}},
    // The battle prompt's pair and its held left half share two columns.
    {KIT_CD, {504, 276, 568, 302}, {566, 276, 594, 300}},
    // The slot screen's strip under the battle tab and the covers.
    {KIT_D, {0, 542, 800, 600}, {178, 556, 212, 572}},
    {KIT_D, {0, 542, 800, 600}, {0, 572, 32, 600}},
    {KIT_D, {0, 542, 800, 600}, {62, 572, 124, 600}},
    {KIT_D, {0, 542, 800, 600}, {66, 576, 92, 598}},
    {KIT_D, {0, 542, 800, 600}, {96, 576, 122, 598}},
    // The question bar's second half holds its pair.
    {KIT_D, {0, 504, 400, 532}, {340, 506, 367, 529}},
    {KIT_D, {0, 504, 400, 532}, {370, 506, 397, 529}},
    // The battle screen's lower panel under the top panel, the right-hand panel's bands and the
    // command and passive bars (its last 28 rows are the bottom bar).
    {KIT_D, {0, 61, 800, 276}, {0, 0, 800, 92}},
    {KIT_D, {0, 61, 800, 276}, {480, 124, 800, 148}},
    {KIT_D, {0, 61, 800, 276}, {480, 160, 776, 172}},
    {KIT_D, {0, 61, 800, 276}, {480, 173, 800, 190}},
    {KIT_D, {0, 61, 800, 276}, {480, 192, 800, 216}},
    {KIT_D, {0, 61, 800, 276}, {0, 220, 800, 248}},
    {KIT_D, {0, 61, 800, 276}, {0, 248, 800, 276}},
    // The message band under the battle-confirm pair and its held halves, the held looks, the
    // thumb and the arrows; its own Yes and No.
    {KIT_D, {0, 276, 800, 304}, {504, 276, 568, 302}},
    {KIT_D, {0, 276, 800, 304}, {566, 276, 594, 300}},
    {KIT_D, {0, 276, 800, 304}, {594, 276, 622, 300}},
    {KIT_D, {0, 276, 800, 304}, {668, 276, 696, 300}},
    {KIT_D, {0, 276, 800, 304}, {696, 276, 724, 300}},
    {KIT_D, {0, 276, 800, 304}, {724, 276, 752, 300}},
    {KIT_D, {0, 276, 800, 304}, {752, 276, 768, 299}},
    {KIT_D, {0, 276, 800, 304}, {768, 276, 784, 292}},
    {KIT_D, {0, 276, 800, 304}, {784, 276, 800, 292}},
    {KIT_D, {0, 276, 800, 304}, {742, 280, 768, 302}},
    {KIT_D, {0, 276, 800, 304}, {772, 280, 798, 302}},
    // The band's Yes and No win over the held No, the thumb and the arrows.
    {KIT_D, {742, 280, 768, 302}, {724, 276, 752, 300}},
    {KIT_D, {742, 280, 768, 302}, {752, 276, 768, 299}},
    {KIT_D, {772, 280, 798, 302}, {768, 276, 784, 292}},
    {KIT_D, {772, 280, 798, 302}, {784, 276, 800, 292}},
    // The status bar is the top panel's first rows; the pressed end of phase and Yes share three
    // columns; the bottom-right blocks hold the camp choice's Yes and No.
    {KIT_D, {0, 0, 800, 25}, {0, 0, 800, 92}},
    {KIT_D, {0, 0, 800, 25}, {690, 2, 798, 22}},
    {KIT_D, {532, 344, 563, 368}, {560, 344, 588, 368}},
    {KIT_D, {556, 480, 680, 506}, {620, 482, 647, 505}},
    {KIT_D, {556, 480, 680, 506}, {650, 482, 677, 505}},
    // The peace answer window's last rows are the slider's first (the slider is drawn over them).
    {"kfz\\kit_0#e.bmp", {0, 268, 320, 372}, {0, 368, 324, 408}},
    // The siege's header strip lies in the top bar (over the top panel and the lower panel's first
    // row); the greyed halves lie on the bottom-right blocks; the list window holds its labels and
    // buttons.
    {KIT_D, {0, 0, 800, 92}, {0, 25, 800, 62}},
    {KIT_D, {0, 61, 800, 276}, {0, 25, 800, 62}},
    {KIT_D, {556, 480, 680, 506}, {560, 482, 586, 504}},
    {KIT_D, {556, 480, 680, 506}, {590, 482, 616, 504}},
    {"kfz\\kit_0#f.bmp", {336, 216, 760, 536}, {340, 236, 756, 254}},
    {"kfz\\kit_0#f.bmp", {336, 216, 760, 536}, {584, 502, 656, 524}},
    {"kfz\\kit_0#f.bmp", {336, 216, 760, 536}, {676, 502, 748, 524}},
};

// The pictures of the update phase's events.
constexpr int kEventNumbers[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17,
                                 18, 19, 20, 21, 22, 34, 35, 36, 37, 38, 41, 42, 44, 46, 47, 48,
                                 49, 50, 51, 52, 53, 60, 61, 62, 63, 64, 65, 66, 67, 69, 70};

}  // namespace

std::span<const PictureOverlap> Demo_Picture_Overlaps() {
    return kOverlaps;
}

std::span<const int> Demo_Event_Numbers() {
    return kEventNumbers;
}

std::span<const PictureFile> Demo_Picture_Files() {
    return kFiles;
}

std::span<const PictureRegion> Demo_Picture_Regions() {
    return kRegions;
}

Rgb8 Demo_Rank_Tint(int rank) {
    static constexpr Rgb8 kTints[7] = {{120, 40, 40}, {40, 90, 130},  {60, 110, 60}, {130, 100, 40},
                                       {90, 60, 120}, {50, 110, 110}, {110, 80, 70}};
    return kTints[rank < 0 || rank > 6 ? 0 : rank];
}
