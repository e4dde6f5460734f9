// The stall check of the whole-world soak: the player's house played through the real screens by an
// autopilot that clicks as a player would, and a watch that names every place the game cannot be
// moved from. The autopilot answers, at every question and every screen, with every kind of answer
// in turn (Yes, No, the right button, the first and the last row of the list shown, the end
// button, Return, a look around: a command menu's row or a live spot of the screen, and the window
// switched away and back), chosen from a seed of its own. The watch follows the game's place
// (scene, state, sub-state, step, the acting houses, the open dialog and its step, the update
// step, the battle's turn and side to order, a pending screen change); a place held for longer
// than any timed wait of the game while every kind of answer kept coming is a stall.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The kinds of answer the autopilot gives.
enum SoakSousaKind : uint8_t {
    SOUSA_HAI,      // Yes (the first button of the three-button window)
    SOUSA_IIE,      // No (the second button)
    SOUSA_MIGI,     // the right button
    SOUSA_ATAMA,    // the first row of the list shown
    SOUSA_SIRI,     // its last row
    SOUSA_OWARI,    // the end button
    SOUSA_KETTEI,   // the Return key
    SOUSA_SAGASU,   // a look around: a command menu and its rows, a live spot of the screen
    SOUSA_KIRIKAE,  // the window switched away and back (its focus lost, then regained)
    SOUSA_KAZU,
};
const char* Soak_Sousa_Name(int kind);

// Frames between two answers: a press, and its release on the next frame.
constexpr int SOAK_SOUSA_FRAMES = 2;
// Frames a switched-away window stays away (none of them runs).
constexpr int SOAK_KIRIKAE_FRAMES = 5;
// How many times in a row a kind is given at a place; a look around longer.
constexpr int SOAK_SOUSA_RENZOKU = 2;
constexpr int SOAK_SOUSA_SAGASU_RENZOKU = 16;

// The player's autopilot. Before each frame (Mae) it queues, every SOAK_SOUSA_FRAMES frames, one
// answer on the headless back-end for the next pass of the main loop; the kind and the spot come from
// its generator. In the player's own command turn with no dialog open it looks around more often
// than it ends the phase, so his commands are tried too. The system menu (load, save, quit,
// settings) is never opened.
class SoakSousa {
public:
    explicit SoakSousa(uint32_t seed) : state_(seed == 0 ? 0x6C078965u : seed), first_(Next() % 2) {}
    void Mae();

    // Answers given, by kind, since the run began.
    std::array<int, SOUSA_KAZU> given{};
    // The kind of the last answer queued, SOUSA_KAZU before the first.
    int last = SOUSA_KAZU;
    // Counts up once an answer is queued (the watch reads it).
    unsigned count = 0;

private:
    uint32_t Next();
    static uint64_t Basyo_Now();
    int Kind_Choose();
    bool Haichi_Sagasu(uint32_t r);
    void Click(int x, int y);
    void Sagasu();
    void List_Gyou(uint32_t r);
    void Yasen_Sagasu(uint32_t r);
    uint32_t state_;
    int wait_ = 0;
    bool release_ = false;  // the release of the last press is due
    int rx_ = 0;
    int ry_ = 0;
    // The place the order of kinds was drawn for, the order, the kind given now and how many more
    // times it is given.
    uint32_t first_;
    std::map<uint64_t, uint32_t> visits_;  // by screen or question, the times it was taken
    uint64_t basyo_ = ~uint64_t{0};
    std::array<uint8_t, SOUSA_KAZU> order_{};
    int pos_ = 0;
    int left_ = 0;
};

// A stall: where the game stood, for how long and under which answers, and what it is when it is
// one of the stalls known by their place.
struct SoakTeitai {
    int scenario = 0;
    int house = -1;
    uint32_t seed = 0;
    int turn = 0;    // the game's turn (1 the first), as the run counts them
    int frame = 0;   // frame of the game at which the place was first taken
    int frames = 0;  // frames it was held
    int8_t scene = 0;
    int8_t state = 0;
    int8_t sub_state = 0;
    int8_t step = 0;
    int8_t battle_step = 0;
    int8_t acting_house = 0;
    int8_t partner_house = 0;
    int8_t dialog_open = 0;
    int8_t siji_step = 0;
    int battle_turn = 0;
    int8_t battle_source = 0;  // where the battles being launched come from (2 the army slots)
    // The place held before it.
    int8_t from_state = 0;
    int8_t from_sub_state = 0;
    int8_t from_step = 0;
    // The defenders' set-up of the battle prompt was opened since the last command phase.
    bool after_bougyo = false;
    std::array<int, SOUSA_KAZU> answers{};  // answers given while it was held, by kind
    std::string kind;                       // the known stall it is, or "unknown"
    // One line: the run, the place, the answers and the kind.
    std::string Text() const;
};

// Watches the place of the game after each frame (Ato) and records every stall: a place held for
// SOAK_TEITAI_FRAMES frames and more while the autopilot gave every kind of answer at least
// SOAK_TEITAI_KOTAE times. A stall is recorded once, when it is found; `stalled` stays true until
// the place changes. Besides, it notes a battle of the update phase (an uprising's siege, an
// event's field battle, a siege after it) that goes on into the battle phase instead of back to
// the update phase, and the internal errors the game passes to its debug hooks, each with the
// place of its frame.
constexpr int SOAK_TEITAI_FRAMES = 1500;  // 48 s of play: over four times the longest timed wait
constexpr int SOAK_TEITAI_KOTAE = 3;
constexpr size_t SOAK_TEITAI_NOTE_MAX = 12;
class SoakTeitaiKansoku {
public:
    SoakTeitaiKansoku(const SoakSousa& sousa, int scenario, int house, uint32_t seed);
    // After a frame of the game; `turn` the turn being played.
    void Ato(int turn);
    bool stalled = false;
    std::vector<SoakTeitai> found;
    // The other findings, a line each (the first SOAK_TEITAI_NOTE_MAX).
    std::vector<std::string> notes;

private:
    struct Basyo {
        int8_t scene, state, sub_state, step, battle_step, acting_house, partner_house, dialog_open,
            siji_step, kousin_step, pending, player_teban;
        uint8_t battle_turn;
        uint16_t kousin_item;  // the naval step's sea area and result shown
        bool operator==(const Basyo&) const = default;
    };
    static Basyo Now();
    void Note(int turn, const std::string& what);
    const SoakSousa& sousa_;
    int scenario_;
    int house_;
    uint32_t seed_;
    Basyo place_{};
    bool known_ = false;
    int since_ = 0;                           // frame the place was taken
    int frame_ = 0;                           // frames watched
    std::array<int, SOUSA_KAZU> given_at_{};  // the autopilot's counts when the place was taken
    // The place held before the present one.
    int8_t from_state_ = 0;
    int8_t from_sub_ = 0;
    int8_t from_step_ = 0;
    // A battle entered from the update phase, until the update phase or a command phase comes.
    bool kousin_kassen_ = false;
    // The defenders' set-up was opened since the last command phase.
    bool bougyo_ = false;
    unsigned hook_ = 0;
};
