/*
 * Builds and draws the battle screen's messages on the bottom bar from the shared kassen and
 * sys_joutai state. Each message has a Text function and a Draw function. The Text function fills
 * a 256-byte buffer according to the sub-state, the step and the selected unit. The Draw function
 * blits the bar, may cover part of the button area with one of the hiding rectangles, shows a
 * pressed yes or no image, and then writes the text. Generals' names come from Kassen_BusyoMei_Get
 * into two 9-byte fields and are formatted with snprintf, so a long line is cut at 255 bytes and
 * still ends in a terminator.
 */
#include "battle/yasen_mes.h"

#include <cstdio>
#include <cstring>

#include "battle/yasen_gamen_draw.h"
#include "battle/yasen_gamen_rect.h"
#include "battle_rules/kassen_rinji_sentaku.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_jinkei.h"
#include "battle_rules/yasen_joutai.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "kassen_rules/kassen_butai.h"

namespace {

using Line = char[256];

// Screen pixels: the bar and the hiding rectangles share the bar's top edge at 572, and the
// pressed-button images sit two pixels lower at 574.
constexpr int kBarY = 572;
constexpr int kTextX = 8;
constexpr int kTextY = 580;
constexpr int kFont = 1;
constexpr int kKakusi618X = 738;
constexpr int kKakusi620X = 740;
constexpr int kHaiX = 740;
constexpr int kIieX = 770;
constexpr int kOsiY = 574;
// The formation menu beside the battle map.
constexpr int kJinkeiMenuX = 712;
constexpr int kJinkeiMenuTop = 292;
constexpr int kJinkeiKoumokuX = 714;
constexpr int kJinkeiKoumokuY = 300;
constexpr int kJinkeiKoumokuPitch = 16;
constexpr int kJinkeiMenuBottom = 380;
// The grid loop runs columns 0 to 10 inclusive, which is eleven columns.
constexpr int kJinkeiRetuMax = 10;

constexpr char kKaisenEvent[] = "%s %sの手勢が殿を討ち倒さんとしております！";
constexpr char kKaisenSiro[] = "%s %sが城から出てきました。寄せ手の前に立ちふさがっております";
constexpr char kKaisenSeme[] = "%s %sが攻めてきました";
constexpr char kBanner[] = "%s軍の攻撃";
constexpr char kBannerHanran[] = "反乱軍の攻撃";
constexpr char kJinkeiSentaku[] = "陣形を選んで下さい";
constexpr const char* kKakunin[] = {
    "陣形に対しての武将の配置はよろしいですか？",
    "伏兵を配置しますか？",
    "伏兵の配置はよろしいですか？",
    "別働隊を配置しますか？",
    "別働隊の配置はよろしいですか？",
    "陣形はこれで宜しいですか？",
    "予備武将を配置しますか？",
    "全軍に退却の合図を出します",
};
constexpr char kSijiJinkei[] = "陣形に配備する武将を選んで下さい";
constexpr char kSijiJinkeiBusyo[] = "%s%sを陣形のどこに配置されますか？配置場所を選択してください。";
constexpr char kSijiFukuhei[] = "伏兵に配備する武将を選んで下さい";
constexpr char kSijiBetudou[] = "別働隊に配備する武将を選んで下さい";
constexpr char kSijiBasyo[] = "%s%sを配置する場所を選んで下さい";
constexpr char kSijiKijin[] = "帰陣武将を選んで下さい";
constexpr char kSijiYobiKijin[] = "予備武将を選んで下さい。(帰陣武将：%s%s)";
constexpr char kSijiAki[] = "配置する場所を選んで下さい";
constexpr char kSijiYobi[] = "予備武将を選んで下さい";
constexpr char kRinjiTou[] = "侍大将を合流させて、臨時編成の部隊を作りますか？";
constexpr char kRinjiDaihyou[] = "臨時部隊の代表となる主将を選んでください";
constexpr char kRinjiDaihyouKakunin[] = "臨時部隊の代表と主将は%s %sでよろしいですか？";
constexpr char kRinjiMember[] = "臨時部隊に入れる武将を選んでください";
constexpr char kRinjiKakunin[] = "臨時部隊の配備はよろしいですか？（※決定可能）";

// White text in font 1 at (8, 580); the font output must stay between the begin and end calls.
void Text_Draw(const char* text) {
    Moji_Byouga_Begin();
    Moji_Text_Out(text, kTextX, kTextY, kFont, 255, 255, 255);
    Moji_Byouga_End();
}

void Bar_Draw() {
    Yasen_Rect_Blt(YASEN_RECT_MES_BAR, 0, 0, kBarY);
}

void Kakusi618() {
    Yasen_Rect_Blt(YASEN_RECT_KAKUSI_618, 0, kKakusi618X, kBarY);
}

void Kakusi620() {
    Yasen_Rect_Blt(YASEN_RECT_KAKUSI_620, 0, kKakusi620X, kBarY);
}

// At most one pressed image is drawn, and yes wins when both flags are set. Nothing is drawn when
// both are zero.
void Osi_Draw() {
    if (kassen.gamen_button[YASEN_BTN_HAI].pressed != 0)
        Yasen_Rect_Blt(YASEN_RECT_HAI_OSI, 0, kHaiX, kOsiY);
    else if (kassen.gamen_button[YASEN_BTN_IIE].pressed != 0)
        Yasen_Rect_Blt(YASEN_RECT_IIE_OSI, 0, kIieX, kOsiY);
}

// "%s%s" and the like with the family and given names of a unit's general (empty for none).
void Busyo_Format(Line& text, const char* format, int16_t general) {
    // The format must take exactly two %s, family then given name.
    char family[9];
    char given[9];
    Kassen_BusyoMei_Get(general, family, given);
    std::snprintf(text, sizeof text, format, family, given);
}

int16_t Butai_Busyo(int unit) {
    return Kassen_ButaiBusyo_Get(0, unit);
}

// Tells whether kassen.sentaku_butai resolves to a side-0 unit. The prompts switch between a
// generic line and a line that names the general on this test.
bool Sentaku_Ari() {
    return Kassen_Butai_Get(0, kassen.sentaku_butai) != nullptr;
}

// The name the army of a commander goes by: his house's, else his group's, else his family's.
void Gun_Mei(int16_t general, char (&name)[16]) {
    // Cleared first, so a general that fails the check leaves an empty, terminated name.
    std::memset(name, 0, sizeof name);
    if (!Kassen_Busyo_Valid(general))
        return;
    const busho& b = busho_table[general];
    if (Daimyouk_Id_Valid(b.house))
        Namae_Field_Copy(name, daimyouk_table[b.house].name, DAIMYOUK_NAME_LEN);
    else if (Bushog_Id_Valid(b.group))
        Namae_Field_Copy(name, bushog_table[b.group].name, BUSHOG_NAME_LEN);
    else
        Namae_Field_Copy(name, b.family_name, BUSHO_NAME_LEN);
}

}  // namespace

// Side 0 chooses between the event line and the castle line by kassen_kigen, and any other side
// gets the attack line. Every case names soudaisyou[1], whatever side is passed.
void Yasen_KaisenMes_Text(uint8_t side, char (&text)[256]) {
    const char* format = kKaisenSeme;
    if (side == 0)
        format = kassen.kassen_kigen == KASSEN_KIGEN_EVENT ? kKaisenEvent : kKaisenSiro;
    Busyo_Format(text, format, kassen.soudaisyou[1]);
}

void Yasen_KaisenMes_Draw(uint8_t side) {
    Line text;
    Yasen_KaisenMes_Text(side, text);
    Bar_Draw();
    Kakusi618();
    Text_Draw(text);
}

// Drawn in order: bar, hiding rectangle, pressed button, placement cursors, formation menu,
// prompt.
void Yasen_Jinkei_Draw() {
    const int8_t sub = sys_joutai.sub_state;
    const int8_t step = sys_joutai.meirei_bangou;
    Bar_Draw();
    if (sub == kYasenSubJinkei && step != kYasenStepJinkeiKakunin)
        Kakusi620();
    Osi_Draw();
    if (sub == kYasenSubJinkei || step == kYasenStepHaichi) {
        // A cursor is drawn on a cell when any haichi_waku entry has that row and column. The
        // break stops duplicate entries from drawing it twice. With kibo 2, rows 0 to 5 are
        // scanned.
        for (int c = 0; c <= kJinkeiRetuMax; ++c) {
            for (int r = 0; r <= kassen.kibo + 3; ++r) {
                for (const haichi_waku_rec& w : haichi_waku) {
                    if (w.row != r || w.column != c)
                        continue;
                    const auto kibo = static_cast<int8_t>(kassen.kibo);
                    Yasen_Rect_Blt(
                        YASEN_RECT_CURSOR, 0,
                        Yasen_Masu_Iti_Get(kibo, static_cast<uint8_t>(r), static_cast<uint8_t>(c), 0),
                        Yasen_Masu_Iti_Get(kibo, static_cast<uint8_t>(r), static_cast<uint8_t>(c), 1));
                    break;
                }
            }
        }
    }
    if (sub != kYasenSubHaichi) {
        Yasen_Rect_Blt(YASEN_RECT_MENU_UE, 0, kJinkeiMenuX, kJinkeiMenuTop);
        // kJinkeiCount items are drawn 16 px apart from y 300, and the current formation
        // kassen.jinkei[0] is lit; item 3 lands at y 348.
        for (int i = 0; i < kJinkeiCount; ++i)
            Yasen_Rect_Blt(static_cast<yasen_rect_id>(YASEN_RECT_JINKEI_0 + i),
                           kassen.jinkei[0] == i ? kYasenLookLit : kYasenLookNormal, kJinkeiKoumokuX,
                           kJinkeiKoumokuY + kJinkeiKoumokuPitch * i);
        Yasen_Rect_Blt(YASEN_RECT_MENU_SITA, 0, kJinkeiMenuX, kJinkeiMenuBottom);
    }
    // The prompt is left out while confirming and while placing.
    if (step != kYasenStepJinkeiKakunin && sub != kYasenSubHaichi)
        Text_Draw(kJinkeiSentaku);
}

const char* Yasen_HaitiKakunin_Text(uint8_t question) {
    // A question outside the eight entries yields an empty string, so the bar shows a blank line.
    // The indexes follow haiti_kakunin_mes.
    return question < std::size(kKakunin) ? kKakunin[question] : "";
}

void Yasen_HaitiKakunin_Draw(uint8_t question) {
    Osi_Draw();
    Text_Draw(Yasen_HaitiKakunin_Text(question));
}

void Yasen_HaitiSiji_Text(uint8_t mode, char (&text)[256]) {
    const bool yobi_sentaku = sys_joutai.meirei_bangou == kYasenStepYobiSentaku;
    // The buffer starts empty, so a mode above 3 returns an empty line.
    text[0] = 0;
    switch (mode) {
        case 0:
            // With a selected unit its general is named; otherwise the generic line is shown.
            if (Sentaku_Ari())
                Busyo_Format(text, kSijiJinkeiBusyo, Butai_Busyo(kassen.sentaku_butai));
            else
                std::snprintf(text, sizeof text, "%s", kSijiJinkei);
            break;
        case 1:
            if (Sentaku_Ari())
                Busyo_Format(text, kSijiBasyo, Butai_Busyo(kassen.sentaku_butai));
            else
                std::snprintf(text, sizeof text, "%s",
                              kassen.tikei == kTikeiTouge ? kSijiFukuhei : kSijiBetudou);
            break;
        case 2:
            // In the reserve-choice step a generic line is shown; otherwise the line names the
            // unit held in siji_sagyou.yasen_sentaku.
            if (yobi_sentaku)
                std::snprintf(text, sizeof text, "%s", kSijiKijin);
            else
                Busyo_Format(text, kSijiYobiKijin, Butai_Busyo(siji_sagyou.yasen_sentaku));
            break;
        case 3:
            std::snprintf(text, sizeof text, "%s", yobi_sentaku ? kSijiAki : kSijiYobi);
            break;
        default:
            break;
    }
}

void Yasen_HaitiSiji_Draw(uint8_t mode) {
    Line text;
    Yasen_HaitiSiji_Text(mode, text);
    Bar_Draw();
    // Modes 0 to 2 hide part of the button area; mode 3 leaves the buttons visible.
    if (mode <= 2)
        Kakusi620();
    Text_Draw(text);
}

void Yasen_SikiMes_Draw(uint8_t line) {
    Bar_Draw();
    Kakusi618();
    // Out-of-range lines draw only the bar and the hiding rectangle.
    if (line < std::size(kassen.siki_mes)) {
        Line text = {};
        // Copied into a zeroed buffer with room for at most 255 bytes, so the last byte stays a
        // terminator.
        Namae_Field_Copy(text, kassen.siki_mes[line], sizeof text - 1);
        Text_Draw(text);
    }
}

void Kassen_RinjiMes_Text(char (&text)[256]) {
    text[0] = 0;
    // Steps other than the three temporary-unit steps leave an empty line.
    switch (sys_joutai.meirei_bangou) {
        case kYasenStepRinjiSitumon:
            std::snprintf(text, sizeof text, "%s", kRinjiTou);
            break;
        case kYasenStepRinjiDaihyou:
            if (Sentaku_Ari())
                Busyo_Format(text, kRinjiDaihyouKakunin, Butai_Busyo(kassen.sentaku_butai));
            else
                std::snprintf(text, sizeof text, "%s", kRinjiDaihyou);
            break;
        case kYasenStepRinjiMember:
            std::snprintf(text, sizeof text, "%s",
                          Kassen_RinjiSentaku_Exists() == 1 ? kRinjiKakunin : kRinjiMember);
            break;
        default:
            break;
    }
}

void Kassen_RinjiMes_Draw() {
    Line text;
    Kassen_RinjiMes_Text(text);
    Bar_Draw();
    Osi_Draw();
    const int8_t step = sys_joutai.meirei_bangou;
    // Representative step with no pick: the 620 rectangle. Member step with no member picked: the
    // yes-hiding rectangle at the same place. Otherwise both buttons stay visible.
    if (step == kYasenStepRinjiDaihyou && !Sentaku_Ari())
        Kakusi620();
    else if (step == kYasenStepRinjiMember && Kassen_RinjiSentaku_Exists() == 0)
        Yasen_Rect_Blt(YASEN_RECT_KAKUSI_HAI, 0, kKakusi620X, kBarY);
    Text_Draw(text);
}

void Yasen_KougekiBanner_Text(uint8_t side, char (&text)[256]) {
    // Side 1 outside KASSEN_KIGEN_SLOT gets the fixed rebel banner. Otherwise the banner names the
    // commander's army, with any side other than 0 using soudaisyou[1].
    if (side == 1 && kassen.kassen_kigen != KASSEN_KIGEN_SLOT) {
        std::snprintf(text, sizeof text, "%s", kBannerHanran);
        return;
    }
    char name[16];
    Gun_Mei(kassen.soudaisyou[side == 0 ? 0 : 1], name);
    std::snprintf(text, sizeof text, kBanner, name);
}

void Yasen_KougekiBanner_Draw(uint8_t side) {
    Line text;
    Yasen_KougekiBanner_Text(side, text);
    Bar_Draw();
    Text_Draw(text);
    // Here the hiding rectangle is blitted after the text, the reverse order of the other draws.
    Kakusi618();
}

// The caller's string is drawn as given, without going through a buffer.
void Yasen_Mes_Draw(const char* text) {
    Bar_Draw();
    Kakusi618();
    Text_Draw(text);
}
