// The headless driver: the real game loop on the headless back-end, in a private copy of a data
// folder, with a scripted input, screenshots, a trace of the screen states and frame timings.
#include <cstdio>
#include <string>

#include "headless_bench.h"
#include "headless_data.h"
#include "headless_events.h"
#include "headless_options.h"
#include "headless_sound_out.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "shell/sys_joutai.h"
#include "shell/winmain.h"

namespace {

struct HeadlessRun {
    HeadlessOptions options;
    bool started = false;  // start-up succeeded and the frame loop was entered
    bool shot_failed = false;
    bool audio_failed = false;
    unsigned last_scene = 0;
    unsigned last_state = 0;
    unsigned last_sub = 0;
    HeadlessBench bench{Headless_Real_Ms};
};

HeadlessRun run;
int (*headless_fonts_create)() = nullptr;

void Headless_Trace(int frame, bool always) {
    const unsigned scene = static_cast<uint8_t>(sys_joutai.scene);
    const unsigned state = static_cast<uint8_t>(sys_joutai.game_state);
    const unsigned sub = static_cast<uint8_t>(sys_joutai.sub_state);
    if (always || scene != run.last_scene || state != run.last_state || sub != run.last_sub) {
        std::printf("frame %d scene %u state %u sub %u\n", frame, scene, state, sub);
        run.last_scene = scene;
        run.last_state = state;
        run.last_sub = sub;
    }
}

// The last start-up step: once it succeeds the frame loop begins, so this is the state before
// frame 0.
int Headless_Fonts_Create() {
    const int result = headless_fonts_create();
    if (result != 0) {
        run.started = true;
        if (run.options.trace) {
            Headless_Trace(0, true);
        }
        run.bench.Loop_Start();
    }
    return result;
}

// After frame `frame`: its timing, its sound, its shots, and the trace line of the state the next
// frame starts from.
void Headless_Frame_End(int frame) {
    run.bench.Frame_Done();
    Headless_Sound_Pull();
    for (const HeadlessShot& shot : run.options.shots) {
        if (shot.frame == frame && !plat::write_png(plat::headless::frame_store(), shot.file)) {
            std::fprintf(stderr, "hadou4_headless: cannot write %s\n", shot.file.string().c_str());
            run.shot_failed = true;
        }
    }
    if (run.options.trace) {
        Headless_Trace(frame + 1, false);
    }
    run.bench.Driver_Done();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    if (!Headless_Options_Parse(argc, argv, run.options, error)) {
        std::fprintf(stderr, "hadou4_headless: %s\n%s", error.c_str(), kHeadlessUsage);
        return 2;
    }
    const std::filesystem::path folder = Headless_Data_Copy(run.options.data, error);
    if (folder.empty()) {
        std::fprintf(stderr, "hadou4_headless: %s\n", error.c_str());
        return 2;
    }

    plat::InitOptions init;
    init.backend = plat::Backend::Headless;
    init.data_root = folder;
    if (!plat::init(init)) {
        std::fprintf(stderr, "hadou4_headless: the headless back-end did not start\n");
        Headless_Data_Remove(folder);
        return 1;
    }
    plat::headless::set_calendar_seconds(run.options.seed);
    if (!run.options.events.empty() && !Headless_Events_Load(run.options.events, error)) {
        std::fprintf(stderr, "hadou4_headless: %s\n", error.c_str());
        plat::shutdown();
        Headless_Data_Remove(folder);
        return 2;
    }
    plat::headless::set_frame_limit(run.options.frames);
    plat::headless::set_frame_end_hook(Headless_Frame_End);
    headless_fonts_create = sys_init_steps.fonts_create;
    sys_init_steps.fonts_create = Headless_Fonts_Create;
    plat::headless::audio_fail_open(run.options.no_audio_device);
    if (!run.options.audio.empty() && !Headless_Sound_Begin(run.options.audio)) {
        std::fprintf(stderr, "hadou4_headless: cannot write %s\n", run.options.audio.string().c_str());
        run.audio_failed = true;
    }

    WinMain(1, 0, "", 1);

    if (!Headless_Sound_End()) {
        std::fprintf(stderr, "hadou4_headless: cannot write %s\n", run.options.audio.string().c_str());
        run.audio_failed = true;
    }
    plat::shutdown();
    Headless_Data_Remove(folder);
    if (run.options.bench && run.started) {
        std::printf("%s\n", run.bench.Summary().c_str());
    }
    std::fflush(stdout);
    if (!run.started) {
        std::fprintf(stderr, "hadou4_headless: the game did not start\n");
        return 1;
    }
    return run.shot_failed || run.audio_failed ? 1 : 0;
}
