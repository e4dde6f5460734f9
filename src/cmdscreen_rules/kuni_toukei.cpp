// The statistics of the top bar and the houses' kokudaka.
#include "cmdscreen_rules/kuni_toukei.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "update_rules/daimyouk_syuusi.h"
#include "update_rules/kuni_sihai.h"

namespace {

// The choice list of the new game holds twelve houses.
constexpr int kChoiceMax = static_cast<int>(sizeof gamen_kirikae.choice_house);
// Houses 100 and 101 are never offered for play.
constexpr int kChoiceHouseEnd = 100;

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Koku to the nearest 10,000, half up, in units of 10,000.
int64_t Man_Koku(uint64_t koku) {
    return static_cast<int64_t>((koku + 5000) / 10000);
}

// A general of the house: active and of the house by his own house byte.
bool Jike_Busyo(const busho& b, int8_t house) {
    return b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.house == house;
}

// With the house: his own house, or (having none) a group of state 1 to 3 of the house, and in
// both cases serving the house.
bool Busyo_Jike_Check(int16_t general, int8_t house) {
    const busho& b = busho_table[general];
    bool with = b.house == house;
    if (!with && b.house == DAIMYOUK_NONE && Bushog_Id_Valid(b.group)) {
        const bushog& g = bushog_table[b.group];
        with = g.state >= 1 && g.state <= 3 && g.house == house;
    }
    return with && Busyo_SyozokuDaimyou_Get(general) == house;
}

bool Siro_In(int16_t castle, int16_t first, int16_t end) {
    return castle >= first && castle < end;
}

}  // namespace

int Kuni_Jouhou_Keisan() {
    const int8_t h = sys_joutai.player_house;
    if (sys_joutai.acting_house != h || !Daimyouk_Id_Valid(h))
        return 1;
    const int8_t p = static_cast<int8_t>(map_gamen.current_province);
    if (!Kuni_Check(p, "Kuni_Jouhou_Keisan"))
        return 1;
    Kuni_Toukei_Calc(h, p);
    Daimyouk_Kokudaka_Set(h);
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(p, &first, &end);
    int castles = 0;
    for (int16_t c = first; c < end; ++c) {
        if (siro_table[c].house == h)
            ++castles;
    }
    kuni_jouhou.castles = static_cast<int8_t>(std::min(castles, 127));
    int others = 0;
    int here = 0;
    int64_t here_soldiers = 0;
    int all = 0;
    int64_t all_soldiers = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.appeared != 1 || b.dead != 0 || b.absent != 0)
            continue;
        const bool in_province = Siro_In(Busyo_Siro_Get(g), first, end);
        if (in_province && !Busyo_Jike_Check(g, h))
            ++others;
        if (!Jike_Busyo(b, h))
            continue;
        ++all;
        all_soldiers += b.soldiers;
        if (in_province) {
            ++here;
            here_soldiers += b.soldiers;
        }
    }
    kuni_jouhou.other_generals = static_cast<int16_t>(others);
    kuni_jouhou.house_generals = static_cast<int16_t>(all);
    kuni_jouhou.house_soldiers = Clamp32(all_soldiers);
    int provinces = 0;
    for (const kuni& k : kuni_table) {
        if (k.dominant_house == h)
            ++provinces;
    }
    kuni_jouhou.provinces = static_cast<int8_t>(provinces);
    kuni_jouhou.generals = static_cast<int16_t>(here);
    kuni_jouhou.soldiers = Clamp32(here_soldiers);
    return 1;
}

void Kuni_Jouhou_PlayerCalc(int8_t province) {
    const int8_t acting = sys_joutai.acting_house;
    const uint8_t shown = map_gamen.current_province;
    sys_joutai.acting_house = sys_joutai.player_house;
    map_gamen.current_province = static_cast<uint8_t>(province);
    Kuni_Jouhou_Keisan();
    sys_joutai.acting_house = acting;
    map_gamen.current_province = shown;
}

void Kuni_Toukei_Calc(int8_t house, int8_t province) {
    if (!Kuni_Check(province, "Kuni_Toukei_Calc"))
        return;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    uint64_t total = 0;
    uint64_t own = 0;
    int64_t town = 0;
    int64_t support = 0;
    int own_castles = 0;
    for (int16_t c = first; c < end; ++c) {
        const siro& s = siro_table[c];
        // A negative kokudaka in a damaged record counts as none rather than wrapping the sums.
        const uint64_t koku = s.kokudaka > 0 ? static_cast<uint64_t>(s.kokudaka) : 0;
        total += koku;
        support += s.support;
        if (s.house == house) {
            own += koku;
            town += s.town;
            ++own_castles;
        }
    }
    kuni_jouhou.revenue = Clamp32(Daimyouk_Syuunyuu_Keisan(house));
    kuni_jouhou.kokudaka = Clamp32(Man_Koku(own) * 10000);
    Kuni_Sihai_Saikeisan();
    kuni_jouhou.dominant_house = kuni_table[province].dominant_house;
    kuni_jouhou.share = static_cast<int8_t>(total == 0 ? 0 : own * 100 / total);
    kuni_jouhou.town = Clamp32(town);
    const int count = end - first;
    kuni_jouhou.support = static_cast<int16_t>(support / (count == 0 ? 1 : count));
    kuni_jouhou.castles = static_cast<int8_t>(std::min(own_castles, 127));
}

void Daimyouk_Kokudaka_Set(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Kokudaka_Set"))
        return;
    daimyouk_table[house].kokudaka_shown =
        Clamp32(Man_Koku(Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, house)));
}

uint8_t Daimyouk_Kokudaka_Juni(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Kokudaka_Juni"))
        return 0;
    const auto own = static_cast<uint32_t>(daimyouk_table[house].kokudaka_shown);
    int rank = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (h == house)
            continue;
        const auto other = static_cast<uint32_t>(daimyouk_table[h].kokudaka_shown);
        if (other > own || (other == own && h < house))
            ++rank;
    }
    return static_cast<uint8_t>(rank);
}

void Kuni_Daimyouk_List_Make(int8_t province) {
    gamen_kirikae.choice_count = 0;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    for (int h = 0; h < kChoiceHouseEnd; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct == 1 || !Siro_In(d.main_castle, first, end))
            continue;
        // The list holds twelve: a province with more such houses offers the first twelve.
        if (gamen_kirikae.choice_count >= kChoiceMax)
            break;
        gamen_kirikae.choice_house[gamen_kirikae.choice_count] = static_cast<int8_t>(h);
        sys_joutai.player_house = static_cast<int8_t>(h);
        sys_joutai.acting_house = static_cast<int8_t>(h);
        Kuni_Jouhou_Keisan();
        sys_joutai.player_house = DAIMYOUK_NONE;
        sys_joutai.acting_house = DAIMYOUK_NONE;
        ++gamen_kirikae.choice_count;
    }
    gamen_kirikae.choice_top = 0;
    gamen_kirikae.choice_row = -1;
}

void Gamen_Syuuryou_Request() {
    if (sys_joutai.meirei_bangou == 6 || sys_joutai.meirei_bangou == 7) {
        sys_joutai.scene = SCENE_ENDING;
        sys_joutai.meirei_bangou = 4;
        gamen_kirikae.target_code = KIRIKAE_TITLEPAGE;
    } else {
        gamen_kirikae.target_code = KIRIKAE_KOUSIN;
    }
    gamen_kirikae.pending = 1;
}
