/*
 * Prepares the computer's side 1 for a field battle. Kassen_RinjiButai_SikouHensei folds eligible
 * captains into up to two temporary units. Yasen_Sikou_Taisei_Kettei sets kassen.stance[1] from
 * the ratio of the two sides' strengths. Yasen_Sikou_Jinkei_Haichi then reads that stance to draw
 * a formation, sorts side 1 by soldiers and seats units on the table's cells, so the stance step
 * comes first. A unit's strength comes from its soldiers, guns, fatigue, morale and general, and
 * side sums skip units that have left the battle. Every reordering of side 1 moves
 * kassen.rinji_butai[1] and rinji_modori[1] along with their units.
 */
#include "battle_ai/yasen_sikou.h"

#include <algorithm>
#include <cstring>

#include "battle_ai/yasen_sikou2.h"
#include "battle_ai/yasen_sikou_tables.h"
#include "battle_rules/yasen_haichi.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/rinji_hensei.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"

namespace {

constexpr int kKoutyouMax = 12;  // captains a side can offer for temporary units
constexpr uint8_t kTikeiToge = 3;

int Kazu(int side) {
    return Kassen_ButaiKazu_Get(side);
}

kassen_butai& Butai(int side, int i) {
    return kassen.side[side].butai[i];
}

int Nouryoku(nouryoku_kind kind, int16_t g) {
    return Kassen_Busyo_Valid(g) ? Busyo_Nouryoku_Keisan(kind, g) : 0;
}

int Level(int16_t g) {
    return Kassen_Busyo_Valid(g) ? busho_table[g].rank : 0;
}

// A missing general counts as the lowest standing.
int Mibun(int16_t g) {
    return Kassen_Busyo_Valid(g) ? static_cast<int>(busho_table[g].mibun) : static_cast<int>(MIBUN_SAMURAI);
}

// ---- temporary units ----

struct koutyou_list {
    int n = 0;
    int16_t busyo[kKoutyouMax];
};

// Candidates are side-1 units led by a valid samurai-rank general who is neither the commander nor
// `excluded`. In a siege a routed unit is skipped; elsewhere any unit whose role is not 0 is
// skipped. At most twelve are kept, in unit order.
koutyou_list Koutyou_Collect(int16_t excluded) {
    koutyou_list k;
    const bool siege = sys_joutai.game_state == GAME_STATE_KOUJOUSEN;
    for (int i = 0; i < Kazu(1) && k.n < kKoutyouMax; ++i) {
        const kassen_butai& b = Butai(1, i);
        if (!Kassen_Busyo_Valid(b.busyo) || busho_table[b.busyo].mibun != MIBUN_SAMURAI)
            continue;
        if (b.busyo == kassen.soudaisyou[1] || b.busyo == excluded)
            continue;
        if (siege ? b.haisou != 0 : b.haiti_kind != 0)
            continue;
        k.busyo[k.n++] = b.busyo;
    }
    return k;
}

// Among the first n candidates: the one no other outranks by level, then by general id.
int Leader(const koutyou_list& k, int n) {
    // Ties in level go to the higher general id, because a > b replaces the pick: levels 3, 5, 5
    // for ids 10, 20, 15 give index 1 (id 20).
    int best = 0;
    for (int i = 1; i < n; ++i) {
        const int16_t a = k.busyo[i];
        const int16_t b = k.busyo[best];
        if (Level(a) > Level(b) || (Level(a) == Level(b) && a > b))
            best = i;
    }
    return best;
}

// Group `list` of side 1: the leader, then the candidates in [from, to) other than him.
void Kumi_Set(int list, const koutyou_list& k, int leader, int from, int to) {
    // Sets the side's group count to `list` itself and clears the group to -1. The leader is
    // written first and skipped in the loop, so a leader inside [from, to) is not written twice.
    // Members past kRinjiKumiBusyo are dropped.
    rinji_kumi_side& kumi = rinji_hensei.kumi[1];
    kumi.rinji_kazu = static_cast<int8_t>(list);
    int16_t* cells = kumi.rinji_kumi[list];
    std::fill(cells, cells + kRinjiKumiBusyo, int16_t{-1});
    int m = 0;
    cells[m++] = k.busyo[leader];
    for (int i = from; i < to && m < kRinjiKumiBusyo; ++i)
        if (i != leader)
            cells[m++] = k.busyo[i];
}

// The group's members folded into its leader's unit.
void Merge(int16_t leader) {
    // Selects the leader's unit and runs the temporary-unit reordering on it. The selection is
    // reset to kKassenNasi afterwards, also when no unit has that general.
    for (int i = 0; i < Kazu(1); ++i) {
        if (Butai(1, i).busyo == leader) {
            kassen.sentaku_butai = static_cast<uint8_t>(i);
            Kassen_Butai_Narabekae(NARABEKAE_RINJI1);
            break;
        }
    }
    kassen.sentaku_butai = kKassenNasi;
}

// ---- seating ----

// Soldiers at start, most first, then the lower general id.
bool Heisuu_Mae(const kassen_butai& a, const kassen_butai& b) {
    if (a.heisuu_kaisi != b.heisuu_kaisi)
        return a.heisuu_kaisi > b.heisuu_kaisi;
    return a.busyo < b.busyo;
}

// Sorts a list of original indices rather than the units, so moto[i] records where new slot i came
// from; the stable sort keeps equal keys in their old order.
void Heisuu_Narabe() {
    const int n = Kazu(1);
    kassen_butai* u = kassen.side[1].butai;
    uint8_t moto[kKassenButaiCount];
    for (int i = 0; i < n; ++i)
        moto[i] = static_cast<uint8_t>(i);
    std::stable_sort(moto, moto + n, [u](uint8_t a, uint8_t b) { return Heisuu_Mae(u[a], u[b]); });
    kassen_butai copy[kKassenButaiCount];
    std::copy(u, u + n, copy);
    for (int i = 0; i < n; ++i)
        u[i] = copy[moto[i]];
    // The split unit and its origin follow their units.
    for (int8_t* idx : {&kassen.rinji_butai[1], &kassen.rinji_modori[1]}) {
        // A negative index means no such unit and is left alone; otherwise it becomes the new slot
        // whose moto entry equals it.
        for (int i = 0; i < n; ++i) {
            if (*idx >= 0 && moto[i] == *idx) {
                *idx = static_cast<int8_t>(i);
                break;
            }
        }
    }
}

uint8_t Sikou_Taisei(uint64_t own, uint64_t other, int kijun_kougeki, uint8_t attacker) {
    // The ratio is in percent and is 0 when the other side has no strength. The result is 1 when
    // the score reaches kijun_kougeki, one point higher for an attacker. With kijun 5, a ratio of
    // 100 scores 5, giving 1 for a defender and 0 for an attacker.
    const uint64_t r = other == 0 ? 0 : own * 100 / other;
    const int ten = Yasen_Sikou_Taisei_Ten(static_cast<uint32_t>(std::min<uint64_t>(r, UINT32_MAX)));
    return static_cast<uint8_t>(ten >= kijun_kougeki + (attacker == 1 ? 1 : 0) ? 1 : 0);
}

}  // namespace

bool Yasen_Sikou_Taijou(const kassen_butai& b) {
    return b.haisou != 0 || b.zenmetu != 0;
}

uint32_t Yasen_Sikou_ButaiSenryoku_Keisan(int side, int unit) {
    const kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr)
        return 0;
    const int16_t g = b->busyo;
    // Abilities of 60 + 2*70 + 50 + 2*5 = 260 add 13 to half the morale, so morale 80 gives q =
    // 53.
    const int abilities = Nouryoku(NOURYOKU_BUYUU, g) + 2 * Nouryoku(NOURYOKU_TOUSOTU, g) +
                          Nouryoku(NOURYOKU_TIBOU, g) + 2 * Level(g);
    const auto q = static_cast<uint16_t>(b->siki / 2 + abilities / 20);
    if (q == 0)
        return 0;
    const int64_t guns = Kassen_Busyo_Valid(g) ? busho_table[g].guns : 0;
    const int64_t fresh = std::max(0, 100 - static_cast<int>(b->hirou));
    // Fatigue of 100 or more leaves no fresh share, and each gun counts as 20 soldiers. Worked
    // example: 1000 soldiers, 10 guns, fatigue 20 and q 53 give (1200*80/100)*53/100 = 508.
    const int64_t v = (b->heisuu + 20 * guns) * fresh / 100 * q / 100;
    return static_cast<uint32_t>(std::min<int64_t>(v, UINT32_MAX));
}

// The strengths are compared as 16-bit values; a strong unit is held at 65,535 rather than
// wrapped to a weak one.
uint16_t Yasen_Sikou_Senryoku16_Get(int side, int unit) {
    return static_cast<uint16_t>(std::min<uint32_t>(Yasen_Sikou_ButaiSenryoku_Keisan(side, unit), 65535));
}

uint16_t Yasen_Sikou_Senryoku_Get(uint8_t unit) {
    return Yasen_Sikou_Senryoku16_Get(1, unit);
}

uint32_t Yasen_Sikou_Gawa_Senryoku(int side, bool jougen16) {
    uint64_t sum = 0;
    for (int i = 0; i < Kazu(side); ++i) {
        if (Yasen_Sikou_Taijou(Butai(side, i)))
            continue;
        // Routed units and units whose general has fallen are left out; the 64-bit sum is clamped
        // on return.
        sum += jougen16 ? Yasen_Sikou_Senryoku16_Get(side, i) : Yasen_Sikou_ButaiSenryoku_Keisan(side, i);
    }
    return static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX));
}

// The exact ratios 75, 90, 110, 120, 125 and 150 take the band below them, so the score never
// falls as the ratio rises.
int Yasen_Sikou_Taisei_Ten(uint32_t r) {
    // A ratio of 100 scores 5 and a ratio of 60 scores 2. Scores 1 and 9 are never given, and a
    // ratio of 50 or less gives 0.
    if (r > 150)
        return 10;
    if (r > 125)
        return 8;
    if (r > 120)
        return 7;
    if (r > 110)
        return 6;
    if (r > 90)
        return 5;
    if (r > 75)
        return 4;
    if (r > 70)
        return 3;
    if (r > 50)
        return 2;
    return 0;
}

uint8_t Yasen_Sikou_Jinkei_Chuusen(uint8_t sente, uint8_t stance) {
    // Stance 0 draws from a five-entry table that holds code 1 twice. Otherwise the first mover
    // draws from 1, 2, 1 and the other side from 1, 4, 3.
    if (stance == 0) {
        static constexpr uint8_t kCode[5] = {1, 2, 1, 4, 3};
        return kCode[Ransuu(5)];
    }
    static constexpr uint8_t kAto[3] = {1, 4, 3};
    static constexpr uint8_t kSaki[3] = {1, 2, 1};
    const int d = Ransuu(3);
    return sente == 1 ? kSaki[d] : kAto[d];
}

uint8_t Yasen_Sikou_Haichi_Kouho() {
    int pick = -1;
    unsigned heisuu = 0;
    int mibun = MIBUN_SAMURAI;
    // Only units off the field compete. A later unit wins ties because of >=, and a unit with more
    // soldiers is still passed over when its standing value exceeds the pick's.
    for (int i = 0; i < Kazu(1); ++i) {
        const kassen_butai& b = Butai(1, i);
        if (b.map_x != kKassenNasi)
            continue;
        if (b.heisuu_kaisi >= heisuu && Mibun(b.busyo) <= mibun) {
            pick = i;
            heisuu = b.heisuu_kaisi;
            mibun = Mibun(b.busyo);
        }
    }
    // When no unit qualifies, 0 is returned even if unit 0 is already seated, so callers check
    // map_x themselves.
    return static_cast<uint8_t>(pick < 0 ? 0 : pick);
}

void Yasen_Sikou_Haichi(uint8_t mode) {
    // Mode 2 and any other unlisted value do nothing.
    if (mode == 0)
        Yasen_Sikou_Taisei_Kettei();
    else if (mode == 1)
        Yasen_Sikou_Jinkei_Haichi();
    else if (mode == 3)
        Yasen_Sikou_Fukuhei_Haichi();
}

void Kassen_RinjiButai_SikouHensei() {
    // Clearing the count first means no group is left from an earlier run when fewer than two
    // candidates are found.
    rinji_hensei.kumi[1].rinji_kazu = 0;
    const koutyou_list k = Koutyou_Collect(-1);
    const int n = k.n;
    if (n < 2)
        return;
    // Two to five candidates form one group, led by the highest-level one among them.
    if (n <= 5) {
        Kumi_Set(0, k, Leader(k, n), 0, n);
        Merge(k.busyo[Leader(k, n)]);
        return;
    }
    // With six, the first five form the group under the best of them and the sixth stays a unit of
    // its own.
    if (n == 6) {
        const int l = Leader(k, 5);
        Kumi_Set(0, k, l, 0, 5);
        Merge(k.busyo[l]);
        return;
    }
    // With seven or more, the leader comes from the first n - 5 candidates (three when n is 8) and
    // leads candidates 0 to 4.
    const int l = Leader(k, n - 5);
    const int16_t first = k.busyo[l];
    Kumi_Set(0, k, l, 0, 5);
    Merge(first);
    // The second collection runs after the merge, so it sees side 1 as the reordering left it, and
    // it excludes the first leader by id.
    const koutyou_list k2 = Koutyou_Collect(first);
    if (k2.n < 1)
        return;
    // With eleven or twelve candidates the last new one stays a unit of its own.
    const int m = n <= 10 ? k2.n : k2.n - 1;
    if (m < 1)
        return;
    const int l2 = Leader(k2, m);
    Kumi_Set(1, k2, l2, 0, m);
    Merge(k2.busyo[l2]);
}

void Yasen_Sikou_Taisei_Kettei() {
    const uint64_t s0 = Yasen_Sikou_Gawa_Senryoku(0, false);
    const uint64_t s1 = Yasen_Sikou_Gawa_Senryoku(1, false);
    // When sikou_kougeki is 1, side 1's strength is set against side 0's with threshold 6.
    // Otherwise side 0's strength is set against side 1's with threshold 5, so stance 1 means side
    // 0's ratio scores at least 5 (above 90 percent).
    kassen.stance[1] = kassen.sikou_kougeki == 1 ? Sikou_Taisei(s1, s0, 5, 1) : Sikou_Taisei(s0, s1, 5, 0);
}

void Yasen_Sikou_Butai_Seiretu(uint8_t mode) {
    // A side with exactly two units is never reordered, in either mode.
    if (Kazu(1) == 2)
        return;
    if (mode == 0)
        Heisuu_Narabe();
    else if (mode == 1)
        Yasen_Sikou_Saihaichi();
}

void Yasen_Sikou_Jinkei_Haichi() {
    kassen.jinkei[1] = Yasen_Sikou_Jinkei_Chuusen(kassen.sente, kassen.stance[1]);
    Yasen_Sikou_Butai_Seiretu(0);
    const int variant = Ransuu(2);
    const int n = Kazu(1);
    // Only rows are cleared; map_y keeps its old value until a cell is assigned.
    for (int i = 0; i < n; ++i)
        Butai(1, i).map_x = kKassenNasi;
    const sikou_jinkei_entry* e = Yasen_Sikou_Jinkei_Entry(kassen.jinkei[1], kassen.kibo, n, variant);
    // With no table entry, every unit stays off the field.
    if (e == nullptr)
        return;
    int next = 0;
    // The kibo + 3 passes seat at most that many units, and at most e->count of them. A pass whose
    // pick is already seated (no candidate left) is spent without seating anyone.
    for (int pass = 0; pass < kassen.kibo + 3 && n > 0; ++pass) {
        kassen_butai& b = Butai(1, Yasen_Sikou_Haichi_Kouho());
        if (b.map_x != kKassenNasi || next >= e->count)
            continue;
        b.map_x = e->masu[next].row;
        b.map_y = e->masu[next].column;
        ++next;
    }
    for (int i = 0; i < n; ++i) {
        kassen_butai& b = Butai(1, i);
        if (b.map_x == kKassenNasi)
            continue;
        Yasen_Butai_Iti_Set(static_cast<uint8_t>(i), kassen.kibo, b.map_x, b.map_y, 1);
        // Seated units at an index below kibo + 4 get role 0 and later ones get role 1; unseated
        // units keep their role.
        b.haiti_kind = static_cast<uint8_t>(i < kassen.kibo + 4 ? 0 : 1);
    }
}

int Yasen_Sikou_Yobi_Check() {
    bool yobi = false;
    for (int i = 0; i < Kazu(1); ++i) {
        const kassen_butai& b = Butai(1, i);
        // A unit on the flank row (an ambush or detached unit) stops any further one.
        if (b.map_x == 0)
            return 0;
        // A reserve is off the field, has not acted and is still in the battle. The loop keeps
        // going after one is found, so a later flank-row unit still gives 0.
        if (b.map_x == kKassenNasi && b.turn_joutai == 0 && !Yasen_Sikou_Taijou(b))
            yobi = true;
    }
    return yobi ? 1 : 0;
}

void Yasen_Sikou_Fukuhei_Run(uint8_t& betudou) {
    if (Yasen_Sikou_Yobi_Check() == 0)
        return;
    // On a mountain pass only an ambush is tried and betudou is left unchanged; elsewhere betudou
    // is set to kSikouBetudouKazu.
    if (kassen.tikei == kTikeiToge) {
        const int w = (Nouryoku(NOURYOKU_TIBOU, kassen.soudaisyou[3]) +
                       Nouryoku(NOURYOKU_TIBOU, kassen.soudaisyou[1])) /
                      2;
        // The ambush needs the two commanders' average wisdom to exceed 125 plus the draw. With w
        // 150, a draw of 20 passes (145 < 150) and a draw of 30 does not.
        if (Ransuu(51) + 125 >= w)
            return;
        // Only the first off-field unit still in the battle is put on flank row 0.
        for (int i = 0; i < Kazu(1); ++i) {
            kassen_butai& b = Butai(1, i);
            if (b.map_x == kKassenNasi && !Yasen_Sikou_Taijou(b)) {
                b.map_x = 0;
                b.map_y = static_cast<uint8_t>(6 + Ransuu(3));
                return;
            }
        }
        return;
    }
    betudou = kSikouBetudouKazu;
}

void Yasen_Sikou_Fukuhei_Haichi() {
    Yasen_Sikou_Fukuhei_Run(kassen.cpu_mark);
}
