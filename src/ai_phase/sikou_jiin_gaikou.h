// The temple sect's diplomacy turn: its relations drift with allies, neighbours and groups around
// it, it makes peace by chance with neighbours and groups at war with it, and wins local clans as
// outside vassals by chance. It calls the executors directly, pays nothing and marks nobody; the
// only posting is the notice of peace made with the player's house.
#pragma once

#include <cstdint>

// True when the turn is done; false when the notice of peace with the player's house is posted.
bool Sikou_JiinGaikou_Main();
void Sikou_JiinGaikou_Doumei();   // drift with its military allies
void Sikou_JiinGaikou_Rinsetu();  // drift with road neighbours without relation
void Sikou_JiinGaikou_Syuuhen();  // drift with the houses of the provinces around it
void Sikou_JiinGaikou_Tozama();   // drift with its outside-vassal groups
void Sikou_JiinGaikou_Bushog();   // groups by road: drift, peace, outside vassals
bool Sikou_JiinGaikou_Wagi();     // neighbours at war: drift and peace; false after peace with
                                  // the player's house

void Jiin_Kankei_Hendou(int8_t sect, int8_t house);
void Jiin_BushogKankei_Hendou(int8_t sect, int16_t group);
bool Jiin_BushogWagi_Hantei(int8_t sect, int16_t group);
bool Jiin_Tozamaka_Hantei(int8_t sect, int16_t group);
// 0 no peace, 1 peace with a computer house, 2 peace with the player's house.
int Jiin_Wagi_Hantei(int8_t sect, int8_t house);

// The drift draws: liking rises while below (draw 0..150) + 100; a peace or a new outside vassal
// needs (draw 0..99) + 50 below the difference of the two values.
constexpr int JIIN_HENDOU_RAN = 151;
constexpr int JIIN_HENDOU_KIJUN = 100;
constexpr int JIIN_WAGI_HANTEI_RAN = 100;
constexpr int JIIN_WAGI_HANTEI_KIJUN = 50;
// The proposal kind of the notice of peace made with the player's house.
constexpr int8_t JIIN_WAGI_TUUTI = 54;
