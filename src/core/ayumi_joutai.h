// The history files' records and the history viewer's state. The viewer state's first byte also
// tells the ending scene whether to show the history screen or the ending slides. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>

struct ayumi_joutai_rec {
    uint8_t ending_slides;  // 0 the ending scene shows the history screen, 1 the ending slides
    uint8_t reserved_1;
    uint16_t saved_year;  // date of the last turn entry read
    uint8_t saved_turn;
    uint8_t reserved_5[3];
    double battle_file_end;  // the battle file's size at the first battle read, 0 before
    uint8_t left_pressed;    // pressed looks of the three viewer buttons
    uint8_t middle_pressed;
    uint8_t right_pressed;
    uint8_t reserved_19;
    uint16_t end_year;  // the calendar's date when the history screen was set up
    uint8_t end_turn;
    uint8_t reserved_23;
};

static_assert(sizeof(ayumi_joutai_rec) == 24);
static_assert(offsetof(ayumi_joutai_rec, ending_slides) == 0);
static_assert(offsetof(ayumi_joutai_rec, saved_year) == 2);
static_assert(offsetof(ayumi_joutai_rec, saved_turn) == 4);
static_assert(offsetof(ayumi_joutai_rec, battle_file_end) == 8);
static_assert(offsetof(ayumi_joutai_rec, left_pressed) == 16);
static_assert(offsetof(ayumi_joutai_rec, middle_pressed) == 17);
static_assert(offsetof(ayumi_joutai_rec, right_pressed) == 18);
static_assert(offsetof(ayumi_joutai_rec, end_year) == 20);
static_assert(offsetof(ayumi_joutai_rec, end_turn) == 22);

// The history viewer's state; written by the viewer, the end-of-game checks and the transitions.
extern ayumi_joutai_rec ayumi_joutai;

// --- the history files ---

constexpr const char* AYUMI_TURN_FILE = "rhist\\ayud.dat";
constexpr const char* AYUMI_KASSEN_FILE = "rhist\\ayuk.dat";

constexpr int AYUMI_KUNI_MAX = 65;
constexpr int AYUMI_DAIMYOUK_MAX = 102;
constexpr int AYUMI_NAME_LEN = 10;
// One turn entry of "rhist\ayud.dat": year (2), turn (1), the holding flags house by house, the
// dominant house of every province, the house names.
constexpr int AYUMI_TURN_FLAGS_AT = 3;
constexpr int AYUMI_TURN_DOMINANT_AT = AYUMI_TURN_FLAGS_AT + AYUMI_DAIMYOUK_MAX * AYUMI_KUNI_MAX;
constexpr int AYUMI_TURN_NAMES_AT = AYUMI_TURN_DOMINANT_AT + AYUMI_KUNI_MAX;
constexpr int AYUMI_TURN_ENTRY_BYTES = AYUMI_TURN_NAMES_AT + AYUMI_DAIMYOUK_MAX * AYUMI_NAME_LEN;
static_assert(AYUMI_TURN_ENTRY_BYTES == 7718);
// One battle entry of "rhist\ayuk.dat": year (2), turn (1), then the battle record.
constexpr int AYUMI_KASSEN_HEADER_BYTES = 3;

constexpr int AYUMI_SIDE_NAME_LEN = 18;
constexpr int AYUMI_SIRO_NAME_LEN = 12;

// ayumi_kassen.kind.
enum ayumi_kassen_kind : uint8_t {
    AYUMI_KASSEN_YASEN = 0,           // a field battle
    AYUMI_KASSEN_KOUJOU = 2,          // a siege recorded in any case
    AYUMI_KASSEN_KOUJOU_METUBOU = 3,  // a siege recorded only when it ruined the defending house
};

// The battle history record, as the battle file holds it behind each entry's date. Names are
// NUL-filled fields, not always NUL-ended.
struct ayumi_kassen_rec {
    uint8_t kind;  // ayumi_kassen_kind
    uint8_t unused_1;
    uint16_t year;  // the battle's start
    uint8_t turn;
    int8_t province;                        // of the battle's castle
    int16_t castle;                         // the battle's castle
    char castle_name[AYUMI_SIRO_NAME_LEN];  // sieges only
    char name0[AYUMI_SIDE_NAME_LEN];        // the attacking side: "…家", "…一族" or "…勢力"
    uint8_t unused_38[2];
    uint32_t soldiers0;               // side 0: the first unit of 10,000 or more, else the last unit
    uint32_t guns0;                   // the guns of side 0's unit leaders
    char name1[AYUMI_SIDE_NAME_LEN];  // the defending side
    uint8_t unused_66[2];
    uint32_t soldiers1;
    uint32_t guns1;
    uint8_t result;  // 0 a draw, 1 the first side won, 2 the second side won
    uint8_t unused_77[3];
};

static_assert(sizeof(ayumi_kassen_rec) == 80);
static_assert(offsetof(ayumi_kassen_rec, year) == 2);
static_assert(offsetof(ayumi_kassen_rec, turn) == 4);
static_assert(offsetof(ayumi_kassen_rec, province) == 5);
static_assert(offsetof(ayumi_kassen_rec, castle) == 6);
static_assert(offsetof(ayumi_kassen_rec, castle_name) == 8);
static_assert(offsetof(ayumi_kassen_rec, name0) == 20);
static_assert(offsetof(ayumi_kassen_rec, soldiers0) == 40);
static_assert(offsetof(ayumi_kassen_rec, guns0) == 44);
static_assert(offsetof(ayumi_kassen_rec, name1) == 48);
static_assert(offsetof(ayumi_kassen_rec, soldiers1) == 68);
static_assert(offsetof(ayumi_kassen_rec, guns1) == 72);
static_assert(offsetof(ayumi_kassen_rec, result) == 76);
constexpr int AYUMI_KASSEN_ENTRY_BYTES =
    AYUMI_KASSEN_HEADER_BYTES + static_cast<int>(sizeof(ayumi_kassen_rec));
static_assert(AYUMI_KASSEN_ENTRY_BYTES == 83);

// The battle being recorded: filled when a battle starts, appended when it ends; the viewer reads
// the entries back into it.
extern ayumi_kassen_rec ayumi_kassen;

// ayumi_koujou_kekka: the outcome a siege hands over to the record of its end.
enum ayumi_koujou_kekka_code : uint8_t {
    AYUMI_KOUJOU_MITEI = 0,    // not set: recorded as a draw
    AYUMI_KOUJOU_OTITA = 1,    // the castle fell (taken by force or opened)
    AYUMI_KOUJOU_MAMOTTA = 2,  // the castle held
};
// Set by the siege's outcome steps before they record the siege's end.
extern uint8_t ayumi_koujou_kekka;
// 1 once a history file could not be written (no "rhist" folder): the debug hook is told once.
extern uint8_t ayumi_kiroku_tuuti;
// Appends the bytes to the history file; a file that cannot be opened is told to the debug hook
// once and play goes on without it.
void Ayumi_Kiroku_Append(const char* path, const void* bytes, size_t size);

// --- the viewer's work ---

// The turn on screen and the read positions in the two files.
struct ayumi_sagyou_rec {
    uint8_t flags[AYUMI_DAIMYOUK_MAX][AYUMI_KUNI_MAX];  // 1 when house h held a castle in province p
    int8_t dominant[AYUMI_KUNI_MAX];                    // each province's dominant house, -1 none
    uint8_t kowareta_tuuti;  // 1 once a damaged entry of a history file was named to the player
    double turn_pos;         // bytes of the turn file read
    double battle_pos;       // bytes of the battle file read (just after the entry on screen)
    uint8_t timer_restart;   // 1: the playback's timer starts again at the next frame
};

// The viewer's work; written by the viewer, reset by the history screen's set-up.
extern ayumi_sagyou_rec ayumi_sagyou;

// The history screen's set-up: both read positions, the battle file's end and the house list's
// top row start at 0, the playback's timer starts afresh and a damaged entry is named again.
void Ayumi_Scroll_Reset();
