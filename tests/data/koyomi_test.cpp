// The calendar: era and era year of western dates, the era-year numerals and the date lines.
#include "data/koyomi.h"

#include <gtest/gtest.h>

#include <string>

#include "core/sys.h"
#include "platform/cp932.h"
#include "support/hook_expect.h"

namespace {

TEST(Koyomi, EraAndEraYearOfWesternDates) {
    struct {
        uint16_t year;
        uint8_t turn;
        int era;
        int nen;
    } cases[] = {
        {1394, 2, 0, 5},    // 明徳五年
        {1394, 3, 1, 1},    // 応永元年
        {1555, 4, 21, 24},  // 天文二四年
        {1555, 5, 22, 1},   // 弘治元年
        {1560, 0, 23, 3},   // 永禄三年
        {1389, 5, 0, 0},    // before the first era
        {1390, 0, 0, 1},    // before the first era's start turn: the first era's first year
        {1390, 1, 0, 1},    {1688, 4, 38, 1},    // 元禄
        {1700, 0, 38, 13},  {2001, 0, 38, 127},  // era years stop at 127
        {2001, 1, 39, 1},                        // the last era lasts for ever
        {2100, 0, 39, 100}, {65535, 5, 39, 127},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Koyomi_Nengou_Get(c.year, c.turn), c.era) << c.year << " " << int(c.turn);
        EXPECT_EQ(Koyomi_NengouNen_Get(c.year, c.turn), c.nen) << c.year << " " << int(c.turn);
    }
}

// The ending copies four bytes of an era name: every name is two double-byte characters.
TEST(Koyomi, EraNamesAreTwoCharacters) {
    for (int i = 0; i < NENGOU_MAX; ++i) {
        const std::string name = nengou_name_table[i];
        EXPECT_EQ(name.size(), 4u) << i;
        EXPECT_EQ(plat::cp932_decode(name).size(), 2u) << i;
        EXPECT_EQ(plat::cp932_decode(name).find(U'\uFFFD'), std::u32string::npos) << i;
        if (i > 0) {
            EXPECT_LT(nengou_table[i - 1].year, nengou_table[i].year) << i;
        }
    }
}

TEST(Koyomi, EraYearNumeralsAndCodes) {
    struct {
        int nen;
        std::string text;  // the numerals joined; empty when there are none
        int code;          // Koyomi_NengouNen_Calc
    } cases[] = {
        {1, "元", 0},     {2, "二", 2},     {5, "五", 5},     {10, "十", 10},
        {11, "十一", 11}, {19, "十九", 19}, {20, "二十", 30}, {21, "二一", 21},
        {24, "二四", 24}, {30, "三十", 40}, {99, "九九", 99}, {100, "", 110},
    };
    for (const auto& c : cases) {
        const char* a = nullptr;
        const char* b = nullptr;
        const int n = Koyomi_NenSuuji_Get(c.nen, &a, &b);
        const std::string text = n == 0 ? "" : n == 1 ? std::string(a) : std::string(a) + b;
        EXPECT_EQ(text, c.text) << c.nen;
        sys.nengou_year = static_cast<uint8_t>(c.nen);
        EXPECT_EQ(Koyomi_NengouNen_Calc(), c.code) << c.nen;
    }
}

TEST(Koyomi, DateLines) {
    sys = {};
    sys.nengou = 1;
    sys.nengou_year = 1;
    koyomi_hiduke_text t;
    Koyomi_KisetsuHiduke_Make(1394, 3, sys.nengou_year, &t);
    EXPECT_EQ(std::string(t.part[0]), "応永   元年");
    EXPECT_EQ(std::string(t.part[1]), "(1394年)");
    EXPECT_EQ(std::string(t.part[2]), "  7, 8月");
    EXPECT_EQ(t.dx[1], 80);
    EXPECT_EQ(t.dx[2], 130);
    sys.nengou = 21;
    Koyomi_KisetsuHiduke_Make(1555, 4, 24, &t);
    EXPECT_EQ(std::string(t.part[0]), "天文 二四年");

    struct {
        uint16_t year;
        uint8_t turn;
        const char* date;
        const char* era;
        const char* turn_text;
    } slots[] = {
        {1555, 4, "1555年", "(天文二四年 )", "  9,10月ターン"},
        {1394, 3, "1394年", "( 応永元年 )", "  7, 8月ターン"},
        {1532, 5, "1532年", "( 天文元年 )", " 11,12月ターン"},
        {2100, 0, "2100年", "(宝永－－年 )", "  1, 2月ターン"},  // no numerals above 99
    };
    for (const auto& s : slots) {
        Koyomi_Hiduke_Make(s.year, s.turn, &t);
        EXPECT_EQ(std::string(t.part[0]), s.date);
        EXPECT_EQ(std::string(t.part[1]), s.era);
        EXPECT_EQ(std::string(t.part[2]), s.turn_text);
    }
    EXPECT_EQ(t.dx[1], 55);
    EXPECT_EQ(t.dx[2], 150);

    // The ending's era text comes from the calendar record, not from the date passed.
    sys.nengou = 22;
    sys.nengou_year = 3;
    char era[KOYOMI_TEXT_LEN];
    char year[KOYOMI_TEXT_LEN];
    Koyomi_Nengou_Format(1600, 0, era, sizeof era, year, sizeof year);
    EXPECT_EQ(std::string(era), "弘治三年");
    EXPECT_EQ(std::string(year), "(1600年)");
}

TEST(Koyomi, BadCalendarBytesAreReportedNotRead) {
    sys = {};
    sys.nengou = 40;
    sys.nengou_year = 2;
    Expect_Hook("nengou");
    Expect_Hook("turn");
    koyomi_hiduke_text t;
    Koyomi_KisetsuHiduke_Make(1560, 6, sys.nengou_year, &t);
    EXPECT_EQ(std::string(t.part[0]), "   二年");
    EXPECT_EQ(std::string(t.part[2]), " ");
}

}  // namespace
