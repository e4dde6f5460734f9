// The target top-up of a computer house: its besieged castles, attackable neighbours, the temple
// sect's and unowned castles fill its empty target slots, weakest first.
#include "ai_plan/mokuhyou_hoju.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "ai_plan/sikou_syutujin.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kHouse = 1;
constexpr int8_t kOther = 2;  // a house without relation to the planner
constexpr int8_t kThird = 3;
constexpr int8_t kJisya = 101;
constexpr int16_t kR = KEIKAKU_SLOT_CLOSED;  // a reserved slot
constexpr int16_t N = SIRO_NONE;

using slots = std::array<int16_t, KEIKAKU_TARGET_SLOT_MAX>;

// Province 0 holds castles 0 to 9, province 1 castles 10 to 19, province 2 castles 20 to 29. The
// planner holds castles 0, 1 and 2; castle 0 borders 3 (house 2), 4 (house 2), 5 (the temple sect)
// and 6 (unowned); castle 1 borders 0; castle 2 borders 7 (unowned). No castle has a garrison or a
// general, so a castle's strength is 1000 for each castle of its owner, halved.
class MokuhyouHoju : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_Province(0, 0, 10);
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        for (int16_t c = 0; c < 30; ++c)
            Fixture_Castle(c, siro_table[c].province, DAIMYOUK_NONE);
        const int8_t owners[] = {kHouse, kHouse, kHouse, kOther, kOther, kJisya};
        for (int16_t c = 0; c < 6; ++c)
            siro_table[c].house = owners[c];
        Fixture_House(kHouse, BUSHO_NONE, 0);
        Fixture_House(kOther, BUSHO_NONE, 3);
        Fixture_House(kThird, BUSHO_NONE, SIRO_NONE);
        Fixture_House(kJisya, BUSHO_NONE, 5);
        for (int16_t c : {3, 4, 5, 6})
            Fixture_Link(0, c, 5);
        Fixture_Link(1, 0, 5);
        Fixture_Link(2, 7, 5);
        for (int8_t h : {kOther, kThird, kJisya})
            Fixture_Kankei(kHouse, h, KANKEI_NASI, KANKEI_NASI);
        daimyouk_table[kHouse].rank = 2;
        Slots_Set({N, N, N, N, N, N, N});
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    static void Slots_Set(const slots& t) {
        daimyouk_keikaku& k = daimyouk_table[kHouse].keikaku;
        std::copy(t.begin(), t.end(), k.target_castles);
        std::fill(std::begin(k.rally_castles), std::end(k.rally_castles), N);
    }
    static slots Targets() {
        slots s;
        std::copy_n(daimyouk_table[kHouse].keikaku.target_castles, s.size(), s.begin());
        return s;
    }
    static slots Rallies() {
        slots s;
        std::copy_n(daimyouk_table[kHouse].keikaku.rally_castles, s.size(), s.begin());
        return s;
    }
    static std::vector<int16_t> Junjo(std::vector<int16_t> candidates) {
        std::vector<int16_t> list(SIRO_LIST_MAX, N);
        std::copy(candidates.begin(), candidates.end(), list.begin());
        std::array<int16_t, kMokuhyouKouhoMax> out;
        Sikou_KouhoSiro_Junjo(siro_view(list.data(), SIRO_LIST_MAX), static_cast<int16_t>(candidates.size()),
                              out);
        std::vector<int16_t> v;
        for (int16_t c : out) {
            if (c != N)
                v.push_back(c);
        }
        return v;
    }
    static void Truce(int8_t a, int8_t b, uint8_t ab, uint8_t ba) {
        daimyouk_table[a].kankei[b].truce = ab;
        daimyouk_table[b].kankei[a].truce = ba;
    }
};

TEST_F(MokuhyouHoju, CandidatesRankWeakestFirstAndEqualsBothStay) {
    siro_table[8].house = kThird;  // house 3 holds one castle, house 2 two
    // Two of house 2 (equal), one of house 3 (weaker), one unowned (the weakest: 22 castles).
    EXPECT_EQ(Junjo({3, 8, 4}), (std::vector<int16_t>{8, 3, 4}));
    // A general at a castle doubles its value.
    Fixture_General(40, kOther).serving_castle = 3;
    EXPECT_EQ(Junjo({3, 4, 8}), (std::vector<int16_t>{8, 4, 3}));
    // At most seven are kept.
    EXPECT_EQ(Junjo({20, 21, 22, 23, 24, 25, 26, 27}).size(), 7u);
}

TEST_F(MokuhyouHoju, TheNeighbourListsLeaveOutClosedOwnAndRepeatedCastles) {
    std::vector<int16_t> own(SIRO_LIST_MAX), list(SIRO_LIST_MAX);
    ASSERT_EQ(Daimyouk_Siro_List(kHouse, siro_span(own.data(), SIRO_LIST_MAX)), 3);
    Fixture_Link(1, 3, 5);  // 3 again, from another own castle
    Fixture_Link(1, 11, 5);
    Fixture_Disaster(1);  // castle 11's province closed
    EXPECT_EQ(Daimyouk_RinsetuSiro_List(siro_view(own.data(), SIRO_LIST_MAX),
                                        siro_span(list.data(), SIRO_LIST_MAX)),
              5);
    EXPECT_EQ(std::vector<int16_t>(list.begin(), list.begin() + 6), (std::vector<int16_t>{3, 4, 5, 6, 7, N}));
    // By sea: castle 2 is a port in sea area 1 whose row reaches 20, 21 (closed to the sea), 22
    // (closed), 1 (own) and 3 (listed already).
    Fixture_Port(2, 1, 1);
    Fixture_SeaRoute(0, {2, 20, 21, 22, 1, 3});
    Fixture_Province(3, 30, 32);
    Fixture_Castle(21, 3, DAIMYOUK_NONE);
    kuni_table[3].sea_closed = 1;
    Fixture_Province(4, 32, 34);
    Fixture_Castle(22, 4, DAIMYOUK_NONE);
    kuni_table[4].closed = 1;
    const auto sea = [&] {
        std::vector<int16_t> l = list;
        const int16_t n = Daimyouk_KaijouSiro_List(kHouse, siro_view(own.data(), SIRO_LIST_MAX),
                                                   siro_span(l.data(), SIRO_LIST_MAX));
        return std::vector<int16_t>(l.begin(), l.begin() + n);
    };
    EXPECT_EQ(sea(), (std::vector<int16_t>{3, 4, 5, 6, 7}));  // no sea right
    Fixture_SeaAccess(1, kHouse);
    EXPECT_EQ(sea(), (std::vector<int16_t>{3, 4, 5, 6, 7, 20}));
}

TEST_F(MokuhyouHoju, WhichCastlesTheAttackMayTake) {
    Fixture_Group(30, 1, DAIMYOUK_NONE, BUSHO_NONE);
    Fixture_Group(31, 1, kOther, BUSHO_NONE);
    siro_table[6].group = 30;
    siro_table[7].group = 31;
    const struct {
        int16_t castle;
        int8_t kind;  // the planner's cell toward castle 3's owner
        uint8_t truce;
        int expected;
    } cases[] = {
        {3, KANKEI_NASI, 0, 1},      {3, KANKEI_NASI, 3, 0},  {3, KANKEI_KOUSEN, 9, 1},
        {3, KANKEI_SYUKUTEKI, 9, 1}, {3, KANKEI_FUSEN, 0, 0}, {3, KANKEI_DOUMEI, 0, 0},
        {6, KANKEI_NASI, 0, 1},      {7, KANKEI_NASI, 0, 0},  {8, KANKEI_NASI, 0, 0},
    };
    for (const auto& c : cases) {
        daimyouk_table[kHouse].kankei[kOther].kind = c.kind;
        daimyouk_table[kHouse].kankei[kOther].truce = c.truce;
        EXPECT_EQ(Sikou_Kougeki_Siro_Hantei(kHouse, c.castle), c.expected) << c.castle << " " << int{c.kind};
    }
    // The temple sect's castles, under a truce, are taken and the truce ends both ways.
    Truce(kHouse, kJisya, 4, 6);
    EXPECT_EQ(Sikou_Kougeki_Siro_Hantei(kHouse, 5), 1);
    EXPECT_EQ(daimyouk_table[kHouse].kankei[kJisya].truce, 0);
    EXPECT_EQ(daimyouk_table[kJisya].kankei[kHouse].truce, 0);
    Truce(kHouse, kJisya, 4, 6);
    EXPECT_EQ(Sikou_Jiin_Siro_Hantei(kHouse, 3), 0);
    EXPECT_EQ(daimyouk_table[kHouse].kankei[kJisya].truce, 4);
    EXPECT_EQ(Sikou_Jiin_Siro_Hantei(kHouse, 5), 1);
    EXPECT_EQ(daimyouk_table[kJisya].kankei[kHouse].truce, 0);
    EXPECT_EQ(Sikou_Musyu_Siro_Hantei(6), 1);
    EXPECT_EQ(Sikou_Musyu_Siro_Hantei(3), 0);
}

TEST_F(MokuhyouHoju, ABesiegedCastleWithAnOwnNeighbourIsDefendedFromIt) {
    siro_table[1].siege_fort_level = 5;
    siro_table[2].siege_fort_level = 5;  // borders no castle of the house
    Slots_Set({3, kR, N, kR, 4, N, kR});
    Sikou_Mokuhyou_Bouei(kHouse);
    EXPECT_EQ(Targets(), (slots{3, 1, N, N, 4, N, N}));
    EXPECT_EQ(Rallies(), (slots{N, 0, N, N, N, N, N}));
    EXPECT_EQ(Siro_JikaRinsetu_Get(kHouse, 1), 0);
    EXPECT_EQ(Siro_JikaRinsetu_Get(kHouse, 2), N);
    // Without a candidate the reserved slots stay.
    siro_table[1].siege_fort_level = 0;
    Slots_Set({3, kR, N, kR, 4, N, kR});
    Sikou_Mokuhyou_Bouei(kHouse);
    EXPECT_EQ(Targets(), (slots{3, kR, N, kR, 4, N, kR}));
}

TEST_F(MokuhyouHoju, TheAttackFreesReservedSlotsByRankAbilityAndKokudaka) {
    // No candidate: the slots freed read -1.
    for (int16_t c : {3, 4, 5, 6, 7})
        siro_table[c].house = kThird;
    daimyouk_table[kHouse].kankei[kThird].kind = KANKEI_DOUMEI;
    Fixture_General(50, kHouse);
    daimyouk_table[kHouse].head = 50;
    const struct {
        uint8_t rank;
        uint8_t ability;
        int32_t kokudaka;
        slots expected;
    } cases[] = {
        {2, 119, 100, {N, N, kR, kR, N, N, kR}},   {2, 119, 99, {N, kR, kR, kR, N, N, kR}},
        {2, 120, 0, {N, N, N, N, N, N, N}},        {4, 0, 0, {N, N, N, N, N, N, N}},
        {6, 200, 1000, {N, kR, kR, kR, N, N, kR}},
    };
    for (const auto& c : cases) {
        daimyouk_table[kHouse].rank = c.rank;
        busho_table[50].strategy = c.ability;
        daimyouk_table[kHouse].kokudaka_shown = c.kokudaka;
        Slots_Set({N, kR, kR, kR, N, N, kR});
        Sikou_Mokuhyou_Kougeki(kHouse);
        EXPECT_EQ(Targets(), c.expected) << int{c.rank} << " " << int{c.ability} << " " << c.kokudaka;
    }
}

TEST_F(MokuhyouHoju, TheTopUpsFillTheirSlots) {
    siro_table[8].house = kOther;  // house 2 holds three castles; castle 3 is its weakest neighbour
    daimyouk_table[kHouse].kankei[kOther].kind = KANKEI_KOUSEN;
    Fixture_General(40, kOther).serving_castle = 4;
    // The attack: slots 1 to 5 from the weakest; the temple sect's castle 5 counts once.
    Slots_Set({9, N, 8, N, N, N, N});
    Sikou_Mokuhyou_Kougeki(kHouse);
    EXPECT_EQ(Targets(), (slots{9, 5, 8, 3, 4, N, N}));
    for (int s : {1, 3, 4})
        EXPECT_EQ(Rallies()[s], Gundan_SyuuketuSiro_Get(kHouse, Targets()[s])) << s;
    // The temple sect's castle into an empty slot 0 only.
    Slots_Set({N, N, N, N, N, N, N});
    Sikou_Mokuhyou_Jiin(kHouse);
    EXPECT_EQ(Targets(), (slots{5, N, N, N, N, N, N}));
    Slots_Set({9, N, N, N, N, N, N});
    Sikou_Mokuhyou_Jiin(kHouse);
    EXPECT_EQ(Targets(), (slots{9, N, N, N, N, N, N}));
    // Unowned castles: slot 6, then slot 0; a rank-6 house too.
    daimyouk_table[kHouse].rank = 6;
    Slots_Set({N, N, N, N, N, N, N});
    Sikou_Mokuhyou_Musyu(kHouse);
    EXPECT_EQ(Targets(), (slots{7, N, N, N, N, N, 6}));
    Slots_Set({N, N, N, N, N, N, 9});
    Sikou_Mokuhyou_Musyu(kHouse);
    EXPECT_EQ(Targets(), (slots{6, N, N, N, N, N, 9}));
    // A rank-6 house fills none of slots 0 to 5 otherwise.
    siro_table[1].siege_fort_level = 5;
    Slots_Set({N, N, N, N, N, N, N});
    Sikou_Mokuhyou_Bouei(kHouse);
    Sikou_Mokuhyou_Kougeki(kHouse);
    Sikou_Mokuhyou_Jiin(kHouse);
    EXPECT_EQ(Targets(), (slots{N, N, N, N, N, N, N}));
}

}  // namespace
