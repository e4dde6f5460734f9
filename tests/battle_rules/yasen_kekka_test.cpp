// The end of a field battle: the judgement over standing, breakthrough and commanders, the sunset,
// the retreat answer, and whether a side's commander is still in the field.
#include "battle_rules/yasen_kekka.h"

#include <string>

#include "battle_rules/yasen_command.h"
#include "kassen_rules/kassen_soudaisyou.h"
#include "kassen_rules/kassen_world.h"

namespace {

class KekkaTest : public KassenWorld {
protected:
    // Side 0: commander 30 (unit 0) and 31; side 1: commander 40 (unit 0) and 41. Size class 1.
    void Ryougun() {
        Kassen_Clear();
        kassen.kibo = 1;
        Fixture_Butai(0, 0, 30, 1, 8);
        Fixture_Butai(0, 1, 31, 2, 8);
        Fixture_Butai(1, 0, 40, 1, 2);
        Fixture_Butai(1, 1, 41, 2, 2);
        kassen.soudaisyou[0] = 30;
        kassen.soudaisyou[1] = 40;
        kassen.soudaisyou[2] = 31;
        kassen.soudaisyou[3] = 41;
        sys_joutai.sub_state = kYasenSubJikkou;
        sys_joutai.battle_step = kYasenSubPlayer;
    }
    static void Haisou(int side, int unit) {
        kassen_butai& b = kassen.side[side].butai[unit];
        b.haisou = 1;
        b.map_x = b.map_y = 255;
    }
    static void Kijin(int side, int unit) {
        kassen_butai& b = kassen.side[side].butai[unit];
        b.map_x = b.map_y = 255;
        b.haiti_kind = 1;
    }
};

// The states of the judgement's rules, the first that applies; the results and lines for either
// attacker, with the attacker's win line by the battle's origin.
enum kekka_jou {
    BOTH_OUT,
    SIDE1_GONE,
    SIDE0_GONE,
    NOBODY,
    CMD1_OUT,
    CMD0_OUT,
    TOPPA0,
    TOPPA1,
    ARASI,
    FUBUKI,
    NONE
};

TEST_F(KekkaTest, Judgement) {
    const std::string mikata = "御味方、退却いたします";
    const std::string yosete = "寄せ手、退却いたします";
    const std::string ikou = "攻城戦に移行します";
    const std::string nasi = "決着がつきませんでした";
    struct Case {
        kekka_jou jou;
        uint8_t kougeki;  // the attacker flag
        uint8_t kigen;
        uint8_t gozume;
        uint8_t kekka;
        std::string line;
    } const cases[] = {
        {BOTH_OUT, 0, 0, 0, 2, mikata},
        {SIDE1_GONE, 0, 0, 0, 1, ikou},
        {SIDE1_GONE, 0, 2, 0, 1, "反乱軍に勝利しました"},
        {SIDE1_GONE, 0, 0, 1, 1, "後詰に勝利しました"},
        {SIDE0_GONE, 0, 0, 0, 2, mikata},
        {NOBODY, 0, 0, 0, 3, nasi},
        {CMD1_OUT, 0, 0, 0, 1, ikou},
        {CMD0_OUT, 0, 0, 0, 2, mikata},
        {TOPPA0, 0, 2, 0, 1, "反乱軍に勝利しました"},
        {TOPPA1, 0, 0, 0, 2, mikata},
        {ARASI, 0, 0, 0, 3, "嵐のため御味方、退却いたします"},
        {FUBUKI, 0, 0, 0, 3, "吹雪のため御味方、退却いたします"},
        {NONE, 0, 0, 0, 0, ""},
        {BOTH_OUT, 1, 0, 0, 1, yosete},
        {SIDE1_GONE, 1, 0, 0, 1, yosete},
        {SIDE0_GONE, 1, 0, 0, 2, ikou},
        {SIDE0_GONE, 1, 2, 0, 2, "反乱軍に敗北しました"},
        {SIDE0_GONE, 1, 0, 1, 2, "後詰に敗北しました"},
        {NOBODY, 1, 0, 0, 3, nasi},
        {CMD1_OUT, 1, 0, 0, 1, yosete},
        {CMD0_OUT, 1, 2, 0, 2, "反乱軍に敗北しました"},
        {TOPPA0, 1, 0, 0, 1, yosete},
        {TOPPA1, 1, 0, 1, 2, "後詰に敗北しました"},
        {ARASI, 1, 0, 0, 3, "嵐のため寄せ手、退却いたします"},
        {FUBUKI, 1, 0, 0, 3, "吹雪のため寄せ手、退却いたします"},
        {NONE, 1, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Ryougun();
        kassen.sikou_kougeki = c.kougeki;
        kassen.kassen_kigen = c.kigen;
        kassen.gozume_sen = c.gozume;
        switch (c.jou) {
            case BOTH_OUT:  // both commanders routed: the attacker loses although others stand
                Haisou(0, 0);
                Haisou(1, 0);
                break;
            case SIDE1_GONE:  // side 1's other unit routed, its commander back in camp
                Haisou(1, 1);
                Kijin(1, 0);
                break;
            case SIDE0_GONE:
                Haisou(0, 1);
                Kijin(0, 0);
                break;
            case NOBODY:  // nobody on the field, every commander unhurt
                Kijin(0, 0);
                Kijin(0, 1);
                Kijin(1, 0);
                Kijin(1, 1);
                break;
            case CMD1_OUT:  // the commander fell, his side still has more standing units
                kassen.side[1].butai[0].haisou = kassen.side[1].butai[0].zenmetu = 1;
                Fixture_Butai(1, 2, 42, 3, 2);
                break;
            case CMD0_OUT:
                Haisou(0, 0);
                Fixture_Butai(0, 2, 32, 3, 8);
                break;
            case TOPPA0:
                kassen.side[0].butai[1].map_y = 1;
                break;
            case TOPPA1:
                kassen.side[1].butai[1].map_y = 11;
                break;
            case ARASI:
                kassen.tenkou = 7;
                break;
            case FUBUKI:
                kassen.tenkou = 8;
                break;
            case NONE:
                kassen.tenkou = 6;
                break;
        }
        Yasen_Kekka_Hantei();
        const std::string what = std::to_string(c.jou) + " attacker " + std::to_string(c.kougeki);
        EXPECT_EQ(kassen.yasen_kekka, c.kekka) << what;
        if (c.kekka == 0) {
            EXPECT_EQ(kassen.houkoku_kazu, 0) << what;
            EXPECT_EQ(sys_joutai.sub_state, kYasenSubJikkou) << what;
            continue;
        }
        EXPECT_EQ(kassen.houkoku_kazu, 1) << what;
        EXPECT_EQ(std::string(kassen.houkoku[0]), c.line) << what;
        EXPECT_EQ(sys_joutai.sub_state, kYasenSubHoukoku) << what;
        EXPECT_EQ(sys_joutai.battle_step, kYasenSubSyuuryou) << what;
    }
}

// Every unit routed at once: the commanders are out, so the attacker loses; undecided only when
// neither commander led a unit. A storm with both sides standing is undecided; the split half of
// the commander's unit does not count for him.
TEST_F(KekkaTest, EdgesOfTheJudgement) {
    Ryougun();
    for (int s = 0; s < 2; ++s)
        for (int u = 0; u < 2; ++u)
            Haisou(s, u);
    Yasen_Kekka_Hantei();
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_SIDE1);
    Ryougun();
    kassen.soudaisyou[0] = kassen.soudaisyou[1] = -1;
    for (int s = 0; s < 2; ++s)
        for (int u = 0; u < 2; ++u)
            Haisou(s, u);
    Yasen_Kekka_Hantei();
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_HIKIWAKE);
    EXPECT_STREQ(kassen.houkoku[0], "決着がつきませんでした");

    // Side 1 formed empty (no unit, no commander): side 0 wins at the first judgement.
    Ryougun();
    kassen.butai_kazu[1] = 0;
    kassen.soudaisyou[1] = kassen.soudaisyou[3] = -1;
    Yasen_Kekka_Hantei();
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_SIDE0);
    EXPECT_STREQ(kassen.houkoku[0], "攻城戦に移行します");

    // The split half of side 0's commander routs: kinds 0 sees him out, 2 and 4 do not.
    Ryougun();
    Fixture_Butai(0, 2, 30, 3, 8);
    kassen.rinji_butai[0] = 2;
    kassen.rinji_modori[0] = 0;
    Haisou(0, 2);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(0), 0);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(2), 1);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(4), 1);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(1), 1);
    Yasen_Kekka_Hantei();
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_NASI);
    // Kind 4 is 0 only with both commanders out; kinds off the table answer 1.
    kassen.side[1].butai[0].zenmetu = 1;
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(3), 0);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(4), 1);
    Haisou(0, 0);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(4), 0);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(5), 1);
    EXPECT_EQ(Kassen_SoudaisyouBuji_Check(-1), 1);
}

// The sunset ends the battle undecided even with breakthrough units; before it the next turn
// begins. The retreat answer: Yes withdraws side 0, No goes back to its phase, neither waits.
TEST_F(KekkaTest, SunsetAndRetreat) {
    Ryougun();
    kassen.saisyuu_turn = 14;
    kassen.turn = 13;
    kassen.side[0].butai[0].map_y = 1;
    Yasen_Nitibotu_Check();
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubTurnKaisi);
    EXPECT_EQ(kassen.yasen_kekka, 0);
    kassen.turn = 14;
    Yasen_Nitibotu_Check();
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_HIKIWAKE);
    EXPECT_STREQ(kassen.houkoku[0], "決着がつきませんでした");
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubHoukoku);

    Ryougun();
    sys_joutai.sub_state = 42;
    Yasen_Taikyaku_Check();
    EXPECT_EQ(sys_joutai.sub_state, 42);
    kassen.gamen_button[YASEN_BTN_IIE].pressed = 1;
    Yasen_Taikyaku_Check();
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
    EXPECT_EQ(kassen.gamen_button[YASEN_BTN_IIE].pressed, 0);
    EXPECT_EQ(kassen.yasen_kekka, 0);
    kassen.gamen_button[YASEN_BTN_HAI].pressed = 1;
    kassen.gamen_button[YASEN_BTN_IIE].pressed = 1;
    Yasen_Taikyaku_Check();
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_SIDE1);
    EXPECT_STREQ(kassen.houkoku[0], "御味方、退却いたします");
    EXPECT_EQ(kassen.houkoku_kazu, 1);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubHoukoku);
    EXPECT_EQ(sys_joutai.battle_step, kYasenSubSyuuryou);
    EXPECT_EQ(kassen.gamen_button[YASEN_BTN_HAI].pressed, 0);
    EXPECT_EQ(kassen.gamen_button[YASEN_BTN_IIE].pressed, 0);
}

}  // namespace
