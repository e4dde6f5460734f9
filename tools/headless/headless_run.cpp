// The headless driver's run: the real game loop on the headless back-end, in a private copy of a
// data folder, with a scripted input, screenshots, a trace of the screen states and frame timings.
#include "headless_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "core/debug_hook.h"
#include "core/sys_joutai.h"
#include "headless_bench.h"
#include "headless_data.h"
#include "headless_events.h"
#include "headless_options.h"
#include "headless_snapshot.h"
#include "headless_sound_out.h"
#include "headless_start.h"
#include "platform/cp932.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "platform/platform.h"
#include "platform/png.h"
#include "platform/process.h"
#include "shell/sys_data_check.h"
#include "shell/winmain.h"

namespace {

struct HeadlessRun {
    HeadlessOptions options;
    HeadlessHooks hooks;
    bool started = false;  // start-up succeeded and the frame loop was entered
    bool shot_failed = false;
    std::vector<bool> shot_taken;  // by --shot, in command-line order
    bool audio_failed = false;
    bool start_refused = false;  // --start named a house not in play
    bool start_damaged = false;  // --start met a damaged scenario, which the game named
    unsigned last_scene = 0;
    unsigned last_state = 0;
    unsigned last_sub = 0;
    HeadlessBench bench{Headless_Real_Ms};
    // --snapshot: the key of this run's start, the tables as the start-up left them, the trace so
    // far, the kept state to begin from (frame -1 when none serves) and the frame whose end is to
    // be kept (-1 none).
    std::string snapshot_key;
    HeadlessStartUp snapshot_start;
    std::string trace_text;
    HeadlessSnapshot resume;
    int keep_frame = -1;
    std::filesystem::path folder;
    HeadlessFolderStamps folder_start;
    int frame_now = -1;  // the frame whose end hook runs
};

HeadlessRun run;
int (*headless_fonts_create)() = nullptr;

void Headless_Trace(int frame, bool always) {
    const unsigned scene = static_cast<uint8_t>(sys_joutai.scene);
    const unsigned state = static_cast<uint8_t>(sys_joutai.game_state);
    const unsigned sub = static_cast<uint8_t>(sys_joutai.sub_state);
    if (always || scene != run.last_scene || state != run.last_state || sub != run.last_sub) {
        char line[80];
        std::snprintf(line, sizeof line, "frame %d scene %u state %u sub %u\n", frame, scene, state, sub);
        if (!run.options.snapshot.empty()) {
            run.trace_text += line;
        }
        if (run.hooks.trace) {
            run.hooks.trace(line);
        } else {
            std::fputs(line, stdout);
        }
        run.last_scene = scene;
        run.last_state = state;
        run.last_sub = sub;
    }
}

// The trace a kept state carries, printed as the run that kept it printed it.
void Headless_Trace_Text(const std::string& text) {
    run.trace_text = text;
    if (!run.options.trace) {
        return;
    }
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
        if (run.hooks.trace) {
            run.hooks.trace(line);
        } else {
            std::fputs(line.c_str(), stdout);
        }
        at = end == std::string::npos ? text.size() : end + 1;
    }
}

// The run begins from the kept state: the frames up to its frame are not played again. False
// (nothing changed) when it cannot be put back.
bool Headless_Resume() {
    if (run.resume.frame < 0 || !Headless_Snapshot_Restore(run.resume, run.folder)) {
        return false;
    }
    const int frame = run.resume.frame;
    Headless_Trace_Text(run.resume.trace);
    run.last_scene = static_cast<uint8_t>(sys_joutai.scene);
    run.last_state = static_cast<uint8_t>(sys_joutai.game_state);
    run.last_sub = static_cast<uint8_t>(sys_joutai.sub_state);
    if (run.hooks.resumed) {
        run.hooks.resumed(frame, run.resume.extra);
    }
    run.frame_now = frame;
    if (run.hooks.frame_end && !run.hooks.frame_end(frame)) {
        run.options.frames = frame + 1;
        plat::headless::set_frame_limit(run.options.frames);
    }
    run.frame_now = -1;
    return true;
}

// --start: the new game begins, or the reason it cannot is named and false.
bool Headless_Start() {
    const int scenario = run.options.start_scenario;
    const int house = run.options.start_house;
    const HeadlessStart started = Headless_Game_Start(scenario, house);
    if (started == HeadlessStart::Started) {
        return true;
    }
    std::string name = Headless_House_Name(house);
    name = name.empty() ? std::string() : " (" + name + ")";
    if (started == HeadlessStart::Damaged) {
        std::fprintf(stderr, "hadou4_headless: --start %d:%d: scenario %d did not load: %s\n", scenario,
                     house, scenario, Headless_Last_Message().c_str());
        run.start_damaged = true;
    } else if (started == HeadlessStart::NotLoaded) {
        std::fprintf(stderr, "hadou4_headless: --start %d:%d: scenario %d did not load\n", scenario, house,
                     scenario);
    } else if (started == HeadlessStart::NotInPlay) {
        std::fprintf(stderr, "hadou4_headless: --start %d:%d: house %d%s is not in play in scenario %d\n",
                     scenario, house, house, name.c_str(), scenario);
    } else {
        std::fprintf(stderr,
                     "hadou4_headless: --start %d:%d: house %d%s is not one the house choice offers in "
                     "scenario %d\n",
                     scenario, house, house, name.c_str(), scenario);
    }
    return false;
}

// The last start-up step: once it succeeds the frame loop begins, so this is the state before
// frame 0.
int Headless_Fonts_Create() {
    const int result = headless_fonts_create();
    if (result != 0 && !run.options.snapshot.empty()) {
        run.snapshot_start = Headless_Snapshot_StartUp();
        run.folder_start = Headless_Data_Stamps(run.folder);
        if (Headless_Resume()) {
            run.started = true;
            run.bench.Loop_Start();
            return result;
        }
        run.resume = HeadlessSnapshot{};
    }
    if (result != 0 && run.options.start_scenario != 0 && !Headless_Start()) {
        run.start_refused = true;
        return 0;
    }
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
    for (size_t i = 0; i < run.options.shots.size(); ++i) {
        const HeadlessShot& shot = run.options.shots[i];
        if (shot.frame != frame) {
            continue;
        }
        run.shot_taken[i] = true;
        if (!plat::write_png(plat::headless::frame_store(), shot.file)) {
            std::fprintf(stderr, "hadou4_headless: cannot write %s\n", shot.file.string().c_str());
            run.shot_failed = true;
        }
    }
    if (run.options.trace) {
        Headless_Trace(frame + 1, false);
    }
    run.frame_now = frame;
    if (frame == run.keep_frame) {
        Headless_Snapshot_Keep({});
    }
    if (run.hooks.frame_end && !run.hooks.frame_end(frame)) {
        run.options.frames = frame + 1;
        plat::headless::set_frame_limit(run.options.frames);
    }
    run.frame_now = -1;
    run.bench.Driver_Done();
}

// The data folder holds what the game cannot run without; otherwise the game's own text on
// stderr, as the game would show it in its box, and false.
bool Headless_Data_Check(const std::filesystem::path& data) {
    std::error_code ec;
    if (!std::filesystem::is_directory(data, ec)) {
        return true;  // the copy names a folder that is not there
    }
    plat::set_data_root(data);
    char missing[64];
    if (Sys_Data_Missing_Get(missing, sizeof missing) == 0) {
        return true;
    }
    char text[256];
    Sys_Data_Message_Make(text, sizeof text, missing);
    std::fprintf(stderr, "%s\n", plat::cp932_to_utf8(text).c_str());
    return false;
}

// After the run: a game that quit before the last frame says so, and every shot that was not
// taken is named. False when a shot is missing.
bool Headless_Run_Report() {
    const int ended = plat::headless::frames_done();
    if (ended < run.options.frames) {
        std::fprintf(stderr, "quit at frame %d\n", ended);
    }
    bool all_taken = true;
    for (size_t i = 0; i < run.options.shots.size(); ++i) {
        if (run.shot_taken[i]) {
            continue;
        }
        const HeadlessShot& shot = run.options.shots[i];
        if (shot.frame >= ended) {
            std::fprintf(stderr,
                         "hadou4_headless: --shot %d:%s: the game quit at frame %d, before frame %d\n",
                         shot.frame, shot.file.string().c_str(), ended, shot.frame);
        } else {
            // The inactive window skips frames without drawing them.
            std::fprintf(stderr,
                         "hadou4_headless: --shot %d:%s: frame %d was not drawn (the window was inactive)\n",
                         shot.frame, shot.file.string().c_str(), shot.frame);
        }
        all_taken = false;
    }
    return all_taken;
}

// --snapshot: a kept state serves this run when the script has nothing before the frame after it
// and no shot is asked of a frame up to it; otherwise the run keeps its own at the end of the
// frame before the script's first event. Runs with a sound file or without --start keep none.
void Headless_Snapshot_Plan(const HeadlessScript& script) {
    if (run.options.snapshot.empty() || run.options.start_scenario == 0 || !run.options.audio.empty() ||
        script.answers) {
        run.options.snapshot.clear();
        return;
    }
    run.snapshot_key = Headless_Snapshot_Key(run.options);
    HeadlessSnapshot kept;
    if (Headless_Snapshot_Read(run.options.snapshot, run.snapshot_key, kept) &&
        kept.frame + 1 <= script.first_event_frame && kept.frame + 1 < run.options.frames &&
        std::none_of(run.options.shots.begin(), run.options.shots.end(),
                     [&kept](const HeadlessShot& s) { return s.frame <= kept.frame; })) {
        run.resume = std::move(kept);
        return;
    }
    if (script.first_event_frame != std::numeric_limits<int>::max() && script.first_event_frame >= 1) {
        run.keep_frame = script.first_event_frame - 1;
    }
}

int Headless_Play() {
    std::string error;
    // The back-end as a program finds it: no script, clock, frame count or log of an earlier run.
    plat::headless::reset();
    run.shot_taken.assign(run.options.shots.size(), false);
    if (!Headless_Data_Check(run.options.data)) {
        return 1;
    }
    const std::filesystem::path folder = Headless_Data_Copy(run.options.data, error);
    if (folder.empty()) {
        if (plat::stop_signal() != 0) {
            return 0;  // interrupted while copying: the copy has been removed
        }
        std::fprintf(stderr, "hadou4_headless: %s\n", error.c_str());
        return 2;
    }

    // What the copy holds before the game runs: --keep takes what changed since.
    const HeadlessFolderStamps stamps =
        run.options.keep.empty() ? HeadlessFolderStamps{} : Headless_Data_Stamps(folder);

    plat::InitOptions init;
    init.backend = plat::Backend::Headless;
    init.data_root = folder;
    if (!plat::init(init)) {
        std::fprintf(stderr, "hadou4_headless: the headless back-end did not start\n");
        Headless_Data_Remove(folder);
        return 1;
    }
    plat::headless::set_calendar_seconds(run.options.seed);
    HeadlessScript script{std::numeric_limits<int>::max(), false};
    if (!run.options.events.empty() &&
        !Headless_Events_Load(run.options.events, run.options.frames, error, &script)) {
        std::fprintf(stderr, "hadou4_headless: %s\n", error.c_str());
        plat::shutdown();
        Headless_Data_Remove(folder);
        return 2;
    }
    plat::headless::set_frame_limit(run.options.frames);
    plat::headless::set_frame_end_hook(Headless_Frame_End);
    run.folder = folder;
    Headless_Snapshot_Plan(script);
    headless_fonts_create = sys_init_steps.fonts_create;
    sys_init_steps.fonts_create = Headless_Fonts_Create;
    plat::headless::audio_fail_open(run.options.no_audio_device);
    if (!run.options.audio.empty() && !Headless_Sound_Begin(run.options.audio)) {
        std::fprintf(stderr, "hadou4_headless: cannot write %s\n", run.options.audio.string().c_str());
        run.audio_failed = true;
    }

    // A stop signal that came during the set-up is taken by the game's loop at once.
    const int game_status = WinMain(1, 0, "", 1);
    // The start-up step is the game's own again, for a later run in the same process.
    sys_init_steps.fonts_create = headless_fonts_create;
    // A start-up that failed told the player why in a box: its text goes with the driver's line.
    const std::string last_box = run.started ? std::string() : Headless_Last_Message();
    // A game that ended on an error has named it in its box: the box's text goes to stderr.
    const std::string game_message =
        run.started && game_status != 0 ? Headless_Last_Message() : std::string();

    if (!Headless_Sound_End()) {
        std::fprintf(stderr, "hadou4_headless: cannot write %s\n", run.options.audio.string().c_str());
        run.audio_failed = true;
    }
    plat::shutdown();
    bool kept = true;
    if (!run.options.keep.empty() && run.started &&
        !Headless_Data_Keep(folder, stamps, run.options.keep, error)) {
        std::fprintf(stderr, "hadou4_headless: --keep: %s\n", error.c_str());
        kept = false;
    }
    Headless_Data_Remove(folder);
    if (run.options.bench && run.started) {
        std::printf("%s\n", run.bench.Summary().c_str());
    }
    if (run.start_damaged) {
        return 1;
    }
    if (run.start_refused) {
        return 2;
    }
    if (!run.started) {
        std::fprintf(stderr, "hadou4_headless: the game did not start%s%s\n", last_box.empty() ? "" : ": ",
                     last_box.c_str());
        return 1;
    }
    if (!game_message.empty()) {
        std::fprintf(stderr, "%s\n", game_message.c_str());
    }
    const bool shots_taken = Headless_Run_Report();
    if (game_status != 0) {
        return game_status;
    }
    return run.shot_failed || run.audio_failed || !shots_taken || !kept ? 1 : 0;
}

}  // namespace

bool Headless_Snapshot_Keep(const std::string& extra) {
    if (run.options.snapshot.empty() || run.frame_now < 0 || !run.started) {
        return false;
    }
    // What the game wrote in its folder since its start-up goes with the kept state; a file it
    // removed cannot.
    const HeadlessFolderStamps now = Headless_Data_Stamps(run.folder);
    std::vector<std::filesystem::path> written;
    for (const auto& [file, stamp] : run.folder_start) {
        if (!now.contains(file)) {
            return false;
        }
    }
    for (const auto& [file, stamp] : now) {
        const auto before = run.folder_start.find(file);
        if (before == run.folder_start.end() || before->second.size != stamp.size ||
            before->second.time != stamp.time) {
            written.push_back(file);
        }
    }
    return Headless_Snapshot_Write(run.options.snapshot, run.snapshot_key, run.snapshot_start, run.frame_now,
                                   run.trace_text, extra, run.folder, written);
}

int Headless_Run(const HeadlessOptions& options, const HeadlessHooks& hooks) {
    run = HeadlessRun{};
    run.options = options;
    run.hooks = hooks;
    // --debug-hook: the game's reports reach stderr in a release build too; a later run in the
    // same process finds the build's own setting again.
    const bool echo = Debug_Hook_Echo();
    if (options.debug_hook) {
        Debug_Hook_Echo_Set(true);
    }
    const int code = Headless_Play();
    Debug_Hook_Echo_Set(echo);
    run.hooks = {};
    return code;
}

int Headless_Main(int argc, char** argv) {
    HeadlessOptions options;
    std::string error;
    if (!Headless_Options_Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "hadou4_headless: %s\n%s", error.c_str(), kHeadlessUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kHeadlessUsage, stdout);
        return 0;
    }
    return Headless_Run(options);
}
