// The command paths of the armaments and information screens on scenario 1 of the demo world, as a
// player walks them with the first candidate of every step: a dialog left with No and the right
// button, and an information screen browsed and left, change no table of the scenario; Yes changes
// the tables as the executor called directly on the same tables does.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen_rules/gunbi_jikkou.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/table_registry.h"
#include "screens_military/gunbi_gamen.h"
#include "support/dialog_kit.h"

namespace {

constexpr int8_t kHouse = 19;
constexpr uint32_t kSeed = 7;
// The unrest cache a province list may fill: the records of 出陣 900 to 964.
constexpr int kFuonFirst = 900;
constexpr int kFuonEnd = 965;

struct path_case {
    const char* name;
    int group;
    int item;
};
const path_case kPaths[] = {
    {"bosyuu", 0, 0},      {"teppou", 0, 1},    {"gunsen", 0, 2},    {"ataka", 0, 3},  {"tekkou", 0, 4},
    {"tyuuryuu", 0, 5},    {"kaijo", 0, 6},     {"tikujou", 1, 0},   {"husin", 1, 1},  {"hyourou", 1, 2},
    {"haijou", 1, 3},      {"hakai", 2, 0},     {"gensyou", 2, 1},   {"konran", 2, 2}, {"naiou", 2, 3},
    {"naiou_yotei", 2, 4}, {"samurai", 2, 5},   {"jousyu", 2, 6},    {"huon", 2, 7},   {"jouhou_91", 3, 0},
    {"jouhou_92", 3, 1},   {"jouhou_93", 3, 2}, {"jouhou_94", 3, 3},
};

// The scenario's tables that differ between two copies, leaving out the unrest cache and the two
// writes the group list keeps (a leaderless group of state 3 or 4 written state 5, a group of
// kokudaka 0 written 1 by the descending sort).
std::vector<std::string> Scenario_Diff(const kit::snapshot& a, const kit::snapshot& b) {
    std::vector<std::string> out;
    size_t i = 0;
    for (const TableEntry& e : Table_Registry()) {
        const size_t n = i++;
        if ((e.flags & kTableScenario) == 0 || n >= a.tables.size() || n >= b.tables.size())
            continue;
        std::vector<uint8_t> x = a.tables[n];
        std::vector<uint8_t> y = b.tables[n];
        if (e.data == syutujin_table) {
            const size_t r = sizeof(syutujin);
            std::memcpy(y.data() + r * kFuonFirst, x.data() + r * kFuonFirst, r * (kFuonEnd - kFuonFirst));
        }
        if (e.data == bushog_table) {
            for (int g = 0; g < BUSHOG_MAX; ++g) {
                bushog before;
                bushog after;
                std::memcpy(&before, x.data() + sizeof(bushog) * g, sizeof(bushog));
                std::memcpy(&after, y.data() + sizeof(bushog) * g, sizeof(bushog));
                if ((before.state == BUSHOG_TOZAMA || before.state == BUSHOG_GOUZOKU) &&
                    after.state == ITIRAN_BUSHOG_SYUDOU_NASI)
                    after.state = before.state;
                if (before.money == 0 && after.money == ITIRAN_BUSHOG_KOKUDAKA_SAITEI)
                    after.money = 0;
                std::memcpy(y.data() + sizeof(bushog) * g, &after, sizeof(bushog));
            }
        }
        if (x != y)
            out.emplace_back(e.name);
    }
    return out;
}

class GunbiPath : public DialogKitTest, public ::testing::WithParamInterface<path_case> {
protected:
    void Close() {
        for (int i = 0; i < 16 && (siji_sentaku.dialog_open == 1 || siji_sentaku.open_menu != -1); ++i) {
            kit::Right_Click(300, 300);
            Step();
        }
    }
    // The command walked with the first candidate of every step until Yes would run it; false when
    // it cannot get there.
    bool To_Confirmation() {
        for (int i = 0; i < 80 && siji_sentaku.dialog_open == 1; ++i) {
            const int8_t step = siji_sagyou.siji_step;
            if (step == 3 || (step == 4 && gamen_work.slider_amount != 0))
                return true;
            const std::optional<kit::input> in = kit::Gunbi_Next_Input();
            if (!in || (in->at.x == kit::kIie.x && in->at.y == kit::kIie.y))
                return false;
            kit::Click(in->at);
            Step();
        }
        return false;
    }
};

TEST_P(GunbiPath, LeavingChangesNoTableOfTheScenario) {
    const path_case& c = GetParam();
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_GUNBI));
    Step();
    const kit::snapshot before = kit::Snapshot_Take();
    ASSERT_TRUE(Command_Open(c.group, c.item)) << c.name;
    Step();
    if (c.group == 3) {
        kit::Click(kit::Row_Point(0));
        Step();
        if (siji_sagyou.siji_step == 2) {
            kit::Click(300, 300);
            Step();
        }
        kit::Click(500, 107);
        Step();
    } else {
        EXPECT_TRUE(To_Confirmation()) << c.name;
        // No first, then the right button.
        kit::Click(kit::kIie);
        Step();
    }
    Close();
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(Scenario_Diff(before, kit::Snapshot_Take()), std::vector<std::string>{}) << c.name;
}

// Yes on the click path and the executor called directly on the tables and random state of just
// before the press leave the scenario's tables alike.
TEST_P(GunbiPath, YesDoesWhatTheExecutorDoes) {
    const path_case& c = GetParam();
    if (c.group == 3)
        return;
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_GUNBI));
    Step();
    ASSERT_TRUE(Command_Open(c.group, c.item)) << c.name;
    Step();
    ASSERT_TRUE(To_Confirmation()) << c.name;
    const gunbi_meirei_row* row = Gunbi_Meirei_Get(sys_joutai.meirei_bangou);
    ASSERT_NE(row, nullptr);
    const kit::snapshot at = kit::Snapshot_Take();
    const int32_t money = daimyouk_table[kHouse].money;
    const int cp = daimyouk_table[kHouse].keikaku.command_points;
    kit::Click(kit::kHai);
    const kit::snapshot clicked = kit::Snapshot_Take();
    EXPECT_GE(siji_sagyou.siji_step, 20) << c.name;
    EXPECT_NE(Scenario_Diff(at, clicked), std::vector<std::string>{}) << c.name << ": Yes changed nothing";
    // The money and CP the house paid are at most the costs the confirmation showed (the executors
    // cut an amount the house cannot pay; a hand-out that goes on pays its CP at its end).
    const int32_t paid = money - daimyouk_table[kHouse].money;
    const int cp_paid = cp - daimyouk_table[kHouse].keikaku.command_points;
    kit::Snapshot_Put(at);
    ASSERT_EQ(daimyouk_table[kHouse].money, money);
    EXPECT_LE(paid, siji_kouho.money_cost > 0 ? siji_kouho.money_cost : paid) << c.name;
    EXPECT_LE(cp_paid, static_cast<int>(siji_kouho.cp_cost)) << c.name;
    Gunbi_Kekka_Kousin(Gunbi_Command_Jikkou(row->jikkou));
    EXPECT_EQ(Scenario_Diff(clicked, kit::Snapshot_Take()), std::vector<std::string>{}) << c.name;
    Step();
    Close();
}

INSTANTIATE_TEST_SUITE_P(Paths, GunbiPath, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<path_case>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
