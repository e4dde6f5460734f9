// Field-battle rules that built code calls before they are written; each answers the empty result
// of its contract.
#include "battle_rules/yasen_command.h"

// No menu opens: the unit's orders wait for the battle screen.
void Yasen_Command_Kanou(int8_t /*unit*/) {}
