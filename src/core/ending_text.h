// The texts of the ending slides: three records filled by the ending set-up from the calendar,
// the player's house and the opposing house, handed to the slide sequence as its text block.
#pragma once

#include <cstddef>
#include <cstdint>

// Record 1 (slide sequences 1 to 3). The slides copy 128 bytes from it, so it holds 128; the
// fields end at byte 91 and the rest stays zero.
struct ending_text1_rec {
    uint8_t bytes[128];
};
constexpr size_t kEnding1Nengou = 0;        // era name of the date, 4 bytes
constexpr size_t kEnding1Nen = 4;           // era year, 32-bit
constexpr size_t kEnding1TouSyu = 8;        // the player's head, 18 bytes
constexpr size_t kEnding1Ie = 26;           // the player's house, 8 bytes
constexpr size_t kEnding1Zero = 34;         // a byte that stays 0
constexpr size_t kEnding1Nengou2 = 35;      // era name of the date again
constexpr size_t kEnding1Nen2 = 39;         // the calendar's era year, 32-bit
constexpr size_t kEnding1NengouTable = 43;  // era name from the era table, 4 bytes
constexpr size_t kEnding1Ie2 = 47;          // the player's house again
constexpr size_t kEnding1TouSyu2 = 55;      // the player's head again
constexpr size_t kEnding1AiteTouSyu = 73;   // the opposing head, 18 bytes
constexpr size_t kEnding1Used = 91;

// Record 2 (sequences 4, 5, 8 and 9).
struct ending_text2_rec {
    uint8_t bytes[56];
};
constexpr size_t kEnding2Nengou = 0;
constexpr size_t kEnding2Nen = 4;
constexpr size_t kEnding2Ie = 8;
constexpr size_t kEnding2TouSyu = 16;
constexpr size_t kEnding2AiteTouSyu = 34;
constexpr size_t kEnding2Jin = 52;  // the camp word, 4 bytes

// Record 3 (sequence 7).
struct ending_text3_rec {
    uint8_t bytes[27];
};
constexpr size_t kEnding3TouSyu = 0;
constexpr size_t kEnding3Ie = 18;
constexpr size_t kEnding3JinFlag = 26;  // 1 East camp, 0 West

// The three records; zero-filled and written by the ending set-up, read by the slides.
extern ending_text1_rec ending_text1;
extern ending_text2_rec ending_text2;
extern ending_text3_rec ending_text3;
