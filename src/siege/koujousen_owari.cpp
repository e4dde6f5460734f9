#include "siege/koujousen_owari.h"

#include <algorithm>
#include <cstring>

#include "battle_rules/ayumi_kassen_kiroku.h"
#include "core/ayumi_joutai.h"
#include "core/busho_types.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_atosyori.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_narabekae.h"
#include "kassen_rules/kassen_syuuryou.h"
#include "siege_rules/koujousen_calls.h"
#include "siege_rules/koujousen_kekka.h"
#include "siege_rules/koujousen_senryou.h"
#include "siege_rules/koujousen_syouri.h"
#include "siege_rules/koujousen_syubi.h"
#include "siege_rules/koujousen_taikyaku.h"

namespace {

constexpr int kSankaMarks = 256;
constexpr int kNyuujouMarks = 14;
constexpr uint8_t kKekkaHyoujiZumi = 3;

int8_t& Step() {
    return sys_joutai.meirei_bangou;
}

gun_slot* Jike_Gun() {
    const int8_t house = sys_joutai.player_house;
    const int slot = sys_joutai.player_army_slot;
    if (house < 0 || house >= kGunSlotHouseCount || slot < 0 || slot >= kGunSlotCount)
        return nullptr;
    return &gun_slot_table[house].slot[slot];
}

void Jike_Gun_Kaihou() {
    if (gun_slot* g = Jike_Gun())
        g->state = 255;
}

void Marks_Clear(int n) {
    std::memset(siji_sagyou.gyou_sentaku, 0,
                static_cast<size_t>(std::min<int>(n, sizeof siji_sagyou.gyou_sentaku)));
}

// The winners pick the units that enter the castle, unless none is left.
void Finish_T() {
    sys_joutai.sub_state = SUB_KOUJOUSEN_NYUUJOU;
    Kassen_Butai_Narabekae(NARABEKAE_RINJI_KAISAN);
    Koujousen_SyouriButai_Seiri(0);
    const gun_slot* g = Jike_Gun();
    if (g != nullptr && g->follow_on == 0)
        Koujousen_KouhoSiro_Make(g->target_castle);
    else
        Marks_Clear(sizeof siji_sagyou.gyou_sentaku);
    Step() = 0;
    gamen_work.dialog_phase = 0;
    Marks_Clear(kNyuujouMarks);
    gamen_work.yes_pressed = gamen_work.no_pressed = gamen_work.button_pressed[0] = 0;
    if (Kassen_ButaiKazu_Get(0) == 0)
        Koujousen_Saru(true);
}

// The surrendered generals are offered for recruiting; with nobody, the castle is taken at once.
void Finish_S() {
    if (siji_sagyou.busyo_kazu == 0) {
        Kassen_Siro_Senryou(0);
        Finish_T();
        return;
    }
    Marks_Clear(siji_sagyou.busyo_kazu);
    sys_joutai.sub_state = SUB_KOUJOUSEN_TOUYOU;
    Step() = 0;
}

// What follows the retreat results.
void Kekka_Tuzuki() {
    if (kassen.sikou_kougeki == 0) {
        Jike_Gun_Kaihou();
        if (Step() == KOUJOU_STEP_KAIJOU)
            Finish_S();
        else
            Finish_T();
        return;
    }
    sys_joutai.sub_state = SUB_KOUJOUSEN_KEKKA;
    Koujousen_Saru(true);
}

// The first retreat result not yet shown, -1 when none is left.
int Tugi_Kekka() {
    const int n = std::min<int>(siji_kouho.general_count, BUSHO_MAX);
    for (int i = 0; i < n; ++i) {
        if (siji_kouho.plot_target[i] != kKekkaHyoujiZumi)
            return i;
    }
    return -1;
}

void Kousyou_Hyouji() {
    sys_joutai.sub_state = SUB_KOUJOUSEN_KOUSAN;
    gamen_work.yes_pressed = gamen_work.no_pressed = 0;
    map_gamen.totugeki_mode = 2;
}

// A fight at the siege fort: the fates, the aftermath and the capture, then the end.
void Tukejiro_Owari(uint8_t s) {
    Kassen_Busyo_Unmei();
    Kassen_Atosyori_Run();
    Kassen_Siro_Senryou(s);
    Koujousen_Saru(true);
}

void Seme_Owari(bool fort) {
    switch (Step()) {
        case KOUJOU_STEP_MOTIKOTAE:
            Kassen_Syuuryou(0);
            Kassen_Atosyori_Run();
            Koujousen_Saru(false);
            return;
        case KOUJOU_STEP_KAIJOU:
            if (Koujousen_Kousyou_Check(0) == 1) {
                Kousyou_Hyouji();
                return;
            }
            if (fort) {
                Tukejiro_Owari(0);
                return;
            }
            Kassen_Busyo_Unmei();
            Kassen_Atosyori_Run();
            Koujousen_Butai_Seiretsu(0);
            Koujousen_Syubigun_Hensei(2);
            Marks_Clear(kSankaMarks);
            Koujousen_Taikyaku_Run(0);
            Koujousen_KousanList_Make();
            Koujousen_TaikyakuKekka_Kaisi();
            return;
        case KOUJOU_STEP_RAKUJOU:
            if (fort) {
                Tukejiro_Owari(0);
                return;
            }
            Kassen_Busyo_Unmei();
            Koujousen_Haiboku_Syori(0);
            Kassen_Atosyori_Run();
            Koujousen_Butai_Seiretsu(0);
            Kassen_Siro_Senryou(0);
            Koujousen_TaikyakuKekka_Kaisi();
            return;
        default:
            // After an accepted surrender the castle opened to the player.
            Koujousen_Saru(true);
            return;
    }
}

void Mamori_Owari(bool fort) {
    switch (Step()) {
        case KOUJOU_STEP_KAIJOU:
            if (Koujousen_Kousyou_Check(1) == 1) {
                Kousyou_Hyouji();
                return;
            }
            if (fort) {
                Tukejiro_Owari(1);
                return;
            }
            Kassen_Busyo_Unmei();
            Koujousen_Syubigun_Hensei(3);
            Marks_Clear(kSankaMarks);
            Koujousen_Taikyaku_Run(1);
            Koujousen_KousanList_Make();
            koujousen_calls.koujousen_kousan_kanou_set();
            Koujousen_Taikyaku_Ryougun(1);
            Kassen_Siro_Senryou(1);
            koujousen_calls.kassen_kasei_check(1);
            Kassen_Atosyori_Run();
            Koujousen_TaikyakuKekka_Kaisi();
            return;
        case KOUJOU_STEP_RAKUJOU:
            if (fort) {
                Tukejiro_Owari(1);
                return;
            }
            Kassen_Busyo_Unmei();
            Koujousen_Haiboku_Syori(1);
            Kassen_Siro_Senryou(1);
            koujousen_calls.kassen_kasei_check(1);
            Kassen_Atosyori_Run();
            Koujousen_TaikyakuKekka_Kaisi();
            return;
        default:
            Kassen_Syuuryou(1);
            Kassen_Atosyori_Run();
            sys_joutai.sub_state = SUB_KOUJOUSEN_KEKKA;
            Koujousen_Saru(false);
            return;
    }
}

}  // namespace

void Koujousen_Owari_Run() {
    const bool fort = kassen.tukejiro_sen == 1;
    if (kassen.sikou_kougeki == 0)
        Jike_Gun_Kaihou();
    else
        Koujousen_KougekiGun_Kaihou();
    if (Step() == KOUJOU_STEP_KAIJOU && map_gamen.totugeki_mode == 0)
        map_gamen.totugeki_mode = 1;
    if (kassen.sikou_kougeki == 0)
        Seme_Owari(fort);
    else
        Mamori_Owari(fort);
}

void Koujousen_TaikyakuKekka_Kaisi() {
    const int i = Tugi_Kekka();
    if (i == -1) {
        Kekka_Tuzuki();
        return;
    }
    sys_joutai.sub_state = SUB_KOUJOUSEN_TAIKYAKU;
    kassen.hyouji_step = static_cast<int16_t>(i);
}

void Koujousen_TaikyakuKekka_Tugi() {
    const int cur = kassen.hyouji_step;
    if (cur >= 0 && cur < BUSHO_MAX)
        siji_kouho.plot_target[cur] = kKekkaHyoujiZumi;
    const int i = Tugi_Kekka();
    if (i != -1) {
        kassen.hyouji_step = static_cast<int16_t>(i);
        return;
    }
    Kekka_Tuzuki();
}

void Koujousen_Saru(bool otita) {
    ayumi_koujou_kekka = otita ? AYUMI_KOUJOU_OTITA : AYUMI_KOUJOU_MAMOTTA;
    // The battle's origin stays as it began: the screen after the battle goes back by it, to the
    // battle rounds or to the update phase, and only there does an uprising's outcome take its place.
    Step() = 0;
    Gamen_Kirikae_Request(KIRIKAE_BATTLE_AFTER);
    gamen_kirikae.wipe_flag = 1;
    Ayumi_Kassen_Kiroku(AYUMI_KOUJOU_OWARI);
    if (kassen.sikou_kougeki == 1) {
        // The house whose attack on the player was fought acts on, and the next battle comes. An
        // uprising's siege has no next battle: the cursor stays on the sortie record it borrowed,
        // which the screen after the battle gives back.
        sys_joutai.acting_house = sys_joutai.partner_house;
        sys_joutai.partner_house = -1;
        if (kassen.kassen_kigen == KASSEN_KIGEN_SLOT)
            ++sys_joutai.slot_cursor;
    }
}
