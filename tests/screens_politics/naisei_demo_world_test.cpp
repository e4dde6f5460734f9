// The whole demo world through the politics dialog: each demo scenario, every house in play as the
// player's and acting house, every command its menus offer walked with the first row of every
// step (both units of the province-or-castle question where offered) to its confirmation, then
// stepped back with the right button until the dialog closes. Nothing is carried out, no internal
// error is reported, and under the sanitizers nothing reads or writes outside a table.
#include <gtest/gtest.h>

#include <string>

#include "commands/jinji.h"
#include "commands/keisyou.h"
#include "commands/naisei_rules.h"
#include "core/debug_hook.h"
#include "core/naisei_gamen_joutai.h"
#include "data/query_list.h"
#include "naisei_fixture.h"
#include "naisei_walk.h"
#include "screens_politics/naisei_taisyou.h"
#include "screens_politics/naisei_tenpu.h"
#include "support/demo_dir.h"

namespace {

class NaiseiDemoWorld : public NaiseiKitTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        NaiseiKitTest::SetUp();
        if (!Naisei_DemoScenario_Load(GetParam()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
    }
};

TEST_P(NaiseiDemoWorld, EveryOfferedCommandToItsConfirmationAndBack) {
    int walked = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        Fixture_Act_As(static_cast<int8_t>(h));
        for (int n : Offered()) {
            for (bool kuni_unit : {true, false}) {
                SCOPED_TRACE("house " + std::to_string(h) + " command " + std::to_string(n) +
                             (kuni_unit ? "" : " by the castle"));
                const unsigned hooks = Debug_Hook_Count();
                Open(n);
                ASSERT_TRUE(Open_Dialog());
                bool other_unit = false;
                for (int i = 0; i < 20 && Open_Dialog() && !At_Kakunin(n); ++i) {
                    if (siji_sagyou.siji_step == 11)
                        other_unit = Naisei_KotaeRule_Get() == NAISEI_KOTAE_RYOUHOU;
                    Walk_Once(n, kuni_unit);
                    Frame();
                }
                EXPECT_TRUE(Open_Dialog() && At_Kakunin(n)) << "step " << Step();
                for (int i = 0; i < 30 && Open_Dialog(); ++i) {
                    Right();
                    Frame();
                }
                EXPECT_FALSE(Open_Dialog());
                const std::vector<std::string> calls = Calls();
                EXPECT_EQ(Count(calls, "naisei_jikkou") + Count(calls, "jinji_jikkou") +
                              Count(calls, "keisyou_exec"),
                          0);
                EXPECT_EQ(Debug_Hook_Count(), hooks);
                ++walked;
                // The castle unit is walked where the question offers both.
                if (!other_unit)
                    break;
            }
        }
    }
    EXPECT_GT(walked, 100);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, NaiseiDemoWorld, ::testing::Values(1, 2, 3));

}  // namespace
