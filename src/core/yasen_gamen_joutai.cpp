/*
 * Defines the field battle's screen record in its idle state, and a call that writes back the same
 * idle values as its initializer.
 */
#include "core/yasen_gamen_joutai.h"

yasen_gamen_joutai_rec yasen_gamen_joutai{
    {YASEN_WAIT_NASI, YASEN_WAIT_NASI, YASEN_WAIT_NASI, 0}, -1, {YASEN_DOUGA_NASI, 0, 0}};

void Yasen_Gamen_Joutai_StartValues_Set() {
    yasen_gamen_joutai.step = {YASEN_WAIT_NASI, YASEN_WAIT_NASI, YASEN_WAIT_NASI, 0};
    yasen_gamen_joutai.teban_wait = -1;
    yasen_gamen_joutai.douga = {YASEN_DOUGA_NASI, 0, 0};
}
