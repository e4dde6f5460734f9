// The update-phase soak: a game of a demo scenario started on a fresh copy of the demo folder, its
// update phases driven directly (the driver once a frame, 32 ms of virtual time between frames,
// the frame handler's screen drawing not run), the player played by an answerer with a generator
// of its own, the repair run made twice after each phase as the turn loop makes it at the phase
// switch, and an invariant checker that reads the raw tables only. The soak tests and the update
// benchmark use it; the tests of later update steps extend it (new invariants go into
// SoakFuhen::Check).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/daimyouk_types.h"
#include "flow/save_file.h"
#include "update_rules/jiken_hantei.h"

// The passes of the repair run, in the run's order (numbered 1 to 20).
constexpr int SOAK_SYUUFUKU_PASS_MAX = 20;
// The phases of a soak and the frames one phase may take before the soak gives up on it.
constexpr int SOAK_PHASE_KAZU = 100;
constexpr int SOAK_PHASE_FRAME_MAX = 20000;
constexpr uint32_t SOAK_FRAME_MS = 32;

// Plays the player in the update phase, before each frame: holds the message-wait flag at 0 but for
// one frame in 16 (a release, which lets the click gates pass); at a Yes/No prompt (UI steps 6, 7)
// answers Yes or No by its own generator, at the three-button window (8, 9) the first button, and
// in a choice window (10, 11) takes the first entry offered once the window has been up a frame.
class SoakKotae {
public:
    explicit SoakKotae(uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    void Mae();

    int yesno = 0;       // Yes/No answers given
    int button3 = 0;     // three-button answers given
    int sentaku = 0;     // choices made
    int frames = 0;      // frames played
    int mes_frames = 0;  // frames that began with a message or prompt up (UI steps 4 to 11)

private:
    uint32_t Next();
    void Sentaku();
    uint32_t state_;
    int sentaku_wait_ = 0;
};

// Plays the player of a whole game in the update phase, before each frame, as he would with a
// click: at a Yes/No question or the three-button window (UI steps 6 to 9) he clicks through its
// stages and answers No (in the three-button window the second button, which keeps his house).
// The whole-turn tests and the turn benchmark play the player so.
void Soak_Kotae_Iie();

// A battle the computer houses launch against the player's castle is announced with a question:
// answered No with a click on the bar (the garrison holds the castle), queued and delivered at
// once. The two cells remember the announcement last seen, so each is answered once.
void Soak_Kassen_Happyou_Iie(int8_t& last_sub, int8_t& last_step);

// What a soak records besides failures.
struct SoakKiroku {
    int phases = 0;
    int frames = 0;
    int game_overs = 0;
    int max_phase_frames = 0;
    // The first repair run of each phase, pass by pass: how often a pass reported a change and how
    // many bytes of the scenario tables it changed in all; and how often the second run still did.
    std::array<int, SOAK_SYUUFUKU_PASS_MAX> pass_reports{};
    std::array<long, SOAK_SYUUFUKU_PASS_MAX> pass_bytes{};
    int second_run_reports = 0;
    // The passes that must find nothing in the first run (1, 2, 10, 19), when they did: phase and
    // pass.
    std::vector<std::string> must_be_quiet;
};

// The demo folder `from` recreated under `to` with its files linked and empty save/ and rhist/, so
// that what the game writes stays in `to`. False when `from` holds no demo world.
bool Soak_Demo_Copy(const std::filesystem::path& from, const std::filesystem::path& to);
// A new game of the scenario as a player starts one, on the data folder already set: the window,
// display, work surfaces, fonts and map tables, the title scene's file work, the scenario, and the
// game's first screen with the lowest-numbered house in play as the player's, the random source
// seeded before the scenario is read. Sound stays off. False when a step fails.
bool Soak_Game_Start(int scenario, uint32_t seed);
// Closes the window (and what the start-up brought up) and resets the headless back-end.
void Soak_Game_End();

// The lowest-numbered house that is neither extinct nor on the update phase's castle-less list (a
// house that owns a castle, before the first phase built the list); -1 when none.
int8_t Soak_Daimyouk_Saisyou();

// Watches the frames of a phase: Mae before the driver's frame, Ato after it.
class SoakKansoku {
public:
    virtual ~SoakKansoku() = default;
    virtual void Mae() = 0;
    virtual void Ato() = 0;
};
// One update phase, driven until game state 5: answered, the driver called, 32 ms passing. A game
// over raised by a step is counted, the pending screen change cleared, the game scene and state 4
// restored and the lowest-numbered house in play made the player's. False when the frame limit
// passed or no house is left in play.
bool Soak_Phase_Run(SoakKotae& kotae, SoakKiroku& kiroku, int frame_limit = SOAK_PHASE_FRAME_MAX,
                    SoakKansoku* kansoku = nullptr);

// What the update phases did since the program started, for the figures of a long run, counted by
// Soak_Phase_Run from what each frame left in the update steps' records (the game counts nothing
// for this): incidents that touched something, by kind; provinces struck by uprisings of either
// kind and the forces they raised; rebellions that broke out.
constexpr int SOAK_JIKEN_KAZU = JIKEN_KAZU;
struct SoakToukei {
    std::array<uint32_t, SOAK_JIKEN_KAZU> jiken{};
    uint32_t ikki_kuni = 0;
    uint32_t ikki_gunzei = 0;
    uint32_t muhon = 0;
};
const SoakToukei& Soak_Toukei();
// The phase switch: the repair run twice, the first pass by pass into the figures (with the changed
// bytes counted when `count_bytes`), then the update phase's state again (game state 4, sub-state
// and UI step 0).
void Soak_Phase_Switch(SoakKiroku& kiroku, bool count_bytes = true);
// The same without figures: the two runs as the turn loop makes them.
void Soak_Phase_Switch_Plain();

// The invariants of the soak over the raw tables. It remembers, between calls, the ranks and the
// houses in play (a rank below 5 never falls while its house stays in play), the extinct houses (a
// house made since, by a takeover or an overthrow, lies below slot 99), the reference use counts
// and the pending renames (never rising), the rebellion flag (never cleared, one rebellion a
// game), and the records whose values passed (only the changed ones are checked again).
class SoakFuhen {
public:
    struct Ihan {
        std::string name;  // the invariant, as in the reference table
        std::string text;  // the record and the values
    };
    // Appends what is violated; `when` tells the phase and the moment.
    void Check(const std::string& when, std::vector<Ihan>& out);

private:
    bool known_ = false;
    std::array<uint8_t, DAIMYOUK_MAX> rank_{};
    std::array<bool, DAIMYOUK_MAX> in_play_{};
    std::array<uint8_t, DAIMYOUK_MAX> extinct_{};
    std::vector<uint8_t> reference_;
    // The rebellion flag and the rebellions counted when the checks began; the pending renames.
    bool rebellion_ = false;
    uint32_t rebellions_ = 0;
    std::vector<int8_t> busho_renames_;
    std::vector<int8_t> siro_renames_;
    SaveValuesMemo values_;
};

// The test program that wrote a kept file: a file of another build is not taken.
struct SoakBuild {
    uint64_t size = 0;
    int64_t stamp = 0;
    bool operator==(const SoakBuild&) const = default;
};
SoakBuild Soak_This_Build();

// Every table of the registry, and the random source.
struct SoakSnapshot {
    std::vector<std::vector<unsigned char>> tables;
    uint32_t random = 0;
    void Take();
    void Restore() const;
    // The first differing byte of the tables, as "table byte n: a -> b"; empty when equal. The
    // program's handles at the head of sys_joutai are left out, and so is the random source.
    std::string Difference(const SoakSnapshot& other) const;
    // The snapshot in a file, for a later test to go on from, with `extra` bytes of the test's own
    // after it; Read is false when the file is missing or shorter than that.
    void Write(const std::filesystem::path& path, std::span<const unsigned char> extra = {}) const;
    bool Read(const std::filesystem::path& path, std::span<unsigned char> extra = {});
};

// ---- Whole turns in the all-computer mode: the whole-world soak ----
// A game started as a player starts it is played with auto_mode_flag set through the real frame
// loop, turn after turn; the harness answers with clicks what the game still puts to the house that
// was the player's, counts the computer houses' commands at their executor seam and checks the
// invariants of the computer houses' phases after every phase.

// Frames a whole turn may take before the soak gives up on it.
constexpr int SOAK_TURN_FRAME_MAX = 50000;

// The commands the computer houses gave: by phase (game state 5, 6 or 7) and command number (the
// execution numbers of the armaments commands; the personnel commands 10 to 19 in the politics
// phase). The clans' free attachments count apart, under SOAK_KUMI: SOAK_KUMI_IE those of a house's
// clans, SOAK_KUMI_GOUZOKU those of the local clans. The first works on a general that took (he
// entered the house's betrayal list) count under SOAK_SEIKOU with the command's number. What the
// first strategy phase of a turn sent out counts under game state 8 by the SOAK_SENRYAKU_ numbers.
constexpr int SOAK_KUMI = 100;
constexpr int SOAK_KUMI_IE = 1;
constexpr int SOAK_KUMI_GOUZOKU = 2;
constexpr int SOAK_SEIKOU = 101;
constexpr int SOAK_SENRYAKU_ENGUN = 1;         // reinforcements lent by a computer house on request
constexpr int SOAK_SENRYAKU_ENGUN_PLAYER = 2;  // requests put to the player's house
constexpr int SOAK_SENRYAKU_SONSYOU = 3;       // follow-up marches toward a castle with a siege fort
constexpr int SOAK_SENRYAKU_MOKUHYOU = 4;      // follow-up marches toward a target slot
constexpr int SOAK_SENRYAKU_JIIN = 5;          // sorties of the temple followers
constexpr int SOAK_SENRYAKU_BUSHOG = 6;        // sorties of the local clans
struct SoakMeireiKazu {
    std::map<std::pair<int, int>, int> counts;
    // One line a phase: "politics 2:14 7:30 ...", then "clans 1:3 2:40", "taken 24:2" and
    // "strategy 1:2 3:4 ...".
    std::string Text() const;
    int Get(int phase, int number) const {
        const auto i = counts.find({phase, number});
        return i == counts.end() ? 0 : i->second;
    }
};
// Puts a counter in front of every executor of the computer houses' seam (Sikou_Calls_Reset takes
// them out again).
void Soak_Meirei_Kazoe(SoakMeireiKazu* kazu);
// When the game has just left the first strategy phase of a turn: the sorties its end sent out.
void Soak_Syutujin_Kazoe(SoakMeireiKazu& kazu);

// Answers what the computer houses post to the player's house on the diplomacy screen (a posting
// open: the diplomacy phase, the dialog open, a proposing house): every eighth frame of a posting it
// clicks at one of the places where the screen takes an answer (the bottom Yes and No, the four
// buttons of the peace panel, the fief change's page and its Yes and No), chosen by a generator of
// its own. A click where no answer is taken does nothing. The soaks queue the click themselves
// (Mae); a harness that writes its input down asks for the place (Basyo) and clicks there.
class SoakGaikouKotae {
public:
    explicit SoakGaikouKotae(uint32_t seed) : state_(seed == 0 ? 0x2545F491u : seed) {}
    // A posting stands open (the player's house may be the acting house while it does, but it is
    // not his turn).
    static bool Open();
    // The places where the screen takes an answer.
    static const std::array<std::pair<int, int>, 8>& Places();
    // Where to click before the next frame (x, y), or none.
    std::optional<std::pair<int, int>> Basyo();
    // Basyo's click queued for the next frame of the headless back-end.
    void Mae();
    int clicks = 0;

private:
    uint32_t state_;
    int wait_ = 0;
};

// The computer houses' invariants after a phase of the whole turn (`left` the game state the game
// just left): every relation kind 0 to 8 (255 toward itself) and no money below 0 for a house in
// play; after the diplomacy phase no posting open (dialog closed, turn not held, no proposing house);
// after the armaments phase every present general's guns within his limit; betrayal lists packed at
// the front and naming no general of the list's own house; and none of the texts the computer
// houses pass for impossible states since `hook_from` (the debug hook's call number). After the
// politics phase also every attachment mutual, never to oneself and without a cycle; every castle
// lord an active general of the castle's house or ruling group; every heir cell a general of the
// house; every role byte 0 to 4.
void Soak_Phase_Fuhen(int8_t left, unsigned hook_from, std::vector<SoakFuhen::Ihan>& out);

// Drops the findings a command phase (`left`, any state but the update phase) rightly leaves for
// the update phase to settle: a castle's net kokudaka and worth, which only the update phase
// refreshes; a castle town grown past its maximum by ships built; and a house beaten in a battle
// (its last castle taken, or its head and heirs killed), whose end work releases its castles,
// scatters its retainers and rests it but leaves its record standing until the update phase's
// fallen-house step marks it extinct.
void Soak_KousinMati_Jogai(int8_t left, std::vector<SoakFuhen::Ihan>& ihan);

// The checks of a whole-world run when the game has just left `left` for `now` in turn `turn`:
// the table invariants (less what the update phase settles) and the computer houses' own since
// the debug hook's call `hooks` (moved on to now). Answers the failures, a line each, at most 12
// and a count of the rest.
std::string Soak_PhaseKawari_Check(SoakFuhen& fuhen, int turn, int8_t left, int8_t now, unsigned& hooks);

// Every file under a history folder, its name and then its bytes, in the folder's order (empty when
// there is no folder).
std::string Soak_History(const std::filesystem::path& dir);

// ---- The battles of the whole-world soak ----
// The battles of a game the computer plays for every house, watched through the seams the game has
// anyway: the frames of the battles fought without their screen (the state-9 handlers of the frame
// seam), the battle history record (the battle AI's seam), and the update phase's frames (its seam),
// after which the naval step's results are read from the command work record and its rights from
// the sea areas. Nothing is added to the game for it.

// What was fought, and what failed, since the watch began.
struct SoakKassenKazu {
    std::array<int, 4> yasen{};         // unwatched field battles by result 1 to 3 ([0] any other)
    int gozume = 0;                     // relief battles
    std::map<std::string, int> koujou;  // sieges by ending
    int siro_toriage = 0;               // castles taken by sieges
    int siro_kaihou = 0;                // castles let go by a house ruined at the fall of its castle
    int ikki = 0;                       // the update phase's uprising sieges
    int ikki_otita = 0;                 //   of them, the castle fell
    int muhon = 0;                      // rebellion battles
    int gekokujou = 0;                  // overthrow battles
    std::array<int, 4> jiken_kekka{};   // those event battles by outcome 0 to 2 ([3] any other)
    int suigun = 0;                     // naval battles
    int seikai = 0;                     // sea rights granted (area and house), summed over the phases
    int siro_kousin = 0;                // castles changing hands in the update phase's events
    std::map<int, int> siro_sonota;     // castles changing hands elsewhere, by game state
    std::vector<std::string> ihan;      // the checks that failed, one a line
    // The figures, a few lines.
    std::string Text() const;
};

// Watches the battles; one watch at a time. Start puts its counters in front of the seams' entries
// (their present values are called through and put back by Stop); Mae and Ato go around each frame
// of the loop that runs the game. Checked after every battle: field results 1 to 3 only; a castle
// changes hands in a battle's frames only as the besieged castle of a siege ending in its capture,
// or as a castle the house that lost it lets go when it is ruined there; no unit in use with
// soldiers above its start; the battle's own army slot or sortie entry freed exactly once and no
// other cell of the two tables touched; the history records paired (a field battle's start with its
// end, a siege's start or a won field battle with the siege's end); no step cap reached, nor a battle
// broken off in a sub-state it never enters, nor an entry off its table. When the battle phase is
// left, no army slot or sortie entry stays in use. After the update phase's naval step, a house
// holds the right of an area only with ships at a port on it or on a linked area, and every
// castle's ship counts are 0 to 999.
class SoakKassenKansoku {
public:
    explicit SoakKassenKansoku(SoakKassenKazu& kazu) : kazu_(kazu) {}
    ~SoakKassenKansoku() { Stop(); }
    SoakKassenKansoku(const SoakKassenKansoku&) = delete;
    SoakKassenKansoku& operator=(const SoakKassenKansoku&) = delete;
    void Start();
    void Stop();
    void Mae();
    void Ato();

    // The seams' wrappers call these.
    void Jidou_Frame(bool yasen);
    int Kiroku(int kind);
    void Kousin_Frame();

private:
    // A castle's holder: its house, and its ruling group, which holds it for the house or, with no
    // house, on its own. A castle changes hands when its house changes, or its group while it has no
    // house (a group placed over a house's castle or taken off it leaves it in the house's hands).
    struct Mochinusi {
        int8_t house;
        int16_t group;
        bool Tewatari(const Mochinusi& o) const {
            return house != o.house || (house == -1 && group != o.group);
        }
    };
    void Ihan(const std::string& text);
    std::vector<Mochinusi> Mochinusi_Get() const;
    void Butai_Check(const char* when, bool siege);
    void Hook_Check();
    void Seikai_Check();

    SoakKassenKazu& kazu_;
    bool started_ = false;
    void (*yasen_jidou_)() = nullptr;
    void (*koujousen_jidou_)() = nullptr;
    void (*kousin_)() = nullptr;
    int (*kiroku_)(int) = nullptr;
    int8_t state_mae_ = 0;
    std::vector<Mochinusi> siro_;
    unsigned hook_ = 0;
    // The battle fought in the state-9 frames: its entry (-1 none yet) and how often it was freed.
    bool kassen_tyuu_ = false;
    int entry_kind_ = -1;  // 0 an army slot, 1 a sortie entry
    int entry_block_ = -1;
    int entry_index_ = -1;
    int freed_ = 0;
    // The history's open records: a field battle begun, a siege to end.
    bool yasen_open_ = false;
    bool koujou_open_ = false;
    // A siege ended in this frame: its castle, when it fell.
    int16_t otita_siro_ = -1;
    // The uprising siege under way: its castle and its holder at the start.
    int16_t ikki_siro_ = -1;
    Mochinusi ikki_mae_{};
    // The sortie entry an uprising's siege borrowed, and the house of an event field battle, whose
    // entries are looked at once the update phase's frame is over; -1 none.
    int ikki_entry_ = -1;
    int jiken_ie_ = -1;
};
