// Siege functions the shell calls before the siege is built.
#include "battle/kassen_calls.h"
#include "battle/kassen_syutujin.h"
#include "core/gamen_kirikae.h"
#include "siege/kassen_atosyori.h"
#include "siege/koujousen_mouse.h"
#include "siege/koujousen_state.h"

// Until the siege screen is built, a siege the player watches ends unfought as the unwatched ones
// do, and the game goes back to the battle phase.
void Koujousen_State_Dispatch() {
    if (gamen_kirikae.pending == 1)
        return;
    kassen_calls.koujousen_jidou_main();
    Kassen_Gamen_Modoru();
}
void Koujousen_Mouse_Down() {}
void Koujousen_Mouse_Click(int16_t /*x*/, int16_t /*y*/) {}
void Koujousen_Mouse_Move() {}
// No aftermath: a battle's losses, gains and relations are not booked yet.
void Kassen_Atosyori_Run() {}
// The screen steps come with the siege's steps.
void Koujousen_Step_Run() {}
