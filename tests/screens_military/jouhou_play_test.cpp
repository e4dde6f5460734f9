// The information screens and the castle panel on scenario 1 of the demo world, reached as a player
// reaches them (the information menu, a castle mark on the province map), and the pictures of the
// armaments dialogs and of these screens at the states the player sees most.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/fixed_ids.h"
#include "core/gamen_work.h"
#include "core/gunji_gamen_joutai.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/syuukei_busho.h"
#include "map/map_view.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "screens_military/jouhou_gamen.h"
#include "support/dialog_kit.h"
#include "support/golden.h"

namespace {

constexpr int8_t kHouse = 19;
constexpr uint32_t kSeed = 7;
// The information menu's group; its items 0 to 3 open screens 91 to 94.
constexpr int kJouhouGroup = 3;

class JouhouPlay : public DialogKitTest {
public:
    using DialogKitTest::Command_Open;
    using DialogKitTest::Step;
    using DialogKitTest::Steps;

    void Start() { ASSERT_TRUE(Player_Turn(1, kSeed, kHouse, GAME_STATE_GUNBI)); }

    // The armaments command opened and walked by the kit's player until the step and pass.
    bool Walk_To(int group, int item, int8_t step, uint8_t pass = 0) {
        if (!Command_Open(group, item))
            return false;
        Step();
        for (int i = 0; i < 60; ++i) {
            if (siji_sagyou.siji_step == step && gamen_work.dialog_phase == pass)
                return true;
            if (std::optional<kit::input> in = kit::Gunbi_Next_Input())
                kit::Click(in->at);
            Step();
        }
        return false;
    }
    // The dialog left by right clicks.
    void Leave() {
        for (int i = 0; i < 12 && siji_sentaku.dialog_open == 1; ++i) {
            kit::Right_Click(300, 300);
            Step();
        }
    }
    // The castle panel of a castle: its province map shown, its mark clicked.
    bool Panel_Open(int16_t castle) {
        if (!Siro_Id_Valid(castle))
            return false;
        Map_Kuni_Load(siro_table[castle].province);
        map_gamen.view_kind = MAP_VIEW_KUNI;
        Step();
        const std::optional<kit::point> p = kit::Siro_Point(castle);
        if (!p)
            return false;
        kit::Click(*p);
        Step();
        return jikoku_list.pointed_castle == castle;
    }
};

// ---- Clicks and frames ----

struct jouhou_case {
    const char* name;
    int item;
    int8_t gamen;
    int8_t chosen_step;  // the step a click on a filled row sets
};
const jouhou_case kScreens[] = {
    {"houses", 0, JOUHOU_DAIMYOUK, 1},
    {"groups", 1, JOUHOU_BUSHOG, 1},
    {"generals", 2, JOUHOU_BUSYO, 1},
    {"relations", 3, JOUHOU_GAIKOU, 2},
};

class JouhouScreens : public JouhouPlay, public ::testing::WithParamInterface<jouhou_case> {};

TEST_P(JouhouScreens, ARowIsChosenTheHeaderSortsAndTheRightButtonLeaves) {
    const jouhou_case& c = GetParam();
    Start();
    ASSERT_TRUE(Command_Open(kJouhouGroup, c.item));
    ASSERT_EQ(sys_joutai.meirei_bangou, 90);
    ASSERT_EQ(siji_sentaku.meirei_bangou_jikkou, c.gamen);
    ASSERT_GT(siji_sagyou.busyo_kazu, 0);
    // Yes and No are covered by the pair cover, without its colour key.
    const std::vector<std::string> b = kit::Blits([&] { Step(); });
    EXPECT_NE(std::find(b.begin(), b.end(), "blit surface0 62,572,124,600 -> back 738,572"), b.end());
    // A release on an empty place below the rows chooses nothing.
    if (siji_sagyou.busyo_kazu < 28) {
        kit::Click(kit::Row_Point(27));
        EXPECT_EQ(siji_sagyou.siji_step, 0);
    }
    // A release on the first row marks it and shows where it stands.
    kit::Click(kit::Row_Point(0));
    EXPECT_EQ(siji_sagyou.siji_step, c.chosen_step);
    EXPECT_EQ(siji_sagyou.chosen_row, 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 1);
    const int16_t id = siji_sagyou.busyo_list[0];
    int16_t castle = SIRO_NONE;
    switch (c.gamen) {
        case JOUHOU_DAIMYOUK:
            castle = daimyouk_table[id].main_castle;
            break;
        case JOUHOU_BUSHOG:
            castle = bushog_table[id].main_castle;
            break;
        case JOUHOU_BUSYO:
            castle = Busyo_Siro_Get(id);
            break;
        default:
            break;
    }
    if (c.gamen == JOUHOU_GAIKOU) {
        EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
        Steps(2);
        // Any release goes back to the list with the row kept.
        kit::Click(300, 300);
        EXPECT_EQ(siji_sagyou.siji_step, 1);
        EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
    } else {
        EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
        ASSERT_TRUE(Siro_Id_Valid(castle));
        if (siro_table[castle].province != KUNI_BUNKATU) {
            EXPECT_EQ(map_gamen.current_province, siro_table[castle].province);
        }
        Steps(2);
    }
    // A header click sorts and clears the mark.
    kit::Click(600, 107);
    EXPECT_EQ(siji_sagyou.siji_step, 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    Step();
    kit::Right_Click(300, 300);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    Step();
}

INSTANTIATE_TEST_SUITE_P(Screens, JouhouScreens, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<jouhou_case>& i) {
                             return std::string(i.param.name);
                         });

// A click on the castle panel's header sorts its general list by the column under the pointer.
TEST_F(JouhouPlay, TheCastlePanelsHeaderSortsByItsColumn) {
    Start();
    const int16_t own = daimyouk_table[kHouse].main_castle;
    ASSERT_TRUE(Panel_Open(own));
    ASSERT_GT(siji_sagyou.busyo_kazu, 2);
    // The age column (x 650 to 668), twice: both directions.
    std::vector<std::vector<int>> orders;
    for (int n = 0; n < 2; ++n) {
        kit::Click(659, 107);
        Step();
        std::vector<int> ages;
        ages.reserve(static_cast<size_t>(siji_sagyou.busyo_kazu));
        for (int i = 0; i < siji_sagyou.busyo_kazu; ++i)
            ages.push_back(Busyo_Nenrei_Get(siji_sagyou.busyo_list[i]));
        orders.push_back(ages);
    }
    EXPECT_TRUE(std::is_sorted(orders[0].begin(), orders[0].end()) ||
                std::is_sorted(orders[0].rbegin(), orders[0].rend()));
    ASSERT_NE(orders[0].front(), orders[0].back());
    EXPECT_EQ(orders[1], std::vector<int>(orders[0].rbegin(), orders[0].rend()));
    EXPECT_EQ(jikoku_list.pointed_castle, own);
}

// ---- Pictures ----

struct picture_case {
    const char* name;
    std::function<bool(JouhouPlay&)> reach;
};

// The first castle of another house in the province of the player's main castle, else anywhere.
int16_t Other_Castle() {
    const int16_t own = daimyouk_table[kHouse].main_castle;
    int16_t found = SIRO_NONE;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house == kHouse || s.house == DAIMYOUK_NONE || s.level == 0)
            continue;
        if (s.province == siro_table[own].province)
            return c;
        if (found == SIRO_NONE)
            found = c;
    }
    return found;
}

bool Jouhou_Row(JouhouPlay& t, int item, int row, int frames) {
    if (!t.Command_Open(kJouhouGroup, item))
        return false;
    t.Step();
    kit::Click(kit::Row_Point(row));
    t.Steps(frames);
    return siji_sagyou.siji_step != 0;
}

class JouhouPicture : public JouhouPlay, public ::testing::WithParamInterface<picture_case> {};

const picture_case kPictures[] = {
    {"gunbi_bosyuu_step2", [](JouhouPlay& t) { return t.Walk_To(0, 0, 2); }},
    {"gunbi_gunsen_step4", [](JouhouPlay& t) { return t.Walk_To(0, 2, 4); }},
    {"gunbi_husin_step1", [](JouhouPlay& t) { return t.Walk_To(1, 1, 1); }},
    {"gunbi_naiou_step2", [](JouhouPlay& t) { return t.Walk_To(2, 3, 2); }},
    {"gunbi_tikujou_kekka",
     [](JouhouPlay& t) {
         if (!t.Walk_To(1, 0, 3))
             return false;
         kit::Click(kit::kHai);
         t.Step();
         return siji_sagyou.siji_step == 20;
     }},
    {"jouhou_91", [](JouhouPlay& t) { return Jouhou_Row(t, 0, 0, 1); }},
    // The group's castles blink: shown from the fifth frame of the chosen row.
    {"jouhou_92", [](JouhouPlay& t) { return Jouhou_Row(t, 1, 0, 6) && jouhou_tenmetu > 4; }},
    {"jouhou_93", [](JouhouPlay& t) { return Jouhou_Row(t, 2, 0, 1); }},
    {"jouhou_94", [](JouhouPlay& t) { return Jouhou_Row(t, 3, 1, 1) && siji_sagyou.siji_step == 2; }},
    {"siro_panel_own", [](JouhouPlay& t) { return t.Panel_Open(daimyouk_table[kHouse].main_castle); }},
    {"siro_panel_other", [](JouhouPlay& t) { return t.Panel_Open(Other_Castle()); }},
    {"siro_panel_busyo",
     [](JouhouPlay& t) {
         if (!t.Panel_Open(daimyouk_table[kHouse].main_castle))
             return false;
         kit::Click(kit::Row_Point(0));
         t.Step();
         return jikoku_list.page == 1;
     }},
};

TEST_P(JouhouPicture, TheScreenLooksAsItShould) {
    const picture_case& c = GetParam();
    Start();
    ASSERT_TRUE(c.reach(*this)) << c.name;
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), c.name));
    Leave();
}

INSTANTIATE_TEST_SUITE_P(Pictures, JouhouPicture, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<picture_case>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
