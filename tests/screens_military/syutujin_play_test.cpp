// 出陣 played on scenario 1 of the demo world by house 8 in the first strategy phase of a new
// game, through the dialog test kit: each step's prompt, the filing of the army, the step backs,
// Yes and No on press and release, the set-up panel, and the pictures of the steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/gunji_gamen_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/platform.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/syutujin_gamen.h"
#include "support/dialog_kit.h"
#include "support/golden.h"

namespace {

constexpr int8_t kHouse = 8;
constexpr uint32_t kSeed = 11;
constexpr int kGroup = 0;
constexpr int kSyutujin = 1;

std::string Prompt() {
    const std::vector<std::string> lines = kit::Lines(kit::Texts([] { Senryaku_Phase_Frame(); }));
    return lines.empty() ? std::string() : lines.front();
}

class SyutujinPlay : public DialogKitTest {
protected:
    bool Open() {
        if (!Player_Turn(1, kSeed, kHouse, GAME_STATE_SENRYAKU))
            return false;
        Step();
        if (!Command_Open(kGroup, kSyutujin))
            return false;
        Step();
        return sys_joutai.meirei_bangou == SENRYAKU_MEIREI_SYUTUJIN;
    }
    void Click(std::optional<kit::point> p) {
        ASSERT_TRUE(p.has_value());
        kit::Click(*p);
        Step();
    }
    // The first target province whose first target castle can be clicked, with that castle.
    void To_Kougeki() {
        ASSERT_GT(siji_sagyou.province_count, 0);
        Click(kit::Kuni_Point(siji_sagyou.province_list[0]));
        ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_KOUGEKI);
    }
    // The first target castle that asks no warning (each warning answered No).
    int16_t Kougeki_Click() {
        const std::vector<int16_t> targets(siji_sagyou.castle_list,
                                           siji_sagyou.castle_list + siji_sagyou.castle_count);
        for (int16_t c : targets) {
            const std::optional<kit::point> p = kit::Siro_Point(c);
            if (!p)
                continue;
            kit::Click(*p);
            Step();
            if (siji_sagyou.siji_step != SYUTUJIN_STEP_KAKUNIN)
                return c;
            kit::Click(kit::kIie);
            Step();
        }
        return SIRO_NONE;
    }
    // The first province with a target that asks no warning, and that target.
    int16_t Kuni_Kougeki_Click() {
        const std::vector<int8_t> provinces(siji_sagyou.province_list,
                                            siji_sagyou.province_list + siji_sagyou.province_count);
        for (int8_t p : provinces) {
            const std::optional<kit::point> at = kit::Kuni_Point(p);
            if (!at)
                continue;
            kit::Click(*at);
            Step();
            const int16_t c = Kougeki_Click();
            if (c != SIRO_NONE)
                return c;
            // Back to the provinces (the first step back drops the warning's class).
            for (int i = 0; i < 2 && siji_sagyou.siji_step != SYUTUJIN_STEP_KUNI; ++i) {
                kit::Right_Click(300, 300);
                Step();
            }
        }
        return SIRO_NONE;
    }
    void To_Syuuketu() {
        ASSERT_NE(Kuni_Kougeki_Click(), SIRO_NONE);
        ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_SYUUKETU);
    }
    void To_Busyo() {
        To_Syuuketu();
        Click(kit::Row_Point(0));
        ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_BUSYO);
    }
    // The first row of a general who may lead and the first other row, marked.
    std::vector<int16_t> Mark_Two() {
        std::vector<int16_t> marked;
        int leader = -1;
        int other = -1;
        for (int i = 0; i < siji_sagyou.busyo_kazu && i < SENRYAKU_LIST_ROWS; ++i) {
            const bool lead = Busyo_Soudaisyou_Check(siji_sagyou.busyo_list[i]) == 1;
            if (lead && leader < 0)
                leader = i;
            else if (other < 0)
                other = i;
        }
        EXPECT_GE(leader, 0);
        EXPECT_GE(other, 0);
        for (int row : {std::min(leader, other), std::max(leader, other)}) {
            kit::Click(kit::Row_Point(row));
            Step();
            marked.push_back(siji_sagyou.busyo_list[row]);
        }
        return marked;
    }
    std::vector<int16_t> To_Member() {
        To_Busyo();
        std::vector<int16_t> m = Mark_Two();
        kit::Click(kit::kHai);
        Step();
        EXPECT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_MEMBER);
        return m;
    }
};

TEST_F(SyutujinPlay, ProvinceCastleRallyMembersYesYesFilesTheArmy) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(Prompt(), "攻撃対象国を選択して下さい");
    To_Kougeki();
    EXPECT_EQ(Prompt(), "攻撃対象の城を選択して下さい");
    kit::Right_Click(300, 300);
    Step();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_KUNI);
    const int16_t target = Kuni_Kougeki_Click();
    ASSERT_EQ(siji_sagyou.siji_step, SYUTUJIN_STEP_SYUUKETU);
    EXPECT_EQ(siji_sagyou.attack_castle, target);
    EXPECT_EQ(siji_sagyou.relation_class, KANKEI_CLASS_NASI);
    EXPECT_NE(Prompt().find("味方の集結目標城を選択して下さい　※目標城："), std::string::npos);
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
    EXPECT_EQ(std::vector<int16_t>(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu),
              members);
    EXPECT_NE(Prompt().find("出陣する武将の設定をする際は、武将名をクリックして下さい。"), std::string::npos);
    const int32_t money = daimyouk_table[kHouse].money;
    const int32_t cost = siji_kouho.money_cost;
    EXPECT_GT(cost, 0);
    kit::Click(kit::kHai);
    Step();
    const gun_slot& s = gun_slot_table[kHouse].slot[0];
    EXPECT_EQ(s.state, 1);
    EXPECT_EQ(s.target_castle, target);
    EXPECT_EQ(s.rally_castle, rally);
    ASSERT_EQ(s.member_count, 2);
    EXPECT_EQ(s.members[0], members[0]);
    EXPECT_EQ(s.members[1], members[1]);
    EXPECT_EQ(daimyouk_table[kHouse].money, money - cost);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

}  // namespace
