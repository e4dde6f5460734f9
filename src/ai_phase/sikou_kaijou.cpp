// The port from which a computer house attacks a castle by sea.
#include "ai_phase/sikou_kaijou.h"

#include "ai_phase/sikou_list.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siro.h"
#include "data/query_siro_list.h"
#include "data/touttatu.h"
#include "platform/random.h"

// Finds the house's port for a sea attack on the target. After the id and sea-area checks, it
// lists the target's sea areas and the house's ports in them, then walks the ports by naval
// rating. When the relation with the target's owner is KANKEI_KOUSEN or KANKEI_SYUKUTEKI, the
// first port of the highest rating wins, with a greater port level breaking ties. Otherwise every
// port equal to the running best is kept, and that list restarts whenever a better port appears.
// One of them is drawn at random, and the result is -1 when the target outrates it.
int16_t Sikou_Kaijou_SyuuketuSiro_Kettei(int8_t house, int16_t target) {
    if (!Daimyouk_Check(house, "Sikou_Kaijou_SyuuketuSiro_Kettei") ||
        !Siro_Check(target, "Sikou_Kaijou_SyuuketuSiro_Kettei") || !Siro_Suiiki_Check(target, house))
        return -1;
    const int8_t owner = siro_table[target].house;
    bool hostile = false;
    if (Daimyouk_Id_Valid(owner)) {
        const int8_t kind = daimyouk_table[house].kankei[owner].kind;
        hostile = kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
    }
    uint8_t areas[SUIIKI_LIST_MAX];
    Siro_SuiikiList_Make(target, house, areas);
    int16_t ports[SIRO_LIST_MAX] = {};
    Daimyouk_SuiikiKouList_Make(house, areas, ports);
    if (ports[0] == -1)
        return -1;
    int16_t best = ports[0];
    int16_t tied[SIRO_LIST_MAX];
    int t = 1;
    tied[0] = best;
    for (int i = 1; i < SIRO_LIST_MAX && ports[i] != -1; ++i) {
        const int16_t rating = Siro_Suigun_Hyouka2(ports[i]);
        const int16_t top = Siro_Suigun_Hyouka2(best);
        if (rating > top ||
            (hostile && rating == top && siro_table[ports[i]].port_level > siro_table[best].port_level)) {
            best = ports[i];
            t = 0;
        }
        if (!hostile && rating == Siro_Suigun_Hyouka2(best))
            tied[t++] = ports[i];
    }
    if (hostile)
        return best;
    if (t > 1)
        best = tied[plat::rand_next() % t];
    return Siro_Suigun_Hyouka2(target) < Siro_Suigun_Hyouka2(best) ? int16_t{-1} : best;
}
