// Events, the stop flag and the waits. Every event and stop flag shares one mutex and one
// condition variable, so one wait can watch several of them; the pair is never destroyed, as a
// worker may still be blocked on it while the process ends.
#include "platform/sync.h"

#include <chrono>
#include <condition_variable>
#include <system_error>

namespace plat {

namespace {

struct Hub {
    std::mutex m;
    std::condition_variable cv;
};

Hub& hub() {
    static Hub* h = new Hub;
    return *h;
}

void store_and_wake(std::atomic<bool>& flag, bool value) {
    Hub& h = hub();
    {
        std::lock_guard<std::mutex> lock(h.m);
        flag.store(value, std::memory_order_release);
    }
    h.cv.notify_all();
}

}  // namespace

void WaitEvent::set() {
    store_and_wake(set_, true);
}
void WaitEvent::reset() {
    store_and_wake(set_, false);
}
void StopFlag::signal() {
    store_and_wake(set_, true);
}
void StopFlag::clear() {
    store_and_wake(set_, false);
}

int wait_any(StopFlag& stop, WaitEvent& first, WaitEvent& second) {
    Hub& h = hub();
    std::unique_lock<std::mutex> lock(h.m);
    h.cv.wait(lock, [&] { return stop.signalled() || first.is_set() || second.is_set(); });
    if (stop.signalled()) {
        return 0;
    }
    return first.is_set() ? 1 : 2;
}

bool wait_all_reset(WaitEvent& first, WaitEvent& second, uint32_t timeout_ms) {
    Hub& h = hub();
    std::unique_lock<std::mutex> lock(h.m);
    return h.cv.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                         [&] { return !first.is_set() && !second.is_set(); });
}

Thread::~Thread() {
    join();
}

bool Thread::start(std::function<void()> body) {
    if (t_.joinable() || !body) {
        return false;
    }
    try {
        t_ = std::thread(std::move(body));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void Thread::join() {
    if (t_.joinable() && t_.get_id() != std::this_thread::get_id()) {
        t_.join();
    }
}

}  // namespace plat
