/*
 * Defines the command menus' memory; only the saved house starts at -1, and the start values reset
 * just that cell.
 */
#include "core/meirei_kioku.h"

meirei_kioku_rec meirei_kioku{0, 0, 0, 0, 0, -1, 0, 0, {}};

void Meirei_Kioku_StartValues_Set() {
    meirei_kioku.saved_house = -1;
}
