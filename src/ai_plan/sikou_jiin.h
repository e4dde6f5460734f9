// The temple sect's own planning, and the check every phase end applies to the target slots.
#pragma once

#include <cstdint>
#include <span>

// The temple sect's targets for the turn: castles of hostile houses on its frontier, or else of
// local clans around it.
void Sikou_Jiin_Keikaku();
// Marks the sect's provinces as exposed when a listed house holds one of its road neighbours and
// one of its targets stands next to it by road.
void Sikou_Jiin_KuniMark_Set(std::span<const uint8_t, 102> houses);
// 1 when the castle is still a valid target of the house, judged by the house of its lord.
uint8_t Sikou_Mokuhyou_Yuukou_Check(int8_t house, int16_t castle);
