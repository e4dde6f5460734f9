// Frame timings of --bench. A frame's time runs from the end of the driver's own work after the
// previous frame (or from the start of the loop) to the end of the frame itself, so writing shots,
// the sound file or the trace is never counted as the game's time.
#pragma once

#include <string>
#include <vector>

class HeadlessBench {
public:
    using Clock = double (*)();  // milliseconds
    explicit HeadlessBench(Clock now_ms);

    void Loop_Start();   // just before frame 0
    void Frame_Done();   // the frame's game work is done: its time is taken
    void Driver_Done();  // the driver's work after that frame is done: the next frame starts

    const std::vector<double>& Times() const { return times_; }
    // "frame median_ms M p95_ms P" (3 decimals), the 95th percentile by nearest rank.
    std::string Summary() const;

private:
    Clock now_ms_;
    double start_ = 0.0;
    std::vector<double> times_;
};

// Real (wall-clock) milliseconds of the machine, for the driver.
double Headless_Real_Ms();
