// The installation of a new house head: loyalty and relation shifts, the former head's place, the
// head's castles, and the new name and heirs of a house whose heir line ran out.
#include "update_rules/katoku_souzoku.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "platform/random.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kIe = 1;
constexpr int8_t kTonari = 2;
constexpr int16_t kTousyu = 100;
constexpr int16_t kHeir = 101;
constexpr int16_t kClan = 5;
constexpr int16_t kClanLeader = 150;
constexpr int16_t kCaptain = 160;

void Abilities(int16_t g, uint8_t each) {
    busho& b = busho_table[g];
    b.valour = b.leadership = b.strategy = b.politics = each;
    b.rank = 0;
}

// House 1: head 100 (ability total 200) at main castle 10, heir 101, a vassal clan 5 led by 150 at
// castle 12, a captain 160; house 2 allied with it at relation value 100.
daimyouk& Katoku_World() {
    Fixture_World_Reset(1560);
    Fixture_Province(1, 10, 15);
    daimyouk& d = Fixture_House(kIe, kTousyu, 10);
    Fixture_House(kTonari, BUSHO_NONE, BUSHO_NONE);
    Fixture_Kankei(kIe, kTonari, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_KankeiValues(kIe, kTonari, 100, 50, 0);
    Fixture_KankeiValues(kTonari, kIe, 100, 50, 0);
    std::memcpy(d.name, "Oda", 4);
    busho& head = Fixture_General(kTousyu, kIe, BUSHOG_NONE, MIBUN_TOUSYU);
    head.residence = 10;
    Abilities(kTousyu, 50);
    Fixture_Heir(kIe, kTousyu);
    busho& heir = Fixture_General(kHeir, kIe, BUSHOG_NONE, MIBUN_YOTUGI);
    heir.serving_castle = 10;
    heir.army_leader = 1;
    Fixture_Heir(kIe, kHeir);
    for (int16_t c = 10; c < 15; ++c) {
        siro& s = Fixture_Castle(c, 1, kIe, kTousyu);
        s.holder_code = 0;
    }
    Fixture_General(kClanLeader, kIe, BUSHOG_NONE, MIBUN_SYUKUSYOU).residence = 12;
    bushog& clan = Fixture_Group(kClan, BUSHOG_LORD, kIe, kClanLeader);
    std::memcpy(clan.name, "Asai", 5);
    clan.main_castle = 12;
    clan.loyalty = 100;
    siro_table[12].group = kClan;
    siro_table[12].lord = kClanLeader;
    siro_table[12].holder_code = MIBUN_SYUKUSYOU;
    busho& captain = Fixture_General(kCaptain, kIe);
    captain.serving_castle = 10;
    captain.loyalty = 100;
    return d;
}

// Kind 0: a successor more than twice as able as the old head raises every relation by 30 and the
// loyalty of the vassal clans and captains by 30 %; exactly twice as able, by 30 and 20 %.
TEST(KatokuSouzoku, ShiftsByAbility) {
    struct {
        uint8_t each;  // the successor's four abilities; the old head's total is 200
        uint8_t value;
        uint8_t loyalty;
    } cases[] = {{101, 130, 130}, {100, 130, 120}, {50, 100, 100}, {10, 70, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.each);
        daimyouk& d = Katoku_World();
        Abilities(kHeir, c.each);
        Daimyouk_Katoku_Souzoku(kIe, kHeir, 0);
        EXPECT_EQ(d.head, kHeir);
        EXPECT_EQ(d.kankei[kTonari].value, c.value);
        EXPECT_EQ(daimyouk_table[kTonari].kankei[kIe].value, c.value);
        EXPECT_EQ(d.kankei[kTonari].kind, KANKEI_FUSEN);
        EXPECT_EQ(daimyouk_table[kTonari].kankei[kIe].kind, KANKEI_FUSEN);
        EXPECT_EQ(d.kankei[kTonari].act_counter, 40);
        EXPECT_EQ(bushog_table[kClan].loyalty, c.loyalty);
        EXPECT_EQ(busho_table[kCaptain].loyalty, c.loyalty);
    }
}

// An old head of ability total 0 counts any successor as far abler instead of dividing by 0.
TEST(KatokuSouzoku, OldHeadOfNoAbility) {
    Katoku_World();
    Abilities(kTousyu, 0);
    Abilities(kHeir, 1);
    Katoku_Tyuusei_Hendou(kIe, kHeir, 0);
    EXPECT_EQ(bushog_table[kClan].loyalty, 130);
}

TEST(KatokuSouzoku, FormerHeadAndCastles) {
    daimyouk& d = Katoku_World();
    Abilities(kHeir, 50);
    Daimyouk_Katoku_Souzoku(kIe, kHeir, 0);
    const busho& old = busho_table[kTousyu];
    EXPECT_EQ(old.mibun, MIBUN_YOTUGI);
    EXPECT_EQ(old.stipend, 1000);
    EXPECT_EQ(old.residence, SIRO_NONE);
    EXPECT_EQ(old.serving_castle, 10);
    const busho& head = busho_table[kHeir];
    EXPECT_EQ(head.mibun, MIBUN_TOUSYU);
    EXPECT_EQ(head.residence, 10);
    EXPECT_EQ(head.serving_castle, SIRO_NONE);
    for (int16_t c : {10, 11, 13, 14}) {
        EXPECT_EQ(siro_table[c].lord, kHeir) << c;
        EXPECT_EQ(siro_table[c].holder_code, 0) << c;
    }
    EXPECT_EQ(siro_table[12].lord, kClanLeader);
    // Installing the head again changes nothing.
    const int value = d.kankei[kTonari].value;
    Daimyouk_Katoku_Souzoku(kIe, kHeir, 0);
    EXPECT_EQ(d.kankei[kTonari].value, value);
}

// Kind 1 with a successor who leads a vassal clan: the clan's loyalty goes to 255. Kept on purpose:
// a relation value "raised by 30 with a cap of 200" from 240 comes down to 200.
TEST(KatokuSouzoku, WaitingHeirGivesTheClanFullLoyalty) {
    daimyouk& d = Katoku_World();
    d.kankei[kTonari].value = 240;
    daimyouk_table[kTonari].kankei[kIe].value = 240;
    Abilities(kClanLeader, 200);
    Daimyouk_Katoku_Souzoku(kIe, kClanLeader, 1);
    EXPECT_EQ(d.head, kClanLeader);
    EXPECT_EQ(bushog_table[kClan].loyalty, 255);
    EXPECT_EQ(bushog_table[kClan].loyalty_ceiling, 255);
    EXPECT_EQ(d.kankei[kTonari].value, 200);
    EXPECT_EQ(daimyouk_table[kTonari].kankei[kIe].value, 200);
}

std::string Name(const daimyouk& d) {
    return std::string(d.name, strnlen(d.name, DAIMYOUK_NAME_LEN));
}

// Kind 2: the house takes the successor's family name, or his clan's name and members; relations
// lose a further 5 to 15, one draw per house, then the court and shogunate standing.
TEST(KatokuSouzoku, LineRanOut) {
    {
        daimyouk& d = Katoku_World();
        busho& b = Fixture_General(200, kIe, BUSHOG_NONE, MIBUN_SAMURAI);
        std::memcpy(b.family_name, "Takeda", 7);
        b.serving_castle = 10;
        Abilities(200, 50);  // as able as the old head: no shift by ability
        d.court_favour = 100;
        d.shogunate_favour = 3;
        plat::rand_seed(9);
        std::vector<int> draws;
        for (int i = 0; i < DAIMYOUK_MAX + 2; ++i)
            draws.push_back(5 + plat::rand_next() % 11);
        const uint32_t after = plat::rand_state();
        plat::rand_seed(9);
        Daimyouk_Katoku_Souzoku(kIe, 200, 2);
        EXPECT_EQ(plat::rand_state(), after);
        EXPECT_EQ(Name(d), "Takeda");
        EXPECT_EQ(d.heirs[0], 200);
        EXPECT_EQ(d.heirs[1], BUSHO_NONE);
        EXPECT_EQ(d.kankei[kTonari].value, 100 - draws[kTonari]);
        EXPECT_EQ(daimyouk_table[kTonari].kankei[kIe].value, 100 - draws[kTonari]);
        EXPECT_EQ(d.court_favour, 100 - draws[DAIMYOUK_MAX]);
        EXPECT_EQ(d.shogunate_favour, 0);
        EXPECT_EQ(b.allegiance_house, kIe);
    }
    {
        daimyouk& d = Katoku_World();
        busho& member = Fixture_General(151, kIe, BUSHOG_NONE, MIBUN_SAMURAI);
        member.army_leader = 1;
        member.serving_castle = 12;
        Fixture_Member(kClan, 151);
        Daimyouk_Katoku_Souzoku(kIe, 151, 2);
        EXPECT_EQ(Name(d), "Asai");
        EXPECT_EQ(d.head, 151);
        EXPECT_EQ(d.heirs[0], 151);
        EXPECT_EQ(d.heirs[1], kClanLeader);
        EXPECT_EQ(d.heirs[2], BUSHO_NONE);
        const bushog& clan = bushog_table[kClan];
        EXPECT_EQ(clan.free, 1);
        EXPECT_EQ(clan.state, BUSHOG_UNUSED);
        EXPECT_EQ(clan.leader, BUSHO_NONE);
        EXPECT_EQ(siro_table[12].group, BUSHOG_NONE);
        EXPECT_EQ(siro_table[12].holder_code, MIBUN_YOTUGI);
        EXPECT_EQ(busho_table[kClanLeader].group, BUSHOG_NONE);
        EXPECT_EQ(busho_table[kClanLeader].mibun, MIBUN_YOTUGI);
        EXPECT_EQ(busho_table[151].mibun, MIBUN_TOUSYU);
    }
}

TEST(KatokuSouzoku, ReferencesToAGroupReleased) {
    Katoku_World();
    Fixture_General(300, kIe, kClan).allegiance_group = 9;
    Fixture_General(301, kIe).allegiance_group = kClan;
    Fixture_General(302, 3).allegiance_group = 9;
    Busho_Sansyou_Kaijo(4, kClan);
    for (int16_t g : {300, 301}) {
        EXPECT_EQ(busho_table[g].allegiance_group, BUSHOG_NONE) << g;
        EXPECT_EQ(busho_table[g].allegiance_house, 4) << g;
    }
    EXPECT_EQ(busho_table[300].group, kClan);
    EXPECT_EQ(busho_table[302].allegiance_group, 9);
}

}  // namespace
