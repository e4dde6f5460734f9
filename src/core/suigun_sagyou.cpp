/*
 * Naval step's work, zeroed by the registry; only wait starts nonzero, at -1.
 */
#include "core/suigun_sagyou.h"

suigun_kaiiki_rec suigun_kaiiki[SUIIKI_MAX]{};
suigun_kantai_rec suigun_kantai{};
suigun_joutai_rec suigun_joutai{};

void Suigun_Joutai_StartValues_Set() {
    suigun_joutai.wait = -1;
}
