// Command-screen functions other parts call before the command screens are built.
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/jikoku_list_make.h"
#include "cmdscreen/kuni_jouhou.h"
#include "cmdscreen/kuni_toukei.h"
#include "cmdscreen/siji_gamen.h"
#include "cmdscreen/siji_kouho_make.h"
#include "core/jikoku_list.h"

void Siji_Gamen_Draw() {}
int Kuni_Jouhou_Keisan() {
    return 0;
}
void Jikoku_List_Make() {}
void Gamen_Sentaku_Init() {}
void Map_SiroMark_AllReset() {}
uint8_t Daimyouk_Kokudaka_Juni(int8_t /*house*/) {
    return 0;
}
void Siji_Kouho_Make(int8_t /*house*/) {}
void Siji_CommandKanou_Check(int /*game_state*/, int /*menu_group*/, int /*unused*/) {}
void Siji_SikouJunbi_Draw() {}
void Siji_SitaPanel_Draw() {}
