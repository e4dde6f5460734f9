// The rows of the diplomacy dialog's step back (Gaikou_Step_Back, gaikou_gamen.h): for commands
// first to last at a step, on a side (or any), what the right button does there.
#pragma once

#include <cstdint>
#include <span>

constexpr uint8_t GAIKOU_MODORU_SIDE_ANY = 0xFE;

struct gaikou_modoru_row {
    uint8_t first;
    uint8_t last;
    int8_t step;
    uint8_t side;
    void (*action)();
};

std::span<const gaikou_modoru_row> Gaikou_Modoru_Rows();
// The row the step back takes for the command at the step and side, null where it does nothing.
const gaikou_modoru_row* Gaikou_Modoru_Row(int number, int8_t step, uint8_t side);
