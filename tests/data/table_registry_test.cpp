#include "core/table_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/final_battle.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "data/sort.h"
#include "support/hook_expect.h"

TEST(TableRegistry, EntriesAreDistinctAndDoNotOverlap) {
    std::vector<TableEntry> entries(Table_Registry().begin(), Table_Registry().end());
    std::set<std::string> names;
    for (const TableEntry& t : entries) {
        EXPECT_NE(t.data, nullptr) << t.name;
        EXPECT_GT(t.bytes, 0u) << t.name;
        EXPECT_TRUE(names.insert(t.name).second) << "listed twice: " << t.name;
    }
    std::sort(entries.begin(), entries.end(),
              [](const TableEntry& a, const TableEntry& b) { return a.data < b.data; });
    for (size_t i = 1; i < entries.size(); ++i) {
        const auto* end = static_cast<const char*>(entries[i - 1].data) + entries[i - 1].bytes;
        EXPECT_LE(static_cast<const void*>(end), entries[i].data)
            << entries[i - 1].name << " overlaps " << entries[i].name;
    }
    for (const char* name :
         {"busho_table", "bushog_table", "siro_table", "kuni_table", "daimyouk_table", "sys", "kans_table",
          "suiiki_table", "kaisr_table", "kaibs_table", "gamen_settei"}) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
}

TEST(TableRegistry, ResetAllRestoresEveryTable) {
    int16_t list[] = {1, 2, -1};
    Sort_Kaisi(list, 3);
    Sort_Kaisi(list, 3);  // one context saved in a block
    for (const TableEntry& t : Table_Registry())
        std::memset(t.data, 0x5A, t.bytes);
    Table_Registry_ResetAll();
    for (const TableEntry& t : Table_Registry()) {
        if (t.flags & kTableStartValues)
            continue;  // checked with their owners' start values
        const auto* bytes = static_cast<const unsigned char*>(t.data);
        EXPECT_TRUE(std::all_of(bytes, bytes + t.bytes, [&](unsigned char b) { return b == t.fill; }))
            << t.name;
    }
    EXPECT_EQ(sort_kazu, -1);
    EXPECT_EQ(sort_stack.block[0], nullptr);
}

// A new game or a load resets every memory-only table of the game and keeps what the program's
// start-up set (the window, the fonts, the map tables) and what a scenario or a save brings.
TEST(TableRegistry, GameResetKeepsTheStartUpAndTheSavedTables) {
    Table_Registry_ResetAll();
    for (const TableEntry& t : Table_Registry())
        std::memset(t.data, 0x5A, t.bytes);
    Table_Registry_Game_Reset();
    for (const TableEntry& t : Table_Registry()) {
        const auto* bytes = static_cast<const unsigned char*>(t.data);
        const bool game = (t.flags & kTableMemoryOnly) != 0 && (t.flags & kTableStartUp) == 0;
        if (!game) {
            EXPECT_TRUE(std::all_of(bytes, bytes + t.bytes, [](unsigned char b) { return b == 0x5A; }))
                << t.name;
        } else if ((t.flags & kTableStartValues) == 0) {
            EXPECT_TRUE(std::all_of(bytes, bytes + t.bytes, [&](unsigned char b) { return b == t.fill; }))
                << t.name;
        }
    }
    EXPECT_EQ(sort_kazu, -1);
    Table_Registry_ResetAll();
}

// The reset leaves the tables as the game's start-up does, not as a plain fill would: the final
// battle's camps read as none, the command bar's press marks at rest, no opposing house.
TEST(TableRegistry, ResetAllGivesTheGameStartValues) {
    for (const TableEntry& t : Table_Registry())
        std::memset(t.data, 0x5A, t.bytes);
    Table_Registry_ResetAll();
    EXPECT_EQ(kessen_jin_sentaku, -1);
    EXPECT_EQ(tougun_daimyou, 255);
    EXPECT_EQ(siji_sentaku.pressed_button, 0);
    EXPECT_EQ(siji_sentaku.button_held, -1);
    EXPECT_EQ(siji_sentaku.button_code, -1);
    EXPECT_EQ(sys_joutai.opposing_house, -1);
    EXPECT_EQ(jikoku_list.pointed_castle, -1);
    EXPECT_EQ(gamen_work.slider_held, 0);
    EXPECT_EQ(click_oto_flag, 0);
}

// The opening's start sets only its fields: the window, the fonts and the sound switch beside them
// stay as the start-up left them.
TEST(TableRegistry, StartFieldsKeepTheRestOfTheirRecords) {
    Table_Registry_ResetAll();
    sys_joutai.window = 7;
    sys_joutai.opposing_house = 3;
    ongaku_settei.sound_on = 1;
    siji_sentaku.button_held = 1;
    kessen_jin_sentaku = 4;
    Table_Registry_StartFields_Set();
    EXPECT_EQ(sys_joutai.window, 7u);
    EXPECT_EQ(ongaku_settei.sound_on, 1);
    EXPECT_EQ(sys_joutai.opposing_house, -1);
    EXPECT_EQ(siji_sentaku.button_held, -1);
    EXPECT_EQ(kessen_jin_sentaku, -1);
}

// One table is reset by its address, nothing else moves; an address the registry does not list is
// refused and reported.
TEST(TableRegistry, ResetOfOneTableByItsAddress) {
    Table_Registry_ResetAll();
    std::memset(busho_table, 0x5A, sizeof busho_table);
    sys_joutai.window = 7;
    EXPECT_EQ(Table_Registry_Reset(busho_table), 1);
    const auto* bytes = reinterpret_cast<const unsigned char*>(busho_table);
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof busho_table, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(sys_joutai.window, 7u);
    int unlisted = 5;
    Expect_Hook("Table_Registry_Reset");
    EXPECT_EQ(Table_Registry_Reset(&unlisted), 0);
    EXPECT_EQ(unlisted, 5);
}
