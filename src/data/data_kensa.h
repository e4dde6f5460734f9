// The value check of the files the game reads (the scenario tables, the map tables, the saved game
// and the history files): every field that indexes a table or bounds a loop lies in its range or
// is its none value. The checks are data, one table of rows per record kind
// (data_kensa_tables.cpp): a new record adds rows, not code. Every reader runs the check of what it
// has just read, before any of it is used, and refuses a file that fails with one message box
// naming the file and the record. The repair run mends what is inconsistent between valid values;
// the check refuses what no rule can read.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

// A row without a none value (or without a second one).
constexpr int32_t KENSA_NASI = INT32_MIN;

// One field of a record: where it stands, how it is stored and what it may hold. An array field,
// one member of each element of an array of structs, or an array member of each, is one row: the
// field repeats `count` times `stride` bytes apart, and each time holds `inner` elements side by
// side.
struct kensa_field {
    const char* name;  // for the debug hook
    uint32_t offset;   // of the first element, in the record
    uint8_t width;     // 1, 2 or 4 bytes, little-endian
    bool is_signed;
    uint16_t count;
    uint16_t stride;
    uint16_t inner;
    int32_t low;  // the range, both ends included
    int32_t high;
    int32_t none;   // a value that means none, KENSA_NASI without
    int32_t none2;  // a second one (a closed target slot), KENSA_NASI without
    bool key;       // the record's own id: it must equal the record number
};

// The check of one record kind.
struct kensa_record {
    const char* name;   // the record type's name, for the debug hook and the tests
    const char* label;  // the record's name in the message (CP932)
    uint32_t bytes;     // the record's size in its file
    bool numbered;      // the message gives the record's number (not for a file of one record)
    std::span<const kensa_field> fields;
};

// The first value found outside its field's range.
struct kensa_kekka {
    int record = -1;  // the record's number in its table
    const kensa_field* field = nullptr;
    int element = 0;  // the element of an array field
    int32_t value = 0;
};

// ---- rows -------------------------------------------------------------------------------------

template <typename M>
constexpr kensa_field Kensa_Row(const char* name, size_t offset, size_t stride, int count, int32_t low,
                                int32_t high, int32_t none, int32_t none2, bool key) {
    using E0 = std::remove_all_extents_t<M>;
    using E = typename std::conditional_t<std::is_enum_v<E0>, std::underlying_type<E0>,
                                          std::type_identity<E0>>::type;
    static_assert(std::is_integral_v<E> && sizeof(E) <= 4, "a checked field is a whole number");
    return kensa_field{name,
                       static_cast<uint32_t>(offset),
                       static_cast<uint8_t>(sizeof(E)),
                       std::is_signed_v<E>,
                       static_cast<uint16_t>(count),
                       static_cast<uint16_t>(stride),
                       static_cast<uint16_t>(sizeof(M) / sizeof(E)),
                       low,
                       high,
                       none,
                       none2,
                       key};
}

#define KENSA_MEMBER_TYPE(T, field) decltype(std::declval<T&>().field)
// A field (or array) of record T holding low to high, or the none values given.
#define KENSA_RANGE(T, field, low, high, none, none2) \
    Kensa_Row<KENSA_MEMBER_TYPE(T, field)>(#field, offsetof(T, field), 0, 1, low, high, none, none2, false)
// An id of a table of `max` records, or `none`.
#define KENSA_ID(T, field, max, none) KENSA_RANGE(T, field, 0, (max)-1, none, KENSA_NASI)
// The record's own id.
#define KENSA_KEY(T, field)                                                                                \
    Kensa_Row<KENSA_MEMBER_TYPE(T, field)>(#field, offsetof(T, field), 0, 1, 0, 0, KENSA_NASI, KENSA_NASI, \
                                           true)
// One member of every element of the array of structs `array` (elements of type S).
#define KENSA_EACH(T, array, S, member, low, high, none)                                                \
    Kensa_Row<KENSA_MEMBER_TYPE(S, member)>(                                                            \
        #array "." #member, offsetof(T, array) + offsetof(S, member), sizeof(S),                        \
        static_cast<int>(sizeof(KENSA_MEMBER_TYPE(T, array)) / sizeof(S)), low, high, none, KENSA_NASI, \
        false)
#define KENSA_EACH_ID(T, array, S, member, max, none) KENSA_EACH(T, array, S, member, 0, (max)-1, none)

// ---- the check --------------------------------------------------------------------------------

// Element e (0 to count x inner - 1) of the row's field in the record at `record`.
int32_t DataKensa_Value(const uint8_t* record, const kensa_field& f, int e);
// Checks `count` records lying one after another at `data`, the first numbered `first`. True when
// every row holds; otherwise false, with the first fault in *out (when out is given).
bool DataKensa_Records(const kensa_record& k, const void* data, int count, int first, kensa_kekka* out);
// Tells the player that the file is damaged at the record found (one message box, and the debug
// hook once): "「rhgs1\siro.dat」が壊れています(城1番)".
void DataKensa_Tuuti(const char* path, const kensa_record& k, const kensa_kekka& kekka);
// The message text of DataKensa_Tuuti (CP932), cut to `size`.
void DataKensa_Mes_Make(char* out, size_t size, const char* path, const kensa_record& k,
                        const kensa_kekka& kekka);
// Checks every record of a file as it reads it, record by record (a missing file holds none): a
// file that ends inside a record is damaged at that record. 1 when all hold; else tells the player
// and 0.
int DataKensa_File(const char* path, const kensa_record& k);

// ---- the record kinds -------------------------------------------------------------------------

// The scenario tables, in the scenario files and in the saved game.
extern const kensa_record kensa_sys;
extern const kensa_record kensa_kuni;
extern const kensa_record kensa_siro;
extern const kensa_record kensa_daimyouk;
extern const kensa_record kensa_bushog;
extern const kensa_record kensa_busho;
extern const kensa_record kensa_kans;
extern const kensa_record kensa_kaisr;
extern const kensa_record kensa_kaibs;
extern const kensa_record kensa_suiiki;
// The map tables "map\dccf.dll" and "map\ddccf.dll", a record per province.
extern const kensa_record kensa_dccf;
extern const kensa_record kensa_ddccf;
// The other records of the saved game.
extern const kensa_record kensa_sys_joutai;
extern const kensa_record kensa_rule_settei;
extern const kensa_record kensa_gun_slot;
extern const kensa_record kensa_engun_haken;
extern const kensa_record kensa_teban;
extern const kensa_record kensa_senryaku_syutujin;
extern const kensa_record kensa_ongaku_settei;
// The entries of the history files "rhist\ayud.dat" (turns) and "rhist\ayuk.dat" (battles), and of
// their copies beside the save slots.
extern const kensa_record kensa_ayumi_turn;
extern const kensa_record kensa_ayumi_kassen;
// The records of the save-slot directory "Save\sinario.dll": no value of them is read by a load,
// so no field is checked; the kind names a record the directory does not hold as a save wrote it.
extern const kensa_record kensa_sinario;
