// The personnel turn of a computer house, the last step of its politics turn, and its decision
// blocks.
#pragma once

#include <cstdint>

// The four decision blocks, then half of what is left of the personnel share to the diplomacy
// share and half to the armaments share (each capped at 255). A personnel share of 0 decides
// nothing and hands nothing on.
void Sikou_Jinji_Main(int8_t house);
// Retirement, attached generals, rewards and placement.
void Sikou_Inkyo_Kettei(int8_t house);
void Sikou_Yoriki_Main(int8_t house);
void Sikou_Onsyou_Main(int8_t house);
void Sikou_Haiti_Main(int8_t house);
// The temple sect's politics turn, in place of all of the above; true.
bool Sikou_JiinNaisei_Main(int8_t house);
