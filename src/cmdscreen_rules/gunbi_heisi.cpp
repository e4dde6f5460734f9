#include "cmdscreen_rules/gunbi_heisi.h"

#include <algorithm>

#include "cmdscreen_rules/gunbi_kouho.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gunbi_meirei_types.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busho_rules.h"

namespace {

constexpr uint32_t kHeisiTanka = 10;  // money a soldier
constexpr uint8_t kBosyuuSyuukaku = 10;
constexpr uint8_t kBosyuuTian = 5;
constexpr uint8_t kTeppouTian = 1;
constexpr uint8_t kTianJougen = 200;
// The lists the executors rebuild: the generals of the castle row (kind 2) with room for soldiers
// (code 1) or able to take guns (code 2).
constexpr uint8_t kListBusyo = 2;
constexpr uint8_t kCodeBosyuu = 1;
constexpr uint8_t kCodeTeppou = 2;

// The general list of the castle row rebuilt for the rest of the amount.
void Busyo_Kirikae(uint8_t code) {
    Gunbi_TaisyouList_Make(kListBusyo, code);
}

// The listed generals of the general list, each a general id.
template <typename Test>
bool Listed_Any(Test test) {
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
    for (int i = 0; i < n; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        if (Busho_Id_Valid(g) && test(busho_table[g], g))
            return true;
    }
    return false;
}

// The purchase cut to the largest amount whose price lies strictly below the treasury, and paid; the
// amount bought is returned. (The price only grows with the amount, so the cut is worked out at once
// rather than a gun at a time.)
uint32_t Teppou_Siharai(const gunbi_sousa& s, uint32_t amount) {
    const uint32_t money = Gunbi_Kane_Get(s.house);
    if (Gunbi_TeppouTanka_Get(amount, s.castle, s.general) >= money) {
        const uint32_t unit = Gunbi_TeppouTanka_Calc(s.castle, s.general);
        amount = money == 0 ? 0 : std::min(amount, (money - 1) / unit);
    }
    Gunbi_Kane_Siharai(s.house, Gunbi_TeppouTanka_Get(amount, s.castle, s.general));
    return amount;
}

// The general list back at its top; the dialog works its scroll thumb out afresh.
void Teppou_Thumb() {
    siji_sagyou.busyo_top = 0;
    Gunbi_Kousin_Yoyaku(GUNBI_KOUSIN_TEPPOU_THUMB);
}

}  // namespace

void Gunbi_Bosyuu_Jikkou(uint8_t second_pass) {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_Bosyuu_Jikkou", &op))
        return;
    siro& s = siro_table[op.castle];
    busho& b = busho_table[op.general];
    uint64_t amount = Gunbi_Suuryou_Get();
    if (second_pass == 0) {
        s.kokudaka = static_cast<int32_t>(std::max<int64_t>(s.kokudaka - static_cast<int64_t>(amount), 0));
        Atai_Gensan(&s.harvest_rate, kBosyuuSyuukaku);
        Atai_Gensan(&s.public_order, kBosyuuTian);
        const uint32_t money = Gunbi_Kane_Get(op.house);
        if (money < amount * kHeisiTanka)
            amount = money / kHeisiTanka;
        Gunbi_Kane_Siharai(op.house, amount * kHeisiTanka);
    }
    const uint32_t room = b.soldiers < b.soldier_limit ? b.soldier_limit - b.soldiers : 0;
    if (amount > room) {
        b.soldiers = b.soldier_limit;
        amount -= room;
    } else {
        b.soldiers = static_cast<uint16_t>(b.soldiers + amount);
        amount = 0;
    }
    Busyo_Nouryoku1_Zouka(op.general);
    Busyo_Keiken_Zouka(op.general);
    b.acted = 1;
    Gunbi_KekkaValue1_Set(b.soldiers);
    Gunbi_KekkaBusyo_Set(op.general);
    s.recruited = 1;
    if (amount == 0) {
        Gunbi_Kekka_Watasi();
        Gunbi_Cp_Siharai(op.house, 1);
        Gunbi_Suuryou_Set(0);
        Gunbi_NiKaime_Set(0);
        return;
    }
    Busyo_Kirikae(kCodeBosyuu);
    const bool room_left = Listed_Any([](const busho& x, int16_t) { return x.soldiers < x.soldier_limit; });
    Gunbi_Kekka_Watasi();
    if (room_left) {
        // The rest waits for the next general chosen; the CP is paid when the amount is used up.
        Gunbi_NiKaime_Set(1);
        Gunbi_Suuryou_Set(static_cast<uint32_t>(amount));
        return;
    }
    Gunbi_NiKaime_Set(0);
    if (Daimyouk_Id_Valid(op.house)) {
        const uint64_t money = static_cast<uint64_t>(Gunbi_Kane_Get(op.house)) + amount * kHeisiTanka;
        daimyouk_table[op.house].money =
            static_cast<int32_t>(std::min<uint64_t>(money, BOSYUU_HENKIN_JOUGEN));
    }
    Gunbi_Suuryou_Set(0);
    Gunbi_Cp_Siharai(op.house, 1);
}

void Gunbi_TeppouCp_Siharai() {
    const int8_t house = Gunbi_Ie_Get("Gunbi_TeppouCp_Siharai");
    const int16_t castle = Gunbi_SentakuSiro_Get();
    if (house == DAIMYOUK_NONE || castle == SIRO_NONE)
        return;
    Gunbi_Cp_Siharai(house, Gunbi_TeppouCp_Calc(castle));
}

void Gunbi_TeppouKounyuu_Siharai() {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_TeppouKounyuu_Siharai", &op))
        return;
    Gunbi_Suuryou_Set(Teppou_Siharai(op, Gunbi_Suuryou_Get()));
    Gunbi_NiKaime_Set(1);
    Gunbi_KekkaValue1_Set(busho_table[op.general].soldiers);
    Gunbi_KekkaBusyo_Set(op.general);
    if (Gunbi_Player_Check()) {
        siji_sagyou.siji_step = GUNBI_STEP_KEKKA;
        Gunbi_Button_Sumi();
    }
    Teppou_Thumb();
}

void Gunbi_TeppouKounyuu_Run() {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_TeppouKounyuu_Run", &op))
        return;
    siji_sagyou.busyo_top = 0;
    busho& b = busho_table[op.general];
    const uint32_t limit = std::min<uint32_t>(Busyo_TeppouJougen_Get(op.general), UINT16_MAX);
    uint32_t amount = Gunbi_Suuryou_Get();
    if (Gunbi_NiKaime_Get() == 0 || (TEPPOU_CPU_MAIKAI_SIHARAI && !Gunbi_Player_Check()))
        amount = Teppou_Siharai(op, amount);
    Gunbi_KekkaValue2_Set(b.guns);
    if (static_cast<uint64_t>(b.guns) + amount > limit) {
        amount = limit >= b.guns ? amount - (limit - b.guns) : 0;
        b.guns = static_cast<uint16_t>(limit);
    } else {
        b.guns = static_cast<uint16_t>(b.guns + amount);
        amount = 0;
    }
    Busyo_Keiken_Zouka(op.general);
    Busyo_Nouryoku1_Zouka(op.general);
    b.acted = 1;
    Atai_Kasan(&siro_table[op.castle].public_order, kTeppouTian, kTianJougen);
    Gunbi_KekkaValue1_Set(b.guns);
    Gunbi_KekkaBusyo_Set(op.general);
    if (amount > 0) {
        if (Gunbi_Player_Check())
            siji_sagyou.siji_step = GUNBI_STEP_BUSYO;
        Busyo_Kirikae(kCodeTeppou);
        Teppou_Thumb();
        const bool room_left =
            Listed_Any([](const busho& x, int16_t g) { return x.guns < Busyo_TeppouJougen_Get(g); });
        if (room_left) {
            Gunbi_Suuryou_Set(amount);
            if (Gunbi_Player_Check()) {
                siji_sagyou.siji_step = GUNBI_STEP_TASYA;
                Gunbi_Button_Sumi();
            }
            return;
        }
        // No listed general can take the rest: those guns are lost, their money is not returned.
    }
    siro_table[op.castle].guns_bought = 1;
    Gunbi_Kekka_Watasi();
    Gunbi_TeppouCp_Siharai();
    Gunbi_NiKaime_Set(0);
    Gunbi_Suuryou_Set(0);
}
