// Betrayal work and subversion of a computer house, the agent its plots send, and whether it
// wants a general (also asked of the generals who surrender after a siege).
#pragma once

#include <cstdint>

// Betrayal work on up to two generals.
void Sikou_Naiou(int8_t house);
// The two generals to work on (slots -1 when none).
void Sikou_NaiouTaisyou_Select(int8_t house, int16_t (&slots)[2]);
// 1 when the general stands in the house's betrayal-work list.
int Sikou_NaiouBusyo_Check(int8_t house, int16_t general);
// The agent of a plot aimed into the province: the free general of the house of the best intellect
// standing in it or a neighbouring province, neither head, heir nor governor, whose intellect helped
// by his attached generals reaches the threshold; -1 none.
int16_t Sikou_BouryakuBusyo_Select(int8_t house, int8_t province, uint8_t threshold);
// Subversion of a castle lord of a neighbouring group, or else of a commander without a castle.
void Sikou_Tyouryaku(int8_t house);
// 1 when the house has fewer grouped generals than a third of its grouped castles plus 3.
int Sikou_BusyoFusoku_Check(int8_t house);
// 1 when the house is short of generals and the general's ability total is above the average of
// its grouped generals (a house without any wants him).
int Sikou_Busyo_Kakae_Hantei(int8_t house, int16_t general);
// The castle lord to subvert, and the commander; -1 none.
int16_t Sikou_JousyuTaisyou_Select(int8_t house);
int16_t Sikou_SamuraiTaisyou_Select(int8_t house);
// The plot value of the group's castles.
uint32_t Bushog_SiroKati_Goukei(int16_t group);
// The stipend offered to a commander: half as much again, counted in thousands, at least 2000.
int32_t Sikou_Tyouryaku_Houroku(int16_t general);

constexpr uint8_t NAIOU_SINTEN_JOUGEN = 30;  // a listed general this far worked on is left alone
