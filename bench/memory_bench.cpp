// Memory of a long game: a new game of each demo scenario played by the computer for every house
// (the all-computer mode, with every battle fought unwatched) for 200,000 frames on the headless
// display, the turn's end checks done at once. Reported: the peak resident memory of the process
// while the game runs (target: under 64 MB), its resident memory at the end, the turns played and
// the processor time a frame took. HADOU4_BENCH_FRAMES sets the number of frames (200,000 unless
// given). The peak is the kernel's high-water mark of the process, cleared once the game has
// started, so the demo world's writing before it is not counted; it holds everything the process
// keeps: code, tables, work surfaces, fonts, the picture store, and the headless display's log of
// platform calls (a line for each frame shown, some 9 MB of the peak at 200,000 frames).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "bench_game.h"
#include "core/sys.h"
#include "core/sys_joutai.h"

namespace {

int Frames_Wanted() {
    return Bench_Env_Count("HADOU4_BENCH_FRAMES", 200000, 100000000);
}

// A field of /proc/self/status in kilobytes ("VmHWM", "VmRSS"), 0 when it cannot be read.
double Status_Kb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::atof(line.c_str() + n + 1);
    }
    return 0.0;
}

// Starts the high-water mark of the resident memory again from what is resident now.
bool Peak_Reset() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (f == nullptr)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

void BM_Zenkoku_Memory(benchmark::State& state) {
    const int frames = Frames_Wanted();
    for (auto _ : state) {
        state.PauseTiming();
        if (!Bench_Zenkoku_Start(static_cast<int>(state.range(0)))) {
            state.SkipWithError("the demo game did not start");
            return;
        }
        if (!Peak_Reset()) {
            state.SkipWithError("the peak of the resident memory cannot be reset");
            return;
        }
        const int first_turn = sys.turn;
        const int first_year = sys.year;
        state.ResumeTiming();
        const double t0 = Bench_Cpu_Ms();
        for (int f = 0; f < frames; ++f)
            Bench_Zenkoku_Frame();
        const double cpu = Bench_Cpu_Ms() - t0;
        state.PauseTiming();
        state.counters["peak_rss_mb"] = Status_Kb("VmHWM") / 1024.0;
        state.counters["end_rss_mb"] = Status_Kb("VmRSS") / 1024.0;
        state.counters["turns"] = (sys.year - first_year) * 6 + (sys.turn - first_turn);
        state.counters["frame_cpu_us"] = cpu * 1e3 / frames;
        auto_mode_flag = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Zenkoku_Memory)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
