// The turn reset and the recording of chosen castles, provinces and a castle's generals.
#include "cmdscreen/gamen_sentaku.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

namespace {

// Compares each of the size bytes at data with value and stops at the first mismatch; a size of
// zero gives true.
bool All(const void* data, size_t size, uint8_t value) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
        if (p[i] != value)
            return false;
    }
    return true;
}

// The player's house 1 holds castles 10 (province 2) and 20 (province 3); house 4 acts in turn.
class GamenSentaku : public ::testing::Test {
protected:
    // Both the player and the acting house are kPlayer, so the reset sees the player's own turn
    // unless a test sets acting_house to kOther.
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(2, 10, 14);
        Fixture_Province(3, 20, 22);
        Fixture_House(kPlayer, -1, 10);
        Fixture_House(kOther, -1, 12);
        Fixture_Castle(10, 2, kPlayer);
        Fixture_Castle(20, 3, kPlayer);
        Fixture_Castle(12, 2, kOther);
        sys_joutai.scene = 4;
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kPlayer;
    }
    // Every record the reset may touch, filled with traces of a command in progress.
    static void Dirty() {
        // Each record gets its own fill byte (1, 7, 9), so a test can tell which record the reset
        // cleared and which it kept. The fields set after the fills hold the values the tests
        // later check as kept or reset.
        std::memset(&siji_sentaku, 1, sizeof siji_sentaku);
        std::memset(&siji_sagyou, 7, sizeof siji_sagyou);
        std::memset(&gamen_work, 9, sizeof gamen_work);
        siji_sagyou.busyo_kazu = 3;
        siji_sagyou.castle_count = 2;
        sys_joutai.meirei_bangou = 12;
        jikoku_list.pointed_castle = 10;
        // The count starts at zero, so the 2 seen after the reset shows the list was rebuilt from
        // kPlayer's castles 10 and 20 in provinces 2 and 3.
        jikoku_list.count = 0;
        map_gamen.view_kind = 0;
        map_gamen.offset_x = 5;
        gamen_flag.list_open = gamen_flag.kuni_mark = gamen_flag.siro_mark = 1;
    }
    static constexpr int8_t kPlayer = 1;
    static constexpr int8_t kOther = 4;
};

TEST_F(GamenSentaku, ThePlayersTurnStartsAtRest) {
    sys_joutai.game_state = 5;
    Dirty();
    // open_menu and pressed_button end at -1, yet the first 25 bytes of siji_sentaku check as all
    // zero. So those two fields lie past byte 25.
    Gamen_Sentaku_Init();
    EXPECT_EQ(siji_sentaku.open_menu, -1);
    EXPECT_TRUE(All(&siji_sentaku, 25, 0));
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 0);
    EXPECT_EQ(siji_sentaku.pressed_button, -1);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
    EXPECT_TRUE(All(&gamen_work, sizeof gamen_work, 0));
    // A byte fill of 0xFF leaves every selection slot at -1, the empty value that the castle and
    // province choices are later compared with.
    EXPECT_TRUE(All(siji_sagyou.selection, sizeof siji_sagyou.selection, 0xFF));
    EXPECT_TRUE(All(siji_sagyou.busyo_list, sizeof siji_sagyou.busyo_list, 0));
    // The map view comes back to kind 1 at offset 0 with totugeki_mode 1, whatever Dirty left
    // there.
    EXPECT_EQ(map_gamen.view_kind, 1);
    EXPECT_EQ(map_gamen.offset_x, 0);
    EXPECT_EQ(map_gamen.totugeki_mode, 1);
    EXPECT_EQ(jikoku_list.pointed_castle, -1);
    EXPECT_EQ(gamen_flag.list_open + gamen_flag.kuni_mark + gamen_flag.siro_mark, 0);
    EXPECT_EQ(jikoku_list.count, 2);
}

// Diplomacy keeps the lists of the work record across the turns; the step, the cost, the target
// and the choices start afresh.
TEST_F(GamenSentaku, DiplomacyKeepsItsLists) {
    sys_joutai.game_state = 6;
    Dirty();
    Gamen_Sentaku_Init();
    EXPECT_EQ(siji_sagyou.busyo_kazu, 3);
    EXPECT_EQ(siji_sagyou.castle_count, 2);
    // The kept lists still hold Dirty's fill: byte 7 gives 0x0707 in a 16-bit entry and plain 7 in
    // the byte-sized province entries.
    EXPECT_EQ(siji_sagyou.busyo_list[0], 0x0707);
    EXPECT_EQ(siji_sagyou.castle_list[5], 0x0707);
    EXPECT_EQ(siji_sagyou.province_list[3], 7);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
    EXPECT_EQ(siji_sagyou.cp_cost, 0);
    EXPECT_EQ(siji_sagyou.target2, 0);
    EXPECT_EQ(siji_sagyou.target_house, -1);
    EXPECT_EQ(siji_sagyou.value_word, -1);
    EXPECT_TRUE(All(siji_sagyou.selection, sizeof siji_sagyou.selection, 0xFF));
    EXPECT_TRUE(All(&gamen_work, sizeof gamen_work, 0));
}

TEST_F(GamenSentaku, AComputerHousesTurnLeavesTheCommandRecordsAlone) {
    sys_joutai.game_state = 5;
    sys_joutai.acting_house = kOther;
    Dirty();
    // The copy is taken after Dirty, so the memcmp below shows the reset wrote no byte of
    // siji_sentaku on the computer's turn.
    siji_sentaku_rec sentaku = siji_sentaku;
    const int8_t step = siji_sagyou.siji_step;
    const int16_t kazu = siji_sagyou.busyo_kazu;
    const uint8_t phase = gamen_work.dialog_phase;
    Gamen_Sentaku_Init();
    EXPECT_EQ(std::memcmp(&sentaku, &siji_sentaku, sizeof sentaku), 0);
    EXPECT_EQ(siji_sagyou.siji_step, step);
    EXPECT_EQ(siji_sagyou.busyo_kazu, kazu);
    EXPECT_TRUE(All(siji_sagyou.selection, sizeof siji_sagyou.selection, 7));
    EXPECT_EQ(gamen_work.dialog_phase, phase);
    EXPECT_EQ(map_gamen.view_kind, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 12);
    // The pointed castle and the own-province list are reset even here. The view kind (0) and the
    // command number (12) keep Dirty's values.
    EXPECT_EQ(jikoku_list.pointed_castle, -1);
    EXPECT_EQ(jikoku_list.count, 2);  // the own-province list is still rebuilt
}

// The generals at a castle: appeared, present, alive, standing there; in id order.
TEST_F(GamenSentaku, TheGeneralsOfACastle) {
    // Only 100, 102 and 103 qualify. 102 belongs to kOther but resides at castle 10. 103 serves
    // castle 20 but is stationed at 10. 104 is dead, 105 is absent, and 106 was never created
    // through the fixture, so all three are left out; 101 stands at castle 20.
    Fixture_General(100, kPlayer).serving_castle = 10;
    Fixture_General(101, kPlayer).serving_castle = 20;
    Fixture_General(102, kOther).residence = 10;
    busho& stationed = Fixture_General(103, kPlayer);
    stationed.serving_castle = 20;
    stationed.stationed = 1;
    stationed.stationed_castle = 10;
    Fixture_General(104, kPlayer).serving_castle = 10;
    busho_table[104].dead = 1;
    Fixture_General(105, kPlayer).serving_castle = 10;
    busho_table[105].absent = 1;
    busho_table[106].serving_castle = 10;  // never appeared
    // A nonzero scroll top shows that building the panel brings it back to 0.
    siji_sagyou.busyo_top = 5;
    Siro_BusyoPanel_Make(10);
    ASSERT_EQ(siji_sagyou.busyo_kazu, 3);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 100);
    EXPECT_EQ(siji_sagyou.busyo_list[1], 102);
    EXPECT_EQ(siji_sagyou.busyo_list[2], 103);
    // The entry after the last general is zero, so rows past busyo_kazu are cleared rather than
    // left stale.
    EXPECT_EQ(siji_sagyou.busyo_list[3], 0);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);

    siji_sagyou.busyo_top = 2;
    // No general stands at castle 12, so the count, the top and every list entry come back zero.
    Siro_BusyoPanel_Make(12);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    EXPECT_TRUE(All(siji_sagyou.busyo_list, sizeof siji_sagyou.busyo_list, 0));
}

TEST_F(GamenSentaku, ChosenCastlesAndProvinces) {
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    // Kinds 0, 1 and 2 write the castle into column 1 of rows 0, 1 and 2.
    Gamen_Sentaku_Set(0, 10);
    Gamen_Sentaku_Set(1, 20);
    EXPECT_EQ(siji_sagyou.selection[0][1], 10);
    EXPECT_EQ(siji_sagyou.selection[1][1], 20);
    Gamen_Sentaku_Set(2, 21);
    EXPECT_EQ(siji_sagyou.selection[2][1], 21);
    // Kind 3 sets the castle beside the first choice: slot 1 becomes slot 0, and a castle of
    // another province than the first choice's leaves slot 2 empty.
    Gamen_Sentaku_Set(3, 12);
    EXPECT_EQ(siji_sagyou.selection[1][1], 10);
    EXPECT_EQ(siji_sagyou.selection[2][1], 12);
    // Slot 0 still holds castle 10 of province 2. Castle 20 lies in province 3, so slot 2 becomes
    // -1.
    Gamen_Sentaku_Set(3, 20);
    EXPECT_EQ(siji_sagyou.selection[2][1], -1);
    // Kind 7 writes castle 13 straight into slot 2, with no province check against the first
    // choice.
    Gamen_Sentaku_Set(7, 13);
    EXPECT_EQ(siji_sagyou.selection[2][1], 13);

    // Provinces go into column 0. Index 2 is rejected, so row 2 keeps its -1.
    Kuni_Sentaku_Set(1, 3);
    Kuni_Sentaku_Set(0, 2);
    Kuni_Sentaku_Set(2, 9);  // only two province slots
    EXPECT_EQ(siji_sagyou.selection[0][0], 2);
    EXPECT_EQ(siji_sagyou.selection[1][0], 3);
    EXPECT_EQ(siji_sagyou.selection[2][0], -1);
}

}  // namespace
