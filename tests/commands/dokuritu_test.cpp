// A general group rises to a house: the house record, the cells toward every house, the castles and
// generals with their standing, the new groups of castle lords, the planning reset, and the five
// random houses of a new game.
#include "commands/dokuritu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "commands/gaikou_world.h"
#include "commands/kessen_bushog.h"
#include "data/query_list.h"
#include "support/hook_expect.h"

namespace {

constexpr int8_t kS = 94;
constexpr int16_t kG = 10;
constexpr int8_t kP = 6;  // the group's province, castles 60..69
constexpr int16_t kLeader = 600;
constexpr int16_t kHeirLord = 601;   // an heir who is lord of castle 61
constexpr int16_t kLord = 603;       // in the group but not in its member slots: lord of castle 62
constexpr int16_t kToHeir = 604;     // attached to the heir
constexpr int16_t kToLord = 605;     // attached to the lord
constexpr int16_t kOutsider = 700;   // of B, in B's group 20, living at castle 60
constexpr int16_t kOutsider2 = 701;  // his fellow member, living at B's castle

// G: B's outside vassals "山田", leader 600 at castle 60 (its main castle), members 600, 601, 602;
// 603 to 605 are of the group outside its member slots. B's group 20 has a member living at castle
// 60. Castle values: 60 100,000 and 61 20,000 (the leader's castle makes the money).
void Rise_World() {
    Gaikou_World();
    Fixture_Province(kP, 60, 70);
    kuni_table[kP].recruit_quality = 42;
    bushog& g = Fixture_Group(kG, BUSHOG_TOZAMA, kB, kLeader);
    std::memcpy(g.name, "山田\0\0\0\0\0\0", BUSHOG_NAME_LEN);
    g.main_castle = 60;
    for (int16_t m : {kLeader, kHeirLord, int16_t{602}}) {
        Fixture_General(m, kB, kG, MIBUN_SYUKUSYOU);
        Fixture_Member(kG, m);
        busho_table[m].serving_castle = 60;
    }
    for (int16_t m : {kLord, kToHeir, kToLord}) {
        Fixture_General(m, kB, kG, MIBUN_SAMURAI);
        busho_table[m].serving_castle = 60;
    }
    busho_table[kLord].residence = 62;
    busho_table[kLord].loyalty = 77;
    busho_table[kLord].loyalty_ceiling = 88;
    std::memcpy(busho_table[kLord].family_name, "佐々木小", BUSHO_NAME_LEN);
    Fixture_Attach(kHeirLord, kToHeir);
    Fixture_Attach(kLord, kToLord);
    const int16_t lords[] = {kLeader, kHeirLord, kLord};
    for (int i = 0; i < 3; ++i) {
        siro& s = Fixture_Castle(static_cast<int16_t>(60 + i), kP, kB, lords[i], kG);
        s.holder_code = STANDING_TOZAMA;
    }
    Fixture_Strength(60, 100000);
    Fixture_Strength(61, 20000);
    Fixture_Strength(62, 4999);
    Fixture_Group(20, BUSHOG_LORD, kB, kOutsider);
    Fixture_General(kOutsider, kB, 20, MIBUN_SYUKUSYOU).serving_castle = 60;
    Fixture_General(kOutsider2, kB, 20, MIBUN_SYUKUSYOU).serving_castle = Castle_Of(kB);
    Fixture_Member(20, kOutsider2);
    // The slot's earlier contents: a house with a title, relations and planning.
    daimyouk& d = daimyouk_table[kS];
    d.court_title = 40;
    d.rank = 5;
    d.keikaku.guard_pool = 1234;
    d.keikaku.guard_pool_max = 99;
    d.naiou[0] = {5, 3, 0};
    d.kankei[kA] = {KANKEI_KOUSEN, 3, 7, 8, 9, 0, 10, 1, 1, 1, 0};
    daimyouk_table[kA].kankei[kS] = {KANKEI_KOUSEN, 3, 7, 8, 9, 0, 10, 1, 1, 1, 0};
}

// Whether any castle or general still names the group.
bool Referred(int16_t g) {
    for (const siro& s : siro_table) {
        if (s.group == g)
            return true;
    }
    for (const busho& b : busho_table) {
        if (b.group == g || b.allegiance_group == g)
            return true;
    }
    return false;
}

TEST(Dokuritu, TheHouseRecord) {
    Rise_World();
    Dokuritu_Exec(kG, kS);
    const daimyouk& d = daimyouk_table[kS];
    EXPECT_EQ(d.id, kS);
    EXPECT_EQ(std::memcmp(d.name, "山田\0\0\0\0\0\0", DAIMYOUK_NAME_LEN), 0);
    EXPECT_EQ(d.head, kLeader);
    EXPECT_EQ(d.main_castle, 60);
    EXPECT_EQ(d.rank, 0);
    EXPECT_EQ(d.court_title, -1);
    EXPECT_EQ(d.shogunate_office, -1);
    EXPECT_EQ(d.money, 100000 / 20);
    EXPECT_EQ(d.character, 5);
    EXPECT_EQ(d.standing, 10);
    EXPECT_EQ(d.marriages, 3);
    const int16_t heirs[DAIMYOUK_YOTUGI_MAX] = {kLeader, kHeirLord, 602, -1, -1, -1, -1, -1,
                                                -1,      -1,        -1,  -1, -1, -1, -1, -1};
    EXPECT_TRUE(std::equal(std::begin(heirs), std::end(heirs), d.heirs));
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        for (const daimyouk_kankei* c : {&d.kankei[i], &std::as_const(daimyouk_table[i].kankei[kS])}) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c->kind, i == kS ? KANKEI_JIBUN : KANKEI_NASI);
            EXPECT_EQ(c->truce, 0);
            EXPECT_EQ(c->value, 50);
            EXPECT_EQ(c->base_value, 50);
            EXPECT_EQ(c->act_counter, 0);
            EXPECT_EQ(c->friendship, 0);
            EXPECT_EQ(c->marriage, 0);
            EXPECT_EQ(c->reserved9, 0);
            EXPECT_EQ(c->reserved10, 0);
        }
    }
    EXPECT_EQ(d.court_favour, 0);
    EXPECT_EQ(d.shogunate_favour, 0);
    for (const daimyouk_naiou& n : d.naiou) {
        EXPECT_EQ(n.general, -1);
        EXPECT_EQ(n.turns, 0);
    }
    EXPECT_EQ(d.fall_count, 0);
    EXPECT_EQ(d.extinct, 0);
    for (const daimyouk_taikou& t : d.taikou) {
        EXPECT_EQ(t.hegemon, -1);
        EXPECT_EQ(t.member, 0);
    }
    EXPECT_EQ(d.fief_change_count, 0);
    EXPECT_EQ(d.keikaku.guard_pool, 1234u);
    EXPECT_EQ(d.keikaku.guard_pool_max, 1234u);
    EXPECT_EQ(d.keikaku.guard_quality, 42);
    EXPECT_EQ(d.keikaku.approached, 0);
    EXPECT_TRUE(Daimyouk_InPlay(kS));
    // 124,999 koku: 12 shown.
    EXPECT_EQ(d.kokudaka_shown, 12);
}

TEST(Dokuritu, KokudakaShownRoundsHalfUp) {
    for (const auto& [k, shown] : {std::pair{124999, 12}, std::pair{125000, 13}, std::pair{0, 0}}) {
        Rise_World();
        Fixture_Strength(60, k);
        Fixture_Strength(61, 0);
        Fixture_Strength(62, 0);
        Dokuritu_Exec(kG, kS);
        EXPECT_EQ(daimyouk_table[kS].kokudaka_shown, shown) << k;
    }
}

TEST(Dokuritu, CastlesAndGenerals) {
    Rise_World();
    Dokuritu_Exec(kG, kS);
    // Castles: the head's 0, the heir's 1, the new group's 3.
    EXPECT_EQ(siro_table[60].house, kS);
    EXPECT_EQ(siro_table[60].group, -1);
    EXPECT_EQ(siro_table[60].holder_code, STANDING_TOUSYU);
    EXPECT_EQ(siro_table[61].group, -1);
    EXPECT_EQ(siro_table[61].holder_code, STANDING_YOTUGI);
    EXPECT_EQ(siro_table[62].holder_code, STANDING_SYUKUSYOU);
    // Standing of each general.
    EXPECT_EQ(busho_table[kLeader].mibun, MIBUN_TOUSYU);
    EXPECT_EQ(busho_table[kHeirLord].mibun, MIBUN_YOTUGI);
    EXPECT_EQ(busho_table[kHeirLord].group, -1);
    EXPECT_EQ(busho_table[602].mibun, MIBUN_YOTUGI);
    EXPECT_EQ(busho_table[kLord].mibun, MIBUN_SYUKUSYOU);
    EXPECT_EQ(busho_table[kToHeir].mibun, MIBUN_SAMURAI);
    EXPECT_EQ(busho_table[kToHeir].attached_to, kHeirLord);
    EXPECT_EQ(busho_table[kToLord].mibun, MIBUN_SAMURAI);
    EXPECT_EQ(busho_table[kToLord].attached_to, -1);
    for (int16_t g : {kLeader, kHeirLord, int16_t{602}, kToHeir, kToLord}) {
        EXPECT_EQ(busho_table[g].house, kS) << g;
        EXPECT_EQ(busho_table[g].allegiance_house, kS) << g;
        EXPECT_EQ(busho_table[g].allegiance_group, -1) << g;
    }
    // The castle lord's new hereditary group, in the first free record.
    const int16_t n = busho_table[kLord].group;
    ASSERT_EQ(n, 0);
    const bushog& ng = bushog_table[n];
    EXPECT_EQ(ng.state, BUSHOG_LORD);
    EXPECT_EQ(ng.id, 0);
    EXPECT_EQ(std::memcmp(ng.name, "佐々木小\0\0", BUSHOG_NAME_LEN), 0);
    EXPECT_EQ(ng.leader, kLord);
    EXPECT_EQ(ng.members[0], kLord);
    EXPECT_EQ(ng.members[1], -1);
    EXPECT_EQ(ng.main_castle, 62);
    EXPECT_EQ(ng.house, kS);
    EXPECT_EQ(ng.loyalty, 77);
    EXPECT_EQ(ng.loyalty_ceiling, 88);
    EXPECT_EQ(ng.free, 0);
    EXPECT_EQ(ng.outside_step_mark, 1);
    EXPECT_EQ(ng.house_slots[0].house, kS);
    EXPECT_EQ(ng.house_slots[0].kind, BUSHOG_KANKEI_SERVED);
    EXPECT_EQ(ng.house_slots[0].value1, 50);
    EXPECT_EQ(ng.house_slots[0].value2, 0);
    for (int i = 1; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        EXPECT_EQ(ng.house_slots[i].house, -1);
    EXPECT_EQ(siro_table[62].group, n);
    EXPECT_EQ(busho_table[kLord].allegiance_house, -1);
    EXPECT_EQ(busho_table[kLord].allegiance_group, n);
    // B's general living at the group's castle joins with his whole group.
    EXPECT_EQ(busho_table[kOutsider].house, kS);
    EXPECT_EQ(busho_table[kOutsider2].house, kS);
    EXPECT_EQ(bushog_table[20].house, kS);
    // The group is gone and nothing names it.
    const bushog& g = bushog_table[kG];
    EXPECT_EQ(g.free, 1);
    EXPECT_EQ(g.state, BUSHOG_HOUSE);
    EXPECT_EQ(g.house, -1);
    EXPECT_EQ(g.leader, -1);
    for (int16_t m : g.members)
        EXPECT_EQ(m, -1);
    EXPECT_FALSE(Referred(kG));
}

TEST(Dokuritu, NoFreeGroupRecord) {
    Rise_World();
    for (bushog& g : bushog_table)
        g.free = 0;
    Dokuritu_Exec(kG, kS);
    EXPECT_EQ(busho_table[kLord].mibun, MIBUN_SAMURAI);
    EXPECT_EQ(busho_table[kLord].group, -1);
    EXPECT_EQ(busho_table[kLord].serving_castle, 60);
    EXPECT_EQ(siro_table[62].lord, kLeader);
    EXPECT_EQ(siro_table[62].holder_code, STANDING_TOUSYU);
    EXPECT_EQ(siro_table[62].group, -1);
    // The group's own record was not reused for him: it is still the risen group's.
    EXPECT_EQ(bushog_table[kG].state, BUSHOG_HOUSE);
}

TEST(Dokuritu, ReusedRecordsAndMissingMainCastle) {
    // A reused record keeps nothing of an old group's name.
    Rise_World();
    std::memcpy(bushog_table[0].name, "古い名前です", BUSHOG_NAME_LEN);
    std::memcpy(busho_table[kLord].family_name, "北条\0\0\0\0\0\0", BUSHO_NAME_LEN);
    Dokuritu_Exec(kG, kS);
    EXPECT_EQ(std::memcmp(bushog_table[0].name, "北条\0\0\0\0\0\0", BUSHOG_NAME_LEN), 0);

    // A group without a main castle: its house takes recruits' quality 0.
    Rise_World();
    bushog_table[kG].main_castle = -1;
    daimyouk_table[kS].keikaku.guard_quality = 9;
    Dokuritu_Exec(kG, kS);
    EXPECT_EQ(daimyouk_table[kS].main_castle, -1);
    EXPECT_EQ(daimyouk_table[kS].keikaku.guard_quality, 0);

    // A group or slot outside its table changes nothing.
    Expect_Hook("Dokuritu_Exec", 4);
    for (const auto& [group, slot] :
         {std::pair<int16_t, int8_t>{1000, kS}, std::pair<int16_t, int8_t>{kG, 102},
          std::pair<int16_t, int8_t>{-1, kS}, std::pair<int16_t, int8_t>{kG, -1}}) {
        Rise_World();
        const int reported = Hook_Calls("Dokuritu_Exec");
        Dokuritu_Exec(group, slot);
        EXPECT_EQ(Hook_Calls("Dokuritu_Exec"), reported + 1);
        EXPECT_EQ(bushog_table[kG].state, BUSHOG_TOZAMA);
        EXPECT_EQ(daimyouk_table[kS].rank, 5);
    }
}

TEST(Dokuritu, NameCharacters) {
    struct Case {
        const char* given;
        int8_t naming_kind;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"氏康\0\0\0", 0, "氏", "康"}, {"信\0\0\0\0\0", 0, "信", "無"}, {"氏康\0\0\0", 1, "無", "無"}};
    for (const Case& c : cases) {
        Gaikou_World();
        daimyouk& d = daimyouk_table[kS];
        std::memcpy(d.name_chars[0].character, "無", 2);
        std::memcpy(d.name_chars[1].character, "無", 2);
        std::memcpy(busho_table[700].given_name, c.given, BUSHO_NAME_LEN);
        busho_table[700].naming_kind = c.naming_kind;
        Dokuritu_Tuuji_Set(kS, 700);
        EXPECT_EQ(std::memcmp(d.name_chars[0].character, c.first, 2), 0);
        EXPECT_EQ(std::memcmp(d.name_chars[1].character, c.second, 2), 0);
    }
}

TEST(Dokuritu, PlanningReset) {
    Gaikou_World();
    daimyouk_keikaku& k = daimyouk_table[kS].keikaku;
    std::memset(&k, 0x5A, sizeof k);
    Daimyouk_Keikaku_Syokika(kS);
    const auto all = [](const auto& cells, auto v) {
        return std::all_of(std::begin(cells), std::end(cells), [v](auto c) { return c == v; });
    };
    EXPECT_EQ(k.approached, 0);
    EXPECT_EQ(k.target_hold, 0);
    EXPECT_EQ(k.place, -1);
    EXPECT_EQ(k.relative_power, -1);
    EXPECT_EQ(k.enclosed + k.friendship_mode + k.military_plan, 0);
    for (const uint8_t* pair :
         {k.ally_targets, k.pact_targets, k.vassal_targets, k.border_targets, k.neutral_targets})
        EXPECT_TRUE(pair[0] == 255 && pair[1] == 255);
    EXPECT_TRUE(all(k.tozama_targets, int16_t{-1}));
    EXPECT_TRUE(all(k.group_targets, int16_t{-1}));
    EXPECT_EQ(k.bloc_target1, 255);
    EXPECT_EQ(k.bloc_target2, 255);
    EXPECT_EQ(k.gouzoku_target, -1);
    EXPECT_EQ(k.temple_step + k.shogun_step, 0);
    EXPECT_EQ(k.slot0_province, 255);
    EXPECT_TRUE(all(k.target_castles, int16_t{-1}));
    EXPECT_TRUE(all(k.rally_castles, int16_t{-1}));
    EXPECT_TRUE(all(k.camp, uint8_t{0}));
    EXPECT_EQ(k.camp_power, 0u);
    EXPECT_TRUE(all(k.bloc_leader, uint8_t{255}));
    EXPECT_TRUE(all(k.bloc_power, uint32_t{0}));
    EXPECT_TRUE(all(k.bloc_other_power, uint32_t{0}));
    EXPECT_TRUE(all(k.bloc_ratio, int16_t{-1}));
    EXPECT_EQ(k.situation, 0);
    for (const keikaku_kuni_hyouka* rows : {k.importance, k.target_provinces}) {
        for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
            EXPECT_EQ(rows[p].rank, 255);
            EXPECT_EQ(rows[p].value, 0u);
            EXPECT_TRUE(all(rows[p].reserved, uint8_t{0}));
        }
    }
    EXPECT_TRUE(all(k.unused3296, uint8_t{0}));
    EXPECT_TRUE(all(k.unused3856, uint8_t{0}));
    for (uint8_t b : {k.target_house, k.propose_vassal, k.propose_subordinate2, k.propose_subordinate,
                      k.propose_pact, k.propose_alliance, k.propose_lord_line, k.enemy_house})
        EXPECT_EQ(b, 255);
    EXPECT_EQ(k.enemy_slots_turned + k.inconstancy, 0);
    EXPECT_TRUE(all(k.exposed, uint8_t{0}));
    EXPECT_EQ(k.command_points + k.reserved_cp, 0);
    EXPECT_TRUE(all(k.naisei7_castles, int16_t{-1}));
    EXPECT_TRUE(all(k.naisei8_castles, int16_t{-1}));
    EXPECT_TRUE(all(k.gun_castles, int16_t{-1}));
    EXPECT_EQ(k.move_castle, -1);
    EXPECT_EQ(k.unused3998 + k.cp_development + k.cp_personnel + k.cp_diplomacy + k.cp_armaments, 0);
    EXPECT_EQ(k.war_budget + k.sortie_budget + k.armaments_budget + k.guard_pool_work + k.guard_allotted, 0u);
    EXPECT_EQ(k.reinforced + k.reserved1457, 0);
    EXPECT_EQ(k.unused1461 + k.unused1485 + k.unused1509 + k.unused3973 + k.unused4003, 0);
    EXPECT_TRUE(all(k.unused1746, uint8_t{0}));
    EXPECT_TRUE(all(k.unused2773, uint8_t{0}));
    // The house data sharing the block and the scenario's own figures stay.
    EXPECT_EQ(k.guard_pool, 0x5A5A5A5Au);
    EXPECT_EQ(k.guard_pool_max, 0x5A5A5A5Au);
    EXPECT_EQ(k.guard_quality, 0x5A);
    EXPECT_EQ(k.discipline, 0x5A);
    EXPECT_EQ(k.initial_provinces[0].province, 0x5A);
    EXPECT_EQ(k.initial_provinces[4].rank, 0x5A);
}

// ---- A new game's five houses ----

// Candidates: n groups of state 2, 3 or 4 (ids 100, 102, ...), each leading one castle of its own;
// B's groups are hereditary (state 2), the others local clans.
void Candidates(int n) {
    Gaikou_World();
    for (int i = 0; i < n; ++i) {
        const auto g = static_cast<int16_t>(100 + 2 * i);
        const auto leader = static_cast<int16_t>(1000 + i);
        const auto castle = static_cast<int16_t>(300 + i);
        const uint8_t state = i % 3 == 0 ? BUSHOG_LORD : i % 3 == 1 ? BUSHOG_TOZAMA : BUSHOG_GOUZOKU;
        const int8_t house = state == BUSHOG_GOUZOKU ? DAIMYOUK_NONE : kB;
        Fixture_Castle(castle, 3, house, leader, g);
        Fixture_Group(g, state, house, leader).main_castle = castle;
        Fixture_General(leader, house, g, MIBUN_SYUKUSYOU).residence = castle;
    }
    Fixture_Province(3, 300, 300 + n);
    bushog_table[101].free = 0;  // a group of state 0 is no candidate
    plat::rand_seed(7);
}

TEST(Dokuritu, NewGameHouses) {
    Candidates(9);
    Dokuritu_Syoki_Exec();
    std::set<int16_t> heads;
    for (int8_t s = 94; s <= 98; ++s) {
        SCOPED_TRACE(int{s});
        EXPECT_TRUE(Daimyouk_InPlay(s));
        const int16_t head = daimyouk_table[s].head;
        ASSERT_TRUE(head >= 1000 && head < 1009);
        heads.insert(head);
        EXPECT_EQ(busho_table[head].house, s);
        EXPECT_EQ(busho_table[head].mibun, MIBUN_TOUSYU);
        EXPECT_EQ(busho_table[head].allegiance_house, s);
        EXPECT_FALSE(Referred(static_cast<int16_t>(100 + 2 * (head - 1000))));
    }
    EXPECT_EQ(heads.size(), 5u);
    EXPECT_FALSE(Daimyouk_InPlay(99));

    // Three candidates fill 94 to 96.
    Candidates(3);
    Dokuritu_Syoki_Exec();
    EXPECT_TRUE(Daimyouk_InPlay(94) && Daimyouk_InPlay(95) && Daimyouk_InPlay(96));
    EXPECT_FALSE(Daimyouk_InPlay(97) || Daimyouk_InPlay(98));

    // None: nothing changes and nothing is drawn.
    Candidates(0);
    EXPECT_EQ(Draw_Count(Dokuritu_Syoki_Exec), 0);
    for (int8_t s = 94; s <= 98; ++s)
        EXPECT_FALSE(Daimyouk_InPlay(s));
}

TEST(Dokuritu, NewGameHouseOfAHereditaryGroup) {
    // One candidate, B's hereditary group 100: a general of B attached to its leader from outside
    // the group is released and serves at B's main castle; the leader's court title becomes the
    // house's.
    Candidates(1);
    Fixture_General(1100, kB).serving_castle = 300;
    Fixture_Attach(1000, 1100);
    busho_table[1000].court_title = 60;
    busho_table[1000].stationed = 1;
    busho_table[1000].stationed_castle = 300;
    Dokuritu_Syoki_Exec();
    EXPECT_EQ(busho_table[1100].attached_to, -1);
    EXPECT_EQ(busho_table[1000].attached[0], -1);
    EXPECT_EQ(busho_table[1100].serving_castle, Castle_Of(kB));
    EXPECT_EQ(busho_table[1100].house, kB);
    EXPECT_EQ(busho_table[1000].stationed, 0);
    EXPECT_EQ(daimyouk_table[94].court_title, 60);
    EXPECT_EQ(daimyouk_table[94].head, 1000);
}

TEST(Dokuritu, OutsidersOfAGroupReleased) {
    Candidates(1);
    Fixture_General(1100, kB).serving_castle = 300;
    Fixture_Attach(1000, 1100);
    Fixture_General(1101, kB, 100);
    Fixture_Attach(1000, 1101);
    Bushog_BusyoKyojou_Set(100);
    EXPECT_EQ(busho_table[1100].attached_to, -1);
    EXPECT_EQ(busho_table[1100].serving_castle, Castle_Of(kB));
    EXPECT_EQ(busho_table[1101].attached_to, 1000);
    EXPECT_EQ(busho_table[1000].attached[0], 1101);
    EXPECT_EQ(busho_table[1000].attached[1], -1);
}

}  // namespace
