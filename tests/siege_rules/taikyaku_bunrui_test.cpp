// The retreat of a lost castle's generals by retreat class: one case per class row, each also run
// dry first (nothing may change, and the answer is the live one), and the run over the
// participants list with its fate report.
#include "siege_rules/taikyaku_bunrui.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "kassen_rules/busyo_unmei.h"
#include "support/kousin_soak.h"
#include "support/taikyaku_world_r.h"

namespace {

// Every test here runs on the TaikyakuWorld fixture; a test that checks several rows calls Again()
// before each row's set-up so that the rows do not build on one another.
class TaikyakuBunrui : public TaikyakuWorld {};

constexpr int16_t G = 30;  // the general of a case
// The defending house whose generals retreat; it is passed as the house to every Exec call and is
// the house that Group() gives to groups other than local clans.
constexpr int8_t D = 2;
// The group id that Group() uses by default; the local clan rows pass kGouzoku instead.
constexpr int16_t kGroup = 7;
constexpr int16_t kGouzoku = 8;

// One row of the class table: the class and general to run, a set-up on top of the fresh world,
// the expected live return, the scripted draws and a check of the state the live run leaves.
struct BunruiCase {
    const char* name;
    uint8_t bunrui;
    int16_t general;
    // Runs after Again() and before Sanka() registers the general with the row's class.
    std::function<void()> set_up;
    // The value the live Busyo_Taikyaku_Exec must return; these rows expect 1 where the general
    // settles somewhere and 0 where he leaves or the house is wound up.
    int result;
    bool pre;                // the pre-condition holds: the dry answer is the steps' alone
    std::vector<int> draws;  // the live run's draws
    std::function<void()> check;
    bool loose = false;  // the live run draws more than the row scripts (a house wound up)
};

// A group of the defending house (or a local clan) with G as its leader or as a member.
bushog& Group(uint8_t state, bool leader, int16_t id = kGroup) {
    // A local clan belongs to no house, so its group gets house -1; every other state belongs to
    // D.
    const int8_t house = state == BUSHOG_GOUZOKU ? -1 : D;
    // When G is only a member, general 45 stands in as the leader and G is added to the member
    // list.
    bushog& g = Fixture_Group(id, state, house, leader ? G : 45);
    if (!leader)
        Fixture_Member(id, G);
    // For a local clan, G himself is also taken out of the house, so the later checks see him with
    // house -1.
    if (state == BUSHOG_GOUZOKU)
        busho_table[G].house = -1;
    return g;
}

// Marks G as already away before the retreat; most rows that call this expect a wanderer.
void Gone() {
    busho_table[G].absent = 1;
}

const busho& B(int16_t g = G) {
    return busho_table[g];
}

// Checks every field a wanderer must end with: away, ronin rank, no house, group, residence or
// serving castle, and the given stipend, which is 5000 in most rows and 777 where the row expects
// the stipend to be kept.
void Expect_Wanderer(const char* name, int32_t stipend) {
    EXPECT_EQ(B().absent, 1) << name;
    EXPECT_EQ(B().mibun, MIBUN_RONIN) << name;
    EXPECT_EQ(B().house, -1) << name;
    EXPECT_EQ(B().group, -1) << name;
    EXPECT_EQ(B().residence, -1) << name;
    EXPECT_EQ(B().serving_castle, -1) << name;
    EXPECT_EQ(B().stipend, stipend) << name;
}

// residence is the castle he holds as lord and serving_castle is the castle he lives at without
// holding it; the rows pass -1 for whichever one must be empty.
void Expect_At(const char* name, int16_t held, int16_t lives) {
    EXPECT_EQ(B().absent, 0) << name;
    EXPECT_EQ(B().residence, held) << name;
    EXPECT_EQ(B().serving_castle, lives) << name;
}

TEST_F(TaikyakuBunrui, EveryClassRowLiveAndDry) {
    const BunruiCase cases[] = {
        {"head keeps his house's main castle",
         TAIKYAKU_TOUSYU,
         kTousyu,
         [] {
             // The head is stationed at the lost castle 2; the check expects the station cleared
             // and the head back at the main castle 3.
             busho_table[kTousyu].stationed = 1;
             busho_table[kTousyu].stationed_castle = 2;
         },
         1,
         false,
         {},
         [] {
             EXPECT_EQ(B(kTousyu).residence, 3);
             EXPECT_EQ(B(kTousyu).stationed, 0);
             EXPECT_EQ(daimyouk_table[D].main_castle, 3);
         }},
        {"head moves the main castle to his own",
         TAIKYAKU_TOUSYU,
         kTousyu,
         [] {
             // The main castle is the lost castle itself and the head holds it, castle 3 loses its
             // lord and the head holds castle 4, so castle 4 must become the new main castle.
             daimyouk_table[D].main_castle = 2;
             Jousyu(kTousyu, 2);
             siro_table[3].lord = -1;
             siro_table[4].lord = kTousyu;
         },
         1,
         false,
         {},
         [] {
             EXPECT_EQ(daimyouk_table[D].main_castle, 4);
             EXPECT_EQ(B(kTousyu).residence, 4);
         }},
        {"head takes an heir's castle",
         TAIKYAKU_TOUSYU,
         kTousyu,
         [] {
             // Like the row above, but the head has no other castle of his own; heir 21 holds
             // castle 6, so the head takes it and the heir is left living there with no castle he
             // holds.
             daimyouk_table[D].main_castle = 2;
             Jousyu(kTousyu, 2);
             siro_table[3].lord = -1;
             Fixture_Heir(D, 21);
             Jousyu(21, 6);
         },
         1,
         false,
         {},
         [] {
             EXPECT_EQ(daimyouk_table[D].main_castle, 6);
             EXPECT_EQ(B(kTousyu).residence, 6);
             EXPECT_EQ(B(21).residence, -1);
             EXPECT_EQ(B(21).serving_castle, 6);
         }},
        {"head with nowhere to go: the house is wound up",
         TAIKYAKU_TOUSYU,
         kTousyu,
         [] {
             // The head holds only the lost castle, so nothing is found and the house is wound up.
             // The wind-up draws more than a script gives, so the row sets loose and runs on a
             // seeded generator instead.
             daimyouk_table[D].main_castle = 2;
             Jousyu(kTousyu, 2);
             siro_table[3].lord = -1;
         },
         0,
         false,
         {},
         [] {
             EXPECT_EQ(B(kTousyu).absent, 1);
             EXPECT_EQ(siro_table[4].house, -1) << "the house's castles released";
             EXPECT_EQ(siro_table[2].house, D) << "but the lost one";
         },
         true},
        {"heir to another castle he holds",
         TAIKYAKU_YOTUGI_JOUSYU,
         G,
         [] {
             // The heir holds the lost castle and castle 6, and must end as lord of 6.
             Fixture_Heir(D, G);
             Jousyu(G, 2);
             Jousyu(G, 6);
         },
         1,
         false,
         {},
         [] { Expect_At("heir HC", 6, -1); }},
        {"heir to the main castle nearby",
         TAIKYAKU_YOTUGI_JOUSYU,
         G,
         [] {
             // The heir holds only the lost castle and has follower 31; the heir goes to live at
             // main castle 3, and the follower first moves with him and is then released.
             Fixture_Heir(D, G);
             Jousyu(G, 2);
             Fixture_Attach(G, 31);
             busho_table[31].attached_to = G;
         },
         1,
         false,
         {},
         [] {
             Expect_At("heir RS+F", -1, 3);
             EXPECT_EQ(B(31).attached_to, -1);
             EXPECT_EQ(B(31).serving_castle, 3) << "followed his master's new residence, then released";
         }},
        {"heir takes the lordship of the head's castle",
         TAIKYAKU_YOTUGI_JOUSYU,
         G,
         [] {
             // With the lost castle as the main castle, the heir becomes lord of castle 3 with
             // holder code 1.
             Fixture_Heir(D, G);
             Jousyu(G, 2);
             daimyouk_table[D].main_castle = 2;
         },
         1,
         false,
         {},
         [] {
             Expect_At("heir TL", 3, -1);
             EXPECT_EQ(siro_table[3].lord, G);
             EXPECT_EQ(siro_table[3].holder_code, 1);
         }},
        {"heir without a castle resides at the main castle",
         TAIKYAKU_YOTUGI,
         G,
         [] {
             Fixture_Heir(D, G);
             Zaijou(G);
         },
         1,
         false,
         {},
         [] { Expect_At("heir RS", -1, 3); }},
        {"heir already gone wanders",
         TAIKYAKU_YOTUGI,
         G,
         [] {
             // A gone heir wanders on draw 3 and must also vanish from every slot of the house's
             // heir list; pre is set, so the dry answer is not compared with the live one.
             Fixture_Heir(D, G);
             Zaijou(G);
             Gone();
         },
         0,
         true,
         {3},
         [] {
             Expect_Wanderer("heir gone", 5000);
             EXPECT_EQ(std::count(std::begin(daimyouk_table[D].heirs), std::end(daimyouk_table[D].heirs), G),
                       0)
                 << "a wanderer is no heir";
         }},
        {"house-group leader takes his group's castle",
         TAIKYAKU_LORD_LEADER,
         G,
         [] {
             // The leader holds only the lost castle, and group castle 4 is held by 31; the leader
             // takes castle 4 and 31 stays there as a samurai living in it.
             Group(BUSHOG_LORD, true);
             Jousyu(G, 2);
             GroupSiro(4, kGroup);
             Jousyu(31, 4);
         },
         1,
         false,
         {},
         [] {
             Expect_At("GT", 4, -1);
             EXPECT_EQ(siro_table[4].lord, G);
             EXPECT_EQ(bushog_table[kGroup].main_castle, 4);
             EXPECT_EQ(B(31).serving_castle, 4);
             EXPECT_EQ(B(31).mibun, MIBUN_SAMURAI);
         }},
        {"house-group leader joins the house without castles",
         TAIKYAKU_LORD_LEADER,
         G,
         [] {
             // The group's main castle is the lost one and there is no other group castle, so the
             // leader joins the house: rank from SYUKUSYOU to samurai with stipend 5000, the group
             // becomes INSIDE with no main castle, and member 31 moves to house main castle 3.
             Group(BUSHOG_LORD, true).main_castle = 2;
             Jousyu(G, 2);
             Fixture_Member(kGroup, 31);
             Zaijou(31);
             busho_table[G].mibun = MIBUN_SYUKUSYOU;
         },
         1,
         false,
         {},
         [] {
             Expect_At("GJ", -1, 3);
             EXPECT_EQ(B().mibun, MIBUN_SAMURAI);
             EXPECT_EQ(B().stipend, 5000);
             EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_INSIDE);
             EXPECT_EQ(bushog_table[kGroup].main_castle, -1);
             EXPECT_EQ(B(31).serving_castle, 3) << "re-homed to the house's main castle";
         }},
        {"house-group leader of an unused group: dissolved",
         TAIKYAKU_LORD_LEADER,
         G,
         [] {
             // An UNUSED group is dissolved on draw 2; both the group's wait_count2 and the
             // leader's wait_count end at 3, and his follower 31 wanders with him.
             Group(BUSHOG_UNUSED, true);
             Zaijou(G);
             Fixture_Attach(G, 31);
             busho_table[31].attached_to = G;
         },
         0,
         true,
         {2},
         [] {
             Expect_Wanderer("GD", 5000);
             EXPECT_EQ(bushog_table[kGroup].wait_count2, 3);
             EXPECT_EQ(B().wait_count, 3) << "the group's wait";
             EXPECT_EQ(B(31).absent, 1) << "his followers wander too";
         }},
        {"member holding a castle goes to another",
         TAIKYAKU_LORD_MEMBER_JOUSYU,
         G,
         [] {
             Group(BUSHOG_LORD, false);
             Jousyu(G, 2);
             Jousyu(G, 5);
         },
         1,
         false,
         {},
         [] { Expect_At("HC", 5, -1); }},
        {"castle lord becomes a captain at the group's main castle",
         TAIKYAKU_LORD_JOUSYU,
         G,
         [] {
             // The general holds the lost castle; the group's main castle 4 is a group castle, so
             // he lives there and moves from SYUKUSYOU to samurai with stipend 5000.
             Group(BUSHOG_LORD, false).main_castle = 4;
             GroupSiro(4, kGroup);
             Jousyu(G, 2);
             busho_table[G].mibun = MIBUN_SYUKUSYOU;
         },
         1,
         false,
         {},
         [] {
             Expect_At("CP", -1, 4);
             EXPECT_EQ(B().mibun, MIBUN_SAMURAI);
             EXPECT_EQ(B().stipend, 5000);
         }},
        {"member resides at the group's main castle far away",
         TAIKYAKU_LORD_MEMBER,
         G,
         [] {
             // Castle 6 lies off the lost castle's links, yet a member still goes to live at the
             // group's main castle there.
             Group(BUSHOG_LORD, false).main_castle = 6;
             GroupSiro(6, kGroup);
             Zaijou(G);
         },
         1,
         false,
         {},
         [] { Expect_At("RS group", -1, 6); }},
        {"member already gone: wanderer at level x 1000",
         TAIKYAKU_LORD_MEMBER,
         G,
         [] {
             Group(BUSHOG_LORD, false);
             Zaijou(G);
             Gone();
         },
         0,
         true,
         {0},
         [] { Expect_Wanderer("7 gone", 5000); }},
        {"other general keeps his residence elsewhere",
         TAIKYAKU_LORD_SONOTA,
         G,
         [] {
             // A general living at castle 4 and stationed at the lost castle keeps castle 4 and
             // only loses the station.
             Group(BUSHOG_LORD, false);
             busho_table[G].serving_castle = 4;
             busho_table[G].stationed = 1;
             busho_table[G].stationed_castle = 2;
         },
         1,
         false,
         {},
         [] {
             Expect_At("KR", -1, 4);
             EXPECT_EQ(B().stationed, 0);
         }},
        {"outside-vassal leader keeps his castle, which becomes the main castle",
         TAIKYAKU_TOZAMA_LEADER,
         G,
         [] {
             // The outside-vassal leader holds castle 6 while the group's main castle is the lost
             // one, so castle 6 becomes the group's main castle.
             Group(BUSHOG_TOZAMA, true).main_castle = 2;
             Jousyu(G, 6);
         },
         1,
         false,
         {},
         [] {
             Expect_At("KH", 6, -1);
             EXPECT_EQ(bushog_table[kGroup].main_castle, 6);
         }},
        {"outside-vassal leader joins the house: loyalty 200, ceiling 100",
         TAIKYAKU_TOZAMA_LEADER,
         G,
         [] {
             // With only the lost castle, the outside-vassal leader joins the house; the check
             // expects loyalty to become 200 from 10 and the ceiling 100.
             Group(BUSHOG_TOZAMA, true).main_castle = 2;
             Jousyu(G, 2);
             bushog_table[kGroup].loyalty = 10;
         },
         1,
         false,
         {},
         [] {
             Expect_At("GJ 9", -1, 3);
             EXPECT_EQ(bushog_table[kGroup].loyalty, 200);
             EXPECT_EQ(bushog_table[kGroup].loyalty_ceiling, 100);
             EXPECT_EQ(bushog_table[kGroup].main_castle, -1);
         }},
        {"outside-vassal leader of a remnant",
         TAIKYAKU_TOZAMA_LEADER,
         G,
         [] {
             // A group already in the HOUSE state makes its leader wander on draw 3; the group
             // keeps the state and gets wait_count 9, while its wait_count2 and the leader's own
             // wait stay 0.
             Group(BUSHOG_HOUSE, true);
             Zaijou(G);
         },
         0,
         true,
         {3},
         [] {
             Expect_Wanderer("GR", 5000);
             EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_HOUSE);
             EXPECT_EQ(bushog_table[kGroup].wait_count, 9);
             EXPECT_EQ(bushog_table[kGroup].wait_count2, 0);
             EXPECT_EQ(B().wait_count, 0);
         }},
        {"outside-vassal castle lord to the house's main castle",
         TAIKYAKU_TOZAMA_JOUSYU,
         G,
         [] {
             Group(BUSHOG_TOZAMA, false);
             Jousyu(G, 2);
         },
         1,
         false,
         {},
         [] { Expect_At("CP house", -1, 3); }},
        {"outside-vassal member already gone",
         TAIKYAKU_TOZAMA_MEMBER,
         G,
         [] {
             Group(BUSHOG_TOZAMA, false);
             Gone();
         },
         0,
         true,
         {0},
         [] { Expect_Wanderer("12 gone", 5000); }},
        {"outside-vassal other already gone keeps his stipend",
         TAIKYAKU_TOZAMA_SONOTA,
         G,
         [] {
             Group(BUSHOG_TOZAMA, false);
             Gone();
         },
         0,
         true,
         {0},
         [] { Expect_Wanderer("13 gone", 777); }},
        {"leader of a serving group with nowhere to go: dissolved, followers stay",
         TAIKYAKU_INSIDE_LEADER,
         G,
         [] {
             // The leader of an INSIDE group whose house main castle is the lost one has nowhere
             // to go: the group is dissolved to UNUSED on draw 0. pre is not set here, so the dry
             // answer must still equal the live 0, and follower 31 stays a samurai of the house.
             Group(BUSHOG_INSIDE, true);
             Zaijou(G);
             daimyouk_table[D].main_castle = 2;
             Fixture_Attach(G, 31);
             busho_table[31].attached_to = G;
         },
         0,
         false,
         {0},
         [] {
             Expect_Wanderer("GD no A", 5000);
             EXPECT_EQ(B(31).house, D) << "his followers are not made wanderers";
             EXPECT_EQ(B(31).mibun, MIBUN_SAMURAI);
             EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_UNUSED);
         }},
        {"general of a serving group resides at the main castle",
         TAIKYAKU_INSIDE_SONOTA,
         G,
         [] {
             Group(BUSHOG_INSIDE, false);
             Zaijou(G);
         },
         1,
         false,
         {},
         [] { Expect_At("RS 15", -1, 3); }},
        {"captain already gone: no wait, and every castle-less general leaves",
         TAIKYAKU_TAISYOU,
         G,
         [] {
             // A captain who is already gone keeps his preset wait of 4. The check also expects
             // the castle-less general 40 to leave, while the head stays.
             Zaijou(G);
             Gone();
             busho_table[G].wait_count = 4;
         },
         0,
         true,
         {},
         [] {
             Expect_Wanderer("16 gone", 5000);
             EXPECT_EQ(B().wait_count, 4);
             EXPECT_EQ(B(40).absent, 1) << "castle-less";
             EXPECT_EQ(B(kTousyu).absent, 0);
         }},
        {"local clan leader keeps his castle, the clan's main castle",
         TAIKYAKU_GOUZOKU_LEADER,
         G,
         [] {
             // The clan leader holds kGouzokuSiro, a castle of the clan, and the clan's main
             // castle is the lost one; his castle becomes the clan's main castle.
             Group(BUSHOG_GOUZOKU, true, kGouzoku).main_castle = 2;
             Jousyu(G, kGouzokuSiro);
             GroupSiro(kGouzokuSiro, kGouzoku);
         },
         1,
         false,
         {},
         [] {
             Expect_At("17 KH", kGouzokuSiro, -1);
             EXPECT_EQ(bushog_table[kGouzoku].main_castle, kGouzokuSiro);
         }},
        {"local clan leader with no castle: a remnant, no house castle tried",
         TAIKYAKU_GOUZOKU_LEADER,
         G,
         [] {
             // The clan leader holds only the lost castle, and the row scripts only draw 4, so no
             // house castle is tried; the clan becomes a HOUSE remnant and the result is 0.
             Group(BUSHOG_GOUZOKU, true, kGouzoku);
             Jousyu(G, 2);
         },
         0,
         false,
         {4},
         [] { EXPECT_EQ(bushog_table[kGouzoku].state, BUSHOG_HOUSE); }},
        {"local clan castle lord to the clan's main castle",
         TAIKYAKU_GOUZOKU_JOUSYU,
         G,
         [] {
             Group(BUSHOG_GOUZOKU, false, kGouzoku).main_castle = kGouzokuSiro;
             GroupSiro(kGouzokuSiro, kGouzoku);
             Jousyu(G, 2);
         },
         1,
         false,
         {},
         [] { Expect_At("19 CP", -1, kGouzokuSiro); }},
        {"local clan castle lord tries no house castle",
         TAIKYAKU_GOUZOKU_JOUSYU,
         G,
         [] {
             // Without a clan main castle the castle lord wanders on draw 1 instead of being sent
             // to a house castle.
             Group(BUSHOG_GOUZOKU, false, kGouzoku);
             Jousyu(G, 2);
         },
         0,
         false,
         {1},
         [] { Expect_Wanderer("19 W", 5000); }},
        {"local clan member resides at the clan's main castle",
         TAIKYAKU_GOUZOKU_MEMBER,
         G,
         [] {
             Group(BUSHOG_GOUZOKU, false, kGouzoku).main_castle = kGouzokuSiro;
             GroupSiro(kGouzokuSiro, kGouzoku);
             Zaijou(G);
         },
         1,
         false,
         {},
         [] { Expect_At("20 RS", -1, kGouzokuSiro); }},
        {"local clan other already gone",
         TAIKYAKU_GOUZOKU_SONOTA,
         G,
         [] {
             Group(BUSHOG_GOUZOKU, false, kGouzoku);
             Gone();
         },
         0,
         true,
         {5},
         [] { Expect_Wanderer("21 gone", 5000); }},
        {"attached general goes with his superior",
         TAIKYAKU_YORIKI,
         G,
         [] {
             // The attached general's superior 31 holds castle 4; he stays attached to 31, and the
             // check expects his serving castle to stay 2.
             Zaijou(G);
             busho_table[G].attached_to = 31;
             Jousyu(31, 4);
         },
         1,
         false,
         {},
         [] {
             EXPECT_EQ(B().attached_to, 31);
             EXPECT_EQ(B().serving_castle, 2) << "his own fields stay";
         }},
        {"attached general already gone", TAIKYAKU_YORIKI, G, [] { Gone(); }, 0, false, {}, [] {}},
        {"temple sect general resides at the house's nearest best castle",
         TAIKYAKU_JISYA,
         G,
         [] {
             Zaijou(G);
             // Castle 4 is raised to level 7 so that it outranks main castle 3 among the nearby
             // house castles.
             siro_table[4].level = 7;
         },
         1,
         false,
         {},
         [] {
             Expect_At("23", -1, 4);
             EXPECT_EQ(B().mibun, MIBUN_SAMURAI);
         }},
        {"any other general wanders",
         TAIKYAKU_KAKU,
         G,
         [] { Zaijou(G); },
         0,
         false,
         {5},
         [] {
             Expect_Wanderer("24", 5000);
             EXPECT_EQ(B().wait_count, 6);
         }},
    };
    // Each row runs a dry pass then a live pass on the same set-up. The dry pass must change no
    // byte of the snapshot and draw nothing, so the live pass starts from exactly the set-up
    // state.
    for (const BunruiCase& c : cases) {
        Again();
        c.set_up();
        Sanka(c.general, c.bunrui);
        SoakSnapshot before;
        before.Take();
        // The final argument 1 asks for the dry answer only; its return is kept for the comparison
        // after the live run.
        const int dry = Busyo_TaikyakuBunrui_Exec(0, D, c.general, kSiro, c.bunrui, 1);
        SoakSnapshot after;
        after.Take();
        EXPECT_EQ(before.Difference(after), "") << c.name << ": the dry run changed a byte";
        EXPECT_EQ(after.random, before.random) << c.name << ": the dry run drew";
        int live = -1;
        // Loose rows draw an unscripted number of values, so they use a seeded generator; every
        // other row must consume exactly its scripted draws, which draws.Check() verifies.
        if (c.loose) {
            plat::rand_seed(5);
            live = Busyo_Taikyaku_Exec(0, D, c.general, kSiro, c.bunrui);
        } else {
            ScriptedDraws draws(c.draws);
            live = Busyo_Taikyaku_Exec(0, D, c.general, kSiro, c.bunrui);
            draws.Check();
        }
        EXPECT_EQ(live, c.result) << c.name;
        // In pre rows the dry answer comes from the steps alone, so it may differ from the live
        // one and is not compared.
        if (!c.pre) {
            EXPECT_EQ(dry, live) << c.name << ": dry and live answers differ";
        }
        c.check();
    }
}

// Class 0 has no row in the table; the general wanders on draw 0, yet the call returns 1, unlike
// the table rows that wander.
TEST_F(TaikyakuBunrui, ClassOutsideTheTableWanders) {
    Zaijou(G);
    ScriptedDraws draws({0});
    EXPECT_EQ(Busyo_Taikyaku_Exec(0, D, G, kSiro, 0), 1);
    Expect_Wanderer("class 0", 5000);
}

// A general who leaves as a wanderer is lord of no castle afterwards: the castles he still held
// go to his house's head, or are left without a lord; the lost castle is not his to give.
TEST_F(TaikyakuBunrui, WandererLeavesTheCastlesHeHeld) {
    // Each case starts with G as a SYUKUSYOU lord of castle 4 with that holder code, lord of the
    // lost castle and stationed there; the case then changes one condition.
    struct Case {
        const char* name;
        uint8_t bunrui;
        std::function<void()> set_up;
        // Castle 4 goes to the house's head with STANDING_TOUSYU when there is one and it is the
        // house's castle, and is otherwise left without a lord under STANDING_SYUKUSYOU.
        int16_t lord4;   // castle 4's lord afterwards
        int8_t holder4;  // and its holder code
    };
    const Case cases[] = {
        {"senior general without a group, lord of another castle", TAIKYAKU_NONE, [] {}, kTousyu,
         STANDING_TOUSYU},
        {"the same while his house has no head", TAIKYAKU_NONE, [] { daimyouk_table[D].head = -1; }, -1,
         STANDING_SYUKUSYOU},
        {"the same, lord of a castle of another house", TAIKYAKU_NONE, [] { siro_table[4].house = kSeme; },
         -1, STANDING_SYUKUSYOU},
        {"castle lord of a house group, already gone", TAIKYAKU_LORD_JOUSYU,
         [] {
             Group(BUSHOG_LORD, false);
             GroupSiro(4, kGroup);
             Gone();
         },
         kTousyu, STANDING_TOUSYU},
    };
    for (const Case& c : cases) {
        Again();
        busho& b = busho_table[G];
        b.mibun = MIBUN_SYUKUSYOU;
        Jousyu(G, 4);
        siro_table[4].holder_code = STANDING_SYUKUSYOU;
        siro_table[kSiro].lord = G;
        b.stationed = 1;
        b.stationed_castle = kSiro;
        c.set_up();
        Sanka(G, c.bunrui);
        plat::rand_seed(5);
        // Class NONE returns 1 while the LORD_JOUSYU case returns 0, though G ends up away in
        // every case.
        EXPECT_EQ(Busyo_Taikyaku_Exec(0, D, G, kSiro, c.bunrui), c.bunrui == TAIKYAKU_NONE ? 1 : 0) << c.name;
        EXPECT_EQ(B().absent, 1) << c.name;
        EXPECT_EQ(B().residence, -1) << c.name;
        EXPECT_EQ(siro_table[4].lord, c.lord4) << c.name;
        EXPECT_EQ(siro_table[4].holder_code, c.holder4) << c.name;
        EXPECT_EQ(siro_table[kSiro].lord, G) << c.name << ": the lost castle changes hands elsewhere";
    }
}

TEST_F(TaikyakuBunrui, HeadWhoseGroupHeldTheCastleAlsoLeadsItOut) {
    // The head leads group 7, whose castles are the lost castle 2 (its main castle) and castle 3;
    // the head's retreat must move him and the group's main castle to castle 3.
    bushog& g = Fixture_Group(kGroup, BUSHOG_LORD, D, kTousyu);
    g.main_castle = 2;
    GroupSiro(2, kGroup);
    GroupSiro(3, kGroup);
    EXPECT_EQ(Busyo_Taikyaku_Exec(0, D, kTousyu, kSiro, TAIKYAKU_TOUSYU), 1);
    EXPECT_EQ(g.main_castle, 3) << "his castle of the group became its main castle";
    EXPECT_EQ(B(kTousyu).residence, 3);

    // Second half: the group owns only the lost castle, castle 3 has no lord and the head holds
    // only castle 2, so the house is wound up (result 0) and the head's group goes to UNUSED.
    Again();
    Fixture_Group(kGroup, BUSHOG_LORD, D, kTousyu);
    GroupSiro(2, kGroup);
    daimyouk_table[D].main_castle = 2;
    siro_table[3].lord = -1;
    Jousyu(kTousyu, 2);
    EXPECT_EQ(Busyo_Taikyaku_Exec(0, D, kTousyu, kSiro, TAIKYAKU_TOUSYU), 0);
    EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_UNUSED) << "after the wind-up the group is dissolved";
    EXPECT_EQ(B(kTousyu).absent, 1);
}

// After one KAKU retreat, the other generals are re-homed. The checks expect castle-less house
// general 45 to move to main castle 3, general 2950 (beyond 2899) to be left alone, 46 to follow
// his castle-holding superior to castle 4, 47 (whose superior holds no castle) to leave, and 48
// with no house to stay as he was.
TEST_F(TaikyakuBunrui, ReHomingAfterEachRetreat) {
    Zaijou(G);
    busho& low = busho_table[45];     // castle-less, of the house
    busho& high = busho_table[2950];  // the same beyond id 2899
    busho& led = busho_table[46];     // attached to a lord of a castle
    busho& alone = busho_table[47];   // attached to a general with no castle
    busho& nobody = busho_table[48];  // neither house nor group
    Fixture_General(2950, D).id = 2950;
    led.attached_to = 31;
    Jousyu(31, 4);
    alone.attached_to = 32;
    nobody.house = -1;
    // Generals 33 to 44 are made lords of castle 5 before the retreat.
    for (int16_t g = 33; g <= 44; ++g)
        Jousyu(g, 5);
    ScriptedDraws draws({0});
    Busyo_Taikyaku_Exec(0, D, G, kSiro, TAIKYAKU_KAKU);
    EXPECT_EQ(low.serving_castle, 3);
    EXPECT_EQ(high.serving_castle, -1);
    EXPECT_EQ(high.absent, 0);
    EXPECT_EQ(led.serving_castle, 4);
    EXPECT_EQ(alone.absent, 1);
    EXPECT_EQ(nobody.absent, 0);
    EXPECT_EQ(nobody.serving_castle, -1);
}

TEST_F(TaikyakuBunrui, RunReportsEveryParticipantFightersFirst) {
    // 32 is dead, 33 is only stationed at castle 3, and 34 is dead and serving at castle 4; 31 and
    // kKassenSyubihei are registered with the third Sanka argument 1, which marks a general who
    // fought.
    Zaijou(30);
    Zaijou(31);
    Zaijou(32).dead = 1;
    busho_table[33].stationed = 1;
    busho_table[33].stationed_castle = 3;
    busho_table[34].dead = 1;
    busho_table[34].serving_castle = 4;
    Sanka(30, TAIKYAKU_LORD_SONOTA);
    Sanka(31, TAIKYAKU_KAKU, 1);
    Sanka(32, TAIKYAKU_LORD_SONOTA);
    Sanka(33, TAIKYAKU_KAKU);
    Sanka(34, TAIKYAKU_KAKU);
    Sanka(kKassenSyubihei, TAIKYAKU_NONE, 1);
    {
        // The script holds two draws for the whole run; the scope makes the draws object go away
        // before the report is read.
        ScriptedDraws draws({0, 0});
        Kassen_Taikyaku_Run(0);
    }
    // The report lists 31 first because he fought, then the others in registration order;
    // kKassenSyubihei is not in it, so the count is 5.
    const int16_t generals[] = {31, 30, 32, 33, 34};
    // The dead 32 is reported as SEPPUKU, and the code TASIRO is given both to 33, who was only
    // stationed at castle 3, and to the dead 34.
    const uint8_t codes[] = {TAIKYAKU_KEKKA_TOUSOU, TAIKYAKU_KEKKA_TAIKYAKU, TAIKYAKU_KEKKA_SEPPUKU,
                             TAIKYAKU_KEKKA_TASIRO, TAIKYAKU_KEKKA_TASIRO};
    ASSERT_EQ(siji_kouho.general_count, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(siji_kouho.generals[i], generals[i]) << i;
        EXPECT_EQ(siji_kouho.plot_target[i], codes[i]) << i;
    }
    EXPECT_EQ(B(32).stipend, 777) << "no handler for the dead";
    EXPECT_EQ(B(30).serving_castle, 3);
    EXPECT_EQ(B(33).absent, 1) << "wandered, yet reported as from elsewhere";
}

}  // namespace
