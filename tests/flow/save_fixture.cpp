// The save tests' game after its first update phase, kept for the next test program.
#include "flow/save_fixture.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "support/kousin_soak.h"

namespace {

namespace fs = std::filesystem;

// The folders of the game's folder that the play writes to.
constexpr const char* kWritten[] = {"save", "rhist"};

// The kept game: the tables with what the test adds, and the written files under "folder".
fs::path Kept() {
    return fs::path(HADOU4_BINARY_DIR) / "save-game-first-phase";
}

struct first_phase_rest {
    SoakBuild id;
    uint32_t ms = 0;
    int frames_done = 0;
    int frames = 0;
    SoakGaikouKotae kotae{0};
};
static_assert(std::is_trivially_copyable_v<first_phase_rest>);

std::span<unsigned char> Bytes(first_phase_rest& r) {
    return {reinterpret_cast<unsigned char*>(&r), sizeof r};
}

}  // namespace

bool SaveGameTest::First_Phase_Resume() {
    SoakSnapshot s;
    first_phase_rest rest;
    if (!s.Read(Kept() / "tables.bin", Bytes(rest)) || !(rest.id == Soak_This_Build()))
        return false;
    // Everything read before anything changes: a kept game half there is not taken.
    std::vector<std::pair<fs::path, std::string>> files;
    std::error_code err;
    for (const char* dir : kWritten) {
        for (fs::directory_iterator it(Kept() / "folder" / dir, err), end; !err && it != end;
             it.increment(err)) {
            files.emplace_back(fs::path(dir) / it->path().filename(), plat_test::read_text(it->path()));
        }
        if (err)
            return false;
    }
    // The running program's own handles stay.
    const sys_joutai_rec running = sys_joutai;
    s.Restore();
    std::memcpy(&sys_joutai, &running, kSysJoutaiProgramBytes);
    plat::headless::set_ms(rest.ms);
    plat::headless::set_frames_done(rest.frames_done);
    frames_ = rest.frames;
    Posting_Kotae() = rest.kotae;
    for (const char* dir : kWritten) {
        fs::remove_all(Path(dir));
        fs::create_directory(Path(dir));
    }
    for (const auto& [name, bytes] : files)
        Write(name.string(), bytes);
    return true;
}

void SaveGameTest::First_Phase_Keep() const {
    // Written whole under a name of this program's own, then put in place at once: a program
    // reading the kept game meanwhile sees all of it or none.
    const fs::path draft = Kept().string() + "." + std::to_string(getpid());
    fs::remove_all(draft);
    fs::create_directories(draft / "folder");
    SoakSnapshot s;
    s.Take();
    first_phase_rest rest{Soak_This_Build(), plat::ms_now(), plat::headless::frames_done(), frames_,
                          Posting_Kotae()};
    s.Write(draft / "tables.bin", Bytes(rest));
    for (const char* dir : kWritten)
        fs::copy(Path(dir), draft / "folder" / dir, fs::copy_options::recursive);
    std::error_code err;
    // A kept game of another build goes; one of this build put there meanwhile stays.
    first_phase_rest there;
    SoakSnapshot old;
    if (fs::exists(Kept(), err) && (!old.Read(Kept() / "tables.bin", Bytes(there)) || !(there.id == rest.id)))
        fs::remove_all(Kept(), err);
    fs::rename(draft, Kept(), err);
    fs::remove_all(draft, err);
}
