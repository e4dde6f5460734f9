/*
 * Builds the attacking side of an attack on the player and draws the map-bar notices around a
 * battle. Kassen_SyuuraiButai_Hensei fills side 1 of kassen from the army slot or sortie record
 * under the cursor. It estimates both sides' soldiers and sets the next command step: the
 * question, or the held-castle step when nobody can lead out. Each notice draws the bar, the
 * battle mark and one formatted line. The march and result notices then wait 2000 ms before
 * requesting the battle screen, each on its own wait byte.
 */
#include "battle/kassen_happyou.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen_rules/gun_slot_busyo.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/kassen_syutujin_joutai.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/teban_junban.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_heisuu.h"
#include "kassen_rules/kassen_hensei.h"
#include "kassen_rules/kassen_kouho.h"
#include "map/map_mark.h"
#include "platform/random.h"
#include "ui/mes_window.h"

namespace {

constexpr int kKitSurface = 0;
constexpr int kBarY = 572;
constexpr int kTextX = 8;
constexpr int kTextY = 580;
constexpr int kFont = 1;
constexpr int kWaitMs = 2000;
// Marks a notice wait not yet started.
constexpr uint8_t kWaitIdle = 255;
constexpr int8_t kStepSitumon = 1;
constexpr int8_t kStepGeigeki = 107;
// Member counts are held to 0..12.
constexpr int kMemberMax = 12;
// The castle mark of the battle, a piece of the map marks, beside the castle's own mark.
constexpr int kMarkDx = 5;
constexpr int kMarkDy = 97;
// The notice of the attack on the player covers the question's buttons.
constexpr int kCoverX = 738;

constexpr char kSyuuraiMes[] = "%s %sが、%s城から%s城に攻めて参りました。いかがされますか？";
constexpr char kSinkouMes[] = "%s城(%s国)に攻め込みます！";
constexpr char kGeigekiMes[] = "%s城(%s国)から迎撃致します！";
constexpr char kSyuuraiKekkaMes[] = "%s城(%s国)に攻め込まれました！";
constexpr char kKougekiKeMes[] = "(%s家が攻め込んできました)";
constexpr char kKougekiGroupMes[] = "(%s豪族が攻め込んできました)";
constexpr char kTorikesiMes[] = "※落城した場合、出陣が取り消されます";

using Line = char[256];

// Zeroed first, so an invalid castle prints as an empty name.
void Siro_Mei(int16_t castle, char (&name)[SIRO_NAME_LEN + 1]) {
    std::memset(name, 0, sizeof name);
    if (Siro_Check(castle, "Kassen_Happyou"))
        Namae_Field_Copy(name, siro_table[castle].name, SIRO_NAME_LEN);
}

void Kuni_Mei(int16_t castle, char (&name)[KUNI_NAME_LEN + 1]) {
    std::memset(name, 0, sizeof name);
    // Needs both a valid castle and a valid province; otherwise the name stays empty.
    if (Siro_Id_Valid(castle) && Kuni_Id_Valid(siro_table[castle].province))
        Namae_Field_Copy(name, kuni_table[siro_table[castle].province].name, KUNI_NAME_LEN);
}

// The passive bar, its left `width` columns.
void Bar_Draw(int width) {
    gazou_rect bar = Gazou_Ryouiki(RYOUIKI_KIT_PASSIVE_BAR);
    // Only the right edge moves, so width columns of the bar image are copied.
    bar.right = static_cast<int16_t>(bar.left + width);
    Gamen_Rect_Blt(0, kBarY, kKitSurface, bar);
}

void Mark_Draw() {
    const int16_t castle = kassen.kassen_siro;
    if (!Siro_Check(castle, "Kassen_Happyou"))
        return;
    const map_zahyou at = siro_mark_zahyou[castle];
    // Drawn at a fixed offset from the castle's map mark coordinates.
    Gamen_Ryouiki_Blt(at.x + kMarkDx, at.y + kMarkDy, MAP_MARK_SURFACE, RYOUIKI_MARK_BATTLE, 0, 1);
}

void Line_Draw(const char* text) {
    Moji_Byouga_Begin();
    Moji_Text_Out(text, kTextX, kTextY, kFont, 255, 255, 255);
    Moji_Byouga_End();
}

// The attacker named after the notice of an attack on the player.
void Kougeki_Append(Line& line) {
    char part[64] = {};
    // 255 or an invalid id names no house; then a valid group is named, and failing that the
    // unknown-attacker text is used.
    if (kassen.kougeki_ke != 255 && Daimyouk_Id_Valid(kassen.kougeki_ke)) {
        char name[DAIMYOUK_NAME_LEN + 1] = {};
        Namae_Field_Copy(name, daimyouk_table[kassen.kougeki_ke].name, DAIMYOUK_NAME_LEN);
        std::snprintf(part, sizeof part, kKougekiKeMes, name);
    } else if (Bushog_Id_Valid(kassen.kougeki_group)) {
        char name[BUSHOG_NAME_LEN + 1] = {};
        Namae_Field_Copy(name, bushog_table[kassen.kougeki_group].name, BUSHOG_NAME_LEN);
        std::snprintf(part, sizeof part, kKougekiGroupMes, name);
    } else {
        std::snprintf(part, sizeof part, "%s", kKassenKougekiFumei);
    }
    const size_t used = std::strlen(line);
    // Appended within the line's remaining room, so an over-long line is cut at 255 characters.
    std::snprintf(line + used, sizeof line - used, "%s", part);
}

// The player's house still stands in the order with its turn to come.
bool Jike_Mikoudou() {
    return std::any_of(teban_junban.begin(), teban_junban.end(),
                       [](const teban_pair& p) { return p.house == sys_joutai.player_house && p.done != 1; });
}

// The notice's 2000 ms, then the screen change to the battle.
void Happyou_Wait(uint8_t& wait) {
    // Idle starts the wait at 1. Once Time_Wait reports true, the wait returns to idle, the field
    // or siege screen change is requested by battle kind, and the wipe is flagged.
    if (wait == kWaitIdle)
        wait = 1;
    wait = Time_Wait(wait, kWaitMs) ? 1 : 0;
    if (wait == 0)
        return;
    wait = kWaitIdle;
    Gamen_Kirikae_Request(kassen.jidou_kassen == KASSEN_KIND_YASEN ? KIRIKAE_YASEN2 : KIRIKAE_KOUJOUSEN);
    gamen_kirikae.wipe_flag = 1;
}

gun_slot* Syuurai_Gun() {
    const int cursor = sys_joutai.slot_cursor;
    // In the sortie state the cursor picks a sortie record's attack entry; otherwise it picks an
    // army slot of the partner house. Out-of-range values are traced and give null.
    if (sys_joutai.game_state == GAME_STATE_KASSEN_SYUTUJIN) {
        if (cursor >= 0 && cursor < kSyutujinCount)
            return &syutujin_table[cursor].attack;
    } else {
        const int house = sys_joutai.partner_house;
        if (Daimyouk_Id_Valid(house) && cursor >= 0 && cursor < kGunSlotCount)
            return &gun_slot_table[house].slot[cursor];
    }
    Debug_Trace_Out("Kassen_SyuuraiButai_Hensei", cursor, sys_joutai.partner_house);
    return nullptr;
}

int Member_Count(const gun_slot& s) {
    // Out-of-range counts are traced, then clamped.
    if (s.member_count > kMemberMax || s.member_count < 0)
        Debug_Trace_Out("Kassen_SyuuraiButai_Hensei", s.member_count, 0);
    return std::clamp<int>(s.member_count, 0, kMemberMax);
}

}  // namespace

void Kassen_SyuuraiButai_Hensei() {
    gun_slot* entry = Syuurai_Gun();
    if (entry == nullptr)
        return;
    const int n = Member_Count(*entry);
    int units = 0;
    // Invalid members are skipped and the valid ones packed from unit 0, so units can be fewer
    // than n.
    for (int i = 0; i < n; ++i) {
        if (!Busho_Check(entry->members[i], "Kassen_SyuuraiButai_Hensei"))
            continue;
        kassen_butai& u = kassen.side[1].butai[units++];
        u.busyo = entry->members[i];
        u.mokuteki_siro = entry->target_castle;
        u.moto_siro = entry->rally_castle;
    }
    kassen.butai_kazu[1] = static_cast<uint8_t>(units);
    uint32_t total = 0;
    for (int i = 0; i < units; ++i) {
        Kassen_Butai_Heisuu_Keisan(1, i);
        kassen_butai& u = kassen.side[1].butai[i];
        // Each unit starts at full strength.
        u.heisuu = u.heisuu_kaisi;
        total += u.heisuu_kaisi;
    }
    Kassen_Soudaisyou_Sentei(1);
    kassen.soudaisyou[1] = Kassen_ButaiBusyo_Get(1, kassen.soudaisyou_butai[1]);
    // 70% to 150% of side 1's real total, stored in slot 0 while the defenders' sum goes to slot
    // 1: 2000 soldiers with a roll of 30 give 2000, and with 0 give 1400.
    kassen.heisuu_goukei[0] = total * static_cast<uint32_t>(70 + plat::rand_next() % 81) / 100;

    const int16_t target = entry->target_castle;
    // The target's candidate generals fill siji_sagyou; the heisuu_fine of the valid ones is
    // summed.
    Siro_SyutujinKouho_List(target);
    uint32_t defenders = 0;
    for (int i = 0; i < siji_sagyou.busyo_kazu; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        if (Busho_Id_Valid(g))
            defenders += busho_table[g].heisuu_fine;
    }
    kassen.heisuu_goukei[1] = defenders;
    // Kept as side 0's commander unit; 0 means nobody.
    const int leader = Busyo_SoudaisyouList_Check(4);
    kassen.soudaisyou_butai[0] = static_cast<uint8_t>(leader);
    if (leader == 0) {
        // Nobody can lead an army out: the castle is held without a question.
        kassen.jidou_kassen = KASSEN_KIND_KOUJOUSEN;
        if (Siro_Check(target, "Kassen_SyuuraiButai_Hensei")) {
            Kuni_Sentaku_Set(0, siro_table[target].province);
            Gamen_Sentaku_Set(0, target);
        }
        sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
        sys_joutai.meirei_bangou = kStepGeigeki;
    } else {
        // A commander exists, so the question follows, with the province flag set to the battle
        // castle's province.
        sys_joutai.meirei_bangou = kStepSitumon;
        if (Siro_Id_Valid(kassen.kassen_siro))
            gamen_flag.kuni = static_cast<uint8_t>(siro_table[kassen.kassen_siro].province);
    }
    // With an interception army and a check result of 1, side 0 is rebuilt from that player slot,
    // members in order. The defenders' total becomes their start soldiers, and siji_sagyou's list
    // is cleared and refilled with them.
    if (geigeki_gun.found == 1 && geigeki_gun.house != -1 && leader == 1) {
        // The player's own army marching out of the castle meets the attack.
        sys_joutai.meirei_bangou = kStepSitumon;
        kassen.heisuu_goukei[1] = 0;
        const int8_t player = sys_joutai.player_house;
        const int slot = geigeki_gun.index;
        if (Daimyouk_Id_Valid(player) && slot >= 0 && slot < kGunSlotCount) {
            const gun_slot& own = gun_slot_table[player].slot[slot];
            const int m = Member_Count(own);
            std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), int16_t{-1});
            for (int i = 0; i < m; ++i) {
                kassen_butai& u = kassen.side[0].butai[i];
                u.busyo = own.members[i];
                u.mokuteki_siro = own.target_castle;
                u.moto_siro = own.rally_castle;
                Kassen_Butai_Heisuu_Keisan(0, i);
                kassen.heisuu_goukei[1] += u.heisuu_kaisi;
                siji_sagyou.busyo_list[i] = own.members[i];
            }
            siji_sagyou.busyo_kazu = static_cast<int16_t>(m);
        } else {
            Debug_Trace_Out("Kassen_SyuuraiButai_Hensei", player, slot);
        }
    }
    // Both answers are cleared so the question begins unanswered.
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
}

void Kassen_Syuurai_Show() {
    Bar_Draw(kSyuuraiBarWidth);
    // The battle mark appears only in the province view.
    if (map_gamen.view_kind == MAP_VIEW_KUNI)
        Mark_Draw();
    Kassen_SyuuraiMessage_Show(0);
}

void Kassen_SyuuraiMessage_Show(uint8_t hide) {
    // A nonzero hide draws nothing.
    if (hide != 0)
        return;
    char family[9];
    char given[9];
    Kassen_BusyoMei_Get(Kassen_SoudaisyouBusyo_Get(1), family, given);
    char source[SIRO_NAME_LEN + 1];
    char target[SIRO_NAME_LEN + 1];
    Siro_Mei(kassen.moto_siro, source);
    Siro_Mei(kassen.mokuteki_siro, target);
    Line line;
    std::snprintf(line, sizeof line, kSyuuraiMes, family, given, source, target);
    Line_Draw(line);
}

void Kassen_SinkouMessage_Show() {
    Bar_Draw(kHappyouBarWidth);
    Mark_Draw();
    char castle[SIRO_NAME_LEN + 1];
    char province[KUNI_NAME_LEN + 1];
    Siro_Mei(kassen.kassen_siro, castle);
    Kuni_Mei(kassen.kassen_siro, province);
    Line line;
    std::snprintf(line, sizeof line, kSinkouMes, castle, province);
    Line_Draw(line);
    // The wait below uses sinkou_wait, apart from the result notice's geigeki_wait.
    map_gamen.selection_shown = 1;
    Happyou_Wait(kassen_syutujin_joutai.sinkou_wait);
}

void Kassen_GeigekiMessage_Show() {
    Bar_Draw(kHappyouBarWidth);
    Gamen_Ryouiki_Blt(kCoverX, kBarY, kKitSurface, RYOUIKI_KIT_PAIR_COVER);
    Mark_Draw();
    char castle[SIRO_NAME_LEN + 1];
    char province[KUNI_NAME_LEN + 1];
    Siro_Mei(kassen.kassen_siro, castle);
    Kuni_Mei(kassen.kassen_siro, province);
    const bool geigeki = geigeki_gun.found == 1;
    Line line;
    // The interception text needs both an interception army and a field battle; otherwise the
    // attacked text is used.
    std::snprintf(line, sizeof line,
                  geigeki && kassen.jidou_kassen == KASSEN_KIND_YASEN ? kGeigekiMes : kSyuuraiKekkaMes,
                  castle, province);
    Kougeki_Append(line);
    // The sortie-cancel warning is added only for a siege with an interception army while the
    // player's house still has a turn to come.
    if (geigeki && kassen.jidou_kassen == KASSEN_KIND_KOUJOUSEN && Jike_Mikoudou()) {
        const size_t used = std::strlen(line);
        std::snprintf(line + used, sizeof line - used, "%s", kTorikesiMes);
    }
    Line_Draw(line);
    map_gamen.selection_shown = 1;
    Happyou_Wait(kassen_syutujin_joutai.geigeki_wait);
}
