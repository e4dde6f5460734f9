// The damaged siege backgrounds: their names and a load that fails.
#include "siege/koujousen_haikei.h"

#include <string>

#include "core/kassen.h"
#include "core/siro.h"
#include "gfx/picture_fixture.h"
#include "support/hook_expect.h"

namespace {

class HaikeiTest : public PictureTest {};

TEST_F(HaikeiTest, NamesByTerrainSideAndStage) {
    struct Case {
        uint8_t terrain, s, stage;
        const char* name;  // null: no picture
    };
    // Terrains 0 to 4 give mountain, fmountain, flat, riverbank and sea, side 0 gives c and side 1
    // gives d, and the stage is the trailing digit. Stages 0 and 5 and terrain 5 give no name.
    const Case cases[] = {
        {2, 0, 3, "kfz\\flat_c3.bmp"},
        {3, 1, 4, "kfz\\riverbank_d4.bmp"},
        {0, 0, 1, "kfz\\mountain_c1.bmp"},
        {1, 1, 2, "kfz\\fmountain_d2.bmp"},
        {4, 0, 1, "kfz\\sea_c1.bmp"},
        {2, 0, 0, nullptr},
        {2, 0, 5, nullptr},
        {5, 0, 1, nullptr},
    };
    // The terrain is read from the castle at kassen_siro, here castle 40.
    kassen.kassen_siro = 40;
    for (const Case& c : cases) {
        siro_table[40].terrain = c.terrain;
        kassen.sikou_kougeki = c.s;
        char name[kHaikeiMeiLen];
        EXPECT_EQ(Koujousen_HaikeiMei_Get(c.stage, name), c.name != nullptr);
        if (c.name != nullptr) {
            EXPECT_EQ(std::string(name), c.name);
        }
    }
}

TEST_F(HaikeiTest, AMissingPictureKeepsTheBackgroundAndGoesOn) {
    Expect_Hook("Koujousen_Haikei_Load");
    kassen.kassen_siro = 40;
    siro_table[40].terrain = 2;
    // Only flat_c2.bmp exists, painted red, so stage 2 alone loads and overwrites surface 1. Stage
    // 0 has no name and stage 3 has no file; both return 0 and leave the 0x1234 fill.
    WriteBmp("kfz/flat_c2.bmp", {.colour = [](int, int) { return 0xFF0000u; }});
    Surface(1).fill(0x1234);
    EXPECT_EQ(Koujousen_Haikei_Load(0), 0);
    EXPECT_EQ(Surface(1).pixel(0, 0), 0x1234);
    EXPECT_EQ(Koujousen_Haikei_Load(3), 0);  // no flat_c3.bmp
    EXPECT_EQ(Surface(1).pixel(0, 0), 0x1234);
    EXPECT_EQ(Koujousen_Haikei_Load(2), 1);
    EXPECT_NE(Surface(1).pixel(0, 0), 0x1234);
}

}  // namespace
