// Reading the input script into the headless back-end's event queue.
#include "headless_events.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/headless.h"

namespace {

// One script word, the event kind it queues, and how many numbers follow it on the line.
struct HeadlessKind {
    const char* name;
    plat::EventKind kind;
    int args;  // 0, 1 (value) or 2 (x y)
};

constexpr HeadlessKind kKinds[] = {
    {"move", plat::EventKind::MouseMove, 2},
    {"ldown", plat::EventKind::LDown, 2},
    {"lup", plat::EventKind::LUp, 2},
    {"ldouble", plat::EventKind::LDouble, 2},
    {"rdown", plat::EventKind::RDown, 2},
    {"wheel", plat::EventKind::Wheel, 1},
    {"key", plat::EventKind::KeyDown, 1},
    {"activate", plat::EventKind::Activate, 1},
    {"poschange", plat::EventKind::PositionChanging, 0},
    {"close", plat::EventKind::Close, 0},
};

// The keys the game's window reports: Return and Escape.
constexpr int kKeyReturn = 13;
constexpr int kKeyEscape = 27;

// Text after '#' is dropped and the rest split on spaces; blank lines pass. "12 move 100 40 #
// hover" queues a MouseMove at x 100, y 40 for frame 12.
bool Headless_Line_Parse(const std::string& line, int frames, std::string& reason, HeadlessScript& script) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    if (words.empty()) {
        return true;
    }
    auto number = [](const std::string& text, int& value) {
        std::istringstream s(text);
        // The whole word must be read as an int: "12x" fails because characters remain after the
        // number.
        return static_cast<bool>(s >> value) && s.peek() == std::char_traits<char>::eof();
    };
    int frame = 0;
    if (words.size() < 2 || !number(words[0], frame) || frame < 0) {
        reason = "expected FRAME KIND ARGS";
        return false;
    }
    // Frames run from 0 to frames - 1: with --frames 100, frame 100 is refused.
    if (frame >= frames) {
        reason =
            "frame " + words[0] + " is past the run's last frame (--frames " + std::to_string(frames) + ")";
        return false;
    }
    const std::string& kind = words[1];
    if (kind == "answer") {
        if (words.size() != 3) {
            reason = "answer takes yes, no or ok";
            return false;
        }
        // Answers are taken in order by the message boxes, whatever frame they are listed at.
        script.answers = true;
        // Answers are queued at once, in file order; the frame number is only checked, never
        // stored.
        if (words[2] == "yes") {
            plat::headless::queue_answer(plat::Answer::Yes);
        } else if (words[2] == "no") {
            plat::headless::queue_answer(plat::Answer::No);
        } else if (words[2] == "ok") {
            plat::headless::queue_answer(plat::Answer::Ok);
        } else {
            reason = "answer takes yes, no or ok";
            return false;
        }
        return true;
    }
    for (const HeadlessKind& k : kKinds) {
        if (kind != k.name) {
            continue;
        }
        // The word count must be exact, so extra numbers are refused as much as missing ones.
        if (static_cast<int>(words.size()) != 2 + k.args) {
            reason = kind + " takes " + std::to_string(k.args) + " argument(s)";
            return false;
        }
        plat::Event event;
        event.kind = k.kind;
        bool ok = true;
        if (k.args == 1) {
            ok = number(words[2], event.value);
        } else if (k.args == 2) {
            ok = number(words[2], event.x) && number(words[3], event.y);
        }
        if (!ok) {
            reason = "bad number in " + kind;
            return false;
        }
        if (k.kind == plat::EventKind::Activate && event.value != 0 && event.value != 1) {
            reason = "activate takes 0 (inactive) or 1 (active)";
            return false;
        }
        if (k.kind == plat::EventKind::KeyDown && event.value != kKeyReturn && event.value != kKeyEscape) {
            reason = "key " + words[2] + ": the window reports only 13 (Return) and 27 (Escape)";
            return false;
        }
        plat::headless::queue_event(frame, event);
        // Only input events lower first_event_frame; answers leave it at its starting value.
        script.first_event_frame = std::min(script.first_event_frame, frame);
        return true;
    }
    reason = "unknown kind " + kind;
    return false;
}

}  // namespace

bool Headless_Events_Load(const std::filesystem::path& file, int frames, std::string& error,
                          HeadlessScript* script) {
    // first_event_frame starts at the int maximum so the first event's frame becomes the minimum;
    // it stays there when the script has no events.
    HeadlessScript read{std::numeric_limits<int>::max(), false};
    // A folder opens as a stream that reads nothing: it would pass for an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": a folder, not an events file";
        return false;
    }
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    int line_no = 0;
    // Line numbers start at 1 and appear as "file:3: reason". Events and answers from lines before
    // a failing line stay queued.
    for (std::string line; std::getline(in, line);) {
        ++line_no;
        std::string reason;
        if (!Headless_Line_Parse(line, frames, reason, read)) {
            error = file.string() + ":" + std::to_string(line_no) + ": " + reason;
            return false;
        }
    }
    // `script` may be null when the caller needs only the queuing; it is written only after every
    // line has parsed.
    if (script != nullptr) {
        *script = read;
    }
    return true;
}
