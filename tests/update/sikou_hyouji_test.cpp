// What the screen shows while update step 17 plans the houses: the name of the computer house
// planned in the frame on the message line and its main castle's province lit on the map.
#include "update/sikou_hyouji.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_senryaku.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/golden.h"

namespace {

constexpr int8_t kPlayer = 1;
constexpr int8_t kTakeda = 2;   // main castle in province 5
constexpr int8_t kUesugi = 3;   // castles, but no main castle
constexpr int8_t kImagawa = 4;  // planned last
constexpr int8_t kProvince = 5;

void Name(int8_t house, const char* text) {
    std::memset(daimyouk_table[house].name, 0, DAIMYOUK_NAME_LEN);
    std::memcpy(daimyouk_table[house].name, text, std::strlen(text));
}

class SikouHyoujiTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
        plat::headless::reset();
        plat::set_data_root(Demo_Folder());
        Fixture_World_Reset();
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
        ASSERT_EQ(Gamen_Bmp_Load(KUNI_PIECE_SURFACE2, "map\\zenkuni03.bmp"), 1);
        ASSERT_EQ(Gamen_Bmp_Load(KUNI_PIECE_SURFACE3, "map\\zenkuni04.bmp"), 1);
        // Four houses, planned in order of castle value: Takeda, the player, Uesugi, Imagawa.
        const struct {
            int8_t house;
            int16_t castle;
            int8_t province;
            int32_t value;
            int16_t main_castle;
        } houses[] = {{kTakeda, 20, kProvince, 4000, 20},
                      {kPlayer, 10, 3, 3000, 10},
                      {kUesugi, 30, 7, 2000, -1},
                      {kImagawa, 40, 9, 1000, 40}};
        for (const auto& h : houses) {
            Fixture_House(h.house, BUSHO_NONE, h.main_castle);
            Fixture_Province(h.province, h.castle, h.castle + 1);
            Fixture_Castle(h.castle, h.province, h.house);
            Fixture_Strength(h.castle, h.value);
        }
        Name(kTakeda, "武田");
        Name(kUesugi, "上杉");
        Name(kPlayer, "北条");
        Name(kImagawa, "今川");
        sys_joutai.player_house = kPlayer;
        sys_joutai.budget_drawn = 1;
        sys.stage_threshold1 = 100000000;
        sys.stage_threshold2 = 200000000;
        sys_joutai.meirei_bangou = 0;
        plat::rand_seed(41);
    }
    void TearDown() override {
        Call_Tables_Reset();
        Gamen_WorkSurface_Release();
        plat::headless::reset();
    }
    static std::unique_ptr<plat::Surface> Shot() {
        return Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    }
    // The picture of the message line with the text, and the province lit (-1 none).
    static std::unique_ptr<plat::Surface> Expected(const char* text, int province) {
        plat::back_buffer().fill(0);
        if (text != nullptr) {
            Moji_Byouga_Begin();
            Moji_Text_Out(text, 6, 580, 1, 255, 255, 255);
            Moji_Byouga_End();
        }
        if (province >= 0)
            Map_KuniPiece_Draw(province, 1);
        return Shot();
    }
};

// Each frame of the step plans one house and then shows it, as the step runs them; the set-up
// frame, the player's frame and the frame that plans the last house and ends the step show
// nothing.
TEST_F(SikouHyoujiTest, EachComputerHouseNamedInItsFrame) {
    struct frame {
        uint8_t planned;
        const char* text;
        int province;
    };
    const std::vector<frame> want = {
        {255, nullptr, -1},                          // the set-up frame
        {kTakeda, "武田家の思考中です", kProvince},  // its main castle's province lit
        {kPlayer, nullptr, -1},                      // the player's house is planned unseen
        {kUesugi, "上杉家の思考中です", -1},         // no main castle: no province lit
        {kImagawa, nullptr, -1},                     // the last house ends the step
    };
    std::vector<uint8_t> planned;
    planned.reserve(want.size());
    uint8_t done = 0;
    for (size_t f = 0; !done && f < want.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
        map_gamen.highlight_count = 0;
        plat::back_buffer().fill(0);
        done = Sikou_Senryaku_Main();
        if (done == 0)
            Kousin_Sikou_Hyouji();
        planned.push_back(Sikou_Keikaku_Daimyouk_Get());
        const std::unique_ptr<plat::Surface> shown = Shot();
        EXPECT_EQ(map_gamen.highlight[0], want[f].province);
        EXPECT_EQ(map_gamen.highlight_count, want[f].province >= 0 ? 1 : 0);
        EXPECT_TRUE(Same_Pixels(*shown, *Expected(want[f].text, want[f].province)));
    }
    EXPECT_EQ(done, 1);
    std::vector<uint8_t> order;
    order.reserve(want.size());
    for (const frame& f : want)
        order.push_back(f.planned);
    EXPECT_EQ(planned, order);
}

}  // namespace
