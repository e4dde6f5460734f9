// The driver's --debug-hook: a report the game makes during a run reaches stderr, one line exactly
// as a debug build prints it, in a program that starts with the hook's echo off as a release build
// does; without the option such a program prints nothing of it. The run is the driver's own loop in
// the test program, whose frame hook asks a rule of the battle launch about an army slot off its
// table.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle_rules/kassen_check.h"
#include "core/debug_hook.h"
#include "core/gun_slot.h"
#include "e2e/driver_run.h"
#include "headless_options.h"
#include "headless_run.h"
#include "support/hook_expect.h"

namespace {

int Hook_Lines_Equal(const std::string& text, const std::string& want) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line == want ? 1 : 0;
    return n;
}

class E2eDebugHook : public E2eDemoRun<> {};

TEST_F(E2eDebugHook, TheOptionPrintsEachReportInAnyBuild) {
    const bool build_echo = Debug_Hook_Echo();
    const std::string demo = demo_.string();
    Expect_Hook("Kassen_GunSlot_Check", 2);
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option ? "with --debug-hook" : "without --debug-hook");
        std::vector<const char*> args = {"hadou4_headless", "--data", demo.c_str(), "--frames", "2"};
        if (option)
            args.push_back("--debug-hook");
        HeadlessOptions options;
        std::string error;
        ASSERT_TRUE(Headless_Options_Parse(static_cast<int>(args.size()), const_cast<char**>(args.data()),
                                           options, error))
            << error;
        HeadlessHooks hooks;
        hooks.frame_end = [](int frame) {
            if (frame == 0)
                Kassen_GunSlot_Check(0, kGunSlotCount);  // a slot past the house's last
            return true;
        };
        Debug_Hook_Echo_Set(false);  // as a release build starts
        testing::internal::CaptureStderr();
        const int status = Headless_Run(options, hooks);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 0) << err;
        const std::string line = "Kassen_GunSlot_Check " + std::to_string(kGunSlotCount) + " 0";
        EXPECT_EQ(Hook_Lines_Equal(err, line), option ? 1 : 0) << err;
        EXPECT_FALSE(Debug_Hook_Echo()) << "the run leaves the program's own setting as it found it";
    }
    Debug_Hook_Echo_Set(build_echo);
}

}  // namespace
