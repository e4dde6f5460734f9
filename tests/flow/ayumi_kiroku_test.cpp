// The history files written during play: one turn entry per update phase, one battle entry per
// large battle, and nothing (with play going on) when the "rhist" folder is missing.
#include "flow/ayumi_kiroku.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle_rules/ayumi_kassen_kiroku.h"
#include "core/ayumi_joutai.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "data/data_folder.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// Fixture for the history writers: each test starts from a reset world with a "rhist" folder, and
// the helpers read back what the writers appended there.
class AyumiKirokuTest : public DataFolderTest {
protected:
    // The fixed date is year 1561, turn 4, which the entry checks below expect. The folder has to
    // be created here because without it the writers write nothing.
    void SetUp() override {
        DataFolderTest::SetUp();
        Fixture_World_Reset();
        std::filesystem::create_directories(root_ / "rhist");
        sys.year = 1561;
        sys.turn = 4;
        sys_joutai.player_house = 1;
    }

    // Reads a whole history file as raw bytes; a file that was never written reads as an empty
    // string, so Battles() is then empty.
    std::string File(const char* name) const { return plat_read(root_ / "rhist" / name); }
    static std::string plat_read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The battle entries of the battle file: their date and record.
    struct kassen_entry {
        uint16_t year;
        uint8_t turn;
        ayumi_kassen_rec record;
    };
    // Splits ayuk.dat into fixed-size entries: two bytes of year in the machine's byte order, one
    // byte of turn, then the record from byte 3. A trailing partial entry fails the size check and
    // is skipped by the loop bound.
    std::vector<kassen_entry> Battles() const {
        const std::string bytes = File("ayuk.dat");
        EXPECT_EQ(bytes.size() % AYUMI_KASSEN_ENTRY_BYTES, 0u);
        std::vector<kassen_entry> entries;
        for (size_t at = 0; at + AYUMI_KASSEN_ENTRY_BYTES <= bytes.size(); at += AYUMI_KASSEN_ENTRY_BYTES) {
            kassen_entry e{};
            std::memcpy(&e.year, bytes.data() + at, 2);
            e.turn = static_cast<uint8_t>(bytes[at + 2]);
            std::memcpy(&e.record, bytes.data() + at + 3, sizeof e.record);
            entries.push_back(e);
        }
        return entries;
    }
};

// --- the turn history ---

TEST_F(AyumiKirokuTest, ATurnEntryHoldsWhoHeldEachProvinceTheDominantHousesAndTheNames) {
    // Castles 11 and 13 stand in province 3 for houses 1 and 2, and castle 21 in province 5 for
    // house 1. So the flags expected are house 1 in provinces 3 and 5, house 2 in province 3, and
    // zero everywhere else.
    Fixture_Province(3, 10, 14);
    Fixture_Province(5, 20, 22);
    Fixture_Castle(11, 3, 1);
    Fixture_Castle(13, 3, 2);
    Fixture_Castle(21, 5, 1);
    // Province 5 gets no dominant house and must read back as -1.
    kuni_table[3].dominant_house = 1;
    // House 4 holds nothing; its name fills its ten bytes.
    Fixture_House(4, -1, -1);
    std::memcpy(daimyouk_table[4].name, "0123456789", 10);
    // Each call appends one entry rather than rewriting the file: after the third call the file
    // holds 3 × AYUMI_TURN_ENTRY_BYTES.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(Ayumi_Turn_Kiroku(), 1);
        EXPECT_EQ(File("ayud.dat").size(), static_cast<size_t>(n * AYUMI_TURN_ENTRY_BYTES));
    }
    // The third entry, which starts at byte 2 × AYUMI_TURN_ENTRY_BYTES.
    const std::string e = File("ayud.dat").substr(2 * AYUMI_TURN_ENTRY_BYTES);
    // The year is stored low byte first: 1561 is 0x0619, so the bytes are 0x19, 0x06.
    EXPECT_EQ(static_cast<uint8_t>(e[0]) | static_cast<uint8_t>(e[1]) << 8, 1561);
    EXPECT_EQ(e[2], 4);
    // The flags form a house-major table with one byte per pair: house h, province p sits at h ×
    // AYUMI_KUNI_MAX + p.
    const auto flag = [&e](int house, int province) {
        return static_cast<int>(e[AYUMI_TURN_FLAGS_AT + house * AYUMI_KUNI_MAX + province]);
    };
    for (int h = 0; h < AYUMI_DAIMYOUK_MAX; ++h) {
        for (int p = 0; p < AYUMI_KUNI_MAX; ++p) {
            const bool holds = (h == 1 && (p == 3 || p == 5)) || (h == 2 && p == 3);
            ASSERT_EQ(flag(h, p), holds ? 1 : 0) << "house " << h << ", province " << p;
        }
    }
    EXPECT_EQ(e[AYUMI_TURN_DOMINANT_AT + 3], 1);
    EXPECT_EQ(e[AYUMI_TURN_DOMINANT_AT + 5], -1);
    // Names are compared as full AYUMI_NAME_LEN-byte fields, not C strings, so house 4's ten bytes
    // with no NUL must come through whole.
    for (int h = 0; h < AYUMI_DAIMYOUK_MAX; ++h)
        EXPECT_EQ(e.substr(AYUMI_TURN_NAMES_AT + h * AYUMI_NAME_LEN, AYUMI_NAME_LEN),
                  std::string(daimyouk_table[h].name, AYUMI_NAME_LEN));
}

TEST_F(AyumiKirokuTest, WithoutTheFolderNothingIsWrittenAndTheHookIsToldOnce) {
    std::filesystem::remove_all(root_ / "rhist");
    Expect_Hook("Ayumi_Kiroku");
    // A missing folder is not a failure: both calls still return 1.
    EXPECT_EQ(Ayumi_Turn_Kiroku(), 1);
    EXPECT_EQ(Ayumi_Turn_Kiroku(), 1);
    EXPECT_EQ(Files(), std::set<std::string>{});
}

// --- the battle history ---

// A side's units: their starting soldiers and generals.
void Units(int side, std::initializer_list<std::pair<uint16_t, int16_t>> units) {
    // Fills units from index 0 and sets the count. Units left over from an earlier call with more
    // units lie beyond the new count.
    int i = 0;
    for (const auto& [soldiers, general] : units) {
        kassen.side[side].butai[i].heisuu_kaisi = soldiers;
        kassen.side[side].butai[i].busyo = general;
        ++i;
    }
    kassen.butai_kazu[side] = static_cast<uint8_t>(i);
}

class AyumiKassenTest : public AyumiKirokuTest {
protected:
    void SetUp() override {
        AyumiKirokuTest::SetUp();
        std::memcpy(daimyouk_table[1].name, "武田\0\0\0\0\0\0", 10);
        // Ten bytes with no terminator. The side's name then takes all ten bytes before the house
        // suffix.
        std::memcpy(daimyouk_table[2].name, "上杉謙信家中", 10);  // ten bytes, no NUL
        std::memcpy(bushog_table[7].name, "真田\0\0\0\0\0\0", 10);
        std::memcpy(busho_table[30].family_name, "村上\0\0\0\0\0\0", 8);
        Fixture_Province(6, 40, 42);
        Fixture_Castle(41, 6, 2);
        std::memcpy(siro_table[41].name, "春日山\0\0", 8);
        // Generals 20, 21 and 22 carry 300, 150 and 70 guns. A side's guns are the sum over its
        // units' generals, so side 0 with generals 20, 21 and -1 gives 450.
        busho_table[20].guns = 300;
        busho_table[21].guns = 150;
        busho_table[22].guns = 70;
        // The battle is at castle 41 (province 6, held by house 2), with house 1 attacking house 2
        // and neither side in a group.
        kassen.kassen_siro = 41;
        kassen.kougeki_ke = 1;
        kassen.bougyo_ke = 2;
        kassen.kougeki_group = -1;
        kassen.bougyo_group = -1;
    }
};

TEST_F(AyumiKassenTest, AFieldBattleOfTwoGreatArmiesIsRecordedAtItsEnd) {
    Units(0, {{8000, 20}, {12000, 21}, {15000, -1}});
    Units(1, {{10000, 22}, {3000, kKassenSyubihei}});
    Ayumi_Kassen_Kiroku(AYUMI_YASEN_KAISI);
    EXPECT_TRUE(Battles().empty());
    // The entry is dated when the battle ends (turn 5), while the record inside keeps the start
    // turn, 4.
    sys.turn = 5;  // the battle ends a turn later
    kassen.yasen_kekka = YASEN_KEKKA_SIDE1;
    Ayumi_Kassen_Kiroku(AYUMI_YASEN_OWARI);
    const auto battles = Battles();
    ASSERT_EQ(battles.size(), 1u);
    const kassen_entry& e = battles[0];
    EXPECT_EQ(e.year, 1561);
    EXPECT_EQ(e.turn, 5);
    const ayumi_kassen_rec& r = e.record;
    EXPECT_EQ(r.kind, AYUMI_KASSEN_YASEN);
    EXPECT_EQ(r.year, 1561);
    EXPECT_EQ(r.turn, 4);
    EXPECT_EQ(r.province, 6);
    EXPECT_EQ(r.castle, 41);
    // A field battle leaves the castle name blank even though a castle is set.
    EXPECT_EQ(std::string(r.castle_name, 12), std::string(12, '\0'));
    EXPECT_EQ(std::string(r.name0, 18), std::string("武田家") + std::string(12, '\0'));
    EXPECT_EQ(std::string(r.name1), "上杉謙信家家");  // ten bytes of the name
    EXPECT_EQ(r.soldiers0, 12000u);                   // the first unit of 10,000 or more
    EXPECT_EQ(r.guns0, 450u);
    EXPECT_EQ(r.soldiers1, 10000u);
    EXPECT_EQ(r.guns1, 70u);
    // Result 2 follows YASEN_KEKKA_SIDE1, the defending side's win.
    EXPECT_EQ(r.result, 2);
}

TEST_F(AyumiKassenTest, AFieldBattleIsRecordedOnlyWhenBothSidesAreGreat) {
    struct small_case {
        const char* what;
        std::initializer_list<std::pair<uint16_t, int16_t>> side0;
        std::initializer_list<std::pair<uint16_t, int16_t>> side1;
    };
    // A side with 9,999 soldiers is too small whichever side it is; Units resets both sides each
    // round.
    for (const small_case& c : {small_case{"side 1 small", {{10000, 20}}, {{9999, 22}}},
                                small_case{"side 0 small", {{9999, 20}}, {{20000, 22}}}}) {
        SCOPED_TRACE(c.what);
        Units(0, c.side0);
        Units(1, c.side1);
        Ayumi_Kassen_Kiroku(AYUMI_YASEN_KAISI);
        Ayumi_Kassen_Kiroku(AYUMI_YASEN_OWARI);
        EXPECT_TRUE(Battles().empty());
    }
}

TEST_F(AyumiKassenTest, AGreatCastlesSiegeIsRecordedWithoutTheAttackersSoldiers) {
    siro_table[41].level = 25;
    siro_table[41].kind = 5;
    Units(0, {{20000, 20}});
    Units(1, {{500, 22}});
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_KAISI);
    ayumi_koujou_kekka = AYUMI_KOUJOU_OTITA;
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_OWARI);
    const auto battles = Battles();
    ASSERT_EQ(battles.size(), 1u);
    const ayumi_kassen_rec& r = battles[0].record;
    EXPECT_EQ(r.kind, AYUMI_KASSEN_KOUJOU);
    // The castle's 8-byte name is padded with NULs to the record's 12 bytes.
    EXPECT_EQ(std::string(r.castle_name, 12), std::string("春日山") + std::string(6, '\0'));
    EXPECT_EQ(r.soldiers0, 0u);
    EXPECT_EQ(r.guns0, 300u);
    EXPECT_EQ(r.soldiers1, 500u);
    // Result 1 follows a fallen castle.
    EXPECT_EQ(r.result, 1);
}

TEST_F(AyumiKassenTest, ASiegeWithAGreatAttackerIsRecordedWhateverItsOutcome) {
    Units(0, {{10000, 20}});
    Units(1, {{500, 22}});
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_KAISI);
    // A held castle still gives an entry, with result 2 and the attacker's 10,000 soldiers kept.
    ayumi_koujou_kekka = AYUMI_KOUJOU_MAMOTTA;
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_OWARI);
    ASSERT_EQ(Battles().size(), 1u);
    EXPECT_EQ(Battles()[0].record.soldiers0, 10000u);
    EXPECT_EQ(Battles()[0].record.result, 2);
}

TEST_F(AyumiKassenTest, ASmallSiegeIsRecordedOnlyWhenItRuinedTheDefender) {
    Units(0, {{3000, 20}});
    Units(1, {{500, 22}});
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_KAISI);
    // The start already marks the siege as one that counts only if it ruins the defender. The end
    // is called repeatedly below against that same marked state.
    EXPECT_EQ(ayumi_kassen.kind, AYUMI_KASSEN_KOUJOU_METUBOU);
    ayumi_koujou_kekka = AYUMI_KOUJOU_OTITA;
    // The defender keeps castle 41.
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_OWARI);
    EXPECT_TRUE(Battles().empty());
    // It lost it, but its head is still lord of a castle.
    Fixture_House(2, 22, -1);
    siro_table[41].house = 1;
    // Castle 50 gets general 22, house 2's head, as lord, so the house is not yet ruined.
    Fixture_Castle(50, 7, -1, 22);
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_OWARI);
    EXPECT_TRUE(Battles().empty());
    // With no castle left to its head the house is ruined, and this end is the first one recorded.
    siro_table[50].lord = -1;
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_OWARI);
    ASSERT_EQ(Battles().size(), 1u);
    EXPECT_EQ(Battles()[0].record.result, 1);
}

TEST_F(AyumiKassenTest, ASideWithoutAHouseIsNamedByItsGroupThenItsCommander) {
    Units(0, {{12000, 20}});
    Units(1, {{12000, 22}});
    kassen.kougeki_ke = 255;
    kassen.kougeki_group = 7;
    kassen.bougyo_ke = 255;
    kassen.bougyo_group = -1;
    kassen.soudaisyou[1] = 30;
    Ayumi_Kassen_Kiroku(AYUMI_YASEN_KAISI);
    // Attacker group 7 is named by its group's name plus 一族. The defender, with neither house nor
    // group, falls back to commander 30's family name plus 勢力.
    EXPECT_EQ(std::string(ayumi_kassen.name0), "真田一族");
    EXPECT_EQ(std::string(ayumi_kassen.name1), "村上勢力");
    kassen.yasen_kekka = YASEN_KEKKA_HIKIWAKE;
    Ayumi_Kassen_Kiroku(AYUMI_YASEN_OWARI);
    ASSERT_EQ(Battles().size(), 1u);
    // A draw records result 0.
    EXPECT_EQ(Battles()[0].record.result, 0);
}

}  // namespace
