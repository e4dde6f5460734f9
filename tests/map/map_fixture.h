// The map tests' fixture: a data folder with the work surfaces and a display (the back buffer),
// a world built in code, and the blits seen through the headless back-end's call log.
#pragma once

#include <string>
#include <vector>

#include "core/kuni_map.h"
#include "core/sys_joutai.h"
#include "data/scenario_load.h"
#include "gfx/picture_fixture.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/fixture_world.h"

class MapTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        Fixture_World_Reset();
        for (int p = 0; p < KUNI_MAX; ++p) {
            kuni_map_genten[p] = {0, 0};
            kuni_siro_range[p] = {0, 0};
            map_mark_range1[p] = map_mark_range2[p] = map_mark_range3[p] = {0, 0};
        }
        sys_joutai.player_house = 1;
        sys_joutai.acting_house = 1;
        sys_joutai.partner_house = -1;
    }
    // The blits from now on, one line each ("blit SRC l,t,r,b -> DST x,y [keyed]").
    static void Watch() {
        plat::headless::clear_call_log();
        plat::headless::log_blits(true);
    }
    static std::vector<std::string> Blits() {
        std::vector<std::string> out;
        for (const std::string& line : plat::headless::call_log()) {
            if (line.rfind("blit ", 0) == 0)
                out.push_back(line);
        }
        return out;
    }
    static std::string Blit(int src, int l, int t, int r, int b, const std::string& dst, int x, int y) {
        return "blit surface" + std::to_string(src) + " " + std::to_string(l) + "," + std::to_string(t) +
               "," + std::to_string(r) + "," + std::to_string(b) + " -> " + dst + " " + std::to_string(x) +
               "," + std::to_string(y) + " keyed";
    }
};
