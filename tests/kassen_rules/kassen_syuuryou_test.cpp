// A battle's results written back for its units and generals: losses to the troop sources, the
// sources' training, growth, wounds, the besieged castle's damage, the deaths in a fallen castle
// and a temporary unit dissolved.
#include "kassen_rules/kassen_syuuryou.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/daimyouk.h"
#include "core/rinji_hensei.h"
#include "kassen_rules/kassen_kiroku_mark.h"
#include "support/koujousen_world.h"

namespace {

class SyuuryouTest : public KoujousenWorld {
protected:
    // The general's six troop sources: own troops, a castle, the house's troops; the rest empty.
    static void Sources(int16_t g, uint16_t own, int16_t castle, uint16_t from_castle, uint16_t house = 0) {
        busho& b = busho_table[g];
        for (busho_troop_source& t : b.troop_sources)
            t = {-1, 0};
        b.troop_sources[0] = {g, own};
        b.troop_sources[1] = {castle, from_castle};
        b.troop_sources[4] = {kMamori, house};
    }
    // Side 1's unit 0 led by the general, `lost` soldiers lost.
    static kassen_butai& Lost(int16_t g, uint16_t lost) {
        kassen_butai& b = Butai(1, 0, g, 5000);
        b.heisuu = static_cast<uint16_t>(5000 - lost);
        return b;
    }
};

// Each source bears the loss by soldiers x (300 - training); with attached generals the whole loss
// is spread over him and them by their soldiers; nothing falls below 0.
TEST_F(SyuuryouTest, LossesGoToTheTroopSourcesByWeight) {
    struct Row {
        const char* what;
        uint16_t own, training;
        int16_t castle;
        uint16_t from_castle;
        uint8_t castle_training;
        uint16_t house, house_training;
        uint16_t yoriki;  // soldiers of one attached general, 0 none
        uint16_t soldiers, lost;
        uint16_t soldiers_after, garrison_after, house_after, yoriki_after;
    };
    const Row rows[] = {
        {"own 2000 at 0, castle 1000 at 100", 2000, 0, 3, 1000, 100, 0, 0, 0, 5000, 1000, 4250, 2750, 0, 0},
        {"a castle at training 255 still weighs 45", 1000, 250, 3, 1000, 255, 0, 0, 0, 5000, 950, 4500, 2550,
         0, 0},
        {"house troops", 1000, 0, -1, 0, 0, 1000, 0, 0, 5000, 600, 4700, 3000, 700, 0},
        {"attached: the whole loss spread", 2000, 0, 3, 1000, 100, 0, 0, 1000, 3000, 1000, 2250, 2750, 0,
         750},
        {"floored at 0", 1000, 0, -1, 0, 0, 0, 0, 0, 100, 1000, 0, 3000, 0, 0},
        {"a castle id off the table weighs nothing", 1000, 0, 700, 1000, 0, 0, 0, 0, 5000, 500, 4500, 3000, 0,
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Again();
        siro_table[3].garrison = 3000;
        if (r.castle == 3)
            siro_table[3].training = r.castle_training;
        daimyouk_table[kMamori].keikaku.guard_quality = static_cast<uint8_t>(r.house_training);
        Sources(kJousyu, r.own, r.castle, r.from_castle, r.house);
        busho_table[kJousyu].troop_quality = static_cast<uint8_t>(r.training);
        busho_table[kJousyu].soldiers = r.soldiers;
        if (r.yoriki != 0) {
            Fixture_Attach(kJousyu, kYotugi2);
            busho_table[kYotugi2].attached_to = kJousyu;
            busho_table[kYotugi2].soldiers = r.yoriki;
        }
        Lost(kJousyu, r.lost);
        Kassen_HeisiMoto_Gensan(0, 0);
        EXPECT_EQ(busho_table[kJousyu].soldiers, r.soldiers_after);
        EXPECT_EQ(siro_table[3].garrison, r.garrison_after);
        EXPECT_EQ(busho_table[kJousyu].troop_sources[4].soldiers, r.house_after);
        if (r.yoriki != 0) {
            EXPECT_EQ(busho_table[kYotugi2].soldiers, r.yoriki_after);
        }
    }
}

// Growth of a unit's general (result class 0: six experience and training, three passes): every
// value stops at its cap and an ability above the cap comes down to it; a destroyed unit's general
// gains nothing and draws nothing.
TEST_F(SyuuryouTest, GrowthStopsAtTheCaps) {
    struct Row {
        const char* what;
        uint16_t experience;
        uint8_t valour, loyalty, training;
        int draw;
        bool destroyed;
        uint16_t experience_after;
        uint8_t valour_after, loyalty_after, training_after;
    };
    const Row rows[] = {
        {"plain", 100, 60, 50, 100, 0, false, 106, 60, 49, 106},
        {"every draw raises", 100, 60, 50, 100, 99, false, 106, 63, 49, 106},
        {"249 reaches at most 250", 65533, 249, 0, 252, 99, false, 65535, 250, 0, 255},
        {"above 250 set to 250", 100, 253, 1, 100, 0, false, 106, 250, 0, 106},
        {"destroyed: nothing", 100, 60, 50, 100, 99, true, 100, 60, 50, 100},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Again();
        busho& g = busho_table[kJousyu];
        g.experience = r.experience;
        g.valour = r.valour;
        g.loyalty = r.loyalty;
        g.troop_quality = r.training;
        Lost(kJousyu, 0).zenmetu = r.destroyed ? 1 : 0;
        {
            ScriptedDraws draws(std::vector<int>(r.destroyed ? 0 : 9, r.draw));
            Kassen_BusyoSeityou_Exec(0, 0);
        }
        EXPECT_EQ(g.experience, r.experience_after);
        EXPECT_EQ(g.valour, r.valour_after);
        EXPECT_EQ(g.loyalty, r.loyalty_after);
        EXPECT_EQ(g.troop_quality, r.training_after);
    }
}

// A routed general: wound 2 or 3 up to 6 unless attached to another, a year of life span at odds,
// floored at 0; an unrouted unit draws nothing.
TEST_F(SyuuryouTest, RoutedGeneralsAreWoundedAndMayLoseAYear) {
    struct Row {
        const char* what;
        bool routed, attached;
        uint8_t wound, life;
        std::vector<int> draws;
        uint8_t wound_after, life_after;
    };
    const Row rows[] = {
        {"wounded by 2", true, false, 0, 50, {0, 0}, 2, 50},
        {"wounded by 3, a year lost", true, false, 1, 50, {1, 1}, 4, 49},
        {"wounds stop at 6", true, false, 5, 50, {1, 0}, 6, 50},
        {"attached: no wound, a year lost", true, true, 0, 50, {1}, 0, 49},
        {"life span floored", true, false, 0, 0, {0, 1}, 2, 0},
        {"not routed", false, false, 0, 50, {}, 0, 50},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Again();
        busho& g = busho_table[kTaisyou];
        g.illness = r.wound;
        g.life_span = r.life;
        g.attached_to = r.attached ? kJousyu : int16_t{-1};
        Lost(kTaisyou, 0).haisou = r.routed ? 1 : 0;
        {
            ScriptedDraws draws(r.draws);
            Kassen_HaisouBusyo_Syori(0, 0);
        }
        EXPECT_EQ(g.illness, r.wound_after);
        EXPECT_EQ(g.life_span, r.life_after);
    }
}

// A unit leaves once: its loss, its castles' training, its general's growth and wound are booked
// the first time only; the thirteenth unit is never withdrawn.
TEST_F(SyuuryouTest, AUnitIsWithdrawnOnce) {
    Sources(kJousyu, 1000, 3, 1000);
    siro_table[3].garrison = 3000;
    siro_table[3].training = 0;
    kassen_butai& b = Lost(kJousyu, 600);
    b.haisou = 1;
    {
        ScriptedDraws draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Kassen_Butai_Taijin(0, 0);
    }
    EXPECT_TRUE(Kassen_Kiroku_Mark_Check(b, KIROKU_TAIJIN));
    EXPECT_EQ(busho_table[kJousyu].soldiers, 700);
    EXPECT_EQ(siro_table[3].garrison, 2700);
    EXPECT_EQ(siro_table[3].training, 6);
    EXPECT_EQ(busho_table[kJousyu].illness, 2);
    Kassen_Butai_Taijin(0, 0);
    Kassen_HeisiMoto_Gensan(0, 0);
    Kassen_SiroKunren_Zouka(0, 0);
    Kassen_BusyoSeityou_Exec(0, 0);
    Kassen_HaisouBusyo_Syori(0, 0);
    EXPECT_EQ(busho_table[kJousyu].soldiers, 700);
    EXPECT_EQ(siro_table[3].training, 6);
    EXPECT_EQ(busho_table[kJousyu].illness, 2);

    Again();
    for (int u = 0; u <= 12; ++u)
        Butai(1, u, static_cast<int16_t>(u == 12 ? kJousyu : -1));
    Sources(kJousyu, 1000, -1, 0);
    kassen.side[1].butai[12].heisuu = 0;
    Kassen_Butai_Taijin(0, 12);
    EXPECT_EQ(busho_table[kJousyu].soldiers, 1000);
    EXPECT_EQ(Kassen_Kiroku_Mark(kassen.side[1].butai[12]), 0);
}

// The close of a siege that held: the routed of the defending side are wounded first, then the
// attackers', each once; the fallen meet their fates; the castle suffers.
TEST_F(SyuuryouTest, TheCloseOfASiegeThatHeld) {
    for (uint8_t s : {0, 1}) {
        SCOPED_TRACE(s);
        Again();
        kassen.sikou_kougeki = s;
        const int16_t seme = 11;
        const int16_t mamori = kByouki;
        busho_table[mamori].illness = 0;
        Butai(s == 0 ? 0 : 1, 0, seme).haisou = 1;
        Butai(s == 0 ? 1 : 0, 0, mamori).haisou = 1;
        kassen_butai& fallen = Butai(s == 0 ? 1 : 0, 1, kTaisyou);
        fallen.haisou = fallen.zenmetu = 1;
        siro_table[kSiro].town = 1000;
        {
            // The defender's wound and life, the fallen's, the attacker's; then town and harvest.
            ScriptedDraws draws({0, 0, 0, 1, 1, 0, 0, 0});
            Kassen_Syuuryou(s);
        }
        EXPECT_EQ(busho_table[mamori].illness, 2);
        EXPECT_EQ(busho_table[seme].illness, 3);
        EXPECT_EQ(busho_table[kTaisyou].dead, 1);
        EXPECT_EQ(siro_table[kSiro].town, 900);
        Kassen_Syuuryou(s);
        EXPECT_EQ(busho_table[mamori].illness, 2);
        EXPECT_EQ(busho_table[seme].illness, 3);
    }
}

// The besieged castle after a siege that held: town x (900 - r) / 1000, support -5 and order -10
// floored, harvest x (800 - r) / 1000.
TEST_F(SyuuryouTest, TheBesiegedCastleSuffers) {
    struct Row {
        int town_draw, harvest_draw;
        uint8_t support, order;
        uint16_t town_after;
        uint8_t support_after, order_after, harvest_after;
    };
    const Row rows[] = {
        {0, 0, 50, 50, 900, 45, 40, 80},
        {99, 199, 3, 8, 801, 0, 0, 60},
    };
    for (const Row& r : rows) {
        Again();
        siro& c = siro_table[kSiro];
        c.town = 1000;
        c.support = r.support;
        c.public_order = r.order;
        c.harvest_rate = 100;
        {
            ScriptedDraws draws({r.town_draw, r.harvest_draw});
            Koujousen_SiroHigai_Exec(0);
        }
        EXPECT_EQ(c.town, r.town_after);
        EXPECT_EQ(c.support, r.support_after);
        EXPECT_EQ(c.public_order, r.order_after);
        EXPECT_EQ(c.harvest_rate, r.harvest_after);
    }
}

// Deaths in a fallen castle: the threshold by the general's place, whether his house holds a castle
// on a road from it, and which side attacked; lords and others only with class byte -1.
TEST_F(SyuuryouTest, DeathsInAFallenCastle) {
    enum Nige { ESCAPE, NO_ESCAPE, NO_HOUSE };
    struct Row {
        const char* what;
        int16_t general;
        Nige nige;
        uint8_t s;
        int8_t fixed_class;
        int draw;  // -1: no draw
        bool dies;
    };
    const Row rows[] = {
        {"head, escape, dies at 4", kMamoriTousyu, ESCAPE, 0, -1, 4, true},
        {"head, escape, lives at 5", kMamoriTousyu, ESCAPE, 0, -1, 5, false},
        {"head, side 0 attacked", kMamoriTousyu, NO_ESCAPE, 0, -1, 49, true},
        {"head, side 0 attacked, 50 lives", kMamoriTousyu, NO_ESCAPE, 0, -1, 50, false},
        {"heir, side 1 attacked", kYotugi, NO_ESCAPE, 1, -1, 24, true},
        {"heir, side 1 attacked, 25 lives", kYotugi, NO_ESCAPE, 1, -1, 25, false},
        {"head with a class byte still rolls", kMamoriTousyu, NO_ESCAPE, 0, 2, 10, true},
        {"lord, escape", kJousyu, ESCAPE, 0, -1, 74, true},
        {"lord, escape, 75 lives", kJousyu, ESCAPE, 0, -1, 75, false},
        {"lord, no escape", kJousyu, NO_ESCAPE, 1, -1, 94, true},
        {"lord with a class byte", kJousyu, NO_ESCAPE, 0, 2, -1, false},
        {"other, escape", kTaisyou, ESCAPE, 0, -1, 44, true},
        {"other, side 0 attacked", kTaisyou, NO_ESCAPE, 0, -1, 79, true},
        {"other, side 0 attacked, 80 lives", kTaisyou, NO_ESCAPE, 0, -1, 80, false},
        {"other, side 1 attacked", kTaisyou, NO_ESCAPE, 1, -1, 84, true},
        {"other with a class byte", kTaisyou, ESCAPE, 0, 2, -1, false},
        {"no house: never an escape", kJousyu, NO_HOUSE, 0, -1, 94, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Again();
        if (r.nige != ESCAPE) {
            siro_table[3].house = siro_table[4].house = kSeme;
        }
        if (r.nige == NO_HOUSE) {
            kassen.bougyo_ke = 255;
            EXPECT_EQ(Kassen_RinsetuSiro_Check(-1), 0);
        }
        EXPECT_EQ(Kassen_RinsetuSiro_Check(kMamori), r.nige == ESCAPE ? 1 : 0);
        busho_table[r.general].fixed_class = r.fixed_class;
        const int side = r.s == 1 ? 0 : 1;
        kassen_butai& b = Butai(side, 0, r.general);
        Butai(side, 1, kKassenSyubihei);
        {
            ScriptedDraws draws(r.draw < 0 ? std::vector<int>{} : std::vector<int>{r.draw});
            Koujousen_RakujouSibou_Hantei(r.s);
        }
        EXPECT_EQ(b.zenmetu, r.dies ? 1 : 0);
        EXPECT_EQ(busho_table[r.general].dead, r.dies ? 1 : 0);
    }
}

// A temporary unit dissolved: its members' start soldiers leave it, and the guns the leader holds
// now are shared back by the fraction left of the total saved at forming: each member that fraction
// of the guns he brought, the leader of the rest. Any other leader is no temporary unit.
TEST_F(SyuuryouTest, ATemporaryUnitIsDissolved) {
    Rinji_Hensei_Side_Clear(1);
    rinji_kumi_side& k = rinji_hensei.kumi[1];
    rinji_hozon_side& h = rinji_hensei.hozon[1];
    k.rinji_kazu = 1;
    k.rinji_kumi[0][0] = kTaisyou;
    k.rinji_kumi[0][1] = kJousyu;
    k.rinji_kumi[0][2] = kYotugi;
    k.kumi_teppou[0] = 1000;  // the leader's 400 with 200 and 400 merged in
    h.hozon_kazu = 2;
    h.hozon_butai[0].busyo = kJousyu;
    h.hozon_butai[0].heisuu_kaisi = 1500;
    h.busyo_teppou[0] = 200;
    h.hozon_butai[1].busyo = kYotugi;
    h.hozon_butai[1].heisuu_kaisi = 2000;
    h.busyo_teppou[1] = 400;
    busho_table[kTaisyou].guns = 500;  // half the guns were lost
    kassen_butai& b = Butai(1, 0, kTaisyou, 5000);
    EXPECT_EQ(Kassen_RinjiButai_Kaisan(0, kJousyu, 0), 0);
    EXPECT_EQ(b.heisuu_kaisi, 5000);
    EXPECT_EQ(Kassen_RinjiButai_Kaisan(0, kTaisyou, 0), 1);
    EXPECT_EQ(b.heisuu_kaisi, 1500);
    EXPECT_EQ(busho_table[kJousyu].guns, 100);
    EXPECT_EQ(busho_table[kYotugi].guns, 200);
    EXPECT_EQ(busho_table[kTaisyou].guns, 200);

    busho_table[kTaisyou].guns = 0;
    EXPECT_EQ(Kassen_RinjiButai_Kaisan(0, kTaisyou, 0), 1);
    EXPECT_EQ(busho_table[kJousyu].guns, 0);
    EXPECT_EQ(busho_table[kTaisyou].guns, 0);
}

}  // namespace
