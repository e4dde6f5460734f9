// The politics dialog's step back as a table: for a command range and a step, what the right button
// (and No on most steps) does. The structural test walks it.
#pragma once

#include <cstdint>
#include <span>

// Any step not named by another row of the command.
constexpr int8_t NAISEI_MODORU_SONOTA = -1;

struct naisei_modoru_row {
    int8_t first;  // the command range
    int8_t last;
    int8_t step;  // the step, or NAISEI_MODORU_SONOTA
    void (*action)(int n, uint8_t pass);
};

std::span<const naisei_modoru_row> Naisei_Modoru_Table();
// The row of the command and step, null when the step back does nothing there.
const naisei_modoru_row* Naisei_Modoru_Find(int n, int8_t step);
