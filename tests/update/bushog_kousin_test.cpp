// The general groups' step: emptied groups deleted, new heads announced under their picture and
// jingle, the vassal clans' loyalty and the player's warnings, and the step's messages.
#include "update/bushog_kousin.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/ongaku_settei.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/picture_fixture.h"
#include "platform/bitmap.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_mes.h"
#include "update/kousin_steps.h"

namespace {

constexpr uint32_t kStart = 0x10000000;
constexpr int8_t kPlayer = 1;
constexpr int8_t kOther = 2;

void Name(int16_t general, const char* family, const char* given) {
    std::strncpy(busho_table[general].family_name, family, BUSHO_NAME_LEN);
    std::strncpy(busho_table[general].given_name, given, BUSHO_NAME_LEN);
}

// Houses 1 (the player's, head 10, main castle 0) and 2 (head 20, main castle 1), castles 0..19 of
// province 3.
void Houses() {
    Fixture_World_Reset(1560);
    Fixture_Province(3, 0, 20);
    for (int8_t h : {kPlayer, kOther}) {
        const int16_t head = static_cast<int16_t>(10 * h);
        const int16_t castle = static_cast<int16_t>(h - 1);
        Fixture_House(h, head, castle);
        Fixture_General(head, h, BUSHOG_NONE, MIBUN_TOUSYU).residence = castle;
        Fixture_Castle(castle, 3, h, head).holder_code = 0;
    }
    sys_joutai.player_house = kPlayer;
    sys_joutai.meirei_bangou = 0;
    sys_joutai.news_pause = 1;
    Kousin_Jiken_Reset(bushog_jiken);
}

// A group of the state given with its leader (a senior general) and further members; its main
// castle is `castle`, held by it with the leader as lord.
bushog& Group(int16_t group, uint8_t state, int8_t house, std::vector<int16_t> members, int16_t castle) {
    if (state == BUSHOG_GOUZOKU)
        house = DAIMYOUK_NONE;
    bushog& g = Fixture_Group(group, state, house, members[0]);
    for (size_t i = 0; i < members.size(); ++i) {
        Fixture_General(members[i], house, group, i == 0 ? MIBUN_SYUKUSYOU : MIBUN_SAMURAI);
        if (i > 0)
            Fixture_Member(group, members[i]);
    }
    busho_table[members[0]].residence = castle;
    Fixture_Castle(castle, 3, house, members[0], group).holder_code = state == BUSHOG_GOUZOKU ? 5 : 3;
    g.main_castle = castle;
    return g;
}

TEST(BushogKousin, EmptiedGroupsAreDeletedInTheFirstSubStep) {
    const struct {
        uint8_t state;
        int8_t house;
        int16_t lord;
        int8_t code;
    } cases[] = {
        {BUSHOG_LORD, kPlayer, 10, 0},
        {BUSHOG_TOZAMA, kPlayer, 10, 0},
        {BUSHOG_GOUZOKU, DAIMYOUK_NONE, -1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.state});
        Houses();
        Group(30, c.state, kPlayer, {31, 32}, 5);
        Group(40, c.state, kPlayer, {41}, 6);
        busho_table[31].dead = 1;
        busho_table[32].dead = 1;
        busho_table[41].absent = 1;  // absent but alive: the group stays
        EXPECT_EQ(Kousin_BushoG_Main(), 0);
        EXPECT_EQ(bushog_jiken.sub_step, 1);
        EXPECT_EQ(bushog_table[30].free, 1);
        EXPECT_EQ(bushog_table[30].state, BUSHOG_UNUSED);
        EXPECT_EQ(siro_table[5].house, c.house);
        EXPECT_EQ(siro_table[5].group, -1);
        EXPECT_EQ(siro_table[5].lord, c.lord);
        EXPECT_EQ(siro_table[5].holder_code, c.code);
        EXPECT_EQ(bushog_table[40].free, 0);
        EXPECT_EQ(siro_table[6].group, 40);
    }
}

// New heads: the first qualifying member in member order succeeds, and only vassal clans and outside
// vassals (of any house) are listed.
TEST(BushogKousin, TheHeadsOfVassalClansAndOutsideVassalsAreListed) {
    Houses();
    Group(30, BUSHOG_LORD, kPlayer, {31, 32, 33}, 5);
    Group(40, BUSHOG_TOZAMA, kOther, {41, 42}, 6);
    Group(50, BUSHOG_GOUZOKU, DAIMYOUK_NONE, {51, 52}, 7);
    Group(60, BUSHOG_LORD, kOther, {61, 62}, 8);
    busho_table[33].valour = 200;  // abler, but later in member order
    for (int16_t g : {31, 41, 51})
        busho_table[g].dead = 1;
    std::array<int16_t, BUSHOG_LIST_MAX> list;
    EXPECT_EQ(BushoG_Tousyu_List(list), 2);
    EXPECT_EQ(list[0], 30);
    EXPECT_EQ(list[1], 40);
    EXPECT_EQ(list[2], -1);
    EXPECT_EQ(bushog_table[30].leader, 32);
    EXPECT_EQ(bushog_table[40].leader, 42);
    EXPECT_EQ(bushog_table[50].leader, 52);  // changed, but a local clan is not announced
    EXPECT_EQ(bushog_table[60].leader, 61);
}

TEST(BushogKousin, LoyaltyStepsTowardItsTarget) {
    const struct {
        uint8_t loyalty, target, after;
    } cases[] = {{50, 60, 51}, {60, 50, 59}, {70, 70, 70}, {0, 0, 0}, {255, 255, 255}, {254, 255, 255}};
    for (const auto& c : cases) {
        Houses();
        bushog& g = Group(30, BUSHOG_LORD, kPlayer, {31}, 5);
        g.loyalty = c.loyalty;
        g.loyalty_ceiling = c.target;
        BushoG_Tyuusei_Suii(30);
        EXPECT_EQ(g.loyalty, c.after) << int{c.loyalty} << " " << int{c.target};
    }
}

// The members' stipends against the marks their experience and the house's wealth ask for. The
// house's castles not held by outside vassals are worth Y; K = Y / 10,000.
TEST(BushogKousin, TheLoyaltyTargetFollowsTheStipends) {
    const struct {
        const char* name;
        int32_t worth;  // Y
        uint16_t experience;
        int32_t stipend;
        int expected_change;
    } cases[] = {
        {"below the low mark of 1,000", 100'000, 100, 999, -1},
        {"at the low mark", 100'000, 100, 1'000, 0},
        {"between the marks", 100'000, 100, 1'999, 0},
        {"at the high mark of 2,000", 100'000, 100, 2'000, 1},
        // e x e x K = 360,000,000,000: both marks held at 1,000,000 (32 bits would wrap them to
        // 175,885 and 351,771).
        {"great experience: below the held mark", 1'000'000, 60'000, 999'999, -1},
        {"great experience: at the held mark", 1'000'000, 60'000, 1'000'000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Houses();
        Fixture_Strength(0, 1, c.worth);
        bushog& g = Group(30, BUSHOG_LORD, kOther, {31}, 5);
        siro_table[5].troop_support = 0;
        busho_table[31].experience = c.experience;
        busho_table[31].stipend = c.stipend;
        g.loyalty_ceiling = 100;
        busho_table[31].house = kPlayer;  // the house whose wealth counts
        sys_joutai.player_house = kOther;
        EXPECT_EQ(BushoG_Fuman_Check(30), 0);
        EXPECT_EQ(g.loyalty_ceiling, 100 + c.expected_change);
    }
    // Two members: the marks and the stipends are summed.
    Houses();
    Fixture_Strength(0, 1, 100'000);
    bushog& g = Group(30, BUSHOG_LORD, kPlayer, {31, 32}, 5);
    siro_table[5].troop_support = 0;
    busho_table[31].stipend = 2'500;
    busho_table[32].stipend = 1'000;
    g.loyalty_ceiling = 100;
    g.loyalty = 100;
    BushoG_Fuman_Check(30);
    EXPECT_EQ(g.loyalty_ceiling, 100);  // 3,500 between the marks 2,000 and 4,000
    busho_table[32].stipend = 1'500;
    BushoG_Fuman_Check(30);
    EXPECT_EQ(g.loyalty_ceiling, 101);
}

// The warning: only the player's clans draw; below 90 always, at 95 for draws 51 to 100, from 100
// never.
TEST(BushogKousin, ThePlayersDiscontentedClansAreReported) {
    const struct {
        const char* name;
        int8_t house;
        uint8_t loyalty;
        int draw;  // modulo 101
        uint8_t reported;
        int draws;
    } cases[] = {
        {"loyalty 89, draw 0", kPlayer, 89, 0, 1, 1},       {"loyalty 89, draw 100", kPlayer, 89, 100, 1, 1},
        {"loyalty 95, draw 50", kPlayer, 95, 50, 0, 1},     {"loyalty 95, draw 51", kPlayer, 95, 51, 1, 1},
        {"loyalty 100, draw 100", kPlayer, 100, 100, 0, 1}, {"another house's clan", kOther, 10, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Houses();
        bushog& g = Group(30, BUSHOG_LORD, c.house, {31}, 5);
        g.loyalty = c.loyalty;
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [&](const int* d) { return d[0] % 101 == c.draw; });
        ASSERT_NE(s, 0u);
        plat::rand_set_state(s);
        EXPECT_EQ(BushoG_Fuman_Check(30), c.reported);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), c.draws);
    }
    // A clan without an active general: no report, no draw.
    Houses();
    Group(30, BUSHOG_LORD, kPlayer, {31}, 5);
    busho_table[31].absent = 1;
    const uint32_t before = plat::rand_state();
    EXPECT_EQ(BushoG_Fuman_Check(30), 0);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
}

// Each vassal clan first moves its loyalty, then is checked; other states are left alone.
TEST(BushogKousin, TheDiscontentListHoldsVassalClansOnly) {
    Houses();
    Group(30, BUSHOG_LORD, kPlayer, {31}, 5).loyalty = 90;  // falls to 89: always reported
    bushog_table[30].loyalty_ceiling = 0;
    Group(40, BUSHOG_TOZAMA, kPlayer, {41}, 6).loyalty = 0;
    Group(50, BUSHOG_LORD, kPlayer, {51}, 7).loyalty = 89;
    bushog_table[50].loyalty_ceiling = 100;  // rises to 90
    Group(60, BUSHOG_LORD, kPlayer, {61}, 8).loyalty = 10;
    bushog_table[60].free = 1;
    std::array<int16_t, BUSHOG_LIST_MAX> list;
    const uint32_t s =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 101 == 0 && d[1] % 101 == 0; });
    ASSERT_NE(s, 0u);
    plat::rand_set_state(s);
    EXPECT_EQ(BushoG_Fuman_List(list), 1);
    EXPECT_EQ(list[0], 30);
    EXPECT_EQ(bushog_table[30].loyalty, 89);
    EXPECT_EQ(bushog_table[40].loyalty, 0);
    EXPECT_EQ(bushog_table[50].loyalty, 90);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 2);
}

TEST(BushogKousin, TheStepsMessages) {
    Test_Display_Open();
    Houses();
    Expect_Hook("メッセージ表示関数の引数が不正です");
    EXPECT_EQ(BushoG_Mes_Disp(BUSHOG_MES_FUMAN, 1, -1), 1);
    EXPECT_EQ(Hook_Calls("メッセージ表示関数の引数が不正です"), 1);
    EXPECT_EQ(Hook_Calls(), 1);

    Group(30, BUSHOG_LORD, kPlayer, {31}, 5);
    Group(40, BUSHOG_TOZAMA, kPlayer, {41}, 6);
    std::strncpy(bushog_table[30].name, "松平", BUSHOG_NAME_LEN);
    std::strncpy(bushog_table[40].name, "浅井", BUSHOG_NAME_LEN);
    Name(31, "松平", "元康");
    Name(41, "浅井", "長政");
    const struct {
        int8_t type;
        int16_t group;
        const char* text;
    } cases[] = {
        {BUSHOG_MES_FUMAN, 30,
         "松平 元康の一族が、不満を持っている様子です　忠誠心を上げるほうがよろしいかと思います"},
        {BUSHOG_MES_KATOKU, 30, "松平一族は、松平 元康が家督を継ぎました"},
        {BUSHOG_MES_KATOKU, 40, "浅井家は、浅井 長政が家督を継ぎました"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BushoG_Mes_Disp(c.type, 1, c.group), 0);
        EXPECT_STREQ(kousin_mes, c.text);
    }
    // The display time: 2000 ms while messages wait, else none.
    plat::headless::set_ms(kStart);
    EXPECT_EQ(BushoG_Mes_Disp(BUSHOG_MES_FUMAN, 1, 30), 0);
    plat::headless::set_ms(kStart + 2000);
    EXPECT_EQ(BushoG_Mes_Disp(BUSHOG_MES_FUMAN, 0, 30), 0);
    plat::headless::set_ms(kStart + 2001);
    EXPECT_EQ(BushoG_Mes_Disp(BUSHOG_MES_FUMAN, 0, 30), 1);
    sys_joutai.news_pause = 0;
    EXPECT_EQ(BushoG_Mes_Disp(BUSHOG_MES_FUMAN, 1, 30), 0);
    plat::headless::set_ms(kStart + 2002);
    EXPECT_EQ(BushoG_Mes_Disp(BUSHOG_MES_FUMAN, 0, 30), 1);
}

// The whole step with a window: the new heads under picture 50 with one good-news jingle, then the
// player's discontented clan without picture or jingle.
class BushogKousinShowTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        Test_Display_Open();
        WriteBmp("event/e50.bmp", {2, 2, 24, 0, 0, [](int, int) { return 0x5000F0u; }});
        plat::headless::set_ms(kStart);
        Tracks().clear();
        ongaku_calls.stream_open = [](const char* name) {
            Tracks().push_back(name);
            return 1;
        };
        ongaku_calls.stream_start = [] { return 1; };
    }
    void TearDown() override {
        Call_Tables_Reset();
        PictureTest::TearDown();
    }
    static std::vector<std::string>& Tracks() {
        static std::vector<std::string> tracks;
        return tracks;
    }
};

TEST_F(BushogKousinShowTest, NewHeadsAndDiscontentAreShownInTurn) {
    Houses();
    sys_joutai.scene = 4;
    sys_joutai.game_state = 4;
    ongaku_settei.sound_on = 1;
    ongaku_settei.mci[0].device_flag = 1;
    Group(30, BUSHOG_LORD, kPlayer, {31, 32}, 5);
    Group(40, BUSHOG_TOZAMA, kOther, {41, 42}, 6);
    Fixture_Province(4, 6, 7);
    std::strncpy(bushog_table[30].name, "松平", BUSHOG_NAME_LEN);
    std::strncpy(bushog_table[40].name, "浅井", BUSHOG_NAME_LEN);
    Name(32, "松平", "信康");
    Name(42, "浅井", "長政");
    busho_table[31].dead = 1;
    busho_table[41].dead = 1;
    bushog_table[30].loyalty = 50;
    bushog_table[30].loyalty_ceiling = 50;

    std::vector<std::string> texts;
    std::vector<int> provinces;
    constexpr uint16_t kMark = 0x1234;  // put over the picture once the heads are told
    int frames = 0;
    uint8_t done = 0;
    std::memset(kousin_mes, 0, sizeof kousin_mes);
    for (; frames < 1000 && done == 0; ++frames) {
        done = Kousin_BushoG_Main();
        if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes)) {
            texts.push_back(kousin_mes);
            provinces.push_back(map_gamen.highlight[0]);
            if (texts.size() == 2)
                Surface(6).set_pixel(0, 0, kMark);
        }
        if (texts.size() == 1) {
            EXPECT_EQ(Surface(6).pixel(0, 0), plat::rgb565(0x50, 0x00, 0xF0));
        }
        plat::headless::advance_ms(32);
    }
    ASSERT_EQ(done, 1);
    const std::vector<std::string> want = {
        "松平一族は、松平 信康が家督を継ぎました", "浅井家は、浅井 長政が家督を継ぎました",
        "松平 信康の一族が、不満を持っている様子です　忠誠心を上げるほうがよろしいかと思います"};
    EXPECT_EQ(texts, want);
    EXPECT_EQ(provinces, (std::vector<int>{3, 4, 3}));
    EXPECT_EQ(Tracks(), std::vector<std::string>{"Bgmsound\\good.wav"});
    // The second head's picture was loaded before the mark; the discontent loads none.
    EXPECT_EQ(Surface(6).pixel(0, 0), kMark);
    EXPECT_GT(frames, 3 * 2000 / 32);
    EXPECT_EQ(bushog_jiken.sub_step, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

}  // namespace
