// The shogun's house on small worlds: when it seeks a protector and whom it finds, the castle a
// computer protector grants, the castle the player chooses (and takes back), the change of
// protector, the break with a protector and their bounds.
#include "update/syougunke.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/seiji_event.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "flow/mes_sentaku.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_steps.h"
#include "update/seiji_step.h"

namespace {

constexpr uint32_t kStart = 0x10000000;
constexpr int8_t kSyougun = 100;

class SyougunkeTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Fixture_World_Reset(1560);
        for (siro& s : siro_table)
            s.province = KUNI_NONE;
        Kousin_Jiken_Reset(seiji_joutai);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 9;
        sys.one_time_event = 1;
        seiji_event_bangou = 0;
        // The capital (castles 310 to 313) and a province beyond it (320 to 322), in region 6.
        Fixture_Province(30, 310, 314);
        Fixture_Province(31, 320, 323);
        kuni_table[30].region1 = kuni_table[31].region1 = 6;
        std::memcpy(kuni_table[30].name, "山城", 5);
        // The shogun's house, castle-less, its heir away.
        Fixture_House(kSyougun, 1000, -1);
        Fixture_General(1000, kSyougun, BUSHOG_NONE, MIBUN_TOUSYU).absent = 1;
        Fixture_Heir(kSyougun, 1000);
        Fixture_Heir(kSyougun, 1001);
        busho& heir = Fixture_General(1001, kSyougun, BUSHOG_NONE, MIBUN_YOTUGI);
        heir.absent = 1;
        heir.allegiance_house = kSyougun;
        busho_table[1000].allegiance_house = kSyougun;
        // House 3 rules the capital: castle 310 under its head, main castle 311, direct castles
        // 312 (all its roads inside) and 313 (a road to house 4); house 4 beyond.
        House(3, 311, 5);
        Fixture_Castle(310, 30, 3, 31);
        Fixture_Castle(312, 30, 3, 31).kokudaka = 500;
        Fixture_Castle(313, 30, 3, 31).kokudaka = 100;
        Fixture_Link(312, 311);
        Fixture_Link(313, 320);
        kuni_table[30].dominant_house = 3;
        House(4, 320, 4);
        Fixture_Castle(321, 31, 4, 41).kokudaka = 50;
        for (int16_t c : {310, 311, 312, 313, 320, 321})
            siro_table[c].support = 80;
    }
    void TearDown() override { plat::headless::reset(); }

    static void House(int8_t house, int16_t main, uint8_t rank) {
        const int16_t head = static_cast<int16_t>(10 * house + 1);
        Fixture_House(house, head, main).rank = rank;
        Fixture_General(head, house, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_Heir(house, head);
        Fixture_Castle(main, main < 320 ? 30 : 31, house, head).kokudaka = 10'000;
    }
    static std::vector<std::string> Run(void (*frame)(int) = nullptr) {
        std::vector<std::string> texts;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        for (int f = 0; f < 4000; ++f) {
            if (frame != nullptr)
                frame(f);
            const uint8_t done = Kousin_Seiji_Main();
            if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes))
                texts.push_back(kousin_mes);
            plat::headless::advance_ms(32);
            if (done == 1)
                return texts;
        }
        ADD_FAILURE() << "the step did not end";
        return texts;
    }
};

// The shogun's house seeks a protector only while it holds no castle and has an heir away; never
// the temple sect, never a house at war with it, never one of the far regions.
TEST_F(SyougunkeTest, WhoIsSoughtAsProtector) {
    EXPECT_TRUE(Syougunke_Siro_Check());
    EXPECT_TRUE(SyougunYougo_Hantei());
    EXPECT_EQ(SyougunYougo_Daimyouk_Select(), 3);  // the greater castle value
    Fixture_Castle(322, 31, 4, 41).kokudaka = 100'000;
    EXPECT_EQ(SyougunYougo_Daimyouk_Select(), 4);
    daimyouk_table[4].kankei[kSyougun].kind = KANKEI_KOUSEN;
    EXPECT_EQ(SyougunYougo_Daimyouk_Select(), 3);
    kuni_table[30].region1 = 9;
    EXPECT_EQ(SyougunYougo_Daimyouk_Select(), 255);
    kuni_table[30].region1 = 6;
    // The temple sect may make the search worth it, but is never chosen.
    House(101, 322, 6);
    siro_table[322].kokudaka = 900'000;
    EXPECT_EQ(SyougunYougo_Daimyouk_Select(), 3);

    busho_table[1000].absent = busho_table[1001].absent = 0;
    EXPECT_FALSE(SyougunYougo_Hantei());
    busho_table[1001].absent = 1;
    Fixture_Castle(313, 30, kSyougun, 1000);
    EXPECT_FALSE(Syougunke_Siro_Check());
    siro_table[313].house = 3;
    daimyouk_table[kSyougun].extinct = 1;
    EXPECT_FALSE(Syougunke_Siro_Check());
}

// A protector ruling the capital with castle 310 under its head grants 310; otherwise the first
// pass that finds castles gives the smallest kokudaka: 312 lies wholly inside, 313 does not.
TEST_F(SyougunkeTest, TheCastleAComputerProtectorGrants) {
    EXPECT_EQ(Syougunke_KenjouSiro_Select(3), 310);
    siro_table[310].lord = 32;
    EXPECT_EQ(Syougunke_KenjouSiro_Select(3), 312);
    siro_table[312].rinsetu[0].neighbour = 313;
    siro_table[313].rinsetu[1].neighbour = 312;
    siro_table[313].rinsetu[0].neighbour = 311;  // now 313 touches only its own house too
    EXPECT_EQ(Syougunke_KenjouSiro_Select(3), 313);
    uint8_t under[DAIMYOUK_LIST_MAX];
    Fixture_Kankei(3, 4, KANKEI_SINJUU, KANKEI_MEISYU);
    EXPECT_EQ(Daimyouk_Jyuuzoku_List(under, 3), 1);
    EXPECT_EQ(under[0], 4);
}

// A computer protector takes the shogun's house in at once, without a message.
TEST_F(SyougunkeTest, AComputerProtectorTakesTheShogunIn) {
    daimyouk_table[3].standing = 18;
    Fixture_KankeiPair(3, 7, 240, 0, 50);
    Fixture_House(7, -1, -1);
    Fixture_Kankei(3, 7, KANKEI_SYUSUJI, KANKEI_MEISYU);
    Fixture_KankeiPair(3, 5, 245, 0, 50);
    Fixture_House(5, -1, -1);
    Fixture_Group(60, BUSHOG_TOZAMA, 3, 601);
    Fixture_GroupSlot(60, 3, 3, 240);
    sys.shogunate_counter = 7;
    EXPECT_TRUE(Run().empty());
    const siro& s = siro_table[310];
    EXPECT_EQ(s.house, kSyougun);
    EXPECT_EQ(s.lord, 1000);
    EXPECT_EQ(s.holder_code, 0);
    EXPECT_EQ(s.support, 70);
    EXPECT_EQ(daimyouk_table[kSyougun].main_castle, 310);
    EXPECT_EQ(daimyouk_table[3].standing, 20);
    EXPECT_EQ(daimyouk_table[3].kankei[kSyougun].kind, KANKEI_SYUSUJI);
    EXPECT_EQ(daimyouk_table[kSyougun].kankei[3].kind, KANKEI_MEISYU);
    EXPECT_EQ(daimyouk_table[3].kankei[7].kind, KANKEI_JUUZOKU);
    EXPECT_EQ(daimyouk_table[7].kankei[3].kind, KANKEI_MEISYU);
    EXPECT_EQ(daimyouk_table[3].kankei[5].value, 250);
    EXPECT_EQ(daimyouk_table[5].kankei[3].value, 250);
    EXPECT_EQ(bushog_table[60].house_slots[0].value1, 250);
    EXPECT_EQ(sys.shogunate_counter, 0);
    // The absent head lives at the castle, the heir serves there; both are back.
    EXPECT_EQ(busho_table[1000].absent, 0);
    EXPECT_EQ(busho_table[1000].residence, 310);
    EXPECT_EQ(busho_table[1001].absent, 0);
    EXPECT_EQ(busho_table[1001].serving_castle, 310);
    EXPECT_EQ(busho_table[1001].mibun, MIBUN_YOTUGI);
    // Holding a castle, the shogun's house seeks no other.
    sys.shogunate_counter = 7;
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(sys.shogunate_counter, 7);
}

// The player is asked: Yes, a province, a castle, No at the confirmation (back to the castle
// list), the castle again and Yes. A No to the envoy leaves the shogun's house without a
// protector, and it asks again on a later turn.
TEST_F(SyougunkeTest, ThePlayerChoosesTheCastle) {
    sys_joutai.player_house = 3;
    siro_table[310].lord = 32;  // castle 310 is not the head's: the direct castles are offered
    std::memcpy(siro_table[313].name, "勝竜寺", 7);
    static std::vector<int> bangou;
    bangou.clear();
    struct kotae {
        int8_t ui;
        int8_t step;
        int answer;  // Yes/No, or the row chosen
    };
    static std::vector<kotae> script;
    static size_t next;
    const auto frame = [](int) {
        if (next >= script.size())
            return;
        const kotae& k = script[next];
        if (sys_joutai.meirei_bangou != k.ui || (k.ui == MES_STEP_SENTAKU && siji_sagyou.siji_step != k.step))
            return;
        bangou.push_back(seiji_event_bangou);
        if (k.answer < 0) {
            Mes_Sentaku_Cancel();  // the right button
        } else if (k.ui == MES_STEP_SENTAKU) {
            if (k.step == 0) {
                siji_sagyou.chosen_province = static_cast<uint8_t>(k.answer);
                siji_sagyou.target_house = siji_sagyou.province_list[k.answer];
            } else {
                siji_sagyou.chosen_castle = static_cast<int16_t>(k.answer);
            }
            mes_chosen_item = static_cast<int16_t>(k.answer);
        } else {
            mes_joutai.answer = static_cast<uint8_t>(k.answer);
        }
        ++next;
    };
    // Declined first.
    script = {{MES_STEP_YESNO, 0, MES_KOTAE_IIE}};
    next = 0;
    EXPECT_EQ(Run(frame), std::vector<std::string>{"では、丁重にお断り申し上げます"});
    EXPECT_EQ(next, script.size());
    EXPECT_TRUE(Syougunke_Siro_Check());

    // Then accepted: the castles offered are 312 and 313 in province 30, kokudaka descending.
    script = {{MES_STEP_YESNO, 0, MES_KOTAE_HAI}, {MES_STEP_SENTAKU, 0, 0},
              {MES_STEP_SENTAKU, 1, 1},           {MES_STEP_YESNO + 1, 0, MES_KOTAE_IIE},
              {MES_STEP_SENTAKU, 1, 1},           {MES_STEP_YESNO + 1, 0, MES_KOTAE_HAI}};
    next = 0;
    EXPECT_EQ(Run(frame), (std::vector<std::string>{"では、謹んで将軍家をお迎えいたします",
                                                    "勝竜寺城を将軍家に寄進いたしました"}));
    EXPECT_EQ(next, script.size());
    EXPECT_EQ(siji_sagyou.castle_list[0], 312);
    EXPECT_EQ(siro_table[313].house, kSyougun);
    EXPECT_EQ(daimyouk_table[kSyougun].main_castle, 313);
    EXPECT_EQ(seiji_event_bangou, 0);
    // The castle choice and its confirmation run as political event 9.
    EXPECT_EQ(bangou, (std::vector<int>{0, 0, 9, 9, 9, 9, 9}));

    // The right button at the province choice goes back to the envoy, who may then be refused.
    Fixture_World_Reset(1560);
    SetUp();
    sys_joutai.player_house = 3;
    script = {
        {MES_STEP_YESNO, 0, MES_KOTAE_HAI}, {MES_STEP_SENTAKU, 0, -1}, {MES_STEP_YESNO, 0, MES_KOTAE_IIE}};
    next = 0;
    EXPECT_EQ(Run(frame), (std::vector<std::string>{"では、謹んで将軍家をお迎えいたします",
                                                    "では、丁重にお断り申し上げます"}));
    EXPECT_EQ(next, script.size());
    EXPECT_TRUE(Syougunke_Siro_Check());
    EXPECT_EQ(seiji_event_bangou, 0);
}

// A stronger house takes the shogun over after 20 turns: the old protector gets the shogun's
// castles back and turns hostile; each change of protector restarts the counter.
TEST_F(SyougunkeTest, AStrongerHouseTakesTheShogunOver) {
    SyougunYougo_Exec(3, 310);
    EXPECT_EQ(sys.shogunate_counter, 0);
    Siro_Jouto_Exec(kSyougun, 3, 312);
    daimyouk_table[kSyougun].main_castle = 312;
    sys.shogunate_counter = 21;
    EXPECT_FALSE(SyougunIten_Hantei());  // the protector is the strongest house
    Fixture_Castle(322, 31, 4, 41).kokudaka = 900'000;
    EXPECT_TRUE(SyougunIten_Hantei());
    daimyouk_table[kSyougun].main_castle = 310;
    EXPECT_FALSE(SyougunIten_Hantei());  // seated at the capital's castle
    daimyouk_table[kSyougun].main_castle = 312;
    sys.shogunate_counter = 20;
    EXPECT_FALSE(SyougunIten_Hantei());
    sys.shogunate_counter = 21;
    EXPECT_EQ(SyougunIten_Daimyouk_Select(), 4);
    SyougunIten_Exec(4, 321);
    EXPECT_EQ(siro_table[310].house, 3);
    EXPECT_EQ(siro_table[312].house, 3);
    EXPECT_EQ(siro_table[321].house, kSyougun);
    EXPECT_EQ(daimyouk_table[kSyougun].main_castle, 321);
    EXPECT_EQ(daimyouk_table[kSyougun].kankei[4].kind, KANKEI_MEISYU);
    EXPECT_EQ(daimyouk_table[4].kankei[kSyougun].kind, KANKEI_SYUSUJI);
    EXPECT_EQ(daimyouk_table[kSyougun].kankei[3].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[3].kankei[kSyougun].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[3].kankei[4].act_counter, 100);
    EXPECT_EQ(daimyouk_table[4].kankei[3].act_counter, 100);
    EXPECT_EQ(sys.shogunate_counter, 0);
}

// The shogun leaves a protector the realm has turned against; the protector loses standing and
// goodwill, within their bounds.
TEST_F(SyougunkeTest, TheShogunLeavesAnOutlawedProtector) {
    SyougunYougo_Exec(3, 310);
    daimyouk_table[3].standing = 3;
    Fixture_KankeiPair(3, 4, 10, 240, 50);
    sys.shogunate_counter = 30;
    EXPECT_EQ(SyougunKyohi_Hantei(), 255);
    kousin_sinkou.haou_table[6] = 3;
    EXPECT_EQ(SyougunKyohi_Hantei(), 3);
    SyougunKyohi_Exec(3);
    EXPECT_EQ(daimyouk_table[3].standing, 0);
    EXPECT_EQ(daimyouk_table[3].kankei[4].value, 0);
    EXPECT_EQ(daimyouk_table[4].kankei[3].value, 0);
    EXPECT_EQ(daimyouk_table[3].kankei[kSyougun].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[kSyougun].kankei[3].act_counter, 100);
    EXPECT_EQ(SyougunKyohi_Hantei(), 255);  // no protector any more
    EXPECT_EQ(sys.shogunate_counter, 0);
    // The punitive order's standing with the shogunate stops at 1000.
    daimyouk_table[4].shogunate_favour = 980;
    Tuitou_Exec(4);
    EXPECT_EQ(daimyouk_table[4].shogunate_favour, 1000);
}

// A punitive order that no house joins: the realm's slot stands empty again, its target none; the
// protector's standing with the shogunate still rises by 40.
TEST_F(SyougunkeTest, APunitiveOrderNobodyJoins) {
    SyougunYougo_Exec(3, 310);
    // House 3's castles touch no other house by road: no coalition can gather against it.
    for (int16_t c : {313, 320})
        for (auto& r : siro_table[c].rinsetu)
            r.neighbour = SIRO_NONE;
    // The temple sect, which joins against the realm's hegemon unless allied with him, is his ally.
    daimyouk_table[3].kankei[DAIMYOUK_JISYA].kind = KANKEI_DOUMEI;
    daimyouk_table[DAIMYOUK_JISYA].kankei[3].kind = KANKEI_DOUMEI;
    kousin_sinkou.haou_table[0] = 255;
    daimyouk_table[3].shogunate_favour = 10;
    Tuitou_Exec(3);
    EXPECT_EQ(kousin_sinkou.haou_table[0], 255);
    EXPECT_EQ(sys.coalition[0], 0);
    EXPECT_EQ(sys.coalition_age[0], -1);
    EXPECT_EQ(daimyouk_table[3].shogunate_favour, 50);
    for (const daimyouk& h : daimyouk_table)
        EXPECT_EQ(h.taikou[0].member, 0);
}

// The punitive order against the protector's enemies forms the realm's coalition around him: slot 0
// active from age 0, the protector its entry, his neighbour a member; his standing with the
// shogunate rises by 40 to at most 1000.
TEST_F(SyougunkeTest, APunitiveOrderFormsTheRealmCoalition) {
    SyougunYougo_Exec(3, 310);
    daimyouk_table[3].shogunate_favour = 980;
    Tuitou_Exec(3);
    EXPECT_EQ(kousin_sinkou.haou_table[0], 3);
    EXPECT_EQ(sys.coalition[0], 1);
    EXPECT_EQ(sys.coalition_age[0], 0);
    EXPECT_EQ(daimyouk_table[4].taikou[0].hegemon, 3);
    EXPECT_EQ(daimyouk_table[4].taikou[0].member, 1);
    EXPECT_EQ(daimyouk_table[3].shogunate_favour, 1000);
}

}  // namespace
