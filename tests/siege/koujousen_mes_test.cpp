// The siege's message line as its builders give it, byte for byte: the action results, the
// questions, the surrender prompts, the outcomes, the retreat results and the recruit list.
#include "siege/koujousen_mes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/gamen_work.h"
#include "core/koujousen.h"
#include "core/siji_kouho.h"
#include "data/syuukei_busho.h"
#include "support/koujousen_world.h"

namespace {

// SetUp gives each side one unit and a commander and names house kMamori. It also sets a 16-byte
// garrison name with no NUL, last turn 5, turn 2 and no defending group.
class KoujouMesTest : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        Names_Set();
        Name(daimyouk_table[kMamori].name, "上杉");
        std::memcpy(kassen.syubihei_mei, "岩櫃城守備兵岩櫃", 16);  // all 16 bytes, no NUL
        // Last turn 5 supplies the 5 in the [全5ターン] prefix of the surrender prompts.
        kassen.saisyuu_turn = 5;
        kassen.turn = 2;
        // With no group, the surrender prompt names the house, or 独立勢力 for house 255, unless a
        // case sets a group.
        kassen.bougyo_group = -1;
        Butai(0, 0, 11);
        Butai(1, 0, kTaisyou);
        kassen.soudaisyou[0] = 11;
        kassen.soudaisyou[1] = kTaisyou;
        // Both acting units are index 0, so the action lines name side 0's unit 0 (general 11 or
        // the garrison) and side 1's kTaisyou.
        siji_sagyou.kougeki_butai = 0;
        siji_sagyou.bougyo_butai = 0;
        gamen_work.dialog_phase = 0;
    }
    // The player defends: side 1 attacks, side 0 holds the castle.
    static void Mamori() {
        kassen.sikou_kougeki = 1;
        kassen.kougeki_ke = kMamori;
        kassen.bougyo_ke = kSeme;
    }
};

// How side 0's first unit stands after a bout.
enum class Joutai : uint8_t {
    Buji,
    Haisou,
    SibouZenmetu,
    // Unlike SibouZenmetu, general 11 stays alive here, and that selects the 寄騎武将 line.
    YorikiZenmetu,
    Syubihei,
    SyubiheiHaisou,
    SyubiheiZenmetu
};

TEST_F(KoujouMesTest, ActionResultLines) {
    // action picks the family of lines, s picks the viewpoint (1 after Mamori), phase becomes
    // siji_step, u is side 0's unit 0, and fort with fort_level sets up a fort fight at castle
    // kSiro.
    struct Case {
        uint8_t action;
        uint8_t s;
        int8_t phase;
        Joutai u;
        bool totugeki;
        bool fort;
        uint8_t fort_level;
        const char* text;
        bool apart;  // at (520, 390) in the list font
    } const cases[] = {
        {1, 0, 0, Joutai::Buji, true, false, 0, "敵の武将達は城に火を放ち、突撃してまいりました！", false},
        {1, 1, 1, Joutai::Syubihei, true, false, 0, "敵の武将達は城に火を放ち、突撃してまいりました！",
         false},
        {1, 0, 0, Joutai::Buji, false, false, 0, "武田信玄が強襲を行いました", false},
        {1, 0, 1, Joutai::SibouZenmetu, false, false, 0, "武田信玄が討死にいたしました", false},
        {1, 0, 1, Joutai::YorikiZenmetu, false, false, 0, "武田信玄の寄騎武将が討死にいたしました", false},
        {1, 0, 1, Joutai::Haisou, false, false, 0, "武田信玄が敗走いたしました", false},
        {1, 0, 1, Joutai::Buji, false, false, 0, "武田信玄が強襲を行いました", false},
        {1, 1, 0, Joutai::Buji, false, false, 0, "真田幸隆が強襲してまいりました", false},
        {1, 1, 1, Joutai::Buji, false, false, 0, "武田信玄が強襲を迎え撃ちました", false},
        {1, 1, 1, Joutai::Syubihei, false, false, 0, "岩櫃城守備兵岩櫃が強襲を迎え撃ちました", false},
        {1, 1, 1, Joutai::SyubiheiZenmetu, false, false, 0,
         "岩櫃城守備兵岩櫃が強襲を迎え撃ち全滅いたしました", false},
        {1, 1, 1, Joutai::SyubiheiHaisou, false, false, 0, "岩櫃城守備兵岩櫃が強襲を迎え撃ち敗走いたしました",
         false},
        {1, 1, 1, Joutai::SibouZenmetu, false, false, 0, "武田信玄が強襲を迎え撃ち討死にいたしました", false},
        {1, 1, 1, Joutai::YorikiZenmetu, false, false, 0,
         "武田信玄の寄騎武将が強襲を迎え撃ち討死にいたしました", false},
        {1, 1, 1, Joutai::Haisou, false, false, 0, "武田信玄が強襲を迎え撃ち敗走いたしました", false},
        {1, 1, 2, Joutai::Buji, false, false, 0, "", false},
        {2, 0, 0, Joutai::Buji, false, false, 0, "敵城を包囲いたします", false},
        {2, 0, 1, Joutai::Buji, false, false, 0, "兵糧が減少したようです", false},
        {2, 0, 1, Joutai::Buji, false, true, 4, "付城レベルが減少しました", false},
        {2, 0, 3, Joutai::Buji, false, false, 0, "包囲に失敗しました", false},
        {2, 1, 0, Joutai::Buji, false, false, 0, "寄せ手から包囲されております", false},
        {2, 1, 1, Joutai::Buji, false, true, 4, "付城レベルが減少しました", false},
        {2, 1, -1, Joutai::Buji, false, false, 0, "包囲に失敗したようです", false},
        {3, 0, 0, Joutai::Buji, false, false, 0, "計略を行います", false},
        {3, 0, 1, Joutai::Buji, false, false, 0, "御味方の計略により兵糧が減少したようです", false},
        {3, 0, 1, Joutai::Buji, false, true, 4, "計略を行い付城レベル減少したようです", false},
        {3, 0, 1, Joutai::Buji, false, true, 0, "計略を行い兵糧が減少したようです", false},
        {3, 0, 2, Joutai::Buji, false, false, 0, "計略に失敗しました", false},
        {3, 0, 3, Joutai::Buji, false, false, 0,
         "御味方の計略により兵糧が減少したようです。更に、城郭が破壊されたようです", false},
        {3, 0, 4, Joutai::Buji, false, false, 0, "御味方の計略により城郭が破壊されたようです", false},
        {3, 0, 5, Joutai::Buji, false, false, 0,
         "御味方の計略により兵糧が減少したようです。更に、敵兵が逃亡しています", false},
        {3, 0, 6, Joutai::Buji, false, false, 0, "御味方の計略により敵兵が逃亡しています", false},
        {3, 0, 7, Joutai::Buji, false, false, 0, "御味方の計略により兵糧が大幅に減少したようです", false},
        {3, 0, 8, Joutai::Buji, false, false, 0, "御味方の計略により兵糧が減少したようです", false},
        {3, 0, 9, Joutai::Buji, false, false, 0, "", false},
        {3, 1, 0, Joutai::Buji, false, false, 0, "寄せ手から計略を受けました", false},
        {3, 1, 1, Joutai::Buji, false, false, 0, "寄せ手の計略により兵糧が減少したようです", false},
        {3, 1, 1, Joutai::Buji, false, true, 4, "計略を行い付城レベルが減少したようです", true},
        {3, 1, 1, Joutai::Buji, false, true, 0, "兵糧が減少したようです", true},
        {3, 1, 2, Joutai::Buji, false, false, 0, "寄せ手は計略に失敗した模様です", false},
        {3, 1, 3, Joutai::Buji, false, false, 0,
         "寄せ手の計略により兵糧が減少しました。更に、城郭が破壊されました", false},
        {3, 1, 4, Joutai::Buji, false, false, 0, "寄せ手の計略により城郭が破壊されました", false},
        {3, 1, 5, Joutai::Buji, false, false, 0,
         "寄せ手の計略により兵糧が減少しました。更に、兵が逃亡しております", false},
        {3, 1, 6, Joutai::Buji, false, false, 0, "寄せ手の計略により兵が逃亡しております", false},
        {3, 1, 7, Joutai::Buji, false, false, 0, "寄せ手の計略により兵糧が大幅に減少しました", false},
        {3, 1, 8, Joutai::Buji, false, false, 0, "寄せ手の計略により兵糧が減少しました", false},
        {4, 0, 3, Joutai::Buji, false, false, 0, "付城を普請します", false},
        {4, 1, 0, Joutai::Buji, false, false, 0, "寄せ手が付城を普請しております", false},
        {5, 0, 0, Joutai::Buji, false, false, 0, "御味方、退却いたします", false},
        {5, 1, 1, Joutai::Buji, false, false, 0, "寄せ手、退却いたしました", false},
        {0, 0, 0, Joutai::Buji, false, false, 0, "", false},
    };
    // Empty texts come from action 0, from s 1's assault at phase 2 and from s 0's stratagem at
    // phase 9; s 1's failed encirclement uses phase -1.
    for (const Case& c : cases) {
        Again();
        if (c.s == 1)
            Mamori();
        kassen.koujousen_koudou = c.action;
        siji_sagyou.siji_step = c.phase;
        // A case without a charge sets mode 1, not 0. Mode 2 gives action 1 the charge line
        // whatever the unit's state or side.
        map_gamen.totugeki_mode = c.totugeki ? 2 : 1;
        kassen.tukejiro_sen = c.fort ? 1 : 0;
        // In a fort fight, fort level 4 selects the fort-level line and level 0 the provisions
        // line, as the action 3 rows show.
        siro_table[kSiro].siege_fort_level = c.fort_level;
        kassen_butai& b = kassen.side[0].butai[0];
        const bool syubihei =
            c.u == Joutai::Syubihei || c.u == Joutai::SyubiheiHaisou || c.u == Joutai::SyubiheiZenmetu;
        if (syubihei)
            b.busyo = kKassenSyubihei;
        // Every state except Buji and Syubihei sets haisou, so the wiped states count as routed
        // too; zenmetu marks only the three wiped states.
        b.haisou = c.u == Joutai::Buji || c.u == Joutai::Syubihei ? 0 : 1;
        b.zenmetu =
            c.u == Joutai::SibouZenmetu || c.u == Joutai::YorikiZenmetu || c.u == Joutai::SyubiheiZenmetu ? 1
                                                                                                          : 0;
        // Only SibouZenmetu marks general 11 dead, and that is its sole difference from
        // YorikiZenmetu.
        busho_table[11].dead = c.u == Joutai::SibouZenmetu ? 1 : 0;
        koujou_mes m;
        Koujousen_KoudouMes_Get(m);
        SCOPED_TRACE(std::to_string(c.action) + " s " + std::to_string(c.s) + " phase " +
                     std::to_string(c.phase));
        EXPECT_STREQ(m.text, c.text);
        // Only the two s 1 stratagem lines of a fort fight at phase 1 sit apart at (520, 390) in
        // font 2. Every other line, empty ones included, sits at (8, 580) in font 1.
        EXPECT_EQ(m.x, c.apart ? 520 : 8);
        EXPECT_EQ(m.y, c.apart ? 390 : 580);
        EXPECT_EQ(m.font, c.apart ? 2 : 1);
    }
}

// No acting unit to name (a bout without an attacker): nothing is drawn.
TEST_F(KoujouMesTest, AssaultLineWithoutItsUnitDrawsNothing) {
    kassen.koujousen_koudou = 1;
    siji_sagyou.siji_step = 0;
    // -1, index 5 where no unit was set up, and 13 all leave the assault line with no unit to
    // name.
    for (const int16_t unit : {int16_t{-1}, int16_t{5}, int16_t{13}}) {
        siji_sagyou.kougeki_butai = unit;
        koujou_mes m;
        Koujousen_KoudouMes_Get(m);
        EXPECT_STREQ(m.text, "") << unit;
    }
}

TEST_F(KoujouMesTest, LastTurnAndQuestions) {
    koujou_mes m;
    Koujousen_SaisyuuTurnMes_Get(m);
    EXPECT_STREQ(m.text, "最終ターン");
    struct Case {
        uint8_t action;
        const char* text;
    } const cases[] = {{4, "付城を行いますか？"}, {5, "退却しますか？"}, {0, "退却しますか？"}};
    for (const Case& c : cases) {
        kassen.koujousen_koudou = c.action;
        Koujousen_KakuninMes_Get(m);
        EXPECT_STREQ(m.text, c.text) << int{c.action};
        EXPECT_EQ(m.x, 8);
        EXPECT_EQ(m.y, 580);
    }
}

TEST_F(KoujouMesTest, SurrenderAndNegotiationPrompts) {
    // Turn 0 is the offer before the siege, turn 2 the garrison's plea to leave, and turn 3 with s
    // 1 the refused negotiation. Totugeki mode 2 drops the [全5ターン] prefix, and for house 255 a set
    // group names a general instead of 独立勢力.
    struct Case {
        uint8_t turn;
        uint8_t s;
        bool totugeki;
        uint8_t ke;
        int16_t group;
        const char* text;
    } const cases[] = {
        {0, 0, false, kMamori, -1,
         "[全5ターン]城攻めの前に、上杉家が、従属を申し込んで参りました。受け入れますか？"},
        // The house comes first even where a group holds the castle too.
        {0, 0, false, kMamori, kGroup,
         "[全5ターン]城攻めの前に、上杉家が、従属を申し込んで参りました。受け入れますか？"},
        {0, 0, false, 255, -1, "[全5ターン]城攻めの前に、独立勢力が降参して参りました。受け入れますか？"},
        {0, 0, false, 255, kGroup, "[全5ターン]城攻めの前に、真田幸隆が降参して参りました。受け入れますか？"},
        {0, 0, true, 255, -1, "独立勢力が降参して参りました。受け入れますか？"},
        {2, 0, false, kMamori, -1,
         "[全5ターン]"
         "岩櫃城に篭城した敵の武将達が、城を開け渡すので逃がしてくれと申しております。受け入れますか？"},
        {2, 0, true, kMamori, -1,
         "岩櫃城に篭城した敵の武将達が、城を開け渡すので逃がしてくれと申しております。受け入れますか？"},
        {3, 1, false, kSeme, -1, "開城交渉しましたが、敵が断って参りました"},
    };
    for (const Case& c : cases) {
        Again();
        if (c.s == 1)
            Mamori();
        kassen.turn = c.turn;
        kassen.bougyo_ke = c.ke;
        kassen.bougyo_group = c.group;
        map_gamen.totugeki_mode = c.totugeki ? 2 : 0;
        koujou_mes m;
        Koujousen_KousanMes_Get(m);
        EXPECT_STREQ(m.text, c.text) << int{c.turn} << " " << int{c.s} << " " << int{c.ke} << " " << c.group;
    }
}

// How the two sides stand for the outcome's side tests.
enum class Sides : uint8_t {
    Both,        // both hold usable units: the tests answer 0
    Side0Out,    // side 0 all out: both tests answer 1
    Side1Out,    // side 1 all out: both tests answer 2
    FortBroken,  // the siege fort's level above the castle's in a fort fight: test 0 answers 2, test 1
                 // answers 1
};

TEST_F(KoujouMesTest, OutcomeMessages) {
    // code is the dialog phase that picks the outcome, and own makes kSeme the attacking house.
    // level and hyourou are castle kSiro's, while gozume and step default to 0 and only code 16
    // cases set them.
    struct Case {
        uint8_t code;
        uint8_t s;
        bool own;  // the player's siege (his house attacks)
        bool fort;
        bool totugeki;
        uint8_t level;
        uint32_t hyourou;
        Sides sides;
        const char* text;
        uint8_t gozume = 0;
        int8_t step = 0;
    } const cases[] = {
        {0, 1, false, false, false, 0, 500, Sides::Both, "岩櫃城は落城しました"},
        {0, 1, false, false, false, 5, 0, Sides::Both, "岩櫃城は落城しました"},
        {0, 1, false, false, false, 5, 500, Sides::Both, "寄せ手が退却しております"},
        // The player defends: his castle falls with side 0; the attackers routed, it held.
        {0, 1, false, false, false, 5, 500, Sides::Side1Out, "寄せ手が退却しております"},
        {0, 1, false, false, false, 5, 500, Sides::Side0Out, "岩櫃城は落城しました"},
        {0, 0, true, false, false, 5, 500, Sides::Both, "御味方が退却しております"},
        {0, 0, false, false, false, 5, 500, Sides::Both, "岩櫃城は落城しました"},
        {1, 0, true, false, false, 5, 500, Sides::Side1Out, "岩櫃城は落城しました"},
        {1, 0, true, false, false, 5, 500, Sides::Side0Out, "御味方が退却しております"},
        {1, 1, false, false, false, 5, 500, Sides::Side0Out, "岩櫃城は落城しました"},
        {1, 1, false, false, false, 5, 500, Sides::Side1Out, "寄せ手が退却しております"},
        // Both tests true: only the retreat's line.
        {1, 0, true, true, false, 5, 500, Sides::FortBroken, "御味方が退却しております"},
        {1, 1, false, true, false, 5, 500, Sides::FortBroken, "寄せ手が退却しております"},
        {1, 0, true, false, false, 5, 500, Sides::Both, "日没のため決着が付きませんでした"},
        {2, 0, true, true, true, 5, 500, Sides::Both, "強襲により付城守備兵が全滅しました"},
        {2, 0, true, false, true, 5, 500, Sides::Both, "最終突撃より防御武将が全滅しました"},
        {2, 0, true, false, false, 5, 500, Sides::Both, "強襲により防御武将が全滅しました"},
        {3, 0, true, true, false, 5, 500, Sides::Both, "計略により付城守備兵が全滅しました"},
        {3, 0, true, false, false, 5, 500, Sides::Both, "計略により防御武将が全滅しました"},
        {4, 0, true, true, false, 5, 500, Sides::Both, "強襲により付城を破壊しました"},
        {4, 0, true, false, false, 5, 500, Sides::Both, "強襲により落城しました"},
        {5, 0, true, true, false, 5, 500, Sides::Both, "計略により付城を破壊しました"},
        {5, 0, true, false, false, 5, 500, Sides::Both, "計略により落城しました"},
        {6, 0, true, false, false, 5, 500, Sides::Both, "包囲により兵糧が尽きしました"},
        {6, 0, true, true, false, 5, 500, Sides::Both, "包囲により付城を破壊しました"},
        {7, 0, true, false, false, 5, 500, Sides::Both, "計略により兵糧が尽きしました"},
        {7, 0, true, true, false, 5, 500, Sides::Both, "計略により付城を破壊しました"},
        {8, 0, true, false, false, 5, 500, Sides::Both, "付城の普請、終了いたしました"},
        {8, 1, false, false, false, 5, 500, Sides::Both, "付城を普請されました"},
        {9, 1, false, false, false, 5, 500, Sides::Both, "寄せ手が退却しております"},
        {9, 0, true, false, false, 5, 500, Sides::Both, "御味方が退却しております"},
        {9, 0, false, false, false, 5, 500, Sides::Both, "寄せ手が退却しております"},
        {10, 0, true, false, false, 5, 500, Sides::Both, "攻撃武将が後詰で敗北しました"},
        {11, 0, true, false, false, 5, 500, Sides::Both, "攻撃武将が後詰で勝利しました"},
        {12, 0, true, false, false, 5, 500, Sides::Both, "後詰で引き分けになりました"},
        {15, 0, true, false, false, 5, 500, Sides::Both, "降参を承知しました"},
        {16, 0, true, false, true, 0, 0, Sides::Both, "後詰が敗北したため開城しました", 1},
        {16, 0, true, false, true, 5, 500, Sides::Both, "最終突撃より御味方武将が全滅しました", 0, 'R'},
        {16, 0, true, false, true, 5, 0, Sides::Both, "落城しました", 0, 'S'},
        {16, 0, true, false, false, 0, 0, Sides::Both, "落城しました"},
        {16, 0, true, false, false, 5, 0, Sides::Both, "岩櫃城の兵糧が尽きました"},
        {16, 1, false, false, false, 5, 0, Sides::Both, "落城しました"},
        {16, 0, true, false, false, 5, 500, Sides::Both, "落城しました"},
        {25, 0, true, true, false, 5, 500, Sides::Both, "付城を破壊しました"},
        {99, 0, true, true, false, 5, 500, Sides::Both, "後詰の軍に敗北したため、付城を普請できませんでした"},
        {99, 1, false, true, false, 5, 500, Sides::Both, "寄せ手が退却しております"},
        {13, 0, true, false, false, 5, 500, Sides::Both, ""},
    };
    // For s 1, code 0 falls back on the castle: level 0 or provisions 0 means it fell; otherwise
    // the attackers retreat unless side 0 is out. Code 16 checks the relief loss first (gozume 1),
    // then steps 'R' and 'S', then level 0; empty provisions give their own line only for s 0.
    // Code 99 differs by side, and code 13 gives an empty line.
    for (const Case& c : cases) {
        Again();
        if (c.s == 1)
            Mamori();
        // No s 1 case sets own, so this keeps Mamori's kMamori as the attacking house.
        kassen.kougeki_ke = c.own ? kSeme : kMamori;
        if (c.s == 1)
            sys_joutai.player_house = kSeme;
        gamen_work.dialog_phase = c.code;
        kassen.tukejiro_sen = c.fort ? 1 : 0;
        kassen.gozume_sen = c.gozume;
        sys_joutai.meirei_bangou = c.step;
        map_gamen.totugeki_mode = c.totugeki ? 2 : 0;
        siro_table[kSiro].level = c.level;
        siro_table[kSiro].provisions = static_cast<int32_t>(c.hyourou);
        // Fort level 9 exceeds the castle level 5 of the FortBroken rows; otherwise the fort stays
        // at 0.
        siro_table[kSiro].siege_fort_level = c.sides == Sides::FortBroken ? 9 : 0;
        // Each side gets a second unit, so a side counts as all out only when both of its units
        // are routed, as set just below.
        Butai(0, 1, 12);
        Butai(1, 1, kJousyu);
        if (c.sides == Sides::Side0Out)
            kassen.side[0].butai[0].haisou = kassen.side[0].butai[1].haisou = 1;
        if (c.sides == Sides::Side1Out)
            kassen.side[1].butai[0].haisou = kassen.side[1].butai[1].haisou = 1;
        koujou_mes m;
        Koujousen_KekkaMes_Get(m);
        EXPECT_STREQ(m.text, c.text) << "code " << int{c.code} << " s " << int{c.s} << " level "
                                     << int{c.level} << " provisions " << c.hyourou << " sides "
                                     << static_cast<int>(c.sides);
    }
}

TEST_F(KoujouMesTest, RetreatResultOfTheEntryOnShow) {
    // There are four entries, generals 20 to 23, each with plot_target equal to its index, and
    // hyouji_step picks the entry on show.
    siji_kouho.general_count = 4;
    for (int16_t i = 0; i < 4; ++i) {
        siji_kouho.generals[i] = static_cast<int16_t>(20 + i);
        siji_kouho.plot_target[i] = static_cast<uint8_t>(i);
    }
    Name(busho_table[21].family_name, "長宗我部");  // 8 bytes, no NUL
    Name(busho_table[21].given_name, "元親");
    struct Case {
        int16_t step;
        const char* text;
    } const cases[] = {
        {0, "武田信玄は切腹しました"},
        {1, "長宗我部元親は退却しました"},
        {2, "武田信玄は逃亡しました"},
        {3, ""},
        {4, ""},
        {-1, ""},
    };
    // Steps 0 to 2 give the three result lines; step 3 (target 3) gives none, and 4 and -1 fall
    // outside the four entries. Entries other than 21 keep the shared 武田信玄 name.
    for (const Case& c : cases) {
        kassen.hyouji_step = c.step;
        koujou_mes m;
        Koujousen_TaikyakuKekkaMes_Get(m);
        EXPECT_STREQ(m.text, c.text) << c.step;
    }
}

TEST_F(KoujouMesTest, RecruitListRowsGradesAndPrompt) {
    constexpr int kKazu = 13;
    siji_sagyou.busyo_kazu = kKazu;
    for (int e = 0; e < kKazu; ++e) {
        // Entries 0 to 9 cycle through generals 11, 12 and 13, and entries 10 to 12 are generals
        // 30 to 32.
        siji_sagyou.busyo_list[e] = static_cast<int16_t>(e < 10 ? 11 + e % 3 : 20 + e);
        // Grades run e % 7, and kHyouka shows both 5 and 6 as Ｆ.
        kousan_touyou.hyouka[e] = static_cast<uint8_t>(e % 7);
        siji_sagyou.gyou_sentaku[e] = 0;
    }
    // Entry 3, not row 3, is selected, so with top 1 it shows red on row 2.
    siji_sagyou.gyou_sentaku[3] = 1;
    busho_table[11].valour = 210;
    busho_table[11].grade_valour = 0;
    // grade_valour 0 shows valour as a letter; grade_strategy 255 shows the figure, so strategy 64
    // appears as " 6".
    busho_table[11].grade_strategy = 255;
    busho_table[11].strategy = 64;
    busho_table[11].rank = 3;
    static constexpr const char* kHyouka[7] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｆ"};
    for (const int16_t top : {int16_t{0}, int16_t{1}, int16_t{5}}) {
        siji_sagyou.busyo_top = top;
        int shown = 0;
        // The builder answers false for rows beyond the list's end or past the twelfth row, and
        // the rows it does fill sit 20 apart from y 202.
        for (int row = 0; row < 13; ++row) {
            koujou_touyou_gyou r;
            if (!Koujousen_TouyouGyou_Get(row, r))
                continue;
            ++shown;
            const int e = top + row;
            SCOPED_TRACE("top " + std::to_string(top) + " row " + std::to_string(row));
            EXPECT_EQ(r.y, 202 + 20 * row);
            EXPECT_STREQ(r.hyouka, kHyouka[e % 7]);
            EXPECT_EQ(r.aka, e == 3);
            const int16_t g = siji_sagyou.busyo_list[e];
            // Age is checked against Busyo_Nenrei_Get rather than against a fixed number.
            EXPECT_EQ(std::stoi(r.nenrei), Busyo_Nenrei_Get(g));
            if (g == 11) {
                EXPECT_STREQ(r.mei, "武田信玄");
                EXPECT_STREQ(r.nouryoku[0], "Ａ");
                EXPECT_STREQ(r.nouryoku[2], " 6");
                EXPECT_STREQ(r.lv, " 3");
            }
        }
        // At most 12 rows show: top 0 and top 1 leave 13 and 12 entries and both show 12, while
        // top 5 leaves 8 and shows 8.
        EXPECT_EQ(shown, std::min(12, kKazu - top)) << top;
    }
    koujou_mes m;
    Koujousen_TouyouMes_Get(m);
    EXPECT_STREQ(m.text, "降参して参りました。登用する武将を選択して下さい");
}

}  // namespace
