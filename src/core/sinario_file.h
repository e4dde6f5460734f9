// The save-slot directory "Save\sinario.dll" in memory: one 56-byte record per slot, slot N at
// byte 56N of the file. A slot is in use when its year is not 0; nothing clears a slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/save_file_types.h"

struct sinario_slot {
    uint64_t time_utc;    // last-write time of the slot's file, 100 ns since 1601 (UTC)
    uint64_t time_local;  // the same in local time
    uint16_t dos_date;    // local date: bits 0-4 day, 5-8 month, 9-15 year - 1980
    uint16_t dos_time;    // local time: bits 0-4 seconds / 2, 5-10 minute, 11-15 hour
    uint8_t reserved_20[16];
    uint8_t present;  // 1 when the slot's file exists; set in memory by the slot screen
    uint8_t reserved_37;
    uint16_t year;         // the game's year at the save; not 0 marks the slot in use
    uint8_t turn;          // two-month turn 0 to 5
    int8_t house;          // the player's house
    uint8_t rank;          // its rank
    char family_name[10];  // its head's family name: in the file the 8 name bytes reversed,
                           // then two NULs; in memory forwards once the slot screen read it
    uint8_t state;         // the game state saved from, kSinarioStateKassen in the second
                           // strategy phase
    uint8_t reserved_54[2];
};

static_assert(sizeof(sinario_slot) == 56);
static_assert(offsetof(sinario_slot, time_utc) == 0);
static_assert(offsetof(sinario_slot, time_local) == 8);
static_assert(offsetof(sinario_slot, dos_date) == 16);
static_assert(offsetof(sinario_slot, dos_time) == 18);
static_assert(offsetof(sinario_slot, reserved_20) == 20);
static_assert(offsetof(sinario_slot, present) == 36);
static_assert(offsetof(sinario_slot, year) == 38);
static_assert(offsetof(sinario_slot, turn) == 40);
static_assert(offsetof(sinario_slot, house) == 41);
static_assert(offsetof(sinario_slot, rank) == 42);
static_assert(offsetof(sinario_slot, family_name) == 43);
static_assert(offsetof(sinario_slot, state) == 53);
static_assert(offsetof(sinario_slot, reserved_54) == 54);
static_assert(std::is_signed_v<decltype(sinario_slot::house)>);

// The directory as last read; written by the directory reads, read by the slot screen.
extern sinario_slot sinario_file[kSaveSlotCount];
// The directory file's size in bytes when it was last read, 0 when it was missing: which records
// the file held whole. Written by the directory reads, read by the slot screen.
extern int64_t sinario_file_bytes;

// The result of the slot screen's last save, 1 written or 0 failed: the question after it says
// which. Written by the save screen's Yes.
extern uint8_t save_kekka;
