// The set-up of a shown siege (step '<').
#pragma once

// Completes the battle record for the siege (the units formed when no field battle formed them,
// the defenders, the garrison, the length and the commanders), writes the opening history record
// and sets the first sub-state: the temporary-unit offer when the player defends or the fight is
// at a siege fort, else 'D'; an abandoned castle may call a relief army ('F') or end at once ('C').
void Koujousen_Junbi_Run();
