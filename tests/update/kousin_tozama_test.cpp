// Step 7 on small worlds: outside vassals changing sides or breaking away by the strength of the
// houses and how near their castles stand, the local clans' offers as the player and the computer
// answer them, the partings of pledged generals, and the step's messages.
#include "update/kousin_tozama.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/ongaku_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "sound/ongaku.h"
#include "substep_run.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update_rules/tozama_rihan.h"

namespace {

constexpr int8_t kPlayer = 1;
constexpr int8_t kOld = 2;  // the house the outside vassals serve
constexpr int8_t kNew = 3;  // the house they may go over to
constexpr int16_t kGroup = 5;
constexpr int16_t kLeader = 105;

void Name(char* field, size_t size, const char* text) {
    std::memset(field, 0, size);
    std::snprintf(field, size, "%s", text);
}

// Group 5 serves house 2 holding castle 0 (province 0, value 250); house 2 owns castle 1 where the
// case puts it; house 3 owns castle 2, on a road from castle 0. Provinces 0 and 1 are neighbours,
// province 2 lies apart.
void Tozama_World() {
    Fixture_World_Reset(1560);
    Fixture_Province(0, 0, 10);
    Fixture_Province(1, 10, 20);
    Fixture_Province(2, 20, 30);
    Fixture_Rinkoku(0, 1);
    Fixture_House(kOld, BUSHO_NONE, SIRO_NONE);
    Fixture_House(kNew, 130, 2);
    Fixture_General(130, kNew);
    Fixture_General(kLeader, kOld, kGroup, MIBUN_SYUKUSYOU);
    Fixture_Group(kGroup, BUSHOG_TOZAMA, kOld, kLeader).main_castle = 0;
    Fixture_Castle(0, 0, kOld, kLeader, kGroup).holder_code = 4;
    Fixture_Strength(0, 250);
    Fixture_Castle(2, 0, kNew);
    Fixture_Link(0, 2);
    Name(bushog_table[kGroup].name, BUSHOG_NAME_LEN, "赤羽衆");
    Name(busho_table[kLeader].family_name, BUSHO_NAME_LEN, "赤羽");
    Name(busho_table[kLeader].given_name, BUSHO_NAME_LEN, "正成");
    Name(daimyouk_table[kOld].name, DAIMYOUK_NAME_LEN, "古川");
    Name(daimyouk_table[kNew].name, DAIMYOUK_NAME_LEN, "新井");
}

// Where house 2's other castle (castle 1) stands: linked by road, in the same province, in a
// neighbouring province, or apart.
enum near_kind { kRoad, kSameProvince, kNeighbour, kApart };
void Old_Castle(near_kind near, int32_t value) {
    static constexpr int16_t kCastle[] = {1, 1, 11, 21};
    static constexpr int8_t kProvince[] = {0, 0, 1, 2};
    Fixture_Castle(kCastle[near], kProvince[near], kOld);
    Fixture_Strength(kCastle[near], value);
    if (near == kRoad)
        Fixture_Link(0, 1);
}

uint32_t Draw101(int r) {
    return Fixture_Ransuu_Sagasu(1, [r](const int* d) { return d[0] % 101 == r; });
}

std::string Namae(int kind, int16_t id) {
    return Kousin_Mes_Namae(kind, id).text;
}

class KousinTozamaTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(0x1000'0000);
        Tozama_World();
        Kousin_Jiken_Reset(tozama_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = kPlayer;
        mes_joutai = {};
        plat::rand_seed(7);
    }
    void TearDown() override { plat::headless::reset(); }

    static std::vector<std::string> Run(uint8_t (*runner)(), const std::vector<uint8_t>& answers = {},
                                        int* asked = nullptr) {
        return SubStep_Run(tozama_jiken, runner, answers, asked);
    }
};

// With equal standings, discipline 0 and a middle draw, the score is 100 x (3/4 of the new
// house's value) / the old house's value (750 here): a group defects only above 1200 with a castle
// on a road to its house's, 600 in the same province, 300 in a neighbouring one, never when apart.
TEST_F(KousinTozamaTest, DefectionScoreByNearness) {
    struct rihan_case {
        near_kind near;
        int32_t value;  // house 3's castle value
        uint8_t defects;
    };
    const rihan_case cases[] = {
        {kRoad, 12'000, 0},     {kRoad, 12'020, 1},     {kSameProvince, 6'000, 0}, {kSameProvince, 6'020, 1},
        {kNeighbour, 3'000, 0}, {kNeighbour, 3'020, 1}, {kApart, 100'000, 0},
    };
    for (const rihan_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.near) + " " + std::to_string(c.value));
        SetUp();
        Old_Castle(c.near, 500);
        Fixture_Strength(2, c.value);
        plat::rand_set_state(Draw101(50));
        EXPECT_EQ(Tozama_Rihan_Check(kGroup, kNew), c.defects);
        // Both slots were taken for the test.
        EXPECT_EQ(bushog_table[kGroup].house_slots[0].house, kOld);
        EXPECT_EQ(bushog_table[kGroup].house_slots[1].house, kNew);
    }
    // An old house of no value: no defection, and no draw.
    SetUp();
    Fixture_Strength(0, 0);
    const uint32_t state = plat::rand_state();
    EXPECT_EQ(Tozama_Rihan_Check(kGroup, kNew), 0);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 0);
}

// Goodwill toward the new house against that toward the old one: 100 x (pN - qN) / (pO - qO) -
// 100, within -50 and 50, added to the score; nothing when the old slot's balance is 0.
TEST_F(KousinTozamaTest, DefectionGoodwillTerm) {
    struct koukan_case {
        uint8_t p_old, q_old, p_new;
        int32_t value;
        uint8_t defects;
    };
    const koukan_case cases[] = {
        // 1180 + 50 (capped from 100 x 60 / 20 - 100 = 200) defects; 1180 + 0 does not.
        {20, 0, 60, 11'800, 1},
        {20, 0, 20, 11'800, 0},
        // 1240 - 50 (capped from -100) stays, 1268 - 50 goes; pO - qO of 0 adds nothing.
        {20, 0, 0, 12'400, 0},
        {20, 0, 0, 12'680, 1},
        {30, 30, 250, 12'000, 0},
    };
    for (const koukan_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p_new) + " " + std::to_string(c.value));
        SetUp();
        Old_Castle(kRoad, 500);
        Fixture_Strength(2, c.value);
        Fixture_GroupSlot(kGroup, kOld, 3, c.p_old, c.q_old);
        Fixture_GroupSlot(kGroup, kNew, 0, c.p_new, 0);
        plat::rand_set_state(Draw101(50));
        EXPECT_EQ(Tozama_Rihan_Check(kGroup, kNew), c.defects);
    }
}

// The break-away score, with discipline 5, standing 0 and a middle draw, is 3/4 of 100 x the old
// house's value / the group's (250): a group breaks away only below 400 near by road, 800 in the
// same province, 1600 in a neighbouring one, never when apart.
TEST_F(KousinTozamaTest, BreakAwayScoreByNearness) {
    struct dokuritu_case {
        near_kind near;
        int32_t house;  // house 2's value, the group's castle included
        uint8_t breaks;
    };
    const dokuritu_case cases[] = {
        {kRoad, 1'330, 1},      {kRoad, 1'340, 0},      {kSameProvince, 2'660, 1}, {kSameProvince, 2'670, 0},
        {kNeighbour, 5'330, 1}, {kNeighbour, 5'340, 0}, {kApart, 260, 0},
    };
    for (const dokuritu_case& c : cases) {
        SCOPED_TRACE(std::to_string(c.near) + " " + std::to_string(c.house));
        SetUp();
        Old_Castle(c.near, c.house - 250);
        daimyouk_table[kOld].keikaku.discipline = 5;
        Fixture_GroupSlot(kGroup, kOld, 3, 40, 40);
        plat::rand_set_state(Draw101(50));
        EXPECT_EQ(Tozama_Dokuritu_Check(kGroup, kOld), c.breaks);
    }
    // Goodwill holds a group: 5 x (p - q), at most 1000, is added.
    SetUp();
    Old_Castle(kRoad, 1'080);
    daimyouk_table[kOld].keikaku.discipline = 5;
    Fixture_GroupSlot(kGroup, kOld, 3, 10, 0);
    plat::rand_set_state(Draw101(50));
    EXPECT_EQ(Tozama_Dokuritu_Check(kGroup, kOld), 0);
    // Without a slot toward its house the group is reported and stays; a group of no value too.
    SetUp();
    Old_Castle(kRoad, 10);
    Expect_Hook("外様武将の豪族化・独立判定");
    EXPECT_EQ(Tozama_Dokuritu_Check(kGroup, kOld), 0);
    EXPECT_EQ(Hook_Calls(), 1);
    Fixture_GroupSlot(kGroup, kOld, 3, 40, 40);
    Fixture_Strength(0, 0);
    const uint32_t state = plat::rand_state();
    EXPECT_EQ(Tozama_Dokuritu_Check(kGroup, kOld), 0);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 0);
}

// The houses a group could go over to: road neighbours other than its own house at war, at peace
// without a tie, in a pact or sworn enemies toward its house; allies and overlords are not.
TEST_F(KousinTozamaTest, CandidatesByTheirTieToTheOldHouse) {
    struct kouho_case {
        int8_t kind;  // house 3 toward house 2
        bool listed;
    };
    for (const kouho_case c : {kouho_case{KANKEI_NASI, true}, kouho_case{KANKEI_KOUSEN, true},
                               kouho_case{KANKEI_FUSEN, true}, kouho_case{KANKEI_DOUMEI, false},
                               kouho_case{KANKEI_JUUZOKU, false}, kouho_case{KANKEI_SYUKUTEKI, true}}) {
        SCOPED_TRACE(int{c.kind});
        SetUp();
        Fixture_Kankei(kNew, kOld, c.kind, c.kind);
        uint8_t houses[DAIMYOUK_LIST_MAX];
        ASSERT_EQ(Tozama_RihanKouho_List(kGroup, houses), c.listed ? 1 : 0);
        EXPECT_EQ(Tozama_RihanSaki_Get(kGroup), c.listed ? kNew : 255);
    }
}

// The list of the sub-step: a defecting group serves its new house at once (and is not tested
// again for breaking away); a group that changed sides this turn is passed over; a group without
// a slot toward its house is released when no neighbour takes it, and told as independence.
TEST_F(KousinTozamaTest, ChangesOfSideAndTheirMessages) {
    Old_Castle(kRoad, 500);
    Fixture_Strength(2, 100'000);
    Fixture_GroupSlot(kGroup, kOld, 3, 0, 0);
    bushog_table[kGroup].outside_step_mark = 1;
    EXPECT_TRUE(Run(Kousin_Tozama_Rihan_Run).empty());
    EXPECT_EQ(bushog_table[kGroup].house, kOld);

    bushog_table[kGroup].outside_step_mark = 0;
    plat::rand_set_state(Draw101(50));
    std::vector<std::string> texts = Run(Kousin_Tozama_Rihan_Run);
    const std::string leader = Namae(NAMAE_BUSHO, kLeader);
    const std::string head = Namae(NAMAE_BUSHO, daimyouk_table[kNew].head);
    EXPECT_EQ(texts, (std::vector<std::string>{"外様の" + leader + "が、離反いたしました！$どうやら" + head +
                                               "の家臣になった模様です"}));
    EXPECT_EQ(bushog_table[kGroup].house, kNew);
    EXPECT_EQ(siro_table[0].house, kNew);
    EXPECT_EQ(busho_table[kLeader].house, kNew);
    EXPECT_EQ(bushog_table[kGroup].outside_step_mark, 1);
    int16_t groups[BUSHOG_MAX];
    EXPECT_EQ(Tozama_Dokuritu_List(groups), 0);

    // No slot toward its house, no neighbour strong enough: released.
    SetUp();
    Old_Castle(kRoad, 500);
    texts = Run(Kousin_Tozama_Rihan_Run);
    EXPECT_EQ(texts, (std::vector<std::string>{"外様の" + leader + "が、" + Namae(NAMAE_DAIMYOUK, kOld) +
                                               "家から独立しました"}));
    EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_GOUZOKU);
    EXPECT_EQ(bushog_table[kGroup].house, DAIMYOUK_NONE);
    EXPECT_EQ(siro_table[0].house, DAIMYOUK_NONE);
    EXPECT_EQ(siro_table[0].holder_code, 5);
}

// A group breaking away is told under its house's name, then released with its castles.
TEST_F(KousinTozamaTest, BreakAwayToldThenReleased) {
    Old_Castle(kRoad, 10);
    Fixture_GroupSlot(kGroup, kOld, 3, 0, 0);
    for (const int8_t house : {kOld, kPlayer}) {
        SCOPED_TRACE(int{house});
        if (house == kPlayer) {
            SetUp();
            Fixture_House(kPlayer, BUSHO_NONE, SIRO_NONE);
            Fixture_Castle(1, 0, kPlayer);
            Fixture_Strength(1, 10);
            Fixture_Link(0, 1);
            bushog_table[kGroup].house = kPlayer;
            siro_table[0].house = kPlayer;
            Fixture_GroupSlot(kGroup, kPlayer, 3, 0, 0);
        }
        const std::string leader = Namae(NAMAE_BUSHO, kLeader);
        const std::string text = house == kPlayer ? "外様の" + leader + "が、当家から独立しました"
                                                  : "外様の" + leader + "が、" +
                                                        Namae(NAMAE_DAIMYOUK, house) + "家から独立しました";
        EXPECT_EQ(Run(Kousin_Tozama_Dokuritu_Run), std::vector<std::string>{text});
        EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_GOUZOKU);
        EXPECT_EQ(bushog_table[kGroup].house, DAIMYOUK_NONE);
        EXPECT_EQ(siro_table[0].house, DAIMYOUK_NONE);
    }
}

// A local clan's offer: the player is asked and his No sends the envoy away (the clan turns
// hostile); a computer house takes the clan without a question.
TEST_F(KousinTozamaTest, OffersAnsweredByThePlayerAndTheComputer) {
    for (const int8_t house : {kPlayer, kNew}) {
        SCOPED_TRACE(int{house});
        SetUp();
        // Group 5 as a local clan of value 100 beside house `house` worth 2,500 (a 5 % chance).
        bushog& g = bushog_table[kGroup];
        g.state = BUSHOG_GOUZOKU;
        g.house = DAIMYOUK_NONE;
        siro_table[0].house = DAIMYOUK_NONE;
        siro_table[0].holder_code = 5;
        busho_table[kLeader].house = DAIMYOUK_NONE;
        Fixture_Strength(0, 100);
        Fixture_House(house, BUSHO_NONE, SIRO_NONE);
        siro_table[2].house = house;
        Fixture_Strength(2, 2'500);
        Fixture_GroupSlot(kGroup, house, 0, 30, 20);
        plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 100 < 5; }));
        int asked = -1;
        const std::vector<std::string> texts = Run(Kousin_Tozama_Kizoku_Run, {MES_KOTAE_IIE}, &asked);
        const std::string leader = Namae(NAMAE_BUSHO, kLeader);
        const bushog_kankei_daimyou& slot = g.house_slots[0];
        if (house == kPlayer) {
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(texts, std::vector<std::string>{leader + "の使者を、追い返しました"});
            EXPECT_EQ(slot.kind, 2);
            EXPECT_EQ(slot.value1, 0);
            EXPECT_EQ(slot.value2, 70);
            EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
        } else {
            EXPECT_EQ(asked, 0);
            EXPECT_EQ(texts,
                      std::vector<std::string>{"独立豪族の" + leader + "が、$" +
                                               Namae(NAMAE_DAIMYOUK, house) + "家の外様武将になりました"});
            EXPECT_EQ(slot.kind, 3);
            EXPECT_EQ(slot.value1, 40);
            EXPECT_EQ(slot.value2, 15);
            EXPECT_EQ(g.state, BUSHOG_TOZAMA);
            EXPECT_EQ(siro_table[0].house, house);
            EXPECT_EQ(siro_table[0].holder_code, 4);
        }
        EXPECT_EQ(mes_joutai.answer, MES_KOTAE_NASI);
    }
}

// A remnant group restores its house at the three castles it still has a claim on, driving out
// the two generals there: one restoration, three castles and two generals are told, in that order,
// after a single jingle.
TEST_F(KousinTozamaTest, RestorationToldCastleByCastle) {
    Fixture_World_Reset(1560);
    Fixture_Province(0, 0, 10);
    Fixture_House(kOld, 50, 9);
    Fixture_General(50, kOld, BUSHOG_NONE, MIBUN_TOUSYU).residence = 9;
    Fixture_Castle(9, 0, kOld, 50);
    for (const int16_t c : {1, 2, 3}) {
        siro& castle = Fixture_Castle(c, 0, kOld);
        castle.former_group = 7;
        castle.former_countdown = 200;
        castle.support = 10;
        castle.kokudaka = 1000 * c;
    }
    busho& stationed = Fixture_General(60, kOld);
    stationed.stationed = 1;
    stationed.stationed_castle = 1;
    stationed.residence = 9;
    busho& lord = Fixture_General(61, kOld);
    lord.residence = 2;
    siro_table[2].lord = 61;
    busho& leader = Fixture_General(70, DAIMYOUK_NONE);
    leader.absent = 1;
    bushog& g = Fixture_Group(7, BUSHOG_HOUSE, DAIMYOUK_NONE, 70);
    g.wait_count = 0;
    Name(g.name, BUSHOG_NAME_LEN, "武田");
    Name(kuni_table[0].name, KUNI_NAME_LEN, "甲斐");
    for (const int16_t c : {1, 2, 3, 9})
        Name(siro_table[c].name, SIRO_NAME_LEN, c == 1 ? "一城" : c == 2 ? "二城" : c == 3 ? "三城" : "本城");
    ongaku_settei.sound_on = 1;
    ongaku_settei.mci[0].device_flag = 1;
    static int opened = 0;
    opened = 0;
    ongaku_calls.stream_open = [](const char*) {
        ++opened;
        return 1;
    };
    ongaku_calls.stream_start = [] { return 1; };
    plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 100 < 20; }));
    const std::vector<std::string> texts = Run(Kousin_Tozama_OieSaikou_Run);
    ongaku_calls = ongaku_calls_start;
    const std::string who = Namae(NAMAE_BUSHO, 70);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0], "甲斐国で武田家が、御家再興をいたしました");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(texts[1 + i], "甲斐国で" + Namae(NAMAE_SIRO, static_cast<int16_t>(1 + i)) + "城が、" + who +
                                    "に奪われました");
    EXPECT_EQ(texts[4], "一城城にいた" + Namae(NAMAE_BUSHO, 60) + "が、" +
                            Namae(NAMAE_SIRO, Busyo_Siro_Get(60)) + "城に逃げて参りました");
    // The lord driven from his castle is left without a residence: he fled to his home castle.
    EXPECT_EQ(busho_table[61].residence, SIRO_NONE);
    EXPECT_EQ(texts[5], "二城城にいた" + Namae(NAMAE_BUSHO, 61) + "が、本城城に逃げて参りました");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(g.state, BUSHOG_GOUZOKU);
    EXPECT_EQ(tozama_jiken.sub_step, 0);
}

// Entering sub-step 5 a remnant group that no castle remembers falls dormant; its pledged
// generals may still part (one at most), each told under the group leader's name.
TEST_F(KousinTozamaTest, RemnantFallsDormantAndAPledgedGeneralParts) {
    bushog& g = bushog_table[kGroup];
    g.state = BUSHOG_HOUSE;
    g.house = DAIMYOUK_NONE;
    busho_table[kLeader].birth_year = 1500;
    for (const int16_t b : {int16_t{106}, int16_t{107}}) {
        busho& m = Fixture_General(b, DAIMYOUK_NONE);
        m.allegiance_group = kGroup;
        m.absent = 1;
        m.birth_year = 1500;
    }
    Name(busho_table[106].family_name, BUSHO_NAME_LEN, "青木");
    plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 1000 < 60; }));
    const std::vector<std::string> texts = Run(Kousin_Tozama_Ketsubetu_Run);
    EXPECT_EQ(g.state, BUSHOG_UNUSED);
    EXPECT_EQ(texts, std::vector<std::string>{Namae(NAMAE_BUSHO, 106) + "が" + Namae(NAMAE_BUSHO, kLeader) +
                                              "と袂を分かったようです"});
    EXPECT_EQ(busho_table[106].allegiance_group, BUSHOG_NONE);
    EXPECT_EQ(busho_table[107].allegiance_group, kGroup);
}

// The step's six sub-steps with nothing to do take a frame each and end back at sub-step 0.
TEST_F(KousinTozamaTest, QuietStepTakesSixFrames) {
    bushog_table[kGroup].outside_step_mark = 1;
    int frames = 0;
    while (Kousin_Tozama_Main() == 0 && frames < 100)
        ++frames;
    EXPECT_EQ(frames + 1, 6);
    EXPECT_EQ(tozama_jiken.sub_step, 0);
}

// The message function: every case of the types, and ids of -1 reported.
TEST_F(KousinTozamaTest, Messages) {
    Fixture_General(120, kOld);
    busho_table[120].residence = 2;
    busho_table[120].serving_castle = 0;
    Name(busho_table[120].family_name, BUSHO_NAME_LEN, "黒田");
    Name(siro_table[0].name, SIRO_NAME_LEN, "赤城");
    Name(siro_table[2].name, SIRO_NAME_LEN, "白城");
    Name(kuni_table[0].name, KUNI_NAME_LEN, "甲斐");
    const std::string leader = Namae(NAMAE_BUSHO, kLeader);
    const std::string general = Namae(NAMAE_BUSHO, 120);
    struct mes_case {
        uint8_t type;
        int8_t kind;
        int16_t a, b, c;
        std::string text;
    };
    const mes_case cases[] = {
        {0, 1, kGroup, kPlayer, kPlayer, leader + "を、当家の外様武将にいたしました"},
        {0, 2, kGroup, kNew, kNew, leader + "の使者を、追い返しました"},
        {1, 0, kGroup, -1, kPlayer, "外様の" + leader + "が、当家から独立しました"},
        {1, 0, kGroup, kPlayer, kOld,
         "外様の" + leader + "が、離反いたしました！$" + leader + "は、当家の家臣になりました"},
        {3, 0, kGroup, 0, 0, "甲斐国で赤羽衆家が、御家再興をいたしました"},
        {4, 0, kGroup, 0, 0, "甲斐国で赤城城が、" + leader + "に奪われました"},
        {5, 0, 0, 120, 0, "赤城城にいた" + general + "が、白城城に居城を移しました"},
        {6, 0, kGroup, 120, 0, general + "が" + leader + "と袂を分かったようです"},
    };
    for (const mes_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Tozama_Mes_Disp(c.type, c.kind, 1, c.a, c.b, c.c), 0);
        EXPECT_EQ(std::string(kousin_mes), c.text);
    }
    // Fled: to where he stands when he was stationed, else to his home castle without a residence.
    busho_table[120].stationed = 1;
    busho_table[120].stationed_castle = 2;
    Tozama_Mes_Disp(5, 0, 1, 0, 120, 1);
    EXPECT_EQ(std::string(kousin_mes), "赤城城にいた" + general + "が、白城城に逃げて参りました");
    busho_table[120].residence = SIRO_NONE;
    Tozama_Mes_Disp(5, 0, 1, 2, 120, 0);
    EXPECT_EQ(std::string(kousin_mes), "白城城にいた" + general + "が、赤城城に逃げて参りました");
    // A -1 where one is read: reported, and counted as shown.
    Expect_Hook("メッセージ表示関数の引数が不正です", 3);
    int reported = 0;
    for (const mes_case& c : {mes_case{0, 1, -1, 1, 1, ""}, mes_case{2, 0, kGroup, -1, 2, ""},
                              mes_case{1, 0, kGroup, -1, -1, ""}}) {
        EXPECT_EQ(Tozama_Mes_Disp(c.type, c.kind, 1, c.a, c.b, c.c), 1);
        EXPECT_EQ(Hook_Calls("メッセージ表示関数の引数が不正です"), ++reported);
    }
}

}  // namespace
