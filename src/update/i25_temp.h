// Until the placement rules reach this branch.
#pragma once

#include <cstdint>

void BushoG_Kaisan_Hantei(int16_t general);
