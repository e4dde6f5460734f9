// The final battle's set-up on the demo world: what the first step leaves, the silent years and
// the old head's death, and the camp choice.
#include "flow/kessen_junbi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/final_battle.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/rule_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "flow_rules/kessen_kigen.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "update_rules/busyo_taijou.h"

namespace {

std::array<char, NAMAE_TEXT_LEN> Name_Of(int16_t general) {
    std::array<char, NAMAE_TEXT_LEN> n{};
    Namae_Text_Get(NAMAE_BUSHO, general, n.data());
    return n;
}

class KessenDemo : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        plat::set_data_root(Demo_Folder());
    }

    // Demo scenario 1, played by its largest house, after the set-up's first step.
    void Settei(uint32_t seed) {
        Fixture_DemoScenario_Load(1, GAME_STATE_KESSEN);
        Fixture_Act_As(Largest_House());
        plat::rand_seed(seed);
        sys_joutai.meirei_bangou = 0;
        ASSERT_EQ(Kessen_Junbi_Run(), 0);
        ASSERT_EQ(sys_joutai.meirei_bangou, 1);
    }
};

// Every castle has one owner after the split: the player's house, the rival, a new house or the
// house that owned it before; every new house has a head and castles; the final-battle mode is
// on and the rival is the East camp. The silent years then run to the split date.
TEST_F(KessenDemo, FirstStepLeavesEveryCastleAccountedFor) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Fixture_DemoScenario_Load(1, GAME_STATE_KESSEN);
        const int8_t player = Largest_House();
        std::array<int8_t, SIRO_MAX> before{};
        std::array<uint8_t, DAIMYOUK_MAX> extinct{};
        for (int c = 0; c < SIRO_MAX; ++c)
            before[c] = siro_table[c].house;
        for (int h = 0; h < DAIMYOUK_MAX; ++h)
            extinct[h] = daimyouk_table[h].extinct;
        Fixture_Act_As(player);
        plat::rand_seed(seed);
        sys_joutai.meirei_bangou = 0;
        Kessen_Junbi_Run();
        const int8_t rival = static_cast<int8_t>(kessen_settei.house_y);
        ASSERT_TRUE(Daimyouk_Id_Valid(rival));
        EXPECT_NE(rival, player);
        EXPECT_EQ(tougun_daimyou, static_cast<uint8_t>(rival));
        EXPECT_EQ(sys_joutai.final_battle_mode, 1);
        EXPECT_EQ(kessen_jin_sentaku, -1);
        std::array<int, DAIMYOUK_MAX> castles{};
        int new_houses = 0;
        for (int c = 0; c < SIRO_MAX; ++c) {
            const int8_t h = siro_table[c].house;
            if (h == before[c] || h == player || h == rival)
                continue;
            ASSERT_TRUE(Daimyouk_Id_Valid(h)) << c;
            EXPECT_EQ(extinct[h], 1) << "castle " << c << " went to house " << int{h};
            EXPECT_EQ(before[c], player) << c;
        }
        for (const siro& s : siro_table) {
            if (Daimyouk_Id_Valid(s.house))
                ++castles[s.house];
        }
        for (int h = 0; h < 99; ++h) {
            if (extinct[h] != 1 || daimyouk_table[h].extinct == 1)
                continue;
            ++new_houses;
            EXPECT_GT(castles[h], 0) << h;
            EXPECT_TRUE(Busyo_IsKatudou(daimyouk_table[h].head)) << h;
        }
        EXPECT_GT(new_houses, 0);
        // The silent years run on to the split date.
        for (int frame = 0; frame < 1000 && sys_joutai.meirei_bangou == 1; ++frame)
            Kessen_Junbi_Run();
        EXPECT_EQ(sys_joutai.meirei_bangou, 2);
        EXPECT_TRUE(Kessen_Bunretu_Toutatu());
    }
}

// With the successor rule at none the options stay byte for byte as they were while the silent
// turns give dead generals successors reborn from the scenario's records; no head change waits to
// be told; the percent climbs to 100 on the frame the calendar reaches the split date.
TEST_F(KessenDemo, SilentYearsRunToTheSplitDate) {
    Settei(5);
    rule_settei.successor = KEISYOU_NASI;
    const rule_settei_rec rules = rule_settei;
    kessen_settei.split_year = static_cast<uint16_t>(sys.year + 3);
    kessen_settei.split_turn = 2;
    std::vector<uint16_t> births(BUSHO_MAX);
    std::vector<bool> clan(BUSHO_MAX);
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        births[g] = b.birth_year;
        clan[g] = Bushog_Id_Valid(b.group) && bushog_table[b.group].state == BUSHOG_GOUZOKU;
    }
    int percent = 0;
    int frames = 0;
    while (sys_joutai.meirei_bangou == 1 && frames < 40) {
        Kessen_Junbi_Run();
        ++frames;
        EXPECT_EQ(std::memcmp(&rule_settei, &rules, sizeof rules), 0) << frames;
        for (int16_t g : kousin_sinkou.tousyu_keisyou_list)
            ASSERT_EQ(g, -1) << frames;
        EXPECT_GE(sys_joutai.return_scene, percent) << frames;
        EXPECT_LE(sys_joutai.return_scene, 100) << frames;
        percent = sys_joutai.return_scene;
        const bool reached = sys.year == kessen_settei.split_year && sys.turn == kessen_settei.split_turn;
        EXPECT_EQ(sys_joutai.meirei_bangou == 2, reached) << frames;
    }
    EXPECT_EQ(sys_joutai.meirei_bangou, 2);
    EXPECT_EQ(sys_joutai.return_scene, 100);
    int reborn = 0;
    for (int g = 0; g < BUSHO_MAX; ++g)
        reborn += !clan[g] && busho_table[g].dead == 0 && busho_table[g].birth_year != births[g] ? 1 : 0;
    EXPECT_GT(reborn, 0);
}

// Two years before the split date, at its turn, the old head dies while he is still head under
// his name; a head replaced before then is spared.
TEST_F(KessenDemo, OldHeadDiesTwoYearsBeforeTheSplit) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "still head");
        Settei(3);
        const int8_t x = static_cast<int8_t>(kessen_settei.house_x);
        const int16_t head = kessen_settei.head_x;
        ASSERT_EQ(daimyouk_table[x].head, head);
        ASSERT_LT(sys.turn, 5);
        kessen_settei.split_year = static_cast<uint16_t>(sys.year + 2);
        kessen_settei.split_turn = static_cast<uint8_t>(sys.turn + 1);
        if (replaced) {
            for (int16_t g = 0; g < BUSHO_MAX; ++g) {
                if (g != head && busho_table[g].house == x && Busyo_IsKatudou(g)) {
                    daimyouk_table[x].head = g;
                    break;
                }
            }
        }
        const auto name = Name_Of(head);
        const uint16_t birth = busho_table[head].birth_year;
        Kessen_Jikan_Run();
        const bool gone =
            busho_table[head].dead == 1 || Name_Of(head) != name || busho_table[head].birth_year != birth;
        EXPECT_EQ(gone, !replaced);
    }
}

// The answers of the window: none changes nothing; a camp shows its house and unlocks Yes; Yes
// confirms the camp chosen: West keeps the house against the rival, East plays the rival.
TEST_F(KessenDemo, CampChoice) {
    for (uint8_t camp : {MES_KOTAE_SEIGUN, MES_KOTAE_TOUGUN}) {
        SCOPED_TRACE(int{camp});
        Settei(1);
        const int8_t x = static_cast<int8_t>(kessen_settei.house_x);
        const int8_t y = static_cast<int8_t>(kessen_settei.house_y);
        mes_joutai.button_lock = 1;
        for (uint8_t answer : {MES_KOTAE_NASI, MES_KOTAE_HAI}) {
            mes_joutai.answer = answer;
            EXPECT_FALSE(Kessen_Daimyouk_Select());
            EXPECT_EQ(kessen_jin_sentaku, -1);
            EXPECT_EQ(mes_joutai.button_lock, 1);
        }
        mes_joutai.answer = camp;
        EXPECT_FALSE(Kessen_Daimyouk_Select());
        const int8_t shown = camp == MES_KOTAE_SEIGUN ? x : y;
        EXPECT_EQ(kessen_jin_sentaku, camp);
        EXPECT_EQ(mes_joutai.button_lock, 0);
        EXPECT_EQ(kessen_settei.shown_house, shown);
        int castles = 0;
        std::array<bool, KUNI_MAX> lit{};
        for (const siro& s : siro_table) {
            if (s.house == shown) {
                ++castles;
                lit[s.province] = true;
            }
        }
        EXPECT_EQ(kessen_settei.castles, castles);
        int n = 0;
        for (int p = 0; p < KUNI_MAX; ++p) {
            n += lit[p] ? 1 : 0;
            if (lit[p]) {
                EXPECT_NE(std::find(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), p),
                          std::end(map_gamen.highlight))
                    << p;
            }
        }
        EXPECT_EQ(map_gamen.highlight_count, n);
        mes_joutai.answer = MES_KOTAE_HAI;
        EXPECT_TRUE(Kessen_Daimyouk_Select());
        EXPECT_EQ(sys_joutai.player_house, camp == MES_KOTAE_SEIGUN ? x : y);
        EXPECT_EQ(sys_joutai.opposing_house, camp == MES_KOTAE_SEIGUN ? y : x);
    }
}

}  // namespace
