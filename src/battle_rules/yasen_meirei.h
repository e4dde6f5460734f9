// The orders of the field battle's units as the battle screen carries them out: at once, with
// the acting and target units found again when their numbers moved, and the booking after an
// order; the sprite strips that show an order.
#pragma once

#include <cstdint>

#include "core/kassen.h"

// The roles of the order's sprites.
enum meirei_role : uint8_t {
    MEIREI_ROLE_KOUDOU0 = 0,   // the acting unit of side 0
    MEIREI_ROLE_KOUDOU1 = 1,   // the acting unit of side 1
    MEIREI_ROLE_TAISYOU0 = 2,  // the target in side 0
    MEIREI_ROLE_TAISYOU1 = 3,  // the target in side 1
};
// A commander's strips follow the others' by this many.
constexpr int8_t kSpriteSoudaisyou = 13;

// The reserve question after a return to camp needs the side lane's cell at row 0, column 10 free.
constexpr uint8_t kYobiTouGyou = 0;
constexpr uint8_t kYobiTouRetu = 10;

// Carries out the order of side's unit a on the other side's unit b: false when the order has no
// action (none, or a target's part). Side 0's sight is swept after its advance only with `siya`.
bool Yasen_Meirei_Kouka(int side, int a, int b, bool siya = true);
// Carries out the acting unit's order at once against the target (the jikkou flag ends 0).
void Yasen_Meirei_Sokuji(int8_t unit, int8_t target, uint8_t side);
// The acting and target units found again by lane when their numbers no longer hold a unit with
// soldiers.
void Yasen_KoudouButai_Hosei(uint8_t side);
// The strip offset of the role: 13 for its side's commander unit, else 0 (a side's commander cell
// is refreshed first when it has a split unit).
int8_t Yasen_Sprite_Syurui_Get(uint8_t role);
// The strip offset with the facing: the commander's 13, + 1 when both units stand in one row,
// + 2 when side 1's row is side 0's + 1.
int8_t Yasen_Sprite_Muki_Get(uint8_t role, int16_t row0, int16_t row1);
// An ambush or detached unit leaves the field after its order: an acted reserve.
void Yasen_Betudou_Tettai(kassen_butai& u, uint8_t side);
// Side 1's commander unit: the last side 1 unit of its commander general that is not its split
// unit (unchanged when none).
void Yasen_Soudaisyou_Kousin();
// After the order of acting unit a (side) on target b: the ambush or detached unit withdrawn,
// the arrays re-sorted, the selection and menus cleared, and the battle handed back (the giving
// phase, the report lines, a follow-up attack or the reserve question).
void Yasen_Meirei_Kiroku(int8_t a, int8_t b, uint8_t side);
