// The house diplomacy's item ids and executor numbers, the cost of each number, the player's
// execution of an item with its payment and marks, and the growth of the envoy. The marks are
// cleared by Gaikou_Flag_Clear (commands/meirei_flag.h).
#pragma once

#include <cstdint>

// Executor numbers: the acts that exist in one relation keep their item id, the recurring acts
// take 100 to 105.
enum gaikou_bangou : int {
    GAIKOU_WAGI = 1,               // "和議" peace
    GAIKOU_SOUWAGI = 2,            // "総和議" general peace with the allies of both sides
    GAIKOU_HUSEN = 5,              // "不戦同盟" non-aggression pact
    GAIKOU_DOUMEI = 10,            // "軍事同盟" military alliance
    GAIKOU_DOKURITU = 21,          // "独立" independence from the leader
    GAIKOU_SINJUU_YOUKYUU = 25,    // "臣従要求" a subordinate made a vassal
    GAIKOU_KUNIGAE = 28,           // "国替" fief change of a vassal
    GAIKOU_MEISYU_HENKOU = 34,     // "盟主変更" another leader's follower taken over
    GAIKOU_SISYA = 100,            // "使者派遣" envoy
    GAIKOU_KONIN = 101,            // "婚姻" marriage
    GAIKOU_DOUMEI_KAISYOU = 102,   // "同盟解消" end of a pact or an alliance
    GAIKOU_JUUZOKU_YOUKYUU = 103,  // "従属要求" demand of subordination
    GAIKOU_HIJUUZOKU = 104,        // "被従属" offer of one's own subordination
    GAIKOU_JUUZOKU_KAISYOU = 105,  // "従属解消" end of a subordination
};
constexpr int GAIKOU_KOUMOKU_FIRST = 1;  // item ids of the house diplomacy
constexpr int GAIKOU_KOUMOKU_LAST = 34;
// The relation kind of the targets of items 33 and 34: houses that follow another leader and have
// no treaty with the acting house.
constexpr int8_t GAIKOU_KANKEI_TASYA = 9;

// Folds an item id (3 to 33) to its executor number in place; any other number passes unchanged,
// so folding twice is harmless.
void Gaikou_CommandNo_Get(int* number);
// The relation kind of the item's targets (0 to 7, or 9); -1 for a number that is no item.
int8_t Gaikou_MeireiKankei_Get(int item);
// The row of the command name table for a folded number; toward the temple sect the envoy and the
// marriage take rows of their own. -1 for any other number.
int Gaikou_MeireiGyou_Get(int number);

// Writes the cost of the number (folded first) for the acting house and the target house of the
// work record (a target that is no house is priced as house 0) into the cost fields.
void Gaikou_DaimyoukCost_Set(int number);
// The CP of a general peace: the military allies of a and of b, plus 2.
int Gaikou_SouWagiCP_Calc(int8_t a, int8_t b);

// The player's execution of the item of the prompt number, once confirmed: its effect, then the
// cost computed again and paid, the envoy's acted mark, the target's approached mark and the
// envoy's growth. A prompt number outside the items changes nothing; a chosen row that names no
// envoy sets no mark and grows nobody, and the effect reads politics 0 for him.
void Gaikou_Daimyouk_Exec();

// Growth after a diplomacy command: the envoy's and his attached generals' politics (a draw of 9
// in 0..9), his head's politics (a draw of 18 in 0..18), then the experience of all three.
void Gaikou_Seityou_Exec(int16_t envoy);
// The draw in 0..18 on which the head of the envoy's house gains a point of politics.
constexpr int GAIKOU_TOUSYU_SEITYOU_DRAW = 18;
