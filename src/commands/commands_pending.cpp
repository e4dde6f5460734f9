// Functions of the command rules that built code calls before their rules are written; each
// answers the empty result of its contract.
#include "commands/saikou_kouho.h"

void Kuni_SaikouKouho_Set() {}
