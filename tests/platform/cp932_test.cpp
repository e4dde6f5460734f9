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

}  // namespace
