// Functions of the command rules that built code calls before their rules are written; each
// answers the empty result of its contract.
#include "commands/dokuritu.h"

void Dokuritu_Syoki_Exec() {}
