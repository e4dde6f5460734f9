// A fresh headless back-end, fresh shell tables and a fresh empty data folder for every test (the
// start-up writes the font choice file there), and a shared call recorder for the replaceable
// seams (function pointers cannot capture, so recorders write here).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/table_registry.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/headless_audio.h"
#include "shell/frame_dispatch.h"
#include "shell/service_calls.h"
#include "shell/transition.h"
#include "shell/winmain.h"
#include "sound/sound_player.h"
#include "support/demo_dir.h"
#include "support/platform_fixture.h"

inline std::vector<std::string>& Shell_Calls() {
    static std::vector<std::string> calls;
    return calls;
}

inline void Shell_Call(const std::string& name) {
    Shell_Calls().push_back(name);
}

// The platform logs texts as UTF-8, while plain literals here are CP932: compare with these.
inline std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// The platform call-log lines that start with one of the given prefixes, in order.
inline std::vector<std::string> Shell_Log(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> lines;
    for (const std::string& line : plat::headless::call_log()) {
        for (const char* p : prefixes) {
            if (line.rfind(p, 0) == 0) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

// Recreates the folders of `from` under `to` with every file linked, leaving out the file or
// folder `except` (relative, "/" separated). The game only reads the linked files; save/ and
// rhist/ are made empty, so nothing the game writes reaches `from`.
inline void Shell_Demo_Link(const std::filesystem::path& from, const std::filesystem::path& to,
                            const std::filesystem::path& except, const std::filesystem::path& at = {}) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path rel = at / entry.path().filename();
        if (rel == except) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        if (entry.is_directory()) {
            std::filesystem::create_directory(to / rel);
            if (name != "save" && name != "rhist") {
                Shell_Demo_Link(entry.path(), to, except, rel);
            }
        } else if (name != ".demodata-stamp") {
            std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), to / rel);
        }
    }
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Shell_Reset();
        plat::set_data_root(folder_.path());
    }
    void TearDown() override { Shell_Reset(); }

    static void Shell_Reset() {
        // A start-up that ran with the real sound steps but a recording shut-down leaves the
        // player open: close it (joining its worker) so the next test starts without one.
        delete sound_player_instance;
        sound_player_instance = nullptr;
        plat::headless::audio_reset();
        plat::headless::reset();
        Frame_Dispatch_Reset();
        Call_Tables_Reset();
        Service_Calls_Install();
        Gamen_WorkSurface_Release();
        Table_Registry_ResetAll();
        gamen_full_screen = false;
        Shell_Calls().clear();
    }

    // The test's folder becomes a whole demo data folder (but for `except`).
    void Use_Demo_Folder(const char* except = "") {
        const std::filesystem::path demo = Demo_Folder();
        ASSERT_TRUE(std::filesystem::is_directory(demo / "rhgs1"))
            << "no demo folder at " << demo << ": run the tests through CTest, which writes it";
        Shell_Demo_Link(demo, folder_.path(), except);
    }

    plat_test::TempFolder folder_;
};
