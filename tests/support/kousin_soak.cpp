#include "support/kousin_soak.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/kousin_jiken_joutai.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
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
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/transition.h"
#include "shell/winmain.h"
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
    return state_;
}

void SoakKotae::Mae() {
    ++frames;
    // Held down, released one frame in 16.
    sys_joutai.news_pause = frames % 16 == 0 ? 1 : 0;
    const int8_t step = sys_joutai.meirei_bangou;
    if (step >= MES_STEP_JIKAN && step <= MES_STEP_SENTAKU + 1)
        ++mes_frames;
    switch (step) {
        case MES_STEP_YESNO:
        case MES_STEP_YESNO + 1:
            if (mes_joutai.answer == MES_KOTAE_NASI) {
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
            return;
        default:
            break;
    }
    sentaku_wait_ = 0;
}

void Soak_Kotae_Iie() {
    const int8_t step = sys_joutai.meirei_bangou;
    if (sys_joutai.game_state != GAME_STATE_KOUSIN || step < MES_STEP_YESNO || step > MES_STEP_BUTTON3 + 1)
        return;
    sys_joutai.news_pause = 1;
    if (mes_joutai.answer == MES_KOTAE_NASI)
        mes_joutai.answer = MES_KOTAE_IIE;
}

void Soak_Kassen_Happyou_Iie(int8_t& last_sub, int8_t& last_step) {
    const int state = sys_joutai.game_state;
    if ((state == GAME_STATE_KASSEN_SYUTUJIN || state == GAME_STATE_KASSEN_GUNSLOT) &&
        sys_joutai.sub_state == SUB_KASSEN_HAPPYOU && sys_joutai.meirei_bangou == 1 &&
        gamen_kirikae.pending == 0 && (last_sub != SUB_KASSEN_HAPPYOU || last_step != 1)) {
        for (const plat::EventKind kind :
             {plat::EventKind::MouseMove, plat::EventKind::LDown, plat::EventKind::LUp})
            plat::headless::queue_event(plat::headless::frames_done(), plat::Event{kind, 785, 587, 0});
    }
    last_sub = sys_joutai.sub_state;
    last_step = sys_joutai.meirei_bangou;
    plat::Event e;
    while (plat::peek_event() && plat::get_event(e))
        Sys_WndProc(e);
}

// The first entry the window offers, taken as a press and a release on it would take it.
void SoakKotae::Sentaku() {
    if (mes_chosen_item != -1)
        return;  // chosen; the asker has not taken it yet
    // The window's kind is known once the asker has drawn it for a frame.
    if (sentaku_wait_ == 0) {
        sentaku_wait_ = 1;
        return;
    }
    siji_sagyou_rec& w = siji_sagyou;
    switch (mes_joutai.dialog_kind) {
        case MES_SENTAKU_KUNI:
            if (w.province_count <= 0)
                return;
            w.chosen_province = 0;
            w.target_house = w.province_list[0];
            break;
        case MES_SENTAKU_SIRO:
            if (w.castle_count <= 0)
                return;
            w.chosen_castle = 0;
            w.target2 = 0;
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
    mes_pointed_item = 0;
    mes_chosen_item = 0;
    Mes_Sentaku_Kettei();
    ++sentaku;
    sentaku_wait_ = 0;
}

// ---- The game ----

bool Soak_Demo_Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(from / "rhgs1", ec))
        return false;
    fs::create_directories(to, ec);
    for (auto it = fs::recursive_directory_iterator(from, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (ec)
            return false;
        const fs::path rel = fs::relative(it->path(), from, ec);
        const std::string top = rel.begin()->string();
        if (it->is_directory()) {
            fs::create_directories(to / rel, ec);
            // The game writes here: fresh and empty.
            if (top == "save" || top == "rhist")
                it.disable_recursion_pending();
        } else if (top != "save" && top != "rhist" && rel.filename() != ".demodata-stamp") {
            fs::create_symlink(fs::absolute(it->path()), to / rel, ec);
        }
        if (ec)
            return false;
    }
    return true;
}

int8_t Soak_Daimyouk_Saisyou() {
    std::array<bool, DAIMYOUK_MAX> owns{};
    for (const siro& s : siro_table) {
        if (Daimyouk_Id_Valid(s.house))
            owns[s.house] = true;
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (daimyouk_table[h].extinct == 1 || !owns[h])
            continue;
        const auto& list = kousin_sinkou.siro_nasi_list;
        if (std::find(std::begin(list), std::end(list), static_cast<uint8_t>(h)) == std::end(list))
            return static_cast<int8_t>(h);
    }
    return DAIMYOUK_NONE;
}

bool Soak_Game_Start(int scenario, uint32_t seed) {
    plat::headless::reset();
    Table_Registry_ResetAll();
    if (Sys_Window_Create(1, 1) == 0 || Gamen_Device_Init() == 0 || Gamen_WorkSurface_Create() == 0 ||
        Map_Dccf_Load() == 0)
        return false;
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
    siji_sagyou.busyo_list[0] = static_cast<int16_t>(scenario);
    Scenario_NewGame_Load();
    if (sys_joutai.scenario_no != scenario)
        return false;
    const int8_t house = Soak_Daimyouk_Saisyou();
    if (house == DAIMYOUK_NONE || !Siro_Id_Valid(daimyouk_table[house].main_castle))
        return false;
    gamen_kirikae.choice_province = siro_table[daimyouk_table[house].main_castle].province;
    gamen_kirikae.choice_house[0] = house;
    gamen_kirikae.choice_row = 0;
    Gamen_Kirikae_Setup(KIRIKAE_GAME_START);
    if (sys_joutai.player_house != house || sys_joutai.game_state != GAME_STATE_KOUSIN)
        return false;
    return true;
}

void Soak_Game_End() {
    if (plat::window_exists())
        plat::destroy_window(0);
    Gamen_WorkSurface_Release();
    plat::headless::reset();
}

namespace {

constexpr int kStepJiken = 9;
constexpr uint8_t kNone8 = 255;

SoakToukei& Toukei() {
    static SoakToukei t;
    return t;
}

// What a frame of the driver is about to do that the figures count.
struct ToukeiMae {
    int jiken = -1;  // the incident the frame decides, -1 none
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

void Toukei_Ato(const ToukeiMae& m) {
    SoakToukei& t = Toukei();
    if (m.jiken >= 0) {
        const kousin_jiken_rec& j = jiken_joutai;
        int n = j.kuni_count;
        if (m.jiken == JIKEN_TAIKOU)
            n = static_cast<int>(std::find(std::begin(j.houses), std::end(j.houses), kNone8) -
                                 std::begin(j.houses));
        if (n > 0) {
            ++t.jiken[m.jiken];
            if (m.jiken == JIKEN_IKKI || m.jiken == JIKEN_IKKOUIKKI) {
                t.ikki_kuni += static_cast<uint32_t>(n);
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
    if (r.house != DAIMYOUK_NONE && r.outcome == kNone8 &&
        !(m.muhon_house == r.house && m.muhon_outcome == kNone8))
        ++t.muhon;
}

}  // namespace

const SoakToukei& Soak_Toukei() {
    return Toukei();
}

bool Soak_Phase_Run(SoakKotae& kotae, SoakKiroku& kiroku, int frame_limit, SoakKansoku* kansoku) {
    for (int n = 1; n <= frame_limit; ++n) {
        kotae.Mae();
        if (kansoku != nullptr)
            kansoku->Mae();
        const ToukeiMae toukei = Toukei_Mae();
        Kousin_Sinkou_Main();
        if (gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_KOUJOUSEN) {
            // An uprising besieges the player's castle: the update phase alone plays no siege
            // screen, so the castle holds and the step goes on as after the screen.
            gamen_kirikae.pending = 0;
            kassen.kassen_kigen = 0;
        }
        Toukei_Ato(toukei);
        if (kansoku != nullptr)
            kansoku->Ato();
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
            sys_joutai.player_house = Soak_Daimyouk_Saisyou();
            if (sys_joutai.player_house == DAIMYOUK_NONE)
                return false;
            continue;
        }
        if (sys_joutai.game_state == GAME_STATE_NAISEI) {
            ++kiroku.phases;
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
    static std::vector<unsigned char> bytes;
    return bytes;
}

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

long Scenario_Changed() {
    const std::vector<unsigned char>& before = Before();
    long changed = 0;
    size_t at = 0;
    for (const TableEntry& t : Table_Registry()) {
        if ((t.flags & kTableScenario) == 0)
            continue;
        const auto* p = static_cast<const unsigned char*>(t.data);
        constexpr size_t kChunk = 256;
        for (size_t b = 0; b < t.bytes; b += kChunk) {
            const size_t n = std::min(kChunk, t.bytes - b);
            if (std::memcmp(p + b, before.data() + at + b, n) == 0)
                continue;
            for (size_t i = 0; i < n; ++i)
                changed += p[b + i] != before[at + b + i] ? 1 : 0;
        }
        at += t.bytes;
    }
    return changed;
}

}  // namespace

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
        if (std::find(kQuietPasses.begin(), kQuietPasses.end(), i + 1) != kQuietPasses.end())
            kiroku.must_be_quiet.push_back("phase " + std::to_string(kiroku.phases) + " pass " +
                                           std::to_string(i + 1));
    }
    if (DataSyuufuku_Jikkou() == 1)
        ++kiroku.second_run_reports;
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = 0;
}

void Soak_Phase_Switch_Plain() {
    DataSyuufuku_Jikkou();
    DataSyuufuku_Jikkou();
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = 0;
}

// ---- The invariants ----

namespace {

struct IhanOut {
    const std::string& when;
    std::vector<SoakFuhen::Ihan>& out;
    void operator()(const char* name, const std::string& text) const {
        out.push_back({name, when + ": " + text});
    }
};

bool In(long v, long lo, long hi) {
    return v >= lo && v <= hi;
}
bool Id_Or_None(long v, long count) {
    return v == -1 || In(v, 0, count - 1);
}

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
        if (s.abandoned == 0 && (s.house == h || s.former_house == h)) {
            castle = true;
            break;
        }
    }
    if (!castle)
        return true;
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
        if (!In(b.reference_general, 0, BUSHO_MAX - 1))
            ihan("busho ids", Rec("busho", i, "reference general", b.reference_general));
        if (b.soldiers > 60000)
            ihan("soldiers", Rec("busho", i, "soldiers", b.soldiers));
        if (b.guns > 9999)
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
        const long worth =
            std::clamp<long>(long{s.kokudaka} - net + 15 * (long{s.town} + s.mine), 0, 1000000);
        if (s.economy_value != net)
            ihan("net kokudaka",
                 Rec("siro", i, "net kokudaka", s.economy_value) + " expected " + std::to_string(net));
        if (s.troop_support != worth)
            ihan("worth", Rec("siro", i, "worth", s.troop_support) + " expected " + std::to_string(worth));
        if (s.provisions > 999999)
            ihan("provisions", Rec("siro", i, "provisions", s.provisions));
        if (Bushog_Id_Valid(s.group) && (bushog_table[s.group].free == 1 || bushog_table[s.group].state == 0))
            ihan("castle of a gone group", Rec("siro", i, "group", s.group));
    }
}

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
        if (d.kankei[h].kind != -1)
            ihan("relations", Rec("daimyouk", h, "kind toward itself", d.kankei[h].kind));
        for (int k = h + 1; k < DAIMYOUK_MAX; ++k) {
            if (daimyouk_table[k].extinct == 1)
                continue;
            const daimyouk_kankei& ab = d.kankei[k];
            const daimyouk_kankei& ba = daimyouk_table[k].kankei[h];
            const std::string pair = "houses " + std::to_string(h) + " and " + std::to_string(k);
            if (!Kankei_Taiou(ab.kind, ba.kind))
                ihan("relations",
                     pair + " kinds " + std::to_string(ab.kind) + ", " + std::to_string(ba.kind));
            if (ab.value != ba.value || ab.act_counter != ba.act_counter || ab.truce != ba.truce ||
                ab.marriage != ba.marriage)
                ihan("relations", pair + " values differ");
            for (const daimyouk_kankei* c : {&ab, &ba}) {
                if (c->value > 250 || c->base_value > 250 || c->act_counter > 250)
                    ihan("goodwill, baseline, grudge", pair + " " + std::to_string(c->value) + " " +
                                                           std::to_string(c->base_value) + " " +
                                                           std::to_string(c->act_counter));
            }
        }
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
        if (s.holder_code != IKKI_HOLDER)
            continue;
        if (s.house != -1 || !Busho_Id_Valid(s.lord) || busho_table[s.lord].fixed_class != IKKI_SYURUI)
            ihan("uprising castles", Rec("siro", i, "lord", s.lord) + " owner " + std::to_string(s.house));
    }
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

void SoakFuhen::Check(const std::string& when, std::vector<Ihan>& out) {
    const IhanOut ihan{when, out};
    // Every record the game plays holds values its own load would take back.
    const kensa_record* kensa = nullptr;
    kensa_kekka kekka;
    if (Save_Values_Check(&kensa, &kekka) == 0)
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
        if (known_ && in_play_[h] && in_play && rank_[h] < 5 && d.rank < rank_[h])
            ihan("rank", Rec("daimyouk", h, "rank fell to", d.rank) + " from " + std::to_string(rank_[h]));
        rank_[h] = d.rank;
        in_play_[h] = in_play;
    }
    known_ = true;
}

// ---- Snapshots ----

void SoakSnapshot::Take() {
    tables.clear();
    for (const TableEntry& t : Table_Registry()) {
        const auto* p = static_cast<const unsigned char*>(t.data);
        tables.emplace_back(p, p + t.bytes);
    }
    random = plat::rand_state();
}

void SoakSnapshot::Restore() const {
    size_t i = 0;
    for (const TableEntry& t : Table_Registry())
        std::memcpy(t.data, tables[i++].data(), t.bytes);
    plat::rand_set_state(random);
}

std::string SoakSnapshot::Difference(const SoakSnapshot& other) const {
    size_t i = 0;
    for (const TableEntry& t : Table_Registry()) {
        const size_t from = t.data == &sys_joutai ? kSysJoutaiProgramBytes : 0;
        for (size_t b = from; b < t.bytes; ++b) {
            if (tables[i][b] != other.tables[i][b]) {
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
