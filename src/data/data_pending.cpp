// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include <algorithm>

#include "data/sikou_hyouka.h"
#include "data/sikou_rinsetu.h"

uint8_t Siro_Kaijou_Keiyu_Check(int16_t /*castle*/, int16_t /*port*/) {
    return 0;
}
void Daimyouk_Ryouchi_List_Make(int8_t /*house*/) {}
void Daimyouk_Ryouchi_List_Update(int8_t /*house*/) {}
void Daimyouk_RyouchiKuni_List(int8_t /*house*/) {}
void Daimyouk_RyouchiSiro_List(int8_t /*house*/) {}
void Daimyouk_RikuRinsetu_List(int8_t /*house*/) {}
void Daimyouk_KaijouRinsetu_List(int8_t /*house*/) {}
void Daimyouk_KeiyuRinsetu_List(int8_t /*house*/) {}
uint8_t Siro_KaijouRinsetu_Check(int8_t /*house*/, int8_t /*sea_area*/, int16_t /*port*/, int16_t /*castle*/) {
    return 0;
}
void Siro_Keiyu_Daimyouk_List(int8_t /*house*/, int16_t /*castle*/, daimyouk_span /*list*/) {}
uint8_t Sikou_Rinsetu_Filter(int8_t /*house*/, daimyouk_span list) {
    std::ranges::fill(list, uint8_t{255});
    return 0;
}
int16_t Sikou_RinsetuSiro_Daimyouk_List(int8_t /*house*/, int8_t /*owner*/, siro_span out) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
int16_t Sikou_RinsetuSiro_Filter(int8_t /*house*/, siro_span list) {
    std::ranges::fill(list, int16_t{-1});
    return 0;
}
uint8_t Sikou_Rinsetu_Kubun_Get(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
int16_t Sikou_KuniRinsetuSiro_List(int8_t /*province*/, int8_t /*unused*/, int8_t /*owner*/, siro_span out) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
uint8_t Sikou_Siro_Tonari(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
uint8_t Sikou_Siro_Tonari_Hantei(int16_t /*castle*/, int8_t /*house*/) {
    return 0;
}
int16_t Sikou_SyuuketuSiro_Sentei(int8_t /*house*/, int16_t /*target*/) {
    return -1;
}
void Sikou_SyuuketuSiro_Hojuu(int8_t /*house*/) {}

int64_t Kuni_Senryoku_Get(int8_t /*province*/) {
    return 0;
}
int32_t Siro_Suigun_Hyouka(int16_t /*castle*/) {
    return 0;
}
uint8_t Sikou_Teisen_Daimyouk_List(int8_t /*house*/, daimyouk_span out) {
    std::ranges::fill(out, uint8_t{255});
    return 0;
}
uint8_t Sikou_Siro_Tekitai_Hantei(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
uint8_t Sikou_Siro_TekiRinsetu_Hantei(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
int Sikou_Siro_IchiBonus_Get(int8_t /*house*/, int16_t /*castle*/) {
    return 10;
}
double Sikou_Siro_Hyouka(int /*type*/, int8_t /*province*/, int8_t /*house*/, int16_t /*castle*/) {
    return 0.0;
}
double Sikou_TaisyouSiro_Hyouka(int8_t /*house*/, int16_t /*castle*/) {
    return 0.0;
}
int16_t Sikou_HyoukaSiro_Sentei(int8_t /*province*/, int8_t /*house*/, kuni_siro_view /*castles*/,
                                kuni_siro_flags /*flags*/) {
    return -1;
}
int16_t Sikou_HyoukaSiro_Sentei2(int8_t /*house*/, siro_view /*castles*/) {
    return -1;
}
int16_t Sikou_RouteSiro_Sentei(int8_t /*house*/, int16_t /*target*/, std::span<const int16_t> /*castles*/) {
    return -1;
}
int16_t Sikou_Kinrin_Jisiro_Sagasu(int8_t /*house*/, int16_t /*castle*/) {
    return -1;
}
int16_t Sikou_Kinrin_Jisiro_Get(int8_t /*house*/, int16_t /*castle*/) {
    return -1;
}
int16_t Sikou_KaijouSyutujin_Siro_Get(int8_t /*province*/, int8_t /*house*/, int16_t /*castle*/) {
    return -1;
}
int16_t Sikou_Kouwan_Siro_Filter(int /*count*/, kuni_siro_span castles) {
    std::ranges::fill(castles, int16_t{-1});
    return 0;
}
void Sikou_HyoukaSiro_Sort(int8_t /*province*/, int8_t /*house*/, int /*count*/, kuni_siro_span /*castles*/) {}
int16_t Sikou_SiroList_Tumeru(siro_span castles) {
    std::ranges::fill(castles, int16_t{-1});
    return 0;
}
int16_t Sikou_SiroList_Tumeru2(int /*count*/, siro_span castles) {
    std::ranges::fill(castles, int16_t{-1});
    return 0;
}
int16_t Sikou_MokuhyouKouho_Junjo(int8_t /*house*/, siro_view /*candidates*/, siro_span out) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
