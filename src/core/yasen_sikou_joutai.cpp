/*
 * Defines the computer side's attack-banner wait, starting idle at -1.
 */
#include "core/yasen_sikou_joutai.h"

int8_t yasen_sikou_wait = -1;
