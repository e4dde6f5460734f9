// The ending set-up: which slides each ending shows and the texts it hands them.
#include "flow/ending_setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/ending_text.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/bitmap_load.h"

namespace {

TEST(EndingSlides, EachKindHasItsSequenceAndRecord) {
    struct Case {
        int kind;
        int sequence;
        int record;
    };
    const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 2, 1},  {4, 2, 1},  {5, 3, 1},  {6, 5, 2},  {7, 5, 2},
                          {8, 0, 0}, {9, 4, 2}, {10, 5, 2}, {11, 7, 3}, {12, 8, 2}, {13, 9, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        const ending_slide_choice got = Ending_Slide_Choose(c.kind);
        EXPECT_EQ(got.sequence, c.sequence) << c.kind;
        EXPECT_EQ(got.record, c.record) << c.kind;
    }
}

TEST(EndingSlides, TextsNameTheHouseItsHeadAndTheCamp) {
    Table_Registry_ResetAll();
    sys_joutai.player_house = 3;
    sys_joutai.opposing_house = -1;
    sys_joutai.meirei_bangou = 11;
    // A name that fills its field has no terminator: the joined name stops at the field.
    // Eight bytes of this name would end inside its last character: the cut keeps whole ones.
    std::memcpy(daimyouk_table[3].name, "a織田家家", 10);
    daimyouk_table[3].head = 12;
    std::memcpy(busho_table[12].family_name, "織田\0\0\0\0", 8);
    std::memcpy(busho_table[12].given_name, "信長丸丸", 8);
    Scene_TitlePage_Show();
    EXPECT_EQ(sys_joutai.scene, 5);
    EXPECT_EQ(ayumi_joutai.ending_slides, 1);
    const char* r3 = reinterpret_cast<const char*>(ending_text3.bytes);
    EXPECT_EQ(std::string(r3 + kEnding3TouSyu), "織田信長丸丸");
    EXPECT_EQ(std::string(r3 + kEnding3Ie), "a織田家");
    EXPECT_EQ(ending_text3.bytes[kEnding3JinFlag], 0);  // no East-camp house: the West word
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ending_text2.bytes) + kEnding2Jin, 4), "西軍");
    // The first record's fields end at byte 91; the rest of its 128 bytes stays zero.
    for (size_t i = kEnding1Used; i < sizeof ending_text1.bytes; ++i) {
        EXPECT_EQ(ending_text1.bytes[i], 0) << i;
    }
    Table_Registry_ResetAll();
}

}  // namespace
