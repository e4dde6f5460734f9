// Each politics command on the first demo scenario, for the first house its menus offer it to,
// walked with the first row of every step (both units of the province-or-castle question where
// offered): left again from its confirmation with the right button, every table a game keeps
// stands as before; carried out with Yes and its result waited out, the tables are those of its
// executor called directly on the tables as they stood before the confirming press (the turn reset
// after it in both), and the CP and money paid are the confirmation's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "cmdscreen/gamen_sentaku.h"
#include "commands/jinji.h"
#include "commands/jinji_tenpu.h"
#include "commands/keisyou.h"
#include "commands/naisei_jikkou.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/naisei_kekka.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro_mark.h"
#include "core/table_registry.h"
#include "data/query_list.h"
#include "naisei_fixture.h"
#include "naisei_walk.h"
#include "platform/random.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_taisyou.h"
#include "screens_politics/naisei_tenpu.h"
#include "support/demo_dir.h"

namespace {

using tables = std::vector<std::vector<uint8_t>>;

tables Tables_Take() {
    tables out;
    for (const TableEntry& e : Table_Registry()) {
        const auto* p = static_cast<const uint8_t*>(e.data);
        out.emplace_back(p, p + e.bytes);
    }
    return out;
}

void Tables_Put(const tables& t) {
    size_t i = 0;
    for (const TableEntry& e : Table_Registry())
        std::memcpy(e.data, t[i++].data(), e.bytes);
}

// The command screen's own work records: where its menus, lists and presses stand.
bool Screen_Record(const TableEntry& e) {
    for (const void* p : {static_cast<const void*>(&gamen_work), static_cast<const void*>(&siji_sentaku),
                          static_cast<const void*>(&siji_sagyou), static_cast<const void*>(&siro_mark)}) {
        if (e.data == p)
            return true;
    }
    return false;
}

// The tables a game keeps (its scenario's and its save's, but the command screen's own work
// records) that differ: their names and the first byte that differs.
std::string Kept_Differences(const tables& a, const tables& b) {
    std::string out;
    size_t i = 0;
    for (const TableEntry& e : Table_Registry()) {
        if ((e.flags & (kTableScenario | kTableSaved)) != 0 && !Screen_Record(e) && a[i] != b[i]) {
            size_t k = 0;
            while (a[i][k] == b[i][k])
                ++k;
            out += std::string(out.empty() ? "" : ", ") + e.name + "+" + std::to_string(k);
        }
        ++i;
    }
    return out;
}

struct path_case {
    int n;
    bool kuni_unit;
};

std::string Case_Name(const ::testing::TestParamInfo<path_case>& info) {
    return "Command" + std::to_string(info.param.n) + (info.param.kuni_unit ? "" : "ByTheCastle");
}

std::vector<path_case> Cases() {
    std::vector<path_case> out;
    for (int n = NAISEI_MEIREI_FIRST; n <= NAISEI_MEIREI_LAST; ++n) {
        out.push_back({n, true});
        if (n == 2 || n == 3 || n == 6 || n == 7 || n == 8)
            out.push_back({n, false});
    }
    return out;
}

bool Executor_Call(const std::string& c) {
    return c == "naisei_jikkou" || c == "jinji_jikkou" || c == "keisyou_exec";
}

// The executor of the command's family as the dialog calls it.
void Executor_Direct(int n) {
    if (n <= NAISEI_DOMESTIC_LAST) {
        Naisei_Jikkou();
    } else if (n <= NAISEI_JINJI_LAST) {
        if (n == 13)
            Jinji_Taisyou_Hyouka(TENPU_REQ_ZENBU);
        Jinji_Jikkou();
    } else {
        Keisyou_Exec();
    }
}

class NaiseiDemoPath : public NaiseiKitTest, public ::testing::WithParamInterface<path_case> {
protected:
    void SetUp() override {
        NaiseiKitTest::SetUp();
        if (!Naisei_DemoScenario_Load(1))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
    }
    // The first house in play offered the command, acting as the player's.
    int8_t House_Offered(int n) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
                continue;
            Fixture_Act_As(static_cast<int8_t>(h));
            for (int m : Offered()) {
                if (m == n)
                    return static_cast<int8_t>(h);
            }
        }
        return -1;
    }
    // Opens the command and walks it to its confirmation; false when the unit asked for is not
    // offered.
    bool To_Kakunin(int n, bool kuni_unit) {
        Open(n);
        bool both = false;
        for (int i = 0; i < 20 && Open_Dialog() && !At_Kakunin(n); ++i) {
            if (Step() == NAISEI_STEP_KUNISIRO)
                both = Naisei_KotaeRule_Get() == NAISEI_KOTAE_RYOUHOU;
            Walk_Once(n, kuni_unit);
            Frame();
        }
        EXPECT_TRUE(Open_Dialog() && At_Kakunin(n)) << "step " << Step();
        return kuni_unit || both;
    }
};

TEST_P(NaiseiDemoPath, CancelledChangesNothingAndCarriedOutDoesWhatItsExecutorDoes) {
    const path_case c = GetParam();
    const int8_t house = House_Offered(c.n);
    ASSERT_GE(house, 0) << "no house is offered command " << c.n;
    plat::rand_seed(4321);
    Calls();

    // Left again from the confirmation.
    Gamen_Sentaku_Init();
    const tables before = Tables_Take();
    if (!To_Kakunin(c.n, c.kuni_unit))
        GTEST_SKIP() << "the castle unit is not offered";
    for (int i = 0; i < 30 && Open_Dialog(); ++i) {
        Right();
        Frame();
    }
    ASSERT_FALSE(Open_Dialog());
    EXPECT_EQ(Kept_Differences(before, Tables_Take()), "");

    // Carried out.
    Fixture_Act_As(house);
    ASSERT_TRUE(To_Kakunin(c.n, c.kuni_unit));
    if (c.n == 13) {
        // The first castle still free joins the new fief.
        Click({600, 132});
        Frame();
        Click({520, 332});
        Frame();
        ASSERT_EQ(Tenpu_Flag(TENPU_FLAG_KETTEI), 1);
    }
    Calls();
    const tables snapshot = Tables_Take();
    const uint32_t seed = plat::rand_state();
    const int cp_line = c.n == 17 ? siji_sagyou.value_word : siji_sagyou.cp_cost;
    const int cp_before = daimyouk_table[house].keikaku.command_points;
    const int money_line = static_cast<int>(gamen_work.slider_amount);
    const int money_before = daimyouk_table[house].money;
    int executed = 0;
    for (int i = 0; i < 4 && Open_Dialog() && executed == 0; ++i) {
        Click(kYes);
        Frame();
        for (const std::string& call : Calls())
            executed += Executor_Call(call) ? 1 : 0;
    }
    // The result stands its time (加増 pays when it ends).
    for (int i = 0; i < 1000 && Open_Dialog(); ++i) {
        Frame();
        for (const std::string& call : Calls())
            executed += Executor_Call(call) ? 1 : 0;
    }
    ASSERT_FALSE(Open_Dialog()) << "step " << Step() << " pass " << Pass() << " executed " << executed;
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(cp_before - daimyouk_table[house].keikaku.command_points, cp_line);
    // The levies' income comes in besides.
    const int income = c.n == 7 || c.n == 8 ? naisei_kekka.income : 0;
    EXPECT_EQ(money_before + income - daimyouk_table[house].money, money_line);
    const tables through_dialog = Tables_Take();
    EXPECT_NE(Kept_Differences(snapshot, through_dialog), "");

    Tables_Put(snapshot);
    plat::rand_set_state(seed);
    Executor_Direct(c.n);
    Gamen_Sentaku_Init();
    EXPECT_EQ(Kept_Differences(through_dialog, Tables_Take()), "");
}

INSTANTIATE_TEST_SUITE_P(Commands, NaiseiDemoPath, ::testing::ValuesIn(Cases()), Case_Name);

}  // namespace
