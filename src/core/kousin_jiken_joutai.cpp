/*
 * Builds the event records' start value at run time and gives it to each step's record. The record
 * is zeroed first, then result and first are set to 1 and choice to -1. Every province, house and
 * entry slot is then marked empty. The message buffer starts as an empty string.
 */
#include "core/kousin_jiken_joutai.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kNone8 = 255;

}  // namespace

void Kousin_Jiken_Reset(kousin_jiken_rec& j) {
    std::memset(static_cast<void*>(&j), 0, sizeof j);  // padding too, as the record's first start
    j.result = 1;
    j.first = 1;
    j.choice = -1;
    std::ranges::fill(j.kuni, kNone8);
    std::ranges::fill(j.houses, kNone8);
    std::ranges::fill(j.list, int16_t{-1});
}

kousin_jiken_rec Kousin_Jiken_StartValue() {
    kousin_jiken_rec j;
    Kousin_Jiken_Reset(j);
    return j;
}

// These are dynamic initialisers, so they run after zero-initialisation, and each copies a freshly
// built start value.
kousin_jiken_rec gaikou_jiken = Kousin_Jiken_StartValue();
kousin_jiken_rec tozama_jiken = Kousin_Jiken_StartValue();
kousin_jiken_rec tenkou_jiken = Kousin_Jiken_StartValue();
kousin_jiken_rec jiken_joutai = Kousin_Jiken_StartValue();
kousin_jiken_rec seiji_joutai = Kousin_Jiken_StartValue();
kousin_jiken_rec busyo_jiken = Kousin_Jiken_StartValue();
kousin_jiken_rec bushog_jiken = Kousin_Jiken_StartValue();
kousin_jiken_rec fuon_jiken = Kousin_Jiken_StartValue();
kousin_jiken_rec daimyouk_jiken = Kousin_Jiken_StartValue();

char kousin_mes[KOUSIN_MES_MAX + 1] = {};
