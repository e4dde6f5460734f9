// The target search of the military plan: the seven target slots and their rally castles, by
// coalition war, by the hostile blocs on the frontier, or by province; the slot fillers of the
// three situation classes; the exposed front provinces.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

// A castle value that opens one more further slot.
constexpr uint32_t SIKOU_WAKU_KATI = 300000;

void Sikou_Mokuhyou_Sagasu(int8_t house);
// 1 when a coalition entry of the house fights one of the houses of the list.
uint8_t Sikou_Taihou_Kousen_Check(int8_t house, daimyouk_view hostile);
void Sikou_MokuhyouWaku_Set(int8_t house);
void Sikou_JiinKuni_Sentei(int8_t house);
void Sikou_Jiin_Mokuhyou_Set(int8_t house, int8_t province);
void Sikou_IkkiKuni_Sentei(int8_t house);
void Sikou_Ikki_Mokuhyou_Set(int8_t house, int8_t province);
uint8_t Sikou_Taihaou_Mokuhyou_Set(int8_t house);
void Sikou_MusyozokuSiro_Mokuhyou_Set(int8_t house);
void Sikou_Mokuhyou_Kubun_Set(int8_t house);
void Sikou_Kyoui_Kuni_Set(int8_t house);
// The first free slot among 1 to 5, -1 none.
int8_t Sikou_AkiWaku_Get(int8_t house);
// The castle score of the further slots: value, guns, position, reach, a draw of 80 to 120 %,
// less the defences.
int32_t Sikou_Siro_Score(int8_t house, int16_t castle);

// The province tests of the sect and uprising steps.
uint8_t Sikou_Kuni_Monto_Ari2(int8_t province);
uint8_t Sikou_Kuni_Ikki_Ari2(int8_t province);
uint8_t Sikou_Kuni_Ikki_Kougeki_Kanou(int8_t house, int8_t province);
void Sikou_Kuni_Monto_List(int8_t province, kuni_siro_span out);
void Sikou_Kuni_Ikki_List(int8_t province, kuni_siro_span out);
// The castles of the province where an active reserved general of the kind stands.
void Sikou_Kuni_TokusyuSiro_List(int8_t province, int8_t kind, kuni_siro_span out);
// The castles of the province where a general of a local clan stands.
void Sikou_Kuni_GouzokuSiro_List(int8_t province, kuni_siro_span out);

// The class fillers.
void Sikou_Mokuhyou_Yuusei_Set(int8_t house);
void Sikou_Mokuhyou_Kinkou_Set(int8_t house);
void Sikou_Mokuhyou_Ressei_Set(int8_t house);
int16_t Sikou_GaikouTaisyouSiro_Jogai(int8_t house, int16_t count, siro_span castles);
int16_t Sikou_GaikouTaisyouSiro_Jogai2(int8_t house, int16_t count, siro_span castles);
