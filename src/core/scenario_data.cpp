// Storage of the scenario tables: fixed arrays that live for the whole run, cleared and loaded for
// a new game, changed in place and saved whole.
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"

busho busho_table[BUSHO_MAX];
bushog bushog_table[BUSHOG_MAX];
siro siro_table[SIRO_MAX];
kuni kuni_table[KUNI_MAX];
daimyouk daimyouk_table[DAIMYOUK_MAX];
sys_record sys;
kans kans_table[KANS_MAX];
suiiki suiiki_table[SUIIKI_MAX];
kaisr kaisr_table[KAISR_MAX];
kaibs kaibs_table[KAIBS_MAX];
