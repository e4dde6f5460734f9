// The soldiers of the generals, brought up to date every turn and after a change of posts.
#pragma once

#include <cstdint>

// The largest soldier maximum a general is given.
constexpr int32_t HEISUU_JOUGEN_MAX = 60000;
// The least a head's castles count for once his house's captains are paid.
constexpr int64_t HEISUU_TOUSYU_KISO_MIN = 2000;

// Two passes over all generals: first every active ordinary general whose limit is not held gets a
// new soldier maximum (a head from his castles' worth less his captains' stipends, a lord from his
// castles' worth, anyone else from his stipend); then every active general's soldiers are cut to
// their maximum or refilled toward it, the recruits blending their training with the quality of
// the province where he stands.
void Busyo_Heisuu_Kousin();

// The soldier maximum a worth or stipend gives: 200 plus 2.5 % of it, at most 60,000.
uint16_t Busyo_HeisuuJougen_Keisan(int64_t base);

// Stores a soldier count into a general's soldiers or soldier limit: below 10 a draw of 10 to 20,
// at most 60,000.
void Busyo_HeisuuSaitei_Set(uint16_t* field, uint32_t value);
