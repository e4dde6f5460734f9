/*
 * Builds the march-target lists of the command screen for the player's house: the attack
 * provinces, the target castles of one province, and the castles an army may gather at, together
 * with the reach checks they rest on and the class of a castle owner's relation. Each builder
 * reads the candidate arrays of senryaku_kouho (commanders, ports, marked castles) and siji_kouho
 * (road neighbours, sea castles) through clamped spans, and writes its result into the shared
 * siji_sagyou work record. When second_strategy is 1 the builders take a short path: non-own road
 * neighbours of the commanders' castles. Otherwise a target is kept only when some free commander
 * reaches it by road from an own castle without a siege fort, by sea through a port, or, for a
 * marked castle, by relief from a linked port where a commander stands. Senryaku_KougekiKuni_Make
 * calls the candidate builders before it reads the arrays; the other builders read whatever those
 * arrays hold at the time.
 */
#include "cmdscreen_rules/kougeki_kuni.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/gun_slot_sousa.h"
#include "cmdscreen_rules/senryaku_kouho_make.h"
#include "cmdscreen_rules/senryaku_route.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/senryaku_kouho.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "data/busho_rules.h"
#include "data/siro_route.h"

namespace {

constexpr int kKuniListMax = 65;

// Views the first count entries of a fixed array as a span, with count clamped to [0, cap], so a
// negative or oversized count never reads past the array: count 70 with cap 65 gives 65 entries,
// and count -1 gives none.
std::span<const int16_t> List(const int16_t* list, int count, int cap) {
    return {list, static_cast<size_t>(std::clamp(count, 0, cap))};
}
// Each accessor below pairs one candidate array with its count field and its capacity, so that the
// loops can use range-for over the live entries only.
std::span<const int16_t> Commanders() {
    return List(senryaku_kouho.commanders, senryaku_kouho.commander_count, kSenryakuKouhoBusyoMax);
}
std::span<const int16_t> Ports() {
    return List(senryaku_kouho.ports, senryaku_kouho.port_count, kSenryakuKouhoKouMax);
}
std::span<const int16_t> Besieged() {
    return List(senryaku_kouho.marked, senryaku_kouho.marked_count, kSenryakuKouhoSiroMax);
}
std::span<const int16_t> Rinsetu() {
    return List(siji_kouho.road_neighbours, siji_kouho.road_neighbour_count, SIRO_MAX);
}
std::span<const int16_t> Kaijou() {
    return List(siji_kouho.sea_castles, siji_kouho.sea_castle_count,
                static_cast<int>(std::size(siji_kouho.sea_castles)));
}

// Any value other than 1 takes the first-impulse path.
bool Second() {
    return sys_joutai.second_strategy == 1;
}
bool Own(int16_t castle) {
    return siro_table[castle].house == sys_joutai.player_house;
}
// A castle without a siege fort level; only such own castles may serve as the road step toward a
// target.
bool Unmarked(int16_t castle) {
    return siro_table[castle].siege_fort_level == 0;
}
// An invalid id counts as closed, so callers may pass an unchecked province without kuni_table
// being indexed out of range.
bool Closed(int8_t province) {
    return !Kuni_Id_Valid(province) || kuni_table[province].closed == 1;
}
// Closed is evaluated first, so kuni_table is indexed here only for a valid id.
bool SeaClosed(int8_t province) {
    return Closed(province) || kuni_table[province].sea_closed == 1;
}
// A castle of the commanders or candidates: checked, -1 and bad ids skipped.
bool Known(int16_t castle, const char* where) {
    return Siro_Set_Check(castle, where);
}
// A commander who has not acted this turn.
bool Free(int16_t g) {
    // Busho_Check comes first, so busho_table is indexed only for a checked id.
    return Busho_Check(g, "Senryaku_KougekiKuni_Make") && busho_table[g].acted != 1;
}
// Folds every invalid castle id from Busyo_Siro_Get into SIRO_NONE, so that callers compare
// against one value.
int16_t Castle_Of(int16_t g) {
    const int16_t c = Busyo_Siro_Get(g);
    return Siro_Id_Valid(c) ? c : SIRO_NONE;
}

// The neighbours of a castle's road links that are castles.
template <typename Each>
void Links(int16_t castle, Each each) {
    // Every link slot is visited; empty or bad neighbours are dropped by Known, not by stopping
    // the loop.
    for (const siro_rinsetu& l : siro_table[castle].rinsetu) {
        if (Known(l.neighbour, "Senryaku_KougekiKuni_Make"))
            each(l.neighbour);
    }
}

// Some free commander with a known castle reaches the target by a road step from an own castle
// without a siege fort (`open_only`: and outside a closed province).
bool Riku_Reach(int16_t target, bool open_only, bool leader = false) {
    // found is set inside the lambda; because Links cannot stop early, the remaining links return
    // at once once it is true.
    bool found = false;
    Links(target, [&](int16_t s) {
        if (found || !Own(s) || !Unmarked(s) || (open_only && Closed(siro_table[s].province)))
            return;
        // The step castle s must be own and without a siege fort; with leader set, the commander
        // must also pass Busyo_Soudaisyou_Check.
        for (int16_t g : Commanders()) {
            if (Free(g) && Castle_Of(g) != SIRO_NONE && Senryaku_RikuKyori_Check(target, s, g) == 1 &&
                (!leader || Busyo_Soudaisyou_Check(g) == 1)) {
                found = true;
                return;
            }
        }
    });
    return found;
}

// Some free commander reaches a port linked by sea to the castle, with no road step after it.
bool Kai_Reach(int16_t target) {
    // The port must be linked by sea to the target; the commander's reach is tested with castle
    // SIRO_NONE, so no road step is added after the crossing.
    for (int16_t p : Ports()) {
        if (!Known(p, "Senryaku_KougekiSiro_Make") || Siro_KaijouRenraku_Check(target, p) != 1)
            continue;
        for (int16_t g : Commanders()) {
            if (Free(g) && Senryaku_KaiKyori_Check(SIRO_NONE, p, g) == 1)
                return true;
        }
    }
    return false;
}

// A besieged own castle may be relieved from a port linked to it by sea where a free commander stands.
bool Kou_Relief(int16_t fort) {
    // A negative port level rules out any sea relief. Unlike Kai_Reach, no travel-time check is
    // made: the commander must already stand at the linked port.
    if (siro_table[fort].port_level < 0)
        return false;
    for (int16_t p : Ports()) {
        if (!Known(p, "Senryaku_KougekiKuni_Make") || Siro_KaijouRenraku_Check(p, fort) != 1)
            continue;
        for (int16_t g : Commanders()) {
            if (Free(g) && Busyo_Siro_Get(g) == p)
                return true;
        }
    }
    return false;
}

// Works directly on siji_sagyou's province list and holds no state of its own. Add repeats the
// Addable test and the capacity test, so a duplicate, an invalid id or an entry past kKuniListMax
// is dropped without effect.
struct KuniList {
    bool Addable(int8_t p) const {
        const int n = std::clamp<int>(siji_sagyou.province_count, 0, kKuniListMax);
        return Kuni_Id_Valid(p) && std::find(siji_sagyou.province_list, siji_sagyou.province_list + n, p) ==
                                       siji_sagyou.province_list + n;
    }
    void Add(int8_t p) const {
        if (!Addable(p) || siji_sagyou.province_count >= kKuniListMax)
            return;
        siji_sagyou.province_list[siji_sagyou.province_count++] = p;
    }
};

// Addable also rejects castles already targeted by an army slot, but Add checks only duplicates
// and capacity; Senryaku_SyuuketuSiro_Make calls Add alone.
struct SiroList {
    bool Has(int16_t c) const {
        const int n = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
        return std::find(siji_sagyou.castle_list, siji_sagyou.castle_list + n, c) !=
               siji_sagyou.castle_list + n;
    }
    // Not listed yet and no army's target.
    bool Addable(int16_t c) const { return !Has(c) && !Gun_Slot_Mokuhyou(c); }
    void Add(int16_t c) const {
        if (Has(c) || siji_sagyou.castle_count >= SIRO_MAX)
            return;
        siji_sagyou.castle_list[siji_sagyou.castle_count++] = c;
    }
};

// The whole array is filled with SIRO_NONE, not just the first count entries, so no row past the
// new list shows an old castle.
void Siro_List_Clear() {
    std::fill(std::begin(siji_sagyou.castle_list), std::end(siji_sagyou.castle_list), SIRO_NONE);
    siji_sagyou.castle_count = 0;
}

}  // namespace

// The general's castle is the route start and step_castle the route end. The lambda given to
// Senryaku_Route_Tries adds the road distance from step castle to target only to a route length
// that already passes Senryaku_Kyori_Ok, then checks the sum again; so a route that fits alone can
// still fail once the last step is added.
int Senryaku_RikuKyori_Check(int16_t target, int16_t step_castle, int16_t general) {
    if (!Siro_Check(target, "Senryaku_RikuKyori_Check") || !Busho_Check(general, "Senryaku_RikuKyori_Check"))
        return 0;
    const int16_t from = Castle_Of(general);
    if (from == SIRO_NONE || !Siro_Check(step_castle, "Senryaku_RikuKyori_Check"))
        return 0;
    const int step = Siro_Rinsetu_Kyori(target, step_castle);
    return Senryaku_Route_Tries(from, step_castle, sys_joutai.player_house, [step](route_kekka r) {
        int d = Route_Kekka(r);
        if (Senryaku_Kyori_Ok(d))
            d += step;
        return Senryaku_Kyori_Ok(d);
    });
}

// A found route (anything but ROUTE_NASI) gets SENRYAKU_KAIJOU_KYORI added for the crossing. The
// road step from the castle to the port is added after that partial sum passes; without a valid
// castle the step is ROUTE_RINSETU_NASI_KYORI.
int Senryaku_KaiKyori_Check(int16_t castle, int16_t port, int16_t general) {
    if (!Busho_Check(general, "Senryaku_KaiKyori_Check") || !Siro_Check(port, "Senryaku_KaiKyori_Check"))
        return 0;
    const int16_t from = Castle_Of(general);
    if (from == SIRO_NONE)
        return 0;
    const int step = Siro_Set_Check(castle, "Senryaku_KaiKyori_Check") ? Siro_Rinsetu_Kyori(castle, port)
                                                                       : ROUTE_RINSETU_NASI_KYORI;
    return Senryaku_Route_Tries(from, port, sys_joutai.player_house, [step](route_kekka r) {
        int d = Route_Kekka(r);
        if (r != ROUTE_NASI)
            d += SENRYAKU_KAIJOU_KYORI;
        if (Senryaku_Kyori_Ok(d))
            d += step;
        return Senryaku_Kyori_Ok(d);
    });
}

// A province with no castles gives 0, since any_of over an empty range is false.
int Kuni_TasyaSiro_Check(int8_t province) {
    const auto castles = Kuni_Siro(province);
    return std::any_of(castles.begin(), castles.end(),
                       [](const siro& s) { return s.house != sys_joutai.player_house; })
               ? 1
               : 0;
}

void Senryaku_KougekiKuni_Make() {
    // Each byte of the int8_t province entries becomes -1.
    std::memset(siji_sagyou.province_list, 0xFF, kKuniListMax);
    siji_sagyou.province_count = 0;
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Senryaku_KougekiKuni_Make"))
        return;
    // The direct candidates are rebuilt when the first listed general is invalid or belongs to
    // another house, and always in the second impulse.
    const int16_t first = siji_kouho.generals[0];
    if (Second() || !Busho_Id_Valid(first) || busho_table[first].house != house)
        Siji_Kouho_Make(house);
    Siji_KouhoSenryaku_Make();
    const KuniList list;
    if (Second()) {
        // Only commanders with a free army slot count; a province is added when it is neither
        // closed nor sea-closed and still holds a castle of another house. This path returns
        // before sub_step is reset.
        for (int16_t g : Commanders()) {
            if (!Busho_Check(g, "Senryaku_KougekiKuni_Make") || Gun_Slot_BusyoAki_Check(g) != 1)
                continue;
            const int16_t c = Castle_Of(g);
            if (c == SIRO_NONE)
                continue;
            Links(c, [&](int16_t n) {
                const int8_t p = siro_table[n].province;
                if (!Own(n) && list.Addable(p) && !SeaClosed(p) && Kuni_TasyaSiro_Check(p) == 1)
                    list.Add(p);
            });
        }
        return;
    }
    // The first impulse runs three passes (road neighbours, sea castles, marked castles); Addable
    // keeps each province once, in the order first found.
    for (int16_t t : Rinsetu()) {
        if (Known(t, "Senryaku_KougekiKuni_Make") && list.Addable(siro_table[t].province) &&
            !Gun_Slot_Mokuhyou(t) && Riku_Reach(t, true))
            list.Add(siro_table[t].province);
    }
    for (int16_t t : Kaijou()) {
        if (!Known(t, "Senryaku_KougekiKuni_Make"))
            continue;
        const int8_t p = siro_table[t].province;
        if (!list.Addable(p) || Gun_Slot_Mokuhyou(t) || SeaClosed(p))
            continue;
        // The break leaves only the commander loop; later ports of the same castle are still
        // tried, and Add drops the repeated province.
        for (int16_t port : Ports()) {
            if (!Known(port, "Senryaku_KougekiKuni_Make") || Siro_KaijouRenraku_Check(t, port) != 1)
                continue;
            for (int16_t g : Commanders()) {
                if (Free(g) && Senryaku_KaiKyori_Check(Castle_Of(g), port, g) == 1) {
                    list.Add(p);
                    break;
                }
            }
        }
    }
    // A marked castle's province is kept when the castle is reachable by road through an open
    // province or relievable from a port.
    for (int16_t f : Besieged()) {
        if (!Known(f, "Senryaku_KougekiKuni_Make"))
            continue;
        const int8_t p = siro_table[f].province;
        if (list.Addable(p) && !Gun_Slot_Mokuhyou(f) && (Riku_Reach(f, true) || Kou_Relief(f)))
            list.Add(p);
    }
    siji_sagyou.sub_step = 0;
}

void Senryaku_KougekiSiro_Make(int8_t province) {
    // The list is cleared first; castle_top is reset only on the first-impulse path.
    Siro_List_Clear();
    const SiroList list;
    if (Second()) {
        for (int16_t g : Commanders()) {
            // In this path the province argument is ignored and commanders are not tested for
            // having acted; only a closed province, not a sea-closed one, excludes a neighbour.
            const int16_t c = Busho_Check(g, "Senryaku_KougekiSiro_Make") ? Castle_Of(g) : SIRO_NONE;
            if (c == SIRO_NONE)
                continue;
            Links(c, [&](int16_t n) {
                if (!Own(n) && list.Addable(n) && !Closed(siro_table[n].province))
                    list.Add(n);
            });
        }
        return;
    }
    const auto in_province = [province](int16_t c) {
        return Known(c, "Senryaku_KougekiSiro_Make") && siro_table[c].province == province;
    };
    for (int16_t t : Rinsetu()) {
        // With open_only false, a step castle in a closed province still counts.
        if (in_province(t) && list.Addable(t) && Riku_Reach(t, false))
            list.Add(t);
    }
    for (int16_t t : Kaijou()) {
        if (in_province(t) && list.Addable(t) && Kai_Reach(t))
            list.Add(t);
    }
    for (int16_t f : Besieged()) {
        if (in_province(f) && list.Addable(f) && (Riku_Reach(f, false) || Kou_Relief(f)))
            list.Add(f);
    }
    siji_sagyou.castle_top = 0;
}

void Senryaku_SyuuketuSiro_Make(int16_t target) {
    // The castle list is cleared even when the target is invalid; castle_top and the row marks are
    // reset on every path.
    Siro_List_Clear();
    if (Siro_Check(target, "Senryaku_SyuuketuSiro_Make")) {
        const SiroList list;
        if (Second()) {
            // Only own neighbours of the target that also appear among the commanders' castles are
            // listed.
            const auto castles = List(senryaku_kouho.commander_castles, senryaku_kouho.commander_castle_count,
                                      kSenryakuKouhoSiroMax);
            Links(target, [&](int16_t n) {
                if (Own(n) && std::find(castles.begin(), castles.end(), n) != castles.end())
                    list.Add(n);
            });
        } else {
            // The own neighbour itself is listed as the gathering castle, and only when a
            // leader-class free commander can reach it in time for the step to the target.
            Links(target, [&](int16_t n) {
                if (!Own(n) || !Unmarked(n))
                    return;
                for (int16_t g : Commanders()) {
                    if (Free(g) && Castle_Of(g) != SIRO_NONE && Senryaku_RikuKyori_Check(target, n, g) == 1 &&
                        Busyo_Soudaisyou_Check(g) == 1) {
                        list.Add(n);
                        return;
                    }
                }
            });
            // Ports linked by sea to a target with a port are added as gathering points for
            // leader-class commanders.
            if (siro_table[target].port_level >= 0) {
                for (int16_t p : Ports()) {
                    if (!Known(p, "Senryaku_SyuuketuSiro_Make") || Siro_KaijouRenraku_Check(target, p) != 1)
                        continue;
                    for (int16_t g : Commanders()) {
                        if (Free(g) && Senryaku_KaiKyori_Check(SIRO_NONE, p, g) == 1 &&
                            Busyo_Soudaisyou_Check(g) == 1) {
                            list.Add(p);
                            break;
                        }
                    }
                }
            }
        }
    }
    siji_sagyou.castle_top = 0;
    // Row marks are cleared only for the listed rows, clamped to the size of gyou_sentaku.
    const int n =
        std::clamp<int>(siji_sagyou.castle_count, 0, static_cast<int>(std::size(siji_sagyou.gyou_sentaku)));
    std::fill(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + n, 0);
}

// An ownerless castle gives TOZAMA only when its group is in the tozama state and the player's
// house fills one of its house slots; every invalid id gives NASI.
uint8_t Siro_KankeiCode_Get(int16_t castle) {
    const int8_t player = sys_joutai.player_house;
    if (!Siro_Check(castle, "Siro_KankeiCode_Get") || !Daimyouk_Check(player, "Siro_KankeiCode_Get"))
        return KANKEI_CLASS_NASI;
    const siro& s = siro_table[castle];
    if (s.house == DAIMYOUK_NONE) {
        if (!Bushog_Set_Check(s.group, "Siro_KankeiCode_Get") || bushog_table[s.group].state != BUSHOG_TOZAMA)
            return KANKEI_CLASS_NASI;
        const auto& slots = bushog_table[s.group].house_slots;
        return std::any_of(std::begin(slots), std::end(slots),
                           [player](const bushog_kankei_daimyou& k) { return k.house == player; })
                   ? KANKEI_CLASS_TOZAMA
                   : KANKEI_CLASS_NASI;
    }
    if (!Daimyouk_Check(s.house, "Siro_KankeiCode_Get"))
        return KANKEI_CLASS_NASI;
    // cell is a reference, because the truce countdown below is written back into the relation
    // table.
    daimyouk_kankei& cell = daimyouk_table[player].kankei[s.house];
    switch (cell.kind) {
        case KANKEI_FUSEN:
            return KANKEI_CLASS_FUSEN;
        case KANKEI_DOUMEI:
            return KANKEI_CLASS_DOUMEI;
        case KANKEI_MEISYU:
            return KANKEI_CLASS_MEISYU;
        case KANKEI_JUUZOKU:
            return KANKEI_CLASS_JUUZOKU;
        case KANKEI_SINJUU:
            return KANKEI_CLASS_SINJUU;
        case KANKEI_SYUSUJI:
            return KANKEI_CLASS_SYUSUJI;
        default:
            break;
    }
    // Kinds without a class of their own reach here; with no truce running they give NASI, and
    // with one running they give WAGI unless the house is at war.
    if (cell.truce == 0)
        return KANKEI_CLASS_NASI;
    if (cell.kind == KANKEI_KOUSEN || cell.kind == KANKEI_SYUKUTEKI) {
        // A house at war keeps no peace promise: the countdown ends on both sides.
        cell.truce = 0;
        daimyouk_table[s.house].kankei[player].truce = 0;
        return KANKEI_CLASS_NASI;
    }
    return KANKEI_CLASS_WAGI;
}
