// The music choice, with the sound player's calls replaced by a recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "platform/headless_audio.h"
#include "sound/ongaku.h"
#include "support/hook_expect.h"

namespace {

using Calls = std::vector<std::string>;

Calls recorded;

// Logs an open with its file name and adds " (changing)" only if ongaku_settei.changing is 1 at
// the moment of the call. Track() expects that mark, so the chooser must raise the flag before it
// opens a file; the table test then checks that the flag is back to 0. Returning 1 reports a
// successful open.
int Rec_Open(const char* name) {
    // The music-change mark is up while the track is changed.
    recorded.push_back(std::string("open ") + name + (ongaku_settei.changing == 1 ? " (changing)" : ""));
    return 1;
}
int Rec_Start() {
    recorded.push_back("start");
    return 1;
}
void Rec_Stop() {
    recorded.push_back("stop");
}

// The same index is used for sys_joutai.player_house and for the daimyouk_table row whose rank
// picks the strategy-phase track.
constexpr int kHouse = 7;

class OngakuSelectTest : public ::testing::Test {
protected:
    // Each test starts with sound on, a wave device marked present in mci[0], and the three player
    // calls routed to the recorders. Without device_flag set, Ongaku_Bgm_Play opens nothing, as
    // the device test below shows.
    void SetUp() override {
        recorded.clear();
        ongaku_settei = {};
        ongaku_settei.sound_on = 1;
        ongaku_settei.mci[0].device_flag = 1;
        sys_joutai = {};
        sys_joutai.player_house = kHouse;
        kassen = {};
        ayumi_joutai = {};
        daimyouk_table[kHouse].rank = 3;  // 守護: track 3
        ongaku_calls.stream_open = Rec_Open;
        ongaku_calls.stream_start = Rec_Start;
        ongaku_calls.bgm_stop = Rec_Stop;
    }
    void TearDown() override {
        // Puts back the player calls captured in ongaku_calls_start and resets the headless audio
        // state, so the recorders and any output count set in this test do not reach other tests.
        ongaku_calls = ongaku_calls_start;
        plat::headless::audio_reset();
    }

    // Chooses in this scene and state; returns the calls made.
    static Calls Select(int scene, int state) {
        // Clearing here makes the returned list hold only this choice's calls. The scene and state
        // are both written to sys_joutai and passed as arguments, narrowed to int8_t as sys_joutai
        // stores them.
        recorded.clear();
        sys_joutai.scene = static_cast<int8_t>(scene);
        sys_joutai.game_state = static_cast<int8_t>(state);
        Ongaku_Bgm_Select(scene, state, -1);
        return recorded;
    }

    // A normal change is exactly two calls, an open of the bgm_table entry with the changing mark
    // and then start, with no stop before it.
    static Calls Track(int track) {
        return {std::string("open ") + bgm_table[track] + " (changing)", "start"};
    }
};

// Reading the table: in state 8 a computer attack gives track 15, but with second_strategy also
// set it gives 5. In state 13 the same attack flag leaves rank track 3.
TEST_F(OngakuSelectTest, EachSceneAndStateHasItsTrack) {
    struct Case {
        const char* what;
        int scene;
        int state;
        int8_t second_strategy;
        int8_t final_battle;
        uint8_t computer_attacker;
        uint8_t ending_slides;
        int track;
    };
    const Case cases[] = {
        {"opening", 2, 8, 1, 1, 1, 1, 9},
        {"ending slides", 5, 8, 0, 0, 0, 1, 8},
        {"ending history", 5, 0, 0, 0, 0, 0, 6},
        {"title states", 3, 2, 0, 1, 0, 0, 9},
        {"state 0", 4, 0, 0, 0, 0, 0, 9},
        {"update", 4, 4, 1, 1, 0, 0, 6},
        {"second strategy phase", 4, 8, 1, 1, 1, 0, 5},
        {"computer attacks", 4, 8, 0, 0, 1, 0, 15},
        {"final-battle mode, strategy", 4, 8, 0, 1, 0, 0, 15},
        {"first strategy phase", 4, 8, 0, 0, 0, 0, 3},
        {"battle state 9", 4, 9, 0, 1, 0, 0, 5},
        {"battle state 12", 4, 12, 0, 0, 0, 0, 5},
        {"battle state 105", 4, 105, 1, 1, 0, 0, 5},
        {"other state", 4, 6, 0, 0, 0, 0, 3},
        {"other state, second phase", 4, 6, 1, 0, 0, 0, 5},
        {"other state, final battle", 4, 6, 0, 1, 0, 0, 15},
        {"other state, final battle, second phase", 4, 6, 1, 1, 0, 0, 5},
        {"state above 105 is any other", 4, 200, 0, 1, 0, 0, 15},
        {"state 13", 4, 13, 0, 0, 1, 0, 3},
    };
    for (const Case& c : cases) {
        // Resetting to -1 makes every case a real change. A case that left the same track as the
        // one before would otherwise record no calls.
        ongaku_settei.current_track = -1;
        sys_joutai.second_strategy = c.second_strategy;
        sys_joutai.final_battle_mode = c.final_battle;
        kassen.sikou_kougeki = c.computer_attacker;
        ayumi_joutai.ending_slides = c.ending_slides;
        EXPECT_EQ(Select(c.scene, c.state), Track(c.track)) << c.what;
        EXPECT_EQ(ongaku_settei.current_track, c.track) << c.what;
        EXPECT_EQ(ongaku_settei.changing, 0) << c.what;
    }
}

TEST_F(OngakuSelectTest, SameTargetIsLeftPlayingExceptWhereTheRuleRestartsIt) {
    EXPECT_EQ(Select(2, 1), Track(9));
    // Choosing the track that is already current makes no calls at all.
    EXPECT_EQ(Select(2, 1), Calls{});
    EXPECT_EQ(Select(3, 0), Calls{});  // the title keeps the opening's track

    // The first strategy phase starts the rank track again at every call...
    EXPECT_EQ(Select(4, 8), Track(3));
    // In scene 4 state 8 with no other flag set, the chooser reopens track 3 even though it is
    // already current.
    EXPECT_EQ(Select(4, 8), Track(3));
    // ...other phases let it play on.
    EXPECT_EQ(Select(4, 6), Calls{});
    // The second phase outside state 8 restarts its battle track too.
    sys_joutai.second_strategy = 1;
    // With second_strategy set, state 6 reopens track 5 at each call. State 9 picks the same track
    // 5 but lets it play on without any calls.
    EXPECT_EQ(Select(4, 6), Track(5));
    EXPECT_EQ(Select(4, 6), Track(5));
    EXPECT_EQ(Select(4, 9), Calls{});
}

// Ranks 0 to 6 each have their own file. Rank 7 and rank 255 both fall back to the rank-1 file.
TEST_F(OngakuSelectTest, HouseRankChoosesTheTrack) {
    struct Case {
        uint8_t rank;
        const char* file;
    };
    const Case cases[] = {
        {0, "Bgmsound\\Jitou.wav"},   {1, "Bgmsound\\Kokujin.wav"}, {2, "Bgmsound\\Shugodai.wav"},
        {3, "Bgmsound\\Shugo.wav"},   {4, "Bgmsound\\Daimyo.wav"},  {5, "Bgmsound\\Hasha.wav"},
        {6, "Bgmsound\\Tenbito.wav"}, {7, "Bgmsound\\Kokujin.wav"}, {255, "Bgmsound\\Kokujin.wav"},
    };
    for (const Case& c : cases) {
        daimyouk_table[kHouse].rank = c.rank;
        const Calls calls = Select(4, 8);
        // ASSERT stops this case before calls[0] would be read from an empty list.
        ASSERT_FALSE(calls.empty()) << "rank " << int{c.rank};
        EXPECT_EQ(calls[0], std::string("open ") + c.file + " (changing)") << "rank " << int{c.rank};
    }
}

// With no house, the chooser goes through the Debug_Value_Out hook, makes no player calls and
// leaves current_track at its earlier 9.
TEST_F(OngakuSelectTest, PlayerHouseThatIsNoHouseLeavesTheMusicAlone) {
    sys_joutai.player_house = -1;
    ongaku_settei.current_track = 9;
    Expect_Hook("Debug_Value_Out");
    EXPECT_EQ(Select(4, 8), Calls{});
    EXPECT_EQ(ongaku_settei.current_track, 9);
}

// In state 15, sub_state 1 opens and starts 0603.wav without the changing mark, and that file
// counts as a loop. Sub-states 0, 2 and -1 each send only a stop. current_track stays 3
// throughout, so this loop is never recorded as the current table track.
TEST_F(OngakuSelectTest, FinalBattleSetUpPlaysItsOwnLoopOrStopsWithoutTouchingTheTrack) {
    ongaku_settei.current_track = 3;
    sys_joutai.sub_state = 1;
    EXPECT_EQ(Select(4, 15), (Calls{"open Bgmsound\\0603.wav", "start"}));
    EXPECT_EQ(Ongaku_Loop_Check("Bgmsound\\0603.wav"), 1);
    for (int8_t sub : {0, 2, -1}) {
        sys_joutai.sub_state = sub;
        EXPECT_EQ(Select(4, 15), Calls{"stop"}) << "sub-state " << int{sub};
    }
    EXPECT_EQ(ongaku_settei.current_track, 3);
}

TEST_F(OngakuSelectTest, AfterAStopTheSameChoiceStaysSilentUntilTheTrackIsCleared) {
    EXPECT_EQ(Select(2, 1), Track(9));
    Ongaku_Bgm_Stop();  // the real stop: nothing is playing, the number stays
    EXPECT_EQ(ongaku_settei.current_track, 9);
    // Because current_track is still 9 after the stop, the chooser treats 9 as already playing and
    // stays silent.
    EXPECT_EQ(Select(2, 1), Calls{});
    ongaku_settei.current_track = -1;
    EXPECT_EQ(Select(2, 1), Track(9));
}

// Only sound_on equal to 1 counts as on. The values 0, 2 and -1 each block both the chooser and
// Ongaku_Bgm_Play, and current_track stays -1.
TEST_F(OngakuSelectTest, SoundOffChoosesNothing) {
    for (int32_t off : {0, 2, -1}) {
        ongaku_settei.sound_on = off;
        ongaku_settei.current_track = -1;
        EXPECT_EQ(Select(2, 1), Calls{});
        // Select has already returned its own calls. Clearing here leaves only what
        // Ongaku_Bgm_Play records.
        recorded.clear();
        Ongaku_Bgm_Play(0, 12);
        EXPECT_EQ(recorded, Calls{});
        EXPECT_EQ(ongaku_settei.current_track, -1);
    }
}

// Unlike the chooser, Ongaku_Bgm_Play reopens a track that is already current. Tracks 18 and -1
// are out of range: each call hits the hook once, which makes the expected count of 2, and neither
// records a call. With device_flag at 0, even a valid track records nothing.
TEST_F(OngakuSelectTest, BgmPlayRestartsItsTrackWhileAWaveDeviceIsPresent) {
    ongaku_settei.current_track = 13;
    Ongaku_Bgm_Play(0, 13);
    EXPECT_EQ(recorded, Track(13));
    EXPECT_EQ(ongaku_settei.current_track, 13);
    recorded.clear();
    Expect_Hook("Ongaku_Bgm_Play: track out of range", 2);
    Ongaku_Bgm_Play(0, 18);  // no such track
    Ongaku_Bgm_Play(0, -1);
    EXPECT_EQ(recorded, Calls{});
    ongaku_settei.mci[0].device_flag = 0;
    Ongaku_Bgm_Play(0, 12);
    EXPECT_EQ(recorded, Calls{});
}

// Exactly six bgm_table rows answer 0 from Ongaku_Loop_Check: tracks 8, 12, 13, 14, 16 and 17.
// Every other row counts as a loop.
TEST_F(OngakuSelectTest, OneShotFilesAreTheSixExactPaths) {
    int one_shot = 0;
    for (const auto& row : bgm_table) {
        one_shot += Ongaku_Loop_Check(row) == 0 ? 1 : 0;
    }
    EXPECT_EQ(one_shot, 6);
    for (int track : {8, 12, 13, 14, 16, 17}) {
        EXPECT_EQ(Ongaku_Loop_Check(bgm_table[track]), 0) << "track " << track;
    }
    // A name that differs only in letter case, and another with a trailing space, both answer 1,
    // so the check matches whole strings exactly.
    EXPECT_EQ(Ongaku_Loop_Check("Bgmsound\\GOOD.wav"), 1);  // compared case for case
    EXPECT_EQ(Ongaku_Loop_Check("Bgmsound\\good.wav "), 1);
}

// For output counts 0, 1 and 3, mci[0].device_flag becomes 1 only when the count is nonzero, while
// mci[1] is cleared to 0 every time. Both start from 7 so that a stale value would show.
TEST_F(OngakuSelectTest, WaveDeviceCheckFollowsTheOutputCount) {
    for (int count : {0, 1, 3}) {
        ongaku_settei.mci[0].device_flag = 7;
        ongaku_settei.mci[1].device_flag = 7;
        plat::headless::audio_set_output_count(count);
        Ongaku_WaveDevice_Check();
        EXPECT_EQ(ongaku_settei.mci[0].device_flag, count != 0 ? 1 : 0);
        EXPECT_EQ(ongaku_settei.mci[1].device_flag, 0);
    }
}

}  // namespace
