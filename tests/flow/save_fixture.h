// A game in progress on the demo world, saved and loaded: the game of the turn tests run to the
// politics phase of its first turn, with the save screen's return point set as the system pop-up
// sets it; and the saved-game file's parts as bytes, to compare a game before and after.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/save_file_types.h"
#include "core/sys_joutai.h"
#include "flow/save_file.h"
#include "flow/turn_fixture.h"
#include "support/platform_fixture.h"

// The bytes of every part of the file, in file order: the head's parts, the chunk tables, the
// tail's parts.
struct SaveSnapshot {
    std::vector<std::string> names;
    std::vector<std::string> bytes;
};

inline SaveSnapshot Save_Snapshot_Take() {
    SaveSnapshot s;
    auto add = [&](const char* name, const void* data, size_t n) {
        s.names.emplace_back(name);
        s.bytes.emplace_back(static_cast<const char*>(data), n);
    };
    for (const save_file_part& p : Save_File_Head())
        add(p.name, p.data, p.bytes);
    for (const save_chunk_table& c : Save_File_Chunks())
        add(c.name, c.data, static_cast<size_t>(c.count) * c.record_bytes);
    for (const save_file_part& p : Save_File_Tail())
        add(p.name, p.data, p.bytes);
    return s;
}

// The first byte at which two images differ, -1 when they are the same.
inline long Save_First_Diff(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return static_cast<long>(i);
    }
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

// Each part the same; the first differing byte is named.
inline void Save_Snapshot_Expect(const SaveSnapshot& want, const SaveSnapshot& got) {
    ASSERT_EQ(want.names, got.names);
    for (size_t i = 0; i < want.names.size(); ++i)
        EXPECT_EQ(Save_First_Diff(want.bytes[i], got.bytes[i]), -1) << want.names[i];
}

class SaveGameTest : public TurnGameTest {
protected:
    void SetUp() override {
        TurnGameTest::SetUp();
        if (HasFatalFailure())
            return;
        Game_Start(1, 12345);
        if (HasFatalFailure())
            return;
        // Every test's game plays the same first update phase: the first test program plays it
        // and keeps where it ends, the others go on from there.
        if (!First_Phase_Resume()) {
            Run_Until_State(GAME_STATE_NAISEI);
            if (sys_joutai.game_state == GAME_STATE_NAISEI && !HasFailure())
                First_Phase_Keep();
        }
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_NAISEI);
        Siji_Kouho_Make(sys_joutai.player_house);
        Save_Screen_Opened();
    }

    // The game as the first update phase left it, kept in the build folder by this build: its
    // tables and random source, the clock, the postings' answers and the files it wrote to the
    // game's folder. False, with nothing changed, when there is none.
    bool First_Phase_Resume();
    void First_Phase_Keep() const;

    // What the system pop-up and the save screen's start leave: the return point into the game,
    // the title scene's slot screen in save mode.
    static void Save_Screen_Opened() {
        sys_joutai.return_scene = sys_joutai.scene;
        sys_joutai.return_state = sys_joutai.game_state;
        sys_joutai.return_sub_state = sys_joutai.sub_state;
        sys_joutai.return_step = sys_joutai.meirei_bangou;
        sys_joutai.scene = SCENE_TAITORU;
        sys_joutai.game_state = TAITORU_SLOT;
        sys_joutai.sub_state = SUB_SLOT_SAVE;
        sys_joutai.meirei_bangou = 0;
    }

    std::filesystem::path Path(const std::string& rel) const { return folder_.path() / rel; }
    std::string Read(const std::string& rel) const { return plat_test::read_text(Path(rel)); }
    void Write(const std::string& rel, const std::string& bytes) const {
        plat_test::write_text(Path(rel), bytes);
    }
    bool Exists(const std::string& rel) const { return std::filesystem::exists(Path(rel)); }
    // Files of the save folder whose names start with a dot: a temporary file left behind.
    int Strays() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(Path("save")))
            n += e.path().filename().string()[0] == '.';
        return n;
    }
};
