// The daimyo house (daimyouk) record with its relation cells: byte for byte a record of
// daimyouk.dat and of the save file.
#pragma once

#include "core/daimyouk_keikaku_types.h"
#include "core/record_layout.h"

constexpr int DAIMYOUK_MAX = 102;  // houses 0..101
constexpr int8_t DAIMYOUK_NONE = -1;
constexpr bool Daimyouk_Id_Valid(int id) {
    return id >= 0 && id < DAIMYOUK_MAX;
}
constexpr int DAIMYOUK_SYOUGUN = 100;  // the shogun house (将軍家)
constexpr int DAIMYOUK_JISYA = 101;    // the temple sect
constexpr int DAIMYOUK_NAME_LEN = 10;
constexpr int DAIMYOUK_YOTUGI_MAX = 16;  // heir list
constexpr int DAIMYOUK_NAIOU_MAX = 30;   // betrayal-work list
constexpr int DAIMYOUK_REGION_MAX = 10;
constexpr int DAIMYOUK_NAME_CHAR_MAX = 3;

// Rank (offset 16).
enum daimyouk_rank : uint8_t {
    RANK_JITOU = 0,            // "地頭"
    RANK_KOKUJIN = 1,          // "国人"
    RANK_SYUGODAI = 2,         // "守護代"
    RANK_SYUGO = 3,            // "守護"
    RANK_SENGOKU_DAIMYOU = 4,  // "戦国大名"
    RANK_HASYA = 5,            // "覇者"
    RANK_TENKABITO = 6,        // "天下人"
};

// Relation kind of a house toward another (what the other house is to it).
enum kankei_kind : int8_t {
    KANKEI_NASI = 0,       // " － " no relation
    KANKEI_KOUSEN = 1,     // "交戦" war
    KANKEI_FUSEN = 2,      // "不戦同盟" non-aggression pact
    KANKEI_DOUMEI = 3,     // "軍事同盟" military alliance
    KANKEI_MEISYU = 4,     // "盟主" the other is its leader
    KANKEI_JUUZOKU = 5,    // "従属" the other is its subordinate
    KANKEI_SINJUU = 6,     // "臣従" the other is its vassal
    KANKEI_SYUSUJI = 7,    // "主筋" the other is its former master house, now led by it
    KANKEI_SYUKUTEKI = 8,  // "宿敵" sworn enemy
    KANKEI_JIBUN = -1,     // a house's cell toward itself (the byte 255)
};
constexpr uint8_t KANKEI_VALUE_MAX = 250;  // relation values and the act counter

// The cell of house X toward house Y, at X's offset 60 + 12 x Y.
struct daimyouk_kankei {
    int8_t kind;          // kankei_kind
    uint8_t truce;        // truce countdown in turns
    uint8_t value;        // relation value 0..250
    uint8_t base_value;   // base relation value 0..250
    uint8_t act_counter;  // 0..250, subtracted from the value by the judgements
    uint8_t unused5;
    int16_t friendship;  // -999..999
    uint8_t marriage;    // marriage tie
    uint8_t reserved9;   // cleared with the cell
    uint8_t reserved10;  // cleared with the cell
    uint8_t unused11;
};

// An entry of the betrayal-work list (内応); the key is the general (-1 empty).
struct daimyouk_naiou {
    int16_t general;  // of another house, being worked on
    uint8_t turns;    // turns the work stays in force
    uint8_t unused3;
};

// Per region: the hegemon house whose coalition this house has joined.
struct daimyouk_taikou {
    int8_t hegemon;  // -1 none
    uint8_t member;  // 1 while the membership holds
};

// A name character for generated heirs.
struct daimyouk_name_char {
    char character[2];  // one two-byte character; "無" marks an empty entry
    uint8_t place;      // 0 first, 1 second, 2 at random
};

struct daimyouk {
    uint8_t id;
    char name[DAIMYOUK_NAME_LEN];
    uint8_t unused11;
    int16_t head;             // 当主, general
    int16_t main_castle;      // 本城
    uint8_t rank;             // daimyouk_rank
    int8_t court_title;       // kans_table id, -1 none
    int8_t shogunate_office;  // 0 "守護", 1 "探題", 2 "管領", -1 none
    uint8_t unused19;
    int32_t money;
    uint8_t character;  // house character value, fixed from the scenario
    uint8_t standing;   // house standing value
    uint8_t marriages;  // marriages still available (0..9)
    uint8_t unused27;
    int16_t heirs[DAIMYOUK_YOTUGI_MAX];    // generals who count as heirs, -1 empty
    daimyouk_kankei kankei[DAIMYOUK_MAX];  // toward every house, by the other house's id
    int16_t court_favour;
    int16_t shogunate_favour;
    daimyouk_naiou naiou[DAIMYOUK_NAIOU_MAX];  // packed at the front
    uint8_t fall_count;                        // turns; not 0 while the house lies ruined
    uint8_t extinct;                           // 1 when gone for good (also marks a free house slot)
    daimyouk_taikou taikou[DAIMYOUK_REGION_MAX];
    uint8_t unused1430[2];
    int32_t kokudaka_shown;     // units of 10,000 koku, as shown
    uint8_t fief_change_count;  // turns after a 国替 order
    daimyouk_name_char name_chars[DAIMYOUK_NAME_CHAR_MAX];
    uint8_t unused1446[2];
    daimyouk_keikaku keikaku;  // the planning block and the house data sharing its bytes
};

static_assert(sizeof(daimyouk_kankei) == 12);
RECORD_AT(daimyouk_kankei, kind, 0);
RECORD_AT(daimyouk_kankei, truce, 1);
RECORD_AT(daimyouk_kankei, value, 2);
RECORD_AT(daimyouk_kankei, base_value, 3);
RECORD_AT(daimyouk_kankei, act_counter, 4);
RECORD_AT(daimyouk_kankei, unused5, 5);
RECORD_AT(daimyouk_kankei, friendship, 6);
RECORD_AT(daimyouk_kankei, marriage, 8);
RECORD_AT(daimyouk_kankei, reserved9, 9);
RECORD_AT(daimyouk_kankei, reserved10, 10);
RECORD_AT(daimyouk_kankei, unused11, 11);
static_assert(sizeof(daimyouk_naiou) == 4);
RECORD_AT(daimyouk_naiou, turns, 2);
static_assert(sizeof(daimyouk_taikou) == 2);
static_assert(sizeof(daimyouk_name_char) == 3);
RECORD_AT(daimyouk_name_char, place, 2);

static_assert(sizeof(daimyouk) == 4024);
RECORD_AT(daimyouk, id, 0);
RECORD_AT(daimyouk, name, 1);
RECORD_AT(daimyouk, unused11, 11);
RECORD_AT(daimyouk, head, 12);
RECORD_AT(daimyouk, main_castle, 14);
RECORD_AT(daimyouk, rank, 16);
RECORD_AT(daimyouk, court_title, 17);
RECORD_AT(daimyouk, shogunate_office, 18);
RECORD_AT(daimyouk, unused19, 19);
RECORD_AT(daimyouk, money, 20);
RECORD_AT(daimyouk, character, 24);
RECORD_AT(daimyouk, standing, 25);
RECORD_AT(daimyouk, marriages, 26);
RECORD_AT(daimyouk, unused27, 27);
RECORD_AT(daimyouk, heirs, 28);
RECORD_AT(daimyouk, kankei, 60);
static_assert(offsetof(daimyouk, kankei[DAIMYOUK_MAX - 1]) == 60 + 12 * (DAIMYOUK_MAX - 1));
RECORD_AT(daimyouk, court_favour, 1284);
RECORD_AT(daimyouk, shogunate_favour, 1286);
RECORD_AT(daimyouk, naiou, 1288);
RECORD_AT(daimyouk, fall_count, 1408);
RECORD_AT(daimyouk, extinct, 1409);
RECORD_AT(daimyouk, taikou, 1410);
RECORD_AT(daimyouk, unused1430, 1430);
RECORD_AT(daimyouk, kokudaka_shown, 1432);
RECORD_AT(daimyouk, fief_change_count, 1436);
RECORD_AT(daimyouk, name_chars, 1437);
RECORD_AT(daimyouk, unused1446, 1446);
RECORD_AT(daimyouk, keikaku, KEIKAKU_FIRST_OFFSET);
RECORD_AT(daimyouk, keikaku.approached, 1539);
RECORD_AT(daimyouk, keikaku.relative_power, 1462);
RECORD_AT(daimyouk, keikaku.command_points, 3971);
RECORD_ID_UNSIGNED(daimyouk, id);
RECORD_ID_SIGNED(daimyouk, head);
RECORD_ID_SIGNED(daimyouk, main_castle);
RECORD_ID_SIGNED(daimyouk, court_title);
RECORD_ID_SIGNED(daimyouk, heirs);
RECORD_ID_SIGNED(daimyouk_naiou, general);
RECORD_ID_SIGNED(daimyouk_taikou, hegemon);
