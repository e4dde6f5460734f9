#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/kousin_sinkou.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "core/teban_junban.h"

namespace {

// Copied before main runs: the records are constant-initialised, so these are their program-start
// values.
const kousin_sinkou_rec kKousinAtStart = kousin_sinkou;
const auto kJunbanAtStart = teban_junban;

const TableEntry* Find(const std::string& name) {
    for (const TableEntry& e : Table_Registry()) {
        if (name == e.name)
            return &e;
    }
    return nullptr;
}

void ResetShared() {
    Table_Registry_ResetAll();
}

void ExpectStartValues(const kousin_sinkou_rec& k) {
    EXPECT_EQ(k.step, 0);
    EXPECT_EQ(k.step_done, 1);
    EXPECT_EQ(k.first_phase, 1);
    EXPECT_EQ(k.game_over, 0);
    EXPECT_TRUE(std::all_of(std::begin(k.siro_nasi_list), std::end(k.siro_nasi_list),
                            [](uint8_t h) { return h == 255; }));
    EXPECT_TRUE(
        std::all_of(std::begin(k.haou_table), std::end(k.haou_table), [](uint8_t h) { return h == 255; }));
    EXPECT_TRUE(std::all_of(std::begin(k.tousyu_keisyou_list), std::end(k.tousyu_keisyou_list),
                            [](int16_t g) { return g == -1; }));
}

struct SavedTable {
    const char* name;
    size_t bytes;
};

// The sizes the save file holds for each of these records.
const SavedTable kSavedTables[] = {
    {"siro_mark", 600 * 6},
    {"gun_slot_table", 103 * 2342},
    {"syutujin_table", 1000 * 74},
    {"save_yobi_table", 100 * 74},
    {"engun_haken", 102 * 18},
    {"siji_sentaku", 37},
    {"gamen_work", 4280},
    {"rule_settei", 38},
    {"sys_joutai", 92},
    {"siji_kouho", 13020},
    {"ongaku_settei", 552},
    {"senryaku_syutujin", 1664},
    {"teban_junban", 102 * 2},
    {"teban_junban_senryaku", 102 * 2},
    {"jikoku_list", 1 + 65},
    {"kassen_skip_flag", 1},
    {"kessen_jin_sentaku", 1},
    {"tougun_daimyou", 1},
};

TEST(RegistryShared, SavedRecordsHaveTheirSaveFileSizes) {
    for (const SavedTable& t : kSavedTables) {
        SCOPED_TRACE(t.name);
        const TableEntry* e = Find(t.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(Table_Saved_Bytes(*e), t.bytes);
        EXPECT_LE(t.bytes, e->bytes);
        EXPECT_TRUE(e->flags & kTableSaved);
    }
}

TEST(RegistryShared, EntriesAreDistinctAndFlaggedOnce) {
    std::set<std::string> names;
    std::vector<std::pair<const char*, const char*>> spans;
    for (const TableEntry& e : Table_Registry()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(names.insert(e.name).second) << "listed twice";
        if (e.flags & kTableScenario)
            continue;
        EXPECT_NE(e.data, nullptr);
        EXPECT_GT(e.bytes, 0u);
        // Exactly one of saved / memory only.
        EXPECT_NE(!!(e.flags & kTableSaved), !!(e.flags & kTableMemoryOnly));
        spans.emplace_back(static_cast<const char*>(e.data), static_cast<const char*>(e.data) + e.bytes);
    }
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i) {
        EXPECT_LE(spans[i - 1].second, spans[i].first) << "two entries share memory";
    }
    // The saved records of the save file's head, tail and chunk passes are all listed.
    EXPECT_EQ(std::count_if(Table_Registry().begin(), Table_Registry().end(),
                            [](const TableEntry& e) {
                                return (e.flags & (kTableSaved | kTableScenario)) == kTableSaved;
                            }),
              static_cast<long>(std::size(kSavedTables)));
}

TEST(RegistryShared, ProgramStartsWithNoHouseTakenForCastleLess) {
    ExpectStartValues(kKousinAtStart);
}

// The program starts with every byte of the update phase's progress as the game's start-up has it:
// zero but for the two flags and the house lists, which hold none.
TEST(RegistryShared, ProgramStartBytesOfTheUpdateProgress) {
    std::vector<unsigned char> image(sizeof(kousin_sinkou_rec), 0);
    image[offsetof(kousin_sinkou_rec, step_done)] = 1;
    image[offsetof(kousin_sinkou_rec, first_phase)] = 1;
    const auto none = [&](size_t offset, size_t bytes) { std::fill_n(image.begin() + offset, bytes, 0xFF); };
    none(offsetof(kousin_sinkou_rec, siro_nasi_list), kKousinHouseCount);
    none(offsetof(kousin_sinkou_rec, haou_table), sizeof kKousinAtStart.haou_table);
    none(offsetof(kousin_sinkou_rec, tousyu_keisyou_list), sizeof kKousinAtStart.tousyu_keisyou_list);
    EXPECT_EQ(std::memcmp(&kKousinAtStart, image.data(), image.size()), 0);
}

// A reset through the registry writes the records with start values back to their program-start
// bytes, whatever they held.
TEST(RegistryShared, ResetRestoresTheProgramStartBytes) {
    struct start_case {
        const char* name;
        const void* at_start;
        size_t bytes;
    };
    for (const start_case& c : {start_case{"kousin_sinkou", &kKousinAtStart, sizeof kKousinAtStart},
                                start_case{"teban_junban", &kJunbanAtStart, sizeof kJunbanAtStart}}) {
        SCOPED_TRACE(c.name);
        const TableEntry* e = Find(c.name);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->bytes, c.bytes);
        std::memset(e->data, 0x5A, e->bytes);
        ASSERT_EQ(Table_Registry_Reset(e->data), 1);
        EXPECT_EQ(std::memcmp(e->data, c.at_start, c.bytes), 0);
    }
}

TEST(RegistryShared, ResetFillsAndAppliesStartValues) {
    for (const TableEntry& e : Table_Registry())
        std::memset(e.data, 0xA5, e.bytes);
    ResetShared();
    ExpectStartValues(kousin_sinkou);
    // Everything else is back to its fill byte, but for the opposing house the start-up sets.
    EXPECT_EQ(sys_joutai.opposing_house, -1);
    sys_joutai_rec rest = sys_joutai;
    rest.opposing_house = 0;
    const unsigned char* sys = reinterpret_cast<const unsigned char*>(&rest);
    EXPECT_TRUE(std::all_of(sys, sys + sizeof rest, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(kousin_sinkou.start_stamp, 0.0);
}

}  // namespace
