#include "core/mes_jikan.h"

// Messages are written in white until a colour is chosen.
mes_jikan_rec mes_jikan{0, 0, {255, 255, 255}, 0.0, 0};

void Mes_Jikan_StartValues_Set() {
    mes_jikan.colour = {255, 255, 255};
}
