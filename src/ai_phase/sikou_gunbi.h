// The armaments turn of a computer house: its posture, the order of its sub-decisions, and the
// rules they share (the spending limits of the armaments shares, the general tests, the capability
// test, the provinces plots look into, a castle's plot value, the saving of the work records).
#pragma once

#include <cstdint>

#include "core/busho_types.h"
#include "core/gamen_work.h"
#include "core/kuni_types.h"
#include "core/siji_sagyou.h"
#include "core/siro_types.h"
#include "core/sys_joutai.h"

// The posture: 0 quiet, 1 to 3 bordering hostile blocs while superior, balanced or inferior, 4 a
// hostile-bloc house next to the main castle.
enum gunbi_sisei : uint8_t {
    GUNBI_SISEI_HEION = 0,
    GUNBI_SISEI_YUUI = 1,
    GUNBI_SISEI_KINKOU = 2,
    GUNBI_SISEI_RESSEI = 3,
    GUNBI_SISEI_HONJOU = 4,
};
constexpr int GUNBI_SISEI_MAX = 5;

// A sub-decision of the armaments turn.
using sikou_gunbi_step = void (*)(int8_t house);
// The sub-decisions of each posture in the order they run, nullptr after the last.
constexpr int GUNBI_SISEI_STEP_MAX = 8;
extern const sikou_gunbi_step gunbi_sisei_junban[GUNBI_SISEI_MAX][GUNBI_SISEI_STEP_MAX + 1];

uint8_t Sikou_GunbiSisei_Get(int8_t house);
// Told when a computer house's armaments turn brought it into war with the player's house, or
// deepened one; nothing listens to it.
void Sikou_Gunbi_Tuuti(int8_t house);

// 1 when the house `other` is one the house's hostile-bloc map names.
bool Sikou_TekiJinei_Check(int8_t house, int8_t other);
// 1 when any candidate general of the acting house's turn has an effective intellect of at least
// the threshold.
bool Sikou_TimouBusyo_Ari(uint8_t threshold);
// Marks (1) the provinces of the house's castles and of the castles its ports reach, then the
// neighbours of each; 0 elsewhere.
void Sikou_Bouryaku_Kuni_Mark(int8_t house, uint8_t (&marks)[KUNI_MAX]);
// What a castle is worth to a plot: kokudaka + 15 x (castle town + mine), a castle without a mine
// counting its -1, in 32 bits taken unsigned.
uint32_t Sikou_Siro_Kati(int16_t castle);

// Present: appeared, alive, not ill and not absent.
bool Sikou_Busyo_Genzon(int16_t general);
// Free: present, not acted this turn, attached to nobody, not excluded, and not in a group of
// outside vassals.
bool Sikou_Busyo_Jiyuu(int16_t general);

// The house's armaments CP share, and the money share, as the sub-decisions spend them.
uint8_t Sikou_GunbiCp_Get(int8_t house);
uint32_t Sikou_GunbiKane_Get(int8_t house);
// After a command: the money share less `money` and the CP share less `cp`, neither below 0.
void Sikou_Gunbi_Siharai(int8_t house, uint64_t money, int cp);

// Sets the operand cells of the command in progress: the castle (castle list, row 0), the
// executing general (general list, row 0), a plot's agent (second general list, row 0), a plot's
// target castle (second castle list, row 0).
void Sikou_SentakuSiro_Set(int16_t castle);
void Sikou_SentakuBusyo_Set(int16_t general);
void Sikou_SentakuBusyo2_Set(int16_t general);
void Sikou_TaisyouSiro_Set(int16_t castle);

// Who stands at each castle (Busyo_Siro_Get), in general-id order; built once for a scan over
// castles so that no scan walks every general for every castle.
class Sikou_Siro_Busyo {
public:
    Sikou_Siro_Busyo();
    template <typename F>
    void Each(int16_t castle, F f) const {
        if (castle < 0 || castle >= SIRO_MAX)
            return;
        for (int16_t g = head_[castle]; g != -1; g = next_[g])
            f(g);
    }

private:
    int16_t head_[SIRO_MAX];
    int16_t next_[BUSHO_MAX];
};

// The castles of the province (its castle range, each castle whose province byte agrees), in
// castle-id order.
void Sikou_KuniSiro_Range(int8_t province, int16_t* first, int16_t* end);

// Keeps the work records (siji_sagyou, gamen_work) and the prompt number as they stand and puts
// them back when it goes, so every sub-decision finds them as the turn's start left them.
class Sikou_Sagyou_Hozon {
public:
    Sikou_Sagyou_Hozon();
    ~Sikou_Sagyou_Hozon();
    Sikou_Sagyou_Hozon(const Sikou_Sagyou_Hozon&) = delete;
    Sikou_Sagyou_Hozon& operator=(const Sikou_Sagyou_Hozon&) = delete;

private:
    siji_sagyou_rec sagyou_;
    decltype(gamen_work) work_;
    decltype(sys_joutai.meirei_bangou) meirei_;
};
