/*
 * Holds the shared steps every armaments executor uses. They read the acting house and the
 * selected castle, target and general into a gunbi_sousa, and pay money and CP with a floor of 0.
 * Result cells are written only for the player's house; a computer house's hand-over instead notes
 * a screen refresh. Refresh notes gather in a byte of meirei_kioku until Gunbi_Kousin_Uketori
 * takes and clears them. Gunbi_Bouryaku_Simekukuri strings these steps in the order a plot closes,
 * with the CP paid last.
 */
#include "commands/gunbi_waku.h"

#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/gunbi_meirei_types.h"
#include "core/id_check.h"
#include "core/meirei_kioku.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"

namespace {

// A plot word is drawn below this.
constexpr int kBouryakuWordRange = 65535;

// The refreshes noted by the executor that runs (gunbi_gamen_kousin bits); taken when it returns.
constexpr uint8_t& kousin_yoyaku = meirei_kioku.gunbi_kousin_yoyaku;

}  // namespace

int8_t Gunbi_Ie_Get(const char* where) {
    const int8_t house = sys_joutai.acting_house;
    // A house failing Daimyouk_Check is reported under where and comes back as DAIMYOUK_NONE.
    return Daimyouk_Check(house, where) ? house : DAIMYOUK_NONE;
}

bool Gunbi_SiroSousa_Get(const char* where, gunbi_sousa* s) {
    // Every field is written before the test, so a refused call still leaves the operands filled.
    s->house = Gunbi_Ie_Get(where);
    s->castle = Gunbi_SentakuSiro_Get();
    s->target = BUSHO_NONE;
    s->general = Gunbi_SentakuBusyo_Get();
    if (s->house == DAIMYOUK_NONE || s->castle == SIRO_NONE || s->general == BUSHO_NONE) {
        Debug_Trace_Out(where, s->castle, s->general);
        return false;
    }
    return true;
}

bool Gunbi_BouryakuSousa_Get(const char* where, gunbi_sousa* s) {
    s->house = Gunbi_Ie_Get(where);
    s->castle = SIRO_NONE;
    s->target = Gunbi_TaisyouBusyo_Get();
    s->general = Gunbi_SentakuBusyo2_Get();
    if (s->house == DAIMYOUK_NONE || s->target == BUSHO_NONE || s->general == BUSHO_NONE) {
        Debug_Trace_Out(where, s->target, s->general);
        return false;
    }
    const int8_t h = busho_table[s->target].house;
    // A houseless target passes; any other house must pass Daimyouk_Check.
    return h == DAIMYOUK_NONE || Daimyouk_Check(h, where);
}

bool Gunbi_Player_Check() {
    return sys_joutai.acting_house == sys_joutai.player_house;
}

uint32_t Gunbi_Kane_Get(int8_t house) {
    // An invalid house reads 0, so every money test against it fails.
    return Daimyouk_Id_Valid(house) ? static_cast<uint32_t>(daimyouk_table[house].money) : 0;
}

void Gunbi_Kane_Siharai(int8_t house, uint64_t cost) {
    if (!Daimyouk_Check(house, "Gunbi_Kane_Siharai"))
        return;
    const uint32_t money = static_cast<uint32_t>(daimyouk_table[house].money);
    // Money 500 against a cost of 800 leaves 0 rather than a negative treasury.
    daimyouk_table[house].money = static_cast<int32_t>(cost >= money ? 0 : money - cost);
}

void Gunbi_Cp_Siharai(int8_t house, int cp) {
    if (!Daimyouk_Check(house, "Gunbi_Cp_Siharai") || cp <= 0)
        return;
    uint8_t& points = daimyouk_table[house].keikaku.command_points;
    // A CP of 0 or less changes nothing; 3 points against a cost of 5 leaves 0.
    points = cp >= points ? 0 : static_cast<uint8_t>(points - cp);
}

void Gunbi_Button_Sumi() {
    if (siji_sentaku.button_held == GUNBI_BUTTON_OSARE)
        siji_sentaku.button_held = GUNBI_BUTTON_SUMI;
}

void Gunbi_Kekka_Watasi() {
    if (Gunbi_Player_Check()) {
        siji_sagyou.siji_step = GUNBI_STEP_KEKKA;
        Gunbi_Button_Sumi();
    } else {
        Gunbi_Kousin_Yoyaku(GUNBI_KOUSIN_SENTAKU);
    }
}

void Gunbi_Kousin_Yoyaku(uint8_t kousin) {
    // The notes are OR-ed, so several from one executor add up until they are taken.
    kousin_yoyaku |= kousin;
}

uint8_t Gunbi_Kousin_Uketori() {
    const uint8_t kousin = kousin_yoyaku;
    kousin_yoyaku = 0;
    return kousin;
}

void Gunbi_KekkaValue1_Set(int32_t value) {
    if (Gunbi_Player_Check())
        siji_kouho.result_value1 = value;
}

void Gunbi_KekkaValue2_Set(int32_t value) {
    if (Gunbi_Player_Check())
        siji_kouho.result_value2 = value;
}

void Gunbi_KekkaBusyo_Set(int16_t general) {
    if (Gunbi_Player_Check())
        siji_kouho.result_general = general;
}

void Gunbi_KekkaTaisyou_Set(int16_t target) {
    if (Gunbi_Player_Check())
        siji_kouho.result_target = target;
}

uint8_t Gunbi_NiKaime_Get() {
    return gamen_work.dialog_phase;
}

void Gunbi_NiKaime_Set(uint8_t flag) {
    gamen_work.dialog_phase = flag;
}

void Gunbi_Suuryou_Set(uint32_t amount) {
    gamen_work.slider_amount = amount;
}

void Gunbi_Bouryaku_Kousin(uint16_t (&words)[5]) {
    for (int i = 0; i < 4; ++i)
        words[i] = words[i + 1];
    words[4] = static_cast<uint16_t>(Ransuu(kBouryakuWordRange));
}

void Siro_JousyuMibun_Kousin() {
    for (siro& s : siro_table)
        s.holder_code = static_cast<int8_t>(Busyo_Mibun_Get(s.lord));
}

void Gunbi_Kankei_Gensan(int8_t from, int8_t to, int value_down, int base_down, int act_up) {
    if (!Daimyouk_Check(from, "Gunbi_Kankei_Gensan") || !Daimyouk_Check(to, "Gunbi_Kankei_Gensan") ||
        from == to)
        return;
    daimyouk_kankei& f = daimyouk_table[from].kankei[to];
    daimyouk_kankei& t = daimyouk_table[to].kankei[from];
    // A drop larger than the value floors at 0.
    auto down = [](uint8_t v, int d) { return static_cast<uint8_t>(d >= v ? 0 : v - d); };
    // Both cells take the result computed from from's cell, so the pair ends equal.
    t.value = f.value = down(f.value, value_down);
    if (base_down > 0)
        t.base_value = f.base_value = down(f.base_value, base_down);
    if (act_up > 0) {
        // The counter stops at KANKEI_VALUE_MAX.
        const int act = f.act_counter + act_up;
        t.act_counter = f.act_counter =
            static_cast<uint8_t>(act >= KANKEI_VALUE_MAX ? KANKEI_VALUE_MAX : act);
    }
}

void Gunbi_Bouryaku_Simekukuri(int8_t house, int16_t general, int16_t target, int cp) {
    busho& t = busho_table[target];
    // The target's plot marks and words are updated first; the CP is paid only after the hand-over
    // and the second-pass reset.
    siji_kouho.plot_target[target] = 0;
    t.plot_mark = 1;
    Gunbi_Bouryaku_Kousin(t.plot_words);
    Busyo_Keiken_Zouka(general);
    Busyo_Nouryoku2_Zouka(general);
    busho_table[general].acted = 1;
    Gunbi_KekkaBusyo_Set(general);
    Gunbi_KekkaTaisyou_Set(target);
    Gunbi_Kekka_Watasi();
    Gunbi_NiKaime_Set(0);
    Gunbi_Cp_Siharai(house, cp);
}
