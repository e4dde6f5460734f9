/*
 * Chooses and issues strikes for side-1 units. Yasen_Sikou_Kougeki is the entry point: it gets a
 * target from Yasen_Sikou_Mokuhyou_Sentaku; for a formation unit whose hirou is at least
 * kTukareta, it may first compare strengths with the strongest enemy ahead through
 * Yasen_Sikou_Senryoku_Hikaku. It then passes the target to Yasen_Sikou_Kougeki_Meirei, which
 * scores attack, charge and fire with Yasen_Sikou_Kougeki_Ten and issues the best through
 * Yasen_Sikou_Meirei. Positions are read as map_x for the row and map_y for the column of
 * kassen.side[0] and side[1] units. The only field this file writes is the acted mark turn_joutai;
 * reliefs go through Yasen_Sikou_Koutai.
 */
#include "battle_ai/yasen_sikou_kougeki.h"

#include <cmath>
#include <cstdlib>

#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_idou.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_sentou.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"

namespace {

constexpr int kTukareta = 51;      // a tired unit compares strengths before it strikes
constexpr int kHeitoHirou = 76;    // an exhausted target is struck without comparing
constexpr int kFukuheiHirou = 60;  // an ambush strikes only a target this tired
constexpr int kMokuhyouMax = 7;    // same-column candidates considered
constexpr int kFukuheiKouho = 4;   // of which an ambush unit looks at the first four

const kassen_butai& Teki(int i) {
    return kassen.side[0].butai[i];
}

const kassen_butai& Jibun(int i) {
    return kassen.side[1].butai[i];
}

// A battle row is 1 to kibo + 3; row 0 and anything past the top row do not count.
bool Senjou_Gyou(const kassen_butai& e) {
    return e.map_x >= 1 && e.map_x <= kassen.kibo + 3;
}

// The last side-0 unit still in the battle on (row, column), -1 none; battle rows only when
// `senjou`.
int Teki_At(int row, int column, bool senjou) {
    // Later matches overwrite earlier ones, so with two enemies on one cell the higher index is
    // returned.
    int found = -1;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& e = Teki(i);
        if (Yasen_Sikou_Taijou(e) || (senjou && !Senjou_Gyou(e)))
            continue;
        if (e.map_x == row && e.map_y == column)
            found = i;
    }
    return found;
}

// The last side-0 unit on the unit's own row within the gun range ahead, -1 none.
int Teki_Syatei(const kassen_butai& u, bool senjou) {
    const int reach = Yasen_Sikou_Syatei_Get();
    int found = -1;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& e = Teki(i);
        if (Yasen_Sikou_Taijou(e) || (senjou && !Senjou_Gyou(e)))
            continue;
        // The window starts at the unit's own column: with reach 3 and the unit in column 2 it
        // covers columns 2, 3 and 4.
        if (e.map_x == u.map_x && e.map_y >= u.map_y && e.map_y <= u.map_y + reach - 1)
            found = i;
    }
    return found;
}

int Takasa(const kassen_butai& b) {
    // Kassen_Masu_Get takes the column first. The cell byte is read as signed, so 0xFF compares as
    // -1, below 0.
    return static_cast<int8_t>(Kassen_Masu_Get(b.map_y, b.map_x));
}

// The truncated value kept in its low 8 bits.
uint8_t Hati_Bit(double v) {
    // Non-finite values give 0. Example: 300.7 truncates to 300, whose low byte is 44; -3.5 gives
    // -3, whose low byte is 253.
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(std::fmod(v, 65536.0));
    return static_cast<uint8_t>(static_cast<int64_t>(t) & 0xFF);
}

bool Kasen_Ok() {
    return sys.firearms == 1 && kassen.tenkou < 3;
}

}  // namespace

int Yasen_Sikou_Syatei_Get() {
    return Nendai_Kubun_Get(sys.year);
}

bool Yasen_Sikou_Teppou_Aru(int side, int unit) {
    const int16_t g = Kassen_ButaiBusyo_Get(side, unit);
    // An invalid general counts as having no guns.
    return Kassen_Busyo_Valid(g) && busho_table[g].guns > 0;
}

uint8_t Yasen_Sikou_Mokuhyou_Sentaku(uint8_t kind, uint8_t unit) {
    // An index past side 1's count yields none.
    if (unit >= Kassen_ButaiKazu_Get(1))
        return kKassenNasi;
    const kassen_butai& u = Jibun(unit);
    if (kind == 0) {
        // Kind 0 looks at the three cells one column ahead (row above, same row, row below), on
        // battle rows only. If its general has guns it adds the last enemy in gun range on its own
        // row, without consulting Kasen_Ok. The highest hirou wins, the earlier slot on ties.
        int slot[4] = {Teki_At(u.map_x - 1, u.map_y + 1, true), Teki_At(u.map_x, u.map_y + 1, true),
                       Teki_At(u.map_x + 1, u.map_y + 1, true), -1};
        if (Yasen_Sikou_Teppou_Aru(1, unit))
            slot[3] = Teki_Syatei(u, true);
        int best = -1;
        for (const int s : slot)
            if (s >= 0 && (best < 0 || Teki(s).hirou > Teki(best).hirou))
                best = s;
        return static_cast<uint8_t>(best < 0 ? kKassenNasi : best);
    }
    // Kinds 2 and 3 gather up to seven enemies on battle rows in the unit's own column, in index
    // order; any other kind ends with none.
    int kouho[kMokuhyouMax];
    int n = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0) && n < kMokuhyouMax; ++i) {
        const kassen_butai& e = Teki(i);
        if (!Yasen_Sikou_Taijou(e) && Senjou_Gyou(e) && e.map_y == u.map_y)
            kouho[n++] = i;
    }
    int best = -1;
    // The detached unit takes the lowest hirou below 100, the earlier candidate on ties.
    if (kind == 3) {
        for (int k = 0; k < n; ++k)
            if (Teki(kouho[k]).hirou < 100 && (best < 0 || Teki(kouho[k]).hirou < Teki(best).hirou))
                best = kouho[k];
    } else if (kind == 2) {
        // From turn 7 on an ambush keeps the rule of the first turns.
        for (int k = 0; k < n && k < kFukuheiKouho; ++k)
            if (Teki(kouho[k]).hirou >= kFukuheiHirou &&
                (best < 0 || Teki(kouho[k]).hirou > Teki(best).hirou))
                best = kouho[k];
    }
    return static_cast<uint8_t>(best < 0 ? kKassenNasi : best);
}

uint8_t Yasen_Sikou_Kougeki_Ten(uint8_t kind, uint8_t unit, uint8_t target, int k) {
    const kassen_butai* u = Kassen_Butai_Get(1, unit);
    const kassen_butai* t = Kassen_Butai_Get(0, target);
    if (u == nullptr || t == nullptr)
        return 0;
    if (k == kKougekiKindSyageki && !Yasen_Sikou_Teppou_Aru(1, unit))
        return 0;
    // g is the attack strength per fifteen of the target's sentou_heisuu; a target with 0 scores 0
    // for every kind of strike.
    const double f = t->sentou_heisuu;
    const double a = Yasen_Butai_Kougekiryoku_Get(unit, 1, k);
    double g = f == 0 ? 0.0 : a / (f * 15);
    int h = 10;
    // Only kind 0 weighs the ground, in tenths: 8 when lower than the target, 12 when higher, 10
    // when level.
    if (kind == 0) {
        if (Takasa(*u) < Takasa(*t))
            h = 8;
        else if (Takasa(*u) > Takasa(*t))
            h = 12;
    }
    if (k != kKougekiKindSyageki)
        return Hati_Bit(h * g / 10);
    // Fire is halved, then doubled back when the target has no guns, then loses a tenth per column
    // and row of distance, either neighbouring row counting as one. Example: strength 3000 against
    // sentou_heisuu 100 on level ground gives g 2, so attack scores 2. Fire at an unarmed target
    // two columns ahead on the same row scores 2 x 9 / 10 = 1.8, kept as 1.
    g /= 2;
    if (!Yasen_Sikou_Teppou_Aru(0, target))
        g *= 2;
    g = g * h / 10;
    const int c = t->map_y - u->map_y;
    int r = t->map_x - u->map_x;
    if (r == -1)
        r = 1;
    return Hati_Bit(g * (11 - (r + c)) / 10);
}

int Yasen_Sikou_Kougeki_Meirei(uint8_t kind, uint8_t unit, uint8_t target) {
    const kassen_butai* u = Kassen_Butai_Get(1, unit);
    const kassen_butai* t = Kassen_Butai_Get(0, target);
    if (u == nullptr || t == nullptr)
        return 0;
    uint8_t choice = MEIREI_NASI;
    if (kind == 0) {
        // Kind 0: attack needs the target one column ahead and within one row, charge also needs
        // the same row, and fire needs Kasen_Ok, guns, and the target ahead within gun range and
        // one row.
        const int dr = t->map_x - u->map_x;
        const bool adjacent = t->map_y == u->map_y + 1 && std::abs(dr) <= 1;
        const bool straight = adjacent && dr == 0;
        const int reach = Yasen_Sikou_Syatei_Get();
        const bool fire = Kasen_Ok() && Yasen_Sikou_Teppou_Aru(1, unit) && t->map_y > u->map_y &&
                          t->map_y <= u->map_y + reach && std::abs(dr) <= 1;
        // best starts at 0, so when only fire applies it is chosen whatever its score. Ties go to
        // the later option: charge over attack, fire over both.
        int best = 0;
        if (adjacent) {
            best = Yasen_Sikou_Kougeki_Ten(kind, unit, target, kKougekiKindKougeki);
            choice = MEIREI_KOUGEKI;
        }
        if (straight) {
            const int charge = Yasen_Sikou_Kougeki_Ten(kind, unit, target, kKougekiKindTotugeki);
            if (charge >= best) {
                best = charge;
                choice = MEIREI_TOTUGEKI;
            }
        }
        if (fire && Yasen_Sikou_Kougeki_Ten(kind, unit, target, kKougekiKindSyageki) >= best)
            choice = MEIREI_SYAGEKI;
    } else {
        // Other kinds check neither distance, Kasen_Ok nor guns here; attack is the default and
        // fire replaces it when its score is at least as high.
        const int best = Yasen_Sikou_Kougeki_Ten(kind, unit, target, kKougekiKindKougeki);
        choice = MEIREI_KOUGEKI;
        if (Yasen_Sikou_Kougeki_Ten(kind, unit, target, kKougekiKindSyageki) >= best)
            choice = MEIREI_SYAGEKI;
    }
    // Only kind 0 can reach this, with the target neither adjacent nor in fire range.
    if (choice == MEIREI_NASI)
        return 0;
    Yasen_Sikou_Meirei(unit, choice, target);
    return 1;
}

uint8_t Yasen_Sikou_Senryoku_Hikaku(uint8_t unit, uint8_t mode) {
    if (unit >= Kassen_ButaiKazu_Get(1))
        return kKassenNasi;
    const kassen_butai& u = Jibun(unit);
    // Unlike target choice, these cells count enemies on any row, and the gun slot also needs
    // Kasen_Ok.
    int slot[4] = {Teki_At(u.map_x - 1, u.map_y + 1, false), Teki_At(u.map_x, u.map_y + 1, false),
                   Teki_At(u.map_x + 1, u.map_y + 1, false), -1};
    if (Kasen_Ok() && Yasen_Sikou_Teppou_Aru(1, unit))
        slot[3] = Teki_Syatei(u, false);
    int best = -1;
    uint16_t best_s = 0;
    // The strongest by Yasen_Sikou_Senryoku16_Get is kept, the earlier slot on ties, so the answer
    // may differ from the target chosen by hirou.
    for (const int s : slot) {
        if (s < 0)
            continue;
        const uint16_t v = Yasen_Sikou_Senryoku16_Get(0, s);
        if (best < 0 || v > best_s) {
            best = s;
            best_s = v;
        }
    }
    if (best < 0)
        return kKassenNasi;
    const uint32_t own = Yasen_Sikou_Senryoku_Get(unit);
    // Mode 0 asks for 80 percent of the enemy's strength, mode 1 for all of it. Example: enemy
    // 500, own 400: 4000 >= 4000 passes mode 0, but 400 < 500 fails mode 1 and gives way.
    const bool ok = mode == 0 ? own * 10 >= uint32_t{best_s} * 8 : own >= best_s;
    return static_cast<uint8_t>(ok ? best : kSikouYuzuru);
}

// A detached unit that strikes nothing advances, however many detached units there are.
int Yasen_Sikou_Betudou_Idou(uint8_t unit) {
    if (unit >= Kassen_ButaiKazu_Get(1))
        return 0;
    Yasen_Sikou_Meirei(unit, MEIREI_ZENSIN);
    return 1;
}

void Yasen_Sikou_Kougeki(uint8_t kind, uint8_t unit) {
    kassen_butai* u = Kassen_Butai_Get(1, unit);
    if (u == nullptr)
        return;
    int issued = 0;
    if (kind == 0) {
        const uint8_t t = Yasen_Sikou_Mokuhyou_Sentaku(0, unit);
        if (t == kKassenNasi)
            return;
        uint8_t e = t;
        // A unit with hirou at least kTukareta strikes only after the comparison, unless stance[1]
        // is 0 and its target's hirou is at least kHeitoHirou. stance[1] 0 compares in mode 0 and
        // any other value in mode 1.
        if (u->hirou >= kTukareta) {
            if (kassen.stance[1] == 0 && Teki(t).hirou >= kHeitoHirou)
                e = t;
            else
                e = Yasen_Sikou_Senryoku_Hikaku(unit, kassen.stance[1] == 0 ? 0 : 1);
        }
        if (e == kKassenNasi)
            return;
        // Giving way hands the unit to Yasen_Sikou_Koutai; it is marked only when that returns 1.
        if (e == kSikouYuzuru) {
            if (Yasen_Sikou_Koutai(unit) == 1)
                u->turn_joutai = 1;
            return;
        }
        issued = Yasen_Sikou_Kougeki_Meirei(0, unit, e);
    } else if (kind == 2) {
        const uint8_t t = Yasen_Sikou_Mokuhyou_Sentaku(2, unit);
        if (t != kKassenNasi)
            issued = Yasen_Sikou_Kougeki_Meirei(2, unit, t);
    } else if (kind == 3) {
        const uint8_t t = Yasen_Sikou_Mokuhyou_Sentaku(3, unit);
        if (t != kKassenNasi)
            issued = Yasen_Sikou_Kougeki_Meirei(3, unit, t);
        // With no strike the detached unit advances instead, so a valid index always ends with an
        // order.
        if (issued == 0)
            issued = Yasen_Sikou_Betudou_Idou(unit);
    }
    if (issued == 1)
        u->turn_joutai = 1;
}
