// The constant tables of the armaments and information screens: every hit rectangle lies on the
// screen, every row of the armaments and information menus opens a command of the command table (or
// an information screen), every step a command enters has a step-back row, and every line the
// dialogs draw is valid CP932 of at most 127 bytes with the longest names and the largest figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "cmdscreen/itiran.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_menu.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "platform/cp932.h"
#include "screens_military/gunbi_fixture.h"
#include "screens_military/jouhou_gamen.h"

namespace {

std::vector<std::pair<uint8_t, uint8_t>>& Lists() {
    static std::vector<std::pair<uint8_t, uint8_t>> calls;
    return calls;
}

using GunbiTable = GunbiTest;

bool On_Screen(const Hit_Rect& r) {
    return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right < 800 &&
           r.bottom < 600;
}

TEST_F(GunbiTable, EveryHitRectangleLiesOnTheScreen) {
    for (const Hit_Rect& r : {GUNBI_HAI_BUTTON, GUNBI_IIE_BUTTON, GUNBI_SLIDER_BAND})
        EXPECT_TRUE(On_Screen(r)) << r.left << "," << r.top;
    // The last row of the longest list ends on the screen.
    EXPECT_TRUE(On_Screen({GUNBI_LIST_LEFT, 118, GUNBI_LIST_RIGHT, 118 + 16 * (GUNBI_LIST_ROWS - 1) + 14}));
    EXPECT_TRUE(
        On_Screen({GUNBI_LIST_LEFT, 118, GUNBI_LIST_RIGHT, 118 + 16 * (GUNBI_LIST_ROWS_SLIDER - 1) + 14}));
    // The covers over the bottom buttons end at the screen's right edge.
    EXPECT_EQ(kSijiCoverX + Gazou_Ryouiki(RYOUIKI_KIT_PAIR_COVER).right -
                  Gazou_Ryouiki(RYOUIKI_KIT_PAIR_COVER).left,
              800);
    // The pickers give a column only over the list (x 488 to 776).
    for (int x = -1; x <= 800; ++x) {
        const auto x16 = static_cast<int16_t>(x);
        const bool header = x >= 488 && x <= 776;
        for (uint8_t col :
             {Itiran_DaimyouColumn_Get(x16), Itiran_BusyogColumn_Get(x16), Itiran_BusyoColumn_Get(x16)}) {
            if (!header) {
                EXPECT_EQ(col, ITIRAN_RETU_NASI) << x;
            }
        }
    }
}

// Every row of the armaments menus (groups 0 to 2) and the information menu (group 3).
struct menu_cell {
    int8_t group;
    int8_t item;
};

TEST_F(GunbiTable, EveryMenuRowOpensACommandOfTheTable) {
    gunji_calls.gunbi_taisyoulist_make = [](uint8_t kind, uint8_t code) { Lists().emplace_back(kind, code); };
    const int8_t items[] = {7, 4, 8};
    std::vector<int8_t> seen;
    for (int8_t group = 0; group < 3; ++group) {
        for (int8_t item = 0; item < items[group]; ++item) {
            Lists().clear();
            sys_joutai.meirei_bangou = 0;
            // Item 5 of the plots opens 隣国不穏化 when its top-level row is lit; item 7 is that row.
            std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
            Siji_Menu_Select(group, item);
            const int8_t meirei = sys_joutai.meirei_bangou;
            const gunbi_meirei_row* row = Gunbi_Meirei_Get(meirei);
            ASSERT_NE(row, nullptr) << int{group} << "/" << int{item} << " gives prompt " << int{meirei};
            EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, row->jikkou) << int{meirei};
            ASSERT_EQ(Lists().size(), 1u) << int{meirei};
            EXPECT_EQ(Lists().front().second, row->kuni) << int{meirei};
            EXPECT_NE(row->text, nullptr) << int{meirei};
            EXPECT_EQ(siji_sagyou.siji_step, 0);
            seen.push_back(meirei);
        }
    }
    // Every command of the table is reached from the menus.
    for (const gunbi_meirei_row& row : Gunbi_Meirei_Table())
        EXPECT_NE(std::find(seen.begin(), seen.end(), row.meirei), seen.end()) << int{row.meirei};
    // The information menu opens screens 91 to 94 on their first step.
    for (int8_t item = 0; item < 4; ++item) {
        Siji_Menu_Select(3, item);
        EXPECT_EQ(sys_joutai.meirei_bangou, SIJI_MEIREI_ITIRAN);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, JOUHOU_DAIMYOUK + item);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
    }
}

// The steps a dialog enters: the province, castle, general, confirmation and amount steps and the
// two result steps, in both passes.
TEST_F(GunbiTable, EveryStepACommandEntersHasAStepBackRow) {
    for (const gunbi_meirei_row& row : Gunbi_Meirei_Table()) {
        for (int8_t step : {0, 1, 2, 3, 4, 20, 21}) {
            for (uint8_t pass : {0, 1}) {
                const gunbi_modoru_row* m = Gunbi_Modoru_Get(row, step, pass);
                ASSERT_NE(m, nullptr) << int{row.meirei} << " step " << int{step} << " pass " << int{pass};
                EXPECT_NE(m->modoru, nullptr);
                EXPECT_GT(std::strlen(m->naiyou), 0u);
            }
        }
    }
    for (const gunbi_modoru_row& m : Gunbi_Modoru_Table())
        EXPECT_NE(m.syurui, 0) << m.naiyou;
}

// Every line of every command at every step and pass, with names at their byte limits in
// double-byte characters and every figure at its largest.
TEST_F(GunbiTable, EveryLineIsValidCp932OfAtMost127Bytes) {
    auto fill = [](char* field, size_t width) {
        std::memset(field, 0, width);
        for (size_t i = 0; i + 2 <= width; i += 2)
            std::memcpy(field + i, "鬼", 2);
    };
    for (busho& b : busho_table) {
        fill(b.family_name, BUSHO_NAME_LEN);
        fill(b.given_name, BUSHO_NAME_LEN);
    }
    for (siro& s : siro_table)
        fill(s.name, SIRO_NAME_LEN);
    for (kuni& k : kuni_table)
        fill(k.name, KUNI_NAME_LEN);
    for (daimyouk& d : daimyouk_table) {
        fill(d.name, DAIMYOUK_NAME_LEN);
        d.money = INT32_MAX;
    }
    Busyo_List({kHead, 11, 12, 13}, 0);
    siji_sagyou.busyo_list2[0] = 11;
    siji_sagyou.busyo_kazu2 = 1;
    siji_sagyou.castle_list[0] = 0;
    siji_sagyou.castle_list[1] = 1;
    siji_sagyou.castle_count = 2;
    siji_sagyou.castle_list2[0] = 2;
    siji_sagyou.castle_count2 = 1;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.chosen_castle2 = 0;
    siji_sagyou.province_list[0] = 0;
    siji_sagyou.province_count = 1;
    siji_sagyou.chosen_province = 0;
    siji_sagyou.target_house = 0;
    siji_sagyou.value_word = 2;
    siji_sagyou.value_word2 = kOtherHead;
    siji_kouho.result_general = 11;
    siji_kouho.result_target = 2;
    for (const gunbi_meirei_row& row : Gunbi_Meirei_Table()) {
        size_t drawn = 0;
        for (int8_t step : {0, 1, 2, 3, 4, 20, 21}) {
            for (uint8_t pass : {0, 1}) {
                for (int32_t big : {INT32_MAX, INT32_MIN, 1}) {
                    Meirei(row.meirei, step, pass);
                    gamen_work.slider_amount = static_cast<uint32_t>(big);
                    gamen_work.slider_max = static_cast<uint32_t>(big);
                    siji_kouho.result_value1 = big;
                    siji_kouho.result_value2 = big;
                    for (const kit::text& t : Text_Of()) {
                        ++drawn;
                        EXPECT_LE(t.bytes.size(), 127u) << int{row.meirei} << " step " << int{step};
                        const std::u32string d = plat::cp932_decode(t.bytes);
                        EXPECT_EQ(d.find(U'\uFFFD'), std::u32string::npos)
                            << int{row.meirei} << " step " << int{step} << ": "
                            << plat::cp932_to_utf8(t.bytes);
                    }
                }
            }
        }
        EXPECT_GT(drawn, 0u) << int{row.meirei};
    }
}

}  // namespace
