// The computer houses' acts on the diplomacy screen: a proposal, demand or notice addressed to the
// player's house, answered on a panel or with the bottom buttons, and the news of an act between
// other parties. The answer is left in the work record's second target for the proposer.
#pragma once

#include <cstdint>

// The proposal kinds (sys_joutai.sub_state), the executor numbers of the acts.
enum gaikou_teian_kind : int8_t {
    TEIAN_WAGI = 1,               // peace, answered with four buttons
    TEIAN_SOUWAGI = 2,            // general peace
    TEIAN_HUSEN = 5,              // non-aggression pact
    TEIAN_DOUMEI = 10,            // military alliance
    TEIAN_DOKURITU = 21,          // independence
    TEIAN_SINJUU = 25,            // demand of vassalage
    TEIAN_KUNIGAE = 28,           // a fief change ordered by the overlord
    TEIAN_GOUZOKU_WAGI = 35,      // peace with a general group
    TEIAN_TOZAMAKA = 37,          // a group made outside vassals
    TEIAN_JINEI_IDOU = 38,        // a group changes sides
    TEIAN_FUDAIKA = 40,           // a group made hereditary vassals
    TEIAN_TEISEN = 49,            // the court recommends a cease-fire
    TEIAN_SUITAI = 52,            // the shogunate's guardian
    TEIAN_JIIN_WAGI = 54,         // peace with the temple sect through the court
    TEIAN_SISYA = 100,            // an envoy
    TEIAN_KONIN = 101,            // marriage
    TEIAN_DOUMEI_KAISYOU = 102,   // an alliance ended
    TEIAN_JUUZOKU = 103,          // demand of subordination
    TEIAN_JUUZOKU_KAISYOU = 105,  // subordination ended
    TEIAN_SINJUU2 = 106,          // demand of vassalage, the relation's own form
};

// How the screen shows a kind: to the player a question, a notice, the peace panel or the fief
// change's pages (none: the announcement ends at once); as news a line or nothing for ten
// seconds; an unknown kind neither.
enum class teian_panel : uint8_t { None, Question, Notice, Wagi, Kunigae };
struct teian_kind_row {
    int8_t kind;
    teian_panel panel;
    bool news_line;
};
const teian_kind_row* Gaikou_TeianKind_Get(int kind);

void Gaikou_Teian_Draw(int8_t kind, int8_t step);
void Gaikou_Teian_Text(int8_t kind, int8_t step);
void Gaikou_Teian_Click(int x, int y);
void Gaikou_Sirase_Draw(int8_t kind, int8_t step);
void Gaikou_Sirase_Text(int8_t kind);
// Ends the announcement: the proposer acts again and reads the answer.
void Gaikou_Sirase_End();
