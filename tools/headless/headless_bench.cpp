/*
 * Keeps one elapsed time per frame, measured from start_, which Loop_Start and Driver_Done reset,
 * and sorts a copy of the times to report their median and nearest-rank 95th percentile.
 */
#include "headless_bench.h"

#include <algorithm>
#include <cstdio>

#include "platform/clock.h"

HeadlessBench::HeadlessBench(Clock now_ms) : now_ms_(now_ms) {}

void HeadlessBench::Loop_Start() {
    start_ = now_ms_();
}

void HeadlessBench::Frame_Done() {
    times_.push_back(now_ms_() - start_);
}

void HeadlessBench::Driver_Done() {
    start_ = now_ms_();
}

std::string HeadlessBench::Summary() const {
    double median = 0.0;
    double p95 = 0.0;
    if (!times_.empty()) {
        std::vector<double> t = times_;
        std::sort(t.begin(), t.end());
        const size_t n = t.size();
        // With n = 4, the median is the mean of t[1] and t[2], and the p95 index is (380 + 99) /
        // 100 - 1 = 3, the largest time.
        median = n % 2 == 1 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2.0;
        // Nearest rank: the smallest time that at least 95 % of the frames do not exceed.
        p95 = t[(n * 95 + 99) / 100 - 1];
    }
    char line[96];
    std::snprintf(line, sizeof line, "frame median_ms %.3f p95_ms %.3f", median, p95);
    return line;
}

double Headless_Real_Ms() {
    return static_cast<double>(plat::real_us_now()) / 1000.0;
}
