// What the siege runs through the headless driver share: the saved game with a march filed, the
// driver's run of a script on it, and the reading of its trace.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "e2e/driver_run.h"
#include "flow/save_file.h"
#include "flow/turn_fixture.h"
#include "screens_military/syutujin_kettei.h"
#include "support/platform_fixture.h"

// A move, a press and a release at one point from frame `frame` on.
inline std::string Click(int frame, int x, int y) {
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(frame) + " move" + at + std::to_string(frame + 1) + " ldown" + at +
           std::to_string(frame + 3) + " lup" + at;
}

// A click of the script: its frame and point.
struct ScriptPress {
    int frame, x, y;
};

// The opening ended with a click, then a click for each of `presses`.
inline std::string Script_Clicks(std::span<const ScriptPress> presses) {
    std::string s = "10 ldown 400 300\n11 lup 400 300\n";
    for (const ScriptPress& p : presses)
        s += Click(p.frame, p.x, p.y);
    return s;
}

// The trace's lines as (game state, sub-state), in order.
inline std::vector<std::pair<int, int>> States(const std::string& trace) {
    std::vector<std::pair<int, int>> out;
    for (const trace_line& t : Trace_Lines(trace))
        out.emplace_back(t.state, t.sub);
    return out;
}

// The changes of a shown siege's sub-state that its screen allows, by letter.
inline bool Siege_Step_Allowed(int from, int to) {
    static const std::set<std::pair<char, char>> kAllowed = {
        {'<', 'd'}, {'<', 'D'}, {'<', 'F'}, {'<', 'C'}, {'D', 'd'}, {'D', '='}, {'d', '='},
        {'=', 'G'}, {'=', '>'}, {'G', '>'}, {'>', 'A'}, {'>', 'L'}, {'L', 'A'}, {'L', '>'},
        {'A', 'B'}, {'B', '='}, {'B', 'F'}, {'B', 'C'}, {'F', 'B'}, {'F', 'C'}, {'F', '='},
        {'C', 'H'}, {'H', 'P'}, {'H', 'J'}, {'H', 'W'}, {'H', 'V'}, {'P', 'C'}, {'P', 'E'},
        {'E', 'A'}, {'E', 'C'}, {'J', 'W'}, {'J', 'V'}, {'W', 'V'}};
    return kAllowed.count({static_cast<char>(from), static_cast<char>(to)}) == 1;
}

class SiegeE2eTest : public TurnGameTest {
protected:
    // The game played from its start to the player's strategy phase.
    void Strategy_Phase_Reach(int scenario, uint32_t seed, int8_t house) {
        Game_Start(scenario, seed, house);
        for (int i = 0; i < 20000 && !(sys_joutai.game_state == GAME_STATE_SENRYAKU && Player_Acts()); ++i) {
            if (Player_Acts())
                Teban_Next();
            Update_Questions_Answer();
            Frame();
        }
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
        ASSERT_TRUE(Player_Acts());
    }

    // An army of the generals on `rows` of the march list of castle `rally` filed against castle
    // `target`, fixed, paid and filed as the march command does it.
    static void March_File(int8_t house, int16_t rally, int16_t target, std::span<const int> rows) {
        siji_sagyou.attack_castle = target;
        siji_sagyou.rally_castle = rally;
        Senryaku_SyutujinKouho_Make(rally);
        ASSERT_GT(siji_sagyou.busyo_kazu, *std::max_element(rows.begin(), rows.end()));
        std::fill(std::begin(siji_sagyou.gyou_sentaku), std::end(siji_sagyou.gyou_sentaku), 0);
        for (int row : rows)
            siji_sagyou.gyou_sentaku[row] = 1;
        Senryaku_SyutujinBusyo_Kettei();
        ASSERT_EQ(siji_sagyou.busyo_kazu, static_cast<int16_t>(rows.size()));
        int32_t& money = daimyouk_table[house].money;
        money = static_cast<int32_t>(std::max<int64_t>(int64_t{money} - Senryaku_SyutujinHiyou_Get(1), 0));
        Gun_Slot_Set();
        const gun_slot& filed = gun_slot_table[house].slot[0];
        ASSERT_EQ(filed.state, 1);
        ASSERT_EQ(filed.target_castle, target);
    }

    // The game saved into slot 0 of the test's folder as the save screen saves it from the
    // strategy phase.
    static void Strategy_Phase_Save() {
        sys_joutai.return_scene = SCENE_GAME;
        sys_joutai.return_state = GAME_STATE_SENRYAKU;
        ASSERT_EQ(Save_Slot_Write(0), 1);
    }
    // The same from the update phase, where the system menu saves its state and step, so that the
    // loaded game takes the phase up where it stood.
    static void Update_Phase_Save() {
        sys_joutai.return_scene = SCENE_GAME;
        sys_joutai.return_state = GAME_STATE_KOUSIN;
        sys_joutai.return_sub_state = sys_joutai.sub_state;
        sys_joutai.return_step = sys_joutai.meirei_bangou;
        ASSERT_EQ(Save_Slot_Write(0), 1);
    }

    struct Run {
        DriverRun driver;
        std::vector<std::string> shots;
        std::string audio;
    };

    // One run of `script` for `frames` frames under the driver's clock seed `seed` on the folder
    // with the saved game, in a folder `name` of its own, with shots of `shots`; with `keep`, what
    // the game wrote is kept in the folder's "kept".
    Run Play(const std::string& name, const std::string& script, int frames, int seed,
             const std::vector<int>& shots, bool keep = false) const {
        namespace fs = std::filesystem;
        const fs::path work = work_.path() / name;
        fs::create_directories(work);
        const fs::path events = work / "events.txt";
        std::ofstream(events) << script;
        std::string args = "--frames " + std::to_string(frames) + " --seed " + std::to_string(seed) +
                           " --trace --events '" + events.string() + "' --audio '" +
                           (work / "audio.wav").string() + "'";
        if (keep)
            args += " --keep '" + (work / "kept").string() + "'";
        for (int f : shots)
            args +=
                " --shot '" + std::to_string(f) + ":" + (work / (std::to_string(f) + ".png")).string() + "'";
        Run r;
        r.driver = Driver_Run(folder_.path(), args, work);
        for (int f : shots)
            r.shots.push_back(File_Bytes(work / (std::to_string(f) + ".png")));
        r.audio = File_Bytes(work / "audio.wav");
        return r;
    }

    // The driver ended well and the sanitizers reported nothing.
    static void Run_Clean(const Run& run) {
        ASSERT_EQ(run.driver.status, 0) << run.driver.out << run.driver.err;
        EXPECT_EQ(run.driver.err.find("runtime error"), std::string::npos) << run.driver.err;
        EXPECT_EQ(run.driver.err.find("Sanitizer"), std::string::npos) << run.driver.err;
    }

    // A second run gives the first run's trace, sound and shots.
    static void Runs_Same(const Run& first, const Run& second) {
        ASSERT_EQ(second.driver.status, 0) << second.driver.err;
        EXPECT_EQ(second.driver.out, first.driver.out) << "one seed, one trace";
        ASSERT_FALSE(first.audio.empty());
        EXPECT_TRUE(second.audio == first.audio) << "one seed, one sound";
        for (size_t k = 0; k < first.shots.size(); ++k) {
            ASSERT_FALSE(first.shots[k].empty()) << "shot " << k;
            EXPECT_TRUE(second.shots[k] == first.shots[k]) << "shot " << k;
        }
    }

    plat_test::TempFolder work_;
};
