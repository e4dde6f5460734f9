// What the battle's rules leave for the screen (the field's map, an effect sound, the attack banner,
// a wait) carried out once by the field battle's screen after the rule has returned; the frame of a
// battle fought without its screen serves only the wait and draws and plays nothing.
#include "core/kassen_youkyuu.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/kassen_youkyuu_jikkou.h"
#include "core/kassen.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/demo_dir.h"
#include "support/test_display.h"

namespace {

std::vector<int> g_oto;

constexpr int kMapSurface = 1;
constexpr uint8_t kOto = 14;

// What one serving did.
struct Served {
    bool map = false;  // the map surface was drawn on
    std::vector<int> oto;
    int texts = 0;  // lines of text drawn (the banner's)
    bool owari = false;
};

class BattleDemoYoukyuu : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        plat::set_data_root(Demo_Folder());
        Test_Display_Open();
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
        Call_Tables_Reset();
        sound_on_ = ongaku_settei.sound_on;
        ongaku_settei.sound_on = 1;
        ongaku_calls.slot_play = [](int slot) {
            g_oto.push_back(slot);
            return 1;
        };
        kassen = {};
        kassen.kibo = 1;
        kassen.kougeki_ke = 1;
        kassen.bougyo_ke = 2;
        sys_joutai.player_house = 1;
        auto_mode_flag = 0;
        kassen_youkyuu = {};
    }
    void TearDown() override {
        ongaku_settei.sound_on = sound_on_;
        kassen_youkyuu = {};
        plat::headless::log_texts(false);
        Gamen_WorkSurface_Release();
        Call_Tables_Reset();
    }
    static Served Serve(bool (*server)()) {
        plat::Surface* map = Gamen_Surface_Get(kMapSurface);
        EXPECT_NE(map, nullptr);
        if (map != nullptr)
            map->fill(0);
        g_oto.clear();
        plat::headless::clear_call_log();
        plat::headless::log_texts(true);
        Served s;
        s.owari = server();
        plat::headless::log_texts(false);
        for (int y = 0; map != nullptr && y < map->height() && !s.map; ++y)
            for (int x = 0; x < map->width() && !s.map; ++x)
                s.map = map->pixel(x, y) != 0;
        s.oto = g_oto;
        const std::vector<std::string>& log = plat::headless::call_log();
        s.texts = static_cast<int>(std::count_if(
            log.begin(), log.end(), [](const std::string& l) { return l.rfind("text ", 0) == 0; }));
        return s;
    }
    uint8_t sound_on_ = 0;
};

// Each request carried out by the field battle's screen, and only once: a second serving finds the
// record cleared. The same requests in a battle fought without its screen draw and play nothing.
TEST_F(BattleDemoYoukyuu, EachRequestServedOnce) {
    struct Case {
        const char* what;
        uint8_t map_load;
        uint8_t kouka_oto;
        uint8_t banner;  // 1 + the side
        bool map;
        bool oto;
        bool drawn;
    } const cases[] = {
        {"map", 1, 0, 0, true, false, false},
        {"sound", 0, kOto, 0, false, true, false},
        {"banner", 0, 0, 1 + 1, false, false, true},
        {"all three", 1, kOto, 1 + 0, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kassen_youkyuu_rec asked{};
        asked.map_load = c.map_load;
        asked.kouka_oto = c.kouka_oto;
        asked.banner = c.banner;
        kassen_youkyuu = asked;
        const Served first = Serve(Yasen_Youkyuu_Jikkou);
        EXPECT_EQ(first.map, c.map);
        EXPECT_EQ(first.oto, c.oto ? std::vector<int>{kOto} : std::vector<int>{});
        EXPECT_EQ(first.texts > 0, c.drawn);
        EXPECT_FALSE(first.owari);
        const Served again = Serve(Yasen_Youkyuu_Jikkou);
        EXPECT_FALSE(again.map);
        EXPECT_TRUE(again.oto.empty());
        EXPECT_EQ(again.texts, 0);

        kassen_youkyuu = asked;
        const Served unwatched = Serve(Jidou_Youkyuu_Jikkou);
        EXPECT_FALSE(unwatched.map);
        EXPECT_TRUE(unwatched.oto.empty());
        EXPECT_EQ(unwatched.texts, 0);
        EXPECT_EQ(kassen_youkyuu.map_load + kassen_youkyuu.kouka_oto + kassen_youkyuu.banner, 0);
    }
}

// The wait runs on the clock from the frame that starts it, for both servers: over only once its
// length has passed, the request taken each frame.
TEST_F(BattleDemoYoukyuu, TheWait) {
    for (bool (*server)() : {Yasen_Youkyuu_Jikkou, Jidou_Youkyuu_Jikkou}) {
        plat::headless::set_ms(10000);
        Kassen_Matu_Youkyuu(true, 2000);
        EXPECT_FALSE(Serve(server).owari);
        EXPECT_EQ(kassen_youkyuu.matu, KASSEN_MATU_NASI);
        plat::headless::advance_ms(2000);
        Kassen_Matu_Youkyuu(false, 2000);
        EXPECT_FALSE(Serve(server).owari);
        plat::headless::advance_ms(1);
        Kassen_Matu_Youkyuu(false, 2000);
        EXPECT_TRUE(Serve(server).owari);
        // Nothing asked: nothing is over.
        EXPECT_FALSE(Serve(server).owari);
    }
}

}  // namespace
