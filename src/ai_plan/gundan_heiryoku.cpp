#include "ai_plan/gundan_heiryoku.h"

int Gundan_Jihei_Hantei(int8_t, int8_t) {
    return 0;
}
int Gundan_Karihei_Hantei(int8_t, int8_t) {
    return 0;
}
int Gundan_Tyokkatu_Hantei(int8_t, int8_t) {
    return 0;
}
int Gundan_Hatamoto_Hantei(int8_t, int8_t) {
    return 0;
}
int Gundan_Hanbun_Hantei(int8_t, int8_t) {
    return 0;
}
int Gundan_Jihei_Syutujin(int8_t, int8_t) {
    return 0;
}
int Gundan_Karihei_Syutujin(int8_t, int8_t, gundan_kisetu) {
    return 0;
}
int Gundan_Tyokkatu_Syutujin(int8_t, int8_t, gundan_kisetu) {
    return 0;
}
int Gundan_Hatamoto_Syutujin(int8_t, int8_t) {
    return 0;
}
int Gundan_HatamotoHan_Syutujin(int8_t, int8_t) {
    return 0;
}
int Gundan_Heiryoku_Set101(int8_t, int8_t) {
    return 0;
}
int Gundan_Syutujin_Hiyou(int8_t, int8_t) {
    return 0;
}
void Gundan_Kakutei(int8_t, int8_t) {}
void Gundan_Kaisan(int8_t, int8_t) {}
void Gundan_Busyo_Saihaibun(int8_t, int8_t, std::span<const uint8_t, kSikouGundanCount>,
                            std::span<const uint8_t, kSikouGundanCount>) {}
void Gundan_Busyo_Heiryoku_Set(int8_t, int8_t, int, uint8_t) {}
int Busyo_Mokuhyou_Toutatu(int8_t, int16_t, int16_t) {
    return 0;
}
int Busyo_Hatamoto_Kanou(int16_t, int) {
    return 0;
}
int Daimyouk_Hatamoto_Wariate(int8_t) {
    return 0;
}
void Busyo_JouheiKari_Get(int8_t, int16_t, int16_t) {}
int Chokkatu_KariSiro_List(int8_t, int16_t, gundan_kisetu, kari_siro_span) {
    return 0;
}
void Busyo_ChokkatuKari_Set(int8_t, int16_t, int16_t) {}
