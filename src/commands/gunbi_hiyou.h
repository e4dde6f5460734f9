// The money figures and limits of the armaments economy: the recruiting limit, the gun price, the
// harbour room and ship limits, and the costs of stationing, castle building, works, provisions
// and abandoning a castle. Each figure is a function of its operands; the forms without operands
// read the command in progress (commands/gunbi_sentaku.h) and call them, the computer houses call
// the operand forms. Politics is the general's effective politics; every division truncates, and
// a money figure too large for the cost field is held at its largest value instead of wrapping.
#pragma once

#include <cstdint>

// The largest money figure the armaments cost field holds.
constexpr uint32_t GUNBI_KANE_MAX = 0x7FFFFFFF;

// ---- Recruiting and guns ----

// The most soldiers one 兵士募集 may raise at the castle for the general: (castle town + kokudaka /
// 100) x politics / 100 x 125 / 100, cut to the owner house's money / 10 when that money is below
// ten times it. 0 for a castle or general that is none.
uint32_t Gunbi_Bosyuu_Jougen(int16_t castle, int16_t general);
// The same for the castle of the selection and the general at the top of the general list, written
// into the amount maximum of the UI work record.
void Gunbi_Bosyuu_Jougen();
// The price of one gun for the general at the castle: (20 - gun production, at least 0) + (1570 -
// the year, at least 0) + 20, times 1 for politics up to 100 and 0 above, but at least 15.
uint32_t Gunbi_TeppouTanka_Calc(int16_t castle, int16_t general);
constexpr uint32_t TEPPOU_TANKA_MIN = 15;
// The price of `amount` guns; the form without operands prices the amount of the selection.
uint32_t Gunbi_TeppouTanka_Get(uint32_t amount, int16_t castle, int16_t general);
uint32_t Gunbi_TeppouTanka_Get();
// The CP of 鉄砲購入 at the castle: (129 - gun production) / 20, at least 1.
int Gunbi_TeppouCp_Calc(int16_t castle);

// ---- Ships ----

// The free harbour room of the castle in ships of a kind: port level x 10 less the warships, ten
// per large warship and fifty per ironclad ship, divided by 1, 10 or 50; negative when the harbour
// holds more than its size. The screens name the kind by the prompt number (13 to 15), the lists
// by 0 to 2; any other kind gives 0.
int16_t Gunbi_GunsenAki_Get(int meirei, int16_t castle);
int16_t Gunbi_GunsenAki_Calc(int kind, int16_t castle);
// The most ships of a kind one command of the general may build at the castle, in the screens'
// form and in the lists' form (they differ for large warships only); 0 for any other kind.
int16_t Gunbi_GunsenJougen_Get(int meirei, int16_t general, int16_t castle);
int16_t Gunbi_GunsenJougen_Calc(int kind, int16_t general, int16_t castle);
// The price of one ship of a list kind (100, 500, 5000); 0 for any other kind.
uint32_t Gunbi_GunsenTanka_Get(int kind);

// ---- Stationing, castle building, works, provisions, abandoning ----

// The money of stationing the general with his attached generals, by the rank of the given house:
// for him and then each attached general, (troop strength + 100, or + 50 for membership code
// 4) x (rank + 1) / 3. The form without operands prices the general of the selection for the
// acting house.
uint32_t Gunbi_TyuuryuuCost_Calc(int16_t general, int8_t house);
uint32_t Gunbi_TyuuryuuCost_Calc();
// 築城: 4 x maximum level squared x (300 - politics) / 50.
uint32_t Gunbi_TikujouCost_Calc(int16_t castle, int16_t general);
uint32_t Gunbi_TikujouCost_Calc();
// 城の普請 of `levels` levels at the castle: (s x s x levels x (300 - politics) / 150) x (levels +
// 3) / 4 with s the castle's level plus its maximum level. The form without operands prices the
// amount at the castle of the value word.
uint32_t Gunbi_HusinCost_Calc(int16_t castle, int16_t general, uint32_t levels);
uint32_t Gunbi_HusinCost_Calc();
// 兵糧の増加: amount / 10 x 3.
uint32_t Gunbi_HyourouCost_Calc(uint32_t amount);
uint32_t Gunbi_HyourouCost_Calc();
// The most provisions one 兵糧の増加 of the general may add at the castle: ((politics + 100) x
// (kokudaka / 100 + castle town)) / 3000 x 10, at most the castle's level x 200.
uint32_t Gunbi_HyourouJougen_Get(int16_t general, int16_t castle);
// 廃城: 4 x maximum level squared x (300 - politics) / 200.
uint32_t Gunbi_HaijouCost_Calc(int16_t castle, int16_t general);
