// Phase turns of the computer houses that built code calls before they are written; each answers
// the empty result of its contract.
#include "ai_phase/sikou_phase.h"

void Sikou_Naisei_Main(int8_t /*house*/) {}
uint8_t Sikou_Gaikou_Main(int8_t /*house*/) {
    return 1;
}
void Sikou_Gunbi_Main(int8_t /*house*/) {}
void Daimyouk_Gun_Seiri(int8_t /*house*/) {}
void Busyo_Teppou_Clamp() {}
// Local clans' free captains stay unattached until the computer houses' personnel rules land.
void Sikou_BushoG_Yoriki_Haibi() {}
void Sikou_BushoG_Yoriki_Haibi2() {}

// The planning lists and sums: empty lists, no reach, no soldiers.
#include <algorithm>

#include "ai_phase/sikou_list.h"

uint8_t Daimyouk_Mikata_List(int8_t /*house*/, daimyouk_span out) {
    std::ranges::fill(out, uint8_t{255});
    return 0;
}
uint8_t Sikou_RinsetuDaimyouk_List(int8_t /*house*/, daimyouk_span out) {
    std::ranges::fill(out, uint8_t{255});
    return 0;
}
bool Sikou_Teki_Rinsetu_List(int8_t /*house*/, daimyouk_span out) {
    std::ranges::fill(out, uint8_t{255});
    return false;
}
uint8_t Sikou_Anzen_Kuni_List(int8_t /*house*/, kuni_span out) {
    std::ranges::fill(out, uint8_t{255});
    return 0;
}
uint8_t Sikou_Hyoutekikoku_List(int8_t /*house*/, kuni_span out) {
    std::ranges::fill(out, uint8_t{255});
    return 0;
}
int16_t Sikou_Zensen_Siro_List(int8_t /*house*/, siro_span out) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
int16_t Sikou_TekiSiro_List(int8_t /*house*/, siro_span out) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
int16_t Sikou_Taihaou_Siro_List(int8_t /*house*/, siro_span out) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
bool Sikou_KuniSiro_Kougeki_Kanou(int8_t /*house*/, int8_t /*province*/, int8_t /*owner*/) {
    return false;
}
int16_t Sikou_SyuuketuSiro_Kettei(int8_t /*house*/, int16_t /*castle*/) {
    return -1;
}
int Sikou_Siro_Iti_Kasan(int8_t /*house*/, int16_t /*castle*/) {
    return 10;
}
bool Sikou_Mokuhyou_Ari(int8_t /*house*/) {
    return false;
}
uint32_t Siro_Busyo_Heisi_Goukei(int16_t /*castle*/) {
    return 0;
}
uint32_t Siro_Ikki_Heisi_Goukei(int16_t /*castle*/) {
    return 0;
}
uint32_t Siro_Monto_Teppou_Goukei(int16_t /*castle*/) {
    return 0;
}
int16_t Siro_Suigun_Hyouka2(int16_t /*castle*/) {
    return 0;
}
