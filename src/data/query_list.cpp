// Single lookups, tests, heirs and relations of the query layer.
#include "data/query_list.h"

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_internal.h"
#include "data/scenario_load.h"
#include "data/sort_pick.h"

// ---- Single lookups ----

int8_t Siro_Kuni_Get(int16_t castle) {
    // An id that fails the check gives province 0, where Daimyouk_HonjouKuni_Get gives -1.
    if (!Siro_Check(castle, "Siro_Kuni_Get"))
        return 0;
    return siro_table[castle].province;
}

int8_t Daimyouk_HonjouKuni_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_HonjouKuni_Get"))
        return -1;
    const int16_t main = daimyouk_table[house].main_castle;
    if (!Siro_Set_Check(main, "Daimyouk_HonjouKuni_Get"))
        return -1;
    return siro_table[main].province;
}

int32_t Siro_Kokudaka_Get(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Kokudaka_Get"))
        return 0;
    return siro_table[castle].kokudaka;
}

int16_t Siro_Tousyu_Get(int16_t castle) {
    // The head of the house that owns the castle. The answer is -1 when the castle or its house
    // fails its check.
    if (!Siro_Check(castle, "Siro_Tousyu_Get"))
        return -1;
    const int8_t house = siro_table[castle].house;
    if (!Daimyouk_Set_Check(house, "Siro_Tousyu_Get"))
        return -1;
    return daimyouk_table[house].head;
}

int16_t Busyo_Genzaiti_Raw(int16_t general) {
    if (!Busho_Check(general, "Busyo_Genzaiti_Get"))
        return -1;
    const busho& b = busho_table[general];
    int16_t castle;
    // The order of choice is fixed: the stationed castle when stationed is non-zero, then the
    // residence, then the serving castle. The chosen castle is returned only if it passes
    // Siro_Set_Check.
    if (b.stationed != 0)
        castle = b.stationed_castle;
    else if (b.residence != -1)
        castle = b.residence;
    else
        castle = b.serving_castle;
    return Siro_Set_Check(castle, "Busyo_Genzaiti_Get") ? castle : int16_t{-1};
}

int16_t Busyo_Genzaiti_Get(int16_t general) {
    // A general who stands nowhere is answered with castle 0, as the game has always done; the
    // query layer's own lists ask Busyo_Genzaiti_Raw so that he is not counted at castle 0.
    const int16_t castle = Busyo_Genzaiti_Raw(general);
    return castle == -1 ? GENZAITI_NASI_SIRO : castle;
}

// Both outputs are zeroed first, so every failure leaves the empty range 0..0. The range is
// half-open.
void Kuni_SiroRange_Get(int8_t province, int16_t* first, int16_t* end) {
    *first = 0;
    *end = 0;
    if (!Kuni_Check(province, "Kuni_SiroRange_Get"))
        return;
    const int16_t f = kuni_siro_range[province].first;
    const int16_t e = kuni_siro_range[province].end;
    // Missing map tables leave the range at -1: the province then has no castles.
    if (f == -1 && e == -1)
        return;
    // A broken range is traced and left empty. Example: first 10 and end 8 fails e < f, giving
    // 0..0.
    if (f < 0 || e < f || e > SIRO_MAX) {
        Debug_Trace_Out("Kuni_SiroRange_Get", province, f);
        return;
    }
    *first = f;
    *end = e;
}

namespace {

void Tihou_Range(const tihou_kuni_range* table, uint8_t region, int8_t* first, int8_t* end,
                 const char* where) {
    *first = 0;
    *end = 0;
    // A region at or past TIHOU_MAX is traced and gives 0..0. The table values are narrowed to
    // int8_t.
    if (region >= TIHOU_MAX) {
        Debug_Trace_Out(where, region, 0);
        return;
    }
    *first = static_cast<int8_t>(table[region].first);
    *end = static_cast<int8_t>(table[region].end);
}

}  // namespace

void Tihou_KuniRange_Get(uint8_t region, int8_t* first, int8_t* end) {
    Tihou_Range(TIHOU_KUNI_RANGE1, region, first, end, "Tihou_KuniRange_Get");
}

void Tihou_KuniRange_Get2(uint8_t region, int8_t* first, int8_t* end) {
    Tihou_Range(TIHOU_KUNI_RANGE2, region, first, end, "Tihou_KuniRange_Get2");
}

void Tihou_SiroRange_Get(uint8_t region, uint8_t division, int16_t* first, int16_t* end) {
    int8_t kuni_first = 0;
    int8_t kuni_end = 0;
    if (division == 1)
        Tihou_KuniRange_Get(region, &kuni_first, &kuni_end);
    else if (division == 2)
        Tihou_KuniRange_Get2(region, &kuni_first, &kuni_end);
    // From the first castle of the region's first province to the end castle of its last; a
    // province without castles adds none, and an empty region (全国 of division 1, or another
    // division) gives an empty range.
    *first = 0;
    *end = 0;
    bool found = false;
    // This assumes the provinces' castle ranges lie in ascending order, end to end. Example:
    // provinces with 10..14, then none, then 14..20 give 10..20.
    for (int8_t p = kuni_first; p < kuni_end; ++p) {
        int16_t f;
        int16_t e;
        Kuni_SiroRange_Get(p, &f, &e);
        if (f == e)
            continue;
        if (!found)
            *first = f;
        *end = e;
        found = true;
    }
}

uint8_t Daimyouk_HonjouTibouMax_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_HonjouTibouMax_Get"))
        return 0;
    const int16_t main = daimyouk_table[house].main_castle;
    if (!Siro_Set_Check(main, "Daimyouk_HonjouTibouMax_Get"))
        return 0;
    int16_t list[BUSHO_LIST_MAX];
    // With no general at the main castle, the answer is 0 without ranking. Otherwise the answer is
    // the highest effective strategy among them.
    if (Siro_BusyoList_Make(main, list) == 0)
        return 0;
    const int16_t best = Sort_Pick(list, BUSHO_LIST_MAX, true,
                                   [](int16_t g) { return Busyo_Nouryoku_Kouka(g, NOURYOKU2_TIBOU); });
    return Busho_Id_Valid(best) ? Busyo_Nouryoku_Kouka(best, NOURYOKU2_TIBOU) : 0;
}

// ---- Tests ----

int Busyo_TozamaSyozoku_Check(int16_t general) {
    // An invalid id gives 0. Otherwise the answer is 1 for a member of an outside vassal group, or
    // when Busyo_GaibuSiro_Check gives exactly 1.
    if (!Busho_Check(general, "Busyo_TozamaSyozoku_Check"))
        return 0;
    const int16_t group = busho_table[general].group;
    if (Bushog_Set_Check(group, "Busyo_TozamaSyozoku_Check") && bushog_table[group].state == BUSHOG_TOZAMA)
        return 1;
    return Busyo_GaibuSiro_Check(general) == 1;
}

int Siro_Tozama_Check(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Tozama_Check"))
        return 0;
    const int16_t group = siro_table[castle].group;
    // Gives 1 only when the castle's group passes Bushog_Set_Check and is in the outside vassal
    // state.
    return Bushog_Set_Check(group, "Siro_Tozama_Check") && bushog_table[group].state == BUSHOG_TOZAMA;
}

bool Daimyouk_InPlay(int8_t house) {
    // A house is in play when its id is valid, it is not extinct, and it is absent from
    // siro_nasi_list. That list is read up to its first LIST8_AKI, each byte taken as an int8_t
    // house.
    if (!Daimyouk_Id_Valid(house) || daimyouk_table[house].extinct == 1)
        return false;
    for (uint8_t h : kousin_sinkou.siro_nasi_list) {
        if (h == LIST8_AKI)
            break;
        if (static_cast<int8_t>(h) == house)
            return false;
    }
    return true;
}

int Daimyouk_Taisyougai_Check(int8_t house, const char* text) {
    // Returns 1, after a debug message, when the house is not in play, and 0 when it is.
    if (Daimyouk_InPlay(house))
        return 0;
    Debug_Mes_Out(text);
    return 1;
}

int Siro_Honjou_Check(int16_t castle, int kind) {
    // Castle -1 never matches. HONJOU_DAIMYOUK looks only at houses in play. A state from
    // BUSHOG_LORD to BUSHOG_GOUZOKU looks only at groups in exactly that state. HONJOU_DOTIRA_DEMO
    // looks at both, accepting any state in that range. Any other kind gives 0. Groups whose free
    // field is 1 are skipped.
    if (castle == -1)
        return 0;
    const bool houses = kind == HONJOU_DAIMYOUK || kind == HONJOU_DOTIRA_DEMO;
    const bool groups = (kind >= BUSHOG_LORD && kind <= BUSHOG_GOUZOKU) || kind == HONJOU_DOTIRA_DEMO;
    if (houses) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (Daimyouk_InPlay(static_cast<int8_t>(h)) && daimyouk_table[h].main_castle == castle)
                return 1;
        }
    }
    if (groups) {
        for (const bushog& g : bushog_table) {
            if (g.free == 1 || g.main_castle != castle)
                continue;
            const bool state_ok = kind == HONJOU_DOTIRA_DEMO
                                      ? g.state >= BUSHOG_LORD && g.state <= BUSHOG_GOUZOKU
                                      : g.state == kind;
            if (state_ok)
                return 1;
        }
    }
    return 0;
}

int Slot_Siyou_Check(const bushog_kankei_daimyou* slots, int8_t value) {
    // Gives 1 as soon as any slot's house differs from value. It gives 0 only when all
    // BUSHOG_HOUSE_SLOT_MAX slots hold exactly value.
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        if (slots[i].house != value)
            return 1;
    }
    return 0;
}

namespace {

// The count stops at 2, so the result is 0, 1, or 2, where 2 stands for two or more. Flag 1 skips
// castles with a siege_fort_house. grouped_only skips castles whose group is -1.
uint8_t Jousyu_Count(int16_t general, int flag, bool grouped_only) {
    uint8_t count = 0;
    for (const siro& s : siro_table) {
        if (s.lord != general)
            continue;
        if (flag == 1 && s.siege_fort_house != -1)
            continue;
        if (grouped_only && s.group == -1)
            continue;
        if (++count == 2)
            break;
    }
    return count;
}

}  // namespace

uint8_t Busyo_JousyuKazu_Check(int16_t general, int flag) {
    return Jousyu_Count(general, flag, false);
}

uint8_t Busyo_GroupSiroKazu_Check(int16_t general, int flag) {
    return Jousyu_Count(general, flag, true);
}

int Bushog_Soudaisyou_Exists(int16_t group) {
    if (!Bushog_Check(group, "Bushog_Soudaisyou_Exists"))
        return 0;
    // Gives 1 for the first active member with army_leader 1, and 0 when the group fails its
    // check.
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.group == group && b.army_leader == 1 && Busyo_IsKatudou(static_cast<int16_t>(g)))
            return 1;
    }
    return 0;
}

// ---- Heirs ----

int16_t Daimyouk_Yotugi_Get(int8_t house) {
    // The first valid active heir is taken in list order, up to the first -1. Both an invalid
    // house and a list with no such heir reach the message and give -1.
    if (Daimyouk_Check(house, "Daimyouk_Yotugi_Get")) {
        for (int16_t heir : daimyouk_table[house].heirs) {
            if (heir == -1)
                break;
            if (Busho_Check(heir, "Daimyouk_Yotugi_Get") && Busyo_IsKatudou(heir))
                return heir;
        }
    }
    Debug_Mes_Out("不正な世継配列です。");
    return -1;
}

int16_t Daimyouk_TugiYotugi_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_TugiYotugi_Get"))
        return -1;
    const daimyouk& d = daimyouk_table[house];
    int from = 0;
    // The search starts just past the head's place in heirs. A head not found before -1 leaves the
    // start at 0. Example: heirs 12, 40, -1 with head 12 start at 40. Unlike Daimyouk_Yotugi_Get,
    // no message is given.
    for (int i = 0; i < DAIMYOUK_YOTUGI_MAX; ++i) {
        if (d.heirs[i] == -1)
            break;
        if (d.heirs[i] == d.head) {
            from = i + 1;
            break;
        }
    }
    for (int i = from; i < DAIMYOUK_YOTUGI_MAX; ++i) {
        const int16_t heir = d.heirs[i];
        if (heir == -1)
            break;
        if (Busho_Check(heir, "Daimyouk_TugiYotugi_Get") && Busyo_IsKatudou(heir))
            return heir;
    }
    return -1;
}

uint8_t Daimyouk_YotugiKazu_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_YotugiKazu_Get"))
        return 0;
    uint8_t count = 0;
    // Counts only valid, active heirs before the first -1.
    for (int16_t heir : daimyouk_table[house].heirs) {
        if (heir == -1)
            break;
        if (Busho_Check(heir, "Daimyouk_YotugiKazu_Get") && Busyo_IsKatudou(heir))
            ++count;
    }
    return count;
}

// ---- Relations ----

bool Kankei_Match(int8_t cell_kind, int kind) {
    // KANKEI_SENTAKU_KASIN matches three vassal kinds and KANKEI_SENTAKU_TEKITAI two hostile
    // kinds. Every other value must equal the cell's kind exactly.
    switch (kind) {
        case KANKEI_SENTAKU_KASIN:
            return cell_kind == KANKEI_JUUZOKU || cell_kind == KANKEI_SINJUU || cell_kind == KANKEI_SYUSUJI;
        case KANKEI_SENTAKU_TEKITAI:
            return cell_kind == KANKEI_KOUSEN || cell_kind == KANKEI_SYUKUTEKI;
        default:
            return cell_kind == kind;
    }
}

uint8_t Daimyouk_Kankei_Find(int8_t house, int8_t kind) {
    if (!Daimyouk_Check(house, "Daimyouk_Kankei_Find"))
        return LIST8_AKI;
    // The kind must match exactly, because selectors are not expanded here. The house's own cell
    // is searched too. LIST8_AKI is returned when nothing matches.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (daimyouk_table[house].kankei[h].kind == kind)
            return static_cast<uint8_t>(h);
    }
    return LIST8_AKI;
}

int Daimyouk_Kankei_Check(int8_t house, int kind) {
    if (!Daimyouk_Check(house, "Daimyouk_Kankei_Check"))
        return 0;
    // Selectors are honoured here, but whether the other house is still in play is not checked.
    for (const daimyouk_kankei& cell : daimyouk_table[house].kankei) {
        if (Kankei_Match(cell.kind, kind))
            return 1;
    }
    return 0;
}

uint8_t Daimyouk_KankeiList_Make(int8_t house, int kind, daimyouk_span list) {
    if (!Daimyouk_Check(house, "Daimyouk_KankeiList_Make")) {
        std::ranges::fill(list, LIST8_AKI);
        return 0;
    }
    // KANKEI_SENTAKU_YUUKOU takes FUSEN, DOUMEI, or any vassal kind. Only houses in play are
    // listed, and the count is narrowed to uint8_t.
    return static_cast<uint8_t>(Id_List_Fill(list, 0, DAIMYOUK_MAX, [&](int h) {
        const int8_t cell = daimyouk_table[house].kankei[h].kind;
        const bool match = kind == KANKEI_SENTAKU_YUUKOU ? cell == KANKEI_FUSEN || cell == KANKEI_DOUMEI ||
                                                               Kankei_Match(cell, KANKEI_SENTAKU_KASIN)
                                                         : Kankei_Match(cell, kind);
        return match && Daimyouk_InPlay(static_cast<int8_t>(h));
    }));
}

int Daimyouk_Kasin_Exists(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Kasin_Exists"))
        return 0;
    // Only extinct is tested here, so a house on siro_nasi_list still counts, unlike in
    // Daimyouk_KankeiList_Make.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (Kankei_Match(daimyouk_table[house].kankei[h].kind, KANKEI_SENTAKU_KASIN) &&
            daimyouk_table[h].extinct != 1)
            return 1;
    }
    return 0;
}
