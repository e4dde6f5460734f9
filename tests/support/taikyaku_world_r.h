// The small world the retreat tests share: castle 2 is lost by house 2 to house 1, and the castles
// around it give every retreat somewhere to go or nowhere.
//
// Castles (province 3, level 5 unless said): 0 the attacker's main castle, 1 the attacker's, 2 the
// lost castle (house 2), 3 house 2's main castle, 4 and 5 house 2's, 6 and 7 house 2's far away,
// 8 house 2's at level 0, 9 a local clan's. Roads from 2 in link order: 0, 1, 3, 4, 8, 9; then
// 3-5, 5-6, 6-7. House 2's head is general 20, lord of castle 3; generals 21 to 60 are free for the
// cases, active, of house 2, standing captain, level 5.
#pragma once

#include <gtest/gtest.h>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/map_gamen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "support/fixture_world.h"
#include "support/scripted_draws.h"

class TaikyakuWorld : public ::testing::Test {
protected:
    static constexpr int8_t kSeme = 1;
    static constexpr int8_t kMamori = 2;
    static constexpr int16_t kSemeTousyu = 10;
    static constexpr int16_t kTousyu = 20;
    static constexpr int16_t kSiro = 2;    // the lost castle
    static constexpr int16_t kHonjou = 3;  // house 2's main castle
    static constexpr int16_t kGouzokuSiro = 9;
    static constexpr int16_t kFirst = 21;  // first general free for a case
    static constexpr int16_t kLast = 60;

    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        Fixture_Province(3, 0, 10);
        Fixture_House(kSeme, kSemeTousyu, 0);
        Fixture_House(kMamori, kTousyu, kHonjou);
        Fixture_House(100, -1, -1);
        Fixture_House(101, -1, -1);
        const int8_t owner[10] = {kSeme,   kSeme,   kMamori, kMamori, kMamori,
                                  kMamori, kMamori, kMamori, kMamori, -1};
        for (int16_t c = 0; c < 10; ++c) {
            siro& s = Fixture_Castle(c, 3, owner[c]);
            s.id = c;
            s.level = 5;
            s.siege_fort_house = -1;
        }
        siro_table[8].level = 0;
        for (const int16_t c : {0, 1, 3, 4, 8, 9})
            Fixture_Link(kSiro, c);
        Fixture_Link(3, 5);
        Fixture_Link(5, 6);
        Fixture_Link(6, 7);
        Fixture_General(kSemeTousyu, kSeme, BUSHOG_NONE, MIBUN_TOUSYU).residence = 0;
        siro_table[0].lord = kSemeTousyu;
        Fixture_General(kTousyu, kMamori, BUSHOG_NONE, MIBUN_TOUSYU).residence = kHonjou;
        siro_table[kHonjou].lord = kTousyu;
        for (int16_t g = 10; g <= kLast; ++g) {
            busho& b = busho_table[g];
            if (g > kTousyu)
                Fixture_General(g, kMamori);
            b.id = g;
            b.rank = 5;
            b.fixed_class = -1;
            b.stipend = 777;
            b.loyalty = b.loyalty_ceiling = 80;
        }
        std::memset(&kassen, 0, sizeof kassen);
        kassen.kassen_siro = kSiro;
        kassen.kougeki_ke = kSeme;
        kassen.bougyo_ke = kMamori;
        kassen.kougeki_group = BUSHOG_NONE;
        kassen.sikou_kougeki = 0;
        Kassen_Sankasya_Clear();
        map_gamen.totugeki_mode = 0;
    }
    void TearDown() override { Fixture_Tables_Restore(); }
    void Again() {
        TearDown();
        SetUp();
    }

    // The general joins the participants list with his class; fought: he led a defending unit.
    static void Sanka(int16_t general, uint8_t bunrui, uint8_t fought = 0) {
        const int i = kassen_sankasya.sankasya_kazu++;
        kassen_sankasya.sankasya_busyo[i] = general;
        kassen_sankasya.sankasya_bunrui[i] = bunrui;
        kassen_sankasya.sankasya_butai[i] = fought;
    }
    // A general living in the lost castle (no castle of his own).
    static busho& Zaijou(int16_t general) {
        busho& b = busho_table[general];
        b.serving_castle = kSiro;
        return b;
    }
    // The general becomes lord of the castle (held castle and the castle's lord).
    static void Jousyu(int16_t general, int16_t castle) {
        busho_table[general].residence = castle;
        siro_table[castle].lord = general;
    }
    // The castle belongs to the group.
    static void GroupSiro(int16_t castle, int16_t group) { siro_table[castle].group = group; }
};
