// The field battle on its screen: the step machine run frame by frame on the demo world with the
// computer side scripted, the order player on the headless clock, the report and morale lines,
// and the texts of the opening, the banners and the prompts.
#include "battle/yasen_step.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "battle/kassen_calls.h"
#include "battle/yasen_meirei_gamen.h"
#include "battle/yasen_mes.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_jinkei.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_teban.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/ongaku_settei.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/system_popup.h"
#include "gfx/font_text.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/demo_dir.h"
#include "support/test_display.h"
#include "support/yasen_gamen_driver.h"
#include "support/yasen_sikou_driver.h"

namespace {

std::vector<int> g_oto;

class YasenStepTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        Test_Display_Open();
        Font_All_Create();
        Call_Tables_Reset();
        Yasen_Step_Reset();
        g_oto.clear();
        // The effect sounds the screen plays, heard through the sound module's own table.
        sound_on_ = ongaku_settei.sound_on;
        ongaku_settei.sound_on = 1;
        ongaku_calls.slot_play = [](int slot) {
            g_oto.push_back(slot);
            return 1;
        };
        kassen_skip_flag = 0;
        kassen.kibo = 1;
        kassen.sentaku_butai = kKassenNasi;
        sys_joutai.game_state = GAME_STATE_YASEN;
    }
    void TearDown() override {
        kassen_skip_flag = 0;
        ongaku_settei.sound_on = sound_on_;
        Call_Tables_Reset();
        KassenWorld::TearDown();
    }
    // Side 0's unit 0 at (3, 6) against side 1's unit 0 at (3, 5), an order of side 0 in phase 29.
    static void Order(uint8_t meirei, uint8_t haiti_kind = 0) {
        Fixture_General(30, kJike);
        Fixture_General(40, kTeki);
        kassen_butai& a = Fixture_Butai(0, 0, 30, 3, 6);
        kassen_butai& t = Fixture_Butai(1, 0, 40, 3, 5);
        a.gamen_x = 64 * 6 - 16;
        a.gamen_y = 190;
        t.gamen_x = 64 * 5 - 16;
        t.gamen_y = 190;
        a.haiti_kind = haiti_kind;
        a.meirei = meirei;
        if (meirei <= MEIREI_SYAGEKI)
            t.meirei = static_cast<uint8_t>(meirei + 3);
        kassen.koudou_butai = 0;
        kassen.taisyou_butai = 0;
        kassen.saisyuu_turn = 20;
        kassen.turn = 1;
        sys_joutai.sub_state = kYasenSubJikkou;
        sys_joutai.battle_step = kYasenSubPlayer;
    }
    // Frames of `ms` each until sub-state 36 is left: how many.
    static int Frames(int ms, int most = 100) {
        int n = 0;
        while (sys_joutai.sub_state == kYasenSubJikkou && n < most) {
            Yasen_Step_Run();
            ++n;
            plat::headless::advance_ms(static_cast<uint32_t>(ms));
        }
        return n;
    }
    uint8_t sound_on_ = 0;
};

// With the skip switch an order takes one frame: its sound, carried out at once. Without it the
// strike falls on the 11th frame and sub-state 36 is left in the first frame after 1,600 ms.
TEST_F(YasenStepTest, OrderTiming) {
    kassen_skip_flag = 1;
    Order(MEIREI_KOUTAI);
    EXPECT_EQ(Frames(100), 1);
    EXPECT_EQ(g_oto, std::vector<int>{10});
    EXPECT_EQ(kassen.side[0].butai[0].map_y, 7);
    EXPECT_EQ(kassen.side[0].butai[0].meirei, 0);
    EXPECT_EQ(kassen.side[0].butai[0].turn_joutai, 1);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);

    kassen_skip_flag = 0;
    g_oto.clear();
    Order(MEIREI_KOUTAI);
    for (int i = 1; i <= 11; ++i) {
        Yasen_Step_Run();
        EXPECT_EQ(kassen.side[0].butai[0].map_y, i < 11 ? 6 : 7) << "frame " << i;
        plat::headless::advance_ms(100);
    }
    // Frame 17 is at 1,600 ms, frame 18 beyond.
    EXPECT_EQ(Frames(100), 7);
    EXPECT_EQ(g_oto, std::vector<int>{10});
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
    EXPECT_EQ(kassen.jikkou_zumi, 0);
    EXPECT_EQ(kassen.douga_tick, 0);
}

// The sound of each order; an ambush's attack plays its own, and the ambush leaves the field as an
// acted reserve keeping its order until the next turn's recovery.
TEST_F(YasenStepTest, OrderSoundsAndTheAmbush) {
    kassen_skip_flag = 1;
    struct Case {
        uint8_t meirei;
        uint8_t haiti_kind;
        int oto;
    } const cases[] = {{MEIREI_KOUGEKI, 0, 5}, {MEIREI_KOUGEKI, 2, 12}, {MEIREI_TOTUGEKI, 0, 6},
                       {MEIREI_SYAGEKI, 0, 7}, {MEIREI_ZENSIN, 0, 8},   {MEIREI_KYUUZEN, 0, 9},
                       {MEIREI_KOUTAI, 0, 10}, {MEIREI_KIJIN, 0, 11},   {MEIREI_UKE_KOUGEKI, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order " << int{c.meirei} << " kind " << int{c.haiti_kind});
        Kassen_Clear();
        g_oto.clear();
        Order(c.meirei, c.haiti_kind);
        if (c.haiti_kind == 2) {
            kassen.side[0].butai[0].map_x = 0;
            kassen.side[0].butai[0].map_y = 5;
        }
        Frames(100);
        EXPECT_EQ(g_oto, c.oto == 0 ? std::vector<int>{} : std::vector<int>{c.oto});
    }
    const kassen_butai* fukuhei = nullptr;
    Kassen_Clear();
    Order(MEIREI_KOUGEKI, 2);
    kassen.side[0].butai[0].map_x = 0;
    kassen.side[0].butai[0].map_y = 5;
    Frames(100);
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
        if (kassen.side[0].butai[i].busyo == 30)
            fukuhei = &kassen.side[0].butai[i];
    ASSERT_NE(fukuhei, nullptr);
    EXPECT_EQ(fukuhei->map_x, kKassenNasi);
    EXPECT_EQ(fukuhei->haiti_kind, 1);
    EXPECT_EQ(fukuhei->turn_joutai, 1);
    EXPECT_EQ(fukuhei->meirei, MEIREI_KOUGEKI);
}

// A return to camp of side 0 is carried out only at the end: its mark is gone from stage 3 on.
TEST_F(YasenStepTest, ReturnToCampAtTheEnd) {
    Order(MEIREI_KIJIN);
    const kassen_butai& a = kassen.side[0].butai[0];
    for (int i = 1; i <= 12; ++i) {
        Yasen_Step_Run();
        EXPECT_EQ(a.map_x, 3) << "frame " << i;
        EXPECT_EQ(a.gamen_x == -1, i >= 8) << "frame " << i;
        plat::headless::advance_ms(100);
    }
    Frames(100);
    EXPECT_NE(kassen.side[0].butai[0].map_x, 3);
}

// An advance of a bold general (whose valour roll always passes) that brings an enemy into reach
// returns to side 0's phase with the unit selected and only its attack entry; with no enemy in
// reach the selection is dropped.
TEST_F(YasenStepTest, FollowUpAfterAnAdvance) {
    kassen_skip_flag = 1;
    for (const bool teki : {true, false}) {
        SCOPED_TRACE(teki);
        Kassen_Clear();
        kassen.kibo = 1;
        Order(MEIREI_ZENSIN);
        busho_table[30].valour = 255;
        kassen.side[0].butai[0].map_y = 7;
        kassen.side[1].butai[0].map_y = teki ? 5 : 2;
        Frames(100);
        EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
        EXPECT_EQ(kassen.side[0].butai[0].map_y, 6);
        EXPECT_EQ(kassen.sentaku_butai, teki ? 0 : kKassenNasi);
        EXPECT_EQ(kassen.gamen_button[YASEN_BTN_MENU].pressed, teki ? 1 : 0);
        if (teki) {
            EXPECT_EQ(siji_sagyou.yasen_sentaku, 0);
            EXPECT_EQ(kassen.gamen_button[YASEN_BTN_KOUGEKI].state, 1);
            for (int e = YASEN_BTN_TOTUGEKI; e <= YASEN_BTN_KIJIN; ++e)
                EXPECT_EQ(kassen.gamen_button[e].state, 0) << e;
        }
    }
}

// A side 1 order goes back to its phase; a decided battle goes to the report lines, then the close.
TEST_F(YasenStepTest, HandBackAndADecidedBattle) {
    kassen_skip_flag = 1;
    Order(MEIREI_NASI);
    kassen.side[0].butai[0].meirei = 0;
    kassen_butai& e = kassen.side[1].butai[0];
    e.meirei = MEIREI_ZENSIN;
    e.butai_33 = 0;
    kassen.koudou_butai = 0;
    kassen.taisyou_butai = kKassenNasi;
    sys_joutai.battle_step = kYasenSubCpu;
    Frames(100);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubCpu);
    EXPECT_EQ(e.map_y, 6);
    EXPECT_EQ(e.meirei, 0);

    // Side 0's only unit routed by the order: the judgement writes its line.
    Kassen_Clear();
    Order(MEIREI_KOUTAI);
    kassen.side[0].butai[0].haisou = 1;
    kassen.side[0].butai[0].zenmetu = 1;
    Frames(100);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubHoukoku);
    EXPECT_EQ(sys_joutai.battle_step, kYasenSubSyuuryou);
}

// Report lines from the last recorded to the first, 2,000 ms each, an empty line skipped; then the
// phase kept. Only an empty line: the step ends at once.
TEST_F(YasenStepTest, ReportLines) {
    plat::headless::log_texts(true);
    struct Case {
        std::vector<const char*> lines;
        std::vector<std::string> shown;
    } const cases[] = {
        {{"one", "two", "three"}, {"three", "two", "one"}},
        {{"one", "", "three"}, {"three", "one"}},
        {{"one", "two", ""}, {"two", "one"}},
        {{""}, {}},
    };
    Fixture_Butai(0, 0, 30, 1, 8);
    Fixture_Butai(1, 0, 40, 1, 2);
    kassen.saisyuu_turn = 20;
    for (const Case& c : cases) {
        kassen.houkoku_kazu = static_cast<uint8_t>(c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i)
            std::snprintf(kassen.houkoku[i], sizeof kassen.houkoku[i], "%s", c.lines[i]);
        sys_joutai.sub_state = kYasenSubHoukoku;
        sys_joutai.battle_step = kYasenSubPlayer;
        std::vector<std::string> shown;
        for (int f = 0; f < 20 && sys_joutai.sub_state == kYasenSubHoukoku; ++f) {
            plat::headless::clear_call_log();
            Yasen_Step_Run();
            for (const std::string& l : plat::headless::call_log()) {
                const auto at = l.rfind(' ');
                if (l.rfind("text ", 0) == 0 && at != std::string::npos &&
                    (shown.empty() || shown.back() != l.substr(at + 1)))
                    shown.push_back(l.substr(at + 1));
            }
            plat::headless::advance_ms(1000);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
        EXPECT_EQ(kassen.houkoku_kazu, 0);
    }
}

// Morale lines in recorded order, 2,000 ms each, then the weather step.
TEST_F(YasenStepTest, MoraleLines) {
    kassen.siki_mes_kazu = 2;
    std::snprintf(kassen.siki_mes[0], sizeof kassen.siki_mes[0], "first");
    std::snprintf(kassen.siki_mes[1], sizeof kassen.siki_mes[1], "second");
    sys_joutai.sub_state = kYasenSubSikiage;
    plat::headless::log_texts(true);
    std::vector<std::string> shown;
    int frames = 0;
    while (sys_joutai.sub_state == kYasenSubSikiage && frames < 20) {
        plat::headless::clear_call_log();
        Yasen_Step_Run();
        for (const std::string& l : plat::headless::call_log())
            if (l.rfind("text ", 0) == 0 && (shown.empty() || shown.back() != l.substr(l.rfind(' ') + 1)))
                shown.push_back(l.substr(l.rfind(' ') + 1));
        plat::headless::advance_ms(1001);
        ++frames;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubTenkou);
}

// A lone unit off the field is placed at once as the detached force; with every formation row
// taken a reserve relieves a unit; with one free row the position is chosen at once.
TEST_F(YasenStepTest, PlacementsDuringTheBattle) {
    Fixture_Butai(0, 0, 30, 1, 8);
    Fixture_Butai(0, 1, 31).haiti_kind = 1;
    sys_joutai.sub_state = kYasenSubBetudou;
    sys_joutai.meirei_bangou = kYasenStepHai;
    Yasen_Step_Run();
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepYobiTou);
    EXPECT_EQ(kassen.side[0].butai[1].gamen_x, 688);
    EXPECT_EQ(kassen.side[0].butai[1].gamen_y, 290);
    EXPECT_EQ(kassen.side[0].butai[1].haiti_kind, 3);

    struct Case {
        int on_field;
        int8_t step;
        int8_t mode;
    } const cases[] = {
        {4, kYasenStepYobiSentaku, 0}, {3, kYasenStepYobiKettei, 1}, {2, kYasenStepYobiSentaku, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.on_field);
        Kassen_Clear();
        kassen.kibo = 1;
        for (int i = 0; i < c.on_field; ++i)
            Fixture_Butai(0, i, static_cast<int16_t>(30 + i), static_cast<uint8_t>(i + 1), 8);
        Fixture_Butai(0, c.on_field, 39).haiti_kind = 1;
        sys_joutai.sub_state = kYasenSubYobi;
        sys_joutai.meirei_bangou = kYasenStepHai;
        Yasen_Step_Run();
        EXPECT_EQ(sys_joutai.meirei_bangou, c.step);
        EXPECT_EQ(siji_sagyou.yobi_haiti_mode, c.mode);
        EXPECT_EQ(siji_sagyou.yasen_sentaku, c.step == kYasenStepYobiKettei ? 4 : -1);
    }
}

// The texts: the opening by who moves first and the battle's origin; the banners by the
// commander's house, group or family; the placing prompts.
TEST_F(YasenStepTest, Texts) {
    Fixture_General(20, kTeki);
    std::memcpy(busho_table[20].family_name, "織田\0\0\0\0", 8);
    std::memcpy(busho_table[20].given_name, "信長\0\0\0\0", 8);
    std::memcpy(daimyouk_table[kTeki].name, "織田\0\0\0\0\0\0", 10);
    kassen.soudaisyou[1] = 20;
    struct Kaisen {
        uint8_t sente;
        uint8_t kigen;
        const char* text;
    } const kaisen[] = {
        {0, KASSEN_KIGEN_EVENT, "織田 信長の手勢が殿を討ち倒さんとしております！"},
        {0, KASSEN_KIGEN_SLOT, "織田 信長が城から出てきました。寄せ手の前に立ちふさがっております"},
        {0, KASSEN_KIGEN_IKKI, "織田 信長が城から出てきました。寄せ手の前に立ちふさがっております"},
        {1, KASSEN_KIGEN_EVENT, "織田 信長が攻めてきました"},
    };
    char text[256];
    for (const Kaisen& c : kaisen) {
        kassen.kassen_kigen = c.kigen;
        Yasen_KaisenMes_Text(c.sente, text);
        EXPECT_STREQ(text, c.text);
    }
    kassen.kassen_kigen = KASSEN_KIGEN_SLOT;
    Yasen_KougekiBanner_Text(1, text);
    EXPECT_STREQ(text, "織田軍の攻撃");
    kassen.kassen_kigen = KASSEN_KIGEN_IKKI;
    Yasen_KougekiBanner_Text(1, text);
    EXPECT_STREQ(text, "反乱軍の攻撃");
    busho_table[20].house = -1;
    Yasen_KougekiBanner_Text(1, text);
    EXPECT_STREQ(text, "反乱軍の攻撃");
    kassen.soudaisyou[0] = 20;
    Yasen_KougekiBanner_Text(0, text);
    EXPECT_STREQ(text, "織田軍の攻撃");
    kassen.soudaisyou[0] = -1;
    Yasen_KougekiBanner_Text(0, text);
    EXPECT_STREQ(text, "軍の攻撃");

    Fixture_Butai(0, 0, 20);
    kassen.tikei = 3;
    Yasen_HaitiSiji_Text(1, text);
    EXPECT_STREQ(text, "伏兵に配備する武将を選んで下さい");
    kassen.tikei = 0;
    Yasen_HaitiSiji_Text(1, text);
    EXPECT_STREQ(text, "別働隊に配備する武将を選んで下さい");
    kassen.sentaku_butai = 0;
    Yasen_HaitiSiji_Text(0, text);
    EXPECT_STREQ(text, "織田信長を陣形のどこに配置されますか？配置場所を選択してください。");
    EXPECT_STREQ(Yasen_HaitiKakunin_Text(HAITI_MES_TAIKYAKU), "全軍に退却の合図を出します");
    EXPECT_STREQ(Yasen_HaitiKakunin_Text(HAITI_MES_JINKEI), "陣形はこれで宜しいですか？");
}

// The temporary unit is offered only with more than one candidate; otherwise the battle goes on.
TEST_F(YasenStepTest, TemporaryUnitOffer) {
    Rinji_Hensei_StartValues_Set();
    for (int16_t g : {30, 31})
        Fixture_General(g, kJike);
    Fixture_Butai(0, 0, 30).haiti_kind = 1;
    sys_joutai.sub_state = kYasenSubRinji;
    sys_joutai.meirei_bangou = kYasenStepRinjiTou;
    Yasen_Step_Run();
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubKaihuku);
    Fixture_Butai(0, 1, 31).haiti_kind = 1;
    sys_joutai.sub_state = kYasenSubRinji;
    sys_joutai.meirei_bangou = kYasenStepRinjiTou;
    Yasen_Step_Run();
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubRinji);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepRinjiSitumon);
    EXPECT_EQ(rinji_hensei.rinji_tyuu, 1);
    EXPECT_EQ(rinji_hensei.rinji_daihyou, -1);
    Kassen_RinjiButai_Run(1);
    EXPECT_EQ(sys_joutai.meirei_bangou, kYasenStepRinjiSitumon);
}

// ---- A whole battle on the demo world ----

class BattleDemoYasenStep : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        plat::set_data_root(Demo_Folder());
        Test_Display_Open();
        Call_Tables_Reset();
        Yasen_Script_Sikou_Set();
        kassen_skip_flag = 1;
    }
    void TearDown() override {
        kassen_skip_flag = 0;
        Call_Tables_Reset();
    }
};

struct Kiroku {
    int8_t sub;
    int8_t step;
    uint8_t turn;
};

// From sub-state 21 the machine forms the units, opens, announces for 2,000 ms, offers the
// formation, takes the deployment and runs the turns in initiative order until the player's
// retreat, its report line and the close. The computer places before the formation screen when
// side 0 moves first, else at the first turn's start.
TEST_F(BattleDemoYasenStep, FromTheFormingToTheClose) {
    Fixture_DemoScenario_Load(1, GAME_STATE_KASSEN_GUNSLOT);
    Font_All_Create();
    int16_t from = -1;
    int16_t target = -1;
    for (int16_t t = 0; t < SIRO_MAX && target < 0; ++t) {
        if (!Daimyouk_Id_Valid(siro_table[t].house))
            continue;
        for (const siro_rinsetu& l : siro_table[t].rinsetu) {
            const int16_t f = l.neighbour;
            if (target < 0 && Siro_Id_Valid(f) && Daimyouk_Id_Valid(siro_table[f].house) &&
                siro_table[f].house != siro_table[t].house &&
                Yasen_Driver_Standing(siro_table[f].house, f, 1).size() == 1 &&
                Yasen_Driver_Standing(siro_table[t].house, t, 1).size() == 1) {
                from = f;
                target = t;
            }
        }
    }
    ASSERT_GE(target, 0);
    const int8_t house = siro_table[from].house;
    const std::vector<int16_t> a = Yasen_Driver_Standing(house, from, 4);
    const std::vector<int16_t> d = Yasen_Driver_Standing(siro_table[target].house, target, 4);
    std::memset(&kassen, 0, sizeof kassen);
    kassen.kougeki_ke = static_cast<uint8_t>(house);
    kassen.bougyo_ke = static_cast<uint8_t>(siro_table[target].house);
    kassen.kougeki_group = -1;
    kassen.bougyo_group = siro_table[target].group;
    kassen.mokuteki_siro = kassen.mokuteki_siro2 = kassen.mokuteki_siro3 = kassen.kassen_siro = target;
    kassen.moto_siro = from;
    kassen.jidou_kassen = KASSEN_KIND_YASEN;
    kassen.sentou_tyuu = 1;
    kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
    kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
    sys_joutai.player_house = house;
    sys_joutai.acting_house = house;
    sys_joutai.player_army_slot = 0;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    Fixture_Gun(house, 0, target, from, std::span<const int16_t>(a));
    Fixture_Gun(kGunSlotBattleBlock, kGunSlotPlayerSpecial, target, target, std::span<const int16_t>(d));
    sys_joutai.game_state = GAME_STATE_YASEN;
    sys_joutai.sub_state = kYasenSubHensei;
    std::vector<Kiroku> run;
    int teki_haichi_at_23 = -1;
    int8_t sente_at_23 = -1;
    int phases = 0;
    for (int f = 0; f < 5000 && sys_joutai.game_state == GAME_STATE_YASEN && kassen.sentou_tyuu == 1; ++f) {
        const int8_t sub = sys_joutai.sub_state;
        if (run.empty() || run.back().sub != sub)
            run.push_back({sub, sys_joutai.meirei_bangou, kassen.turn});
        if (sub == kYasenSubJinkei && teki_haichi_at_23 == -1) {
            teki_haichi_at_23 = 0;
            for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i)
                teki_haichi_at_23 += kassen.side[1].butai[i].map_x != kKassenNasi ? 1 : 0;
            sente_at_23 = static_cast<int8_t>(kassen.sente);
        }
        if (sub == kYasenSubPlayer && sys_joutai.meirei_bangou == kYasenStepTebanKaisi && phases < 2) {
            // Two order phases ended by the end-of-phase button, then the retreat.
            ++phases;
            for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i)
                if (kassen.side[0].butai[i].map_x != kKassenNasi)
                    kassen.side[0].butai[i].turn_joutai = 1;
            Yasen_Teban_Koutai(kassen.sente, 0);
        } else {
            Yasen_Script_Taikyaku();
        }
        if (run.empty() || run.back().sub != sys_joutai.sub_state)
            run.push_back({sys_joutai.sub_state, sys_joutai.meirei_bangou, kassen.turn});
        Yasen_Step_Run();
        plat::headless::advance_ms(50);
    }
    ASSERT_FALSE(run.empty());
    std::vector<int> subs(run.size());
    std::transform(run.begin(), run.end(), subs.begin(), [](const Kiroku& k) { return k.sub; });
    const std::vector<int> opening = {21, 20, 22, 23, 24, 25, 44};
    ASSERT_GE(subs.size(), opening.size());
    EXPECT_EQ(std::vector<int>(subs.begin(), subs.begin() + 7), opening);
    EXPECT_EQ(sente_at_23 == 1, teki_haichi_at_23 > 0);
    // The temporary-unit offer at turn 1 only, before the recovery; each turn's phases in order.
    for (size_t i = 0; i + 1 < run.size(); ++i) {
        if (run[i].sub == kYasenSubRinji) {
            EXPECT_EQ(run[i].turn, 1);
        }
        if (run[i].sub == kYasenSubTenkou) {
            EXPECT_TRUE(run[i + 1].sub == kYasenSubKaihuku || run[i + 1].sub == kYasenSubRinji ||
                        run[i + 1].sub == kYasenSubHoukoku);
        }
        if (run[i].sub == kYasenSubSente) {
            EXPECT_TRUE(run[i + 1].sub == kYasenSubPlayer || run[i + 1].sub == kYasenSubCpu);
        }
    }
    EXPECT_EQ(phases, 2) << testing::PrintToString(subs);
    EXPECT_EQ(subs[subs.size() - 2], kYasenSubHoukoku);
    EXPECT_EQ(subs.back(), kYasenSubSyuuryou);
    EXPECT_EQ(kassen.yasen_kekka, YASEN_KEKKA_SIDE1);
}

}  // namespace
