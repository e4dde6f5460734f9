// Functions of the command rules that built code calls before their rules are written; each
// answers the empty result of its contract.
#include <cstring>

#include "commands/dokuritu.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/kouho_list.h"
#include "commands/meirei_flag.h"
#include "commands/naisei_list.h"
#include "commands/naisei_rules.h"
#include "commands/saikou_kouho.h"

void Dokuritu_Syoki_Exec() {}

void Busyo_SiroList_Make(const int16_t* /*generals*/, int16_t* castles) {
    std::memset(castles, 0xFF, 600 * sizeof(int16_t));
}

void Busyo_SiroList_Filter(const int16_t* /*generals*/, int16_t /*castle*/, int16_t* out) {
    std::memset(out, 0xFF, 3000 * sizeof(int16_t));
}

void Siro_KuniList_Make(const int16_t* /*castles*/, uint8_t* provinces) {
    std::memset(provinces, 0xFF, 65);
}

uint8_t Siro_KuniList_Filter(const int16_t* /*castles*/, int8_t /*province*/, int16_t* out) {
    std::memset(out, 0xFF, 30 * sizeof(int16_t));
    return 0;
}

void Kouho_KuniList_Set(const uint8_t* /*provinces*/) {}

void Kouho_BusyoList_Set(const int16_t* /*castles*/) {}

// The menu setters leave the items as they are (enabled); the list builders list nothing.
void Naisei_Menu_Set() {}
void Jinji_Menu_Set() {}
void Keisyou_Menu_Set() {}
void Gaikou_DaimyoukMenu_Set() {}
void Gaikou_GouzokuMenu_Set() {}
void Gaikou_TozamaMenu_Set() {}
void Gaikou_JiinMenu_Set() {}
void Gaikou_TyouteiMenu_Set() {}
void Gaikou_BakufuMenu_Set() {}
void Naisei_TaisyouList_Make(int /*code*/) {}
void Jinji_Taisyou_Hyouka(int /*step*/) {}
void Keisyou_TaisyouList_Make(int /*code*/) {}
void Gaikou_DaimyoukList_Make(int /*step*/) {}
void Gaikou_GouzokuList_Make(int /*step*/) {}
void Gaikou_TozamaList_Make(int /*step*/) {}
void Gaikou_JiinList_Make(int /*step*/) {}
void Gaikou_TyouteiList_Make(int /*step*/) {}
void Gaikou_BakufuList_Make(int /*step*/) {}
void Gaikou_DaimyoukStep_List(int /*step*/) {}
void Gaikou_Tyoutei_Exec() {}

void Naisei_Flag_Clear() {}

void Gaikou_Flag_Clear() {}

void Kuni_SaikouKouho_Set() {}
