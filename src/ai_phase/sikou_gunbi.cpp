/*
 * Works out a computer house's armaments posture from its hostile-bloc map and from which of its
 * castles border those blocs, then runs its turn. The house's forces are put in order, its
 * holdings and candidate generals are listed, and guns are bought once firearms have arrived. The
 * posture's sub-decisions from gunbi_sisei_junban are then called in turn while the money share
 * lasts. The shared helpers here read and spend the house's planning shares, set the one-row
 * operand cells of siji_sagyou that the executors read, and save and restore the work records
 * around each sub-decision.
 */
#include "ai_phase/sikou_gunbi.h"

#include <algorithm>

#include "ai_phase/sikou_huon.h"
#include "ai_phase/sikou_husin.h"
#include "ai_phase/sikou_naiou.h"
#include "ai_phase/sikou_phase.h"
#include "ai_phase/sikou_teppou.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/ryouchi_list.h"
#include "core/siji_kouho.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/sikou_rinsetu.h"

namespace {

constexpr uint8_t kTeppouTouraiSumi = 1;  // the firearms byte once guns have reached the land

// The two relation kinds that count as war with the player's house when deciding on the notice.
bool Teki_In_Kankei(int8_t kind) {
    return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
}

}  // namespace

bool Sikou_TekiJinei_Check(int8_t house, int8_t other) {
    if (!Daimyouk_Id_Valid(house) || !Daimyouk_Id_Valid(other))
        return false;
    const auto& map = daimyouk_table[house].keikaku.bloc_leader;
    return std::ranges::find(map, static_cast<uint8_t>(other)) != std::end(map);
}

uint8_t Sikou_GunbiSisei_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_GunbiSisei_Get"))
        return GUNBI_SISEI_HEION;
    const daimyouk& d = daimyouk_table[house];
    const auto& map = d.keikaku.bloc_leader;
    // A map with no entries set means no hostile bloc, so the posture stays quiet without any
    // castle scan.
    if (std::ranges::all_of(map, [](uint8_t b) { return b == KEIKAKU_HOUSE_NONE; }))
        return GUNBI_SISEI_HEION;
    // True when any valid neighbour of the castle belongs to a house the bloc map names.
    const auto hostile_link = [house](int16_t castle) {
        for (const siro_rinsetu& link : siro_table[castle].rinsetu)
            if (Siro_Id_Valid(link.neighbour) &&
                Sikou_TekiJinei_Check(house, siro_table[link.neighbour].house))
                return true;
        return false;
    };
    uint8_t sisei = GUNBI_SISEI_HEION;
    bool borders = false;
    // Stops at the first castle of the house with a hostile neighbour, since one is enough.
    for (int16_t c = 0; c < SIRO_MAX && !borders; ++c)
        borders = siro_table[c].house == house && hostile_link(c);
    if (borders) {
        // Plan situations 0, 1 and 2 pick superior, balanced and inferior; any other value leaves
        // the posture quiet even while the house borders a hostile bloc.
        switch (d.keikaku.situation) {
            case 0:
                sisei = GUNBI_SISEI_YUUI;
                break;
            case 1:
                sisei = GUNBI_SISEI_KINKOU;
                break;
            case 2:
                sisei = GUNBI_SISEI_RESSEI;
                break;
            default:
                break;
        }
    }
    // This check runs last, so a hostile neighbour of the main castle overrides the situation's
    // posture: a house bordering while superior (1) becomes 4 when that border touches its main
    // castle.
    if (Siro_Id_Valid(d.main_castle) && hostile_link(d.main_castle))
        sisei = GUNBI_SISEI_HONJOU;
    return sisei;
}

void Sikou_Gunbi_Tuuti(int8_t /*house*/) {}

void Sikou_Gunbi_Main(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Gunbi_Main"))
        return;
    Daimyouk_Gun_Seiri(house);
    const uint8_t sisei = Sikou_GunbiSisei_Get(house);
    const int8_t player = sys_joutai.player_house;
    const bool player_valid = Daimyouk_Id_Valid(player);
    // The relation with the player's house is taken before any step runs, so the end of the turn
    // can tell whether this turn changed it.
    const daimyouk_kankei before = player_valid ? daimyouk_table[house].kankei[player] : daimyouk_kankei{};
    const bool firearms = sys.firearms == kTeppouTouraiSumi;
    // The house DAIMYOUK_JISYA skips the posture table and the holdings lists, and runs a fixed
    // set of steps with its own gun purchase.
    if (house != DAIMYOUK_JISYA) {
        Daimyouk_Ryouchi_List_Make(house);
        Daimyouk_Ryouchi_List_Update(house);
        Siji_Kouho_Make(house);
        if (firearms)
            Sikou_Teppou_Kounyuu(house);
        // Steps run only while there is money in the share, each one until the nullptr that ends
        // the posture's row.
        if (Gunbi_Kane_Get(house) > 0 && sisei < GUNBI_SISEI_MAX)
            for (const sikou_gunbi_step* step = gunbi_sisei_junban[sisei]; *step != nullptr; ++step)
                (*step)(house);
    } else {
        Siji_Kouho_Make(house);
        if (firearms)
            Sikou_Monto_Teppou(house);
        Sikou_Husin_Hyourou(house);
        Sikou_SiroBouryaku(house);
    }
    if (!player_valid || player == house)
        return;
    const daimyouk_kankei& now = daimyouk_table[house].kankei[player];
    // At war before: the notice goes out only if the act counter rose, for example from 3 to 4.
    // Not at war before: it goes out when the turn ends at war.
    if (Teki_In_Kankei(before.kind) ? now.act_counter > before.act_counter : Teki_In_Kankei(now.kind))
        Sikou_Gunbi_Tuuti(house);
}

bool Sikou_TimouBusyo_Ari(uint8_t threshold) {
    const int n = std::clamp<int>(siji_kouho.general_count, 0, BUSHO_MAX);
    for (int i = 0; i < n; ++i) {
        const int16_t g = siji_kouho.generals[i];
        if (Busho_Id_Valid(g) && Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g) >= threshold)
            return true;
    }
    return false;
}

void Sikou_Bouryaku_Kuni_Mark(int8_t /*house*/, uint8_t (&marks)[KUNI_MAX]) {
    uint8_t own[KUNI_MAX] = {};
    const auto mark = [&own](int16_t c) {
        if (Siro_Id_Valid(c) && Kuni_Id_Valid(siro_table[c].province))
            own[siro_table[c].province] = 1;
    };
    for (int i = 0; i < std::clamp<int>(ryouchi_list.siro_count, 0, RYOUCHI_SIRO_MAX); ++i)
        mark(ryouchi_list.siro[i]);
    for (int i = 0; i < std::clamp<int>(ryouchi_list.kaijou_count, 0, RYOUCHI_KAIJOU_MAX); ++i)
        mark(ryouchi_list.kaijou[i]);
    // Own provinces are copied first. The neighbour loop reads own, not marks, so marking reaches
    // one step out and does not spread from newly marked provinces.
    std::ranges::copy(own, marks);
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (own[p] == 0)
            continue;
        for (int8_t n : kuni_table[p].neighbours2)
            if (Kuni_Id_Valid(n))
                marks[n] = 1;
    }
}

uint32_t Sikou_Siro_Kati(int16_t castle) {
    if (!Siro_Check(castle, "Sikou_Siro_Kati"))
        return 0;
    const siro& s = siro_table[castle];
    // The sum is done in 32 bits unsigned. For example, kokudaka 2000, town 300 and mine 100 give
    // 2000 + 15 x 400 = 8000.
    const uint32_t town_mine = static_cast<uint32_t>(s.town) + static_cast<uint32_t>(s.mine);
    return static_cast<uint32_t>(s.kokudaka) + 15u * town_mine;
}

bool Sikou_Busyo_Genzon(int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const busho& b = busho_table[general];
    return b.appeared == 1 && b.dead == 0 && b.illness == 0 && b.absent == 0;
}

bool Sikou_Busyo_Jiyuu(int16_t general) {
    if (!Sikou_Busyo_Genzon(general))
        return false;
    const busho& b = busho_table[general];
    if (b.acted != 0 || b.attached_to != BUSHO_NONE || b.armament_value == 1)
        return false;
    // A general without a valid group counts as free.
    return !Bushog_Id_Valid(b.group) || bushog_table[b.group].state != BUSHOG_TOZAMA;
}

uint8_t Sikou_GunbiCp_Get(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.cp_armaments : 0;
}

uint32_t Sikou_GunbiKane_Get(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].keikaku.armaments_budget : 0;
}

void Sikou_Gunbi_Siharai(int8_t house, uint64_t money, int cp) {
    if (!Daimyouk_Id_Valid(house))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // The values are compared at 64 bits, so a charge above the share leaves 0 instead of
    // wrapping: a share of 300 less 500 gives 0.
    k.armaments_budget = k.armaments_budget > money ? static_cast<uint32_t>(k.armaments_budget - money) : 0;
    // The subtraction is done in int and floored at 0 before it is narrowed back to the byte.
    k.cp_armaments = static_cast<uint8_t>(std::max(0, k.cp_armaments - cp));
}

// Each setter makes its list one row long and selects that row, so the executor reads exactly this
// operand.
void Sikou_SentakuSiro_Set(int16_t castle) {
    siji_sagyou.castle_list[0] = castle;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
}

void Sikou_SentakuBusyo_Set(int16_t general) {
    siji_sagyou.busyo_list[0] = general;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
}

void Sikou_SentakuBusyo2_Set(int16_t general) {
    siji_sagyou.busyo_list2[0] = general;
    siji_sagyou.busyo_kazu2 = 1;
    siji_sagyou.chosen_row = 0;
}

void Sikou_TaisyouSiro_Set(int16_t castle) {
    siji_sagyou.castle_list2[0] = castle;
    siji_sagyou.castle_count2 = 1;
    siji_sagyou.chosen_castle2 = 0;
}

// The records are copied here and written back by the destructor, so a sub-decision that returns
// early still leaves them as the turn's start set them.
Sikou_Sagyou_Hozon::Sikou_Sagyou_Hozon()
    : sagyou_(siji_sagyou), work_(gamen_work), meirei_(sys_joutai.meirei_bangou) {}

Sikou_Sagyou_Hozon::~Sikou_Sagyou_Hozon() {
    siji_sagyou = sagyou_;
    gamen_work = work_;
    sys_joutai.meirei_bangou = meirei_;
}

Sikou_Siro_Busyo::Sikou_Siro_Busyo() {
    std::ranges::fill(head_, BUSHO_NONE);
    std::ranges::fill(next_, BUSHO_NONE);
    // Ids are walked from the highest down and each is pushed at the head of its castle's chain,
    // which leaves every chain in ascending id order: generals 7 and 3 at one castle give the
    // chain 3 then 7.
    for (int16_t g = BUSHO_MAX - 1; g >= 0; --g) {
        const int16_t c = Busyo_Siro_Get(g);
        if (!Siro_Id_Valid(c))
            continue;
        next_[g] = head_[c];
        head_[c] = g;
    }
}

void Sikou_KuniSiro_Range(int8_t province, int16_t* first, int16_t* end) {
    *first = 0;
    *end = 0;
    if (Kuni_Id_Valid(province))
        Kuni_SiroRange_Get(province, first, end);
    *first = std::clamp<int16_t>(*first, 0, SIRO_MAX);
    *end = std::clamp<int16_t>(*end, *first, SIRO_MAX);
}
