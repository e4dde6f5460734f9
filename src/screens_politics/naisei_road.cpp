/*
 * Holds each politics command's road: its first step, its text drawer, the steps it enters and the
 * timed steps where the step back does nothing. Both step lists end at -1. Most commands open at
 * step 0, but 17 opens at 8 and 21 at 4. Lookups go through Naisei_Road_Get by command number.
 */
#include "screens_politics/naisei_road.h"

#include "screens_politics/jinji_text.h"
#include "screens_politics/keisyou_text.h"
#include "screens_politics/naisei_text.h"
#include "screens_politics/tenpu_text.h"
#include "screens_politics/yoriki_text.h"

namespace {

// Every step not listed is one the command never enters. The result steps and 転封's notice are
// timed: the step back does nothing while they stand.
constexpr naisei_road kRoads[] = {
    {1, 0, Naisei_HonjouIdou_Text_Draw, {0, 1, 2, 20, -1}, {20, -1}},
    {2, 0, Naisei_Kaikon_Text_Draw, {0, 1, 2, 11, 16, 20, -1}, {20, -1}},
    {3, 0, Naisei_Rakuiti_Text_Draw, {0, 1, 2, 11, 16, 20, -1}, {20, -1}},
    {4, 0, Naisei_Kouzan_Text_Draw, {0, 1, 2, 20, -1}, {20, -1}},
    {5, 0, Naisei_Tikkou_Text_Draw, {0, 1, 2, 20, -1}, {20, -1}},
    {6, 0, Naisei_Heinou_Text_Draw, {0, 1, 2, 11, 16, 20, -1}, {20, -1}},
    {7, 0, Naisei_Yasen_Text_Draw, {0, 1, 2, 11, 16, 20, -1}, {20, -1}},
    {8, 0, Naisei_Munabetu_Text_Draw, {0, 1, 2, 11, 16, 20, -1}, {20, -1}},
    {9, 0, Naisei_Mitibusin_Text_Draw, {0, 1, 2, 20, -1}, {20, -1}},
    {10, 0, Jinji_Jousyu_Text_Draw, {0, 1, 2, 3, -1}, {-1}},
    {11, 0, Jinji_Taisyu_Text_Draw, {0, 1, 2, 3, -1}, {-1}},
    {12, 0, Jinji_Kyojou_Text_Draw, {0, 1, 2, 3, -1}, {-1}},
    {13, 0, Jinji_Tenpu_Text_Draw, {0, 1, 2, 5, 12, 13, 15, 3, -1}, {13, -1}},
    {14, 0, Jinji_Konin_Text_Draw, {0, 1, 2, 3, -1}, {-1}},
    {15, 0, Jinji_Kazou_Text_Draw, {0, 1, 2, 6, 20, -1}, {20, -1}},
    {16, 0, Jinji_Kansyoku_Text_Draw, {0, 1, 2, 7, 3, -1}, {-1}},
    {17, 8, Jinji_Yoriki_Text_Draw, {8, 9, 4, -1}, {-1}},
    {18, 0, Jinji_Tuihou_Text_Draw, {0, 1, 2, 3, 20, -1}, {20, -1}},
    {19, 0, Jinji_Inkyo_Text_Draw, {0, 1, 2, 3, 20, 21, -1}, {20, 21, -1}},
    {20, 0, Keisyou_Yotugi_Text_Draw, {0, 1, 2, 3, -1}, {-1}},
    {21, 4, Keisyou_Katoku_Text_Draw, {4, 3, -1}, {-1}},
    {22, 0, Keisyou_Syoukaku_Text_Draw, {0, 1, 2, 3, -1}, {-1}},
};

}  // namespace

// The whole table, one row for each of commands 1 to 22.
std::span<const naisei_road> Naisei_Road_Table() {
    return kRoads;
}

// Linear search on the command field; the first matching row is returned, and a number without a
// row, such as 0 or 23, gives null.
const naisei_road* Naisei_Road_Get(int command) {
    for (const naisei_road& r : kRoads) {
        if (r.command == command)
            return &r;
    }
    return nullptr;
}
