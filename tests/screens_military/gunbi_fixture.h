// The armaments and information screens' tests on a small world built in code, with the display,
// the work surfaces and the fonts of the command screen's drawing tests: the player's house 1 with
// its head 10 and generals 11 to 13 at castles 0 and 1 of province 0, house 2 with its head 20 and
// castle 2, and what each test adds.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/siji_draw_fixture.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunbi_meirei_types.h"
#include "core/gunji_gamen_joutai.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "screens_military/gunbi_gamen.h"
#include "support/dialog_kit.h"

class GunbiTest : public SijiDrawTest {
protected:
    void SetUp() override {
        SijiDrawTest::SetUp();
        if (IsSkipped())
            return;
        Gunji_Calls_Reset();
        Kit_Load('c');
        Fixture_Province(0, 0, 2);
        Fixture_Province(1, 2, 3);
        Fixture_House(kPlayer, kHead, 0);
        Fixture_House(kOther, kOtherHead, 2);
        Fixture_Castle(0, 0, kPlayer, kHead);
        Fixture_Castle(1, 0, kPlayer, 11);
        Fixture_Castle(2, 1, kOther, kOtherHead);
        Name(0, "甲府");
        Name(1, "躑躅");
        Name(2, "小田原");
        General(kHead, kPlayer, "武田", "信玄", MIBUN_TOUSYU).residence = 0;
        General(11, kPlayer, "山県", "昌景", MIBUN_KAROU).residence = 1;
        General(12, kPlayer, "馬場", "信春", MIBUN_SYUKUSYOU).serving_castle = 0;
        General(13, kPlayer, "内藤", "昌豊", MIBUN_SAMURAI).serving_castle = 1;
        General(kOtherHead, kOther, "北条", "氏康", MIBUN_TOUSYU).residence = 2;
        sys_joutai.game_state = GAME_STATE_GUNBI;
        siji_sentaku.dialog_open = 1;
    }
    void TearDown() override {
        Gunji_Calls_Reset();
        SijiDrawTest::TearDown();
    }

public:
    static constexpr int8_t kOther = 2;
    static constexpr int16_t kHead = 10;
    static constexpr int16_t kOtherHead = 20;

    static void Field(char* field, size_t width, const char* text) {
        std::memset(field, 0, width);
        std::memcpy(field, text, std::min(width, std::strlen(text)));
    }
    static busho& General(int16_t g, int8_t house, const char* family, const char* given, int8_t mibun) {
        busho& b = Fixture_General(g, house, BUSHOG_NONE, mibun);
        Field(b.family_name, BUSHO_NAME_LEN, family);
        Field(b.given_name, BUSHO_NAME_LEN, given);
        b.grade_valour = b.grade_leadership = b.grade_strategy = b.grade_politics = 2;
        b.grade_loyalty = 1;
        return b;
    }
    static void Name(int16_t castle, const char* name) {
        Field(siro_table[castle].name, SIRO_NAME_LEN, name);
    }

    // The command of the prompt opened at the step and pass.
    static void Meirei(int8_t meirei, int8_t step, uint8_t pass = 0) {
        const gunbi_meirei_row* row = Gunbi_Meirei_Get(meirei);
        sys_joutai.meirei_bangou = meirei;
        siji_sentaku.meirei_bangou_jikkou = row != nullptr ? row->jikkou : 0;
        siji_sagyou.siji_step = step;
        gamen_work.dialog_phase = pass;
    }
    // The general list of the generals given, the first `marked` rows marked... (row -1 none).
    static void Busyo_List(std::initializer_list<int16_t> generals, int marked = -1) {
        int n = 0;
        for (int16_t g : generals)
            siji_sagyou.busyo_list[n++] = g;
        siji_sagyou.busyo_kazu = static_cast<int16_t>(n);
        siji_sagyou.busyo_top = 0;
        std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
        if (marked >= 0)
            siji_sagyou.gyou_sentaku[marked] = 1;
        siji_sagyou.chosen_row = static_cast<int16_t>(marked);
    }
    // The texts the open command's text routine draws for its step.
    static std::vector<kit::text> Text_Of() {
        const gunbi_meirei_row* row = Gunbi_Meirei_Get(sys_joutai.meirei_bangou);
        return kit::Texts([&] {
            Moji_Byouga_Begin();
            row->text(siji_sagyou.siji_step);
            Moji_Byouga_End();
        });
    }
    // Its prompt or result line, "" when none.
    static std::string Line() {
        const std::vector<std::string> lines = kit::Lines(Text_Of());
        return lines.empty() ? std::string() : lines.front();
    }
};
