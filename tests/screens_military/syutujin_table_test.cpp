// The tables of the strategy screens: every hit area lies on the screen, every strategy command
// and the answer to an ally draw something at each step they enter, and every line 出陣 draws is
// valid CP932 of at most 127 bytes with the longest names and the largest figures.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "cmdscreen_rules/kougeki_kuni.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "platform/cp932.h"
#include "screens_military/gunbi_fixture.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/syutujin_gamen.h"

namespace {

using SyutujinTable = GunbiTest;

// A rectangle counts as on the screen when its inclusive corners lie within 800 by 600 and it is
// not inverted: {738,572,799,599} passes, while a right edge of 800 fails.
bool On_Screen(const Hit_Rect& r) {
    return r.left >= 0 && r.top >= 0 && r.right < 800 && r.bottom < 600 && r.left <= r.right &&
           r.top <= r.bottom;
}

TEST_F(SyutujinTable, EveryHitAreaLiesOnTheScreen) {
    std::vector<Hit_Rect> areas = {
        SENRYAKU_HAI_BUTTON,      SENRYAKU_IIE_BUTTON, SYUTUJIN_NOUHEI_BUTTON, SYUTUJIN_TYOKUZOKU_BUTTON,
        SYUTUJIN_HATAMOTO_BUTTON, SYUTUJIN_PANEL_HAI,  SYUTUJIN_SLIDER_BAND,
    };
    // The list columns' hit areas run from the first row's top to 14 pixels below the last row's
    // top, so one rectangle covers every row of each column.
    const int16_t last_row = SENRYAKU_LIST_Y0 + SENRYAKU_LIST_PITCH * (SENRYAKU_LIST_ROWS - 1) + 14;
    areas.push_back({SENRYAKU_KOUHO_X0, SENRYAKU_LIST_Y0, SENRYAKU_KOUHO_X1, last_row});
    areas.push_back({SENRYAKU_SIRO_X0, SENRYAKU_LIST_Y0, SENRYAKU_SIRO_X1, last_row});
    // Only the ratio rows 1, 2, 3 and 5 are checked, each starting at SYUTUJIN_WARIAI_Y0 plus k
    // pitches and SYUTUJIN_WARIAI_H tall.
    for (int k : {1, 2, 3, 5}) {
        const int16_t top = SYUTUJIN_WARIAI_Y0 + SYUTUJIN_GEN_PITCH * k;
        areas.push_back(
            {SYUTUJIN_WARIAI_X0, top, SYUTUJIN_WARIAI_X1, static_cast<int16_t>(top + SYUTUJIN_WARIAI_H)});
    }
    // Streaming the four edges names the rectangle that failed.
    for (const Hit_Rect& r : areas)
        EXPECT_TRUE(On_Screen(r)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

// The commands of the strategy menu and the answer to an ally: each step they enter draws.
TEST_F(SyutujinTable, EveryStrategyCommandDrawsItsSteps) {
    struct draw_case {
        int8_t meirei;
        std::vector<int8_t> steps;
    };
    // Each case pairs a command number with the steps it is drawn at; steps not listed are not
    // checked.
    const draw_case cases[] = {
        {SENRYAKU_MEIREI_ENGUN_KAITOU, {0, 10, 11, 12}},
        {SENRYAKU_MEIREI_ENGUN_IRAI, {0, 3}},
        {SENRYAKU_MEIREI_SYUTUJIN, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {SENRYAKU_MEIREI_JUNBAN, {0, 5}},
    };
    // This state is set once and shared by every case: the partner house, the target castle 2, the
    // rally castle 0, the relation class and a member list of kHead and 11.
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    sys_joutai.partner_house = kOther;
    siji_sagyou.attack_castle = 2;
    siji_sagyou.rally_castle = 0;
    siji_sagyou.relation_class = KANKEI_CLASS_FUSEN;
    siji_sagyou.panel_general = kHead;
    Busyo_List({kHead, 11});
    for (const draw_case& c : cases) {
        for (int8_t step : c.steps) {
            // The command and step are written into the records as well as passed to the draw, so
            // both sources agree.
            sys_joutai.meirei_bangou = c.meirei;
            siji_sagyou.siji_step = step;
            // The step is drawn twice, once collecting text and once collecting blits; a step
            // passes when either is non-empty.
            const std::vector<kit::text> texts = kit::Texts([&] { Senryaku_Gamen_Draw(c.meirei, step); });
            const std::vector<std::string> blits = kit::Blits([&] { Senryaku_Gamen_Draw(c.meirei, step); });
            EXPECT_FALSE(texts.empty() && blits.empty()) << int{c.meirei} << " step " << int{step};
        }
    }
}

TEST_F(SyutujinTable, EveryLineIsValidCp932OfAtMost127Bytes) {
    // The field is zeroed, then filled with two bytes of the literal at a time while a whole pair
    // fits, so an odd width of 7 gets three pairs and a final zero byte.
    auto fill = [](char* field, size_t width) {
        std::memset(field, 0, width);
        for (size_t i = 0; i + 2 <= width; i += 2)
            std::memcpy(field + i, "鬼", 2);
    };
    for (busho& b : busho_table) {
        fill(b.family_name, BUSHO_NAME_LEN);
        fill(b.given_name, BUSHO_NAME_LEN);
        // The largest figures give every number its widest text.
        b.march_soldiers = 60000;
        b.guns = 30000;
    }
    for (siro& s : siro_table) {
        fill(s.name, SIRO_NAME_LEN);
        s.heisuu_coarse = 65535;
    }
    for (kuni& k : kuni_table)
        fill(k.name, KUNI_NAME_LEN);
    for (daimyouk& d : daimyouk_table)
        fill(d.name, DAIMYOUK_NAME_LEN);
    // The target is held by an outside group for the warning that names a group.
    fill(bushog_table[0].name, BUSHOG_NAME_LEN);
    // Castle 2 is the target, and putting it in group 0 draws the warning that names the filled
    // group name.
    siro_table[2].group = 0;
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    sys_joutai.meirei_bangou = SENRYAKU_MEIREI_SYUTUJIN;
    Busyo_List({kHead, 11, 12, 13});
    siji_sagyou.castle_list[0] = 0;
    siji_sagyou.castle_list[1] = 1;
    siji_sagyou.castle_count = 2;
    siji_sagyou.attack_castle = 2;
    siji_sagyou.rally_castle = 0;
    siji_sagyou.panel_general = kHead;
    // The maximum costs widen the cost figures.
    siji_kouho.cp_cost = 255;
    siji_kouho.money_cost = INT32_MAX;
    // 8 relation classes, 10 steps, 2 mark counts and 2 pay flags give 320 draws.
    for (uint8_t kind = 0; kind <= 7; ++kind) {
        for (int8_t step = 0; step <= 9; ++step) {
            for (int marks : {0, 12}) {
                siji_sagyou.relation_class = kind;
                siji_sagyou.siji_step = step;
                siji_sagyou.mark_count = static_cast<int16_t>(marks);
                for (uint8_t pay : {0, 1}) {
                    siji_sagyou.leader_or_pay = pay;
                    // The Yes flag follows the pay flag, so each pay variant is drawn with its Yes
                    // state.
                    hai_iie_flag = pay;
                    gamen_work.slider_amount = UINT32_MAX;
                    const std::vector<kit::text> texts = kit::Texts([&] {
                        // Text is collected only between Moji_Byouga_Begin and Moji_Byouga_End.
                        Moji_Byouga_Begin();
                        Senryaku_Syutujin_Text(step);
                        Moji_Byouga_End();
                    });
                    for (const kit::text& t : texts) {
                        EXPECT_LE(t.bytes.size(), 127u) << "step " << int{step};
                        // Any invalid CP932 sequence decodes to U+FFFD, and the failure message
                        // shows the line converted to UTF-8.
                        const std::u32string d = plat::cp932_decode(t.bytes);
                        EXPECT_EQ(d.find(U'\uFFFD'), std::u32string::npos)
                            << "step " << int{step} << ": " << plat::cp932_to_utf8(t.bytes);
                    }
                }
            }
        }
    }
}

}  // namespace
