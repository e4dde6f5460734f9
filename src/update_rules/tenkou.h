// Weather and disasters (update step 8): heavy rain, typhoons, drought, fine weather, bad and good
// harvests, famine, epidemics and heavy snow strike provinces, their castles and the generals
// standing there. Each kind's decider rolls for the current two-month turn and applies every effect
// at once; the step then shows what happened, one message at a time. The final-battle set-up runs
// the deciders silently, in the same order.
#pragma once

#include <cstdint>

#include "core/kousin_step_joutai.h"
#include "core/kuni_types.h"

// The nine kinds, in the order the step runs them; the event picture of a kind is its number + 1.
enum tenkou_syurui : uint8_t {
    TENKOU_OOAME = 0,     // heavy rain
    TENKOU_TAIFUU = 1,    // typhoon
    TENKOU_KANBATU = 2,   // drought
    TENKOU_KOUTEN = 3,    // fine weather
    TENKOU_KYOUSAKU = 4,  // bad harvest
    TENKOU_HOUSAKU = 5,   // good harvest
    TENKOU_KIKIN = 6,     // famine
    TENKOU_EKIBYOU = 7,   // epidemic
    TENKOU_OOYUKI = 8,    // heavy snow
    TENKOU_SYURUI_MAX = 9,
};

// The regions of the second division heavy snow falls on.
constexpr uint8_t TENKOU_TIHOU_OUU = 0;       // 奥羽
constexpr uint8_t TENKOU_TIHOU_HOKURIKU = 4;  // 北陸
// A region number above this is named as this one in the snow message.
constexpr uint8_t TENKOU_TIHOU_SAIDAI = 9;

// The deciders of the nine kinds: each rolls its chance for the current turn, applies its effects
// and records its entries.
void Tenkou_Ooame_Hantei();
void Tenkou_Taifuu_Hantei();
void Tenkou_Kanbatu_Hantei();
void Tenkou_Kouten_Hantei();
void Tenkou_Kyousaku_Hantei();
void Tenkou_Housaku_Hantei();
void Tenkou_Kikin_Hantei();
void Tenkou_Ekibyou_Hantei();
void Tenkou_Ooyuki_Hantei();

// The entries of a kind once its decider ran: the count recorded for kinds 0 to 3 and 8; for
// kinds 4 to 7 the provinces bearing the kind's mark (when the turn allows the kind) are listed in
// tenkou_joutai.kuni in province order and counted.
uint8_t Tenkou_Kensuu_Get(uint8_t kind);

// The effects, one per kind, on the provinces struck and their castles.
void Tenkou_Ooame_Exec(int8_t province);
void Tenkou_Taifuu_Exec(int row);
void Tenkou_Kanbatu_Exec(int8_t province);
void Tenkou_Kouten_Exec(int8_t province);
void Tenkou_Kyousaku_Exec();
void Tenkou_Housaku_Exec();
void Tenkou_Kikin_Exec();
void Tenkou_Ekibyou_Exec(int8_t province);
void Tenkou_Ooyuki_Exec(uint8_t region);
// The epidemic on the generals standing in the listed provinces (255 ends the list).
void Tenkou_EkibyouBusyo_Exec(const uint8_t* provinces, int n);

// The harvest rate of every province: its castles' yields against their kokudaka, in percent, at
// most 250; 0 for a province whose castles hold no kokudaka.
void Tenkou_KuniSyuukaku_Calc(uint8_t (&rates)[KUNI_MAX]);
