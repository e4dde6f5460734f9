#include "battle/yasen_command_menu.h"

void Yasen_CommandMenu_Hover(int16_t /*x*/, int16_t /*y*/) {}
int Yasen_CommandMenu_Click(int16_t /*x*/, int16_t /*y*/) {
    return 0;
}
