#include "screens_military/gun_slot_kanri.h"

#include "core/busho.h"
#include "core/gun_slot.h"
#include "core/siro.h"

void Siro_EngunFlag_Clear() {
    for (siro& s : siro_table)
        s.reinforcement_lent = 0;
}

void Busyo_KoudouKiroku_Clear() {
    for (busho& b : busho_table) {
        for (busho_troop_source& t : b.troop_sources) {
            t.castle = -1;
            t.soldiers = 0;
        }
    }
}

// Every strategy phase starts from the tables' start value: the house blocks and the sortie records
// empty, block 102 (the defenders of the battle being set up) left alone. The plot routines'
// province cache in the sortie records goes with them.
void Gun_Slot_Clear() {
    Gun_Slot_StartValues_Set();
    Syutujin_StartValues_Set();
}
