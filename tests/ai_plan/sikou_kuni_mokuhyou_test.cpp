// A computer house's further targets when no hostile bloc borders it: the temple sect's castles
// where temple followers or uprisings stir, then the castles around its important provinces.
#include "ai_plan/sikou_kuni_mokuhyou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/sikou_rinsetu.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t JISYA = DAIMYOUK_JISYA;

// Provinces 0 to 4: castle 2p of house 1 linked to castle 2p+1 of house 2, the head of a hostile
// bloc; importance and target rank p. Province 5: house 1's main castle 10 linked to the temple
// sect's castles 11 and 12 (importance rank 5).
class KuniMokuhyou : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        plat::rand_seed(1);
        for (int8_t p = 0; p < 5; ++p) {
            Fixture_Province(p, static_cast<int16_t>(2 * p), static_cast<int16_t>(2 * p + 2));
            Fixture_Castle(static_cast<int16_t>(2 * p), p, 1);
            Fixture_Castle(static_cast<int16_t>(2 * p + 1), p, 2);
            Fixture_Link(static_cast<int16_t>(2 * p), static_cast<int16_t>(2 * p + 1), 1);
        }
        Fixture_Province(5, 10, 13);
        Fixture_Castle(10, 5, 1);
        Fixture_Castle(11, 5, JISYA);
        Fixture_Castle(12, 5, JISYA);
        Fixture_Link(10, 11, 1);
        Fixture_Link(10, 12, 1);
        Fixture_House(1, BUSHO_NONE, 10);
        Fixture_House(2, BUSHO_NONE, 1);
        Fixture_House(JISYA, BUSHO_NONE, 11);
        daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        std::fill(std::begin(k.bloc_leader), std::end(k.bloc_leader), uint8_t{255});
        k.bloc_leader[2] = 2;
        k.bloc_target1 = 255;
        for (int p = 0; p < 65; ++p) {
            k.importance[p].rank = p <= 5 ? static_cast<uint8_t>(p) : 255;
            k.target_provinces[p].rank = p < 5 ? static_cast<uint8_t>(p) : 255;
        }
        Slots_Set({-1, -1, -1, -1, -1, -1, -1});
        sys.stage = 0;
        Daimyouk_Ryouchi_List_Make(1);
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    static void Slots_Set(std::initializer_list<int16_t> slots) {
        daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        std::copy(slots.begin(), slots.end(), k.target_castles);
        std::fill(std::begin(k.rally_castles), std::end(k.rally_castles), SIRO_NONE);
    }
    static std::vector<int16_t> Slots() {
        const daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        return std::vector<int16_t>(k.target_castles, k.target_castles + 7);
    }
    static std::vector<int16_t> Rallies() {
        const daimyouk_keikaku& k = daimyouk_table[1].keikaku;
        return std::vector<int16_t>(k.rally_castles, k.rally_castles + 7);
    }
    // An active reserved leader of the kind with soldiers at the castle.
    static void Leader(int16_t general, int8_t kind, int16_t castle, uint16_t soldiers, uint16_t guns = 0) {
        busho& b = Fixture_General(general, DAIMYOUK_NONE);
        b.fixed_class = kind;
        b.residence = castle;
        b.soldiers = soldiers;
        b.guns = guns;
    }
};

// Nobody stirs: the provinces alone, as many as the stage examines, into slots 1 onward. The
// fixture has no castle without a house, so the search for one closes slot 6 for the turn in every
// case below.
TEST_F(KuniMokuhyou, ProvincesByStage) {
    const struct {
        int8_t stage;
        std::vector<int16_t> slots;
    } cases[] = {
        {0, {-1, 1, 3, -1, -1, -1, 999}}, {1, {-1, 1, 3, 5, -1, -1, 999}}, {2, {-1, 1, 3, 5, 7, -1, 999}}};
    for (const auto& c : cases) {
        Slots_Set({-1, -1, -1, -1, -1, -1, -1});
        sys.stage = c.stage;
        Sikou_Mokuhyou_Kuni_Set(1, 0);
        EXPECT_EQ(Slots(), c.slots) << int{c.stage};
        EXPECT_EQ(Rallies()[1], 0);
    }
}

// Temple followers at 11 and an uprising at 12: phase 1 takes 11, phase 2 takes 12; a house
// allied with the temple sect skips phase 1 only.
TEST_F(KuniMokuhyou, TempleFollowersAndUprisings) {
    Leader(2980, 4, 11, 500);
    Leader(2960, 3, 12, 300);
    Slots_Set({-1, -1, 999, 999, 999, 999, -1});
    Sikou_Mokuhyou_Kuni_Set(1, 0);
    EXPECT_EQ(Slots(), (std::vector<int16_t>{11, 12, 999, 999, 999, 999, 999}));
    EXPECT_EQ(Rallies(), (std::vector<int16_t>{10, 10, -1, -1, -1, -1, -1}));

    Fixture_Kankei(1, JISYA, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Slots_Set({-1, -1, 999, 999, 999, 999, -1});
    Sikou_Mokuhyou_Kuni_Set(1, 0);
    // Phase 2 takes 12; phase 3 then finds slot 1 free and takes province 0's castle 1.
    EXPECT_EQ(Slots(), (std::vector<int16_t>{12, 1, 999, 999, 999, 999, 999}));
}

// Mode 1 counts one free slot for each of the first two phases; other modes count them all.
TEST_F(KuniMokuhyou, ModeOneLooksForOneTargetEach) {
    Leader(2980, 4, 11, 100);
    Leader(2981, 5, 12, 900);
    Leader(2960, 3, 12, 300);
    Slots_Set({-1, 999, 999, -1, 999, 999, -1});
    Sikou_Mokuhyou_Kuni_Set(1, 0);
    EXPECT_EQ(Slots(), (std::vector<int16_t>{12, 999, 999, 11, 999, 999, 999}));
    Slots_Set({-1, 999, 999, -1, 999, 999, -1});
    Sikou_Mokuhyou_Kuni_Set(1, 1);
    EXPECT_EQ(Slots(), (std::vector<int16_t>{12, 999, 999, 12, 999, 999, 999}));
    // No slot holding -1: nothing is written.
    Slots_Set({999, 999, 999, 999, 999, 999, -1});
    Sikou_Mokuhyou_Kuni_Set(1, 1);
    EXPECT_EQ(Slots(), (std::vector<int16_t>{999, 999, 999, 999, 999, 999, 999}));
}

// The province choice answers 0 only when no slot of 1 to 5 is free (then the diplomacy branch
// runs); a free slot without a candidate answers 1 and stays free.
TEST_F(KuniMokuhyou, ProvinceChoiceAnswer) {
    Slots_Set({-1, 999, 999, 999, 999, 999, -1});
    EXPECT_EQ(Sikou_KuniMokuhyou_Sentei(1, 0), 0);
    Slots_Set({-1, 999, -1, 999, 999, 999, -1});
    EXPECT_EQ(Sikou_KuniMokuhyou_Sentei(1, 5), 1);  // only temple castles: no bloc head
    EXPECT_EQ(Slots()[2], SIRO_NONE);
    EXPECT_EQ(Sikou_KuniMokuhyou_Sentei(1, 3), 1);
    EXPECT_EQ(Slots()[2], 7);
    EXPECT_EQ(Rallies()[2], 6);
    daimyouk_table[1].keikaku.bloc_target1 = 2;  // the first diplomacy target's castles go
    Slots_Set({-1, -1, 999, 999, 999, 999, -1});
    EXPECT_EQ(Sikou_KuniMokuhyou_Sentei(1, 3), 1);
    EXPECT_EQ(Slots()[1], SIRO_NONE);
}

TEST_F(KuniMokuhyou, CastleRatingsAndPicks) {
    // (level + kind) x min(provisions / (10 x level), 5) x frontier class.
    const struct {
        uint8_t level, kind;
        int32_t provisions;
        uint32_t rating;
    } roujou[] = {{3, 1, 150, 20}, {3, 1, 149, 16}, {3, 1, 100000, 20}, {0, 1, 500, 0}, {3, 1, -50, 0}};
    for (const auto& r : roujou) {
        siro_table[11].level = r.level;
        siro_table[11].kind = r.kind;
        siro_table[11].provisions = r.provisions;
        EXPECT_EQ(Sikou_Siro_Roujou_Hyouka(1, 11), r.rating) << r.provisions;
    }
    EXPECT_EQ(Sikou_Siro_Roujou_Hyouka(1, 9), 0u);  // not on the frontier

    // Two sect castles of equal rating: both, in list order.
    for (int16_t c : {11, 12}) {
        siro_table[c].level = 1;
        siro_table[c].kind = 0;
        siro_table[c].provisions = 10;
    }
    std::array<int16_t, MONTO_SENTEI_MAX> out{};
    const std::array<int16_t, 4> list{12, 3, 11, -1};
    Sikou_JiinSiro_Sentei(1, 4, list, out);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.end()), (std::vector<int16_t>{12, 11, -1, -1, -1}));

    Leader(2980, 4, 11, 100, 10);  // 300
    Leader(2981, 5, 12, 250);
    Leader(2990, 5, SIRO_NONE, 999);  // stands nowhere
    EXPECT_EQ(Sikou_Siro_Monto_Hyouka(1, 11), 300u);
    EXPECT_EQ(Sikou_Kuni_Monto_Ari(5), 1);
    EXPECT_EQ(Sikou_Kuni_Ikki_Ari(5), 0);
    EXPECT_EQ(Sikou_Kuni_Monto_Ari(0), 0);
    EXPECT_EQ(Sikou_Siro_Monto_Ari(12), 1);
    EXPECT_EQ(Sikou_Siro_Ikki_Ari(12), 0);
    Sikou_MontoSiro_Sentei(1, 4, list, out);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.end()), (std::vector<int16_t>{11, 12, -1, -1, -1}));
    Sikou_IkkiSiro_Sentei(1, 4, list, out);
    EXPECT_EQ(out[0], SIRO_NONE);

    std::array<uint8_t, KUNI_LIST_MAX> provinces{};
    provinces.fill(255);
    daimyouk_table[1].keikaku.importance[3].rank = 0;
    Sikou_JuuyouKuni_Junjo(1, provinces);
    EXPECT_EQ(std::vector<int>(provinces.begin(), provinces.begin() + 7),
              (std::vector<int>{0, 3, 1, 2, 4, 5, 255}));
    provinces[1] = 255;
    provinces[3] = 255;
    Sikou_KuniList_Tumeru(provinces);
    EXPECT_EQ(std::vector<int>(provinces.begin(), provinces.begin() + 5),
              (std::vector<int>{0, 1, 4, 5, 255}));
}

}  // namespace
