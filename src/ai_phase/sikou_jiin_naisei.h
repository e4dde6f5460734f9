// The temple sect's politics turn (its entry Sikou_JiinNaisei_Main stands with the personnel turn):
// its castles grow by themselves and it takes five personnel decisions, free of charge.
#pragma once

#include <cstdint>

// The temple sect's castles: the separation rate grows by its step in the first turn of a year
// (at most 100), the castle town by a hundredth of its maximum every phase.
void Sikou_JiinSiro_Seityou();
// Retirement, a new castle lord, the offensive and defensive fief transfers and a further castle.
void Sikou_JiinJinji_Main();
// Every remaining candidate of high attribute retires.
void Sikou_JiinInkyo_Kettei(int8_t house);
// The captain-to-lord, offensive transfer and further-castle decisions without their cost tests.
void Sikou_JiinSinJousyu_Kettei(int8_t house);
void Sikou_JiinKougekiTenpu_Kettei(int8_t house);
void Sikou_JiinZouJousyu_Kettei(int8_t house);
