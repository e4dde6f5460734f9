// A computer house's ordered diplomacy: after its proposals the house walks a fixed sequence of
// partners (overlord, temple sect, house 100, naval clan, hostile-bloc houses, neighbours, allies,
// pact partners, vassals, groups, the court) and tries a short list of acts toward each. Every
// level resumes where it stood while an act is posted.
#pragma once

#include <cstdint>

// The house's sequence; true when it is finished.
bool Sikou_Gaikou_Jikkou(int8_t house);
// The default sequence, and those of a house facing a hostile bloc by its class.
bool Sikou_Gaikou_Junjo(int8_t house);
bool Sikou_GaikouJunjo_Select(int8_t house);
bool Sikou_GaikouJunjo_Yuusei(int8_t house);  // class 0, superior
bool Sikou_GaikouJunjo_Kinkou(int8_t house);  // class 1, balanced
bool Sikou_GaikouJunjo_Ressei(int8_t house);  // class 2, inferior

// Partner routines: true when done with the partner (an act carried out, or none possible),
// false while an act is posted.
bool Sikou_GaikouTai_Meisyu(int8_t house, int8_t overlord);
bool Sikou_GaikouTai_Jiin(int8_t house);
bool Sikou_GaikouTai_Bakufu(int8_t house);
bool Sikou_GaikouTai_SuigunGouzoku(int8_t house, int16_t group);
bool Sikou_GaikouTai_Rinkoku(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Doumei(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Husen(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Kasin(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Juuzoku(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Sinjuu(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Tekikoku(int8_t house, int8_t partner);
bool Sikou_GaikouTai_Tozama(int8_t house, int16_t group);
bool Sikou_GaikouTai_Bushog(int8_t house, int16_t group);
bool Sikou_GaikouTai_Tyoutei(int8_t house);

// The other house is not the plan's target house.
bool Sikou_Hyouteki_Igai_Check(int8_t house, int8_t other);
