/*
 * Runs the naval battles one sea area at a time, with the calls in a set order.
 * Suigun_KaiikiJun_Set draws the area each position visits, and Suigun_Kaiiki_List gathers that
 * area's castles with ships, and their houses, into the position's record. Suigun_Tekitai_Set then
 * fills the record's hostility table, and Suigun_Kaiiki_Kassen fights the battles. In each battle
 * Suigun_Kantai_Hensei forms both fleets in the shared suigun_kantai work area before
 * Suigun_Kassen_Exec reads them, and sunk ships come off their castles' counts. Results go to the
 * command work record's lists, which Suigun_Kekka_Clear must empty first, and the Seikai functions
 * then set which houses may use the area.
 */
#include "battle_ai/suigun_kassen.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "core/daimyouk.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "data/kakuritu.h"
#include "data/sikou_hyouka.h"

namespace {

constexpr int8_t kJisya = 101;  // the temple sect's ships never fight
// The tables below are indexed by ship kind 0 to 2 and hold hit points, battle strength, targeting
// weight and base damage; kind 2 has the largest value in each.
constexpr int kKindCount = 3;
constexpr int16_t kHp[kKindCount] = {100, 500, 5000};
constexpr int kSentouOmomi[kKindCount] = {1, 12, 70};  // battle strength
constexpr int kNeraiOmomi[kKindCount] = {1, 10, 50};   // target weight
constexpr int kDamage[kKindCount] = {10, 50, 125};
constexpr int kBoutMax = 10;
constexpr int kKekkaMax = 600;  // cells of the result lists
// Marks an empty house cell and, as Suigun_Aite_Select's result, no defender.
constexpr uint8_t kIeNasi = 255;

// Any position maps to a record, because it wraps modulo SUIIKI_MAX instead of reading past the
// table.
suigun_kaiiki_rec& Rec(uint8_t position) {
    return suigun_kaiiki[position % SUIIKI_MAX];
}

// Stored counts are clamped before use, so a negative or oversized count never walks past the
// lists.
int Ie_Kazu(const suigun_kaiiki_rec& r) {
    return std::clamp<int>(r.ie_kazu, 0, kSuigunIeMax);
}

int Siro_Kazu(const suigun_kaiiki_rec& r) {
    return std::clamp<int>(r.siro_kazu, 0, kSuigunSiroMax);
}

// A house outside the table's range counts as not ruined.
bool Ruined(uint8_t house) {
    return house < DAIMYOUK_MAX && daimyouk_table[house].extinct == 1;
}

// Hostility is read only from `from`'s relation to `to`, so it can hold one way and not the other;
// a house is never hostile to itself.
bool Tekitai(uint8_t from, uint8_t to) {
    if (from >= DAIMYOUK_MAX || to >= DAIMYOUK_MAX || from == to)
        return false;
    const int8_t kind = daimyouk_table[from].kankei[to].kind;
    return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
}

// A negative ship count reads as 0.
int Ships(const siro& c, int kind) {
    return std::max<int>(c.ships[kind], 0);
}

// A castle whose ships gather on the area: a port on it, a house other than the temple sect, ships.
bool Atumaru(const siro& c, int area, bool port_from_zero) {
    // On the castle's own area the port level must be 0 or more, but on a linked area any level
    // except -1 passes, so a level of -2 gathers only from a link. The ship test uses the raw
    // counts.
    const bool port = port_from_zero ? c.port_level >= 0 : c.port_level != -1;
    return port && c.sea_area == area && c.house >= 0 && c.house < DAIMYOUK_MAX && c.house != kJisya &&
           c.ships[0] + c.ships[1] + c.ships[2] != 0;
}

// A castle is listed while there is room even if its house is not. The house is added once and
// never when ruined, so a ruined house's castles stay listed but that house has no slot to fight
// from.
void Siro_Tuika(suigun_kaiiki_rec& r, int16_t castle) {
    const int n = Siro_Kazu(r);
    if (n >= kSuigunSiroMax)
        return;
    r.siro_list[n] = castle;
    r.siro_kazu = static_cast<int16_t>(n + 1);
    const auto house = static_cast<uint8_t>(siro_table[castle].house);
    const int m = Ie_Kazu(r);
    if (Ruined(house) || std::find(r.ie_list, r.ie_list + m, house) != r.ie_list + m || m >= kSuigunIeMax)
        return;
    r.ie_list[m] = house;
    r.ie_kazu = static_cast<int16_t>(m + 1);
}

// Sums ships times battle weight over the house's listed castles: 3 kind-0, 1 kind-1 and 1 kind-2
// ship give 3 + 12 + 70 = 85.
int64_t Sentouryoku(const suigun_kaiiki_rec& r, uint8_t house) {
    int64_t s = 0;
    for (int i = 0; i < Siro_Kazu(r); ++i) {
        const int16_t k = r.siro_list[i];
        if (!Siro_Id_Valid(k) || siro_table[k].house != static_cast<int8_t>(house))
            continue;
        for (int kind = 0; kind < kKindCount; ++kind)
            s += int64_t{Ships(siro_table[k], kind)} * kSentouOmomi[kind];
    }
    return s;
}

// The lists fill from the front, so the first -1 cell ends the scan. A triple already stored
// before it is not written twice, and a full list drops the result.
void Kekka_Kiroku(uint8_t area, uint8_t winner, uint8_t loser) {
    for (int i = 0; i < kKekkaMax; ++i) {
        if (siji_sagyou.castle_list[i] == -1) {
            siji_sagyou.castle_list[i] = area;
            siji_sagyou.busyo_list[i] = winner;
            siji_sagyou.busyo_list2[i] = loser;
            return;
        }
        if (siji_sagyou.castle_list[i] == area && siji_sagyou.busyo_list[i] == winner &&
            siji_sagyou.busyo_list2[i] == loser)
            return;
    }
}

// Marks the house's slot as lost; a house holds only one slot because Siro_Tuika lists it once.
void Haiboku(suigun_kaiiki_rec& r, uint8_t house) {
    for (int j = 0; j < Ie_Kazu(r); ++j) {
        if (r.ie_list[j] == house)
            r.ie_joutai[j] = SUIGUN_IE_HAIBOKU;
    }
}

bool Ukabu(const suigun_kan& s) {
    return s.kind < kKindCount && s.gekitin == 0;
}

// Counts the non-empty entries in the fighting part, the first kSuigunSentouMax entries; only
// these fire or are fired at.
int Sentou_Kazu(int f) {
    int n = 0;
    for (int i = 0; i < kSuigunSentouMax; ++i)
        n += suigun_kantai.kan[f][i].kind != 255 ? 1 : 0;
    return n;
}

// A fleet up to its last ship: every entry after it is empty, and no count, shot or loss ever
// touches an empty entry, so a battle walks only this part.
std::span<suigun_kan> Kantai(int f) {
    suigun_kan* k = suigun_kantai.kan[f];
    size_t n = kSuigunKantaiMax;
    while (n > 0 && k[n - 1].kind >= kKindCount)
        --n;
    return {k, n};
}

// Entries past the fighting part are never hit, so they never count as sunk.
int Gekitin_Kazu(std::span<const suigun_kan> fleet) {
    int n = 0;
    for (const suigun_kan& s : fleet)
        n += s.kind < kKindCount && s.gekitin == 1 ? 1 : 0;
    return n;
}

// A ship is sunk only below 0 hit points: a kind-0 ship at 100 that takes 100 stays afloat at 0.
void Hit(suigun_kan& s, int damage) {
    s.hp = static_cast<int16_t>(s.hp - damage);
    if (s.hp < 0)
        s.gekitin = 1;
}

// One half of a bout: every afloat fighting ship of fleet f fires once.
void Hougeki(int f) {
    const int o = 1 - f;
    for (int i = 0; i < kSuigunSentouMax; ++i) {
        suigun_kan& ship = suigun_kantai.kan[f][i];
        if (!Ukabu(ship))
            continue;
        // The weight of the opponent's afloat fighting ships sets only the range of the draw: two
        // kind-0 ships and one kind-2 ship give w = 1 + 1 + 50 = 52, so t = Ransuu(51).
        int w = 0;
        for (int j = 0; j < kSuigunSentouMax; ++j) {
            const suigun_kan& t = suigun_kantai.kan[o][j];
            w += Ukabu(t) ? kNeraiOmomi[t.kind] : 0;
        }
        // Kept as the game has it: the index is drawn over the whole fleet, and a shot at an empty
        // or sunk entry is lost.
        const int t = w >= 2 ? Ransuu(w - 1) : 0;
        suigun_kan& target = suigun_kantai.kan[o][t];
        // Damage is drawn before the target is checked, so a lost shot still uses a draw. A kind-1
        // shooter with a draw of 30 deals 50 × 80 / 100 = 40.
        const int damage = kDamage[ship.kind] * (Ransuu(101) + 50) / 100;
        if (!Ukabu(target))
            continue;
        Hit(target, damage);
        // Only a target left afloat fires back, using its own kind's damage. A shooter sunk by
        // that return fire has already fired, and ships sunk in the first half never fire in the
        // second.
        if (Ukabu(target))
            Hit(ship, kDamage[target.kind] * (Ransuu(101) + 50) / 100);
    }
}

}  // namespace

// Every record is first marked as having no area, so the any_of test sees only areas already
// drawn. Each position then redraws until it gets an unused area, which makes the order a
// permutation; the order is also copied into the province cells.
void Suigun_KaiikiJun_Set() {
    for (int p = 0; p < SUIIKI_MAX; ++p) {
        siji_sagyou.province_list[p] = -1;
        suigun_kaiiki[p].kaiiki = kSuigunKaiikiNasi;
    }
    for (int p = 0; p < SUIIKI_MAX; ++p) {
        int a = 0;
        bool taken = true;
        while (taken) {
            a = Ransuu(SUIIKI_MAX);
            taken = std::any_of(std::begin(suigun_kaiiki), std::end(suigun_kaiiki),
                                [a](const suigun_kaiiki_rec& r) { return r.kaiiki == a; });
        }
        suigun_kaiiki[p].kaiiki = static_cast<uint8_t>(a);
        siji_sagyou.province_list[p] = static_cast<int8_t>(a);
    }
}

// Empties the position's lists, and an area out of range leaves them empty. The area's own castles
// are listed before those of linked areas. The record's area, house states and hostility table are
// not touched here.
void Suigun_Kaiiki_List(uint8_t position, uint8_t area) {
    suigun_kaiiki_rec& r = Rec(position);
    r.siro_kazu = 0;
    r.ie_kazu = 0;
    std::fill(std::begin(r.siro_list), std::end(r.siro_list), int16_t{-1});
    std::fill(std::begin(r.ie_list), std::end(r.ie_list), kIeNasi);
    if (area >= SUIIKI_MAX)
        return;
    for (int k = 0; k < SIRO_MAX; ++k) {
        if (Atumaru(siro_table[k], area, true))
            Siro_Tuika(r, static_cast<int16_t>(k));
    }
    for (uint8_t link : suiiki_table[area].neighbours) {
        if (link >= SUIIKI_MAX)
            continue;
        for (int k = 0; k < SIRO_MAX; ++k) {
            if (Atumaru(siro_table[k], link, false))
                Siro_Tuika(r, static_cast<int16_t>(k));
        }
    }
}

// The table is indexed by house slot, not by house number, and because Tekitai is one-sided it
// need not be symmetric.
bool Suigun_Tekitai_Set(uint8_t position) {
    suigun_kaiiki_rec& r = Rec(position);
    std::fill(&r.tekitai[0][0], &r.tekitai[0][0] + sizeof r.tekitai, kSuigunTekitaiNasi);
    bool any = false;
    const int n = Ie_Kazu(r);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (i != j && Tekitai(r.ie_list[i], r.ie_list[j])) {
                r.tekitai[i][j] = kSuigunTekitai;
                any = true;
            }
        }
    }
    return any;
}

// Each round, the attacker is the strongest house that is not lost, not ruined, has ships and has
// not yet attacked; ties go to the lower slot. Strengths are taken once here and are not lowered
// by losses. Each house attacks at most once. A house without ships never attacks but can be
// attacked, and a house that neither attacks nor is beaten stays undecided.
void Suigun_Kaiiki_Kassen(uint8_t position, uint8_t area) {
    suigun_kaiiki_rec& r = Rec(position);
    const int n = Ie_Kazu(r);
    int64_t strength[kSuigunIeMax] = {};
    bool handled[kSuigunIeMax] = {};
    for (int i = 0; i < n; ++i) {
        strength[i] = Sentouryoku(r, r.ie_list[i]);
        r.ie_joutai[i] = SUIGUN_IE_MIKETTEI;
    }
    for (;;) {
        int att = -1;
        for (int i = 0; i < n; ++i) {
            if (r.ie_joutai[i] == SUIGUN_IE_HAIBOKU || strength[i] <= 0 || Ruined(r.ie_list[i]) || handled[i])
                continue;
            if (att == -1 || strength[i] > strength[att])
                att = i;
        }
        if (att == -1)
            return;
        const uint8_t a_house = r.ie_list[att];
        handled[att] = true;
        // One opponent is met at once; among several each defender is drawn.
        const bool draws = Suigun_TekiKazu_Get(position, att) >= 2;
        for (;;) {
            // Held houses count as opponents too; an opponent drops out only when beaten, which is
            // what ends the loop for an attacker that keeps winning.
            const int teki = Suigun_TekiKazu_Get(position, att);
            if (teki == 0) {
                r.ie_joutai[att] = SUIGUN_IE_HOJI;
                break;
            }
            uint8_t d_house = kIeNasi;
            if (!draws) {
                // With a single standing opponent, the scan finds it through the hostility table.
                for (int j = 0; j < n; ++j) {
                    if (r.ie_joutai[j] != SUIGUN_IE_HAIBOKU && r.tekitai[att][j] == kSuigunTekitai)
                        d_house = r.ie_list[j];
                }
            } else {
                d_house = Suigun_Aite_Select(position, a_house);
            }
            if (d_house == kIeNasi) {
                r.ie_joutai[att] = SUIGUN_IE_HOJI;
                break;
            }
            // Both fleets must be formed in the shared work area before the battle reads them.
            Suigun_Kantai_Hensei(position, a_house, 0);
            Suigun_Kantai_Hensei(position, d_house, 1);
            // When the attacker loses, its turn ends and the defender's state stays as it was.
            if (!Suigun_Kassen_Exec(position)) {
                r.ie_joutai[att] = SUIGUN_IE_HAIBOKU;
                Kekka_Kiroku(area, d_house, a_house);
                break;
            }
            Haiboku(r, d_house);
            Kekka_Kiroku(area, a_house, d_house);
            // Against one opponent a win ends the turn; among several, the attacker fights on
            // until it loses or has no standing opponent.
            if (!draws) {
                r.ie_joutai[att] = SUIGUN_IE_HOJI;
                break;
            }
        }
    }
}

// A slot out of range has no opponents.
int Suigun_TekiKazu_Get(uint8_t position, int slot) {
    const suigun_kaiiki_rec& r = Rec(position);
    if (slot < 0 || slot >= kSuigunIeMax)
        return 0;
    int n = 0;
    for (int j = 0; j < Ie_Kazu(r); ++j)
        n += r.ie_joutai[j] != SUIGUN_IE_HAIBOKU && r.tekitai[slot][j] == kSuigunTekitai ? 1 : 0;
    return n;
}

// Reads the relation table directly rather than the hostility table; held houses are candidates
// too, but the house itself never is.
uint8_t Suigun_Aite_Select(uint8_t position, uint8_t house) {
    const suigun_kaiiki_rec& r = Rec(position);
    // Every candidate has room: a house is listed once.
    uint8_t kouho[kSuigunIeMax];
    int n = 0;
    for (int j = 0; j < Ie_Kazu(r); ++j) {
        if (r.ie_joutai[j] != SUIGUN_IE_HAIBOKU && Tekitai(house, r.ie_list[j]))
            kouho[n++] = r.ie_list[j];
    }
    if (n == 0)
        return kIeNasi;
    return kouho[Ransuu(n)];
}

void Suigun_Kantai_Hensei(uint8_t position, uint8_t house, uint8_t fleet) {
    const suigun_kaiiki_rec& r = Rec(position);
    // Any fleet value maps to fleet 0 or 1. Every entry is reset to empty (kind 255, flagged sunk,
    // 0 hit points, no castle), and kind 255 keeps these entries out of counts and fire.
    suigun_kan* f = suigun_kantai.kan[fleet & 1];
    std::fill(f, f + kSuigunKantaiMax, suigun_kan{255, 1, 0, -1});
    int16_t own[kSuigunSiroMax];
    int m = 0;
    for (int i = 0; i < Siro_Kazu(r); ++i) {
        const int16_t k = r.siro_list[i];
        if (Siro_Id_Valid(k) && siro_table[k].house == static_cast<int8_t>(house))
            own[m++] = k;
    }
    // Castles are sorted by ascending Siro_Suigun_Hyouka, with ties going to the lower id, so the
    // lowest-rated castles supply the fleet first.
    std::stable_sort(own, own + m, [](int16_t a, int16_t b) {
        const int32_t sa = Siro_Suigun_Hyouka(a);
        const int32_t sb = Siro_Suigun_Hyouka(b);
        return sa != sb ? sa < sb : a < b;
    });
    int next = 0;
    // At most kSuigunKyoukyuuSiro castles supply ships, each heaviest kind first: a castle with 2
    // kind-2 and 3 kind-0 ships adds kind 2, kind 2, then three of kind 0.
    for (int i = 0; i < std::min(m, kSuigunKyoukyuuSiro); ++i) {
        const siro& c = siro_table[own[i]];
        // Ships past the fleet's last entry stay ashore and cannot be lost.
        for (int kind = kKindCount - 1; kind >= 0; --kind) {
            for (int s = 0; s < Ships(c, kind) && next < kSuigunKantaiMax; ++s)
                f[next++] = suigun_kan{static_cast<uint8_t>(kind), 0, kHp[kind], own[i]};
        }
    }
}

bool Suigun_Kassen_Exec(uint8_t /*position*/) {
    // The fleet sizes used in the more-than-half test are those of the fighting parts, fixed
    // before any shot.
    const int fa = Sentou_Kazu(0);
    const int fd = Sentou_Kazu(1);
    const std::span<suigun_kan> fleets[2] = {Kantai(0), Kantai(1)};
    // If ten bouts pass without a decision, the attacker stays the loser and the result is not
    // decisive.
    bool attacker_lost = true;
    bool decisive = false;
    bool decided = false;
    for (int bout = 0; bout < kBoutMax && !decided; ++bout) {
        int first = 0;
        // The attacker fires first in the first bout.
        if (bout > 0) {
            int count[2][kKindCount] = {};
            for (int f = 0; f < 2; ++f) {
                for (const suigun_kan& s : fleets[f]) {
                    if (Ukabu(s))
                        ++count[f][s.kind];
                }
            }
            const bool all_equal =
                count[0][0] == count[1][0] && count[0][1] == count[1][1] && count[0][2] == count[1][2];
            // This early return skips the loss step, so ships sunk in earlier bouts also stay with
            // their castles.
            if ((count[0][0] == 0 && count[1][0] == 0) || (all_equal && count[0][2] == 0))
                return Ransuu(100) < 50;  // no ship is lost
            if (all_equal) {
                first = Ransuu(2);
            } else {
                // Otherwise the fleet with more afloat ships of the lowest kind whose counts
                // differ fires first: (5, 2, 1) against (5, 3, 0) gives fleet 1.
                for (int kind = 0; kind < kKindCount; ++kind) {
                    if (count[0][kind] != count[1][kind]) {
                        first = count[0][kind] > count[1][kind] ? 0 : 1;
                        break;
                    }
                }
            }
        }
        Hougeki(first);
        Hougeki(1 - first);
        const int sa = Gekitin_Kazu(fleets[0]);
        const int sd = Gekitin_Kazu(fleets[1]);
        // A side is beaten once more than half its fighting ships are sunk, so a fleet of 7 is
        // beaten at 4. When both sides are beaten, the attacker loses if sa >= sd and the result
        // is not decisive.
        if (sa > fa / 2 && sd > fd / 2) {
            attacker_lost = sa >= sd;
            decided = true;
        } else if (sa > fa / 2) {
            attacker_lost = true;
            decisive = true;
            decided = true;
        } else if (sd > fd / 2) {
            attacker_lost = false;
            decisive = true;
            decided = true;
        }
    }
    for (const std::span<suigun_kan> fleet : fleets) {
        for (const suigun_kan& s : fleet) {
            if (s.kind >= kKindCount || s.gekitin != 1)
                continue;
            // After a decisive result every sunk ship leaves its castle. Otherwise each one leaves
            // only when Ransuu(100) is below 31 if the attacker lost, or below 26 if it won.
            if (!decisive && Ransuu(100) >= (attacker_lost ? 31 : 26))
                continue;
            if (!Siro_Id_Valid(s.siro))
                continue;
            // A castle never loses its last ship of a kind in a naval battle.
            int16_t& have = siro_table[s.siro].ships[s.kind];
            if (have > 1)
                --have;
        }
    }
    return !attacker_lost;
}

// Clears every house's flag on every area.
void Suigun_Seikai_Clear() {
    for (suiiki& a : suiiki_table)
        std::fill(std::begin(a.command), std::end(a.command), uint8_t{0});
}

// Uses the record's area drawn by Suigun_KaiikiJun_Set, not the area given to Suigun_Kaiiki_List,
// and flags beaten houses as well.
void Suigun_Seikai_SetAll(uint8_t position) {
    const suigun_kaiiki_rec& r = Rec(position);
    if (r.kaiiki >= SUIIKI_MAX)
        return;
    for (int j = 0; j < Ie_Kazu(r); ++j) {
        if (r.ie_list[j] < DAIMYOUK_MAX)
            suiiki_table[r.kaiiki].command[r.ie_list[j]] = 1;
    }
}

// Flags only held houses; beaten and undecided houses, such as one without ships that was never
// attacked, get no flag.
void Suigun_Seikai_SetHoji(uint8_t position) {
    const suigun_kaiiki_rec& r = Rec(position);
    if (r.kaiiki >= SUIIKI_MAX)
        return;
    for (int j = 0; j < Ie_Kazu(r); ++j) {
        if (r.ie_joutai[j] == SUIGUN_IE_HOJI && r.ie_list[j] < DAIMYOUK_MAX)
            suiiki_table[r.kaiiki].command[r.ie_list[j]] = 1;
    }
}

// -1 is the free mark that Kekka_Kiroku looks for, so this must run before any results are
// recorded.
void Suigun_Kekka_Clear() {
    std::fill(siji_sagyou.castle_list, siji_sagyou.castle_list + kKekkaMax, int16_t{-1});
    std::fill(siji_sagyou.busyo_list, siji_sagyou.busyo_list + kKekkaMax, int16_t{-1});
    std::fill(siji_sagyou.busyo_list2, siji_sagyou.busyo_list2 + kKekkaMax, int16_t{-1});
    suigun_joutai.kekka_index = 0;
}
