// The whole demo world through the armaments and information screens: in each demo scenario every
// house in play takes its armaments turn as the player's; every armaments command it may give is
// walked with the first rows to its confirmation and stepped back until closed, every information
// screen has its first rows chosen and each header column clicked, and the castle panel of every
// castle shows both its pages. No id read from the tables is reported bad on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ai_phase/sikou_phase.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/fixed_ids.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/senryaku_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "flow/turn_loop.h"
#include "gfx/bitmap_load.h"
#include "map/map_view.h"
#include "screens_military/gunbi_gamen.h"
#include "support/dialog_kit.h"

namespace {

constexpr uint32_t kSeed = 7;
constexpr int kJouhouGroup = 3;
// The armaments menus' items (Command_Open's numbering) and the information screens.
constexpr int kGunbiItems[] = {7, 4, 8};
constexpr int kJouhouScreens = 4;
// The x of each header column of screens 91/94, 92 and 93.
const std::vector<int> kHeaderX[] = {
    {500, 690, 740}, {500, 700, 750}, {500, 610, 659, 677, 695, 713, 731, 749, 767}};

class GunbiWorld : public DialogKitTest, public ::testing::WithParamInterface<int> {
protected:
    // The house takes the armaments turn of the game as the player's, as the turn's change of
    // house sets it up.
    void House_Turn(int8_t house, const kit::snapshot& phase) {
        kit::Snapshot_Put(phase);
        sys_joutai.player_house = house;
        sys_joutai.acting_house = house;
        sys_joutai.computer_turn = 0;
        Map_Ryougoku_Set(house);
        senryaku_kouho.built = 0;
        Daimyouk_Gun_Seiri(house);
        Siro_Atai_Clamp();
        Siji_Kouho_Make(house);
        for (int group = 0; group < 3; ++group)
            Siji_CommandKanou_Check(GAME_STATE_GUNBI, group, 0);
        Gamen_Sentaku_Init();
        const int rank = daimyouk_table[house].rank;
        ASSERT_EQ(Gazou_Kit_Load(rank, 0), 1);
        ASSERT_EQ(Gazou_Wall_Load(rank), 1);
        map_gamen.view_kind = MAP_VIEW_KUNI;
        Map_Kuni_Load(siro_table[daimyouk_table[house].main_castle].province);
        Step();
    }
    // Right clicks until the dialog and any menu are closed.
    void Close() {
        for (int i = 0; i < 16 && (siji_sentaku.dialog_open == 1 || siji_sentaku.open_menu != -1); ++i) {
            kit::Right_Click(300, 300);
            Step();
        }
    }
    // The command walked with the first rows until Yes would run it, then stepped back.
    void Walk_To_Confirmation(const std::string& what) {
        for (int i = 0; i < 80 && siji_sentaku.dialog_open == 1; ++i) {
            const int8_t step = siji_sagyou.siji_step;
            const bool ready = step == 3 || (step == 4 && gamen_work.slider_amount != 0);
            if (ready)
                break;
            const std::optional<kit::input> in = kit::Gunbi_Next_Input();
            if (!in || (in->at.x == kit::kIie.x && in->at.y == kit::kIie.y))
                break;
            kit::Click(in->at);
            Step();
        }
        Close();
        EXPECT_EQ(siji_sentaku.dialog_open, 0) << what;
    }
    void Jouhou_Walk(int item) {
        if (!Command_Open(kJouhouGroup, item)) {
            Close();
            ADD_FAILURE() << "information screen " << item << " did not open";
            return;
        }
        Step();
        const int rows = std::min<int>(siji_sagyou.busyo_kazu, 28);
        for (int r = 0; r < rows; ++r) {
            kit::Click(kit::Row_Point(r));
            Step();
            if (siji_sagyou.siji_step == 2) {
                kit::Click(300, 300);
                Step();
            }
        }
        for (int x : kHeaderX[item == 1 ? 1 : item == 2 ? 2 : 0]) {
            kit::Click(x, 107);
            Step();
        }
        Close();
    }
};

TEST_P(GunbiWorld, WholeWorld) {
    const int scenario = GetParam();
    ASSERT_TRUE(Player_Turn(scenario, kSeed, -1, GAME_STATE_GUNBI));
    const kit::snapshot phase = kit::Snapshot_Take();
    const unsigned hooks = Debug_Hook_Count();
    int houses = 0;
    int commands = 0;
    for (int8_t h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct == 1 || !Siro_Id_Valid(d.main_castle) || siro_table[d.main_castle].house != h)
            continue;
        House_Turn(h, phase);
        if (HasFatalFailure())
            return;
        ++houses;
        for (int group = 0; group < 3; ++group) {
            for (int item = 0; item < kGunbiItems[group]; ++item) {
                const std::string what = "house " + std::to_string(h) + " command " + std::to_string(group) +
                                         "/" + std::to_string(item);
                if (!Command_Open(group, item)) {
                    Close();
                    continue;
                }
                ++commands;
                Walk_To_Confirmation(what);
            }
        }
        for (int item = 0; item < kJouhouScreens; ++item)
            Jouhou_Walk(item);
        EXPECT_EQ(Debug_Hook_Count(), hooks) << "house " << int{h};
    }
    EXPECT_GT(houses, 0);
    EXPECT_GT(commands, 0);
    // The castle panel of every castle, as the last house sees it: the castle page, then the
    // general page of its first general.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].level == 0 && siro_table[c].house == DAIMYOUK_NONE)
            continue;
        map_gamen.view_kind = MAP_VIEW_KUNI;
        Map_Kuni_Load(siro_table[c].province);
        Step();
        const std::optional<kit::point> p = kit::Siro_Point(c);
        if (!p)
            continue;
        kit::Click(*p);
        Step();
        if (jikoku_list.pointed_castle == c && siji_sagyou.busyo_kazu > 0) {
            kit::Click(kit::Row_Point(0));
            Step();
        }
    }
    EXPECT_EQ(Debug_Hook_Count(), hooks);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GunbiWorld, ::testing::Values(1, 2, 3));

}  // namespace
