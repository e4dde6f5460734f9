// Process services: the single-instance lock, message boxes and the cursor show counter.
#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/cp932.h"
#include "platform/driver.h"
#include "platform/message_box.h"

namespace plat {

namespace {

int g_cursor_counter = 0;

// The first stop signal caught; a handler may write nothing else.
std::atomic<int> g_stop_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void stop_signal_handler(int signal_number) {
    int none = 0;
    g_stop_signal.compare_exchange_strong(none, signal_number);
}

void catch_one(int signal_number) {
    struct sigaction old {};
    if (sigaction(signal_number, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = stop_signal_handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking wait returns early, so the loop sees the signal at once.
    action.sa_flags = 0;
    sigaction(signal_number, &action, nullptr);
}

std::filesystem::path default_lock_file() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    if (runtime != nullptr && runtime[0] == '/' && std::filesystem::is_directory(runtime, ec)) {
        return std::filesystem::path(runtime) / "hadou4.lock";
    }
    // /tmp is shared by every user: a name of our own keeps another user's file from blocking us.
    return std::filesystem::path("/tmp") / ("hadou4-" + std::to_string(getuid()) + ".lock");
}

}  // namespace

namespace detail {
void process_forget() {
    g_cursor_counter = 0;
}
}  // namespace detail

bool single_instance_acquire_at(const std::filesystem::path& lock_file) {
    // Locks this process holds, by file. A forked child inherits the descriptor but not the right
    // to the lock, so each entry remembers the process that took it.
    struct Held {
        int fd;
        pid_t pid;
    };
    static std::map<std::string, Held> held;
    const std::string key = lock_file.string();
    auto it = held.find(key);
    if (it != held.end() && it->second.pid == getpid()) {
        return true;
    }
    // No symlinks followed: the lock file must be a file we own, not a link planted for us.
    const int fd = open(key.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    // Kept open for the life of the process: closing it would release the lock.
    held[key] = Held{fd, getpid()};
    return true;
}

bool single_instance_acquire() {
    // Headless runs (tests, the headless driver) play in folders of their own and may run side by
    // side with the game and with each other: only a real window takes the lock.
    if (!detail::sdl_active()) {
        return true;
    }
    return single_instance_acquire_at(default_lock_file());
}

Answer message_box(std::string_view text_sjis, std::string_view title_sjis, Buttons buttons, Icon icon,
                   bool owned) {
    // The box is drawn inside the game window, whoever owns it; it shows no icon.
    (void)icon;
    (void)owned;
    detail::driver().log("message_box " + cp932_to_utf8(text_sjis));
    return detail::box_show(text_sjis, title_sjis, buttons);
}

void notice_line(std::string_view text_sjis) {
    const std::string line = cp932_to_utf8(text_sjis);
    detail::driver().log("notice " + line);
    std::fputs((line + "\n").c_str(), stderr);
    std::fflush(stderr);
}

int cursor_show(bool show) {
    g_cursor_counter += show ? 1 : -1;
    detail::Driver& d = detail::driver();
    d.log("cursor_show " + std::to_string(g_cursor_counter));
    d.cursor_counter_changed(g_cursor_counter);
    return g_cursor_counter;
}

int cursor_counter() {
    return g_cursor_counter;
}

void catch_stop_signals() {
    catch_one(SIGINT);
    catch_one(SIGTERM);
}

int stop_signal() {
    return g_stop_signal.load();
}

void stop_signal_reraise() {
    if (g_stop_signal.load() != SIGINT) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigset_t unblock;
    sigemptyset(&unblock);
    sigaddset(&unblock, SIGINT);
    sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
    raise(SIGINT);
}

void stop_signal_clear() {
    g_stop_signal.store(0);
}

void stop_signal_note(int signal_number) {
    int none = 0;
    g_stop_signal.compare_exchange_strong(none, signal_number);
}

}  // namespace plat
