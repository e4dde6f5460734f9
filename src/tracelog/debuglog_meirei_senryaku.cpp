// The strategy kinds of the command trace: the army slots of the player's house and of the acting
// house, the computer house's army groups, its reinforcement record, and the notes of a
// guerrilla-sortie decision.
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/engun_haken.h"
#include "core/gun_slot.h"
#include "core/sys_joutai.h"
#include "tracelog/debuglog_kakikomi.h"
#include "tracelog/debuglog_meirei_parts.h"
#include "tracelog/debuglog_tables.h"

namespace {

constexpr int kSlotKind = 100;
constexpr int kActingSlotKind = 101;
constexpr int kGundanListKind = 102;
constexpr int kGundanShikinKind = 103;
constexpr int kEngunKind = 105;
constexpr int kMemberMax = 12;
constexpr int kEngunMemberMax = 6;
constexpr uint8_t kEngunNasi = 255;  // the count of a house without a reinforcement record

const char* const kWhere = "DebugLog_Meirei_Write";

bool Bad(int value, int bound) {
    Debug_Trace_Out(kWhere, value, bound);
    return false;
}

void Line(std::string& out, const char* format, auto... args) {
    DebugLog_Format(out, DEBUGLOG_LINE_ROOM, format, args...);
}

}  // namespace

// A member's name line, then his six soldier lines from the first pairs (his troop sources) or
// the second (his army-group work pairs); a member that is no general has his name line only.
void DebugLog_Syutujin_Busyo(std::string& out, int16_t general, bool first_pairs) {
    Line(out, debuglog_syutujin_sei, DebugLog_BusyoSei(general).c_str());
    Line(out, debuglog_syutujin_mei, DebugLog_BusyoMei(general).c_str(), general);
    if (!Busho_Id_Valid(general))
        return;
    const busho& b = busho_table[general];
    for (int i = 0; i < DEBUGLOG_UTIWAKE_MAX; ++i) {
        int castle = 0;
        int soldiers = 0;
        if (first_pairs) {
            castle = b.troop_sources[i].castle;
            soldiers = b.troop_sources[i].soldiers;
        } else {
            castle = b.army_work[i].castle;
            soldiers = b.army_work[i].soldiers;
        }
        const char* format = first_pairs ? debuglog_utiwake_slot[i] : debuglog_utiwake[i];
        Line(out, format, soldiers, castle);
    }
}

namespace {

// The target and rally lines and the members of an army slot; false for a member count above
// the slot's room.
bool Slot(std::string& out, const gun_slot& s, bool player) {
    if (s.member_count > kMemberMax)
        return Bad(s.member_count, kMemberMax);
    Line(out, player ? debuglog_mokuhyou_slot : debuglog_mokuhyou, DebugLog_SiroMei(s.target_castle).c_str(),
         s.target_castle);
    Line(out, debuglog_syuuketu_kaigyou, DebugLog_SiroMei(s.rally_castle).c_str(), s.rally_castle);
    for (int i = 0; i < s.member_count; ++i)
        DebugLog_Syutujin_Busyo(out, s.members[i], player);
    return true;
}

bool PlayerSlots(debuglog_meirei& m) {
    const int8_t player = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(player))
        return Bad(player, DAIMYOUK_MAX);
    DebugLog_KaneGyou(m.out, m.house);
    for (int i = 0; i < kGunSlotPlanCount; ++i) {
        const gun_slot& s = gun_slot_table[player].slot[i];
        if (s.state != kGunSlotEmpty && !Slot(m.out, s, true))
            return false;
    }
    return true;
}

bool ActingSlot(debuglog_meirei& m, int step) {
    const int8_t acting = sys_joutai.acting_house;
    if (!Daimyouk_Id_Valid(acting))
        return Bad(acting, DAIMYOUK_MAX);
    if (step < 0 || step >= kGunSlotCount)
        return Bad(step, kGunSlotCount);
    DebugLog_KaneGyou(m.out, m.house);
    const gun_slot& s = gun_slot_table[acting].slot[step];
    return s.state == kGunSlotEmpty || Slot(m.out, s, false);
}

bool Engun(debuglog_meirei& m) {
    const engun_haken_rec& e = engun_haken[m.house];
    if (e.count == kEngunNasi)
        return true;
    if (e.count > kEngunMemberMax)
        return Bad(e.count, kEngunMemberMax);
    DebugLog_SepA(m.out);
    DebugLog_KaneGyou(m.out, m.house);
    DebugLog_Text(m.out, debuglog_engun_ue);
    Line(m.out, debuglog_engun_house, DebugLog_HouseMei(e.house).c_str());
    Line(m.out, debuglog_engun_siro, DebugLog_SiroMei(e.castle).c_str());
    for (int i = 0; i < e.count; ++i) {
        Line(m.out, debuglog_engun_sei, DebugLog_BusyoSei(e.generals[i]).c_str());
        Line(m.out, debuglog_engun_mei, DebugLog_BusyoMei(e.generals[i]).c_str());
    }
    DebugLog_Text(m.out, debuglog_engun_sita);
    return true;
}

}  // namespace

bool DebugLog_Senryaku_Dump(debuglog_meirei& m, int kind, int step) {
    if (kind == kEngunKind)
        return Engun(m);
    DebugLog_SepA(m.out);
    switch (kind) {
        case kSlotKind:
            return PlayerSlots(m);
        case kActingSlotKind:
            return ActingSlot(m, step);
        case kGundanListKind:
        case kGundanShikinKind:
        case kGundanShikinKind + 1:
            return DebugLog_Gundan_Dump(m, kind, step);
        default:
            break;
    }
    Line(m.out, debuglog_guerrilla[kind - DEBUGLOG_GUERRILLA_FIRST], DebugLog_HouseMei(m.house).c_str(),
         m.house);
    DebugLog_Text(m.out, debuglog_guerrilla_sita);
    return true;
}
