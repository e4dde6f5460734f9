#include "platform/cp932.h"

#include <gtest/gtest.h>

namespace {

using plat::cp932_decode;
using plat::cp932_to_utf8;
using plat::utf8_to_cp932;

struct RoundTrip {
    const char* utf8;
    const char* sjis;
};

TEST(Cp932, KnownTextsRoundTrip) {
    const RoundTrip cases[] = {
        {"覇道連環Ⅳ", "\x94\x65\x93\xb9\x98\x41\x8a\xc2\x87\x57"},
        {"ｱｲｳﾟ", "\xb1\xb2\xb3\xdf"},  // half-width katakana are single bytes
        {"表示", "\x95\x5c\x8e\xa6"},  // a trail byte 0x5C is not a backslash
        {"A\\b", "A\\b"},
        {"①～", "\x87\x40\x81\x60"},
    };
    for (const RoundTrip& c : cases) {
        EXPECT_EQ(utf8_to_cp932(c.utf8), c.sjis) << c.utf8;
        EXPECT_EQ(cp932_to_utf8(c.sjis), c.utf8) << c.utf8;
    }
}

TEST(Cp932, InvalidInputBecomesReplacementOrQuestionMark) {
    // A lead byte before a byte that cannot trail: the lead alone is bad, the next byte is read.
    EXPECT_EQ(cp932_decode("\x81\x20"
                           "A"),
              (std::u32string{0xFFFD, U' ', U'A'}));
    // A pair in the trail range that maps to nothing, and a lead byte cut off at the end.
    EXPECT_EQ(cp932_decode("\x85\x40"
                           "B\x88"),
              (std::u32string{0xFFFD, U'B', 0xFFFD}));
    // Decoding stops at the first NUL.
    EXPECT_EQ(cp932_decode(std::string_view("ab\0cd", 5)), U"ab");
    // Characters CP932 lacks, and malformed UTF-8, become one '?' each.
    EXPECT_EQ(utf8_to_cp932("a😀b"), "a?b");
    EXPECT_EQ(utf8_to_cp932("\xe3\x41\xff"), "?A?");
}

struct CutCase {
    const char* name;
    std::string_view text;
    size_t room;
    size_t bytes;
};

TEST(Cp932, CutKeepsWholeCharactersOnly) {
    // 表 is 95 5C: its trail byte would read as a backslash if the walk went byte by byte.
    const CutCase cases[] = {
        {"all fits",
         "A\x95\x5c"
         "B",
         10, 4},
        {"a character across the room is left out",
         "A\x95\x5c"
         "B",
         2, 1},
        {"the room ends after the character",
         "A\x95\x5c"
         "B",
         3, 3},
        {"the text ends at its first NUL", std::string_view("A\0B", 3), 10, 1},
        {"a lead byte cut off by the end of the field", "AB\x93", 10, 2},
        {"a lead byte before a NUL",
         std::string_view("A\x93\0"
                          "B",
                          4),
         10, 1},
        {"no room", "AB", 0, 0},
        {"single-byte katakana", "\xb1\xb2\xb3", 2, 2},
    };
    for (const CutCase& c : cases) {
        EXPECT_EQ(plat::cp932_cut(c.text, c.room), c.bytes) << c.name;
    }
    static_assert(plat::cp932_char_len("\x95\x5c", 0) == 2);
    static_assert(plat::cp932_char_len("\x95", 0) == 1);  // its trail is not in the text
    static_assert(plat::cp932_char_len("A\x95\x5c", 0) == 1);
}

}  // namespace
