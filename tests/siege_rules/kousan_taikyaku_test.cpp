// The generals of an opened castle: who gives himself up, who retreats, what the winner's choice
// does with each, and the surrender list cut down to the winner's marks.
#include "siege_rules/kousan_taikyaku.h"

#include <functional>
#include <vector>

#include "battle_ai/koujousen_sikou_calls.h"
#include "siege_rules/koujousen_kousan.h"
#include "siege_rules/koujousen_taikyaku.h"
#include "siege_rules/taikyaku_bunrui.h"
#include "support/taikyaku_world_r.h"

namespace {

// KousanTaikyaku uses TaikyakuWorld unchanged.
class KousanTaikyaku : public TaikyakuWorld {};

// G is the general being judged, D the losing house and W the winning house.
constexpr int16_t G = 30;
constexpr int8_t D = 2;
constexpr int8_t W = 1;  // the winner
constexpr int16_t kGroup = 7;

// Draws for a case whose retreat goes on to draw more than the rule itself (a house wound up):
// the first values scripted, the rest from the generator.
struct LooseDraws {
    // The constructor scripts the given draws. The destructor ends the script only if
    // rand_script_active still reports it running.
    explicit LooseDraws(const std::vector<int>& v) : values(v) {
        plat::rand_script_set(values.data(), values.size());
    }
    ~LooseDraws() {
        if (plat::rand_script_active())
            plat::rand_script_end();
    }
    std::vector<int> values;
};

// Exec fixes every argument but the general, his class and the mark, with D as the losing house
// and W as the winner. By default the mark is KOUSAN_MARK_KISOKU.
int Exec(int16_t general, uint8_t bunrui, uint8_t mark = KOUSAN_MARK_KISOKU) {
    return Busyo_KousanTaikyaku_Exec(0, D, general, 2, W, BUSHOG_NONE, mark, bunrui);
}

struct RuleCase {
    const char* name;
    uint8_t bunrui;
    std::function<void()> set_up;
    std::vector<int> draws;
    // Any other result, here always 1, means he retreats or flees.
    int result;  // 0 he gives himself up
};

TEST_F(KousanTaikyaku, RulesDecideWhoGivesHimselfUp) {
    // member puts G in D's group, whose main castle 6 belongs to the group. lord makes G the lord
    // of castle 2 inside a group whose main castle is 4. nowhere sets D's main castle to castle 2,
    // which leaves him no castle of the house to retreat to.
    auto member = [](uint8_t state) {
        Fixture_Group(kGroup, state, D, 45).main_castle = 6;
        Fixture_Member(kGroup, G);
        GroupSiro(6, kGroup);
        Zaijou(G);
    };
    auto lord = [] {
        Fixture_Group(kGroup, BUSHOG_LORD, D, 45).main_castle = 4;
        Fixture_Member(kGroup, G);
        GroupSiro(4, kGroup);
        Jousyu(G, 2);
    };
    auto nowhere = [] {
        Zaijou(G);
        daimyouk_table[D].main_castle = 2;
    };
    const RuleCase cases[] = {
        {"always: who can retreat retreats", TAIKYAKU_LORD_MEMBER, [&] { member(BUSHOG_LORD); }, {}, 1},
        {"r < 9: draw 8 retreats", TAIKYAKU_LORD_SONOTA, [&] { member(BUSHOG_LORD); }, {8}, 1},
        {"r < 9: draw 9 gives up", TAIKYAKU_LORD_SONOTA, [&] { member(BUSHOG_LORD); }, {9}, 0},
        {"r < 9: draw 9 gives up whatever his fixed class",
         TAIKYAKU_LORD_SONOTA,
         [&] {
             member(BUSHOG_LORD);
             busho_table[G].fixed_class = 3;
         },
         {9},
         0},
        {"r < 9 or bound: draw 9 gives up", TAIKYAKU_TOZAMA_SONOTA, [&] { member(BUSHOG_TOZAMA); }, {9}, 0},
        {"r < 9 or bound: a fixed class always retreats",
         TAIKYAKU_TOZAMA_SONOTA,
         [&] {
             member(BUSHOG_TOZAMA);
             busho_table[G].fixed_class = 3;
         },
         {9},
         1},
        {"r < 9 or bound: the temple sect always retreats",
         TAIKYAKU_TOZAMA_SONOTA,
         [&] {
             member(BUSHOG_TOZAMA);
             busho_table[G].house = 101;
         },
         {9},
         1},
        {"r < 9 and bound: an ordinary general gives up", TAIKYAKU_LORD_JOUSYU, lord, {0}, 0},
        {"r < 9 and bound: a fixed class at draw 8 retreats",
         TAIKYAKU_LORD_JOUSYU,
         [&] {
             lord();
             busho_table[G].fixed_class = 3;
         },
         {8},
         1},
        {"r < 9 and bound: a fixed class at draw 9 gives up",
         TAIKYAKU_LORD_JOUSYU,
         [&] {
             lord();
             busho_table[G].fixed_class = 3;
         },
         {9},
         0},
        {"stationed at another castle: retreats without a draw",
         TAIKYAKU_LORD_JOUSYU,
         [&] {
             lord();
             busho_table[G].stationed = 1;
             busho_table[G].stationed_castle = 3;
         },
         {},
         1},
        {"lord of another castle: retreats without a draw (class 6)",
         TAIKYAKU_LORD_JOUSYU,
         [&] {
             lord();
             Jousyu(G, 7);
         },
         {},
         1},
        {"lord of another castle: retreats without a draw (class 11)",
         TAIKYAKU_TOZAMA_JOUSYU,
         [&] {
             lord();
             bushog_table[kGroup].state = BUSHOG_TOZAMA;
             Jousyu(G, 7);
         },
         {},
         1},
        {"lord of another castle: retreats without a draw (class 19)",
         TAIKYAKU_GOUZOKU_JOUSYU,
         [&] {
             lord();
             bushog_table[kGroup].state = BUSHOG_GOUZOKU;
             Jousyu(G, 7);
         },
         {},
         1},
        {"group already dissolved: retreats without a draw",
         TAIKYAKU_LORD_MEMBER,
         [&] { member(BUSHOG_UNUSED); },
         {0},
         1},
        {"nowhere to go, draw 4 < T 6: gives up", TAIKYAKU_LORD_SONOTA, nowhere, {4}, 0},
        {"nowhere to go, draw 6: flees", TAIKYAKU_LORD_SONOTA, nowhere, {6, 0}, 1},
        {"nowhere to go during the final charge: flees",
         TAIKYAKU_LORD_SONOTA,
         [&] {
             nowhere();
             map_gamen.totugeki_mode = 2;
         },
         {0, 0},
         1},
        {"nowhere to go with a fixed class: flees",
         TAIKYAKU_LORD_SONOTA,
         [&] {
             nowhere();
             busho_table[G].fixed_class = 3;
         },
         {0, 0},
         1},
        {"nowhere to go, of the temple sect: flees",
         TAIKYAKU_LORD_SONOTA,
         [&] {
             nowhere();
             busho_table[G].house = 101;
         },
         {0, 0},
         1},
    };
    for (const RuleCase& c : cases) {
        Again();
        c.set_up();
        int r = -1;
        {
            ScriptedDraws draws(c.draws);
            r = Exec(G, c.bunrui);
        }
        EXPECT_EQ(r, c.result) << c.name;
        // A general who gives up is only reported: house and absent flag stay as they were, and
        // the winner's mark decides later what happens to him.
        if (c.result == 0) {
            EXPECT_EQ(busho_table[G].house, D) << c.name << ": giving up changes nothing yet";
            EXPECT_EQ(busho_table[G].absent, 0) << c.name;
        }
    }
}

// A head who cannot retreat gives up at draws 0, 1 and 2 and retreats at draw 3. He stays head of
// D in either case.
TEST_F(KousanTaikyaku, HeadWhoCannotRetreatGivesUpAtDrawsZeroToTwo) {
    for (int r = 0; r <= 3; ++r) {
        Again();
        daimyouk_table[D].main_castle = 2;
        Jousyu(kTousyu, 2);
        siro_table[3].lord = -1;
        LooseDraws draws({r});
        EXPECT_EQ(Exec(kTousyu, TAIKYAKU_TOUSYU), r < 3 ? 0 : 1) << r;
        EXPECT_EQ(daimyouk_table[D].head, kTousyu) << r;
    }
}

// Taken in with KOUSAN_MARK_TOUYOU, every class joins W as a samurai serving castle 0, loses his
// leader, stationed and absent flags, and is detached from general 31. Members get 2000, the
// others 1000. Only the outside and local members keep their residence 5.
TEST_F(KousanTaikyaku, CommonPartAndFollowers) {
    struct {
        uint8_t bunrui;
        int32_t stipend;
        int16_t held;  // his held castle after
    } const rows[] = {
        {TAIKYAKU_LORD_MEMBER, 2000, -1},   {TAIKYAKU_TOZAMA_MEMBER, 2000, 5},
        {TAIKYAKU_GOUZOKU_MEMBER, 2000, 5}, {TAIKYAKU_LORD_SONOTA, 1000, -1},
        {TAIKYAKU_TAISYOU, 1000, -1},
    };
    for (const auto& row : rows) {
        Again();
        busho& b = busho_table[G];
        b.residence = 5;
        b.army_leader = 1;
        b.absent = 1;
        b.stationed = 1;
        b.stationed_castle = 2;
        b.attached_to = 31;
        Fixture_Attach(31, G);
        Exec(G, row.bunrui, KOUSAN_MARK_TOUYOU);
        EXPECT_EQ(b.house, W) << int(row.bunrui);
        EXPECT_EQ(b.mibun, MIBUN_SAMURAI);
        EXPECT_EQ(b.army_leader, 0);
        EXPECT_EQ(b.residence, row.held) << int(row.bunrui);
        EXPECT_EQ(b.serving_castle, 0) << "the winner's main castle";
        EXPECT_EQ(b.stationed, 0);
        EXPECT_EQ(b.stipend, row.stipend) << int(row.bunrui);
        EXPECT_EQ(b.absent, 0);
        EXPECT_EQ(b.attached_to, -1);
        EXPECT_EQ(busho_table[31].attached[0], -1);
    }
    // A castle lord's follower 31 joins W at 1000 as well, and the lord himself gets 3000 instead
    // of 1000.
    Again();
    // A lord taken in brings his followers, then lets them go.
    Jousyu(G, 2);
    Fixture_Attach(G, 31);
    busho_table[31].attached_to = G;
    busho_table[31].army_leader = 1;
    Exec(G, TAIKYAKU_LORD_JOUSYU, KOUSAN_MARK_TOUYOU);
    const busho& y = busho_table[31];
    EXPECT_EQ(y.house, W);
    EXPECT_EQ(y.serving_castle, 0);
    EXPECT_EQ(y.stipend, 1000);
    EXPECT_EQ(y.army_leader, 0);
    EXPECT_EQ(y.attached_to, -1);
    EXPECT_EQ(busho_table[G].stipend, 3000);
}

// Taken in as a member lord, G leaves his group: slot 1 of the member list is cleared, and his
// follower's group is cleared too.
TEST_F(KousanTaikyaku, LeavingHisGroupForAnotherHouse) {
    Fixture_Group(kGroup, BUSHOG_LORD, D, 45);
    Fixture_Member(kGroup, G);
    Jousyu(G, 2);
    Fixture_Attach(G, 31);
    busho_table[31].group = kGroup;
    Exec(G, TAIKYAKU_LORD_MEMBER_JOUSYU, KOUSAN_MARK_TOUYOU);
    EXPECT_EQ(busho_table[G].group, -1);
    EXPECT_EQ(bushog_table[kGroup].members[1], -1) << "taken off the member list";
    EXPECT_EQ(busho_table[31].group, -1);

    // When the winner has no house (-1), the castle lord is still judged to retreat (1), keeps his
    // group and serves no castle (-1).
    Again();
    // A winning group without a house: the castle lord keeps his group.
    Fixture_Group(kGroup, BUSHOG_LORD, D, 45);
    Fixture_Member(kGroup, G);
    EXPECT_EQ(
        Busyo_KousanTaikyaku_Exec(0, D, G, 2, -1, BUSHOG_NONE, KOUSAN_MARK_TOUYOU, TAIKYAKU_LORD_SONOTA), 1);
    EXPECT_EQ(busho_table[G].group, kGroup);
    EXPECT_EQ(busho_table[G].serving_castle, -1)
        << "a winning group without a house and without a main castle";
}

// Taking in D's heir lowers D's standing from 3 to 2, clears the heir slot and his allegiance,
// sets his stipend to 10000 and brings his follower into W.
TEST_F(KousanTaikyaku, HeirAndGroupBlocks) {
    daimyouk_table[D].standing = 3;
    Fixture_Heir(D, G);
    Fixture_Attach(G, 31);
    busho_table[31].attached_to = G;
    busho_table[G].allegiance_house = D;
    Exec(G, TAIKYAKU_YOTUGI_JOUSYU, KOUSAN_MARK_TOUYOU);
    EXPECT_EQ(daimyouk_table[D].heirs[0], -1);
    EXPECT_EQ(daimyouk_table[D].standing, 2);
    EXPECT_EQ(busho_table[G].allegiance_house, -1);
    EXPECT_EQ(busho_table[G].stipend, 10000);
    EXPECT_EQ(busho_table[31].house, W);
    EXPECT_EQ(busho_table[31].attached_to, -1) << "class 2 releases";

    struct {
        uint8_t bunrui;
        uint8_t loyalty;
        bool others_of_winner_stay;
        bool followers;
    } const groups[] = {
        {TAIKYAKU_LORD_LEADER, 200, true, true},
        {TAIKYAKU_INSIDE_LEADER, 33, true, false},
        {TAIKYAKU_GOUZOKU_LEADER, 200, false, true},
    };
    // For group leaders, the group turns into an inside group of W with no main castle. Loyalty
    // becomes 200, except for an inside leader, whose group keeps 33. Slot 0 of the house slots is
    // cleared and slot 1 records W as served.
    for (const auto& row : groups) {
        Again();
        bushog& g = Fixture_Group(kGroup, BUSHOG_LORD, D, G);
        g.main_castle = 2;
        g.loyalty = g.loyalty_ceiling = 33;
        Fixture_GroupSlot(kGroup, D, BUSHOG_KANKEI_SERVED);
        Fixture_Member(kGroup, 32);
        Fixture_Member(kGroup, 33);
        busho_table[33].house = W;
        Fixture_Attach(G, 31);
        busho_table[31].attached_to = G;
        {
            // A member's wait is his draw plus one: draw 2 gives member 32 a wait of 3. Only the
            // local-group leader's case takes a second draw, because member 33 of W leaves with
            // that group too.
            ScriptedDraws draws(row.others_of_winner_stay ? std::vector<int>{2} : std::vector<int>{2, 3});
            EXPECT_EQ(Exec(G, row.bunrui, KOUSAN_MARK_TOUYOU), 1);
        }
        const int n = row.bunrui;
        EXPECT_EQ(g.state, BUSHOG_INSIDE) << n;
        EXPECT_EQ(g.house, W) << n;
        EXPECT_EQ(g.main_castle, -1) << n;
        EXPECT_EQ(g.loyalty, row.loyalty) << n;
        EXPECT_EQ(busho_table[32].absent, 1) << n;
        EXPECT_EQ(busho_table[32].wait_count, 3) << n;
        EXPECT_EQ(busho_table[33].absent, row.others_of_winner_stay ? 0 : 1) << n;
        EXPECT_EQ(busho_table[31].house, row.followers ? W : D) << n;
        EXPECT_EQ(busho_table[31].attached_to, row.followers ? -1 : G) << n;
        EXPECT_EQ(g.house_slots[0].kind, 0) << n;
        EXPECT_EQ(g.house_slots[1].house, W) << n;
        EXPECT_EQ(g.house_slots[1].kind, BUSHOG_KANKEI_SERVED) << n;
        EXPECT_EQ(busho_table[G].group, kGroup) << n;
    }
}

// The head giving up with his house releases every castle but the lost castle 2 and drops the
// standing to 0. Kousen and doumei ties are cleared on both sides, while D keeps its syukuteki
// entry. Serving group 11 turns local without a house, and the follower of its senior leader joins
// it. Inside group 12 is disbanded: draws 1 and 4 give group and leader a wait of 2 and member 44
// a wait of 5. The head joins W at 20000.
TEST_F(KousanTaikyaku, HeadGivesHimselfUpWithHisHouse) {
    daimyouk_table[D].standing = 2;
    Fixture_Kankei(D, 5, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(D, 6, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    Fixture_Kankei(D, 7, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Group(11, BUSHOG_LORD, D, 40);
    Fixture_Member(11, 41);
    busho_table[40].mibun = MIBUN_SYUKUSYOU;
    Fixture_Attach(40, 42);
    busho_table[42].attached_to = 40;
    bushog& inside = Fixture_Group(12, BUSHOG_INSIDE, D, 43);
    Fixture_Member(12, 44);
    Fixture_Attach(kTousyu, 31);
    busho_table[31].attached_to = kTousyu;
    {
        ScriptedDraws draws({1, 4});  // the serving group's wait, then its member's
        EXPECT_EQ(Exec(kTousyu, TAIKYAKU_TOUSYU, KOUSAN_MARK_TOUYOU), 1);
    }
    const daimyouk& d = daimyouk_table[D];
    EXPECT_EQ(siro_table[4].house, -1) << "the house's castles released";
    EXPECT_EQ(siro_table[2].house, D) << "but the lost one";
    EXPECT_EQ(d.head, -1);
    EXPECT_EQ(d.standing, 0);
    EXPECT_EQ(d.kankei[5].kind, 0);
    EXPECT_EQ(daimyouk_table[5].kankei[D].kind, 0);
    EXPECT_EQ(d.kankei[6].kind, KANKEI_SYUKUTEKI);
    EXPECT_EQ(d.kankei[7].kind, 0);
    EXPECT_EQ(daimyouk_table[7].kankei[D].kind, 0);
    EXPECT_EQ(bushog_table[11].state, BUSHOG_GOUZOKU);
    EXPECT_EQ(bushog_table[11].house, -1);
    EXPECT_EQ(busho_table[41].house, -1);
    EXPECT_EQ(busho_table[42].group, 11) << "a senior's follower joins the group";
    EXPECT_EQ(inside.state, BUSHOG_UNUSED);
    EXPECT_EQ(inside.wait_count2, 2);
    EXPECT_EQ(busho_table[43].absent, 1);
    EXPECT_EQ(busho_table[43].wait_count, 2) << "the leader waits with his group";
    EXPECT_EQ(busho_table[44].absent, 1);
    EXPECT_EQ(busho_table[44].wait_count, 5);
    const busho& h = busho_table[kTousyu];
    EXPECT_EQ(h.house, W);
    EXPECT_EQ(h.mibun, MIBUN_SAMURAI);
    EXPECT_EQ(h.stipend, 20000);
    EXPECT_EQ(busho_table[31].house, W);
    EXPECT_EQ(busho_table[31].attached_to, -1);
    EXPECT_EQ(busho_table[50].house, -1) << "every other general of the house is left without it";
}

// A yoriki returns 1 and stays in D even with the taking-in mark. The temple class
// (TAIKYAKU_JISYA) with fixed class 2 becomes an absent ronin and keeps the stipend of 777 he
// already had.
TEST_F(KousanTaikyaku, ClassesThatIgnoreTheMark) {
    Zaijou(G);
    EXPECT_EQ(Exec(G, TAIKYAKU_YORIKI, KOUSAN_MARK_TOUYOU), 1);
    EXPECT_EQ(busho_table[G].house, D);
    busho_table[G].fixed_class = 2;
    EXPECT_EQ(Exec(G, TAIKYAKU_JISYA, KOUSAN_MARK_TOUYOU), 1);
    EXPECT_EQ(busho_table[G].absent, 1);
    EXPECT_EQ(busho_table[G].mibun, MIBUN_RONIN);
    EXPECT_EQ(busho_table[G].stipend, 777) << "no wanderer's stipend";
}

// A winner with a house sends the taken to castle 0. A houseless winner sends them to the group's
// main castle, 9 here, and with neither a house nor a group the result is -1.
TEST_F(KousanTaikyaku, WhereTheTakenGo) {
    EXPECT_EQ(Kousan_Ikisaki_Get(W, 7), 0);
    Fixture_Group(7, BUSHOG_GOUZOKU, -1, 45).main_castle = 9;
    EXPECT_EQ(Kousan_Ikisaki_Get(-1, 7), 9);
    EXPECT_EQ(Kousan_Ikisaki_Get(-1, -1), -1);
}

// General 31 is entered with the extra Sanka flag and is judged and listed before 30. Both give up
// at draw 0 and end the list with a -1. Row 2 carries KOUSAN_MARK_HANASU, so 32 is let go and
// reported as fleeing. The dead 33 is reported with TAIKYAKU_KEKKA_SEPPUKU. Every row mark is
// cleared afterwards.
TEST_F(KousanTaikyaku, FirstPassListsWhoGaveUpAndReportsTheRest) {
    auto nowhere = [](int16_t g) { Zaijou(g); };
    daimyouk_table[D].main_castle = 2;
    nowhere(30);
    nowhere(31);
    nowhere(32);
    Zaijou(33).dead = 1;
    Sanka(30, TAIKYAKU_LORD_SONOTA);
    Sanka(31, TAIKYAKU_LORD_SONOTA, 1);
    Sanka(32, TAIKYAKU_LORD_SONOTA);
    Sanka(33, TAIKYAKU_LORD_SONOTA);
    siji_sagyou.gyou_sentaku[2] = KOUSAN_MARK_HANASU;
    {
        ScriptedDraws draws({0, 0, 0});  // 31 then 30 give up at 0, 32 let go wanders
        EXPECT_EQ(Koujousen_Taikyaku_Run(0), 0);
    }
    ASSERT_EQ(siji_sagyou.busyo_kazu, 2);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 31);
    EXPECT_EQ(siji_sagyou.busyo_list[1], 30);
    EXPECT_EQ(siji_sagyou.busyo_list[2], -1);
    ASSERT_EQ(siji_kouho.general_count, 2);
    EXPECT_EQ(siji_kouho.generals[0], 32);
    EXPECT_EQ(siji_kouho.plot_target[0], TAIKYAKU_KEKKA_TOUSOU);
    EXPECT_EQ(siji_kouho.generals[1], 33);
    EXPECT_EQ(siji_kouho.plot_target[1], TAIKYAKU_KEKKA_SEPPUKU);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(siji_sagyou.gyou_sentaku[i], 0) << i;
}

// Under draws 0, 9, 9, 30 joins W at a member's 2000, 31 becomes absent, and 32, judged twice,
// stays with D. All three marks are cleared.
TEST_F(KousanTaikyaku, SecondPassCarriesTheMarksOut) {
    // 30 could retreat but is taken in; 31 is let go with nowhere to go; 32 (mark 0) is judged in
    // both halves: two draws.
    Fixture_Group(kGroup, BUSHOG_LORD, D, 45).main_castle = 6;
    GroupSiro(6, kGroup);
    Fixture_Member(kGroup, 30);
    Zaijou(30);
    Zaijou(31);
    busho_table[31].serving_castle = -1;
    daimyouk_table[D].main_castle = 2;
    Zaijou(32);
    busho_table[32].serving_castle = 4;
    busho_table[32].residence = -1;
    Sanka(30, TAIKYAKU_LORD_MEMBER);
    Sanka(31, TAIKYAKU_LORD_SONOTA);
    Sanka(32, TAIKYAKU_LORD_SONOTA);
    siji_sagyou.gyou_sentaku[0] = KOUSAN_MARK_TOUYOU;
    siji_sagyou.gyou_sentaku[1] = KOUSAN_MARK_HANASU;
    {
        ScriptedDraws draws({0, 9, 9});
        Koujousen_Taikyaku_Ryougun(0);
    }
    EXPECT_EQ(busho_table[30].house, W);
    EXPECT_EQ(busho_table[30].stipend, 2000);
    EXPECT_EQ(busho_table[31].absent, 1);
    EXPECT_EQ(busho_table[32].house, D);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(siji_sagyou.gyou_sentaku[i], 0) << i;
}

// Only participants found in the work list survive, kept in participant order 30, 32, 33, and 31
// is dropped. Each mark follows its general from his work-list row: 32 keeps 1, 33 keeps 2, and
// 30's mark 0 comes out as 2. The first unused slot is set to -1.
TEST_F(KousanTaikyaku, SurrenderListKeepsTheWorkListsGeneralsWithTheirMarks) {
    Sanka(30, TAIKYAKU_LORD_SONOTA, 1);
    Sanka(31, TAIKYAKU_LORD_MEMBER, 0);
    Sanka(32, TAIKYAKU_TOZAMA_SONOTA, 1);
    Sanka(33, TAIKYAKU_TAISYOU, 0);
    siji_sagyou.busyo_kazu = 3;
    siji_sagyou.busyo_list[0] = 32;
    siji_sagyou.busyo_list[1] = 30;
    siji_sagyou.busyo_list[2] = 33;
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 0;
    siji_sagyou.gyou_sentaku[2] = 2;
    Koujousen_KousanList_Seiri();
    ASSERT_EQ(kassen_sankasya.sankasya_kazu, 3);
    const int16_t kept[] = {30, 32, 33};
    const uint8_t bunrui[] = {TAIKYAKU_LORD_SONOTA, TAIKYAKU_TOZAMA_SONOTA, TAIKYAKU_TAISYOU};
    const uint8_t butai[] = {1, 1, 0};
    const uint8_t marks[] = {2, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(kassen_sankasya.sankasya_busyo[i], kept[i]) << i;
        EXPECT_EQ(kassen_sankasya.sankasya_bunrui[i], bunrui[i]) << i;
        EXPECT_EQ(kassen_sankasya.sankasya_butai[i], butai[i]) << i;
        EXPECT_EQ(siji_sagyou.gyou_sentaku[i], marks[i]) << i;
    }
    EXPECT_EQ(kassen_sankasya.sankasya_busyo[3], -1);

    // The game's call is the computer's judgement of whom the winner takes in: a houseless
    // attacker takes nobody in, and the list stays as it was kept.
    kassen.kougeki_ke = static_cast<uint8_t>(-1);
    // Row 1 is set to 1 first, so the 2 found in every row afterwards comes from the call and not
    // from the earlier sorting.
    siji_sagyou.gyou_sentaku[1] = 1;
    Koujousen_Calls_Reset();
    koujousen_calls.koujousen_kousan_kanou_set();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(siji_sagyou.gyou_sentaku[i], 2) << i;
        EXPECT_EQ(kassen_sankasya.sankasya_busyo[i], kept[i]) << i;
    }
}

}  // namespace
