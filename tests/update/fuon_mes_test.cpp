// The messages of the unrest step: every text by kind, the arguments each kind refuses, and the
// text kept for a kind or a role without one.
#include "update/fuon_mes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/fuon_fixture.h"
#include "update/kousin_mes.h"
#include "update_rules/naiou.h"

namespace {

void Name(busho& b, const char* family, const char* given) {
    std::strncpy(b.family_name, family, BUSHO_NAME_LEN);
    std::strncpy(b.given_name, given, BUSHO_NAME_LEN);
}

class FuonMesTest : public ::testing::Test {
protected:
    // House 1 尾張 (head 織田 信長 at 清洲, province 尾張) and house 2 甲斐 (head 武田 信玄 at 府中,
    // province 甲斐); clan 7 斎藤 of house 1 (leader 斎藤 道三 at 稲葉山) with 明智 光秀 (50).
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        Fixture_World_Reset();
        Fixture_Province(0, 0, 10);
        Fixture_Province(1, 10, 20);
        std::strcpy(kuni_table[0].name, "尾張");
        std::strcpy(kuni_table[1].name, "甲斐");
        Fuon_House(1, 0);
        Fuon_House(2, 10, 1);
        std::strcpy(daimyouk_table[1].name, "尾張");
        std::strcpy(daimyouk_table[2].name, "甲斐");
        std::strcpy(siro_table[0].name, "清洲");
        std::strcpy(siro_table[3].name, "稲葉山");
        std::strcpy(siro_table[10].name, "府中");
        Name(busho_table[11], "織田", "信長");
        Name(busho_table[21], "武田", "信玄");
        bushog& clan = Fuon_Clan(7, 1, 70, 3);
        std::strcpy(clan.name, "斎藤");
        Name(busho_table[70], "斎藤", "道三");
        Fixture_Member(7, 50);
        Name(Fixture_General(50, 1, 7), "明智", "光秀");
        sys_joutai.player_house = 1;
        sys_joutai.news_pause = 0;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
    }
    void TearDown() override { plat::headless::reset(); }
};

struct mes_case {
    uint8_t kind, answer;
    int16_t a, b, c, d;
    int8_t player;
    const char* text;
};

// Every text, by kind (and by answer, role, result or whose house it is).
TEST_F(FuonMesTest, Texts) {
    constexpr int16_t R3 = NAIOU_TACHIBA_ITIZOKU_MEMBER;
    constexpr int16_t R4 = NAIOU_TACHIBA_ITIZOKU_TOUSYU;
    const mes_case cases[] = {
        {0, 1, 50, 0, 0, 0, 1,
         "では、許すとみせて討ち取る事にいたします　家中の武将は、殿の決断に喝采いたす事でしょう"},
        {0, 2, 50, 2, 0, 0, 1,
         "では、明智 光秀に、罪は問わないと伝えます　殿の御寛容さに、平伏す事でございましょう"},
        {0, 1, 50, R3, 0, 0, 1, "家中の武将は斎藤攻めの準備をしております　殿の決断に喝采いたすことでしょう"},
        {0, 2, 50, R4, 0, 0, 1,
         "では、明智 光秀に、罪は問わないと伝えます　殿の御寛容さに、ひれふすことでございましょう"},
        {1, 0, 50, 2, 0, 0, 1, "明智 光秀に逃げられました　どうやら甲斐家に逃がれたようです"},
        {1, 0, 50, 1, 0, 1, 1, "明智 光秀が、内応の疑いで追放されました　明智 光秀は当家に逃がれてきました"},
        {1, 0, 50, 2, 1, 2, 1, "明智 光秀を討ち取りました"},
        {1, 0, 50, 1, 1, 0, 1, "明智 光秀が、内応の疑いで討ち取られました"},
        {1, 0, 50, 2, 255, 0, 1, "明智 光秀は、当家との内応をやめました"},
        {1, 0, 50, 1, 255, R4, 1, "明智 光秀は、当家との内応をやめました"},
        {1, 0, 50, 2, 0, R3, 1,
         "明智 光秀は、斎藤 道三のもとに逃げました　斎藤 道三は、甲斐家と通じて、当家に叛逆しております"},
        {1, 0, 50, 1, 0, R3, 1, "明智 光秀が、内応の疑いで追放されました　斎藤一族は、当家に就きました"},
        {1, 0, 50, 2, 1, R3, 1,
         "明智 光秀を討取りました　斎藤 道三は、甲斐家と通じて、当家に叛逆しております"},
        {1, 0, 50, 1, 1, R3, 1, "明智 光秀が、内応の疑いで討ち取られました　斎藤一族は、当家に就きました"},
        {1, 0, 50, 2, 0, R4, 1, "明智 光秀は居城に逃げました　さらに甲斐家と通じて、当家に叛逆しております"},
        {1, 0, 50, 1, 0, R4, 1, "明智 光秀が内応の疑いで追放されました　斎藤一族は、当家に就きました"},
        {1, 0, 50, 2, 1, R4, 1,
         "明智 光秀を討ち取りました　斎藤一族は、斎藤 "
         "道三が当主になりました　甲斐家と通じて、当家に叛逆しております"},
        {1, 0, 50, 1, 1, R4, 1, "明智 光秀が内応の疑いで討ち取られました　斎藤一族は、当家に就きました"},
        {1, 0, 50, 2, 2, R4, 1,
         "明智 "
         "光秀を討ち取りました　斎藤一族は、散り散りになりました　すべての城は、以後、殿の直轄城となります"},
        {1, 0, 50, 1, 2, R4, 1, "明智 光秀が内応の疑いで討ち取られました　斎藤一族は、散り散りになりました"},
        {2, 0, 1, 0, 0, 0, 1, "当家の築城法が進歩しました"},
        {2, 0, 2, 0, 0, 0, 1, "甲斐家の築城法が進歩しました"},
        {3, 0, 7, 3, 0, 0, 1, "斎藤 道三が、稲葉山城で謀反を起こしました"},
        {4, 0, 7, 0, 0, 0, 1, "斎藤 道三の一族が、当家から退去しました"},
        {5, 0, 50, 1, 0, 0, 1, "明智 光秀の一族が、当家から出奔しました"},
        {5, 0, 50, 0, 0, 0, 1, "明智 光秀が、当家から出奔しました"},
        {6, 0, 2, 50, 0, 0, 1,
         "甲斐家で、御家騒動がありました　武田 信玄が、新しい当主になりました　明智 光秀は隠居しました"},
        {7, 0, 2, 0, 0, 0, 1, "甲斐家で、武田 信玄が当主になりました"},
        {8, 0, 2, 1, 0, 0, 1,
         "武田 "
         "信玄が、尾張家の御家乗っ取りに成功しました　尾張家の領地は、ほとんどが甲斐家のものになりました"},
        {9, 0, 7, 1, 1, 0, 1,
         "家臣の斎藤 道三が下克上を起こしました　斎藤軍は、尾張の清洲城に攻撃をかけてきました"},
        {9, 0, 7, 1, 1, 0, 2,
         "尾張家で、斎藤 道三が下克上を起こしました　斎藤軍は、尾張の清洲城に攻撃をかけてきました"},
        {9, 1, 7, 1, 1, 0, 1, "攻め寄せてきた斎藤軍との合戦がはじまりました"},
        {9, 1, 7, 1, 1, 0, 2, "尾張軍が迎え撃って、合戦になっています"},
        {9, 1, 7, 1, 0, 0, 1, "斎藤軍が攻め寄せてきましたが$当家には誰も迎え撃てる者がいません！"},
        {9, 1, 7, 1, 0, 0, 2, "尾張軍は不意をつかれ、城を落とされたようです。"},
        {10, 0, 0, 0, 0, 0, 1, "朝廷の使者には、丁重にお帰りいただきました"},
        {11, 0, 2, 0, 0, 0, 1, "甲斐で、甲斐家が御家再興を果たしました"},
        {12, 0, 2, 3, 0, 0, 1, "尾張の稲葉山城が武田 信玄に奪われました"},
        {14, 0, 7, 1, 0, 0, 1, "斎藤軍を合戦で破りました　下克上は失敗に終わり、斎藤一族は追放されました"},
        {14, 0, 7, 1, 0, 0, 2, "斎藤 道三は合戦に敗れました　斎藤一族は追放されました"},
        {14, 1, 7, 1, 0, 0, 1,
         "尾張軍は敗れ、斎藤 道三が大名になりました　下克上により、尾張家は追放されました"},
        {14, 3, 7, 1, 1, 0, 1,
         "尾張軍は敗れ、斎藤 道三が大名になりました　下克上により、尾張家は滅亡しました"},
        {14, 1, 7, 1, 0, 0, 2, "尾張軍は敗れ、斎藤 道三が大名になりました　尾張家は追放されました"},
        {14, 3, 7, 1, 1, 0, 2, "尾張軍は敗れ、斎藤 道三が大名になりました　尾張家は滅亡しました"},
        {14, 2, 7, 1, 0, 0, 1,
         "斎藤軍の攻撃を防ぎきりました　下克上は失敗に終わり、斎藤一族は追放されました"},
        {14, 2, 7, 1, 0, 0, 2, "斎藤 道三は合戦に敗れました　斎藤一族は追放されました"},
    };
    for (const mes_case& c : cases) {
        SCOPED_TRACE(c.text);
        sys_joutai.player_house = c.player;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        EXPECT_EQ(Fuon_Mes_Disp(c.kind, c.answer, 1, c.a, c.b, c.c, c.d), 0);
        EXPECT_STREQ(kousin_mes, c.text);
    }
}

// Kind 13, a general displaced by a restoration: fled to where he stands now when he was stationed
// at the castle; else moved to his residence when he has one; else fled to his home castle.
TEST_F(FuonMesTest, DisplacedGeneral) {
    busho& b = busho_table[50];
    b.residence = 0;
    b.serving_castle = 10;
    struct busyo_case {
        int16_t stationed;
        int16_t residence;
        const char* text;
    };
    for (const busyo_case c : {busyo_case{1, 0, "稲葉山城にいた明智 光秀が、清洲城に逃げて参りました"},
                               busyo_case{0, 0, "尾張で、明智 光秀は清洲城に居城を移しました"},
                               busyo_case{0, -1, "稲葉山城にいた明智 光秀が、府中城に逃げて参りました"}}) {
        b.residence = c.residence;
        Fuon_Mes_Disp(13, 0, 1, 3, 50, c.stationed, 0);
        EXPECT_STREQ(kousin_mes, c.text);
    }
}

// A missing argument draws nothing and reports the message done at once (kind 1 does not check
// c); a kind, role or result without a text keeps the text drawn before; the clan without a
// leader is named by the marker.
TEST_F(FuonMesTest, RefusedAndKeptTexts) {
    Expect_Hook(kousin_mes_fusei, 5);  // the five refused
    struct fusei_case {
        uint8_t kind;
        int16_t a, b, c, d;
        bool refused;
    };
    for (const fusei_case f : {fusei_case{1, -1, 2, 0, 0, true}, fusei_case{1, 50, -1, 0, 0, true},
                               fusei_case{1, 50, 2, 0, -1, true}, fusei_case{1, 50, 2, -1, 0, false},
                               fusei_case{3, 7, 3, -1, 0, true}, fusei_case{10, 0, 0, 0, -1, true}}) {
        Kousin_Mes_Format("%s", "前");
        const int before = Hook_Calls(kousin_mes_fusei);
        const uint8_t done = Fuon_Mes_Disp(f.kind, 0, 1, f.a, f.b, f.c, f.d);
        EXPECT_EQ(done, f.refused ? 1 : 0) << int{f.kind};
        if (f.refused) {
            EXPECT_EQ(Hook_Calls(kousin_mes_fusei), before + 1);
            EXPECT_STREQ(kousin_mes, "前");
        }
    }
    for (const mes_case& c : {mes_case{15, 0, 1, 1, 1, 1, 1, ""}, mes_case{1, 0, 50, 2, 7, 0, 1, ""},
                              mes_case{1, 0, 50, 2, 0, 5, 1, ""}, mes_case{14, 4, 7, 1, 0, 0, 1, ""},
                              mes_case{0, 3, 50, 0, 0, 0, 1, ""}}) {
        Kousin_Mes_Format("%s", "前の文");
        Fuon_Mes_Disp(c.kind, c.answer, 1, c.a, c.b, c.c, c.d);
        EXPECT_STREQ(kousin_mes, "前の文") << int{c.kind};
    }
    bushog_table[7].leader = BUSHO_NONE;
    Fuon_Mes_Disp(1, 0, 1, 50, 2, NAIOU_KEKKA_UTITORI, NAIOU_TACHIBA_ITIZOKU_TOUSYU);
    EXPECT_EQ(std::string(kousin_mes), std::string("明智 光秀を討ち取りました　斎藤一族は、") +
                                           fuon_mes_tousyu_nasi +
                                           "が当主になりました　甲斐家と通じて、当家に叛逆しております");
}

// With the message-wait flag at 0 a message passes in the frame after it is first drawn; with it
// at 1 it stays 2,000 ms.
TEST_F(FuonMesTest, DisplayTime) {
    plat::headless::set_ms(1000);
    EXPECT_EQ(Fuon_Mes_Disp(10, 0, 1, 0, 0, 0, 0), 0);
    plat::headless::advance_ms(32);
    EXPECT_EQ(Fuon_Mes_Disp(10, 0, 0, 0, 0, 0, 0), 1);
    sys_joutai.news_pause = 1;
    EXPECT_EQ(Fuon_Mes_Disp(10, 0, 1, 0, 0, 0, 0), 0);
    plat::headless::advance_ms(2000);
    EXPECT_EQ(Fuon_Mes_Disp(10, 0, 0, 0, 0, 0, 0), 0);
    plat::headless::advance_ms(1);
    EXPECT_EQ(Fuon_Mes_Disp(10, 0, 0, 0, 0, 0, 0), 1);
}

}  // namespace
