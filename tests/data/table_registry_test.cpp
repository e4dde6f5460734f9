#include "core/table_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/sort.h"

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
    for (const TableEntry& t : Table_Registry())
        std::memset(t.data, 0x5A, t.bytes);
    int16_t list[] = {1, 2, -1};
    Sort_Kaisi(list, 3);
    Sort_Kaisi(list, 3);  // one context saved in a block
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
