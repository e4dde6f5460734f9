/*
 * Defines the sound settings, zero-filled (sound off, track 0) until start-up or a load writes
 * them.
 */
#include "core/ongaku_settei.h"

ongaku_settei_rec ongaku_settei{};
