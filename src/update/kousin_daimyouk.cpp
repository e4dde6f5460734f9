// Step 15: the houses at the end of the update phase.
#include "update/kousin_daimyouk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "map/kuni_piece.h"
#include "platform/random.h"
#include "update/kyuujutu.h"
#include "update/player_kirikae.h"
#include "update_rules/daimyouk_kaku.h"
#include "update_rules/daimyouk_kousin.h"
#include "update_rules/daimyouk_syuusi.h"

namespace {

// Fill value for the slots of the ruined-house list that no house uses.
constexpr uint8_t kNone8 = 255;
constexpr uint8_t kCpMax = 255;
// Added to the command points of every house except the player's.
constexpr double kCpComputerBonus = 6;
// The guard pool is never raised past this cap.
constexpr uint32_t kGuardPoolMax = 99'999;
// The guard troops a house keeps: 50 for every 10,000 of its head's castle worth.
constexpr uint64_t kGuardPerWorth = 50;
constexpr uint64_t kGuardWorthUnit = 10'000;

// Message kinds of the step.
constexpr int kMesEnjo = 1;
constexpr int kMesEnjoNasi = 2;
constexpr int kMesMetubou = 3;
constexpr int kMesKaku = 4;

// Indexed by rank. Daimyouk_Kaku_Name returns an empty string past the last entry.
constexpr const char* kKakuNames[] = {"地頭", "国人", "守護代", "守護", "戦国大名", "覇者", "天下人"};

// Holds the player's rank from before the update. Being shared across frames lets every frame
// compare it with the new rank.
uint8_t& kaku_mae = daimyouk_kaku_mae;

// Sub-step 0: relation countdowns and marriage chances.
uint8_t Daimyouk_Step_Kankei() {
    Daimyouk_KankeiCount_Kousin();
    Daimyouk_KonninKazu_Hendou();
    return 1;
}

// Sub-step 1: ranks; a change of the player's rank is told, and its pictures loaded.
uint8_t Kaku_Mes(int /*index*/, uint8_t /*answer*/, uint8_t first) {
    return Kousin_Daimyouk_Mes(kMesKaku, sys_joutai.player_house, first);
}
// On preparation, the rank before the update is saved, every house's rank is updated, and only the
// player's house is queued, and only if its rank changed. With no valid player, the saved rank is
// 0 and nothing is queued. After the message, s.apply calls Player_Daimyouk_Kirikae for the
// player's house.
uint8_t Daimyouk_Step_Kaku() {
    kousin_jiken_rec& j = daimyouk_jiken;
    const int8_t player = sys_joutai.player_house;
    const bool has_player = Daimyouk_Id_Valid(player);
    if (Kousin_Jiken_Junbi()) {
        kaku_mae = has_player ? daimyouk_table[player].rank : 0;
        Daimyouk_Kaku_Kousin();
        j.count = 0;
        if (has_player && daimyouk_table[player].rank != kaku_mae)
            Kousin_Jiken_Tuika(j, player);
    }
    kousin_show s;
    // Jingle 13 plays for a rise and 12 for any other change, including a fall.
    s.jingle = has_player && daimyouk_table[player].rank > kaku_mae ? 13 : 12;
    s.highlight = [](int) {
        map_gamen.highlight_count = static_cast<int8_t>(Map_KuniList_Make(0, sys_joutai.player_house, 1));
        Map_KuniHighlight_Draw();
    };
    s.message = Kaku_Mes;
    s.apply = [](int, uint8_t) { Player_Daimyouk_Kirikae(sys_joutai.player_house); };
    return Kousin_Jiken_Show(j, s);
}

// Sub-step 2: income and expenses.
uint8_t Daimyouk_Step_Syuusi() {
    // Income is applied before expenses.
    Daimyouk_Syuusi_Kousin();
    Daimyouk_Sisyutu_Kousin();
    return 1;
}

// Sub-step 4: the shown kokudaka.
uint8_t Daimyouk_Step_Kokudaka() {
    Daimyouk_HyoujiKokudaka_Set();
    return 1;
}

// Sub-step 5: ruined houses, each announced, the player's own too.
uint8_t Daimyouk_Step_Metubou() {
    kousin_jiken_rec& j = daimyouk_jiken;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // Daimyouk_Metubou_List both decides and applies each ruin, so houses are already ruined
        // before their messages are shown.
        const int n = Daimyouk_Metubou_List(j.houses);
        for (int i = 0; i < n; ++i)
            Kousin_Jiken_Tuika(j, j.houses[i]);
    }
    kousin_show s;
    // Uses the ruined house's main castle, which Daimyouk_Metubou_Syori leaves as it was; -1 when
    // house or castle is invalid.
    s.province = [](int index) -> int {
        const int8_t house = static_cast<int8_t>(daimyouk_jiken.list[index]);
        if (!Daimyouk_Id_Valid(house))
            return -1;
        const int16_t castle = daimyouk_table[house].main_castle;
        return Siro_Id_Valid(castle) ? Siro_Kuni_Get(castle) : -1;
    };
    s.message = [](int index, uint8_t, uint8_t first) {
        return Kousin_Daimyouk_Mes(kMesMetubou, daimyouk_jiken.list[index], first);
    };
    return Kousin_Jiken_Show(j, s);
}

// Sub-step 6: command points and guard troops of the coming turn.
uint8_t Daimyouk_Step_Gunzei() {
    // Only houses in play are updated. Command points are set before the guard troops, for each
    // house in turn.
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        Daimyouk_CP_Set(house);
        Daimyouk_Gunzei_Kousin(house);
    }
    return 1;
}

}  // namespace

uint8_t Kousin_Daimyouk_Main() {
    // Kyuujutu_Step is sub-step 3, between income and the shown kokudaka.
    static constexpr kousin_sub_step kSteps[] = {
        Daimyouk_Step_Kankei,   Daimyouk_Step_Kaku,    Daimyouk_Step_Syuusi, Kyuujutu_Step,
        Daimyouk_Step_Kokudaka, Daimyouk_Step_Metubou, Daimyouk_Step_Gunzei,
    };
    return Kousin_Jiken_Main(daimyouk_jiken, kSteps);
}

const char* Daimyouk_Kaku_Name(uint8_t rank) {
    return rank < std::size(kKakuNames) ? kKakuNames[rank] : "";
}

// An invalid id or an unknown kind formats nothing and returns Kousin_Mes_Fusei().
uint8_t Kousin_Daimyouk_Mes(int kind, int16_t id, uint8_t first) {
    switch (kind) {
        case kMesEnjo:
        case kMesEnjoNasi: {
            if (!Busho_Id_Valid(id))
                return Kousin_Mes_Fusei();
            const kousin_mes_namae name = Kousin_Mes_Namae(NAMAE_BUSHO, id);
            if (kind == kMesEnjo)
                Kousin_Mes_Format("援助を与えました　%sの軍勢は、今年も活躍してくれる事でしょう", name.text);
            else
                Kousin_Mes_Format("援助を与えませんでした　%sの軍勢は、今年は戦力にならぬかもしれません",
                                  name.text);
            break;
        }
        case kMesMetubou:
            if (!Daimyouk_Id_Valid(id))
                return Kousin_Mes_Fusei();
            Kousin_Mes_Format("%s家が滅亡しました", Kousin_Mes_Namae(NAMAE_DAIMYOUK, id).text);
            break;
        case kMesKaku:
            if (!Daimyouk_Id_Valid(id))
                return Kousin_Mes_Fusei();
            Kousin_Mes_Format("%s家は、%sになりました", Kousin_Mes_Namae(NAMAE_DAIMYOUK, id).text,
                              Daimyouk_Kaku_Name(daimyouk_table[id].rank));
            break;
        default:
            return Kousin_Mes_Fusei();
    }
    return Kousin_Mes_Disp(daimyouk_jiken.timer, first, Kousin_Mes_Jikan());
}

// Houses already marked extinct are skipped, so a house is listed and ruined at most once. It is
// marked extinct before Daimyouk_Metubou_Syori runs. The returned count is the number of leading
// slots in use; the rest stay kNone8.
int Daimyouk_Metubou_List(std::span<uint8_t, DAIMYOUK_MAX> list) {
    std::fill(list.begin(), list.end(), kNone8);
    int n = 0;
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (daimyouk_table[house].extinct == 1 || Daimyouk_Metubou_Hantei(house) != 1)
            continue;
        list[n++] = static_cast<uint8_t>(house);
        daimyouk_table[house].extinct = 1;
        Daimyouk_Metubou_Syori(house);
    }
    return n;
}

// Frees every castle of the house, marks its active generals absent, returns its groups to unused,
// and clears its relations both ways with every house that is not extinct.
void Daimyouk_Metubou_Syori(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Metubou_Syori"))
        return;
    Daimyouk_Bushog3_Kaihou(house);
    for (siro& s : siro_table) {
        if (s.house != house)
            continue;
        s.house = DAIMYOUK_NONE;
        s.group = BUSHOG_NONE;
        s.lord = BUSHO_NONE;
        s.holder_code = -1;
    }
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.house != house || Busyo_IsKatudou(id) != 1)
            continue;
        // His house stays: a restoration calls back the absent generals of the house.
        b.residence = SIRO_NONE;
        b.serving_castle = SIRO_NONE;
        b.stationed_castle = SIRO_NONE;
        b.stationed = 0;
        b.army_leader = 0;
        b.absent = 1;
    }
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        bushog& group = bushog_table[g];
        if (group.house != house)
            continue;
        const uint8_t slot = BushogSlot_Get(g, house);
        // The group's house slot is cleared only when BushogSlot_Get returns an index inside the
        // slot array.
        if (slot < BUSHOG_HOUSE_SLOT_MAX)
            group.house_slots[slot].kind = 0;
        group.house = DAIMYOUK_NONE;
        group.main_castle = SIRO_NONE;
        group.state = BUSHOG_UNUSED;
    }
    for (int other = 0; other < DAIMYOUK_MAX; ++other) {
        if (other == house || daimyouk_table[other].extinct == 1)
            continue;
        for (daimyouk_kankei* cell :
             {&daimyouk_table[house].kankei[other], &daimyouk_table[other].kankei[house]}) {
            cell->kind = KANKEI_NASI;
            cell->truce = 0;
            cell->value = 0;
            cell->base_value = 0;
            cell->act_counter = 0;
            cell->friendship = 0;
            cell->marriage = 0;
            cell->reserved10 = 0;
        }
    }
}

// New points are half the old points, plus the head's politics effect over 10, plus twice the
// rank, plus 6 for any house but the player's; the result is truncated and capped at 255. Example:
// old 20, politics 70, rank 3 gives 10 + 7 + 6 = 23 for the player and 29 for a computer house.
void Daimyouk_CP_Set(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_CP_Set"))
        return;
    daimyouk& h = daimyouk_table[house];
    const double politics = Busho_Id_Valid(h.head) ? Busyo_Nouryoku_Kouka(h.head, NOURYOKU2_SEIJI) : 0;
    double cp = h.keikaku.command_points / 2.0 + politics / 10.0 + 2.0 * h.rank;
    if (house != sys_joutai.player_house)
        cp += kCpComputerBonus;
    h.keikaku.command_points = static_cast<uint8_t>(std::min(std::trunc(cp), static_cast<double>(kCpMax)));
}

// The pool's ceiling is 50 per 10,000 of the head's castle worth, and each turn adds a tenth of
// that ceiling. Example: worth 1,000,000 gives a ceiling of 5,000 and an addition of 500. Quality
// is the troop-weighted mean: 3,000 troops at 60 plus 500 at 80 gives 220,000 / 3,500 = 62.
void Daimyouk_Gunzei_Kousin(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Gunzei_Kousin"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    const int16_t head = daimyouk_table[house].head;
    const uint64_t worth = Busho_Id_Valid(head) ? Siro_Atai84Goukei_Calc(SYUUKEI_JOUSYU, head) : 0;
    const uint64_t max = worth * kGuardPerWorth / kGuardWorthUnit;
    k.guard_pool_max = static_cast<uint32_t>(std::min<uint64_t>(max, UINT32_MAX));
    const uint64_t old_pool = k.guard_pool;
    uint64_t added = max / 10;
    // A pool already at or above the ceiling, for example after the ceiling fell, gains nothing
    // but is not reduced.
    if (old_pool >= max)
        added = 0;
    else if (old_pool + added > max)
        added = max - old_pool;
    // What the pool's cap leaves no room for is not added, nor mixed into the quality.
    if (old_pool + added > kGuardPoolMax)
        added = old_pool >= kGuardPoolMax ? 0 : kGuardPoolMax - old_pool;
    const uint64_t pool = old_pool + added;
    k.guard_pool = static_cast<uint32_t>(std::min<uint64_t>(pool, kGuardPoolMax));
    // An empty pool has no troops to mix: its quality stays.
    if (pool == 0)
        return;
    const int16_t castle = daimyouk_table[house].main_castle;
    // Fresh troops take the recruit quality of the main castle's province. Without a valid castle
    // and province they take the old quality, so the mix leaves the quality as it was.
    const uint64_t fresh = Siro_Id_Valid(castle) && Kuni_Id_Valid(siro_table[castle].province)
                               ? kuni_table[siro_table[castle].province].recruit_quality
                               : k.guard_quality;
    k.guard_quality =
        static_cast<uint8_t>(std::min<uint64_t>((old_pool * k.guard_quality + added * fresh) / pool, 255));
}
