/*
 * Ranks the house list of the command work record by kokudaka, keeps that ranking, and checks that
 * every province's castle range fits the castle table. The sort puts each row straight into its
 * final slot by counting the rows that must come before it, and each row mark moves with its row.
 * The ranking update rebuilds the list, sorts it and then reads the first rows of the sorted list.
 */
#include "tracelog/daimyouk_juni.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "cmdscreen/itiran.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/debuglog_joutai.h"
#include "core/kuni_map.h"
#include "core/siji_sagyou.h"
#include "core/siro_types.h"
#include "core/sys_joutai.h"
#include "gfx/movie_slide.h"

namespace {

constexpr int kMarkRoom = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);

struct juni_key {
    uint32_t kokudaka;
    uint8_t id;
};

// An id that fails the check gets kokudaka 0 and id 255, so it sorts behind any valid house with
// more kokudaka.
juni_key Key(int16_t house) {
    if (!Daimyouk_Id_Valid(house))
        return {0, 255};
    const daimyouk& d = daimyouk_table[house];
    return {static_cast<uint32_t>(d.kokudaka_shown), d.id};
}

}  // namespace

void Itiran_Daimyouk_KokudakaSort() {
    const int n = siji_sagyou.busyo_kazu;
    if (n > kMarkRoom) {
        Debug_Trace_Out("Itiran_Daimyouk_KokudakaSort", n, kMarkRoom);
        return;
    }
    if (n <= 0)
        return;
    std::array<int16_t, sizeof siji_sagyou.gyou_sentaku> ids{};
    std::array<uint8_t, sizeof siji_sagyou.gyou_sentaku> marks{};
    std::copy_n(siji_sagyou.busyo_list, n, ids.begin());
    std::copy_n(siji_sagyou.gyou_sentaku, n, marks.begin());
    std::fill_n(siji_sagyou.busyo_list, n, int16_t{-1});
    std::fill_n(siji_sagyou.gyou_sentaku, n, uint8_t{255});
    // p counts the rows ranked ahead of row i; ties are broken by position, so the n values of p
    // are distinct and fill slots 0 to n-1 once each. Kokudaka 50, 80, 50 with ids 3, 1, 2 give p
    // = 2, 0, 1.
    for (int i = 0; i < n; ++i) {
        const juni_key ki = Key(ids[i]);
        int p = 0;
        for (int j = 0; j < n; ++j) {
            const juni_key kj = Key(ids[j]);
            // Rows equal in both keys (a house listed twice) keep their order, so none is lost.
            if (j != i && (kj.kokudaka > ki.kokudaka || (kj.kokudaka == ki.kokudaka && kj.id < ki.id) ||
                           (kj.kokudaka == ki.kokudaka && kj.id == ki.id && j < i)))
                ++p;
        }
        siji_sagyou.busyo_list[p] = ids[i];
        siji_sagyou.gyou_sentaku[p] = marks[i];
    }
}

void Daimyouk_KokudakaJuni_Update() {
    if (sys_joutai.game_state == GAME_STATE_NAISEI)
        std::copy(std::begin(kokudaka_juni), std::end(kokudaka_juni), kokudaka_juni_zen);
    Itiran_Daimyouk_Make();
    Itiran_Daimyouk_KokudakaSort();
    for (int i = 0; i < KOKUDAKA_JUNI_MAX; ++i) {
        kokudaka_juni[i] = i < siji_sagyou.busyo_kazu ? static_cast<uint8_t>(siji_sagyou.busyo_list[i] & 0xFF)
                                                      : uint8_t{255};
    }
}

int Dccf_SiroHani_Check() {
    // The end lies one past a province's last castle, so a province holding castle 599 ends at
    // 600: that range lies inside the castle table and passes.
    for (const map_range& r : kuni_siro_range) {
        if (r.first < 0 || r.end > SIRO_MAX || r.first > r.end)
            return 0;
    }
    return 1;
}

void DebugLog_Test_Fill() {
    Movie_Slide_Free();
}
