// The politics screens' tables: every hit rectangle lies on the screen; every politics menu cell
// opens a command whose road has its first step, a text function and, for every step it enters, a
// step back or a documented nothing; every line the text functions draw is CP932 that fits the
// 127 bytes of a drawn text, formed with the longest names and figures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/bushog.h"
#include "core/kans.h"
#include "core/kassen.h"
#include "core/naisei_kekka.h"
#include "core/siji_kouho.h"
#include "naisei_fixture.h"
#include "naisei_world_kit.h"
#include "platform/cp932.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_modoru.h"
#include "screens_politics/naisei_road.h"

namespace {

TEST(NaiseiTable, EveryHitRectangleLiesOnTheScreen) {
    ASSERT_FALSE(Naisei_HitRect_Table().empty());
    for (const naisei_hit_entry& e : Naisei_HitRect_Table()) {
        SCOPED_TRACE(e.name);
        EXPECT_GE(e.rect.left, 0);
        EXPECT_GE(e.rect.top, 0);
        EXPECT_LT(e.rect.right, 800);
        EXPECT_LT(e.rect.bottom, 600);
        EXPECT_LE(e.rect.left, e.rect.right);
        EXPECT_LE(e.rect.top, e.rect.bottom);
    }
}

class NaiseiMenuTable : public NaiseiKitTest {};

// The politics menus: 9 domestic rows, 10 personnel rows, 3 succession rows.
TEST_F(NaiseiMenuTable, EveryMenuCellOpensARoadWithItsSteps) {
    const int rows[] = {9, 10, 3};
    int commands = 0;
    for (int8_t group = 0; group < 3; ++group) {
        for (int8_t item = 0; item < rows[group]; ++item) {
            SCOPED_TRACE("group " + std::to_string(group) + " item " + std::to_string(item));
            Kit_World();
            Open(group, item);
            const int n = sys_joutai.meirei_bangou;
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 22);
            EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, n);
            const naisei_road* road = Naisei_Road_Get(n);
            ASSERT_NE(road, nullptr);
            EXPECT_EQ(road->first_step, Step());
            EXPECT_NE(road->text, nullptr);
            EXPECT_EQ(road->steps[0], road->first_step);
            for (int8_t step : road->steps) {
                if (step < 0)
                    break;
                bool nothing = false;
                for (int8_t s : road->no_back) {
                    if (s < 0)
                        break;
                    nothing = nothing || s == step;
                }
                EXPECT_NE(Naisei_Modoru_Find(n, step) != nullptr, nothing) << "step " << int{step};
            }
            ++commands;
        }
    }
    EXPECT_EQ(commands, 22);
}

// Every text function at every step with the longest names (eight bytes of full-width letters, ten
// for titles and groups) and the widest figures: valid CP932 of at most 127 bytes.
TEST_F(NaiseiMenuTable, EveryLineIsCp932WithinTheTextLimit) {
    Kit_World();
    for (busho& b : busho_table) {
        std::memcpy(b.family_name, "長長長長", 8);
        std::memcpy(b.given_name, "名名名名", 8);
    }
    for (siro& s : siro_table)
        std::memcpy(s.name, "城城城城", 8);
    for (kuni& k : kuni_table)
        std::memcpy(k.name, "国国国", 6);
    for (kans& t : kans_table) {
        std::memcpy(t.name, "官官官官官", 10);
        t.price = 2000000000;
    }
    naisei_kekka = {1, {}, -2000000000, -2000000000, -2000000000, 11, {}};
    siji_kouho.result_general = 11;
    siji_kouho.result_target = 12;
    std::memset(kassen.houkoku[1], 0, sizeof kassen.houkoku[1]);
    std::memcpy(kassen.houkoku[1], "尚、一族の長長長長名名名名と他１０名を寄騎から解任します", 57);
    std::strcpy(siji_sagyou.name_text, "長長長長 名名名名");
    for (int i = 0; i < 30; ++i) {
        siji_sagyou.busyo_list[i] = 200;
        siji_sagyou.busyo_list2[i] = 200;
        siji_sagyou.castle_list[i] = 11;
        siji_sagyou.castle_list2[i] = 11;
        siji_sagyou.province_list[i] = 1;
    }
    siji_sagyou.busyo_kazu = siji_sagyou.busyo_kazu2 = 30;
    siji_sagyou.castle_count = siji_sagyou.castle_count2 = 30;
    siji_sagyou.province_count = 30;
    siji_sagyou.chosen_row = 0;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.target_house = 40;
    siji_sagyou.cp_cost = 65535;
    gamen_work.slider_amount = 0xFFFFFFFFu;
    naisei_cost_flag = 1;
    hai_iie_flag = 1;
    int lines = 0;
    for (int n = 1; n <= 22; ++n) {
        for (int8_t step = 0; step <= 21; ++step) {
            for (uint8_t pass : {0, 1}) {
                sys_joutai.meirei_bangou = static_cast<int8_t>(n);
                siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(n);
                siji_sagyou.siji_step = step;
                gamen_work.dialog_phase = pass;
                siji_sagyou.target2 = 1;
                siji_sagyou.ready_flag = pass;
                // The value word holds a castle for 道普請 and 転封, else an amount.
                siji_sagyou.value_word = n == 9 || n == 13 ? int16_t{11} : int16_t{-32768};
                Kit_Log().texts.clear();
                Naisei_Road_Get(n)->text(step);
                for (const kit_text& t : Kit_Log().texts) {
                    SCOPED_TRACE("command " + std::to_string(n) + " step " + std::to_string(step));
                    EXPECT_LE(t.text.size(), 127u) << Utf8(t.text);
                    EXPECT_EQ(plat::cp932_decode(t.text).find(char32_t{0xFFFD}), std::u32string::npos)
                        << Utf8(t.text);
                    ++lines;
                }
            }
        }
    }
    EXPECT_GT(lines, 200);
}

}  // namespace
