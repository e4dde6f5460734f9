#include "battle_rules/yasen_kekka.h"

#include <string_view>

#include "battle_rules/yasen_command.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_soudaisyou.h"
#include "platform/cp932.h"

namespace {

constexpr const char* kMikataTaikyaku = "御味方、退却いたします";
constexpr const char* kYoseteTaikyaku = "寄せ手、退却いたします";
constexpr const char* kKettyakuNasi = "決着がつきませんでした";
constexpr const char* kKoujousenIkou = "攻城戦に移行します";

struct yasen_seiryoku {
    int tatteiru[2];  // standing units of each side
    int toppa[2];     // standing units at the far end of the field
};

// A unit standing on the field: on a lane 1 to size class + 3, neither routed nor fallen.
bool Tatteiru(const kassen_butai& b) {
    return b.map_x != 0 && b.map_x < kassen.kibo + 4 && b.haisou != 1 && b.zenmetu != 1;
}

yasen_seiryoku Seiryoku_Get() {
    yasen_seiryoku s{};
    for (int side = 0; side < kKassenSideCount; ++side) {
        const uint8_t toppa_retu = side == 0 ? 1 : 11;
        for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
            const kassen_butai& b = kassen.side[side].butai[i];
            if (!Tatteiru(b))
                continue;
            ++s.tatteiru[side];
            if (b.map_y == toppa_retu)
                ++s.toppa[side];
        }
    }
    return s;
}

// The line of side 0's victory when it attacked (W1) and of its defeat when it was attacked (L1).
const char* Kougeki_Kekka_Line(bool side0_won) {
    if (kassen.kassen_kigen == KASSEN_KIGEN_EVENT)
        return side0_won ? "反乱軍に勝利しました" : "反乱軍に敗北しました";
    if (kassen.gozume_sen == 1)
        return side0_won ? "後詰に勝利しました" : "後詰に敗北しました";
    return kKoujousenIkou;
}

enum class hantei { nasi, kougeki_make, side0, side1, hikiwake, arasi, fubuki };

// The judgement's rules, the first that applies: the commanders, the standing units, the
// breakthroughs, the weather. (With both commanders out the first rule applies already, so the
// fifth never decides on its own.)
hantei Hantei_Get() {
    const yasen_seiryoku s = Seiryoku_Get();
    const int s0 = s.tatteiru[0];
    const int s1 = s.tatteiru[1];
    const int c2 = Kassen_SoudaisyouBuji_Check(2);
    const int c3 = Kassen_SoudaisyouBuji_Check(3);
    if (Kassen_SoudaisyouBuji_Check(4) == 0)
        return hantei::kougeki_make;
    if (s0 > 0 && s1 == 0)
        return hantei::side0;
    if (s0 == 0 && s1 > 0)
        return hantei::side1;
    if (s0 == 0 && s1 == 0)
        return hantei::hikiwake;
    if (c3 == 0 && c2 == 0)
        return hantei::kougeki_make;
    if (c3 == 0)
        return hantei::side0;
    if (c2 == 0)
        return hantei::side1;
    if (s.toppa[0] > 0)
        return hantei::side0;
    if (s.toppa[1] > 0)
        return hantei::side1;
    if (kassen.tenkou == 7)
        return hantei::arasi;
    if (kassen.tenkou == 8)
        return hantei::fubuki;
    return hantei::nasi;
}

// Every ending: the result and its one line, then the report (40) with the close (33) to follow.
void Yasen_Kekka_Set(uint8_t kekka, const char* line) {
    sys_joutai.battle_step = kYasenSubSyuuryou;
    sys_joutai.sub_state = kYasenSubHoukoku;
    kassen.houkoku_kazu = 0;
    kassen.yasen_kekka = kekka;
    const std::string_view text(line);
    const size_t n = plat::cp932_cut(text, sizeof kassen.houkoku[0] - 1);
    text.copy(kassen.houkoku[0], n);
    kassen.houkoku[0][n] = '\0';
    kassen.houkoku_kazu = 1;
}

}  // namespace

void Yasen_Kekka_Hantei() {
    const bool side0_kougeki = kassen.sikou_kougeki == 0;
    const uint8_t kougeki_make = side0_kougeki ? YASEN_KEKKA_SIDE1 : YASEN_KEKKA_SIDE0;
    const char* kati_line = Kougeki_Kekka_Line(side0_kougeki);
    const char* make_line = side0_kougeki ? kMikataTaikyaku : kYoseteTaikyaku;
    switch (Hantei_Get()) {
        case hantei::kougeki_make:
            Yasen_Kekka_Set(kougeki_make, make_line);
            break;
        case hantei::side0:  // side 0's win, whichever side attacked
            Yasen_Kekka_Set(YASEN_KEKKA_SIDE0, side0_kougeki ? kati_line : make_line);
            break;
        case hantei::side1:
            Yasen_Kekka_Set(YASEN_KEKKA_SIDE1, side0_kougeki ? make_line : kati_line);
            break;
        case hantei::hikiwake:
            Yasen_Kekka_Set(YASEN_KEKKA_HIKIWAKE, kKettyakuNasi);
            break;
        case hantei::arasi:
            Yasen_Kekka_Set(YASEN_KEKKA_HIKIWAKE, side0_kougeki ? "嵐のため御味方、退却いたします"
                                                                : "嵐のため寄せ手、退却いたします");
            break;
        case hantei::fubuki:
            Yasen_Kekka_Set(YASEN_KEKKA_HIKIWAKE, side0_kougeki ? "吹雪のため御味方、退却いたします"
                                                                : "吹雪のため寄せ手、退却いたします");
            break;
        case hantei::nasi:
            break;
    }
}

void Yasen_Nitibotu_Check() {
    if (kassen.turn == kassen.saisyuu_turn)
        Yasen_Kekka_Set(YASEN_KEKKA_HIKIWAKE, kKettyakuNasi);
    else
        sys_joutai.sub_state = kYasenSubTurnKaisi;
}

void Yasen_Taikyaku_Check() {
    kassen_button& hai = kassen.gamen_button[YASEN_BTN_HAI];
    kassen_button& iie = kassen.gamen_button[YASEN_BTN_IIE];
    if (hai.pressed == 1) {
        Yasen_Kekka_Set(YASEN_KEKKA_SIDE1, kMikataTaikyaku);
        hai.pressed = 0;
        iie.pressed = 0;
    } else if (iie.pressed == 1) {
        sys_joutai.sub_state = kYasenSubPlayer;
        hai.pressed = 0;
        iie.pressed = 0;
    }
}
