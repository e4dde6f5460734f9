// The general (busho) record: byte for byte a record of busho.dat and of the save file.
#pragma once

#include "core/record_layout.h"

constexpr int BUSHO_MAX = 3000;  // generals 0..2999
constexpr int16_t BUSHO_NONE = -1;
// True for an id that indexes the table (ids read from records are checked before use).
constexpr bool Busho_Id_Valid(int id) {
    return id >= 0 && id < BUSHO_MAX;
}
constexpr int BUSHO_NAME_LEN = 8;          // family and given names; not always NUL-ended
constexpr int NAME_BUF_LEN = 128;          // the buffer of the name makers
constexpr int BUSHO_ATTACHED_MAX = 10;     // attached generals (寄騎)
constexpr int BUSHO_TROOP_SOURCE_MAX = 6;  // troop sources
constexpr int BUSHO_PLOT_WORD_MAX = 5;     // plot words

// mibun_code, a general's standing.
enum mibun_code : int8_t {
    MIBUN_RONIN = -1,     // "牢人", masterless
    MIBUN_TOUSYU = 0,     // "当主", head of his house
    MIBUN_YOTUGI = 1,     // "世継", heir
    MIBUN_KAROU = 2,      // "家老", chief retainer
    MIBUN_SYUKUSYOU = 3,  // "宿将", senior general
    MIBUN_SAMURAI = 4,    // "侍大将", captain
};

// A general's standing code as Busyo_Mibun_Get gives it; a castle keeps its lord's as the holder
// code (siro.holder_code, -1 there for none).
enum standing_code : uint8_t {
    STANDING_TOUSYU = 0,     // head of his house
    STANDING_YOTUGI = 1,     // in his house's heir list
    STANDING_KAROU = 2,      // standing byte chief retainer
    STANDING_SYUKUSYOU = 3,  // standing byte senior general
    STANDING_TOZAMA = 4,     // member of an outside-vassal group
    STANDING_GOUZOKU = 5,    // member of a local clan
    STANDING_JISYA = 6,      // general of the temple sect
    STANDING_KUMI = 7,       // in a house and a group while his class byte is -1
    STANDING_KAKU = 8,       // class byte above 2
    STANDING_NONE = 255,
};

// The retreat class of a siege participant (Busyo_TaikyakuBunrui_Get): the participants are listed
// by class, 1 first. The rows of group states 2, 3 and 4 follow one pattern.
enum taikyaku_bunrui : uint8_t {
    TAIKYAKU_TOUSYU = 1,              // head of his house
    TAIKYAKU_YOTUGI_JOUSYU = 2,       // heir and lord of a castle
    TAIKYAKU_YOTUGI = 3,              // heir, lord of none
    TAIKYAKU_LORD_LEADER = 4,         // group of state 2 (a house's lord group): its leader,
    TAIKYAKU_LORD_MEMBER_JOUSYU = 5,  // a member who is lord of a castle,
    TAIKYAKU_LORD_JOUSYU = 6,         // a lord of a castle,
    TAIKYAKU_LORD_MEMBER = 7,         // a member,
    TAIKYAKU_LORD_SONOTA = 8,         // any other general of membership code 4
    TAIKYAKU_TOZAMA_LEADER = 9,       // the same five for an outside-vassal group
    TAIKYAKU_TOZAMA_MEMBER_JOUSYU = 10,
    TAIKYAKU_TOZAMA_JOUSYU = 11,
    TAIKYAKU_TOZAMA_MEMBER = 12,
    TAIKYAKU_TOZAMA_SONOTA = 13,
    TAIKYAKU_INSIDE_LEADER = 14,   // leader of a group serving without castles (state 1)
    TAIKYAKU_INSIDE_SONOTA = 15,   // any other of that group
    TAIKYAKU_TAISYOU = 16,         // a captain with no group and class byte -1
    TAIKYAKU_GOUZOKU_LEADER = 17,  // the same five for a local clan
    TAIKYAKU_GOUZOKU_MEMBER_JOUSYU = 18,
    TAIKYAKU_GOUZOKU_JOUSYU = 19,
    TAIKYAKU_GOUZOKU_MEMBER = 20,
    TAIKYAKU_GOUZOKU_SONOTA = 21,
    TAIKYAKU_YORIKI = 22,  // attached to another general
    TAIKYAKU_JISYA = 23,   // of the temple sect with class byte 2
    TAIKYAKU_KAKU = 24,    // any other with a class byte
    TAIKYAKU_NONE = 255,
};

// Where he drew his troops from: a castle and the soldiers it gave (castle -1 empty).
struct busho_troop_source {
    int16_t castle;
    uint16_t soldiers;
};

struct busho {
    int16_t id;  // equal to his index
    char family_name[BUSHO_NAME_LEN];
    char given_name[BUSHO_NAME_LEN];
    int8_t naming_kind;      // scheme of generated given names (0 or 1)
    int8_t house;            // 0..101 (101 the temple sect), -1 masterless
    int16_t group;           // general group, -1 none
    int8_t mibun;            // mibun_code
    uint8_t army_leader;     // 1: may command an army
    int16_t residence;       // residence castle (居城), -1 none
    int16_t serving_castle;  // castle of his master, group or house while he has none
    uint8_t stationed;       // 1 while stationed at stationed_castle
    uint8_t unused29;
    int16_t stationed_castle;
    int32_t stipend;
    int8_t court_title;  // kans_table id, -1 none
    uint8_t unused37;
    uint16_t experience;
    uint8_t rank;        // an ability is never taken below ten times this
    uint8_t valour;      // 武勇
    uint8_t leadership;  // 統率力
    uint8_t strategy;    // 知謀
    uint8_t politics;    // 政治力
    uint8_t loyalty;
    uint8_t loyalty_ceiling;
    uint8_t unused47;
    uint16_t birth_year;
    uint16_t appear_year;
    int8_t allegiance_house;
    uint8_t unused53;
    int16_t allegiance_group;
    int16_t related_general;
    int8_t stay_province;  // province while he has no castle of his own
    uint8_t life_span;     // the age at which he dies
    uint8_t decline_age;   // age from which his abilities decline
    uint8_t appeared;
    uint8_t absent;
    uint8_t dead;
    uint8_t illness;  // turns until recovery, 0 healthy
    uint8_t unused65;
    uint16_t soldiers;
    uint16_t soldier_limit;   // at most 60,000
    uint16_t limit_lock;      // 1: soldier limit not recomputed this turn
    uint16_t march_soldiers;  // soldiers taken on a planned march
    uint8_t unused74[2];
    uint8_t troop_quality;
    uint8_t station_plot_mark;  // per-turn mark of the stationing and plot commands
    uint16_t guns;
    uint16_t heisuu_coarse;   // heisuu_suiteiti, coarse estimate of his soldiers
    uint16_t heisuu_fine;     // heisuu_suiteiti, fine estimate
    uint8_t reference_count;  // times drawn as a reference general (0..20)
    uint8_t unused85;
    int8_t fixed_class;  // from the scenario, never changed; -1 for most
    uint8_t unused87;
    int16_t reference_general;             // template record for a successor
    int16_t attached[BUSHO_ATTACHED_MAX];  // attached generals, -1 empty, packed at the front
    int16_t attached_to;                   // the general he is attached to, -1 none
    uint8_t hidden_grade_chance;           // 0..100
    uint8_t grade_valour;                  // nouryoku_rank: 0 best .. 5, 255 none
    uint8_t grade_leadership;
    uint8_t grade_strategy;
    uint8_t grade_politics;
    uint8_t grade_loyalty;
    uint8_t unused118[2];
    uint16_t plot_words[BUSHO_PLOT_WORD_MAX];
    uint8_t exclusion_count;  // turns; while not 0 never a command candidate
    uint8_t wait_count;       // turns
    uint8_t acted;            // 1 after he carried out a command this turn
    uint8_t plot_mark;        // 1 after a betrayal or subversion attempt on him
    busho_troop_source troop_sources[BUSHO_TROOP_SOURCE_MAX];
    int8_t rename_pending;     // scheduled renames still to come minus one, -1 none
    int8_t sikou_busyo_kubun;  // computer house's role for him
    // A computer house's army-group work: where his troops for the march under evaluation come
    // from (own, residence garrison, two commanded castles, guard troops, direct levy).
    busho_troop_source army_work[BUSHO_TROOP_SOURCE_MAX];
    int8_t engaged;  // committed to a march, reinforcement or battle
    uint8_t unused185[3];
    int8_t armament_value;  // from the scenario, read by computer armaments decisions
    uint8_t unused189[3];
};

static_assert(sizeof(busho_troop_source) == 4);
static_assert(sizeof(busho) == 192);
RECORD_AT(busho, id, 0);
RECORD_AT(busho, family_name, 2);
RECORD_AT(busho, given_name, 10);
RECORD_AT(busho, naming_kind, 18);
RECORD_AT(busho, house, 19);
RECORD_AT(busho, group, 20);
RECORD_AT(busho, mibun, 22);
RECORD_AT(busho, army_leader, 23);
RECORD_AT(busho, residence, 24);
RECORD_AT(busho, serving_castle, 26);
RECORD_AT(busho, stationed, 28);
RECORD_AT(busho, unused29, 29);
RECORD_AT(busho, stationed_castle, 30);
RECORD_AT(busho, stipend, 32);
RECORD_AT(busho, court_title, 36);
RECORD_AT(busho, unused37, 37);
RECORD_AT(busho, experience, 38);
RECORD_AT(busho, rank, 40);
RECORD_AT(busho, valour, 41);
RECORD_AT(busho, leadership, 42);
RECORD_AT(busho, strategy, 43);
RECORD_AT(busho, politics, 44);
RECORD_AT(busho, loyalty, 45);
RECORD_AT(busho, loyalty_ceiling, 46);
RECORD_AT(busho, unused47, 47);
RECORD_AT(busho, birth_year, 48);
RECORD_AT(busho, appear_year, 50);
RECORD_AT(busho, allegiance_house, 52);
RECORD_AT(busho, unused53, 53);
RECORD_AT(busho, allegiance_group, 54);
RECORD_AT(busho, related_general, 56);
RECORD_AT(busho, stay_province, 58);
RECORD_AT(busho, life_span, 59);
RECORD_AT(busho, decline_age, 60);
RECORD_AT(busho, appeared, 61);
RECORD_AT(busho, absent, 62);
RECORD_AT(busho, dead, 63);
RECORD_AT(busho, illness, 64);
RECORD_AT(busho, unused65, 65);
RECORD_AT(busho, soldiers, 66);
RECORD_AT(busho, soldier_limit, 68);
RECORD_AT(busho, limit_lock, 70);
RECORD_AT(busho, march_soldiers, 72);
RECORD_AT(busho, unused74, 74);
RECORD_AT(busho, troop_quality, 76);
RECORD_AT(busho, station_plot_mark, 77);
RECORD_AT(busho, guns, 78);
RECORD_AT(busho, heisuu_coarse, 80);
RECORD_AT(busho, heisuu_fine, 82);
RECORD_AT(busho, reference_count, 84);
RECORD_AT(busho, unused85, 85);
RECORD_AT(busho, fixed_class, 86);
RECORD_AT(busho, unused87, 87);
RECORD_AT(busho, reference_general, 88);
RECORD_AT(busho, attached, 90);
RECORD_AT(busho, attached_to, 110);
RECORD_AT(busho, hidden_grade_chance, 112);
RECORD_AT(busho, grade_valour, 113);
RECORD_AT(busho, grade_leadership, 114);
RECORD_AT(busho, grade_strategy, 115);
RECORD_AT(busho, grade_politics, 116);
RECORD_AT(busho, grade_loyalty, 117);
RECORD_AT(busho, unused118, 118);
RECORD_AT(busho, plot_words, 120);
RECORD_AT(busho, exclusion_count, 130);
RECORD_AT(busho, wait_count, 131);
RECORD_AT(busho, acted, 132);
RECORD_AT(busho, plot_mark, 133);
RECORD_AT(busho, troop_sources, 134);
RECORD_AT(busho, rename_pending, 158);
RECORD_AT(busho, sikou_busyo_kubun, 159);
RECORD_AT(busho, army_work, 160);
RECORD_AT(busho, engaged, 184);
RECORD_AT(busho, unused185, 185);
RECORD_AT(busho, armament_value, 188);
RECORD_AT(busho, unused189, 189);
RECORD_ID_SIGNED(busho, id);
RECORD_ID_SIGNED(busho, house);
RECORD_ID_SIGNED(busho, group);
RECORD_ID_SIGNED(busho, residence);
RECORD_ID_SIGNED(busho, serving_castle);
RECORD_ID_SIGNED(busho, stationed_castle);
RECORD_ID_SIGNED(busho, court_title);
RECORD_ID_SIGNED(busho, allegiance_house);
RECORD_ID_SIGNED(busho, allegiance_group);
RECORD_ID_SIGNED(busho, related_general);
RECORD_ID_SIGNED(busho, stay_province);
RECORD_ID_SIGNED(busho, reference_general);
RECORD_ID_SIGNED(busho, attached);
RECORD_ID_SIGNED(busho, attached_to);
RECORD_ID_SIGNED(busho_troop_source, castle);
