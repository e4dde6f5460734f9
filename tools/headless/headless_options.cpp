// Parsing of the headless driver's command line.
#include "headless_options.h"

#include <charconv>
#include <set>
#include <string>
#include <string_view>

// Printed on stdout for --help, and on stderr after the reason whenever the parse fails.
const char* const kHeadlessUsage =
    "usage: hadou4_headless [--data DIR] [--frames N] [--seed S] [--events FILE]\n"
    "                       [--shot FRAME:FILE.png]... [--trace] [--bench]\n"
    "                       [--audio FILE.wav] [--no-audio-device] [--start S:H]\n"
    "                       [--keep DIR] [--snapshot FILE] [--debug-hook] [--help]\n"
    "  --debug-hook  print each report of the game's debug hook on stderr, one line each as a\n"
    "                debug build prints it, in any build (a release build prints none without it)\n";

namespace {

// The scenarios the title menu offers.
constexpr int kHeadlessStartScenarios = 3;

// Succeeds only when the whole text is one number of type T. For example, "12x" stops at 'x', and
// "", " 12" and "+12" are refused, as is a value out of T's range; "-3" parses, so callers check
// signs themselves.
template <typename T>
bool Headless_Number(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The checks run in a fixed order: flags, then unknown names, then a missing value, then repeats,
// then each option's own value. So "--frames" given last says "needs a value" even when it is
// repeated.
bool Headless_Options_Parse(int argc, char** argv, HeadlessOptions& options, std::string& error) {
    std::filesystem::path data;
    std::filesystem::path default_data;
    // Views into argv, which outlives the parse.
    std::set<std::string_view> given;  // the options that take one value, once each
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        // Advances i, so the loop never reads the value as an option; "--events --trace" names a
        // script called "--trace".
        auto value = [&]() -> std::string_view { return argv[++i]; };
        // Returns at once: later arguments go unread, earlier ones stay set.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
        if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--bench") {
            options.bench = true;
        } else if (arg == "--no-audio-device") {
            options.no_audio_device = true;
        } else if (arg == "--debug-hook") {
            options.debug_hook = true;
        } else if (arg != "--data" && arg != "--default-data" && arg != "--frames" && arg != "--seed" &&
                   arg != "--events" && arg != "--shot" && arg != "--audio" && arg != "--start" &&
                   arg != "--keep" && arg != "--snapshot") {
            error = "unknown option " + std::string(arg);
            return false;
        } else if (!has_value) {
            error = std::string(arg) + " needs a value";
            return false;
        } else if (arg != "--shot" && !given.insert(arg).second) {
            // A second one would silently replace the first (a second script, a second folder).
            error = std::string(arg) + " is given twice";
            return false;
        } else if (arg == "--data") {
            data = value();
        } else if (arg == "--default-data") {
            default_data = value();
        } else if (arg == "--frames") {
            // from_chars accepts "-5" for an int, hence the sign check; 0 frames passes.
            if (!Headless_Number(value(), options.frames) || options.frames < 0) {
                error = "--frames takes a count of frames";
                return false;
            }
        } else if (arg == "--seed") {
            if (!Headless_Number(value(), options.seed)) {
                error = "--seed takes a number of seconds";
                return false;
            }
        } else if (arg == "--events") {
            options.events = value();
        } else if (arg == "--keep") {
            const std::string_view keep = value();
            // An empty keep already means "nothing kept", so an empty value is refused rather than
            // quietly turning it off.
            if (keep.empty()) {
                error = "--keep takes a folder";
                return false;
            }
            // Relative to where the driver was started, not the data copy.
            options.keep = std::filesystem::absolute(std::filesystem::path(keep));
        } else if (arg == "--snapshot") {
            // Relative to where the driver was started, not the data copy.
            options.snapshot = std::filesystem::absolute(std::filesystem::path(value()));
        } else if (arg == "--audio") {
            // Written relative to where the driver was started, not the data copy.
            options.audio = std::filesystem::absolute(std::filesystem::path(value()));
        } else if (arg == "--start") {
            // Splits at the first colon: "2:5" gives scenario 2 and house 5, while "2:" and
            // "1:2:3" fail because the house text is empty or not one number.
            const std::string_view start = value();
            const size_t colon = start.find(':');
            if (colon == std::string_view::npos ||
                !Headless_Number(start.substr(0, colon), options.start_scenario) ||
                !Headless_Number(start.substr(colon + 1), options.start_house) ||
                options.start_scenario < 1 || options.start_scenario > kHeadlessStartScenarios ||
                options.start_house < 0) {
                error = "--start takes S:H, a scenario 1 to 3 and a house";
                return false;
            }
        } else if (arg == "--shot") {
            const std::string_view shot = value();
            // Only the first colon splits, so "10:a:b.png" is frame 10 and file "a:b.png"; "10:"
            // is refused because there is no file.
            const size_t colon = shot.find(':');
            HeadlessShot s;
            if (colon == std::string_view::npos || !Headless_Number(shot.substr(0, colon), s.frame) ||
                s.frame < 0 || colon + 1 == shot.size()) {
                error = "--shot takes FRAME:FILE.png";
                return false;
            }
            // Shots are written relative to where the driver was started, not the data copy.
            s.file = std::filesystem::absolute(std::filesystem::path(shot.substr(colon + 1)));
            // Kept in command-line order, which shot_taken indexes by.
            options.shots.push_back(s);
        }
    }
    // Checked after the loop because --frames may follow --shot. Frames run 0 to frames-1, so
    // "--frames 10 --shot 10:x.png" fails.
    for (const HeadlessShot& shot : options.shots) {
        if (shot.frame >= options.frames) {
            error = "--shot " + std::to_string(shot.frame) + ":" + shot.file.filename().string() +
                    ": frame " + std::to_string(shot.frame) + " is past the run's last frame (--frames " +
                    std::to_string(options.frames) + ")";
            return false;
        }
    }
    // --data wins over --default-data whatever their order.
    options.data = data.empty() ? default_data : data;
    if (options.data.empty()) {
        error = "no data folder: give --data DIR";
        return false;
    }
    return true;
}
