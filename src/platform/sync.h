// Threads and waiting for the sound worker: a mutex, manual-reset events, a stop flag and a wait
// on several of them at once. Events may be set from the audio device's thread: setting one takes
// only a short internal lock, never a lock of the caller's.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace plat {

// A plain mutex (the sound player's state mutex).
class Mutex {
public:
    void lock() { m_.lock(); }
    void unlock() { m_.unlock(); }

private:
    std::mutex m_;
};

// A manual-reset event: once set it stays set until reset. (Window events are plat::Event.)
class WaitEvent {
public:
    WaitEvent() = default;
    WaitEvent(const WaitEvent&) = delete;
    WaitEvent& operator=(const WaitEvent&) = delete;

    void set();
    void reset();
    bool is_set() const { return set_.load(std::memory_order_acquire); }

private:
    friend int wait_any(class StopFlag&, WaitEvent&, WaitEvent&);
    friend bool wait_all_reset(WaitEvent&, WaitEvent&, uint32_t);
    std::atomic<bool> set_{false};
};

// Tells a worker to end: signalled once, it stays signalled until cleared.
class StopFlag {
public:
    StopFlag() = default;
    StopFlag(const StopFlag&) = delete;
    StopFlag& operator=(const StopFlag&) = delete;

    void signal();
    void clear();
    bool signalled() const { return set_.load(std::memory_order_acquire); }

private:
    friend int wait_any(StopFlag&, WaitEvent&, WaitEvent&);
    std::atomic<bool> set_{false};
};

// Waits without time-out until the stop flag or one of the events is set. Returns the lowest
// index that is set: 0 the stop flag, 1 the first event, 2 the second. Resets nothing.
int wait_any(StopFlag& stop, WaitEvent& first, WaitEvent& second);

// Waits until neither event is set, at most `timeout_ms` of real time. False on time-out. Lets a
// test or the headless driver wait for a worker to take up what the mixer signalled.
bool wait_all_reset(WaitEvent& first, WaitEvent& second, uint32_t timeout_ms);

// One worker thread. Must be joined before it is destroyed or started again.
class Thread {
public:
    Thread() = default;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread();  // joins a thread still running: a joinable thread must never be dropped

    // False when the thread could not be created (or one already runs).
    bool start(std::function<void()> body);
    void join();
    bool joinable() const { return t_.joinable(); }

private:
    std::thread t_;
};

}  // namespace plat
