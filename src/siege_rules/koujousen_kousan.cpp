/*
 * Compacts kassen_sankasya to entries whose general appears among the first busyo_kazu generals of
 * siji_sagyou.busyo_list. Each kept entry takes the mark of the row where that general sits, as 1
 * if it was 1 and 2 otherwise. The freed tail is cleared and the count rewritten.
 */
#include "siege_rules/koujousen_kousan.h"

#include <algorithm>
#include <iterator>

#include "core/busho_types.h"
#include "core/koujousen.h"
#include "core/siji_sagyou.h"

void Koujousen_KousanList_Seiri() {
    const int rows =
        std::clamp<int>(siji_sagyou.busyo_kazu, 0, static_cast<int>(std::size(siji_sagyou.gyou_sentaku)));
    uint8_t marks[std::size(siji_sagyou.gyou_sentaku)];
    // The marks are copied first because gyou_sentaku is rewritten in place by kept index, which
    // can overwrite a row that a later general still needs.
    std::copy_n(siji_sagyou.gyou_sentaku, rows, marks);
    const int16_t* list_end = siji_sagyou.busyo_list + rows;
    kassen_sankasya_rec& p = kassen_sankasya;
    const int n = std::clamp<int>(p.sankasya_kazu, 0, kSankasyaMax);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t g = p.sankasya_busyo[i];
        const int16_t* at = g == BUSHO_NONE
                                ? list_end
                                : std::find(static_cast<const int16_t*>(siji_sagyou.busyo_list), list_end, g);
        if (at == list_end)
            continue;
        p.sankasya_busyo[kept] = g;
        p.sankasya_bunrui[kept] = p.sankasya_bunrui[i];
        p.sankasya_butai[kept] = p.sankasya_butai[i];
        siji_sagyou.gyou_sentaku[kept] = marks[at - siji_sagyou.busyo_list] == 1 ? 1 : 2;
        ++kept;
    }
    for (int i = kept; i < n; ++i) {
        p.sankasya_busyo[i] = BUSHO_NONE;
        p.sankasya_bunrui[i] = TAIKYAKU_NONE;
        p.sankasya_butai[i] = 0;
    }
    p.sankasya_kazu = static_cast<int16_t>(kept);
}
