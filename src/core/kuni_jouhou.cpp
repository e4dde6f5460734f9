/*
 * Defines the top bar's statistics record, zero-filled until the command screen's statistics write
 * it.
 */
#include "core/kuni_jouhou.h"

kuni_jouhou_rec kuni_jouhou{};
