#include "core/gamen_flag.h"

gamen_flag_rec gamen_flag{};
