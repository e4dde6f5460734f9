// Two games and a load in one process, each the same as in a fresh process: a new game of the first
// demo scenario played a few turns in the all-computer mode (and saved), then a new game of the
// second, then the save loaded and played on. Each is played first in a child process forked
// before anything ran, as a fresh program would play it, and then one after the other in this
// process: every game record of the registry must hold the same bytes and the screens must have
// changed in the same frames, so nothing of a game played before carries over.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "flow/save_file.h"
#include "flow/scenario_start.h"
#include "flow/world_soak.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTurns = 2;
constexpr uint32_t kClockStart = 0x10000000;
constexpr int kSlot = 2;
constexpr int kLoadFrames = 600;  // played after the load: the rest of the update phase and on

// What a game left: the bytes of every game record of the registry (those of the program's
// start-up, the window's and the fonts' handles among them, are left empty), the trace of its
// screens, and why it could not be played.
struct GameRecord {
    std::vector<std::string> tables;
    std::string trace;
    std::string failures;

    void Take() {
        tables.clear();
        for (const TableEntry& t : Table_Registry()) {
            size_t from = t.data == &sys_joutai ? kSysJoutaiProgramBytes : 0;
            if ((t.flags & kTableStartUp) != 0)
                from = t.bytes;
            const char* p = static_cast<const char*>(t.data);
            tables.emplace_back(p + from, p + t.bytes);
        }
    }
    void Write(const fs::path& file) const {
        std::ofstream out(file, std::ios::binary);
        for (const std::string* s : {&trace, &failures})
            out << s->size() << '\n' << *s;
        for (const std::string& t : tables)
            out << t.size() << '\n' << t;
    }
    static GameRecord Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        auto next = [&in]() {
            size_t n = 0;
            std::string s;
            if (in >> n && in.get() == '\n') {
                s.resize(n);
                in.read(s.data(), static_cast<std::streamsize>(n));
            }
            return s;
        };
        GameRecord r;
        r.trace = next();
        r.failures = next();
        for (size_t i = 0; i < Table_Registry().size(); ++i)
            r.tables.push_back(next());
        return r;
    }
};

// The files a run wrote into its data folder (the demo's own are links), copied to `to`.
void Written_Copy(const fs::path& from, const fs::path& to) {
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(from)) {
        if (e.is_symlink() || !e.is_regular_file())
            continue;
        const fs::path at = to / fs::relative(e.path(), from);
        fs::create_directories(at.parent_path());
        fs::copy_file(e.path(), at, fs::copy_options::overwrite_existing);
    }
}

// The records whose bytes differ, each with its first differing byte.
std::string Difference(const GameRecord& fresh, const GameRecord& again) {
    std::ostringstream out;
    const auto entries = Table_Registry();
    for (size_t i = 0; i < entries.size() && i < fresh.tables.size() && i < again.tables.size(); ++i) {
        const std::string& a = fresh.tables[i];
        const std::string& b = again.tables[i];
        if (a == b)
            continue;
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at])
            ++at;
        out << entries[i].name << " byte " << at << "\n";
    }
    return out.str();
}

// The screens' trace: a line for each frame whose scene, state, sub-state or acting house changed.
struct TraceWatch : WorldSoak::Watch {
    std::string trace;
    int frame = 0;
    int last[4] = {-1, -1, -1, -1};

    void Ato() override {
        ++frame;
        const int now[4] = {sys_joutai.scene, sys_joutai.game_state, sys_joutai.sub_state,
                            sys_joutai.acting_house};
        if (std::equal(now, now + 4, last))
            return;
        std::copy(now, now + 4, last);
        trace += "frame " + std::to_string(frame) + " scene " + std::to_string(now[0]) + " state " +
                 std::to_string(now[1]) + " sub " + std::to_string(now[2]) + " house " +
                 std::to_string(now[3]) + "\n";
    }
    std::string Lines(int /*turn*/) override { return {}; }
};

class TwoGames : public WorldSoak {
protected:
    void SetUp() override {
        // The fresh runs first, each in a child forked before this process has played anything;
        // the load's child reads the save the first game's child wrote.
        fresh_.push_back(Fresh([this] { return First_Game(true); }));
        fresh_.push_back(Fresh([this] { return Second_Game(); }));
        fresh_.push_back(Fresh([this] { return Load_Game(); }));
        WorldSoak::SetUp();
    }

    // The game played in a child process with the fixture's start-up; its record.
    GameRecord Fresh(const std::function<GameRecord()>& play) {
        const fs::path file = saved_ / ("fresh" + std::to_string(fresh_.size()));
        const pid_t child = fork();
        if (child == 0) {
            GameRecord r;
            try {
                WorldSoak::SetUp();
                r = play();
            } catch (const std::exception& e) {
                r.failures += std::string(e.what()) + "\n";
            }
            if (HasFailure())
                r.failures += "a check of the start failed\n";
            r.Write(file);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        GameRecord r = GameRecord::Read(file);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            r.failures += "the child process did not end normally\n";
        // The next child links the demo folder afresh.
        fs::remove_all(folder_.path());
        fs::create_directory(folder_.path());
        return r;
    }

    GameRecord Turns(int scenario, uint32_t seed) {
        GameRecord r;
        TraceWatch watch;
        SoakMeireiKazu kazu;
        // The clock and the random source as a fresh program's start leaves them: the waits keep
        // the clock's readings, and the new game's estimates draw from the random source before
        // the game's own seed is set.
        plat::headless::set_ms(kClockStart);
        plat::rand_seed(seed);
        r.failures = Play_Turns(scenario, seed, kTurns, kazu, &watch);
        r.trace = watch.trace;
        r.Take();
        return r;
    }
    GameRecord First_Game(bool save) {
        GameRecord r = Turns(1, 11);
        if (!save)
            return r;
        if (Save_Slot_Write(kSlot) != 1)
            r.failures += "the save was not written\n";
        // The save and the history files it goes with, kept for the load.
        Written_Copy(folder_.path(), slot_);
        return r;
    }
    GameRecord Second_Game() { return Turns(2, 12); }
    // The first game's save loaded as from the title menu, then frames played on.
    GameRecord Load_Game() {
        GameRecord r;
        Written_Copy(slot_, folder_.path());
        plat::headless::set_ms(kClockStart);
        if (Title_Scene_Data_Load() != 1 || Save_Slot_Load(kSlot) != 1) {
            r.failures = "the save did not load\n";
            return r;
        }
        plat::rand_seed(13);
        auto_mode_flag = 1;
        SoakKotae kotae(13);
        TraceWatch watch;
        for (int f = 0; f < kLoadFrames; ++f) {
            if (sys_joutai.game_state == GAME_STATE_KOUSIN)
                kotae.Mae();
            Loop_Frame();
            watch.Ato();
        }
        auto_mode_flag = 0;
        r.trace = watch.trace;
        r.Take();
        return r;
    }

    plat_test::TempFolder saved_holder_;
    const fs::path saved_ = saved_holder_.path();
    const fs::path slot_ = saved_ / "slot";
    std::vector<GameRecord> fresh_;
};

TEST_F(TwoGames, EachAsInAFreshProcess) {
    const GameRecord games[] = {First_Game(false), Second_Game(), Load_Game()};
    const char* const names[] = {"the first game", "the second game", "the load"};
    ASSERT_EQ(fresh_.size(), std::size(games));
    for (size_t i = 0; i < std::size(games); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(fresh_[i].failures, "");
        EXPECT_EQ(games[i].failures, "");
        EXPECT_FALSE(games[i].trace.empty());
        EXPECT_EQ(games[i].trace, fresh_[i].trace);
        EXPECT_EQ(Difference(fresh_[i], games[i]), "");
    }
}

}  // namespace
