/*
 * Defines the territory lists and their start state: every list is filled with its free mark and
 * every count is set to 0.
 */
#include "core/ryouchi_list.h"

#include <algorithm>
#include <iterator>

ryouchi_list_rec ryouchi_list;

void Ryouchi_List_StartValues_Set() {
    // Province ids are bytes, so their free mark is 255 rather than -1.
    std::ranges::fill(ryouchi_list.kuni, uint8_t{255});
    std::ranges::fill(ryouchi_list.siro, int16_t{-1});
    std::ranges::fill(ryouchi_list.riku, int16_t{-1});
    std::ranges::fill(ryouchi_list.kaijou, int16_t{-1});
    std::ranges::fill(ryouchi_list.keiyu, int16_t{-1});
    std::ranges::fill(ryouchi_list.siro_kuni, int16_t{-1});
    ryouchi_list.kuni_count = 0;
    ryouchi_list.siro_count = 0;
    ryouchi_list.riku_count = 0;
    ryouchi_list.siro_kuni_count = 0;
    ryouchi_list.kaijou_count = 0;
    ryouchi_list.keiyu_count = 0;
}
