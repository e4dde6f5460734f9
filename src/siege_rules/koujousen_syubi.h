// The sides at the start of a siege: the defenders formed from the generals in the castle with the
// participants list, the garrison unit, the ordering of a side's units and the heads' residences.
#pragma once

#include <cstdint>

// The garrison's morale is the province's recruit quality plus a fifth of its valour, held at the
// byte's largest value.
constexpr uint8_t kSyubiheiSikiJougen = 255;

// The defenders of the castle and the participants list: mode 0 and 2 on side 1, 1 and 3 on side 0;
// modes 0 and 1 leave ill generals out.
void Koujousen_Syubigun_Hensei(uint8_t mode);
// Kinds 0 and 1 keep the usable units of side 0 (cut to 12 first) and side 1; 2 and 3 bring the
// routed units of side 0 and side 1 back with at least 10 soldiers; 4 and 5 keep the usable units
// of side 0 and side 1 that do not stand at exactly 10 soldiers.
void Koujousen_Butai_Seiretsu(uint8_t kind);
// Kinds 4 and 5.
void Koujousen_Butai_SeiretsuAll();
// The temporary units dissolved, the sides ordered, the fighting caps set and the garrison unit
// added to the defenders.
void Koujousen_Syubihei_Hensei();
// The head of every house in play loses his residence mark (busho +26).
void Tousyu_Zaijou_Clear();
