// Functions of the command rules that built code calls before their rules are written; each
// answers the empty result of its contract.
#include "commands/dokuritu.h"
#include "commands/gaikou_hiyou.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/gunbi_huon.h"
#include "commands/gunbi_jikkou.h"
#include "commands/saikou_kouho.h"

void Dokuritu_Syoki_Exec() {}

// The menu setters leave the items as they are (enabled); the list builders list nothing.
void Gaikou_GouzokuMenu_Set() {}
void Gaikou_TozamaMenu_Set() {}
void Gaikou_JiinMenu_Set() {}
void Gaikou_TyouteiMenu_Set() {}
void Gaikou_BakufuMenu_Set() {}
void Gaikou_GouzokuList_Make(int /*step*/) {}
void Gaikou_TozamaList_Make(int /*step*/) {}
void Gaikou_JiinList_Make(int /*step*/) {}
void Gaikou_TyouteiList_Make(int /*step*/) {}
void Gaikou_BakufuList_Make(int /*step*/) {}
void Gaikou_Tyoutei_Exec() {}

void Kuni_SaikouKouho_Set() {}

// The cost fields stay as they were.
void Gaikou_GouzokuCost_Set(int /*number*/) {}
void Gaikou_TozamaCost_Set(int /*number*/) {}
void Gaikou_JiinCost_Set(int /*number*/) {}
void Gaikou_TyouteiCost_Set(int /*number*/) {}
void Gaikou_BakufuCost_Set(int /*number*/) {}

// No columns are filled and no armaments command is carried out.
void Gunbi_HuonKuni_List() {}
void Gunbi_Command_Jikkou(int /*n*/) {}
