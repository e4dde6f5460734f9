// What the diplomacy screen calls in the rules and the map, replaceable so that a test can record
// or script the call: the candidate lists of each target kind (by list code), the menu setters a
// closing dialog re-runs, the executors, the peace judgements, the cost, the map's hit tests and
// whether a general takes orders. gaikou_calls_start holds the game's functions (Call_Tables_Reset puts them
// back); each entry is named after the function it calls.
#pragma once

#include <cstdint>

struct gaikou_call_list {
    void (*gaikou_daimyouklist_make)(int code);
    void (*gaikou_gouzokulist_make)(int code);
    void (*gaikou_tozamalist_make)(int code);
    void (*gaikou_jiinlist_make)(int code);
    void (*gaikou_tyouteilist_make)(int code);
    void (*gaikou_bakufulist_make)(int code);
    void (*gaikou_daimyoukmenu_set)();
    void (*gaikou_gouzokumenu_set)();
    void (*gaikou_tozamamenu_set)();
    void (*gaikou_jiinmenu_set)();
    void (*gaikou_tyouteimenu_set)();
    void (*gaikou_bakufumenu_set)();
    void (*gaikou_daimyouk_exec)();
    void (*gaikou_gouzoku_exec)();
    void (*gaikou_tozama_exec)();
    void (*gaikou_jiin_exec)();
    void (*gaikou_tyoutei_exec)();
    void (*gaikou_bakufu_exec)();
    void (*gaikou_wagikaitou_calc)(int8_t a, int8_t b);
    int (*gaikou_kaitou_kakuritu)(int rule, int8_t a, int8_t b);
    void (*siji_cost_keisan)();
    uint8_t (*map_kuni_hittest)();
    int16_t (*map_siro_hittest)(int x, int y, int kuni);
    uint8_t (*busyo_sirei_kanou)(int16_t general);
};
extern gaikou_call_list gaikou_calls;
extern const gaikou_call_list gaikou_calls_start;
