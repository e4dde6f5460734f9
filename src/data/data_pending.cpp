// Data functions the shell calls before scenario loading exists.
#include "data/scenario_load.h"

int Map_Dccf_Load() { return 1; }
