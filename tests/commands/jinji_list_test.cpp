// The candidate lists of the personnel dialogs: the notice of released followers, the title range,
// the residence targets and the common requests in command order.
#include "commands/jinji_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "commands/meirei_hiyou.h"
#include "data/syuukei_busho.h"
#include "jinji_world.h"

namespace {

class JinjiList : public ::testing::Test {
protected:
    void SetUp() override {
        Naisei_World();
        std::strcpy(kassen.houkoku[1], "old");
    }
};

// A band (group 5, state 1) led by 200 with `attached` members who serve the head as followers.
void Band(int attached, int free_members = 0) {
    Jinji_Busyo(200, 10);
    Jinji_Group(5, BUSHOG_INSIDE, 200);
    for (int i = 0; i < attached + free_members; ++i) {
        const auto g = static_cast<int16_t>(201 + i);
        Jinji_Busyo(g, 10).group = 5;
        if (i < attached)
            Fixture_Attach(i < 5 ? kTousyu : 200, g);
    }
    Namae_Set(203, "長野", "業正");
    Namae_Set(201, "上泉", "信綱");
    busho_table[203].valour = 90;  // the ablest of them
    // The command number selects the lord appointment, whose candidates the notice concerns.
    sys_joutai.meirei_bangou = JINJI_JOUSYU;
    Sentaku_Busyo_Set(200);
}

TEST_F(JinjiList, NoticeNamesTheAblestReleasedFollowerAndCountsTheOthers) {
    Band(3);
    int16_t superior = 0;
    int16_t member = 0;
    // The count is every released follower. member is the ablest, 203 with valour 90, and superior
    // is BUSHO_NONE when more than one is released.
    EXPECT_EQ(Jinji_YorikiKaijo_Find(200, &superior, &member), 3);
    EXPECT_EQ(member, 203);
    EXPECT_EQ(superior, BUSHO_NONE);
    Jinji_Taisyou_Hyouka(JINJI_REQ_KAIJO_MES);
    EXPECT_EQ(Houkoku(1), "尚、一族の長野 業正と他２名を寄騎から解任します");
}

TEST_F(JinjiList, NoticeOfOneFollowerNamesHimAndHisSuperior) {
    Band(1, 2);
    int16_t superior = 0;
    int16_t member = 0;
    EXPECT_EQ(Jinji_YorikiKaijo_Find(200, &superior, &member), 1);
    EXPECT_EQ(member, 201);
    // With exactly one follower released, the superior is named, here the head.
    EXPECT_EQ(superior, kTousyu);
    Jinji_Taisyou_Hyouka(JINJI_REQ_KAIJO_MES);
    EXPECT_EQ(Houkoku(1), "尚、一族の上泉 信綱を寄騎から解任します");
}

TEST_F(JinjiList, NoticeCountsAtMostNineOthers) {
    // Ten attached members: five follow the head and five follow 200. The notice counts nine
    // besides the ablest.
    Band(10);
    Jinji_Taisyou_Hyouka(JINJI_REQ_KAIJO_MES);
    EXPECT_EQ(Houkoku(1), "尚、一族の長野 業正と他９名を寄騎から解任します");
}

TEST_F(JinjiList, NoNoticeOutsideABandOrInABandOfOne) {
    struct Case {
        const char* what;
        void (*set)();
    };
    // Each case must clear the line: a band with no members, members with no superior, a group
    // already holding a castle, and a leader outside any group.
    const Case cases[] = {
        {"band of one", [] { Band(0); }},
        {"no follower", [] { Band(0, 3); }},
        {"castle-holding group",
         [] {
             Band(3);
             bushog_table[5].state = BUSHOG_LORD;
         }},
        {"no group",
         [] {
             Band(3);
             busho_table[200].group = BUSHOG_NONE;
         }},
    };
    // Each case rebuilds the world and restores "old", so a clear from one case cannot pass for
    // the next.
    for (const Case& c : cases) {
        Naisei_World();
        std::strcpy(kassen.houkoku[1], "old");
        c.set();
        Jinji_Taisyou_Hyouka(JINJI_REQ_KAIJO_MES);
        EXPECT_EQ(Houkoku(1), "") << c.what;
    }
}

struct RangeCase {
    const char* what;
    int head_class;
    int own_class;  // -1 no title
    int32_t money;
    int first;
    int last;  // first above last: nothing offered
};

TEST_F(JinjiList, TitleRangeFromTheHighestAffordableClassBelowTheHead) {
    for (int k = 11; k <= 18; ++k)
        Kaikyuu_Price(k, 1000 * (19 - k));  // class 18 1,000, 14 5,000, 13 6,000
    // With a title, the class just above his own is offered even with no money, as the money 0 row
    // shows. Classes above that must be affordable, and nothing at or above the head's class is
    // offered.
    const RangeCase cases[] = {
        {"no title, class 14 affordable", 13, -1, 5000, 47, 95},
        {"no title, only class 18 affordable", 13, -1, 1000, 92, 95},
        {"no title, nothing affordable", 13, -1, 999, 1, 0},
        {"class 15 under 12, class 13 affordable", 12, 15, 6000, 34, 66},
        {"class 15 under 12, class 14 without a price test", 12, 15, 0, 47, 66},
        {"class 12 under 11: not offered", 11, 12, 100000, 1, 0},
        {"no title under the lowest class", 18, -1, 100000, 1, 0},
    };
    sys_joutai.meirei_bangou = JINJI_KANSYOKU;
    for (const RangeCase& c : cases) {
        // The head's class bounds the range from above.
        busho_table[kTousyu].court_title = Kaikyuu_First_Id(c.head_class);
        Jinji_Busyo(200, 10).court_title = c.own_class < 0 ? KANS_NONE : Kaikyuu_First_Id(c.own_class);
        daimyouk_table[kIe].money = c.money;
        int8_t first = 0;
        int8_t last = 0;
        Jinji_KansyokuRange_Get(200, kIe, &first, &last);
        // An empty range is signalled only by first exceeding last, so only that order is checked.
        if (c.first > c.last) {
            EXPECT_GT(first, last) << c.what;
        } else {
            EXPECT_EQ(first, c.first) << c.what;
            EXPECT_EQ(last, c.last) << c.what;
        }
    }
}

TEST_F(JinjiList, TitleRequestListsTheRangeAscending) {
    for (int k = 11; k <= 18; ++k)
        Kaikyuu_Price(k, 1000 * (19 - k));
    busho_table[kTousyu].court_title = Kaikyuu_First_Id(15);
    Jinji_Busyo(200, 10);
    daimyouk_table[kIe].money = 2000;  // class 17
    sys_joutai.meirei_bangou = JINJI_KANSYOKU;
    Sentaku_Busyo_Set(200);
    Jinji_Taisyou_Hyouka(JINJI_REQ_KANSYOKU);
    std::vector<int> expected;
    // With 2000, class 17 is the highest affordable class below the head's 15. Its first id, 83,
    // through the last title, 95, is offered in ascending order.
    for (int t = 83; t <= 95; ++t)
        expected.push_back(t);
    EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), expected);
    // The walk priced class 16 then 17 and keeps the last title tried.
    EXPECT_EQ(siji_sagyou.target_house, 83);
    // The command's cost is left at class 17's price, 2000, the last class priced.
    EXPECT_EQ(Meirei_Kane_Get(), 2000u);
}

TEST_F(JinjiList, ResidenceTargetsLeaveOutTheResidenceAndMarkedCastles) {
    busho& b = Jinji_Busyo(200, 11);
    b.mibun = MIBUN_SYUKUSYOU;
    b.residence = 11;
    for (int16_t c : {11, 12, 13, 14, 16})
        Jinji_Lord(200, c);
    // A siege fort mark on castle 13 keeps it off the list.
    siro_table[13].siege_fort_house = 2;
    siro_table[12].kokudaka = 100;
    siro_table[14].kokudaka = 200;
    sys_joutai.meirei_bangou = JINJI_KYOJOU;
    Sentaku_Busyo_Set(200);
    Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_KUNI);
    EXPECT_EQ(Kuni_Ids(), (std::vector<int>{1, 2}));
    siji_sagyou.chosen_province = 1;
    Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_SIRO);
    // Residence 11 and marked castle 13 are left out, and the rest are ordered by kokudaka
    // descending: 14 (200) before 12 (100).
    EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{14, 12}));
}

// Three captains at castle 17 of ability totals 30 + rank, with stipends for the ties of 追放.
void Busyo_Narabi() {
    const int16_t ids[] = {200, 201, 202, 203};
    // 200 and 202 tie on valour 50, and their stipends of 1000 and 3000 settle the tie in the
    // exile order.
    const uint8_t valour[] = {50, 90, 50, 70};
    const int32_t stipend[] = {1000, 1000, 3000, 2000};
    for (int i = 0; i < 4; ++i) {
        busho& b = Jinji_Busyo(ids[i], 17, 1, stipend[i]);
        b.valour = valour[i];
        b.birth_year = 1500;
    }
    // 204 and 205 put generals in castles 16 and 11, so castle 16 is listed in province 2 after
    // castle 17.
    Jinji_Busyo(204, 16);
    Jinji_Busyo(205, 11);
    siro_table[16].kokudaka = 100;
    siro_table[17].kokudaka = 900;
}

struct OrderCase {
    int n;
    int direction;           // 1 ability total descending, -1 ascending
    std::vector<int> order;  // where ties are settled: 追放 by the greater stipend
};

TEST_F(JinjiList, CommonRequestsGiveProvincesCastlesByKokudakaAndGeneralsInCommandOrder) {
    // The raise orders by ability total descending, exile ascending, and retirement ascending.
    // Only exile's exact order is checked: 202 before 200 on the greater stipend, then 203, then
    // 201.
    const OrderCase cases[] = {
        {JINJI_KAZOU, 1, {}},
        {JINJI_TUIHOU, -1, {202, 200, 203, 201}},
        {JINJI_INKYO, -1, {}},
    };
    for (const OrderCase& c : cases) {
        Naisei_World();
        Busyo_Narabi();
        sys_joutai.meirei_bangou = static_cast<int8_t>(c.n);
        Jinji_Taisyou_Hyouka(JINJI_REQ_KUNI);
        EXPECT_EQ(Kuni_Ids(), (std::vector<int>{1, 2}));
        siji_sagyou.chosen_province = 2;
        Jinji_Taisyou_Hyouka(JINJI_REQ_SIRO);
        EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), (std::vector<int>{17, 16}));
        siji_sagyou.chosen_castle = 0;
        Jinji_Taisyou_Hyouka(JINJI_REQ_BUSYO);
        const std::vector<int> got = Ids(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu);
        ASSERT_EQ(got.size(), 4u) << c.n;
        // Each adjacent pair must follow the direction; equal totals pass either way.
        for (size_t i = 1; i < got.size(); ++i) {
            const int before = Busyo_NouryokuGoukei_Get(static_cast<int16_t>(got[i - 1]));
            const int after = Busyo_NouryokuGoukei_Get(static_cast<int16_t>(got[i]));
            EXPECT_GE((before - after) * c.direction, 0) << c.n << " row " << i;
        }
        if (!c.order.empty()) {
            EXPECT_EQ(got, c.order) << c.n;
        }
    }
}

TEST_F(JinjiList, CastleLordTargetsAreReachableLordlessCastlesAboveHisStipend) {
    // Roads join 10 to 11, 11 to 15 and 15 to 16; castle 12 has none.
    Fixture_Link(10, 11);
    Fixture_Link(11, 15);
    Fixture_Link(15, 16);
    siro_table[11].kokudaka = 5000;
    siro_table[15].kokudaka = 900;
    siro_table[16].kokudaka = 8000;
    siro_table[12].kokudaka = 9000;  // no road to it
    // His stipend of 1000 sets the bar: castle 15's 900 is too small, so in province 2 only 16 is
    // offered.
    Jinji_Busyo(200, 10, 5, 1000);
    sys_joutai.meirei_bangou = JINJI_JOUSYU;
    Jinji_Taisyou_Hyouka(JINJI_REQ_KUNI);
    siji_sagyou.chosen_province = 1;
    Jinji_Taisyou_Hyouka(JINJI_REQ_SIRO);
    siji_sagyou.chosen_castle = 0;
    Jinji_Taisyou_Hyouka(JINJI_REQ_BUSYO);
    ASSERT_EQ(Ids(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu), std::vector<int>{200});
    // Row 0 picks him as the subject for the target requests that follow.
    siji_sagyou.chosen_row = 0;
    Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_KUNI);
    EXPECT_EQ(Kuni_Ids(), (std::vector<int>{1, 2}));
    siji_sagyou.chosen_province = 2;
    Jinji_Taisyou_Hyouka(JINJI_REQ_TAISYOU_SIRO);
    EXPECT_EQ(Ids(siji_sagyou.castle_list, siji_sagyou.castle_count), std::vector<int>{16});
}

TEST_F(JinjiList, FollowerRequestsListCaptainsSuperiorsAndTheChosenSuperiorsFollowers) {
    busho& lord = Jinji_Busyo(200, 11);
    lord.residence = 11;
    lord.mibun = MIBUN_SYUKUSYOU;
    Jinji_Busyo(201, 11);
    Jinji_Busyo(202, 11);
    // 202 follows 200, so he is not a free captain.
    Fixture_Attach(200, 202);
    sys_joutai.meirei_bangou = JINJI_YORIKI;
    Jinji_Taisyou_Hyouka(JINJI_REQ_KUNI);
    // For this command the first request lists captains free to attach: 201 only, since 200 is
    // MIBUN_SYUKUSYOU and 202 already has a superior.
    EXPECT_EQ(Ids(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu), std::vector<int>{201});
    Jinji_Taisyou_Hyouka(JINJI_REQ_SIRO);
    // Here castle_list carries the generals who can be superiors, two of them, one being 200.
    EXPECT_EQ(siji_sagyou.castle_count, 2);
    // The index holding 200 is chosen without assuming the list's order.
    siji_sagyou.chosen_castle = static_cast<int16_t>(siji_sagyou.castle_list[0] == 200 ? 0 : 1);
    Jinji_Taisyou_Hyouka(JINJI_REQ_BUSYO);
    // The second general list holds the chosen superior's followers.
    EXPECT_EQ(Ids(siji_sagyou.busyo_list2, siji_sagyou.busyo_kazu2), std::vector<int>{202});
}

}  // namespace
