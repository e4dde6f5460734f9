// Update-phase steps the driver calls before their rules are written: each reports done and changes
// nothing.
#include "update/kousin_steps.h"
#include "update/syougunke.h"

uint8_t Kousin_Gaikou_Main() {
    return 1;
}
uint8_t Kousin_Tozama_Main() {
    return 1;
}
uint8_t Kousin_Tenkou_Main() {
    return 1;
}
uint8_t Kousin_Jiken_Main() {
    return 1;
}
uint8_t Kousin_Seiji_Main() {
    return 1;
}
uint8_t Kousin_Busyo_Main() {
    return 1;
}

void Syougunke_Siro_List(int /*mode*/) {}
