// The totals over the castles a house, group or general holds, by a selection kind: kokudaka and
// castle value, and one castle's value.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/daimyouk_types.h"

struct siro;

// syuukei_kubun: which castles a total counts (the key is a house, group or general by kind).
enum syuukei_kubun : int {
    SYUUKEI_DAIMYOUK = 0,       // owned by the house
    SYUUKEI_HITOZAMA = 1,       // owned by the house, not ruled by an outside-vassal group
    SYUUKEI_BUSHOG = 2,         // ruled by the group
    SYUUKEI_NASI = 3,           // none
    SYUUKEI_JOUSYU = 4,         // the general is lord
    SYUUKEI_HONJOU = 5,         // province form: every castle; value form: main castle and its neighbours
    SYUUKEI_TEKI = 6,           // owned by a house at war with the house or its sworn enemy
    SYUUKEI_TYOKKATU = 7,       // the house's head is lord and no group rules it
    SYUUKEI_BUSHOG_JOUSYU = 8,  // ruled by the general's group with the general as lord
};

// ---- Totals and values ----

uint32_t Siro_KokudakaGoukei_Calc(int kind, int16_t key);
uint32_t Kuni_KokudakaGoukei_Calc(int kind, int8_t province, int16_t key);
uint32_t Siro_KatiGoukei_Calc(int kind, int16_t key);
uint32_t Kuni_KatiGoukei_Calc(int kind, int8_t province, int16_t key);
// Every house's and every group's castle value from one pass over the castles, for a step that
// weighs house after house or group after group while no castle changes hands or worth: House(h)
// and Group(g) give what Siro_KatiGoukei_Calc gives for SYUUKEI_DAIMYOUK h and SYUUKEI_BUSHOG g at
// the time of Make (an id outside the tables is asked of Siro_KatiGoukei_Calc, which reports it).
class kati_ichiran {
public:
    void Make();
    uint32_t House(int house) const;
    uint32_t Group(int group) const;
    // The sums of a Make copied out to be kept, and sums so kept taken back in place of a Make.
    void Keep(std::span<uint32_t, DAIMYOUK_MAX> houses, std::span<uint32_t, BUSHOG_MAX> groups) const;
    void Take(std::span<const uint32_t, DAIMYOUK_MAX> houses, std::span<const uint32_t, BUSHOG_MAX> groups);

private:
    std::array<uint32_t, DAIMYOUK_MAX> house_{};
    std::array<uint32_t, BUSHOG_MAX> group_{};
};
// Every general's kokudaka as lord from one pass over the castles: entry g is what
// Siro_KokudakaGoukei_Calc(SYUUKEI_JOUSYU, g) gives.
void Siro_KokudakaJousyu_Ichiran(std::span<uint32_t, BUSHO_MAX> out);
// siro_kati: kokudaka + 15 x (castle town + the mine value when below 1, else 0).
int32_t Siro_Kati_Get(int16_t castle);
// The same value of a castle record that need not stand in the castle table (the demo world's
// builder values its castles before it writes them).
int32_t Siro_Kati_Calc(const siro& castle);
// The castle's worth as castle strength and the computer houses weigh it: kokudaka + 15 x (castle
// town + mine), the mine as stored, so a castle without a mine (-1) counts 15 less. Unlike the
// castle value above, a mine always counts. 0 for a bad id, which is reported.
int64_t Siro_Senryoku_Get(int16_t castle);
int64_t Siro_Senryoku_Calc(const siro& castle);
