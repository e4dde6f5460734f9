// What the command screens' rules call in other rules, replaceable so that a test can script or
// record the call: the cost setters of every command family, the strategy lists and the unrest
// columns of the armaments candidates. Call_Tables_Reset (shell) puts the game's functions back;
// each entry is named after the function it calls.
#pragma once

struct siji_rule_call_list {
    void (*naisei_cost_set)(int n);
    void (*jinji_cost_set)(int n);
    void (*keisyou_cost_set)(int n);
    void (*gaikou_daimyoukcost_set)(int number);
    void (*gaikou_gouzokucost_set)(int number);
    void (*gaikou_tozamacost_set)(int number);
    void (*gaikou_jiincost_set)(int number);
    void (*gaikou_tyouteicost_set)(int number);
    void (*gaikou_bakufucost_set)(int number);
    void (*gunbi_cost_set)(int n);
    void (*senryaku_cost_set)();
    void (*senryaku_engunkouho_make)();
    void (*senryaku_kougekikuni_make)();
    void (*gunbi_huonkuni_list)();
};
extern siji_rule_call_list siji_rule_calls;
extern const siji_rule_call_list siji_rule_calls_start;
