// The diplomacy dialog's step back: the right button, and No outside the questions. One row per
// target kind, step and side: back to the step before, to the target from the envoy's first step,
// or out of the dialog with the kind's menu set afresh. A step without a row stays as it is (the
// question of 和議, the timed steps, and every step of 武家貴族).
#include "screens_politics/gaikou_modoru.h"

#include <cstring>
#include <iterator>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_view.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/gaikou_step.h"

namespace {

constexpr int8_t kLit = 1;
// The item bytes a closing clears when lit: the houses menu keeps its relation rows (items 0 to
// 9) lit, the other menus clear from their first item.
constexpr int kDaimyoukFirstItem = 10;
constexpr int kLastItem = 14;

void Selection_Clear(int slot) {
    std::memset(siji_sagyou.selection[slot], 0xFF, sizeof siji_sagyou.selection[slot]);
}

int8_t Sentaku_Kuni(int slot) {
    return static_cast<int8_t>(siji_sagyou.selection[slot][0]);
}

void Kuni_Map(int8_t province) {
    Map_Kuni_Load(province);
}

void No_Marks() {
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 0;
}

int8_t Siro_Kuni(int16_t castle, const char* where) {
    return Siro_Check(castle, where) ? siro_table[castle].province : int8_t{-1};
}

int8_t Honjou_Kuni(int8_t house, const char* where) {
    return Daimyouk_Check(house, where) ? Siro_Kuni(daimyouk_table[house].main_castle, where) : int8_t{-1};
}

void Step_Set(int8_t step) {
    siji_sagyou.siji_step = step;
}

// The centring of the map on the province of selection slot 0, when it is not province 0.
void Centring_By_Slot0() {
    if (Sentaku_Kuni(0) != 0)
        map_gamen.centring_flag = 1;
}

// --- out of the dialog ---

void Close() {
    const int n = siji_sentaku.meirei_bangou_jikkou;
    const gaikou_taisyou kind = Gaikou_Taisyou_Get(n);
    siji_sentaku.meirei_bangou_jikkou = 0;
    siji_sentaku.dialog_open = 0;
    sys_joutai.meirei_bangou = 0;
    const bool houses = kind == GAIKOU_TAISYOU_DAIMYOUK || kind == GAIKOU_TAISYOU_KUNIGAE;
    for (int i = houses ? kDaimyoukFirstItem : 0; i <= kLastItem; ++i) {
        if (siji_sentaku.item_state[i] == kLit)
            siji_sentaku.item_state[i] = 0;
    }
    switch (kind) {
        case GAIKOU_TAISYOU_DAIMYOUK:
        case GAIKOU_TAISYOU_KUNIGAE:
            gaikou_calls.gaikou_daimyoukmenu_set();
            break;
        case GAIKOU_TAISYOU_GOUZOKU:
            gaikou_calls.gaikou_gouzokumenu_set();
            break;
        case GAIKOU_TAISYOU_TOZAMA:
            gaikou_calls.gaikou_tozamamenu_set();
            break;
        case GAIKOU_TAISYOU_JIIN:
            gaikou_calls.gaikou_jiinmenu_set();
            break;
        case GAIKOU_TAISYOU_TYOUTEI:
            gaikou_calls.gaikou_tyouteimenu_set();
            break;
        case GAIKOU_TAISYOU_BAKUFU:
            gaikou_calls.gaikou_bakufumenu_set();
            break;
        default:
            break;
    }
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    Map_Kuni_Load(map_gamen.current_province);
    map_gamen.centring_flag = 0;
}

// --- the steps every kind with an envoy shares ---

// Step 2: a marked general is first only unmarked; then back to his castle on the map.
void Busyo_Modoru() {
    if (Gaikou_Marked_Any(siji_sagyou.busyo_kazu)) {
        Gaikou_Marks_Clear();
        hai_iie_flag = 0;
        return;
    }
    Step_Set(GAIKOU_STEP_SIRO);
    Gaikou_SiroSentaku_Mode();
    Gaikou_Thumb_Keisan(GAIKOU_LIST_BUSYO, siji_sagyou.castle_count);
}

// Step 2 of 48, 49 and 53: straight back to the castle, a marked general staying marked.
void Busyo_Modoru_Sugu() {
    Step_Set(GAIKOU_STEP_SIRO);
    Gaikou_SiroSentaku_Mode();
}

// --- houses (1 to 34 but 28) ---

void Daimyouk_Taisyou() {
    Step_Set(GAIKOU_STEP_DAIMYOUK);
    gamen_work.dialog_phase = GAIKOU_SIDE_TAISYOU;
    const int8_t province = Honjou_Kuni(static_cast<int8_t>(siji_sagyou.chosen_row2), "Gaikou_Step_Back");
    siji_sagyou.chosen_province = static_cast<uint8_t>(province);
    Gaikou_KouhoList_Make(siji_sentaku.meirei_bangou_jikkou, 1);
    Kuni_Map(province);
    Selection_Clear(1);
    No_Marks();
}

void Daimyouk_Siro() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Kuni_Map(Sentaku_Kuni(0));
    Selection_Clear(1);
    Centring_By_Slot0();
    Gaikou_Thumb_Keisan(GAIKOU_LIST_BUSYO, siji_sagyou.province_count);
}

void Daimyouk_Daimyouk() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Gaikou_KouhoList_Make(siji_sentaku.meirei_bangou_jikkou, 0);
    Map_Kuni_Load(map_gamen.current_province);
    siji_sagyou.selection[0][0] = -1;
}

// --- the fief change (28) ---

void Kunigae_Busyo() {
    Step_Set(GAIKOU_STEP_DAIMYOUK);
    const auto house = static_cast<int8_t>(siji_sagyou.province_columns[0][0]);
    siji_sagyou.chosen_province = static_cast<uint8_t>(Honjou_Kuni(house, "Gaikou_Step_Back"));
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 1);
    No_Marks();
}

void Kunigae_Daimyouk() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 0);
}

void Kunigae_Kakunin() {
    Step_Set(GAIKOU_STEP_KUNIGAE_SIRO);
    gamen_work.dialog_phase = GAIKOU_SIDE_KUNIGAE;
}

void Kunigae_Kuni() {
    Step_Set(GAIKOU_STEP_BUSYO);
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 2);
    Gaikou_Marks_Clear();
    map_gamen.centring_flag = 1;
    gamen_flag.list_open = 0;
    Gaikou_SiroSentaku_Mode();
}

// Steps 11 and 12: the granted castles are given up, back to the provinces (or to the generals
// when only one province is offered).
void Kunigae_Siro() {
    gamen_work.button_pressed[0] = 0;
    Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 4);
    if (siji_sagyou.province_count >= 2) {
        Step_Set(GAIKOU_STEP_KUNIGAE_KUNI);
        siji_sagyou.province_top = 0;
    } else {
        Step_Set(GAIKOU_STEP_BUSYO);
        Gaikou_KouhoList_Make(GAIKOU_NO_KUNIGAE, 2);
        map_gamen.centring_flag = 1;
    }
    Gaikou_Marks_Clear();
    siji_sagyou.target3 = 0;
    gamen_work.dialog_phase = GAIKOU_SIDE_KUNIGAE;
}

// --- groups (35 to 38) and outside vassals (39 to 41) ---

int16_t Chosen_Group() {
    const int row = siji_sagyou.chosen_castle2;
    if (row < 0 || row >= siji_sagyou.castle_count2 ||
        row >= static_cast<int>(std::size(siji_sagyou.castle_list2)))
        return BUSHOG_NONE;
    return siji_sagyou.castle_list2[row];
}

void Bushog_Taisyou_Common() {
    gamen_work.dialog_phase = GAIKOU_SIDE_TAISYOU;
    Step_Set(GAIKOU_STEP_BUSHOG);
    Selection_Clear(1);
    siji_sagyou.castle_top2 = 0;
    No_Marks();
}

void Gouzoku_Taisyou() {
    Bushog_Taisyou_Common();
    const int16_t group = Chosen_Group();
    const int8_t province = Bushog_Check(group, "Gaikou_Step_Back")
                                ? Siro_Kuni(bushog_table[group].main_castle, "Gaikou_Step_Back")
                                : -1;
    Kuni_Map(province);
    gamen_flag.kuni = static_cast<uint8_t>(province);
}

void Tozama_Taisyou() {
    Bushog_Taisyou_Common();
    Kuni_Map(Sentaku_Kuni(0));
}

void Bushog_Siro_Common() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Kuni_Map(Sentaku_Kuni(0));
    Selection_Clear(1);
}

void Gouzoku_Siro() {
    Bushog_Siro_Common();
    Centring_By_Slot0();
}

void Tozama_Siro() {
    const bool sisya = gamen_work.dialog_phase == GAIKOU_SIDE_SISYA;
    Bushog_Siro_Common();
    if (sisya)
        Centring_By_Slot0();
}

void Bushog_Bushog() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Gaikou_KouhoList_Make(siji_sentaku.meirei_bangou_jikkou, 0);
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    siji_sagyou.selection[0][0] = -1;
}

// --- the temple sect and the court's envoy (42 to 47), the shogunate's 51 and 52 ---

void Jiin_Siro() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Kuni_Map(Sentaku_Kuni(0));
}

void Bakufu_Siro() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Selection_Clear(1);
}

// --- the court title (48) ---

void Kansyoku_Sisya() {
    const int n = siji_sentaku.meirei_bangou_jikkou;
    Gaikou_KouhoList_Make(n, 0);
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.value_word);
    Gaikou_KouhoList_Make(n, 1);
    siji_sagyou.chosen_castle = static_cast<int16_t>(static_cast<uint8_t>(siji_sagyou.target2 & 0xFF));
    Gaikou_KouhoList_Make(n, 2);
    gamen_work.dialog_phase = GAIKOU_SIDE_TAISYOU;
    Step_Set(GAIKOU_STEP_BUSYO);
    Gaikou_Thumb_Keisan(GAIKOU_LIST_BUSYO, siji_sagyou.busyo_kazu);
    const auto province = static_cast<int8_t>(siji_sagyou.value_word);
    Kuni_Map(province);
    gamen_flag.kuni = static_cast<uint8_t>(province);
    Selection_Clear(1);
    Gaikou_SiroSentaku_Mode();
}

void Kansyoku_Siro() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Kuni_Map(Sentaku_Kuni(0));
    Selection_Clear(1);
}

void Kansyoku_Busyo() {
    Step_Set(GAIKOU_STEP_SIRO);
    Gaikou_KouhoList_Make(GAIKOU_NO_KANSYOKU, 11);
    Gaikou_SiroSentaku_Mode();
}

void Kansyoku_Kansyoku() {
    Step_Set(GAIKOU_STEP_BUSYO);
    Gaikou_Thumb_Keisan(GAIKOU_LIST_BUSYO, siji_sagyou.busyo_kazu);
    map_gamen.centring_flag = 1;
    Gaikou_SiroSentaku_Mode();
}

void Kansyoku_Kakunin() {
    Step_Set(GAIKOU_STEP_KANSYOKU);
    hai_iie_flag = 0;
    Gaikou_Thumb_Keisan(GAIKOU_LIST_KANSYOKU, siji_sagyou.castle_count);
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.castle_top = 0;
}

// --- the cease-fire (49) and the encirclement (53) ---

void Teisen_Taisyou() {
    siji_sagyou.chosen_province =
        static_cast<uint8_t>(Honjou_Kuni(siji_sagyou.target_house, "Gaikou_Step_Back"));
    Gaikou_KouhoList_Make(siji_sentaku.meirei_bangou_jikkou, 1);
    gamen_work.dialog_phase = GAIKOU_SIDE_TAISYOU;
    Step_Set(GAIKOU_STEP_DAIMYOUK);
    Kuni_Map(Sentaku_Kuni(0));
    Selection_Clear(1);
    No_Marks();
}

void Teisen_Siro() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Selection_Clear(1);
}

void Teisen_Daimyouk() {
    Step_Set(GAIKOU_STEP_KUNI);
    Gaikou_KuniSentaku_Mode();
    Gaikou_KouhoList_Make(siji_sentaku.meirei_bangou_jikkou, 0);
}

constexpr uint8_t A = GAIKOU_MODORU_SIDE_ANY;
constexpr gaikou_modoru_row kModoruRows[] = {
    // Houses: 1 to 27, 29 to 34.
    {1, 27, 0, 0, Close},
    {1, 27, 0, 1, Daimyouk_Taisyou},
    {1, 27, 1, A, Daimyouk_Siro},
    {1, 27, 2, A, Busyo_Modoru},
    {1, 27, 3, A, Daimyouk_Daimyouk},
    {29, 34, 0, 0, Close},
    {29, 34, 0, 1, Daimyouk_Taisyou},
    {29, 34, 1, A, Daimyouk_Siro},
    {29, 34, 2, A, Busyo_Modoru},
    {29, 34, 3, A, Daimyouk_Daimyouk},
    // The fief change.
    {28, 28, 0, A, Close},
    {28, 28, 2, A, Kunigae_Busyo},
    {28, 28, 3, A, Kunigae_Daimyouk},
    {28, 28, 7, A, Kunigae_Kakunin},
    {28, 28, 10, A, Kunigae_Kuni},
    {28, 28, 11, A, Kunigae_Siro},
    {28, 28, 12, A, Kunigae_Siro},
    // General groups.
    {35, 38, 0, 0, Close},
    {35, 38, 0, 1, Gouzoku_Taisyou},
    {35, 38, 1, A, Gouzoku_Siro},
    {35, 38, 2, A, Busyo_Modoru},
    {35, 38, 4, A, Bushog_Bushog},
    // Outside vassals.
    {39, 41, 0, 0, Close},
    {39, 41, 0, 1, Tozama_Taisyou},
    {39, 41, 1, A, Tozama_Siro},
    {39, 41, 2, A, Busyo_Modoru},
    {39, 41, 4, A, Bushog_Bushog},
    // The temple sect and the court's envoy.
    {42, 47, 0, A, Close},
    {42, 47, 1, A, Jiin_Siro},
    {42, 47, 2, A, Busyo_Modoru},
    // The court title.
    {48, 48, 0, 0, Close},
    {48, 48, 0, 1, Kansyoku_Sisya},
    {48, 48, 1, A, Kansyoku_Siro},
    {48, 48, 2, A, Kansyoku_Busyo},
    {48, 48, 5, A, Kansyoku_Kansyoku},
    {48, 48, 7, A, Kansyoku_Kakunin},
    // The cease-fire and the encirclement.
    {49, 49, 0, 0, Close},
    {49, 49, 0, 1, Teisen_Taisyou},
    {49, 49, 1, A, Teisen_Siro},
    {49, 49, 2, A, Busyo_Modoru_Sugu},
    {49, 49, 3, A, Teisen_Daimyouk},
    {53, 53, 0, 0, Close},
    {53, 53, 0, 1, Teisen_Taisyou},
    {53, 53, 1, A, Teisen_Siro},
    {53, 53, 2, A, Busyo_Modoru_Sugu},
    {53, 53, 3, A, Teisen_Daimyouk},
    // The shogunate's envoy and its protection.
    {51, 52, 0, A, Close},
    {51, 52, 1, A, Bakufu_Siro},
    {51, 52, 2, A, Busyo_Modoru},
    // 武家貴族 (50) never steps back.
};

// Whether the step back turns the map toward the castle of selection slot 0: from the envoy's
// first step, from his castle, or from his general back to his castle, except for the fief change,
// the temple sect and the court's envoy.
bool Centres(int number, int8_t step, uint8_t side) {
    if (number == GAIKOU_NO_KUNIGAE || (number >= 42 && number <= 47))
        return false;
    if (step == GAIKOU_STEP_KUNI)
        return side == GAIKOU_SIDE_SISYA;
    if (step == GAIKOU_STEP_SIRO)
        return true;
    return step == GAIKOU_STEP_BUSYO && siji_sagyou.siji_step == GAIKOU_STEP_SIRO;
}

}  // namespace

std::span<const gaikou_modoru_row> Gaikou_Modoru_Rows() {
    return kModoruRows;
}

const gaikou_modoru_row* Gaikou_Modoru_Row(int number, int8_t step, uint8_t side) {
    for (const gaikou_modoru_row& r : kModoruRows) {
        if (number >= r.first && number <= r.last && step == r.step && (r.side == A || r.side == side))
            return &r;
    }
    return nullptr;
}

void Gaikou_Step_Back(int8_t step, uint8_t side) {
    if (sys_joutai.turn_hold == 1)
        return;
    const int n = siji_sentaku.meirei_bangou_jikkou;
    const gaikou_modoru_row* row = Gaikou_Modoru_Row(n, step, side);
    if (row == nullptr)
        return;
    row->action();
    if (row->action != Close && Centres(n, step, side))
        map_gamen.centred_castle = siji_sagyou.selection[0][1];
}
