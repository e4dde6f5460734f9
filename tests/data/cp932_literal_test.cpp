// Game code is compiled with its texts as CP932 bytes; a build that lost the flag would store UTF-8
// and fail here.
#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

namespace {

std::string ToCp932(std::u8string_view utf8) {
    iconv_t cd = iconv_open("CP932", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in(utf8.begin(), utf8.end());
    std::string out(in.size() * 2, '\0');
    char* src = in.data();
    size_t src_left = in.size();
    char* dst = out.data();
    size_t dst_left = out.size();
    EXPECT_NE(iconv(cd, &src, &src_left, &dst, &dst_left), static_cast<size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - dst_left);
    return out;
}

}  // namespace

TEST(Cp932Literal, GameTitleIsShiftJisBytes) {
    const std::string_view title = "覇道連環Ⅳ";
    const unsigned char expected[] = {0x94, 0x65, 0x93, 0xB9, 0x98, 0x41, 0x8A, 0xC2, 0x87, 0x57};
    ASSERT_EQ(title.size(), sizeof expected);
    for (size_t i = 0; i < sizeof expected; ++i) {
        EXPECT_EQ(static_cast<unsigned char>(title[i]), expected[i]) << "byte " << i;
    }
    EXPECT_EQ(std::string(title), ToCp932(u8"覇道連環Ⅳ"));
}

// A trail byte may be 0x5C, the backslash; text is walked by character for that reason.
TEST(Cp932Literal, TrailByteMayBeBackslash) {
    const std::string_view hyou = "表";
    ASSERT_EQ(hyou.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(hyou[0]), 0x95);
    EXPECT_EQ(hyou[1], '\\');
    EXPECT_EQ(std::string(hyou), ToCp932(u8"表"));
}
