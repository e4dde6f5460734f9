// 出陣 played on scenario 1 of the demo world by house 8 in the first strategy phase of a new
// game, through the dialog test kit: each step's prompt, the filing of the army, the step backs,
// Yes and No on press and release, the set-up panel, and the pictures of the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/gunji_gamen_joutai.h"
#include "core/kassen.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "map/map_view.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/syutujin_gamen.h"
#include "support/dialog_kit.h"
#include "support/golden.h"
#include "support/koujousen_driver.h"
#include "support/yasen_gamen_driver.h"

namespace {

// Plays the march command on the strategy screen for a fixed house and seed. It drives the screen
// with synthetic clicks, right clicks and press/release pairs, then checks siji_sagyou's step,
// lists and marks, the prompt line, the filed gun_slot, the house's money and the guard pool. The
// SyutujinPlay helpers build on one another: Open starts the turn and opens the command, then the
// province, castle, rally, general, member and panel helpers each reach one step further, so a
// test calls only the deepest helper it needs. Each synthetic click is followed by Step so the
// screen handles it before the next check. SyutujinPicture reuses the helpers to reach each step
// for a golden picture comparison. SyutujinBattle opens the set-up straight at the general step
// under a battle marker, with the gunji_calls seams replaced by recorders.
constexpr int8_t kHouse = 8;
// Passed to Player_Turn together with scenario 1, so every test in this file starts from the same
// game.
constexpr uint32_t kSeed = 11;
// Group and entry indices handed to Command_Open to open the march command.
constexpr int kGroup = 0;
constexpr int kSyutujin = 1;

// Captures the texts drawn by one phase frame and returns the first line, or an empty string when
// the frame draws no text; tests compare it whole or search it for a substring.
std::string Prompt() {
    const std::vector<std::string> lines = kit::Lines(kit::Texts([] { Senryaku_Phase_Frame(); }));
    return lines.empty() ? std::string() : lines.front();
}

class SyutujinPlay : public DialogKitTest {
public:
    // Returns false at the first stage that fails, so callers wrap it in ASSERT_TRUE; the Step
    // after each stage lets the screen settle before the next one begins.
    bool Open() {
        if (!Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU))
            return false;
        Step();
        if (!Command_Open(kGroup, kSyutujin))
            return false;
        Step();
        // Success means the command the screen now runs is the march.
        return sys_joutai.meirei_bangou == SENRYAKU_MEIREI_SYUTUJIN;
    }
    // Takes an optional so a point the kit cannot place fails the test; in gtest an ASSERT inside
    // a void helper only returns from the helper, and the calling test goes on.
    void Click(std::optional<kit::point> p) {
        ASSERT_TRUE(p.has_value());
        kit::Click(*p);
        Step();
    }
    // The first target province whose first target castle can be clicked, with that castle.
    void To_Kougeki() {
        ASSERT_GT(siji_sagyou.province_count, 0);
        // Clicks the first listed province without checking its castles; the assertion below fails
        // if that province does not lead to the castle step.
        Click(kit::Kuni_Point(siji_sagyou.province_list[0]));
        ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_KOUGEKI);
    }
    // The first target castle that asks no warning (each warning answered No).
    int16_t Kougeki_Click() {
        // The castle list is copied first, so the loop keeps walking the original targets even if
        // a click and step rewrite castle_list.
        const std::vector<int16_t> targets(siji_sagyou.castle_list,
                                           siji_sagyou.castle_list + siji_sagyou.castle_count);
        for (int16_t c : targets) {
            const std::optional<kit::point> p = kit::Siro_Point(c);
            // Castles the kit cannot place on screen are skipped rather than failing the search.
            if (!p)
                continue;
            kit::Click(*p);
            Step();
            // Any step other than the warning step counts as an accepted target.
            if (siji_sagyou.siji_step != SYUTUJIN_STEP_KAKUNIN)
                return c;
            // Answering No leaves the warning so the next castle can be tried.
            kit::Click(kit::kIie);
            Step();
        }
        // Reached when every castle was either unplaceable or raised a warning.
        return SIRO_NONE;
    }
    // The first province with a target that asks no warning, and that target.
    int16_t Kuni_Kougeki_Click() {
        // Copied for the same reason as the castle list: the walk must not follow lists rebuilt by
        // later clicks.
        const std::vector<int8_t> provinces(siji_sagyou.province_list,
                                            siji_sagyou.province_list + siji_sagyou.province_count);
        for (int8_t p : provinces) {
            const std::optional<kit::point> at = kit::Kuni_Point(p);
            if (!at)
                continue;
            kit::Click(*at);
            Step();
            // Tries every castle of this province; a hit ends the whole search with that castle.
            const int16_t c = Kougeki_Click();
            if (c != SIRO_NONE)
                return c;
            // Back to the provinces (the first step back drops the warning's class).
            for (int i = 0; i < 2 && siji_sagyou.siji_step != SYUTUJIN_STEP_KUNI; ++i) {
                // At most two right clicks, and it stops as soon as the province step is back.
                kit::Right_Click(300, 300);
                Step();
            }
        }
        return SIRO_NONE;
    }
    void To_Syuuketu() {
        // Uses the full province search, not To_Kougeki, so the walk lands on a target that asks
        // no warning.
        ASSERT_NE(Kuni_Kougeki_Click(), SIRO_NONE);
        ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_SYUUKETU);
    }
    void To_Busyo() {
        To_Syuuketu();
        // Row 0 picks the first listed rally castle.
        Click(kit::Row_Point(0));
        ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_BUSYO);
    }
    // The first row of a general who may lead and the first other row, marked.
    std::vector<int16_t> Mark_Two() {
        std::vector<int16_t> marked;
        int leader = -1;
        int other = -1;
        // Only the rows visible on the list page are scanned.
        for (int i = 0; i < siji_sagyou.busyo_kazu && i < SENRYAKU_LIST_ROWS; ++i) {
            const bool lead = Busyo_Soudaisyou_Check(siji_sagyou.busyo_list[i]) == 1;
            // The first leader-capable row becomes the leader, and the first other row becomes the
            // second mark, even if that row could also lead. Example: rows 0 and 1 both able to
            // lead gives leader 0 and other 1. Row 0 unable and row 1 able gives other 0 and
            // leader 1.
            if (lead && leader < 0)
                leader = i;
            else if (other < 0)
                other = i;
        }
        EXPECT_GE(leader, 0);
        EXPECT_GE(other, 0);
        // Rows are clicked in ascending order, so the returned list holds the lower row first; the
        // member-step check compares busyo_list against this order.
        for (int row : {std::min(leader, other), std::max(leader, other)}) {
            kit::Click(kit::Row_Point(row));
            Step();
            // Records the general under each clicked row, read after the click's Step.
            marked.push_back(siji_sagyou.busyo_list[row]);
        }
        return marked;
    }
    // Advances one frame; the picture lambdas call it through their fixture reference.
    void Next() { Step(); }
    bool Marker_Frame() {
        // Steps up to seven frames, one blink cycle as the blink test below counts it, until the
        // blink counter reads 4. Returns false if that value never comes within the cycle.
        for (int i = 0; i < 7 && senryaku_tenmetu != 4; ++i)
            Step();
        return senryaku_tenmetu == 4;
    }
    bool Panel() {
        // Clicking row 0 at the member step opens the set-up panel for that general.
        To_Member();
        kit::Click(kit::Row_Point(0));
        Step();
        return siji_sagyou.siji_step == SYUTUJIN_STEP_PANEL;
    }
    std::vector<int16_t> To_Member() {
        To_Busyo();
        std::vector<int16_t> m = Mark_Two();
        // Yes with two marks, one of them able to lead, moves the general step on to the member
        // step.
        kit::Click(kit::kHai);
        Step();
        // EXPECT rather than ASSERT, so the marked list is still returned to callers.
        EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
        return m;
    }
};

TEST_F(SyutujinPlay, ProvinceCastleRallyMembersYesYesFilesTheArmy) {
    ASSERT_TRUE(Open());
    // At this point the prompt is the province request.
    EXPECT_EQ(Prompt(), "攻撃対象国を選択して下さい");
    To_Kougeki();
    EXPECT_EQ(Prompt(), "攻撃対象の城を選択して下さい");
    // A right click at the castle step returns to the province step; the province search then
    // chooses again from scratch.
    kit::Right_Click(300, 300);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_KUNI);
    const int16_t target = Kuni_Kougeki_Click();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_SYUUKETU);
    EXPECT_EQ(siji_sagyou.attack_castle, target);
    // The chosen target raised no warning, so no relation class is recorded.
    EXPECT_EQ(siji_sagyou.relation_class, KANKEI_CLASS_NASI);
    EXPECT_NE(Prompt().find("味方の集結目標城を選択して下さい　※目標城："), std::string::npos);
    // Read before the click: at this step castle_list holds the rally castles, and row 0 is the
    // first of them.
    const int16_t rally = siji_sagyou.castle_list[0];
    Click(kit::Row_Point(0));
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_BUSYO);
    EXPECT_EQ(siji_sagyou.rally_castle, rally);
    EXPECT_NE(Prompt().find("出陣する武将を選択して下さい　※目標城："), std::string::npos);
    const std::vector<int16_t> members = Mark_Two();
    EXPECT_EQ(siji_sagyou.mark_count, 2);
    kit::Click(kit::kHai);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    // The member step lists exactly the two marked generals, in the order they were marked.
    EXPECT_EQ(std::vector<int16_t>(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu),
              members);
    EXPECT_NE(Prompt().find("出陣する武将の設定をする際は、武将名をクリックして下さい。"), std::string::npos);
    // Money and cost are taken before the final Yes, so the debit can be checked exactly.
    const int32_t money = daimyouk_table[kHouse].money;
    const int32_t cost = siji_kouho.money_cost;
    EXPECT_GT(cost, 0);
    kit::Click(kit::kHai);
    Step();
    // Filing writes slot 0 of the house's table: state 1 with target, rally castle and both
    // members. The tests below read an unfiled slot as state 255.
    const gun_slot& s = gun_slot_table[kHouse].slot[0];
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.target_castle, target);
    EXPECT_EQ(s.rally_castle, rally);
    ASSERT_EQ(s.member_count, 2);
    EXPECT_EQ(s.members[0], members[0]);
    EXPECT_EQ(s.members[1], members[1]);
    // The house pays the cost shown at the member step, no more and no less.
    EXPECT_EQ(daimyouk_table[kHouse].money, money - cost);
    // After filing, the dialog is closed and no command remains active.
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

// Yes and No act on a release over the button pressed; a right click steps back as No does; the
// panel's Yes does not also run the march's Yes.
TEST_F(SyutujinPlay, ButtonsActOnTheReleaseOverTheButtonPressed) {
    ASSERT_TRUE(Open());
    To_Busyo();
    Mark_Two();
    // After two marks including a leader, Yes is enabled.
    ASSERT_EQ(hai_iie_flag, 1);
    struct press_case {
        const char* name;
        kit::point press;
        kit::point release;
        int8_t step;
    };
    // Only a press and a release both on Yes advance the step. A release outside, or on the other
    // button, does nothing, and so does a press on No released outside.
    const press_case cases[] = {
        {"yes-then-outside", kit::kHai, {600, 300}, SYUTUJIN_STEP_BUSYO},
        {"outside-then-yes", {600, 300}, kit::kHai, SYUTUJIN_STEP_BUSYO},
        {"no-then-outside", kit::kIie, {600, 300}, SYUTUJIN_STEP_BUSYO},
        {"yes-then-no", kit::kHai, kit::kIie, SYUTUJIN_STEP_BUSYO},
        {"yes", kit::kHai, kit::kHai, SYUTUJIN_STEP_MEMBER},
    };
    for (const press_case& c : cases) {
        // Each case is one press, one release and one Step; a failing case is named in the
        // message.
        kit::Press(c.press.x, c.press.y);
        kit::Release(c.release.x, c.release.y);
        Step();
        EXPECT_EQ(siji_sagyou.siji_step, c.step) << c.name;
    }
    // Step back exactly one step: No, then the right button.
    kit::Click(kit::kIie);
    // No at the member step goes back to the general step.
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_BUSYO);
    // The right click then goes back one more step, to the rally step, just as No would.
    kit::Right_Click(300, 300);
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_SYUUKETU);
}

TEST_F(SyutujinPlay, ThePanelsYesReturnsToTheMembersAndFilesNothing) {
    ASSERT_TRUE(Open());
    To_Member();
    kit::Click(kit::Row_Point(0));
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_PANEL);
    ASSERT_EQ(hai_iie_flag, 1);
    // Yes on the panel returns to the member step and nothing more.
    kit::Click(kit::kHai);
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    // The slot is still unfiled and the march command still active, so the panel's Yes did not
    // fall through to the march's Yes.
    EXPECT_EQ(gun_slot_table[kHouse].slot[0].state, 255);
    EXPECT_EQ(sys_joutai.meirei_bangou, SENRYAKU_MEIREI_SYUTUJIN);
}

TEST_F(SyutujinPlay, TheMarkerBlinksOnFourFramesOfEverySeven) {
    ASSERT_TRUE(Open());
    To_Syuuketu();
    const int16_t target = siji_sagyou.attack_castle;
    // The blink call takes the province that holds the target castle.
    const int8_t p = siro_table[target].province;
    int shown = 0;
    // Three full cycles of seven calls, each captured on its own; a call counts as shown when it
    // blits anything.
    for (int i = 0; i < 7 * 3; ++i) {
        const std::vector<std::string> blits = kit::Blits([&] { Senryaku_SiroMark_Blink(0, p, target); });
        shown += blits.empty() ? 0 : 1;
        // Each call draws at most one picture, so shown counts frames rather than pictures.
        EXPECT_LE(blits.size(), 1u);
    }
    // Four shown calls per seven, over three cycles, gives 12.
    EXPECT_EQ(shown, 4 * 3);
}

// The target step leaves the castles the march may attack in their owners' colours and shades
// every other castle of the province.
TEST_F(SyutujinPlay, TheTargetStepLightsTheTargetsOnTheMap) {
    ASSERT_TRUE(Open());
    To_Kougeki();
    // One more frame after the castle step is reached, before the pictures are sampled.
    Step();
    // The share of the castle's mark that the screen shows as the map picture holds it.
    const auto shown = [](int16_t castle) {
        // Compares a 32 by 32 block at the castle's mark in the back buffer, shifted down by
        // MAP_VIEW_TOP, with the same block of the map view surface. Each equal pixel adds 1, and
        // the result is a whole percentage: 922 equal pixels of 1024 gives 90.
        const map_zahyou at = siro_mark_zahyou[castle];
        const plat::Surface& view = *Gamen_Surface_Get(MAP_VIEW_SURFACE);
        int same = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                same += plat::back_buffer().pixel(at.x + x, at.y + MAP_VIEW_TOP + y) ==
                        view.pixel(at.x + x, at.y + y);
        }
        return same * 100 / (32 * 32);
    };
    const std::vector<int16_t> targets(siji_sagyou.castle_list,
                                       siji_sagyou.castle_list + siji_sagyou.castle_count);
    // The castles of the shown province, from first inclusive to end exclusive.
    const map_range r = kuni_siro_range[gamen_flag.kuni];
    int lit = 0;
    int shaded = 0;
    for (int16_t c = r.first; c < r.end; ++c) {
        // Province 0's map shows each of its castles on one of its two parts.
        if (siro_mark_zahyou[c].x < 0 || siro_mark_zahyou[c].y < 0 ||
            (gamen_flag.kuni == 0 && Map_BunkatuZu_Check(c, bunkatu_bubun) != 1))
            continue;
        SCOPED_TRACE("castle " + std::to_string(c));
        if (std::find(targets.begin(), targets.end(), c) != targets.end()) {
            // Targets must match the map picture almost fully; every other castle in range must
            // differ over at least 40 percent of its block.
            EXPECT_GE(shown(c), 90);
            ++lit;
        } else {
            EXPECT_LE(shown(c), 60);
            ++shaded;
        }
    }
    // Both counts must be positive, so the check cannot pass with no castle tested either way.
    EXPECT_GT(lit, 0);
    EXPECT_GT(shaded, 0);
}

// A castle of a house bound to ours asks first; No returns to the targets as they were.
TEST_F(SyutujinPlay, APactHousesCastleAsksFirstAndNoKeepsTheTargets) {
    ASSERT_TRUE(Open());
    To_Kougeki();
    const int16_t target = siji_sagyou.castle_list[0];
    const int8_t owner = siro_table[target].house;
    ASSERT_TRUE(Daimyouk_Id_Valid(owner));
    // Sets our house's relation with the owner of the first target to KANKEI_FUSEN, so clicking
    // that castle must raise the warning.
    daimyouk_table[kHouse].kankei[owner].kind = KANKEI_FUSEN;
    const std::vector<int16_t> targets(siji_sagyou.castle_list,
                                       siji_sagyou.castle_list + siji_sagyou.castle_count);
    Click(kit::Siro_Point(target));
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_KAKUNIN);
    // The stored name may fill its field with no terminator, so it is copied into a zeroed buffer
    // one byte longer.
    char name[DAIMYOUK_NAME_LEN + 1] = {};
    std::memcpy(name, daimyouk_table[owner].name, DAIMYOUK_NAME_LEN);
    EXPECT_EQ(Prompt(), std::string(name) + "家と当家は、不戦同盟を結んでおります　攻撃してよろしいですか？");
    kit::Click(kit::kIie);
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_KOUGEKI);
    // After No the target list is the same, element by element, as before the warning.
    EXPECT_EQ(
        std::vector<int16_t>(siji_sagyou.castle_list, siji_sagyou.castle_list + siji_sagyou.castle_count),
        targets);
    // Yes this time goes on to the rally castles.
    Click(kit::Siro_Point(target));
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_KAKUNIN);
    // Yes on the warning accepts the castle despite the pact.
    kit::Click(kit::kHai);
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_SYUUKETU);
}

TEST_F(SyutujinPlay, TwelveMarksNoLeaderAndShortMoneyHoldYes) {
    ASSERT_TRUE(Open());
    To_Busyo();
    // Twelve rows without a leader among them, and a thirteenth.
    std::vector<int> rows;
    // Collects up to thirteen visible rows whose general cannot lead.
    for (int i = 0; i < siji_sagyou.busyo_kazu && i < SENRYAKU_LIST_ROWS && rows.size() < 13; ++i) {
        if (Busyo_Soudaisyou_Check(siji_sagyou.busyo_list[i]) == 0)
            rows.push_back(i);
    }
    // The test needs thirteen such rows; a scenario with fewer fails here.
    ASSERT_GE(rows.size(), 13u);
    {
        for (int r : rows) {
            kit::Click(kit::Row_Point(r));
            Step();
        }
        // The 13th click is refused: the count stays at 12 and that row is left unmarked.
        EXPECT_EQ(siji_sagyou.mark_count, 12) << "a 13th mark is refused";
        EXPECT_EQ(siji_sagyou.gyou_sentaku[rows[12]], 0);
        EXPECT_EQ(Prompt(),
                  "一度に出陣できる武将は十二人までです(総大将になれる武将を最低一人入れてください)");
        // With no leader among the marks, Yes is disabled and clicking it leaves the step
        // unchanged.
        EXPECT_EQ(hai_iie_flag, 0);
        kit::Click(kit::kHai);
        Step();
        EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_BUSYO) << "Yes is inert without a leader";
        // Clicking the twelve marked rows again unmarks each one, bringing the count back to 0.
        for (int i = 0; i < 12; ++i) {
            kit::Click(kit::Row_Point(rows[i]));
            Step();
        }
    }
    EXPECT_EQ(siji_sagyou.mark_count, 0);
    Mark_Two();
    kit::Click(kit::kHai);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    // The house cannot pay: the line in red, font 0, and Yes does nothing.
    daimyouk_table[kHouse].money = 0;
    Busyo_SyutujinHeisuu_Keisan(siji_sagyou.busyo_list[0]);
    const std::vector<kit::text> texts = kit::Texts([] { Senryaku_Phase_Frame(); });
    // The money line is looked up at position (8, 580) in that frame; it must be red (r 255, g 0)
    // and in font 0.
    const kit::text* line = kit::Text_At(texts, 8, 580);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->bytes, "当家の資金が足らず出陣する事ができません");
    EXPECT_EQ(line->font, 0);
    EXPECT_EQ(line->r, 255);
    EXPECT_EQ(line->g, 0);
    kit::Click(kit::kHai);
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    // Yes without money files nothing, so the slot stays unfiled.
    EXPECT_EQ(gun_slot_table[kHouse].slot[0].state, 255);
    // Members summing above 99,999 show 99,999.
    daimyouk_table[kHouse].money = 1'000'000'000;
    for (int i = 0; i < siji_sagyou.busyo_kazu; ++i)
        busho_table[siji_sagyou.busyo_list[i]].march_soldiers = 60000;
    Busyo_SyutujinHeisuu_Keisan(siji_sagyou.busyo_list[0]);
    busho_table[siji_sagyou.busyo_list[0]].march_soldiers = 60000;
    EXPECT_NE(Prompt().find("総出陣兵士数99999"), std::string::npos) << Prompt();
}

// Every step back of the set-up, from the step reached by the walk.
TEST_F(SyutujinPlay, EachStepBackReturnsOneStep) {
    struct back_case {
        const char* name;
        int8_t from;
        int8_t to;
    };
    // Listed forward from the province step, but walked in reverse, starting at the guard step the
    // set-up reaches last.
    const back_case cases[] = {
        {"province", SYUTUJIN_STEP_KOUGEKI, SYUTUJIN_STEP_KUNI},
        {"rally", SYUTUJIN_STEP_SYUUKETU, SYUTUJIN_STEP_KOUGEKI},
        {"generals", SYUTUJIN_STEP_BUSYO, SYUTUJIN_STEP_SYUUKETU},
        {"members", SYUTUJIN_STEP_MEMBER, SYUTUJIN_STEP_BUSYO},
        {"panel", SYUTUJIN_STEP_PANEL, SYUTUJIN_STEP_MEMBER},
        {"guard", SYUTUJIN_STEP_HATAMOTO, SYUTUJIN_STEP_PANEL},
    };
    ASSERT_TRUE(Open());
    // The pool is read before any guard is handed out, so the walk back can be checked against it.
    const uint32_t pool = daimyouk_table[kHouse].keikaku.guard_pool;
    To_Member();
    kit::Click(kit::Row_Point(0));
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_PANEL);
    const int16_t g = siji_sagyou.panel_general;
    // Guard soldiers handed out, then the way back.
    kit::Click(SYUTUJIN_HATAMOTO_BUTTON.left + 4, SYUTUJIN_HATAMOTO_BUTTON.top + 4);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_HATAMOTO);
    // The slider's far end, then Yes, gives the general the most guard allowed, held in source
    // slot 4.
    kit::Click(kit::kSliderEnd);
    Step();
    kit::Click(kit::kHai);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_PANEL);
    EXPECT_GT(busho_table[g].troop_sources[4].soldiers, 0);
    // The pool falls by exactly what slot 4 received.
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.guard_pool + busho_table[g].troop_sources[4].soldiers, pool);
    // Opens the guard step again, so the reverse walk starts at HATAMOTO.
    kit::Click(SYUTUJIN_HATAMOTO_BUTTON.left + 4, SYUTUJIN_HATAMOTO_BUTTON.top + 4);
    Step();
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        // ASSERT: each right click must land exactly on the step the next case starts from, or the
        // rest of the walk would be meaningless.
        ASSERT_EQ(siji_sagyou.siji_step, it->from) << it->name;
        kit::Right_Click(300, 300);
        Step();
        EXPECT_EQ(siji_sagyou.siji_step, it->to) << it->name;
    }
    // Walking back through the guard step returns its soldiers to the pool and empties slot 4.
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.guard_pool, pool) << "the guard is back in the pool";
    EXPECT_EQ(busho_table[g].troop_sources[4].soldiers, 0);
    // One more right click at the province step closes the command, clears the dialog and resets
    // attack_castle to -1.
    kit::Right_Click(300, 300);
    Step();
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(siji_sagyou.attack_castle, -1);
}

// The panel: the share of a source castle steps 0, 1, 2, 0; a fourth peasant castle drops the
// first; in the second strategy phase a member's row does nothing.
TEST_F(SyutujinPlay, ThePanelSetsSharesCastlesAndGuard) {
    ASSERT_TRUE(Open());
    To_Member();
    int row = -1;
    // Picks the first member whose stationed field is not 1.
    for (int i = 0; i < siji_sagyou.busyo_kazu && row < 0; ++i) {
        const busho& b = busho_table[siji_sagyou.busyo_list[i]];
        if (b.stationed != 1)
            row = i;
    }
    ASSERT_GE(row, 0);
    kit::Click(kit::Row_Point(row));
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_PANEL);
    busho& b = busho_table[siji_sagyou.panel_general];
    int k = -1;
    // The first of source slots 1, 2, 3 and 5 that names a castle; slot 4 holds the guard, as the
    // tests above show.
    for (int s : {1, 2, 3, 5}) {
        if (k < 0 && b.troop_sources[s].castle != SIRO_NONE)
            k = s;
    }
    // When no such slot exists, the share part is skipped and only the second-phase check runs.
    if (k > 0) {
        const int16_t c = b.troop_sources[k].castle;
        // Each click on row k's share cell moves the castle's march mark through 1, 2, then 0.
        // After every click, the slot's soldiers must equal what Busyo_HeigenHeisuu_Get gives for
        // that slot, general and target.
        for (uint8_t want : {1, 2, 0}) {
            kit::Click(SYUTUJIN_WARIAI_X0 + 4, SYUTUJIN_WARIAI_Y0 + SYUTUJIN_GEN_PITCH * k + 4);
            Step();
            EXPECT_EQ(siro_table[c].march_mark, want);
            EXPECT_EQ(b.troop_sources[k].soldiers,
                      Busyo_HeigenHeisuu_Get(k, siji_sagyou.panel_general, siji_sagyou.attack_castle));
        }
        // At share 0 the slot gives no soldiers.
        EXPECT_EQ(b.troop_sources[k].soldiers, 0) << "share 0 gives nothing";
    }
    kit::Right_Click(300, 300);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    // With the second strategy flag set, a member's row opens no panel, and the prompt explains
    // why; the flag is cleared again so it does not leak into later tests.
    sys_joutai.second_strategy = 1;
    kit::Click(kit::Row_Point(row));
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    EXPECT_EQ(Prompt(), "セカンドインパルスのため、武将個人の出陣設定はできません");
    sys_joutai.second_strategy = 0;
}

// A fourth peasant castle drops the first and frees it; the guard's Yes marks the row whose road
// to the rally castle carries fewer soldiers; six sources at 60,000 say so in the prompt.
TEST_F(SyutujinPlay, PeasantCastlesGuardRoadAndTheLimit) {
    ASSERT_TRUE(Open());
    To_Member();
    kit::Click(kit::Row_Point(0));
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_PANEL);
    const int16_t g = siji_sagyou.panel_general;
    busho& b = busho_table[g];
    // Three castles of the house taken, a fourth offered.
    std::vector<int16_t> own;
    // The first four castles of the house, by castle index.
    for (int16_t c = 0; c < SIRO_MAX && own.size() < 4; ++c) {
        if (siro_table[c].house == kHouse)
            own.push_back(c);
    }
    ASSERT_EQ(own.size(), 4u);
    // Slots 1 to 3 are filled by hand with the first three castles at 100 soldiers, each marked as
    // lent with march mark 2.
    for (int k = 1; k <= 3; ++k) {
        b.troop_sources[k] = {own[k - 1], 100};
        siro_table[own[k - 1]].reinforcement_lent = 1;
        siro_table[own[k - 1]].march_mark = 2;
    }
    // The choice list is forced to the fourth castle and the step is set straight to NOUHEI, so
    // clicking row 0 offers that castle.
    siji_sagyou.castle_list[0] = own[3];
    siji_sagyou.castle_count = 1;
    siji_sagyou.castle_top = 0;
    siji_sagyou.siji_step = SYUTUJIN_STEP_NOUHEI;
    kit::Click(kit::Row_Point(0));
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_PANEL);
    // The slots shift up: 1 and 2 take the second and third castles, and 3 takes the new one.
    EXPECT_EQ(b.troop_sources[1].castle, own[1]);
    EXPECT_EQ(b.troop_sources[2].castle, own[2]);
    EXPECT_EQ(b.troop_sources[3].castle, own[3]);
    // The dropped first castle is released: no longer lent and unmarked.
    EXPECT_EQ(siro_table[own[0]].reinforcement_lent, 0);
    EXPECT_EQ(siro_table[own[0]].march_mark, 0);
    EXPECT_EQ(siro_table[own[3]].reinforcement_lent, 1);
    // A road from the target to the rally castle too narrow for the guard given.
    siro& target = siro_table[siji_sagyou.attack_castle];
    bool linked = false;
    // Every link from the target to the rally castle gets road_value 0; if there is no such link,
    // rinsetu[0] is overwritten with one.
    for (siro_rinsetu& l : target.rinsetu) {
        if (l.neighbour == siji_sagyou.rally_castle) {
            l.road_value = 0;
            linked = true;
        }
    }
    if (!linked)
        target.rinsetu[0] = {siji_sagyou.rally_castle, 0, 1, {}, 0, 0, 0};
    // A pool of 5000 and rank 3 make the slider's limit, 300, the binding bound.
    daimyouk_table[kHouse].keikaku.guard_pool = 5000;
    b.rank = 3;
    kit::Click(SYUTUJIN_HATAMOTO_BUTTON.left + 4, SYUTUJIN_HATAMOTO_BUTTON.top + 4);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_HATAMOTO);
    EXPECT_EQ(gamen_work.slider_max, 300u) << "level 3: at most 300";
    kit::Click(kit::kSliderEnd);
    Step();
    kit::Click(kit::kHai);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_PANEL);
    // The whole 300 moves to slot 4, leaving 4700 in the pool.
    EXPECT_EQ(b.troop_sources[4].soldiers, 300);
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.guard_pool, 4700u);
    // The guard's Yes marks the chosen row with 2.
    EXPECT_EQ(siji_sagyou.gyou_sentaku[siji_sagyou.chosen_row], 2);
    // Sources at 60,000.
    for (busho_troop_source& src : b.troop_sources)
        src.soldiers = 10000;
    b.troop_sources[1].castle = SIRO_NONE;
    b.troop_sources[2].castle = SIRO_NONE;
    b.troop_sources[3].castle = SIRO_NONE;
    b.troop_sources[5].castle = SIRO_NONE;
    EXPECT_EQ(Prompt(), "出陣設定をして下さい。出陣動員兵士数は、最大60000人です");
}

// The pictures of the steps, reached by the walk; the markers blink, so each picture is taken on
// a frame that shows its marker.
struct picture_case {
    // The golden picture's name, and a walk that returns whether the intended step was reached.
    const char* name;
    bool (*reach)(SyutujinPlay& t);
};

// One instance per entry of kPictures, each built on the same play fixture.
class SyutujinPicture : public SyutujinPlay, public ::testing::WithParamInterface<picture_case> {};

// Each entry's lambda captures nothing, so it converts to the plain function pointer the case
// holds.
const picture_case kPictures[] = {
    {"syutujin_step2",
     [](SyutujinPlay& t) {
         t.To_Syuuketu();
         return t.Marker_Frame();
     }},
    {"syutujin_step3",
     [](SyutujinPlay& t) {
         auto& p = t;
         p.To_Busyo();
         p.Mark_Two();
         return p.Marker_Frame();
     }},
    {"syutujin_step4",
     [](SyutujinPlay& t) {
         auto& p = t;
         p.To_Member();
         return p.Marker_Frame();
     }},
    {"syutujin_step5", [](SyutujinPlay& t) { return t.Panel(); }},
    {"syutujin_step8",
     [](SyutujinPlay& t) {
         auto& p = t;
         if (!p.Panel())
             return false;
         // Opens the guard step from the panel, then clicks at (600, 546); the picture is only
         // taken if the screen is still at the guard step.
         kit::Click(SYUTUJIN_HATAMOTO_BUTTON.left + 4, SYUTUJIN_HATAMOTO_BUTTON.top + 4);
         t.Next();
         kit::Click(600, 546);
         t.Next();
         return siji_sagyou.siji_step == SYUTUJIN_STEP_HATAMOTO;
     }},
    {"syutujin_step9",
     [](SyutujinPlay& t) {
         auto& p = t;
         p.To_Kougeki();
         // Puts the first target's owner under KANKEI_FUSEN, so clicking it lands on the warning
         // step.
         const int16_t c = siji_sagyou.castle_list[0];
         daimyouk_table[kHouse].kankei[siro_table[c].house].kind = KANKEI_FUSEN;
         const std::optional<kit::point> at = kit::Siro_Point(c);
         // Returns false if the kit cannot place that castle on screen.
         if (!at)
             return false;
         kit::Click(*at);
         t.Next();
         return siji_sagyou.siji_step == SYUTUJIN_STEP_KAKUNIN;
     }},
};

// Opens the command, walks to the case's step, and compares the back buffer with the golden
// picture of the same name.
TEST_P(SyutujinPicture, TheStepLooksAsItShould) {
    const picture_case& c = GetParam();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(c.reach(*this)) << c.name;
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), c.name));
}

// Each instance's test name is its case name.
INSTANTIATE_TEST_SUITE_P(Pictures, SyutujinPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<picture_case>& i) {
                             return std::string(i.param.name);
                         });

// The set-up a battle opens at step 3 with the battle's castle as target and rally castle: under
// marker 99 (the player's army for an ally's battle) and marker 100 (a siege's relief).
class SyutujinBattle : public SyutujinPlay {
protected:
    // The partner house whose battle the player's army joins.
    static constexpr int8_t kAlly = 2;
    int16_t castle = SIRO_NONE;
    // Records each seam call: the kind passed to kassen_gozumebutai_set, 99 for
    // siro_syutujinkouho_list and 100 for kassen_engunkouho_list.
    std::vector<int> seams;

    // Calls the screen's click handler directly, once with the button held and once released,
    // without a Step; button_held is left at -1 afterwards.
    void Press_Release(kit::point at) {
        mouse_joutai.x = static_cast<int16_t>(at.x);
        mouse_joutai.y = static_cast<int16_t>(at.y);
        siji_sentaku.button_held = 1;
        Senryaku_Gamen_Click();
        siji_sentaku.button_held = 0;
        Senryaku_Gamen_Click();
        siji_sentaku.button_held = -1;
    }
    // Sets up the state a battle hands over: the house's main castle as both target and rally
    // castle, the march command active at the general step with no marks, and the saved battle
    // state, sub-state and step waiting to be resumed.
    void Open_At(uint8_t marker) {
        ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
        castle = daimyouk_table[kHouse].main_castle;
        ASSERT_TRUE(Siro_Id_Valid(castle));
        Gunji_Calls_Reset();
        // Lambdas with no capture cannot reach this fixture's member, so a static pointer carries
        // the current test's seams vector to them.
        static std::vector<int>* log = nullptr;
        log = &seams;
        gunji_calls.kassen_gozumebutai_set = [](uint8_t kind) { log->push_back(kind); };
        gunji_calls.siro_syutujinkouho_list = [](int16_t) { log->push_back(99); };
        // Besides recording 100, rebuilds the general list around the attack castle, as the
        // candidate seam's caller expects a list.
        gunji_calls.kassen_engunkouho_list = [](uint8_t) {
            log->push_back(100);
            Siro_RinsetuBusyo_List(siji_sagyou.attack_castle);
        };
        sys_joutai.partner_house = kAlly;
        sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
        sys_joutai.slot_cursor = 0;
        gun_slot_table[kAlly].slot[0].target_castle = castle;
        kassen.kassen_siro = castle;
        kassen.mokuteki_siro = castle;
        kassen.jidou_kassen = KASSEN_KIND_YASEN;
        sys_joutai.strategy_resume = marker;
        sys_joutai.strategy_state = GAME_STATE_KASSEN_GUNSLOT;
        sys_joutai.strategy_sub_state = SUB_KASSEN_HAPPYOU;
        sys_joutai.strategy_step = 1;
        sys_joutai.game_state = GAME_STATE_SENRYAKU;
        sys_joutai.meirei_bangou = SENRYAKU_MEIREI_SYUTUJIN;
        siji_sentaku.dialog_open = 1;
        siji_sagyou.attack_castle = castle;
        siji_sagyou.rally_castle = castle;
        siji_sagyou.siji_step = SYUTUJIN_STEP_BUSYO;
        std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
        siji_sagyou.mark_count = 0;
        hai_iie_flag = 0;
        // Builds the general list around the battle's castle; the tests need at least two rows.
        Siro_RinsetuBusyo_List(castle);
        ASSERT_GE(siji_sagyou.busyo_kazu, 2);
    }
    // Marks only the first visible general able to lead, through direct press/release; returns an
    // empty list when none can.
    std::vector<int16_t> Mark_Leader() {
        std::vector<int16_t> m;
        for (int i = 0; i < siji_sagyou.busyo_kazu && i < SENRYAKU_LIST_ROWS && m.empty(); ++i) {
            if (Busyo_Soudaisyou_Check(siji_sagyou.busyo_list[i]) == 1) {
                Press_Release(kit::Row_Point(i));
                m.push_back(siji_sagyou.busyo_list[i]);
            }
        }
        return m;
    }
    // Restores the seams before the base teardown so later tests see the normal calls.
    void TearDown() override {
        Gunji_Calls_Reset();
        SyutujinPlay::TearDown();
    }
};

// Backing out of the defenders' set-up, with No or with the right button, puts the battle's
// question to the player again: the saved state, sub-state and step come back, the marker is
// cleared, and the houses and the battle record stay as they were.
TEST_F(SyutujinBattle, UnderMarker99TheStepBackAsksTheQuestionAgain) {
    // Runs twice, once backing out with No and once with the right button; Open_At rebuilds the
    // whole state on each pass.
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "the right button" : "No");
        Open_At(SENRYAKU_SAIKAI_KAKUNIN);
        const int8_t acting = sys_joutai.acting_house;
        // Takes a byte copy of the battle record so any change to it can be detected afterwards.
        std::array<unsigned char, sizeof kassen> battle{};
        std::memcpy(battle.data(), &kassen, sizeof kassen);
        if (right)
            Senryaku_Step_Back(siji_sagyou.siji_step);
        else
            Press_Release(kit::kIie);
        EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KASSEN_GUNSLOT);
        EXPECT_EQ(sys_joutai.sub_state, SUB_KASSEN_HAPPYOU);
        EXPECT_EQ(sys_joutai.meirei_bangou, 1);
        EXPECT_EQ(sys_joutai.strategy_resume, SENRYAKU_SAIKAI_NASI);
        EXPECT_EQ(sys_joutai.acting_house, acting);
        EXPECT_EQ(sys_joutai.partner_house, kAlly);
        std::array<unsigned char, sizeof kassen> now{};
        std::memcpy(now.data(), &kassen, sizeof kassen);
        EXPECT_TRUE(now == battle) << "the battle record changed";
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 0);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
    }
}

TEST_F(SyutujinBattle, UnderMarker99FilingWritesSlot64AndTheBattleGoesOn) {
    Open_At(SENRYAKU_SAIKAI_KAKUNIN);
    const std::vector<int16_t> m = Mark_Leader();
    ASSERT_EQ(m.size(), 1u);
    Press_Release(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    // Back from the members the battle's candidates come again through the seam.
    Press_Release(kit::kIie);
    EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_BUSYO);
    EXPECT_EQ(seams, std::vector<int>{99});
    Mark_Leader();
    Press_Release(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    Press_Release(kit::kHai);
    // Under this marker the army is filed in slot 64, not slot 0.
    const gun_slot& s = gun_slot_table[kHouse].slot[64];
    EXPECT_EQ(s.target_castle, castle);
    EXPECT_EQ(s.rally_castle, castle);
    ASSERT_EQ(s.member_count, 1);
    EXPECT_EQ(s.members[0], m[0]);
    // The battle's kind moves from YASEN to KOUJOUSEN, and the partner house becomes the acting
    // house.
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KASSEN_GUNSLOT);
    EXPECT_EQ(sys_joutai.meirei_bangou, 107);
    EXPECT_EQ(sys_joutai.acting_house, kAlly);
}

TEST_F(SyutujinBattle, UnderMarker100TheReliefTakesTheFieldOrTheSiegeResumes) {
    Open_At(SENRYAKU_SAIKAI_KIRIKAE);
    const std::vector<int16_t> m = Mark_Leader();
    Press_Release(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    Press_Release(kit::kIie);
    // Under marker 100, the step back at the member step calls the relief candidate seam instead.
    EXPECT_EQ(seams, std::vector<int>{100});
    Mark_Leader();
    Press_Release(kit::kHai);
    Press_Release(kit::kHai);
    // Filing then calls kassen_gozumebutai_set with kind 1 after the earlier 100.
    EXPECT_EQ(seams, (std::vector<int>{100, 1}));
    // The relief enters the battle as one unit on side 0, led by the marked general, and a switch
    // to resume the siege screen is queued.
    EXPECT_EQ(kassen.butai_kazu[0], 1);
    EXPECT_EQ(kassen.side[0].butai[0].busyo, m[0]);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_KOUJOUSEN_RESUME);
    // The step back at the general step asks for the siege again.
    gamen_kirikae.pending = 0;
    Open_At(SENRYAKU_SAIKAI_KIRIKAE);
    Press_Release(kit::kIie);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_KOUJOUSEN_RESUME);
}

// Played on: the end-of-phase button after the filing leads to the battle phase, where the march is
// launched and fought on the battle screen, the player signalling the retreat (a siege of his on
// the siege screen, the script answering), and on to the next turn's politics phase.
TEST_F(SyutujinPlay, TheFiledMarchIsLaunchedAndTheGameGoesOnToTheNextTurn) {
    ASSERT_TRUE(Open());
    To_Member();
    const int16_t target = siji_sagyou.attack_castle;
    const int8_t owner = siro_table[target].house;
    kit::Click(kit::kHai);
    Step();
    ASSERT_EQ(gun_slot_table[kHouse].slot[0].state, 1);
    // Counts turns on one line, six per year, so the next turn is exactly when + 1.
    const int when = sys.year * 6 + sys.turn;
    // The player's later turns end with the end-of-phase button; the battle announcements are
    // answered No.
    int8_t last_sub = -1;
    int8_t last_step = -1;
    bool politics = false;
    // Up to 20000 frames, stopping once the player acts in the politics phase.
    for (int i = 0; i < 20000 && !politics; ++i) {
        politics = Player_Acts() && sys_joutai.game_state == GAME_STATE_NAISEI;
        if (politics)
            break;
        if (Player_Acts() && siji_sentaku.dialog_open == 0)
            kit::Click(kit::kOwari);
        // Every frame, the kit's helpers answer any update question, battle announcement,
        // field-battle retreat or siege question that is showing.
        Update_Questions_Answer();
        Battle_Announcement_Answer(last_sub, last_step);
        Yasen_Script_Taikyaku();
        Koujousen_Script_Answer();
        Step();
    }
    ASSERT_TRUE(politics) << int(sys_joutai.game_state) << " " << int(sys_joutai.sub_state) << " "
                          << int(sys_joutai.meirei_bangou);
    EXPECT_EQ(sys.year * 6 + sys.turn, when + 1);
    // Once launched, the march's slot is unfiled again.
    EXPECT_EQ(gun_slot_table[kHouse].slot[0].state, 255);
    // The target castle's owner is the same as before the march.
    EXPECT_EQ(siro_table[target].house, owner);
}

}  // namespace
