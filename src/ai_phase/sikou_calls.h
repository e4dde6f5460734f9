// The computer houses' calls into the command executors during their politics, diplomacy and
// armaments turns, and the step of their strategy turns that reaches other houses (the marches
// without a plan are the planner's own, ai_plan/sikou_senryaku_calls.h); replaceable so a test can
// record the commands a house gives, or a soak count them.
#pragma once

#include <cstdint>

struct sikou_call_list {
    // Politics.
    // The executors of politics commands 1 to 8.
    void (*naisei_honjou_idou)();
    void (*naisei_kaikon)();
    void (*naisei_rakuiti)();
    void (*naisei_kouzan)();
    void (*naisei_tikkou)();
    void (*naisei_heinou)();
    void (*naisei_yasen)();
    void (*naisei_munabetu)();

    // Diplomacy.
    // The executor of a diplomacy command number; the judgement of a command toward the partner
    // (house, or group for 35 to 40), nonzero when it passes.
    void (*gaikou_exec)(int command);
    int (*gaikou_hantei)(int command, int8_t house, int16_t partner);
    // The partner routine of an ordered-diplomacy step; true when done with the partner.
    bool (*gaikou_aite)(int step, int8_t house, int16_t partner);

    // Armaments.
    void (*gunbi_bosyuu)(uint8_t second_pass);
    void (*gunbi_teppou_kounyuu)();
    void (*gunbi_husin)();
    void (*gunbi_hyourou)();
    void (*gunbi_siro_hakai)();
    void (*gunbi_hyourou_gensyou)();
    void (*gunbi_siro_konran)();
    void (*gunbi_gunsen)();
    void (*gunbi_ataka)();
    void (*gunbi_tekkou)();
    void (*gunbi_tyuuryuu)();
    void (*gunbi_naiou)();
    void (*gunbi_naiou_keizoku)();
    void (*gunbi_samurai_tyouryaku)();
    void (*gunbi_jousyu_tyouryaku)();
    void (*gunbi_huon)();

    // Strategy.
    // The request for reinforcements.
    void (*senryaku_engun_irai)(int8_t house);

    // Personnel.
    // The executors of personnel commands 10 to 17 and 19, each true when it acted.
    bool (*jinji_jousyu)();
    bool (*jinji_taisyu)();
    bool (*jinji_kyojou)();
    bool (*jinji_tenpu)();
    bool (*jinji_konin)();
    bool (*jinji_kazou)();
    bool (*jinji_kansyoku)();
    bool (*jinji_yoriki)();
    bool (*jinji_inkyo)();
};
extern sikou_call_list sikou_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const sikou_call_list sikou_calls_start;
void Sikou_Calls_Reset();
