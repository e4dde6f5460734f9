// The side exchange of the battle record: in a battle without the screen both armies are run by
// the computer, each while it stands in side 1.
#pragma once

// Exchanges the two sides' units, counts, commander and second-general units, split and origin
// units, houses, groups, castle pairs and commander generals. Stances, formation codes,
// detached-sally counts, the attacker and first-mover flags stay.
void Kassen_Jinei_Koukan();
// Exchanges only the houses, groups and castle pairs, as the side exchange does.
void Kassen_IeSiro_Koukan();
