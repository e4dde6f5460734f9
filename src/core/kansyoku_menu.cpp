/*
 * Defines the dialog's single work record, which starts zero-filled because it is a global.
 */
#include "core/kansyoku_menu.h"

kansyoku_menu_work kansyoku_menu;
