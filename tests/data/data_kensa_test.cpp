// The value check's walk over a record kind: arrays, arrays of structs with rows apart, signed and
// unsigned widths, none values, keys and an empty range, each pointing at the first fault.
#include "data/data_kensa.h"

#include <gtest/gtest.h>

namespace {

// One field of each shape the walk handles: a key, a byte array, a signed byte, a struct array
// whose rows lie apart, a four-byte value and a field whose range is empty.
struct KensaRei {
    int16_t id;
    uint8_t level[3];
    int8_t delta;
    struct Row {
        uint16_t amount;
        int8_t side[2];
    } rows[4];
    int32_t money;
    int8_t only_none;
};

// Fields are checked in this order, so the first failing entry here is the reported fault even
// when a later field also fails; the values after each range's bounds are the none values Good
// uses.
constexpr kensa_field kReiFields[] = {
    KENSA_KEY(KensaRei, id),
    KENSA_RANGE(KensaRei, level, 1, 5, 0, KENSA_NASI),
    KENSA_RANGE(KensaRei, delta, -3, 3, KENSA_NASI, KENSA_NASI),
    KENSA_EACH(KensaRei, rows, KensaRei::Row, amount, 0, 999, 0xFFFF),
    KENSA_EACH(KensaRei, rows, KensaRei::Row, side, -1, 1, -100),
    KENSA_RANGE(KensaRei, money, -100000, 100000, KENSA_NASI, KENSA_NASI),
    KENSA_RANGE(KensaRei, only_none, 1, 0, -1, 7),
};
constexpr kensa_record kRei{"rei", "例", sizeof(KensaRei), true, kReiFields};

// Every value sits on a bound or is a none value, so one step past a bound, as in kFaults, is
// exactly one fault.
KensaRei Good(int16_t id) {
    KensaRei r{};
    r.id = id;
    r.level[0] = 1;
    r.level[1] = 0;  // none
    r.level[2] = 5;
    r.delta = -3;
    for (auto& row : r.rows) {
        row.amount = 999;
        row.side[0] = -1;
        row.side[1] = 1;
    }
    r.rows[2].amount = 0xFFFF;  // none
    r.rows[3].side[1] = -100;   // none
    r.money = -100000;
    r.only_none = 7;
    return r;
}

struct Fault {
    const char* what;
    void (*spoil)(KensaRei&);
    const char* field;  // nullptr: every value holds
    int element;
    int32_t value;
};

// Elements count across rows: rows[3].amount is element 3, and rows[2].side[1] is 2 * 2 + 1 = 5;
// level[1] = 0xFF is reported as 255, read as unsigned.
const Fault kFaults[] = {
    {"all hold", [](KensaRei&) {}, nullptr, 0, 0},
    {"key not the record's number", [](KensaRei& r) { r.id = 9; }, "id", 0, 9},
    {"unsigned byte over", [](KensaRei& r) { r.level[2] = 6; }, "level", 2, 6},
    {"unsigned byte read unsigned", [](KensaRei& r) { r.level[1] = 0xFF; }, "level", 1, 255},
    {"signed byte under", [](KensaRei& r) { r.delta = -4; }, "delta", 0, -4},
    {"row of a struct array", [](KensaRei& r) { r.rows[3].amount = 1000; }, "rows.amount", 3, 1000},
    {"inner element of a later row", [](KensaRei& r) { r.rows[2].side[1] = 2; }, "rows.side", 5, 2},
    {"first fault in field order", [](KensaRei& r) { r.rows[0].side[0] = -2, r.money = 100001; }, "rows.side",
     0, -2},
    {"four bytes", [](KensaRei& r) { r.money = -100001; }, "money", 0, -100001},
    {"empty range takes only its none values", [](KensaRei& r) { r.only_none = 0; }, "only_none", 0, 0},
};

TEST(DataKensaTest, FirstFaultOfEachKind) {
    for (const Fault& c : kFaults) {
        SCOPED_TRACE(c.what);
        // Ids 4 and 5 match a first record number of 4, so only the spoiled second record can fail
        // and the fault names record 5.
        KensaRei recs[2] = {Good(4), Good(5)};
        c.spoil(recs[1]);
        kensa_kekka kekka;
        const bool ok = DataKensa_Records(kRei, recs, 2, 4, &kekka);
        ASSERT_EQ(ok, c.field == nullptr);
        if (ok)
            continue;
        EXPECT_EQ(kekka.record, 5);
        EXPECT_STREQ(kekka.field->name, c.field);
        EXPECT_EQ(kekka.element, c.element);
        EXPECT_EQ(kekka.value, c.value);
        // Reading the reported element straight from the raw bytes must give the same value the
        // walk reported.
        EXPECT_EQ(DataKensa_Value(reinterpret_cast<const uint8_t*>(&recs[1]), *kekka.field, kekka.element),
                  c.value);
    }
}

}  // namespace
