// The rows of the value check, one table per record kind: the fields that index a table or bound a
// loop, with the range and the none value their record types give them. Years are the years the
// calendar names; a year field that may be empty takes 0 as its none value.
#include <cstddef>

#include "core/ayumi_joutai.h"
#include "core/busho_types.h"
#include "core/bushog_types.h"
#include "core/daimyouk_types.h"
#include "core/engun_haken.h"
#include "core/fixed_ids.h"
#include "core/gun_slot.h"
#include "core/kaibs_types.h"
#include "core/kaisr_types.h"
#include "core/kans_types.h"
#include "core/kansyoku_types.h"
#include "core/kuni_map.h"
#include "core/kuni_types.h"
#include "core/ongaku_settei.h"
#include "core/rule_settei.h"
#include "core/scenario_types.h"
#include "core/senryaku_syutujin.h"
#include "core/sinario_file.h"
#include "core/siro_types.h"
#include "core/suiiki_types.h"
#include "core/sys_joutai.h"
#include "core/sys_types.h"
#include "core/teban_junban.h"
#include "data/data_kensa.h"
#include "data/koyomi.h"

namespace {

// N fills every slot where a row has nothing to give: as a none value it means the field takes
// only its range, and in the last slot of a KENSA_RANGE or KENSA_EACH row it means there is no
// second allowed value beyond the range.
constexpr int32_t N = KENSA_NASI;
// Byte fields that mark none by setting every bit use this in place of -1, which a uint8_t cannot
// hold; the planning block, the sea-area neighbours and the rinsetu terrain all take it.
constexpr int32_t kNone8 = 255;  // the none value of an unsigned byte id

// ---- the scenario tables ----------------------------------------------------------------------

constexpr kensa_field kSys[] = {
    KENSA_RANGE(sys_record, year, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, N, N),
    KENSA_RANGE(sys_record, nengou, 0, NENGOU_MAX - 1, N, N),
    KENSA_RANGE(sys_record, turn, 0, KOYOMI_TURN_MAX - 1, N, N),
    KENSA_RANGE(sys_record, limit_year, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, N, N),
    KENSA_RANGE(sys_record, limit_turn, 0, KOYOMI_TURN_MAX - 1, N, N),
    KENSA_RANGE(sys_record, coalition_age, 0, 100, -1, N),
    KENSA_RANGE(sys_record, stage, 0, 2, N, N),
    KENSA_ID(sys_record, top_lord, DAIMYOUK_MAX, -1),
};

// Province rows: the id is the key, the two region fields share the range 0 to TIHOU_MAX - 1 with
// no none value, and the neighbour, dominant house and governor ids may each be -1.
constexpr kensa_field kKuni[] = {
    KENSA_KEY(kuni, id),
    KENSA_RANGE(kuni, region1, 0, TIHOU_MAX - 1, N, N),
    KENSA_ID(kuni, neighbours1, KUNI_MAX, -1),
    KENSA_ID(kuni, neighbours2, KUNI_MAX, -1),
    KENSA_ID(kuni, dominant_house, DAIMYOUK_MAX, -1),
    KENSA_ID(kuni, governor, BUSHO_MAX, -1),
    KENSA_RANGE(kuni, region2, 0, TIHOU_MAX - 1, N, N),
};

// Castle rows: province is the only id here with no none value, so every castle must name a
// province, while holder_code runs STANDING_TOUSYU to STANDING_KAKU or -1. The KENSA_EACH rows
// name the rinsetu array, its element type siro_rinsetu and the member they test in each element.
// The neighbour id may be -1, but travel cost (0 to 9) and road works (0 to 3) have no none value.
constexpr kensa_field kSiro[] = {
    KENSA_KEY(siro, id),
    KENSA_ID(siro, province, KUNI_MAX, N),
    KENSA_RANGE(siro, terrain, SIRO_TERRAIN_MOUNTAIN, SIRO_TERRAIN_SEA, N, N),
    KENSA_ID(siro, house, DAIMYOUK_MAX, -1),
    KENSA_ID(siro, group, BUSHOG_MAX, -1),
    KENSA_ID(siro, lord, BUSHO_MAX, -1),
    KENSA_RANGE(siro, holder_code, STANDING_TOUSYU, STANDING_KAKU, -1, N),
    KENSA_ID(siro, sea_area, SUIIKI_MAX, -1),
    KENSA_ID(siro, former_house, DAIMYOUK_MAX, -1),
    KENSA_ID(siro, former_group, BUSHOG_MAX, -1),
    KENSA_RANGE(siro, siege_fort_level, 0, 99, N, N),
    KENSA_ID(siro, siege_fort_house, DAIMYOUK_MAX, -1),
    KENSA_EACH_ID(siro, rinsetu, siro_rinsetu, neighbour, SIRO_MAX, -1),
    KENSA_EACH(siro, rinsetu, siro_rinsetu, travel_cost, 0, 9, N),
    KENSA_EACH(siro, rinsetu, siro_rinsetu, road_works, 0, 3, N),
    // The battlefield's terrain: plain, wasteland, river or pass, 255 a road with none.
    KENSA_EACH(siro, rinsetu, siro_rinsetu, terrain, 0, 3, kNone8),
};

// House rows: a kankei kind lies in KANKEI_NASI to KANKEI_SYUKUTEKI or is KANKEI_JIBUN, and
// friendship is the one signed relation value (-999 to 999), the others lying in 0 to
// KANKEI_VALUE_MAX. In the planning block target_castles is a range row, not an id row, so besides
// a castle 0 to SIRO_MAX - 1 or -1 it accepts KEIKAKU_SLOT_CLOSED. The tozama and group targets
// are group ids and take -1, unlike the byte house targets around them.
constexpr kensa_field kDaimyouk[] = {
    KENSA_KEY(daimyouk, id),
    KENSA_ID(daimyouk, head, BUSHO_MAX, -1),
    KENSA_ID(daimyouk, main_castle, SIRO_MAX, -1),
    KENSA_RANGE(daimyouk, rank, RANK_JITOU, RANK_TENKABITO, N, N),
    KENSA_ID(daimyouk, court_title, KANS_MAX, -1),
    KENSA_RANGE(daimyouk, shogunate_office, 0, 2, -1, N),
    KENSA_RANGE(daimyouk, marriages, 0, 9, N, N),
    KENSA_ID(daimyouk, heirs, BUSHO_MAX, -1),
    KENSA_EACH(daimyouk, kankei, daimyouk_kankei, kind, KANKEI_NASI, KANKEI_SYUKUTEKI, KANKEI_JIBUN),
    KENSA_EACH(daimyouk, kankei, daimyouk_kankei, value, 0, KANKEI_VALUE_MAX, N),
    KENSA_EACH(daimyouk, kankei, daimyouk_kankei, base_value, 0, KANKEI_VALUE_MAX, N),
    KENSA_EACH(daimyouk, kankei, daimyouk_kankei, act_counter, 0, KANKEI_VALUE_MAX, N),
    KENSA_EACH(daimyouk, kankei, daimyouk_kankei, friendship, -999, 999, N),
    KENSA_EACH_ID(daimyouk, naiou, daimyouk_naiou, general, BUSHO_MAX, -1),
    KENSA_EACH_ID(daimyouk, taikou, daimyouk_taikou, hegemon, DAIMYOUK_MAX, -1),
    // The planning block: house ids are bytes with 255 for none, castles and groups -1.
    KENSA_EACH_ID(daimyouk, keikaku.initial_provinces, keikaku_syoki_kuni, province, KUNI_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.ally_targets, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.pact_targets, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.vassal_targets, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.neutral_targets, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.tozama_targets, BUSHOG_MAX, -1),
    KENSA_ID(daimyouk, keikaku.group_targets, BUSHOG_MAX, -1),
    KENSA_ID(daimyouk, keikaku.bloc_target1, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.bloc_target2, DAIMYOUK_MAX, kNone8),
    KENSA_RANGE(daimyouk, keikaku.target_castles, 0, SIRO_MAX - 1, -1, KEIKAKU_SLOT_CLOSED),
    KENSA_ID(daimyouk, keikaku.rally_castles, SIRO_MAX, -1),
    KENSA_ID(daimyouk, keikaku.border_targets, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.bloc_leader, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.target_house, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.enemy_house, DAIMYOUK_MAX, kNone8),
    KENSA_ID(daimyouk, keikaku.naisei7_castles, SIRO_MAX, -1),
    KENSA_ID(daimyouk, keikaku.naisei8_castles, SIRO_MAX, -1),
    KENSA_ID(daimyouk, keikaku.gun_castles, SIRO_MAX, -1),
    KENSA_ID(daimyouk, keikaku.move_castle, SIRO_MAX, -1),
};

// Group rows: state runs from BUSHOG_UNUSED to BUSHOG_HOUSE with no none value, and each house
// slot carries both a house id (or -1) and a kind from BUSHOG_KANKEI_NASI to BUSHOG_KANKEI_SERVED.
constexpr kensa_field kBushog[] = {
    KENSA_KEY(bushog, id),
    KENSA_RANGE(bushog, state, BUSHOG_UNUSED, BUSHOG_HOUSE, N, N),
    KENSA_ID(bushog, leader, BUSHO_MAX, -1),
    KENSA_ID(bushog, members, BUSHO_MAX, -1),
    KENSA_ID(bushog, main_castle, SIRO_MAX, -1),
    KENSA_ID(bushog, house, DAIMYOUK_MAX, -1),
    KENSA_EACH_ID(bushog, house_slots, bushog_kankei_daimyou, house, DAIMYOUK_MAX, -1),
    KENSA_EACH(bushog, house_slots, bushog_kankei_daimyou, kind, BUSHOG_KANKEI_NASI, BUSHOG_KANKEI_SERVED, N),
    KENSA_EACH_ID(bushog, group_slots, bushog_kankei_bushog, group, BUSHOG_MAX, -1),
};

// General rows: the five grades each lie in 0 to 5 or are 255, naming_kind is 0 or 1, and
// reference_count is bounded at 20 with no none value. Every link to a house, group, castle,
// province or other general may be -1.
constexpr kensa_field kBusho[] = {
    KENSA_KEY(busho, id),
    KENSA_RANGE(busho, naming_kind, 0, 1, N, N),
    KENSA_ID(busho, house, DAIMYOUK_MAX, -1),
    KENSA_ID(busho, group, BUSHOG_MAX, -1),
    KENSA_RANGE(busho, mibun, MIBUN_RONIN, MIBUN_SAMURAI, N, N),
    KENSA_ID(busho, residence, SIRO_MAX, -1),
    KENSA_ID(busho, serving_castle, SIRO_MAX, -1),
    KENSA_ID(busho, stationed_castle, SIRO_MAX, -1),
    KENSA_ID(busho, court_title, KANS_MAX, -1),
    KENSA_RANGE(busho, birth_year, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, 0, N),
    KENSA_RANGE(busho, appear_year, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, 0, N),
    KENSA_ID(busho, allegiance_house, DAIMYOUK_MAX, -1),
    KENSA_ID(busho, allegiance_group, BUSHOG_MAX, -1),
    KENSA_ID(busho, related_general, BUSHO_MAX, -1),
    KENSA_ID(busho, stay_province, KUNI_MAX, -1),
    KENSA_RANGE(busho, reference_count, 0, 20, N, N),
    KENSA_ID(busho, reference_general, BUSHO_MAX, -1),
    KENSA_ID(busho, attached, BUSHO_MAX, -1),
    KENSA_ID(busho, attached_to, BUSHO_MAX, -1),
    KENSA_RANGE(busho, hidden_grade_chance, 0, 100, N, N),
    KENSA_RANGE(busho, grade_valour, 0, 5, kNone8, N),
    KENSA_RANGE(busho, grade_leadership, 0, 5, kNone8, N),
    KENSA_RANGE(busho, grade_strategy, 0, 5, kNone8, N),
    KENSA_RANGE(busho, grade_politics, 0, 5, kNone8, N),
    KENSA_RANGE(busho, grade_loyalty, 0, 5, kNone8, N),
    KENSA_EACH_ID(busho, troop_sources, busho_troop_source, castle, SIRO_MAX, -1),
};

// A court title's kaikyuu runs 0 to KAIKYUU_KAI or is KAIKYUU_NONE.
constexpr kensa_field kKans[] = {
    KENSA_KEY(kans, id),
    KENSA_RANGE(kans, kaikyuu, 0, KAIKYUU_KAI, KAIKYUU_NONE, N),
};

// A rename record applies its values to the castle: each is one the castle may hold, or keep.
constexpr kensa_field kKaisr[] = {
    KENSA_RANGE(kaisr, terrain, SIRO_TERRAIN_MOUNTAIN, SIRO_TERRAIN_SEA, KAISR_KEEP8, N),
    KENSA_RANGE(kaisr, year, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, 0, N),
};

// A general's rename record is checked only for its year, which takes 0 when it is empty.
constexpr kensa_field kKaibs[] = {
    KENSA_RANGE(kaibs, year, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, 0, N),
};

// A sea area's neighbour ids are bytes, so none is 255 rather than -1.
constexpr kensa_field kSuiiki[] = {
    KENSA_KEY(suiiki, id),
    KENSA_ID(suiiki, neighbours, SUIIKI_MAX, kNone8),
};

// ---- the map tables ---------------------------------------------------------------------------

// A range may be -1 (the loader then leaves the province's range unset).
constexpr kensa_field kDccf[] = {
    KENSA_RANGE(dccf_rec, siro_range.first, 0, SIRO_MAX, -1, N),
    KENSA_RANGE(dccf_rec, siro_range.end, 0, SIRO_MAX, -1, N),
    KENSA_RANGE(dccf_rec, mark_range1.first, 0, MAP_MARK_LIST1_MAX, -1, N),
    KENSA_RANGE(dccf_rec, mark_range1.end, 0, MAP_MARK_LIST1_MAX, -1, N),
    KENSA_RANGE(dccf_rec, mark_range2.first, 0, MAP_MARK_LIST2_MAX, -1, N),
    KENSA_RANGE(dccf_rec, mark_range2.end, 0, MAP_MARK_LIST2_MAX, -1, N),
    KENSA_RANGE(dccf_rec, mark_range3.first, 0, MAP_MARK_LIST3_MAX, -1, N),
    KENSA_RANGE(dccf_rec, mark_range3.end, 0, MAP_MARK_LIST3_MAX, -1, N),
    KENSA_ID(dccf_rec, list1_siro, SIRO_MAX, -1),
    KENSA_EACH_ID(dccf_rec, own_siro, dccf_entry, id, SIRO_MAX, -1),
    KENSA_EACH_ID(dccf_rec, list1, dccf_entry, id, SIRO_MAX, -1),
    KENSA_EACH_ID(dccf_rec, list2, dccf_entry, id, SIRO_MAX, -1),
    KENSA_EACH_ID(dccf_rec, list3, dccf_entry, id, SIRO_MAX, -1),
};

// count is a number of pairs, so DDCCF_PAIR_MAX itself is allowed, and both castle ids of each
// pair may be -1.
constexpr kensa_field kDdccf[] = {
    KENSA_RANGE(ddccf_rec, count, 0, DDCCF_PAIR_MAX, N, N),
    KENSA_EACH_ID(ddccf_rec, pair, ddccf_pair, siro, SIRO_MAX, -1),
    KENSA_EACH_ID(ddccf_rec, pair, ddccf_pair, rinsetu, SIRO_MAX, -1),
};

// ---- the other records of the saved game ------------------------------------------------------

constexpr kensa_field kSysJoutai[] = {
    KENSA_ID(sys_joutai_rec, player_house, DAIMYOUK_MAX, -1),
    KENSA_ID(sys_joutai_rec, acting_house, DAIMYOUK_MAX, -1),
    KENSA_ID(sys_joutai_rec, partner_house, DAIMYOUK_MAX, -1),
    KENSA_ID(sys_joutai_rec, opposing_house, DAIMYOUK_MAX, -1),
    KENSA_ID(sys_joutai_rec, sortie_entry, kSyutujinCount, -1),
    KENSA_ID(sys_joutai_rec, player_army_slot, kGunSlotCount, -1),
    KENSA_RANGE(sys_joutai_rec, sortie_count1, 0, kSyutujinCount, N, N),
    KENSA_RANGE(sys_joutai_rec, sortie_count2, 0, kSyutujinCount, N, N),
    KENSA_RANGE(sys_joutai_rec, scenario_no, 1, SCENARIO_MAX, N, N),
    KENSA_RANGE(sys_joutai_rec, castle_renames, 0, KAISR_MAX, N, N),
    KENSA_RANGE(sys_joutai_rec, general_renames, 0, KAIBS_MAX, N, N),
};

// The successor and the two stage settings each take one of three values, 0 to 2, and other_house
// may be -1.
constexpr kensa_field kRuleSettei[] = {
    KENSA_RANGE(rule_settei_rec, successor, 0, 2, N, N),
    KENSA_RANGE(rule_settei_rec, player_stage, 0, 2, N, N),
    KENSA_RANGE(rule_settei_rec, other_stage, 0, 2, N, N),
    KENSA_ID(rule_settei_rec, other_house, DAIMYOUK_MAX, -1),
};

// A block of army slots, its 65 slots with their members.
constexpr kensa_field kGunSlot[] = {
    KENSA_EACH(gun_slot_block, slot, gun_slot, state, 0, 1, kGunSlotEmpty),
    KENSA_EACH_ID(gun_slot_block, slot, gun_slot, target_castle, SIRO_MAX, -1),
    KENSA_EACH_ID(gun_slot_block, slot, gun_slot, rally_castle, SIRO_MAX, -1),
    KENSA_EACH(gun_slot_block, slot, gun_slot, member_count, 0, 12, N),
    KENSA_EACH_ID(gun_slot_block, slot, gun_slot, members, BUSHO_MAX, -1),
};

// count takes 0 to 6, and each general id may be -1.
constexpr kensa_field kEngunHaken[] = {
    KENSA_ID(engun_haken_rec, castle, SIRO_MAX, -1),
    KENSA_RANGE(engun_haken_rec, count, 0, 6, N, N),
    KENSA_ID(engun_haken_rec, generals, BUSHO_MAX, -1),
};

// A turn-order pair is checked only for its house id, which may be -1.
constexpr kensa_field kTeban[] = {
    KENSA_ID(teban_pair, house, DAIMYOUK_MAX, -1),
};

// A strategic sortie names a castle and its generals, each of which may be -1.
constexpr kensa_field kSenryakuSyutujin[] = {
    KENSA_ID(senryaku_syutujin_rec, castle, SIRO_MAX, -1),
    KENSA_ID(senryaku_syutujin_rec, generals, BUSHO_MAX, -1),
};

// The track number runs 0 to 17, with -1 for no current track.
constexpr kensa_field kOngakuSettei[] = {
    KENSA_RANGE(ongaku_settei_rec, current_track, 0, 17, -1, N),
};

// ---- the history files ------------------------------------------------------------------------

// A row at a fixed place of an entry, for the entries that are laid out by offsets.
template <typename M>
constexpr kensa_field Kensa_At(const char* name, size_t offset, int32_t low, int32_t high, int32_t none) {
    // M is the type read at the byte offset, so it sets the width and signedness of the value
    // checked; N again fills the second allowed value, so a history row accepts only its range and
    // its none.
    return Kensa_Row<M>(name, offset, 0, 1, low, high, none, N, false);
}

// A turn entry holds a uint16_t year at byte 0 and a byte turn at byte 2, then AYUMI_KUNI_MAX
// signed house bytes at AYUMI_TURN_DOMINANT_AT, each 0 to AYUMI_DAIMYOUK_MAX - 1 or -1.
constexpr kensa_field kAyumiTurn[] = {
    Kensa_At<uint16_t>("year", 0, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, N),
    Kensa_At<uint8_t>("turn", 2, 0, KOYOMI_TURN_MAX - 1, N),
    Kensa_At<int8_t[AYUMI_KUNI_MAX]>("dominant", AYUMI_TURN_DOMINANT_AT, 0, AYUMI_DAIMYOUK_MAX - 1, -1),
};

// The battle record stands behind the entry's date.
constexpr size_t kKassenAt = AYUMI_KASSEN_HEADER_BYTES;
// A battle entry repeats the turn entry's date at bytes 0 and 2, then checks the battle record's
// own fields at AYUMI_KASSEN_HEADER_BYTES plus their offsetof. For example, kind is read at
// AYUMI_KASSEN_HEADER_BYTES + offsetof(ayumi_kassen_rec, kind). The record's own year and turn
// take the same ranges as the entry's date, and province and castle may be -1.
constexpr kensa_field kAyumiKassen[] = {
    Kensa_At<uint16_t>("year", 0, KOYOMI_YEAR_FIRST, KOYOMI_YEAR_LAST, N),
    Kensa_At<uint8_t>("turn", 2, 0, KOYOMI_TURN_MAX - 1, N),
    Kensa_At<uint8_t>("kind", kKassenAt + offsetof(ayumi_kassen_rec, kind), AYUMI_KASSEN_YASEN,
                      AYUMI_KASSEN_KOUJOU_METUBOU, N),
    Kensa_At<uint16_t>("kassen.year", kKassenAt + offsetof(ayumi_kassen_rec, year), KOYOMI_YEAR_FIRST,
                       KOYOMI_YEAR_LAST, N),
    Kensa_At<uint8_t>("kassen.turn", kKassenAt + offsetof(ayumi_kassen_rec, turn), 0, KOYOMI_TURN_MAX - 1, N),
    Kensa_At<int8_t>("province", kKassenAt + offsetof(ayumi_kassen_rec, province), 0, KUNI_MAX - 1, -1),
    Kensa_At<int16_t>("castle", kKassenAt + offsetof(ayumi_kassen_rec, castle), 0, SIRO_MAX - 1, -1),
    Kensa_At<uint8_t>("result", kKassenAt + offsetof(ayumi_kassen_rec, result), 0, 2, N),
};

}  // namespace

// Each record kind gives its name, a display label, the byte size of one entry, a flag and its
// rows. The flag is false only for sys, sys_joutai, rule_settei and ongaku_settei, the kinds whose
// rows name one record type rather than a table with a key.
const kensa_record kensa_sys = {"sys", "システム", sizeof(sys_record), false, kSys};
const kensa_record kensa_kuni = {"kuni", "国", sizeof(kuni), true, kKuni};
const kensa_record kensa_siro = {"siro", "城", sizeof(siro), true, kSiro};
const kensa_record kensa_daimyouk = {"daimyouk", "大名家", sizeof(daimyouk), true, kDaimyouk};
const kensa_record kensa_bushog = {"bushog", "武将団", sizeof(bushog), true, kBushog};
const kensa_record kensa_busho = {"busho", "武将", sizeof(busho), true, kBusho};
const kensa_record kensa_kans = {"kans", "官職", sizeof(kans), true, kKans};
const kensa_record kensa_kaisr = {"kaisr", "城改名", sizeof(kaisr), true, kKaisr};
const kensa_record kensa_kaibs = {"kaibs", "武将改名", sizeof(kaibs), true, kKaibs};
const kensa_record kensa_suiiki = {"suiiki", "水域", sizeof(suiiki), true, kSuiiki};
// dccf and ddccf share the label 国 with kuni, so the label alone does not tell these three kinds
// apart.
const kensa_record kensa_dccf = {"dccf", "国", sizeof(dccf_rec), true, kDccf};
const kensa_record kensa_ddccf = {"ddccf", "国", sizeof(ddccf_rec), true, kDdccf};
// sys_joutai shares the label システム with sys.
const kensa_record kensa_sys_joutai = {"sys_joutai", "システム", sizeof(sys_joutai_rec), false, kSysJoutai};
const kensa_record kensa_rule_settei = {"rule_settei", "ルール", sizeof(rule_settei_rec), false, kRuleSettei};
const kensa_record kensa_gun_slot = {"gun_slot", "軍団", sizeof(gun_slot_block), true, kGunSlot};
const kensa_record kensa_engun_haken = {"engun_haken", "援軍", sizeof(engun_haken_rec), true, kEngunHaken};
const kensa_record kensa_teban = {"teban", "手番", sizeof(teban_pair), true, kTeban};
const kensa_record kensa_senryaku_syutujin = {"senryaku_syutujin", "出陣", sizeof(senryaku_syutujin_rec),
                                              true, kSenryakuSyutujin};
const kensa_record kensa_ongaku_settei = {"ongaku_settei", "音楽", sizeof(ongaku_settei_rec), false,
                                          kOngakuSettei};
// The history entries have no struct of their own, so their entry size is a byte-count constant
// and their rows find their fields by offset.
const kensa_record kensa_ayumi_turn = {"ayumi_turn", "歩み", AYUMI_TURN_ENTRY_BYTES, true, kAyumiTurn};
const kensa_record kensa_ayumi_kassen = {"ayumi_kassen", "合戦", AYUMI_KASSEN_ENTRY_BYTES, true,
                                         kAyumiKassen};
// The scenario slot has an empty row list, so no field of it is range-checked.
const kensa_record kensa_sinario = {"sinario", "スロット", sizeof(sinario_slot), true, {}};
