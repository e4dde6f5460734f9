#include "battle/yasen_syuuryou.h"

#include <algorithm>

#include "battle/kassen_calls.h"
#include "battle/kassen_syutujin.h"
#include "battle_rules/ayumi_kassen_kiroku.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_atosyori.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_gawa.h"
#include "kassen_rules/kassen_heisuu.h"

namespace {

// The outcome an event's field battle carries back to its event: won, lost, undecided.
constexpr uint8_t kJikenKati = 0;
constexpr uint8_t kJikenMake = 1;
constexpr uint8_t kJikenHikiwake = 2;

void Kirikae(int8_t code) {
    Gamen_Kirikae_Request(code);
    gamen_kirikae.wipe_flag = 1;
}

// Empties the house's army slot; a house or slot off the table (the player's slot is -1 when he
// launched none) empties nothing and is reported.
void Slot_Empty(int house, int slot) {
    if (house < 0 || house >= kGunSlotHouseCount || slot < 0 || slot >= kGunSlotCount) {
        Debug_Trace_Out("Yasen_Syuuryou_Run", house, slot);
        return;
    }
    Gun_Slot_Empty(gun_slot_table[house].slot[slot]);
}

// The army slot or sortie record that was fought: in the army slots' battles the slot of `house`
// at the player's slot number when the player's house acts, else at the slot cursor; in the
// sortie rounds the record at the slot cursor.
void Tatakatta_Slot_Empty(int house) {
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT) {
        const bool player = sys_joutai.acting_house == sys_joutai.player_house;
        Slot_Empty(house, player ? sys_joutai.player_army_slot : sys_joutai.slot_cursor);
        return;
    }
    const int record = sys_joutai.slot_cursor;
    if (record < 0 || record >= kSyutujinCount) {
        Debug_Trace_Out("Yasen_Syuuryou_Run", record, 0);
        return;
    }
    Gun_Slot_Empty(syutujin_table[record].attack);
    Gun_Slot_Empty(syutujin_table[record].defence);
}

// A relief battle hands each split unit's soldiers back to the unit it was split from.
void Rinji_Modosu() {
    for (int side = 0; side < kKassenSideCount; ++side) {
        const int rinji = kassen.rinji_butai[side];
        if (rinji == -1)
            continue;
        const kassen_butai* r = Kassen_Butai_Get(side, rinji);
        kassen_butai* moto = Kassen_Butai_Get(side, kassen.rinji_modori[side]);
        if (r != nullptr && moto != nullptr && r != moto) {
            moto->heisuu_kaisi = static_cast<uint16_t>(
                std::min<int>(kButaiHeisuuJougen, moto->heisuu_kaisi + r->heisuu_kaisi));
            moto->heisuu = static_cast<uint16_t>(std::min<int>(moto->heisuu_kaisi, moto->heisuu + r->heisuu));
            Kassen_Butai_Sakujo(side, rinji);
        } else {
            Debug_Trace_Out("Yasen_Syuuryou_Run", rinji, kassen.rinji_modori[side]);
        }
        kassen.rinji_butai[side] = -1;
    }
}

}  // namespace

void Yasen_Syuuryou_Run() {
    if (gamen_kirikae.pending == 1)
        return;
    if (kassen.gozume_sen == 1) {
        Kirikae(KIRIKAE_KOUJOUSEN2);
        Rinji_Modosu();
        return;
    }
    Ayumi_Kassen_Kiroku(AYUMI_YASEN_OWARI);
    const bool jiken = kassen.kassen_kigen == KASSEN_KIGEN_EVENT;
    const bool side1_kougeki = kassen.sikou_kougeki == 1;
    const int player = sys_joutai.player_house;
    switch (kassen.yasen_kekka) {
        case YASEN_KEKKA_SIDE0:
            if (!side1_kougeki) {
                Kirikae(KIRIKAE_KOUJOUSEN);
                return;
            }
            Kassen_Atosyori_Run();
            kassen.sentou_tyuu = 0;
            if (jiken) {
                Slot_Empty(player, 0);
                kassen.kassen_kigen = kJikenKati;
            } else {
                Tatakatta_Slot_Empty(kassen.kougeki_ke);
            }
            break;
        case YASEN_KEKKA_SIDE1:
            if (!side1_kougeki) {
                Kassen_Atosyori_Run();
                kassen.sentou_tyuu = 0;
                Slot_Empty(player, sys_joutai.player_army_slot);
                Kassen_Gamen_Modoru();
                return;
            }
            if (!jiken) {
                Kirikae(KIRIKAE_KOUJOUSEN);
                return;
            }
            Kassen_Atosyori_Run();
            Slot_Empty(player, 0);
            kassen.kassen_kigen = kJikenMake;
            break;
        default:
            // A close without a result is reported and ends undecided, so the game goes on.
            Debug_Trace_Out("Yasen_Syuuryou_Run", kassen.yasen_kekka, 0);
            [[fallthrough]];
        case YASEN_KEKKA_HIKIWAKE:
            Kassen_Atosyori_Run();
            kassen.sentou_tyuu = 0;
            if (jiken) {
                Slot_Empty(player, 0);
                kassen.kassen_kigen = kJikenHikiwake;
            } else {
                Tatakatta_Slot_Empty(sys_joutai.acting_house);
            }
            break;
    }
    if (jiken)
        Kirikae(KIRIKAE_KOUSIN);
    else
        Kassen_Gamen_Modoru();
}
