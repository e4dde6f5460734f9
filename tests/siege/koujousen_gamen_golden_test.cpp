// The siege screen drawn whole on the demo world's pictures, compared with its golden pictures:
// the action choice, an assault and a bout that breaks the walls, the relief notice for the
// defending player, the recruit list, the entering units and the outcome over a damaged background.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/gamen_work.h"
#include "core/koujousen.h"
#include "core/siji_sentaku.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "siege/koujousen_gamen.h"
#include "siege/koujousen_gamen_rect.h"
#include "siege/koujousen_haikei.h"
#include "siege_rules/koujousen_turn.h"
#include "support/demo_dir.h"
#include "support/golden.h"
#include "support/koujousen_world.h"
#include "ui/list_window.h"

namespace {

class SiegeDemoGamen : public KoujousenWorld {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
        plat::headless::reset();
        plat::set_data_root(Demo_Folder());
        KoujousenWorld::SetUp();
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Font_All_Create();
        ASSERT_EQ(Gamen_Bmp_Load(kKoujouKitSurface, "kfz\\kit_01d.bmp"), 1);
        ASSERT_EQ(Gamen_Bmp_Load(kKoujouSokuPanelSurface, "kfz\\kit_01e.bmp"), 1);
        ASSERT_EQ(Gamen_Bmp_Load(kKoujouListSurface, "kfz\\kit_01f.bmp"), 1);
        ASSERT_EQ(Gamen_Bmp_Load(kKoujouListButtonSurface, "kfz\\kit_01g.bmp"), 1);
        ASSERT_EQ(Gamen_Bmp_Load(kKoujouHaikeiSurface, "kfz\\flat_c.bmp"), 1);
        sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
        siro_table[kSiro].terrain = 2;
        siro_table[kSiro].level = 5;
        siro_table[kSiro].provisions = 1800;
        siro_table[kSiro].siege_fort_level = 0;
        Name(siro_table[kSiro].name, "岩櫃");
        Name(siro_table[0].name, "躑躅ヶ崎");
        Name(daimyouk_table[kMamori].name, "上杉");
        static constexpr const char* kSei[4] = {"武田", "山県", "馬場", "高坂"};
        static constexpr const char* kMei[4] = {"信玄", "昌景", "信春", "昌信"};
        for (int16_t g = 0; g < 30; ++g) {
            Name(busho_table[g].family_name, kSei[g % 4]);
            Name(busho_table[g].given_name, kMei[g % 4]);
        }
        Name(busho_table[kTaisyou].family_name, "真田");
        Name(busho_table[kTaisyou].given_name, "幸隆");
        std::memcpy(kassen.syubihei_mei, "岩櫃城守備兵", 12);
        kassen.saisyuu_turn = 5;
        kassen.turn = 1;
        kassen.bougyo_group = -1;
        for (int u = 0; u < 5; ++u) {
            kassen_butai& b =
                Butai(0, u, static_cast<int16_t>(10 + u), static_cast<uint16_t>(3000 - 300 * u));
            b.siki = static_cast<uint8_t>(80 - u);
            b.hirou = static_cast<uint8_t>(10 + 5 * u);
        }
        kassen.side[0].butai[3].sentou_heisuu = 1000;
        kassen.side[0].butai[4].sentou_heisuu = 500;
        const int16_t mamori[4] = {kTaisyou, kJousyu, kYotugi, kKassenSyubihei};
        for (int u = 0; u < 4; ++u) {
            kassen_butai& b = Butai(1, u, mamori[u], static_cast<uint16_t>(2000 - 200 * u));
            b.siki = 70;
            b.hirou = 30;
        }
        kassen.side[1].butai[1].sentou_heisuu = 900;
        kassen.soudaisyou[0] = kSemeTousyu;
        kassen.soudaisyou[1] = kTaisyou;
        siji_sentaku.button_held = -1;
        for (int k = 0; k < 5; ++k)
            siji_sentaku.bar_open[k] = 0;
        gamen_work.yes_pressed = gamen_work.no_pressed = gamen_work.button_pressed[0] = 0;
        gamen_work.dialog_phase = 0;
        koujou_timer = -1;
    }
    void TearDown() override {
        KoujousenWorld::TearDown();
        Gamen_WorkSurface_Release();
        plat::headless::reset();
    }
    // House 2 plays and defends castle 2 against house 1: the sides swapped, the defenders' background.
    static void Mamori() {
        kassen.sikou_kougeki = 1;
        sys_joutai.player_house = kMamori;
        kassen.kougeki_ke = kSeme;
        kassen.bougyo_ke = kMamori;
        for (int u = 0; u < 13; ++u)
            std::swap(kassen.side[0].butai[u], kassen.side[1].butai[u]);
        std::swap(kassen.butai_kazu[0], kassen.butai_kazu[1]);
        std::swap(kassen.soudaisyou[0], kassen.soudaisyou[1]);
        ASSERT_EQ(Gamen_Bmp_Load(kKoujouHaikeiSurface, "kfz\\flat_d.bmp"), 1);
    }
    static void Frame(int8_t sub) {
        sys_joutai.sub_state = sub;
        plat::back_buffer().fill(0);
        Koujousen_Gamen_Draw();
    }
};

TEST_F(SiegeDemoGamen, GoldenActionChoiceOfTheAttackingPlayer) {
    siji_sentaku.bar_open[3] = 2;       // no siege fort this turn
    siji_sentaku.bar_open[0] = 1;       // the assault held
    daimyouk_table[kSeme].money = 150;  // below the stratagem's cost
    Frame(SUB_KOUJOUSEN_SENTAKU);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "koujousen_a_sentaku"));
}

TEST_F(SiegeDemoGamen, GoldenAssaultLine) {
    kassen.koujousen_koudou = 1;
    siji_sagyou.siji_step = 0;
    siji_sagyou.kougeki_butai = 1;
    siji_sagyou.bougyo_butai = 0;
    Frame(SUB_KOUJOUSEN_KOUDOU);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "koujousen_b_kyousyuu"));
}

// A bout that breaks the walls from stage 1 to stage 3 shows the new background at once: the
// attackers lose 1 or 2 soldiers and the defenders at least 3, so the level falls by 3, from 5 to 2
// of the 10 it had.
TEST_F(SiegeDemoGamen, GoldenBoutThatBreaksAWallStage) {
    ASSERT_EQ(Koujousen_Haikei_Load(1), 1);
    kassen.kaisi_siro_level = 10;
    ASSERT_EQ(Koujousen_HigaiDankai_Get(), 1);
    kassen.tenkou_ransuu = 1;  // the units already stand in assault order
    busho_table[kTaisyou].guns = 0;
    kassen.side[1].butai[0].sentou_heisuu = 67;  // a defence strength of 8,040
    kassen.koujousen_koudou = 1;
    siji_sagyou.siji_step = 0;
    plat::rand_seed(3);
    Frame(SUB_KOUJOUSEN_KOUDOU);
    plat::headless::advance_ms(600);
    Frame(SUB_KOUJOUSEN_KOUDOU);
    ASSERT_EQ(siji_sagyou.siji_step, 1) << "one bout fought";
    ASSERT_EQ(siro_table[kSiro].level, 2);
    ASSERT_EQ(Koujousen_HigaiDankai_Get(), 3);
    Frame(SUB_KOUJOUSEN_KOUDOU);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "koujousen_g_kyousyuu_higai"));
}

TEST_F(SiegeDemoGamen, GoldenReliefPageForTheDefendingPlayer) {
    Mamori();
    kassen.hyouji_step = 2;
    koujou_timer = 1;  // the page's wait just started
    kassen.heisuu_goukei[0] = 7350;
    kassen.heisuu_goukei[1] = 1234;
    siji_sagyou.busyo_kazu = 4;
    Frame(SUB_KOUJOUSEN_JIDOU);
    EXPECT_EQ(kassen.hyouji_step, 2);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "koujousen_c_gozume"));
}

TEST_F(SiegeDemoGamen, GoldenRecruitListWithMarks) {
    constexpr int16_t kKazu = 13;
    siji_sagyou.busyo_kazu = kKazu;
    siji_sagyou.busyo_top = 0;
    for (int16_t e = 0; e < kKazu; ++e) {
        siji_sagyou.busyo_list[e] = static_cast<int16_t>(e < 10 ? 20 + e : 10 + e - 10);
        kousan_touyou.hyouka[e] = static_cast<uint8_t>(1 + e % 5);
        siji_sagyou.gyou_sentaku[e] = 0;
    }
    siji_sagyou.gyou_sentaku[2] = siji_sagyou.gyou_sentaku[5] = 1;
    List_ScrollThumb_Keisan(77, 584, 212, 422, kKazu);
    gamen_work.dialog_phase = 0;
    Frame(SUB_KOUJOUSEN_TOUYOU);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "koujousen_d_touyou"));
}

TEST_F(SiegeDemoGamen, GoldenEnteringUnitsWithTheirPrompt) {
    Name(kuni_table[3].name, "上野");
    siji_sagyou.gyou_sentaku[1] = 1;
    gamen_work.dialog_phase = 0;
    Frame(SUB_KOUJOUSEN_NYUUJOU);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "koujousen_e_nyuujou"));
}

TEST_F(SiegeDemoGamen, GoldenOutcomeOverAStageTwoBackground) {
    ASSERT_EQ(Koujousen_Haikei_Load(2), 1);
    siro_table[kSiro].level = 2;
    gamen_work.dialog_phase = 4;
    koujou_timer = 1;  // the outcome's wait just started
    Frame(SUB_KOUJOUSEN_KEKKA);
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_KEKKA);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "koujousen_f_kekka"));
}

// The picture that closes the bottom right after the screen step: the greyed pair while an action
// is chosen, the disabled pair for the defending player, the hidden pair where no answer is asked,
// nothing in the steps that answer there.
TEST_F(SiegeDemoGamen, BottomRightPictureBySubState) {
    enum Kakusi : uint8_t { Nasi, Sentaku, Mamori_, Kakusi_, MamoriKakusi };
    struct Case {
        int8_t sub;
        uint8_t s;
        Kakusi kakusi;
    } const cases[] = {
        {SUB_KOUJOUSEN_SENTAKU, 0, Sentaku}, {SUB_KOUJOUSEN_SENTAKU, 1, Sentaku},
        {SUB_KOUJOUSEN_TURN, 0, Kakusi_},    {SUB_KOUJOUSEN_TURN, 1, MamoriKakusi},
        {SUB_KOUJOUSEN_KAKUNIN, 0, Nasi},    {SUB_KOUJOUSEN_KAKUNIN, 1, Mamori_},
        {SUB_KOUJOUSEN_RINJI, 1, Nasi},      {SUB_KOUJOUSEN_JIDOU, 1, Nasi},
        {SUB_KOUJOUSEN_NYUUJOU, 0, Nasi},    {SUB_KOUJOUSEN_TUGI, 0, Kakusi_},
    };
    // 1 when the screen at (x, y) shows the kit's piece from (left, top) over w by h pixels.
    const auto shows = [](int x, int y, int left, int top, int w, int h) {
        const plat::Surface& kit = *Gamen_Surface_Get(kKoujouKitSurface);
        for (int j = 0; j < h; ++j) {
            for (int i = 0; i < w; ++i) {
                if (plat::back_buffer().pixel(x + i, y + j) != kit.pixel(left + i, top + j))
                    return false;
            }
        }
        return true;
    };
    // The three pieces each in a colour of its own, so that the screen tells which one was drawn
    // whatever the kit's pictures look like.
    const auto mark = [] {
        plat::Surface& kit = *Gamen_Surface_Get(kKoujouKitSurface);
        kit.fill_rect({556, 480, 618, 506}, 0x1111);
        kit.fill_rect({618, 480, 620, 506}, 0x2222);
        kit.fill_rect({620, 480, 680, 506}, 0x3333);
    };
    for (const Case& c : cases) {
        Again();
        if (c.s == 1)
            Mamori();
        mark();
        kassen.hyouji_step = 3;
        koujou_timer = 1;
        Frame(c.sub);
        SCOPED_TRACE(std::to_string(c.sub) + " s " + std::to_string(c.s));
        // The disabled pair at 738 and the hidden pair at 740 cut the same columns from 620 on; only
        // the disabled pair brings its first two.
        const bool sentaku = shows(738, 572, 556, 480, 62, 26);
        const bool pair = shows(740, 572, 620, 480, 60, 26);
        const bool edge = shows(738, 572, 618, 480, 2, 26);
        EXPECT_EQ(sentaku, c.kakusi == Sentaku);
        EXPECT_EQ(pair, c.kakusi == Mamori_ || c.kakusi == Kakusi_ || c.kakusi == MamoriKakusi);
        EXPECT_EQ(edge, c.kakusi == Mamori_ || c.kakusi == MamoriKakusi);
    }
}

}  // namespace
