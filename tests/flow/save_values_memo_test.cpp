// The value check with a memo of what passed gives the verdict of a full check at every step: a
// record that changes is checked again, one that is mended passes again, and one that failed is
// never taken for sound.
#include <gtest/gtest.h>

#include "core/busho.h"
#include "core/siro.h"
#include "flow/save_file.h"
#include "flow/turn_fixture.h"

namespace {

// The defaulted == lets the memo's verdict be compared with the full check's, field by field, down
// to which record, field and element failed and the value found there.
struct Verdict {
    int ok = 0;
    const kensa_record* kensa = nullptr;
    int record = -1;
    const kensa_field* field = nullptr;
    int element = 0;
    int32_t value = 0;
    bool operator==(const Verdict&) const = default;
};

// A null memo runs the full check. The fault fields are copied only when the check fails, so two
// passing checks compare equal whatever kekka was left holding.
Verdict Check(SaveValuesMemo* memo) {
    Verdict v;
    kensa_kekka kekka;
    v.ok = Save_Values_Check(&v.kensa, &kekka, memo);
    if (v.ok == 0) {
        v.record = kekka.record;
        v.field = kekka.field;
        v.element = kekka.element;
        v.value = kekka.value;
    }
    return v;
}

class SaveGameValuesMemo : public TurnGameTest {};

TEST_F(SaveGameValuesMemo, GivesTheFullChecksVerdictAtEveryStep) {
    Game_Start(1, 23);
    const Verdict sound = Check(nullptr);
    ASSERT_EQ(sound.ok, 1) << (sound.kensa != nullptr ? sound.kensa->name : "");
    SaveValuesMemo memo;
    // The two entries the steps spoil are saved here and put back at the end, so later tests see
    // the tables as Game_Start left them.
    const uint8_t old_terrain = siro_table[3].terrain;
    const int8_t old_house = busho_table[7].house;
    struct Step {
        const char* what;
        void (*change)();
        int ok;
    };
    // These are statics because Step::change is a plain function pointer: only a lambda without
    // captures converts to one, and such a lambda can still reach statics.
    static uint8_t terrain;
    static int8_t house;
    terrain = old_terrain;
    house = old_house;
    // The steps run in order on one memo, each change building on the tables the earlier steps
    // left. The "first check" step runs against the fresh memo, and later steps test what the memo
    // kept.
    const Step steps[] = {
        {"first check fills the memo", [] {}, 1},
        {"nothing changed", [] {}, 1},
        {"a general's house out of range", [] { busho_table[7].house = 120; }, 0},
        {"still out of range", [] {}, 0},
        {"mended", [] { busho_table[7].house = house; }, 1},
        {"a castle's terrain out of range", [] { siro_table[3].terrain = 200; }, 0},
        {"a second fault earlier in the tables wins", [] { siro_table[1].terrain = 201; }, 0},
        {"both mended", [] { siro_table[1].terrain = terrain, siro_table[3].terrain = terrain; }, 1},
        {"a sound change passes", [] { busho_table[7].house = busho_table[7].house == 0 ? 1 : 0; }, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const Verdict full = Check(nullptr);
        EXPECT_EQ(full.ok, s.ok);
        // Equality, not just ok, is required: in the two-fault step the memo must report the same
        // first fault as the full check, not the fault it saw earlier.
        EXPECT_EQ(Check(&memo), full);
    }
    busho_table[7].house = old_house;
    siro_table[3].terrain = old_terrain;
}

}  // namespace
