// 軍船建造, 安宅船建造 and 鉄甲船建造: ships built at a port castle. Each executor reads the ship kind
// from the prompt number in the system record (13 warships, 14 large warships, 15 ironclad ships),
// which a computer house sets before it calls one.
#pragma once

#include <cstdint>

// The order is cut to the harbour room (result code 1) and to the money (code 2, or 3 with both);
// the castle keeps at most 999 ships of a kind, its castle town rises by 1, and 1 CP is paid even
// for an order cut to nothing.
void Gunbi_Gunsen_Exec();
void Gunbi_Ataka_Exec();
void Gunbi_Tekkou_Exec();

constexpr int16_t GUNSEN_SUU_JOUGEN = 999;
constexpr uint16_t JOUKAMATI_JOUGEN = 50000;
