// 援軍要請, the answer to an ally's request and 順番組替 played on scenario 1 of the demo world by
// house 8 in the first strategy phase of a new game, through the dialog test kit: the steps as the
// player clicks them, the pictures of the steps, and the command paths through the headless driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cmdscreen/siji_waku.h"
#include "cmdscreen_rules/gun_slot_sousa.h"
#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/senryaku_engun.h"
#include "commands/sikou_engun.h"
#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/gamen_flag.h"
#include "core/gazou_ryouiki.h"
#include "core/gun_slot.h"
#include "core/senryaku_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "core/teban_junban.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "screens_military/senryaku_gamen.h"
#include "senryaku_input.h"
#include "support/command_path.h"
#include "support/dialog_kit.h"
#include "support/golden.h"

namespace {

using senryaku_input::Has;

constexpr int8_t kHouse = 8;
constexpr uint32_t kSeed = 11;
constexpr int kGroup = 0;
constexpr int kEngunIrai = 0;
constexpr int kJunban = 2;

std::string Prompt() {
    const std::vector<std::string> lines = kit::Lines(kit::Texts([] { Senryaku_Phase_Frame(); }));
    return lines.empty() ? std::string() : lines.front();
}

class SenryakuPlay : public DialogKitTest {
protected:
    bool Open(int item, int8_t meirei) {
        if (!Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU))
            return false;
        Step();
        if (!Command_Open(kGroup, item))
            return false;
        Step();
        return sys_joutai.meirei_bangou == meirei;
    }
    void Click(std::optional<kit::point> p) {
        ASSERT_TRUE(p.has_value());
        kit::Click(*p);
        Step();
    }
    // Two armies of the house filed as the march's Yes files them: the first two commanders of the
    // phase, each alone, against the first two targets of the first target province.
    static bool File_Two() {
        if (senryaku_kouho.commander_count < 2)
            return false;
        Senryaku_KougekiKuni_Make();
        if (siji_sagyou.province_count == 0)
            return false;
        Senryaku_KougekiSiro_Make(siji_sagyou.province_list[0]);
        if (siji_sagyou.castle_count == 0)
            return false;
        const int16_t target[2] = {siji_sagyou.castle_list[0],
                                   siji_sagyou.castle_list[std::min<int>(1, siji_sagyou.castle_count - 1)]};
        const int16_t rally = daimyouk_table[kHouse].main_castle;
        for (int i = 0; i < 2; ++i) {
            const int16_t g = senryaku_kouho.commanders[i];
            siji_sagyou.attack_castle = target[i];
            siji_sagyou.rally_castle = rally;
            Busyo_Heigen_Init(g);
            Busyo_SyutujinHeisuu_Keisan(g);
            if (Gun_Slot_Syutujin_Kiroku(target[i], rally, &g, 1) != i)
                return false;
        }
        return true;
    }
};

// ---- 援軍要請 ----

TEST_F(SenryakuPlay, RequestAsksTheMarkedHouse) {
    ASSERT_TRUE(Open(kEngunIrai, SENRYAKU_MEIREI_ENGUN_IRAI));
    EXPECT_EQ(Prompt(), "援軍を要請する大名家の本城のある国を選択してください");
    ASSERT_GT(siji_sagyou.province_count, 0);
    Click(kit::Kuni_Point(siji_sagyou.province_list[0]));
    ASSERT_EQ(siji_sagyou.siji_step, 3);
    ASSERT_GT(siji_sagyou.busyo_kazu, 0);
    EXPECT_EQ(Prompt(), "援軍を要請する大名家を選択してください");
    // The castle marks shade the castles of the province shown, not of one shown before.
    EXPECT_EQ(gamen_flag.kuni, static_cast<uint8_t>(siji_sagyou.province_list[0]));
    // Yes does nothing while no house is marked.
    Click(kit::kHai);
    EXPECT_EQ(siji_sagyou.siji_step, 3);
    Click(kit::Row_Point(0));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 1);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "senryaku_engun_irai"));
    const int8_t asked = static_cast<int8_t>(siji_sagyou.busyo_list[0]);
    const kit::snapshot before = kit::Snapshot_Take();
    kit::Click(kit::kHai);
    const int8_t step = siji_sagyou.siji_step;
    ASSERT_TRUE(step == 20 || step == 21);
    EXPECT_EQ(sys_joutai.partner_house, asked);
    // The request did what the rule does on the same tables and random state.
    const kit::snapshot clicked = kit::Snapshot_Take();
    kit::Snapshot_Put(before);
    Senryaku_EngunIrai_Exec(kHouse, asked);
    // Beyond the pointer and the confirm flag of the screen.
    std::vector<std::string> diff = kit::Snapshot_Diff(clicked, kit::Snapshot_Take());
    std::erase_if(diff, [](const std::string& t) { return t == "mouse_joutai" || t == "hai_iie_flag"; });
    EXPECT_EQ(diff, std::vector<std::string>{});
    Step();
    EXPECT_EQ(sys_joutai.meirei_bangou, SENRYAKU_MEIREI_ENGUN_IRAI);
    plat::headless::advance_ms(2001);
    Step();
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(sys_joutai.partner_house, -1);
}

// The scenario's tables that differ between two copies.
std::vector<std::string> Scenario_Diff(const kit::snapshot& a, const kit::snapshot& b) {
    std::vector<std::string> out;
    size_t i = 0;
    for (const TableEntry& e : Table_Registry()) {
        const size_t n = i++;
        if ((e.flags & kTableScenario) != 0 && n < a.tables.size() && n < b.tables.size() &&
            a.tables[n] != b.tables[n])
            out.emplace_back(e.name);
    }
    return out;
}

// Left with No from the house list and with the right button from the province step, the request
// changes no table of the scenario.
TEST_F(SenryakuPlay, RequestLeftChangesNothing) {
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
    Step();
    const kit::snapshot before = kit::Snapshot_Take();
    ASSERT_TRUE(Command_Open(kGroup, kEngunIrai));
    Step();
    Click(kit::Kuni_Point(siji_sagyou.province_list[0]));
    Click(kit::Row_Point(0));
    ASSERT_EQ(siji_sagyou.siji_step, 3);
    Click(kit::kIie);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, SENRYAKU_MEIREI_ENGUN_IRAI);
    kit::Right_Click(300, 300);
    Step();
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(Scenario_Diff(before, kit::Snapshot_Take()), std::vector<std::string>{});
}

// ---- The answer ----

// An ally of the house that asks it for help in its strategy turn, its friendliest candidate the
// player's house: its target the first castle of a stronger house from which the player's house
// could send two generals. With `nobody`, those generals are committed elsewhere before it asks.
int8_t Irai_Open(bool nobody = false) {
    std::vector<int8_t> allies;
    for (int8_t h = 0; h < DAIMYOUK_JISYA; ++h) {
        const int8_t kind = daimyouk_table[h].kankei[kHouse].kind;
        if (h != kHouse && daimyouk_table[h].extinct == 0 && kind >= KANKEI_DOUMEI && kind <= KANKEI_SYUSUJI)
            allies.push_back(h);
    }
    for (int8_t requester : allies) {
        daimyouk& r = daimyouk_table[requester];
        r.keikaku.command_points = 10;
        r.keikaku.friendship_mode = 1;
        r.kankei[kHouse].friendship = 999;
        const uint32_t strength = Daimyouk_Siro_Senryoku(requester);
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            const int8_t owner = siro_table[c].house;
            if (owner < 0 || owner >= DAIMYOUK_JISYA || owner == requester || owner == kHouse ||
                Daimyouk_Siro_Senryoku(owner) <= strength)
                continue;
            r.keikaku.target_castles[0] = c;
            Engun_PlayerKouho_Make(kHouse, requester);
            if (siji_sagyou.busyo_kazu < 2)
                continue;
            if (nobody) {
                for (int i = 0; i < siji_sagyou.busyo_kazu; ++i)
                    busho_table[siji_sagyou.busyo_list[i]].engaged = 1;
            }
            sys_joutai.acting_house = requester;
            siji_sentaku.meirei_bangou_jikkou = -1;
            Sikou_Engun_Irai(requester);
            if (sys_joutai.meirei_bangou == SENRYAKU_MEIREI_ENGUN_KAITOU)
                return requester;
            sys_joutai.acting_house = kHouse;
        }
    }
    return -1;
}

TEST_F(SenryakuPlay, AnswerSendsTheMarkedGenerals) {
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
    Step();
    const int8_t requester = Irai_Open();
    ASSERT_GE(requester, 0);
    Step();
    ASSERT_TRUE(siji_sagyou.siji_step == 10 || siji_sagyou.siji_step == 11)
        << "the case needs generals to send";
    ASSERT_GE(siji_sagyou.busyo_kazu, 2);
    Click(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, 0);
    EXPECT_EQ(Prompt(), "援軍に送る武将を選択して下さい");
    // The rows are hit where they are drawn.
    Click(kit::point{600, 308 + 19 * 1 + 9});
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 1);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "senryaku_engun_kaitou"));
    const int16_t sent = siji_sagyou.busyo_list[1];
    // The answer hands the turn back at once (the next frame goes on with the requester's turn).
    kit::Click(kit::kHai);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(sys_joutai.acting_house, requester);
    EXPECT_EQ(sys_joutai.computer_turn, 1);
    EXPECT_EQ(sys_joutai.turn_hold, 0);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 12);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(engun_haken[requester].count, 1);
    EXPECT_EQ(engun_haken[requester].generals[0], sent);
}

// The player's house has done its turn of the phase: a request now comes in a later house's turn.
void Jike_Done() {
    for (teban_pair& p : teban_junban) {
        if (p.house == kHouse)
            p.done = 1;
    }
}

std::vector<std::string> Bar() {
    return kit::Blits([] { Siji_SitaPanel_Draw(); });
}

const std::string kPairCover = "blit surface0 62,572,124,600 -> back 738,572";
const std::string kIieHidden = "blit surface0 92,573,122,600 -> back 768,573";

// After the player's own turn the buttons of the request still answer it, so they are not covered,
// and are not after a step back from the list either.
// The answer's header (y 282) and eight rows of 19 px (from y 308) stand on the panel's row bands,
// and the panel begins at them: no row band lies above the one under the header.
TEST_F(SenryakuPlay, TheAnswersPanelBeginsAtItsList) {
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
    Step();
    ASSERT_GE(Irai_Open(), 0);
    Step();
    Click(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, 0);
    const gazou_rect band = Gazou_Ryouiki(RYOUIKI_KIT_WAKU_ROW);
    const std::string source = " " + std::to_string(band.left) + "," + std::to_string(band.top) + "," +
                               std::to_string(band.right) + "," + std::to_string(band.bottom) + " -> ";
    std::vector<int> tops;
    for (const std::string& b : kit::Blits([] { Senryaku_Phase_Frame(); })) {
        const size_t at = b.find(source);
        if (at == std::string::npos)
            continue;
        const std::string dest = b.substr(b.find(' ', at + source.size()) + 1);
        tops.push_back(std::stoi(dest.substr(dest.find(',') + 1)));
    }
    ASSERT_FALSE(tops.empty());
    const int height = band.bottom - band.top;
    const auto covered = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y) {
            if (std::none_of(tops.begin(), tops.end(), [&](int t) { return y >= t && y < t + height; }))
                return false;
        }
        return true;
    };
    constexpr int kHeaderY = 282;
    constexpr int kFontHeight = 12;
    EXPECT_GT(*std::min_element(tops.begin(), tops.end()), kHeaderY - height);
    EXPECT_TRUE(covered(kHeaderY, kHeaderY + kFontHeight));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(covered(308 + 19 * i, 308 + 19 * i + kFontHeight)) << "row " << i;
}

TEST_F(SenryakuPlay, TheRequestsButtonsStandUncoveredAfterThePlayersTurn) {
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
    Step();
    Jike_Done();
    ASSERT_GE(Irai_Open(), 0);
    Step();
    const int8_t asked = siji_sagyou.siji_step;
    ASSERT_TRUE(asked == 10 || asked == 11);
    EXPECT_FALSE(Has(Bar(), kPairCover));
    Click(kit::kHai);
    ASSERT_EQ(siji_sagyou.siji_step, 0);
    kit::Right_Click(300, 300);
    Step();
    EXPECT_EQ(siji_sagyou.siji_step, asked);
    EXPECT_FALSE(Has(Bar(), kPairCover));
}

// With no general to send, the request is a notice: its Yes uncovered and its No hidden, it ends at
// a click anywhere, or by itself after 2000 ms, and hands the turn back to the asking house.
TEST_F(SenryakuPlay, TheNoticeThatNoGeneralCanGoEndsOnAClickOrItsTime) {
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
    Step();
    Jike_Done();
    const kit::snapshot before = kit::Snapshot_Take();
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "a click on the map" : "its time");
        kit::Snapshot_Put(before);
        const int8_t requester = Irai_Open(true);
        ASSERT_GE(requester, 0);
        ASSERT_EQ(siji_sagyou.siji_step, 12);
        Step();
        const std::string line = Prompt();
        EXPECT_NE(line.find("家から援軍の要請が参りましたが、援軍可能な武将がいませんでした"),
                  std::string::npos);
        const std::vector<std::string> drawn = kit::Blits([] { Sys_Scene_Frame(); });
        EXPECT_FALSE(Has(drawn, kPairCover));
        EXPECT_TRUE(Has(drawn, kIieHidden));
        if (click) {
            kit::Click(300, 300);
        } else {
            plat::headless::advance_ms(1900);
            Step();
            ASSERT_EQ(sys_joutai.meirei_bangou, SENRYAKU_MEIREI_ENGUN_KAITOU);
            plat::headless::advance_ms(200);
            Step();
        }
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
        EXPECT_EQ(sys_joutai.turn_hold, 0);
        EXPECT_EQ(hai_iie_flag, 0);
    }
}

// ---- 順番組替 ----

TEST_F(SenryakuPlay, OrderSwapsTwoFiledArmies) {
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
    Step();
    ASSERT_TRUE(File_Two());
    ASSERT_TRUE(Command_Open(kGroup, kJunban));
    Step();
    ASSERT_EQ(sys_joutai.meirei_bangou, SENRYAKU_MEIREI_JUNBAN);
    EXPECT_EQ(siji_sagyou.province_count, 2);
    EXPECT_EQ(Prompt(), "どの軍と、どの軍の順番を組み替えますか？");
    Click(kit::Row_Point(1));
    Click(kit::Row_Point(0));
    ASSERT_EQ(siji_sagyou.siji_step, 5);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "senryaku_junban"));
    const gun_slot first = gun_slot_table[kHouse].slot[0];
    const gun_slot second = gun_slot_table[kHouse].slot[1];
    const int32_t money = daimyouk_table[kHouse].money;
    const uint8_t cp = daimyouk_table[kHouse].keikaku.command_points;
    Click(kit::kHai);
    EXPECT_EQ(gun_slot_table[kHouse].slot[0].target_castle, second.target_castle);
    EXPECT_EQ(gun_slot_table[kHouse].slot[1].target_castle, first.target_castle);
    EXPECT_EQ(daimyouk_table[kHouse].money, money);
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.command_points, cp);
    EXPECT_EQ(sys_joutai.meirei_bangou, SENRYAKU_MEIREI_JUNBAN);
    kit::Right_Click(300, 300);
    Step();
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

}  // namespace

namespace {

// 援軍要請 walked through the headless driver's loop from a new game (the first province, the first
// house, Yes), and its events file replayed through the driver's program with the same trace.
TEST(SenryakuReplay, RequestReplaysThroughTheDriver) {
    const path::command command{"engun_irai", 1, kHouse, kSeed, GAME_STATE_SENRYAKU, kGroup, kEngunIrai};
    const auto next = []() -> std::optional<kit::input> {
        if (sys_joutai.meirei_bangou != SENRYAKU_MEIREI_ENGUN_IRAI || siji_sagyou.siji_step >= 20)
            return std::nullopt;
        if (siji_sagyou.siji_step == 0) {
            const std::optional<kit::point> p =
                siji_sagyou.province_count > 0 ? kit::Kuni_Point(siji_sagyou.province_list[0]) : std::nullopt;
            return kit::input{false, p.value_or(kit::point{-1, -1})};
        }
        if (siji_sagyou.busyo_kazu == 0)
            return kit::input{false, {-1, -1}};
        return kit::input{false, siji_sagyou.gyou_sentaku[0] == 1 ? kit::kHai : kit::Row_Point(0)};
    };
    path::Walk_And_Replay(command, {next, [] { return siji_sagyou.siji_step >= 20; }}, "senryaku");
}

}  // namespace
