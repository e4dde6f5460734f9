// The retreat of a lost castle's generals, each by his retreat class (taikyaku_bunrui): to another
// castle of his own, of his house or of his group, off the map as a wanderer, or, for a head with
// nowhere to go, the wind-up of his house. Kassen_Taikyaku_Run (declared with the battle's fates)
// runs it over the participants list.
#pragma once

#include <cstdint>

// The fate report codes of siji_kouho's retreat results.
constexpr uint8_t TAIKYAKU_KEKKA_SEPPUKU = 0;  // dead
constexpr uint8_t TAIKYAKU_KEKKA_TAIKYAKU = 1;
constexpr uint8_t TAIKYAKU_KEKKA_TOUSOU = 2;  // gone from the map
constexpr uint8_t TAIKYAKU_KEKKA_TASIRO = 3;  // his home castle is another castle: no message

// Appends the general to the fate report (siji_kouho's retreat results) with his code: 3 when his
// home castle was elsewhere, else 0 dead, 2 gone, 1 retreated.
void Taikyaku_Kekka_Add(int16_t general, bool elsewhere);
// His home castle: the stationed castle while stationed, else the castle he holds, else his
// residence.
int16_t Busyo_Kyoten_Get(int16_t general);
// 1 when he is a house head whose house's head has a group and that group rules the lost castle
// (kassen.kassen_siro).
int Tousyu_GroupSiro_Check(int16_t general);
// He becomes a wanderer: unit withdrawn, masterless, gone, a wait of 1 to 6 turns, no house or
// group, stipend level x 1000 (his attached generals are left to the re-homing).
void Busyo_Rounin_Set(uint8_t s, int16_t general);
// The class handler of retreat class `bunrui` (1 to 24) for a general of the lost castle: 1 he has
// (or would have) a castle to go to, 0 none. With dry_run 1 nothing changes, the pre-condition is
// not tested and only the answer is given. Any other class makes him a wanderer (live) and
// answers 1.
int Busyo_TaikyakuBunrui_Exec(uint8_t s, int8_t house, int16_t general, int16_t castle, uint8_t bunrui,
                              uint8_t dry_run);
// One participant retreats live by his class (a head whose group held the castle also as its
// leader); then every castle-less general is re-homed. The handler's answer.
int Busyo_Taikyaku_Exec(uint8_t s, int8_t house, int16_t general, int16_t castle, uint8_t bunrui);
