// Treachery found out: who is discovered and for which plotting house, a computer house's answer,
// who is killed, and what forgiving and punishing do to the plotter, his group or clan and the
// two houses.
#include "update_rules/naiou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "update/fuon_fixture.h"

namespace {

constexpr int8_t kIe = 1;  // finds its generals out
constexpr int8_t kTa = 2;
constexpr int8_t kSan = 3;
constexpr int16_t kPlotter = 50;

class NaiouTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(0, 0, 10);
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        Fuon_House(kIe, 0);
        Fuon_House(kTa, 10, 1);
        Fuon_House(kSan, 20, 2);
        for (int8_t h : {kIe, kTa, kSan})
            Fuon_Abilities(static_cast<int16_t>(10 * h + 1), 0);
        Fixture_General(kPlotter, kIe, BUSHOG_NONE, MIBUN_SYUKUSYOU);
        Fuon_Abilities(kPlotter, 0);
    }
    static std::vector<naiou_hakken> Found(int8_t house) {
        std::vector<naiou_hakken> list(BUSHO_MAX);
        const int16_t n =
            Naiou_Hakken_List(house, std::span<naiou_hakken, BUSHO_MAX>(list.data(), BUSHO_MAX));
        list.resize(static_cast<size_t>(n));
        return list;
    }
    // A state whose draws modulo 100 are those given.
    static uint32_t Draws100(std::initializer_list<int> want) {
        const std::vector<int> w(want);
        return Fixture_Ransuu_Sagasu(static_cast<int>(w.size()), [&w](const int* d) {
            for (size_t i = 0; i < w.size(); ++i) {
                if (d[i] % 100 != w[i])
                    return false;
            }
            return true;
        });
    }
};

// A general on two plot lists is a candidate once, for the higher level (for equal levels the later
// with an even chance); a general of an outside-vassal group is never a candidate. A candidate is
// discovered when a draw modulo 10,000 falls below 100 x F + HI + BI - GI.
TEST_F(NaiouTest, DiscoveredOnceForTheHigherLevel) {
    busho_table[11].strategy = 200;  // the head: HI = BI = 200
    Fixture_Naiou(kTa, kPlotter, 5);
    Fixture_Naiou(kSan, kPlotter, 7);
    Fixture_Group(4, BUSHOG_TOZAMA, kIe, 51);
    Fixture_General(51, kIe, 4);
    Fixture_Naiou(kTa, 51, 9);
    struct hakken_case {
        int draw;  // modulo 10,000
        bool found;
    };
    for (const hakken_case c : {hakken_case{399, true}, hakken_case{400, false}}) {
        const uint32_t s = Fixture_Ransuu_Sagasu(1, [&c](const int* d) { return d[0] % 10000 == c.draw; });
        plat::rand_set_state(s);
        const std::vector<naiou_hakken> found = Found(kIe);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 1);
        ASSERT_EQ(found.size(), c.found ? 1u : 0u);
        if (c.found) {
            EXPECT_EQ(found[0].general, kPlotter);
            EXPECT_EQ(found[0].level, 7);
            EXPECT_EQ(found[0].house, kSan);
        }
    }
    // Equal levels: the draw below 50 gives the later house.
    daimyouk_table[kSan].naiou[0].turns = 5;
    for (const int keep : {49, 50}) {
        const uint32_t s = Fixture_Ransuu_Sagasu(
            2, [keep](const int* d) { return d[0] % 100 == keep && d[1] % 10000 == 0; });
        plat::rand_set_state(s);
        const std::vector<naiou_hakken> found = Found(kIe);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 2);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].house, keep < 50 ? kSan : kTa);
    }
    // Followers of other groups who are not of his family make him easier to find: 100 each.
    Fixture_General(52, kIe);
    Fixture_Attach(kPlotter, 52);
    busho_table[52].attached_to = kPlotter;
    Fixture_General(53, kIe);
    Fixture_Attach(kPlotter, 53);
    busho_table[53].attached_to = kPlotter;
    busho_table[53].related_general = kPlotter;
    EXPECT_EQ(Busyo_TagroupYoriki_Kazu(kPlotter), 1);
}

// A computer house punishes when its castles outweigh its enemies' (x 0.7 to 1.3) and twenty
// times the plotter's group's (x 0.7 to 1.3); two draws always.
TEST_F(NaiouTest, ComputerAnswer) {
    Fixture_Kankei(kIe, kTa, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Group(4, BUSHOG_LORD, kIe, kPlotter);
    Fixture_Castle(5, 0, kIe, kPlotter, 4);
    struct taiou_case {
        int32_t own, group, enemy;  // the house's castle values are own + group
        int r1, r2;
        uint8_t answer;
    };
    for (const taiou_case c : {taiou_case{9'900, 100, 10'000, 30, 0, NAIOU_YURUSU},
                               taiou_case{9'901, 100, 10'000, 30, 0, NAIOU_TOUBATU},
                               taiou_case{20'000, 1'000, 10'000, 0, 60, NAIOU_YURUSU},
                               taiou_case{20'000, 1'000, 10'000, 0, 0, NAIOU_TOUBATU}}) {
        Fixture_Strength(0, c.own);
        Fixture_Strength(5, c.group);
        Fixture_Strength(10, c.enemy);
        const uint32_t s =
            Fixture_Ransuu_Sagasu(2, [&c](const int* d) { return d[0] % 61 == c.r1 && d[1] % 61 == c.r2; });
        plat::rand_set_state(s);
        EXPECT_EQ(Naiou_Taiou_Kettei(kIe, kPlotter), c.answer) << c.own << " " << c.r2;
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 2);
    }
}

// Who is killed: a captain at the main castle against the two bravest beside him, a captain
// elsewhere against the bravest beside him and the bravest at the main castle; anyone else by
// valour and intellect against the main castle's.
TEST_F(NaiouTest, KillOrEscape) {
    busho& cap = Fixture_General(60, kIe);
    cap.residence = 0;
    cap.valour = 30;
    for (int16_t g : {61, 62, 63}) {
        Fixture_General(g, kIe).residence = 0;
        Fuon_Abilities(g, 0);
    }
    busho_table[61].valour = 30;
    busho_table[62].valour = 29;  // 100 x 30 / (30 + 29 + 1) = 50
    busho_table[63].valour = 10;
    for (const int draw : {49, 50}) {
        plat::rand_set_state(Draws100({draw}));
        EXPECT_EQ(Naiou_Tousou_Hantei(60, kIe), draw < 50) << draw;
    }
    // Elsewhere: beside him only 62 (29); at the main castle 61 is the bravest outside the heirs:
    // 100 x 30 / (29 + 30 + 1).
    cap.residence = 5;
    busho_table[62].residence = 5;
    for (const int draw : {49, 50}) {
        plat::rand_set_state(Draws100({draw}));
        EXPECT_EQ(Naiou_Tousou_Hantei(60, kIe), draw < 50) << draw;
    }
    // Not a captain: 100 x (30 + 20) / (intellect 9 + valour 30 + 1) = 125: always.
    cap.mibun = MIBUN_SYUKUSYOU;
    cap.strategy = 20;
    busho_table[63].strategy = 9;
    plat::rand_set_state(Draws100({99}));
    EXPECT_TRUE(Naiou_Tousou_Hantei(60, kIe));
}

// Forgiving still brings war between the two houses and takes the plotter off every plot list;
// he and his group gain loyalty. No draw.
TEST_F(NaiouTest, Forgiving) {
    Fixture_KankeiPair(kIe, kSan, 15, 0, 3);
    Fixture_Naiou(kTa, kPlotter, 5);
    Fixture_Naiou(kSan, 33);
    Fixture_Naiou(kSan, kPlotter, 7);
    Fixture_Naiou(kSan, 34);
    Fixture_Group(4, BUSHOG_INSIDE, kIe, kPlotter).loyalty = 80;
    busho_table[kPlotter].loyalty = 250;
    busho_table[kPlotter].loyalty_ceiling = 60;
    plat::rand_set_state(3);
    EXPECT_EQ(Naiou_Syobun_Exec(NAIOU_YURUSU, kIe, {kPlotter, 7, kSan}), NAIOU_KEKKA_YURUSI);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(3), 0);
    for (const daimyouk_kankei* c : {&daimyouk_table[kIe].kankei[kSan], &daimyouk_table[kSan].kankei[kIe]}) {
        EXPECT_EQ(c->kind, KANKEI_KOUSEN);
        EXPECT_EQ(c->value, 0);
        EXPECT_EQ(c->base_value, 0);
    }
    EXPECT_EQ(daimyouk_table[kTa].naiou[0].general, BUSHO_NONE);
    EXPECT_EQ(daimyouk_table[kSan].naiou[0].general, 33);
    EXPECT_EQ(daimyouk_table[kSan].naiou[1].general, 34);
    EXPECT_EQ(daimyouk_table[kSan].naiou[2].general, BUSHO_NONE);
    EXPECT_EQ(busho_table[kPlotter].loyalty, 255);
    EXPECT_EQ(busho_table[kPlotter].loyalty_ceiling, 65);
    EXPECT_EQ(bushog_table[4].loyalty, 90);
    EXPECT_EQ(busho_table[kPlotter].house, kIe);
}

// Punishing a member of a small group sends the whole group over to the plotting house, killed
// or not; killed, he leaves the group's members.
TEST_F(NaiouTest, PunishingASmallGroupsMember) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed);
        SetUp();
        bushog& g = Fixture_Group(4, BUSHOG_INSIDE, kIe, 52);
        Fixture_General(52, kIe, 4);
        Fixture_Member(4, kPlotter);
        Fixture_Member(4, 53);
        Fixture_General(53, kIe, 4);
        busho_table[kPlotter].valour = killed ? 200 : 0;
        g.loyalty = 20;
        plat::rand_set_state(Draws100({0}));
        EXPECT_EQ(Naiou_Syobun_Exec(NAIOU_TOUBATU, kIe, {kPlotter, 7, kSan}),
                  killed ? NAIOU_KEKKA_UTITORI : NAIOU_KEKKA_TOUSOU);
        EXPECT_EQ(g.house, kSan);
        EXPECT_EQ(g.loyalty, 120);
        EXPECT_EQ(g.house_slots[0].house, kIe);
        EXPECT_EQ(g.house_slots[1].house, kSan);
        EXPECT_EQ(g.house_slots[1].kind, 3);
        for (int16_t m : {int16_t{52}, int16_t{53}}) {
            EXPECT_EQ(busho_table[m].house, kSan);
            EXPECT_EQ(busho_table[m].mibun, MIBUN_SAMURAI);
            EXPECT_EQ(busho_table[m].serving_castle, 20);
        }
        const busho& p = busho_table[kPlotter];
        EXPECT_EQ(p.dead, killed ? 1 : 0);
        EXPECT_EQ(p.house, killed ? DAIMYOUK_NONE : kSan);
        EXPECT_EQ(std::count(std::begin(g.members), std::end(g.members), kPlotter), killed ? 0 : 1);
    }
}

// The leader of a vassal clan killed: with a member left active the clan goes over to the
// plotting house under a new leader; with none it is scattered (result 2) and its castles come
// under the punishing house's head.
TEST_F(NaiouTest, KilledClanLeader) {
    for (const bool member_left : {true, false}) {
        SCOPED_TRACE(member_left);
        SetUp();
        bushog& clan = Fuon_Clan(8, kIe, kPlotter, 4, 1000);
        Fixture_Castle(5, 0, kIe, kPlotter, 8).holder_code = MIBUN_SYUKUSYOU;
        siro_table[4].support = 40;
        siro_table[5].support = 40;
        if (member_left) {
            Fixture_Member(8, 55);
            Fixture_General(55, kIe, 8, MIBUN_SYUKUSYOU);
        }
        busho_table[kPlotter].valour = 200;
        plat::rand_set_state(Draws100({0}));
        const uint8_t result = Naiou_Syobun_Exec(NAIOU_TOUBATU, kIe, {kPlotter, 7, kSan});
        EXPECT_EQ(result, member_left ? NAIOU_KEKKA_UTITORI : NAIOU_KEKKA_SANSAN);
        EXPECT_EQ(busho_table[kPlotter].dead, 1);
        for (int16_t c : {int16_t{4}, int16_t{5}}) {
            const siro& s = siro_table[c];
            EXPECT_EQ(s.support, 20);
            if (member_left) {
                EXPECT_EQ(s.house, kSan);
                EXPECT_EQ(s.holder_code, STANDING_TOZAMA);
            } else {
                EXPECT_EQ(s.house, kIe);
                EXPECT_EQ(s.group, BUSHOG_NONE);
                EXPECT_EQ(s.lord, 11);
                EXPECT_EQ(s.holder_code, 0);
            }
        }
        if (member_left) {
            EXPECT_EQ(clan.state, BUSHOG_TOZAMA);
            EXPECT_EQ(clan.house, kSan);
            EXPECT_EQ(clan.leader, 55);
            EXPECT_EQ(busho_table[55].house, kSan);
        } else {
            EXPECT_EQ(clan.free, 1);
        }
    }
}

}  // namespace
