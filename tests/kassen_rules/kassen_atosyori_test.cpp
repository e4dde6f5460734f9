// The aftermath of a battle: losses booked, the supplying castles' harvest and training, the
// growth of those who held out, the wounds of the routed, the relations between the sides and a
// relief battle's temporary units taken apart.
#include "kassen_rules/kassen_atosyori.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/rinji_hensei.h"
#include "kassen_rules/kassen_kiroku_mark.h"
#include "support/koujousen_world.h"

namespace {

class AtosyoriTest : public KoujousenWorld {
protected:
    static void Sources(int16_t g, uint16_t own, int16_t castle = -1, uint16_t from_castle = 0) {
        busho& b = busho_table[g];
        for (busho_troop_source& t : b.troop_sources)
            t = {-1, 0};
        b.troop_sources[0] = {g, own};
        b.troop_sources[1] = {castle, from_castle};
        b.troop_quality = 0;
    }
};

// Each side is packed before it is counted, so a unit behind an emptied one is still booked; the
// shares are those of the unit write-back; a unit that lost nothing, a garrison unit and a unit
// withdrawn earlier are not booked.
TEST_F(AtosyoriTest, LossesAreBookedOncePerUnit) {
    siro_table[3].garrison = 3000;
    siro_table[3].training = 100;
    Sources(kJousyu, 2000, 3, 1000);
    Sources(kByouki, 1000);
    Sources(kYotugi, 1000);
    Butai(1, 0, kByouki, 1000).heisuu = 500;
    Butai(1, 1, -1);
    Butai(1, 2, kKassenSyubihei, 1000).heisuu = 0;
    Butai(1, 3, kJousyu, 5000).heisuu = 4000;
    kassen_butai& taijin = Butai(1, 4, kYotugi, 1000);
    taijin.heisuu = 0;
    Kassen_Kiroku_Mark_Set(taijin, KIROKU_TAIJIN);
    Butai(0, 0, 11, 1000);
    Kassen_Sonsitu_Syori();
    EXPECT_EQ(kassen.butai_kazu[1], 4);
    EXPECT_EQ(kassen.side[1].butai[2].busyo, kJousyu);
    EXPECT_EQ(kassen.butai_kazu[0], 1);
    EXPECT_EQ(busho_table[kByouki].soldiers, 500);
    EXPECT_EQ(busho_table[kJousyu].soldiers, 250);
    EXPECT_EQ(siro_table[3].garrison, 2750);
    EXPECT_EQ(busho_table[kYotugi].soldiers, 1000);
    EXPECT_EQ(busho_table[11].soldiers, 1000);
}

// Those who held out: experience +3 on the attacking side and +2 on the defending side whichever is
// side 0, valour, leadership and strategy +1 at draws of 89 or more (politics never), loyalty -3,
// training +4 or +3; their supplying castles' training the same. The routed and destroyed get none.
TEST_F(AtosyoriTest, TheGeneralsWhoHeldOutGrow) {
    for (uint8_t s : {0, 1}) {
        SCOPED_TRACE(s);
        Again();
        kassen.sikou_kougeki = s;
        Sources(11, 100, 0, 100);
        Sources(kTaisyou, 100, 3, 100);
        busho& a = busho_table[11];
        busho& d = busho_table[kTaisyou];
        a.experience = d.experience = 65534;
        a.loyalty = d.loyalty = 2;
        a.valour = 250;
        d.valour = 88;
        siro_table[0].training = siro_table[3].training = 253;
        siro_table[0].march_mark = siro_table[3].march_mark = 0;
        const int sa = s == 0 ? 0 : 1;  // the attacking side
        Butai(sa, 0, 11);
        Butai(1 - sa, 0, kTaisyou);
        Butai(1 - sa, 1, kYotugi).haisou = 1;
        Butai(1 - sa, 2, kJousyu).zenmetu = 1;
        const int up = 89, no = 88;
        {
            // Side 0's general first, three rounds of valour, leadership, strategy.
            const std::vector<int> atk = {up, no, no, no, up, no, no, no, up};
            const std::vector<int> def = {up, up, up, no, no, no, no, no, no};
            std::vector<int> draws = sa == 0 ? atk : def;
            draws.insert(draws.end(), (sa == 0 ? def : atk).begin(), (sa == 0 ? def : atk).end());
            ScriptedDraws script(draws);
            Kassen_BusyoSeityou_Run();
        }
        EXPECT_EQ(a.experience, 65535);
        EXPECT_EQ(d.experience, 65535);
        EXPECT_EQ(a.valour, 250);
        EXPECT_EQ(a.strategy, 61);
        EXPECT_EQ(d.valour, 89);
        EXPECT_EQ(d.leadership, 61);
        EXPECT_EQ(d.politics, 60);
        EXPECT_EQ(a.loyalty, 0);
        EXPECT_EQ(a.troop_quality, 4);
        EXPECT_EQ(d.troop_quality, 3);
        EXPECT_EQ(busho_table[kYotugi].experience, 0);
        EXPECT_EQ(busho_table[kJousyu].experience, 0);
        Kassen_HeisiMotoSiro_Syori();
        EXPECT_EQ(siro_table[0].training, 255);
        EXPECT_EQ(siro_table[3].training, 255);
        siro_table[0].training = siro_table[3].training = 0;
        Kassen_HeisiMotoSiro_Syori();
        EXPECT_EQ(siro_table[0].training, 4);
        EXPECT_EQ(siro_table[3].training, 3);
    }
}

// The harvest of a supplying castle that marched this turn: 5 to 15 for mark 1, 3 to 7 for mark 2,
// one draw per castle, floored at 0; no draw without a mark.
TEST_F(AtosyoriTest, SupplyingCastlesLoseHarvest) {
    busho& g = busho_table[kTaisyou];
    for (busho_troop_source& t : g.troop_sources)
        t = {-1, 0};
    g.troop_sources[1].castle = 3;
    g.troop_sources[2].castle = 4;
    g.troop_sources[3].castle = 5;
    g.troop_sources[5].castle = 900;
    siro_table[3].march_mark = 1;
    siro_table[4].march_mark = 2;
    siro_table[5].march_mark = 0;
    siro_table[3].harvest_rate = siro_table[4].harvest_rate = siro_table[5].harvest_rate = 100;
    {
        ScriptedDraws draws({10, 4});
        Kassen_Syuukaku_Gensan(kTaisyou);
    }
    EXPECT_EQ(siro_table[3].harvest_rate, 85);
    EXPECT_EQ(siro_table[4].harvest_rate, 93);
    EXPECT_EQ(siro_table[5].harvest_rate, 100);
    siro_table[3].harvest_rate = 4;
    {
        ScriptedDraws draws({0, 0});
        Kassen_Syuukaku_Gensan(kTaisyou);
    }
    EXPECT_EQ(siro_table[3].harvest_rate, 0);
    EXPECT_EQ(siro_table[4].harvest_rate, 90);
}

// A routed general's wound and life span, once: not again after the close of a siege that held
// or a withdrawal wounded him.
TEST_F(AtosyoriTest, RoutedGeneralsAreWoundedOnce) {
    Butai(1, 0, kTaisyou).haisou = 1;
    Butai(1, 1, kYoriki).haisou = 1;
    Kassen_Kiroku_Mark_Set(Butai(1, 2, kJousyu), KIROKU_FUSYOU);
    kassen.side[1].butai[2].haisou = 1;
    Kassen_Kiroku_Mark_Set(Butai(1, 3, kYotugi), KIROKU_TAIJIN);
    kassen.side[1].butai[3].haisou = 1;
    busho_table[kTaisyou].illness = 5;
    busho_table[kTaisyou].life_span = 0;
    {
        ScriptedDraws draws({1, 1, 1});
        Kassen_HaisouBusyo_Run();
    }
    EXPECT_EQ(busho_table[kTaisyou].illness, 6);
    EXPECT_EQ(busho_table[kTaisyou].life_span, 0);
    EXPECT_EQ(busho_table[kYoriki].illness, 0);
    EXPECT_EQ(busho_table[kJousyu].illness, 0);
    EXPECT_EQ(busho_table[kYotugi].illness, 0);
    Kassen_HaisouBusyo_Run();
    EXPECT_EQ(busho_table[kTaisyou].illness, 6);
}

// The relation class and what it does to both cells of the pair, n counting the destroyed and the
// routed of both sides (here 2).
TEST_F(AtosyoriTest, RelationsMoveByClass) {
    struct Row {
        int8_t kind;
        uint8_t truce;
        uint8_t counter;
        uint8_t bunrui;
        int8_t kind_after;
        uint8_t value, base, counter_after, third_value, third_base;
        uint8_t group2_loyalty, group3_loyalty, heir_loyalty, heir_ceiling;
    };
    const Row rows[] = {
        {KANKEI_KOUSEN, 0, 10, 0, KANKEI_KOUSEN, 90, 50, 16, 100, 50, 100, 100, 100, 100},
        {KANKEI_SYUKUTEKI, 0, 10, 0, KANKEI_SYUKUTEKI, 90, 50, 16, 100, 50, 100, 100, 100, 100},
        {KANKEI_NASI, 5, 10, 0, KANKEI_KOUSEN, 90, 50, 16, 100, 50, 100, 100, 100, 100},
        {KANKEI_NASI, 6, 10, 1, KANKEI_KOUSEN, 90, 50, 20, 95, 50, 100, 100, 100, 100},
        {KANKEI_FUSEN, 0, 10, 2, KANKEI_SYUKUTEKI, 50, 40, 60, 80, 45, 85, 100, 85, 85},
        {KANKEI_SINJUU, 0, 240, 2, KANKEI_SYUKUTEKI, 50, 40, 250, 80, 45, 85, 100, 85, 85},
        {KANKEI_DOUMEI, 0, 10, 3, KANKEI_SYUKUTEKI, 0, 20, 110, 60, 40, 70, 80, 70, 90},
        {KANKEI_MEISYU, 0, 10, 4, KANKEI_SYUKUTEKI, 50, 40, 60, 100, 50, 100, 100, 90, 95},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.kind));
        Again();
        Fixture_Kankei(kSeme, kMamori, r.kind, r.kind);
        Fixture_KankeiPair(kSeme, kMamori, 100, r.counter, 50);
        Fixture_KankeiPair(kSeme, 3, 100, 0, 50);
        daimyouk_table[kSeme].kankei[kMamori].truce = r.truce;
        Fixture_Group(9, BUSHOG_LORD, kSeme, 12).loyalty = 100;
        Fixture_Group(10, BUSHOG_TOZAMA, kSeme, 13).loyalty = 100;
        Fixture_Heir(kSeme, 11);
        busho_table[11].loyalty = busho_table[11].loyalty_ceiling = 100;
        kassen.bougyo_group = -1;
        Butai(0, 0, kSemeTousyu).haisou = 1;
        Butai(1, 0, kTaisyou).zenmetu = 1;
        Butai(1, 1, kJousyu);
        EXPECT_EQ(Kassen_KankeiBunrui_Get(kSeme, kMamori, -1, -1), r.bunrui);
        Kassen_Kankei_Henka();
        const daimyouk_kankei& ad = daimyouk_table[kSeme].kankei[kMamori];
        const daimyouk_kankei& da = daimyouk_table[kMamori].kankei[kSeme];
        EXPECT_EQ(ad.kind, r.kind_after);
        EXPECT_EQ(da.kind, r.kind_after);
        EXPECT_EQ(ad.value, r.value);
        EXPECT_EQ(da.value, r.value);
        EXPECT_EQ(ad.base_value, r.base);
        EXPECT_EQ(da.base_value, r.base);
        EXPECT_EQ(ad.act_counter, r.counter_after);
        EXPECT_EQ(da.act_counter, r.counter_after);
        EXPECT_EQ(daimyouk_table[kSeme].kankei[3].value, r.third_value);
        EXPECT_EQ(daimyouk_table[3].kankei[kSeme].value, r.third_value);
        EXPECT_EQ(daimyouk_table[3].kankei[kSeme].base_value, r.third_base);
        EXPECT_EQ(bushog_table[9].loyalty, r.group2_loyalty);
        EXPECT_EQ(bushog_table[10].loyalty, r.group3_loyalty);
        EXPECT_EQ(busho_table[11].loyalty, r.heir_loyalty);
        EXPECT_EQ(busho_table[11].loyalty_ceiling, r.heir_ceiling);
    }
}

// A defending group: a local clan always takes class 255 (wary of the attacker, value -5, counter
// +30 to 250), whatever the houses are to each other; another kind of relation marks the group's
// slot toward the attacker hostile; without an attacking house nothing changes.
TEST_F(AtosyoriTest, ADefendingGroupsSlotTowardTheAttacker) {
    Fixture_Kankei(kSeme, kMamori, KANKEI_DOUMEI, KANKEI_DOUMEI);
    kassen.bougyo_group = 8;
    EXPECT_EQ(Kassen_KankeiBunrui_Get(kSeme, kMamori, -1, 8), 255);
    Fixture_GroupSlot(8, 0, BUSHOG_KANKEI_NASI, 40, 0);
    Fixture_GroupSlot(8, kSeme, BUSHOG_KANKEI_NASI, 3, 230);
    Kassen_Kankei_Henka();
    const bushog_kankei_daimyou& s = bushog_table[8].house_slots[1];
    EXPECT_EQ(s.house, kSeme);
    EXPECT_EQ(s.kind, BUSHOG_KANKEI_KEIKAI);
    EXPECT_EQ(s.value1, 0);
    EXPECT_EQ(s.value2, 250);
    EXPECT_EQ(daimyouk_table[kSeme].kankei[kMamori].kind, KANKEI_DOUMEI);

    Again();
    kassen.bougyo_group = 8;
    kassen.kougeki_ke = 255;
    const bushog before = bushog_table[8];
    Kassen_Kankei_Henka();
    EXPECT_EQ(std::memcmp(&before, &bushog_table[8], sizeof before), 0);

    Again();
    Fixture_Kankei(kSeme, kMamori, 9, 9);
    kassen.bougyo_group = kGroup;
    EXPECT_EQ(Kassen_KankeiBunrui_Get(kSeme, kMamori, -1, kGroup), 8);
    Fixture_GroupSlot(kGroup, kSeme, BUSHOG_KANKEI_NASI, 100, 0);
    Kassen_Kankei_Henka();
    const bushog_kankei_daimyou& t = bushog_table[kGroup].house_slots[0];
    EXPECT_EQ(t.house, kSeme);
    EXPECT_EQ(t.kind, BUSHOG_KANKEI_TEKITAI);
    EXPECT_EQ(t.value1, 0);

    Again();
    kassen.kougeki_ke = 255;
    EXPECT_EQ(Kassen_KankeiBunrui_Get(-1, kMamori, -1, -1), 254);
}

// After a relief battle each temporary unit with a leader gives its members' soldiers back out of
// its leader's unit, and the count of temporary units is as it was.
TEST_F(AtosyoriTest, ARelievingTemporaryUnitIsTakenApart) {
    Rinji_Hensei_Side_Clear(0);
    kassen.gozume_sen = 1;
    rinji_kumi_side& k = rinji_hensei.kumi[0];
    k.rinji_kazu = 3;
    k.rinji_kumi[0][0] = 11;
    k.rinji_kumi[0][1] = 12;
    k.rinji_kumi[2][0] = 13;
    rinji_hozon_side& h = rinji_hensei.hozon[0];
    h.hozon_kazu = 1;
    h.hozon_butai[0].busyo = 12;
    h.hozon_butai[0].heisuu_kaisi = h.hozon_butai[0].heisuu = 1000;
    Butai(0, 0, 11, 3000);
    Butai(0, 1, 13, 2000);
    Kassen_Atosyori_Run();
    EXPECT_EQ(k.rinji_kazu, 3);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu_kaisi, 2000);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu, 2000);
    EXPECT_EQ(kassen.side[0].butai[1].heisuu, 2000);
}

}  // namespace
