/*
 * Launches the battle phases' battles one at a time, either from a house's army slots
 * (Kassen_Syutujin_Start) or from the sortie records in two passes (Kassen_SyutujinList_Start).
 * Each launch fills the shared battle record and looks for a defending army, then takes one of
 * three routes. A player attack goes to step 106 of the announcement sub-state. An attack on the
 * player's castle goes to step 0, with the player made the acting house. Any other battle goes to
 * the battle AI and is fought without its screen. kassen.sentou_tyuu makes the army-slot launchers
 * refuse while a battle is in progress, and Pass_End clears it when the army slots' battles begin;
 * Kassen_Gamen_Modoru later undoes the acting-house swap.
 */
#include "battle/kassen_syutujin.h"

#include <algorithm>
#include <cstring>

#include "ai_plan/gundan_mokuhyou.h"
#include "battle/kassen_calls.h"
#include "battle/kassen_happyou.h"
#include "battle_rules/kassen_check.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/teban_saisyo.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kassen_syutujin_joutai.h"
#include "core/kougeki_siro.h"
#include "core/map_gamen.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "map/map_view.h"
#include "sound/ongaku.h"

namespace {

// Steps of sys_joutai.meirei_bangou under the announcement sub-state; the switch in
// Kassen_Syutujin_Run uses the same values as literals.
constexpr int8_t kStepSyuurai = 0;
constexpr int8_t kStepSinkou = 106;

// A house counts as the player's only outside the all-computer mode.
bool Player(int8_t house) {
    return auto_mode_flag == 0 && house == sys_joutai.player_house;
}

// The battle record cleared and filled with the houses, groups and castles of an attack.
void Kassen_Set(uint8_t attacker_house, int16_t attacker_group, int16_t target, int16_t source) {
    // The whole record is zeroed first so that no field of the previous battle survives; the three
    // target fields and the battle castle all start as the target.
    std::memset(&kassen, 0, sizeof kassen);
    kassen.tukejiro = 0;
    const siro& t = siro_table[target];
    kassen.kougeki_ke = attacker_house;
    // The defender is whoever holds the target castle at launch, not a house stored in the slot.
    kassen.bougyo_ke = static_cast<uint8_t>(t.house);
    kassen.kougeki_group = attacker_group;
    kassen.bougyo_group = t.group;
    kassen.mokuteki_siro = target;
    kassen.mokuteki_siro2 = target;
    kassen.mokuteki_siro3 = target;
    kassen.moto_siro = source;
    kassen.kassen_siro = target;
}

// The army's player flag follows whether the attacked castle is now the player's; in the
// all-computer mode no army is the player's to fight.
void Player_Flag_Set(gun_slot& s) {
    const bool players =
        auto_mode_flag == 0 && kassen.bougyo_ke == static_cast<uint8_t>(sys_joutai.player_house);
    s.player_flag = players ? 1 : 0;
}

// The province map of the battle castle in the main view.
void Kassen_Map_Set(int16_t castle) {
    const int8_t province = siro_table[castle].province;
    map_gamen.current_province = static_cast<uint8_t>(province);
    Map_BunkatuZu_Select(castle);
    Map_Kuni_Load(province);
    map_gamen.view_kind = MAP_VIEW_KUNI;
}

// An attack on the player's castle: announced to him, who acts until he has answered.
void Syuurai_Set(int16_t cursor, int16_t castle) {
    // sikou_kougeki 1 marks the player as the defender, and Kassen_Gamen_Modoru reads it when the
    // battle is over.
    sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
    sys_joutai.meirei_bangou = kStepSyuurai;
    kassen.gamen_nasi = 0;
    kassen.sikou_kougeki = 1;
    sys_joutai.slot_cursor = cursor;
    // The attacking house waits in partner_house while the player acts, and Kassen_Gamen_Modoru
    // restores it from there.
    sys_joutai.partner_house = sys_joutai.acting_house;
    sys_joutai.acting_house = sys_joutai.player_house;
    sys_joutai.turn_hold = 0;
    sys_joutai.computer_turn = 1;
    siji_sentaku.dialog_open = 0;
    kassen.sentou_tyuu = 1;
    Kassen_Map_Set(castle);
    siji_sentaku.open_menu = -1;
}

// A battle without the player: the battle AI's choice, then the battle fought without a screen.
void Jidou_Set(int16_t cursor) {
    // gamen_nasi 1 means the battle is fought without its screen.
    kassen.gamen_nasi = 1;
    sys_joutai.slot_cursor = cursor;
    sys_joutai.game_state = GAME_STATE_YASEN;
    // The sub-state follows the kind that the sortie decision stored in kassen.jidou_kassen.
    sys_joutai.sub_state = kassen.jidou_kassen == KASSEN_KIND_YASEN ? SUB_YASEN_KAISI : SUB_KOUJOUSEN_KAISI;
    kassen.sikou_kougeki = 0;
    // A defending army that was found forces a field battle whatever was decided: a siege chosen
    // against a castle whose army was found starts at the field battle's first sub-state instead.
    if (geigeki_gun.found == 1) {
        kassen.jidou_kassen = KASSEN_KIND_YASEN;
        sys_joutai.sub_state = SUB_YASEN_KAISI;
    }
}

bool Target_Valid(gun_slot& s, const char* where) {
    if (Siro_Id_Valid(s.target_castle))
        return true;
    // An army aimed at no castle is damaged data: it is emptied unlaunched.
    Debug_Trace_Out(where, s.target_castle, 0);
    s.state = kGunSlotEmpty;
    return false;
}

int Player_Start(int8_t house) {
    // One battle at a time: while one is in progress the house launches nothing and the caller
    // gets 0.
    if (kassen.sentou_tyuu == 1)
        return 0;
    // The player's slots are scanned from slot 0 on every call, unlike the computer path, which
    // resumes at the slot cursor.
    for (int i = 0; i < kGunSlotScanCount; ++i) {
        gun_slot& s = gun_slot_table[house].slot[i];
        if (s.state == kGunSlotEmpty || Kassen_GunSlot_Check(house, i) != 1 ||
            !Target_Valid(s, "Kassen_Syutujin_Start"))
            continue;
        const int16_t castle = s.target_castle;
        // -1 as the group means the attacker is a house, not a general group.
        Kassen_Set(static_cast<uint8_t>(house), -1, castle, s.rally_castle);
        KougekiSiro_Set(kougeki_siro_jike, i, castle);
        Kassen_GeigekiGun_Search(house, -1, castle);
        siji_sentaku.open_menu = -1;
        kassen.sentou_tyuu = 1;
        kassen.sikou_kougeki = 0;
        sys_joutai.player_army_slot = static_cast<int8_t>(i);
        // Against a castle the house does not hold, the sortie decision picks the battle kind; a
        // castle it already holds is fought as a siege without that decision.
        if (siro_table[castle].house != house)
            kassen_calls.syutugeki_hantei(house, static_cast<int8_t>(i), castle);
        else
            kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        Kassen_Map_Set(castle);
        kassen.gozume_sen = 0;
        // The music is picked only after the record and the battle flags are set.
        Ongaku_Bgm_Select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
        sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
        // Step 106 shows the attack notice and then changes to the battle screen.
        sys_joutai.meirei_bangou = kStepSinkou;
        return 1;
    }
    return 0;
}

int Computer_Start(int8_t house) {
    // A pending screen change and the dialog phase are cleared before the in-progress test, so
    // they are dropped even when nothing launches.
    gamen_kirikae.pending = 0;
    gamen_work.dialog_phase = 0;
    if (kassen.sentou_tyuu == 1)
        return 0;
    // The slot cursor is where the last computer launch stopped; slots before it have had their
    // turn.
    int cursor = sys_joutai.slot_cursor;
    if (cursor < 0 || cursor >= kGunSlotScanCount) {
        Debug_Trace_Out("Kassen_Syutujin_Start", cursor, house);
        // The clamp allows kGunSlotScanCount itself, so an over-large cursor leaves no slot to
        // scan and the call returns 0.
        cursor = std::clamp(cursor, 0, kGunSlotScanCount);
    }
    gun_slot* slots = gun_slot_table[house].slot;
    // Slots before the cursor that are still in state 1 are emptied rather than launched later.
    for (int i = 0; i < cursor; ++i) {
        if (slots[i].state == 1)
            slots[i].state = kGunSlotEmpty;
    }
    for (int i = cursor; i < kGunSlotScanCount; ++i) {
        gun_slot& s = slots[i];
        // The tests run in this order so that a slot whose rally castle was lost is emptied.
        if (s.state == kGunSlotEmpty || Kassen_GunSlot_Check(house, i) != 1 ||
            !Target_Valid(s, "Kassen_Syutujin_Start"))
            continue;
        const int16_t castle = s.target_castle;
        // The rally castle must still be the house's, the AI plan must still allow the target and
        // the castle must be open to attack; a slot that fails here is left as it is.
        if (siro_table[s.rally_castle].house != house || Sikou_Siro_Mokuhyou_Kanou(house, castle) != 1 ||
            Kassen_SiroKougeki_Check(castle) != 1)
            continue;
        Kassen_Set(static_cast<uint8_t>(house), -1, castle, s.rally_castle);
        KougekiSiro_Set(kougeki_siro_sikou, i, castle);
        // This must follow Kassen_Set, which stores the defender that the flag is compared with.
        Player_Flag_Set(s);
        Kassen_GeigekiGun_Search(house, -1, castle);
        if (s.player_flag == 1) {
            // The player is attacked, and the slot cursor is left at this slot for the next
            // computer call.
            Syuurai_Set(static_cast<int16_t>(i), castle);
            return 1;
        }
        kassen_calls.syutugeki_hantei(house, static_cast<int8_t>(i), castle);
        Jidou_Set(static_cast<int16_t>(i));
        return 1;
    }
    return 0;
}

// The range of records of the current pass: [first, end).
void Pass_Range(int* first, int* end) {
    // Both counts are clamped into the record table. With counts 5 and 3, pass 0 covers records 0
    // to 4 and pass 1 covers records 5 to 7; a second count larger than the room left after the
    // first is cut to fit.
    const int count1 = std::clamp<int>(sys_joutai.sortie_count1, 0, kSyutujinCount);
    const int count2 = std::clamp<int>(sys_joutai.sortie_count2, 0, kSyutujinCount - count1);
    *first = sys_joutai.battle_source == 0 ? 0 : count1;
    *end = sys_joutai.battle_source == 0 ? count1 : count1 + count2;
}

int Pass_End() {
    // Reached when the pass has no launchable record left; both branches return 0.
    kassen_syutujin_joutai.syutujin_kazu = 0;
    if (sys_joutai.battle_source == 0) {
        sys_joutai.slot_cursor = 0;
        // Pass 1 resumes at the first record after pass 0's range.
        sys_joutai.battle_source = 1;
        kassen_syutujin_joutai.saikai = std::clamp<int16_t>(sys_joutai.sortie_count1, 0, kSyutujinCount);
        return 0;
    }
    // On to the army slots' battles, the first house of the order acting.
    sys_joutai.game_state = GAME_STATE_KASSEN_GUNSLOT;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    // The in-progress mark is cleared so that the first army-slot launch is not refused.
    kassen.sentou_tyuu = 0;
    Teban_Saisyo_Set();
    sys_joutai.slot_cursor = 0;
    return 0;
}

}  // namespace

int Kassen_Syutujin_Start(int8_t house) {
    // An out-of-range house launches nothing.
    if (!Daimyouk_Id_Valid(house))
        return 0;
    return Player(house) ? Player_Start(house) : Computer_Start(house);
}

int Kassen_SyutujinList_Start(int16_t /*entry*/) {
    gamen_kirikae.pending = 0;
    gamen_work.dialog_phase = 0;
    // Only sources 0 and 1, the two sortie passes, are served here.
    if (sys_joutai.battle_source != 0 && sys_joutai.battle_source != 1)
        return 0;
    int first = 0;
    int end = 0;
    Pass_Range(&first, &end);
    Gamen_BackBuffer_Present();
    // saikai is one past the last record taken, so the next call resumes after it and no record is
    // taken twice in a pass.
    for (int k = std::max<int>(first, kassen_syutujin_joutai.saikai); k < end; ++k) {
        gun_slot& s = syutujin_table[k].attack;
        if (s.state == kGunSlotEmpty)
            continue;
        if (s.member_count <= 0 || !Busho_Id_Valid(s.members[0])) {
            // A sortie without members is damaged data: emptied unlaunched.
            Debug_Trace_Out("Kassen_SyutujinList_Start", k, s.member_count);
            s.state = kGunSlotEmpty;
            continue;
        }
        const int16_t group = busho_table[s.members[0]].group;
        // Records whose leader has no group, or that fail the sortie check, are passed over and
        // left as they are.
        if (group == -1 || Kassen_Syutujin_Check(group, k) != 1)
            continue;
        // The count and the resume point advance before the castle test, so even a record emptied
        // just below counts as taken.
        ++kassen_syutujin_joutai.syutujin_kazu;
        kassen_syutujin_joutai.saikai = static_cast<int16_t>(k + 1);
        const int16_t castle = s.target_castle;
        if (!Siro_Id_Valid(castle)) {
            // A sortie aimed at no castle is emptied; it would be taken again every frame.
            if (castle != -1)
                Debug_Trace_Out("Kassen_SyutujinList_Start", castle, k);
            Gun_Slot_Empty(s);
            // This returns 1 although no battle starts; the pass continues on the next call.
            return 1;
        }
        // 255 means no attacking house: the attacker is the group holding the rally castle, and
        // that group is what the defender search below uses.
        Kassen_Set(255, siro_table[s.rally_castle].group, castle, s.rally_castle);
        // Pass 0 places the battle by the leading member, pass 1 by the group.
        if (sys_joutai.battle_source == 0)
            Kassen_SenjouKuni_Set(0, -1, s.members[0]);
        else
            Kassen_SenjouKuni_Set(1, group, -1);
        Player_Flag_Set(s);
        Kassen_GeigekiGun_Search(-1, kassen.kougeki_group, castle);
        if (s.player_flag == 1) {
            Syuurai_Set(static_cast<int16_t>(k), castle);
            // The attacked castle's province and the castle itself are also marked as selected on
            // the command screen.
            Kuni_Sentaku_Set(0, siro_table[castle].province);
            Gamen_Sentaku_Set(0, castle);
            return 1;
        }
        kassen_calls.syutugeki_list_hantei(static_cast<int16_t>(k), castle);
        Jidou_Set(static_cast<int16_t>(k));
        return 1;
    }
    // No record is left, so the pass ends.
    return Pass_End();
}

void Kassen_Syutujin_Run() {
    // Launches only once no screen change is pending and in the army slots' state; the result is
    // ignored, and the next frame tries again.
    if (sys_joutai.sub_state == SUB_KASSEN_SYUTUJIN) {
        if (gamen_kirikae.pending == 1 || sys_joutai.game_state != GAME_STATE_KASSEN_GUNSLOT)
            return;
        Kassen_Syutujin_Start(sys_joutai.acting_house);
        return;
    }
    if (sys_joutai.sub_state != SUB_KASSEN_HAPPYOU)
        return;
    // Steps other than 0, 1, 106 and 107 do nothing here.
    switch (sys_joutai.meirei_bangou) {
        case 0:
            Kassen_SyuuraiButai_Hensei();
            break;
        case 1:
            Kassen_Syuurai_Show();
            break;
        case 106:
            Kassen_SinkouMessage_Show();
            break;
        case 107:
            Kassen_GeigekiMessage_Show();
            break;
        default:
            break;
    }
}

void Kassen_Gamen_Modoru() {
    // A screen change already requested is not requested twice.
    if (gamen_kirikae.pending == 1)
        return;
    // In this file, sikou_kougeki 1 is set only by Syuurai_Set, which put the attacker into
    // partner_house.
    if (kassen.sikou_kougeki == 1)
        sys_joutai.acting_house = sys_joutai.partner_house;
    Gamen_Kirikae_Request(KIRIKAE_BATTLE_AFTER);
    gamen_kirikae.wipe_flag = 1;
}
