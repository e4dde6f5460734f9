// The command screen's end request: the update phase's screen, or the ending slides after the
// ending dialogues.
#include "cmdscreen/gamen_syuuryou.h"

#include <gtest/gtest.h>

#include "core/gamen_kirikae.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

namespace {

// Command numbers 6 and 7 switch to the ending scene, request the title page and rewind the number
// to 4. Numbers 0, 5 and 8 keep the game scene, request the update screen and keep their number.
// Every case sets pending to 1.
TEST(GamenSyuuryou, TheUpdateScreenIsRequestedAndTheEndingsLeadToTheSlides) {
    const struct {
        int8_t step;
        int8_t scene;
        int8_t code;
        int8_t step_after;
    } cases[] = {{0, SCENE_GAME, KIRIKAE_KOUSIN, 0},
                 {5, SCENE_GAME, KIRIKAE_KOUSIN, 5},
                 {6, SCENE_ENDING, KIRIKAE_TITLEPAGE, 4},
                 {7, SCENE_ENDING, KIRIKAE_TITLEPAGE, 4},
                 {8, SCENE_GAME, KIRIKAE_KOUSIN, 8}};
    for (const auto& c : cases) {
        // Each case starts from a fresh world, so nothing left by the previous case can decide its
        // result.
        Fixture_World_Reset();
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.meirei_bangou = c.step;
        Gamen_Syuuryou_Request();
        EXPECT_EQ(gamen_kirikae.pending, 1) << int(c.step);
        EXPECT_EQ(gamen_kirikae.target_code, c.code) << int(c.step);
        EXPECT_EQ(sys_joutai.scene, c.scene) << int(c.step);
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step_after) << int(c.step);
    }
}

}  // namespace
