/*
 * Replaces the head of every house in play whose head cannot stay. A head stays only when his
 * record is set, he is alive, Daimyouk_Tousyu_Seitou_Check calls him rightful, and kousin_sinkou's
 * succession list does not name him for the house. Otherwise Daimyouk_Busho_Sagasu proposes a
 * successor and a kind, with Daimyouk_Atotugi_Sentaku as the fallback. Daimyouk_Katoku_Souzoku
 * then hands over the house. A house with no successor keeps its head and is not listed.
 */
#include "update_rules/katoku_check.h"

#include <algorithm>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "data/atotugi.h"
#include "data/query_list.h"
#include "update_rules/katoku_souzoku.h"

namespace {

// The head keeps his place: alive, rightful, and not a relative who took over his record this
// phase.
bool Tousyu_Keizoku(int8_t house) {
    const int16_t head = daimyouk_table[house].head;
    if (!Busho_Set_Check(head, "Daimyouk_Katoku_Check"))
        return false;
    return busho_table[head].dead == 0 && Daimyouk_Tousyu_Seitou_Check(house) == 1 &&
           kousin_sinkou.tousyu_keisyou_list[house] != head;
}

}  // namespace

int Daimyouk_Tousyu_Seitou_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Tousyu_Seitou_Check"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    const int16_t* heirs = d.heirs;
    const int16_t* at = std::find(heirs, heirs + DAIMYOUK_YOTUGI_MAX, d.head);
    if (d.head == BUSHO_NONE || at == heirs + DAIMYOUK_YOTUGI_MAX)
        return 0;
    // With heirs A, B, head, the head is rightful only when neither A nor B is active; a free slot
    // before him ends the scan early.
    for (const int16_t* p = heirs; p != at && *p != BUSHO_NONE; ++p) {
        if (Busyo_IsKatudou(*p))
            return 0;
    }
    return 1;
}

void Daimyouk_Katoku_Check(daimyouk_span list) {
    std::fill(list.begin(), list.end(), uint8_t{255});
    int n = 0;
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house) || Tousyu_Keizoku(house))
            continue;
        uint8_t kind = ATOTUGI_NASI;
        int16_t successor = Daimyouk_Busho_Sagasu(house, &kind);
        if (successor == BUSHO_NONE)
            successor = Daimyouk_Atotugi_Sentaku(house);
        if (successor == BUSHO_NONE)
            continue;
        Daimyouk_Katoku_Souzoku(house, successor, kind);
        list[n++] = static_cast<uint8_t>(house);
    }
}
