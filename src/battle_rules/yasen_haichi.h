// The deployment grid of the field battle: screen positions of grid cells, the hit tests of the
// formation slots, spots, units and unit list, the placing of side 0's units, and the formation
// menu's preview. A cell is 64 by 40 pixels: column c from x 64c - 16, row r from y base + 40r
// (base 110, 90, 70, 50, 30 by size class); hit boxes include both edges.
#pragma once

#include <cstdint>

#include "battle_rules/yasen_joutai.h"

// The deployment dialogue's steps these rules move to.
constexpr int8_t kHaitiStepKanryou = 41;  // every slot filled
constexpr int8_t kHaitiStepFukuhei = 45;  // "伏兵の配置はよろしいですか？"
constexpr int8_t kHaitiStepBetudou = 49;  // "別働隊の配置はよろしいですか？"
// Side 0's units stand on the ambush and detached spot at row 0, column 11.
constexpr uint8_t kHaitiRetuBetudou = 11;

// The top of row 0 for the size class; 0 for a size class outside 0 to 4.
int Yasen_Masu_Top(int kibo);
// The column of formation slot `slot` for side 0: 11 - depth for formations 0 to 2, depth + 7
// for 3 and 4 (one less for slots 1 and 3 at size class 2 and slots 1, 3 and 5 at size class 4).
int Yasen_JinkeiWaku_Retu(int formation, int kibo, int slot);

// Screen position of a grid cell: kind 0 into side 0's unit (its y only for a unit of the
// formation), kind 1 into side 1's unit, kind 2 into the spot of that index. The size class is
// taken from the battle record.
void Yasen_Butai_Iti_Set(uint8_t unit, uint8_t kibo, uint8_t row, uint8_t column, uint8_t kind);
// The offered formation slot under the point (columns 0 to 12, rows 0 to size class + 3): the
// deployment hit field := its index, 1; else 0.
int Yasen_HaichiWaku_Hit(int16_t x, int16_t y);
// The spot under the point among spots 0 to size class + 3: the hit field := its index, 1.
int Yasen_HaichiTen_Hit(int16_t x, int16_t y);
int Yasen_FukuheiTen_Hit(int16_t x, int16_t y);
// Spot 0 only: the hit field := 9, 1.
int Yasen_BetsudouTen_Hit(int16_t x, int16_t y);
// Places the selected unit on the slot hit (taking off a placed unit of the same row), then the
// completion check.
void Yasen_HaichiWaku_Set();
// Places the selected unit on the ambush or detached spot; the dialogue asks whether it stays.
void Yasen_Fukuhei_Set();
void Yasen_Betsudou_Set();
// The deployment is complete (step 41) when every side 0 unit is placed or every offered slot is
// filled.
void Yasen_HaichiKanryou_Check();
// Selects the side 0 unit on the field under the point: 1; 0 when none (or refused in the
// reserve dialogue).
int Yasen_Butai_Hit(int16_t x, int16_t y);
// A click on side 0's unit list (8 rows of 17 pixels from y 430) for kind 0 formation, 1 ambush,
// 2 detached force, 3 orders; with kind 3 a selected unit that has not acted gets its command
// menu.
void Yasen_ButaiList_Click(int16_t y, uint8_t kind);
// In the reserve dialogue a unit at column 11, on row 0 or that has acted is not selected.
void Yasen_YobiSentaku_Check();
// The formation menu under the pointer (five rows of 16 pixels from y 300) becomes side 0's
// formation, laid out on the slots as a preview with no unit left on the field. 1.
int Yasen_Jinkei_Preview(int16_t x, int16_t y);
// With unit 0 the seen flags of every side 1 unit are cleared; any other unit: nothing.
void Yasen_Siya_Clear(uint8_t ignored, uint8_t unit);
