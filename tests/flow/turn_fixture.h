// A game started as a player starts it: the real start-up on a copy of the demo folder, a
// scenario loaded for a new game and the set-up of scene-change code 9 run with the chosen house;
// then frames through the frame dispatch on the headless back-end, 32 ms each. The player ends
// each of his turns with Teban_Next (what the end-of-phase button does), declines every question
// of the update phase, and the end of the turn goes straight to the next turn's start (what the
// end-of-turn checks do at end step 8).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "flow/scenario_start.h"
#include "flow/turn_loop.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/frame_dispatch.h"
#include "shell/shell_fixture.h"
#include "shell/transition.h"
#include "shell/winmain.h"
#include "sound/ongaku.h"
#include "sound/sound_player.h"
#include "support/koujousen_driver.h"
#include "support/kousin_soak.h"

inline void Turn_End_Checks_Done() {
    Kousin_Phase_Start();
}

// What the computer houses post to the player's house on the diplomacy screen, answered with
// clicks before each frame the tests run (TurnGameTest's set-up starts it afresh).
inline SoakGaikouKotae& Posting_Kotae() {
    static SoakGaikouKotae kotae{4242};
    return kotae;
}

// A diplomacy posting of a computer house stands open (the player's house may be the acting house
// while it does, but it is not his turn).
inline bool Posting_Open() {
    return SoakGaikouKotae::Open();
}

// One pass of the main loop: the waiting events to the window procedure, then a frame and its
// wait; while the window is inactive no frame, but the loop's wait for the next event (with the
// release of the button it makes then).
inline void Loop_Pass() {
    plat::Event e;
    while (plat::peek_event() && plat::get_event(e))
        Sys_WndProc(e);
    if (sys_joutai.active == 0 && auto_mode_flag == 0) {
        Sys_Inactive_Wait();
        return;
    }
    const uint32_t stamp = plat::ms_now();
    Sys_Scene_Frame();
    plat::frame_wait_until(stamp + kSysFrameMs);
}

// A pass of the main loop with the postings answered before it.
inline void Loop_Frame() {
    Posting_Kotae().Mae();
    Loop_Pass();
}

// An event delivered by the next pass of the main loop.
inline void Event_Queue(plat::EventKind kind, int x, int y) {
    plat::headless::queue_event(plat::headless::frames_done(), plat::Event{kind, x, y, 0});
}

// A move, press and release at one point, delivered by the next pass of the main loop.
inline void Click_Queue(int x, int y) {
    Event_Queue(plat::EventKind::MouseMove, x, y);
    Event_Queue(plat::EventKind::LDown, x, y);
    Event_Queue(plat::EventKind::LUp, x, y);
}

class TurnGameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Use_Demo_Folder();
        ASSERT_EQ(Sys_Window_Create(1, 1), 1);
        ASSERT_EQ(Sys_Init(), 1);
        sys_frame_calls.syuuryou_hantei_run = Turn_End_Checks_Done;
        Posting_Kotae() = SoakGaikouKotae{4242};
    }
    void TearDown() override {
        if (plat::window_exists()) {
            plat::destroy_window(0);
        }
        ShellTest::TearDown();
    }

    // A fresh start-up on the test's folder, as the set-up leaves it, without the saves and history
    // files a game played before wrote there.
    void Restart() {
        if (plat::window_exists())
            plat::destroy_window(0);
        Shell_Reset();
        plat::set_data_root(folder_.path());
        for (const char* dir : {"save", "rhist"}) {
            std::filesystem::remove_all(folder_.path() / dir);
            std::filesystem::create_directory(folder_.path() / dir);
        }
        ASSERT_EQ(Sys_Window_Create(1, 1), 1);
        ASSERT_EQ(Sys_Init(), 1);
        sys_frame_calls.syuuryou_hantei_run = Turn_End_Checks_Done;
        Posting_Kotae() = SoakGaikouKotae{4242};
    }

    // The house the house choice offers first: the first house in play below house 100, which is
    // the first row of its province.
    static constexpr int8_t kFirstOfferedHouse = -2;

    // A new game of the scenario, played by the house that owns the first castle with an owner
    // (or by the house given); the random source then starts from the seed.
    void Game_Start(int scenario, uint32_t seed, int8_t house = -1) {
        // The title scene's file work (the scenario pack among it), then the chosen scenario.
        ASSERT_EQ(Title_Scene_Data_Load(), 1);
        siji_sagyou.busyo_list[0] = static_cast<int16_t>(scenario);
        ASSERT_EQ(Scenario_NewGame_Load(), 1);
        ASSERT_EQ(sys_joutai.scenario_no, scenario);
        if (house == kFirstOfferedHouse) {
            house = -1;
            for (int8_t h = 0; house < 0 && h < 100; ++h) {
                if (daimyouk_table[h].extinct != 1 && Siro_Id_Valid(daimyouk_table[h].main_castle)) {
                    house = h;
                }
            }
        }
        for (int c = 0; house < 0 && c < SIRO_MAX; ++c) {
            house = siro_table[c].house;
        }
        ASSERT_TRUE(Daimyouk_Id_Valid(house));
        const int16_t seat = daimyouk_table[house].main_castle;
        ASSERT_TRUE(Siro_Id_Valid(seat));
        gamen_kirikae.choice_province = static_cast<int8_t>(siro_table[seat].province);
        gamen_kirikae.choice_house[0] = house;
        gamen_kirikae.choice_row = 0;
        Gamen_Kirikae_Setup(9);
        ASSERT_EQ(sys_joutai.player_house, house);
        ASSERT_EQ(sys_joutai.game_state, 4);
        plat::rand_seed(seed);
    }

    // One frame of the game, then 32 ms pass. Before it, the player's turn in a command phase
    // ends when `player_ends` says so.
    void Frame() {
        // The postings answered: the clicks queued for this frame.
        Posting_Kotae().Mae();
        plat::Event e;
        while (plat::peek_event() && plat::get_event(e)) {
            Sys_WndProc(e);
        }
        Sys_Scene_Frame();
        plat::headless::advance_ms(kSysFrameMs);
        ++frames_;
    }

    bool Player_Acts() const {
        const int state = sys_joutai.game_state;
        return state >= 5 && state <= 8 && sys_joutai.acting_house == sys_joutai.player_house &&
               !Posting_Open();
    }

    // The update phase's questions answered as a player would with a click: No.
    static void Update_Questions_Answer() { Soak_Kotae_Iie(); }

    // Whether the turn jingle started since the last call (the effect slot's buffer is stopped
    // again, so the next start shows).
    bool Jingle_Started() {
        plat::SoundBuffer& jingle = sound_player_instance->effect_slots[EFFECT_SLOT_JINGLE];
        const bool playing = jingle.playing();
        if (playing) {
            jingle.stop();
        }
        return playing;
    }

    // Runs frames, ending the player's turns at once, until the game state is `state` again after
    // having left it, or the frame limit; the game states seen, one entry per change. A turn of a
    // crowded late game takes tens of thousands of frames: every computer house's battle stays 2 s
    // on the player's screen, the naval step shows each sea's result for 2 s, and the computer
    // houses' diplomacy postings wait for the player's answers.
    std::vector<int> Run_Until_State(int state, int limit = 60000) {
        std::vector<int> seen{sys_joutai.game_state};
        bool left = false;
        const auto note = [&] {
            if (sys_joutai.game_state != seen.back()) {
                seen.push_back(sys_joutai.game_state);
                left = true;
            }
        };
        int8_t last_sub = -1;
        int8_t last_step = -1;
        for (int i = 0; i < limit; ++i) {
            if (Player_Acts()) {
                // The last house's end of a phase ends the phase at once.
                Teban_Next();
                note();
            }
            Others_Answer(last_sub, last_step);
            Frame();
            note();
            if (left && sys_joutai.game_state == state) {
                break;
            }
        }
        return seen;
    }

    // What the game asks the player besides his own turns: the update phase's questions, the
    // battle announcements, and a siege of one of his castles played on its screen by the script.
    void Others_Answer(int8_t& last_sub, int8_t& last_step) {
        Update_Questions_Answer();
        Battle_Announcement_Answer(last_sub, last_step);
        Koujousen_Script_Answer();
    }

    static void Battle_Announcement_Answer(int8_t& last_sub, int8_t& last_step) {
        Soak_Kassen_Happyou_Iie(last_sub, last_step);
    }

    int frames_ = 0;
};
