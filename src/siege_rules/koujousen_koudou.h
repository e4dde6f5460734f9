// The siege actions of a turn: the assault in bouts, the encirclement, the stratagem and the siege
// fort, their costs, and what the player may choose.
#pragma once

#include <cstdint>

// The castle's walls lose the defenders' loss times (this / the attackers' loss), the quotient
// taken whole first: only an assault whose attacking unit lost 1 or 2 soldiers damages the walls.
constexpr int64_t kKabeHigaiBunsi = 2;
constexpr int64_t kKabeHigaiJougen = 3;
// The stratagem's chance when both commanders' intellect is 0 (the chance of equals).
constexpr int kKeiryakuDoutouKakuritu = 37;
constexpr uint16_t kTukejiroHiyouJougen = 65535;
constexpr uint8_t kTukejiroLevelJougen = 99;

// Koujousen_Koudou_Jikkou's answer after a bout whose walls the player sees: the assault goes on,
// and the siege screen loads the background of the new damage stage.
constexpr int kKoudouHaikeiKousin = 2;

// Carries out the turn's action: for the assault one bout (check_only 0) or the end test (1),
// answering 1 while the assault goes on (kKoudouHaikeiKousin after a bout the player sees) and 0
// when it is over; for actions 2 to 5, 1 when siji_step is still 0 afterwards; any other action 0.
// A bout fought leaves siji_step 1.
int Koujousen_Koudou_Jikkou(int8_t action, uint8_t check_only);
// One assault bout between kougeki_butai and bougyo_butai. 1 when the siege screen should load the
// background of the damage stage now (Koujousen_HaikeiKousin_Check), 0 otherwise.
int Koujousen_Kyousyuu_Jikkou(uint8_t s);
// 1 when the assault is over.
int Koujousen_KyousyuuSyuuryou_Check(uint8_t s);
// The attacking unit that meets the final charge, -1 when none is usable.
int8_t Koujousen_TotugekiAite_Select();
// Before the assault's lines are shown: the units in assault order (once per siege) and each side's
// first usable unit that has not acted pre-selected.
void Koujousen_KyousyuuHyouji_Set(int8_t bout_flag);
void Koujousen_Houi_Jikkou(uint8_t s);
void Koujousen_Keiryaku_Jikkou(uint8_t s);
void Koujousen_Tukejiro_Jikkou(uint8_t s);
// Pays for and raises the siege fort before the defenders' castle.
void Koujousen_Tukejiro_Kouji(uint8_t s);
uint32_t Koujousen_KeiryakuHiyou_Get(uint8_t s);
// The cost of raising the siege fort, held at 65,535; 0 once the fort stands at 99.
uint16_t Koujousen_Bougyoryoku_Get(uint8_t s);
int Koujousen_HouiKanou_Check();
int Koujousen_KeiryakuKanou_Check();
int Koujousen_TukejiroKanou_Check(uint8_t s);
