#include "ai_plan/mokuhyou_hoju.h"

#include <algorithm>

void Sikou_Mokuhyou_Bouei(int8_t /*house*/) {}
void Sikou_Mokuhyou_Kougeki(int8_t /*house*/) {}
void Sikou_Mokuhyou_Jiin(int8_t /*house*/) {}
void Sikou_Mokuhyou_Musyu(int8_t /*house*/) {}

void Sikou_KouhoSiro_Junjo(siro_view /*candidates*/, int16_t /*count*/,
                           std::span<int16_t, kMokuhyouKouhoMax> out) {
    std::fill(out.begin(), out.end(), int16_t{-1});
}
int16_t Daimyouk_Siro_List(int8_t /*house*/, siro_span out) {
    std::fill(out.begin(), out.end(), int16_t{-1});
    return 0;
}
int16_t Daimyouk_RinsetuSiro_List(siro_view /*own*/, siro_span out) {
    std::fill(out.begin(), out.end(), int16_t{-1});
    return 0;
}
int16_t Daimyouk_KaijouSiro_List(int8_t /*house*/, siro_view /*own*/, siro_span list) {
    return static_cast<int16_t>(std::find(list.begin(), list.end(), int16_t{-1}) - list.begin());
}
int Sikou_Kougeki_Siro_Hantei(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
int Sikou_Jiin_Siro_Hantei(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
int Sikou_Musyu_Siro_Hantei(int16_t /*castle*/) {
    return 0;
}
int16_t Siro_JikaRinsetu_Get(int8_t /*house*/, int16_t /*castle*/) {
    return -1;
}
