// The command names and the fixed titles.
#include "core/meirei_meisyou.h"

#include <iterator>

#include "core/sys_joutai_types.h"

namespace {

// Each row is {game state, offset, first row, last row}, where row = execution number + offset.
// For example, diplomacy execution 1 gives row 22, the first row, and armaments execution 18 gives
// row 118, kMeireiMeisyouEmptyRow.
constexpr meirei_meisyou_range kRanges[] = {
    {GAME_STATE_NAISEI, -1, 0, 21},
    {GAME_STATE_GAIKOU, 21, 22, 74},
    {GAME_STATE_GUNBI, 100, 109, 128},
    {GAME_STATE_SENRYAKU, 120, 129, 131},
};

// Execution 91 is kItiranTitles[0] and 94 is kItiranTitles[3].
constexpr int kItiranFirst = 91;
constexpr const char* kItiranTitles[] = {"大名家情報", "外様・豪族情報", "武将情報", "外交情報"};
constexpr const char* kSystemTitles1[] = {"新規開始", "ロード", "セーブ", "タイトルに戻る", "終了"};
constexpr const char* kSystemTitles2[] = {"サウンド", "野戦の絵"};

}  // namespace

// The search is linear over the four rows, and the pointer it returns points into the constant
// table.
const meirei_meisyou_range* Meirei_Meisyou_Range(int game_state) {
    for (const meirei_meisyou_range& r : kRanges) {
        if (r.game_state == game_state)
            return &r;
    }
    return nullptr;
}

// For example, 93 gives index 2, while 90 or 95 falls outside and gives nullptr.
const char* Meirei_ItiranTitle_Get(int jikkou) {
    const int i = jikkou - kItiranFirst;
    return i >= 0 && i < static_cast<int>(std::size(kItiranTitles)) ? kItiranTitles[i] : nullptr;
}

// Items count from 1, so submenu 2 answers only items 1 and 2; item 3 there gives nullptr.
const char* Meirei_SystemTitle_Get(int submenu, int item) {
    const int i = item - 1;
    if (submenu == 1 && i >= 0 && i < static_cast<int>(std::size(kSystemTitles1)))
        return kSystemTitles1[i];
    if (submenu == 2 && i >= 0 && i < static_cast<int>(std::size(kSystemTitles2)))
        return kSystemTitles2[i];
    return nullptr;
}
