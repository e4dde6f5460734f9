// The armaments dialogs' step machine: what a click on a province (step 0), a castle (step 1) or a
// general row (step 2) does for each command, which list is built next and when a command turns
// to its second pass.
#include <algorithm>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/kouho_gyou.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunbi_meirei_types.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_hit.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "ui/hit_rect.h"

namespace {

constexpr int8_t kStepSiro = 1;
constexpr int8_t kStepBusyo = 2;
constexpr int8_t kStepKakunin = 3;
constexpr int8_t kStepSuuryou = 4;

// The rows of the right-hand lists: row i from y 118 + 16i to 132 + 16i.
constexpr int kRowTop = 118;
constexpr int kRowPitch = 16;
constexpr int kRowLast = 14;
constexpr int kSliderOrigin = 496;
constexpr uint8_t kScrollSlot = 0;

// 城の普請 offers at most three stages at once.
constexpr uint32_t kHusinDankaiMax = 3;
// 侍大将の調略: the slider runs up to five times the target's stipend, at most this.
constexpr int64_t kTyouryakuBairitu = 5;
constexpr int64_t kTyouryakuJougen = 1000000;
// The price of one ship of each kind, by prompt 13 to 15.
constexpr uint32_t kFuneTanka[] = {100, 500, 5000};
// 兵糧の増加 costs 3 for every 10 of provisions.
constexpr uint32_t kHyourouTanka = 3;
constexpr uint32_t kHyourouTani = 10;
constexpr uint8_t kMarkSiro = 0;
constexpr uint8_t kMarkTaisyou = 1;

const gunbi_meirei_row* Row() {
    return Gunbi_Meirei_Get(sys_joutai.meirei_bangou);
}
uint8_t Phase() {
    return gamen_work.dialog_phase;
}
bool Osare() {
    return siji_sentaku.button_held == 1;
}
// The plots whose first pass picks a target on another house's castles.
bool Taisyou_Pass(const gunbi_meirei_row& r) {
    return Phase() == 0 && (r.syurui == GUNBI_SYURUI_SIRO_BOURYAKU || r.syurui == GUNBI_SYURUI_NAIOU ||
                            r.syurui == GUNBI_SYURUI_TYOURYAKU);
}

void Make(uint8_t kind, uint8_t code) {
    if (code != GUNBI_LIST_NASI)
        gunji_calls.gunbi_taisyoulist_make(kind, code);
}
void Busyo_Make(uint8_t code) {
    Make(2, code);
    gunbi::Busyo_List_New();
}

// The row band holding y among the rows, -1 none.
int Row_Band(int rows) {
    for (int i = 0; i < rows; ++i) {
        if (In_Range(mouse_joutai.y, kRowTop + kRowPitch * i, kRowTop + kRowPitch * i + kRowLast))
            return i;
    }
    return -1;
}

void Mark(int row) {
    if (row >= 0 && row < static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
        siji_sagyou.gyou_sentaku[row] = 1;
}

// The house's money as the limits read it; a debt counts as nothing.
uint32_t Kane() {
    const int8_t house = sys_joutai.acting_house;
    if (!Daimyouk_Check(house, "Gunbi_BusyoList_Click"))
        return 0;
    return static_cast<uint32_t>(std::max<int32_t>(daimyouk_table[house].money, 0));
}

// Confirm: the row alone marked, the cost worked out, Yes enabled, step 3.
void Kakunin(int row) {
    gunbi::Marks_Clear();
    Mark(row);
    Siji_Cost_Keisan();
    hai_iie_flag = 1;
    siji_sagyou.siji_step = kStepKakunin;
}

// The amount step: the row marked, step 4, where the slider sets the amount.
void Suuryou(int row) {
    Mark(row);
    siji_sagyou.siji_step = kStepSuuryou;
}

void Kuni_Row(const gunbi_meirei_row& r, int8_t p) {
    const kuni& k = kuni_table[p];
    const bool closed = k.closed != 0;
    switch (r.syurui) {
        case GUNBI_SYURUI_FUNE:
            if (closed || k.sea_closed != 0)
                return;
            break;
        case GUNBI_SYURUI_SIRO_BOURYAKU:
        case GUNBI_SYURUI_NAIOU:
        case GUNBI_SYURUI_TYOURYAKU:
            if (Phase() == 0)
                siji_sagyou.first_pass_province = p;
            break;
        case GUNBI_SYURUI_HUON:
            if (Phase() == 0) {
                // The target first: its executors' provinces come next, at the same step.
                if (k.unrest == 1)
                    return;
                siji_sagyou.target_house = p;
                Make(0, r.kuni2);
                gamen_work.dialog_phase = 1;
                return;
            }
            break;
        default:
            if (closed)
                return;
            break;
    }
    Make(1, Phase() == 0 ? r.siro : r.siro2);
    siji_sagyou.siji_step = kStepSiro;
}

void Siro_Row(const gunbi_meirei_row& r, int16_t castle) {
    switch (r.syurui) {
        case GUNBI_SYURUI_BOSYUU:
            Busyo_Make(r.busyo);
            Gunbi_Bosyuu_Jougen();
            break;
        case GUNBI_SYURUI_FUNE:
        case GUNBI_SYURUI_HYOUROU:
            Busyo_Make(r.busyo);
            gamen_work.dialog_phase = 1;
            break;
        case GUNBI_SYURUI_HUSIN:
            Busyo_Make(r.busyo);
            gamen_work.dialog_phase = 1;
            siji_sagyou.value_word = castle;
            gamen_work.slider_max = kHusinDankaiMax;
            break;
        case GUNBI_SYURUI_TYUURYUU: {
            if (Phase() != 0) {
                Busyo_Make(r.busyo2);
                siji_sagyou.siji_step = kStepBusyo;
                siji_sagyou.chosen_row = -1;
                return;
            }
            const int p = siji_sagyou.chosen_province;
            if (!Kuni_Check(p, "Gunbi_Siro_Click") || kuni_table[p].closed != 0)
                return;
            // The destination is kept; the province list comes back when the second pass is left.
            const int n = std::clamp<int>(siji_sagyou.province_count, 0, KUNI_MAX + 1);
            for (int i = 0; i < n; ++i)
                siji_sagyou.castle_list2[i] = siji_sagyou.province_list[i];
            siji_sagyou.castle_count2 = static_cast<int16_t>(n);
            siji_sagyou.value_word = castle;
            gamen_work.dialog_phase = 1;
            Make(0, r.kuni2);
            siji_sagyou.siji_step = 0;
            return;
        }
        case GUNBI_SYURUI_SIRO_BOURYAKU:
            if (Phase() == 0) {
                // The target waits in the first cell of the second list while the executor is
                // chosen; the chosen row still points at it.
                siji_sagyou.castle_list2[0] = castle;
                Make(0, r.kuni2);
                siji_sagyou.siji_step = 0;
                gamen_work.dialog_phase = 1;
                return;
            }
            Busyo_Make(r.busyo2);
            break;
        case GUNBI_SYURUI_NAIOU:
        case GUNBI_SYURUI_TYOURYAKU:
        case GUNBI_SYURUI_HUON:
            Busyo_Make(Phase() == 0 && r.syurui != GUNBI_SYURUI_HUON ? r.busyo : r.busyo2);
            break;
        default:
            Busyo_Make(r.busyo);
            break;
    }
    siji_sagyou.siji_step = kStepBusyo;
}

void Fune_Row(const gunbi_meirei_row& r, int row, int16_t general) {
    // An amount already set keeps the row from being taken again.
    if (gamen_work.slider_amount != 0)
        return;
    gamen_work.dialog_phase = 0;
    const int16_t castle = gunbi::Sentaku_Siro();
    const int16_t most = Gunbi_GunsenJougen_Get(r.meirei, general, castle);
    uint64_t max = static_cast<uint64_t>(std::max<int16_t>(most, 0));
    const uint32_t price = kFuneTanka[std::clamp(r.meirei - GUNSEN_MEIREI_FIRST, 0, 2)];
    if (Kane() < max * price)
        max = Kane() / price;
    gamen_work.slider_max = static_cast<uint32_t>(max);
    Suuryou(row);
    Gunbi_FuneSuuryou_Clamp(castle);
}

void Husin_Row(int row, int16_t general) {
    gamen_work.dialog_phase = 0;
    Suuryou(row);
    const int16_t castle = siji_sagyou.value_word;
    gamen_work.slider_max = kHusinDankaiMax;
    Gunbi_FusinDankai_Set(castle, general);
    if (Siro_Check(castle, "Gunbi_BusyoList_Click")) {
        const siro& s = siro_table[castle];
        const uint32_t room = s.max_level > s.level ? static_cast<uint32_t>(s.max_level - s.level) : 0;
        if (s.level + gamen_work.slider_max > s.max_level)
            gamen_work.slider_max = room;
    }
}

void Hyourou_Row(int row, int16_t general) {
    uint32_t max = static_cast<uint16_t>(Gunbi_HyourouJougen_Get(general, gunbi::Sentaku_Siro()));
    if (Kane() < max / kHyourouTani * kHyourouTanka)
        max = Kane() / kHyourouTanka * kHyourouTani;
    gamen_work.slider_max = max;
    gamen_work.dialog_phase = 0;
    Suuryou(row);
    Siji_Cost_Keisan();
}

void Busyo_Row(const gunbi_meirei_row& r, int row, int16_t general) {
    switch (r.syurui) {
        case GUNBI_SYURUI_BOSYUU:
        case GUNBI_SYURUI_TEPPOU:
            Siji_Cost_Keisan();
            if (gamen_work.slider_amount != 0)
                Kakunin(row);
            break;
        case GUNBI_SYURUI_FUNE:
            Fune_Row(r, row, general);
            break;
        case GUNBI_SYURUI_HUSIN:
            Husin_Row(row, general);
            break;
        case GUNBI_SYURUI_HYOUROU:
            Hyourou_Row(row, general);
            break;
        case GUNBI_SYURUI_SIRO_BOURYAKU:
            // The plot's executors read the second list: the general goes into its first entry,
            // with its count, and the chosen row points at it.
            siji_sagyou.busyo_list2[0] = general;
            siji_sagyou.busyo_kazu2 = 1;
            siji_sagyou.chosen_row = 0;
            gunbi::Marks_Clear();
            Mark(row);
            Siji_Cost_Keisan();
            hai_iie_flag = 1;
            siji_sagyou.siji_step = kStepKakunin;
            break;
        case GUNBI_SYURUI_NAIOU:
        case GUNBI_SYURUI_TYOURYAKU:
            if (Phase() == 0) {
                siji_sagyou.value_word2 = general;
                gamen_work.dialog_phase = 1;
                Make(0, r.kuni2);
                siji_sagyou.siji_step = 0;
                gunbi::Kuni_Mark_On();
                if (r.meirei == MEIREI_GUNBI_SAMURAI_TYOURYAKU) {
                    const int64_t most =
                        static_cast<int64_t>(busho_table[general].stipend) * kTyouryakuBairitu;
                    if (most > kTyouryakuJougen) {
                        gamen_work.slider_max = static_cast<uint32_t>(kTyouryakuJougen);
                    } else {
                        gamen_work.slider_max = static_cast<uint32_t>(std::max<int64_t>(most, 0));
                        gamen_work.slider_amount = 0;
                    }
                }
                return;
            }
            Kakunin(row);
            if (r.meirei == MEIREI_GUNBI_SAMURAI_TYOURYAKU)
                siji_sagyou.siji_step = kStepSuuryou;
            break;
        default:
            Kakunin(row);
            break;
    }
}

}  // namespace

void Gunbi_Kuni_Click() {
    const gunbi_meirei_row* r = Row();
    if (r == nullptr)
        return;
    const uint8_t hit = Map_Kuni_HitTest();
    if (hit == MAP_KUNI_NASI || !Kuni_Id_Valid(hit) ||
        gunbi::Index_Of(siji_sagyou.province_list, siji_sagyou.province_count, KUNI_MAX + 1,
                        static_cast<int8_t>(hit)) < 0)
        return;
    siji_sagyou.chosen_province = hit;
    if (Osare()) {
        click_oto_flag = 1;
        return;
    }
    const int8_t p = static_cast<int8_t>(hit);
    gamen_flag.kuni = hit;
    Kuni_Sentaku_Set(Phase(), p);
    Kuni_Row(*r, p);
    if (siji_sagyou.siji_step == kStepSiro)
        gunbi::Siro_Mark_On(Taisyou_Pass(*r) ? kMarkTaisyou : kMarkSiro);
}

void Gunbi_Siro_Click() {
    const gunbi_meirei_row* r = Row();
    if (r == nullptr)
        return;
    const bool taisyou = Taisyou_Pass(*r);
    const int16_t* list = taisyou ? siji_sagyou.castle_list2 : siji_sagyou.castle_list;
    const int count = taisyou ? siji_sagyou.castle_count2 : siji_sagyou.castle_count;
    int row = -1;
    const int16_t first = gunbi::Siro_At(list, count, 0);
    if (first != SIRO_NONE) {
        const int16_t c = Map_Siro_HitTest(mouse_joutai.x, mouse_joutai.y, siro_table[first].province);
        const int i = c == SIRO_NONE ? -1 : gunbi::Index_Of(list, count, SIRO_MAX, c);
        if (i >= 0)
            row = i + siji_sagyou.castle_top;
    }
    // 城の普請 lists its castles in the panel as well.
    if (row < 0 && r->syurui == GUNBI_SYURUI_HUSIN && gamen_work.drag[kScrollSlot] == 0 &&
        In_Range(mouse_joutai.x, GUNBI_LIST_LEFT, GUNBI_LIST_RIGHT)) {
        const int band = Row_Band(GUNBI_LIST_ROWS);
        if (band >= 0 && siji_sagyou.castle_top + band < count)
            row = siji_sagyou.castle_top + band;
    }
    const int16_t castle = gunbi::Siro_At(list, count, row);
    if (castle == SIRO_NONE)
        return;
    if (Osare()) {
        click_oto_flag = 1;
        return;
    }
    (taisyou ? siji_sagyou.chosen_castle2 : siji_sagyou.chosen_castle) = static_cast<int16_t>(row);
    Gamen_Sentaku_Set(taisyou ? 0 : Phase(), castle);
    Siro_Row(*r, castle);
    if (siji_sagyou.siji_step == 0)
        gunbi::Kuni_Mark_On();
}

void Gunbi_BusyoList_Click() {
    const gunbi_meirei_row* r = Row();
    if (r == nullptr)
        return;
    const bool slider = r->syurui == GUNBI_SYURUI_BOSYUU || r->syurui == GUNBI_SYURUI_TEPPOU;
    // 兵士募集 and 鉄砲購入 take the amount beside their list before a general.
    if (slider && Phase() == 0 && Osare() &&
        In_Range(mouse_joutai.x, GUNBI_SLIDER_BAND.left, GUNBI_SLIDER_BAND.right) &&
        In_Range(mouse_joutai.y, GUNBI_SLIDER_BAND.top, GUNBI_SLIDER_BAND.bottom)) {
        gamen_work.slider_pos = static_cast<int16_t>(mouse_joutai.x - kSliderOrigin);
        gamen_work.slider_held = 1;
    }
    if (!In_Range(mouse_joutai.x, GUNBI_LIST_LEFT, GUNBI_LIST_RIGHT) || gamen_work.drag[kScrollSlot] != 0)
        return;
    siji_sagyou.chosen_row = -1;
    const int band = Row_Band(slider ? GUNBI_LIST_ROWS_SLIDER : GUNBI_LIST_ROWS);
    const int row = band < 0 ? -1 : siji_sagyou.busyo_top + band;
    const int16_t general = gunbi::Busyo_At(gunbi::Busyo_List(), gunbi::Busyo_Kazu(), row);
    if (general == BUSHO_NONE)
        return;
    if (Osare()) {
        click_oto_flag = 1;
        return;
    }
    siji_sagyou.chosen_row = static_cast<int16_t>(row);
    Busyo_Row(*r, row, general);
}
