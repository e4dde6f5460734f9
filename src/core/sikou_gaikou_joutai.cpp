/*
 * Holds the diplomacy-turn state; it starts all zero, so each house's turn opens at the set-up
 * stage.
 */
#include "core/sikou_gaikou_joutai.h"

sikou_gaikou_joutai_rec sikou_gaikou_joutai = {};
