/*
 * Starts the list empty, with nothing pointed, the castle page shown and provisions band 0.
 */
#include "core/jikoku_list.h"

jikoku_list_rec jikoku_list = {0, {}, -1, -1, 0, 0};
uint8_t siro_panel_hyourou = 0;
