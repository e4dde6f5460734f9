// Every debug-hook call a test makes is one it expects. A listener installed by the tests' main
// (tests/support/test_main.cpp) reads the hook's record when a test ends and fails the test for
// each call it did not declare, naming the call's where-text (a trace's title, a message's text);
// it also fails an expectation the test did not meet.
#pragma once

#include <gtest/gtest.h>

// An expected count of "one or more".
constexpr int HOOK_ANY = -1;

// The test makes exactly `count` hook calls whose where-text is `where` (HOOK_ANY: at least one),
// anywhere from its start to its end. Texts are CP932, as the game passes them. Calling it again
// with the same text adds to the count.
void Expect_Hook(const char* where, int count = 1);

// Any number of hook calls naming `where`, none included, belong to the test: for a fixture whose
// world lacks what a step reads (a picture file), so every test over it may meet the report.
void Allow_Hook(const char* where);

// How many hook calls naming `where` the test has made so far; for a test that says at which step
// a call must (or must not) come.
int Hook_Calls(const char* where);
// How many hook calls of any kind the test has made so far.
int Hook_Calls();

// While one lives, every hook call is allowed, and none is matched against the expectations: for
// the runs over arbitrary bytes, whose reports are whatever the bytes make.
class Hook_Allow_Any {
public:
    Hook_Allow_Any();
    ~Hook_Allow_Any();
    Hook_Allow_Any(const Hook_Allow_Any&) = delete;
    Hook_Allow_Any& operator=(const Hook_Allow_Any&) = delete;

private:
    unsigned first_;
};

// The listener itself, for the tests' main and for its own test: it watches the test that starts
// after it is appended to GoogleTest's listeners.
class Hook_Listener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
};

// What the listener would report for the calls and expectations of the test so far: one line a
// where-text ("" when everything is accounted for). The listener's own test reads it.
std::string Hook_Unaccounted();
