// Unwatched-battle functions the shell, the battle launch and the update phase call before the
// battle AI is built.

#include "battle_ai/battle_ai_kari.h"
#include "battle_ai/jidou_kassen.h"
#include "core/debug_hook.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"

namespace {

// The interim end of the battles without their screen: every battle ends unfought in the frame it is handed
// over: its army slot or sortie record is emptied, the battle's flags and result cleared and the launches go
// on; no history record, no aftermath, no wait, and castles and houses keep their ground.
void Kassen_Misen_Owari() {
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT) {
        const bool player_attacked = kassen.gamen_nasi == 0 && kassen.sikou_kougeki == 0;
        const int house = player_attacked ? sys_joutai.player_house : static_cast<int8_t>(kassen.kougeki_ke);
        const int slot = player_attacked ? sys_joutai.player_army_slot : sys_joutai.slot_cursor;
        if (house >= 0 && house < kGunSlotHouseCount && slot >= 0 && slot < kGunSlotCount)
            Gun_Slot_Empty(gun_slot_table[house].slot[slot]);
        else
            Debug_Trace_Out("Kassen_Misen_Owari", house, slot);
    } else {
        const int record = sys_joutai.slot_cursor;
        if (record >= 0 && record < kSyutujinCount) {
            Gun_Slot_Empty(syutujin_table[record].attack);
            Gun_Slot_Empty(syutujin_table[record].defence);
        } else {
            Debug_Trace_Out("Kassen_Misen_Owari", record, 0);
        }
    }
    kassen.gamen_nasi = 0;
    kassen.sentou_tyuu = 0;
    kassen.yasen_kekka = YASEN_KEKKA_NASI;
    sys_joutai.game_state = sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT ? GAME_STATE_KASSEN_GUNSLOT
                                                                              : GAME_STATE_KASSEN_SYUTUJIN;
}

}  // namespace

void Yasen_Jidou_Main_Kari() {
    Kassen_Misen_Owari();
}
void Koujousen_Jidou_Main_Kari() {
    Kassen_Misen_Owari();
}
// The update phase's naval step until the scripted whole-game runs are re-timed for its frames and
// its messages; Kousin_Suigun_Main takes its place then.
uint8_t Kousin_Suigun_Main_Kari() {
    return 1;
}
// The update phase's uprising siege and event field battle are not fought: the castle held, the
// field battle undecided. The real entries (Koujousen_Jiken_Kaisi, Yasen_Jiken_Kaisi) take their
// places when the battle scripts are re-pointed.
uint8_t Koujousen_Jiken_Kaisi_Kari(int16_t /*castle*/, int16_t /*general*/) {
    return 0;
}
uint8_t Yasen_Jiken_Kaisi_Kari(int8_t /*house*/, jiken_kassen_list /*defenders*/,
                               jiken_kassen_list /*attackers*/, int16_t /*castle_a*/, int16_t /*castle_b*/) {
    return 2;
}
