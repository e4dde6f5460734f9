// The soldiers and morale a unit brings: own troops, the castles drawn on, the caps, and the mean
// morale of the sources.
#include "kassen_rules/kassen_heisuu.h"

#include "core/busho.h"
#include "core/siro.h"
#include "kassen_rules/kassen_world.h"

namespace {

class HeisuuTest : public KassenWorld {
protected:
    // General 30 of house 1 with 3,000 soldiers and no group; source castle 120 of house 1 (not
    // joined to the battle castle, so at route cost 40) with a garrison of 5,000, levy share 2,
    // troops' morale 70 and peasant fatigue 10, ten days by road from the rally castle 100.
    void SetUp() override {
        KassenWorld::SetUp();
        busho& b = Fixture_General(30, kJike);
        b.soldiers = 3000;
        b.troop_quality = 80;
        b.station_plot_mark = 20;
        b.valour = 50;
        siro& s = Fixture_Castle(120, 3, kJike, 30);
        s.garrison = 5000;
        s.march_mark = 2;
        s.training = 70;
        s.confusion_mark = 10;
        Fixture_Link(120, kJikeSiro, 10);
        Fixture_Butai(0, 0, 30).moto_siro = kJikeSiro;
        // The battle at a castle no road reaches: every source is at route cost 40.
        Fixture_Castle(250, 3, kTeki);
        kassen.kassen_siro = 250;
    }

public:
    kassen_butai& Unit(int side = 0) { return kassen.side[side].butai[0]; }
    busho& General() { return busho_table[30]; }
    void Source(int k, int16_t castle) { General().troop_sources[k].castle = castle; }
};

TEST_F(HeisuuTest, OwnTroopsAndOneCastleGiveSoldiersAndMorale) {
    struct Case {
        const char* what;
        void (*set)(HeisuuTest&);
        std::vector<int> draws;
        uint16_t soldiers;
        uint8_t morale;
    };
    const Case cases[] = {
        {"own troops only, lowest draw", [](HeisuuTest&) {}, {0}, 2700, 64 + 10},
        {"own troops only, highest draw", [](HeisuuTest&) {}, {10}, 3000, 64 + 10},
        {"one castle at route cost 40", [](HeisuuTest& t) { t.Source(1, 120); }, {0, 0}, 3300, 72},
        // (100 - 10) - 95 is negative: the term counts as 0.
        {"a negative morale term",
         [](HeisuuTest& t) {
             t.Source(1, 120);
             siro_table[120].confusion_mark = 95;
         },
         {0, 0},
         3300,
         (2700 * 64) / 3300 + 10},
        // The rebels of an event battle have no rally castle: the source counts as off the roads,
        // 70 x ((100 + 1) - 10) / 100, and nothing is reported.
        {"a unit that marched from no castle",
         [](HeisuuTest& t) {
             t.Source(1, 120);
             t.Unit().moto_siro = -1;
         },
         {0, 0},
         3300,
         (2700 * 64 + 600 * 63) / 3300 + 10},
        {"a stationed general draws on no castle",
         [](HeisuuTest& t) {
             t.Source(1, 120);
             t.General().stationed = 1;
         },
         {0},
         2700,
         74},
        {"a source castle held for an outside group gives no house troops",
         [](HeisuuTest& t) {
             t.Source(5, 120);
             siro_table[120].holder_code = 5;
         },
         {0, 0},
         2700,
         74},
        // The house guard draws twice: 1,000 x (80 + 20 + 20) / 100 for a general of a house's group.
        {"the house guard's second draw",
         [](HeisuuTest& t) {
             t.Source(4, 120);
             Fixture_Group(7, BUSHOG_INSIDE, kJike, 30);
             Fixture_Member(7, 30);
         },
         {0, 0, 20},
         2700 + 1200,
         0},
        {"the soldiers stop at 60,000",
         [](HeisuuTest& t) {
             t.General().soldiers = 60000;
             t.Source(1, 120);
         },
         {10, 20},
         60000,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set(*this);
        {
            ScriptedDraws draws(c.draws);
            Kassen_Butai_Heisuu_Keisan(0, 0);
        }
        EXPECT_EQ(Unit().heisuu_kaisi, c.soldiers);
        if (c.morale != 0) {
            EXPECT_EQ(Unit().siki, c.morale);
        }
        TearDown();
    }
}

// A source id off the table is reset to -1 in the general's record, and reported.
TEST_F(HeisuuTest, ASourceOffTheTableIsReset) {
    Source(2, 700);
    ScriptedDraws draws({0});
    EXPECT_EQ(Hooks([] { Kassen_Butai_Heisuu_Keisan(0, 0); }), 1u);
    EXPECT_EQ(General().troop_sources[2].castle, -1);
    EXPECT_EQ(Unit().heisuu_kaisi, 2700);
}

// A general of no house (a local clan's man, or one an earlier battle of the round left masterless
// while his old house's army still lists him) walks no house's roads: a source at the castle measured
// to counts as reached (0), any other as beyond every route (40 for the soldiers, no route term for
// the morale), and nothing is reported.
TEST_F(HeisuuTest, AGeneralOfNoHouseWalksNoRoads) {
    struct Case {
        const char* what;
        int16_t battle_castle;
        uint16_t soldiers;
        uint8_t morale;
    } const cases[] = {
        // 600 from castle 120; its morale term 70 x ((100 + 1) - 10) / 100 = 63.
        {"a source away from the battle", 250, 2700 + 600, (2700 * 64 + 600 * 63) / 3300 + 10},
        // The whole garrison: 5,000 x 60 / 100.
        {"a source at the battle's castle", 120, 2700 + 3000, (2700 * 64 + 3000 * 63) / 5700 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        General().house = -1;
        Source(1, 120);
        kassen.kassen_siro = c.battle_castle;
        ScriptedDraws draws({0, 0});
        EXPECT_EQ(Hooks([] { Kassen_Butai_Heisuu_Keisan(0, 0); }), 0u);
        EXPECT_EQ(Unit().heisuu_kaisi, c.soldiers);
        EXPECT_EQ(Unit().siki, c.morale);
        TearDown();
    }
}

// A unit with no castle it marched from (an event's army may have none) has no route from its
// sources to it: the morale terms take no route, and nothing is reported.
TEST_F(HeisuuTest, AUnitWithoutRallyCastleHasNoRoute) {
    Source(1, 120);
    Unit().moto_siro = -1;
    ScriptedDraws draws({0, 0});
    EXPECT_EQ(Hooks([] { Kassen_Butai_Heisuu_Keisan(0, 0); }), 0u);
    EXPECT_EQ(Unit().heisuu_kaisi, 2700 + 600);
    // Castle 120's term without a route: 70 x ((100 + 1) - 10) / 100 = 63.
    EXPECT_EQ(Unit().siki, (2700 * 64 + 600 * 63) / 3300 + 10);
}

// Side 0 of a field battle started by an uprising brings at most 500 soldiers; side 1 and every
// other battle keep theirs.
TEST_F(HeisuuTest, AnUprisingsFieldBattleCapsSideZero) {
    EXPECT_EQ(kIkkiYasenHeisuuJougen, 500);
    struct Case {
        int side;
        uint8_t kind;
        uint8_t origin;
        uint16_t soldiers;
    } const cases[] = {{0, KASSEN_KIND_YASEN, KASSEN_KIGEN_IKKI, 500},
                       {1, KASSEN_KIND_YASEN, KASSEN_KIGEN_IKKI, 2700},
                       {0, KASSEN_KIND_KOUJOUSEN, KASSEN_KIGEN_IKKI, 2700},
                       {0, KASSEN_KIND_YASEN, KASSEN_KIGEN_SLOT, 2700}};
    for (const auto& c : cases) {
        kassen.jidou_kassen = c.kind;
        kassen.kassen_kigen = c.origin;
        Fixture_Butai(c.side, 0, 30).moto_siro = kJikeSiro;
        ScriptedDraws draws({0});
        Kassen_Butai_Heisuu_Keisan(c.side, 0);
        EXPECT_EQ(Unit(c.side).heisuu_kaisi, c.soldiers)
            << c.side << " " << int{c.kind} << " " << int{c.origin};
    }
}

// A garrison unit or a missing general brings nothing and draws nothing.
TEST_F(HeisuuTest, AUnitWithoutGeneralBringsNothing) {
    Fixture_Butai(1, 0, kKassenSyubihei).heisuu_kaisi = 400;
    ScriptedDraws draws({});
    EXPECT_EQ(Hooks([] { Kassen_Butai_Heisuu_Keisan(1, 0); }), 0u);
    EXPECT_EQ(kassen.side[1].butai[0].heisuu_kaisi, 0);
}

}  // namespace
