// The commands toward the temple sect: the menu and availability, peace and alliance, and the
// player's execution with the house effects toward house 101.
#include "commands/jiin.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "commands/gaikou_dantai_world.h"
#include "commands/meirei_flag.h"
#include "core/kousin_sinkou.h"

namespace {

// The sect's house id, used as the other party of every relation cell below.
constexpr int8_t kJ = DAIMYOUK_JISYA;

// The sect owns castle 510 in province 51, next to A's province; its standing bytes 0 and 5.
void Jiin_World() {
    Gaikou_World();
    Gaikou_House(kJ);
    daimyouk_table[kJ].standing = 5;
    // Neighbouring provinces are required for any item; the "beyond the neighbourhood" case clears
    // them to grey everything.
    Fixture_Rinkoku(Province_Of(kA), Province_Of(kJ));
    // The starting relation value 100 that peace and alliance raise to 110 or 120.
    Fixture_KankeiPair(kA, kJ, 100);
    // The command number the executions read unless a case picks another.
    sys_joutai.meirei_bangou = MEIREI_JIIN_SISYA;
}

std::array<int8_t, 5> Menu() {
    // Filling with 7 first shows any item the setter leaves unwritten.
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), 7);
    Gaikou_JiinMenu_Set();
    std::array<int8_t, 5> items;
    // Items 42 to 46 are the first five bytes.
    std::copy(siji_sentaku.item_state, siji_sentaku.item_state + 5, items.begin());
    return items;
}

TEST(Jiin, Availability) {
    constexpr int8_t K = MENU_KANOU;
    constexpr int8_t F = MENU_FUKANOU;
    // Sets both directions of the A–sect cell to the same kind.
    const auto kind = [](int8_t k) { Fixture_Kankei(kA, kJ, k, k); };
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::array<int8_t, 5> items;  // 42 to 46
    };
    const Case cases[] = {
        {"no relation", {}, {K, K, F, F, F}},
        {"at war", [&] { kind(KANKEI_KOUSEN); }, {K, F, K, F, F}},
        {"at war, under a leader",
         [&] {
             kind(KANKEI_KOUSEN);
             Gaikou_House(3);
             // Serving under a leader closes the peace item that war alone opens.
             Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
         },
         {K, F, F, F, F}},
        {"a common enemy, sworn enemy of A",
         [] {
             Gaikou_House(3);
             Fixture_Kankei(kJ, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
             Fixture_Kankei(kA, 3, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
         },
         {K, K, F, K, F}},
        {"the sect's enemy at peace with A",
         [] {
             Gaikou_House(3);
             Fixture_Kankei(kJ, 3, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
         },
         {K, K, F, F, F}},
        {"a pact", [&] { kind(KANKEI_FUSEN); }, {K, K, F, F, K}},
        {"an alliance", [&] { kind(KANKEI_DOUMEI); }, {K, K, F, F, K}},
        {"beyond the neighbourhood",
         [&] {
             kind(KANKEI_FUSEN);
             kuni_table[Province_Of(kA)].neighbours2[0] = KUNI_NONE;
             kuni_table[Province_Of(kJ)].neighbours2[0] = KUNI_NONE;
         },
         {F, F, F, F, F}},
        {"the sect extinct", [] { daimyouk_table[kJ].extinct = 1; }, {F, F, F, F, F}},
        {"the sect without castles", [] { kousin_sinkou.siro_nasi_list[0] = kJ; }, {F, F, F, F, F}},
        {"the sect approached", [] { daimyouk_table[kJ].keikaku.approached = 1; }, {F, F, F, F, F}},
        {"42 not covered", [] { daimyouk_table[kA].money = 399; }, {F, F, F, F, F}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Jiin_World();
        if (c.setup)
            c.setup();
        EXPECT_EQ(Menu(), c.items);
        // Whenever Daimyouk_InPlay rejects the sect, its approached flag is expected to be set
        // once the menu has been built.
        if (!Daimyouk_InPlay(kJ)) {
            EXPECT_EQ(daimyouk_table[kJ].keikaku.approached, 1);
        }
    }
}

// The sect at war with A; a computer house's answer.
void Wagi_World(int answer) {
    Jiin_World();
    Fixture_Kankei(kA, kJ, KANKEI_KOUSEN, KANKEI_KOUSEN);
    // The player is another house, so A's request gets the preset answer instead of its own roll.
    sys_joutai.player_house = kB;
    // target2 carries the answer: 1 accepts, 0 refuses.
    siji_sagyou.target2 = static_cast<int16_t>(answer);
}

TEST(Jiin, Peace) {
    // Kept: the gain divides only the standing term, so it is 20 whatever the draw.
    for (int draw : {0, 30}) {
        Wagi_World(1);
        // Next_Draw_Set fixes the coming draw, so two very different draws show that the gain does
        // not depend on it.
        Next_Draw_Set(draw);
        // The truce is expected to be the second of the two upcoming draws plus 5, and the bounds
        // below hold it within 5 to 9.
        const int truce = Peek_Draws({31, 5})[1] + 5;
        EXPECT_EQ(Draw_Count(Gaikou_JiinWagi_Exec), 2);
        // On acceptance A's standing rises from 10 to 11 and the sect's falls from 5 to 4.
        EXPECT_EQ(daimyouk_table[kA].standing, 11);
        EXPECT_EQ(daimyouk_table[kJ].standing, 4);
        for (const daimyouk_kankei* c : {&Cell(kA, kJ), &Cell(kJ, kA)}) {
            EXPECT_EQ(c->kind, KANKEI_NASI);
            EXPECT_EQ(c->value, 120);
            EXPECT_EQ(c->truce, truce);
        }
        EXPECT_GE(truce, 5);
        EXPECT_LE(truce, 9);
    }
    for (int draw : {0, 50}) {
        Wagi_World(0);
        Next_Draw_Set(draw);
        // A refusal takes one draw, lifts each cell to 110, leaves the war and keeps A's standing
        // at 10.
        EXPECT_EQ(Draw_Count(Gaikou_JiinWagi_Exec), 1);
        EXPECT_EQ(Cell(kA, kJ).value, 110);
        EXPECT_EQ(Cell(kJ, kA).value, 110);
        EXPECT_EQ(Cell(kA, kJ).kind, KANKEI_KOUSEN);
        EXPECT_EQ(daimyouk_table[kA].standing, 10);
    }
    // The player's house rolls its judgement first: +84 total 4,000,000 always wins.
    Wagi_World(0);
    sys_joutai.player_house = kA;
    siro_table[Castle_Of(kA)].troop_support = 4000000;
    // The player's own roll adds one draw before the two of acceptance, and a troop support of
    // 4,000,000 makes it set the answer to 1.
    EXPECT_EQ(Draw_Count(Gaikou_JiinWagi_Exec), 3);
    EXPECT_EQ(siji_sagyou.target2, 1);
    EXPECT_EQ(Cell(kA, kJ).kind, KANKEI_NASI);
}

TEST(Jiin, Alliance) {
    Jiin_World();
    sys_joutai.player_house = kB;
    siji_sagyou.target2 = 1;
    Gaikou_JiinDoumei_Exec();
    EXPECT_EQ(Cell(kA, kJ).kind, KANKEI_DOUMEI);
    EXPECT_EQ(Cell(kJ, kA).kind, KANKEI_DOUMEI);
    EXPECT_EQ(Cell(kA, kJ).value, 120);
    EXPECT_EQ(Cell(kJ, kA).value, 120);
    EXPECT_EQ(daimyouk_table[kA].standing, 11);
    EXPECT_EQ(daimyouk_table[kJ].standing, 4);

    Jiin_World();
    sys_joutai.player_house = kB;
    siji_sagyou.target2 = 0;
    // A refused alliance draws nothing and changes neither cells nor standing.
    EXPECT_EQ(Draw_Count(Gaikou_JiinDoumei_Exec), 0);
    EXPECT_EQ(Cell(kA, kJ).kind, KANKEI_NASI);
    EXPECT_EQ(Cell(kA, kJ).value, 100);
    EXPECT_EQ(daimyouk_table[kA].standing, 10);
}

TEST(Jiin, PlayersExecution) {
    // 42: the house envoy toward the sect, paid at T50 + 250; then the menu is greyed.
    Jiin_World();
    // The preset kB is replaced by the sect.
    siji_sagyou.target_house = kB;
    Gaikou_Jiin_Exec();
    EXPECT_EQ(siji_sagyou.target_house, kJ);
    // The 400 paid is the amount the "42 not covered" case withholds by leaving 399.
    EXPECT_EQ(daimyouk_table[kA].money, 1000000 - 400);
    EXPECT_EQ(daimyouk_table[kA].keikaku.command_points, 99);
    EXPECT_GT(Cell(kA, kJ).value, 100);
    EXPECT_EQ(busho_table[kEnvoy].acted, 1);
    EXPECT_EQ(daimyouk_table[kJ].keikaku.approached, 1);
    // The approach marks the sect, so all five items grey until the flags are cleared.
    EXPECT_EQ(Menu(),
              (std::array<int8_t, 5>{MENU_FUKANOU, MENU_FUKANOU, MENU_FUKANOU, MENU_FUKANOU, MENU_FUKANOU}));
    Gaikou_Flag_Clear();
    EXPECT_EQ(Menu()[0], MENU_KANOU);

    // 43 with an ally: the marriage tie in both cells.
    Jiin_World();
    Fixture_Kankei(kA, kJ, KANKEI_DOUMEI, KANKEI_DOUMEI);
    sys_joutai.meirei_bangou = MEIREI_JIIN_KONIN;
    Gaikou_Jiin_Exec();
    EXPECT_EQ(Cell(kA, kJ).marriage, 1);
    EXPECT_EQ(Cell(kJ, kA).marriage, 1);

    // 46: the alliance ends.
    Jiin_World();
    Fixture_Kankei(kA, kJ, KANKEI_DOUMEI, KANKEI_DOUMEI);
    sys_joutai.meirei_bangou = MEIREI_JIIN_KAISYOU;
    Gaikou_Jiin_Exec();
    EXPECT_EQ(Cell(kA, kJ).kind, KANKEI_NASI);
    EXPECT_EQ(Cell(kJ, kA).kind, KANKEI_NASI);
    // Ending the alliance costs nothing: money stays at 1,000,000.
    EXPECT_EQ(daimyouk_table[kA].money, 1000000);
}

TEST(Jiin, CastleList) {
    Jiin_World();
    Fixture_Castle(511, Province_Of(kJ), kJ);
    std::array<int16_t, SIRO_LIST_MAX> list;
    list.fill(-1);
    // The 7 already in place stays first, and the sect's castles 510 and 511 follow, ending at the
    // first -1.
    list[0] = 7;
    Jiin_SiroList_Make(list);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 510);
    EXPECT_EQ(list[2], 511);
    EXPECT_EQ(list[3], -1);
}

}  // namespace
