// The unit-array operations: orders, garrison removal, and the temporary units' merges.
#include "kassen_rules/kassen_narabekae.h"

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/gamen_work.h"
#include "core/rinji_hensei.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"
#include "shell/service_calls.h"

namespace {

using Tags = std::vector<int16_t>;

// Each unit carries its own tag in the target-castle field, which no operation writes.
Tags Tags_Of(int side) {
    Tags t;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i)
        t.push_back(kassen.side[side].butai[i].mokuteki_siro);
    return t;
}

class NarabekaeTest : public KassenWorld {
protected:
    kassen_butai& Unit(int side, int i, int16_t general, uint8_t row, uint16_t soldiers = 1000) {
        kassen_butai& u = Fixture_Butai(side, i, general, row, row == 255 ? 255 : 8, soldiers);
        u.mokuteki_siro = static_cast<int16_t>(side * 100 + i);
        return u;
    }
};

// Over random arrays, every ordering keeps the same units, keeps the split unit and its origin on
// their units, and leaves each commander unit's general equal to the commander field.
TEST_F(NarabekaeTest, OrdersPermuteAndKeepTheSplitPair) {
    std::mt19937 rng(1234);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 400; ++round) {
        for (uint8_t kind : {0, 1, 2, 5, 6, 25}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " round " + std::to_string(round));
            std::memset(&kassen, 0, sizeof kassen);
            kassen.kibo = static_cast<uint8_t>(pick(5));
            for (int side = 0; side < 2; ++side) {
                const int n = 2 + pick(12);
                std::vector<uint8_t> rows = {1, 2, 3, 4, 5, 6, 7};
                std::shuffle(rows.begin(), rows.end(), rng);
                for (int i = 0; i < n; ++i) {
                    const int where = pick(4);
                    // A placed unit on a row of its own, the off-grid spot, or off the field.
                    uint8_t row = where == 0 && !rows.empty() ? rows.back() : where == 1 ? 0 : 255;
                    if (where == 0 && !rows.empty())
                        rows.pop_back();
                    kassen_butai& u = Unit(side, i, static_cast<int16_t>(30 + side * 20 + i), row,
                                           static_cast<uint16_t>(100 * pick(5)));
                    u.haisou = row == 255 && pick(4) == 0 ? 1 : 0;
                }
                const int split = pick(n);
                const int origin = (split + 1 + pick(n - 1)) % n;
                kassen.side[side].butai[split].busyo = kassen.side[side].butai[origin].busyo;
                kassen.rinji_butai[side] = static_cast<int8_t>(split);
                kassen.rinji_modori[side] = static_cast<int8_t>(origin);
                kassen.soudaisyou_butai[side] = static_cast<uint8_t>(pick(n));
                kassen.soudaisyou[side] = kassen.side[side].butai[kassen.soudaisyou_butai[side]].busyo;
            }
            Tags before[2] = {Tags_Of(0), Tags_Of(1)};
            const int16_t split_tag[2] = {kassen.side[0].butai[kassen.rinji_butai[0]].mokuteki_siro,
                                          kassen.side[1].butai[kassen.rinji_butai[1]].mokuteki_siro};
            const int16_t origin_tag[2] = {kassen.side[0].butai[kassen.rinji_modori[0]].mokuteki_siro,
                                           kassen.side[1].butai[kassen.rinji_modori[1]].mokuteki_siro};
            Kassen_Butai_Narabekae(kind);
            for (int side = 0; side < 2; ++side) {
                Tags after = Tags_Of(side);
                std::sort(before[side].begin(), before[side].end());
                std::sort(after.begin(), after.end());
                ASSERT_EQ(after, before[side]) << "side " << side;
                EXPECT_EQ(kassen.side[side].butai[kassen.rinji_butai[side]].mokuteki_siro, split_tag[side]);
                EXPECT_EQ(kassen.side[side].butai[kassen.rinji_modori[side]].mokuteki_siro, origin_tag[side]);
                EXPECT_EQ(kassen.soudaisyou[side],
                          kassen.side[side].butai[kassen.soudaisyou_butai[side]].busyo);
            }
        }
    }
}

TEST_F(NarabekaeTest, OrdersOfSideZero) {
    // Kind 0: by soldiers now, equal ones in index order; nobody left on the field.
    Unit(0, 0, 30, 1, 500);
    Unit(0, 1, 31, 2, 900);
    Unit(0, 2, 32, 3, 500);
    Kassen_Butai_Narabekae(NARABEKAE_HEISUU);
    EXPECT_EQ(Tags_Of(0), (Tags{1, 0, 2}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(kassen.side[0].butai[i].map_x, 255);

    // Kind 1: two unplaced units and three on rows 3, 1 and 2.
    Unit(0, 0, 30, 3);
    Unit(0, 1, 31, 255);
    Unit(0, 2, 32, 1);
    Unit(0, 3, 33, 255);
    Unit(0, 4, 34, 2);
    Kassen_Butai_Narabekae(NARABEKAE_MIHAITI);
    EXPECT_EQ(Tags_Of(0), (Tags{1, 3, 0, 4, 2}));

    // Kind 2: the formation by row, then the off-grid units, the reserves and the routed ones,
    // each of the back groups in reverse index order.
    for (uint8_t kibo : {0, 2}) {
        Kassen_Clear();
        kassen.kibo = kibo;
        Unit(0, 0, 30, 255).haisou = 1;
        Unit(0, 1, 31, 2);
        Unit(0, 2, 32, 0);
        Unit(0, 3, 33, 255);
        Unit(0, 4, 34, 1);
        Unit(0, 5, 35, 255).haisou = 1;
        Kassen_Butai_Narabekae(NARABEKAE_HAITI);
        EXPECT_EQ(Tags_Of(0), (Tags{4, 1, 2, 3, 5, 0}));
        EXPECT_EQ(kassen.side[0].butai[2].haiti_kind, kibo == 0 ? 2 : 3) << "size class " << int{kibo};
        EXPECT_EQ(kassen.side[0].butai[3].haiti_kind, 1);
        EXPECT_EQ(kassen.side[0].butai[0].haiti_kind, 0);
    }
}

TEST_F(NarabekaeTest, SideOneOrderAndItsGuard) {
    // Thirteen units, all handled.
    for (int i = 0; i < 13; ++i)
        Unit(1, i, static_cast<int16_t>(50 + i), i < 7 ? static_cast<uint8_t>(7 - i) : 255);
    EXPECT_EQ(Kassen_Butai_Narabekae(NARABEKAE_HAITI1), 1);
    EXPECT_EQ(Tags_Of(1), (Tags{106, 105, 104, 103, 102, 101, 100, 107, 108, 109, 110, 111, 112}));
    // Two formation units on one row: one would be lost, so side 1 stays and the ending is skipped.
    Kassen_Clear();
    Unit(1, 0, 50, 2);
    Unit(1, 1, 51, 2);
    Unit(1, 2, 52, 255);
    kassen.itiran_top = 5;
    EXPECT_EQ(Kassen_Butai_Narabekae(NARABEKAE_HAITI1), 0);
    EXPECT_EQ(Tags_Of(1), (Tags{100, 101, 102}));
    EXPECT_EQ(kassen.itiran_top, 5);
}

TEST_F(NarabekaeTest, GarrisonRemovalAndOtherKinds) {
    Unit(1, 0, 50, 255);
    Unit(1, 1, kKassenSyubihei, 255);
    Unit(1, 2, 52, 255);
    Kassen_Butai_Narabekae(NARABEKAE_SYUBI0);
    EXPECT_EQ(Tags_Of(1), (Tags{100, 101, 102}));
    Kassen_Butai_Narabekae(NARABEKAE_SYUBI1);
    EXPECT_EQ(Tags_Of(1), (Tags{100, 102}));
    // A kind outside the table moves nothing, but finds the commanders again and resets the lists.
    kassen.soudaisyou[1] = 52;
    kassen.itiran_top = 4;
    EXPECT_EQ(Kassen_Butai_Narabekae(7), 1);
    EXPECT_EQ(Tags_Of(1), (Tags{100, 102}));
    EXPECT_EQ(kassen.soudaisyou_butai[1], 1);
    EXPECT_EQ(kassen.itiran_top, 0);
}

// The rearranged lists as the battle screen shows them, with the calls the game installs at its
// start-up: the enemy's units (side 1) in the left-hand list, its scroll bar at x 370, the
// player's (side 0) in the right-hand one at x 770, both thumbs on the track from y 434 to 546.
class NarabekaeListTest : public NarabekaeTest {
protected:
    void SetUp() override {
        NarabekaeTest::SetUp();
        Service_Calls_Install();
    }
    void TearDown() override {
        Call_Tables_Reset();
        NarabekaeTest::TearDown();
    }
    using Rect = std::array<int32_t, 4>;
    static Rect Thumb(int slot) {
        const int32_t* r = gamen_work.thumb_rect[slot];
        return {r[0], r[1], r[2], r[3]};
    }
};

// Every rearrangement puts both lists back at their first rows, and their thumbs with them: a
// thumb the size of eight rows at the top of the track for a list of more than eight units, none
// for a shorter list. Before it, each list was scrolled to its end, its thumb at the track's
// bottom; a thumb left there would stand apart from the rows shown.
TEST_F(NarabekaeListTest, BothListsAndTheirThumbsBackAtTheirFirstRows) {
    constexpr Rect kNone = {-1, -1, -1, -1};
    struct Case {
        int own;    // side 0's units
        int enemy;  // side 1's units
        Rect enemy_thumb;
        Rect own_thumb;
    };
    static const Case kCases[] = {
        {9, 12, {370, 434, 386, 508}, {770, 434, 786, 533}},
        {13, 8, kNone, {770, 434, 786, 502}},
        {3, 13, {370, 434, 386, 502}, kNone},
    };
    // The orders of the set-up and the turns, and a kind outside the table.
    static constexpr uint8_t kKinds[] = {NARABEKAE_HAITI, NARABEKAE_HAITI_MARK, NARABEKAE_HAITI1,
                                         NARABEKAE_MIHAITI2, 7};
    for (const Case& c : kCases) {
        for (const uint8_t kind : kKinds) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", " + std::to_string(c.own) + " own and " +
                         std::to_string(c.enemy) + " enemy units");
            Kassen_Clear();
            gamen_work = {};
            for (int side = 0; side < 2; ++side) {
                for (int i = 0; i < (side == 0 ? c.own : c.enemy); ++i)
                    Unit(side, i, static_cast<int16_t>(30 + side * 20 + i), 255);
            }
            kassen.itiran_top = static_cast<uint8_t>(std::max(c.own - 8, 0));
            kassen.itiran_top2 = static_cast<uint8_t>(std::max(c.enemy - 8, 0));
            gamen_work.thumb_rect[0][0] = 370;
            gamen_work.thumb_rect[0][1] = 472;
            gamen_work.thumb_rect[0][2] = 386;
            gamen_work.thumb_rect[0][3] = 546;
            gamen_work.thumb_rect[1][0] = 770;
            gamen_work.thumb_rect[1][1] = 472;
            gamen_work.thumb_rect[1][2] = 786;
            gamen_work.thumb_rect[1][3] = 546;
            ASSERT_EQ(Kassen_Butai_Narabekae(kind), 1);
            EXPECT_EQ(kassen.itiran_top2, 0) << "the enemy's list";
            EXPECT_EQ(kassen.itiran_top, 0) << "the player's list";
            EXPECT_EQ(Thumb(0), c.enemy_thumb) << "the enemy's thumb";
            EXPECT_EQ(Thumb(1), c.own_thumb) << "the player's thumb";
        }
    }
    // A rebuilt order of side 1 that would lose a unit is refused and changes nothing: the lists
    // and their thumbs stay where they stood.
    Kassen_Clear();
    Unit(1, 0, 50, 2);
    Unit(1, 1, 51, 2);
    for (int i = 2; i < 12; ++i)
        Unit(1, i, static_cast<int16_t>(50 + i), 255);
    kassen.itiran_top2 = 4;
    gamen_work.thumb_rect[0][1] = 472;
    gamen_work.thumb_rect[0][3] = 546;
    const Rect before = Thumb(0);
    EXPECT_EQ(Kassen_Butai_Narabekae(NARABEKAE_HAITI1), 0);
    EXPECT_EQ(kassen.itiran_top2, 4);
    EXPECT_EQ(Thumb(0), before);
}

class RinjiTest : public NarabekaeTest {
protected:
    void SetUp() override {
        NarabekaeTest::SetUp();
        Rinji_Hensei_StartValues_Set();
        for (int16_t g : {30, 31, 32})
            Fixture_General(g, kJike);
        busho_table[30].guns = 9000;
        busho_table[31].guns = 2000;
        Unit(0, 0, 30, 255, 50000);
        Unit(0, 1, 31, 255, 20000);
        Unit(0, 2, 32, 255, 300);
        kassen.sentaku_butai = 0;
        rinji_hensei.kumi[0].rinji_kumi[0][0] = 30;
        rinji_hensei.kumi[0].rinji_kumi[0][1] = 31;
    }
};

// Kind 26: the member's soldiers join the leader (at most 60,000), his guns are added to the
// leader's general (at most 9,999) and he keeps his own, and his unit is saved and leaves the
// side.
TEST_F(RinjiTest, AMemberMergesIntoTheLeader) {
    {
        ScriptedDraws draws({50, 50});
        Kassen_Butai_Narabekae(NARABEKAE_RINJI0);
    }
    const kassen_butai& l = kassen.side[0].butai[0];
    EXPECT_EQ(l.heisuu_kaisi, 60000);
    EXPECT_EQ(l.heisuu, 60000);
    EXPECT_EQ(l.sentou_heisuu, 60000);
    EXPECT_EQ(l.mitumori, 60000);  // 100 per cent
    EXPECT_EQ(Tags_Of(0), (Tags{0, 2}));
    EXPECT_EQ(rinji_hensei.hozon[0].hozon_kazu, 1);
    EXPECT_EQ(rinji_hensei.hozon[0].hozon_butai[0].busyo, 31);
    EXPECT_EQ(rinji_hensei.hozon[0].busyo_teppou[0], 2000);
    EXPECT_EQ(busho_table[30].guns, 9999);
    EXPECT_EQ(rinji_hensei.kumi[0].kumi_teppou[0], 9999u);
    EXPECT_TRUE(kRinjiTeppouMemberNokosu);
    EXPECT_EQ(busho_table[31].guns, 2000);
}

// Kind 29 takes the member's soldiers back (10 where fewer would be left); kind 30 brings the saved
// members back after the last unit and ends like the others.
TEST_F(RinjiTest, TakeBackAndDissolve) {
    plat::rand_seed(3);
    Kassen_Butai_Narabekae(NARABEKAE_RINJI0);
    kassen.side[0].butai[0].heisuu = 5000;
    Kassen_Butai_Narabekae(NARABEKAE_RINJI_MODOSI);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu, 10);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu_kaisi, 40000);
    rinji_hensei.kumi[0].rinji_kazu = 1;
    kassen.soudaisyou[0] = 31;
    kassen.itiran_top = 3;
    EXPECT_EQ(Kassen_Butai_Narabekae(NARABEKAE_RINJI_KAISAN), 1);
    EXPECT_EQ(Tags_Of(0), (Tags{0, 2, 1}));
    EXPECT_EQ(rinji_hensei.kumi[0].rinji_kumi[0][0], -1);
    EXPECT_EQ(kassen.soudaisyou_butai[0], 2);
    EXPECT_EQ(kassen.itiran_top, 0);
}

// Dissolving never passes 13 units: a member that would is reported and left out.
TEST_F(RinjiTest, DissolvingStopsAtThirteen) {
    for (int i = 3; i < 13; ++i)
        Unit(0, i, static_cast<int16_t>(40 + i), 255);
    rinji_hensei.kumi[0].rinji_kazu = 1;
    rinji_hensei.hozon[0].hozon_kazu = 1;
    EXPECT_EQ(Hooks([] { Kassen_Butai_Narabekae(NARABEKAE_RINJI_KAISAN); }), 1u);
    EXPECT_EQ(Kassen_ButaiKazu_Get(0), 13);
}

}  // namespace
