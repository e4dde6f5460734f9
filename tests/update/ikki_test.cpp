// Uprisings on small worlds: which castles rise, the sect's provinces, years and relations, the
// leaders' forces, the sieges' ends, and the show of an uprising against the player's castle.
#include "update_rules/ikki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/jiken_step.h"
#include "update/kousin_steps.h"
#include "update_rules/jiken_hantei.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

class IkkiTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        for (siro& s : siro_table)
            s.province = KUNI_NONE;
        // The reserved records as the scenario leaves them: absent, of their kind.
        for (int16_t g = IKKI_BUSYO_FIRST; g < IKKOU_BUSYO_END; ++g) {
            busho_table[g].fixed_class = g < IKKI_BUSYO_END ? IKKI_SYURUI : IKKOU_SYURUI;
            busho_table[g].absent = 1;
        }
        busho_table[IKKOU_SOUDAISYOU].absent = 1;
        Kousin_Jiken_Reset(jiken_joutai);
        Jiken_Kekka_Clear();
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 1;
        kassen.kassen_kigen = 0;
        gamen_kirikae.pending = 0;
    }
    void TearDown() override { plat::headless::reset(); }

    static siro& Castle(int16_t c, int8_t p, int8_t house, uint8_t support) {
        siro& s = Fixture_Castle(c, p, house);
        s.support = support;
        return s;
    }
    static void Province(int8_t p, int16_t first, int16_t end, const char* name) {
        Fixture_Province(p, first, end);
        std::memset(kuni_table[p].name, 0, KUNI_NAME_LEN);
        std::memcpy(kuni_table[p].name, name, std::strlen(name));
    }
};

// A castle ruled at 60 is never tested; 59 and 49 are, each getting its countdown; one counting
// down is passed by. A rising castle at 50 or more raises no force, one below 50 may.
TEST_F(IkkiTest, WhichCastlesRiseAndWhichRaiseAForce) {
    Province(2, 0, 4, "伊勢");
    Fixture_House(2, -1, 0);
    Castle(0, 2, 2, 60);
    Castle(1, 2, 2, 59);
    Castle(2, 2, 2, 49).kokudaka = 100'000;
    Castle(3, 2, 2, 0).uprising_turns = 5;
    const uint32_t state = Fixture_Ransuu_Sagasu(4, [](const int* d) {
        return d[1] % 101 == 100 && d[2] % 10 == 9 && d[3] % 101 > 89 && d[0] % 10 == 0;
    });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    int16_t castles[SIRO_LIST_MAX];
    Ikki_KouhoSiro_List(castles);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 4);
    EXPECT_EQ(castles[0], 1);
    EXPECT_EQ(castles[1], 2);
    EXPECT_EQ(castles[2], -1);
    EXPECT_EQ(siro_table[0].uprising_turns, 0);
    EXPECT_EQ(siro_table[1].uprising_turns, 9);
    EXPECT_EQ(siro_table[2].uprising_turns, 18);
    EXPECT_EQ(siro_table[3].uprising_turns, 5);

    // The force: castle 1 draws nothing, castle 2 rises when the draw passes 199.
    for (int rises : {0, 1}) {
        const uint32_t force =
            Fixture_Ransuu_Sagasu(1, [rises](const int* d) { return (d[0] % 201 == 200) == (rises == 1); });
        plat::rand_set_state(force);
        ikki_kougeki_rec attacks[IKKI_KOUGEKI_MAX];
        Ikki_Gunzei_Make(castles, attacks);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(force), rises == 1 ? 2 : 1);
        EXPECT_EQ(attacks[0].siro, rises == 1 ? 2 : -1);
        EXPECT_EQ(attacks[0].busho, rises == 1 ? IKKI_BUSYO_FIRST : -1);
        EXPECT_EQ(attacks[1].siro, -1);
        busho_table[IKKI_BUSYO_FIRST].absent = 1;
    }

    // Twenty leaders in the field: no further force, and no draw for one.
    for (int16_t g = IKKI_BUSYO_FIRST; g < IKKI_BUSYO_END; ++g)
        busho_table[g].absent = 0;
    const uint32_t before = plat::rand_state();
    ikki_kougeki_rec attacks[IKKI_KOUGEKI_MAX];
    Ikki_Gunzei_Make(castles, attacks);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
    EXPECT_EQ(attacks[0].siro, -1);
}

// The damage: public order, harvest, kokudaka and provisions cut by their draws (provisions held
// at 1), the yields by the kokudaka's fall, the owner's standing lowered when above the last draw.
TEST_F(IkkiTest, TheDamageOfAnUprising) {
    Province(2, 0, 1, "伊勢");
    Fixture_House(2, -1, 0).standing = 200;
    siro& s = Castle(0, 2, 2, 30);
    s.public_order = 100;
    s.harvest_rate = 100;
    s.kokudaka = 1000;
    s.provisions = 1;
    s.economy_value = 200;
    const uint32_t state = Fixture_Ransuu_Sagasu(5, [](const int* d) {
        return d[0] % 101 == 100 && d[1] % 201 == 200 && d[2] % 101 == 100 && d[4] % 201 + 1 < 200;
    });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    const int16_t castles[SIRO_LIST_MAX] = {0, -1};
    Ikki_Higai_Exec(castles);
    EXPECT_EQ(s.public_order, 80);  // x 800
    EXPECT_EQ(s.harvest_rate, 60);  // x 600
    EXPECT_EQ(s.kokudaka, 900);     // x 900
    EXPECT_EQ(s.provisions, 1);
    EXPECT_EQ(s.economy_value, 180);
    EXPECT_EQ(daimyouk_table[2].standing, 199);
    EXPECT_EQ(jiken_kekka.kuni_mark[2], 1);
}

// The sect rises only in its provinces from 1550 to 1585, never at a castle ruled at 80 or of the
// sect itself, with the chance of relation + period - stability in 500.
TEST_F(IkkiTest, TheSectRisesInItsProvincesAndYears) {
    struct jiki_case {
        uint16_t year;
        int8_t province;
        int want;
    };
    for (const jiki_case& c :
         {jiki_case{1549, 13, 0}, jiki_case{1550, 13, 40}, jiki_case{1550, 16, 0}, jiki_case{1567, 36, 100},
          jiki_case{1567, 34, 60}, jiki_case{1585, 13, 0}, jiki_case{1586, 13, 0}, jiki_case{1567, 30, 0}}) {
        EXPECT_EQ(IkkouIkki_Jiki_Get(c.year, c.province), c.want) << c.year << " " << int{c.province};
    }

    Fixture_World_Reset(1567);
    for (siro& s : siro_table)
        s.province = KUNI_NONE;
    Province(13, 0, 4, "加賀");
    Fixture_House(2, -1, 0);
    Fixture_House(101, -1, 3);
    Castle(0, 13, 2, 80);
    Castle(1, 13, 2, 79);
    Castle(2, 13, -1, 0);  // neither owner nor group
    Castle(3, 13, 101, 0);
    // Relation none: 50 + 100 - 79 = 71.
    for (int passes : {1, 0}) {
        const uint32_t state = Fixture_Ransuu_Sagasu(
            2, [passes](const int* d) { return d[1] % 500 == (passes == 1 ? 70 : 71); });
        plat::rand_set_state(state);
        siro_table[1].sect_uprising_turns = 0;
        int16_t castles[SIRO_LIST_MAX];
        IkkouIkki_KouhoSiro_List(castles);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 2);
        EXPECT_EQ(castles[0], passes == 1 ? 1 : -1);
        EXPECT_GE(siro_table[1].sect_uprising_turns, 6);
        EXPECT_LE(siro_table[1].sect_uprising_turns, 12);
        EXPECT_EQ(siro_table[0].sect_uprising_turns, 0);
        EXPECT_EQ(siro_table[3].sect_uprising_turns, 0);
    }
    // The relation value by the owner's relation toward the sect.
    struct kankei_case {
        int8_t kind;
        int threshold;
    };
    for (const kankei_case& c : {kankei_case{KANKEI_KOUSEN, 100 + 100 - 79},
                                 kankei_case{KANKEI_SYUKUTEKI, 171}, kankei_case{KANKEI_DOUMEI, 21}}) {
        daimyouk_table[2].kankei[101].kind = c.kind;
        for (int below : {1, 0}) {
            const int at = c.threshold - below;
            const uint32_t state = Fixture_Ransuu_Sagasu(1, [at](const int* d) { return d[0] % 500 == at; });
            plat::rand_set_state(state);
            EXPECT_EQ(IkkouIkki_Hassei_Hantei(1, 100), below == 1) << int{c.kind};
        }
    }
    // A sect that is gone, or another year, draws nothing.
    for (int variant : {0, 1}) {
        daimyouk_table[101].extinct = static_cast<uint8_t>(variant == 0 ? 1 : 0);
        sys.year = variant == 0 ? 1567 : 1586;
        const uint32_t before = plat::rand_state();
        int16_t castles[SIRO_LIST_MAX];
        IkkouIkki_KouhoSiro_List(castles);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
        EXPECT_EQ(castles[0], -1);
    }
}

// The leaders' forces from kokudaka K, stability s, guns G and the draw r; a force too large for
// the record holds 60,000.
TEST_F(IkkiTest, TheLeadersForces) {
    Province(2, 0, 1, "伊勢");
    siro& s = Castle(0, 2, -1, 40);
    std::memcpy(s.name, "長島", 5);
    struct gunzei_case {
        void (*set)(int16_t, int16_t);
        int16_t general;
        int32_t kokudaka;
        uint8_t support;
        int16_t guns;
        uint16_t want_soldiers;  // at least
        uint16_t want_most;      // 0: exactly want_soldiers
        uint16_t want_guns;
        const char* given;
    };
    for (const gunzei_case& c : {
             gunzei_case{Ikki_Busyo_Set, 2959, 20'000, 40, 15, 1200, 0, 20, "一揆衆"},
             gunzei_case{IkkouIkki_Busyo_Set, 2979, 20'000, 40, 11, 4400, 0, 10, "門徒衆"},
             gunzei_case{IkkouIkki_Soudaisyou_Set, 2999, 20'000, 40, 5, 2300, 0, 10, nullptr},
             gunzei_case{Ikki_Busyo_Set, 2960, 10'000'000, 0, 0, 60'000, 0, 0, "一揆衆"},
             // 50 x 10 % = 5, times 0.6: three soldiers, drawn anew as 10 to 20.
             gunzei_case{Ikki_Busyo_Set, 2961, 50, 40, 0, 10, 20, 0, "一揆衆"},
         }) {
        SCOPED_TRACE(c.general);
        busho& b = busho_table[c.general];
        b.strategy = 80;  // at most 80 / 8 + 10 = 20 guns
        std::memcpy(b.given_name, "元の名", 7);
        s.kokudaka = c.kokudaka;
        s.support = c.support;
        s.gun_production = c.guns;
        const uint32_t state = Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 101 == 50; });
        plat::rand_set_state(state);
        c.set(c.general, 0);
        EXPECT_GE(b.soldiers, c.want_soldiers);
        EXPECT_LE(b.soldiers, c.want_most == 0 ? c.want_soldiers : c.want_most);
        EXPECT_EQ(b.soldier_limit, b.soldiers);
        EXPECT_EQ(b.guns, c.want_guns);
        EXPECT_EQ(b.absent, 0);
        EXPECT_EQ(b.appeared, 1);
        if (c.given != nullptr) {
            EXPECT_EQ(std::string(b.family_name, 4), "長島");
            EXPECT_EQ(std::string(b.given_name), c.given);
        } else {
            EXPECT_EQ(std::string(b.given_name), "元の名");
        }
    }
}

// The sect's forces: the commander takes the first candidate when his chance comes true and then
// stays out; the leaders rise as the peasants' do; a castle ruled at 60 raises none; with twenty
// leaders in use and the commander out nothing more is drawn.
TEST_F(IkkiTest, TheSectsForcesAndItsCommander) {
    Fixture_World_Reset(1575);  // the commander's chance is 30 %
    for (siro& s : siro_table)
        s.province = KUNI_NONE;
    for (int16_t g = IKKI_BUSYO_FIRST; g < IKKOU_BUSYO_END; ++g) {
        busho_table[g].fixed_class = g < IKKI_BUSYO_END ? IKKI_SYURUI : IKKOU_SYURUI;
        busho_table[g].absent = 1;
    }
    Province(13, 0, 3, "加賀");
    Fixture_House(2, -1, 0);
    Castle(0, 13, 2, 0).kokudaka = 10'000;
    Castle(1, 13, 2, 0).kokudaka = 10'000;
    Castle(2, 13, 2, 60).kokudaka = 10'000;
    const int16_t castles[SIRO_LIST_MAX] = {0, 2, 1, -1};
    struct soudaisyou_case {
        const char* what;
        bool commander_out;  // before the turn
        int in_use;          // sect leaders already in the field
        int draws;
        ikki_kougeki_rec want[3];
    };
    // Commander free: his chance (d0), his r (d1); castle 1's rise (d2) and r (d3).
    const uint32_t free_state =
        Fixture_Ransuu_Sagasu(3, [](const int* d) { return d[0] % 100 < 30 && d[2] % 201 > 150; });
    // Commander out: castle 0 rises (d0) with its r (d1), castle 1 does not (d2).
    const uint32_t out_state =
        Fixture_Ransuu_Sagasu(3, [](const int* d) { return d[0] % 201 > 150 && d[2] % 201 <= 150; });
    ASSERT_NE(free_state * out_state, 0u);
    for (const soudaisyou_case& c : {
             soudaisyou_case{
                 "commander free", false, 0, 4, {{0, IKKOU_SOUDAISYOU}, {1, IKKOU_BUSYO_FIRST}, {-1, -1}}},
             soudaisyou_case{"commander out", true, 0, 3, {{0, IKKOU_BUSYO_FIRST}, {-1, -1}, {-1, -1}}},
             soudaisyou_case{"twenty in use", true, IKKI_BUSYO_MAX, 0, {{-1, -1}, {-1, -1}, {-1, -1}}},
         }) {
        SCOPED_TRACE(c.what);
        busho_table[IKKOU_SOUDAISYOU].absent = c.commander_out ? 0 : 1;
        for (int16_t g = IKKOU_BUSYO_FIRST; g < IKKOU_BUSYO_END; ++g)
            busho_table[g].absent = g - IKKOU_BUSYO_FIRST < c.in_use ? 0 : 1;
        const uint32_t state = c.commander_out ? out_state : free_state;
        plat::rand_set_state(state);
        ikki_kougeki_rec attacks[IKKI_KOUGEKI_MAX];
        IkkouIkki_Gunzei_Make(castles, attacks);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.draws);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(attacks[i].siro, c.want[i].siro) << i;
            EXPECT_EQ(attacks[i].busho, c.want[i].busho) << i;
        }
        EXPECT_EQ(Ikki_Busyo_Count(IKKOU_BUSYO_FIRST, IKKOU_BUSYO_END),
                  c.in_use +
                      (c.want[0].busho == IKKOU_BUSYO_FIRST || c.want[1].busho == IKKOU_BUSYO_FIRST ? 1 : 0));
    }
}

// A fallen castle goes to a peasant leader with no house, or to the sect under its head; a siege
// that fails sends the leader away; other results change nothing.
TEST_F(IkkiTest, TheEndsOfASiege) {
    Province(2, 0, 2, "伊勢");
    Fixture_House(2, 21, 1);
    Fixture_House(101, 1011, 1);
    Fixture_General(1011, 101, BUSHOG_NONE, MIBUN_TOUSYU);
    Castle(0, 2, 2, 10).group = 5;
    Castle(1, 2, 101, 10);
    busho& peasant = busho_table[2959];
    busho& sect = busho_table[2980];
    peasant.absent = sect.absent = 0;

    Ikki_Kekka_Exec(0, 2959, 2);
    EXPECT_EQ(siro_table[0].house, 2);
    Ikki_Kekka_Exec(0, 2959, 1);
    EXPECT_EQ(siro_table[0].house, -1);
    EXPECT_EQ(siro_table[0].group, -1);
    EXPECT_EQ(siro_table[0].lord, 2959);
    EXPECT_EQ(siro_table[0].holder_code, IKKI_HOLDER);
    EXPECT_EQ(peasant.residence, 0);
    EXPECT_EQ(peasant.serving_castle, -1);
    EXPECT_EQ(peasant.mibun, MIBUN_SYUKUSYOU);

    siro_table[0].house = 2;
    Ikki_Kekka_Exec(0, 2980, 1);
    EXPECT_EQ(siro_table[0].house, 101);
    EXPECT_EQ(siro_table[0].lord, 1011);
    EXPECT_EQ(siro_table[0].holder_code, 0);
    EXPECT_EQ(sect.house, 101);
    EXPECT_EQ(sect.serving_castle, 0);
    EXPECT_EQ(sect.residence, -1);
    EXPECT_EQ(sect.mibun, MIBUN_SAMURAI);

    peasant.residence = 0;
    Ikki_Kekka_Exec(0, 2959, 0);
    EXPECT_EQ(peasant.absent, 1);
    EXPECT_EQ(peasant.residence, -1);
    EXPECT_EQ(peasant.serving_castle, -1);
}

// A sect without a castle rises again where its followers took one: house 101 is restored there,
// its head back from absence with the castle as main castle, and leaves the castle-less list.
TEST_F(IkkiTest, TheSectRisesAgainAtTheCastleItTook) {
    Province(2, 0, 1, "伊勢");
    Fixture_House(2, 21, 0);
    Fixture_General(21, 2, BUSHOG_NONE, MIBUN_TOUSYU);
    Castle(0, 2, 2, 10).lord = 21;
    Fixture_House(101, 1011, -1);
    busho& head = Fixture_General(1011, 101, BUSHOG_NONE, MIBUN_TOUSYU);
    head.absent = 1;
    Fixture_Heir(101, 1011);
    std::fill(std::begin(kousin_sinkou.siro_nasi_list), std::end(kousin_sinkou.siro_nasi_list), uint8_t{255});
    kousin_sinkou.siro_nasi_list[0] = 7;
    kousin_sinkou.siro_nasi_list[1] = 101;
    kousin_sinkou.siro_nasi_list[2] = 9;
    busho& sect = busho_table[2980];
    sect.absent = 0;

    Ikki_Kekka_Exec(0, 2980, 1);
    EXPECT_EQ(daimyouk_table[101].main_castle, 0);
    EXPECT_EQ(head.absent, 0);
    EXPECT_EQ(siro_table[0].house, 101);
    EXPECT_EQ(siro_table[0].lord, 1011);
    EXPECT_EQ(siro_table[0].holder_code, 0);
    EXPECT_EQ(sect.house, 101);
    EXPECT_EQ(sect.serving_castle, 0);
    EXPECT_EQ(kousin_sinkou.siro_nasi_list[0], 7);
    EXPECT_EQ(kousin_sinkou.siro_nasi_list[1], 9);
    EXPECT_EQ(kousin_sinkou.siro_nasi_list[2], 255);
}

// An uprising at the player's only castle: the province's and the castle's messages, the siege
// handed to its screen (the scene change asked once, the screen's outcome read from the battle
// record), then by that outcome either the castle held, or its fall told and the game over (step 9
// stops with the incident back at 0). At a computer house's castle the peasants' force is fought at
// once, without a castle message, and takes the castle.
TEST_F(IkkiTest, AnUprisingAgainstThePlayersCastle) {
    struct ikki_case {
        int8_t owner;
        uint8_t outcome;  // the siege screen's outcome for the player's castle
        std::vector<std::string> want;
        bool fell;
        bool game_over;
        bool all_computer = false;  // the computer plays every house: no screen, the siege fought at once
    };
    for (const ikki_case& c : {
             ikki_case{1, 0, {"伊勢国で一揆が起きました", "桑名城で一揆が起きました"}, false, false},
             ikki_case{
                 1,
                 1,
                 {"伊勢国で一揆が起きました", "桑名城で一揆が起きました", "桑名城が一揆の手に落ちました"},
                 true,
                 true},
             ikki_case{2, 0, {"伊勢国で一揆が起きました"}, true, false},
             ikki_case{
                 1,
                 0,
                 {"伊勢国で一揆が起きました", "桑名城で一揆が起きました", "桑名城が一揆の手に落ちました"},
                 true,
                 true,
                 true},
         }) {
        SetUp();
        SCOPED_TRACE(int{c.owner} + (c.all_computer ? 10 : 0));
        auto_mode_flag = c.all_computer ? 1 : 0;
        Province(2, 0, 1, "伊勢");
        Fixture_House(c.owner, -1, 0);
        siro& s = Castle(0, 2, c.owner, 0);
        std::memcpy(s.name, "桑名", 5);
        s.kokudaka = 10'000;
        // No earthquake; castle 0 rises (draw 2) and raises a force (draw 8).
        const uint32_t state = Fixture_Ransuu_Sagasu(
            9, [](const int* d) { return d[0] % 100 >= 2 && d[2] % 101 > 40 && d[8] % 201 > 150; });
        ASSERT_NE(state, 0u);
        plat::rand_set_state(state);
        std::vector<std::string> texts;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        uint8_t done = 0;
        int frame = 0;
        int sieges_shown = 0;
        for (; frame < 3000 && done == 0 && kousin_sinkou.game_over == 0; ++frame) {
            done = Kousin_Jiken_Main();
            if (gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_KOUJOUSEN) {
                // The siege screen plays the battle and leaves its outcome in the record.
                ++sieges_shown;
                gamen_kirikae.pending = 0;
                kassen.kassen_kigen = static_cast<int8_t>(c.outcome);
            }
            if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes))
                texts.push_back(kousin_mes);
            plat::headless::advance_ms(32);
        }
        EXPECT_EQ(texts, c.want);
        EXPECT_EQ(sieges_shown, c.owner == 1 && !c.all_computer ? 1 : 0);
        EXPECT_EQ(kousin_sinkou.game_over == 1, c.game_over);
        EXPECT_EQ(done, c.game_over ? 0 : 1);
        EXPECT_EQ(jiken_joutai.sub_step, 0);
        EXPECT_EQ(kassen.kassen_kigen, 0);
        if (c.fell) {
            EXPECT_EQ(s.house, -1);
            EXPECT_EQ(s.lord, IKKI_BUSYO_FIRST);
        } else {
            EXPECT_EQ(s.house, c.owner);
            EXPECT_EQ(busho_table[IKKI_BUSYO_FIRST].absent, 1);
        }
        kousin_sinkou.game_over = 0;
        auto_mode_flag = 0;
    }
}

}  // namespace
