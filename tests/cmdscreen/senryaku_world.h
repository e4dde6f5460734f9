// The small world of the strategy rules tests: the player's house H holds province 0 (castles 0
// to 3), the enemy house E province 1 (castles 4 to 6), the allied house A province 2 (castles 7
// and 8). Houses are at war with E and allied with A; no road links yet, the map flat so that the
// route walks steer by link costs alone.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

namespace senryaku_world {

constexpr int8_t H = 1;
constexpr int8_t E = 2;
constexpr int8_t A = 3;

class SenryakuWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        std::memset(engun_haken, 0, sizeof engun_haken);
        Fixture_Province(0, 0, 4);
        Fixture_Province(1, 4, 7);
        Fixture_Province(2, 7, 9);
        Fixture_House(H, 0, 0);
        Fixture_House(E, 20, 4);
        Fixture_House(A, 30, 7);
        for (int16_t c = 0; c < 9; ++c)
            Fixture_Castle(c, siro_table[c].province, c < 4 ? H : c < 7 ? E : A);
        At(Fixture_General(0, H, BUSHOG_NONE, MIBUN_TOUSYU), 0);
        At(Fixture_General(20, E, BUSHOG_NONE, MIBUN_TOUSYU), 4);
        At(Fixture_General(30, A, BUSHOG_NONE, MIBUN_TOUSYU), 7);
        Fixture_Kankei(H, E, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_Kankei(H, A, KANKEI_DOUMEI, KANKEI_DOUMEI);
        sys_joutai.player_house = H;
        sys_joutai.acting_house = H;
        sys_joutai.game_state = GAME_STATE_SENRYAKU;
        sys_joutai.second_strategy = 0;
        sys_joutai.strategy_resume = SENRYAKU_SAIKAI_NASI;
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    // A general of the house standing at the castle (his residence).
    static busho& At(busho& b, int16_t castle) {
        b.residence = castle;
        return b;
    }
    static busho& Man(int16_t g, int8_t house, int16_t castle, uint16_t soldiers = 1000) {
        busho& b = At(Fixture_General(g, house), castle);
        b.soldiers = soldiers;
        return b;
    }
    // Sets the travel cost of the road link a-b (both ways), linking them first when needed.
    static void Road(int16_t a, int16_t b, uint8_t cost) {
        bool linked = false;
        for (const siro_rinsetu& l : siro_table[a].rinsetu)
            linked = linked || l.neighbour == b;
        if (!linked)
            Fixture_Link(a, b, cost);
        for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
            for (siro_rinsetu& l : siro_table[x].rinsetu) {
                if (l.neighbour == y)
                    l.travel_cost = cost;
            }
        }
    }
    // The work general list as given.
    static void Busyo_List(std::initializer_list<int16_t> generals) {
        int n = 0;
        for (int16_t g : generals)
            siji_sagyou.busyo_list[n++] = g;
        siji_sagyou.busyo_kazu = static_cast<int16_t>(n);
    }
};

}  // namespace senryaku_world
