// The worlds the politics dialog's tests open their commands on: the politics tests' small world
// (house 1, head 100 at the main castle 10, castles 10 to 24 in provinces 1 to 3) with every
// politics, personnel and succession command offered.
#pragma once

#include "commands/jinji_world.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/sys_joutai.h"

// The politics phase of the game scene, house 1 acting as the player's.
inline void Kit_Naisei_State() {
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.game_state = GAME_STATE_NAISEI;
    sys_joutai.acting_house = kIe;
    sys_joutai.player_house = kIe;
}

// A castle every domestic command may work (open land, room in the town, a mine, a port, a
// separation rate below the ceiling, low levy counters) with a road to the castle after it.
inline void Kit_Ready_Castle(int16_t c) {
    siro& s = siro_table[c];
    s.kokudaka = 20000;
    s.development = 5000;
    s.town = 100;
    s.max_town = 1000;
    Fixture_Mine(c, 100, 5000);
    s.port_level = 10;
    s.separation_rate = 10;
    s.separation_step = 2;
    Fixture_Link(c, static_cast<int16_t>(c + 1), 6);
}

// The whole world: castles 11 to 13 ready, general 200 (politics 200, a senior general of rank 10,
// lord of 11 and 12 and living at 11) and captain 201 (stipend 1000) at castle 11, general 202 at
// the main castle, two heirs (102 and 103) at the main castle, court titles, marriages and the
// provinces 1 to 3 held by the house.
inline void Kit_World() {
    daimyouk& d = Naisei_World(RANK_SENGOKU_DAIMYOU, 100000, 200);
    // No sea routes: the route walks go by road alone.
    Fixture_Kaiiki_Begin();
    // Castle values that keep the house the ruler of its provinces when the figures are refreshed.
    for (int16_t c = 10; c < 25; ++c) {
        siro_table[c].kokudaka = 10000;
        siro_table[c].port_level = -1;
    }
    for (int16_t c : {11, 12, 13}) {
        Kit_Ready_Castle(c);
        // Each port's sea route reaches no other castle.
        Fixture_SeaRoute(c - 11, {c});
    }
    d.marriages = 2;
    d.court_title = 30;
    Fixture_Titles();
    busho_table[kTousyu].court_title = 30;
    for (int8_t p : {1, 2, 3})
        kuni_table[p].dominant_house = kIe;
    busho& lord = Jinji_Busyo(200, 11, 10, 2000);
    lord.politics = 200;
    lord.mibun = MIBUN_SYUKUSYOU;
    lord.residence = 11;
    lord.birth_year = 1500;
    Jinji_Lord(200, 11);
    Jinji_Lord(200, 12);
    Jinji_Busyo(201, 11, 5, 1000);
    Naisei_Busyo(202, kHonjou, 100);
    for (int16_t g : {102, 103}) {
        busho& b = Naisei_Busyo(g, kHonjou);
        b.mibun = MIBUN_YOTUGI;
        b.loyalty = b.loyalty_ceiling = 100;
        Fixture_Heir(kIe, g);
    }
    // A kin general of rank 7 that 世継昇格 may promote.
    busho& kin = Naisei_Busyo(203, 12);
    kin.rank = 7;
    kin.army_leader = 1;
    for (int16_t g :
         {kTousyu, int16_t{102}, int16_t{103}, int16_t{200}, int16_t{201}, int16_t{202}, int16_t{203}})
        Namae_Set(g, "名字", "名前");
    Kit_Naisei_State();
}
