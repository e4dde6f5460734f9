// Update-phase steps the driver calls, and the soldiers' update the command rules call, before their
// rules are written: each reports done and changes nothing.
#include "update/busyo_heisuu.h"
#include "update/busyo_taijou.h"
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
void Kousin_Siro_Seityou_Main() {}
uint8_t Kousin_Busyo_Main() {
    return 1;
}
uint8_t Kousin_BushoG_Main() {
    return 1;
}

void Busyo_Heisuu_Kousin() {}

// Stores the count as it is (at most 60,000), without the draw for a count below 10.
void Busyo_HeisuuSaitei_Set(uint16_t* field, uint32_t value) {
    if (field != nullptr)
        *field = static_cast<uint16_t>(value < 60'000 ? value : 60'000);
}

bool Busyo_Taijou_Exec(int16_t /*general*/) {
    return false;
}

void Syougunke_Siro_List(int /*mode*/) {}
