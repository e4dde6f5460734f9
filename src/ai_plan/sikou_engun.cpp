#include "ai_plan/sikou_engun.h"

#include "ai_plan/sikou_senryaku.h"

void Engun_Kiroku_Clear(int8_t /*house*/) {}
int Engun_Irai_Kanou(int8_t /*requester*/, int8_t /*asked*/) {
    return 0;
}
int Engun_Oujiru_Hantei(int8_t /*requester*/, int8_t /*asked*/) {
    return 0;
}
int Engun_Busyo_Sentei(int8_t /*requester*/, int8_t /*asked*/) {
    return 0;
}
void Engun_Haken_Kiroku(int8_t /*player*/, int8_t /*requester*/) {}
void Sikou_Engun_Irai(int8_t /*house*/) {}
void Engun_Yuukou_Zouka(int8_t /*sender*/, int8_t /*requester*/) {}
void Engun_PlayerKouho_Make(int8_t /*player*/, int8_t /*requester*/) {}
