// The military plan of a house: its camp, the hostile blocs it faces and their powers, its
// strength ratios and situation class, its wartime diplomacy targets and the target search.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The least overall ratio, in percent, below which a house counts as inferior whatever its
// weakest bloc; the weakest-bloc bounds of the superior and balanced classes.
constexpr int SIKOU_SOUGOUHI_RESSEI = 79;
constexpr int SIKOU_SENRYOKUHI_YUUSEI = 120;
constexpr int SIKOU_SENRYOKUHI_KINKOU = 80;
constexpr int16_t SIKOU_SENRYOKUHI_MAX = 9999;

void Sikou_Gunji_Keikaku(int8_t house);
void Sikou_Jinei_Keisan(int8_t house);
void Sikou_Tekijinei_Set(int8_t house);
void Sikou_Tekijinei_Teki_Keisan(int8_t house);
void Sikou_Senryokuhi_Keisan(int8_t house);
void Sikou_Gunji_Gaikou_Keikaku(int8_t house);
void Sikou_SensouGaikou_Keikaku(int8_t house);
void Sikou_GaikouTaisyou_Sentei(int8_t house);
// 1 when the candidate owns a castle in one of the provinces and is worth at least 5 % of the
// house (a house worth nothing takes no candidate).
uint8_t Sikou_GaikouTaisyou_Kouho_Check(int8_t house, kuni_view provinces, int8_t candidate);
// 1 when some house stands in the house's hostile-bloc map.
bool Sikou_Tekijinei_Ari(int8_t house);
