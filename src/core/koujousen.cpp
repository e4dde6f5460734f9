/*
 * Defines the siege records and clears the participants list. Until Kassen_Sankasya_Clear runs,
 * participant cells hold zeros, not the free marks -1 and 255. The surrendered list starts
 * zero-filled.
 */
#include "core/koujousen.h"

#include <algorithm>
#include <iterator>

kassen_sankasya_rec kassen_sankasya;
kousan_touyou_rec kousan_touyou;
int8_t koujou_timer = -1;

void Kassen_Sankasya_Clear() {
    std::fill(std::begin(kassen_sankasya.sankasya_busyo), std::end(kassen_sankasya.sankasya_busyo),
              int16_t{-1});
    std::fill(std::begin(kassen_sankasya.sankasya_bunrui), std::end(kassen_sankasya.sankasya_bunrui),
              uint8_t{255});
    std::fill(std::begin(kassen_sankasya.sankasya_butai), std::end(kassen_sankasya.sankasya_butai),
              uint8_t{0});
    kassen_sankasya.sankasya_kazu = 0;
}
