// The event information log: its name by the moment it was begun, and its lines pinned by golden
// files from one table of cases.
#include "tracelog/debuglog_event.h"

#include <functional>

#include "core/debuglog_joutai.h"
#include "core/sys.h"
#include "debuglog_fixture.h"
#include "platform/cp932.h"

namespace {

// 2024-01-31 16:30:00 UTC, the first of February 01:30 in Japan.
constexpr int64_t kLastDayOfJanuary = 1706718600;

std::string Log() {
    return Game_File_Bytes(event_log_name);
}

struct event_case {
    const char* name;
    std::function<void()> run;
};

const event_case kCases[] = {
    {"title_turn_phase",
     [] {
         DebugLog_EventJouhou_Write(0, 0, nullptr);
         DebugLog_EventJouhou_Write(1, 0, nullptr);
         DebugLog_EventJouhou_Write(2, 0, nullptr);
     }},
    {"update_lines",
     [] {
         sys_joutai.game_state = GAME_STATE_KOUSIN;
         DebugLog_EventJouhou_Write(0, 0, nullptr);
         for (int category : {5, 9, 10, 14, 15})
             DebugLog_EventJouhou_Write(3, category, nullptr);
         for (int kind : {81, 135, 147, 148, 153, 227, 88, 200})
             DebugLog_EventJouhou_Write(4, kind, nullptr);
         for (int kind : {81, 129, 147, 148, 101, 153})
             DebugLog_EventJouhou_Write(5, kind, "武田家");
         DebugLog_EventJouhou_Write(2, 0, nullptr);
     }},
    {"outside_the_update_phase",
     [] {
         DebugLog_EventJouhou_Write(0, 0, nullptr);
         DebugLog_EventJouhou_Write(3, 5, nullptr);
         DebugLog_EventJouhou_Write(4, 81, nullptr);
         DebugLog_EventJouhou_Write(6, 81, "x");
         DebugLog_EventJouhou_Write(5, 81, "上杉家");
         sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
         DebugLog_EventJouhou_Write(2, 0, nullptr);
         sys.turn = 9;
         DebugLog_EventJouhou_Write(1, 0, nullptr);
     }},
};

class DebuglogEventGolden : public DebugLogTest, public ::testing::WithParamInterface<event_case> {};

TEST_P(DebuglogEventGolden, LogBytes) {
    sys.year = 1582;
    sys.turn = 5;
    plat::headless::set_calendar_seconds(kLastDayOfJanuary);
    GetParam().run();
    EXPECT_TRUE(Golden_Bytes_Match(Log(), "tracelog", std::string("event_") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Cases, DebuglogEventGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DebuglogEvent = DebugLogTest;

// The name carries Japan's date and time: 16:30 UTC on the last day of a month is 01:30 on the
// first of the next.
TEST_F(DebuglogEvent, NameByJapanTime) {
    plat::headless::set_calendar_seconds(kLastDayOfJanuary);
    DebugLog_EventJouhou_Write(0, 0, nullptr);
    EXPECT_EQ(std::string(event_log_name), "Dpmf\\各イベント情報(2024年02月01日01：30作製).txt");
    plat::headless::set_calendar_seconds(951782400 + 15 * 3600);  // 2000-02-29 15:00 UTC
    DebugLog_EventFileName_Make("Dpmf\\", "x", "txt");
    EXPECT_EQ(std::string(event_log_name), "Dpmf\\x(2000年03月01日00：00作製).txt");
}

// Before the first title the log has no name and nothing is written; a title within the same
// minute appends to the same file.
TEST_F(DebuglogEvent, NoNameBeforeTheTitleAndOneFilePerMinute) {
    const std::vector<std::string> before = Folder_Listing(root_);
    EXPECT_EQ(DebugLog_EventJouhou_Write(1, 0, nullptr), 0);
    EXPECT_EQ(Folder_Listing(root_), before);
    plat::headless::set_calendar_seconds(kLastDayOfJanuary);
    EXPECT_EQ(DebugLog_EventJouhou_Write(0, 0, nullptr), 1);
    plat::headless::set_calendar_seconds(kLastDayOfJanuary + 59);
    DebugLog_EventJouhou_Write(0, 0, nullptr);
    EXPECT_EQ(Log(), "■各種イベント情報■\n\n■各種イベント情報■\n\n");
    EXPECT_EQ(std::filesystem::directory_iterator(root_ / "Dpmf")->path().filename().string(),
              plat::cp932_to_utf8(std::string(event_log_name).substr(5)));
}

// Mode 3 outside the update phase writes nothing, but the file is still made.
TEST_F(DebuglogEvent, WritesNothingButMakesTheFile) {
    DebugLog_EventFileName_Make("Dpmf\\", "e", "txt");
    EXPECT_EQ(DebugLog_EventJouhou_Write(3, 5, nullptr), 1);
    EXPECT_TRUE(Game_File_Exists(event_log_name));
    EXPECT_EQ(Log(), "");
}

// A subject longer than the line's room is cut with the line at a character boundary.
TEST_F(DebuglogEvent, LongSubjectIsCut) {
    DebugLog_EventFileName_Make("Dpmf\\", "e", "txt");
    const std::string text(3000, 'x');
    DebugLog_EventJouhou_Write(5, 81, (text + "漢").c_str());
    const std::string line = Log();
    EXPECT_EQ(line.size(), 1023u);
    EXPECT_EQ(line.substr(0, 2), "　");
}

}  // namespace
