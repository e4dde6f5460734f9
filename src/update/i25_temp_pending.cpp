// Stand-ins until the restoration rules and the rebellion's commander reach this branch.
#include "update/muhon_junbi.h"
#include "update/oie_saikou.h"

int16_t BusyoList_Soudaisyou_Select(int8_t /*house*/, busho_view list, int16_t n) {
    return n > 0 ? list[0] : int16_t{-1};
}
void Bushog_Dokuritu_Junbi(int16_t /*group*/) {}
void OieSaikou_Daimyouk_SiroSitei(int8_t /*house*/, int16_t /*castle*/) {}
