// Unwatched-battle functions the shell, the battle launch and the update phase call before the
// battle AI is built.
#include <algorithm>
#include <iterator>

#include "battle_ai/battle_ai_kari.h"
#include "battle_ai/jidou_kassen.h"
#include "battle_ai/koujousen_sikou.h"
#include "battle_rules/yasen_teban.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"

namespace {

void Bougyo_Gun_Empty(gun_slot& s, int16_t castle) {
    Gun_Slot_Empty(s);
    s.target_castle = castle;
    s.rally_castle = castle;
}

}  // namespace

// The defenders sally with no army: a field battle, fought on the field rather than sent to the
// siege. The defenders' real choice takes its place when the battle scripts are re-pointed.
void Kassen_Syutugeki_Hantei_Kari(int8_t /*house*/, int8_t /*slot*/, int16_t castle) {
    kassen.jidou_kassen = KASSEN_KIND_YASEN;
    Bougyo_Gun_Empty(gun_slot_table[kGunSlotBattleBlock].slot[kGunSlotPlayerSpecial], castle);
    geigeki_gun.found = 0;
}
void Kassen_SyutugekiList_Hantei_Kari(int16_t record, int16_t castle) {
    kassen.jidou_kassen = KASSEN_KIND_YASEN;
    if (record >= 0 && record < kSyutujinCount)
        Bougyo_Gun_Empty(syutujin_table[record].defence, castle);
    else
        Debug_Trace_Out("Kassen_SyutugekiList_Hantei_Kari", record, castle);
    geigeki_gun.found = 0;
}
// The computer attacker retreats at once, so a siege against the player ends rather than waiting
// for a choice that never comes. The computer's real choices below take their places when the
// battle scripts are re-pointed.
void Koujousen_Sikou_Kari() {
    kassen.koujousen_koudou = 5;
    gamen_work.dialog_phase = 9;
}
// No relief army comes.
int Kassen_Engun_Kettei_Kari(int16_t /*house*/) {
    return 0;
}
void Kassen_Kasei_Check_Kari(uint8_t /*side*/) {}
// Nobody is taken in: every surrendered general is let go.
void Koujousen_Kousan_Kanou_Set_Kari() {
    const int rows =
        std::clamp<int>(siji_sagyou.busyo_kazu, 0, static_cast<int>(std::size(siji_sagyou.gyou_sentaku)));
    std::fill_n(siji_sagyou.gyou_sentaku, rows, uint8_t{2});
    Koujousen_KousanList_Seiri();
}
// The computer places nothing and forms no temporary unit.
void Yasen_Sikou_Haichi_Kari(uint8_t /*mode*/) {}
void Kassen_RinjiButai_SikouHensei_Kari() {}
// The computer gives no order: its phase is handed over at once.
void Yasen_Sikou_Turn_Kari() {
    Yasen_Teban_Koutai(kassen.sente, 1);
}
