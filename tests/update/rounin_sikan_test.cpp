// Masterless generals seeking service on small worlds: who is considered and where he turns, the
// computer house's hiring rule and terms, a refusal's consequences, the joining general's loyalty,
// and the player's offer with its announcement, answered through the message window's state.
#include "update/rounin_sikan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/test_display.h"
#include "update/kousin_busyo.h"
#include "update/kousin_mes.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

// An absent masterless general out of service.
busho& Ronin(int16_t general) {
    busho& b = Fixture_General(general, DAIMYOUK_NONE, BUSHOG_NONE, MIBUN_RONIN);
    b.absent = 1;
    b.wait_count = 0;
    b.loyalty = 50;
    b.loyalty_ceiling = 60;
    return b;
}

// A state whose first `n` draws pass the test.
template <typename Test>
uint32_t Find(int n, Test test) {
    const uint32_t state = Fixture_Ransuu_Sagasu(n, test);
    EXPECT_NE(state, 0u);
    return state;
}

void Name(int16_t general, const char* family, const char* given) {
    busho& b = busho_table[general];
    std::memset(b.family_name, 0, BUSHO_NAME_LEN);
    std::memset(b.given_name, 0, BUSHO_NAME_LEN);
    std::memcpy(b.family_name, family, std::strlen(family));
    std::memcpy(b.given_name, given, std::strlen(given));
}

// A general of the house with the ability total given (abilities as even as the total allows).
busho& Able(int16_t general, int8_t house, int total) {
    busho& b = Fixture_General(general, house);
    b.rank = 0;
    b.valour = static_cast<uint8_t>(total / 4 + (total % 4 > 0));
    b.leadership = static_cast<uint8_t>(total / 4 + (total % 4 > 1));
    b.strategy = static_cast<uint8_t>(total / 4 + (total % 4 > 2));
    b.politics = static_cast<uint8_t>(total / 4);
    return b;
}

class RouninSikanTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        Kousin_Jiken_Reset(busyo_jiken);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.sub_state = 0;
        sys_joutai.news_pause = 0;
        sys_joutai.player_house = 1;
        // The player's house 1 (head 1, main castle 0 in province 0).
        Fixture_Province(0, 0, 2);
        Fixture_House(1, 1, 0);
        Fixture_Castle(0, 0, 1, 1);
        busho& head = Fixture_General(1, 1, BUSHOG_NONE, MIBUN_TOUSYU);
        head.serving_castle = 0;
    }
    void TearDown() override { plat::headless::reset(); }

    // Runs the sub-step a frame at a time (answering its questions with `answer`) until it
    // finishes; the texts of the messages shown.
    static std::vector<std::string> Run(uint8_t answer = MES_KOTAE_HAI, int limit = 2000) {
        std::vector<std::string> texts;
        uint32_t started = busyo_jiken.timer.start_ms;
        for (int n = 0; n < limit; ++n) {
            if (sys_joutai.meirei_bangou == MES_STEP_YESNO) {
                // The announcement passes with a click after its first 500 ms; then the answer.
                sys_joutai.news_pause = 1;
                mes_joutai.answer = answer;
            }
            const uint8_t done = Kousin_Busyo_Sikan_Run();
            if (busyo_jiken.timer.start_ms != started)
                texts.push_back(kousin_mes);
            started = busyo_jiken.timer.start_ms;
            plat::headless::advance_ms(100);
            if (done == 1)
                return texts;
        }
        ADD_FAILURE() << "the sub-step did not finish";
        return texts;
    }
};

// Who is considered: absent masterless generals, healthy, not waiting, each with one draw (25 %)
// after those tests; where each turns by his ties.
TEST_F(RouninSikanTest, Candidates) {
    Fixture_House(2, 20, 1);
    Fixture_Castle(1, 0, 2, 20);
    Fixture_General(20, 2, BUSHOG_NONE, MIBUN_TOUSYU);
    Fixture_Group(7, BUSHOG_UNUSED, DAIMYOUK_NONE, BUSHO_NONE);
    Fixture_Group(8, BUSHOG_UNUSED, DAIMYOUK_NONE, BUSHO_NONE).wait_count2 = 3;
    Fixture_Group(9, BUSHOG_LORD, 2, 20);
    // Not considered, no draw: active, ill, not appeared, dead, clan waiting, waiting.
    Fixture_General(100, DAIMYOUK_NONE);
    Ronin(101).illness = 1;
    Ronin(102).appeared = 0;
    Ronin(103).dead = 1;
    Ronin(104).allegiance_group = 8;
    Ronin(105).wait_count = 2;
    Ronin(2959).allegiance_house = 1;
    // Considered: house of origin, clan, kinsman, province, none of them, a clan serving another
    // house, a house of origin that holds no castle.
    Ronin(110).allegiance_house = 2;
    Ronin(111).allegiance_group = 7;
    Ronin(112).related_general = 20;
    Ronin(113).stay_province = 4;
    Ronin(114);
    busho& other_clan = Ronin(115);
    other_clan.allegiance_house = 1;
    other_clan.allegiance_group = 9;
    Ronin(116).allegiance_house = 3;
    Fixture_House(3, BUSHO_NONE, BUSHO_NONE);
    kousin_sinkou.siro_nasi_list[0] = 3;
    // Each of the seven considered draws once, and every draw passes.
    const uint32_t state = Find(7, [](const int* d) {
        for (int i = 0; i < 7; ++i) {
            if (d[i] % 100 >= 25)
                return false;
        }
        return true;
    });
    plat::rand_set_state(state);
    const int16_t n = Rounin_SikanKouho_Make(sikan_kouho);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 7);
    ASSERT_EQ(n, 4);
    struct kouho {
        int16_t general;
        uint8_t kind, welcome;
    };
    const kouho expected[] = {{110, SIKAN_SYUSSIN_DAIMYOUK, 1},
                              {111, SIKAN_SYUSSIN_GROUP, 0},
                              {112, SIKAN_KETUEN, 0},
                              {113, SIKAN_ZAIKOKU, 0}};
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(sikan_kouho[i].general, expected[i].general) << i;
        EXPECT_EQ(sikan_kouho[i].kind, expected[i].kind) << i;
        EXPECT_EQ(sikan_kouho[i].welcome, expected[i].welcome) << i;
    }
    EXPECT_EQ(sikan_kouho[n].general, BUSHO_NONE);
    // A draw of 25 passes him over.
    plat::rand_set_state(Find(1, [](const int* d) { return d[0] % 100 == 25; }));
    for (int16_t g = 111; g <= 116; ++g)
        busho_table[g].absent = 0;
    EXPECT_EQ(Rounin_SikanKouho_Make(sikan_kouho), 0);
}

// A general of a special kind turns to the temple sect alone: dead when it is extinct, passed over
// while it holds no castle, else headed there and welcome.
TEST_F(RouninSikanTest, SpecialKindsSeekTheTempleSect) {
    busho& b = Ronin(100);
    b.fixed_class = 3;
    const uint32_t state = Find(1, [](const int* d) { return d[0] % 100 < 25; });
    plat::rand_set_state(state);
    EXPECT_EQ(Rounin_SikanKouho_Make(sikan_kouho), 0);
    EXPECT_EQ(b.dead, 1);

    b.dead = 0;
    Fixture_House(DAIMYOUK_JISYA, BUSHO_NONE, BUSHO_NONE);
    kousin_sinkou.siro_nasi_list[0] = DAIMYOUK_JISYA;
    plat::rand_set_state(state);
    EXPECT_EQ(Rounin_SikanKouho_Make(sikan_kouho), 0);
    EXPECT_EQ(b.dead, 0);

    kousin_sinkou.siro_nasi_list[0] = 255;
    plat::rand_set_state(state);
    ASSERT_EQ(Rounin_SikanKouho_Make(sikan_kouho), 1);
    EXPECT_EQ(sikan_kouho[0].kind, SIKAN_SYUSSIN_DAIMYOUK);
    EXPECT_EQ(sikan_kouho[0].welcome, 1);
    EXPECT_EQ(b.allegiance_house, DAIMYOUK_JISYA);
}

// Whether a computer house hires: short of records (fewer than half its castles plus 1) anyone;
// with as many records as castles one above its average; with fewer, one eighty times its average,
// or one whose clan has a living member above it.
TEST_F(RouninSikanTest, ComputerHouseHiring) {
    struct touyou_case {
        const char* name;
        int castles;
        int records;  // of total 100 each, but one of total `last`
        int last;
        int candidate;  // his ability total
        bool clan_member_above;
        bool hires;
    };
    const touyou_case cases[] = {
        {"10 castles, 5 records", 10, 5, 100, 0, false, true},
        {"as many records: above the average", 4, 4, 100, 101, false, true},
        {"as many records: at the average", 4, 4, 100, 100, false, false},
        {"fewer records: twice the average", 20, 15, 100, 200, false, false},
        {"fewer records: a clan member above", 20, 15, 100, 10, true, true},
        // 14 records of 0 and one of 2: the average 2/15, eighty times it 10.67.
        {"fewer records: eighty times", 20, 15, 2, 11, false, true},
        {"fewer records: not eighty times", 20, 15, 2, 10, false, false},
    };
    for (const touyou_case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_World_Reset();
        Fixture_House(2, BUSHO_NONE, BUSHO_NONE);
        for (int i = 0; i < c.castles; ++i)
            Fixture_Castle(static_cast<int16_t>(i), 0, 2);
        const bool small = c.last != 100;
        for (int i = 0; i < c.records; ++i)
            Able(static_cast<int16_t>(i), 2, small ? (i == c.records - 1 ? c.last : 0) : 100);
        // Only a clan's general has the clan test; he counts among its living members himself.
        busho& candidate = Able(500, DAIMYOUK_NONE, c.candidate);
        if (c.clan_member_above) {
            candidate.allegiance_group = 9;
            Able(501, DAIMYOUK_NONE, 101).allegiance_group = 9;
        }
        EXPECT_EQ(Daimyouk_Touyou_Hantei(2, 500), c.hires);
    }
}

// A refused general of the province moves to one the refusing house does not rule and waits 12 to
// 24 turns; the second province is drawn only when the first is that house's; when both are, he
// gives up the samurai life, and the player is told even for a computer house.
TEST_F(RouninSikanTest, RefusedInTheProvince) {
    for (kuni& k : kuni_table)
        k.dominant_house = 2;
    kuni_table[9].dominant_house = 1;
    struct idou_case {
        int first, second;  // draws modulo 65 (-1: not drawn)
        int wait;           // the wait's draw modulo 13
        bool moves;
    };
    for (const idou_case& c :
         {idou_case{9, -1, 0, true}, idou_case{3, 9, 12, true}, idou_case{3, 4, -1, false}}) {
        SCOPED_TRACE(testing::Message() << c.first << " " << c.second);
        busho& b = Ronin(100);
        b.stay_province = 5;
        const idou_case k = c;
        const uint32_t state = Find(3, [k](const int* d) {
            return d[0] % 65 == k.first &&
                   (k.second < 0 ? d[1] % 13 == k.wait
                                 : d[1] % 65 == k.second && (k.wait < 0 || d[2] % 13 == k.wait));
        });
        plat::rand_set_state(state);
        EXPECT_EQ(Rounin_Tagoku_Idou(2, 100), c.moves);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.moves ? (c.second < 0 ? 2 : 3) : 2);
        EXPECT_EQ(b.dead, c.moves ? 0 : 1);
        if (c.moves) {
            EXPECT_EQ(b.stay_province, 9);
            EXPECT_EQ(b.wait_count, 12 + c.wait);
        }
    }

    // The step: house 2 owns the only castle of his province and turns him away (it has more
    // records than castles, all abler than him); both draws fall on its provinces.
    busho& b = Ronin(100);
    b.stay_province = 5;
    Name(100, "浪人", "某");
    Fixture_Province(5, 10, 11);
    Fixture_House(2, 20, 10);
    Fixture_Castle(10, 5, 2, 20);
    Able(20, 2, 200).mibun = MIBUN_TOUSYU;
    Able(21, 2, 200);
    // Considered (25 %), the castle (weight 3 of 3), two provinces of house 2, the calling.
    const uint32_t state =
        Find(4, [](const int* d) { return d[0] % 100 < 25 && d[2] % 65 != 9 && d[3] % 65 != 9; });
    plat::rand_set_state(state);
    const std::vector<std::string> texts = Run();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("浪人 某は、武士を捨てて", 0), 0u) << texts[0];
    EXPECT_EQ(b.dead, 1);
}

// A refused clan leader: his clan's value toward the house falls to 0 and it lies dormant 12 to 24
// turns.
TEST_F(RouninSikanTest, RefusedClan) {
    Fixture_House(2, 20, 10);
    Fixture_Castle(10, 0, 2, 20);
    Fixture_Strength(10, 1'000);  // the strongest house the clan has not turned down
    Able(20, 2, 200).mibun = MIBUN_TOUSYU;
    Able(21, 2, 200);
    Fixture_Group(7, BUSHOG_UNUSED, DAIMYOUK_NONE, 100);
    Fixture_GroupSlot(7, 2, 0, 40);
    busho& b = Ronin(100);
    b.allegiance_group = 7;
    b.group = BUSHOG_NONE;
    // Considered; the dormancy draw 5.
    const uint32_t state = Find(2, [](const int* d) { return d[0] % 100 < 25 && d[1] % 13 == 5; });
    plat::rand_set_state(state);
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(bushog_table[7].house_slots[0].house, 2);
    EXPECT_EQ(bushog_table[7].house_slots[0].value1, 0);
    EXPECT_EQ(bushog_table[7].wait_count2, 17);
    EXPECT_EQ(b.absent, 1);
}

// A general whose kinsman is an heir or a captain stays absent; one whose kinsman heads a house
// is taken in by it.
TEST_F(RouninSikanTest, Kinsmen) {
    Fixture_House(2, 20, 10);
    Fixture_Castle(10, 0, 2, 20);
    Fixture_General(20, 2, BUSHOG_NONE, MIBUN_TOUSYU).residence = 10;
    Fixture_General(21, 2, BUSHOG_NONE, MIBUN_YOTUGI);
    Fixture_General(22, 2);
    for (int16_t kin : {21, 22, 20}) {
        SCOPED_TRACE(kin);
        busho& b = Ronin(100);
        b.related_general = kin;
        plat::rand_set_state(Find(1, [](const int* d) { return d[0] % 100 < 25; }));
        Kousin_Jiken_Reset(busyo_jiken);
        sys_joutai.meirei_bangou = 0;
        EXPECT_TRUE(Run().empty());
        EXPECT_EQ(b.absent, kin == 20 ? 0 : 1);
        EXPECT_EQ(b.house, kin == 20 ? 2 : DAIMYOUK_NONE);
    }
    EXPECT_EQ(busho_table[100].serving_castle, 10);
    EXPECT_EQ(busho_table[20].attached[0], 100);
    EXPECT_EQ(busho_table[100].attached_to, 20);
}

// A general joining a house whose loyalty is below its target: the target rises by a draw of 0 to
// 20 and the loyalty meets it.
TEST_F(RouninSikanTest, JoiningLoyalty) {
    for (const int d : {0, 20}) {
        busho& b = Ronin(100);
        b.allegiance_house = 1;
        sikan_kouho_rec e = SIKAN_KOUHO_AKI;
        e.general = 100;
        e.kind = SIKAN_SYUSSIN_DAIMYOUK;
        e.house = 1;
        e.welcome = 1;
        plat::rand_set_state(Find(1, [d](const int* x) { return x[0] % 21 == d; }));
        Rounin_Sikan_Exec(e, MES_KOTAE_HAI);
        EXPECT_EQ(b.loyalty_ceiling, 60 + d);
        EXPECT_EQ(b.loyalty, 60 + d);
        EXPECT_EQ(b.house, 1);
        EXPECT_EQ(b.serving_castle, 0);
        EXPECT_EQ(b.absent, 0);
        EXPECT_EQ(b.mibun, MIBUN_SAMURAI);
    }
}

// The terms a computer house hires on: loyalty below 120 raised by 120 up to a target of at least
// 120 (120 + a draw of 0 to 25 when lower); a stipend above 10,000 cut to 10,000 less 0 to 5
// thousands.
TEST_F(RouninSikanTest, HiringTerms) {
    struct tyousei_case {
        uint8_t loyalty, target;
        int32_t stipend;
        int d, s;  // the draws modulo 26 and modulo 6 (-1 none)
        uint8_t loyalty_after, target_after;
        int32_t stipend_after;
    };
    const tyousei_case cases[] = {
        {30, 100, 12'000, 25, 5, 145, 145, 5'000},
        {30, 100, 12'000, 0, 0, 120, 120, 10'000},
        {30, 200, 10'000, 7, -1, 150, 200, 10'000},
        {120, 50, 10'001, -1, 3, 120, 50, 7'000},
    };
    for (const tyousei_case& c : cases) {
        busho& b = Fixture_General(100, 2);
        b.loyalty = c.loyalty;
        b.loyalty_ceiling = c.target;
        b.stipend = c.stipend;
        const tyousei_case k = c;
        const uint32_t state = Find(2, [k](const int* x) {
            if (k.d < 0)
                return x[0] % 6 == k.s;
            return x[0] % 26 == k.d && (k.s < 0 || x[1] % 6 == k.s);
        });
        plat::rand_set_state(state);
        Busyo_Tyuusei_Houroku_Tyousei(100);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), (c.d >= 0) + (c.s >= 0));
        EXPECT_EQ(b.loyalty, c.loyalty_after);
        EXPECT_EQ(b.loyalty_ceiling, c.target_after);
        EXPECT_EQ(b.stipend, c.stipend_after);
    }
}

// The castle of a masterless general's province, drawn by weight: 3 owned, 2 a local clan's, 1
// otherwise; a province without castles offers none and draws nothing.
TEST_F(RouninSikanTest, CastleOfTheProvince) {
    busho& b = Ronin(100);
    b.stay_province = 6;
    plat::rand_set_state(31);
    EXPECT_EQ(Kuni_RouninSiro_Sentaku(100), SIRO_NONE);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(31), 0);
    Fixture_Province(6, 60, 63);
    Fixture_Castle(60, 6, DAIMYOUK_NONE);
    Fixture_Group(4, BUSHOG_GOUZOKU, DAIMYOUK_NONE, BUSHO_NONE);
    Fixture_Castle(61, 6, DAIMYOUK_NONE, BUSHO_NONE, 4);
    Fixture_Castle(62, 6, 1);
    const int16_t expected[] = {60, 61, 61, 62, 62, 62};
    for (int d = 0; d < 6; ++d) {
        plat::rand_set_state(Find(1, [d](const int* x) { return x[0] % 6 == d; }));
        EXPECT_EQ(Kuni_RouninSiro_Sentaku(100), expected[d]) << d;
    }
}

// The player's house of origin takes him in without a question and announces him; an heir of it
// as an heir.
TEST_F(RouninSikanTest, BackToThePlayersHouse) {
    busho& b = Ronin(100);
    b.allegiance_house = 1;
    Name(100, "真田", "幸村");
    busho& heir = Ronin(101);
    heir.allegiance_house = 1;
    Name(101, "武田", "勝頼");
    Fixture_Heir(1, 101);
    heir.house = DAIMYOUK_NONE;
    plat::rand_set_state(Find(2, [](const int* d) { return d[0] % 100 < 25 && d[1] % 100 < 25; }));
    const std::vector<std::string> texts = Run();
    EXPECT_EQ(texts, (std::vector<std::string>{"真田 幸村は、当家に仕官しました",
                                               "世継ぎの武田 勝頼が当家に登場しました"}));
    EXPECT_EQ(b.house, 1);
    EXPECT_EQ(b.mibun, MIBUN_SAMURAI);
    EXPECT_EQ(heir.house, 1);
    EXPECT_EQ(heir.mibun, MIBUN_YOTUGI);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

// The player is offered generals of his province: the announcement ignores clicks for 500 ms and
// passes at a click after them; the second offer of the turn shows the profile at once. Yes takes
// him on his own terms; No sends him to another province to wait.
TEST_F(RouninSikanTest, ThePlayersOffer) {
    for (int16_t g : {100, 101}) {
        busho& b = Ronin(g);
        b.stay_province = 0;
        b.stipend = 50'000;
    }
    Name(100, "浪人", "甲");
    Name(101, "浪人", "乙");
    // Both considered; each draws the player's castle (weight 3 of 4), the first his loyalty between.
    plat::rand_set_state(Find(
        5, [](const int* d) { return d[0] % 100 < 25 && d[1] % 100 < 25 && d[2] % 4 < 3 && d[4] % 4 < 3; }));
    EXPECT_EQ(Kousin_Busyo_Sikan_Run(), 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_YESNO);
    EXPECT_EQ(sys_joutai.news_pause, 0);
    // A click within 500 ms does not pass the announcement.
    plat::headless::advance_ms(400);
    sys_joutai.news_pause = 1;
    mes_joutai.answer = MES_KOTAE_HAI;
    EXPECT_EQ(Kousin_Busyo_Sikan_Run(), 0);
    EXPECT_EQ(sys_joutai.news_pause, 0);
    EXPECT_EQ(busho_table[100].house, DAIMYOUK_NONE);
    // After it, the click passes it; the profile's Yes then takes him.
    plat::headless::advance_ms(200);
    sys_joutai.news_pause = 1;
    EXPECT_EQ(Kousin_Busyo_Sikan_Run(), 0);
    EXPECT_EQ(mes_joutai.answer, MES_KOTAE_NASI);
    mes_joutai.answer = MES_KOTAE_HAI;
    EXPECT_EQ(Kousin_Busyo_Sikan_Run(), 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_JIKAN);
    sys_joutai.news_pause = 0;
    for (int n = 0; n < 10 && sys_joutai.meirei_bangou != MES_STEP_YESNO; ++n) {
        Kousin_Busyo_Sikan_Run();
        plat::headless::advance_ms(32);
    }
    const busho& b = busho_table[100];
    EXPECT_EQ(b.house, 1);
    EXPECT_EQ(b.serving_castle, 0);
    EXPECT_EQ(b.stipend, 50'000);  // his own terms
    EXPECT_EQ(b.absent, 0);
    EXPECT_STREQ(kousin_mes, "浪人 甲は、当家に仕官しました");
    // The second offer: the profile at once, answered No in the same frame.
    ASSERT_EQ(sys_joutai.meirei_bangou, MES_STEP_YESNO);
    mes_joutai.answer = MES_KOTAE_IIE;
    sys_joutai.news_pause = 0;
    const uint32_t before = plat::rand_state();
    EXPECT_EQ(Kousin_Busyo_Sikan_Run(), 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_JIKAN);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 2);  // a province of no house, the wait
    const busho& turned = busho_table[101];
    EXPECT_GE(turned.wait_count, 12);
    EXPECT_LE(turned.wait_count, 24);
    plat::headless::advance_ms(32);
    Kousin_Busyo_Sikan_Run();
    EXPECT_STREQ(kousin_mes, "浪人 乙は、他国に去りました");
    EXPECT_EQ(turned.absent, 1);
    EXPECT_EQ(turned.house, DAIMYOUK_NONE);
}

}  // namespace
