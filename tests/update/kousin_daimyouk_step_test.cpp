// Step 15 on small worlds: its sub-steps in order, relation countdowns and marriages, ruined
// houses wound up and announced, the message function, and a change of the player's rank with
// its jingle and pictures; the switch of the player's house.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/ongaku_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "gfx/picture_fixture.h"
#include "platform/bitmap.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_daimyouk.h"
#include "update/kousin_jiken.h"
#include "update/player_kirikae.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

// A house in play: its head (general 10 x house + 1) heir of himself, and one castle with
// kokudaka (by default too little for any rank above 0).
void House(int8_t house, int16_t castle, int32_t kokudaka = 50'000) {
    const int16_t head = static_cast<int16_t>(10 * house + 1);
    Fixture_House(house, head, castle);
    Fixture_General(head, house, BUSHOG_NONE, MIBUN_TOUSYU);
    Fixture_Heir(house, head);
    Fixture_Castle(castle, 0, house, head);
    Fixture_Strength(castle, kokudaka);
}

class KousinDaimyoukStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        Fixture_Province(0, 0, 20);
        Kousin_Jiken_Reset(daimyouk_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 1;
        plat::rand_seed(5);
    }
    void TearDown() override { plat::headless::reset(); }

    // Runs the step a frame at a time (32 ms apart) until it reports done; the frames taken, and
    // every distinct message text in the order shown.
    static int Run(std::vector<std::string>* texts = nullptr, int limit = 2000) {
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        for (int frame = 1; frame <= limit; ++frame) {
            const uint8_t done = Kousin_Daimyouk_Main();
            if (texts != nullptr && kousin_mes[0] != '\0' && (texts->empty() || texts->back() != kousin_mes))
                texts->push_back(kousin_mes);
            plat::headless::advance_ms(32);
            if (done == 1)
                return frame;
        }
        return -1;
    }
};

// Nothing to tell: the seven sub-steps take one frame each and the step starts over afterwards.
TEST_F(KousinDaimyoukStepTest, SevenFramesWhenNothingIsShown) {
    House(1, 0);
    House(2, 1);
    EXPECT_EQ(Run(), 7);
    EXPECT_EQ(daimyouk_jiken.sub_step, 0);
    EXPECT_EQ(Run(), 7);
}

// Countdowns fall in both cells of a pair when the lower house's cell has one; marriages: two
// draws per house in play, in house order.
TEST_F(KousinDaimyoukStepTest, CountdownsAndMarriages) {
    House(1, 0);
    House(2, 1);
    House(4, 2);
    House(3, 3);
    kousin_sinkou.siro_nasi_list[0] = 3;  // castle-less: not in play
    daimyouk_table[1].kankei[2].truce = 3;
    daimyouk_table[2].kankei[1].truce = 3;
    daimyouk_table[1].kankei[4].truce = 0;
    daimyouk_table[4].kankei[1].truce = 5;
    daimyouk_table[2].kankei[4].truce = 1;
    daimyouk_table[4].kankei[2].truce = 0;
    Daimyouk_KankeiCount_Kousin();
    EXPECT_EQ(daimyouk_table[1].kankei[2].truce, 2);
    EXPECT_EQ(daimyouk_table[2].kankei[1].truce, 2);
    EXPECT_EQ(daimyouk_table[4].kankei[1].truce, 5);
    EXPECT_EQ(daimyouk_table[2].kankei[4].truce, 0);
    EXPECT_EQ(daimyouk_table[4].kankei[2].truce, 0);

    // House 1 draws (a < 2, b not 0), house 2 (a >= 2, b 0), house 4 (a < 2, b 0).
    const uint32_t state = Fixture_Ransuu_Sagasu(6, [](const int* d) {
        return d[0] % 100 < 2 && d[1] % 100 != 0 && d[2] % 100 >= 2 && d[3] % 100 == 0 && d[4] % 100 < 2 &&
               d[5] % 100 == 0;
    });
    ASSERT_NE(state, 0u);
    struct konnin_case {
        uint8_t before[3];
        uint8_t after[3];
    };
    for (const konnin_case& c : {konnin_case{{3, 5, 4}, {4, 4, 4}}, konnin_case{{9, 0, 9}, {9, 0, 9}}}) {
        for (int i = 0; i < 3; ++i)
            daimyouk_table[i == 2 ? 4 : i + 1].marriages = c.before[i];
        daimyouk_table[3].marriages = 5;
        plat::rand_set_state(state);
        Daimyouk_KonninKazu_Hendou();
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 6);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(daimyouk_table[i == 2 ? 4 : i + 1].marriages, c.after[i]) << i;
        EXPECT_EQ(daimyouk_table[3].marriages, 5);
    }
}

// A house whose only castle the road net merely passes through, and one whose heirs are all
// dead, are ruined: wound up, then announced in house order.
TEST_F(KousinDaimyoukStepTest, RuinedHousesAreWoundUpAndAnnounced) {
    House(1, 0);
    House(3, 1);
    House(4, 2);
    House(5, 3);
    std::memcpy(daimyouk_table[3].name, "甲斐", 5);
    std::memcpy(daimyouk_table[4].name, "越後", 5);
    siro_table[1].abandoned = 1;
    busho_table[41].dead = 1;    // house 4's only heir
    daimyouk_table[4].rank = 1;  // its two castles give no rise
    Fixture_Castle(4, 0, 4, 42, 7);
    siro_table[4].holder_code = 3;
    busho& kept = Fixture_General(42, 4, 7, MIBUN_KAROU);
    kept.residence = 4;
    kept.serving_castle = 4;
    kept.stationed = 1;
    kept.stationed_castle = 2;
    kept.army_leader = 1;
    Fixture_Group(7, BUSHOG_LORD, 4, 42);
    bushog_table[7].main_castle = 4;
    Fixture_GroupSlot(7, 4, 3, 90);
    for (int8_t other : {1, 5, 40}) {
        Fixture_Kankei(4, other, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_KankeiPair(4, other, 120, 7, 60);
        daimyouk_table[4].kankei[other].marriage = 9;
        daimyouk_table[other].kankei[4].marriage = 9;
    }

    std::vector<std::string> texts;
    ASSERT_GT(Run(&texts), 7);
    EXPECT_EQ(texts, (std::vector<std::string>{"甲斐家が滅亡しました", "越後家が滅亡しました"}));
    EXPECT_EQ(daimyouk_table[3].extinct, 1);
    EXPECT_EQ(daimyouk_table[4].extinct, 1);
    EXPECT_EQ(daimyouk_table[5].extinct, 0);
    for (int16_t c : {2, 4}) {
        EXPECT_EQ(siro_table[c].house, -1) << c;
        EXPECT_EQ(siro_table[c].group, -1) << c;
        EXPECT_EQ(siro_table[c].lord, -1) << c;
        EXPECT_EQ(siro_table[c].holder_code, -1) << c;
    }
    EXPECT_EQ(kept.absent, 1);
    EXPECT_EQ(kept.house, 4);
    EXPECT_EQ(kept.residence, -1);
    EXPECT_EQ(kept.serving_castle, -1);
    EXPECT_EQ(kept.stationed_castle, -1);
    EXPECT_EQ(kept.stationed, 0);
    EXPECT_EQ(kept.army_leader, 0);
    EXPECT_EQ(bushog_table[7].state, BUSHOG_UNUSED);
    EXPECT_EQ(bushog_table[7].house, -1);
    EXPECT_EQ(bushog_table[7].main_castle, -1);
    EXPECT_EQ(bushog_table[7].house_slots[0].kind, 0);
    for (int8_t other : {1, 5}) {
        for (const daimyouk_kankei* cell :
             {&daimyouk_table[4].kankei[other], &daimyouk_table[other].kankei[4]}) {
            EXPECT_EQ(cell->kind, 0);
            EXPECT_EQ(cell->value, 0);
            EXPECT_EQ(cell->base_value, 0);
            EXPECT_EQ(cell->marriage, 0);
        }
    }
    // Toward a house already extinct nothing is cleared.
    EXPECT_EQ(daimyouk_table[40].kankei[4].value, 120);
    EXPECT_EQ(daimyouk_table[40].kankei[4].kind, KANKEI_DOUMEI);
}

TEST_F(KousinDaimyoukStepTest, MessageOfAMissingIdIsReportedAndShown) {
    for (int kind : {1, 2, 3, 4}) {
        Expect_Hook("メッセージ表示関数の引数が不正です");
        EXPECT_EQ(Kousin_Daimyouk_Mes(kind, -1, 1), 1) << kind;
        EXPECT_EQ(Hook_Calls("メッセージ表示関数の引数が不正です"), kind);
        EXPECT_EQ(Hook_Calls(), kind);
    }
    House(1, 0);
    std::memcpy(daimyouk_table[1].name, "尾張", 5);
    daimyouk_table[1].rank = 4;
    EXPECT_EQ(Kousin_Daimyouk_Mes(4, 1, 1), 0);
    EXPECT_STREQ(kousin_mes, "尾張家は、戦国大名になりました");
}

// The rank pictures need a window, work surfaces and the picture files.
class KousinKakuPictureTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        Test_Display_Open();
        for (int rank = 0; rank <= 6; ++rank) {
            for (char letter : {'a', 'e', 'f', 'g'}) {
                WriteBmp(
                    "kfz/kit_0" + std::to_string(rank + 1) + letter + ".bmp",
                    {2, 2, 24, 0, 0, [rank, letter](int, int) { return 0x100000u * (rank + 1) + letter; }});
            }
            WriteBmp("map/wall0" + std::to_string(rank) + ".bmp",
                     {2, 2, 24, 0, 0, [rank](int, int) { return 0x001000u * (rank + 1); }});
        }
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        Fixture_Province(0, 0, 20);
        Kousin_Jiken_Reset(daimyouk_jiken);
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        sys_joutai.scene = 4;
        sys_joutai.game_state = 4;
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        Tracks().clear();
        ongaku_settei.sound_on = 1;
        ongaku_settei.mci[0].device_flag = 1;
        ongaku_calls.stream_open = [](const char* name) {
            Tracks().push_back(name);
            return 1;
        };
        ongaku_calls.stream_start = [] { return 1; };
    }
    void TearDown() override {
        Call_Tables_Reset();
        PictureTest::TearDown();
    }
    static std::vector<std::string>& Tracks() {
        static std::vector<std::string> tracks;
        return tracks;
    }
    static uint16_t Kit(int rank, char letter = 'a') { return plat::rgb565(16 * (rank + 1), 0, letter); }
    static uint16_t Wall(int rank) { return plat::rgb565(0, 16 * (rank + 1), 0); }
    static bool Destroyed() {
        for (const std::string& line : plat::headless::call_log()) {
            if (line == "destroy_window")
                return true;
        }
        return false;
    }
};

// The player's rank rises from 2 to 3 (50 with a ruled province) or falls from 5 to 4: good or
// bad news once, the message, and after it the kit and the wall of the new rank.
TEST_F(KousinKakuPictureTest, ARankChangeIsToldAndItsPicturesLoaded) {
    struct kaku_case {
        uint8_t rank;
        int32_t koku, rival;
        const char* track;
        const char* text;
        uint8_t want;
    };
    for (const kaku_case& c :
         {kaku_case{2, 50, 10, "Bgmsound\\good.wav", "尾張家は、守護になりました", 3},
          kaku_case{5, 50, 600, "Bgmsound\\bad.wav", "尾張家は、戦国大名になりました", 4}}) {
        SCOPED_TRACE(c.text);
        House(1, 0, c.koku * 10'000);
        House(2, 1, c.rival * 10'000);
        std::memcpy(daimyouk_table[1].name, "尾張", 5);
        kuni_table[5].dominant_house = 1;
        daimyouk_table[1].rank = c.rank;
        daimyouk_table[2].rank = 4;
        sys_joutai.player_house = 1;
        Tracks().clear();
        Gamen_WorkSurface_Release();
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);

        std::vector<std::string> texts;
        int frames = 0;
        for (; frames < 400 && Kousin_Daimyouk_Main() == 0; ++frames) {
            if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes))
                texts.push_back(kousin_mes);
            // The pictures change only after the message.
            if (sys_joutai.meirei_bangou == 4) {
                EXPECT_NE(Surface(7).pixel(0, 0), Wall(c.want));
            }
            plat::headless::advance_ms(32);
        }
        EXPECT_GT(frames, 2000 / 32);
        EXPECT_EQ(daimyouk_table[1].rank, c.want);
        EXPECT_EQ(Tracks(), std::vector<std::string>{c.track});
        EXPECT_EQ(texts, std::vector<std::string>{c.text});
        EXPECT_EQ(Surface(0).pixel(0, 0), Kit(c.want));
        EXPECT_EQ(Surface(8).pixel(0, 0), Kit(c.want, 'e'));
        EXPECT_EQ(Surface(7).pixel(0, 0), Wall(c.want));
        EXPECT_FALSE(Destroyed());
        std::memset(kousin_mes, 0, sizeof kousin_mes);
    }
}

// The player's house switch: the house becomes the player's with its rank's kit and wall; an id
// naming no house changes nothing.
TEST_F(KousinKakuPictureTest, ThePlayersHouseSwitch) {
    House(6, 0);
    daimyouk_table[6].rank = 5;
    sys_joutai.player_house = 1;
    EXPECT_EQ(Player_Daimyouk_Kirikae(6), 1);
    EXPECT_EQ(sys_joutai.player_house, 6);
    EXPECT_EQ(Surface(0).pixel(0, 0), Kit(5));
    EXPECT_EQ(Surface(7).pixel(0, 0), Wall(5));
    Expect_Hook("Player_Daimyouk_Kirikae", 2);
    for (int8_t bad : {int8_t{-1}, int8_t{102}}) {
        EXPECT_EQ(Player_Daimyouk_Kirikae(bad), 0);
        EXPECT_EQ(sys_joutai.player_house, 6);
    }
    EXPECT_FALSE(Destroyed());
}

}  // namespace
