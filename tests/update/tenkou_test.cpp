// Step 8 on small worlds: the chances of the kinds by turn, the provinces and castles each kind
// strikes with their draws in order, and what the step shows: one frame for a kind with nothing,
// rain struck twice, a typhoon's path highlighted phase by phase, famine repeats, snow by region.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_jiken.h"
#include "update/kousin_mes.h"
#include "update/kousin_tenkou.h"
#include "update_rules/taifuu_keiro.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

// The next n draws from the state, the source left as it was.
std::vector<int> Draws(uint32_t state, int n) {
    const uint32_t keep = plat::rand_state();
    plat::rand_set_state(state);
    std::vector<int> d;
    for (int i = 0; i < n; ++i)
        d.push_back(plat::rand_next());
    plat::rand_set_state(keep);
    return d;
}

// A state whose first draw taken modulo m is v.
uint32_t First_Draw(int m, int v, uint32_t from = 1) {
    return Fixture_Ransuu_Sagasu(
        1, [m, v](const int* d) { return d[0] % m == v; }, from);
}

void Name(int8_t province, const char* name) {
    std::memset(kuni_table[province].name, 0, KUNI_NAME_LEN);
    std::memcpy(kuni_table[province].name, name, std::strlen(name));
}

class TenkouTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        std::memcpy(kousin_sinkou.taifuu_keiro, taifuu_keiro_table, sizeof taifuu_keiro_table);
        Kousin_Jiken_Reset(tenkou_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.sub_state = 0;
        sys_joutai.news_pause = 0;
        sys_joutai.player_house = 1;
    }
    void TearDown() override { plat::headless::reset(); }

    // Runs the step a frame at a time until it reports done: the frames taken and the text of every
    // message shown, in order (a message begins when its time starts); `frame` sees the world after
    // each frame.
    template <typename Frame>
    static int Run(std::vector<std::string>* texts, Frame frame, int limit = 5000) {
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        uint32_t started = tenkou_jiken.timer.start_ms;
        for (int n = 1; n <= limit; ++n) {
            const uint8_t done = Kousin_Tenkou_Main();
            if (texts != nullptr && tenkou_jiken.timer.start_ms != started)
                texts->push_back(kousin_mes);
            started = tenkou_jiken.timer.start_ms;
            frame();
            plat::headless::advance_ms(32);
            if (done == 1)
                return n;
        }
        return -1;
    }
    static int Run(std::vector<std::string>* texts = nullptr) {
        return Run(texts, [] {});
    }
};

// A turn with no weather: every kind takes one frame, the step ends on the ninth and starts over.
// Turn 4 rolls the typhoon and the epidemic alone.
TEST_F(TenkouTest, NothingHappensInNineFrames) {
    sys.turn = 4;
    const uint32_t state =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 100 >= 10 && d[1] % 100 < 97; });
    plat::rand_set_state(state);
    std::vector<std::string> texts;
    EXPECT_EQ(Run(&texts), 9);
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 2);
    EXPECT_EQ(tenkou_jiken.sub_step, 0);
    plat::rand_set_state(state);
    EXPECT_EQ(Run(), 9);
}

// Each kind rolled once a turn happens for a first draw (modulo 100) just below its chance, not at
// it; in a turn without a chance it draws nothing. Fine weather and the epidemic are prevented by
// their chance instead.
TEST_F(TenkouTest, ChancesByTurn) {
    struct kind_case {
        uint8_t kind;
        void (*hantei)();
        int8_t chance[6];  // 0: not in that turn
        bool prevents;
    };
    const kind_case cases[] = {
        {TENKOU_OOAME, Tenkou_Ooame_Hantei, {0, 10, 20, 10, 0, 0}, false},
        {TENKOU_TAIFUU, Tenkou_Taifuu_Hantei, {0, 0, 20, 30, 10, 0}, false},
        {TENKOU_KANBATU, Tenkou_Kanbatu_Hantei, {0, 0, 10, 20, 0, 0}, false},
        {TENKOU_KOUTEN, Tenkou_Kouten_Hantei, {0, 80, 80, 80, 0, 0}, true},
        {TENKOU_EKIBYOU, Tenkou_Ekibyou_Hantei, {97, 97, 97, 97, 97, 97}, true},
    };
    for (const kind_case& c : cases) {
        for (uint8_t turn = 0; turn < 6; ++turn) {
            SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " turn " << int{turn});
            sys.turn = turn;
            const int p = c.chance[turn];
            if (p == 0) {
                plat::rand_set_state(77);
                c.hantei();
                EXPECT_EQ(Fixture_Ransuu_Kaisuu(77), 0);
                EXPECT_EQ(Tenkou_Kensuu_Get(c.kind), 0);
                continue;
            }
            for (const int v : {p - 1, p}) {
                for (kuni& k : kuni_table)
                    k.heavy_rain = k.typhoon = k.drought = k.fine_weather = k.epidemic = 0;
                const uint32_t state = First_Draw(100, v);
                plat::rand_set_state(state);
                c.hantei();
                const bool happens = c.prevents ? v >= p : v < p;
                EXPECT_EQ(Tenkou_Kensuu_Get(c.kind) > 0, happens) << v;
                if (!happens) {
                    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 1) << v;
                }
            }
        }
    }
    // Heavy snow: 奥羽 with 30 %, then 北陸 with 50 %, in turns 5 and 0 only.
    for (uint8_t turn = 0; turn < 6; ++turn) {
        sys.turn = turn;
        const uint32_t state =
            Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 100 == 29 && d[1] % 100 == 50; });
        plat::rand_set_state(state);
        Tenkou_Ooyuki_Hantei();
        const bool snows = turn == 0 || turn == 5;
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), snows ? 2 : 0);
        EXPECT_EQ(Tenkou_Kensuu_Get(TENKOU_OOYUKI), snows ? 1 : 0);
        if (snows) {
            EXPECT_EQ(tenkou_joutai.yuki[0], TENKOU_TIHOU_OUU);
        }
    }
}

// Heavy rain twice on one province: its castle suffers twice, with fresh draws in order; the second
// message says it rained there again.
TEST_F(TenkouTest, HeavyRainTwiceOnOneProvince) {
    sys.turn = 1;
    Name(10, "越後");
    Fixture_Province(10, 100, 101);
    siro& s = siro_table[100];
    s.provisions = 100'000;
    s.kokudaka = 50'000;
    s.public_order = 80;
    s.harvest_rate = 100;
    // The chance, two events, province 10 twice with the castle's t and u after each.
    const uint32_t state = Fixture_Ransuu_Sagasu(6, [](const int* d) {
        return d[0] % 100 < 10 && d[1] % 100 >= 60 && d[1] % 100 < 90 && d[2] % 65 == 10 && d[5] % 65 == 10;
    });
    ASSERT_NE(state, 0u);
    const std::vector<int> d = Draws(state, 8);
    plat::rand_set_state(state);
    Tenkou_Ooame_Hantei();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 8);
    EXPECT_EQ(Tenkou_Kensuu_Get(TENKOU_OOAME), 2);
    EXPECT_EQ(kuni_table[10].heavy_rain, 1);
    int32_t provisions = 100'000;
    int order = 80;
    int harvest = 100;
    for (int strike = 0; strike < 2; ++strike) {
        const int t = d[3 + 3 * strike] % 101;
        const int u = d[4 + 3 * strike] % 201;
        provisions = provisions * (1000 - t) / 1000;
        order = std::max(order * (900 - t) / 1000, 1);
        harvest = std::max(harvest * (800 - u) / 1000, 1);
    }
    EXPECT_EQ(s.provisions, provisions);
    EXPECT_EQ(s.public_order, order);
    EXPECT_EQ(s.harvest_rate, harvest);

    // The step, from the same state: the origin has no neighbour, so one text per event.
    Fixture_World_Reset();
    sys.turn = 1;
    Name(10, "越後");
    Fixture_Province(10, 100, 101);
    plat::rand_set_state(state);
    std::vector<std::string> texts;
    ASSERT_GT(Run(&texts), 9);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "越後 に大雨が降りました");
    EXPECT_EQ(texts[1], "越後 にふたたび大雨が降りました");
}

// The rain's neighbours follow the origin's message, five names to a line.
TEST_F(TenkouTest, RainNeighboursAreNamed) {
    sys.turn = 2;
    const char* names[] = {"甲", "乙", "丙", "丁", "戊", "己", "庚"};
    Name(20, "主");
    for (int i = 0; i < 7; ++i) {
        Name(static_cast<int8_t>(21 + i), names[i]);
        kuni_table[20].neighbours1[i] = static_cast<int8_t>(21 + i);
    }
    // Rain on 20 (one event); nothing else this turn.
    const uint32_t state = Fixture_Ransuu_Sagasu(7, [](const int* d) {
        return d[0] % 100 < 20 && d[1] % 100 < 60 && d[2] % 65 == 20 && d[3] % 100 >= 20 &&
               d[4] % 100 >= 10 && d[5] % 100 < 80 && d[6] % 100 < 97;
    });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    std::vector<std::string> texts;
    std::set<int> lit;
    Run(&texts, [&lit] {
        for (int i = 0; i < map_gamen.highlight_count; ++i)
            lit.insert(map_gamen.highlight[i]);
    });
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "主 に大雨が降りました");
    EXPECT_EQ(texts[1], "近隣の甲、乙、丙、丁、戊、$己、庚も被害を受けています");
    EXPECT_EQ(lit, (std::set<int>{20, 21, 22, 23, 24, 25, 26, 27}));
    for (int p = 20; p < 28; ++p)
        EXPECT_EQ(kuni_table[p].heavy_rain, 1) << p;
}

// A drought or fine weather drawn on a province struck by rain or a typhoon is lost; a kind whose
// events are all lost has nothing to show.
TEST_F(TenkouTest, DroughtAndFineWeatherAreLostOnStruckProvinces) {
    sys.turn = 2;
    for (int p = 0; p < KUNI_MAX; ++p) {
        kuni_table[p].heavy_rain = p % 2;
        kuni_table[p].typhoon = 1 - p % 2;
    }
    plat::rand_set_state(First_Draw(100, 0));
    Tenkou_Kanbatu_Hantei();
    EXPECT_EQ(Tenkou_Kensuu_Get(TENKOU_KANBATU), 0);
    plat::rand_set_state(First_Draw(100, 99));
    Tenkou_Kouten_Hantei();
    EXPECT_EQ(Tenkou_Kensuu_Get(TENKOU_KOUTEN), 0);
    for (const kuni& k : kuni_table) {
        EXPECT_EQ(k.drought, 0);
        EXPECT_EQ(k.fine_weather, 0);
    }
}

// Fine weather strikes its origin twice and each province of its region without rain, typhoon or
// drought once, castle by castle in province order.
TEST_F(TenkouTest, FineWeatherStrikesItsOriginTwice) {
    for (kuni& k : kuni_table)
        k.region2 = 9;
    for (int8_t p : {5, 6, 7}) {
        kuni_table[p].region2 = 3;
        Fixture_Province(p, static_cast<int16_t>(10 * p), static_cast<int16_t>(10 * p + 1));
        siro_table[10 * p].harvest_rate = 100;
    }
    kuni_table[7].drought = 1;
    const uint32_t state = 4242;
    const std::vector<int> d = Draws(state, 3);
    plat::rand_set_state(state);
    Tenkou_Kouten_Exec(5);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 3);
    const int twice =
        std::min(std::min(100 * (1200 + d[0] % 301) / 1000, 250) * (1200 + d[1] % 301) / 1000, 250);
    EXPECT_EQ(siro_table[50].harvest_rate, twice);
    EXPECT_EQ(siro_table[60].harvest_rate, std::min(100 * (1200 + d[2] % 301) / 1000, 250));
    EXPECT_EQ(siro_table[70].harvest_rate, 100);
    EXPECT_EQ(kuni_table[5].fine_weather, 1);
    EXPECT_EQ(kuni_table[6].fine_weather, 1);
    EXPECT_EQ(kuni_table[7].fine_weather, 0);
}

// A castle of no provisions has 1 after heavy rain, a typhoon, a drought or a famine; a port of
// none stays none.
TEST_F(TenkouTest, EmptyStoresEndAtOne) {
    struct effect_case {
        const char* name;
        void (*strike)();
    };
    const effect_case cases[] = {
        {"rain", [] { Tenkou_Ooame_Exec(4); }},
        {"typhoon", [] { Tenkou_Taifuu_Exec(0); }},  // lands on 4
        {"drought", [] { Tenkou_Kanbatu_Exec(4); }},
        {"famine",
         [] {
             kuni_table[4].bad_harvest = 1;
             plat::rand_set_state(First_Draw(100, 80));  // does not escape
             Tenkou_Kikin_Exec();
         }},
    };
    for (const effect_case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_World_Reset();
        std::memcpy(kousin_sinkou.taifuu_keiro, taifuu_keiro_table, sizeof taifuu_keiro_table);
        Fixture_Province(4, 40, 41);
        siro& s = siro_table[40];
        s.provisions = 0;
        s.level = 0;
        s.port_level = -1;
        s.kokudaka = 1000;
        plat::rand_set_state(99);
        c.strike();
        EXPECT_EQ(s.provisions, 1);
        EXPECT_EQ(s.port_level, -1);
    }
}

// The epidemic lowers a gun production of 2 or more by one; 1, 0 and none stay.
TEST_F(TenkouTest, EpidemicGunProduction) {
    const int16_t before[] = {5, 2, 1, 0, -1};
    const int16_t after[] = {4, 1, 1, 0, -1};
    Fixture_Province(3, 30, 35);
    for (int i = 0; i < 5; ++i)
        siro_table[30 + i].gun_production = before[i];
    Tenkou_Ekibyou_Exec(3);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(siro_table[30 + i].gun_production, after[i]) << i;
    EXPECT_EQ(kuni_table[3].epidemic, 1);
    EXPECT_EQ(kuni_table[3].closed, 1);
}

// A typhoon on row 16 lands on 54, strikes 55 and 53, and each of 45 to 48 its chance admits (in
// path order); its third phase highlights only those.
TEST_F(TenkouTest, TyphoonPathOfRow16) {
    sys.turn = 3;
    for (kuni& k : kuni_table)
        k.region2 = 9;
    // Turn 3: no rain, the typhoon, one event, row 16; 45 and 47 admitted, 46 and 48 not.
    const uint32_t state = Fixture_Ransuu_Sagasu(8, [](const int* d) {
        return d[0] % 100 >= 10 && d[1] % 100 < 30 && d[2] % 100 < 60 && d[3] % 33 == 16 && d[4] % 100 < 50 &&
               d[5] % 100 >= 50 && d[6] % 100 < 50 && d[7] % 100 >= 50;
    });
    ASSERT_NE(state, 0u);
    plat::rand_set_state(state);
    plat::rand_next();  // the rain's chance
    const uint32_t typhoon = plat::rand_state();
    Tenkou_Taifuu_Hantei();
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(typhoon), 7);
    for (int p : {54, 55, 53, 45, 47}) {
        EXPECT_EQ(kuni_table[p].typhoon, 1) << p;
        EXPECT_EQ(kuni_table[p].closed, 1) << p;
        EXPECT_EQ(kuni_table[p].sea_closed, 1) << p;
    }
    EXPECT_EQ(kuni_table[46].typhoon, 0);
    EXPECT_EQ(kuni_table[48].typhoon, 0);

    // The step: the landing, the fixed provinces, then only the admitted ones light up.
    Fixture_World_Reset();
    std::memcpy(kousin_sinkou.taifuu_keiro, taifuu_keiro_table, sizeof taifuu_keiro_table);
    sys.turn = 3;
    for (kuni& k : kuni_table)
        k.region2 = 9;
    plat::rand_set_state(state);
    std::vector<std::set<int>> phases;
    std::vector<std::string> texts;
    Run(&texts, [&phases] {
        // The frame that closes the show leaves the text and clears the count.
        if (std::strcmp(kousin_mes, "九州 地方を台風が襲いました") != 0 || map_gamen.highlight_count == 0)
            return;
        std::set<int> lit;
        for (int i = 0; i < map_gamen.highlight_count; ++i)
            lit.insert(map_gamen.highlight[i]);
        if (phases.empty() || phases.back() != lit)
            phases.push_back(lit);
    });
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "九州 地方を台風が襲いました");
    EXPECT_EQ(phases, (std::vector<std::set<int>>{{54}, {53, 54, 55}, {45, 47, 53, 54, 55}}));
}

// A bad harvest is certain up to a province rate of 29 and never from 80; a good harvest never at
// 120 and certain from 201. The province's draw is its only one unless it is struck.
TEST_F(TenkouTest, HarvestBounds) {
    struct harvest_case {
        bool good;
        uint8_t rate;
        int draw;  // the province's draw, -1 when it takes none
        bool struck;
    };
    const harvest_case cases[] = {
        {false, 29, 0, true},   {false, 30, 0, false},  {false, 30, 1, true},   {false, 79, 49, false},
        {false, 79, 50, true},  {false, 80, -1, false}, {true, 120, 80, false}, {true, 121, 0, true},
        {true, 200, 80, false}, {true, 201, 80, true},  {true, 119, -1, false},
    };
    for (const harvest_case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.good ? "good " : "bad ") << int{c.rate} << " draw " << c.draw);
        Fixture_World_Reset();
        // Province 0 comes first; the others have no castle (rate 0: no good harvest).
        Fixture_Province(0, 0, 1);
        siro_table[0].kokudaka = 1000;
        siro_table[0].harvest_rate = c.rate;
        const int m = c.good ? 81 : 51;
        const uint32_t state = c.draw >= 0 ? First_Draw(m, c.draw) : First_Draw(m, 0);
        plat::rand_set_state(state);
        if (c.good) {
            std::fill(std::begin(tenkou_joutai.housaku), std::end(tenkou_joutai.housaku), uint8_t{255});
            Tenkou_Housaku_Exec();
            EXPECT_EQ(tenkou_joutai.housaku[0] == 1, c.struck);
            EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), (c.draw >= 0 ? 1 : 0) + (c.struck ? 2 : 0));
        } else {
            Tenkou_Kyousaku_Exec();
            EXPECT_EQ(kuni_table[0].bad_harvest == 1, c.struck);
            // The 64 provinces without kokudaka rate 0, and each draws too.
            EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), (c.draw >= 0 ? 1 : 0) + 64 + (c.struck ? 2 : 0));
        }
    }
}

// A province still in famine from turn 5 is announced again in turn 0, plainly and once more.
TEST_F(TenkouTest, FamineFromTheLastTurnIsAnnouncedAgain) {
    sys.turn = 0;
    Name(20, "信濃");
    kuni_table[20].famine = 1;
    // No bad harvest: the famine draws nothing; no epidemic, no snow.
    const uint32_t state = Fixture_Ransuu_Sagasu(
        3, [](const int* d) { return d[0] % 100 < 97 && d[1] % 100 >= 30 && d[2] % 100 >= 50; });
    plat::rand_set_state(state);
    std::vector<std::string> texts;
    Run(&texts);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"信濃国が、飢饉になりました", "信濃国がふたたび、飢饉になりました"}));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 3);
}

// Provinces 2 and 3 both list province 1 as a neighbour: province 1 is struck three times, its
// castle loses three times, and it shows one plain and two repeat texts.
TEST_F(TenkouTest, FamineStrikesANeighbourEachTime) {
    sys.turn = 5;
    Name(1, "甲斐");
    Name(2, "信濃");
    Name(3, "駿河");
    for (int8_t p : {1, 2, 3})
        kuni_table[p].bad_harvest = 1;
    kuni_table[2].neighbours2[0] = 1;
    kuni_table[3].neighbours2[0] = 1;
    Fixture_Province(1, 10, 11);
    siro& s = siro_table[10];
    s.provisions = 10'000;
    s.kokudaka = 20'000;
    // Escapes fail for 1, 2 and 3 (castle draws behind each strike of 1); no epidemic, no snow.
    const uint32_t state = Fixture_Ransuu_Sagasu(12, [](const int* d) {
        return d[0] % 100 >= 80 && d[3] % 100 >= 80 && d[6] % 100 >= 80 && d[9] % 100 < 97 &&
               d[10] % 100 >= 30 && d[11] % 100 >= 50;
    });
    ASSERT_NE(state, 0u);
    const std::vector<int> d = Draws(state, 9);
    plat::rand_set_state(state);
    std::vector<std::string> texts;
    Run(&texts);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 12);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"甲斐国が、飢饉になりました", "甲斐国がふたたび、飢饉になりました",
                                        "甲斐国がふたたび、飢饉になりました", "信濃国が、飢饉になりました",
                                        "駿河国が、飢饉になりました"}));
    int32_t provisions = 10'000;
    int32_t kokudaka = 20'000;
    for (int strike = 0; strike < 3; ++strike) {
        const int a = d[1 + 3 * strike] % 11;
        const int b = d[2 + 3 * strike] % 21;
        provisions = provisions * (70 + b) / 100;
        kokudaka = kokudaka * (90 + a) / 100;
    }
    EXPECT_EQ(s.provisions, provisions);
    EXPECT_EQ(s.kokudaka, kokudaka);
    EXPECT_EQ(tenkou_joutai.kikin_kaisuu[1], 3);
    EXPECT_EQ(kuni_table[1].closed, 1);
}

// The epidemic spreads only along its origin's second neighbour list, whichever province passes it
// on; a province reached later may pass it on along that same list.
TEST_F(TenkouTest, EpidemicStaysInItsOriginsList) {
    kuni_table[0].neighbours2[0] = 1;
    kuni_table[0].neighbours2[1] = 2;
    kuni_table[1].neighbours2[0] = 3;
    kuni_table[2].neighbours2[0] = 4;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        for (kuni& k : kuni_table)
            k.epidemic = k.castle_epidemic = 0;
        plat::rand_set_state(seed);
        Tenkou_Ekibyou_Exec(0);
        EXPECT_EQ(kuni_table[0].epidemic, 1);
        for (int p = 3; p < KUNI_MAX; ++p)
            ASSERT_EQ(kuni_table[p].epidemic, 0) << "seed " << seed << " province " << p;
    }
    // 1 catches it from the origin, 2 not; then 1 passes it on to 2.
    for (kuni& k : kuni_table)
        k.epidemic = k.castle_epidemic = 0;
    const uint32_t state = Fixture_Ransuu_Sagasu(
        3, [](const int* d) { return d[0] % 100 < 20 && d[1] % 100 >= 20 && d[2] % 100 < 20; });
    plat::rand_set_state(state);
    Tenkou_Ekibyou_Exec(0);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 3);
    for (int p : {0, 1, 2})
        EXPECT_EQ(kuni_table[p].epidemic, 1) << p;
    EXPECT_EQ(kuni_table[0].castle_epidemic, 1);
    EXPECT_EQ(kuni_table[1].castle_epidemic, 1);
    EXPECT_EQ(kuni_table[2].castle_epidemic, 0);
}

// The generals standing in a struck province: t, u, then w each; the life span shortened when t
// falls below age x (100 - life span) / 200 (never for a life span above 100), the soldiers cut,
// the illness lengthened to at most 6 turns, stored as 16 and its turns.
TEST_F(TenkouTest, EpidemicOnGenerals) {
    struct general_case {
        uint8_t life;
        uint8_t illness;
        bool t_low;  // t below 10, the chance of age 50 and life span 60
        uint16_t soldiers;
    };
    for (const general_case& c : {general_case{60, 0, true, 1000}, general_case{60, 21, false, 1000},
                                  general_case{120, 18, true, 1000}, general_case{60, 0, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "life " << int{c.life} << " illness " << int{c.illness});
        Fixture_World_Reset();
        Fixture_Province(3, 30, 31);
        busho& b = Fixture_General(7, 1);
        b.residence = 30;
        b.birth_year = FIXTURE_YEAR - 49;  // age 50
        b.life_span = c.life;
        b.illness = c.illness;
        b.soldiers = c.soldiers;
        const bool low = c.t_low;
        const uint32_t state =
            Fixture_Ransuu_Sagasu(2, [low](const int* d) { return (d[1] % 101 < 10) == low; });
        const std::vector<int> d = Draws(state, 5);
        plat::rand_set_state(state);
        Tenkou_Ekibyou_Exec(3);
        // The castle's a; his t, u, the soldiers' draw when they fall below 10, w (no neighbours).
        const bool few = c.soldiers * 80 / 100 < 10;
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), few ? 5 : 4);
        const int t = d[1] % 101;
        const int u = d[2] % 21;
        const int w = d[few ? 4 : 3] % 300;
        const int chance = 50 * (100 - c.life) / 200;
        EXPECT_EQ(b.life_span, t < chance ? c.life * (80 + u) / 100 : c.life);
        if (few) {
            EXPECT_GE(b.soldiers, 10);
            EXPECT_LE(b.soldiers, 20);
        } else {
            EXPECT_EQ(b.soldiers, c.soldiers * (80 + u) / 100);
        }
        const int v = c.illness >= 16 ? c.illness - 16 : c.illness;
        EXPECT_EQ(b.illness, 16 + std::min(v + 1 + w / 100, 6));
        EXPECT_LE(b.illness, 22);
    }
}

// Heavy snow on 奥羽 and 北陸 in one turn: 奥羽 is shown first, each region's provinces marked.
TEST_F(TenkouTest, HeavySnowOnBothRegions) {
    sys.turn = 0;
    for (kuni& k : kuni_table)
        k.region2 = 9;
    kuni_table[1].region2 = TENKOU_TIHOU_OUU;
    kuni_table[2].region2 = TENKOU_TIHOU_HOKURIKU;
    Fixture_Province(2, 20, 21);
    siro_table[20].harvest_rate = 245;
    const uint32_t state = Fixture_Ransuu_Sagasu(
        3, [](const int* d) { return d[0] % 100 < 97 && d[1] % 100 < 30 && d[2] % 100 < 50; });
    plat::rand_set_state(state);
    std::vector<std::string> texts;
    Run(&texts);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"奥羽地方で、大雪が降りました", "北陸地方で、大雪が降りました"}));
    EXPECT_EQ(kuni_table[1].heavy_snow, 1);
    EXPECT_EQ(kuni_table[2].heavy_snow, 1);
    EXPECT_EQ(kuni_table[3].heavy_snow, 0);
    EXPECT_EQ(siro_table[20].harvest_rate, 250);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 4);
}

}  // namespace

namespace {

// A world with weather to come: castles in every province, neighbours, a bad harvest behind, and
// generals standing about.
void Weather_World(uint8_t turn) {
    Fixture_World_Reset();
    std::memcpy(kousin_sinkou.taifuu_keiro, taifuu_keiro_table, sizeof taifuu_keiro_table);
    sys.turn = turn;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        kuni& k = kuni_table[p];
        k.region2 = static_cast<uint8_t>(p % 10);
        k.neighbours1[0] = k.neighbours2[0] = static_cast<int8_t>((p + 1) % KUNI_MAX);
        k.neighbours2[1] = static_cast<int8_t>((p + 7) % KUNI_MAX);
        k.bad_harvest = p % 3 == 0 ? 1 : 0;
        Fixture_Province(p, static_cast<int16_t>(2 * p), static_cast<int16_t>(2 * p + 2));
        for (int16_t c = static_cast<int16_t>(2 * p); c < 2 * p + 2; ++c) {
            siro& s = siro_table[c];
            s.kokudaka = 10'000 + 100 * c;
            s.provisions = 5'000;
            s.harvest_rate = static_cast<uint8_t>(20 + (c * 37) % 200);
            s.public_order = 60;
            s.support = 60;
            s.town = 300;
            s.gun_production = 3;
        }
    }
    for (int16_t g = 0; g < 200; ++g) {
        busho& b = Fixture_General(g, 1);
        b.residence = static_cast<int16_t>(g % 130);
        b.life_span = 70;
        b.soldiers = 500;
    }
}

}  // namespace

// The nine deciders run on their own (as the final-battle set-up runs them) leave the world as the
// step does, draw for draw.
TEST_F(TenkouTest, DecidersAloneDoWhatTheStepDoes) {
    for (const uint8_t turn : {uint8_t{0}, uint8_t{3}, uint8_t{5}}) {
        for (const uint32_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(testing::Message() << "turn " << int{turn} << " seed " << seed);
            Weather_World(turn);
            plat::rand_set_state(seed);
            ASSERT_GT(Run(), 0);
            const uint32_t after_step = plat::rand_state();
            std::vector<kuni> provinces(std::begin(kuni_table), std::end(kuni_table));
            std::vector<siro> castles(std::begin(siro_table), std::end(siro_table));
            std::vector<busho> generals(std::begin(busho_table), std::end(busho_table));

            Weather_World(turn);
            plat::rand_set_state(seed);
            for (void (*hantei)() : {Tenkou_Ooame_Hantei, Tenkou_Taifuu_Hantei, Tenkou_Kanbatu_Hantei,
                                     Tenkou_Kouten_Hantei, Tenkou_Kyousaku_Hantei, Tenkou_Housaku_Hantei,
                                     Tenkou_Kikin_Hantei, Tenkou_Ekibyou_Hantei, Tenkou_Ooyuki_Hantei})
                hantei();
            EXPECT_EQ(plat::rand_state(), after_step);
            EXPECT_EQ(std::memcmp(provinces.data(), kuni_table, sizeof kuni_table), 0);
            EXPECT_EQ(std::memcmp(castles.data(), siro_table, sizeof siro_table), 0);
            EXPECT_EQ(std::memcmp(generals.data(), busho_table, sizeof busho_table), 0);
        }
    }
}
