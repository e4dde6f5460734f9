// The route walks and queries on small worlds built in code. House 1 walks and is the player's
// house (the sea test judges the player's house). The walks steer by fixture map positions.
#include "data/siro_route.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/kassen.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "data/kaiiki_route.h"
#include "data/siro_route_walks.h"
#include "data/siro_zahyou.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

constexpr int8_t H = 1;
constexpr int8_t OTHER = 2;
constexpr int16_t HEAD = 10;

class RouteWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(5, 0, 60);
        Fixture_House(H, HEAD, 0);
        Fixture_House(OTHER, 20, -1);
        sys_joutai.player_house = H;
        zahyou_.fill({0, 0});
        Siro_Zahyou_Table_Set(zahyou_.data());
        for (kaiiki_route_row& row : kaiiki_.rows)
            row.fill(-1);
        Kaiiki_Route_Rows_Set(&kaiiki_.rows);
    }
    void TearDown() override {
        Siro_Zahyou_Table_Set(nullptr);
        Kaiiki_Route_Rows_Set(nullptr);
    }
    void At(int16_t castle, int16_t x, int16_t y) { zahyou_[castle] = {x, y}; }
    siro& Own(int16_t castle, int8_t house = H) { return Fixture_Castle(castle, 5, house); }
    // A sea-route row: the port, then the castles its ships reach.
    void Kaiiki(int row, std::initializer_list<int16_t> castles) {
        int w = 0;
        for (int16_t c : castles)
            kaiiki_.rows[row][w++] = c;
    }

    std::array<siro_zahyou_rec, SIRO_MAX> zahyou_{};
    struct {
        std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> rows{};
    } kaiiki_;
};

// R1: castles 0 to 4 of the house in a row, links 0-1 (5), 1-2 (7), 2-3 (6), 3-4 (9), 1-3 (20).
class RouteR1 : public RouteWorld {
protected:
    void SetUp() override {
        RouteWorld::SetUp();
        for (int16_t c = 0; c <= 4; ++c) {
            Own(c);
            At(c, static_cast<int16_t>(100 + 100 * c), 100);
        }
        Fixture_Link(0, 1, 5);
        Fixture_Link(1, 2, 7);
        Fixture_Link(2, 3, 6);
        Fixture_Link(3, 4, 9);
        Fixture_Link(1, 3, 20);
    }
    static void Cost(int16_t a, int16_t b, uint8_t cost) {
        for (int16_t from : {a, b}) {
            for (siro_rinsetu& l : siro_table[from].rinsetu) {
                if (l.neighbour == (from == a ? b : a))
                    l.travel_cost = cost;
            }
        }
    }
};

TEST_F(RouteR1, BaseWalkTakesTheNearAndCheapStepAndAnUncappedLastLink) {
    ASSERT_EQ(siro_table[1].rinsetu[0].neighbour, 0);
    ASSERT_EQ(siro_table[1].rinsetu[2].neighbour, 3);
    ASSERT_EQ(siro_table[3].rinsetu[2].neighbour, 1);
    // 0-1-2-3, then the last link into 4: the nearer 3 is dearer than 2 at castle 1.
    EXPECT_EQ(Siro_RouteRiku_Search(0, 4, H), 27);
    Cost(1, 3, 6);
    EXPECT_EQ(Siro_RouteRiku_Search(0, 4, H), 20);
    Cost(1, 3, 20);
    Own(2, OTHER);
    Fixture_Kankei(OTHER, H, KANKEI_KOUSEN, KANKEI_KOUSEN);
    EXPECT_EQ(Siro_RouteRiku_Search(0, 4, H), 34);
    // The last step is never capped: 25 + 20.
    Cost(3, 4, 20);
    EXPECT_EQ(Siro_RouteRiku_Search(0, 4, H), 45);
}

// R2: 5 and 6 of the house, 7 of a house at war with it; 6 has no way on but into 7.
class RouteR2 : public RouteWorld {
protected:
    void SetUp() override {
        RouteWorld::SetUp();
        Own(5);
        Own(6);
        Own(7, OTHER);
        Fixture_Kankei(H, OTHER, KANKEI_KOUSEN, KANKEI_KOUSEN);
        At(5, 100, 300);
        At(6, 200, 300);
        At(7, 300, 300);
        Fixture_Link(5, 6, 5);
        Fixture_Link(6, 7, 7);
    }
};

TEST_F(RouteR2, WayOnTestAgainstThePreviousCastleStopsTheWalksThatMakeIt) {
    EXPECT_EQ(Siro_RouteRiku_Search(5, 7, H), ROUTE_NASI);
    EXPECT_EQ(Siro_RouteKyoriYuusen_Search(5, 7, H), ROUTE_NASI);
    EXPECT_EQ(Siro_RouteKairo_Search(5, 7, H), 12);
    EXPECT_EQ(Siro_RouteKassen_Search(5, 7, H), 12);
    EXPECT_EQ(Siro_Route_Ari(5, 7, H), 1);
    EXPECT_EQ(Siro_Route_Kyori(5, 7, H), 12);
    sys_joutai.strategy_resume = 0;
    EXPECT_EQ(Siro_RouteKyori_Get(5, 7, H), 12);
    EXPECT_EQ(Siro_RouteSaitan_Get(5, 7, H), 12);
    daimyouk_table[H].head = -1;
    EXPECT_EQ(Siro_RouteSaitan_Get(5, 7, H), ROUTE_NASI);
}

// R3: ports 8 (the house's) and 9 (another house's) in sea area 0, joined by a sea route; land
// castle 10 of the house linked to 8.
class RouteR3 : public RouteWorld {
protected:
    void SetUp() override {
        RouteWorld::SetUp();
        for (int16_t c : {8, 9}) {
            siro& s = Own(c, c == 8 ? H : OTHER);
            s.port_level = 20;
            s.sea_area = 0;
        }
        Own(10);
        Kaiiki(0, {8, 9});
        Kaiiki(1, {9, 8});
        At(8, 150, 500);
        At(9, 400, 500);
        At(10, 100, 500);
        Fixture_Link(10, 8, 4);
        suiiki_table[0].command[H] = 1;
    }
};

TEST_F(RouteR3, SeaLinksFollowEachWalksPortRule) {
    EXPECT_EQ(Siro_RouteKairo_Search(8, 9, H), 5);
    EXPECT_EQ(Siro_RouteKassen_Search(10, 9, H), 9);
    // From a start without a port this walk never takes the sea.
    EXPECT_EQ(Siro_RouteKairo_Search(10, 9, H), ROUTE_NASI);
    suiiki_table[0].command[H] = 0;
    EXPECT_EQ(Siro_RouteKassen_Search(10, 9, H), ROUTE_NASI);
}

TEST_F(RouteR3, SeaTestJudgesThePlayersHouseWhateverHouseWalks) {
    suiiki_table[0].command[H] = 0;
    suiiki_table[0].command[OTHER] = 1;
    EXPECT_EQ(Siro_RouteKassen_Search(9, 8, OTHER), ROUTE_NASI);
    sys_joutai.player_house = OTHER;
    EXPECT_EQ(Siro_RouteKassen_Search(9, 8, OTHER), 5);
    EXPECT_EQ(Siro_KaijouRenraku_Check(8, 9), 1);
}

TEST_F(RouteR3, AQuestionsMemoServesOnlyThePlayerItWasMadeFor) {
    siro_route_memo memo(H);
    EXPECT_EQ(Siro_RouteKairo_Search(8, 9, H, memo), 5);
    // The player's house is another now, whose ships do not pass: what the memo learnt of the sea
    // is not the answer.
    sys_joutai.player_house = OTHER;
    EXPECT_EQ(Siro_RouteKairo_Search(8, 9, H, memo), ROUTE_NASI);
    EXPECT_EQ(Siro_RouteKairo_Search(8, 9, H), ROUTE_NASI);
}

// A dead end D that every walk prefers to the road on to the target: S (start), D nearer the
// target than R, and R-T. D is a port whose sea-route row names a castle id outside the table: the
// walks that look at the sea report it at each visit to D, so their visits can be counted.
class RouteDeadEnd : public RouteWorld {
protected:
    static constexpr int16_t S = 20;
    static constexpr int16_t D = 21;
    static constexpr int16_t R = 22;
    static constexpr int16_t T = 23;
    static constexpr int16_t G = 5;  // the group that rules them all
    void SetUp() override {
        RouteWorld::SetUp();
        Fixture_Group(G, BUSHOG_LORD, H, 30);
        for (int16_t c : {S, D, R, T})
            Own(c).group = G;
        At(S, 100, 100);
        At(D, 290, 100);
        At(R, 200, 200);
        At(T, 300, 100);
        Fixture_Link(S, D, 1);
        Fixture_Link(S, R, 3);
        Fixture_Link(R, T, 3);
        siro_table[D].port_level = 1;
        Kaiiki(0, {D, 700});
    }
    // Each entry into the dead end reads its bad link, which is reported.
    static unsigned Visits(const std::function<void()>& walk) {
        const int before = Hook_Calls("Siro_Route");
        walk();
        return static_cast<unsigned>(Hook_Calls("Siro_Route") - before);
    }
};

TEST_F(RouteDeadEnd, StepBacksEndEachWalkByItsOwnRule) {
    struct Case {
        const char* name;
        std::function<int()> walk;
        int answer;
        int visits;  // how often the walker entered the dead end; -1 not seen (no sea)
    };
    const Case cases[] = {
        // The seventh step back ends the walk though a route exists.
        {"Kassen", [] { return Siro_RouteKassen_Search(S, T, H); }, ROUTE_NASI, 7},
        {"Ari", [] { return Siro_Route_Ari(S, T, H); }, ROUTE_ARI_NASI, 7},
        // No visited list: the same dead end again until 40 step backs.
        {"Search2", [] { return Siro_Route_Search2(S, T, G); }, ROUTE_NASI, -1},
        // Step backs at a dead end are not counted: the 42 passes run out.
        {"Search", [] { return Siro_Route_Search(S, T, HEAD); }, ROUTE_NASI, -1},
        {"Bushog", [] { return Siro_RouteBushog_Search(S, T, G); }, ROUTE_ARI_NASI, 21},
    };
    for (const Case& c : cases) {
        Expect_Hook("Siro_Route", static_cast<int>(c.visits));
        int answer = 0;
        const unsigned visits = Visits([&] { answer = c.walk(); });
        if (c.visits >= 0) {
            EXPECT_EQ(visits, static_cast<unsigned>(c.visits)) << c.name;
        }
        EXPECT_EQ(answer, c.answer) << c.name;
    }
    // Without the dead end they all find the road.
    siro_table[S].rinsetu[0].neighbour = -1;
    siro_table[S].rinsetu[0] = siro_table[S].rinsetu[1];
    siro_table[S].rinsetu[1].neighbour = -1;
    EXPECT_EQ(Siro_RouteKassen_Search(S, T, H), 6);
    EXPECT_EQ(Siro_Route_Search2(S, T, G), 6);
    EXPECT_EQ(Siro_Route_Search(S, T, HEAD), 6);
    EXPECT_EQ(Siro_RouteBushog_Search(S, T, G), 1);
}

// A damaged road link (an id outside the table that is not the end mark) ends every walk that
// meets it, at the castle whose links it is in or at a candidate whose links the choice reads: no
// route, and one report however long the walk would have gone on.
TEST_F(RouteDeadEnd, ADamagedLinkEndsEachWalkWithOneReport) {
    using Walk = std::function<int(int16_t from, int16_t to)>;
    const std::pair<const char*, Walk> walks[] = {
        {"Riku", [](int16_t a, int16_t b) { return Siro_RouteRiku_Search(a, b, H); }},
        {"RikuKanryaku", [](int16_t a, int16_t b) { return Siro_RouteRikuKanryaku_Search(a, b, H); }},
        {"RikuEnkyori", [](int16_t a, int16_t b) { return Siro_RouteRikuEnkyori_Search(a, b, H); }},
        {"KyoriYuusen", [](int16_t a, int16_t b) { return Siro_RouteKyoriYuusen_Search(a, b, H); }},
        {"KyoriYuusenEnkyori",
         [](int16_t a, int16_t b) { return Siro_RouteKyoriYuusenEnkyori_Search(a, b, H); }},
        {"Kassen", [](int16_t a, int16_t b) { return Siro_RouteKassen_Search(a, b, H); }},
        {"KairoEnkyori", [](int16_t a, int16_t b) { return Siro_RouteKairoEnkyori_Search(a, b, H); }},
        {"Kairo", [](int16_t a, int16_t b) { return Siro_RouteKairo_Search(a, b, H); }},
        {"KairoKakutyou", [](int16_t a, int16_t b) { return Siro_RouteKairoKakutyou_Search(a, b, H); }},
        {"KairoKakutyouEnkyori",
         [](int16_t a, int16_t b) { return Siro_RouteKairoKakutyouEnkyori_Search(a, b, H); }},
        {"Sikou", [](int16_t a, int16_t b) { return Siro_RouteSikou_Search(a, b, H); }},
        {"Ari", [](int16_t a, int16_t b) { return Siro_Route_Ari(a, b, H) == ROUTE_ARI ? 0 : ROUTE_NASI; }},
        {"Search", [](int16_t a, int16_t b) { return Siro_Route_Search(a, b, HEAD); }},
        {"Search2", [](int16_t a, int16_t b) { return Siro_Route_Search2(a, b, G); }},
        {"Bushog",
         [](int16_t a, int16_t b) { return Siro_RouteBushog_Search(a, b, G) == ROUTE_ARI ? 0 : ROUTE_NASI; }},
        {"Search3", [](int16_t a, int16_t b) { return Siro_Route_Search3(40, a, b, HEAD); }},
    };
    Kaiiki(0, {-1});
    siro_table[D].port_level = -1;
    // The first free slot names no castle: the start's own links, then a candidate's.
    const auto free_slot = [](int16_t c) -> siro_rinsetu& {
        for (siro_rinsetu& l : siro_table[c].rinsetu) {
            if (l.neighbour == -1 || !Siro_Id_Valid(l.neighbour))
                return l;
        }
        return siro_table[c].rinsetu[SIRO_RINSETU_MAX - 1];
    };
    for (int16_t damaged : {S, D}) {
        SCOPED_TRACE(damaged);
        for (int16_t c : {S, D})
            free_slot(c).neighbour = -1;
        free_slot(damaged).neighbour = int16_t(0x8000);
        for (const auto& [name, walk] : walks) {
            int answer = 0;
            Expect_Hook("Siro_Route: link");
            const int reported = Hook_Calls("Siro_Route: link");
            answer = walk(S, T);
            EXPECT_EQ(Hook_Calls("Siro_Route: link") - reported, 1) << name;
            EXPECT_EQ(answer, ROUTE_NASI) << name;
        }
    }
    // The way-on test of a castle stops at the damaged link, reported once.
    siro_table[R].rinsetu[0].neighbour = int16_t(0x8000);
    siro_table[R].rinsetu[1].neighbour = S;
    Expect_Hook("Siro_RouteSaki_Check");
    EXPECT_EQ(Siro_RouteSaki_Check(H, R, -1), 0);
}

// The kept rules, each against the walk it shapes.
TEST_F(RouteR1, KeptRulesOfTheWalks) {
    // Start = target answers before any link is read: a bad link would be reported.
    siro_table[2].rinsetu[2].neighbour = 700;
    const int hooks = Hook_Calls();
    EXPECT_EQ(Siro_RouteRiku_Search(2, 2, H), 0);
    EXPECT_EQ(Siro_RouteKairoEnkyori_Search(2, 2, H), 0);
    EXPECT_EQ(Siro_Route_Ari(2, 2, H), 1);
    EXPECT_EQ(Siro_RouteBushog_Search(2, 2, 0), 1);
    EXPECT_EQ(Siro_Route_Search3(40, 2, 2, HEAD), 0);
    EXPECT_EQ(Hook_Calls(), hooks);
    siro_table[2].rinsetu[2].neighbour = -1;

    // An abandoned castle on the path adds nothing: 5 + 0 + 6 + 9.
    siro_table[2].abandoned = 1;
    EXPECT_EQ(Siro_RouteRiku_Search(0, 4, H), 20);
    siro_table[2].abandoned = 0;

    // A castle owned by no house is never a candidate, whatever the relation cells hold.
    Own(2, -1);
    EXPECT_EQ(Siro_RouteRiku_Search(0, 4, H), 34);
    Own(2);

    // A target one link away in a struck province is not entered.
    Fixture_Province(6, 4, 5);
    Fixture_Disaster(6);
    EXPECT_EQ(Siro_RouteRiku_Search(3, 4, H), ROUTE_NASI);
    EXPECT_EQ(Siro_Route_Ari(3, 4, H), 0);
    Fixture_Disaster(6, false);
    EXPECT_EQ(Siro_RouteRiku_Search(3, 4, H), 9);

    // The long walks answer totals past 80, which their callers reject.
    Cost(0, 1, 30);
    Cost(1, 2, 30);
    Cost(2, 3, 30);
    Cost(1, 3, 90);
    EXPECT_EQ(Siro_RouteRikuEnkyori_Search(0, 4, H), 90);
    EXPECT_EQ(Siro_RouteKairoEnkyori_Search(0, 4, H), 90);
    EXPECT_EQ(Siro_RouteKyoriYuusenEnkyori_Search(0, 4, H), ROUTE_NASI);
    EXPECT_EQ(Siro_RouteRiku_Search(0, 4, H), ROUTE_NASI);
}

TEST_F(RouteR1, LinkCostsAndListCompaction) {
    EXPECT_EQ(Siro_Rinsetu_Kyori(0, 4), 5);
    EXPECT_EQ(Siro_Rinsetu_Kyori(1, 3), 20);
    Cost(1, 3, 255);
    EXPECT_EQ(Siro_Rinsetu_Kyori(1, 3), 255);
    EXPECT_EQ(Siro_Rinsetu_Kyori2(1, 3), 5);
    EXPECT_EQ(Siro_RinsetuSlot_Get(1, 3), 2);
    EXPECT_EQ(Siro_RinsetuSlot_Get(0, 4), 255);

    std::vector<int16_t> list(SIRO_MAX, 3);
    list[0] = 5;
    list[1] = 700;
    list[2] = -1;
    list[3] = 12;
    EXPECT_EQ(Siro_List_Tumeru(4, siro_span(list.data(), SIRO_LIST_MAX)), 2);
    EXPECT_EQ(list[0], 5);
    EXPECT_EQ(list[1], 12);
    for (int i = 2; i < SIRO_MAX; ++i)
        ASSERT_EQ(list[i], -1) << i;
}

// Queries: 0-1-3 costs 35 and is the near way from 0; 3-2-0 costs 20 and is the near way back.
class RouteQueries : public RouteWorld {
protected:
    void SetUp() override {
        RouteWorld::SetUp();
        for (int16_t c = 0; c <= 3; ++c)
            Own(c);
        At(0, 100, 100);
        At(1, 300, 100);
        At(2, 150, 150);
        At(3, 400, 100);
        Fixture_Link(0, 1, 25);
        Fixture_Link(0, 2, 5);
        Fixture_Link(3, 1, 10);
        Fixture_Link(3, 2, 15);
    }
};

TEST_F(RouteQueries, FirstAcceptableAndSmallestOfTheEightWalks) {
    ASSERT_EQ(Siro_RouteRiku_Search(0, 3, H), 35);
    ASSERT_EQ(Siro_RouteKyoriYuusen_Search(3, 0, H), 20);
    EXPECT_EQ(Siro_RouteKyori_Get(0, 3, H), 35);
    EXPECT_EQ(Siro_Route_Kyori(0, 3, H), 20);
    // While the strategy screen is open for a battle, the first query measures to its castle.
    kassen.kassen_siro = 2;
    sys_joutai.strategy_resume = 99;
    EXPECT_EQ(Siro_RouteKyori_Get(0, 3, H), 5);
    EXPECT_EQ(Siro_Route_Kyori(0, 3, H), 20);
    sys_joutai.strategy_resume = 100;
    EXPECT_EQ(Siro_RouteKyori_Get(0, 3, H), 5);
    // No walk finds a route: 40 from both, which also means a route of 40.
    Own(3, OTHER);
    siro_table[3].rinsetu[0].neighbour = siro_table[3].rinsetu[1].neighbour = -1;
    siro_table[1].rinsetu[1].neighbour = siro_table[2].rinsetu[1].neighbour = -1;
    sys_joutai.strategy_resume = 0;
    EXPECT_EQ(Siro_RouteKyori_Get(0, 3, H), ROUTE_KYORI_JOUGEN);
    EXPECT_EQ(Siro_Route_Kyori(0, 3, H), ROUTE_KYORI_JOUGEN);
    EXPECT_EQ(Siro_RouteSaitan_Get(0, 3, H), ROUTE_KYORI_JOUGEN + 1);
}

// A: 0 -(30)- 1 -(100)- 2 -(1)- 3, all the house's.
class RouteDear : public RouteWorld {
protected:
    void SetUp() override {
        RouteWorld::SetUp();
        for (int16_t c = 0; c <= 3; ++c) {
            Own(c);
            At(c, static_cast<int16_t>(100 + 100 * c), 100);
        }
        Fixture_Link(0, 1, 30);
        Fixture_Link(1, 2, 100);
        Fixture_Link(2, 3, 1);
    }
};

TEST_F(RouteDear, TotalsNeverWrapAndAnswersNeverTurnNegative) {
    // A dear forward step passes the cap as it is (the byte would have wrapped to -126).
    EXPECT_EQ(Siro_RouteRiku_Search(0, 3, H), ROUTE_NASI);
    EXPECT_EQ(Siro_RouteKairo_Search(0, 3, H), ROUTE_NASI);
    // A dear last link is cut to 127, never a negative byte, and the query takes none of them.
    EXPECT_EQ(Siro_RouteRiku_Search(0, 2, H), ROUTE_KEKKA_MAX);
    EXPECT_EQ(Siro_RouteKairo_Search(0, 2, H), ROUTE_KEKKA_MAX);
    EXPECT_EQ(Siro_RouteSaitan_Get(0, 2, H), ROUTE_KYORI_JOUGEN + 1);
    EXPECT_EQ(Siro_Route_Kyori(0, 2, H), ROUTE_KYORI_JOUGEN);
}

TEST_F(RouteDear, IdsOutsideTheirTablesAnswerNoRoute) {
    Fixture_Group(3, BUSHOG_LORD, H, 30);
    // Each bad id is reported by the walk that met it.
    for (const char* where : {"Siro_Route", "Siro_RouteBushog_Search", "Siro_RouteSaitan_Get",
                              "Siro_Route_Search2", "Siro_Route_Search3"})
        Expect_Hook(where, HOOK_ANY);
    for (int16_t bad : {int16_t{-1}, int16_t{600}, int16_t{-32768}}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Siro_RouteRiku_Search(0, bad, H), ROUTE_NASI);
        EXPECT_EQ(Siro_RouteKairoKakutyou_Search(bad, 0, H), ROUTE_NASI);
        EXPECT_EQ(Siro_Route_Ari(0, bad, H), 0);
        EXPECT_EQ(Siro_Route_Ari(bad, 0, H), -1);
        EXPECT_EQ(Siro_RouteBushog_Search(0, bad, 3), 0);
        EXPECT_EQ(Siro_RouteBushog_Search(bad, 0, 3), -1);
        EXPECT_EQ(Siro_Route_Search3(40, 0, bad, HEAD), ROUTE_NASI);
        EXPECT_EQ(Siro_Route_Kyori(0, bad, H), ROUTE_KYORI_JOUGEN);
    }
    for (int8_t house : {int8_t{-1}, int8_t{102}}) {
        EXPECT_EQ(Siro_RouteKassen_Search(0, 3, house), ROUTE_NASI);
        EXPECT_EQ(Siro_Route_Ari(0, 3, house), 0);
        EXPECT_EQ(Siro_RouteSaitan_Get(0, 3, house), ROUTE_NASI);
        EXPECT_EQ(Siro_RouteSaki_Check(house, 0, 1), 0);
    }
    for (int16_t general : {int16_t{-1}, int16_t{3000}})
        EXPECT_EQ(Siro_Route_Search(0, 1, general), ROUTE_NASI);
    // A general of no house has no route.
    Fixture_General(31, -1);
    EXPECT_EQ(Siro_Route_Search(0, 1, 31), ROUTE_NASI);
    for (int16_t group : {int16_t{-1}, int16_t{1000}}) {
        EXPECT_EQ(Siro_Route_Search2(0, 1, group), ROUTE_NASI);
        EXPECT_EQ(Siro_RouteBushog_Search(0, 1, group), 0);
    }
}

TEST_F(RouteWorld, SeaTestOfTwoCastles) {
    Own(1).sea_area = 3;
    Own(2).sea_area = 3;
    Own(3).sea_area = 4;
    Own(4).sea_area = 6;
    suiiki_table[3].neighbours[2] = 4;
    struct Case {
        int16_t a;
        int16_t b;
        std::vector<int> open;  // areas open to the player's house
        int answer;
    };
    const Case cases[] = {
        {1, 2, {3}, 1},    {1, 2, {}, 0},     {3, 1, {3, 4}, 1},
        {3, 1, {3}, 0},    {1, 3, {3, 4}, 0},  // only B's neighbours count
        {1, 4, {3, 6}, 0}, {0, 1, {3}, 0},     // a castle without a sea area
    };
    for (const Case& c : cases) {
        for (int a = 0; a < SUIIKI_MAX; ++a)
            suiiki_table[a].command[H] = 0;
        for (int a : c.open)
            suiiki_table[a].command[H] = 1;
        EXPECT_EQ(Siro_KaijouRenraku_Check(c.a, c.b), c.answer) << c.a << " " << c.b;
    }
    sys_joutai.player_house = -1;
    EXPECT_EQ(Siro_KaijouRenraku_Check(1, 2), 0);
}

}  // namespace

namespace {

TEST(SiroZahyouTable, TellingRowsAndTheMapSpace) {
    EXPECT_EQ(siro_zahyou_table[0].x, 1408);
    EXPECT_EQ(siro_zahyou_table[0].y, 88);
    EXPECT_EQ(siro_zahyou_table[1].x, 1440);
    EXPECT_EQ(siro_zahyou_table[1].y, 184);
    EXPECT_EQ(siro_zahyou_table[100].x, 1148);
    EXPECT_EQ(siro_zahyou_table[100].y, 688);
    EXPECT_EQ(siro_zahyou_table[599].x, 108);
    EXPECT_EQ(siro_zahyou_table[599].y, 1088);
    for (int c = 0; c < SIRO_MAX; ++c) {
        EXPECT_TRUE(siro_zahyou_table[c].x >= 92 && siro_zahyou_table[c].x <= 1504) << c;
        EXPECT_TRUE(siro_zahyou_table[c].y >= 88 && siro_zahyou_table[c].y <= 1112) << c;
    }
    EXPECT_EQ(Siro_Zahyou_Table(), siro_zahyou_table);
}

}  // namespace

namespace {

// S with two neighbours toward T; each leads on to T at a cost of its own.
class RouteChoice : public RouteWorld {
protected:
    void SetUp() override {
        RouteWorld::SetUp();
        for (int16_t c : {1, 2, 3, 4})
            Own(c);
        At(1, 100, 100);
        At(2, 300, 50);
        At(3, 300, 150);
        At(4, 500, 100);
        Fixture_Link(1, 2, 5);
        Fixture_Link(1, 3, 5);
        Fixture_Link(2, 4, 1);
        Fixture_Link(3, 4, 2);
    }
};

TEST_F(RouteChoice, KeptChoiceRules) {
    // Equal distance and cost: the later candidate (3) is taken.
    EXPECT_EQ(Siro_RouteRiku_Search(1, 4, H), 7);
    EXPECT_EQ(Siro_RouteKairo_Search(1, 4, H), 7);
    // No candidate farther than 500 from the target is chosen by the base walk, while a walk that
    // starts from its first candidate takes it.
    At(2, 300, 600);
    At(3, 300, 600);
    At(4, 900, 100);
    EXPECT_EQ(Siro_RouteRiku_Search(1, 4, H), ROUTE_NASI);
    EXPECT_EQ(Siro_RouteKairo_Search(1, 4, H), 7);
    // A link stored twice: the cost query reads the last slot, the walk's last step the first.
    Fixture_Link(3, 4, 9);
    EXPECT_EQ(Siro_Rinsetu_Kyori(3, 4), 9);
    EXPECT_EQ(Siro_RouteRiku_Search(3, 4, H), 2);
}

}  // namespace
