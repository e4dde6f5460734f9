// The availability of the armaments and strategy menus: the pass that fills the result array at a
// turn's start, the copy into the item states when a menu opens, and the strategy tests.
#include "cmdscreen_rules/siji_kanou.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/gunbi_world.h"
#include "cmdscreen_rules/siji_rule_calls.h"
#include "core/gun_slot.h"

namespace {

constexpr int kMenus[] = {0, 1, 2, 11, 12, 13, 14};

void Pass() {
    for (int m : kMenus)
        Siji_CommandKanou_Check(GAME_STATE_GUNBI, m, 0);
}

std::string Entries() {
    std::string s;
    for (int8_t e : siji_kanou_kekka)
        s += static_cast<char>('0' + e);
    return s;
}

class SijiKanou : public GunbiWorld {};

struct KanouCase {
    const char* name;
    std::function<void()> setup;
    const char* entries;  // entries 0 to 22, 0 available and 2 greyed
};

TEST_F(SijiKanou, ThePassGreysTheRowsTheHouseCannotCarryOut) {
    const KanouCase cases[] = {
        {"every row", [] {}, "00000000000000000000000"},
        {"no CP", [] { Fixture_Purse(H, 0, 1000000); }, "22222222222222222222222"},
        // One CP: the subversion row and both its commands, and every command dearer than that;
        // betrayal work on the captain (class 1) still opens 新規武将 and the betrayal row.
        {"one CP", [] { Fixture_Purse(H, 1, 1000000); }, "00002002222020000000222"},
        // Two: 城主の調略 (three here) stays greyed, 侍大将の調略 of a captain (two) opens.
        {"two CP", [] { Fixture_Purse(H, 2, 1000000); }, "00002000000000000000002"},
        {"the guns have not arrived", [] { sys.firearms = 0; }, "02000000000000000000000"},
        // A port of level 5 builds warships only.
        {"warships only", [] { siro_table[1].port_level = 5; }, "00000000000000022000000"},
        {"no port", [] { siro_table[1].port_level = -1; }, "00200000000000222000000"},
    };
    for (const KanouCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setup();
        Siji_Kouho_Make(H);
        siji_kanou_kekka[KANOU_FUNE] = 7;
        Pass();
        EXPECT_EQ(Entries(), c.entries);
        TearDown();
    }
}

TEST_F(SijiKanou, TheTestsLeaveTheWorkRecordAsThePassFoundIt) {
    static int huon_columns;
    huon_columns = 0;
    siji_rule_calls.gunbi_huonkuni_list = [] { ++huon_columns; };
    Command(42);
    siji_sagyou.target_house = 5;
    siji_sagyou.value_word = 7;
    Pass();
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 42);
    EXPECT_EQ(siji_sagyou.target_house, -1);
    EXPECT_EQ(siji_sagyou.value_word, -1);
    EXPECT_EQ(siji_sagyou.test_mode, 255);
    EXPECT_EQ(huon_columns, 0);
    EXPECT_EQ(kouho_kakunin, 0);
    // The station row also leaves the states of the two station rows.
    siji_sentaku.item_state[10] = 7;
    Fixture_Purse(H, 0, 0);
    Siji_CommandKanou_Check(GAME_STATE_GUNBI, 0, 0);
    EXPECT_EQ(siji_sentaku.item_state[10], 2);
    EXPECT_EQ(siji_sentaku.item_state[11], 2);
}

TEST_F(SijiKanou, OpeningAMenuCopiesTheEntriesAndKeepsALitSubmenuRow) {
    Pass();
    siji_kanou_kekka[KANOU_GUNSEN] = 0;
    siji_kanou_kekka[KANOU_ATAKA] = 2;
    siji_kanou_kekka[KANOU_TEKKOU] = 2;
    std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), 0);
    siji_sentaku.item_state[11] = 1;
    Siji_CommandKanou_Set(GAME_STATE_GUNBI, 11, 0);
    EXPECT_EQ(siji_sentaku.item_state[10], 0);
    EXPECT_EQ(siji_sentaku.item_state[11], 1);
    EXPECT_EQ(siji_sentaku.item_state[12], 2);
    EXPECT_EQ(siji_sentaku.item_state[2], 1);
    siji_kanou_kekka[KANOU_GUNSEN] = 2;
    siji_sentaku.item_state[11] = 0;
    Siji_CommandKanou_Set(GAME_STATE_GUNBI, 11, 0);
    EXPECT_EQ(siji_sentaku.item_state[2], 2);

    // The plots menu lists 兵糧の減少 second and 城の混乱 third.
    for (int e = 0; e < SIJI_KANOU_MAX; ++e)
        siji_kanou_kekka[e] = e % 2 == 0 ? 0 : 2;
    Siji_CommandKanou_Set(GAME_STATE_GUNBI, 2, 0);
    const std::array<int8_t, 6> plots = {siji_sentaku.item_state[0], siji_sentaku.item_state[1],
                                         siji_sentaku.item_state[2], siji_sentaku.item_state[3],
                                         siji_sentaku.item_state[4], siji_sentaku.item_state[5]};
    EXPECT_EQ(plots, (std::array<int8_t, 6>{0, 0, 2, 2, 0, 2}));
    Siji_CommandKanou_Set(GAME_STATE_GUNBI, 13, 0);
    EXPECT_EQ(siji_sentaku.item_state[3], 1);
    EXPECT_EQ(siji_sentaku.item_state[10], 2);  // entry 19
    EXPECT_EQ(siji_sentaku.item_state[11], 0);  // entry 20
}

// The strategy rows, with the two list builders of the strategy screens scripted.
TEST_F(SijiKanou, StrategyRowsAreTestedWhenTheMenuOpens) {
    struct SenryakuCase {
        const char* name;
        std::function<void()> setup;
        std::array<int8_t, 3> rows;
    };
    static int8_t engun_count;
    static int8_t kougeki_count;
    const SenryakuCase cases[] = {
        {"both lists and two armies",
         [] {
             Fixture_GunSlot(H, 0, {1});
             Fixture_GunSlot(H, 7, {2});
         },
         {0, 0, 0}},
        {"the second impulse", [] { sys_joutai.second_strategy = 1; }, {2, 0, 2}},
        {"no march", [] { kougeki_count = 0; }, {2, 2, 2}},
        {"the 32nd slot is taken", [] { Fixture_GunSlot(H, 31, {1}); }, {2, 2, 2}},
        {"reinforcements asked this turn", [] { daimyouk_table[H].keikaku.reinforced = 1; }, {2, 0, 2}},
        {"one CP", [] { Fixture_Purse(H, 1, 0); }, {2, 0, 2}},
        {"no reinforcement list", [] { engun_count = 0; }, {2, 0, 2}},
        {"one army", [] { Fixture_GunSlot(H, 3, {1}); }, {0, 0, 2}},
        {"one army past the 32nd slot does not count",
         [] {
             Fixture_GunSlot(H, 3, {1});
             Fixture_GunSlot(H, 40, {2});
         },
         {0, 0, 2}},
    };
    for (const SenryakuCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        sys_joutai.game_state = GAME_STATE_SENRYAKU;
        engun_count = 1;
        kougeki_count = 3;
        siji_rule_calls.senryaku_engunkouho_make = [] { siji_sagyou.province_count = engun_count; };
        siji_rule_calls.senryaku_kougekikuni_make = [] { siji_sagyou.province_count = kougeki_count; };
        c.setup();
        Siji_CommandKanou_Set(GAME_STATE_SENRYAKU, 0, 0);
        EXPECT_EQ((std::array<int8_t, 3>{siji_sentaku.item_state[0], siji_sentaku.item_state[1],
                                         siji_sentaku.item_state[2]}),
                  c.rows);
        TearDown();
    }
}

// The result array is written again by the turn reset that closes a command's dialog, so a row
// whose last CP a command used up is greyed the next time its menu opens.
TEST_F(SijiKanou, TheTurnResetAfterACommandGreysWhatItUsedUp) {
    Fixture_Purse(H, 1, 1000000);
    Siji_Kouho_Make(H);
    Gamen_Sentaku_Init();
    Siji_CommandKanou_Set(GAME_STATE_GUNBI, 0, 0);
    ASSERT_EQ(siji_sentaku.item_state[0], 0);
    siji_calls.gunbi_command_jikkou = [](int) -> uint8_t {
        daimyouk_table[H].keikaku.command_points = 0;
        return 0;
    };
    siji_calls.gunbi_command_jikkou(9);
    Gamen_Sentaku_Init();
    Siji_CommandKanou_Set(GAME_STATE_GUNBI, 0, 0);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(siji_sentaku.item_state[row], 2) << "row " << row;
}

}  // namespace
