#include "ai_plan/gundan_syutujin.h"

void Gundan_Syutujin_Kisetu(int8_t /*house*/, int8_t /*n*/) {}
void Gundan_Syutujin_Kisetugai(int8_t /*house*/, int8_t /*n*/) {}
void Gundan_GunSlot_Set(int8_t /*house*/, int8_t /*g*/) {}
void Sikou_SonsyouSiro_Syutujin(int8_t /*house*/) {}
void Sikou_Mokuhyou_Syutujin(int8_t /*house*/) {}
void Sikou_Gundan_Syutujin1(int8_t /*house*/, int8_t /*g*/) {}
int Siro_Jousyu_Jike_Hantei(int8_t /*house*/, int16_t /*lord*/) {
    return 0;
}
