// A shown siege played frame by frame with the player's clicks, and the waits of its screen steps.
#include "siege/koujousen_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/koujousen.h"
#include "core/siji_kouho.h"
#include "core/siji_sentaku.h"
#include "flow/mouse_dispatch.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/frame_dispatch.h"
#include "shell/service_calls.h"
#include "shell/transition_setup.h"
#include "support/koujousen_world.h"
#include "support/platform_fixture.h"
#include "support/test_display.h"

namespace {

using Letter = int8_t;

// Every change of the sub-state a shown siege may make, by the frame or by a click.
const std::set<std::pair<Letter, Letter>> kUturi = {
    {'<', 'd'}, {'<', 'D'}, {'<', 'F'}, {'<', 'C'}, {'D', 'd'}, {'D', '='}, {'d', '='},
    {'=', 'G'}, {'=', '>'}, {'G', '>'}, {'>', 'A'}, {'>', 'L'}, {'L', 'A'}, {'L', '>'},
    {'A', 'B'}, {'B', '='}, {'B', 'F'}, {'B', 'C'}, {'F', 'B'}, {'F', 'C'}, {'F', '='},
    {'C', 'H'}, {'H', 'P'}, {'H', 'J'}, {'H', 'W'}, {'H', 'V'}, {'P', 'C'}, {'P', 'E'},
    {'E', 'A'}, {'E', 'C'}, {'J', 'W'}, {'J', 'V'}, {'J', 'H'}, {'W', 'V'},
};

std::vector<int> kirikae_kiroku;

// The served screen change is noted and dropped: the test reads where the siege went.
void Kirikae_Kiroku() {
    kirikae_kiroku.push_back(gamen_kirikae.target_code);
    gamen_kirikae.pending = 0;
}

constexpr int kJikeSlot = 3;
constexpr int kTekiSlot = 4;
constexpr int kFrameMs = 100;
constexpr int kFrameMax = 4000;

struct Pt {
    int16_t x, y;
};
constexpr Pt kHaiPt = {750, 586};
constexpr Pt kIiePt = {785, 586};
constexpr Pt kKyousyuuPt = {40, 586};
constexpr Pt kTaikyakuPt = {390, 586};

// A press and a release at the point, through the mouse dispatch.
void Click(Pt p) {
    const uint32_t pos =
        static_cast<uint16_t>(p.x) | (static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16);
    Mouse_LButtonDown(pos);
    Mouse_LButtonUp(pos);
}

class ShownSiege : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        const std::filesystem::path root = temp_.path() / "data";
        std::filesystem::create_directories(root / "rhist");
        ASSERT_TRUE(plat::init(plat::InitOptions{plat::Backend::Headless, root}));
        plat::headless::reset();
        Test_Display_Open();
        plat::rand_seed(5);
        Allow_Hook("Koujousen_Haikei_Load");
        sys_frame_calls.kirikae_syori = Kirikae_Kiroku;
        kirikae_kiroku.clear();
        koujou_timer = -1;
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
        sys_joutai.sub_state = SUB_KOUJOUSEN_KAISI;
        sys_joutai.meirei_bangou = 0;
        siji_sentaku.button_held = -1;
        // A great castle: the siege is always written to the history.
        siro_table[kSiro].kind = 60;
        siro_table[kSiro].level = 2;
        ayumi_koujou_kekka = 0;
    }
    void TearDown() override {
        Call_Tables_Reset();
        plat::shutdown();
        plat::headless::reset();
        KoujousenWorld::TearDown();
    }

    // The player's army of three attacks castle 2 from slot 3.
    void Seme() {
        sys_joutai.player_army_slot = kJikeSlot;
        Fixture_Gun(kSeme, kJikeSlot, kSiro, 0, {11, 12, 13});
        for (int i = 0; i < 3; ++i)
            Butai(0, i, static_cast<int16_t>(11 + i), 5000);
    }
    // The computer's army of three (slot 4 of house 1) attacks the player's castle 2.
    void Mamori() {
        sys_joutai.player_house = kMamori;
        sys_joutai.player_army_slot = -1;
        sys_joutai.acting_house = kMamori;
        sys_joutai.partner_house = kSeme;
        sys_joutai.slot_cursor = kTekiSlot;
        kassen.sikou_kougeki = 1;
        Fixture_Gun(kSeme, kTekiSlot, kSiro, 0, {11, 12, 13});
        // Stands at exactly 10 soldiers: the set-up's ordering drops it, the defenders are formed anew.
        Butai(0, 0, kTaisyou, 10);
        for (int i = 0; i < 3; ++i)
            Butai(1, i, static_cast<int16_t>(11 + i), 5000);
        koujousen_calls.koujousen_sikou = [] { kassen.koujousen_koudou = 1; };
    }
    // Castle 2 without generals of its own: its garrison alone defends it.
    static void Mujin() {
        for (int16_t g = 20; g < 30; ++g) {
            if (busho_table[g].residence == kSiro)
                busho_table[g].residence = 3;
        }
        siro_table[kSiro].lord = -1;
    }

    // The player's answer in the sub-state; none when it waits for the frame.
    std::function<bool(ShownSiege&)> answer;
    // The default player: no temporary unit, assaults every turn, confirms, takes the lists as they
    // stand.
    bool Jike_Answer() {
        switch (sys_joutai.sub_state) {
            case SUB_KOUJOUSEN_RINJI:
                if (sys_joutai.meirei_bangou == KOUJOU_STEP_RINJI_TEIAN) {
                    Click(kIiePt);
                    return true;
                }
                return false;
            case SUB_KOUJOUSEN_SENTAKU:
                if (kassen.sikou_kougeki == 1)
                    return false;
                Click(kKyousyuuPt);
                return true;
            case SUB_KOUJOUSEN_KAKUNIN:
            case SUB_KOUJOUSEN_TOUYOU:
            case SUB_KOUJOUSEN_NYUUJOU:
                Click(kHaiPt);
                return true;
            default:
                return false;
        }
    }

    // Frames until the siege leaves (code 22 or 99 requested) or the frames run out; every change
    // of the sub-state is checked against the table.
    void Play() {
        for (int f = 0; f < kFrameMax; ++f) {
            const Letter before = sys_joutai.sub_state;
            if (!(answer && answer(*this)))
                Jike_Answer();
            Uturi(before, sys_joutai.sub_state);
            const Letter mid = sys_joutai.sub_state;
            const size_t served = kirikae_kiroku.size();
            Koujousen_State_Frame();
            Uturi(mid, sys_joutai.sub_state);
            plat::headless::advance_ms(kFrameMs);
            if (kirikae_kiroku.size() > served)
                return;
        }
        ADD_FAILURE() << "the siege never left; at " << static_cast<char>(sys_joutai.sub_state);
    }
    void Uturi(Letter from, Letter to) {
        if (from == to)
            return;
        path.push_back(static_cast<char>(to));
        if (to == SUB_KOUJOUSEN_KEKKA)
            steps.push_back(static_cast<char>(sys_joutai.meirei_bangou));
        EXPECT_TRUE(kUturi.contains({from, to}))
            << static_cast<char>(from) << " -> " << static_cast<char>(to) << " after " << path;
    }
    int Ayumi_Kazu() const {
        const std::filesystem::path f = temp_.path() / "data" / "rhist" / "ayuk.dat";
        if (!std::filesystem::exists(f))
            return 0;
        return static_cast<int>(std::filesystem::file_size(f) / AYUMI_KASSEN_ENTRY_BYTES);
    }
    bool Left() const { return kirikae_kiroku == std::vector<int>{KIRIKAE_BATTLE_AFTER}; }

    plat_test::TempFolder temp_;
    std::string path;   // the sub-states met, in order
    std::string steps;  // the outcome step on each entry to 'H' ('\0' after an accepted surrender)
};

// (a) The attacking player storms every turn: the castle falls ('T'), his units enter it by OK in
// 'V', and that end writes no closing record. His army slot is freed.
TEST_F(ShownSiege, AssaultEveryTurnUntilTheCastleFalls) {
    Seme();
    for (int16_t g = 20; g < 30; ++g)
        busho_table[g].soldiers = 10;
    Play();
    EXPECT_TRUE(Left()) << path;
    EXPECT_EQ(steps, "T") << path;
    EXPECT_EQ(path.back(), 'V') << path;
    EXPECT_EQ(path.find('L'), std::string::npos) << path;
    EXPECT_EQ(gun_slot_table[kSeme].slot[kJikeSlot].state, 255);
    EXPECT_EQ(Ayumi_Kazu(), 0) << "the end through 'V' writes no closing record";
    EXPECT_NE(ayumi_kassen.kind, 0) << "the set-up filled the opening record";
}

// (b) The defending player declines the relief army; the castle, held by one unit, opens when its
// provisions are gone; the history gets its closing record once; the attacking house acts on and
// the battle cursor moves on once.
TEST_F(ShownSiege, DefendingRefusingReliefTheCastleOpens) {
    Mamori();
    Mujin();
    // The attackers encircle the castle until its provisions are gone on turn 3.
    koujousen_calls.koujousen_sikou = [] {
        kassen.koujousen_koudou = 2;
        if (kassen.turn >= 3)
            siro_table[kSiro].provisions = 0;
    };
    bool declined = false;
    answer = [&declined](ShownSiege&) {
        if (sys_joutai.sub_state != SUB_KOUJOUSEN_JIDOU || kassen.hyouji_step != 3)
            return false;
        declined = true;
        Click(kIiePt);
        return true;
    };
    Play();
    EXPECT_TRUE(declined) << path;
    EXPECT_TRUE(Left()) << path;
    EXPECT_NE(path.find("F="), std::string::npos) << path;
    EXPECT_EQ(path.find('P'), std::string::npos) << path << ": one defending unit cannot negotiate";
    EXPECT_EQ(Ayumi_Kazu(), 1);
    EXPECT_EQ(ayumi_koujou_kekka, AYUMI_KOUJOU_OTITA);
    EXPECT_EQ(sys_joutai.acting_house, kSeme);
    EXPECT_EQ(sys_joutai.partner_house, -1);
    EXPECT_EQ(sys_joutai.slot_cursor, kTekiSlot + 1);
    EXPECT_EQ(gun_slot_table[kSeme].slot[kTekiSlot].state, 255);
}

// (c) Back from a relief battle by code 17 with the field battle's result: the defenders put aside
// come back, the step follows the result, and the siege ends through the outcome ('C', then 'H'),
// with its closing record unless the castle opened and the player's units entered it.
TEST_F(ShownSiege, BackFromTheReliefBattle) {
    struct Case {
        uint8_t yasen_kekka;
        int8_t step;
        uint8_t kekka;
        int ayumi;  // closing records
    };
    const Case cases[] = {
        {1, KOUJOU_STEP_KAIJOU, 11, 0},
        {2, KOUJOU_STEP_MOTIKOTAE, 10, 1},
        {3, KOUJOU_STEP_MOTIKOTAE, 12, 1},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yasen_kekka);
        if (!first)
            Again();
        first = false;
        path.clear();
        steps.clear();
        Allow_Hook("Gamen_Bmp_Load");
        const int before = Ayumi_Kazu();
        Seme();
        // The defenders stood aside while the relief army fought the player's units.
        kassen.taihi_kazu[1] = 1;
        kassen.taihi_butai[1][0] = Butai(1, 0, kTaisyou);
        kassen.butai_kazu[1] = 0;
        kassen.saisyuu_turn = 5;
        kassen.turn = 2;
        kassen.yasen_kekka = c.yasen_kekka;
        kassen.gozume_sen = 1;
        ayumi_kassen.kind = AYUMI_KASSEN_KOUJOU;
        Koujousen_Scene_Enter2();
        // The siege pictures are missing here and their load gives up the display: open it again.
        Test_Display_Open();
        EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_YASEN_GO);
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step);
        EXPECT_EQ(gamen_work.dialog_phase, c.kekka);
        EXPECT_EQ(kassen.butai_kazu[1], 1);
        Play();
        EXPECT_TRUE(Left()) << path;
        EXPECT_EQ(path.substr(0, 1), "H") << path;
        EXPECT_EQ(steps.substr(0, 1), std::string(1, static_cast<char>(c.step))) << path;
        EXPECT_EQ(Ayumi_Kazu() - before, c.ayumi) << path;
    }
}

// (d) An abandoned castle at the set-up: a relief army is announced ('F') and the player fights it
// (code 99), or the castle opens at once ('C' with outcome 16, step 'S', the final stage).
TEST_F(ShownSiege, AbandonedCastleAtTheSetUp) {
    for (const bool engun : {true, false}) {
        SCOPED_TRACE(engun);
        if (!engun)
            Again();
        path.clear();
        steps.clear();
        Seme();
        Mujin();
        siro_table[kSiro].abandoned = 1;
        siro_table[kSiro].level = 0;
        if (engun) {
            koujousen_calls.kassen_engun_kettei = [](int16_t) { return 1; };
            answer = [](ShownSiege&) {
                if (sys_joutai.sub_state != SUB_KOUJOUSEN_JIDOU || kassen.hyouji_step != 3)
                    return false;
                Click(kHaiPt);
                return true;
            };
        } else {
            answer = [](ShownSiege&) {
                if (sys_joutai.sub_state == SUB_KOUJOUSEN_YASEN_GO) {
                    EXPECT_EQ(gamen_work.dialog_phase, 16);
                    EXPECT_EQ(sys_joutai.meirei_bangou, KOUJOU_STEP_KAIJOU);
                    EXPECT_EQ(map_gamen.totugeki_mode, 2);
                }
                return false;
            };
        }
        Play();
        EXPECT_EQ(path[0], engun ? 'F' : 'C') << path;
        if (engun) {
            EXPECT_EQ(kirikae_kiroku, std::vector<int>{KIRIKAE_YASEN2}) << path;
        } else {
            EXPECT_TRUE(Left()) << path;
        }
    }
}

// (e) The player retreats: the question, the action, then the end with the castle held.
TEST_F(ShownSiege, RetreatEndsTheSiegeHeld) {
    Seme();
    answer = [](ShownSiege&) {
        if (sys_joutai.sub_state != SUB_KOUJOUSEN_SENTAKU)
            return false;
        Click(kTaikyakuPt);
        return true;
    };
    Play();
    EXPECT_TRUE(Left()) << path;
    EXPECT_NE(path.find("LABCH"), std::string::npos) << path;
    EXPECT_EQ(steps, "R") << path;
    EXPECT_EQ(ayumi_koujou_kekka, AYUMI_KOUJOU_MAMOTTA);
    EXPECT_EQ(Ayumi_Kazu(), 1);
    EXPECT_EQ(gun_slot_table[kSeme].slot[kJikeSlot].state, 255);
}

// (f) Provisions gone: the castle offers to open ('P'). Yes opens it ('C', 'S'); No goes on to one
// more assault or the end by the coin.
TEST_F(ShownSiege, StarvedCastleOffersToOpen) {
    for (const bool hai : {true, false}) {
        SCOPED_TRACE(hai);
        if (!hai)
            Again();
        path.clear();
        steps.clear();
        Seme();
        siro_table[kSiro].provisions = 0;
        answer = [hai](ShownSiege&) {
            if (sys_joutai.sub_state != SUB_KOUJOUSEN_KOUSAN)
                return false;
            Click(hai ? kHaiPt : kIiePt);
            return true;
        };
        Play();
        EXPECT_TRUE(Left()) << path;
        EXPECT_NE(path.find(hai ? "PCH" : "PE"), std::string::npos) << path;
        EXPECT_EQ(steps.substr(0, hai ? 2 : 1), hai ? "SS" : "S") << path;
    }
}

// (g) The defending player's castle opens with two units: the enemy refuses to negotiate ('P'),
// one more assault or the end follows ('E'), and the siege ends through 'H'; the acting house
// and the battle cursor are given back once.
TEST_F(ShownSiege, DefendingThroughTheRefusedNegotiation) {
    Mamori();
    koujousen_calls.koujousen_sikou = [] {
        kassen.koujousen_koudou = 1;
        siro_table[kSiro].provisions = 0;
    };
    Play();
    EXPECT_TRUE(Left()) << path;
    EXPECT_NE(path.find("PE"), std::string::npos) << path;
    EXPECT_EQ(path.back(), 'H') << path;
    EXPECT_EQ(Ayumi_Kazu(), 1);
    EXPECT_EQ(sys_joutai.acting_house, kSeme);
    EXPECT_EQ(sys_joutai.partner_house, -1);
    EXPECT_EQ(sys_joutai.slot_cursor, kTekiSlot + 1);
}

// (h) An uprising's siege of the player's castle, fallen or held, leaves with its origin as it
// began, so the screen after it goes back to the update phase; the castle's owner tells the outcome
// there. The battle cursor stays on the sortie record the uprising borrowed.
TEST_F(ShownSiege, UprisingSiegeKeepsItsOrigin) {
    for (const bool otiru : {true, false}) {
        SCOPED_TRACE(otiru);
        if (!otiru)
            Again();
        path.clear();
        steps.clear();
        Mamori();
        Mujin();
        kassen.kassen_kigen = KASSEN_KIGEN_IKKI;
        if (otiru)
            siro_table[kSiro].provisions = 0;
        else
            koujousen_calls.koujousen_sikou = [] {  // the attackers withdraw at once
                kassen.koujousen_koudou = 5;
                gamen_work.dialog_phase = 9;
            };
        Play();
        EXPECT_TRUE(Left()) << path;
        EXPECT_EQ(kassen.kassen_kigen, KASSEN_KIGEN_IKKI) << path;
        EXPECT_EQ(siro_table[kSiro].house != kMamori, otiru) << path;
        EXPECT_EQ(ayumi_koujou_kekka, otiru ? AYUMI_KOUJOU_OTITA : AYUMI_KOUJOU_MAMOTTA);
        EXPECT_EQ(sys_joutai.slot_cursor, kTekiSlot);
    }
}

// The waits of the screen steps: each stands its time (exactly the time is not yet enough); a
// held button ends the skippable ones at the next frame, one relief page at a time.
TEST_F(ShownSiege, ScreenStepWaits) {
    struct Case {
        const char* what;
        Letter sub;
        int ms;
        bool skippable;
        bool mamori;
    };
    const Case cases[] = {
        {"last turn", 'G', 1000, true, false},      {"outcome", 'H', 2000, true, false},
        {"retreat result", 'J', 2000, true, false}, {"relief page", 'F', 4000, true, false},
        {"action", 'A', 500, false, false},         {"refused negotiation", 'P', 500, false, true},
    };
    // Whether the step has acted: its letter changed, the page or the result on show moved, or the
    // siege left.
    auto acted = [](Letter sub) {
        if (sub == 'F')
            return kassen.hyouji_step != 0;
        if (sub == 'J')
            return kassen.hyouji_step != 0;
        return sys_joutai.sub_state != sub || gamen_kirikae.pending == 1;
    };
    for (const Case& c : cases) {
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (held ? " held" : ""));
            Again();
            Seme();
            if (c.mamori)
                kassen.sikou_kougeki = 1;
            kassen.koujousen_koudou = 5;
            siji_kouho.general_count = 2;
            siji_kouho.plot_target[0] = 0;
            siji_kouho.plot_target[1] = 1;
            kassen.hyouji_step = 0;
            sys_joutai.sub_state = c.sub;
            siji_sentaku.button_held = held ? 1 : -1;
            Koujousen_Step_Run();
            if (held && c.skippable) {
                EXPECT_FALSE(acted(c.sub));
                plat::headless::advance_ms(16);
                Koujousen_Step_Run();
                EXPECT_TRUE(acted(c.sub));
                if (c.sub == 'F') {
                    // The hold is spent on one page.
                    EXPECT_EQ(siji_sentaku.button_held, 0);
                    EXPECT_EQ(kassen.hyouji_step, 1);
                }
                continue;
            }
            plat::headless::advance_ms(static_cast<uint32_t>(c.ms));
            Koujousen_Step_Run();
            EXPECT_FALSE(acted(c.sub));
            plat::headless::advance_ms(1);
            Koujousen_Step_Run();
            EXPECT_TRUE(acted(c.sub));
        }
    }
}

// Frames of 16 ms until the step has acted `times` times or `ms` have passed; the times (from the
// start) at which it acted.
std::vector<int> Frames(int ms, int times, const std::function<int()>& mark) {
    std::vector<int> at;
    int last = mark();
    for (int t = 0; t <= ms && static_cast<int>(at.size()) < times; t += 16) {
        Koujousen_Step_Run();
        if (mark() != last) {
            at.push_back(t);
            last = mark();
        }
        plat::headless::advance_ms(16);
    }
    return at;
}

// Each relief page stands its own wait and the fourth stays for the answer; each retreat result
// stands its own wait, the ones already shown passed over.
TEST_F(ShownSiege, ReliefPagesAndRetreatResultsOneByOne) {
    Seme();
    sys_joutai.sub_state = SUB_KOUJOUSEN_JIDOU;
    std::vector<int> at = Frames(20000, 4, [] { return int{kassen.hyouji_step}; });
    ASSERT_EQ(at.size(), 3u);
    for (size_t p = 0; p < at.size(); ++p) {
        const int start = p == 0 ? 0 : at[p - 1];
        EXPECT_GT(at[p] - start, 4000) << p;
        EXPECT_LE(at[p] - start, 4000 + 3 * 16) << p;
    }
    EXPECT_EQ(kassen.hyouji_step, 3);
    EXPECT_EQ(koujou_timer, -1);
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_JIDOU);

    Again();
    Seme();
    // No follow-on march: the candidate lists, whose cells the results share, are not rebuilt.
    gun_slot_table[kSeme].slot[kJikeSlot].follow_on = 1;
    siji_kouho.general_count = 3;
    siji_kouho.plot_target[0] = 1;
    siji_kouho.plot_target[1] = 3;
    siji_kouho.plot_target[2] = 0;
    kassen.hyouji_step = 0;
    sys_joutai.meirei_bangou = KOUJOU_STEP_RAKUJOU;
    sys_joutai.sub_state = SUB_KOUJOUSEN_TAIKYAKU;
    at = Frames(10000, 2, [] { return kassen.hyouji_step * 256 + sys_joutai.sub_state; });
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(kassen.hyouji_step, 2) << "the result already shown is passed over";
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_NYUUJOU);
    EXPECT_GT(at[0], 2000);
    EXPECT_GT(at[1] - at[0], 2000);
    EXPECT_LE(at[1] - at[0], 2000 + 3 * 16);
    EXPECT_EQ(koujou_timer, -1);
    EXPECT_EQ(siji_kouho.plot_target[0], 3);
    EXPECT_EQ(siji_kouho.plot_target[2], 3);
}

}  // namespace
