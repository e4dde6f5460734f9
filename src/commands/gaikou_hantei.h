// The judgements of the house-diplomacy proposals: a score from the envoy's and the head's politics
// (e, h), the acting house's standing sum (s), the relation value and act counter toward the target
// and the strength of both sides, against a draw (flag 1, the player's proposals) or a fixed
// threshold (any other flag, the computer houses' estimate). Each answers 1 on success. Scores are
// worked out in 64 bits, so no castle total or product wraps.
#pragma once

#include <cstdint>

// Inputs: the acting house A, the target house B and the envoy at the chosen row of the work
// record's general list, A's head.
int Gaikou_WagiHantei_Calc(int flag);            // peace: draw 0..2000, threshold 1500
int Gaikou_SouWagiHantei_Calc(int flag);         // general peace: draw 0..99, threshold 75
int Gaikou_HusenHantei_Calc(int flag);           // pact: draw 0..1999, threshold 1500
int Gaikou_DoumeiHantei_Calc(int flag);          // alliance: as the pact
int Gaikou_SinjuuHantei_Calc(int flag);          // vassalage: draw 0..4999, threshold 3750
int Gaikou_JuuzokuYoukyuuHantei_Calc(int flag);  // subordination: as vassalage
// Change of leader, always with a draw in 0..1999; without a leader of B it fails with no draw.
int Gaikou_MeisyuHenkouHantei_Calc();
// The answer of B to the acting house's offer of its own subordination: no leader of A, or a
// leader at war with B, accepts without a draw; a leader with any other tie to B refuses; else the
// kokudaka of the leader against B's with a draw in 0..100.
int Gaikou_HiJuuzokuHantei_Calc(int8_t b);

// The peace answer and terms, written to the answer code of the work record: 0 refused, 1 plain
// peace, 2 the proposer becomes B's subordinate, 3 peace with a marriage. The player's house rolls
// the peace judgement first; a computer house's stored answer is used. Terms are drawn only for an
// accepted peace.
void Gaikou_WagiKaitou_Calc(int8_t a, int8_t b);
enum wagi_kaitou : int16_t {
    WAGI_KYOHI = 0,
    WAGI_HEIWA = 1,
    WAGI_JUUZOKU = 2,
    WAGI_KONIN = 3,
};

// The two-front modifier, b's view of a: 50 when b likes a at least as much as any other of its
// enemies that are not a's allies, 25 when more than the least liked, else 0 (0 without such an
// enemy). The group form reads the group's relation slots; 0 when it has no slot for the house.
int Gaikou_RyoumenSensou_Calc(int8_t a, int8_t b);
int Gaikou_RyoumenSensouBushog_Calc(int8_t house, int16_t group);

// The castle value totals of the house's military allies.
int64_t Gaikou_DoumeiKati_Calc(int8_t house);
// The kokudaka totals of the houses at war with the house or its sworn enemies.
int64_t Gaikou_TekiKokudaka_Calc(int8_t house);
// 20 when a's relation value toward b is at least every value of a's row (its own cell counted),
// else 0.
int Gaikou_HusenSyuusei_Calc(int8_t a, int8_t b);
// -10 when b has a military ally; else 20 when a likes b at least as much as each pact partner of
// a, else 0.
int Gaikou_DoumeiSyuusei_Calc(int8_t a, int8_t b);
// The weight of a change of leader: a's castle value total over the leader's, scaled by a's liking
// of b (times 300) and of the leader, each liking taken as at least 1.
int64_t Gaikou_MeisyuHenkouAtai_Calc(int8_t a, int8_t b, int8_t leader);

// The draw ranges and the thresholds of the computer houses.
constexpr int WAGI_RAN = 2001;
constexpr int WAGI_SIKII = 1500;
constexpr int SOUWAGI_RAN = 100;
constexpr int SOUWAGI_SIKII = 75;
constexpr int HUSEN_RAN = 2000;
constexpr int HUSEN_SIKII = 1500;
constexpr int SINJUU_RAN = 5000;
constexpr int SINJUU_SIKII = 3750;
constexpr int MEISYU_HENKOU_RAN = 2000;
constexpr int HIJUUZOKU_RAN = 101;

// Kept as the judgements have them, each pinned by a test:
// the peace multiplies by the integer quotient of the +84 totals, so a proposer holding less than
// the target scores 0;
constexpr bool WAGI_SEISUU_SYOU = true;
// the pact's liking bonus compares with the proposer's whole row of cells, its own cell included;
constexpr bool HUSEN_SYUUSEI_JIBUN_FUKUMU = true;
// the weight of a change of leader divides by the leader's total before it multiplies by the
// liking of the leader.
constexpr bool MEISYU_HENKOU_Y_ATO = true;
