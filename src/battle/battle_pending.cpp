// Field-battle functions the shell calls before the battle screen is built.
#include "battle/kassen_calls.h"
#include "battle/kassen_syutujin.h"
#include "battle/yasen_step.h"
#include "core/gamen_kirikae.h"

// Until the battle screen is built, a field battle the player watches ends unfought as the
// unwatched ones do, and the game goes back to the battle phase.
void Yasen_Step_Run() {
    if (gamen_kirikae.pending == 1)
        return;
    kassen_calls.yasen_jidou_main();
    Kassen_Gamen_Modoru();
}
