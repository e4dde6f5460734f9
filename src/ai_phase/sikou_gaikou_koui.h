// The diplomacy acts of a computer house: one command tried toward one partner. Each checks that
// the command is possible (and for most that its judgement passes), then posts it for the screen
// (carried out at the next call with the answer left there) or carries it out at once. Each
// answers 0 not possible now (only the target fields changed), 1 posted, 2 carried out.
#pragma once

#include <cstdint>

// The act results.
constexpr int KOUI_FUKA = 0;
constexpr int KOUI_TEIJI = 1;
constexpr int KOUI_JIKKOU = 2;

// Toward houses.
int Sikou_Gaikou_Wagi(int8_t house, int8_t partner, int16_t envoy);            // 1
int Sikou_Gaikou_SouWagi(int8_t house, int8_t partner, int16_t envoy);         // 2
int Sikou_Gaikou_Husen(int8_t house, int8_t partner, int16_t envoy);           // 5
int Sikou_Gaikou_Doumei(int8_t house, int8_t partner, int16_t envoy);          // 10
int Sikou_Gaikou_Dokuritu(int8_t house, int8_t partner, int16_t envoy);        // 21
int Sikou_Gaikou_SinjuuYoukyuu(int8_t house, int8_t partner, int16_t envoy);   // 25
int Sikou_Gaikou_Sisya(int8_t house, int8_t partner, int16_t envoy);           // 100
int Sikou_Gaikou_Sisya2(int8_t house, int8_t partner, int16_t envoy, int k);   // 100
int Sikou_Gaikou_Konin(int8_t house, int8_t partner, int16_t envoy);           // 101
int Sikou_Gaikou_Konin2(int8_t house, int8_t partner, int16_t envoy, int k);   // 101
int Sikou_Gaikou_JuuzokuYoukyuu(int8_t house, int8_t partner, int16_t envoy);  // 103 (34)
// Toward the temple sect, the court and house 100 (the partner is fixed).
int Sikou_Gaikou_JiinWagi(int8_t house, int16_t envoy);      // 44
int Sikou_Gaikou_JiinDoumei(int8_t house, int16_t envoy);    // 45
int Sikou_Gaikou_JiinKonin(int8_t house, int16_t envoy);     // 101
int Sikou_Gaikou_JiinSisya(int8_t house, int16_t envoy);     // 100
int Sikou_Gaikou_Teisen(int8_t house, int16_t envoy);        // 49
int Sikou_Gaikou_TyouteiSisya(int8_t house, int16_t envoy);  // 47
int Sikou_Gaikou_Houimou(int8_t house, int16_t envoy);       // 53
int Sikou_Gaikou_Suitai(int8_t house, int16_t envoy);        // 52
int Sikou_Gaikou_BakufuSisya(int8_t house, int16_t envoy);   // 51
// Toward groups.
int Sikou_Gaikou_GouzokuWagi(int8_t house, int16_t group, int16_t envoy);  // 35
int Sikou_Gaikou_BushogSisya(int8_t house, int16_t group, int16_t envoy);  // 36
int Sikou_Gaikou_Tozamaka(int8_t house, int16_t group, int16_t envoy);     // 37
int Sikou_Gaikou_JineiIdou(int8_t house, int16_t group, int16_t envoy);    // 38
int Sikou_Gaikou_TozamaSisya(int8_t house, int16_t group, int16_t envoy);  // 39
int Sikou_Gaikou_Fudaika(int8_t house, int16_t group, int16_t envoy);      // 40

// The strongest house (castle value total) in the relation kind to the house (11: war or sworn
// enemy); 255 none.
uint8_t Daimyouk_KankeiSaikyou_Get(int8_t house, int kind);
// The house may back house 100: its main castle lies near, the house likes it (100 or more) and
// does not back it already.
bool Sikou_Suitai_Check(int8_t house);
// Some house is at war with (or a sworn enemy of) both the temple sect and the house.
bool Sikou_JiinKyoutuuTeki_Check(int8_t house);

// A cease-fire recommendation needs this much court favour.
constexpr int16_t TEISEN_KOUI_MIN = 150;
// The province whose ruling house may recommend a cease-fire (the capital).
constexpr int8_t TEISEN_KUNI = 30;
