// The deciders that the final battle's set-up runs on their own, outside the update phase: each
// changes the tables only, never a field of sys_joutai, and draws and plays nothing (no blit, no
// present, no pixel of any surface changed, no music or effect started), on the demo world in a
// real (headless) window with its fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/ongaku_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/kousin_soak.h"
#include "support/platform_fixture.h"
#include "update/kousin_busyo.h"
#include "update/kousin_daimyouk.h"
#include "update/kousin_steps.h"
#include "update_rules/bushog_tousyu.h"
#include "update_rules/busyo_seityou.h"
#include "update_rules/busyo_taijou.h"
#include "update_rules/daimyouk_kaku.h"
#include "update_rules/jiken_hantei.h"
#include "update_rules/kaimei.h"
#include "update_rules/katoku_check.h"
#include "update_rules/seiji_hantei.h"
#include "update_rules/tenkou.h"

namespace {

std::vector<std::string>& Played() {
    static std::vector<std::string> calls;
    return calls;
}

// Every sound call the music and effects make, recorded instead of made.
constexpr ongaku_call_list kRecorder = {
    [](const char* file) {
        Played().push_back(std::string("stream_open ") + file);
        return 1;
    },
    [] {
        Played().push_back("stream_start");
        return 1;
    },
    [] { Played().push_back("bgm_stop"); },
    [](int slot, const char*) {
        Played().push_back("slot_load " + std::to_string(slot));
        return 1;
    },
    [](int slot) {
        Played().push_back("slot_play " + std::to_string(slot));
        return 1;
    },
    [](int slot) { Played().push_back("slot_free " + std::to_string(slot)); },
};

// The pixels of the back buffer and of every work surface.
std::vector<uint16_t> Pixels() {
    std::vector<uint16_t> all;
    const auto add = [&all](const plat::Surface& s) {
        for (int y = 0; y < s.height(); ++y)
            all.insert(all.end(), s.row(y), s.row(y) + s.width());
    };
    add(plat::back_buffer());
    for (const auto& s : gamen_surface) {
        if (s)
            add(*s);
    }
    return all;
}

struct Decider {
    const char* name;
    std::function<void()> prepare;  // gives the decider something to decide
    std::function<void()> call;
};

// The first vassal or outside-vassal group whose leader is alive; -1 none.
int16_t Group_With_Leader() {
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& grp = bushog_table[g];
        if (grp.free == 0 && (grp.state == BUSHOG_LORD || grp.state == BUSHOG_TOZAMA) &&
            Busho_Id_Valid(grp.leader) && busho_table[grp.leader].appeared == 1 &&
            busho_table[grp.leader].dead == 0)
            return g;
    }
    return BUSHOG_NONE;
}

class SilentDeciders : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        ASSERT_TRUE(Soak_Demo_Copy(Demo_Folder(), folder_.path() / "data"));
        plat::set_data_root(folder_.path() / "data");
        ASSERT_TRUE(Soak_Game_Start(1, 3));
        // The final battle's set-up: the game scene, outside the update phase.
        sys_joutai.game_state = GAME_STATE_KESSEN;
        sys_joutai.sub_state = SUB_KESSEN_JUNBI;
        sys_joutai.meirei_bangou = 0;
        // Sound on, with a device, so that any music or effect would reach the recorder.
        ongaku_settei.sound_on = 1;
        ongaku_settei.mci[0].device_flag = 1;
        ongaku_calls = kRecorder;
    }
    void TearDown() override {
        Call_Tables_Reset();
        Soak_Game_End();
        Table_Registry_ResetAll();
    }

    plat_test::TempFolder folder_;
};

TEST_F(SilentDeciders, ChangeTablesOnly) {
    int16_t group = BUSHOG_NONE;
    const Decider deciders[] = {
        {"Kousin_Siro_Seityou_Main", [] {}, [] { Kousin_Siro_Seityou_Main(); }},
        {"BushoG_Tousyu_Kettei",
         [&group] {
             // Its leader dead, the group's head changes hands.
             group = Group_With_Leader();
             ASSERT_NE(group, BUSHOG_NONE);
             busho_table[bushog_table[group].leader].dead = 1;
         },
         [&group] { EXPECT_EQ(BushoG_Tousyu_Kettei(group, nullptr), 1); }},
        {"Busyo_Taijou_Exec", [] {},
         [] {
             const int8_t house = sys_joutai.player_house;
             Busyo_Taijou_Exec(daimyouk_table[house].head);
         }},
        {"Daimyouk_KonninKazu_Hendou", [] {}, [] { Daimyouk_KonninKazu_Hendou(); }},
        {"Daimyouk_Kaku_Keisan", [] {},
         [] {
             for (int8_t h = 0; h < DAIMYOUK_MAX; ++h)
                 Daimyouk_Kaku_Keisan(h);
         }},
        {"Daimyouk_Katoku_Check",
         [] {
             // The player's head dies: his house needs a new one.
             busho_table[daimyouk_table[sys_joutai.player_house].head].dead = 1;
         },
         [] {
             std::array<uint8_t, DAIMYOUK_LIST_MAX> changed{};
             Daimyouk_Katoku_Check(changed);
             EXPECT_NE(
                 std::find(changed.begin(), changed.end(), static_cast<uint8_t>(sys_joutai.player_house)),
                 changed.end());
         }},
        // The incidents: an earthquake that comes, Nanban ships in their best years, the visits.
        {"Jiken_Jisin_Hantei",
         [] { plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* r) { return r[0] % 100 < 2; })); },
         [] { Jiken_Jisin_Hantei(); }},
        {"Jiken_KouzanHakken_Hantei", [] {}, [] { Jiken_KouzanHakken_Hantei(); }},
        {"Jiken_Haikou_Hantei", [] {}, [] { Jiken_Haikou_Hantei(); }},
        {"Jiken_NanbanBoueki_Hantei",
         [] {
             sys.firearms = 1;
             sys.year = 1585;
         },
         [] { Jiken_NanbanBoueki_Hantei(); }},
        {"Jiken_Isya_Houmon", [] {}, [] { Jiken_Isya_Houmon(); }},
        {"Jiken_Kensei_Houmon", [] {}, [] { Jiken_Kensei_Houmon(); }},
        {"Jiken_Takagari_Hantei", [] {}, [] { Jiken_Takagari_Hantei(); }},
        {"Jiken_Heihousyo_Kougi", [] {}, [] { Jiken_Heihousyo_Kougi(); }},
        {"Jiken_SinTisiki_Hantei", [] {}, [] { Jiken_SinTisiki_Hantei(); }},
        // The calendar and the renames, on the year's last turn when every due rename is made.
        {"Koyomi_Gengou_Kousin", [] {}, [] { Koyomi_Gengou_Kousin(); }},
        {"Busyo_Kaimei_Hantei", [] { sys.turn = 5; },
         [] {
             char old[KAIMEI_NAME_LEN];
             for (int16_t g = 0; g < BUSHO_MAX; ++g)
                 Busyo_Kaimei_Hantei(g, old);
         }},
        {"Siro_Kaimei_Hantei", [] { sys.turn = 5; },
         [] {
             char old[KAIMEI_NAME_LEN];
             uint8_t kind = 0;
             for (int16_t c = 0; c < SIRO_MAX; ++c)
                 Siro_Kaimei_Hantei(c, old, &kind);
         }},
        {"the weather deciders", [] {},
         [] {
             // Every turn's kinds, and an epidemic certain to reach the generals at the player's
             // main castle.
             for (uint8_t turn = 0; turn < 6; ++turn) {
                 sys.turn = turn;
                 Tenkou_Ooame_Hantei();
                 Tenkou_Taifuu_Hantei();
                 Tenkou_Kanbatu_Hantei();
                 Tenkou_Kouten_Hantei();
                 Tenkou_Kyousaku_Hantei();
                 Tenkou_Housaku_Hantei();
                 Tenkou_Kikin_Hantei();
                 Tenkou_Ekibyou_Hantei();
                 Tenkou_Ooyuki_Hantei();
             }
             Tenkou_Ekibyou_Exec(siro_table[daimyouk_table[sys_joutai.player_house].main_castle].province);
         }},
        {"the generals' deaths", [] {},
         [] {
             for (int16_t g = 0; g < BUSHO_MAX; ++g) {
                 if (Busyo_Byousi_Hantei(g) || Busyo_Kyuusi_Hantei(g))
                     Busyo_Taijou_Exec(g);
             }
         }},
        {"Busyo_Toujou_Check and Busyo_Seityou_Rouka", [] { sys.turn = 0; },
         [] {
             Busyo_Toujou_Check();
             Busyo_Seityou_Rouka();
         }},
    };
    for (const Decider& d : deciders) {
        SCOPED_TRACE(d.name);
        ASSERT_NO_FATAL_FAILURE(d.prepare());
        sys_joutai_rec before;
        std::memcpy(&before, &sys_joutai, sizeof before);
        const std::vector<uint16_t> pixels = Pixels();
        const int presents = plat::headless::present_count();
        plat::headless::clear_call_log();
        plat::headless::log_blits(true);
        Played().clear();

        d.call();

        plat::headless::log_blits(false);
        EXPECT_EQ(std::memcmp(&before, &sys_joutai, sizeof before), 0) << "a field of sys_joutai changed";
        EXPECT_TRUE(Pixels() == pixels) << "something was drawn";
        EXPECT_EQ(plat::headless::present_count(), presents);
        EXPECT_TRUE(plat::headless::call_log().empty())
            << plat::headless::call_log().size() << " back-end calls, first "
            << plat::headless::call_log()[0];
        EXPECT_TRUE(Played().empty()) << Played().size() << " sound calls, first " << Played()[0];
    }
}

}  // namespace
