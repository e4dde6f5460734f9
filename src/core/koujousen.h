// The siege's own records beside the battle record: the participants list of the besieged castle,
// the list of surrendered generals offered for recruiting, and the wait of the siege screen.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kSankasyaMax = 256;
constexpr int kKousanTouyouMax = 3000;

// The generals tied to the besieged castle with their retreat classes, ordered by class (1 to 24,
// then none); rebuilt by the forming of the defenders and read by the retreats and fates.
struct kassen_sankasya_rec {
    int16_t sankasya_busyo[kSankasyaMax];   // -1 in free cells
    uint8_t sankasya_bunrui[kSankasyaMax];  // taikyaku_bunrui, 255 none
    uint8_t sankasya_butai[kSankasyaMax];   // 1 when he led a unit of the garrison side
    int16_t sankasya_kazu;
};

static_assert(offsetof(kassen_sankasya_rec, sankasya_bunrui) == 512);
static_assert(offsetof(kassen_sankasya_rec, sankasya_butai) == 768);
static_assert(offsetof(kassen_sankasya_rec, sankasya_kazu) == 1024);

// The surrendered generals the recruit screen lists, each with a grade 1 to 5.
struct kousan_touyou_rec {
    int16_t kazu;
    int16_t busyo[kKousanTouyouMax];
    uint8_t hyouka[kKousanTouyouMax];
};

static_assert(offsetof(kousan_touyou_rec, busyo) == 2);
static_assert(offsetof(kousan_touyou_rec, hyouka) == 6002);

extern kassen_sankasya_rec kassen_sankasya;
extern kousan_touyou_rec kousan_touyou;
// The wait of the siege screen's steps: -1 idle, 1 a new wait, then the answer of the wait test.
extern int8_t koujou_timer;

// Every participant cell free (-1, no class, no unit) and the count 0.
void Kassen_Sankasya_Clear();
