// The vassal rebellion on small worlds: which house and clan, the outbreak draw, the two armies,
// the four outcomes applied, and the sub-step for a computer house and for the player's house
// with its messages' wait and its three choices.
#include "update/muhon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "gfx/picture_fixture.h"
#include "platform/bitmap.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_steps.h"
#include "update/muhon_haiboku.h"
#include "update/seiji_step.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

// House 1 (rank 5) rules the capital from castle 300 with its head 11 and captain 13 there, and
// castle 303 under the head; its heir 12 holds castle 304 in the next province; its vassal clan 20
// (leader 201, members 202 and 203) holds castles 301 and 302. House 99's slot is free.
void Muhon_World() {
    Fixture_World_Reset(1570);
    for (siro& s : siro_table)
        s.province = KUNI_NONE;
    Fixture_Province(30, 300, 304);
    std::memcpy(kuni_table[30].name, "山城", 5);
    kuni_table[30].dominant_house = 1;
    daimyouk& h = Fixture_House(1, 11, 300);
    h.rank = 5;
    std::memcpy(h.name, "細川", 5);
    busho& head = Fixture_General(11, 1, BUSHOG_NONE, MIBUN_TOUSYU);
    head.residence = 300;
    Fixture_Heir(1, 11);
    Fixture_General(12, 1, BUSHOG_NONE, MIBUN_YOTUGI).residence = 304;
    Fixture_Heir(1, 12);
    Fixture_Province(31, 304, 305);
    Fixture_Castle(304, 31, 1, 12).holder_code = 1;
    Fixture_Strength(304, 3'000);
    Fixture_General(13, 1).serving_castle = 300;
    for (int16_t c : {300, 303})
        Fixture_Castle(c, 30, 1, 11).holder_code = 0;
    Fixture_Strength(300, 20'000);
    Fixture_Strength(303, 1'000);
    bushog& g = Fixture_Group(20, BUSHOG_LORD, 1, 201);
    std::memcpy(g.name, "三好", 5);
    g.loyalty = 100;
    Fixture_GroupSlot(20, 1, BUSHOG_KANKEI_SERVED, 60);
    busho& leader = Fixture_General(201, 1, 20, MIBUN_KAROU);
    std::memcpy(leader.family_name, "三好", 5);
    std::memcpy(leader.given_name, "長慶", 5);
    leader.residence = 301;
    Fixture_General(202, 1, 20, MIBUN_SAMURAI).residence = 302;
    Fixture_General(203, 1, 20, MIBUN_SAMURAI).serving_castle = 301;
    Fixture_Member(20, 202);
    Fixture_Member(20, 203);
    Fixture_Castle(301, 30, 1, 201, 20).holder_code = 2;
    Fixture_Castle(302, 30, 1, 202, 20).holder_code = 2;
    Fixture_Strength(301, 5'000);
    Fixture_Strength(302, 5'000);
    std::memcpy(siro_table[300].name, "勝竜寺", 7);
    std::memcpy(head.family_name, "細川", 5);
    std::memcpy(head.given_name, "晴元", 5);
}

// The outbreak: V 34,000 against W 10,000 gives 340, politics 0 and loyalty 100 add 500, so the
// clan rises for a draw above 840.
uint32_t Rising_State(bool rises) {
    return Fixture_Ransuu_Sagasu(
        1, [rises](const int* d) { return rises ? d[0] % 2000 == 1999 : d[0] % 2000 == 840; });
}

class MuhonTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Muhon_World();
        Kousin_Jiken_Reset(seiji_joutai);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 5;
        kassen.kassen_kigen = 0;
    }
    void TearDown() override { plat::headless::reset(); }

    // Runs the political events' step frame by frame to its end; its distinct messages in order.
    static std::vector<std::string> Step_Texts() {
        std::vector<std::string> texts;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        int frames = 0;
        for (; frames < 4000 && Kousin_Seiji_Main() == 0; ++frames) {
            if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes))
                texts.push_back(kousin_mes);
            plat::headless::advance_ms(32);
        }
        EXPECT_LT(frames, 4000);
        return texts;
    }
};

// The house and clan that may rise, each condition broken in turn, then the draw that decides.
TEST_F(MuhonTest, WhoRisesAndWhen) {
    struct hantei_case {
        const char* what;
        void (*change)();
    };
    for (const hantei_case& c : {
             hantei_case{"head away", [] { busho_table[11].residence = 303; }},
             hantei_case{"head not an heir",
                         [] {
                             daimyouk_table[1].heirs[0] = 12;
                             daimyouk_table[1].heirs[1] = -1;
                         }},
             hantei_case{"capital not ruled", [] { kuni_table[30].dominant_house = 2; }},
             hantei_case{"court standing", [] { daimyouk_table[1].court_favour = 30; }},
             hantei_case{"rank", [] { daimyouk_table[1].rank = 4; }},
             hantei_case{"loyal clan", [] { bushog_table[20].loyalty = 120; }},
             hantei_case{"one castle", [] { siro_table[302].group = -1; }},
             hantei_case{"ill leader", [] { busho_table[201].illness = 1; }},
             hantei_case{"castles far away",
                         [] { siro_table[301].province = siro_table[302].province = 40; }},
             hantei_case{"happened before", [] { sys.one_time_event = 1; }},
             hantei_case{"final battle", [] { sys_joutai.final_battle_mode = 1; }},
             hantei_case{"a clan worth nothing",
                         [] { siro_table[301].kokudaka = siro_table[302].kokudaka = 0; }},
         }) {
        SetUp();
        c.change();
        const uint32_t state = Rising_State(true);
        plat::rand_set_state(state);
        int16_t group = 0;
        EXPECT_EQ(Muhon_Hantei(&group), 255) << c.what;
        EXPECT_EQ(group, -1) << c.what;
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 0) << c.what;
        sys_joutai.final_battle_mode = 0;
    }
    SetUp();
    for (bool rises : {false, true}) {
        const uint32_t state = Rising_State(rises);
        plat::rand_set_state(state);
        int16_t group = 0;
        EXPECT_EQ(Muhon_Hantei(&group), rises ? 1 : 255);
        EXPECT_EQ(group, rises ? 20 : -1);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 1);
    }
    // A second clan: two keys each, the greater pair rising, then the outbreak draw.
    Fixture_Group(21, BUSHOG_LORD, 1, 211).loyalty = 100;
    Fixture_General(211, 1, 21, MIBUN_KAROU);
    Fixture_Castle(303, 30, 1, 211, 21);
    siro_table[300].group = 21;  // two castles for the clan
    // Equal first keys: the second decides.
    const uint32_t state = Fixture_Ransuu_Sagasu(
        4, [](const int* d) { return d[0] % 1000 == d[2] % 1000 && d[1] % 1000 < d[3] % 1000; });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    EXPECT_EQ(Muhon_Bushog_Select(1), 21);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 4);
}

// The defenders: the healthy generals at the main castle attached to nobody, the head first; none
// such means no battle. The rebels: every healthy general of a small clan, its leader first.
TEST_F(MuhonTest, TheTwoArmies) {
    Fixture_General(14, 1).serving_castle = 300;
    Fixture_Attach(13, 14);
    bushog_table[20].members[0] = 202;
    bushog_table[20].members[1] = 201;
    busho_table[203].illness = 2;
    ASSERT_TRUE(Muhon_Gunzei_Make(1, 20));
    EXPECT_EQ(muhon_joutai.defenders[0], 11);
    EXPECT_EQ(muhon_joutai.defenders[1], 13);
    EXPECT_EQ(muhon_joutai.defenders[2], -1);
    EXPECT_EQ(muhon_joutai.rebels[0], 201);
    EXPECT_EQ(muhon_joutai.rebels[1], 202);
    EXPECT_EQ(muhon_joutai.rebels[2], -1);
    EXPECT_EQ(Muhon_SyutujinSiro_Select(1, 20), 301);

    for (int16_t g : {11, 13})
        busho_table[g].illness = 1;
    EXPECT_FALSE(Muhon_Gunzei_Make(1, 20));
}

// Thirteen at the main castle: the heirs in heir-list order, then the most soldiers (500 of his
// own at most), twelve in all.
TEST_F(MuhonTest, TwelveDefendersAtMost) {
    for (int16_t g = 400; g < 411; ++g) {
        busho& b = Fixture_General(g, 1);
        b.serving_castle = 300;
        b.soldiers = static_cast<uint16_t>(100 * (g - 399));
    }
    busho_table[410].soldiers = 5000;  // counts 500
    busho_table[13].soldiers = 480;
    ASSERT_TRUE(Muhon_BoueiGun_Make(1));
    const std::vector<int16_t> want = {11, 404, 405, 406, 407, 408, 409, 410, 13, 403, 402, 401};
    EXPECT_EQ(std::vector<int16_t>(muhon_joutai.defenders, muhon_joutai.defenders + 12), want);
}

// The outcomes called directly: crushed, a new house in slot 99 (twice), the clan standing alone;
// and with every house slot taken a lost battle leaves the clan standing alone.
TEST_F(MuhonTest, TheFourOutcomes) {
    struct kekka_case {
        uint8_t outcome;
        uint8_t state;
        int8_t house99;  // 1 when house 99 came into play
        int8_t castle301;
    };
    for (const kekka_case& c : {kekka_case{0, BUSHOG_HOUSE, 0, 1}, kekka_case{1, 0, 1, 99},
                                kekka_case{2, BUSHOG_GOUZOKU, 0, -1}, kekka_case{3, 0, 1, 99}}) {
        SetUp();
        SCOPED_TRACE(int{c.outcome});
        const uint32_t state = plat::rand_state();
        Muhon_Kekka_Exec(1, 20, c.outcome);
        EXPECT_EQ(sys.one_time_event, 1);
        EXPECT_EQ(daimyouk_table[99].extinct == 0, c.house99 == 1);
        EXPECT_EQ(siro_table[301].house, c.castle301);
        if (c.house99 == 1) {
            EXPECT_EQ(daimyouk_table[99].head, 201);
            EXPECT_EQ(siro_table[300].house, 99);
        } else {
            EXPECT_EQ(bushog_table[20].state, c.state);
            EXPECT_EQ(bushog_table[20].house, -1);
            EXPECT_EQ(bushog_table[20].house_slots[0].kind, 2);
            EXPECT_EQ(bushog_table[20].house_slots[0].value2, 100);
            EXPECT_EQ(siro_table[300].house, 1);
        }
        if (c.outcome == 0) {
            EXPECT_EQ(siro_table[301].lord, 11);
            EXPECT_EQ(siro_table[301].group, -1);
            EXPECT_EQ(bushog_table[20].wait_count, 20);
            for (int16_t g : {201, 202, 203}) {
                EXPECT_EQ(busho_table[g].absent, 1);
                EXPECT_EQ(busho_table[g].house, -1);
            }
            EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 3);  // one fall test per general
        }
        if (c.outcome == 2) {
            EXPECT_EQ(siro_table[301].holder_code, 5);
            EXPECT_EQ(busho_table[202].house, -1);
        }
    }
    SetUp();
    for (daimyouk& h : daimyouk_table)
        h.extinct = 0;
    EXPECT_EQ(Muhon_Slot_Get(), -1);
    // House 99 in play: the first extinct slot below it.
    daimyouk_table[40].extinct = daimyouk_table[7].extinct = 1;
    EXPECT_EQ(Muhon_Slot_Get(), 7);
    daimyouk_table[40].extinct = daimyouk_table[7].extinct = 0;
    EXPECT_EQ(Muhon_Kekka_Exec(1, 20, 1), 0);
    EXPECT_EQ(bushog_table[20].state, BUSHOG_GOUZOKU);
    EXPECT_EQ(siro_table[300].house, 1);
}

// Relations after a rebellion: alliances become pacts, pacts end, goodwill falls to 80 %, the
// countdown halves rounded up, both cells alike.
TEST_F(MuhonTest, RelationsCool) {
    for (int8_t x : {2, 3, 4})
        Fixture_House(x, -1, -1);
    Fixture_Kankei(1, 2, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(1, 3, KANKEI_FUSEN, KANKEI_FUSEN);
    Fixture_Kankei(1, 4, KANKEI_JUUZOKU, KANKEI_MEISYU);
    Fixture_KankeiPair(1, 2, 101, 0, 3);
    daimyouk_table[1].kankei[2].truce = 5;
    Muhon_Gaikou_Kouka(1);
    for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 1}}) {
        EXPECT_EQ(daimyouk_table[a].kankei[b].kind, KANKEI_FUSEN);
        EXPECT_EQ(daimyouk_table[a].kankei[b].value, 80);
        EXPECT_EQ(daimyouk_table[a].kankei[b].truce, 3);
        EXPECT_EQ(daimyouk_table[a].kankei[b].base_value, 0);
    }
    EXPECT_EQ(daimyouk_table[1].kankei[3].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[3].kankei[1].kind, KANKEI_NASI);
    EXPECT_EQ(daimyouk_table[1].kankei[4].kind, KANKEI_JUUZOKU);
    EXPECT_EQ(daimyouk_table[4].kankei[1].kind, KANKEI_MEISYU);
}

// A computer house's rebellion, fought at once: the house's commander beats the rebels, whose
// clan is crushed; the messages name the commander and the leader.
TEST_F(MuhonTest, AComputerHousesRebellion) {
    plat::rand_set_state(Rising_State(true));
    const std::vector<std::string> texts = Step_Texts();
    const std::vector<std::string> want = {
        "三好 長慶が謀反を起こしました　三好軍は、山城の勝竜寺城に攻撃をかけました",
        "細川 晴元が迎え撃ち、合戦に勝ちました　三好 長慶は敗れ、討ち取られたもようです"};
    EXPECT_EQ(texts, want);
    EXPECT_EQ(bushog_table[20].state, BUSHOG_HOUSE);
    EXPECT_EQ(siro_table[301].house, 1);
    EXPECT_EQ(sys.one_time_event, 1);
    EXPECT_EQ(gamen_kirikae.pending, 0);
}

// Nobody healthy and unattached at the main castle: no battle, the house counts as beaten and the
// clan becomes house 99.
TEST_F(MuhonTest, NoDefenderNoBattle) {
    for (int16_t g : {11, 13})
        busho_table[g].illness = 1;
    plat::rand_set_state(Rising_State(true));
    const std::vector<std::string> texts = Step_Texts();
    const std::vector<std::string> want = {
        "三好 長慶が謀反を起こしました　三好軍は、山城の勝竜寺城に攻撃をかけました",
        "勝竜寺城には、迎え撃てる武将がおらず$細川 晴元は討ち取られたもようです　三好 "
        "長慶は大名になりました"};
    EXPECT_EQ(texts, want);
    EXPECT_EQ(daimyouk_table[99].extinct, 0);
    EXPECT_EQ(daimyouk_table[99].head, 201);
    EXPECT_EQ(siro_table[300].house, 99);
    EXPECT_EQ(sys.one_time_event, 1);
    EXPECT_EQ(gamen_kirikae.pending, 0);
}

// The player's house: the battle is handed to the screen and its outcome read from the battle
// record; the messages wait for the button's release after half a second.
class MuhonPlayerTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        for (int rank = 0; rank <= 6; ++rank) {
            for (char letter : {'a', 'e', 'f', 'g'})
                WriteBmp("kfz/kit_0" + std::to_string(rank + 1) + letter + ".bmp", {});
            WriteBmp("map/wall0" + std::to_string(rank) + ".bmp", {});
        }
        plat::headless::set_ms(kStart);
        Muhon_World();
        Kousin_Jiken_Reset(seiji_joutai);
        sys_joutai.scene = 4;
        sys_joutai.game_state = 4;
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 1;
        kassen.kassen_kigen = 0;
        gamen_kirikae.pending = 0;
    }

    // Runs step 10 with the outcome byte the battle leaves, answering the prompt; the texts shown,
    // the button forms offered and whether the step ended.
    struct kekka {
        std::vector<std::string> texts;
        int prompts = 0;
        int battles = 0;
        bool done = false;
    };
    kekka Run(uint8_t outcome, uint8_t answer, bool release = true) {
        kekka k;
        plat::rand_set_state(Rising_State(true));
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        for (int frame = 0; frame < 4000 && kousin_sinkou.game_over == 0; ++frame) {
            // The battle screen plays the battle handed to it, leaves its outcome in the record
            // and returns to the update phase at the saved step.
            if (gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_YASEN) {
                ++k.battles;
                gamen_kirikae.pending = 0;
                kassen.kassen_kigen = static_cast<int8_t>(outcome);
                sys_joutai.sub_state = 0;
                sys_joutai.meirei_bangou = sys_joutai.return_step;
            }
            if (sys_joutai.meirei_bangou == MES_STEP_BUTTON3) {
                ++k.prompts;
                mes_joutai.answer = answer;
            }
            // The player presses and releases the button now and then.
            if (release && frame % 40 == 39)
                sys_joutai.news_pause = 1;
            const uint8_t done = Kousin_Seiji_Main();
            if (kousin_mes[0] != '\0' && (k.texts.empty() || k.texts.back() != kousin_mes))
                k.texts.push_back(kousin_mes);
            plat::headless::advance_ms(32);
            if (done == 1) {
                k.done = true;
                break;
            }
        }
        return k;
    }
};

// The battle handed to the screen once. Won: crushed, nothing asked, no screen change left pending. Lost: the
// three choices, or two when the house was ruined; 1 goes on with the rebels' house (its kit and wall
// loaded), 3 ends the game, 2 ends it only when the house was ruined.
TEST_F(MuhonPlayerTest, ThePlayersRebellion) {
    kekka won = Run(0, 0);
    EXPECT_TRUE(won.done);
    EXPECT_EQ(won.battles, 1);
    EXPECT_EQ(won.prompts, 0);
    EXPECT_EQ(won.texts, (std::vector<std::string>{
                             "三好 長慶が謀反を起こしました　三好軍が、山城の勝竜寺城に攻撃をかけてきました",
                             "三好 長慶との合戦に勝ちました　三好 長慶を討ち取りました"}));
    EXPECT_EQ(bushog_table[20].state, BUSHOG_HOUSE);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    EXPECT_EQ(kassen.kassen_kigen, 0);

    struct tou_case {
        uint8_t answer;
        bool ruined;
        int8_t player;
        bool game_over;
    };
    for (const tou_case& c : {tou_case{1, false, 99, false}, tou_case{2, false, 1, false},
                              tou_case{3, false, 1, true}, tou_case{2, true, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.answer) + (c.ruined ? " ruined" : ""));
        SetUp();
        if (c.ruined)
            busho_table[12].dead = 1;  // the head falls at his castle and no heir is left
        kekka lost = Run(1, c.answer);
        EXPECT_EQ(lost.battles, 1);
        EXPECT_EQ(lost.prompts, 1);
        EXPECT_EQ(mes_joutai.button_lock, c.ruined ? 1 : 0);
        EXPECT_EQ(sys_joutai.player_house, c.player);
        EXPECT_EQ(kousin_sinkou.game_over == 1, c.game_over);
        EXPECT_EQ(lost.done, !c.game_over);
        ASSERT_GE(lost.texts.size(), 2u);
        EXPECT_EQ(lost.texts[1], "三好 長慶に敗れ、細川 晴元は討ち取られました　三好 長慶は大名になりました");
        EXPECT_EQ(daimyouk_table[99].head, 201);
        if (c.player == 99) {
            EXPECT_EQ(Surface(7).pixel(0, 0), plat::rgb565(0x80, 0x80, 0x80));
        }
        kousin_sinkou.game_over = 0;
    }
}

// A message waits for the player: within half a second of its start the held button is taken as
// released late, and it ends only once the button is up again.
TEST_F(MuhonPlayerTest, TheMessagesWaitForTheRelease) {
    kekka k = Run(0, 0, false);
    EXPECT_FALSE(k.done);
    ASSERT_EQ(k.texts.size(), 1u);
    EXPECT_EQ(sys_joutai.news_pause, 0);
}

}  // namespace
