/*
 * Both handlers start idle (wait 255) and unfought, and the reset restores exactly those values.
 */
#include "core/jidou_kassen_joutai.h"

jidou_kassen_joutai_rec jidou_kassen_joutai = {{255, 0, 0}, {255, 0, 0}};

void Jidou_Kassen_Joutai_StartValues_Set() {
    jidou_kassen_joutai = {{255, 0, 0}, {255, 0, 0}};
}
