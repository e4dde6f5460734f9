// The update phase's bookkeeping on small worlds: the calendar, the per-turn resets, the lists the
// steps read and the planning targets of houses that dropped out.
#include "update_rules/kousin_turn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/kousin_sinkou.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "update_rules/taifuu_keiro.h"

namespace {

class KousinTurnTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture_World_Reset(); }
};

TEST_F(KousinTurnTest, CalendarMovesOneTurn) {
    struct Case {
        uint16_t year;
        uint8_t era_year;
        uint8_t turn;
        uint16_t year_after;
        uint8_t era_year_after;
        uint8_t turn_after;
    };
    const Case cases[] = {{1560, 3, 0, 1560, 3, 1}, {1560, 3, 4, 1560, 3, 5}, {1560, 3, 5, 1561, 4, 0}};
    for (const Case& c : cases) {
        sys.year = c.year;
        sys.nengou = 12;
        sys.nengou_year = c.era_year;
        sys.turn = c.turn;
        Koyomi_Susumu();
        EXPECT_EQ(sys.year, c.year_after);
        EXPECT_EQ(sys.nengou_year, c.era_year_after);
        EXPECT_EQ(sys.turn, c.turn_after);
        EXPECT_EQ(sys.nengou, 12);  // the screen changes set the era
    }
}

// The era is set from the calendar once in a program's run.
TEST_F(KousinTurnTest, EraSetOncePerRun) {
    sys.year = 1560;
    sys.turn = 2;
    sys.nengou = 0;
    Koyomi_NengouSyoki_Set();
    const uint8_t era = sys.nengou;
    EXPECT_NE(era, 0);
    EXPECT_EQ(kousin_sinkou.era_set, 1);
    sys.nengou = 0;
    Koyomi_NengouSyoki_Set();
    EXPECT_EQ(sys.nengou, 0);
}

// The harvest rate grows by 25 up to 250 in turns 0 to 3 (the turn after the calendar moved),
// stays in turn 4 and is 0 in turn 5.
TEST_F(KousinTurnTest, HarvestRateByTurn) {
    struct Case {
        uint8_t turn;
        uint8_t before;
        uint8_t after;
    };
    const Case cases[] = {{2, 240, 250}, {0, 10, 35},   {1, 249, 250},
                          {3, 250, 250}, {4, 240, 240}, {5, 240, 0}};
    for (const Case& c : cases) {
        sys.turn = c.turn;
        siro_table[4].harvest_rate = c.before;
        Kousin_Turn_Reset();
        EXPECT_EQ(siro_table[4].harvest_rate, c.after) << "turn " << int{c.turn};
    }
}

// Counters of the turn run down without going below 0; the marks of the turn are cleared.
TEST_F(KousinTurnTest, ProvincesCastlesGroupsAndTheSystemRecord) {
    for (uint8_t turn : {1, 2}) {
        SCOPED_TRACE(int{turn});
        sys.turn = turn;
        kuni& k = kuni_table[7];
        k.heavy_rain = k.typhoon = k.drought = k.fine_weather = k.epidemic = k.castle_epidemic = 1;
        k.heavy_snow = k.unrest = k.closed = k.sea_closed = 1;
        k.bad_harvest = k.famine = 1;
        siro& s = siro_table[9];
        s.levy_strain = 2;
        s.tax_strain = 0;
        s.uprising_turns = 1;
        s.sect_uprising_turns = 5;
        s.recruited = s.guns_bought = s.ships_built = s.works_done = s.provisions_bought = 1;
        s.confusion_mark = s.plot_done = 1;
        s.economy_mark = 1;
        bushog& g = bushog_table[3];
        g.outside_step_mark = 1;
        g.wait_count = -4;
        g.wait_count2 = 2;
        bushog_table[4].wait_count = 6;
        sys.encirclement_count = turn == 1 ? 3 : 0;

        Kousin_Turn_Reset();
        EXPECT_EQ(k.heavy_rain + k.typhoon + k.drought + k.fine_weather + k.epidemic + k.castle_epidemic +
                      k.heavy_snow + k.unrest + k.closed + k.sea_closed,
                  0);
        // The harvest's marks last until turn 1.
        EXPECT_EQ(k.bad_harvest, turn == 1 ? 0 : 1);
        EXPECT_EQ(k.famine, turn == 1 ? 0 : 1);
        EXPECT_EQ(s.levy_strain, 1);
        EXPECT_EQ(s.tax_strain, 0);
        EXPECT_EQ(s.uprising_turns, 0);
        EXPECT_EQ(s.sect_uprising_turns, 4);
        EXPECT_EQ(s.recruited + s.guns_bought + s.ships_built + s.works_done + s.provisions_bought, 0);
        EXPECT_EQ(s.confusion_mark + s.plot_done, 0);
        EXPECT_EQ(s.economy_mark, 1);  // cleared in turn 4 only
        EXPECT_EQ(g.outside_step_mark, 0);
        EXPECT_EQ(g.wait_count, 0);
        EXPECT_EQ(g.wait_count2, 1);
        EXPECT_EQ(bushog_table[4].wait_count, 5);
        EXPECT_EQ(sys.encirclement_count, turn == 1 ? 2 : 0);
    }
    sys.turn = 4;
    siro_table[9].economy_mark = 1;
    Kousin_Turn_Reset();
    EXPECT_EQ(siro_table[9].economy_mark, 0);
}

// Active generals lose the marks of the turn; every general's illness and wait run down, and an
// illness run down to 16 (a healed one) becomes 0.
TEST_F(KousinTurnTest, Generals) {
    struct Case {
        uint8_t turn;
        bool active;
        uint8_t illness;
        uint8_t grade_chance;
        uint8_t illness_after;
        uint8_t grade_chance_after;
    };
    const Case cases[] = {
        {2, true, 17, 99, 0, 100}, {2, true, 20, 100, 19, 100}, {1, true, 1, 50, 0, 50},
        {4, true, 0, 50, 0, 51},   {0, false, 17, 50, 0, 50},   {5, true, 16, 10, 15, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turn " << int{c.turn} << " illness " << int{c.illness});
        busho& b = Fixture_General(20, 1);
        b.absent = c.active ? 0 : 1;
        b.illness = c.illness;
        b.hidden_grade_chance = c.grade_chance;
        b.wait_count = 2;
        b.exclusion_count = 1;
        b.plot_mark = b.station_plot_mark = 1;
        b.limit_lock = 1;
        sys.turn = c.turn;
        Kousin_Turn_Reset();
        EXPECT_EQ(b.illness, c.illness_after);
        EXPECT_EQ(b.hidden_grade_chance, c.grade_chance_after);
        EXPECT_EQ(b.wait_count, 1);
        EXPECT_EQ(b.exclusion_count, c.active ? 0 : 1);
        EXPECT_EQ(b.plot_mark + b.station_plot_mark, c.active ? 0 : 2);
        EXPECT_EQ(b.limit_lock, c.active && c.turn == 4 ? 0 : 1);
    }
}

// Marriage counters between 1 and 254 rise in both cells; house 101 is not visited (its own plot
// list, countdowns and reinforcement flag stay), though its cells rise with a lower house's.
TEST_F(KousinTurnTest, Houses) {
    struct Case {
        int8_t a;
        int8_t b;
        uint8_t value;
        uint8_t after;
    };
    const Case cases[] = {{3, 7, 0, 0}, {3, 8, 1, 2}, {3, 9, 254, 255}, {3, 10, 255, 255}, {100, 101, 5, 6}};
    for (const Case& c : cases) {
        daimyouk_table[c.a].kankei[c.b].marriage = c.value;
        daimyouk_table[c.b].kankei[c.a].marriage = c.value;
    }
    for (int8_t h : {4, 101}) {
        daimyouk& d = daimyouk_table[h];
        d.naiou[0] = {300, 1, 0};
        d.naiou[1] = {301, 3, 0};
        d.fall_count = 3;
        d.fief_change_count = 2;
        d.keikaku.reinforced = 1;
    }
    Kousin_Turn_Reset();
    for (const Case& c : cases) {
        EXPECT_EQ(daimyouk_table[c.a].kankei[c.b].marriage, c.after) << int{c.a} << "-" << int{c.b};
        EXPECT_EQ(daimyouk_table[c.b].kankei[c.a].marriage, c.after) << int{c.b} << "-" << int{c.a};
    }
    // The entry that ran out leaves no gap: the later one moves up to the front.
    const daimyouk& d = daimyouk_table[4];
    EXPECT_EQ(d.naiou[0].general, 301);
    EXPECT_EQ(d.naiou[0].turns, 2);
    EXPECT_EQ(d.naiou[1].general, -1);
    EXPECT_EQ(d.fall_count, 2);
    EXPECT_EQ(d.fief_change_count, 1);
    EXPECT_EQ(d.keikaku.reinforced, 0);
    const daimyouk& sect = daimyouk_table[101];
    EXPECT_EQ(sect.naiou[0].general, 300);
    EXPECT_EQ(sect.naiou[0].turns, 1);
    EXPECT_EQ(sect.fall_count, 3);
    EXPECT_EQ(sect.fief_change_count, 2);
    EXPECT_EQ(sect.keikaku.reinforced, 1);
}

// The shogunate counter: back to 0 in a turn in which the shogun's house stands without a castle;
// else up by one, to 100 at most, also once the house is gone.
TEST_F(KousinTurnTest, ShogunateCounter) {
    struct Case {
        uint8_t extinct;
        bool castle;
        uint8_t before;
        uint8_t after;
    };
    const Case cases[] = {
        {0, false, 57, 0}, {0, true, 57, 58}, {0, true, 100, 100}, {1, false, 99, 100}, {1, false, 100, 100}};
    for (const Case& c : cases) {
        daimyouk_table[DAIMYOUK_SYOUGUN].extinct = c.extinct;
        siro_table[30].house = c.castle ? DAIMYOUK_SYOUGUN : DAIMYOUK_NONE;
        sys.shogunate_counter = c.before;
        Kousin_Turn_Reset();
        EXPECT_EQ(sys.shogunate_counter, c.after) << int{c.extinct} << c.castle << int{c.before};
    }
}

TEST_F(KousinTurnTest, CastleLessHouses) {
    Fixture_House(2, BUSHO_NONE, SIRO_NONE);
    Fixture_House(5, BUSHO_NONE, SIRO_NONE);
    Fixture_House(9, BUSHO_NONE, SIRO_NONE);
    Fixture_Castle(1, 0, 5);
    std::array<uint8_t, DAIMYOUK_MAX> list;
    list.fill(7);
    Daimyouk_SiroNasi_List(list);
    EXPECT_EQ(list[0], 2);
    EXPECT_EQ(list[1], 9);
    EXPECT_TRUE(std::all_of(list.begin() + 2, list.end(), [](uint8_t h) { return h == 255; }));
}

// Per coalition slot that stands, the target recorded by its lowest-numbered member.
TEST_F(KousinTurnTest, CoalitionTargets) {
    sys.coalition[0] = 1;
    sys.coalition[3] = 1;  // stands, but nobody is a member
    sys.coalition[4] = 0;  // members, but it does not stand
    daimyouk_table[6].taikou[0] = {40, 1};
    daimyouk_table[2].taikou[0] = {41, 0};  // lower, but no member
    daimyouk_table[9].taikou[0] = {42, 1};
    daimyouk_table[1].taikou[4] = {43, 1};
    kousin_sinkou.haou_table[5] = 17;
    TaikouSeiryoku_Mokuhyou_List();
    const uint8_t expected[10] = {40, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(kousin_sinkou.haou_table[slot], expected[slot]) << slot;
    }
}

// Planning fields that name a house extinct or without a castle become 255 for the houses still in
// play; fields of houses that dropped out themselves stay.
TEST_F(KousinTurnTest, TargetsOfHousesThatDroppedOut) {
    for (int8_t h : {1, 2, 3, 4}) {
        Fixture_House(h, BUSHO_NONE, SIRO_NONE);
        Fixture_Castle(static_cast<int16_t>(h), 0, h);
    }
    daimyouk_table[3].extinct = 1;
    siro_table[4].house = DAIMYOUK_NONE;  // house 4 holds no castle
    Daimyouk_SiroNasi_List(kousin_sinkou.siro_nasi_list);
    // Field 0 is target_house, 7 enemy_house, 8 and 9 the bloc targets, 13 and 18 the border
    // targets, 14 and 19 the neutral targets.
    daimyouk_keikaku& k = daimyouk_table[1].keikaku;
    k.target_house = 3;
    k.enemy_house = 4;
    k.bloc_target1 = 2;
    k.border_targets[1] = 3;
    k.neutral_targets[0] = 255;
    daimyouk_table[4].keikaku.target_house = 3;  // house 4 itself dropped out: left alone
    Sikou_MetubouMokuhyou_Clear();
    EXPECT_EQ(k.target_house, 255);
    EXPECT_EQ(k.enemy_house, 255);
    EXPECT_EQ(k.bloc_target1, 2);
    EXPECT_EQ(k.border_targets[1], 255);
    EXPECT_EQ(k.neutral_targets[0], 255);
    EXPECT_EQ(daimyouk_table[4].keikaku.target_house, 3);
}

// The twenty fields by number, in the planning's order; another number or house reads 255.
TEST_F(KousinTurnTest, PlanningFieldsByNumber) {
    daimyouk_keikaku& k = daimyouk_table[5].keikaku;
    const std::vector<uint8_t*> fields = {
        &k.target_house,      &k.propose_vassal,    &k.propose_subordinate2, &k.propose_subordinate,
        &k.propose_pact,      &k.propose_alliance,  &k.propose_lord_line,    &k.enemy_house,
        &k.bloc_target1,      &k.bloc_target2,      &k.ally_targets[0],      &k.pact_targets[0],
        &k.vassal_targets[0], &k.border_targets[0], &k.neutral_targets[0],   &k.ally_targets[1],
        &k.pact_targets[1],   &k.vassal_targets[1], &k.border_targets[1],    &k.neutral_targets[1],
    };
    ASSERT_EQ(fields.size(), static_cast<size_t>(MOKUHYOU_FIELD_MAX));
    for (int f = 0; f < MOKUHYOU_FIELD_MAX; ++f) {
        *fields[f] = static_cast<uint8_t>(f + 10);
    }
    for (int f = 0; f < MOKUHYOU_FIELD_MAX; ++f) {
        EXPECT_EQ(Sikou_MokuhyouDaimyouk_Get(5, f), f + 10) << f;
        Sikou_MokuhyouDaimyouk_Clear(5, f);
        EXPECT_EQ(*fields[f], 255) << f;
    }
    EXPECT_EQ(Sikou_MokuhyouDaimyouk_Get(5, 20), 255);
    EXPECT_EQ(Sikou_MokuhyouDaimyouk_Get(5, -1), 255);
    EXPECT_EQ(Hook_Calls(), 0);  // a field number outside the record is quietly none
    Expect_Hook("Sikou_MokuhyouDaimyouk_Get");
    Expect_Hook("Sikou_MokuhyouDaimyouk_Clear");
    EXPECT_EQ(Sikou_MokuhyouDaimyouk_Get(102, 0), 255);
    Sikou_MokuhyouDaimyouk_Clear(-1, 0);
}

// An absent general with a house and a clan of origin keeps only the clan.
TEST_F(KousinTurnTest, AbsentGeneralsComeBackWithTheirClan) {
    struct Case {
        uint8_t absent;
        uint8_t dead;
        int8_t house;
        int16_t clan;
        int8_t house_after;
    };
    const Case cases[] = {{1, 0, 4, 30, -1}, {1, 0, 4, -1, 4}, {0, 0, 4, 30, 4}, {1, 1, 4, 30, 4}};
    for (const Case& c : cases) {
        busho& b = Fixture_General(50, DAIMYOUK_NONE);
        b.absent = c.absent;
        b.dead = c.dead;
        b.allegiance_house = c.house;
        b.allegiance_group = c.clan;
        Busyo_FuzaiKizoku_Seiri();
        EXPECT_EQ(b.allegiance_house, c.house_after);
        EXPECT_EQ(b.allegiance_group, c.clan);
    }
}

// The typhoon paths: 33 rows, landing province first; the copy is the table.
TEST(TaifuuKeiro, CopyIsTheTable) {
    int8_t copy[kTaifuuKeiroRows][8] = {};
    TaifuuKeiro_Copy(copy);
    EXPECT_EQ(std::memcmp(copy, taifuu_keiro_table, sizeof copy), 0);
    EXPECT_EQ(taifuu_keiro_table[0][0], 4);
    EXPECT_EQ(taifuu_keiro_table[16][7], 48);  // the one path with four possible provinces
    EXPECT_EQ(taifuu_keiro_table[32][0], 64);
    // Row 8 names province 14 among both its groups, row 20 province 56.
    EXPECT_EQ(taifuu_keiro_table[8][1], 14);
    EXPECT_EQ(taifuu_keiro_table[8][4], 14);
    EXPECT_EQ(taifuu_keiro_table[20][0], 59);
    EXPECT_EQ(taifuu_keiro_table[20][1], 56);
    EXPECT_EQ(taifuu_keiro_table[20][4], 56);
    for (const auto& row : taifuu_keiro_table) {
        EXPECT_TRUE(row[0] >= 0 && row[0] < KUNI_MAX);
        for (int i = 1; i < 8; ++i) {
            EXPECT_TRUE(row[i] == -1 || (row[i] >= 0 && row[i] < KUNI_MAX));
        }
    }
}

}  // namespace
