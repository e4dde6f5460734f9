// The aftermath of a rebellion the house lost.
#include "update/muhon_haiboku.h"

#include <algorithm>
#include <iterator>

#include "commands/dokuritu.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/kakuritu.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update/muhon.h"
#include "update_rules/katoku_souzoku.h"

namespace {

// The 255 that Daimyouk_Aki_Find returns when no house slot is free; the province split also uses
// it to mark a verdict not yet taken.
constexpr uint8_t kNone8 = 255;
// Written into act_counter on both cells when two houses become KANKEI_SYUKUTEKI to each other.
constexpr uint8_t kGrudge = 100;
// The fall_count given to a ruined house.
constexpr uint8_t kRestoreWait = 20;
// The stipend of generals who leave, or are moved out, when the main castle falls.
constexpr uint32_t kStipend = 1000;
// The wait_count of a general leaving his house.
constexpr uint8_t kIdouWait = 15;

// BUSHO_NONE never counts, so the empty slots of the heir list cannot match a missing general.
bool Yotugi(int8_t house, int16_t general) {
    const int16_t* heirs = daimyouk_table[house].heirs;
    return general != BUSHO_NONE &&
           std::find(heirs, heirs + DAIMYOUK_YOTUGI_MAX, general) != heirs + DAIMYOUK_YOTUGI_MAX;
}

// The generals leaving their house at the main castle's fall: absent, masterless, without posts.
void Busyo_Taisan(int16_t id) {
    // BushoG_Kaisan_Hantei runs before his house and group are cleared, so it sees them as they
    // were.
    busho& b = busho_table[id];
    b.absent = 1;
    BushoG_Kaisan_Hantei(id);
    b.house = DAIMYOUK_NONE;
    b.group = BUSHOG_NONE;
    b.mibun = MIBUN_RONIN;
    b.army_leader = 0;
    b.residence = SIRO_NONE;
    b.serving_castle = SIRO_NONE;
    b.stationed = 0;
    b.stationed_castle = SIRO_NONE;
    b.stipend = kStipend;
    b.wait_count = kIdouWait;
    Busyo_Yoriki_Kaijo2(id);
}

// Both cells of a pair.
daimyouk_kankei& Cell(int8_t a, int8_t b) {
    // Returns only a's cell toward b; callers change Cell(b, a) as well so that the pair stays
    // matched.
    return daimyouk_table[a].kankei[b];
}

// The castle's class, 999 outside the table.
uint16_t Bunrui(int16_t castle) {
    return Siro_Id_Valid(castle) ? muhon_haiboku.siro_bunrui[castle] : uint16_t{MUHON_SIRO_KANKEI_NASI};
}

bool Is_Captain(const busho& b, int8_t house) {
    // Counts only members of the house with MIBUN_SAMURAI standing, so the head (MIBUN_TOUSYU) and
    // masterless generals are left out.
    return b.house == house && b.mibun == MIBUN_SAMURAI;
}

}  // namespace

// MUHON_SLOT is preferred once its house is extinct; otherwise the first free slot is used, and
// 255 from Daimyouk_Aki_Find becomes DAIMYOUK_NONE.
int8_t Muhon_Slot_Get() {
    if (daimyouk_table[MUHON_SLOT].extinct == 1)
        return MUHON_SLOT;
    const uint8_t slot = Daimyouk_Aki_Find();
    return slot == kNone8 ? DAIMYOUK_NONE : static_cast<int8_t>(slot);
}

// Returns 1 when the beaten house is ruined, and 0 when it goes on or when an id is invalid. The
// chosen slot is stored in muhon_haiboku.new_house even when it is DAIMYOUK_NONE.
uint8_t Muhon_Haiboku_Exec(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Muhon_Haiboku_Exec") || !Bushog_Check(group, "Muhon_Haiboku_Exec"))
        return 0;
    const int8_t n = Muhon_Slot_Get();
    muhon_haiboku.new_house = n;
    if (n == DAIMYOUK_NONE) {
        // No slot for a house of the rebels: the clan stands alone instead.
        Muhon_Dokuritu_Exec(house, group);
        return 0;
    }
    // The order matters. The fall kills and scatters the main castle's generals, and the rebels
    // become house n, before Muhon_Metsubou_Hantei looks for a living heir and a castle. The
    // splits that follow need n's head and the ruin verdict.
    Muhon_Honjou_Kanraku(house);
    Daimyouk_Bushog3_Kaihou(house);
    Muhon_Daimyouka_Exec(house, group, n);
    int16_t heir = BUSHO_NONE;
    uint8_t ruined = Muhon_Metsubou_Hantei(house, &heir) ? 1 : 0;
    Muhon_Negaeri_Exec(house, n, ruined);
    Muhon_SiroBunkatu_Exec(house, n, ruined);
    Muhon_BusyoIkou_Exec(house, n);
    Muhon_Kanrei_Ikou(house, n, ruined);
    // A house that passes the first test is still ruined when Muhon_Keisyou_Exec finds no seat for
    // the heir.
    if (ruined == 0)
        ruined = Muhon_Keisyou_Exec(house, n, heir) ? 1 : 0;
    if (ruined == 1)
        Muhon_Metsubou_Exec(house, n);
    return ruined;
}

void Muhon_Honjou_Kanraku(int8_t house) {
    if (!Daimyouk_Check(house, "Muhon_Honjou_Kanraku"))
        return;
    daimyouk& h = daimyouk_table[house];
    int16_t list[BUSHO_LIST_MAX];
    // When the main castle is unset the list stays empty, so no general is touched.
    const int16_t n = Siro_Set_Check(h.main_castle, "Muhon_Honjou_Kanraku")
                          ? Siro_BusyoList_Make(h.main_castle, list)
                          : int16_t{0};
    for (int i = 0; i < n; ++i) {
        const int16_t id = list[i];
        busho& b = busho_table[id];
        // Every heir at the castle dies; the short-circuit skips the death draw for heirs.
        if (Yotugi(house, id) || Muhon_Sibou_Hantei(id, house))
            b.dead = 1;
        const bool inside_leader = Bushog_Id_Valid(b.group) && bushog_table[b.group].leader == id &&
                                   bushog_table[b.group].state == BUSHOG_INSIDE;
        // Only an inside group's leader is moved out with Busyo_Idou. Every other general, dead
        // ones included, leaves the house through Busyo_Taisan.
        if (inside_leader) {
            Busyo_Idou(id);
            b.army_leader = 0;
            b.stipend = kStipend;
        } else {
            Busyo_Taisan(id);
        }
    }
    // A castle held under STANDING_YOTUGI by a lord who is no longer active goes back to the head.
    for (siro& s : siro_table) {
        if (s.house == house && s.holder_code == STANDING_YOTUGI && Busyo_IsKatudou(s.lord) != 1) {
            s.lord = h.head;
            s.holder_code = STANDING_TOUSYU;
        }
    }
}

void Muhon_Daimyouka_Exec(int8_t house, int16_t group, int8_t new_house) {
    if (!Daimyouk_Check(house, "Muhon_Daimyouka_Exec") || !Daimyouk_Check(new_house, "Muhon_Daimyouka_Exec"))
        return;
    // Dokuritu_Exec makes the clan the house in slot new_house. The court title is then copied
    // from its head, unless he has none (-1).
    Dokuritu_Exec(group, new_house);
    Busho_Sansyou_Kaijo(new_house, group);
    daimyouk& n = daimyouk_table[new_house];
    if (Busho_Id_Valid(n.head) && busho_table[n.head].court_title != -1)
        n.court_title = busho_table[n.head].court_title;
    // The two houses become sworn enemies in both directions, with goodwill zeroed.
    for (daimyouk_kankei* cell : {&Cell(new_house, house), &Cell(house, new_house)}) {
        cell->kind = KANKEI_SYUKUTEKI;
        cell->value = 0;
        cell->base_value = 0;
        cell->act_counter = kGrudge;
    }
    for (int8_t x = 0; x < DAIMYOUK_MAX; ++x) {
        if (x == house || x == new_house || !Daimyouk_InPlay(x))
            continue;
        // The new house's goodwill with x, both ways, mirrors the old house's. For example, 70
        // toward x gives 30, and a value above 100 floors at 0.
        const int v = 100 - Cell(house, x).value;
        const uint8_t value = static_cast<uint8_t>(std::max(v, 0));
        Cell(new_house, x).value = value;
        Cell(x, new_house).value = value;
    }
}

// Returns true (ruined) for an invalid id, when no active heir stands before the first empty heir
// slot, or when the house holds no direct castle and no castle is held under STANDING_YOTUGI by an
// active lord. Otherwise the first active heir in list order goes into *heir. On every true path
// *heir stays BUSHO_NONE.
bool Muhon_Metsubou_Hantei(int8_t house, int16_t* heir) {
    if (heir != nullptr)
        *heir = BUSHO_NONE;
    if (!Daimyouk_Check(house, "Muhon_Metsubou_Hantei"))
        return true;
    int16_t first = BUSHO_NONE;
    for (int16_t g : daimyouk_table[house].heirs) {
        if (g == BUSHO_NONE)
            break;
        if (Busyo_IsKatudou(g) == 1) {
            first = g;
            break;
        }
    }
    if (first == BUSHO_NONE)
        return true;
    const bool heir_castle =
        std::any_of(std::begin(siro_table), std::end(siro_table), [house](const siro& s) {
            return s.house == house && s.holder_code == STANDING_YOTUGI && Busyo_IsKatudou(s.lord) == 1;
        });
    if (Daimyouk_TyokkatuSiro_Count(house, 0) == 0 && !heir_castle)
        return true;
    if (heir != nullptr)
        *heir = first;
    return false;
}

void Muhon_Negaeri_Exec(int8_t house, int8_t new_house, uint8_t ruined) {
    int16_t groups[BUSHOG_LIST_MAX];
    // Only the house's groups in state BUSHOG_LORD are weighed. When ruined, all of them go over;
    // otherwise each goes over by a draw, and a group with a Soudaisyou never does.
    const int16_t n = Daimyouk_BushogJoutaiList_Make(house, BUSHOG_LORD, groups);
    const int16_t head = daimyouk_table[new_house].head;
    for (int i = 0; i < n; ++i) {
        const int16_t g = groups[i];
        bool over = ruined == 1;
        if (!over && Bushog_Soudaisyou_Exists(g) != 1) {
            const int16_t leader = bushog_table[g].leader;
            // Politics counts as 0 when the new head is invalid.
            const int politics = Busho_Id_Valid(head) ? busho_table[head].politics : 0;
            // Worked example: politics 60, ability totals of 200 for the new head and 180 for the
            // leader, and loyalty 80 give t = 60 + 40 + 20 = 120. A draw below 120 out of 1000 is
            // a 12 % chance.
            const int t = politics + 2 * (Busyo_NouryokuGoukei_Get(head) - Busyo_NouryokuGoukei_Get(leader)) +
                          100 - bushog_table[g].loyalty;
            over = plat::rand_next() % 1000 < t;
        }
        if (over)
            Muhon_BushogIkou_Exec(house, new_house, g);
    }
}

// The group's record is switched first. Then its castles go to the new house with public order
// down 5, and its active generals follow, losing army leadership.
void Muhon_BushogIkou_Exec(int8_t house, int8_t new_house, int16_t group) {
    if (!Bushog_Check(group, "Muhon_BushogIkou_Exec"))
        return;
    Muhon_BushogKizoku_Henkou(house, new_house, group);
    for (siro& s : siro_table) {
        if (s.group != group)
            continue;
        s.house = new_house;
        Atai_Gensan(&s.public_order, 5);
    }
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.group != group || Busyo_IsKatudou(id) != 1)
            continue;
        b.house = new_house;
        b.army_leader = 0;
    }
}

void Muhon_BushogKizoku_Henkou(int8_t house, int8_t new_house, int16_t group) {
    if (!Bushog_Check(group, "Muhon_BushogKizoku_Henkou"))
        return;
    bushog& g = bushog_table[group];
    g.house = new_house;
    // A slot index at or above BUSHOG_HOUSE_SLOT_MAX means the group holds no slot for that house,
    // and the step is skipped.
    const uint8_t old_slot = BushogSlot_Get(group, house);
    if (old_slot < BUSHOG_HOUSE_SLOT_MAX) {
        bushog_kankei_daimyou& k = g.house_slots[old_slot];
        k.kind = 0;
        Atai_Gensan(&k.value1, 20);
        // The grudge fits its byte: it stops at 255.
        Atai_Kasan(&k.value2, 20, 255);
    }
    const uint8_t new_slot = BushogSlot_Get(group, new_house);
    if (new_slot < BUSHOG_HOUSE_SLOT_MAX) {
        bushog_kankei_daimyou& k = g.house_slots[new_slot];
        k.kind = BUSHOG_KANKEI_SERVED;
        k.value1 = 50;
        k.value2 = 0;
    }
    // Loyalty keeps 70 %, rounded down: 80 becomes 56.
    g.loyalty = static_cast<uint8_t>(g.loyalty * 70 / 100);
    Atai_Gensan(&g.loyalty_ceiling, 5);
}

void Muhon_SiroBunkatu_Exec(int8_t house, int8_t new_house, uint8_t ruined) {
    int16_t castles[SIRO_LIST_MAX];
    // When ruined, every direct castle goes; otherwise only the castles Muhon_SiroBunkatu_List
    // picks.
    int16_t n = ruined == 1 ? Daimyouk_TyokkatuSiroList_Make(house, castles, 0)
                            : Muhon_SiroBunkatu_List(house, new_house, castles);
    const int16_t main = daimyouk_table[house].main_castle;
    // The main castle is appended because Muhon_SiroBunrui_Set leaves it unclassed, so the split
    // never lists it. It is added only when valid and when the list has room.
    if (Siro_Id_Valid(main) && std::find(castles, castles + n, main) == castles + n && n < SIRO_LIST_MAX)
        castles[n++] = main;
    Muhon_SiroIkou_Exec(house, new_house, castles);
}

// Writes one class per castle into muhon_haiboku.siro_bunrui. The beaten house's castles other
// than the main one are MUHON_SIRO_MIKETTEI when the head holds them directly with no group, and
// MUHON_SIRO_NOKORI otherwise. The new house's castles are MUHON_SIRO_IKOU when its head holds
// them directly, and MUHON_SIRO_SINKE otherwise. Everything else, the main castle included, is
// MUHON_SIRO_KANKEI_NASI.
void Muhon_SiroBunrui_Set(int8_t house, int8_t new_house) {
    const int16_t head = daimyouk_table[house].head;
    const int16_t main = daimyouk_table[house].main_castle;
    const int16_t new_head = daimyouk_table[new_house].head;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        uint16_t v = MUHON_SIRO_KANKEI_NASI;
        if (s.house == house && c != main)
            v = s.lord == head && s.group == BUSHOG_NONE ? MUHON_SIRO_MIKETTEI : MUHON_SIRO_NOKORI;
        else if (s.house == new_house)
            v = s.lord == new_head && s.group == BUSHOG_NONE ? MUHON_SIRO_IKOU : MUHON_SIRO_SINKE;
        muhon_haiboku.siro_bunrui[c] = v;
    }
}

// Reads neighbours up to the first SIRO_NONE. A castle with only IKOU or SINKE neighbours becomes
// IKOU, and one with only NOKORI neighbours becomes ZANRYUU; both or neither leave it undecided.
// Neighbours already marked ZANRYUU count for no side.
uint16_t Muhon_SiroRinsetu_Hantei(int16_t castle) {
    bool new_side = false;
    bool old_side = false;
    for (const siro_rinsetu& r : siro_table[castle].rinsetu) {
        if (r.neighbour == SIRO_NONE)
            break;
        const uint16_t v = Bunrui(r.neighbour);
        new_side = new_side || v == MUHON_SIRO_IKOU || v == MUHON_SIRO_SINKE;
        old_side = old_side || v == MUHON_SIRO_NOKORI;
    }
    if (new_side && !old_side)
        return MUHON_SIRO_IKOU;
    if (old_side && !new_side)
        return MUHON_SIRO_ZANRYUU;
    return MUHON_SIRO_MIKETTEI;
}

// Sums Siro_Kati_Get per side over the province's castles, and undecided castles count for neither
// side. The new side must be strictly greater, so a tie such as 300 to 300 keeps the castles with
// ZANRYUU.
uint16_t Muhon_KuniKisuu_Hantei(int8_t province) {
    int64_t new_side = 0;
    int64_t old_side = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].province != province)
            continue;
        const uint16_t v = muhon_haiboku.siro_bunrui[c];
        if (v == MUHON_SIRO_IKOU || v == MUHON_SIRO_SINKE)
            new_side += Siro_Kati_Get(c);
        else if (v == MUHON_SIRO_NOKORI || v == MUHON_SIRO_ZANRYUU)
            old_side += Siro_Kati_Get(c);
    }
    return new_side > old_side ? MUHON_SIRO_IKOU : MUHON_SIRO_ZANRYUU;
}

int16_t Muhon_SiroBunkatu_List(int8_t house, int8_t new_house, siro_span castles) {
    // The span is cleared first, so the first SIRO_NONE after the listed castles ends the list for
    // Muhon_SiroIkou_Exec.
    std::fill(castles.begin(), castles.end(), SIRO_NONE);
    if (!Daimyouk_Check(house, "Muhon_SiroBunkatu_List") ||
        !Daimyouk_Check(new_house, "Muhon_SiroBunkatu_List"))
        return 0;
    Muhon_SiroBunrui_Set(house, new_house);
    uint16_t* bunrui = muhon_haiboku.siro_bunrui;
    bool undecided = false;
    // Castles are decided in place and in id order. A castle just set to MUHON_SIRO_IKOU already
    // counts as the new side for a higher-numbered neighbour checked later in this loop.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (bunrui[c] != MUHON_SIRO_MIKETTEI)
            continue;
        bunrui[c] = Muhon_SiroRinsetu_Hantei(c);
        undecided = undecided || bunrui[c] == MUHON_SIRO_MIKETTEI;
    }
    // Castles still undecided take their province's verdict. The province pass runs only when at
    // least one such castle remains.
    if (undecided) {
        for (int8_t p = 0; p < KUNI_MAX; ++p) {
            // The province's verdict is taken before any of its castles changes class.
            uint16_t verdict = kNone8;
            for (int16_t c = 0; c < SIRO_MAX; ++c) {
                if (siro_table[c].province != p || bunrui[c] != MUHON_SIRO_MIKETTEI)
                    continue;
                if (verdict == kNone8)
                    verdict = Muhon_KuniKisuu_Hantei(p);
                bunrui[c] = verdict;
            }
        }
    }
    // Only MUHON_SIRO_IKOU castles are listed, and these include castles the new head already held
    // directly.
    int16_t n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (bunrui[c] == MUHON_SIRO_IKOU)
            castles[n++] = c;
    }
    return n;
}

// Each listed castle, up to the first SIRO_NONE, becomes a direct castle of the new head; invalid
// ids are skipped.
void Muhon_SiroIkou_Exec(int8_t house, int8_t new_house, siro_view castles) {
    const int16_t head = daimyouk_table[new_house].head;
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (!Siro_Check(c, "Muhon_SiroIkou_Exec"))
            continue;
        siro& s = siro_table[c];
        s.lord = head;
        s.holder_code = STANDING_TOUSYU;
        s.house = new_house;
        s.group = BUSHOG_NONE;
        const uint8_t old = s.support;
        // Support keeps 70 %: 90 becomes 63. With former_countdown at 50, 90 > 50, so it becomes
        // 63 and former_house records the beaten house. A former_countdown of 90 or more stays as
        // it was.
        s.support = static_cast<uint8_t>(old * 70 / 100);
        Atai_Gensan(&s.public_order, 5);
        if (old > s.former_countdown) {
            s.former_countdown = s.support;
            s.former_house = house;
            s.former_group = BUSHOG_NONE;
        }
    }
}

// Runs after the castle split, so each serving castle already shows its new owner. Captains of
// BUSHOG_LORD groups were settled by Muhon_Negaeri_Exec and are skipped.
void Muhon_BusyoIkou_Exec(int8_t house, int8_t new_house) {
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (!Is_Captain(b, house) || Busyo_IsKatudou(id) != 1)
            continue;
        const int16_t group = Bushog_Id_Valid(b.group) ? b.group : BUSHOG_NONE;
        if (group != BUSHOG_NONE && bushog_table[group].state == BUSHOG_LORD)
            continue;
        const bool ours = Siro_Id_Valid(b.serving_castle) && siro_table[b.serving_castle].house == new_house;
        // A group leader goes over only with his castle. His group's record follows him, but not
        // the group's castles.
        if (group != BUSHOG_NONE && bushog_table[group].leader == id) {
            if (ours) {
                b.house = new_house;
                b.army_leader = 0;
                Muhon_BushogKizoku_Henkou(house, new_house, group);
            }
            continue;
        }
        if (group != BUSHOG_NONE) {
            const int16_t leader = bushog_table[group].leader;
            const int16_t leader_castle =
                Busho_Id_Valid(leader) ? busho_table[leader].serving_castle : SIRO_NONE;
            // A member serving apart from his leader is moved with Busyo_Idou and keeps his house.
            if (b.serving_castle != leader_castle) {
                Busyo_Idou(id);
                continue;
            }
        }
        // A captain without a group, or one serving beside his leader, joins the new house only if
        // his castle went over.
        if (ours) {
            b.house = new_house;
            b.army_leader = 0;
        }
    }
}

void Muhon_Kanrei_Ikou(int8_t house, int8_t new_house, uint8_t ruined) {
    // Finds the house's KANKEI_SYUSUJI partner; with none, nothing changes.
    const uint8_t d = Daimyouk_Kankei_Find(house, KANKEI_SYUSUJI);
    if (!Daimyouk_Id_Valid(d))
        return;
    const int8_t lord = static_cast<int8_t>(d);
    // When ruined the tie always passes; otherwise it passes at 50 %. The new house takes
    // KANKEI_SYUSUJI toward the partner, the partner takes KANKEI_MEISYU toward it, and the old
    // pair's cells are cleared.
    if (ruined != 1 && Kakuritu_Hantei(50) != 1)
        return;
    Cell(new_house, lord).kind = KANKEI_SYUSUJI;
    Cell(lord, new_house).kind = KANKEI_MEISYU;
    Cell(house, lord).kind = KANKEI_NASI;
    Cell(lord, house).kind = KANKEI_NASI;
}

bool Muhon_Keisyou_Exec(int8_t house, int8_t new_house, int16_t heir) {
    const int16_t castle = Muhon_Honjou_Select(house, heir);
    // Returns true (ruin) when no seat is found or the heir is invalid, and false once the heir is
    // seated.
    if (castle == SIRO_NONE || !Busho_Check(heir, "Muhon_Keisyou_Exec"))
        return true;
    for (int8_t x = 0; x < DAIMYOUK_MAX; ++x) {
        if (x == house || x == new_house || !Daimyouk_InPlay(x))
            continue;
        daimyouk_kankei& hx = Cell(house, x);
        daimyouk_kankei& xh = Cell(x, house);
        // DOUMEI becomes FUSEN, FUSEN becomes NASI, and JUUZOKU and SINJUU become NASI; other
        // kinds stay.
        int8_t kind = hx.kind;
        if (kind == KANKEI_DOUMEI)
            kind = KANKEI_FUSEN;
        else if (kind == KANKEI_FUSEN)
            kind = KANKEI_NASI;
        if (kind == KANKEI_JUUZOKU || kind == KANKEI_SINJUU)
            kind = KANKEI_NASI;
        const bool changes = kind != hx.kind;
        // The truce is halved, rounded up (5 becomes 3, 1 stays 1), and goodwill keeps 70 % (70
        // becomes 49). Both come from the house's cell and are written into both cells, replacing
        // x's own values. The kind is written only when it changed.
        const uint8_t truce = static_cast<uint8_t>((hx.truce + 1) / 2);
        const uint8_t value = static_cast<uint8_t>(hx.value * 70 / 100);
        for (daimyouk_kankei* cell : {&hx, &xh}) {
            if (changes)
                cell->kind = kind;
            cell->truce = truce;
            cell->value = value;
            Atai_Gensan(&cell->base_value, 5);
        }
    }
    daimyouk& h = daimyouk_table[house];
    const int16_t old_head = h.head;
    Atai_Gensan(&h.standing, 5);
    h.main_castle = castle;
    h.head = heir;
    // Daimyouk_Kasira_Saihaiti reads main_castle, so the seat must be set above. The heir's fields
    // are set afterwards, so his serving castle ends as SIRO_NONE even if the reassignment just
    // sent him to the seat.
    Daimyouk_Bushog2_Gensan(house, 20, 5);
    Daimyouk_Kasira_Saihaiti(house);
    busho& b = busho_table[heir];
    b.residence = castle;
    b.serving_castle = SIRO_NONE;
    b.mibun = MIBUN_TOUSYU;
    // Castles the old head held directly pass to the heir, and castles the heir already held
    // become STANDING_TOUSYU.
    for (siro& s : siro_table) {
        if (s.house != house)
            continue;
        if (s.lord == old_head && s.group == BUSHOG_NONE) {
            s.lord = heir;
            s.holder_code = STANDING_TOUSYU;
        } else if (s.lord == heir) {
            s.holder_code = STANDING_TOUSYU;
        }
    }
    // The heir's attached generals are copied into a list padded with BUSHO_NONE. When the first
    // entry is empty, this step is skipped.
    if (b.attached[0] != BUSHO_NONE) {
        int16_t list[BUSHO_LIST_MAX];
        std::fill(std::begin(list), std::end(list), BUSHO_NONE);
        std::copy(std::begin(b.attached), std::end(b.attached), list);
        BusyoList_Zaijou_Set(list);
    }
    return false;
}

int16_t Muhon_Honjou_Select(int8_t house, int16_t heir) {
    int16_t castles[SIRO_LIST_MAX];
    // The candidates are the house's direct castles, then the heir's own castles, capped at
    // SIRO_LIST_MAX. No candidate gives SIRO_NONE, and a single one is taken as it is.
    int16_t n = Daimyouk_TyokkatuSiroList_Make(house, castles, 0);
    if (Busho_Id_Valid(heir)) {
        int16_t own[SIRO_LIST_MAX];
        const int16_t m = Busyo_JousyuSiroList_Make(heir, own);
        for (int i = 0; i < m && n < SIRO_LIST_MAX; ++i)
            castles[n++] = own[i];
    }
    if (n == 0)
        return SIRO_NONE;
    if (n == 1)
        return castles[0];
    return Honjou_Kouho_Select(house, castles);
}

int16_t Honjou_Kouho_Select(int8_t house, siro_view castles) {
    using test_fn = int (*)(int8_t, int16_t);
    static constexpr test_fn kTests[] = {Siro_RinsetuZenJisiro_Check, Siro_RinsetuYuusei_Check,
                                         Siro_RinsetuAnzen_Check, Siro_RinsetuKahansuu_Check,
                                         Siro_RinsetuJisiro_Check};
    int16_t passed[SIRO_LIST_MAX];
    int n = 0;
    int test = 0;
    // The first test in kTests that passes any castle decides the candidates; later tests are not
    // tried.
    for (; test < static_cast<int>(std::size(kTests)) && n == 0; ++test) {
        for (int16_t c : castles) {
            if (c == SIRO_NONE)
                break;
            if (kTests[test](house, c) == 1)
                passed[n++] = c;
        }
    }
    // When every test fails, all castles become candidates.
    const bool fallback = n == 0;
    if (fallback) {
        for (int16_t c : castles) {
            if (c == SIRO_NONE)
                break;
            passed[n++] = c;
        }
    } else {
        // The loop steps test once past the passing test before it checks n, so this undoes that
        // step.
        --test;  // the test that found them
    }
    if (n == 0)
        return SIRO_NONE;
    if (n == 1)
        return passed[0];
    // The greatest key wins. The key is made of the level (max_level when the first test found the
    // candidates), then kind, then a draw from 0 to 999 in the fallback case or for test index 3
    // or 4. Without the draw, ties keep the earliest castle because the comparison is strict. For
    // example, castles at level 3 with kinds 2 and 1 give the kind-2 castle.
    const bool drawn = fallback || test >= 3;
    int16_t best = SIRO_NONE;
    int best_key[3] = {-1, -1, -1};
    for (int i = 0; i < n; ++i) {
        const siro& s = siro_table[passed[i]];
        const int key[3] = {!fallback && test == 0 ? s.max_level : s.level, s.kind,
                            drawn ? plat::rand_next() % 1000 : 0};
        if (std::lexicographical_compare(std::begin(best_key), std::end(best_key), std::begin(key),
                                         std::end(key))) {
            best = passed[i];
            std::copy(std::begin(key), std::end(key), best_key);
        }
    }
    return best;
}

void Daimyouk_Kasira_Saihaiti(int8_t house) {
    // Each active captain outside a BUSHOG_LORD group is sent to the main castle and freed from
    // yoriki ties, so the seat must be set before this is called.
    const int16_t main = daimyouk_table[house].main_castle;
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (!Is_Captain(b, house) || Busyo_IsKatudou(id) != 1)
            continue;
        if (Bushog_Id_Valid(b.group) && bushog_table[b.group].state == BUSHOG_LORD)
            continue;
        b.serving_castle = main;
        Busyo_Yoriki_Kaijo2(id);
    }
}

void Muhon_Metsubou_Exec(int8_t house, int8_t new_house) {
    daimyouk& h = daimyouk_table[house];
    // The house loses its seat and its standing drops by 2. Its money falls to a tenth, rounded
    // down: 4500 becomes 450.
    h.main_castle = SIRO_NONE;
    h.money /= 10;
    Atai_Gensan(&h.standing, 2);
    h.fall_count = kRestoreWait;
    for (daimyouk_kankei* cell : {&Cell(house, new_house), &Cell(new_house, house)}) {
        cell->kind = KANKEI_SYUKUTEKI;
        cell->truce = 0;
        cell->value = 0;
        cell->base_value = 0;
        cell->act_counter = kGrudge;
        cell->friendship = 0;
        cell->marriage = 0;
        cell->reserved9 = 0;
        cell->reserved10 = 0;
    }
    for (int8_t x = 0; x < DAIMYOUK_MAX; ++x) {
        if (x == house || x == new_house || !Daimyouk_InPlay(x))
            continue;
        // Hostility is judged on the house's cell alone. At war (KOUSEN) or sworn enemy keeps the
        // kind in both directions; otherwise both cells become NASI. Truce and friendship are
        // cleared either way.
        const bool hostile = Cell(house, x).kind == KANKEI_KOUSEN || Cell(house, x).kind == KANKEI_SYUKUTEKI;
        for (daimyouk_kankei* cell : {&Cell(house, x), &Cell(x, house)}) {
            if (!hostile)
                cell->kind = KANKEI_NASI;
            cell->truce = 0;
            cell->friendship = 0;
            cell->reserved9 = 0;
            cell->reserved10 = 0;
        }
    }
    const int16_t new_main = daimyouk_table[new_house].main_castle;
    // Every remaining active captain joins the new house at its main castle.
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (!Is_Captain(b, house) || Busyo_IsKatudou(id) != 1)
            continue;
        b.house = new_house;
        b.army_leader = 0;
        b.serving_castle = new_main;
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        Busyo_Yoriki_Kaijo2(id);
    }
    // Runs after the captain loop, so an heir who was just moved over as a captain ends
    // masterless. His wait is 5 plus 0 to 15, that is 5 to 20, and his experience rises by 10,
    // capped at 65535.
    for (int16_t heir : h.heirs) {
        if (heir == BUSHO_NONE || Busyo_IsKatudou(heir) != 1)
            continue;
        busho& b = busho_table[heir];
        b.house = DAIMYOUK_NONE;
        b.mibun = MIBUN_RONIN;
        b.residence = SIRO_NONE;
        b.serving_castle = SIRO_NONE;
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        Atai_Kasan_Word(&b.experience, 10, 65'535);
        b.absent = 1;
        b.wait_count = static_cast<uint8_t>(5 + plat::rand_next() % 16);
        Busyo_Yoriki_Kaijo2(heir);
    }
}
