// What the command screen's drawing calls in the other subsystems (and in this folder's rules
// still to come), replaceable so a test can record the order of the calls or script their
// answers. Siji_Calls_Reset puts the game's functions back.
#pragma once

#include <cstdint>

struct siji_call_list {
    void (*siji_commandkanou_set)(int game_state, int code, int unused);  // armaments availability
    void (*itiran_sirolist_draw)();                                       // right panel, castle page
    void (*itiran_busyolist_draw)(int16_t general);                       // right panel, general page
    int (*kuni_jouhou_keisan)();                                          // the top bar's statistics
    int (*teban_jike_mikoudou)();        // 1 while the player's house has still to act
    void (*map_kunihighlight_draw)();    // the highlighted provinces
    void (*map_jikokuhighlight_draw)();  // the whole-country map's highlights
    void (*map_kunimark_mode_draw)(int mode);
    void (*map_siromark_mode_draw)(int mode);
};
extern siji_call_list siji_calls;

void Siji_Calls_Reset();
