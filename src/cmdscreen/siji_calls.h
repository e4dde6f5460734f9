// What the command-screen framework calls in the other subsystems, replaceable so that a test can
// script or record the call: the armaments screens' amount limits and executor dispatch, the map
// hit tests of the row picks, and what the drawing of the command screen calls (the availability
// its armaments submenus refresh, the right-hand panel's pages, the statistics, the house-turn
// query, the map's highlights and mark modes). Call_Tables_Reset (shell) puts the game's functions
// back, with those of the rules' own table (cmdscreen_rules/siji_rule_calls.h); each entry is named
// after the function it calls.
#pragma once

#include <cstdint>

struct siji_call_list {
    void (*gunbi_fusindankai_set)(int16_t castle, int16_t general);
    uint8_t (*gunbi_command_jikkou)(int n);
    uint8_t (*map_zenkokukuni_hittest)();
    int16_t (*map_siro_hittest)(int x, int y, int kuni);
    void (*siji_commandkanou_set)(int game_state, int code, int unused);
    void (*itiran_sirolist_draw)();
    void (*itiran_busyolist_draw)(int16_t general);
    int (*kuni_jouhou_keisan)();
    int (*teban_jike_mikoudou)();
    void (*map_kunihighlight_draw)();
    void (*map_jikokuhighlight_draw)();
    void (*map_kunimark_mode_draw)(int mode);
    void (*map_siromark_mode_draw)(int mode);
};
extern siji_call_list siji_calls;
extern const siji_call_list siji_calls_start;
