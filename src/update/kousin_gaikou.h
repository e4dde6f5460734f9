// Step 6 of the update phase: the relations between the houses move. Coalitions against the
// strongest houses age, form and end; alliances that no longer fit the allies' wars are kept or
// broken (the player is asked); marriages end; goodwill and grudges drift; grudges turn into sworn
// enmity or are settled.
#pragma once

#include <cstdint>

#include "update/kousin_jiken.h"

// Step 6, once a frame: 1 when its sub-steps have run, else 0. Declared with the other steps in
// update/kousin_steps.h.
uint8_t Kousin_Gaikou_Main();

// The sub-steps that show what they decided; each 1 when finished.
uint8_t Kousin_Gaikou_ZenkokuKessei_Run();    // 1: a realm-wide coalition forms
uint8_t Kousin_Gaikou_ZenkokuSyoumetu_Run();  // 2: the realm-wide coalition ends
uint8_t Kousin_Gaikou_TihouKessei_Run();      // 4: regional coalitions form
uint8_t Kousin_Gaikou_TihouSyoumetu_Run();    // 5: regional coalitions end
uint8_t Kousin_Gaikou_PlayerDoumei_Run();     // 6: the player's alliance conflicts
uint8_t Kousin_Gaikou_ComDoumei_Run();        // 7: the computer houses' alliance conflicts
uint8_t Kousin_Gaikou_KoninSyuuryou_Run();    // 8: marriages end
uint8_t Kousin_Gaikou_Wadakamari_Run();       // 10: sworn enmity deepens or is settled

// The kinds of message of the step.
enum gaikou_mes_type : uint8_t {
    GAIKOU_MES_DOUMEI = 0,      // the player's answer to a conflict (kind: the answer)
    GAIKOU_MES_KONIN = 1,       // a marriage ended
    GAIKOU_MES_WADAKAMARI = 2,  // enmity deepened (kind 1) or settled (kind 0)
    GAIKOU_MES_KESSEI = 3,      // a coalition formed against house a
    GAIKOU_MES_SYOUMETU = 4,    // the coalition against house a ended
    GAIKOU_MES_HAKI = 5,        // house a broke its alliance with the player's house
};
// The step's message function; callers with no second house pass 0. A house of -1 is reported and
// counts as shown. 1 once its display time (2000 ms while the message-wait flag is 1) has passed.
uint8_t Gaikou_Mes_Disp(uint8_t type, int8_t kind, int8_t first, int8_t house_a, int8_t house_b);
