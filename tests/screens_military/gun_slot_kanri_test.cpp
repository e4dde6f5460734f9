// The resets around the strategy phase (army slots, sorties, castles' in-use marks, generals'
// troop sources), and the end of the player's answer to an ally's request, which gives the turn
// back to the requesting house.
#include "screens_military/gun_slot_kanri.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "commands/saikou_kouho.h"
#include "core/busho.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "screens_military/engun_kaitou.h"
#include "support/fixture_world.h"

namespace {

// Copies a table's raw bytes, spare bytes included, so a whole table can be compared byte for byte
// before and after a call.
template <typename T>
std::vector<uint8_t> Bytes(const T& table) {
    std::vector<uint8_t> v(sizeof table);
    std::memcpy(v.data(), &table, sizeof table);
    return v;
}

class GunSlotKanri : public ::testing::Test {
protected:
    void SetUp() override { Fixture_World_Reset(); }
};

// Both tables are filled with 0xAA first. After the clear, a field still holding 0xAA was left
// alone, and a field at 0 or -1 was written.
TEST_F(GunSlotKanri, TheSlotClearEmptiesEveryHouseAndSortieButKeepsTheUntouchedBytes) {
    std::memset(gun_slot_table, 0xAA, sizeof gun_slot_table);
    std::memset(syutujin_table, 0xAA, sizeof syutujin_table);
    // The battle block is copied before the clear and compared after it; it must come through with
    // every byte unchanged.
    const std::vector<uint8_t> block102 = Bytes(gun_slot_table[kGunSlotBattleBlock]);
    Gun_Slot_Clear();
    const auto expect_empty = [](const gun_slot& s, const char* what, int i) {
        SCOPED_TRACE(testing::Message() << what << " " << i);
        EXPECT_EQ(s.state, kGunSlotEmpty);
        EXPECT_EQ(s.player_flag, 0);
        EXPECT_EQ(s.spare_2, 0);
        EXPECT_EQ(s.spare_3, 0xAA);
        EXPECT_EQ(s.target_castle, -1);
        EXPECT_EQ(s.rally_castle, -1);
        EXPECT_EQ(s.member_count, 0);
        EXPECT_EQ(s.spare_9, 0xAA);
        // Bytes 10 to 35 of a slot, 26 in all, must each be zero after the clear.
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&s);
        EXPECT_EQ(std::vector<uint8_t>(p + 10, p + 36), std::vector<uint8_t>(26, 0));
    };
    for (int h = 0; h < kGunSlotHouseCount; ++h) {
        // Every sixteenth slot (0, 16, 32, ...) and the player's special slot stand as a sample
        // for each house's slots.
        for (int i = 0; i < kGunSlotCount; i += 16)
            expect_empty(gun_slot_table[h].slot[i], "house", h);
        expect_empty(gun_slot_table[h].slot[kGunSlotPlayerSpecial], "house", h);
        EXPECT_EQ(gun_slot_table[h].spare_2340, 0);
        EXPECT_EQ(gun_slot_table[h].spare_2341, 0xAA);
    }
    EXPECT_EQ(Bytes(gun_slot_table[kGunSlotBattleBlock]), block102);
    // Every 37th sortie row is checked, so both ends of each row and its spare bytes 72 and 73 are
    // sampled.
    for (int r = 0; r < kSyutujinCount; r += 37) {
        expect_empty(syutujin_table[r].attack, "sortie", r);
        expect_empty(syutujin_table[r].defence, "sortie", r);
        EXPECT_EQ(syutujin_table[r].spare_72, 0);
        EXPECT_EQ(syutujin_table[r].spare_73, 0xAA);
    }
}

// A province marker in the first member of the province-base attack row makes the plot restoration
// cache valid, and the clear must drop it.
TEST_F(GunSlotKanri, TheSlotClearDropsThePlotRestorationCache) {
    syutujin_table[kSyutujinProvinceBase].attack.members[0] = kSyutujinProvinceMarker;
    ASSERT_TRUE(Kuni_SaikouKouho_Valid());
    Gun_Slot_Clear();
    EXPECT_FALSE(Kuni_SaikouKouho_Valid());
}

// After a registry reset the tables already hold exactly what the clear writes, so the clear must
// change no byte.
TEST_F(GunSlotKanri, TheSlotClearOfAFreshGameChangesNoByte) {
    Table_Registry_ResetAll();
    const std::vector<uint8_t> slots = Bytes(gun_slot_table);
    const std::vector<uint8_t> sorties = Bytes(syutujin_table);
    Gun_Slot_Clear();
    EXPECT_EQ(Bytes(gun_slot_table), slots);
    EXPECT_EQ(Bytes(syutujin_table), sorties);
}

// Both tables are filled with 0x5A, and the expected copies are then patched with only the cleared
// fields. Any other byte that changed would fail the final comparisons.
TEST_F(GunSlotKanri, TheInUseMarksAndTroopSourcesClearAloneTheirFields) {
    std::memset(siro_table, 0x5A, sizeof siro_table);
    std::memset(busho_table, 0x5A, sizeof busho_table);
    std::vector<uint8_t> castles = Bytes(siro_table);
    std::vector<uint8_t> generals = Bytes(busho_table);
    Siro_EngunFlag_Clear();
    Busyo_KoudouKiroku_Clear();
    for (int c = 0; c < SIRO_MAX; ++c) {
        EXPECT_EQ(siro_table[c].reinforcement_lent, 0) << c;
        // The expected copy gets 0 at castle c's reinforcement_lent offset, which is what the
        // clear wrote there.
        castles[sizeof(siro) * c + offsetof(siro, reinforcement_lent)] = 0;
    }
    for (int g = 0; g < BUSHO_MAX; ++g) {
        for (const busho_troop_source& t : busho_table[g].troop_sources) {
            EXPECT_EQ(t.castle, -1);
            EXPECT_EQ(t.soldiers, 0);
        }
        // Each general's cleared troop sources (castle -1, soldiers 0) are copied into the
        // expected bytes at their offset.
        std::memcpy(&generals[sizeof(busho) * g + offsetof(busho, troop_sources)],
                    busho_table[g].troop_sources, sizeof busho_table[g].troop_sources);
    }
    EXPECT_EQ(Bytes(siro_table), castles);
    EXPECT_EQ(Bytes(busho_table), generals);
}

// ---- The player's answer to an ally's request ----

class EngunKaitou : public GunSlotKanri {
protected:
    // House 1 is the player and acting house and house 2 the partner, with a held turn and an open
    // dialog; this is the state the end must undo.
    void SetUp() override {
        GunSlotKanri::SetUp();
        Fixture_House(1, BUSHO_NONE, SIRO_NONE);
        Fixture_House(2, BUSHO_NONE, SIRO_NONE);
        // The answer as the requesting house's turn left it.
        sys_joutai.player_house = 1;
        sys_joutai.acting_house = 1;
        sys_joutai.partner_house = 2;
        sys_joutai.computer_turn = 0;
        sys_joutai.turn_hold = 1;
        sys_joutai.meirei_bangou = 10;
        sys_joutai.game_state = GAME_STATE_SENRYAKU;
        siji_sagyou.siji_step = 11;
        siji_sentaku.dialog_open = 1;
        siji_sentaku.meirei_bangou_jikkou = 12;
    }
    // After the end, house 2 acts as a computer turn, and the hold, command number, step and
    // dialog are cleared, while the executed command number stays at 12.
    static void Expect_Given_Back() {
        EXPECT_EQ(sys_joutai.acting_house, 2);
        EXPECT_EQ(sys_joutai.computer_turn, 1);
        EXPECT_EQ(sys_joutai.turn_hold, 0);
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 12);
    }
};

TEST_F(EngunKaitou, TheEndGivesTheTurnBackToTheRequester) {
    Senryaku_EngunKaitou_End();
    Expect_Given_Back();
}

}  // namespace
