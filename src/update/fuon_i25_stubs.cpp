// TEMPORARY (removed at the merge of issue 25).
#include "update/fuon_i25_stubs.h"

#include "core/bushog.h"
#include "data/bushog_kanri.h"

uint8_t BushoG_Mujin_Check(int16_t) {
    return 0;
}
void BushoG_Kizoku_Henkou(int8_t, int16_t, int8_t) {}
int16_t BusyoList_Soudaisyou_Select(int8_t, busho_view list, int16_t n) {
    return n > 0 ? list[0] : int16_t{-1};
}
void Bushog_Dokuritu_Junbi(int16_t) {}
bool Busyo_Taijou_Exec2(int16_t, uint8_t) {
    return false;
}
void Daimyouk_Katoku_Check(daimyouk_span list) {
    for (auto& h : list)
        h = 255;
}
int Daimyouk_Tousyu_Seitou_Check(int8_t) {
    return 1;
}
int OieSaikou_Siro_Kettei(int16_t, int, siro_span out) {
    for (auto& c : out)
        c = -1;
    return 0;
}
void OieSaikou_Daimyouk_Exec(int8_t, siro_view) {}
void SiroList_ZaijouBusyo_Kiroku(siro_view, std::span<int16_t, BUSHO_MAX>, std::span<uint8_t, BUSHO_MAX>) {}
