// Stand-ins for the coalition rules, which come with the relations step: this file goes when they land.
#include <algorithm>

#include "update/taikou_seiryoku.h"

uint8_t TaikouSeiryoku_Kouho_List(uint8_t /*house*/, daimyouk_span out) {
    std::fill(out.begin(), out.end(), uint8_t{255});
    return 0;
}
uint32_t TaikouSeiryoku_Hiritu_Calc(uint8_t /*house*/, daimyouk_view /*list*/) {
    return 0;
}
uint8_t TaikouSeiryoku_Sanka_List(uint8_t /*hegemon*/, uint32_t /*ratio*/, daimyouk_span out,
                                  uint8_t /*region*/) {
    std::fill(out.begin(), out.end(), uint8_t{255});
    return 0;
}
void TaikouSeiryoku_Kessei_Exec(uint8_t /*hegemon*/, uint8_t /*slot*/, daimyouk_view /*members*/) {}
