// The effects of the house-diplomacy commands on the relation cells and the house records. Each
// reads the acting house A from the system record and the target house B, the envoy (the chosen
// row of the general list) and the answer code from the command work record. An effect whose
// judgement the player rolls does so first, with a draw, when A is the player's house and stores the
// answer; a computer house stores its answer before the call.
#pragma once

#include <cstdint>

void Gaikou_Wagi_Exec();           // peace, by the answer code of Gaikou_WagiKaitou_Calc
void Gaikou_SouWagi_Exec();        // general peace between the two camps of allies
void Gaikou_Husen_Exec();          // non-aggression pact
void Gaikou_Doumei_Exec();         // military alliance
void Gaikou_Dokuritu_Exec();       // independence of A from its leader B
void Gaikou_SinjuuYoukyuu_Exec();  // A's subordinate B made a vassal, or breaking away
void Gaikou_MeisyuHenkou_Exec();   // A takes over B from B's leader, always judged by a draw

// Envoy: mode 0 toward house B, mode 2 toward the group at the chosen row of the second list (no
// change when the group keeps no slot for A); any other mode does nothing.
void Gaikou_Sisya_Exec(int mode);
enum sisya_mode : int {
    SISYA_DAIMYOUK = 0,
    SISYA_BUSHOG = 2,
};
void Gaikou_Konin_Exec();           // marriage; the player's proposal is answered by closeness
void Gaikou_DoumeiKaisyou_Exec();   // end of a pact or an alliance
void Gaikou_JuuzokuYoukyuu_Exec();  // demand that B become A's subordinate
void Gaikou_HiJuuzoku_Exec();       // A offers to become B's subordinate
void Gaikou_JuuzokuKaisyou_Exec();  // end of the subordination tie between A and B

// Kept as the house diplomacy does it: a marriage made by the marriage command takes no daughter
// from the house (the peace with a marriage does).
constexpr bool KONIN_MUSUME_HERASU = false;
