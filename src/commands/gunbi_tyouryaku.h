// Subversion (調略): 侍大将の調略 takes one general of another side, with a stipend offer, into the
// acting house at once; 城主の調略 turns a castle lord of another house together with his whole group
// and the group's castles. Each rolls from the castle strength of both sides, the target's 知謀 and
// loyalty and, for the commander, the offer.
#pragma once

// The executors: the target is the second value word, the executing general the second general list
// at the chosen row; the commander's offer is the amount (gamen_work +8) against the reference amount
// (gamen_work +0). 侍大将の調略 is carried out whatever the money (the treasury ends at 0 at worst);
// 城主の調略 needs more money than its cost, and a lord who belongs to no group is refused the same way.
void Gunbi_SamuraiTyouryaku_Exec();
void Gunbi_JousyuTyouryaku_Exec();

// Kept on purpose: the computer houses' fixed values in place of the draws (made all the same).
constexpr int TYOURYAKU_CPU_RONIN = 3000;    // commander without a house, draw to 4000
constexpr int TYOURYAKU_CPU_SAMURAI = 1500;  // commander of a house, draw to 1999
constexpr int TYOURYAKU_CPU_JOUSYU = 7500;   // castle lord, draw to 10000
// Kept on purpose: with a reference amount of 0 the offer term is the offered stipend itself.
constexpr bool TYOURYAKU_SANSYOU0_TEIJI = true;
