// TEMPORARY (removed at the merge of issue 25).
#include "update/fuon_i25_stubs.h"

// Answers the first entry of the list, or -1 when n is zero or negative, whatever the house.
int16_t BusyoList_Soudaisyou_Select(int8_t, busho_view list, int16_t n) {
    return n > 0 ? list[0] : int16_t{-1};
}
void Bushog_Dokuritu_Junbi(int16_t) {}
// Every slot of out becomes -1 and 0 castles are reported, so the restoration walk skips each
// house it is given.
int OieSaikou_Siro_Kettei(int16_t, int, siro_span out) {
    for (auto& c : out)
        c = -1;
    return 0;
}
void OieSaikou_Daimyouk_Exec(int8_t, siro_view) {}
void SiroList_ZaijouBusyo_Kiroku(siro_view, std::span<int16_t, BUSHO_MAX>, std::span<uint8_t, BUSHO_MAX>) {}
