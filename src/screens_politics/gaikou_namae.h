// The names the diplomacy screen's lines take: each copied from its record field with the field's
// byte limit into a zeroed buffer, cut at a whole character, so that a full field still ends. A
// bad id is passed to the debug hook and gives an empty name.
#pragma once

#include <cstdint>

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/daimyouk_types.h"
#include "core/kans_types.h"
#include "core/kuni_types.h"
#include "core/siro_types.h"

// A house's name (10 bytes) in a 12-byte buffer, as the lines take it.
constexpr int GAIKOU_NAMAE_BYTES = 12;
using gaikou_namae = char[GAIKOU_NAMAE_BYTES];

bool Gaikou_DaimyoukNamae_Get(int8_t house, gaikou_namae& out);
// The temple sect's name: the name of house 101.
void Gaikou_JiinNamae_Get(gaikou_namae& out);
// The shogun family's name: the family name of house 100's head.
void Gaikou_SyougunNamae_Get(gaikou_namae& out);
// A general's family and given names (8 bytes each).
bool Gaikou_BusyoNamae_Get(int16_t general, gaikou_namae& family, gaikou_namae& given);
// A group's name (10 bytes).
bool Gaikou_BushogNamae_Get(int16_t group, gaikou_namae& out);
// A court title's name (10 bytes).
bool Gaikou_KansNamae_Get(int16_t title, gaikou_namae& out);
// A castle's name (8 bytes).
bool Gaikou_SiroNamae_Get(int16_t castle, gaikou_namae& out);
// A province's name cut to `bytes` bytes (at most its 6).
bool Gaikou_KuniNamae_Get(int8_t province, int bytes, gaikou_namae& out);
