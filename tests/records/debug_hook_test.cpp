// The debug hooks' record of their calls, and the tests' listener that fails a test on a call it did
// not expect, naming the call's where-text.
#include "core/debug_hook.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cp932.h"
#include "support/hook_expect.h"

namespace {

// The running test's info, which is handed to the listener's OnTestStart and OnTestEnd.
const testing::TestInfo& This_Test() {
    return *testing::UnitTest::GetInstance()->current_test_info();
}

// Runs `body` as a test of its own under a listener and gives what the listener would report; the
// rest of the calling test is watched afresh.
std::string Watched(const std::function<void()>& body) {
    // Starting a local listener on the current test begins a fresh watch; after the body,
    // Hook_Unaccounted gives the report, which is empty when every call and expectation was met.
    Hook_Listener listener;
    listener.OnTestStart(This_Test());
    body();
    std::string report = Hook_Unaccounted();
    // Starting again before returning keeps an unmet count in the body from being reported against
    // the calling test.
    listener.OnTestStart(This_Test());
    return report;
}

TEST(DebugHookRecord, KeepsEachCallsKindWhereAndValues) {
    // Each where-text is expected once (Kiroku_Test with an explicit count of 1), so the five
    // calls below do not fail this test.
    Expect_Hook("Kiroku_Test", 1);
    Expect_Hook("不正な値です");
    Expect_Hook("修復ルーチン①");
    Expect_Hook("Debug_Value_Out");
    Expect_Hook("overflow");
    // Record indices are absolute call numbers, so first is the index the next call will take.
    const unsigned first = Debug_Hook_Count();
    Debug_Trace_Out("Kiroku_Test", 7, -8);
    Debug_Mes_Out("不正な値です");
    Debug_MesBox_Out("本文", "修復ルーチン①");
    Debug_Value_Out(4, 5);
    Debug_Overflow_Out();
    ASSERT_EQ(Debug_Hook_Count(), first + 5);
    struct Want {
        debug_hook_kind kind;
        const char* where;
        const char* text;
        int value1, value2;
    };
    // The message box call's second argument becomes the where-text and its first argument the
    // text; the value and overflow hooks use fixed where-texts, and unused fields stay empty or 0.
    const Want wants[] = {
        {debug_hook_kind::trace, "Kiroku_Test", "", 7, -8},
        {debug_hook_kind::mes, "不正な値です", "", 0, 0},
        {debug_hook_kind::mesbox, "修復ルーチン①", "本文", 0, 0},
        {debug_hook_kind::value, "Debug_Value_Out", "", 4, 5},
        {debug_hook_kind::overflow, "overflow", "", 0, 0},
    };
    for (unsigned i = 0; i < std::size(wants); ++i) {
        const debug_hook_call* c = Debug_Hook_Call(first + i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->kind, wants[i].kind) << i;
        EXPECT_STREQ(c->where, wants[i].where) << i;
        EXPECT_STREQ(c->text, wants[i].text) << i;
        EXPECT_EQ(c->value1, wants[i].value1) << i;
        EXPECT_EQ(c->value2, wants[i].value2) << i;
    }
    // An index equal to the count names a call not yet made.
    EXPECT_EQ(Debug_Hook_Call(Debug_Hook_Count()), nullptr) << "a call not made yet";
}

// The echo: while it is on each call is one line on stderr (a game text in UTF-8); while it is off,
// as a release build starts, nothing, the record keeping every call all the same.
TEST(DebugHookEcho, PrintsOneLineACallWhileOn) {
    // The build's echo setting is saved and put back at the end so that later tests keep it.
    const bool build_echo = Debug_Hook_Echo();
    const auto calls = [] {
        Debug_Trace_Out("Kiroku_Test", 7, -8);
        Debug_Mes_Out("不正な値です");
        Debug_MesBox_Out("本文", "修復ルーチン①");
        Debug_Value_Out(4, 5);
        Debug_Overflow_Out();
    };
    // The count is 2 because the calls run once with the echo off and once with it on.
    for (const char* where : {"Kiroku_Test", "不正な値です", "修復ルーチン①", "Debug_Value_Out", "overflow"})
        Expect_Hook(where, 2);
    // The expected stderr while the echo is on: the message box prints where, a colon and the
    // text, the value hook prints state and value, and game texts appear in UTF-8.
    const std::string lines = "Kiroku_Test 7 -8\n" + plat::cp932_to_utf8("不正な値です") + "\n" +
                              plat::cp932_to_utf8("修復ルーチン①: 本文") + "\nstate 4 value 5\noverflow\n";
    for (const bool on : {false, true}) {
        Debug_Hook_Echo_Set(on);
        EXPECT_EQ(Debug_Hook_Echo(), on);
        const unsigned first = Debug_Hook_Count();
        testing::internal::CaptureStderr();
        calls();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), on ? lines : "") << (on ? "on" : "off");
        // Recording goes on regardless of the echo: five more calls either way.
        EXPECT_EQ(Debug_Hook_Count(), first + 5);
    }
    Debug_Hook_Echo_Set(build_echo);
}

TEST(DebugHookRecord, KeepsOnlyTheLastCallsAndCutsLongTexts) {
    const unsigned first = Debug_Hook_Count();
    {
        // The allowance keeps the flood from failing the test, including the calls that fall out
        // of the record.
        const Hook_Allow_Any flood;
        // The loop runs DEBUG_HOOK_RECORD_MAX + 1 times, so the oldest call, at first, is pushed
        // out, and the newest, at first + MAX, carries value1 = MAX.
        for (unsigned i = 0; i <= DEBUG_HOOK_RECORD_MAX; ++i)
            Debug_Trace_Out("Kiroku_Test", static_cast<int>(i), 0);
    }
    EXPECT_EQ(Debug_Hook_Call(first), nullptr) << "pushed out of the record";
    const debug_hook_call* last = Debug_Hook_Call(first + DEBUG_HOOK_RECORD_MAX);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->value1, static_cast<int>(DEBUG_HOOK_RECORD_MAX));
    const std::string long_where(300, 'w');
    Expect_Hook(long_where.c_str());
    Debug_Trace_Out(long_where.c_str(), 0, 0);
    // A 300-character where-text is kept as its first 95 characters.
    EXPECT_EQ(std::string(Debug_Hook_Call(Debug_Hook_Count() - 1)->where), long_where.substr(0, 95));
}

// The listener proper: a call nobody expected fails the test it was made in, naming it.
TEST(HookListener, AnUnexpectedCallFailsTheTestNamingItsWhereText) {
    // A listener of its own raises the failure inside EXPECT_NONFATAL_FAILURE, which checks that
    // the failure message contains the given text.
    Hook_Listener listener;
    EXPECT_NONFATAL_FAILURE(
        {
            listener.OnTestStart(This_Test());
            Debug_Trace_Out("Siro_Kuni_Get", -1, 0);
            listener.OnTestEnd(This_Test());
        },
        "unexpected debug-hook call: Debug_Trace_Out \"Siro_Kuni_Get\" (-1, 0)");
    // A game text is named in UTF-8, with its count.
    const std::string named = "unexpected debug-hook call: Debug_Mes_Out \"" +
                              plat::cp932_to_utf8("文字描画の開始前に文字が描かれました") + "\", 2 calls";
    // Two identical calls give one failure, naming the text once with its count.
    EXPECT_NONFATAL_FAILURE(
        {
            listener.OnTestStart(This_Test());
            Debug_Mes_Out("文字描画の開始前に文字が描かれました");
            Debug_Mes_Out("文字描画の開始前に文字が描かれました");
            listener.OnTestEnd(This_Test());
        },
        named);
    // An expected call passes.
    listener.OnTestStart(This_Test());
    // The listener was restarted just above, so only this expected call remains for the end of the
    // test.
    Expect_Hook("Siro_Kuni_Get");
    Debug_Trace_Out("Siro_Kuni_Get", -1, 0);
}

TEST(HookListener, ExpectationsAndAllowances) {
    struct Case {
        const char* what;
        std::function<void()> body;
        std::string report;  // "" accounted for
    };
    // A report gives an unmet or exceeded count as expected against made, an unexpected call with
    // its hook and values, and calls pushed past the record by their number. An Expect_Hook after
    // Allow_Hook brings the count back, and Hook_Allow_Any covers only calls made inside its
    // scope.
    const Case cases[] = {
        {"an expected call",
         [] {
             Expect_Hook("A");
             Debug_Trace_Out("A", 0, 0);
         },
         ""},
        {"a count met exactly",
         [] {
             Expect_Hook("A", 2);
             Debug_Trace_Out("A", 0, 0);
             Debug_Trace_Out("A", 1, 0);
         },
         ""},
        {"a count not met",
         [] {
             Expect_Hook("A", 2);
             Debug_Trace_Out("A", 0, 0);
         },
         "debug-hook calls naming \"A\": expected 2, made 1\n"},
        {"a count passed",
         [] {
             Expect_Hook("A");
             Debug_Trace_Out("A", 0, 0);
             Debug_Trace_Out("A", 0, 0);
         },
         "debug-hook calls naming \"A\": expected 1, made 2\n"},
        {"an expected call never made", [] { Expect_Hook("A"); },
         "debug-hook calls naming \"A\": expected 1, made 0\n"},
        {"one or more, none made", [] { Expect_Hook("A", HOOK_ANY); },
         "debug-hook calls naming \"A\": expected one or more, made 0\n"},
        {"one or more",
         [] {
             Expect_Hook("A", HOOK_ANY);
             for (int i = 0; i < 5; ++i)
                 Debug_Trace_Out("A", i, 0);
         },
         ""},
        {"allowed, none made", [] { Allow_Hook("A"); }, ""},
        {"allowed, then counted by the test",
         [] {
             Allow_Hook("A");
             Expect_Hook("A", 2);
             Debug_Trace_Out("A", 0, 0);
         },
         "debug-hook calls naming \"A\": expected 2, made 1\n"},
        {"another where-text",
         [] {
             Expect_Hook("A");
             Debug_Trace_Out("A", 0, 0);
             Debug_Trace_Out("B", 3, 4);
         },
         "unexpected debug-hook call: Debug_Trace_Out \"B\" (3, 4)\n"},
        {"any call inside the scope",
         [] {
             const Hook_Allow_Any arbitrary;
             // Even twice the record's size gives no report while inside the scope.
             for (unsigned i = 0; i < 2 * DEBUG_HOOK_RECORD_MAX; ++i)
                 Debug_Trace_Out("B", 0, 0);
         },
         ""},
        {"none after it",
         [] {
             { const Hook_Allow_Any arbitrary; }
             Debug_Mes_Out("B");
         },
         "unexpected debug-hook call: Debug_Mes_Out \"B\"\n"},
        {"more calls than the record keeps",
         [] {
             // MAX + 3 calls leave 3 outside the record, and they are reported even though any
             // count is expected.
             Expect_Hook("A", HOOK_ANY);
             for (unsigned i = 0; i < DEBUG_HOOK_RECORD_MAX + 3; ++i)
                 Debug_Trace_Out("A", 0, 0);
         },
         "3 debug-hook calls are past the hook's record and cannot be checked (a run over arbitrary bytes "
         "allows them with Hook_Allow_Any)\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Watched(c.body), c.report) << c.what;
}

// Hook_Calls counts the calls naming a where-text, or all calls when given no argument, made so
// far in this test.
TEST(HookListener, CallsCountedSoFar) {
    EXPECT_EQ(Hook_Calls(), 0);
    Expect_Hook("A", 2);
    Expect_Hook("B");
    Debug_Trace_Out("A", 0, 0);
    EXPECT_EQ(Hook_Calls("A"), 1);
    EXPECT_EQ(Hook_Calls("B"), 0);
    {
        const Hook_Allow_Any arbitrary;
        Debug_Trace_Out("A", 0, 0);
    }
    EXPECT_EQ(Hook_Calls("A"), 1) << "a call allowed by the scope is not counted";
    Debug_Trace_Out("A", 0, 0);
    Debug_Mes_Out("B");
    EXPECT_EQ(Hook_Calls("A"), 2);
    // Two counted calls of A plus one of B make 3; the call made inside the scope is left out.
    EXPECT_EQ(Hook_Calls(), 3);
}

}  // namespace
