// The traces' tests: a small world built in code, a temporary data folder with the trace folders
// Dpmf and dksth, and the bytes a trace file holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "support/fixture_world.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

// Copies a CP932 text into a name field; the rest of the field NUL.
template <size_t N>
void Namae_Set(char (&field)[N], const char* text) {
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        root_ = temp_.path() / "data";
        std::filesystem::create_directories(root_ / "Dpmf");
        std::filesystem::create_directories(root_ / "dksth");
        plat::set_data_root(root_);
        plat::headless::reset();
        sys_joutai.player_house = 3;
        sys_joutai.acting_house = 3;
        sys_joutai.game_state = GAME_STATE_NAISEI;
    }
    void TearDown() override {
        plat::headless::reset();
        Table_Registry_ResetAll();
    }

    // The bytes of a file under the data folder ("" when missing).
    std::string Bytes(const std::filesystem::path& relative) const {
        return plat_test::read_text(root_ / relative);
    }
    bool Exists(const std::filesystem::path& relative) const {
        return std::filesystem::exists(root_ / relative);
    }

    plat_test::TempFolder temp_;
    std::filesystem::path root_;
};

// The bytes of the file a game path names ("" when missing); the path is CP932 like the game's.
inline std::string Game_File_Bytes(const std::string& game_path) {
    const auto p = plat::resolve(game_path);
    return p ? plat_test::read_text(*p) : std::string();
}
inline bool Game_File_Exists(const std::string& game_path) {
    return plat::resolve(game_path).has_value();
}

// Every file and folder under the folder, by path relative to it.
inline std::vector<std::string> Folder_Listing(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        out.push_back(std::filesystem::relative(e.path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
}
