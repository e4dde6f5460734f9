// A house with a candidate for every armaments command, for the tests of the armaments lists, the
// availability of their menus, the costs and the row picks.
//
// House H (the player's, acting, CP 10, money 1,000,000; head 0, main castle 0) holds castles 0 to
// 3 of province 0; house O (head 9) holds castle 4 of province 0, castles 5 to 7 of province 1 and
// castles 8 and 9 of province 2. Provinces 0 and 1 border each other; 2 lies across the sea.
// Roads (cost 5): 0-1, 0-2, 0-3, 0-4, 2-5, 2-6. Castle 1 is a port of level 60 in sea area 0, open
// to H, whose route reaches castle 8 (a port of O).
//   castle 0: level 1 of 5, gun production 120, provisions 1,000, town 1,000, kokudaka 100,000
//   castle 2: its lord is the head (廃城); castle 3: a site (築城)
//   castles 4, 5, 6, 8: level 3, provisions 500; castle 6 is the main castle of O's group 20
// Generals of H: 0 the head at 0; 1 at 0 (100 soldiers of 1,000); 2 at 1; 3 stationed at 2; 4 at
// 3; 5 a plotter at 1 (知謀 130). Of O: 8 at 4; 9 the head at 5; 10 at 5, named by H's betrayal
// work; 11 serving at 5 (a captain); 12 at 6, leader of group 20 (state 2).
#pragma once

#include <gtest/gtest.h>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/gamen_work.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "shell/service_calls.h"
#include "support/fixture_world.h"

class GunbiWorld : public ::testing::Test {
protected:
    static constexpr int8_t H = 1;
    static constexpr int8_t O = 2;

    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        Call_Tables_Reset();
        Fixture_Province(0, 0, 5);
        Fixture_Province(1, 5, 8);
        Fixture_Province(2, 8, 10);
        Fixture_Rinkoku(0, 1);
        Fixture_House(H, 0, 0);
        Fixture_House(O, 9, 5);
        Fixture_Purse(H, 10, 1000000);
        Fixture_Purse(O, 10, 1000000);
        for (int16_t c = 0; c < 4; ++c)
            Fixture_Castle(c, 0, H);
        Fixture_Castle(4, 0, O);
        for (int16_t c = 5; c < 8; ++c)
            Fixture_Castle(c, 1, O);
        Fixture_Castle(8, 2, O);
        Fixture_Castle(9, 2, O);
        siro& home = siro_table[0];
        home.level = 1;
        home.max_level = 5;
        home.gun_production = 120;
        home.provisions = 1000;
        home.town = 1000;
        home.kokudaka = 100000;
        siro_table[2].lord = 0;
        siro_table[2].level = 3;
        siro_table[2].max_level = 3;
        siro_table[3].abandoned = 1;
        siro_table[3].max_level = 4;
        for (int16_t c : {4, 5, 6, 8}) {
            siro_table[c].level = 3;
            siro_table[c].max_level = 3;
            siro_table[c].provisions = 500;
        }
        for (int16_t c : {1, 2, 3, 4})
            Fixture_Link(0, c, 5);
        Fixture_Link(2, 5, 5);
        Fixture_Link(2, 6, 5);
        Fixture_Port(1, 60, 0);
        Fixture_Port(8, 10, 0);
        Fixture_SeaAccess(0, H);
        Fixture_SeaRoute(0, {1, 8});

        General(0, H, 0).mibun = MIBUN_TOUSYU;
        busho& g1 = General(1, H, 0);
        g1.soldiers = 100;
        g1.soldier_limit = 1000;
        General(2, H, 1);
        busho& g3 = General(3, H, 0);
        g3.stationed = 1;
        g3.stationed_castle = 2;
        General(4, H, 3);
        General(5, H, 1).strategy = 130;
        General(8, O, 4);
        General(9, O, 5).mibun = MIBUN_TOUSYU;
        General(10, O, 5);
        Fixture_Naiou(H, 10);
        General(11, O, -1).serving_castle = 5;
        busho_table[11].soldiers = 500;
        Fixture_Group(20, BUSHOG_LORD, O, 12);
        bushog_table[20].main_castle = 6;
        General(12, O, 6).group = 20;

        sys.firearms = 1;
        sys_joutai.player_house = H;
        sys_joutai.acting_house = H;
        sys_joutai.game_state = GAME_STATE_GUNBI;
        Siji_Kouho_Make(H);
    }
    void TearDown() override {
        Fixture_Tables_Restore();
        Call_Tables_Reset();
    }

    // An active general of the house residing at the castle (or -1), politics 80, 知謀 50.
    static busho& General(int16_t id, int8_t house, int16_t castle) {
        busho& b = Fixture_General(id, house);
        b.residence = castle;
        b.politics = 80;
        b.strategy = 50;
        return b;
    }
    // The execution number of the open command.
    static void Command(int n) { siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(n); }
};
