#include "ai_plan/sikou_syutujin.h"

#include "ai_plan/sikou_senryaku.h"

int Sikou_Syutujin_Main(int8_t /*house*/) {
    return 1;
}
void Sikou_Gundan_Junbi(int8_t /*house*/) {}
int Sikou_Syutujin_Kanou(int8_t /*house*/) {
    return 0;
}
void Sikou_Engun_Syokika(int8_t /*house*/) {}
void Sikou_Gundan_Hensei(int8_t /*house*/) {}
void Sikou_Syutujin_Tuika(int8_t /*house*/) {}
int16_t Gundan_SyuuketuSiro_Get(int8_t /*house*/, int16_t /*castle*/) {
    return -1;
}
int Sikou_Siro_Kougeki_Kanou(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
