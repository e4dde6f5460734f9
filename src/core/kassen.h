// The record of the one battle being fought: the field battle on its screen, the siege that may
// follow, the battles fought without a screen and those started by incidents and events. It is
// zero-filled at every launch and not saved with a game.
//
// Side 0 is the player's side whenever the player's house takes part (attacking or defending),
// else the army that marched. Unit, house and castle fields keep the widths of the battle
// code: unit indices are bytes with 255 for none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// kassen.kassen_kigen before the battle: where it came from.
enum kassen_kigen_code : uint8_t {
    KASSEN_KIGEN_SLOT = 0,   // an army slot or the sortie list
    KASSEN_KIGEN_IKKI = 1,   // an uprising's siege
    KASSEN_KIGEN_EVENT = 2,  // an event's field battle
};

// kassen.yasen_kekka.
enum yasen_kekka_code : uint8_t {
    YASEN_KEKKA_NASI = 0,   // not decided yet
    YASEN_KEKKA_SIDE0 = 1,  // side 0 won
    YASEN_KEKKA_SIDE1 = 2,  // side 1 won
    YASEN_KEKKA_HIKIWAKE = 3,
};

// kassen.jidou_kassen: the kind of battle the launch decided on.
enum kassen_kind_code : uint8_t {
    KASSEN_KIND_NASI = 0,
    KASSEN_KIND_YASEN = 1,      // a field battle
    KASSEN_KIND_KOUJOUSEN = 2,  // a siege
};

// One unit of a side, 42 bytes.
struct kassen_butai {
    uint8_t hinsitu;  // quality: morale / 2 + (valour + 2 x leadership + intellect + 2 x level) / 20
    uint8_t padding_1;
    uint16_t heisuu_kaisi;   // soldiers brought into the battle, at most 60,000
    uint16_t heisuu;         // soldiers left, never above heisuu_kaisi
    uint16_t sentou_jougen;  // most soldiers that can fight at once in the formation
    uint16_t sentou_heisuu;  // soldiers fighting now
    uint16_t mitumori;       // soldiers as the other side sees them
    uint16_t teppou;         // guns as the other side sees them
    uint8_t turn_joutai;     // 1 when the unit acted this turn or cannot act; placed, in deployment
    uint8_t siki;            // morale 0 to 255
    uint8_t hirou;           // fatigue; 100 or more routs the unit
    // The five state flags:
    uint8_t tired_flag;    // 1 when half the morale is below the fatigue
    int8_t boost;          // turns left of a spirited state
    uint8_t hit_flag;      // 1 when the unit exchanged blows this turn
    int8_t rapid_advance;  // 1 after advancing two columns this turn
    uint8_t field_turns;   // turns the unit stood on the field
    int16_t busyo;         // the unit's general; 9999 a garrison unit, -1 none
    uint8_t haiti_kind;    // 0 formation, 1 reserve or withdrawn, 2 ambush, 3 detached; 255 not yet
    uint8_t butai_25;      // never written; the battle aftermath reads it as 0
    uint8_t map_x;         // lane: 1 to kibo + 3 on the field, 0 the off-grid spot, 255 off the field
    uint8_t map_y;         // column along the lane, 0 to 12; 255 off the field
    uint8_t haisou;        // 1 when routed
    uint8_t zenmetu;       // 1 when the general fell (set with haisou)
    uint8_t meirei;        // the order of this turn, 0 none
    uint8_t reserved_31[2];
    uint8_t butai_33;  // 1 when the other side has sighted the unit
    int16_t gamen_x;   // screen position of the unit's picture
    int16_t gamen_y;
    int16_t mokuteki_siro;  // target castle of the army the unit came from
    int16_t moto_siro;      // rally castle of that army
};

static_assert(sizeof(kassen_butai) == 42);
static_assert(offsetof(kassen_butai, hinsitu) == 0);
static_assert(offsetof(kassen_butai, heisuu_kaisi) == 2);
static_assert(offsetof(kassen_butai, heisuu) == 4);
static_assert(offsetof(kassen_butai, sentou_jougen) == 6);
static_assert(offsetof(kassen_butai, sentou_heisuu) == 8);
static_assert(offsetof(kassen_butai, mitumori) == 10);
static_assert(offsetof(kassen_butai, teppou) == 12);
static_assert(offsetof(kassen_butai, turn_joutai) == 14);
static_assert(offsetof(kassen_butai, siki) == 15);
static_assert(offsetof(kassen_butai, hirou) == 16);
static_assert(offsetof(kassen_butai, tired_flag) == 17);
static_assert(offsetof(kassen_butai, boost) == 18);
static_assert(offsetof(kassen_butai, hit_flag) == 19);
static_assert(offsetof(kassen_butai, rapid_advance) == 20);
static_assert(offsetof(kassen_butai, field_turns) == 21);
static_assert(offsetof(kassen_butai, busyo) == 22);
static_assert(offsetof(kassen_butai, haiti_kind) == 24);
static_assert(offsetof(kassen_butai, butai_25) == 25);
static_assert(offsetof(kassen_butai, map_x) == 26);
static_assert(offsetof(kassen_butai, map_y) == 27);
static_assert(offsetof(kassen_butai, haisou) == 28);
static_assert(offsetof(kassen_butai, zenmetu) == 29);
static_assert(offsetof(kassen_butai, meirei) == 30);
static_assert(offsetof(kassen_butai, butai_33) == 33);
static_assert(offsetof(kassen_butai, gamen_x) == 34);
static_assert(offsetof(kassen_butai, gamen_y) == 36);
static_assert(offsetof(kassen_butai, mokuteki_siro) == 38);
static_assert(offsetof(kassen_butai, moto_siro) == 40);
static_assert(std::is_signed_v<decltype(kassen_butai::busyo)>);
static_assert(std::is_signed_v<decltype(kassen_butai::mokuteki_siro)>);
static_assert(std::is_signed_v<decltype(kassen_butai::moto_siro)>);

constexpr int kKassenButaiCount = 13;      // units per side
constexpr int16_t kKassenSyubihei = 9999;  // the general of a garrison unit without a general

// One side's unit array, directly followed by its per-unit acted marks.
struct kassen_side {
    kassen_butai butai[kKassenButaiCount];
    uint8_t koudou_zumi[kKassenButaiCount];  // copy of each unit's acted flag
    uint8_t padding_559;
};

static_assert(sizeof(kassen_side) == 560);
static_assert(offsetof(kassen_side, koudou_zumi) == 546);

// A button of the battle screens.
struct kassen_button {
    uint8_t state;    // 0 off, 1 on, 2 pointed
    uint8_t pressed;  // pressed or open
    int16_t x;
    int16_t y;
};

static_assert(sizeof(kassen_button) == 6);

struct kassen_rec {
    uint8_t turn;              // battle turn, 0 at the opening; the history viewer's panel picture
    uint8_t saisyuu_turn;      // sunset turn (12 to 32); a siege's length (3 to 8)
    int8_t tenkou_ransuu;      // weather value 0 to 99
    int8_t weather_trend;      // -1, 0 or +1, drawn each turn
    uint8_t sente;             // 1 when side 0 gives its orders first this turn
    uint8_t sekisetu;          // snow cover
    uint8_t sentou_tyuu;       // 1 from the launch until the end of the battle
    uint8_t player_teban;      // 1 while side 0 gives orders
    uint8_t kassen_kigen;      // kassen_kigen_code; once an incident's battle is over, its outcome
                               // for the update phase: an event's 0 won, 1 lost, 2 undecided; an
                               // uprising's 0 held, 1 fell (written by the screen after the battle)
    uint8_t gozume_sen;        // 1 for a relief battle during a siege
    uint8_t stance[2];         // per side, when computer-run: 1 attack, 0 hold
    uint8_t yasen_kekka;       // yasen_kekka_code
    uint8_t gamen_nasi;        // 1 when the player's house takes no part
    uint8_t sikou_kougeki;     // 0 side 0 attacks, 1 side 1 attacks (the player is attacked)
    uint8_t jidou_kassen;      // kassen_kind_code, the launch's decision
    uint8_t kibo;              // size class 0 to 4: lanes 1 to kibo + 3
    uint8_t tikei;             // terrain 0 to 3 (3: no detached or ambush units)
    uint8_t hidan;             // 1 when a unit was struck
    uint8_t tenkou;            // weather code 0 fine to 8 blizzard
    uint8_t kiri;              // fog: 0 not yet, 1 on the field, 2 lifted for good
    uint8_t opening_flags[6];  // written and read only by the opening
    uint8_t view_scratch[3];   // a 16-bit and an 8-bit value of the battle-map view
    uint8_t butai_kazu[2];     // per side: units used, 0 to 13
    uint8_t taihi_kazu[2];     // per side: unit count put aside for a relief battle
    uint8_t sentaku_butai;     // side 0 unit chosen on the screen, 255 none
    uint8_t koudou_butai;      // unit carrying out the current order
    uint8_t taisyou_butai;     // unit of the other side the order aims at
    uint8_t douga_tick;        // order-execution flags: the animation counter of the order shown
    uint8_t jikkou_zumi;       //   and 1 once it has been carried out
    int8_t haiti_masu;         // deployment spot under the mouse, -1 after a placement
    uint8_t jinkei[2];         // formation code of side 0 (0 to 4) and of the computer side (1 to 4)
    int16_t unit_list_thumb;   // top pixel of the unit list's thumb, 396 when reset
    uint8_t itiran_top;        // first shown row of side 0's unit list
    uint8_t padding_45[3];
    int32_t view_rect[4][4];      // battle-map view rectangles (left, top, right, bottom)
    int8_t rinji_butai[2];        // per side: the half split off a single unit at the opening, -1 none
    int8_t rinji_modori[2];       // per side: the unit it was split from
    int16_t view_scroll[7];       // scroll values of the battle-map view
    uint8_t soudaisyou_butai[4];  // commander unit of side 0, of side 1; second-general unit of each
    uint8_t padding_134[2];
    uint32_t heisuu_goukei[2];                       // per side: soldiers at the launch
    uint8_t cpu_work[26];                            // scratch of the computer side's deployment
    uint8_t cpu_mark;                                // the computer side's withdrawal and detachment mark
    uint8_t betudou_jougen;                          // detached units offered to the player
    kassen_side side[2];                             // the two unit arrays, each followed by its acted marks
    uint8_t side1_withdraw;                          // the computer side's withdrawal state
    uint8_t syubihei_nouryoku[3];                    // written when the siege's garrison units are formed
    kassen_butai taihi_butai[2][kKassenButaiCount];  // per side: units put aside for a relief battle
    int16_t view_origin;                             // a scroll value of the battle-map view
    uint8_t map_takasa[99];                          // terrain of cell (column c, row r) at c x 9 + r
    uint8_t spare_2489;
    kassen_button gamen_button[30];  // the battle screens' buttons and panels
    char syubihei_mei[16];           // the siege's garrison unit's name; no NUL when all 16 bytes are used
    uint8_t reserved_2686[50];       // spare; keeps the report lines and castles at their places
    uint8_t houkoku_kazu;            // report lines in use, 0 to 3
    char houkoku[3][128];            // report lines (also the personnel commands' result lines)
    uint8_t kougeki_ke;              // attacking house, 255 for a general group's sortie
    uint8_t bougyo_ke;               // owner house of the attacked castle
    int16_t kougeki_group;           // attacking general group, -1 for a house army
    int16_t bougyo_group;            // ruling group of the attacked castle
    int16_t mokuteki_siro;           // the castle the army marched against
    int16_t moto_siro;               // the castle it marched from
    int16_t mokuteki_siro2;          // copy of the target castle read by the siege
    int16_t mokuteki_siro3;          // copy of the target castle read by the computer deployment
    int16_t soudaisyou[4];           // commander of side 0, of side 1; second general of each
    int16_t kassen_siro;             // the castle fought over
    uint8_t koujousen_koudou;        // siege action: 0 none, 1 assault, 2 encirclement, 3 stratagem,
                                     // 4 siege fort, 5 retreat
    uint8_t tukejiro;                // siege-fort flag, cleared at launch
    uint8_t tukejiro_sen;            // 1 when the fight is at the siege fort
    uint8_t padding_3149;
    int16_t kouho_siro[56];  // castles offered by the siege's relief and retreat lists
    uint8_t kouho_siro_kazu;
    uint8_t padding_3263;
    int16_t tenkou_level;    // running weather value carried from turn to turn
    char siki_mes[96][256];  // the between-turn morale lines of the current turn
    uint8_t siki_mes_kind[96];
    uint8_t siki_mes_kazu;  // 0 to 96
    uint8_t padding_27939;
    int16_t hyouji_step;       // a list position of the siege
    uint8_t itiran_top2;       // first shown row of the enemy units' list
    uint8_t kaisi_siro_level;  // the battle castle's level when the units were formed
    uint32_t kaisi_hyourou;    // its provisions then
};

static_assert(std::is_standard_layout_v<kassen_rec> && std::is_trivially_copyable_v<kassen_rec>);
static_assert(offsetof(kassen_rec, turn) == 0);
static_assert(offsetof(kassen_rec, saisyuu_turn) == 1);
static_assert(offsetof(kassen_rec, tenkou_ransuu) == 2);
static_assert(offsetof(kassen_rec, weather_trend) == 3);
static_assert(offsetof(kassen_rec, sente) == 4);
static_assert(offsetof(kassen_rec, sekisetu) == 5);
static_assert(offsetof(kassen_rec, sentou_tyuu) == 6);
static_assert(offsetof(kassen_rec, player_teban) == 7);
static_assert(offsetof(kassen_rec, kassen_kigen) == 8);
static_assert(offsetof(kassen_rec, gozume_sen) == 9);
static_assert(offsetof(kassen_rec, stance) == 10);
static_assert(offsetof(kassen_rec, yasen_kekka) == 12);
static_assert(offsetof(kassen_rec, gamen_nasi) == 13);
static_assert(offsetof(kassen_rec, sikou_kougeki) == 14);
static_assert(offsetof(kassen_rec, jidou_kassen) == 15);
static_assert(offsetof(kassen_rec, kibo) == 16);
static_assert(offsetof(kassen_rec, tikei) == 17);
static_assert(offsetof(kassen_rec, hidan) == 18);
static_assert(offsetof(kassen_rec, tenkou) == 19);
static_assert(offsetof(kassen_rec, kiri) == 20);
static_assert(offsetof(kassen_rec, opening_flags) == 21);
static_assert(offsetof(kassen_rec, view_scratch) == 27);
static_assert(offsetof(kassen_rec, butai_kazu) == 30);
static_assert(offsetof(kassen_rec, taihi_kazu) == 32);
static_assert(offsetof(kassen_rec, sentaku_butai) == 34);
static_assert(offsetof(kassen_rec, koudou_butai) == 35);
static_assert(offsetof(kassen_rec, taisyou_butai) == 36);
static_assert(offsetof(kassen_rec, douga_tick) == 37);
static_assert(offsetof(kassen_rec, jikkou_zumi) == 38);
static_assert(offsetof(kassen_rec, haiti_masu) == 39);
static_assert(offsetof(kassen_rec, jinkei) == 40);
static_assert(offsetof(kassen_rec, unit_list_thumb) == 42);
static_assert(offsetof(kassen_rec, itiran_top) == 44);
static_assert(offsetof(kassen_rec, view_rect) == 48);
static_assert(offsetof(kassen_rec, rinji_butai) == 112);
static_assert(offsetof(kassen_rec, rinji_modori) == 114);
static_assert(offsetof(kassen_rec, view_scroll) == 116);
static_assert(offsetof(kassen_rec, soudaisyou_butai) == 130);
static_assert(offsetof(kassen_rec, heisuu_goukei) == 136);
static_assert(offsetof(kassen_rec, cpu_work) == 144);
static_assert(offsetof(kassen_rec, cpu_mark) == 170);
static_assert(offsetof(kassen_rec, betudou_jougen) == 171);
static_assert(offsetof(kassen_rec, side) == 172);
static_assert(offsetof(kassen_rec, side1_withdraw) == 1292);
static_assert(offsetof(kassen_rec, syubihei_nouryoku) == 1293);
static_assert(offsetof(kassen_rec, taihi_butai) == 1296);
static_assert(offsetof(kassen_rec, view_origin) == 2388);
static_assert(offsetof(kassen_rec, map_takasa) == 2390);
static_assert(offsetof(kassen_rec, gamen_button) == 2490);
static_assert(offsetof(kassen_rec, syubihei_mei) == 2670);
static_assert(offsetof(kassen_rec, houkoku_kazu) == 2736);
static_assert(offsetof(kassen_rec, houkoku) == 2737);
static_assert(offsetof(kassen_rec, houkoku[1]) == 2865);
static_assert(offsetof(kassen_rec, kougeki_ke) == 3121);
static_assert(offsetof(kassen_rec, bougyo_ke) == 3122);
static_assert(offsetof(kassen_rec, kougeki_group) == 3124);
static_assert(offsetof(kassen_rec, bougyo_group) == 3126);
static_assert(offsetof(kassen_rec, mokuteki_siro) == 3128);
static_assert(offsetof(kassen_rec, moto_siro) == 3130);
static_assert(offsetof(kassen_rec, mokuteki_siro2) == 3132);
static_assert(offsetof(kassen_rec, mokuteki_siro3) == 3134);
static_assert(offsetof(kassen_rec, soudaisyou) == 3136);
static_assert(offsetof(kassen_rec, kassen_siro) == 3144);
static_assert(offsetof(kassen_rec, koujousen_koudou) == 3146);
static_assert(offsetof(kassen_rec, tukejiro) == 3147);
static_assert(offsetof(kassen_rec, tukejiro_sen) == 3148);
static_assert(offsetof(kassen_rec, kouho_siro) == 3150);
static_assert(offsetof(kassen_rec, kouho_siro_kazu) == 3262);
static_assert(offsetof(kassen_rec, tenkou_level) == 3264);
static_assert(offsetof(kassen_rec, siki_mes) == 3266);
static_assert(offsetof(kassen_rec, siki_mes_kind) == 27842);
static_assert(offsetof(kassen_rec, siki_mes_kazu) == 27938);
static_assert(offsetof(kassen_rec, hyouji_step) == 27940);
static_assert(offsetof(kassen_rec, itiran_top2) == 27942);
static_assert(offsetof(kassen_rec, kaisi_siro_level) == 27943);
static_assert(offsetof(kassen_rec, kaisi_hyourou) == 27944);
static_assert(sizeof(kassen_rec) == 27948);
static_assert(std::is_signed_v<decltype(kassen_rec::kougeki_group)>);
static_assert(std::is_signed_v<decltype(kassen_rec::bougyo_group)>);
static_assert(std::is_signed_v<decltype(kassen_rec::mokuteki_siro)>);
static_assert(std::is_signed_v<decltype(kassen_rec::moto_siro)>);
static_assert(std::is_signed_v<decltype(kassen_rec::kassen_siro)>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(kassen_rec::soudaisyou)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(kassen_rec::kouho_siro)>>);
static_assert(std::is_unsigned_v<decltype(kassen_rec::kougeki_ke)>);  // 255 marks a group's sortie
static_assert(std::is_unsigned_v<decltype(kassen_rec::bougyo_ke)>);

// The battle being fought; cleared by every launch and written by the battle code.
extern kassen_rec kassen;

// The first shown row of a side's unit list on the field-battle screen: side 0's (the player's,
// the right-hand list) is itiran_top, side 1's (the enemy's, the left-hand list) itiran_top2. The
// lists' drawing and their scroll bars both take the cell from here, so a list scrolls the rows it
// shows.
inline uint8_t& Kassen_ItiranTop(int side) {
    return side == 0 ? kassen.itiran_top : kassen.itiran_top2;
}
