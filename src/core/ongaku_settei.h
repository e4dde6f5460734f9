// The sound settings: whether sound is on and which music track plays. A saved game holds the
// record whole, so its layout is a file format.
#pragma once

#include <cstddef>
#include <cstdint>

// A device block of the MCI music path that nothing plays through; the game keeps it zero but
// for the device flag of the first block.
struct ongaku_device_rec {
    uint32_t device;  // device number
    char file[260];   // file name
    uint8_t reserved;
    uint8_t device_flag;  // first block: 1 when a wave-output device is present
    uint8_t repeat;       // repeat flag
    uint8_t reserved2;
};

static_assert(sizeof(ongaku_device_rec) == 268);
static_assert(offsetof(ongaku_device_rec, device) == 0);
static_assert(offsetof(ongaku_device_rec, file) == 4);
static_assert(offsetof(ongaku_device_rec, reserved) == 264);
static_assert(offsetof(ongaku_device_rec, device_flag) == 265);
static_assert(offsetof(ongaku_device_rec, repeat) == 266);
static_assert(offsetof(ongaku_device_rec, reserved2) == 267);

struct ongaku_settei_rec {
    uint32_t reserved_0;
    int32_t sound_on;        // 1 on; any other value is off
    uint8_t effects_loaded;  // 1 once start-up began loading the effect slots
    uint8_t reserved_9;
    int8_t current_track;  // bgm_table row 0 to 17; -1 none, which makes the next choice start one
    uint8_t reserved_11;
    uint8_t changing;  // 1 while the background music is being changed; nothing reads it
    uint8_t reserved_13;
    uint16_t reserved_14;
    ongaku_device_rec mci[2];  // the unused music path; mci[0].device_flag is the wave-output flag,
                               // mci[1].device_flag the second wave flag
};

static_assert(sizeof(ongaku_settei_rec) == 552);
static_assert(offsetof(ongaku_settei_rec, reserved_0) == 0);
static_assert(offsetof(ongaku_settei_rec, sound_on) == 4);
static_assert(offsetof(ongaku_settei_rec, effects_loaded) == 8);
static_assert(offsetof(ongaku_settei_rec, reserved_9) == 9);
static_assert(offsetof(ongaku_settei_rec, current_track) == 10);
static_assert(offsetof(ongaku_settei_rec, reserved_11) == 11);
static_assert(offsetof(ongaku_settei_rec, changing) == 12);
static_assert(offsetof(ongaku_settei_rec, reserved_13) == 13);
static_assert(offsetof(ongaku_settei_rec, reserved_14) == 14);
static_assert(offsetof(ongaku_settei_rec, mci) == 16);
static_assert(offsetof(ongaku_settei_rec, mci[0].device_flag) == 281);  // wave output present
static_assert(offsetof(ongaku_settei_rec, mci[1]) == 284);
static_assert(offsetof(ongaku_settei_rec, mci[1].device_flag) == 549);  // second wave flag

// The sound settings; written by start-up, the sound switch, the music choice and a load.
extern ongaku_settei_rec ongaku_settei;
