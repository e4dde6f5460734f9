// The harvest aid: who asks and for how much, the answers' effects and draws, the computer houses'
// answers, and the player's requests walked one prompt at a time.
#include "update/kyuujutu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/mes_joutai.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_daimyouk.h"
#include "update/kousin_mes.h"
#include "update_rules/daimyouk_syuusi.h"

namespace {

constexpr int8_t kPlayer = 1;
constexpr int8_t kCpu = 2;

class KyuujutuTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(0x10000000);
        Fixture_World_Reset();
        Fixture_Province(0, 0, 40);
        for (int8_t house : {kPlayer, kCpu}) {
            const int16_t head = static_cast<int16_t>(10 * house + 1);
            Fixture_House(house, head, -1);
            Fixture_General(head, house, BUSHOG_NONE, MIBUN_TOUSYU);
            Fixture_Heir(house, head);
        }
        sys_joutai.player_house = kPlayer;
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys.turn = SYUUSI_NENKAN_TURN;
        Kousin_Jiken_Reset(daimyouk_jiken);
        plat::rand_seed(3);
    }
    void TearDown() override { plat::headless::reset(); }

    // A general of the house and standing, lord of a castle of the kokudaka and harvest rate.
    static busho& Asker(int16_t id, int8_t house, int16_t castle, int32_t kokudaka, uint8_t harvest,
                        int8_t mibun = MIBUN_KAROU) {
        busho& b = Fixture_General(id, house, BUSHOG_NONE, mibun);
        b.residence = castle;
        b.soldier_limit = 3'000;
        b.troop_quality = 90;
        b.loyalty = 100;
        b.loyalty_ceiling = 100;
        std::memcpy(b.family_name, "武田", 5);
        const std::string given = std::to_string(id);
        std::memcpy(b.given_name, given.c_str(), given.size() + 1);
        siro& s = Fixture_Castle(castle, 0, house, id);
        s.kokudaka = kokudaka;
        s.harvest_rate = harvest;
        return b;
    }
};

// A harvest of 80 % asks, 81 % does not; the amount is four tenths of the shortfall, rounded up;
// without aid the general keeps the harvest's share of his soldier limit (at least half) and
// training.
TEST_F(KyuujutuTest, WhoAsksAndForHowMuch) {
    struct hantei_case {
        int32_t kokudaka;
        uint8_t harvest;
        int result;
        int32_t amount;
        uint16_t limit;
        uint8_t training;
    };
    for (const hantei_case& c :
         {hantei_case{10'000, 80, 1, 800, 2'400, 72}, hantei_case{10'000, 81, 0, 0, 0, 0},
          hantei_case{10'000, 40, 1, 3'000, 1'500, 36}, hantei_case{100, 0, 1, 40, 1'500, 0},
          hantei_case{0, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.kokudaka);
        Asker(30, kPlayer, 5, c.kokudaka, c.harvest);
        kyuujutu_youkyuu r;
        EXPECT_EQ(Kyuujutu_Hantei(30, r), c.result);
        if (c.result == 1) {
            EXPECT_EQ(r.general, 30);
            EXPECT_EQ(r.amount, c.amount);
            EXPECT_EQ(r.soldier_limit, c.limit);
            EXPECT_EQ(r.training, c.training);
        }
    }
    // Two castles count together: 20,000 at 90 % and 10,000 at 60 % make 80 %.
    Asker(30, kPlayer, 5, 20'000, 90);
    siro& second = Fixture_Castle(6, 0, kPlayer, 30);
    second.kokudaka = 10'000;
    second.harvest_rate = 60;
    kyuujutu_youkyuu r;
    EXPECT_EQ(Kyuujutu_Hantei(30, r), 1);
    EXPECT_EQ(r.amount, 3'000);  // (30,000 - 24,000) x 0.4 = 2,400
    // A general who is lord of nothing asks for nothing.
    Fixture_General(31, kPlayer, BUSHOG_NONE, MIBUN_KAROU);
    EXPECT_EQ(Kyuujutu_Hantei(31, r), 0);
}

TEST_F(KyuujutuTest, AmountsRoundUp) {
    const uint32_t cases[][2] = {{0, 10},        {7, 10},
                                 {9, 10},        {10, 10},
                                 {45, 50},       {99, 100},
                                 {100, 100},     {450, 500},
                                 {400, 400},     {999, 1'000},
                                 {1'000, 1'000}, {4'500, 5'000},
                                 {4'001, 5'000}, {4'294'967'295u, 4'294'967'000u}};
    for (const auto& c : cases)
        EXPECT_EQ(Kyuujutu_Gaku_Marume(c[0]), c[1]) << c[0];
}

// Aid: the house pays, the mark is cleared, loyalty rises by a draw / 5 and then its target by a
// draw / 10. Refusal: the mark is set, loyalty falls by a draw / 2 and then its target by a draw
// / 5, and the general keeps the request's soldier limit and training.
TEST_F(KyuujutuTest, AnswersAndTheirDraws) {
    const uint32_t state =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 100 == 95 && d[1] % 100 == 10; });
    ASSERT_NE(state, 0u);
    busho& g = Asker(30, kPlayer, 5, 10'000, 50);
    const kyuujutu_youkyuu r{30, 2'000, 1'700, 45};

    g.limit_lock = 1;
    daimyouk_table[kPlayer].money = 1'500;
    plat::rand_set_state(state);
    Kyuujutu_Kekka_Set(kPlayer, r, MES_KOTAE_HAI);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 2);
    EXPECT_EQ(daimyouk_table[kPlayer].money, 0);
    EXPECT_EQ(g.limit_lock, 0);
    EXPECT_EQ(g.loyalty, 100 + 19);
    EXPECT_EQ(g.loyalty_ceiling, 100 + 1);

    plat::rand_set_state(state);
    Kyuujutu_Kekka_Set(kPlayer, r, MES_KOTAE_IIE);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 2);
    EXPECT_EQ(g.limit_lock, 1);
    EXPECT_EQ(g.loyalty, 119 - 47);
    EXPECT_EQ(g.loyalty_ceiling, 101 - 2);
    EXPECT_EQ(g.soldier_limit, 1'700);
    EXPECT_EQ(g.troop_quality, 45);
}

// The computer houses answer in general order by their funds, spent requests counting; only
// chief retainers and senior generals ask, outside vassals and the player's generals not here.
TEST_F(KyuujutuTest, ComputerHousesAnswerByTheirFunds) {
    daimyouk_table[kCpu].money = 1'000;
    daimyouk_table[kPlayer].money = 1'000;
    busho& first = Asker(22, kCpu, 2, 10'000, 80);                    // asks 800: aid
    busho& second = Asker(23, kCpu, 3, 10'000, 80, MIBUN_SYUKUSYOU);  // asks 800: refused
    busho& captain = Asker(24, kCpu, 4, 10'000, 80, MIBUN_SAMURAI);   // does not ask
    busho& player = Asker(32, kPlayer, 6, 10'000, 80);                // asked in the prompt
    Kyuujutu_CPU_Kettei();
    EXPECT_EQ(daimyouk_table[kCpu].money, 200);
    EXPECT_EQ(first.limit_lock, 0);
    EXPECT_GT(first.loyalty, 99);
    EXPECT_EQ(second.limit_lock, 1);
    EXPECT_EQ(second.soldier_limit, 2'400);
    EXPECT_EQ(captain.soldier_limit, 3'000);
    EXPECT_EQ(player.soldier_limit, 3'000);
    EXPECT_EQ(daimyouk_table[kPlayer].money, 1'000);
}

// The player's requests in list order: each he can pay is asked (the answer written into the
// message window's state) and its answer shown, then applied; one he cannot pay is refused at
// once without a prompt. Outside the harvest turn nothing is asked.
TEST_F(KyuujutuTest, ThePlayersRequestsAreAskedInTurn) {
    daimyouk_table[kPlayer].money = 2'000;
    daimyouk_table[kCpu].money = 100'000;
    Asker(30, kPlayer, 5, 10'000, 80);   // 800: Yes
    Asker(31, kPlayer, 6, 10'000, 75);   // 1,000: No
    Asker(32, kPlayer, 7, 100'000, 50);  // 20,000: more than the funds
    Asker(33, kPlayer, 8, 5'000, 80);    // 400: Yes
    Asker(34, kPlayer, 9, 10'000, 90);   // a good harvest
    const uint8_t answers[] = {MES_KOTAE_HAI, MES_KOTAE_IIE, MES_KOTAE_HAI};

    sys.turn = 2;
    EXPECT_EQ(Kyuujutu_Step(), 1);
    EXPECT_EQ(daimyouk_table[kPlayer].money, 2'000);
    sys.turn = SYUUSI_NENKAN_TURN;

    const uint32_t state = plat::rand_state();
    std::memset(kousin_mes, 0, sizeof kousin_mes);
    std::vector<int16_t> asked;
    std::vector<std::string> texts;
    std::vector<int32_t> funds_when_shown;
    uint8_t done = 0;
    for (int frame = 0; frame < 1000 && done == 0; ++frame) {
        done = Kyuujutu_Step();
        if (sys_joutai.meirei_bangou == MES_STEP_YESNO) {
            const int16_t g = daimyouk_jiken.list[daimyouk_jiken.index];
            if (asked.empty() || asked.back() != g)
                asked.push_back(g);
            if (frame % 4 == 3)
                mes_joutai.answer = answers[asked.size() - 1];
        }
        if (sys_joutai.meirei_bangou == MES_STEP_JIKAN && kousin_mes[0] != '\0' &&
            (texts.empty() || texts.back() != kousin_mes)) {
            texts.push_back(kousin_mes);
            funds_when_shown.push_back(daimyouk_table[kPlayer].money);
        }
        plat::headless::advance_ms(32);
    }
    ASSERT_EQ(done, 1);
    EXPECT_EQ(asked, (std::vector<int16_t>{30, 31, 33}));
    const auto shown = [](int kind, int16_t g) {
        Kousin_Daimyouk_Mes(kind, g, 1);
        return std::string(kousin_mes);
    };
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], shown(1, 30));
    EXPECT_EQ(texts[1], shown(2, 31));
    EXPECT_EQ(texts[2], shown(1, 33));
    EXPECT_NE(texts[0].find("援助を与えました"), std::string::npos);
    // Each answer is applied after its message: the funds still stand before the aid.
    EXPECT_EQ(funds_when_shown, (std::vector<int32_t>{2'000, 1'200, 1'200}));
    EXPECT_EQ(daimyouk_table[kPlayer].money, 800);
    EXPECT_EQ(busho_table[31].limit_lock, 1);
    EXPECT_EQ(busho_table[32].limit_lock, 1);  // refused without a word
    EXPECT_EQ(busho_table[32].soldier_limit, 1'500);
    EXPECT_EQ(busho_table[34].limit_lock, 0);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 8);  // two draws per answer, in walking order
    EXPECT_EQ(sys_joutai.sub_state, SUB_EVENT_GAZOU_OWARI);
}

}  // namespace
