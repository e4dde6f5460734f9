// Command-screen functions other parts call before the command screens are built.
#include "cmdscreen/gunbi_kouho.h"
#include "cmdscreen/kouho_hantei.h"
#include "cmdscreen/senryaku_kouho_make.h"
#include "cmdscreen/siji_daimyouk_bar.h"
#include "cmdscreen/siji_gamen.h"
#include "cmdscreen/siji_hiyou.h"
#include "cmdscreen/siji_kanou.h"
#include "cmdscreen/siji_kouho_make.h"

void Siji_Gamen_Draw() {}
void Siji_Kouho_Make(int8_t /*house*/) {}
void Siji_CommandKanou_Check(int /*game_state*/, int /*menu_group*/, int /*unused*/) {}
void Siji_CommandKanou_Set(int /*game_state*/, int /*code*/, int /*unused*/) {}
void Siji_Cost_Keisan() {}
void Siji_KouhoSenryaku_Make() {}
void Gunbi_TaisyouList_Make(uint8_t /*kind*/, uint8_t /*code*/) {}
// Nobody counted: the band of a castle with nobody in it.
uint8_t Siro_HyourouRank_Get(int16_t /*castle*/) {
    return 2;
}
void Siji_SikouJunbi_Draw() {}
void Siji_SitaPanel_Draw() {}
void Siji_DaimyoukBar_Draw() {}
