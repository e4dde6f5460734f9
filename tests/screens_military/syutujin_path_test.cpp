// 出陣 walked through the headless driver's loop from a new game of scenario 1 (house 8, the first
// strategy phase): a target that asks no warning, the first rally castle, a leader and one more
// general, one visit of the first member's panel setting a share and the house guard, and the
// filing; the events file replayed through the driver's program with the same trace. Two marches
// filed one after the other and their order swapped with 順番組替, replayed the same way. And the
// set-up left with the right button from its last step changes nothing but what it keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "screens_military/syutujin_gamen.h"
#include "support/command_path.h"
#include "support/dialog_kit.h"

namespace {

constexpr int8_t kHouse = 8;
constexpr uint32_t kSeed = 11;

// The walker's memory across the steps.
struct syutujin_walk {
    int kuni = 0;   // the province row tried
    int siro = 0;   // the target row tried in it
    int backs = 0;  // right clicks left to get back to the provinces
    bool share = false;
    bool guard = false;
    bool panel = false;
    bool filed = false;
};

kit::input At(int x, int y) {
    return kit::input{false, {x, y}};
}

std::optional<kit::input> Next(syutujin_walk& w) {
    if (sys_joutai.meirei_bangou != 12 || siji_sentaku.dialog_open != 1)
        return std::nullopt;
    if (w.backs > 0) {
        --w.backs;
        return kit::input{true, {300, 300}};
    }
    switch (siji_sagyou.siji_step) {
        case SYUTUJIN_STEP_KUNI: {
            if (w.kuni >= siji_sagyou.province_count)
                return At(-1, -1);
            const std::optional<kit::point> p = kit::Kuni_Point(siji_sagyou.province_list[w.kuni]);
            w.siro = 0;
            if (!p) {
                ++w.kuni;
                return kit::input{true, {300, 300}};
            }
            return kit::input{false, *p};
        }
        case SYUTUJIN_STEP_KOUGEKI: {
            while (w.siro < siji_sagyou.castle_count) {
                const std::optional<kit::point> p = kit::Siro_Point(siji_sagyou.castle_list[w.siro++]);
                if (p)
                    return kit::input{false, *p};
            }
            // None here: back to the provinces (the first step back drops a warning's class).
            ++w.kuni;
            w.backs = 1;
            return kit::input{true, {300, 300}};
        }
        case SYUTUJIN_STEP_KAKUNIN:
            return kit::input{false, kit::kIie};
        case SYUTUJIN_STEP_SYUUKETU:
            return kit::input{false, kit::Row_Point(0)};
        case SYUTUJIN_STEP_BUSYO: {
            if (siji_sagyou.mark_count >= 2)
                return kit::input{false, kit::kHai};
            for (int i = 0; i < siji_sagyou.busyo_kazu && i < 28; ++i) {
                const bool lead = Busyo_Soudaisyou_Check(siji_sagyou.busyo_list[i]) == 1;
                if (siji_sagyou.gyou_sentaku[i] == 0 && (lead == (siji_sagyou.mark_count == 0)))
                    return kit::input{false, kit::Row_Point(i)};
            }
            return At(-1, -1);
        }
        case SYUTUJIN_STEP_MEMBER:
            if (!w.panel)
                return kit::input{false, kit::Row_Point(0)};
            w.filed = true;
            return kit::input{false, kit::kHai};
        case SYUTUJIN_STEP_PANEL: {
            const busho& b = busho_table[siji_sagyou.panel_general];
            if (!w.share) {
                w.share = true;
                for (int k : {1, 2, 3, 5}) {
                    if (b.troop_sources[k].castle != SIRO_NONE && b.stationed != 1)
                        return At(SYUTUJIN_WARIAI_X0 + 4, SYUTUJIN_WARIAI_Y0 + SYUTUJIN_GEN_PITCH * k + 4);
                }
            }
            if (!w.guard) {
                w.guard = true;
                return At(SYUTUJIN_HATAMOTO_BUTTON.left + 4, SYUTUJIN_HATAMOTO_BUTTON.top + 4);
            }
            w.panel = true;
            return kit::input{false, kit::kHai};
        }
        case SYUTUJIN_STEP_HATAMOTO:
            if (gamen_work.slider_pos < 200)
                return kit::input{false, kit::kSliderEnd};
            return kit::input{false, kit::kHai};
        default:
            return At(-1, -1);
    }
}

TEST(SyutujinReplay, TheMarchReplaysThroughTheDriver) {
    const path::command command{"syutujin", 1, kHouse, kSeed, GAME_STATE_SENRYAKU, 0, 1};
    auto w = std::make_shared<syutujin_walk>();
    path::Walk_And_Replay(command, {[w] { return Next(*w); }, [w] { return w->filed; }}, "senryaku");
}

// 順番組替 over the two armies filed: the first two rows chosen, Yes pressed, then the command left
// with the right button. Carried out when the two slots' first members have changed places.
struct junban_walk {
    int rows = 0;
    bool pressed = false;
    int16_t first[2] = {-1, -1};  // the slots' first members when the command opened
};

bool Junban_Swapped(const junban_walk& w) {
    const gun_slot* s = gun_slot_table[kHouse].slot;
    return w.pressed && w.first[0] != w.first[1] && s[0].members[0] == w.first[1] &&
           s[1].members[0] == w.first[0];
}

std::optional<kit::input> Junban_Next(junban_walk& w) {
    if (sys_joutai.meirei_bangou != 13 || siji_sentaku.dialog_open != 1)
        return std::nullopt;
    if (w.pressed)
        return kit::input{true, {300, 300}};
    if (w.rows == 0) {
        w.first[0] = gun_slot_table[kHouse].slot[0].members[0];
        w.first[1] = gun_slot_table[kHouse].slot[1].members[0];
    }
    if (w.rows < 2)
        return At(600, 118 + 16 * w.rows++ + 7);
    w.pressed = true;
    return kit::input{false, kit::kHai};
}

TEST(SyutujinReplay, TwoMarchesAndTheirOrderReplayThroughTheDriver) {
    const path::command command{"junban", 1, kHouse, kSeed, GAME_STATE_SENRYAKU, 0, 1};
    auto first = std::make_shared<syutujin_walk>();
    auto second = std::make_shared<syutujin_walk>();
    second->panel = true;  // the second march is filed without a visit of the panel
    auto order = std::make_shared<junban_walk>();
    path::Walk_And_Replay(
        command,
        {{0, 1, {[first] { return Next(*first); }, [first] { return first->filed; }}},
         {0, 1, {[second] { return Next(*second); }, [second] { return second->filed; }}},
         {0, 2, {[order] { return Junban_Next(*order); }, [order] { return Junban_Swapped(*order); }}}},
        "senryaku");
}

// The scenario's tables that differ between two copies, leaving out what a set-up keeps when it is
// left: the levy shares and in-use marks of the castles, the members' troop sources and march
// totals, and a peace countdown the class query ended.
std::vector<std::string> Scenario_Diff(const kit::snapshot& a, const kit::snapshot& b) {
    std::vector<std::string> out;
    size_t i = 0;
    for (const TableEntry& e : Table_Registry()) {
        const size_t n = i++;
        if ((e.flags & kTableScenario) == 0 || n >= a.tables.size() || n >= b.tables.size())
            continue;
        std::vector<uint8_t> x = a.tables[n];
        std::vector<uint8_t> y = b.tables[n];
        if (e.data == siro_table) {
            for (int c = 0; c < SIRO_MAX; ++c) {
                siro* sx = reinterpret_cast<siro*>(x.data()) + c;
                siro* sy = reinterpret_cast<siro*>(y.data()) + c;
                sy->march_mark = sx->march_mark;
                sy->reinforcement_lent = sx->reinforcement_lent;
            }
        }
        if (e.data == busho_table) {
            for (int g = 0; g < BUSHO_MAX; ++g) {
                busho* bx = reinterpret_cast<busho*>(x.data()) + g;
                busho* by = reinterpret_cast<busho*>(y.data()) + g;
                std::memcpy(by->troop_sources, bx->troop_sources, sizeof bx->troop_sources);
                by->march_soldiers = bx->march_soldiers;
            }
        }
        if (e.data == daimyouk_table) {
            for (int h = 0; h < DAIMYOUK_MAX; ++h) {
                daimyouk* dx = reinterpret_cast<daimyouk*>(x.data()) + h;
                daimyouk* dy = reinterpret_cast<daimyouk*>(y.data()) + h;
                for (int k = 0; k < DAIMYOUK_MAX; ++k)
                    dy->kankei[k].truce = dx->kankei[k].truce;
            }
        }
        if (x != y)
            out.emplace_back(e.name);
    }
    return out;
}

class SyutujinCancel : public DialogKitTest {};

TEST_F(SyutujinCancel, LeavingTheSetUpKeepsTheTablesAndThePool) {
    ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU));
    Step();
    const kit::snapshot before = kit::Snapshot_Take();
    const uint32_t pool = daimyouk_table[kHouse].keikaku.guard_pool;
    ASSERT_TRUE(Command_Open(0, 1));
    Step();
    syutujin_walk w;
    // Walk to the filing, then leave with the right button instead.
    for (int i = 0; i < 200 && !w.filed; ++i) {
        const int8_t step = siji_sagyou.siji_step;
        if (step == SYUTUJIN_STEP_MEMBER && w.panel)
            break;
        const std::optional<kit::input> in = Next(w);
        ASSERT_TRUE(in.has_value());
        ASSERT_GE(in->at.x, 0) << "the walk cannot go on at step " << int(step);
        if (in->right)
            kit::Right_Click(in->at.x, in->at.y);
        else
            kit::Click(in->at);
        Step();
    }
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
    EXPECT_NE(daimyouk_table[kHouse].keikaku.guard_pool, pool) << "the walk handed out guard soldiers";
    for (int i = 0; i < 12 && siji_sentaku.dialog_open == 1; ++i) {
        kit::Right_Click(300, 300);
        Step();
    }
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(daimyouk_table[kHouse].keikaku.guard_pool, pool);
    EXPECT_EQ(Scenario_Diff(before, kit::Snapshot_Take()), std::vector<std::string>{});
}

}  // namespace
