/*
 * Chooses each side-1 unit's turn in a field battle: Yasen_Sikou_Idou picks between advancing,
 * firing and giving way by stance, column and fatigue, and issues orders through
 * Yasen_Sikou_Meirei. Relief goes through Koutai, which swaps in a fresher and stronger reserve
 * with Yasen_Sikou_Butai_Irekae, holds the unit with a KIJIN order, or withdraws it with KOUTAI.
 * Gunners have their own relief path that prefers reserves with more guns. Side 0 is the enemy for
 * blocking, fire targets and the soldier comparison, and turn_joutai marks a unit as having acted.
 */
#include "battle_ai/yasen_sikou_idou.h"

#include "battle_ai/yasen_sikou.h"
#include "battle_ai/yasen_sikou_kougeki.h"
#include "battle_ai/yasen_sikou_turn.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/sys.h"
#include "kassen_rules/kassen_butai.h"

namespace {

constexpr int kKoutaiHirou0 = 62;  // stance 0: this tired a unit gives way
constexpr int kKoutaiHirou1 = 71;  // stance 1: this tired a unit gives way
constexpr int kTukareHirou = 52;   // stance 1: from here a unit is relieved rather than advancing
constexpr int kSyagekiHirou = 50;  // a gunner this tired makes room for a fresher one
constexpr int kKoutaiSa = 10;      // a relief is more than this much fresher

int Kazu(int side) {
    return Kassen_ButaiKazu_Get(side);
}

kassen_butai& Butai(int i) {
    return kassen.side[1].butai[i];
}

const kassen_butai& Teki(int i) {
    return kassen.side[0].butai[i];
}

bool Teppou(int unit) {
    return Yasen_Sikou_Teppou_Aru(1, unit);
}

uint16_t Guns(int side, int unit) {
    const int16_t g = Kassen_ButaiBusyo_Get(side, unit);
    return Kassen_Busyo_Valid(g) ? busho_table[g].guns : 0;
}

// Fire may be tried by a gunner when the weather is neither 3 nor 4.
bool Syageki_Kanou(int unit) {
    return Teppou(unit) && kassen.tenkou != 3 && kassen.tenkou != 4;
}

bool Teki_Koudou_Zumi() {
    // True as soon as one enemy unit still in the battle has acted.
    for (int i = 0; i < Kazu(0); ++i)
        if (!Yasen_Sikou_Taijou(Teki(i)) && Teki(i).turn_joutai != 0)
            return true;
    return false;
}

bool Teppou_Kouho(int unit, int i) {
    const kassen_butai& b = Butai(i);
    // A gunner's relief may be off the field or not yet acted. It must still be in the battle,
    // carry more guns and be more than 10 fatigue points fresher.
    return (b.map_x == kKassenNasi || b.turn_joutai == 0) && !Yasen_Sikou_Taijou(b) &&
           Guns(1, i) > Guns(1, unit) && b.hirou + kKoutaiSa < Butai(unit).hirou;
}

bool Kouho(int /*unit*/, int i) {
    const kassen_butai& b = Butai(i);
    // Any unit off the field or not yet acted that is still in the battle qualifies, including the
    // unit itself when it has not acted.
    return (b.map_x == kKassenNasi || b.turn_joutai == 0) && !Yasen_Sikou_Taijou(b);
}

int Sentaku(uint8_t unit, bool (*kouho)(int, int)) {
    int list[kKassenButaiCount];
    uint16_t s[kKassenButaiCount];
    int n = 0;
    for (int i = 0; i < Kazu(1); ++i) {
        if (kouho(unit, i)) {
            list[n] = i;
            s[n] = Yasen_Sikou_Senryoku_Get(static_cast<uint8_t>(i));
            ++n;
        }
    }
    if (n == 0)
        return 0;
    int pick = -1;
    if (n == 1) {
        pick = 0;
    } else {
        // The highest index among the candidates stronger than at least one other: not always the
        // strongest.
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j)
                if (s[k] > s[j])
                    pick = k;
    }
    // When all candidates have equal strength, pick stays -1 and no swap happens.
    if (pick < 0)
        return 0;
    const kassen_butai& r = Butai(list[pick]);
    const kassen_butai& u = Butai(unit);
    // The swap needs a relief more than 10 fatigue points fresher and over half the unit's
    // strength. A unit at fatigue 70 and strength 400 is swapped for a relief at 55 and 250 (65 <
    // 70, 500 > 400).
    if (r.hirou + kKoutaiSa < u.hirou && 2u * s[pick] > Yasen_Sikou_Senryoku_Get(unit)) {
        Yasen_Sikou_Butai_Irekae(unit, static_cast<uint8_t>(list[pick]));
        return 1;
    }
    return 0;
}

int Koutai(uint8_t unit, int (*sentaku)(uint8_t)) {
    const kassen_butai& u = Butai(unit);
    // A unit in column 1 is never relieved or withdrawn here.
    if (u.map_y == 1)
        return 0;
    // With a reserve, the unit holds (KIJIN) when no swap happens, and 1 is returned either way.
    // Without a reserve the unit withdraws and 0 is returned, so the caller does not mark it as
    // acted.
    if (Yasen_Sikou_Yobi_Check() == 1) {
        if (sentaku(unit) == 0)
            Yasen_Sikou_Meirei(unit, MEIREI_KIJIN);
        return 1;
    }
    Yasen_Sikou_Meirei(unit, MEIREI_KOUTAI);
    return 0;
}

// The advance one column ahead, when the ground ahead does not rise; else fire when it may.
void Zensin_Or_Syageki(uint8_t unit) {
    if (Yasen_Sikou_Noborizaka_Check(unit) == 1)
        Yasen_Sikou_Meirei(unit, MEIREI_ZENSIN);
    else if (Syageki_Kanou(unit))
        Yasen_Sikou_Syageki(unit);
}

}  // namespace

uint8_t& Yasen_Sikou_Toutyaku(kassen_butai& b) {
    // The first reserved byte serves as the arrival flag set by a swap.
    return b.reserved_31[0];
}

void Yasen_Sikou_Idou(uint8_t unit) {
    if (unit >= Kazu(1))
        return;
    kassen_butai& u = Butai(unit);
    const int f = u.hirou;
    // In stance 0, a unit at fatigue 62 or more seeks relief. Otherwise a gunner fires when
    // firearms are on, the weather is below 3 and a target exists. Otherwise the unit advances
    // when the way is clear.
    if (kassen.stance[1] == 0) {
        if (f >= kKoutaiHirou0) {
            if (Yasen_Sikou_Koutai(unit) == 1)
                u.turn_joutai = 1;
        } else if (sys.firearms == 1 && Teppou(unit) && kassen.tenkou < 3) {
            if (Yasen_Sikou_Mokuhyou_Sentaku(0, unit) != kKassenNasi)
                Yasen_Sikou_Syageki(unit);
        } else if (Yasen_Sikou_Zensin_Check(unit) == 1) {
            Yasen_Sikou_Meirei(unit, MEIREI_ZENSIN);
        }
        return;
    }
    // In column 0, the unit advances or fires when the way is clear. Otherwise a unit under
    // fatigue 52 still advances once the first enemy unit has acted, and failing that it fires
    // when it may.
    if (u.map_y == 0) {
        if (Yasen_Sikou_Zensin_Check(unit) == 1)
            Zensin_Or_Syageki(unit);
        else if (f < kTukareHirou && Kazu(0) > 0 && Teki(0).turn_joutai != 0)
            Yasen_Sikou_Meirei(unit, MEIREI_ZENSIN);
        else if (Syageki_Kanou(unit))
            Yasen_Sikou_Syageki(unit);
        return;
    }
    // In other columns the unit tries fire first. The fire routine may itself order a withdrawal
    // or a hold and report 1, which ends the turn.
    if (Syageki_Kanou(unit) && Yasen_Sikou_Syageki(unit) == 1)
        return;
    int relieved = 0;
    // At fatigue 71 or more the unit seeks plain relief. From 52 to 70, a gunner with a
    // better-armed, fresher candidate seeks gunner relief and any other unit seeks plain relief.
    // Below 52 the unit advances or fires.
    if (f >= kKoutaiHirou1) {
        relieved = Yasen_Sikou_Koutai(unit);
    } else if (f >= kTukareHirou) {
        if (Teppou(unit) && Yasen_Sikou_Teppou_Koutai_Check(unit) == 1)
            relieved = Yasen_Sikou_Teppou_Koutai(unit);
        else
            relieved = Yasen_Sikou_Koutai(unit);
    } else if (Yasen_Sikou_Zensin_Check(unit) == 1) {
        Zensin_Or_Syageki(unit);
    }
    // A 1 comes only from a relief path that found a reserve (swap or hold); the unit is then
    // marked as acted.
    if (relieved == 1)
        u.turn_joutai = 1;
}

int Yasen_Sikou_Syageki(uint8_t unit) {
    if (unit >= Kazu(1) || sys.firearms != 1 || !Teppou(unit) || kassen.tenkou >= 3)
        return 0;
    const kassen_butai& u = Butai(unit);
    uint8_t t = kKassenNasi;
    // Under fatigue 50 the gunner simply picks a target.
    if (u.hirou < kSyagekiHirou) {
        t = Yasen_Sikou_Mokuhyou_Sentaku(0, unit);
    } else {
        int e = -1;
        // The last enemy still in the battle on this row is kept; only an enemy fresher than this
        // unit leads to giving way.
        for (int i = 0; i < Kazu(0); ++i)
            if (!Yasen_Sikou_Taijou(Teki(i)) && Teki(i).map_x == u.map_x)
                e = i;
        if (e >= 0 && Teki(e).hirou < u.hirou) {
            int g = -1;
            for (int i = 0; i < Kazu(1); ++i) {
                const kassen_butai& b = Butai(i);
                // The last off-field reserve gunner that has not acted and is still in the battle.
                if (b.haiti_kind == 1 && b.turn_joutai == 0 && !Yasen_Sikou_Taijou(b) && Teppou(i))
                    g = i;
            }
            // With no reserve gunner the unit withdraws, except in column 1, where it fires on.
            // With one, a unit outside column 0 is offered a general relief and then ordered to
            // hold.
            if (g < 0) {
                if (u.map_y != 1) {
                    Yasen_Sikou_Meirei(unit, MEIREI_KOUTAI);
                    return 1;
                }
            } else if (u.map_y != 0) {
                Yasen_Sikou_Koutai_Sentaku(unit);
                Yasen_Sikou_Meirei(unit, MEIREI_KIJIN);
                return 1;
            }
        }
        t = Yasen_Sikou_Mokuhyou_Sentaku(0, unit);
    }
    if (t == kKassenNasi)
        return 0;
    Yasen_Sikou_Meirei(unit, MEIREI_SYAGEKI, t);
    return 1;
}

int Yasen_Sikou_Zensin_Check(uint8_t unit) {
    if (unit >= Kazu(1))
        return 0;
    const kassen_butai& u = Butai(unit);
    const int r = u.map_x;
    // Rows within one of the unit's, kept inside 1 to kibo + 3. A unit on row 3 at column 4 checks
    // rows 2 to 4 at column 5, then at column 6.
    const int lo = r - 1 < 1 ? 1 : r - 1;
    const int hi = r + 1 > kassen.kibo + 3 ? kassen.kibo + 3 : r + 1;
    auto mae = [&](int ahead) {
        for (int i = 0; i < Kazu(0); ++i) {
            const kassen_butai& e = Teki(i);
            if (!Yasen_Sikou_Taijou(e) && e.haiti_kind == 0 && e.map_x >= lo && e.map_x <= hi &&
                e.map_y == u.map_y + ahead)
                return true;
        }
        return false;
    };
    // An enemy front unit directly ahead always blocks the advance.
    if (mae(1))
        return 0;
    // Once an enemy has acted, stance 0 or a soldier advantage lets the unit ignore an enemy two
    // columns ahead.
    if (Teki_Koudou_Zumi() && (kassen.stance[1] == 0 || Yasen_Sikou_Heisuu_Yuui_Check() == 1))
        return 1;
    if (mae(2))
        return 0;
    return 1;
}

int Yasen_Sikou_Heisuu_Yuui_Check() {
    auto last = [](int side) {
        unsigned v = 0;
        // Takes the soldiers of each side's last unrouted unit, not a sum. The result is 1 when
        // side 1's exceed three times side 0's: 1000 against 300 gives 1 (900 < 1000).
        for (int i = 0; i < Kazu(side); ++i)
            if (kassen.side[side].butai[i].haisou == 0)
                v = kassen.side[side].butai[i].heisuu;
        return v;
    };
    return 3 * last(0) < last(1) ? 1 : 0;
}

// The cells one, two and three columns ahead on the unit's row; the ground rises when each is
// lower than the next.
int Yasen_Sikou_Noborizaka_Check(uint8_t unit) {
    // An out-of-range unit reads as ground that does not rise.
    if (unit >= Kazu(1))
        return 1;
    const kassen_butai& u = Butai(unit);
    int h[3];
    for (int k = 0; k < 3; ++k)
        h[k] = static_cast<int8_t>(Kassen_Masu_Get(u.map_y + 1 + k, u.map_x));
    // Heights are read as signed bytes: 1, 2, 3 rise and give 0, while 1, 3, 2 give 1.
    return h[0] < h[1] && h[1] < h[2] ? 0 : 1;
}

int Yasen_Sikou_Koutai(uint8_t unit) {
    if (unit >= Kazu(1))
        return 0;
    return Koutai(unit, Yasen_Sikou_Koutai_Sentaku);
}

int Yasen_Sikou_Koutai_Sentaku(uint8_t unit) {
    if (unit >= Kazu(1))
        return 0;
    return Sentaku(unit, Kouho);
}

void Yasen_Sikou_Butai_Irekae(uint8_t unit, uint8_t relief) {
    if (unit >= Kazu(1) || relief >= Kazu(1))
        return;
    kassen_butai& u = Butai(unit);
    kassen_butai& r = Butai(relief);
    // The relief takes the unit's row one column behind it, plus its role and the acted and
    // arrived flags, and is placed on the map. The relieved unit goes off the field with role 1
    // and is also marked as acted.
    r.map_x = u.map_x;
    r.map_y = static_cast<uint8_t>(u.map_y - 1);
    r.haiti_kind = u.haiti_kind;
    r.turn_joutai = 1;
    Yasen_Sikou_Toutyaku(r) = 1;
    Yasen_Butai_Iti_Set(relief, kassen.kibo, r.map_x, r.map_y, 1);
    u.map_x = kKassenNasi;
    u.map_y = kKassenNasi;
    u.haiti_kind = 1;
    u.turn_joutai = 1;
    Yasen_Sikou_Toutyaku(u) = 0;
}

int Yasen_Sikou_Teppou_Koutai_Check(uint8_t unit) {
    if (unit >= Kazu(1))
        return 0;
    for (int i = 0; i < Kazu(1); ++i)
        if (Teppou_Kouho(unit, i))
            return 1;
    return 0;
}

int Yasen_Sikou_Teppou_Koutai_Sentaku(uint8_t unit) {
    if (unit >= Kazu(1))
        return 0;
    return Sentaku(unit, Teppou_Kouho);
}

int Yasen_Sikou_Teppou_Koutai(uint8_t unit) {
    if (unit >= Kazu(1))
        return 0;
    return Koutai(unit, Yasen_Sikou_Teppou_Koutai_Sentaku);
}
