// The further target slots by the planner's situation class: the castles of the hostile blocs'
// heads on its frontier, ranked by the importance of their provinces, fill its free slots, all of
// them when superior, as they come when balanced, only the main slot when inferior.
#include <algorithm>

#include "ai_plan/sikou_mokuhyou.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/ryouchi_list.h"
#include "core/sikou_list_sagyou.h"
#include "core/siro.h"
#include "data/id_list.h"
#include "data/sikou_hyouka.h"
#include "data/sikou_rinsetu.h"
#include "data/siro_route.h"

namespace {

// Where the superior filler gives up: its cursor passed the candidates it could take.
constexpr int kYuuseiCursorMax = 100;

// The ranked candidates of the planner (600 cells, -1 free).
constexpr auto& kouho = sikou_list_sagyou.mokuhyou_kouho;
constexpr auto& junjo = sikou_list_sagyou.mokuhyou_junjo;

int Aki_Count(const daimyouk_keikaku& k) {
    int n = 0;
    for (int s = 1; s <= 5; ++s)
        n += k.target_castles[s] == -1 ? 1 : 0;
    return n;
}

bool Bloc_Head(const daimyouk_keikaku& k, int8_t owner) {
    return owner != -1 &&
           std::ranges::find(k.bloc_leader, static_cast<uint8_t>(owner)) != std::end(k.bloc_leader);
}

// One rank group after another: the candidates whose province holds rank r in the table, by
// rating (lower id first on a tie).
void Junjo_Make(int8_t house, const keikaku_kuni_hyouka* table, int& n, heisi_ichiran& heisi) {
    for (int r = 0; r < KEIKAKU_PROVINCE_MAX; ++r) {
        int16_t group[KUNI_SIRO_LIST_MAX];
        double rating[KUNI_SIRO_LIST_MAX];
        int g = 0;
        for (int i = 0; i < SIRO_LIST_MAX && kouho[i] != -1 && g < KUNI_SIRO_LIST_MAX; ++i) {
            const int8_t p = siro_table[kouho[i]].province;
            if (Kuni_Id_Valid(p) && table[p].rank == r)
                group[g++] = kouho[i];
        }
        for (int i = 0; i < g; ++i) {
            const int type = List_Kensaku(ryouchi_list.riku, group[i], RYOUCHI_RIKU_MAX) ? 2 : 3;
            rating[i] = Sikou_Siro_Hyouka(type, siro_table[group[i]].province, house, group[i], &heisi);
        }
        for (int i = 0; i + 1 < g; ++i)
            for (int j = i + 1; j < g; ++j)
                if (rating[i] < rating[j] || (rating[i] == rating[j] && group[i] > group[j])) {
                    std::swap(rating[i], rating[j]);
                    std::swap(group[i], group[j]);
                }
        for (int i = 0; i < g && n < SIRO_LIST_MAX; ++i)
            junjo[n++] = group[i];
    }
}

// Builds the ranked candidates; the class-1 filler also leaves out the second diplomacy target.
void Kouho_Make(int8_t house, bool both_targets) {
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    std::ranges::fill(kouho, int16_t{-1});
    int n = 0;
    for (const auto& [list, size] :
         {std::pair{ryouchi_list.riku, RYOUCHI_RIKU_MAX}, std::pair{ryouchi_list.kaijou, RYOUCHI_KAIJOU_MAX},
          std::pair{ryouchi_list.keiyu, RYOUCHI_KEIYU_MAX}})
        for (int i = 0; i < size && list[i] != -1 && n < SIRO_LIST_MAX; ++i)
            kouho[n++] = list[i];
    n = Sikou_GaikouTaisyouSiro_Jogai(house, static_cast<int16_t>(n), kouho);
    if (both_targets)
        n = Sikou_GaikouTaisyouSiro_Jogai2(house, static_cast<int16_t>(n), kouho);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t c = kouho[i];
        if (!Siro_Id_Valid(c))
            continue;
        const siro& s = siro_table[c];
        if (Bloc_Head(k, s.house) && Kuni_Id_Valid(s.province) && k.target_provinces[s.province].rank != 255)
            kouho[kept++] = c;
    }
    std::fill(kouho + kept, kouho + SIRO_LIST_MAX, int16_t{-1});
    Siro_List_Tumeru(SIRO_LIST_MAX, kouho);
    std::ranges::fill(junjo, int16_t{-1});
    int m = 0;
    // Ranking moves no general: the soldiers at the candidates are counted in one pass.
    heisi_ichiran heisi(house);
    Junjo_Make(house, k.importance, m, heisi);
    if (m == 0)
        Junjo_Make(house, k.target_provinces, m, heisi);
    Sikou_SiroList_Tumeru(junjo);
}

int16_t Jogai(int8_t house, uint8_t target, int16_t count, siro_span castles) {
    if (target == KEIKAKU_HOUSE_NONE)
        return count;
    int16_t kept = 0;
    for (int16_t i = 0; i < count && i < SIRO_LIST_MAX; ++i) {
        const int16_t c = castles[i];
        if (Siro_Id_Valid(c) && static_cast<uint8_t>(siro_table[c].house) == target)
            continue;
        castles[kept++] = c;
    }
    for (int16_t i = kept; i < count && i < SIRO_LIST_MAX; ++i)
        castles[i] = -1;
    (void)house;
    return kept;
}

}  // namespace

int16_t Sikou_GaikouTaisyouSiro_Jogai(int8_t house, int16_t count, siro_span castles) {
    return Jogai(house, daimyouk_table[house].keikaku.bloc_target1, count, castles);
}

int16_t Sikou_GaikouTaisyouSiro_Jogai2(int8_t house, int16_t count, siro_span castles) {
    return Jogai(house, daimyouk_table[house].keikaku.bloc_target2, count, castles);
}

void Sikou_Mokuhyou_Yuusei_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (Aki_Count(k) != 0) {
        Kouho_Make(house, false);
        for (int s = 1; s <= 5; ++s)
            if (k.target_castles[s] < -1 || k.target_castles[s] >= SIRO_MAX)
                k.target_castles[s] = -1;
        int cursor = 0;
        bool short_of = false;
        for (int s = 1; s <= 5 && !short_of; ++s) {
            if (k.target_castles[s] != -1)
                continue;
            for (;;) {
                if (cursor > kYuuseiCursorMax) {
                    short_of = true;
                    break;
                }
                const int16_t c = cursor < SIRO_LIST_MAX ? junjo[cursor] : int16_t{-1};
                ++cursor;
                if (c == -1)
                    continue;
                k.target_castles[s] = c;
                k.rally_castles[s] = Sikou_SyuuketuSiro_Sentei(house, c);
                break;
            }
        }
        // Fewer candidates than free slots: the superior house holds back all its further slots.
        if (short_of)
            for (int s = 1; s <= 5; ++s) {
                k.target_castles[s] = -1;
                k.rally_castles[s] = -1;
            }
    }
    Sikou_SyuuketuSiro_Hojuu(house);
}

void Sikou_Mokuhyou_Kinkou_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (Aki_Count(k) != 0) {
        Kouho_Make(house, true);
        int cursor = 0;
        for (int s = 1; s <= 5; ++s) {
            if (k.target_castles[s] != -1)
                continue;
            const int16_t c = junjo[cursor];
            if (c == -1)
                break;
            ++cursor;
            k.target_castles[s] = c;
            k.rally_castles[s] = Sikou_SyuuketuSiro_Sentei(house, c);
        }
    }
    Sikou_SyuuketuSiro_Hojuu(house);
}

void Sikou_Mokuhyou_Ressei_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    for (int s = 2; s <= 6; ++s)
        k.target_castles[s] = KEIKAKU_SLOT_CLOSED;
    if (Aki_Count(k) != 0) {
        Kouho_Make(house, false);
        if (k.target_castles[0] == -1)
            k.target_castles[0] = junjo[0];
    }
    Sikou_SyuuketuSiro_Hojuu(house);
}
