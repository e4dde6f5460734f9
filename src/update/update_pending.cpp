// Update-phase steps the driver calls before their rules are written: each reports done and changes
// nothing.
#include "update/kousin_steps.h"

uint8_t Kousin_Fuon_Main() {
    return 1;
}
