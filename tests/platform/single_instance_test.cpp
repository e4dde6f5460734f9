#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/process.h"
#include "support/platform_fixture.h"

namespace {

// Runs `check` in a forked child; true when it returned true there.
template <typename F>
bool in_child(F check) {
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SingleInstance, ASecondProcessIsRefusedAtOnce) {
    plat_test::TempFolder temp;
    const auto lock = temp.path() / "hadou4.lock";
    const auto other = temp.path() / "other.lock";

    EXPECT_TRUE(in_child([&] { return plat::single_instance_acquire_at(lock); }));
    // The child ended and its lock with it.
    ASSERT_TRUE(plat::single_instance_acquire_at(lock));
    EXPECT_TRUE(plat::single_instance_acquire_at(lock));  // asking again in the same process
    // A child inherits the descriptor, not the right to run.
    EXPECT_FALSE(in_child([&] { return plat::single_instance_acquire_at(lock); }));
    EXPECT_TRUE(in_child([&] { return plat::single_instance_acquire_at(other); }));
}

TEST(SingleInstance, ALinkPlantedAsTheLockFileIsNotFollowed) {
    plat_test::TempFolder temp;
    const auto target = temp.path() / "victim";
    const auto lock = temp.path() / "hadou4.lock";
    std::filesystem::create_symlink(target, lock);
    EXPECT_FALSE(plat::single_instance_acquire_at(lock));
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
