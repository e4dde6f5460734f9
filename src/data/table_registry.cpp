#include "data/table_registry.h"

#include <cstring>

#include "data/busho.h"
#include "data/bushog.h"
#include "data/daimyouk.h"
#include "data/kaibs.h"
#include "data/kaisr.h"
#include "data/kans.h"
#include "data/kuni.h"
#include "data/siro.h"
#include "data/sort.h"
#include "data/suiiki.h"
#include "data/sys.h"

namespace {

constexpr uint32_t kScenario = kTableScenario | kTableSaved;

#define TABLE(name, fill, flags)                      \
    TableEntry {                                      \
#name, &(name), sizeof(name), (fill), (flags) \
    }

// One line per table; a new table is one more line.
const TableEntry kTables[] = {
    TABLE(busho_table, 0, kScenario),
    TABLE(bushog_table, 0, kScenario),
    TABLE(siro_table, 0, kScenario),
    TABLE(kuni_table, 0, kScenario),
    TABLE(daimyouk_table, 0, kScenario),
    TABLE(sys, 0, kScenario),
    TABLE(kans_table, 0, kScenario),
    TABLE(suiiki_table, 0, kScenario),
    TABLE(kaisr_table, 0, kScenario),
    TABLE(kaibs_table, 0, kScenario),
    TABLE(sort_key_table, 0, kTableMemoryOnly),
};

#undef TABLE

}  // namespace

std::span<const TableEntry> Table_Registry() {
    return kTables;
}

void Table_Registry_ResetAll() {
    for (const TableEntry& t : kTables)
        std::memset(t.data, t.fill, t.bytes);
    // The sort facility starts with no context open and no saved block.
    Sort_Stack_Reset();
}
