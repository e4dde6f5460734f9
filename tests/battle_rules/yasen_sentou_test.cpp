// The blows of the field battle: the strength of a unit and the gun factor of the year, one
// exchange of close combat or of gun fire with its losses, strains and flags, the rout and death
// rolls, and the report lines and fates of routed and fallen units.
#include "battle_rules/yasen_sentou.h"

#include <string>
#include <utility>
#include <vector>

#include "battle_rules/yasen_rule_calls.h"
#include "core/busho.h"
#include "core/sys.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"

namespace {

std::vector<std::pair<int, int>> unmei_calls;

class SentouTest : public KassenWorld {
protected:
    // A (general 30) and B (general 40): the attacker and the target of the exchanges.
    static constexpr int16_t kA = 30;
    static constexpr int16_t kB = 40;

    void SetUp() override {
        KassenWorld::SetUp();
        sys.year = 1600;
        unmei_calls.clear();
        yasen_rule_calls.busyo_unmei = [](int f, int unit) { unmei_calls.emplace_back(f, unit); };
        General(kA, kJike, "織田", "信長", 50, 80, 60, 300);
        General(kB, kTeki, "今川", "義元", 40, 10, 10, 0);
    }
    void TearDown() override {
        yasen_rule_calls = yasen_rule_calls_start;
        KassenWorld::TearDown();
    }

    static busho& General(int16_t g, int8_t house, const char* family, const char* given, uint8_t valour,
                          uint8_t intellect, uint8_t leadership, uint16_t guns) {
        busho& b = Fixture_General(g, house);
        std::strncpy(b.family_name, family, BUSHO_NAME_LEN);
        std::strncpy(b.given_name, given, BUSHO_NAME_LEN);
        b.valour = valour;
        b.strategy = intellect;
        b.leadership = leadership;
        b.guns = guns;
        b.life_span = 60;
        return b;
    }
    // A: side `side`, unit 0 at row 2, column 5: strength 1,000, 1,500 soldiers, quality 60,
    // morale 100, fatigue 10.
    static kassen_butai& Butai_A(int side = 0, uint8_t row = 2, uint8_t column = 5) {
        kassen_butai& a = Fixture_Butai(side, 0, kA, row, column, 1500);
        a.sentou_heisuu = 1000;
        a.hinsitu = 60;
        a.siki = 100;
        a.hirou = 10;
        return a;
    }
    // B: unit 0 of the other side at row 2, column 4: strength 2,000, 3,000 soldiers, quality 50,
    // morale 80, fatigue 0.
    static kassen_butai& Butai_B(int side = 1, uint8_t row = 2, uint8_t column = 4) {
        kassen_butai& b = Fixture_Butai(side, 0, kB, row, column, 3000);
        b.sentou_heisuu = 2000;
        b.hinsitu = 50;
        b.siki = 80;
        return b;
    }
    static void Masu(const kassen_butai& u, uint8_t cell) { *Kassen_Masu_Ptr(u.map_y, u.map_x) = cell; }
};

struct Sonsitu {
    int heisuu;
    int sentou;
    int hirou;
};

void Expect_Butai(const kassen_butai& u, Sonsitu s, const std::string& what) {
    EXPECT_EQ(u.heisuu, s.heisuu) << what;
    EXPECT_EQ(u.sentou_heisuu, s.sentou) << what;
    EXPECT_EQ(u.hirou, s.hirou) << what;
}

// One exchange of each kind from the same two units, with every draw of 50 (or 0): losses,
// strains, the struck and acted flags, the record's hit flag where a strain reaches 50 and the
// tired flags where half the morale falls below the fatigue.
TEST_F(SentouTest, ExchangeOutcomes) {
    enum Order { kKougeki, kTotugeki, kSyageki };
    struct Case {
        const char* name;
        Order order;
        uint8_t cell_a, cell_b;
        int draw;
        uint8_t haiti_a;
        Sonsitu b, a;
        int hidan, tired_a, tired_b;
        bool b_haisou;
    } const cases[] = {
        {"attack", kKougeki, 3, 3, 50, 0, {2850, 1700, 20}, {1330, 660, 55}, 0, 1, 0, false},
        {"attack uphill", kKougeki, 3, 4, 50, 0, {2880, 1760, 16}, {1364, 728, 46}, 0, 0, 0, false},
        {"attack downhill", kKougeki, 4, 3, 50, 0, {2820, 1640, 24}, {1296, 592, 64}, 1, 1, 0, false},
        {"attack, draws 0", kKougeki, 3, 3, 0, 0, {2925, 1850, 10}, {1415, 830, 32}, 0, 0, 0, false},
        {"attack by a detached unit",
         kKougeki,
         3,
         3,
         50,
         3,
         {2850, 1700, 20},
         {1500, 1000, 10},
         0,
         0,
         0,
         false},
        {"charge", kTotugeki, 3, 3, 50, 0, {2775, 1550, 30}, {1245, 490, 78}, 1, 1, 0, false},
        {"gun fire", kSyageki, 3, 3, 50, 0, {1706, 10, 52}, {1500, 1000, 10}, 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        kassen_butai& a = Butai_A();
        a.haiti_kind = c.haiti_a;
        kassen_butai& b = Butai_B();
        Masu(a, c.cell_a);
        Masu(b, c.cell_b);
        const int d = c.draw;
        std::vector<int> draws;
        switch (c.order) {
            case kKougeki:
                draws = c.haiti_a == 0 ? std::vector<int>{d, d, d, d, 0, 0} : std::vector<int>{d, d, 0, 0};
                break;
            case kTotugeki:
                draws = {d, d, d, d, 0, 0};
                break;
            case kSyageki:
                // r1, r2, B's gun loss, B's rout and life-span draws, A's rout draw.
                draws = {d, d, 0, 479, 1, 699};
                break;
        }
        {
            ScriptedDraws scripted(draws);
            if (c.order == kKougeki)
                Yasen_Kougeki(0, 0, 0);
            else if (c.order == kTotugeki)
                Yasen_Totugeki(0, 0, 0);
            else
                Yasen_Syageki(0, 0, 0);
        }
        Expect_Butai(b, c.b, std::string(c.name) + ": B");
        Expect_Butai(a, c.a, std::string(c.name) + ": A");
        EXPECT_EQ(b.hit_flag, 1) << c.name;
        EXPECT_EQ(a.turn_joutai, 1) << c.name;
        EXPECT_EQ(kassen.hidan, c.hidan) << c.name;
        EXPECT_EQ(a.tired_flag, c.tired_a) << c.name;
        EXPECT_EQ(b.tired_flag, c.tired_b) << c.name;
        EXPECT_EQ(b.haisou, c.b_haisou ? 1 : 0) << c.name;
        EXPECT_EQ(a.haisou, 0) << c.name;
        EXPECT_EQ(busho_table[kA].guns, 300) << c.name;
        if (c.b_haisou) {
            EXPECT_EQ(b.map_x, 255);
            EXPECT_EQ(b.map_y, 255);
            EXPECT_EQ(busho_table[kB].life_span, 59);
            ASSERT_EQ(kassen.houkoku_kazu, 1);
            EXPECT_EQ(std::string(kassen.houkoku[0]), "今川義元が敗走致しました");
        } else {
            EXPECT_EQ(kassen.houkoku_kazu, 0) << c.name;
        }
    }
}

// A weak target (strength 100, 150 soldiers) is spent by an attack and routs; charged on a side
// of three units its general falls when the death draw is below (50 x 20) / 40 = 25. The lines
// name the general, with the honorific on side 0, and a split unit by its family name.
TEST_F(SentouTest, RoutAndFall) {
    struct Case {
        const char* name;
        int b_side;
        bool charge;
        int death_draw;
        bool split;
        const char* line;
        int unmei;  // the fate's first argument, -1 not called
    } const cases[] = {
        {"attacked", 1, false, -1, false, "今川義元が敗走致しました", -1},
        {"charged, 24", 1, true, 24, false, "今川義元、討ち死に！", 0},
        {"charged, 25", 1, true, 25, false, "今川義元が敗走致しました", -1},
        {"side 0 charged", 0, true, 24, false, "今川義元様、討ち死に！", 1},
        {"split unit charged", 1, true, 24, true, "今川寄騎衆が戦死致しました", 0},
        {"split unit attacked", 1, false, -1, true, "今川寄騎衆が敗走致しました", -1},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        unmei_calls.clear();
        const int a_side = 1 - c.b_side;
        Butai_A(a_side);
        kassen_butai& b = Butai_B(c.b_side);
        b.sentou_heisuu = 100;
        b.heisuu = b.heisuu_kaisi = 150;
        Fixture_Butai(c.b_side, 1, kA + 1, 3, 4);
        Fixture_Butai(c.b_side, 2, kA + 2, 4, 4);
        if (c.split) {
            kassen.rinji_butai[c.b_side] = 0;
            kassen.rinji_modori[c.b_side] = 1;
        }
        std::vector<int> draws{50, 50, 50, 50, 0, 1};
        if (c.charge)
            draws.push_back(c.death_draw);
        draws.push_back(0);
        {
            ScriptedDraws scripted(draws);
            if (c.charge)
                Yasen_Totugeki(0, 0, a_side);
            else
                Yasen_Kougeki(0, 0, a_side);
        }
        EXPECT_EQ(b.heisuu, 0) << c.name;
        EXPECT_EQ(b.sentou_heisuu, 10) << c.name;
        EXPECT_EQ(b.hirou, 255) << c.name;
        EXPECT_EQ(b.haisou, 1) << c.name;
        EXPECT_EQ(b.zenmetu, c.unmei >= 0 ? 1 : 0) << c.name;
        ASSERT_EQ(kassen.houkoku_kazu, 1) << c.name;
        EXPECT_EQ(std::string(kassen.houkoku[0]), c.line) << c.name;
        if (c.unmei >= 0) {
            ASSERT_EQ(unmei_calls.size(), 1u) << c.name;
            EXPECT_EQ(unmei_calls[0], std::make_pair(c.unmei, 0)) << c.name;
        } else {
            EXPECT_TRUE(unmei_calls.empty()) << c.name;
        }
    }
}

// A rout roll needs a loss at least as large as the strength left; the death roll comes only in
// a charge, after the unit routed, on a side of more than two units.
TEST_F(SentouTest, RoutAndDeathRolls) {
    struct Case {
        const char* name;
        int64_t loss;
        int kind;
        int units;
        std::vector<int> draws;  // B's, then A's
        int haisou, zenmetu;
    } const cases[] = {
        {"loss below the strength", 999, 0, 3, {0, 0}, 0, 0},
        {"loss equal, draw 99", 1000, 0, 3, {99, 0, 0}, 1, 0},
        {"loss equal, draw 100", 1000, 0, 3, {100, 0}, 0, 0},
        {"charge, routed", 1000, 1, 3, {0, 0, 0, 0}, 1, 1},
        {"charge, side of two", 1000, 1, 2, {0, 0, 0, 0}, 1, 0},
        {"charge, not routed", 999, 1, 3, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        Butai_A();
        kassen_butai& b = Butai_B();
        b.sentou_heisuu = 1000;
        for (int u = 1; u < c.units; ++u)
            Fixture_Butai(1, u, kA + u, 3, 4);
        {
            ScriptedDraws scripted(c.draws);
            Yasen_Haisou_Hantei(0, 0, 1, c.loss, 0, c.kind);
        }
        EXPECT_EQ(b.haisou, c.haisou) << c.name;
        EXPECT_EQ(b.zenmetu, c.zenmetu) << c.name;
        EXPECT_EQ(b.map_x, c.haisou == 1 ? 255 : 2) << c.name;
    }
    // A unit with no strength left is never routed by the roll, though its draw is made; the
    // spent-unit rule routs it.
    Kassen_Clear();
    Butai_A();
    kassen_butai& b = Butai_B();
    b.sentou_heisuu = 0;
    {
        ScriptedDraws scripted({0, 0});
        Yasen_Haisou_Hantei(0, 0, 1, 5000, 0, 0);
    }
    EXPECT_EQ(b.haisou, 0);
    Yasen_Kaimetu_Hantei(0, 1);
    EXPECT_EQ(b.haisou, 1);
    EXPECT_EQ(b.map_x, 255);
}

// Strength by kind: close combat, charge and gun fire with the year's gun factor halved for a
// split pair; the multiplier 3 - (tired + rapid advance) + spirited turns; 0 when fatigue eats
// quality, morale and valour; and the eras.
TEST_F(SentouTest, StrengthAndEra) {
    struct Case {
        const char* name;
        int kind;
        int8_t boost;
        uint8_t tired, rapid, hirou;
        int year;
        bool split;
        double strength;
    } const cases[] = {
        {"close combat", 0, 0, 0, 0, 10, 1600, false, 600000},
        {"charge", 1, 0, 0, 0, 10, 1600, false, 900000},
        {"gun fire 1600", 2, 0, 0, 0, 10, 1600, false, 300.0 * 230 * 50 * 3},
        {"gun fire of a split unit", 2, 0, 0, 0, 10, 1600, true, 300.0 * 230 * 25 * 3},
        {"gun fire 1650", 2, 0, 0, 0, 10, 1650, false, 0},
        {"spirited 4", 0, 4, 0, 0, 10, 1600, false, 200000.0 * 7},
        {"tired after a rapid advance", 0, 0, 1, 1, 10, 1600, false, 200000},
        {"spent by fatigue", 0, 0, 0, 0, 211, 1600, false, 0},
        {"fatigue equal", 0, 0, 0, 0, 210, 1600, false, 0},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        sys.year = static_cast<uint16_t>(c.year);
        kassen_butai& a = Butai_A();
        a.boost = c.boost;
        a.tired_flag = c.tired;
        a.rapid_advance = c.rapid;
        a.hirou = c.hirou;
        Fixture_Butai(0, 1, kA, 3, 5);
        if (c.split) {
            kassen.rinji_butai[0] = 0;
            kassen.rinji_modori[0] = 1;
        }
        EXPECT_DOUBLE_EQ(Yasen_Butai_Kougekiryoku_Get(0, 0, c.kind), c.strength) << c.name;
    }
    // Past 1650 the square rises again, as the rule is written.
    const std::pair<int, int> factors[] = {{1550, 200}, {1570, 128}, {1585, 84},
                                           {1600, 50},  {1650, 0},   {1700, 50}};
    for (const auto& [year, f] : factors)
        EXPECT_EQ(Yasen_TeppouNendai_Keisuu(year), f) << year;
    const std::pair<int, int> eras[] = {{1569, 3}, {1570, 4}, {1584, 4}, {1585, 5}};
    for (const auto& [year, era] : eras)
        EXPECT_EQ(Nendai_Kubun_Get(year), era) << year;
}

// The split pair counts only while the side has both halves.
TEST_F(SentouTest, SplitPair) {
    kassen.rinji_butai[1] = 2;
    kassen.rinji_modori[1] = 0;
    EXPECT_EQ(Yasen_BunkatuButai_Check(1, 2), 1);
    EXPECT_EQ(Yasen_BunkatuButai_Check(1, 0), 1);
    EXPECT_EQ(Yasen_BunkatuButai_Check(1, 1), 0);
    EXPECT_EQ(Yasen_BunkatuButai_Check(0, 2), 0);
    kassen.rinji_modori[1] = -1;
    EXPECT_EQ(Yasen_BunkatuButai_Check(1, 2), 0);
}

// The range term of gun fire (the side-0 unit's place less the side-1 unit's): a distance of 2 or
// more leaves the fire as it is, 1 scales it by 1.0 and 0 by 1.1; a row apart counts 1 either
// way. A gun fire in 1650 does nothing.
TEST_F(SentouTest, FireRange) {
    struct Case {
        uint8_t b_row, b_column;
        int year;
        int heisuu;
    } const cases[] = {
        {2, 4, 1600, 1706}, {2, 3, 1600, 1706}, {2, 5, 1600, 1576},
        {3, 4, 1600, 1706}, {1, 5, 1600, 1706}, {2, 4, 1650, 3000},
    };
    for (const Case& c : cases) {
        Kassen_Clear();
        sys.year = static_cast<uint16_t>(c.year);
        kassen_butai& a = Butai_A();
        kassen_butai& b = Butai_B(1, c.b_row, c.b_column);
        const bool routs = c.heisuu < 3000;
        {
            ScriptedDraws scripted(routs ? std::vector<int>{50, 50, 0, 0, 0, 0}
                                         : std::vector<int>{50, 50, 0, 0, 0});
            Yasen_Syageki(0, 0, 0);
        }
        EXPECT_EQ(b.heisuu, c.heisuu) << int{c.b_row} << "," << int{c.b_column} << " " << c.year;
        EXPECT_EQ(a.heisuu, 1500);
        EXPECT_EQ(a.turn_joutai, 1);
    }
}

// Return fire comes only from a target whose general has guns, at a shooter of the formation; a
// shooter outside it takes none but its general still loses guns. A split unit's general with a
// single gun keeps it and, on side 0, does not fire back at side 1. Guns lost are lost for good.
TEST_F(SentouTest, FireGuns) {
    // B with 100 guns: B loses (300 + 100) x 100 / 3,000 = 13, A then (87 + 300) x 100 / 3,000 = 12.
    for (const uint8_t haiti : {uint8_t{0}, uint8_t{2}}) {
        Kassen_Clear();
        busho_table[kA].guns = 300;
        busho_table[kB].guns = 100;
        kassen_butai& a = Butai_A();
        a.haiti_kind = haiti;
        Butai_B();
        {
            ScriptedDraws scripted(haiti == 0 ? std::vector<int>{50, 50, 50, 50, 50, 50, 0, 0}
                                              : std::vector<int>{50, 50, 50, 50, 0, 0});
            Yasen_Syageki(0, 0, 0);
        }
        EXPECT_EQ(busho_table[kB].guns, 87) << int{haiti};
        EXPECT_EQ(busho_table[kA].guns, 288) << int{haiti};
        if (haiti == 0)
            EXPECT_LT(a.heisuu, 1500);
        else
            EXPECT_EQ(a.heisuu, 1500);
    }
    // Side 1 fires at side 0's split unit whose general holds one gun.
    Kassen_Clear();
    busho_table[kA].guns = 1;
    busho_table[kB].guns = 300;
    kassen_butai& s0 = Butai_A(0, 2, 5);
    Fixture_Butai(0, 1, kA, 3, 5);
    kassen.rinji_butai[0] = 0;
    kassen.rinji_modori[0] = 1;
    kassen_butai& s1 = Butai_B(1, 2, 4);
    {
        // r1 to r4 (the target has a gun), its gun-loss draw, then the two rout draws.
        ScriptedDraws scripted({50, 50, 50, 50, 0, 499, 0});
        Yasen_Syageki(0, 0, 1);
    }
    EXPECT_EQ(busho_table[kA].guns, 1);
    EXPECT_EQ(busho_table[kB].guns, 300);
    EXPECT_EQ(s1.heisuu, 3000);
    EXPECT_LT(s0.heisuu, 1500);
}

// After an exchange no unit keeps more soldiers than it brought: such a count is set to 0.
TEST_F(SentouTest, SoldiersGuard) {
    Fixture_Butai(0, 0, kA, 2, 5, 100).heisuu = 101;
    Fixture_Butai(1, 3, kB, 2, 5, 100).heisuu = 100;
    Yasen_Heisuu_Seiri();
    EXPECT_EQ(kassen.side[0].butai[0].heisuu, 0);
    EXPECT_EQ(kassen.side[1].butai[3].heisuu, 100);
}

}  // namespace
