// Functions of the command rules that built code calls before their rules are written; each
// answers the empty result of its contract.
#include "commands/gunbi_huon.h"
#include "commands/gunbi_jikkou.h"
#include "commands/saikou_kouho.h"
#include "commands/siro_senryoku.h"

void Kuni_SaikouKouho_Set() {}

// No columns are filled and no armaments command is carried out.
void Gunbi_HuonKuni_List() {}
void Gunbi_Command_Jikkou(int /*n*/) {}

// No strength.
uint32_t Daimyouk_Siro_Senryoku(int8_t /*house*/) {
    return 0;
}
