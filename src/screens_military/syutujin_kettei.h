// The end of the march-out set-up: filing the army (for the strategy phase, for an ally's battle
// or as the relief of a siege) and cancelling the set-up.
#pragma once

// Files the army of the set-up by the strategy resume mark: a relief army takes the field as side
// 0's units (no slot); the player's army for an ally's battle goes into slot 64 and the battle's
// announcement continues; otherwise the army takes the first free slot of the player's house.
void Gun_Slot_Set();
// Leaves the set-up: back to the siege, back to the battle's announcement, or the dialog closed.
void Senryaku_Syutujin_Cancel();
