/*
 * Seats the second army of a screenless field battle while it stands as side 1.
 * Yasen_Sikou_Taisei_Kettei2 sets kassen.stance[0] from the held 16-bit strengths.
 * Yasen_Sikou_Jinkei_Haichi2 reads that stance to draw the formation and seats at most one unit
 * per used row. It then redistributes those cells through Yasen_Sikou_Butai_Seiretu mode 1, which
 * is Yasen_Sikou_Saihaichi. Saihaichi rebuilds side 1's array with seated units first, by row, and
 * remaps the temporary-unit indices.
 */
#include "battle_ai/yasen_sikou2.h"

#include <algorithm>

#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_tables.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "kassen_rules/kassen_butai.h"

namespace {

constexpr int kSaihaichiRetuMax = 10;

int Kazu() {
    return Kassen_ButaiKazu_Get(1);
}

kassen_butai& Butai(int i) {
    return kassen.side[1].butai[i];
}

// Units ranked by soldiers at start, then the lower general id, then the lower index, so a split
// unit and its origin (one general) each keep a rank of their own.
int Heisuu_Juni(int i) {
    // Ties in soldiers go to the lower general id and then the lower index, so the ranks run 0 to
    // n-1 with no repeat. Soldiers 500, 800, 500 with ids 7, 3, 7 rank 1, 0, 2.
    const int n = Kazu();
    int r = 0;
    for (int j = 0; j < n; ++j) {
        if (j == i)
            continue;
        const kassen_butai& a = Butai(j);
        const kassen_butai& b = Butai(i);
        if (a.heisuu_kaisi > b.heisuu_kaisi ||
            (a.heisuu_kaisi == b.heisuu_kaisi && (a.busyo < b.busyo || (a.busyo == b.busyo && j < i))))
            ++r;
    }
    return r;
}

struct masu {
    uint8_t row;
    uint8_t column;
};

}  // namespace

void Yasen_Sikou_Taisei_Kettei2() {
    const uint64_t s0 = Yasen_Sikou_Gawa_Senryoku(0, true);
    const uint64_t s1 = Yasen_Sikou_Gawa_Senryoku(1, true);
    const bool kougeki = kassen.sikou_kougeki == 1;
    const uint64_t own = kougeki ? s0 : s1;
    const uint64_t other = kougeki ? s1 : s0;
    // When attacking, the ratio is side 0 over side 1 with threshold 6; otherwise it is side 1
    // over side 0 with threshold 5. Stance 1 means the score falls below the threshold: a ratio of
    // 100 scores 5, giving 1 when attacking and 0 otherwise.
    const uint64_t r = other == 0 ? 0 : own * 100 / other;
    const int ten = Yasen_Sikou_Taisei_Ten(static_cast<uint32_t>(std::min<uint64_t>(r, UINT32_MAX)));
    kassen.stance[0] = static_cast<uint8_t>(ten < (kougeki ? 6 : 5) ? 1 : 0);
}

void Yasen_Sikou_Jinkei_Haichi2() {
    kassen.jinkei[0] = Yasen_Sikou_Jinkei_Chuusen(kassen.sente, kassen.stance[0]);
    Yasen_Sikou_Butai_Seiretu(0);
    const int n = Kazu();
    // kibo is clamped to the last table row for indexing, but the role split at the end still uses
    // the unclamped kassen.kibo.
    const int kibo = std::min<int>(kassen.kibo, kKiboCount - 1);
    int p = 0;
    // Step k is row k. A row the table does not use, or a pick that is already seated, spends its
    // step. So each row gets at most one unit, and p moves only when a unit is seated.
    for (int k = 1; k <= kibo + 3 && n > 0; ++k) {
        kassen_butai& b = Butai(Yasen_Sikou_Haichi_Kouho());
        if (b.map_x != kKassenNasi || Yasen_Sikou2_Gyou_Siyou(kibo, n, k) == 0 || p >= kJinkeiWakuCount)
            continue;
        b.map_x = static_cast<uint8_t>(k);
        b.map_y = static_cast<uint8_t>(6 + jinkei_table[kassen.jinkei[0]][kibo][p].depth);
        ++p;
    }
    // The re-seating runs only when side 1 does not have exactly two units; roles are then set by
    // array index.
    Yasen_Sikou_Butai_Seiretu(1);
    for (int i = 0; i < n; ++i)
        Butai(i).haiti_kind = static_cast<uint8_t>(i < kassen.kibo + 3 ? 0 : 1);
}

void Yasen_Sikou_Saihaichi() {
    const int n = Kazu();
    masu cells[kKassenButaiCount];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const kassen_butai& b = Butai(i);
        // Only cells in rows 1 to kibo + 3 are kept; units on the flank row lose their cell too.
        if (b.map_x >= 1 && b.map_x <= kassen.kibo + 3)
            cells[m++] = masu{b.map_x, b.map_y};
    }
    for (int i = 0; i < n; ++i) {
        Butai(i).map_x = kKassenNasi;
        Butai(i).map_y = kKassenNasi;
    }
    // With no cell, every unit stays off the field and roles are not rewritten.
    if (m == 0)
        return;
    bool used[kKassenButaiCount] = {};
    int juni[kKassenButaiCount];
    for (int i = 0; i < n; ++i)
        juni[i] = Heisuu_Juni(i);
    const uint8_t code = kassen.jinkei[0];
    // juni is a permutation, so each unit index is seated at most once.
    for (int i = 0; i < n; ++i) {
        int pick = -1;
        for (int c = 0; c < m; ++c) {
            if (used[c])
                continue;
            const int col = cells[c].column;
            // Code 1 takes the lowest column of 10 or less (the last one on ties). Code 2 takes
            // the highest column (last on ties), code 3 the highest (first on ties), and code 4
            // the last free cell.
            if (pick < 0) {
                if (code != 1 || col <= kSaihaichiRetuMax)
                    pick = c;
                continue;
            }
            const int best = cells[pick].column;
            switch (code) {
                case 1:
                    if (col <= kSaihaichiRetuMax && col <= best)
                        pick = c;
                    break;
                case 2:
                    if (col >= best)
                        pick = c;
                    break;
                case 3:
                    if (col > best)
                        pick = c;
                    break;
                case 4:
                    pick = c;
                    break;
                default:
                    break;
            }
        }
        // An unknown code, or no fitting cell, falls back to cell 0. A unit whose offered cell is
        // already taken stays off the field, so at most m units are seated.
        if (code < 1 || code > 4)
            pick = -1;
        const int offered = pick < 0 ? 0 : pick;
        if (used[offered])
            continue;
        used[offered] = true;
        kassen_butai& b = Butai(juni[i]);
        b.map_x = cells[offered].row;
        b.map_y = cells[offered].column;
    }
    // The array rebuilt: seated units by row with role 0, then the units off the field (role 1),
    // the split unit and its origin following their units.
    kassen_butai copy[kKassenButaiCount];
    std::copy(kassen.side[1].butai, kassen.side[1].butai + n, copy);
    int moto[kKassenButaiCount];
    int e = 0;
    for (int i = 0; i < n; ++i)
        if (copy[i].map_x != kKassenNasi)
            moto[e++] = i;
    // The stable sort keeps seated units on the same row in their old order.
    std::stable_sort(moto, moto + e, [&copy](int a, int b) { return copy[a].map_x < copy[b].map_x; });
    for (int i = 0; i < n; ++i)
        if (copy[i].map_x == kKassenNasi)
            moto[e++] = i;
    for (int i = 0; i < n; ++i) {
        kassen_butai& b = Butai(i);
        b = copy[moto[i]];
        b.haiti_kind = static_cast<uint8_t>(b.map_x == kKassenNasi ? 1 : 0);
    }
    for (int8_t* idx : {&kassen.rinji_butai[1], &kassen.rinji_modori[1]}) {
        for (int i = 0; i < n; ++i) {
            if (*idx >= 0 && moto[i] == *idx) {
                *idx = static_cast<int8_t>(i);
                break;
            }
        }
    }
}

int Yasen_Sikou_Yobi_Check2() {
    bool yobi = false;
    for (int i = 0; i < Kazu(); ++i) {
        const kassen_butai& b = Butai(i);
        if (b.map_x == 0)
            return 0;
        // Unlike Yasen_Sikou_Yobi_Check, a seated unit that has not acted also counts as a
        // reserve.
        if ((b.map_x == kKassenNasi || b.turn_joutai == 0) && !Yasen_Sikou_Taijou(b))
            yobi = true;
    }
    return yobi ? 1 : 0;
}

void Yasen_Sikou_Fukuhei_Haichi2() {
    // Yasen_Sikou_Fukuhei_Run then applies the stricter Yasen_Sikou_Yobi_Check, so both checks
    // must hold.
    if (Yasen_Sikou_Yobi_Check2() == 1)
        Yasen_Sikou_Fukuhei_Run(kassen.betudou_jougen);
}
