// Who qualifies for the personnel commands: the subject filter by command, the castle cap, the
// castle-lord filters, the governor and title rules, and the follower candidates.
#include "commands/jinji_sikaku.h"

#include <gtest/gtest.h>

#include <vector>

#include "jinji_world.h"

namespace {

// Collects the generals that Jinji_Busyo_Check puts in its list for house kIe under command n, and
// turns the filled array into a vector with Ids.
std::vector<int> Subjects(int n) {
    int16_t list[BUSHO_MAX];
    Jinji_Busyo_Check(kIe, list, n);
    return Ids(list);
}

// True when the given general is among the subjects of command n. Each call runs the full check
// again, so it sees whatever the test has just changed in the tables.
bool Listed(int n, int16_t general) {
    const std::vector<int> s = Subjects(n);
    return std::find(s.begin(), s.end(), general) != s.end();
}

// Every test starts from the world that Naisei_World builds, so changes made to the shared tables
// do not carry over from one test to the next.
class JinjiSikaku : public ::testing::Test {
protected:
    void SetUp() override { Naisei_World(); }
};

// The cap field holds the expected answer for both Jinji_SiroJougen_Get and Jinji_Juusin_Check,
// which reads it as a 0 or 1 result.
struct JougenCase {
    uint8_t rank;
    uint8_t in_law;
    int cap;
};

TEST_F(JinjiSikaku, CastleCapFollowsTheRankBandsOneStepLowerForInLaws) {
    // Without the in-law value, rank 3 gives 0, 5 gives 1, 7 gives 2, 9 gives 3, and 10 or more
    // gives 599. With it, rank 2 gives 0, 3 gives 1, 5 gives 2, 7 gives 3, and 9 or more gives
    // 599. For example, rank 5 gives 1 without it and 2 with it.
    const JougenCase cases[] = {
        {5, 1, 2}, {5, 0, 1}, {0, 0, 0}, {2, 1, 0},   {3, 1, 1},    {3, 0, 0},
        {7, 1, 3}, {7, 0, 2}, {9, 0, 3}, {9, 1, 599}, {10, 0, 599}, {255, 1, 599},
    };
    for (const JougenCase& c : cases) {
        // General 200 is set up again for each case at castle 11 with the case's rank. The in-law
        // value is then written into army_leader, the field that the cap reads here.
        busho& b = Jinji_Busyo(200, 11, c.rank);
        b.army_leader = c.in_law;
        EXPECT_EQ(Jinji_SiroJougen_Get(200), c.cap) << "rank " << int{c.rank} << " in-law " << int{c.in_law};
    }
}

TEST_F(JinjiSikaku, HeirsAndGovernorsHaveNoCapAndAlwaysQualify) {
    busho& heir = Jinji_Busyo(201, 10, 0);
    heir.mibun = MIBUN_YOTUGI;
    Fixture_Heir(kIe, 201);
    for (int16_t c = 11; c < 15; ++c)
        Jinji_Lord(201, c);
    EXPECT_EQ(Jinji_SiroJougen_Get(201), JINJI_JOUGEN_NASI);
    EXPECT_EQ(Jinji_JousyuSikaku_Check(201), 1);
    Jinji_Busyo(202, 10, 0);
    // A general becomes governor through province 2's governor field. That alone lifts his cap,
    // with no heir entry.
    kuni_table[2].governor = 202;
    EXPECT_EQ(Jinji_SiroJougen_Get(202), JINJI_JOUGEN_NASI);
    // The heir list read is the acting house's: the same general seen from another house is capped.
    sys_joutai.acting_house = 2;
    // Once house 2 is acting, general 201 is no longer found in that house's heir list. He then
    // falls back to the rank-0 cap of 0, and his four castles put him over it.
    EXPECT_EQ(Jinji_SiroJougen_Get(201), 0);
    EXPECT_EQ(Jinji_JousyuSikaku_Check(201), 0);
}

TEST_F(JinjiSikaku, CastleLordQualifiesWhileUnderHisCap) {
    // With no castles yet he is under cap 1. One castle at 12 reaches the cap, and raising the
    // rank afterwards makes him qualify again without changing his castles.
    Jinji_Busyo(200, 11, 5);  // cap 1
    EXPECT_EQ(Jinji_JousyuSikaku_Check(200), 1);
    Jinji_Lord(200, 12);
    EXPECT_EQ(Jinji_JousyuSikaku_Check(200), 0);
    busho_table[200].rank = 6;  // cap 2
    EXPECT_EQ(Jinji_JousyuSikaku_Check(200), 1);
}

// The head is given a high rank, a stipend, an age and court title 19 (whose price is set to 0).
// The loop then shows that he still appears under no command at all.
TEST_F(JinjiSikaku, TheHeadIsNeverASubjectButOfMarriage) {
    busho& head = busho_table[kTousyu];
    head.rank = 10;
    head.stipend = 5000;
    head.birth_year = 1500;
    kans_table[19].price = 0;
    head.court_title = 19;
    // With the head in the heir list (the world's start) he is not even married off.
    for (int n = JINJI_FIRST; n <= JINJI_LAST; ++n)
        EXPECT_FALSE(Listed(n, kTousyu)) << n;
    // Emptying the first heir slot takes him out of the heir list, and he becomes a marriage
    // subject. Setting army_leader then removes him again.
    daimyouk_table[kIe].heirs[0] = BUSHO_NONE;
    EXPECT_TRUE(Listed(JINJI_KONIN, kTousyu));
    head.army_leader = 1;
    EXPECT_FALSE(Listed(JINJI_KONIN, kTousyu));
}

TEST_F(JinjiSikaku, ActedMarksTwoAndThreeKeepAGeneralOutOfEveryCommand) {
    Fixture_Link(10, 11);
    // General 200 is a captain at castle 10 with rank 5 and stipend 1000, born in 1500. These
    // values make him a subject of all five commands while acted is below 2.
    busho& b = Jinji_Busyo(200, 10, 5, 1000);
    b.birth_year = 1500;
    for (uint8_t acted : {0, 1, 2, 3}) {
        b.acted = acted;
        for (int n : {JINJI_JOUSYU, JINJI_KONIN, JINJI_KAZOU, JINJI_TUIHOU, JINJI_INKYO}) {
            EXPECT_EQ(Listed(n, 200), acted < 2) << "command " << n << " acted " << int{acted};
        }
        // The follower-attach candidate list is checked as well. General 200 is expected in its
        // first slot only when acted is 0 or 1.
        int16_t list[BUSHO_MAX];
        Jinji_YorikiKouho_List(JINJI_YORIKI_TUKERU, kIe, list);
        EXPECT_EQ(list[0] == 200, acted < 2);
    }
}

struct InkyoCase {
    // The age used below is years plus one.
    uint16_t years;  // current year minus birth year
    uint8_t decline;
    bool listed;
};

TEST_F(JinjiSikaku, RetirementByAgeOrDecline) {
    // Each case sets years and decline age. A general is listed when his age (years + 1) is at
    // least 40, or when it exceeds decline + 1. For example, years 10 with decline 9 gives age 11,
    // which is above 10.
    const InkyoCase cases[] = {
        {38, 37, true},   // 39 years of age, past his decline age plus 1
        {38, 38, false},  // 39, one year short
        {39, 90, true},   // 40 always
        {10, 9, true},
    };
    for (const InkyoCase& c : cases) {
        busho& b = Jinji_Busyo(200, 11);
        // The birth year is derived from the fixture's current year, so the cases can speak in
        // years rather than in dates.
        b.birth_year = static_cast<uint16_t>(FIXTURE_YEAR - c.years);
        b.decline_age = c.decline;
        EXPECT_EQ(Listed(JINJI_INKYO, 200), c.listed) << c.years << " " << int{c.decline};
    }
}

// Each case has a label for failure messages and a setter applied to a fresh general 200 at castle
// 11. It also names the command to check and whether 200 is expected in that command's list.
struct MeireiCase {
    const char* what;
    void (*set)(busho&);
    int n;
    bool listed;
};

TEST_F(JinjiSikaku, FurtherTestsByCommand) {
    const MeireiCase cases[] = {
        {"ill captain, castle lord", [](busho& b) { b.illness = 1; }, JINJI_JOUSYU, false},
        {"ill captain, raise", [](busho& b) { b.illness = 1; }, JINJI_KAZOU, true},
        {"stipend at the limit", [](busho& b) { b.stipend = 1000000; }, JINJI_KAZOU, false},
        {"senior general, raise", [](busho& b) { b.mibun = MIBUN_SYUKUSYOU; }, JINJI_KAZOU, false},
        {"captain, governor", [](busho& b) { b.rank = 10; }, JINJI_TAISYU, false},
        {"senior general of rank 9, governor",
         [](busho& b) {
             b.mibun = MIBUN_SYUKUSYOU;
             b.rank = 9;
         },
         JINJI_TAISYU, true},
        {"in-law, banishment", [](busho& b) { b.army_leader = 1; }, JINJI_TUIHOU, false},
        {"follower, banishment", [](busho& b) { b.attached_to = kTousyu; }, JINJI_TUIHOU, false},
        {"captain without castles, transfer", [](busho&) {}, JINJI_TENPU, false},
        {"lord of a castle, transfer", [](busho&) { Jinji_Lord(200, 12); }, JINJI_TENPU, true},
        {"lord of a marked castle, transfer",
         [](busho&) {
             Jinji_Lord(200, 12);
             // A nonzero siege_fort_house marks castle 12. A lord whose only castle is marked is
             // no longer a transfer subject.
             siro_table[12].siege_fort_house = 3;
         },
         JINJI_TENPU, false},
        {"lord of one castle, residence", [](busho&) { Jinji_Lord(200, 12); }, JINJI_KYOJOU, false},
        {"lord of two castles, residence",
         [](busho& b) {
             Jinji_Lord(200, 12);
             Jinji_Lord(200, 13);
             // With two castles and a residence among them, a residence change has somewhere else
             // to go. A single castle leaves no choice, so the one-castle case is not listed.
             b.residence = 12;
         },
         JINJI_KYOJOU, true},
        {"residence with an allegiance mark",
         [](busho& b) {
             Jinji_Lord(200, 12);
             Jinji_Lord(200, 13);
             Jinji_Lord(200, 14);
             b.residence = 12;
             siro_table[12].siege_fort_house = 3;
         },
         JINJI_KYOJOU, false},
        {"member of a band, castle lord",
         [](busho&) {
             // General 201 leads inside band 5 and 200 is made a member of it. A member is no
             // castle-lord subject, while the band's own leader, in the next case, is one.
             Jinji_Busyo(201, 10);
             Jinji_Group(5, BUSHOG_INSIDE, 201);
             Fixture_Member(5, 200);
         },
         JINJI_JOUSYU, false},
        {"leader of a band, castle lord", [](busho&) { Jinji_Group(5, BUSHOG_INSIDE, 200); }, JINJI_JOUSYU,
         true},
        {"outside vassal", [](busho&) { Jinji_Group(5, BUSHOG_TOZAMA, 200); }, JINJI_KAZOU, false},
        {"of the head's group, banishment",
         [](busho&) {
             Jinji_Group(5, BUSHOG_LORD, kTousyu);
             Fixture_Member(5, 200);
         },
         JINJI_TUIHOU, false},
        {"another house", [](busho& b) { b.house = 2; }, JINJI_KAZOU, false},
        {"absent", [](busho& b) { b.absent = 1; }, JINJI_KAZOU, false},
    };
    for (const MeireiCase& c : cases) {
        // The world is rebuilt for every case because the setters change shared tables such as
        // siro_table and bushog_table, which the next case must not inherit.
        Naisei_World();
        busho& b = Jinji_Busyo(200, 11);
        c.set(b);
        EXPECT_EQ(Listed(c.n, 200), c.listed) << c.what;
    }
}

TEST_F(JinjiSikaku, GovernorByRankOrHeirList) {
    // Jinji_Juusin_Check gives 1 from rank 9 up, or from rank 7 up for an in-law. Ranks 8 and 6 in
    // those two groups fall short.
    const JougenCase cases[] = {{7, 1, 1}, {6, 1, 0}, {9, 0, 1}, {8, 0, 0}, {0, 0, 0}};
    for (const JougenCase& c : cases) {
        busho& b = Jinji_Busyo(200, 11, c.rank);
        b.army_leader = c.in_law;
        EXPECT_EQ(Jinji_Juusin_Check(200), c.cap) << int{c.rank} << " " << int{c.in_law};
    }
    busho_table[200].rank = 0;
    // A rank-0 general qualifies as governor once he is in the house's heir list.
    Fixture_Heir(kIe, 200);
    EXPECT_EQ(Jinji_Juusin_Check(200), 1);
}

TEST_F(JinjiSikaku, LordlessCastlesAreTheHeadsDirectOnesOpenToALord) {
    // Castle 11 is marked, 12 is abandoned, 13 gets lord 200, 14 goes to the head's group 5, and
    // 16 moves to house 2. All five are left out of the lordless list, which returns its count and
    // fills the array.
    siro_table[11].siege_fort_house = 3;
    siro_table[12].abandoned = 1;
    Jinji_Busyo(200, 10);
    Jinji_Lord(200, 13);
    Jinji_Group(5, BUSHOG_LORD, kTousyu);
    siro_table[14].group = 5;
    siro_table[16].house = 2;
    int16_t castles[SIRO_MAX];
    EXPECT_EQ(Jinji_JousyuNasiSiro_List(kIe, castles), 9);
    EXPECT_EQ(Ids(castles), (std::vector<int>{15, 17, 18, 19, 20, 21, 22, 23, 24}));
}

TEST_F(JinjiSikaku, ProvincesOpenToAGovernor) {
    // Provinces 1 to 4 are dominated by the house. Only 2 and 3 come back: province 4 has no
    // castle of the head, and province 1 holds the main castle.
    for (int8_t p : {1, 2, 3})
        kuni_table[p].dominant_house = kIe;
    kuni_table[4].dominant_house = kIe;  // no castle of the head there
    uint8_t provinces[KUNI_MAX];
    EXPECT_EQ(Jinji_TaisyuKuni_List(kIe, provinces), 2);
    EXPECT_EQ(Ids(provinces), (std::vector<int>{2, 3}));  // 1 holds the main castle
    // Once province 2 has a governor and castles 20 to 24 are handed to group 7, no province is
    // open any more.
    kuni_table[2].governor = 200;
    for (int16_t c = 20; c < 25; ++c)
        siro_table[c].group = 7;
    EXPECT_EQ(Jinji_TaisyuKuni_List(kIe, provinces), 0);
}

TEST_F(JinjiSikaku, NoFreeGroupRecordKeepsACaptainWithoutAGroupFromTheCastles) {
    Fixture_Link(10, 11);
    // Captain 200 stands at castle 10, with a road to 11 (5,000 koku), and his stipend of 1000 is
    // below it. He passes the filter while a free group record exists.
    Jinji_Busyo(200, 10, 5, 1000);
    siro_table[11].kokudaka = 5000;
    int16_t castles[SIRO_MAX];
    Jinji_JousyuNasiSiro_List(kIe, castles);
    int16_t generals[BUSHO_MAX];
    Jinji_Busyo_Check(kIe, generals, JINJI_JOUSYU);
    Jinji_JousyuKouho_Filter(generals, castles);
    EXPECT_EQ(Ids(generals), std::vector<int>{200});
    // Clearing free on every group record removes the captain, because a captain's appointment
    // needs a record to form a group from.
    for (bushog& g : bushog_table)
        g.free = 0;
    Jinji_Busyo_Check(kIe, generals, JINJI_JOUSYU);
    Jinji_JousyuKouho_Filter(generals, castles);
    EXPECT_TRUE(Ids(generals).empty());
}

TEST_F(JinjiSikaku, CastleLordFilterByKokudakaCapAndReach) {
    Fixture_Link(10, 11);
    siro_table[11].kokudaka = 5000;
    siro_table[12].kokudaka = 3000;
    Jinji_Busyo(200, 10, 5, 5000);  // stipend equal to the best castle: stays
    Jinji_Busyo(201, 10, 5, 5001);  // above it
    Jinji_Busyo(202, 10, 2, 100);   // cap 0
    Jinji_Busyo(203, 30, 5, 100);   // stands where no road leads
    busho& senior = Jinji_Busyo(204, 10, 5, 90000);
    senior.mibun = MIBUN_SYUKUSYOU;  // the stipend test is only for captains
    int16_t castles[SIRO_MAX];
    Jinji_JousyuNasiSiro_List(kIe, castles);
    // Castle 30 is given to the house only after the castle list is built, so it is not in the
    // list. It is simply where general 203 stands, and no road leads from it.
    siro_table[30].house = kIe;
    int16_t generals[BUSHO_MAX];
    Jinji_Busyo_Check(kIe, generals, JINJI_JOUSYU);
    Jinji_JousyuKouho_Filter(generals, castles);
    EXPECT_EQ(Ids(generals), (std::vector<int>{200, 204}));
    // He passes the filter but no castle is worth more than his stipend.
    Jinji_SiroKokudaka_Filter(200, castles);
    EXPECT_TRUE(Ids(castles).empty());
    // An empty castle list leaves nobody.
    Jinji_Busyo_Check(kIe, generals, JINJI_JOUSYU);
    // The same generals are run against the now empty castle list, and nobody is left.
    Jinji_JousyuKouho_Filter(generals, castles);
    EXPECT_TRUE(Ids(generals).empty());
}

TEST_F(JinjiSikaku, ReachableCastlesAreTheHeadsDirectOnesOverTheRoads) {
    Fixture_Link(10, 11);
    Fixture_Link(11, 12);
    Jinji_Busyo(200, 11);
    // Roads run 10-11-12 with the general at 11. Marking castle 12 for house 4 keeps it out of the
    // lordless list.
    siro_table[12].siege_fort_house = 4;
    int16_t castles[SIRO_MAX];
    Jinji_JousyuNasiSiro_List(kIe, castles);
    // Overwriting the first entry with marked castle 12 leaves nothing the general can reach, so
    // the filter empties the list.
    castles[0] = 12;  // a marked castle in the list is not reached under kind 3
    Jinji_SiroTouttatu_Filter(200, castles);
    EXPECT_TRUE(Ids(castles).empty());
    Jinji_JousyuNasiSiro_List(kIe, castles);
    // From a fresh list only castle 11, where the general stands, is reached.
    Jinji_SiroTouttatu_Filter(200, castles);
    EXPECT_EQ(Ids(castles), std::vector<int>{11});
}

struct TitleCase {
    int head_class;  // -1 no title
    int own_class;   // -1 no title
    int32_t money;
    int answer;
};

TEST_F(JinjiSikaku, CourtTitleOneClassAtATimeBelowTheHead) {
    for (int k = 11; k <= 18; ++k)
        Kaikyuu_Price(k, 1000 * (19 - k));  // class 18 1,000 .. class 11 8,000
    // A title rises one class at a time, and the new class must stay below the head's class. With
    // head 11, own 13 moves to 12 and is accepted, while own 12 would move to 11 and is refused. A
    // general without a title starts at class 18 for 1,000.
    const TitleCase cases[] = {
        {11, 12, 100000, 0},                       // 12 is not above 11 + 1
        {11, 13, 100000, 1},                       // to 12
        {11, 13, 6999, 0},                         // class 12 costs 7,000
        {-1, -1, 100000, 0},                       // a head without title grants none
        {18, -1, 100000, 0},                       // nor one of the lowest class
        {13, -1, 1000, 1},                         // a first title of class 18
        {13, -1, 999, 0},    {12, 11, 100000, 0},  // class 11 is the top
    };
    for (const TitleCase& c : cases) {
        // Each case gives the head and general 200 the first title id of the named class, or
        // KANS_NONE. It also sets the house's money before asking for the answer.
        busho_table[kTousyu].court_title = c.head_class < 0 ? KANS_NONE : Kaikyuu_First_Id(c.head_class);
        Jinji_Busyo(200, 11).court_title = c.own_class < 0 ? KANS_NONE : Kaikyuu_First_Id(c.own_class);
        daimyouk_table[kIe].money = c.money;
        EXPECT_EQ(Jinji_KansyokuSikaku_Check(kIe, 200), c.answer)
            << "head " << c.head_class << " own " << c.own_class << " money " << c.money;
    }
}

TEST_F(JinjiSikaku, FollowerCandidatesAndTheirCosts) {
    daimyouk_table[kIe].money = 500;
    // A follower costs a tenth of his stipend. With 500 gold, 200 at cost 500 is affordable, while
    // 201 at 5010 / 10 = 501 is not.
    Jinji_Busyo(200, 10, 5, 5000);  // cost 500
    Jinji_Busyo(201, 10, 5, 5010);  // cost 501: too dear
    // General 202 is already attached to the head, and 203 leads the lord-type group 6. Both are
    // left out of the list, while 204, leader of inside band 7, is kept.
    Jinji_Busyo(202, 10, 5, 100).attached_to = kTousyu;
    Jinji_Busyo(203, 10, 5, 100);
    Jinji_Group(6, BUSHOG_LORD, 203, 10);
    Jinji_Busyo(204, 10, 5, 100);
    Jinji_Group(7, BUSHOG_INSIDE, 204);
    EXPECT_EQ(Jinji_YorikiCost_Get(201), 501u);
    int16_t list[BUSHO_MAX];
    Jinji_YorikiKouho_List(JINJI_YORIKI_TUKERU, kIe, list);
    EXPECT_EQ(Ids(list), (std::vector<int>{200, 204}));
    // Superiors: a residence, standing at an unmarked castle.
    busho_table[kTousyu].attached[0] = 202;
    busho& lord = Jinji_Busyo(205, 11);
    lord.residence = 11;
    Jinji_Busyo(206, 12).residence = 12;
    siro_table[12].siege_fort_house = 3;
    Jinji_YorikiKouho_List(JINJI_YORIOYA, kIe, list);
    EXPECT_EQ(Ids(list), (std::vector<int>{kTousyu, 205}));
    // The head keeps his place while one of his followers is affordable, not when none is.
    Jinji_YorioyaKouho_Filter(kIe, list);
    EXPECT_EQ(Ids(list), (std::vector<int>{kTousyu, 205}));
    EXPECT_EQ(Jinji_YorikiKaijoHiyou_Check(kIe, list), 1);
    // Raising 202's stipend to 6000 makes his cost 600, above the 500 gold. The head then has no
    // affordable follower and the filter drops him.
    busho_table[202].stipend = 6000;
    EXPECT_EQ(Jinji_YorikiKaijoHiyou_Check(kIe, list), 0);
    Jinji_YorioyaKouho_Filter(kIe, list);
    EXPECT_EQ(Ids(list), std::vector<int>{205});
}

}  // namespace
