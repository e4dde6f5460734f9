// The temple sect's planning, and the drop of target slots that no longer hold a valid target,
// which every phase end applies to every house.
#include "ai_plan/sikou_jiin.h"

#include <algorithm>

#include "ai_plan/sikou_senryaku.h"
#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/ryouchi_list.h"
#include "core/sikou_list_sagyou.h"
#include "core/siro.h"
#include "data/id_list.h"
#include "data/sikou_hyouka.h"
#include "data/sikou_rinsetu.h"
#include "platform/random.h"

namespace {

// Chooses the temple sect's target castles and their rally castles each turn, and clears target
// slots that no longer qualify. Sikou_Jiin_Keikaku opens slots by castle strength, gathers
// candidates in the shared scratch list kouho (castles of the listed hostile houses, or else of
// local clans), and lets Waku_Fill pick targets and rally points. It then marks exposed provinces
// and calls Sikou_SyuuketuSiro_Hojuu. Daimyouk_Mokuhyou_Seiri applies Sikou_Mokuhyou_Yuukou_Check
// to every house's slots. kJisya is the sect's house id.
constexpr int8_t kJisya = DAIMYOUK_JISYA;
constexpr uint32_t kWakuSenryoku = 1000000;  // castle strength that opens one more slot

// The castles the sect may aim at (600 cells; a list past that keeps its first 600).
constexpr auto& kouho = sikou_list_sagyou.jiin_kouho;
constexpr int32_t& kouho_n = sikou_list_sagyou.jiin_kouho_n;

void Kouho_Add(int16_t castle) {
    // Past SIRO_LIST_MAX the castle is dropped without notice.
    if (kouho_n < SIRO_LIST_MAX)
        kouho[kouho_n++] = castle;
}

// -1 marks an open slot and KEIKAKU_SLOT_CLOSED a closed one; neither names a castle.
bool Real(int16_t slot) {
    return slot != -1 && slot != KEIKAKU_SLOT_CLOSED;
}

// Picks a castle of the list for every open slot, then the castle each attacks from.
bool Waku_Fill(int n) {
    daimyouk_keikaku& k = daimyouk_table[kJisya].keikaku;
    // Each of the first n slots is overwritten by a pick, closed or not; the picker gets the whole
    // list, with -1 past kouho_n.
    for (int i = 0; i < n; ++i)
        k.target_castles[i] = Sikou_HyoukaSiro_Sentei2(kJisya, kouho);
    bool found = false;
    for (int i = 0; i < n; ++i) {
        const int16_t c = k.target_castles[i];
        if (!Real(c) || !Siro_Id_Valid(c))
            continue;
        int16_t own[SIRO_RINSETU_MAX];
        int m = 0;
        // The rally search starts from the sect's own castles linked to the target.
        for (const siro_rinsetu& link : siro_table[c].rinsetu)
            if (Siro_Id_Valid(link.neighbour) && siro_table[link.neighbour].house == kJisya)
                own[m++] = link.neighbour;
        k.rally_castles[i] = Sikou_RouteSiro_Sentei(kJisya, c, std::span<const int16_t>(own, m));
        if (k.rally_castles[i] == -1)
            k.rally_castles[i] = Sikou_SyuuketuSiro_Sentei(kJisya, c);
        // A target with no route castle and no gathering castle is dropped; found tells the caller
        // whether any slot kept one.
        if (k.rally_castles[i] == -1)
            k.target_castles[i] = -1;
        else
            found = true;
    }
    return found;
}

}  // namespace

void Sikou_Jiin_Keikaku() {
    daimyouk_keikaku& k = daimyouk_table[kJisya].keikaku;
    // One slot per 1,000,000 of strength, plus one, at most 5: strength 2,300,000 gives 3 slots, 0
    // and 1 closed and 2 open; at 5 all are open. Slots past n are left as they were.
    const int n = static_cast<int>(std::min<uint32_t>(Daimyouk_Siro_Senryoku(kJisya) / kWakuSenryoku + 1, 5));
    for (int i = 0; i < n; ++i)
        k.target_castles[i] = n == 5 || i == n - 1 ? int16_t{-1} : KEIKAKU_SLOT_CLOSED;
    uint8_t houses[DAIMYOUK_LIST_MAX];
    std::ranges::fill(houses, LIST8_AKI);
    // bloc_leader holds the bloc of each house, so a leader is added once per member house.
    for (int h = 0, m = 0; h < DAIMYOUK_MAX; ++h)
        if (k.bloc_leader[h] != KEIKAKU_HOUSE_NONE)
            houses[m++] = k.bloc_leader[h];
    Sikou_Rinsetu_Filter(kJisya, houses);
    std::ranges::fill(kouho, int16_t{-1});
    kouho_n = 0;
    bool found = false;
    if (houses[0] != LIST8_AKI) {
        for (int i = 0; i < DAIMYOUK_LIST_MAX && houses[i] != LIST8_AKI; ++i)
            for (int j = 0; j < RYOUCHI_RIKU_MAX && ryouchi_list.riku[j] != -1; ++j) {
                const int16_t c = ryouchi_list.riku[j];
                if (Siro_Id_Valid(c) && siro_table[c].house == static_cast<int8_t>(houses[i]))
                    Kouho_Add(c);
            }
        if (kouho_n != 0)
            found = Waku_Fill(n);
    }
    // kouho is not cleared here: candidates from the first pass stay ahead of the clans' castles.
    // The draw's result is discarded.
    if (!found && k.enclosed == 0) {
        plat::rand_next();
        for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
            if (bushog_table[g].state != BUSHOG_GOUZOKU)
                continue;
            for (int j = 0; j < RYOUCHI_RIKU_MAX && ryouchi_list.riku[j] != -1; ++j) {
                const int16_t c = ryouchi_list.riku[j];
                if (Siro_Id_Valid(c) && siro_table[c].house == -1 && siro_table[c].group == g)
                    Kouho_Add(c);
            }
        }
        if (kouho_n != 0)
            Waku_Fill(n);
    }
    if (houses[0] != LIST8_AKI)
        Sikou_Jiin_KuniMark_Set(houses);
    // Runs whether or not a target was found.
    Sikou_SyuuketuSiro_Hojuu(kJisya);
}

void Sikou_Jiin_KuniMark_Set(std::span<const uint8_t, 102> houses) {
    daimyouk_keikaku& k = daimyouk_table[kJisya].keikaku;
    bool hostile = false;
    // Stops at the first castle of ryouchi_list.riku held by a listed house.
    for (int j = 0; j < RYOUCHI_RIKU_MAX && ryouchi_list.riku[j] != -1 && !hostile; ++j) {
        const int16_t c = ryouchi_list.riku[j];
        hostile = Siro_Id_Valid(c) && siro_table[c].house != -1 &&
                  List8_Kensaku(houses.data(), siro_table[c].house, DAIMYOUK_LIST_MAX);
    }
    bool aimed = false;
    for (int16_t t : k.target_castles)
        aimed = aimed || (Real(t) && List_Kensaku(ryouchi_list.riku, t, RYOUCHI_RIKU_MAX));
    if (!hostile || !aimed)
        return;
    for (int i = 0; i < RYOUCHI_KUNI_MAX && ryouchi_list.siro_kuni[i] != -1; ++i) {
        const int16_t p = ryouchi_list.siro_kuni[i];
        // Only a 0 becomes 1; other values in exposed are left as set.
        if (Kuni_Id_Valid(p) && k.exposed[p] == 0)
            k.exposed[p] = 1;
    }
}

uint8_t Sikou_Mokuhyou_Yuukou_Check(int8_t house, int16_t castle) {
    if (!Daimyouk_Check(house, "Sikou_Mokuhyou_Yuukou_Check") ||
        !Siro_Check(castle, "Sikou_Mokuhyou_Yuukou_Check"))
        return 0;
    const int16_t lord = siro_table[castle].lord;
    // A castle with no valid lord counts as a target, as does one whose lord serves no valid
    // house.
    if (!Busho_Id_Valid(lord))
        return 1;
    const int8_t other = busho_table[lord].house;
    if (other == house)
        return 0;
    if (!Daimyouk_Id_Valid(other))
        return 1;
    const daimyouk_kankei& cell = daimyouk_table[house].kankei[other];
    // Any truce rules the target out before the relation is read; after that, no relation, open
    // war or sworn enmity qualifies.
    if (cell.truce != 0)
        return 0;
    return cell.kind == KANKEI_NASI || cell.kind == KANKEI_KOUSEN || cell.kind == KANKEI_SYUKUTEKI ? 1 : 0;
}

void Daimyouk_Mokuhyou_Seiri() {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        daimyouk_keikaku& k = daimyouk_table[h].keikaku;
        for (int s = 0; s < KEIKAKU_TARGET_SLOT_MAX; ++s) {
            const int16_t c = k.target_castles[s];
            // Empty and closed slots are skipped, so a closed slot stays closed.
            if (!Real(c))
                continue;
            if (!Siro_Id_Valid(c) || !Sikou_Mokuhyou_Yuukou_Check(static_cast<int8_t>(h), c)) {
                // The slot's rally castle is cleared with it.
                k.target_castles[s] = -1;
                k.rally_castles[s] = -1;
            }
        }
    }
}
