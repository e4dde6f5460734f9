#include "battle_rules/yasen_sikiage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_tenkou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/cp932.h"

namespace {

constexpr int kSikiMesMax = 96;
constexpr int kSikiMesKesu = 24;  // the lines cleared at the start of a turn's events
constexpr uint8_t kSikiMesAki = 255;
// Only a unit in a spirited state (boost counter not 0) may desert the field, as the game has it.
constexpr bool kDassouBoostNomi = true;
// Outside vassals of a side with so many units or fewer neither rise nor leave.
constexpr int kSikiageSaisyouButai = 2;
constexpr int kHirouJougen = 255;
constexpr uint8_t kHirouHaisouGo = 100;  // fatigue that would reach the top is set here
constexpr uint8_t kHaisouHirou = 99;     // fatigue above this routs

struct sikiage_mes {
    uint8_t kind;
    const char* text;
};

// By event: the line's kind and its text (family and given name fill the two %s).
constexpr sikiage_mes kSikiageMes[] = {
    {0, "%s%s様の部隊の志気が高揚しております"},
    {1, "外様武将の%s%sが戦場を放棄しました"},
    {2, "総大将%s%s様が討ち死にされたとの噂が流れております"},
    {3, "%s%s様の裏切りの噂が流れております"},
    {4, "敵方の%s%sが内応し陣場を放棄されました！"},
    {5, "御味方の%s%s様が陣場を放棄しました！"},
    {kSikiMesAki, nullptr},
    {2, "敵総大将%s%sが討ち死の噂が流れ、敵武将が敗走しております！"},
    {kSikiMesAki, nullptr},
    {kSikiMesAki, nullptr},
    {kSikiMesAki, nullptr},
    {kSikiMesAki, nullptr},
    {kSikiMesAki, nullptr},
    {kSikiMesAki, nullptr},
    {kSikiMesAki, nullptr},
    {3, "%s%sは敗走しました。"},
};

// An ability of a unit's or a commander's general; 0 for the garrison and for no general.
int Nouryoku(nouryoku_kind kind, int16_t general) {
    return Busho_Id_Valid(general) ? Busyo_Nouryoku_Keisan(kind, general) : 0;
}

int BusyoNouryoku(int16_t general) {
    return Busho_Id_Valid(general) ? Yasen_Busyo_Nouryoku_Get(general) : 0;
}

int64_t Wari(int64_t a, int64_t b) {
    return b == 0 ? 0 : a / b;
}

// A value that passes a draw: only from 0 to 65,535 (a larger sum never passes, it does not wrap).
bool Draw_Ika(int64_t value, int modulus) {
    const int r = Ransuu(modulus);
    return value >= 0 && value <= 0xFFFF && value < r;
}

bool Haisou(const kassen_butai& b) {
    return b.haisou == 1;
}

// A unit takes part in the side's events: not the origin of the split unit, not routed.
bool Sanka(int side, int unit) {
    return Yasen_BunkatuMoto_Check(side, unit) == 1 && !Haisou(kassen.side[side].butai[unit]);
}

int Kazu(int side) {
    return Kassen_ButaiKazu_Get(side);
}

// The side's soldiers of a kind over its units not routed.
int64_t Goukei(int side, bool sentou) {
    int64_t sum = 0;
    for (int i = 0; i < Kazu(side); ++i) {
        const kassen_butai& b = kassen.side[side].butai[i];
        if (!Haisou(b))
            sum += sentou ? b.sentou_heisuu : b.heisuu;
    }
    return sum;
}

// Intellect of the side's commander and second general together.
int Tibou_Pair(int side) {
    return Nouryoku(NOURYOKU_TIBOU, Kassen_SoudaisyouBusyo_Get(side)) +
           Nouryoku(NOURYOKU_TIBOU, Kassen_SoudaisyouBusyo_Get(side + 2));
}

void Taisou(kassen_butai& b) {
    b.haisou = 1;
    b.map_x = kKassenNasi;
    b.map_y = kKassenNasi;
    b.haiti_kind = 1;
}

// The rout of the side's outside generals (all but unit `skip`): each gains fatigue, and one whose
// fatigue passes 99 leaves the field. `event` is written for each routed unit, `first` (when not
// -1) once before the first.
void Tozama_Douyou(int side, int skip, int first, int event) {
    bool first_done = first == -1;
    for (int i = 0; i < Kazu(side); ++i) {
        kassen_butai& b = kassen.side[side].butai[i];
        if (i == skip || !Sanka(side, i) || Yasen_Tozama_Check(b.busyo) != 1)
            continue;
        const int gain = ((300 - BusyoNouryoku(b.busyo)) * (Ransuu(51) + 50)) / 100;
        const int hirou = b.hirou + gain;
        b.hirou = static_cast<uint8_t>(hirou >= kHirouJougen ? kHirouHaisouGo : hirou);
        if (b.hirou <= kHaisouHirou)
            continue;
        Taisou(b);
        if (!first_done) {
            Yasen_Sikiage_Message_Add(first, side, i);
            first_done = true;
        }
        Yasen_Sikiage_Message_Add(event, side, i);
    }
}

// Step 2: a general may rest his men.
void Kyuusoku() {
    for (int side = 0; side < kKassenSideCount; ++side) {
        for (int i = 0; i < Kazu(side); ++i) {
            kassen_butai& b = kassen.side[side].butai[i];
            if (!Sanka(side, i))
                continue;
            if (Ransuu(10000) < Nouryoku(NOURYOKU_TIBOU, b.busyo))
                b.hirou = static_cast<uint8_t>(std::max(0, b.hirou - (5 + Ransuu(11))));
        }
    }
}

// Step 3: fighting spirit.
void Kouyou() {
    for (int side = 0; side < kKassenSideCount; ++side) {
        if (Kazu(side) <= kSikiageSaisyouButai)
            continue;
        for (int i = 0; i < Kazu(side); ++i) {
            kassen_butai& b = kassen.side[side].butai[i];
            if (!Sanka(side, i) || b.haiti_kind == 1 || b.boost != 0)
                continue;
            if (Ransuu(10000) >= Nouryoku(NOURYOKU_BUYUU, b.busyo))
                continue;
            b.boost = 4;
            b.siki = static_cast<uint8_t>(std::min(255, b.siki + 30));
            if (side == 0)
                Yasen_Sikiage_Message_Add(0, side, i);
        }
    }
}

// The relation of the general's group toward his house, from the group's slot of that house.
bool Group_Kankei(const busho& g, int& value) {
    if (!Bushog_Id_Valid(g.group))
        return false;
    for (const bushog_kankei_daimyou& slot : bushog_table[g.group].house_slots) {
        if (slot.house != -1 && slot.house == g.house) {
            value = slot.value1;
            return true;
        }
    }
    return false;
}

// Step 4: outside vassals leave a losing field.
void Dassou() {
    for (int side = 0; side < kKassenSideCount; ++side) {
        if (Kazu(side) <= kSikiageSaisyouButai)
            continue;
        const int64_t t = Wari(Goukei(side, false) * 150, Goukei(1 - side, false));
        const int soudaisyou_tibou = Nouryoku(NOURYOKU_TIBOU, Kassen_SoudaisyouBusyo_Get(side));
        for (int i = 0; i < Kazu(side); ++i) {
            kassen_butai& b = kassen.side[side].butai[i];
            if (!Sanka(side, i) || Yasen_Tozama_Check(b.busyo) != 1)
                continue;
            if (kDassouBoostNomi && b.boost == 0)
                continue;
            const busho& g = busho_table[b.busyo];
            if (!Bushog_Id_Valid(g.group) || bushog_table[g.group].state != BUSHOG_TOZAMA)
                continue;
            const int64_t f = Wari(int64_t{b.sentou_heisuu} * 150, b.heisuu_kaisi);
            int kankei = 0;
            const int64_t l = Group_Kankei(g, kankei) ? (kankei - 50) + soudaisyou_tibou / 10 : 0;
            if (!Draw_Ika(f + 100 * t + l, 100))
                continue;
            Taisou(b);
            Yasen_Sikiage_Message_Add(1, side, i);
        }
    }
}

// Steps 5 and 6: the rumour that the side's commander fell.
void Uwasa(int side) {
    if (Kazu(side) <= kSikiageSaisyouButai)
        return;
    const int16_t soudaisyou = kassen.soudaisyou[side];
    int u = -1;
    for (int i = 0; i < Kazu(side) && u == -1; ++i)
        if (soudaisyou != -1 && kassen.side[side].butai[i].busyo == soudaisyou)
            u = i;
    if (u == -1 || kassen.side[side].butai[u].hit_flag != 1)
        return;
    const kassen_butai& b = kassen.side[side].butai[u];
    const int64_t f = Wari(int64_t{b.sentou_heisuu} * 100, b.heisuu_kaisi);
    const int64_t r = Wari(Tibou_Pair(side), Tibou_Pair(1 - side));
    if (!Draw_Ika(f * r, side == 0 ? 101 : 100))
        return;
    if (side == 0)
        Tozama_Douyou(0, -1, 2, 15);
    else
        Tozama_Douyou(1, -1, -1, 7);
}

// The house whose betrayal work a side's commander stands for: his house, else his group's.
int Naiou_Ie(int side) {
    const int16_t g = Kassen_SoudaisyouBusyo_Get(side);
    if (g == -1)
        return -1;
    if (busho_table[g].house != -1)
        return busho_table[g].house;
    return Bushog_Id_Valid(busho_table[g].group) ? bushog_table[busho_table[g].group].house : -1;
}

bool Naiou_Listed(int house, int16_t general) {
    for (const daimyouk_naiou& n : daimyouk_table[house].naiou)
        if (n.general != -1 && n.general == general)
            return true;
    return false;
}

// Step 7: a general of the other side worked on by this side's house colludes, and the other
// side's outside generals leave their posts.
void Naiou(int s) {
    if (Kazu(s) <= kSikiageSaisyouButai)
        return;
    const int house = Naiou_Ie(s);
    if (!Daimyouk_Id_Valid(house))
        return;
    const int o = 1 - s;
    const int64_t x = Wari(Goukei(o, true) * 150, Goukei(s, true));
    const int64_t r = Wari(Tibou_Pair(o), Tibou_Pair(s));
    for (int u = 0; u < Kazu(o); ++u) {
        const int16_t g = Kassen_ButaiBusyo_Get(o, u);
        if (g == -1 || !Naiou_Listed(house, g))
            continue;
        const int64_t value = ((5 * int64_t{busho_table[g].loyalty} - kassen.turn) * x * r) / 100;
        if (!Draw_Ika(value, 100))
            continue;
        Tozama_Douyou(o, u, -1, o == 0 ? 5 : 4);
        return;
    }
}

}  // namespace

void Yasen_Sikiage_Message_Add(int event, int side, int unit) {
    if (kassen.siki_mes_kazu >= kSikiMesMax)
        return;
    if (event < 0 || event >= static_cast<int>(std::size(kSikiageMes)) || kSikiageMes[event].text == nullptr)
        return;
    int16_t general = -1;
    if (event == 2)
        general = Kassen_SoudaisyouBusyo_Get(0);
    else if (event == 7)
        general = Kassen_SoudaisyouBusyo_Get(1);
    else
        general = Kassen_ButaiBusyo_Get(side, unit);
    char family[9];
    char given[9];
    Kassen_BusyoMei_Get(general, family, given);
    const int n = kassen.siki_mes_kazu;
    char* line = kassen.siki_mes[n];
    std::memset(line, 0, sizeof kassen.siki_mes[n]);
    char text[sizeof kassen.siki_mes[n] * 2];
    std::snprintf(text, sizeof text, kSikiageMes[event].text, family, given);
    const std::string_view v(text);
    const size_t len = plat::cp932_cut(v, sizeof kassen.siki_mes[n] - 1);
    v.copy(line, len);
    kassen.siki_mes_kind[n] = kSikiageMes[event].kind;
    kassen.siki_mes_kazu = static_cast<uint8_t>(n + 1);
}

int Yasen_Tozama_Check(int16_t general) {
    if (!Busho_Id_Valid(general))
        return 0;
    if (general == kassen.soudaisyou[0] || general == kassen.soudaisyou[1])
        return 0;
    const busho& g = busho_table[general];
    const int8_t house = Busyo_SyozokuDaimyou_Get(general);
    if (Daimyouk_Id_Valid(house)) {
        const daimyouk& d = daimyouk_table[house];
        if (d.head == general)
            return 0;
        for (const int16_t heir : d.heirs)
            if (heir == general)
                return 0;
    }
    if (Bushog_Id_Valid(g.group)) {
        const bushog& grp = bushog_table[g.group];
        if (grp.leader == general)
            return 0;
        for (const int16_t m : grp.members)
            if (m == general)
                return 0;
    }
    return 1;
}

int Yasen_BunkatuMoto_Check(int side, int unit) {
    if (side != 0 && side != 1)
        return 1;
    return kassen.rinji_butai[side] != -1 && kassen.rinji_modori[side] == unit ? 0 : 1;
}

void Yasen_Sikiage_Run() {
    for (int i = 0; i < kSikiMesKesu; ++i)
        std::memset(kassen.siki_mes[i], 0, sizeof kassen.siki_mes[i]);
    std::memset(kassen.siki_mes_kind, kSikiMesAki, sizeof kassen.siki_mes_kind);
    kassen.siki_mes_kazu = 0;
    Kyuusoku();
    Kouyou();
    Dassou();
    Uwasa(0);
    Uwasa(1);
    Naiou(0);
    Naiou(1);
    sys_joutai.sub_state = kassen.siki_mes_kazu != 0 ? kYasenSubSikiage : kYasenSubTenkou;
}
