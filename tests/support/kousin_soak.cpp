/*
 * Drives the game's update phase headless, frame by frame, and checks the tables it leaves behind.
 * Soak_Game_Start builds a one-pixel window and loads a scenario for the first eligible house.
 * Soak_Phase_Run then loops frames, with SoakKotae filling prompt answers before each one, until
 * the state turns to GAME_STATE_NAISEI; Soak_Phase_Switch or Soak_Phase_Switch_Plain runs the
 * repair passes and sets the update state again. SoakFuhen::Check tests the tables and keeps
 * values from its previous call to catch fields that must only rise or fall. SoakSnapshot copies,
 * restores, compares and files every registered table with the random state. SoakKassenKansoku
 * swaps four frame and history calls for wrappers between Start and Stop, counting battles and
 * recording broken rules.
 */
#include "support/kousin_soak.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "battle_ai/battle_ai_calls.h"
#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kousin_jiken_joutai.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sort_key.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/data_syuufuku.h"
#include "data/query_list.h"
#include "data/scenario_map.h"
#include "data/syuufuku_bushog.h"
#include "data/syuufuku_kankei.h"
#include "data/syuufuku_member.h"
#include "data/syuufuku_sibou.h"
#include "data/syuufuku_siro.h"
#include "data/syuufuku_tousyu.h"
#include "data/syuufuku_yoriki.h"
#include "flow/mes_sentaku.h"
#include "flow/save_file.h"
#include "flow/scenario_start.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "gfx/gamen_kept.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/frame_dispatch.h"
#include "shell/transition.h"
#include "shell/winmain.h"
#include "support/file_bytes.h"
#include "update/kousin_jiken.h"
#include "update/kousin_main.h"
#include "update/muhon.h"
#include "update_rules/ikki.h"
#include "update_rules/katoku_check.h"

// ---- The answerer ----

uint32_t SoakKotae::Next() {
    // xorshift32: the answerer's own sequence, apart from the game's random source.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // A zero state stays zero forever under these shifts, so the seed must be nonzero for the
    // answers to vary.
    return state_;
}

// Runs before each frame: counts frames, sets news_pause, counts frames spent in message steps,
// and fills an unset answer for yes/no and three-button prompts. A selection prompt is passed to
// Sentaku, which keeps its own one-frame wait across frames.
void SoakKotae::Mae() {
    ++frames;
    // Held down, released one frame in 16.
    sys_joutai.news_pause = frames % 16 == 0 ? 1 : 0;
    const int8_t step = sys_joutai.meirei_bangou;
    // Each prompt step and its +1 are treated as two frames of the same prompt; the count takes
    // every step value from MES_STEP_JIKAN through MES_STEP_SENTAKU + 1 inclusive.
    if (step >= MES_STEP_JIKAN && step <= MES_STEP_SENTAKU + 1)
        ++mes_frames;
    switch (step) {
        case MES_STEP_YESNO:
        case MES_STEP_YESNO + 1:
            // Only an unset answer is written, so an answer already placed by Soak_Kotae_Iie or
            // the asker stands, and the counter rises only on the frame the answer is written.
            if (mes_joutai.answer == MES_KOTAE_NASI) {
                // An even draw answers HAI and an odd one IIE; the draw comes from this object's
                // own sequence, so answering never moves the game's random state.
                mes_joutai.answer = Next() % 2 == 0 ? MES_KOTAE_HAI : MES_KOTAE_IIE;
                ++yesno;
            }
            break;
        case MES_STEP_BUTTON3:
        case MES_STEP_BUTTON3 + 1:
            if (mes_joutai.answer == MES_KOTAE_NASI) {
                mes_joutai.answer = MES_KOTAE_HAI;
                ++button3;
            }
            break;
        case MES_STEP_SENTAKU:
        case MES_STEP_SENTAKU + 1:
            Sentaku();
            // Returning here skips the reset below, so the wait Sentaku set survives into the
            // selection's next frame.
            return;
        default:
            break;
    }
    // Any frame outside a selection clears the wait, so the next selection again waits one frame
    // before choosing.
    sentaku_wait_ = 0;
}

// Acts only in the update state and only on a step from MES_STEP_YESNO through MES_STEP_BUTTON3 +
// 1; there it holds news_pause at 1 and answers IIE when no answer is set yet.
void Soak_Kotae_Iie() {
    const int8_t step = sys_joutai.meirei_bangou;
    if (sys_joutai.game_state != GAME_STATE_KOUSIN || step < MES_STEP_YESNO || step > MES_STEP_BUTTON3 + 1)
        return;
    sys_joutai.news_pause = 1;
    if (mes_joutai.answer == MES_KOTAE_NASI)
        mes_joutai.answer = MES_KOTAE_IIE;
}

// Clicks the fixed point (785, 587) once when a battle's announcement sub-state reaches step 1
// with no screen switch pending. The last_sub/last_step pair, kept by the caller between calls,
// makes this edge-triggered: a frame that already stood at that state queues nothing.
void Soak_Kassen_Happyou_Iie(int8_t& last_sub, int8_t& last_step) {
    const int state = sys_joutai.game_state;
    if ((state == GAME_STATE_KASSEN_SYUTUJIN || state == GAME_STATE_KASSEN_GUNSLOT) &&
        sys_joutai.sub_state == SUB_KASSEN_HAPPYOU && sys_joutai.meirei_bangou == 1 &&
        gamen_kirikae.pending == 0 && (last_sub != SUB_KASSEN_HAPPYOU || last_step != 1)) {
        for (const plat::EventKind kind :
             {plat::EventKind::MouseMove, plat::EventKind::LDown, plat::EventKind::LUp})
            plat::headless::queue_event(plat::headless::frames_done(), plat::Event{kind, 785, 587, 0});
    }
    // Recorded on every call, not just when a click is queued, so leaving the state and coming
    // back to it clicks again.
    last_sub = sys_joutai.sub_state;
    last_step = sys_joutai.meirei_bangou;
    plat::Event e;
    // Drains every pending event through the window procedure, whether this call queued it or not.
    while (plat::peek_event() && plat::get_event(e))
        Sys_WndProc(e);
}

// The first entry the window offers, taken as a press and a release on it would take it.
void SoakKotae::Sentaku() {
    // A value of -1 means no entry is chosen yet; anything else is still waiting to be taken.
    if (mes_chosen_item != -1)
        return;  // chosen; the asker has not taken it yet
    // The window's kind is known once the asker has drawn it for a frame.
    if (sentaku_wait_ == 0) {
        sentaku_wait_ = 1;
        return;
    }
    siji_sagyou_rec& w = siji_sagyou;
    // Each kind takes entry 0 of its own list. An empty list returns with the wait still set, so
    // every later frame tries again until the list fills.
    switch (mes_joutai.dialog_kind) {
        case MES_SENTAKU_KUNI:
            if (w.province_count <= 0)
                return;
            w.chosen_province = 0;
            // The province case sets both the index and the house taken from the list's first
            // entry.
            w.target_house = w.province_list[0];
            break;
        case MES_SENTAKU_SIRO:
            if (w.castle_count <= 0)
                return;
            w.chosen_castle = 0;
            w.target2 = 0;
            // The castle case copies the first listed castle into value_word and clears target2.
            w.value_word = w.castle_list[0];
            break;
        case MES_SENTAKU_BUSYO:
            if (w.busyo_kazu <= 0)
                return;
            w.busyo_top = 0;
            w.chosen_row = 0;
            mes_joutai.pressed_row = 0;
            break;
        case MES_SENTAKU_KAIKYUU:
        case MES_SENTAKU_KANSYOKU:
            if (w.province_count <= 0)
                return;
            w.busyo_top = 0;
            w.chosen_row = 0;
            mes_joutai.pressed_row = 0;
            break;
        default:
            return;
    }
    // Pointed and chosen item set to 0 before the call, as a press and release on the first entry
    // would leave them.
    mes_pointed_item = 0;
    mes_chosen_item = 0;
    // Mes_Sentaku_Kettei is called after the list fields above are set; the counter and the wait
    // reset follow only a made choice.
    Mes_Sentaku_Kettei();
    ++sentaku;
    sentaku_wait_ = 0;
}

// ---- The game ----

bool Soak_Demo_Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A source without an "rhgs1" directory is refused before anything is created.
    if (!fs::is_directory(from / "rhgs1", ec))
        return false;
    fs::create_directories(to, ec);
    // Any error from advancing the iterator ends the copy with false.
    for (auto it = fs::recursive_directory_iterator(from, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec)
            return false;
        const fs::path rel = fs::relative(it->path(), from, ec);
        // The first part of the relative path decides whether an entry lies under save or rhist.
        const std::string top = rel.begin()->string();
        if (it->is_directory()) {
            // Every directory, save and rhist included, is created in the target, so those two
            // exist there but empty.
            fs::create_directories(to / rel, ec);
            // The game writes here: fresh and empty.
            if (top == "save" || top == "rhist")
                it.disable_recursion_pending();
        } else if (top != "save" && top != "rhist" && rel.filename() != ".demodata-stamp") {
            // Each other file becomes an absolute symbolic link to its source, so the target
            // shares the data with the source rather than copying it.
            fs::create_symlink(fs::absolute(it->path()), to / rel, ec);
        }
        // A failed directory or link creation ends with false; creating a link where one already
        // exists fails, so copying twice into the same target stops at the first existing link.
        if (ec)
            return false;
    }
    return true;
}

// Returns the lowest house id that is not extinct, owns at least one castle and is not in
// siro_nasi_list, or DAIMYOUK_NONE when no house qualifies. Example: house 0 extinct, house 1
// without a castle, house 2 owning one and unlisted gives 2.
int8_t Soak_Daimyouk_Saisyou() {
    std::array<bool, DAIMYOUK_MAX> owns{};
    for (const siro& s : siro_table) {
        // Castles whose owner is not a valid house id, -1 among them, mark no house.
        if (Daimyouk_Id_Valid(s.house))
            owns[s.house] = true;
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (daimyouk_table[h].extinct == 1 || !owns[h])
            continue;
        const auto& list = kousin_sinkou.siro_nasi_list;
        // Ids are compared as bytes because the list holds uint8_t values with 255 for empty
        // places.
        if (std::find(std::begin(list), std::end(list), static_cast<uint8_t>(h)) == std::end(list))
            return static_cast<int8_t>(h);
    }
    return DAIMYOUK_NONE;
}

bool Soak_Game_Start(int scenario, uint32_t seed) {
    // Headless state and every registered table are reset first, so a second game in the same
    // process starts from the same state as the first.
    plat::headless::reset();
    Table_Registry_ResetAll();
    if (Sys_Window_Create(1, 1) == 0 || Gamen_Device_Init() == 0 || Gamen_WorkSurface_Create() == 0 ||
        Map_Dccf_Load() == 0)
        return false;
    // The window stands in as the device context only while the fonts are listed, then is cleared
    // again.
    sys_joutai.device_context = sys_joutai.window;
    Font_List_Enum();
    sys_joutai.device_context = 0;
    if (Font_All_Create() == 0)
        return false;
    Table_Registry_StartFields_Set();
    if (Title_Scene_Data_Load() == 0)
        return false;
    // Seeded before the new game: its start-of-game estimates draw.
    plat::rand_seed(seed);
    // The scenario number goes into the first busyo_list slot before the load; the check below
    // rejects any run whose loaded scenario_no differs.
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(scenario);
    Scenario_NewGame_Load();
    if (sys_joutai.scenario_no != scenario)
        return false;
    // The player gets the house Soak_Daimyouk_Saisyou picks; a house whose main castle id is
    // invalid ends the start with false.
    const int8_t house = Soak_Daimyouk_Saisyou();
    if (house == DAIMYOUK_NONE || !Siro_Id_Valid(daimyouk_table[house].main_castle))
        return false;
    // The choice fields are set as if the player had picked this house at its main castle's
    // province.
    gamen_kirikae.choice_province = siro_table[daimyouk_table[house].main_castle].province;
    gamen_kirikae.choice_house[0] = house;
    gamen_kirikae.choice_row = 0;
    Gamen_Kirikae_Setup(KIRIKAE_GAME_START);
    // The setup must have made that house the player and left the game in the update state;
    // anything else fails the start.
    if (sys_joutai.player_house != house || sys_joutai.game_state != GAME_STATE_KOUSIN)
        return false;
    return true;
}

// Undoes Soak_Game_Start: the window if one exists, the work surface, then the headless state.
void Soak_Game_End() {
    if (plat::window_exists())
        plat::destroy_window(0);
    Gamen_WorkSurface_Release();
    plat::headless::reset();
}

namespace {

// The update step whose incidents Toukei_Mae counts; kStepIkki below has the same value.
constexpr int kStepJiken = 9;
// The byte value that marks an empty place in the byte-sized lists read here.
constexpr uint8_t kNone8 = 255;

// A function-local static, so the figures add up across every phase and game of the process;
// nothing in this file resets them.
SoakToukei& Toukei() {
    static SoakToukei t;
    return t;
}

// What a frame of the driver is about to do that the figures count.
struct ToukeiMae {
    int jiken = -1;  // the incident the frame decides, -1 none
    // The rebellion decision as it stood before the frame, compared after the frame to tell a new
    // decision from one still pending.
    int8_t muhon_house;
    uint8_t muhon_outcome;
};

ToukeiMae Toukei_Mae() {
    ToukeiMae m{-1, muhon_joutai.house, muhon_joutai.outcome};
    // Step 9 decides its current incident in the frame that begins it: its last sub-step finished
    // (or the step starts), or the UI step stands at the set-up.
    const kousin_jiken_rec& j = jiken_joutai;
    if (kousin_sinkou.step == kStepJiken && gamen_kirikae.pending == 0 &&
        (j.result == 1 || sys_joutai.meirei_bangou == KOUSIN_UI_JUNBI))
        m.jiken = j.sub_step < SOAK_JIKEN_KAZU ? j.sub_step : 0;
    return m;
}

// Runs after the frame with what Toukei_Mae saw before it, adding an incident and a rebellion to
// the figures when they happened in that frame.
void Toukei_Ato(const ToukeiMae& m) {
    SoakToukei& t = Toukei();
    if (m.jiken >= 0) {
        const kousin_jiken_rec& j = jiken_joutai;
        int n = j.kuni_count;
        // For JIKEN_TAIKOU the reach is the number of houses before the first 255. Example: houses
        // {4, 7, 255, ...} gives 2; with no 255 it is the whole array's length.
        if (m.jiken == JIKEN_TAIKOU)
            n = static_cast<int>(std::find(std::begin(j.houses), std::end(j.houses), kNone8) -
                                 std::begin(j.houses));
        // An incident is counted only when it reached something, so one that touched no province
        // or house adds nothing.
        if (n > 0) {
            ++t.jiken[m.jiken];
            if (m.jiken == JIKEN_IKKI || m.jiken == JIKEN_IKKOUIKKI) {
                t.ikki_kuni += static_cast<uint32_t>(n);
                // Attack entries are counted up to the first one with SIRO_NONE; entries after it
                // are not read.
                for (const ikki_kougeki_rec& a : ikki_kougeki) {
                    if (a.siro == SIRO_NONE)
                        break;
                    ++t.ikki_gunzei;
                }
            }
        }
    }
    // A rebellion breaks out when its decision names a house: the outcome waits for its battle.
    const muhon_joutai_rec& r = muhon_joutai;
    // Counted only on the frame the decision appears. Example: house 3 with outcome 255 before and
    // after the frame matches the saved pair, so a rebellion pending over many frames counts once.
    if (r.house != DAIMYOUK_NONE && r.outcome == kNone8 &&
        !(m.muhon_house == r.house && m.muhon_outcome == kNone8))
        ++t.muhon;
}

}  // namespace

// Read-only access to the figures that Toukei_Ato adds to.
const SoakToukei& Soak_Toukei() {
    return Toukei();
}

// Each frame runs, in order: the answerer, the watcher's Mae, the figures' before-look, the update
// frame between Gamen_Kept_Begin and Gamen_Kept_End, the siege override, the figures' after-look,
// the watcher's Ato, then the clock. Returns true on reaching GAME_STATE_NAISEI within
// frame_limit, false at the limit or when no house is left to play.
bool Soak_Phase_Run(SoakKotae& kotae, SoakKiroku& kiroku, int frame_limit, SoakKansoku* kansoku) {
    for (int n = 1; n <= frame_limit; ++n) {
        kotae.Mae();
        if (kansoku != nullptr)
            kansoku->Mae();
        const ToukeiMae toukei = Toukei_Mae();
        // The command screen is not drawn, but the steps' drawings over it are kept as in play: a
        // frame that only waits draws nothing.
        static constexpr uint8_t kNoScreen[] = {1};
        Gamen_Kept_Begin(kNoScreen, [] {});
        Kousin_Sinkou_Main();
        Gamen_Kept_End();
        if (gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_KOUJOUSEN) {
            // An uprising besieges the player's castle: the update phase alone plays no siege
            // screen, so the castle holds and the step goes on as after the screen.
            gamen_kirikae.pending = 0;
            // The battle origin is cleared along with the pending switch.
            kassen.kassen_kigen = 0;
        }
        Toukei_Ato(toukei);
        if (kansoku != nullptr)
            kansoku->Ato();
        // The headless clock moves SOAK_FRAME_MS per frame, so anything timed in the game advances
        // as frames pass.
        plat::headless::advance_ms(SOAK_FRAME_MS);
        ++kiroku.frames;
        if (sys_joutai.scene != SCENE_GAME) {
            // The player's game ended inside a step: play on with another house.
            ++kiroku.game_overs;
            gamen_kirikae.pending = 0;
            sys_joutai.scene = SCENE_GAME;
            sys_joutai.game_state = GAME_STATE_KOUSIN;
            sys_joutai.sub_state = 0;
            sys_joutai.meirei_bangou = 0;
            // A fresh player house is taken by the same rule as at the start; with none left the
            // run ends with false.
            sys_joutai.player_house = Soak_Daimyouk_Saisyou();
            if (sys_joutai.player_house == DAIMYOUK_NONE)
                return false;
            // The frame still counts toward frame_limit, but the phase-end check is skipped for
            // it.
            continue;
        }
        if (sys_joutai.game_state == GAME_STATE_NAISEI) {
            ++kiroku.phases;
            // Holds the most frames any phase needed. Example: a phase ending at frame 340 after
            // one of 290 sets it to 340.
            kiroku.max_phase_frames = std::max(kiroku.max_phase_frames, n);
            return true;
        }
    }
    return false;
}

namespace {

using Pass = int (*)();
// The repair run's passes in its order (the run gives pass 4 the argument 0).
constexpr std::array<Pass, SOAK_SYUUFUKU_PASS_MAX> kPasses = {
    DataSyuufuku_SibouMember_Clear,   DataSyuufuku_SibouBusyo_Clear,
    DataSyuufuku_BusyoSyozoku_Seiri,  [] { return DataSyuufuku_BushogJoutai_Seiri(0); },
    DataSyuufuku_Bushog_Seiri,        DataSyuufuku_BushogSiro_Seiri,
    DataSyuufuku_BushogSyozoku_Seiri, DataSyuufuku_Tousyu_Seiri,
    DataSyuufuku_Joutai_Seiri,        DataSyuufuku_Kankei_Seiri,
    DataSyuufuku_Yoriki_Seiri,        DataSyuufuku_BusyoHaiti_Seiri,
    DataSyuufuku_Ketuen_Seiri,        DataSyuufuku_BushogKankei_Seiri,
    DataSyuufuku_HonjouKyojuu_Check,  DataSyuufuku_SiroBusyo_Seiri,
    DataSyuufuku_Member_Seiri,        DataSyuufuku_BushogMember_Seiri,
    DataSyuufuku_Kouzan_Seiri,        DataSyuufuku_Honjou_Seiri,
};
// Passes 1, 2, 10 and 19: nothing of theirs is left to mend after an update phase.
constexpr std::array<int, 4> kQuietPasses = {1, 2, 10, 19};

// The scenario tables before a pass, to count the bytes it changes.
std::vector<unsigned char>& Before() {
    // One buffer serves every pass, so Scenario_Take must run before Scenario_Changed for the same
    // pass.
    static std::vector<unsigned char> bytes;
    return bytes;
}

// Concatenates the bytes of every table flagged kTableScenario in registry order; other tables are
// left out.
void Scenario_Take() {
    std::vector<unsigned char>& out = Before();
    out.clear();
    for (const TableEntry& t : Table_Registry()) {
        if ((t.flags & kTableScenario) == 0)
            continue;
        const auto* p = static_cast<const unsigned char*>(t.data);
        out.insert(out.end(), p, p + t.bytes);
    }
}

// Walks the same flagged tables in the same order as Scenario_Take, so the running offset lines up
// with the saved bytes. The result counts changed bytes, not changed fields.
long Scenario_Changed() {
    const std::vector<unsigned char>& before = Before();
    long changed = 0;
    size_t at = 0;
    for (const TableEntry& t : Table_Registry()) {
        if ((t.flags & kTableScenario) == 0)
            continue;
        const auto* p = static_cast<const unsigned char*>(t.data);
        constexpr size_t kChunk = 256;
        // Whole 256-byte chunks are compared with memcmp first, and bytes are counted one by one
        // only in a chunk that differs. Example: a 600-byte table is read as chunks 0–255, 256–511
        // and 512–599, the last 88 bytes long.
        for (size_t b = 0; b < t.bytes; b += kChunk) {
            const size_t n = std::min(kChunk, t.bytes - b);
            if (std::memcmp(p + b, before.data() + at + b, n) == 0)
                continue;
            for (size_t i = 0; i < n; ++i)
                changed += p[b + i] != before[at + b + i] ? 1 : 0;
        }
        // The offset moves by the whole table, whatever the chunks found.
        at += t.bytes;
    }
    return changed;
}

}  // namespace

// Runs the passes in kPasses order, optionally counting each pass's changed scenario bytes, then
// runs the whole repair once more, then sets the update state. A pass that returns 1 is counted,
// and one of the passes in kQuietPasses that does so is also named in must_be_quiet.
void Soak_Phase_Switch(SoakKiroku& kiroku, bool count_bytes) {
    for (int i = 0; i < SOAK_SYUUFUKU_PASS_MAX; ++i) {
        if (count_bytes)
            Scenario_Take();
        const int reported = kPasses[i]();
        if (count_bytes)
            kiroku.pass_bytes[i] += Scenario_Changed();
        if (reported != 1)
            continue;
        ++kiroku.pass_reports[i];
        // Pass numbers are 1-based: index 9, DataSyuufuku_Kankei_Seiri, is pass 10, and index 18,
        // DataSyuufuku_Kouzan_Seiri, is pass 19.
        if (std::find(kQuietPasses.begin(), kQuietPasses.end(), i + 1) != kQuietPasses.end())
            kiroku.must_be_quiet.push_back("phase " + std::to_string(kiroku.phases) + " pass " +
                                           std::to_string(i + 1));
    }
    // This full run comes after every single pass, so a report of 1 here counts something left
    // after the passes.
    if (DataSyuufuku_Jikkou() == 1)
        ++kiroku.second_run_reports;
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = 0;
}

// The same repair and state reset as Soak_Phase_Switch, with the whole run made twice and nothing
// counted.
void Soak_Phase_Switch_Plain() {
    DataSyuufuku_Jikkou();
    DataSyuufuku_Jikkou();
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = 0;
}

// ---- The invariants ----

namespace {

// The most guns any general's limit allows: 60,000 soldiers at the highest share, 10 % plus
// the most intellect (255) over 8.
constexpr uint16_t kTeppouJougenSaidai = 60000 * (10 + 255 / 8) / 100;

// Holds references to the caller's label and list, so both must outlive it; each entry gets the
// label as a prefix.
struct IhanOut {
    const std::string& when;
    std::vector<SoakFuhen::Ihan>& out;
    void operator()(const char* name, const std::string& text) const {
        out.push_back({name, when + ": " + text});
    }
};

// Both bounds are inclusive.
bool In(long v, long lo, long hi) {
    return v >= lo && v <= hi;
}
// Example: with count 8, -1 and 0 through 7 pass, while 8 and -2 fail.
bool Id_Or_None(long v, long count) {
    return v == -1 || In(v, 0, count - 1);
}

// Builds text such as "busho 12 soldiers 70000".
std::string Rec(const char* table, int id, const char* field, long value) {
    std::ostringstream s;
    s << table << " " << id << " " << field << " " << value;
    return s.str();
}

// A house is ruined when it has no castle left to stand on (owned, or held in claim as former
// house, neither of them free passage) or when every heir slot is empty or dead.
bool Metubou(int h) {
    bool castle = false;
    for (const siro& s : siro_table) {
        // A castle keeps the house standing when it is not abandoned and the house is its owner or
        // its former owner.
        if (s.abandoned == 0 && (s.house == h || s.former_house == h)) {
            castle = true;
            break;
        }
    }
    if (!castle)
        return true;
    // An heir slot other than -1 keeps the house alive when its id is out of range as well as when
    // the general lives; out-of-range ids are reported by the id checks instead.
    for (int16_t g : daimyouk_table[h].heirs) {
        if (g != -1 && (!Busho_Id_Valid(g) || busho_table[g].dead == 0))
            return false;
    }
    return true;
}

bool Siro_Nasi_Listed(int h) {
    const auto& list = kousin_sinkou.siro_nasi_list;
    return std::find(std::begin(list), std::end(list), static_cast<uint8_t>(h)) != std::end(list);
}

// The relation kinds that answer each other: 0, 1, 2, 3 and 8 alike; 4 faces 5, 6 or 7.
bool Kankei_Taiou(int ab, int ba) {
    // Any kind outside 0–8, including -1, answers nothing. Example: 4 against 6 passes; 3 against
    // 8 fails.
    switch (ab) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 8:
            return ba == ab;
        case 4:
            return ba == 5 || ba == 6 || ba == 7;
        case 5:
        case 6:
        case 7:
            return ba == 4;
        default:
            return false;
    }
}

// Every row is checked, used or not, so an unused row's ids must also be -1 or in range.
void Busho_Fuhen(const IhanOut& ihan) {
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const busho& b = busho_table[i];
        if (!Id_Or_None(b.house, DAIMYOUK_MAX))
            ihan("busho ids", Rec("busho", i, "house", b.house));
        if (!Id_Or_None(b.group, BUSHOG_MAX))
            ihan("busho ids", Rec("busho", i, "group", b.group));
        if (!Id_Or_None(b.allegiance_group, BUSHOG_MAX))
            ihan("busho ids", Rec("busho", i, "clan of origin", b.allegiance_group));
        if (!Id_Or_None(b.residence, SIRO_MAX))
            ihan("busho ids", Rec("busho", i, "residence", b.residence));
        if (!Id_Or_None(b.serving_castle, SIRO_MAX))
            ihan("busho ids", Rec("busho", i, "home castle", b.serving_castle));
        if (!Id_Or_None(b.stationed_castle, SIRO_MAX))
            ihan("busho ids", Rec("busho", i, "stationed castle", b.stationed_castle));
        if (!Id_Or_None(b.attached_to, BUSHO_MAX))
            ihan("busho ids", Rec("busho", i, "superior", b.attached_to));
        for (int16_t a : b.attached) {
            if (!Id_Or_None(a, BUSHO_MAX))
                ihan("busho ids", Rec("busho", i, "attached", a));
        }
        if (!Id_Or_None(b.related_general, BUSHO_MAX))
            ihan("busho ids", Rec("busho", i, "family link", b.related_general));
        if (!Id_Or_None(b.stay_province, KUNI_MAX))
            ihan("busho ids", Rec("busho", i, "whereabouts", b.stay_province));
        // Unlike the ids above, the reference general has no -1 allowance and must always name a
        // general.
        if (!In(b.reference_general, 0, BUSHO_MAX - 1))
            ihan("busho ids", Rec("busho", i, "reference general", b.reference_general));
        if (b.soldiers > 60000)
            ihan("soldiers", Rec("busho", i, "soldiers", b.soldiers));
        // With tens of thousands of soldiers a general may lawfully hold more than 9,999 guns (the
        // screens show those as "9999"); his own limit is checked when the armaments phase ends.
        if (b.guns > kTeppouJougenSaidai)
            ihan("guns", Rec("busho", i, "guns", b.guns));
        if (!In(b.rank, 1, 10))
            ihan("level", Rec("busho", i, "level", b.rank));
        // An illness is stored as 16 and its turns, six at most.
        if (b.illness >= 16 && b.illness > 22)
            ihan("illness", Rec("busho", i, "ill or wounded", b.illness));
        // More than three years past his decline age a general loses a level of his cap every three.
        const int y = sys.year - b.birth_year;
        if (b.dead == 0 && b.fixed_class < 0 && y > b.decline_age + 3 &&
            b.rank > std::max(1, 10 - (y - b.decline_age) / 3))
            ihan("level for his age", Rec("busho", i, "level", b.rank) + " at " + std::to_string(y) +
                                          " years, decline age " + std::to_string(b.decline_age));
        // Check also reports a count that falls between two calls.
        if (b.reference_count > 20)
            ihan("reference use", Rec("busho", i, "reference uses", b.reference_count));
    }
}

void Bushog_Fuhen(const IhanOut& ihan) {
    for (int i = 0; i < BUSHOG_MAX; ++i) {
        const bushog& g = bushog_table[i];
        if (!Id_Or_None(g.leader, BUSHO_MAX))
            ihan("bushog ids", Rec("bushog", i, "leader", g.leader));
        for (int16_t m : g.members) {
            if (!Id_Or_None(m, BUSHO_MAX))
                ihan("bushog ids", Rec("bushog", i, "member", m));
        }
        if (!Id_Or_None(g.main_castle, SIRO_MAX))
            ihan("bushog ids", Rec("bushog", i, "main castle", g.main_castle));
        if (!Id_Or_None(g.house, DAIMYOUK_MAX))
            ihan("bushog ids", Rec("bushog", i, "house", g.house));
        for (const auto& s : g.house_slots) {
            if (!Id_Or_None(s.house, DAIMYOUK_MAX))
                ihan("bushog ids", Rec("bushog", i, "house slot", s.house));
        }
        for (const auto& s : g.group_slots) {
            if (!Id_Or_None(s.group, BUSHOG_MAX))
                ihan("bushog ids", Rec("bushog", i, "group slot", s.group));
        }
    }
}

// Checks each castle's ids, its holder code and its value ranges, and recomputes two derived
// values from the castle's own fields.
void Siro_Fuhen(const IhanOut& ihan) {
    for (int i = 0; i < SIRO_MAX; ++i) {
        const siro& s = siro_table[i];
        if (!Id_Or_None(s.house, DAIMYOUK_MAX))
            ihan("siro ids", Rec("siro", i, "owner", s.house));
        if (!Id_Or_None(s.group, BUSHOG_MAX))
            ihan("siro ids", Rec("siro", i, "group", s.group));
        if (!Id_Or_None(s.former_group, BUSHOG_MAX))
            ihan("siro ids", Rec("siro", i, "former group", s.former_group));
        if (!Id_Or_None(s.lord, BUSHO_MAX))
            ihan("siro ids", Rec("siro", i, "lord", s.lord));
        if (!Id_Or_None(s.former_house, DAIMYOUK_MAX))
            ihan("siro ids", Rec("siro", i, "former house", s.former_house));
        const int code = s.holder_code;
        // Codes 0 through 5, 7, 8 and -1 pass; 6 is reported.
        if (!(In(code, 0, 5) || code == 7 || code == 8 || code == -1))
            ihan("siro ids", Rec("siro", i, "holder code", code));
        if (Daimyouk_Id_Valid(s.house) && daimyouk_table[s.house].extinct == 1)
            ihan("castle of an extinct house", Rec("siro", i, "owner", s.house));
        if (s.public_order > 200)
            ihan("public order", Rec("siro", i, "public order", s.public_order));
        if (s.harvest_rate > 250)
            ihan("harvest rate", Rec("siro", i, "harvest rate", s.harvest_rate));
        if (s.max_level > 99)
            ihan("level maximum", Rec("siro", i, "level maximum", s.max_level));
        // A maximum of 0 turns the matching cap check off.
        if (s.max_level >= 1 && s.level > s.max_level)
            ihan("castle at most its maximums", Rec("siro", i, "level", s.level));
        if (s.max_kokudaka >= 1 && s.kokudaka > s.max_kokudaka)
            ihan("castle at most its maximums", Rec("siro", i, "kokudaka", s.kokudaka));
        if (s.max_town >= 1 && s.town > s.max_town)
            ihan("castle at most its maximums", Rec("siro", i, "castle town", s.town));
        // The garrison cap is +94 of the record.
        if (s.garrison > s.economy_work || s.garrison > 60000)
            ihan("garrison",
                 Rec("siro", i, "garrison", s.garrison) + " cap " + std::to_string(s.economy_work));
        // Net kokudaka (+80) and worth (+84) as the castle's own fields give them.
        const long net = std::clamp<long>(static_cast<long>(std::trunc(static_cast<double>(s.kokudaka) *
                                                                       (100 - s.separation_rate) / 100.0)),
                                          0, 1000000);
        // Example: kokudaka 1000 with separation 30 gives net trunc(1000 × 70 / 100) = 700; town
        // 20 and mine 5 then give worth 1000 − 700 + 15 × 25 = 675.
        const long worth =
            std::clamp<long>(long{s.kokudaka} - net + 15 * (long{s.town} + s.mine), 0, 1000000);
        // Both derived values must match exactly; Soak_KousinMati_Jogai drops these two reports
        // when the state that ended was not the update state.
        if (s.economy_value != net)
            ihan("net kokudaka",
                 Rec("siro", i, "net kokudaka", s.economy_value) + " expected " + std::to_string(net));
        if (s.troop_support != worth)
            ihan("worth", Rec("siro", i, "worth", s.troop_support) + " expected " + std::to_string(worth));
        if (s.provisions > 999999)
            ihan("provisions", Rec("siro", i, "provisions", s.provisions));
        // The castle's group must be live: neither free nor in state 0.
        if (Bushog_Id_Valid(s.group) && (bushog_table[s.group].free == 1 || bushog_table[s.group].state == 0))
            ihan("castle of a gone group", Rec("siro", i, "group", s.group));
    }
}

// Ids are checked for every house; the relation, ruin, range and head checks run only for houses
// that are not extinct.
void Daimyouk_Fuhen(const IhanOut& ihan) {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (!Id_Or_None(d.head, BUSHO_MAX))
            ihan("daimyouk ids", Rec("daimyouk", h, "head", d.head));
        for (int16_t g : d.heirs) {
            if (!Id_Or_None(g, BUSHO_MAX))
                ihan("daimyouk ids", Rec("daimyouk", h, "heir", g));
        }
        for (const daimyouk_naiou& n : d.naiou) {
            if (!Id_Or_None(n.general, BUSHO_MAX))
                ihan("daimyouk ids", Rec("daimyouk", h, "plot general", n.general));
        }
        if (!Id_Or_None(d.main_castle, SIRO_MAX))
            ihan("daimyouk ids", Rec("daimyouk", h, "main castle", d.main_castle));
        for (const daimyouk_taikou& t : d.taikou) {
            if (!Id_Or_None(t.hegemon, DAIMYOUK_MAX))
                ihan("daimyouk ids", Rec("daimyouk", h, "coalition target", t.hegemon));
        }
        if (d.extinct == 1)
            continue;
        // A house's relation toward itself must have kind -1.
        if (d.kankei[h].kind != -1)
            ihan("relations", Rec("daimyouk", h, "kind toward itself", d.kankei[h].kind));
        // Each pair is checked once, with k above h, and only when both houses stand.
        for (int k = h + 1; k < DAIMYOUK_MAX; ++k) {
            if (daimyouk_table[k].extinct == 1)
                continue;
            const daimyouk_kankei& ab = d.kankei[k];
            const daimyouk_kankei& ba = daimyouk_table[k].kankei[h];
            const std::string pair = "houses " + std::to_string(h) + " and " + std::to_string(k);
            if (!Kankei_Taiou(ab.kind, ba.kind))
                ihan("relations",
                     pair + " kinds " + std::to_string(ab.kind) + ", " + std::to_string(ba.kind));
            // Value, act counter, truce and marriage must be the same from both sides; base_value
            // may differ.
            if (ab.value != ba.value || ab.act_counter != ba.act_counter || ab.truce != ba.truce ||
                ab.marriage != ba.marriage)
                ihan("relations", pair + " values differ");
            // The 250 caps apply to each direction separately.
            for (const daimyouk_kankei* c : {&ab, &ba}) {
                if (c->value > 250 || c->base_value > 250 || c->act_counter > 250)
                    ihan("goodwill, baseline, grudge", pair + " " + std::to_string(c->value) + " " +
                                                           std::to_string(c->base_value) + " " +
                                                           std::to_string(c->act_counter));
            }
        }
        // A standing house that Metubou finds ruined is reported.
        if (Metubou(h))
            ihan("ruined but not extinct", Rec("daimyouk", h, "extinct", d.extinct));
        if (d.money > 10000000 || d.money < 0)
            ihan("funds", Rec("daimyouk", h, "funds", d.money));
        if (d.keikaku.guard_pool > 99999)
            ihan("guard pool", Rec("daimyouk", h, "guard pool", d.keikaku.guard_pool));
        if (d.marriages > 9)
            ihan("marriages", Rec("daimyouk", h, "marriages", d.marriages));
        if (d.rank > 6)
            ihan("rank", Rec("daimyouk", h, "rank", d.rank));
        // Whoever of the heirs is still active, the house is led by an active, rightful head.
        if (!Siro_Nasi_Listed(h) && std::any_of(std::begin(d.heirs), std::end(d.heirs), [](int16_t g) {
                // The head check runs only when the house is not on the castle-less list and at
                // least one valid heir is active.
                return Busho_Id_Valid(g) && Busyo_IsKatudou(g) == 1;
            })) {
            if (!Busho_Id_Valid(d.head) || Busyo_IsKatudou(d.head) != 1 ||
                Daimyouk_Tousyu_Seitou_Check(static_cast<int8_t>(h)) != 1)
                ihan("rightful head", Rec("daimyouk", h, "head", d.head));
        }
    }
}

// The coalitions: a slot stands exactly when it names a hegemon, exactly when its age is set and
// exactly when some house not extinct carries its member mark; ages at most 100; every member of a
// slot names the slot's hegemon.
void Taikou_Fuhen(const IhanOut& ihan) {
    // For each slot, the hegemon entry, the age and the presence of a standing member house must
    // agree, and the members must name that hegemon.
    for (int slot = 0; slot < SYS_REGION_MAX; ++slot) {
        const uint8_t hegemon = kousin_sinkou.haou_table[slot];
        const bool active = hegemon != 255;
        const int age = sys.coalition_age[slot];
        bool member = false;
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            const daimyouk_taikou& t = daimyouk_table[h].taikou[slot];
            if (daimyouk_table[h].extinct == 1 || t.member != 1)
                continue;
            member = true;
            if (t.hegemon != static_cast<int8_t>(hegemon))
                ihan("coalition members name its hegemon", Rec("daimyouk", h, "hegemon", t.hegemon) +
                                                               " slot " + std::to_string(slot) + " against " +
                                                               std::to_string(hegemon));
        }
        // Example: hegemon 255, age -1 and no member agree; hegemon 3 with age -1 is reported, as
        // is an active slot with no member.
        if ((age != -1) != active || member != active)
            ihan("coalition slot", "slot " + std::to_string(slot) + " against " + std::to_string(hegemon) +
                                       " age " + std::to_string(age) + (member ? " with" : " without") +
                                       " members");
        if (age > 100)
            ihan("coalition age", "slot " + std::to_string(slot) + " age " + std::to_string(age));
    }
    // A castle held by a local clan has no owner.
    for (int i = 0; i < SIRO_MAX; ++i) {
        const siro& s = siro_table[i];
        if (Bushog_Id_Valid(s.group) && bushog_table[s.group].state == BUSHOG_GOUZOKU && s.house != -1)
            ihan("castle of a local clan",
                 Rec("siro", i, "owner", s.house) + " group " + std::to_string(s.group));
    }
}

void Kuni_Fuhen(const IhanOut& ihan) {
    for (int i = 0; i < KUNI_MAX; ++i) {
        const kuni& k = kuni_table[i];
        if (!Id_Or_None(k.dominant_house, DAIMYOUK_MAX))
            ihan("kuni ids", Rec("kuni", i, "ruling house", k.dominant_house));
        if (!Id_Or_None(k.governor, BUSHO_MAX))
            ihan("kuni ids", Rec("kuni", i, "governor", k.governor));
    }
    const kousin_sinkou_rec& ks = kousin_sinkou;
    // Both update lists are read over kKousinHouseCount entries; 255 is the only value allowed
    // outside the house range in the castle-less list.
    for (int i = 0; i < kKousinHouseCount; ++i) {
        if (!Id_Or_None(ks.tousyu_keisyou_list[i], BUSHO_MAX))
            ihan("update lists", Rec("tousyu_keisyou_list", i, "head", ks.tousyu_keisyou_list[i]));
        const int h = ks.siro_nasi_list[i];
        if (h != 255 && !In(h, 0, DAIMYOUK_MAX - 1))
            ihan("update lists", Rec("castle-less list", i, "house", h));
    }
    for (int i = 0; i < 10; ++i) {
        const int h = ks.haou_table[i];
        if (h != 255 && !In(h, 0, DAIMYOUK_MAX - 1))
            ihan("update lists", Rec("haou_table", i, "house", h));
    }
}

// The uprisings' leaders and their castles, the shogun's house and its protector.
void Seiji_Fuhen(const IhanOut& ihan) {
    // Index 0 counts peasant leaders and index 1 sect leaders; absent and dead ones are left out.
    int in_use[2] = {};
    for (const busho& b : busho_table) {
        if ((b.fixed_class == IKKI_SYURUI || b.fixed_class == IKKOU_SYURUI) && b.absent != 1 && b.dead != 1)
            ++in_use[b.fixed_class == IKKI_SYURUI ? 0 : 1];
    }
    for (int k = 0; k < 2; ++k) {
        if (in_use[k] > IKKI_BUSYO_MAX)
            ihan("uprising leaders", Rec(k == 0 ? "peasant" : "sect", 0, "leaders in use", in_use[k]));
    }
    for (int i = 0; i < SIRO_MAX; ++i) {
        const siro& s = siro_table[i];
        // A castle with the uprising holder code needs no owner and a valid lord of the peasant
        // class.
        if (s.holder_code != IKKI_HOLDER)
            continue;
        if (s.house != -1 || !Busho_Id_Valid(s.lord) || busho_table[s.lord].fixed_class != IKKI_SYURUI)
            ihan("uprising castles", Rec("siro", i, "lord", s.lord) + " owner " + std::to_string(s.house));
    }
    // While the shogun's house stands, each house it names with KANKEI_MEISYU must name it back
    // with KANKEI_SYUSUJI and must not be DAIMYOUK_JISYA.
    if (daimyouk_table[DAIMYOUK_SYOUGUN].extinct == 0) {
        for (int p = 0; p < DAIMYOUK_MAX; ++p) {
            if (daimyouk_table[DAIMYOUK_SYOUGUN].kankei[p].kind != KANKEI_MEISYU)
                continue;
            if (p == DAIMYOUK_JISYA || daimyouk_table[p].kankei[DAIMYOUK_SYOUGUN].kind != KANKEI_SYUSUJI)
                ihan("shogun's protector", Rec("daimyouk", p, "kind toward the shogun",
                                               daimyouk_table[p].kankei[DAIMYOUK_SYOUGUN].kind));
        }
    }
    if (sys.shogunate_counter > 100)
        ihan("shogunate counter", Rec("sys", 0, "shogunate counter", sys.shogunate_counter));
}

}  // namespace

// Runs the value check and the table checks, then compares with what the previous call stored. The
// first call (known_ false) only stores baselines for the comparisons, so nothing is reported
// against a previous call that never ran.
void SoakFuhen::Check(const std::string& when, std::vector<Ihan>& out) {
    const IhanOut ihan{when, out};
    // Every record the game plays holds values its own load would take back.
    const kensa_record* kensa = nullptr;
    kensa_kekka kekka;
    // A failed value check yields one report built from the record and field it names.
    if (Save_Values_Check(&kensa, &kekka, &values_) == 0)
        ihan("value check", Rec(kensa->name, kekka.record, kekka.field->name, kekka.value));
    Busho_Fuhen(ihan);
    Bushog_Fuhen(ihan);
    Siro_Fuhen(ihan);
    Daimyouk_Fuhen(ihan);
    Kuni_Fuhen(ihan);
    Taikou_Fuhen(ihan);
    Seiji_Fuhen(ihan);

    // A game sees one rebellion at most, and its flag stays.
    if (known_ && rebellion_ && sys.one_time_event != 1)
        ihan("one rebellion", Rec("sys", 0, "rebellion flag", sys.one_time_event) + " after it was set");
    // The rebellion count is taken as the baseline on the first call, so only rebellions counted
    // since then are compared.
    if (!known_)
        rebellions_ = Soak_Toukei().muhon;
    if (Soak_Toukei().muhon - rebellions_ > 1)
        ihan("one rebellion", Rec("sys", 0, "rebellions", Soak_Toukei().muhon - rebellions_));
    rebellion_ = sys.one_time_event == 1;
    // Scheduled renames are used up, never restored.
    if (busho_renames_.size() != BUSHO_MAX)
        busho_renames_.assign(BUSHO_MAX, 0);
    if (siro_renames_.size() != SIRO_MAX)
        siro_renames_.assign(SIRO_MAX, 0);
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const int8_t n = busho_table[i].rename_pending;
        // Example: a pending count of 2 that comes back as 3 is reported; 3 falling to 2 is not.
        if (known_ && n > busho_renames_[i])
            ihan("renames only fall", Rec("busho", i, "renames pending rose to", n) + " from " +
                                          std::to_string(busho_renames_[i]));
        busho_renames_[i] = n;
    }
    for (int i = 0; i < SIRO_MAX; ++i) {
        const int8_t n = siro_table[i].rename_pending;
        if (known_ && n > siro_renames_[i])
            ihan("renames only fall",
                 Rec("siro", i, "renames pending rose to", n) + " from " + std::to_string(siro_renames_[i]));
        siro_renames_[i] = n;
    }

    // What must not fall between two checks.
    if (reference_.size() != BUSHO_MAX)
        reference_.assign(BUSHO_MAX, 0);
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const uint8_t n = busho_table[i].reference_count;
        // The reference count must not fall between calls.
        if (known_ && n < reference_[i])
            ihan("reference use",
                 Rec("busho", i, "reference uses fell to", n) + " from " + std::to_string(reference_[i]));
        reference_[i] = n;
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        // A house made since the last check took a free slot below 99 (so never more of them than
        // there were such slots).
        if (known_ && extinct_[h] == 1 && d.extinct == 0 && h >= 99)
            ihan("new house slot", Rec("daimyouk", h, "extinct", d.extinct));
        extinct_[h] = d.extinct;
        const bool in_play = d.extinct == 0 && !Siro_Nasi_Listed(h);
        // A rank fall is reported only when the house was in play at both calls and its earlier
        // rank was below 5. Example: 3 falling to 2 is reported; 5 falling to 4 is not.
        if (known_ && in_play_[h] && in_play && rank_[h] < 5 && d.rank < rank_[h])
            ihan("rank", Rec("daimyouk", h, "rank fell to", d.rank) + " from " + std::to_string(rank_[h]));
        rank_[h] = d.rank;
        in_play_[h] = in_play;
    }
    // Set last, so the first call's stores become the baseline for every later call.
    known_ = true;
}

// ---- Snapshots ----

SoakBuild Soak_This_Build() {
    // The running executable's size and its modification time, as ticks since the clock's epoch,
    // stand for the build.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return SoakBuild{std::filesystem::file_size(self),
                     static_cast<int64_t>(std::filesystem::last_write_time(self).time_since_epoch().count())};
}

// Copies every registered table, not just the scenario ones, with the random state.
void SoakSnapshot::Take() {
    tables.clear();
    for (const TableEntry& t : Table_Registry()) {
        const auto* p = static_cast<const unsigned char*>(t.data);
        tables.emplace_back(p, p + t.bytes);
    }
    random = plat::rand_state();
}

// Writes the tables back in registry order; it needs a snapshot taken or read against the same
// registry, since the index only follows the registry's order.
void SoakSnapshot::Restore() const {
    size_t i = 0;
    for (const TableEntry& t : Table_Registry())
        std::memcpy(t.data, tables[i++].data(), t.bytes);
    plat::rand_set_state(random);
}

namespace {

// The two bytes between a sort row's id and its first key: padding, which a row copied in whole
// takes from the stack; the scratch rows keep it, but it is no part of the game.
bool Sort_Padding(const TableEntry& t, size_t b) {
    // Bytes whose offset within a row lies from the end of id up to key1 are the ones skipped.
    constexpr size_t kFrom = sizeof(sort_key::id);
    constexpr size_t kTo = offsetof(sort_key, key1);
    return t.data == sort_key_table && b % sizeof(sort_key) >= kFrom && b % sizeof(sort_key) < kTo;
}

}  // namespace

// Returns the first differing byte as "name byte b: before -> after", or an empty string when the
// tables match. The leading kSysJoutaiProgramBytes of sys_joutai and the sort rows' padding are
// left out.
std::string SoakSnapshot::Difference(const SoakSnapshot& other) const {
    size_t i = 0;
    for (const TableEntry& t : Table_Registry()) {
        const size_t from = t.data == &sys_joutai ? kSysJoutaiProgramBytes : 0;
        for (size_t b = from; b < t.bytes; ++b) {
            if (tables[i][b] != other.tables[i][b] && !Sort_Padding(t, b)) {
                std::ostringstream s;
                s << t.name << " byte " << b << ": " << int{tables[i][b]} << " -> "
                  << int{other.tables[i][b]};
                return s.str();
            }
        }
        ++i;
    }
    return {};
}

// Writes the random state, then a uint32_t table count, then each table as a uint64_t size
// followed by its bytes, then the extra bytes, all in the host's byte order.
void SoakSnapshot::Write(const std::filesystem::path& path, std::span<const unsigned char> extra) const {
    std::ofstream out(path, std::ios::binary);
    const uint32_t n = static_cast<uint32_t>(tables.size());
    out.write(reinterpret_cast<const char*>(&random), sizeof random);
    out.write(reinterpret_cast<const char*>(&n), sizeof n);
    for (const auto& t : tables) {
        const uint64_t size = t.size();
        out.write(reinterpret_cast<const char*>(&size), sizeof size);
        out.write(reinterpret_cast<const char*>(t.data()), static_cast<std::streamsize>(size));
    }
    if (!extra.empty())
        out.write(reinterpret_cast<const char*>(extra.data()), static_cast<std::streamsize>(extra.size()));
}

// Reads the layout Write produces and refuses a file whose table count or any table size differs
// from the current registry; when extra is given, exactly that many more bytes must be read.
bool SoakSnapshot::Read(const std::filesystem::path& path, std::span<unsigned char> extra) {
    std::ifstream in(path, std::ios::binary);
    uint32_t n = 0;
    if (!in.read(reinterpret_cast<char*>(&random), sizeof random) ||
        !in.read(reinterpret_cast<char*>(&n), sizeof n))
        return false;
    // A file of another build, whose tables differ, is not taken.
    const std::span<const TableEntry> registry = Table_Registry();
    if (n != registry.size())
        return false;
    tables.assign(n, {});
    size_t i = 0;
    for (auto& t : tables) {
        uint64_t size = 0;
        if (!in.read(reinterpret_cast<char*>(&size), sizeof size) || size != registry[i++].bytes)
            return false;
        t.resize(size);
        if (!in.read(reinterpret_cast<char*>(t.data()), static_cast<std::streamsize>(size)))
            return false;
    }
    return extra.empty() || static_cast<bool>(in.read(reinterpret_cast<char*>(extra.data()),
                                                      static_cast<std::streamsize>(extra.size())));
}

// ---- The battles of the whole-world soak ----

namespace {

// The one started watcher that the plain-function wrappers below forward to; Start sets it and
// Stop clears it.
SoakKassenKansoku* kassen_kansoku_now = nullptr;

// The kinds of the battle history's records.
constexpr int kKirokuYasenKaisi = 0;
constexpr int kKirokuYasenOwari = 1;
constexpr int kKirokuKoujouKaisi = 2;
constexpr int kKirokuKoujouOwari = 3;
// The update steps that fight: the naval battles, the uprisings' sieges, the rebellion and the
// overthrow.
constexpr int kStepSuigun = 5;
// Same value as kStepJiken.
constexpr int kStepIkki = 9;
constexpr int kStepMuhon = 10;
constexpr int kStepGekokujou = 14;
// The sortie records the battles use: those below the ones that double as the plots' table.
constexpr int kSyutujinKassen = kSyutujinProvinceBase;
// The highest ship count of any kind that Seikai_Check accepts.
constexpr int kShipMax = 999;
constexpr uint8_t kKoudouTaikyaku = 5;  // the siege action of a retreat
constexpr int kSuigunKekkaMax = 600;    // cells of the naval step's result lists

// The four states in which a battle is being fought.
bool Kassen_State(int8_t s) {
    return s == GAME_STATE_YASEN || s == GAME_STATE_KASSEN_SYUTUJIN || s == GAME_STATE_KASSEN_GUNSLOT ||
           s == GAME_STATE_KOUJOUSEN;
}

// Text is cut at 199 characters; a format may use up to four integers, and unused ones are 0.
std::string Fmt(const char* format, int a, int b = 0, int c = 0, int d = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

// Plain functions are needed because the call tables hold function pointers; each forwards to the
// started watcher.
void Yasen_Jidou_Kansoku() {
    kassen_kansoku_now->Jidou_Frame(true);
}
void Koujousen_Jidou_Kansoku() {
    kassen_kansoku_now->Jidou_Frame(false);
}
void Kousin_Kansoku() {
    kassen_kansoku_now->Kousin_Frame();
}
int Kiroku_Kansoku(int kind) {
    return kassen_kansoku_now->Kiroku(kind);
}

// The bytes of the army slots and the sortie records.
std::vector<unsigned char> Entries_Take() {
    // The army slots come first and the sortie records after them; Jidou_Frame's state offset uses
    // this same layout.
    std::vector<unsigned char> all(sizeof gun_slot_table + sizeof syutujin_table);
    std::memcpy(all.data(), gun_slot_table, sizeof gun_slot_table);
    std::memcpy(all.data() + sizeof gun_slot_table, syutujin_table, sizeof syutujin_table);
    return all;
}

}  // namespace

// Field results 1 to 3 print as side 0, side 1 and undecided; index 0 collects any other result
// and prints only when nonzero.
std::string SoakKassenKazu::Text() const {
    std::string all =
        Fmt("field battles: side 0 won %d, side 1 won %d, undecided %d", yasen[1], yasen[2], yasen[3]);
    if (yasen[0] != 0)
        all += Fmt(", other results %d", yasen[0]);
    all += Fmt("; relief battles %d\nsieges:", gozume);
    // Each siege ending is printed with its count and a trailing comma.
    for (const auto& [ending, n] : koujou)
        all += " " + ending + " " + std::to_string(n) + ",";
    all += Fmt(" castles taken %d (and %d let go by the houses ruined)\n", siro_toriage, siro_kaihou);
    all += Fmt("uprising sieges %d (castle fell %d), rebellion battles %d, overthrow battles %d", ikki,
               ikki_otita, muhon, gekokujou);
    all += Fmt(" (house won %d, attackers won %d, undecided %d)\n", jiken_kekka[0], jiken_kekka[1],
               jiken_kekka[2]);
    all += Fmt("naval battles %d, sea rights granted %d\ncastles changing hands: update phase %d", suigun,
               seikai, siro_kousin);
    for (const auto& [state, n] : siro_sonota)
        all += Fmt(", state %d: %d", state, n);
    return all + "\n";
}

// Saves the four calls and puts the wrappers in their place, then takes the castle holders and the
// debug hook count as baselines. Each Start needs a Stop before the next Start, since the calls
// saved are whatever stands in the tables at that moment.
void SoakKassenKansoku::Start() {
    kassen_kansoku_now = this;
    yasen_jidou_ = sys_frame_calls.yasen_jidou_main;
    koujousen_jidou_ = sys_frame_calls.koujousen_jidou_main;
    kousin_ = sys_frame_calls.kousin_sinkou_main;
    kiroku_ = battle_ai_calls.ayumi_kassen_kiroku;
    sys_frame_calls.yasen_jidou_main = Yasen_Jidou_Kansoku;
    sys_frame_calls.koujousen_jidou_main = Koujousen_Jidou_Kansoku;
    sys_frame_calls.kousin_sinkou_main = Kousin_Kansoku;
    battle_ai_calls.ayumi_kassen_kiroku = Kiroku_Kansoku;
    siro_ = Mochinusi_Get();
    hook_ = Debug_Hook_Count();
    state_mae_ = sys_joutai.game_state;
    started_ = true;
}

// Does nothing unless started; otherwise puts the four saved calls back.
void SoakKassenKansoku::Stop() {
    if (!started_)
        return;
    sys_frame_calls.yasen_jidou_main = yasen_jidou_;
    sys_frame_calls.koujousen_jidou_main = koujousen_jidou_;
    sys_frame_calls.kousin_sinkou_main = kousin_;
    battle_ai_calls.ayumi_kassen_kiroku = kiroku_;
    kassen_kansoku_now = nullptr;
    started_ = false;
}

void SoakKassenKansoku::Ihan(const std::string& text) {
    kazu_.ihan.push_back(text);
}

// One (house, group) pair per castle, in castle order.
std::vector<SoakKassenKansoku::Mochinusi> SoakKassenKansoku::Mochinusi_Get() const {
    std::vector<Mochinusi> all(SIRO_MAX);
    for (int c = 0; c < SIRO_MAX; ++c)
        all[c] = {siro_table[c].house, siro_table[c].group};
    return all;
}

// Example: in a siege a unit that started with 6 soldiers may stand at 10 but not 11; in a field
// battle a unit that started with 500 may not reach 501.
void SoakKassenKansoku::Butai_Check(const char* when, bool siege) {
    // A siege's losses leave a unit at least 10 soldiers, and a routed unit comes back with 10: a
    // unit that started with fewer may stand at 10 (the end of the battle charges no negative loss).
    constexpr int kSiegeFloor = 10;
    for (int side = 0; side < static_cast<int>(std::size(kassen.side)); ++side) {
        // At most kKassenButaiCount units per side are read, whatever the count field says.
        const int units = std::min<int>(kassen.butai_kazu[side], kKassenButaiCount);
        for (int i = 0; i < units; ++i) {
            const kassen_butai& b = kassen.side[side].butai[i];
            if (b.heisuu > std::max<int>(b.heisuu_kaisi, siege ? kSiegeFloor : 0))
                Ihan(std::string(when) +
                     Fmt(": side %d unit %d (general %d) has %d soldiers", side, i, b.busyo, b.heisuu) +
                     Fmt(", above its start %d", b.heisuu_kaisi));
        }
    }
}

// Reads only the debug hook calls made since the last look, reports those from the four named
// places, then moves the mark past them.
void SoakKassenKansoku::Hook_Check() {
    for (unsigned n = hook_; n < Debug_Hook_Count(); ++n) {
        const debug_hook_call* call = Debug_Hook_Call(n);
        if (call == nullptr)
            continue;
        // The texts the unwatched battles pass when a run reaches its step cap, when the field
        // battle's machine stands in a sub-state it never enters, and for an entry off its table.
        for (const char* where :
             {"Yasen_Jidou_Sinkou", "Koujousen_Jidou_Sinkou", "Yasen_Jidou_Step", "Kassen_Entry"}) {
            if (std::strcmp(call->where, where) == 0)
                Ihan(std::string(where) + Fmt(": debug text (%d, %d)", call->value1, call->value2));
        }
    }
    hook_ = Debug_Hook_Count();
}

// Keeps the state before the frame, so Ato can charge castle changes to it.
void SoakKassenKansoku::Mae() {
    state_mae_ = sys_joutai.game_state;
}

// Castles for which Tewatari reports a change against the last holders are counted under the state
// before the frame. The end of a battle phase is seen by leaving a battle state for one that is
// not.
void SoakKassenKansoku::Ato() {
    const std::vector<Mochinusi> now = Mochinusi_Get();
    for (int c = 0; c < SIRO_MAX; ++c) {
        if (!now[c].Tewatari(siro_[c]))
            continue;
        if (state_mae_ == GAME_STATE_KOUSIN)
            ++kazu_.siro_kousin;
        else
            ++kazu_.siro_sonota[state_mae_];
    }
    siro_ = now;
    if (Kassen_State(state_mae_) && !Kassen_State(sys_joutai.game_state)) {
        // The battle phase is over: no army waits for a battle, but for a sortie whose first general
        // no longer belongs to a group by the time its turn comes: the sortie launch passes it over
        // without emptying it, and the next strategy phase clears it with the rest.
        for (int h = 0; h < kGunSlotHouseCount; ++h) {
            for (int s = 0; s < kGunSlotScanCount; ++s) {
                const gun_slot& g = gun_slot_table[h].slot[s];
                if (g.state != kGunSlotEmpty)
                    Ihan(Fmt("after the battle phase house %d army slot %d is in use (state %d, target %d)",
                             h, s, g.state, g.target_castle));
            }
        }
        for (int r = 0; r < kSyutujinKassen; ++r) {
            const gun_slot& a = syutujin_table[r].attack;
            const bool passed_over = a.member_count > 0 && Busho_Id_Valid(a.members[0]) &&
                                     busho_table[a.members[0]].group == BUSHOG_NONE;
            if (a.state == 1 && !passed_over)
                Ihan(Fmt("after the battle phase sortie entry %d is in use (target %d)", r,
                         syutujin_table[r].attack.target_castle));
        }
    }
    Hook_Check();
}

// Wraps one frame of the automated field battle or siege. On a battle's first frame it finds its
// own entry: a sortie record at the cursor, or the attacking house's army slot when the source is
// BATTLE_SOURCE_GUNSLOT. It then checks that the frame touches no other entry byte and no castle
// beyond the fallen one.
void SoakKassenKansoku::Jidou_Frame(bool yasen) {
    if (!kassen_tyuu_) {
        // The battle's first frame: its own entry, as the launch left it.
        kassen_tyuu_ = true;
        freed_ = 0;
        const int cursor = sys_joutai.slot_cursor;
        // Block and index start at -1, so a battle whose entry is not found stays at -1 and is
        // reported.
        entry_block_ = -1;
        entry_index_ = -1;
        if (sys_joutai.battle_source != BATTLE_SOURCE_GUNSLOT) {
            if (cursor >= 0 && cursor < kSyutujinCount) {
                entry_kind_ = 1;
                entry_index_ = cursor;
            }
        } else {
            const int house = static_cast<int8_t>(kassen.kougeki_ke);
            if (house >= 0 && house < kGunSlotHouseCount && cursor >= 0 && cursor < kGunSlotCount) {
                entry_kind_ = 0;
                entry_block_ = house;
                entry_index_ = cursor;
            }
        }
        if (entry_index_ < 0)
            Ihan(Fmt("a battle without an entry (source %d, cursor %d, attacking house %d)",
                     sys_joutai.battle_source, cursor, static_cast<int8_t>(kassen.kougeki_ke)));
    }
    // The offset of the entry's state byte in the bytes of the two tables.
    long state_at = -1;
    // Example: sortie entry 3 sits at sizeof gun_slot_table + 3 × sizeof(syutujin) in the bytes
    // Entries_Take returns.
    if (entry_index_ >= 0)
        state_at = entry_kind_ == 0
                       ? static_cast<long>(reinterpret_cast<unsigned char*>(
                                               &gun_slot_table[entry_block_].slot[entry_index_]) -
                                           reinterpret_cast<unsigned char*>(gun_slot_table))
                       : static_cast<long>(sizeof gun_slot_table + entry_index_ * sizeof(syutujin));
    const std::vector<unsigned char> before = Entries_Take();
    const std::vector<Mochinusi> holders = Mochinusi_Get();
    // Cleared before the frame, so only a siege end recorded during this frame can name the fallen
    // castle.
    otita_siro_ = -1;
    (yasen ? yasen_jidou_ : koujousen_jidou_)();
    const std::vector<unsigned char> after = Entries_Take();
    // Only the first changed byte outside the entry's own state byte is reported for the frame.
    for (size_t i = 0; i < after.size(); ++i) {
        if (static_cast<long>(i) == state_at || before[i] == after[i])
            continue;
        Ihan(Fmt("a battle frame changed byte %d of the army slots and sortie entries (%d -> %d)",
                 static_cast<int>(i), before[i], after[i]) +
             Fmt(" (its own entry's state at %d)", static_cast<int>(state_at)));
        break;
    }
    // A frame counts as freeing the entry when the state byte went from non-empty to empty.
    if (state_at >= 0 && before[state_at] != kGunSlotEmpty && after[state_at] == kGunSlotEmpty)
        ++freed_;
    // Only the besieged castle changes hands, when it falls; and with it the other castles of the
    // house that lost it, let go when the house is ruined.
    const std::vector<Mochinusi> now = Mochinusi_Get();
    const int8_t loser = static_cast<int8_t>(kassen.bougyo_ke);
    for (int c = 0; c < SIRO_MAX; ++c) {
        if (!now[c].Tewatari(holders[c]))
            continue;
        // The fallen castle counts as taken; a castle of the losing house that kept its group and
        // lost its owner counts as let go; any other change is reported.
        if (c == otita_siro_)
            ++kazu_.siro_toriage;
        else if (otita_siro_ != -1 && loser != -1 && holders[c].house == loser && now[c].house == -1 &&
                 now[c].group == holders[c].group)
            ++kazu_.siro_kaihou;
        else
            Ihan(
                Fmt("castle %d changed hands in a battle frame (house %d -> %d) without falling to its siege",
                    c, holders[c].house, now[c].house) +
                Fmt(" (besieged castle %d, fell %d)", kassen.kassen_siro, otita_siro_ != -1));
    }
    siro_ = now;
    Butai_Check(yasen ? "field battle" : "siege", !yasen);
    Hook_Check();
    // After any frame that leaves the state other than GAME_STATE_YASEN, the battle is treated as
    // over: the entry must have been freed exactly once and both history marks must be closed, and
    // all of them are then reset.
    if (sys_joutai.game_state != GAME_STATE_YASEN) {
        if (freed_ != 1)
            Ihan(Fmt("the battle's entry (kind %d, block %d, index %d) was freed %d times", entry_kind_,
                     entry_block_, entry_index_, freed_));
        if (yasen_open_ || koujou_open_)
            Ihan(Fmt("a battle ended with its history open (field %d, siege %d)", yasen_open_, koujou_open_));
        yasen_open_ = false;
        koujou_open_ = false;
        kassen_tyuu_ = false;
    }
}

// Tracks whether a field battle or a siege is open in the history, counts each record, checks
// units, then forwards to the saved call and returns its result.
int SoakKassenKansoku::Kiroku(int kind) {
    const bool kousin = sys_joutai.game_state == GAME_STATE_KOUSIN;
    const int step = kousin_sinkou.step;
    switch (kind) {
        case kKirokuYasenKaisi:
            // A relief battle is counted apart, needs a siege open, and opens no field battle.
            if (kassen.gozume_sen == 1) {
                ++kazu_.gozume;
                if (!koujou_open_)
                    Ihan("a relief battle outside a siege");
                break;
            }
            if (yasen_open_ || koujou_open_)
                Ihan(Fmt("a field battle began with the history open (field %d, siege %d)", yasen_open_,
                         koujou_open_));
            yasen_open_ = true;
            break;
        case kKirokuYasenOwari: {
            if (!yasen_open_)
                Ihan("a field battle's end without its start");
            yasen_open_ = false;
            const int r = kassen.yasen_kekka;
            if (r >= YASEN_KEKKA_SIDE0 && r <= YASEN_KEKKA_HIKIWAKE) {
                ++kazu_.yasen[r];
            } else {
                ++kazu_.yasen[0];
                Ihan(Fmt("a field battle ended with result %d", r));
            }
            // In the update state a field battle must come from an event origin and belong to step
            // 10 or 14.
            if (kousin) {
                if (kassen.kassen_kigen != KASSEN_KIGEN_EVENT)
                    Ihan(Fmt("a field battle of update step %d from origin %d", step, kassen.kassen_kigen));
                if (step == kStepMuhon)
                    ++kazu_.muhon;
                else if (step == kStepGekokujou)
                    ++kazu_.gekokujou;
                else
                    Ihan(Fmt("a field battle in update step %d", step));
                ++kazu_.jiken_kekka[r >= YASEN_KEKKA_SIDE0 && r <= YASEN_KEKKA_HIKIWAKE ? r - 1 : 3];
                // The defending house is kept so Kousin_Frame can check its army slots after the
                // frame.
                jiken_ie_ = static_cast<int8_t>(kassen.bougyo_ke);
            } else if (r == YASEN_KEKKA_SIDE0) {
                // The force that marched won: the siege follows.
                koujou_open_ = true;
            }
            break;
        }
        case kKirokuKoujouKaisi:
            if (yasen_open_ || koujou_open_)
                Ihan(Fmt("a siege began with the history open (field %d, siege %d)", yasen_open_,
                         koujou_open_));
            koujou_open_ = true;
            // In the update state a siege must be an uprising's at step 9; its entry, castle and
            // holders are kept for the checks at its end.
            if (kousin) {
                if (kassen.kassen_kigen != KASSEN_KIGEN_IKKI || step != kStepIkki)
                    Ihan(Fmt("a siege of update step %d from origin %d", step, kassen.kassen_kigen));
                ++kazu_.ikki;
                ikki_entry_ = sys_joutai.slot_cursor;
                ikki_siro_ = kassen.kassen_siro;
                ikki_mae_ = Siro_Id_Valid(ikki_siro_)
                                ? Mochinusi{siro_table[ikki_siro_].house, siro_table[ikki_siro_].group}
                                : Mochinusi{-1, -1};
            }
            break;
        case kKirokuKoujouOwari: {
            if (!koujou_open_)
                Ihan("a siege's end without its start or a won field battle");
            koujou_open_ = false;
            const bool ikki = kassen.kassen_kigen == KASSEN_KIGEN_IKKI;
            std::string ending;
            // A withdrawal action on a held castle reads "withdrew"; a fallen castle reads fort
            // taken, gave in, stormed or opened by the fields tested in that order.
            if (ayumi_koujou_kekka == AYUMI_KOUJOU_MAMOTTA) {
                ending = kassen.koujousen_koudou == kKoudouTaikyaku ? "withdrew" : "held";
            } else if (ayumi_koujou_kekka == AYUMI_KOUJOU_OTITA) {
                if (kassen.tukejiro_sen == 1)
                    ending = "fort taken";
                else if (!ikki && kassen.turn <= 1 && sys_joutai.sub_state == SUB_KOUJOUSEN_KOUSAN)
                    ending = "gave in";
                else if (ikki || sys_joutai.meirei_bangou == KOUJOU_STEP_RAKUJOU)
                    ending = "stormed";
                else
                    ending = "opened";
                // Jidou_Frame uses this to accept the fallen castle's change of holder in the same
                // frame.
                otita_siro_ = kassen.kassen_siro;
            } else {
                ending = "outcome unset";
                Ihan(Fmt("a siege's end recorded with outcome %d", ayumi_koujou_kekka));
            }
            ++kazu_.koujou[ending];
            // Only an uprising siege in the update state compares the castle's holders with those
            // taken when it began.
            if (kousin && ikki && Siro_Id_Valid(ikki_siro_)) {
                const Mochinusi now{siro_table[ikki_siro_].house, siro_table[ikki_siro_].group};
                if (now.Tewatari(ikki_mae_)) {
                    ++kazu_.siro_toriage;
                    if (ayumi_koujou_kekka != AYUMI_KOUJOU_OTITA)
                        Ihan(Fmt("castle %d changed hands in an uprising's siege it held (house %d -> %d)",
                                 ikki_siro_, ikki_mae_.house, now.house));
                }
                if (ayumi_koujou_kekka == AYUMI_KOUJOU_OTITA)
                    ++kazu_.ikki_otita;
                ikki_siro_ = -1;
            }
            break;
        }
        default:
            Ihan(Fmt("a history record of kind %d", kind));
            break;
    }
    // The siege floor applies to siege records only.
    Butai_Check("history record", kind == kKirokuKoujouKaisi || kind == kKirokuKoujouOwari);
    return kiroku_(kind);
}

// Wraps one update frame: counts naval results and checks sea rights in step 5, then checks that
// an uprising's siege and an event field battle left their entries as required.
void SoakKassenKansoku::Kousin_Frame() {
    const int8_t step = kousin_sinkou.step;
    const uint8_t suigun_step = suigun_joutai.step;
    kousin_();
    // Results are read once, on the frame the naval step moves from 1 to 2.
    if (step == kStepSuigun && suigun_step == 1 && suigun_joutai.step == 2) {
        // An area was visited: its battles' results.
        for (int i = 0; i < kSuigunKekkaMax && siji_sagyou.castle_list[i] != -1; ++i) {
            ++kazu_.suigun;
            if (!Daimyouk_Id_Valid(siji_sagyou.busyo_list[i]) ||
                !Daimyouk_Id_Valid(siji_sagyou.busyo_list2[i]))
                Ihan(Fmt("naval result %d of area %d: winner %d, loser %d", i, siji_sagyou.castle_list[i],
                         siji_sagyou.busyo_list[i], siji_sagyou.busyo_list2[i]));
        }
    }
    // The sea rights are checked on the frame the update leaves step 5.
    if (step == kStepSuigun && kousin_sinkou.step != kStepSuigun)
        Seikai_Check();
    // The siege's end record clears this, so a value still set means the siege outlived its frame.
    if (ikki_siro_ != -1)
        Ihan(Fmt("the uprising's siege of castle %d did not end in its frame", ikki_siro_));
    ikki_siro_ = -1;
    // An uprising's siege gives its borrowed sortie entry back in state 0; an event field battle
    // leaves every army slot of its house empty.
    if (ikki_entry_ >= 0) {
        // An entry index past the sortie table is reported with state -1.
        if (ikki_entry_ >= kSyutujinCount || syutujin_table[ikki_entry_].attack.state != 0)
            Ihan(Fmt("the sortie entry %d an uprising's siege borrowed is left in state %d", ikki_entry_,
                     ikki_entry_ < kSyutujinCount ? syutujin_table[ikki_entry_].attack.state : -1));
        ikki_entry_ = -1;
    }
    if (jiken_ie_ >= 0) {
        for (int s = 0; jiken_ie_ < kGunSlotHouseCount && s < kGunSlotScanCount; ++s) {
            if (gun_slot_table[jiken_ie_].slot[s].state != kGunSlotEmpty)
                Ihan(Fmt("after an event field battle house %d army slot %d is in use (state %d)", jiken_ie_,
                         s, gun_slot_table[jiken_ie_].slot[s].state));
        }
        jiken_ie_ = -1;
    }
}

// For each area, each house index with a nonzero command counts as a granted right and needs a
// castle of that house with a port and some ships, in the area or in a neighbouring one.
void SoakKassenKansoku::Seikai_Check() {
    for (int a = 0; a < SUIIKI_MAX; ++a) {
        const suiiki& area = suiiki_table[a];
        for (int h = 0; h < SUIIKI_HOUSE_MAX; ++h) {
            if (area.command[h] == 0)
                continue;
            ++kazu_.seikai;
            bool ships = false;
            for (int c = 0; c < SIRO_MAX && !ships; ++c) {
                const siro& s = siro_table[c];
                if (s.house != h || s.port_level == -1 || s.ships[0] + s.ships[1] + s.ships[2] <= 0)
                    continue;
                ships = s.sea_area == a ||
                        std::find(std::begin(area.neighbours), std::end(area.neighbours),
                                  static_cast<uint8_t>(s.sea_area)) != std::end(area.neighbours);
            }
            if (!ships)
                Ihan(Fmt("house %d holds the right of sea area %d without ships on or next to it", h, a));
        }
    }
    // Every castle's ship counts, in all three kinds, must lie from 0 to 999.
    for (int c = 0; c < SIRO_MAX; ++c) {
        for (int k = 0; k < 3; ++k) {
            const int n = siro_table[c].ships[k];
            if (n < 0 || n > kShipMax)
                Ihan(Fmt("castle %d has %d ships of kind %d", c, n, k));
        }
    }
}

// Leaves the list as it is when the state that ended was the update state; otherwise drops the net
// kokudaka, worth, ruin and castle-town reports.
void Soak_KousinMati_Jogai(int8_t left, std::vector<SoakFuhen::Ihan>& ihan) {
    if (left == GAME_STATE_KOUSIN)
        return;
    std::erase_if(ihan, [](const SoakFuhen::Ihan& i) {
        return i.name == "net kokudaka" || i.name == "worth" || i.name == "ruined but not extinct" ||
               (i.name == "castle at most its maximums" && i.text.find("castle town") != std::string::npos);
    });
}

// Runs the table checks and the phase checks for one state change, moves the hook mark to the
// current count, and returns at most 12 report lines. Example: 15 reports give 12 lines and then
// "3 more".
std::string Soak_PhaseKawari_Check(SoakFuhen& fuhen, int turn, int8_t left, int8_t now, unsigned& hooks) {
    const std::string when =
        "turn " + std::to_string(turn) + ", state " + std::to_string(left) + " -> " + std::to_string(now);
    std::vector<SoakFuhen::Ihan> ihan;
    fuhen.Check(when, ihan);
    Soak_KousinMati_Jogai(left, ihan);
    Soak_Phase_Fuhen(left, hooks, ihan);
    hooks = Debug_Hook_Count();
    constexpr size_t kShown = 12;  // lines of a failing phase shown
    std::string failures;
    for (size_t i = 0; i < ihan.size() && i < kShown; ++i)
        failures += when + ": " + ihan[i].name + ": " + ihan[i].text + "\n";
    if (ihan.size() > kShown)
        failures += when + ": " + std::to_string(ihan.size() - kShown) + " more\n";
    return failures;
}

// A missing directory gives an empty string; each regular file adds its name and its text, in the
// iterator's order.
std::string Soak_History(const std::filesystem::path& dir) {
    std::string all;
    if (!std::filesystem::exists(dir))
        return all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file())
            continue;
        all += e.path().filename().string() + "\n";
        all += plat_test::read_text(e.path());
    }
    return all;
}
