// The money and CP costs of the plots: the castle plots (城の破壊, 兵糧の減少, 城の混乱), betrayal
// work (新規武将, 内応予定武将), 隣国不穏化 and the subversions (侍大将の調略, 城主の調略). The money
// costs are unsigned 16-bit: a sum that would pass 65,535 is held there before it is halved or
// rounded, so a castle or general with many soldiers never comes cheap.
#pragma once

#include <cstdint>

// 城の破壊: the castle's level x 50. 兵糧の減少: its level x 30.
uint16_t Gunbi_SiroHakaiCost_Calc(int16_t castle);
uint16_t Gunbi_HyourouGensyouCost_Calc(int16_t castle);
// 城の混乱: the garrison twice and the soldiers of every general at the castle, halved and rounded
// down to tens.
uint16_t Gunbi_SiroKonranCost_Calc(int16_t castle);
// The class of a target of betrayal work by his membership code: a governor 3, a castle holder or
// group leader 2, any other general 1, a head, an heir or a general out of play 0.
uint8_t Gunbi_NaiouClass_Get(int16_t general);
// 新規武将: (class x 1000 + soldiers) / 2 rounded down to tens. 内応予定武将: (class x 1000 +
// soldiers) / 100 x 10. Both cost the class in CP.
uint16_t Gunbi_NaiouCost_Calc(int16_t general);
uint16_t Gunbi_NaiouKeizokuCost_Calc(int16_t general);
uint8_t Gunbi_NaiouCp_Calc(int16_t general);
// 隣国不穏化: 50 for each castle of the province.
uint16_t Gunbi_HuonCost_Calc(int8_t province);
// 侍大将の調略: soldiers + 1000, rounded down to tens.
uint16_t Gunbi_SamuraiTyouryakuCost_Calc(int16_t general);
// 城主の調略: c x 1000 + soldiers rounded down to tens, with c 3 for a governor and 2 for a castle
// holder or group leader, else 0; its CP: 4, 3, else 0.
uint16_t Gunbi_JousyuTyouryakuCost_Calc(int16_t general);
uint8_t Gunbi_JousyuTyouryakuCp_Calc(int16_t general);
