// What the whole-world soaks share: a new game of a demo scenario, started as a player starts it,
// played in the all-computer mode through the real frame loop a turn at a time, with the update
// soak's invariants and the computer houses' own checked at every phase change; the history files
// it wrote and the same-seed pair's first run; and the check that every command phase of the computer houses
// gave commands.
#pragma once

#include <gtest/gtest.h>
#include <time.h>

#include <functional>
#include <string>

#include "ai_phase/sikou_calls.h"
#include "ai_plan/sikou_senryaku_calls.h"
#include "core/debug_hook.h"
#include "core/sys_joutai.h"
#include "flow/turn_fixture.h"
#include "flow/turn_loop.h"
#include "platform/files.h"
#include "support/kousin_soak.h"

inline double Soak_Seconds_Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The history files the running game has written.
inline std::string Soak_History_Now() {
    return Soak_History(plat::data_root() / "rhist");
}

// The first run of a same-seed pair, kept for the second: the tables, random source and history
// files it left.
struct SoakSameSeedRun {
    SoakSnapshot tables;
    std::string history;

    void Take() {
        tables.Take();
        history = Soak_History_Now();
    }
    // Another run from the seed left the same.
    void Expect_Same(const SoakSameSeedRun& again) const {
        EXPECT_EQ(tables.Difference(again.tables), "");
        EXPECT_EQ(tables.random, again.tables.random);
        EXPECT_TRUE(again.history == history) << "the history files differ";
    }
};

class WorldSoak : public TurnGameTest {
public:
    // What a soak watches besides the phase changes: started once the game has begun, stepped
    // around every frame, stopped at the end; its findings so far are failure lines of `turn`.
    struct Watch {
        virtual ~Watch() = default;
        virtual void Start() {}
        virtual void Mae() {}
        virtual void Ato() {}
        virtual void Stop() {}
        virtual std::string Lines(int turn) = 0;
    };

protected:
    // Plays whole turns from `seed` until `turns` have passed or a check fails; the failures, one
    // a line. The turns played stand in turns_done_, the answer clicks in clicks_.
    // When `kept` is given, the run is taken into it once `keep_at` turns have passed.
    std::string Play_Turns(int scenario, uint32_t seed, int turns, SoakMeireiKazu& kazu,
                           Watch* watch = nullptr, int keep_at = 0, SoakSameSeedRun* kept = nullptr) {
        Game_Start(scenario, seed);
        if (HasFatalFailure())
            return "the game did not start";
        auto_mode_flag = 1;
        Soak_Meirei_Kazoe(&kazu);
        if (watch != nullptr)
            watch->Start();
        SoakKotae kotae(seed);
        SoakGaikouKotae& gaikou = Posting_Kotae();
        gaikou = SoakGaikouKotae(seed);
        SoakFuhen fuhen;
        std::string failures;
        int8_t last_sub = -1;
        int8_t last_step = -1;
        int8_t state = sys_joutai.game_state;
        unsigned hooks = Debug_Hook_Count();
        int done = 0;
        int frames = 0;
        while (done < turns && failures.empty()) {
            if (sys_joutai.game_state == GAME_STATE_KOUSIN)
                kotae.Mae();
            Soak_Kassen_Happyou_Iie(last_sub, last_step);
            if (watch != nullptr)
                watch->Mae();
            Loop_Frame();
            if (watch != nullptr) {
                watch->Ato();
                failures += watch->Lines(done + 1);
            }
            ++frames;
            const int8_t now = sys_joutai.game_state;
            if (now != state) {
                if (state == GAME_STATE_SENRYAKU && sys_joutai.second_strategy == 0)
                    Soak_Syutujin_Kazoe(kazu);
                failures += Soak_PhaseKawari_Check(fuhen, done + 1, state, now, hooks);
                if (now == GAME_STATE_KOUSIN) {
                    ++done;
                    frames = 0;
                    if (kept != nullptr && done == keep_at && failures.empty())
                        kept->Take();
                }
                state = now;
            }
            if (frames > SOAK_TURN_FRAME_MAX) {
                failures += "turn " + std::to_string(done + 1) + ": " + std::to_string(SOAK_TURN_FRAME_MAX) +
                            " frames without a completed turn (state " +
                            std::to_string(sys_joutai.game_state) + ", sub-state " +
                            std::to_string(sys_joutai.sub_state) + ", acting house " +
                            std::to_string(sys_joutai.acting_house) + ")\n";
            }
        }
        if (watch != nullptr)
            watch->Stop();
        turns_done_ = done;
        clicks_ = gaikou.clicks;
        Sikou_Calls_Reset();
        sikou_senryaku_calls = sikou_senryaku_calls_start;
        teban_calls = teban_calls_start;
        auto_mode_flag = 0;
        return failures;
    }

    // Two runs from one seed leave the same tables, random source and history files: `first` is a
    // run that kept its game at the pair's turn; the program is started afresh and `play` plays a
    // second run from the seed to that turn, taking it into its argument.
    void Same_Seed_Expect(const SoakSameSeedRun& first,
                          const std::function<std::string(SoakSameSeedRun&)>& play) {
        Restart();
        ASSERT_FALSE(HasFatalFailure());
        SoakSameSeedRun again;
        ASSERT_EQ(play(again), "");
        first.Expect_Same(again);
    }

    // Every computer phase but the strategy phase gave at least one command.
    static void Phase_Commands_Expect(const SoakMeireiKazu& kazu) {
        for (int phase : {GAME_STATE_NAISEI, GAME_STATE_GAIKOU, GAME_STATE_GUNBI}) {
            int n = 0;
            for (const auto& [key, count] : kazu.counts)
                n += key.first == phase ? count : 0;
            EXPECT_GT(n, 0) << "no command in phase " << phase;
        }
    }

    int turns_done_ = 0;
    int clicks_ = 0;
};
