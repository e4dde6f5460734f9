// Siege functions the shell calls before the siege is built.
#include "siege/koujousen_state.h"

void Koujousen_State_Dispatch() {}
