// The headless driver's program (the run itself is headless_run.cpp).
#include <cstdio>

#include "core/table_registry.h"
#include "headless_run.h"
#include "platform/process.h"

int main(int argc, char** argv) {
    // Every table begins as the game's own program has it (a reset's fill bytes and start values).
    Table_Registry_ResetAll();
    // Ctrl-C and kill end the run in order: the game shuts down and the temporary copy goes.
    plat::catch_stop_signals();
    const int code = Headless_Main(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    // After Ctrl-C the calling shell or script sees the interrupt.
    plat::stop_signal_reraise();
    return code;
}
