// The numbers of the field battle's blows: the strength of a unit, one exchange of close combat or
// of gun fire, the rout and death rolls after it and the report lines. The damage runs in double
// precision from the units' integer values; a value stored back into a unit is truncated toward
// zero and held in its field's range.
#include "battle_rules/yasen_sentou.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "battle_rules/yasen_rule_calls.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/sys.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/cp932.h"
#include "platform/random.h"

namespace {

// Gun fire never kills a general: its rolls are those of the attack.
constexpr int kSyagekiHaisouKind = kKougekiKindKougeki;
// The year whose gun factor is 0; the factor grows with the square of the years from it.
constexpr int kTeppouSaigoNen = 1650;

int16_t Busyo_Of(const kassen_butai& b) {
    return Kassen_Busyo_Valid(b.busyo) ? b.busyo : int16_t{-1};
}

// The effective ability of the unit's general (1 for a unit without one).
int Nouryoku(nouryoku_kind kind, const kassen_butai& b) {
    return Busyo_Nouryoku_Keisan(kind, Busyo_Of(b));
}

int Yoriki(nouryoku_kind kind, const kassen_butai& b) {
    const int16_t g = Busyo_Of(b);
    return g < 0 ? 0 : Busyo_NouryokuYoriki_Get(kind, g);
}

int Teppou(const kassen_butai& b) {
    const int16_t g = Busyo_Of(b);
    return g < 0 ? 0 : busho_table[g].guns;
}

// The terrain factor of a blow from cell `from` at cell `to`: 8 uphill, 12 downhill, else 10. A
// unit's cell is the battlefield cell of its column and row (0 beyond the table).
double Tikei_Keisuu(const kassen_butai& from, const kassen_butai& to) {
    const uint8_t a = Kassen_Masu_Get(from.map_y, from.map_x);
    const uint8_t b = Kassen_Masu_Get(to.map_y, to.map_x);
    return a < b ? 8.0 : a > b ? 12.0 : 10.0;
}

// Takes a loss and a strain: soldiers and fighting strength fall, fatigue rises (255 at most),
// and a strain of 50 or more marks the battle as struck.
void Sonsitu_Tekiyou(kassen_butai& b, double loss, double strain) {
    b.heisuu = b.heisuu <= loss ? 0 : static_cast<uint16_t>(b.heisuu - loss);
    const double left = b.sentou_heisuu - 2.0 * loss;
    if (left <= 9.0)
        b.sentou_heisuu = 10;
    else
        b.sentou_heisuu = static_cast<uint16_t>(b.sentou_heisuu - 2 * static_cast<int64_t>(loss));
    if (strain >= 50.0)
        kassen.hidan = 1;
    const double hirou = b.hirou + strain;
    b.hirou = static_cast<uint8_t>(std::clamp(hirou, 0.0, 255.0));
}

void Tukare_Check(kassen_butai& b) {
    if (b.siki / 2 < b.hirou)
        b.tired_flag = 1;
}

// A loss of 0 counts as 1 for the rolls.
int64_t Roll_Sonsitu(double loss) {
    const auto l = static_cast<int64_t>(loss);
    return l == 0 ? 1 : l;
}

// The rout roll of one unit after an exchange and, in a charge, the death roll of its general.
// `other` is the unit of the other side in the exchange.
void Haisou_Roll(kassen_butai& b, int side, const kassen_butai& other, int64_t loss, int base, int kind) {
    const int a = Nouryoku(NOURYOKU_BUYUU, b);
    const int r = plat::rand_next() % (2 * a + base);
    bool routed = false;
    if (b.sentou_heisuu != 0 && r < (loss / b.sentou_heisuu) * 100) {
        const int16_t g = Busyo_Of(b);
        const int down = plat::rand_next() % 2;
        if (g >= 0)
            busho_table[g].life_span = static_cast<uint8_t>(std::max(0, busho_table[g].life_span - down));
        b.haisou = 1;
        routed = true;
    }
    if (kind == kKougekiKindTotugeki && routed) {
        const int s = plat::rand_next() % 200;
        const int own = Yoriki(NOURYOKU_BUYUU, b);
        if (own != 0 && s < (Nouryoku(NOURYOKU_BUYUU, other) * 20) / own && Kassen_ButaiKazu_Get(side) > 2)
            b.zenmetu = 1;
    }
    if (b.haisou == 1 || b.zenmetu == 1)
        b.map_x = b.map_y = kKassenNasi;
}

// Close combat: the attack (kind 0, counter blow only from the formation) or the charge (kind 1,
// always struck back).
void Uchiai(int attacker, int target, int side, int kind) {
    const int other = 1 - side;
    kassen_butai* pa = Kassen_Butai_Get(side, attacker);
    kassen_butai* pb = Kassen_Butai_Get(other, target);
    if (pa == nullptr || pb == nullptr)
        return;
    kassen_butai& a = *pa;
    kassen_butai& b = *pb;
    const double t = Tikei_Keisuu(a, b);
    const double p = Yasen_Butai_Kougekiryoku_Get(attacker, side, kind);
    const int r1 = plat::rand_next() % 101;
    const int r2 = plat::rand_next() % 101;
    const double lb = t * ((r1 + 50) * p / 400000.0) / 10.0;
    const double fb = b.sentou_heisuu == 0 ? 0.0 : t * ((r2 + 50) * p / (b.sentou_heisuu * 1500.0)) / 10.0;
    double la = 0.0;
    double fa = 0.0;
    if (kind == kKougekiKindTotugeki || a.haiti_kind == 0) {
        const double q = Yasen_Butai_Kougekiryoku_Get(target, other, kind);
        const int r3 = plat::rand_next() % 101;
        const int r4 = plat::rand_next() % 101;
        la = t * (((r3 + 50) * q / 400000.0) * 2.0 / 3.0) / 10.0;
        fa = a.sentou_heisuu == 0 ? 0.0
                                  : t * (((r4 + 50) * q / (a.sentou_heisuu * 1500.0)) * 2.0 / 3.0) / 10.0;
    }
    Sonsitu_Tekiyou(b, lb, fb);
    Sonsitu_Tekiyou(a, la, fa);
    Yasen_Haisou_Hantei(attacker, target, Roll_Sonsitu(la), Roll_Sonsitu(lb), side, kind);
    Yasen_Kaimetu_Hantei(target, other);
    Yasen_Kaimetu_Hantei(attacker, side);
    Tukare_Check(b);
    Tukare_Check(a);
    kassen.houkoku_kazu = 0;
    Yasen_Haisou_Syori(side, attacker, target);
    b.hit_flag = 1;
    a.turn_joutai = 1;
    Yasen_Heisuu_Seiri();
}

// The strain of gun fire, scaled by the shooter's valour, intellect and leadership.
double Syageki_Hirou(double strain, const kassen_butai& shooter) {
    const double v = Nouryoku(NOURYOKU_BUYUU, shooter);
    const double i = Nouryoku(NOURYOKU_TIBOU, shooter);
    const double l = Nouryoku(NOURYOKU_TOUSOTU, shooter);
    return l * (i * (v * strain / 250.0) / 250.0) / 250.0 * 10.0;
}

// The guns the fire costs the general of `loser`: (the other's guns, halved for a split pair, and
// the loser's own) x (r + 50) / 3,000; none for a split unit whose general has a single gun. Lost
// for good.
void Teppou_Sonsitu(int loser_side, int loser, const kassen_butai& l, int other_side, int other,
                    const kassen_butai& o) {
    const int r = plat::rand_next() % 101;
    const int16_t g = Busyo_Of(l);
    if (g < 0)
        return;
    int other_guns = Teppou(o);
    if (Yasen_BunkatuButai_Check(other_side, other) == 1)
        other_guns /= 2;
    const int64_t loss = static_cast<int64_t>(other_guns + busho_table[g].guns) * (r + 50) / 3000;
    if (kassen.rinji_butai[loser_side] == loser && busho_table[g].guns == 1)
        return;
    busho_table[g].guns = busho_table[g].guns <= loss ? 0 : static_cast<uint16_t>(busho_table[g].guns - loss);
}

}  // namespace

double Yasen_Butai_Kougekiryoku_Get(int unit, int side, int kind) {
    const kassen_butai* pb = Kassen_Butai_Get(side, unit);
    if (pb == nullptr)
        return 0.0;
    const kassen_butai& b = *pb;
    const int64_t q = int64_t{b.hinsitu} + b.siki - b.hirou;
    int64_t p = 0;
    if (kind == kKougekiKindSyageki) {
        int64_t f = Yasen_TeppouNendai_Keisuu(sys.year);
        if (Yasen_BunkatuButai_Check(side, unit) == 1)
            f /= 2;
        p = int64_t{Teppou(b)} * (q + Nouryoku(NOURYOKU_TIBOU, b)) * f;
    } else {
        p = int64_t{b.sentou_heisuu} * (q + Nouryoku(NOURYOKU_BUYUU, b));
        if (kind == kKougekiKindTotugeki)
            p = p * 3 / 2;
    }
    p *= 3 - (b.tired_flag + b.rapid_advance) + b.boost;
    return p < 0 ? 0.0 : static_cast<double>(p);
}

int Yasen_TeppouNendai_Keisuu(int year) {
    const int d = kTeppouSaigoNen - year;
    return d * d / 50;
}

int Yasen_BunkatuButai_Check(int side, int unit) {
    if (side != 0 && side != 1)
        return 0;
    const int rinji = kassen.rinji_butai[side];
    const int moto = kassen.rinji_modori[side];
    if (rinji == -1 || moto == -1)
        return 0;
    return unit == rinji || unit == moto ? 1 : 0;
}

int Nendai_Kubun_Get(int year) {
    if (year < 1570)
        return 3;
    return year <= 1584 ? 4 : 5;
}

void Yasen_Kougeki(int attacker, int target, int side) {
    Uchiai(attacker, target, side, kKougekiKindKougeki);
}

void Yasen_Totugeki(int attacker, int target, int side) {
    Uchiai(attacker, target, side, kKougekiKindTotugeki);
}

void Yasen_Syageki(int shooter, int target, int side) {
    const int other = 1 - side;
    kassen_butai* pa = Kassen_Butai_Get(side, shooter);
    kassen_butai* pb = Kassen_Butai_Get(other, target);
    if (pa == nullptr || pb == nullptr)
        return;
    kassen_butai& a = *pa;
    kassen_butai& b = *pb;
    const double p = Yasen_Butai_Kougekiryoku_Get(shooter, side, kKougekiKindSyageki);
    const int r1 = plat::rand_next() % 101;
    const int r2 = plat::rand_next() % 101;
    double lb = (r1 + 50) * p / 1600000.0;
    double fb = b.sentou_heisuu == 0 ? 0.0 : (r2 + 50) * p / (b.sentou_heisuu * 3000.0);
    fb = Syageki_Hirou(fb, a);
    if (Teppou(b) == 0) {
        lb *= 2.0;
        fb *= 2.0;
    }
    const double t = Tikei_Keisuu(a, b);
    lb = t * lb / 10.0;
    fb = t * fb / 10.0;
    // The range: the side-0 unit's place less the side-1 unit's; a distance of 1 or less (which the
    // targets offered never are below) scales the fire by (11 - d) / 10.
    const kassen_butai& s0 = side == 0 ? a : b;
    const kassen_butai& s1 = side == 0 ? b : a;
    int dr = int{s0.map_x} - s1.map_x;
    if (dr == -1)
        dr = 1;
    const int d = dr + (int{s0.map_y} - s1.map_y);
    const double kyori = (11 - d) / 10 > 0 ? (11 - d) / 10.0 : 1.0;
    lb *= kyori;
    fb *= kyori;
    double la = 0.0;
    double fa = 0.0;
    if (a.haiti_kind == 0 && Teppou(b) != 0) {
        const double q = Yasen_Butai_Kougekiryoku_Get(target, other, kKougekiKindSyageki);
        const int r3 = plat::rand_next() % 101;
        const int r4 = plat::rand_next() % 101;
        la = (r3 + 50) * q / 1600000.0;
        fa = a.sentou_heisuu == 0 ? 0.0 : (r4 + 50) * q / (a.sentou_heisuu * 3000.0);
        fa = Syageki_Hirou(fa, b);
        const double t2 = Tikei_Keisuu(s0, s1);
        la = t2 * (la * 2.0 / 3.0) / 10.0 * kyori;
        fa = t2 * (fa * 2.0 / 3.0) / 10.0 * kyori;
    }
    Sonsitu_Tekiyou(b, lb, fb);
    Teppou_Sonsitu(other, target, b, side, shooter, a);
    // Side 0's split unit keeping a single gun does not fire back at side 1.
    const bool kaesi = Teppou(b) != 0 && !(side == 1 && kassen.rinji_butai[0] == target && Teppou(b) == 1);
    if (kaesi) {
        Sonsitu_Tekiyou(a, la, fa);
        Teppou_Sonsitu(side, shooter, a, other, target, b);
    }
    Yasen_Haisou_Hantei(shooter, target, Roll_Sonsitu(la), Roll_Sonsitu(lb), side, kSyagekiHaisouKind);
    Yasen_Kaimetu_Hantei(target, other);
    Tukare_Check(b);
    if (kaesi) {
        Yasen_Kaimetu_Hantei(shooter, side);
        Tukare_Check(a);
    }
    kassen.houkoku_kazu = 0;
    Yasen_Haisou_Syori(side, shooter, target);
    b.hit_flag = 1;
    a.turn_joutai = 1;
    Yasen_Heisuu_Seiri();
}

void Yasen_Haisou_Hantei(int attacker, int target, int64_t attacker_loss, int64_t target_loss, int side,
                         int kind) {
    const int other = 1 - side;
    kassen_butai* pa = Kassen_Butai_Get(side, attacker);
    kassen_butai* pb = Kassen_Butai_Get(other, target);
    if (pa == nullptr || pb == nullptr)
        return;
    Haisou_Roll(*pb, other, *pa, target_loss, 400, kind);
    Haisou_Roll(*pa, side, *pb, attacker_loss, 600, kind);
}

void Yasen_Kaimetu_Hantei(int unit, int side) {
    kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr || b->haisou == 1)
        return;
    if (b->sentou_heisuu < 10 || b->heisuu == 0 || b->hirou >= 100) {
        b->haisou = 1;
        b->map_x = kKassenNasi;
    }
}

void Yasen_Haisou_Syori(int side, int attacker, int target) {
    const struct {
        int side;
        int unit;
    } order[2] = {{1 - side, target}, {side, attacker}};
    for (const auto& o : order) {
        kassen_butai* b = Kassen_Butai_Get(o.side, o.unit);
        if (b == nullptr)
            continue;
        if (b->zenmetu == 1) {
            b->map_x = b->map_y = kKassenNasi;
            Yasen_Haisou_Message_Add(o.side, o.unit, 1);
            yasen_rule_calls.busyo_unmei(o.side == 1 ? 0 : 1, o.unit);
        } else if (b->haisou == 1) {
            b->map_x = b->map_y = kKassenNasi;
            Yasen_Haisou_Message_Add(o.side, o.unit, 0);
        }
    }
}

void Yasen_Haisou_Message_Add(int side, int unit, int fallen) {
    if (kassen.houkoku_kazu >= 3 || Kassen_Butai_Get(side, unit) == nullptr)
        return;
    char* line = kassen.houkoku[kassen.houkoku_kazu];
    std::memset(line, 0, sizeof kassen.houkoku[0]);
    const int16_t g = Kassen_ButaiBusyo_Get(side, unit);
    std::string text;
    if (kassen.rinji_butai[side] == unit) {
        char family[9];
        char given[9];
        Kassen_BusyoMei_Get(g, family, given);
        text = family;
        text += fallen != 0 ? "寄騎衆が戦死致しました" : "寄騎衆が敗走致しました";
    } else {
        char name[128];
        std::memset(name, 0, sizeof name);
        if (g >= 0)
            Busyo_FullName_Make(name, g);
        text = name;
        if (side == 0)
            text += fallen != 0 ? "様、討ち死に！" : "様が敗走致しました";
        else
            text += fallen != 0 ? "、討ち死に！" : "が敗走致しました";
    }
    text.copy(line, plat::cp932_cut(text, sizeof kassen.houkoku[0] - 1));
    ++kassen.houkoku_kazu;
}

void Yasen_Heisuu_Seiri() {
    for (int side = 0; side < kKassenSideCount; ++side)
        for (int u = 0; u < Kassen_ButaiKazu_Get(side); ++u) {
            kassen_butai& b = kassen.side[side].butai[u];
            if (b.heisuu > b.heisuu_kaisi)
                b.heisuu = 0;
        }
}
