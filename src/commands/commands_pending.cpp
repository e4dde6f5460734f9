// Command-rule functions that built code calls before the command rules are written; each
// answers the empty result of its contract.
#include "commands/dokuritu.h"

void Dokuritu_Syoki_Exec() {}
