// A stormed castle's whole end work (fates, the beaten defenders with their retreats, the
// aftermath, the capture) books each unit once: its loss charged to its sources once, its routed
// general wounded once, a withdrawn defender grown once.
#include <gtest/gtest.h>

#include <map>

#include "core/busho.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_atosyori.h"
#include "kassen_rules/kassen_kiroku_mark.h"
#include "platform/random.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_senryou.h"
#include "siege_rules/koujousen_syubi.h"
#include "support/koujousen_world.h"

namespace {

class KirokuTest : public KoujousenWorld {};

TEST_F(KirokuTest, AStormedCastleBooksEachUnitOnce) {
    struct Unit {
        int side;
        int16_t general;
        int16_t castle;  // his only troop source
        uint16_t lost;
        bool routed;
    };
    const Unit units[] = {
        {0, kSemeTousyu, 0, 300, false}, {0, 11, 1, 400, true},       {1, kJousyu, 3, 500, false},
        {1, kTaisyou, 4, 600, true},     {1, kYotugi, 5, 700, false}, {1, kByouki, 6, 800, false},
    };
    kassen.soudaisyou[0] = kSemeTousyu;
    kassen.soudaisyou[1] = kJousyu;
    std::map<int16_t, int> unit_of;
    for (const Unit& u : units) {
        busho& g = busho_table[u.general];
        for (busho_troop_source& t : g.troop_sources)
            t = {-1, 0};
        g.troop_sources[1] = {u.castle, 1000};
        g.experience = 100;
        g.illness = 0;
        siro_table[u.castle].garrison = 10000;
        siro_table[u.castle].march_mark = 0;
        const int n = kassen.butai_kazu[u.side];
        kassen_butai& b = Butai(u.side, n, u.general, 2000);
        b.heisuu = static_cast<uint16_t>(2000 - u.lost);
        b.haisou = u.routed ? 1 : 0;
    }
    plat::rand_seed(46);
    Kassen_Busyo_Unmei();
    Koujousen_Haiboku_Syori(0);
    Kassen_Atosyori_Run();
    Koujousen_Butai_Seiretsu(0);
    Kassen_Siro_Senryou(0);

    int withdrawn = 0;
    for (const Unit& u : units) {
        SCOPED_TRACE(u.general);
        EXPECT_EQ(siro_table[u.castle].garrison, 10000 - u.lost);
        const busho& g = busho_table[u.general];
        if (u.routed) {
            EXPECT_GE(g.illness, 2);
            EXPECT_LE(g.illness, 3);
        }
        if (u.side == 0)
            continue;
        const kassen_butai* b = nullptr;
        for (int i = 0; i < kassen.butai_kazu[1]; ++i) {
            if (kassen.side[1].butai[i].busyo == u.general)
                b = &kassen.side[1].butai[i];
        }
        ASSERT_NE(b, nullptr);
        // Withdrawn: his own growth once (six); else the capture's (six) and, when he held out, the
        // aftermath's (two); a fallen general none.
        int expected = 100;
        if (b->zenmetu == 1)
            expected = 100;
        else if (Kassen_Kiroku_Mark_Check(*b, KIROKU_TAIJIN))
            expected = 106;
        else
            expected = b->haisou == 1 ? 106 : 108;
        withdrawn += Kassen_Kiroku_Mark_Check(*b, KIROKU_TAIJIN) ? 1 : 0;
        EXPECT_EQ(g.experience, expected);
    }
    EXPECT_GT(withdrawn, 0);
}

}  // namespace
