// The system pop-up record and the battle-animation skip flag.
#include "core/system_popup.h"

system_popup_rec system_popup = {};
uint8_t kassen_skip_flag = 0;
