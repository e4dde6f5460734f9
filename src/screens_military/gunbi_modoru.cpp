// The step back of the armaments dialogs (the right button and No): one row per command family,
// step and pass, the first row that answers a step running.
#include <cstring>

#include "cmdscreen/gunji_calls.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunji_gamen_joutai.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "map/map_view.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/gunbi_gamen_internal.h"

namespace {

// An item_state of 2 is kept through a close, while every other value is reset to 0.
constexpr int8_t kGreyed = 2;
constexpr int8_t kStepSiro = 1;
constexpr int8_t kStepBusyo = 2;

// There is one bit per gunbi_syurui, so a row's mask can name several families. The twelve
// families fit in 16 bits.
constexpr uint16_t Bit(gunbi_syurui s) {
    return static_cast<uint16_t>(1u << s);
}
// With every bit set, a row answers any family.
constexpr uint16_t kSubete = 0xFFFF;
constexpr uint16_t kBosyuu = Bit(GUNBI_SYURUI_BOSYUU);
constexpr uint16_t kTeppou = Bit(GUNBI_SYURUI_TEPPOU);
constexpr uint16_t kTyuuryuu = Bit(GUNBI_SYURUI_TYUURYUU);
constexpr uint16_t kKaijo = Bit(GUNBI_SYURUI_KAIJO);
constexpr uint16_t kTikujou = Bit(GUNBI_SYURUI_TIKUJOU);
constexpr uint16_t kHusin = Bit(GUNBI_SYURUI_HUSIN);
constexpr uint16_t kHyourou = Bit(GUNBI_SYURUI_HYOUROU);
constexpr uint16_t kSiroBouryaku = Bit(GUNBI_SYURUI_SIRO_BOURYAKU);
constexpr uint16_t kNaiou = Bit(GUNBI_SYURUI_NAIOU);
constexpr uint16_t kTyouryaku = Bit(GUNBI_SYURUI_TYOURYAKU);
constexpr uint16_t kHuon = Bit(GUNBI_SYURUI_HUON);
// 兵士募集, 築城 and 廃城 keep their selection memory and marks differently; these commands re-centre
// the map when a confirmation is stepped back from.
constexpr uint16_t kSentakuModosi = kBosyuu | kTikujou;
// In Kakunin_Kara these families turn map centring on, and those in kSentakuModosi also re-centre
// on the remembered castle.
constexpr uint16_t kSaiTyuusin = kSentakuModosi | kTyuuryuu | kKaijo | kNaiou | kTyouryaku | kHuon;

bool Is(const gunbi_meirei_row& r, uint16_t families) {
    return (families & Bit(r.syurui)) != 0;
}

// A list code of GUNBI_LIST_NASI builds nothing and leaves the current target list as it was.
void Make(uint8_t kind, uint8_t code) {
    if (code != GUNBI_LIST_NASI)
        gunji_calls.gunbi_taisyoulist_make(kind, code);
}

// The castle the map view returns to.
int16_t Sentaku_Siro() {
    // Tojiru fills the selection memory with 0xFF bytes, so after a close this reads -1.
    return siji_sagyou.selection[0][1];
}

void Tyuusin(int16_t castle) {
    // The castle is stored even when invalid, but only a valid id moves the map.
    map_gamen.centred_castle = castle;
    if (Siro_Id_Valid(castle))
        Map_SiroChuusin_Set(castle);
}

// The province map of a castle loaded, -1 when it is none.
int8_t Siro_Kuni_Load(int16_t castle) {
    // Both checks report under "Gunbi_Step_Back". On -1 no map is loaded and the shown map stays.
    if (!Siro_Set_Check(castle, "Gunbi_Step_Back"))
        return -1;
    const int8_t p = siro_table[castle].province;
    if (!Kuni_Check(p, "Gunbi_Step_Back"))
        return -1;
    Map_Kuni_Load(p);
    return p;
}

void Thumb() {
    siji_sagyou.busyo_top = 0;
    gunbi::Busyo_Thumb();
}

// ---- The shared rows ----

// The close: the dialog, its numbers, the menu's open items, the amount and the selection memory;
// the current province map reloaded.
void Tojiru(const gunbi_meirei_row& r) {
    // Closing empties the whole dialog state at once, so the next command opens from step 0 with
    // no amount or memory left over.
    siji_sentaku.dialog_open = 0;
    sys_joutai.meirei_bangou = 0;
    for (int8_t& s : siji_sentaku.item_state) {
        if (s != kGreyed)
            s = 0;
    }
    gamen_work.slider_amount = 0;
    gamen_work.slider_pos = 0;
    // Every remembered entry becomes -1.
    std::memset(siji_sagyou.selection, 0xFF, sizeof siji_sagyou.selection);
    Map_Kuni_Load(map_gamen.current_province);
    gamen_work.dialog_phase = 0;
    // With the result timer idle, no pending result wait can fire after the close.
    gunbi_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
    // Only 武将駐留 also empties its chosen province and castle, its target words and its three list
    // counts.
    if (Is(r, kTyuuryuu)) {
        siji_sagyou.chosen_province = 0;
        siji_sagyou.chosen_castle = 0;
        siji_sagyou.target_house = -1;
        siji_sagyou.value_word = -1;
        siji_sagyou.province_count = 0;
        siji_sagyou.castle_count = 0;
        siji_sagyou.busyo_kazu = 0;
    }
}

// Steps back from the castle step to the province step: the whole-country marks come back and the
// home province map is reloaded.
void Siro_Kara(const gunbi_meirei_row& r) {
    gunbi::Kuni_Mark_On();
    siji_sagyou.sub_step = 0;
    Map_Kuni_Load(map_gamen.current_province);
    // 兵士募集, 築城 and 廃城 forget the first remembered selection entry here.
    if (Is(r, kSentakuModosi))
        siji_sagyou.selection[0][0] = -1;
    siji_sagyou.siji_step = 0;
}

// Steps back from the general step to the castle step. The amount is zeroed, the castle list goes
// to its top and centring is turned off.
void Busyo_Kara(const gunbi_meirei_row& r) {
    gamen_work.slider_amount = 0;
    gamen_work.slider_pos = 0;
    siji_sagyou.castle_top = 0;
    map_gamen.centring_flag = 0;
    if (Is(r, kSentakuModosi))
        Tyuusin(Sentaku_Siro());
    siji_sagyou.siji_step = kStepSiro;
}

void Kakunin_Kara(const gunbi_meirei_row& r) {
    hai_iie_flag = 0;
    // The hand-outs of 兵士募集 and 鉄砲購入 keep the amount still to give.
    const bool hand_out = Is(r, kBosyuu | kTeppou) && gamen_work.dialog_phase == 1;
    if (!hand_out) {
        gamen_work.slider_amount = 0;
        gamen_work.slider_pos = 0;
    }
    Thumb();
    if (Is(r, kSaiTyuusin)) {
        map_gamen.centring_flag = 1;
        if (Is(r, kSentakuModosi))
            Tyuusin(Sentaku_Siro());
    }
    // These three families start the general step again with no row chosen.
    if (Is(r, kTeppou | kTyuuryuu | kKaijo))
        siji_sagyou.chosen_row = -1;
    siji_sagyou.siji_step = kStepBusyo;
}

// Steps back from step 4 to the general step in phase 1, with the castles of kind 0 marked and the
// general list at its top.
void Suuryou_Kara(const gunbi_meirei_row& /*r*/) {
    gamen_work.slider_amount = 0;
    gamen_work.slider_pos = 0;
    hai_iie_flag = 0;
    gunbi::Siro_Mark_On(0);
    gamen_work.dialog_phase = 1;
    Thumb();
    siji_sagyou.siji_step = kStepBusyo;
}

void Nasi(const gunbi_meirei_row& /*r*/) {}

// ---- The rows of single commands ----

void Teppou_Watasi(const gunbi_meirei_row& /*r*/) {
    siji_sagyou.busyo_top = 0;
}

void Fusin_Busyo_Kara(const gunbi_meirei_row& r) {
    Busyo_Kara(r);
    // 城の普請 and 兵糧の増加 also return the dialog to the first pass.
    gamen_work.dialog_phase = 0;
}

// 武将駐留: back from the province of the general to send to the destination's castles.
void Tyuuryuu_Kuni2(const gunbi_meirei_row& r) {
    gamen_work.dialog_phase = 0;
    // value_word holds the castle of the first pass. It is taken and reset to -1 before the lists
    // are rebuilt.
    const int16_t castle = siji_sagyou.value_word;
    siji_sagyou.value_word = -1;
    // The count is clamped to 0..66. The first n entries of castle_list2 become the province list,
    // and every later entry stays -1 from the 0xFF fill.
    const int n = siji_sagyou.castle_count2 < 0    ? 0
                  : siji_sagyou.castle_count2 > 66 ? 66
                                                   : siji_sagyou.castle_count2;
    std::memset(siji_sagyou.province_list, 0xFF, sizeof siji_sagyou.province_list);
    for (int i = 0; i < n; ++i)
        siji_sagyou.province_list[i] = static_cast<int8_t>(siji_sagyou.castle_list2[i]);
    siji_sagyou.province_count = static_cast<int8_t>(n);
    const int8_t p = Siro_Kuni_Load(castle);
    // The chosen province, the flag and the castle list are set only when the castle's province
    // loads. Otherwise the list keeps its old contents.
    if (p >= 0) {
        siji_sagyou.chosen_province = static_cast<uint8_t>(p);
        gamen_flag.kuni = static_cast<uint8_t>(p);
        Make(1, r.siro);
    }
    gunbi::Siro_Mark_On(0);
    siji_sagyou.siji_step = kStepSiro;
}

void Tyuuryuu_Siro(const gunbi_meirei_row& r) {
    Siro_Kara(r);
    // The province list of the pass in use is rebuilt: kuni2 in phase 1, kuni in phase 0.
    Make(0, gamen_work.dialog_phase == 1 ? r.kuni2 : r.kuni);
}

void Tyuuryuu_Busyo(const gunbi_meirei_row& /*r*/) {
    siji_sagyou.siji_step = kStepSiro;
    gunbi::Siro_Mark_On(0);
    siji_sagyou.castle_top = 0;
}

// 城の破壊, 兵糧の減少, 城の混乱: back from the executor's province to the target castles.
void Bouryaku_Kuni2(const gunbi_meirei_row& r) {
    gamen_work.dialog_phase = 0;
    // Returns to the province kept from the first pass, then rebuilds that pass's castle list with
    // plot-target marks (kind 1).
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.first_pass_province);
    Make(1, r.siro);
    const int8_t p = Siro_Kuni_Load(Sentaku_Siro());
    if (p >= 0)
        gamen_flag.kuni = static_cast<uint8_t>(p);
    Tyuusin(Sentaku_Siro());
    gunbi::Siro_Mark_On(1);
    siji_sagyou.siji_step = kStepSiro;
}

void Bouryaku_Siro(const gunbi_meirei_row& r) {
    Siro_Kara(r);
    Make(0, r.kuni);
}

// The second pass's castle step back to its province step: the target's map comes back.
void Bouryaku_Siro2(const gunbi_meirei_row& r) {
    Siro_Kara(r);
    Siro_Kuni_Load(Sentaku_Siro());
    Tyuusin(Sentaku_Siro());
    // The whole-country view is set last, after the target's province map is loaded and centred.
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
}

void Naiou_Kuni2(const gunbi_meirei_row& r) {
    gamen_work.dialog_phase = 0;
    gunbi::Siro_Mark_On(1);
    // The first remembered selection entry serves as the province flag here.
    gamen_flag.kuni = static_cast<uint8_t>(siji_sagyou.selection[0][0]);
    Make(0, r.kuni);
    siji_sagyou.busyo_top = 0;
    siji_sagyou.siji_step = kStepBusyo;
}

void Tyouryaku_Kuni2(const gunbi_meirei_row& r) {
    gamen_work.dialog_phase = 0;
    // Loads the map of the castle of the general in value_word2, while the chosen province and
    // flag come from the first pass's province.
    Siro_Kuni_Load(Busyo_Siro_Get(siji_sagyou.value_word2));
    const int16_t p = siji_sagyou.first_pass_province;
    siji_sagyou.chosen_province = static_cast<uint8_t>(p);
    gamen_flag.kuni = static_cast<uint8_t>(p);
    Make(1, r.siro);
    gunbi::Siro_Mark_On(1);
    siji_sagyou.busyo_top = 0;
    siji_sagyou.siji_step = kStepBusyo;
}

void Naiou_Siro(const gunbi_meirei_row& r) {
    Siro_Kara(r);
    Make(0, r.kuni);
}

void Naiou_Siro2(const gunbi_meirei_row& r) {
    Siro_Kara(r);
    // Only 調略 rebuilds the province list from kuni2. 新規武将 and 内応予定武将 leave it as it was.
    if (Is(r, kTyouryaku))
        Make(0, r.kuni2);
    map_gamen.centring_flag = 1;
    Siro_Kuni_Load(Sentaku_Siro());
    Tyuusin(Sentaku_Siro());
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
}

// Returns the whole dialog to the first pass's province step with the kuni list rebuilt.
void Huon_Kuni2(const gunbi_meirei_row& r) {
    Make(0, r.kuni);
    gamen_work.dialog_phase = 0;
    siji_sagyou.siji_step = 0;
    gunbi::Kuni_Mark_On();
}

void Huon_Siro(const gunbi_meirei_row& r) {
    Siro_Kara(r);
    Make(0, r.kuni2);
}

using P = gunbi_modoru_pass;

// The rows, specific ones before the shared ones of their step.
constexpr gunbi_modoru_row kModoru[] = {
    {kSubete, 0, P::GUNBI_PASS_1KAIME, Tojiru, "close the dialog"},
    {kSiroBouryaku, 0, P::GUNBI_PASS_2KAIME, Bouryaku_Kuni2, "back to the target castles of the first pass"},
    {kTyuuryuu, 0, P::GUNBI_PASS_2KAIME, Tyuuryuu_Kuni2, "back to the destination castles"},
    {kNaiou, 0, P::GUNBI_PASS_2KAIME, Naiou_Kuni2, "back to the target generals"},
    {kTyouryaku, 0, P::GUNBI_PASS_2KAIME, Tyouryaku_Kuni2, "back to the target generals"},
    {kHuon, 0, P::GUNBI_PASS_2KAIME, Huon_Kuni2, "back to the target provinces"},
    {kSubete, 0, P::GUNBI_PASS_DOTIRA, Tojiru, "no second pass at this step: close"},
    {kSiroBouryaku, 1, P::GUNBI_PASS_1KAIME, Bouryaku_Siro, "the target provinces again"},
    {kSiroBouryaku, 1, P::GUNBI_PASS_2KAIME, Bouryaku_Siro2, "the executor's provinces"},
    {kTyuuryuu, 1, P::GUNBI_PASS_DOTIRA, Tyuuryuu_Siro, "the provinces of the pass again"},
    {kNaiou | kTyouryaku, 1, P::GUNBI_PASS_1KAIME, Naiou_Siro, "the target provinces again"},
    {kNaiou | kTyouryaku, 1, P::GUNBI_PASS_2KAIME, Naiou_Siro2, "the executor's provinces"},
    {kHuon, 1, P::GUNBI_PASS_DOTIRA, Huon_Siro, "the executor's provinces again"},
    {kSubete, 1, P::GUNBI_PASS_DOTIRA, Siro_Kara, "back to the provinces"},
    {kBosyuu, 2, P::GUNBI_PASS_2KAIME, Nasi, "nothing while the soldiers are handed out"},
    {kTeppou, 2, P::GUNBI_PASS_2KAIME, Teppou_Watasi, "the list to its top while the guns are handed out"},
    {kTyuuryuu, 2, P::GUNBI_PASS_DOTIRA, Tyuuryuu_Busyo, "back to the castles"},
    {kHusin | kHyourou, 2, P::GUNBI_PASS_DOTIRA, Fusin_Busyo_Kara, "back to the castles, first pass"},
    {kSubete, 2, P::GUNBI_PASS_DOTIRA, Busyo_Kara, "back to the castles"},
    {kSubete, 3, P::GUNBI_PASS_DOTIRA, Kakunin_Kara, "back to the generals"},
    {kSubete, 4, P::GUNBI_PASS_DOTIRA, Suuryou_Kara, "back to the generals"},
    {kSubete, 20, P::GUNBI_PASS_DOTIRA, Nasi, "nothing while the result is shown"},
    {kSubete, 21, P::GUNBI_PASS_DOTIRA, Nasi, "nothing while the result is shown"},
};

// Pass 0 is the first pass and 1 the second. Any other value matches only rows for either pass.
bool Pass_Answers(gunbi_modoru_pass p, uint8_t pass) {
    return p == P::GUNBI_PASS_DOTIRA || (p == P::GUNBI_PASS_1KAIME && pass == 0) ||
           (p == P::GUNBI_PASS_2KAIME && pass == 1);
}

}  // namespace

std::span<const gunbi_modoru_row> Gunbi_Modoru_Table() {
    return kModoru;
}

// This is a linear search in table order. A step with no row, such as 5, gives nullptr.
const gunbi_modoru_row* Gunbi_Modoru_Get(const gunbi_meirei_row& row, int8_t step, uint8_t pass) {
    for (const gunbi_modoru_row& m : kModoru) {
        if (m.step == step && Is(row, m.syurui) && Pass_Answers(m.pass, pass))
            return &m;
    }
    return nullptr;
}

void Gunbi_Step_Back(int8_t step, uint8_t mode) {
    const gunbi_meirei_row* row = Gunbi_Meirei_Get(sys_joutai.meirei_bangou);
    // With no command open, nothing is cleared or stepped back.
    if (row == nullptr)
        return;
    // The row marks go at every step back; 兵士募集, 築城 and 廃城 keep them but at steps 2 and 3.
    if (!Is(*row, kSentakuModosi) || step == kStepBusyo || step == kStepBusyo + 1)
        gunbi::Marks_Clear();
    const gunbi_modoru_row* m = Gunbi_Modoru_Get(*row, step, mode);
    // If no row answers, the marks may already be cleared but the step is unchanged.
    if (m != nullptr)
        m->modoru(*row);
}
