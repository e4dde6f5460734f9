// The update steps' messages and show machine: display times, the message buffer, the walk of a
// list with questions answered through the message window's state, and the step main.
#include "update/kousin_jiken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/fixture_world.h"
#include "support/golden.h"
#include "support/hook_expect.h"
#include "support/platform_fixture.h"
#include "support/test_display.h"
#include "update/kousin_mes.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

class KousinJikenTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        Log().clear();
        ongaku_settei.sound_on = 1;
        ongaku_settei.mci[0].device_flag = 1;
        ongaku_calls.stream_open = [](const char* name) {
            Log().push_back(std::string("play ") + name);
            return 1;
        };
        ongaku_calls.stream_start = [] { return 1; };
        sys_joutai.news_pause = 1;
        sys_joutai.meirei_bangou = KOUSIN_UI_JUNBI;
        Kousin_Jiken_Reset(jiken);
    }
    void TearDown() override {
        Call_Tables_Reset();
        plat::headless::reset();
    }

    static void Frame() { plat::headless::advance_ms(32); }

    static kousin_jiken_rec jiken;
};

kousin_jiken_rec KousinJikenTest::jiken = Kousin_Jiken_StartValue();

// A step's record starts with every byte as the game's first start had it, whatever it held
// before: zero but for the result and first flags (1), no choice (-1) and every list slot empty.
TEST(KousinJikenStart, EveryByteOfTheStartValue) {
    std::vector<unsigned char> image(sizeof(kousin_jiken_rec), 0);
    image[offsetof(kousin_jiken_rec, result)] = 1;
    image[offsetof(kousin_jiken_rec, first)] = 1;
    const auto none = [&](size_t offset, size_t bytes) { std::fill_n(image.begin() + offset, bytes, 0xFF); };
    none(offsetof(kousin_jiken_rec, choice), sizeof(int16_t));
    none(offsetof(kousin_jiken_rec, kuni), KOUSIN_JIKEN_KUNI_MAX);
    none(offsetof(kousin_jiken_rec, houses), KOUSIN_JIKEN_HOUSE_MAX);
    none(offsetof(kousin_jiken_rec, list), KOUSIN_JIKEN_LIST_MAX * sizeof(int16_t));

    // The offset of the first byte that differs from the image, -1 when none.
    const auto differs_at = [&](const kousin_jiken_rec& j) {
        const auto* b = reinterpret_cast<const unsigned char*>(&j);
        const auto at = std::mismatch(image.begin(), image.end(), b).first;
        return at == image.end() ? -1L : static_cast<long>(at - image.begin());
    };
    const auto started = std::make_unique<kousin_jiken_rec>(Kousin_Jiken_StartValue());
    EXPECT_EQ(differs_at(*started), -1);
    auto reset = std::make_unique<kousin_jiken_rec>();
    std::memset(static_cast<void*>(reset.get()), 0x5A, sizeof *reset);
    Kousin_Jiken_Reset(*reset);
    EXPECT_EQ(differs_at(*reset), -1);
}

TEST_F(KousinJikenTest, DisplayTimesByKindAndTheWaitFlag) {
    struct jikan_case {
        int8_t wait;
        int kind, a, b;
        uint16_t ms;
    };
    for (const jikan_case& c :
         {jikan_case{1, 2, 5, 5, 4000}, jikan_case{1, 1, 0, 3, 1800}, jikan_case{1, 0, 2, 2, 2000},
          jikan_case{1, 7, 1, 2, 1000}, jikan_case{0, 3, 0, 9, 3000}, jikan_case{0, 3, 4, 4, 3000},
          jikan_case{0, 1, 4, 4, 800}, jikan_case{0, 0, 4, 4, 0}}) {
        sys_joutai.news_pause = c.wait;
        EXPECT_EQ(Mes_Jikan_Get(c.kind, c.a, c.b), c.ms) << int{c.wait} << " " << c.kind << " " << c.a << c.b;
    }
    sys_joutai.news_pause = 1;
    EXPECT_EQ(Kousin_Mes_Jikan(), 2000);
    sys_joutai.news_pause = 0;
    EXPECT_EQ(Kousin_Mes_Jikan(), 0);
}

// A message's time has passed only once the elapsed time exceeds it; the first flag restarts it.
TEST_F(KousinJikenTest, AMessageEndsOnlyAfterItsTime) {
    kousin_mes_timer t;
    Kousin_Mes_Format("%s", "報せ");
    EXPECT_EQ(Kousin_Mes_Disp(t, 1, 2000), 0);
    plat::headless::set_ms(kStart + 2000);
    EXPECT_EQ(Kousin_Mes_Disp(t, 0, 2000), 0);
    plat::headless::set_ms(kStart + 2001);
    EXPECT_EQ(Kousin_Mes_Disp(t, 0, 2000), 1);
    EXPECT_EQ(Kousin_Mes_Disp(t, 1, 2000), 0);  // the next message starts now
    // Held down, a message passes with the first time that elapses.
    EXPECT_EQ(Kousin_Mes_Disp(t, 1, 0), 0);
    plat::headless::set_ms(kStart + 2002);
    EXPECT_EQ(Kousin_Mes_Disp(t, 0, 0), 1);
}

TEST_F(KousinJikenTest, ABadIdIsReportedAndCountsAsShown) {
    Expect_Hook("メッセージ表示関数の引数が不正です");
    EXPECT_EQ(Kousin_Mes_Fusei(), 1);
    EXPECT_EQ(Hook_Calls("メッセージ表示関数の引数が不正です"), 1);
}

// The buffer holds 256 bytes and cuts a longer text where a character ends; a name is never read
// as a format.
TEST_F(KousinJikenTest, TheBufferCutsLongTextsOnACharacterBoundary) {
    struct cut_case {
        std::string text;
        size_t kept;
    };
    std::string wide = "a";
    for (int i = 0; i < 150; ++i)
        wide += "漢";  // 301 bytes: the 128th double-byte character would end at byte 257
    for (const cut_case& c : {cut_case{std::string(300, 'a'), 256}, cut_case{wide, 255},
                              cut_case{std::string(256, 'b'), 256}, cut_case{"短い", 4}}) {
        Kousin_Mes_Format("%s", c.text.c_str());
        EXPECT_EQ(std::strlen(kousin_mes), c.kept);
        EXPECT_EQ(std::memcmp(kousin_mes, c.text.data(), c.kept), 0);
    }
    Kousin_Mes_Format("%s家が滅亡しました", "%s%n");
    EXPECT_STREQ(kousin_mes, "%s%n家が滅亡しました");
}

// Three entries that ask Yes/No; the second cannot be asked and is passed by. Each question opens
// with the message window's state at rest, the answer written there is shown, then applied.
TEST_F(KousinJikenTest, QuestionsAreAskedInTurnAndAppliedAfterTheirMessage) {
    static kousin_jiken_rec* j = &jiken;
    kousin_show s;
    s.picture = 69;
    s.jingle = 13;
    s.prompt = KOUSIN_PROMPT_YESNO;
    s.entry = [](int i) -> uint8_t {
        if (j->list[i] == 11) {
            Log().push_back("pass 11");
            return KOUSIN_ENTRY_TOBASU;
        }
        return KOUSIN_ENTRY_TOU;
    };
    s.province = [](int i) { return static_cast<int>(j->list[i]) + 20; };
    s.question = [](int i) { Log().push_back("ask " + std::to_string(j->list[i])); };
    s.message = [](int i, uint8_t answer, uint8_t first) -> uint8_t {
        if (first == 1)
            Log().push_back("mes " + std::to_string(j->list[i]) + " " + std::to_string(answer));
        Kousin_Mes_Format("%d", answer);
        return Kousin_Mes_Disp(j->timer, first, Kousin_Mes_Jikan());
    };
    s.apply = [](int i, uint8_t answer) {
        Log().push_back("apply " + std::to_string(j->list[i]) + " " + std::to_string(answer));
    };
    for (int16_t g : {10, 11, 12})
        Kousin_Jiken_Tuika(jiken, g);

    std::vector<std::string> seen;
    int frames = 0;
    uint8_t done = 0;
    const uint8_t answers[] = {MES_KOTAE_HAI, MES_KOTAE_IIE};
    mes_joutai.answer = MES_KOTAE_DAI3;
    int asked = 0;
    while (done == 0 && frames < 400) {
        const size_t logged = Log().size();
        done = Kousin_Jiken_Show(jiken, s);
        ++frames;
        if (sys_joutai.meirei_bangou == MES_STEP_YESNO) {
            EXPECT_EQ(kakunin_flag, 1);
            EXPECT_EQ(map_gamen.highlight[0], jiken.list[jiken.index] + 20);
            // The answer comes some frames after the question opened.
            if (Log().size() > logged && Log().back().rfind("ask", 0) == 0 && frames % 3 == 0)
                mes_joutai.answer = answers[asked++ % 2];
        } else {
            // A stale answer left in the window's state is cleared when the next question opens.
            mes_joutai.answer = MES_KOTAE_DAI3;
        }
        Frame();
    }
    ASSERT_EQ(done, 1);
    EXPECT_EQ(sys_joutai.meirei_bangou, KOUSIN_UI_JUNBI);
    EXPECT_EQ(sys_joutai.sub_state, SUB_EVENT_GAZOU_OWARI);
    EXPECT_EQ(kakunin_flag, 0);

    // The trace without the repeated question lines.
    std::vector<std::string> trace;
    for (const std::string& line : Log()) {
        if (trace.empty() || trace.back() != line)
            trace.push_back(line);
    }
    const std::vector<std::string> want = {"play Bgmsound\\good.wav",
                                           "ask 10",
                                           "mes 10 1",
                                           "apply 10 1",
                                           "pass 11",
                                           "ask 12",
                                           "mes 12 2",
                                           "apply 12 2"};
    EXPECT_EQ(trace, want);
    // Each message stayed more than 2000 ms.
    EXPECT_GT(frames, 2 * 2000 / 32);
}

// Answers applied before the message, a three-button window, and an empty list: done in its first
// call, with no jingle and no picture.
TEST_F(KousinJikenTest, AnswerBeforeItsMessageAndAnEmptyList) {
    static kousin_jiken_rec* j = &jiken;
    kousin_show s;
    s.jingle = 12;
    s.prompt = KOUSIN_PROMPT_BUTTON3;
    s.apply_before = 1;
    s.message = [](int i, uint8_t answer, uint8_t first) -> uint8_t {
        if (first == 1)
            Log().push_back("mes " + std::to_string(i) + " " + std::to_string(answer));
        return Kousin_Mes_Disp(j->timer, first, 0);
    };
    s.apply = [](int i, uint8_t answer) {
        Log().push_back("apply " + std::to_string(i) + " " + std::to_string(answer));
    };

    EXPECT_EQ(Kousin_Jiken_Show(jiken, s), 1);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(sys_joutai.meirei_bangou, KOUSIN_UI_JUNBI);

    Kousin_Jiken_Tuika(jiken, 5);
    sys_joutai.news_pause = 0;
    EXPECT_EQ(Kousin_Jiken_Show(jiken, s), 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_BUTTON3);
    Frame();
    mes_joutai.answer = MES_KOTAE_DAI3;
    EXPECT_EQ(Kousin_Jiken_Show(jiken, s), 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, MES_STEP_JIKAN);
    Frame();
    EXPECT_EQ(Kousin_Jiken_Show(jiken, s), 0);  // the message, first drawn
    Frame();
    EXPECT_EQ(Kousin_Jiken_Show(jiken, s), 0);  // shown: the next entry is taken next frame
    EXPECT_EQ(Kousin_Jiken_Show(jiken, s), 1);
    const std::vector<std::string> want = {"play Bgmsound\\bad.wav", "apply 0 3", "mes 0 3"};
    EXPECT_EQ(Log(), want);
}

// Sub-steps run in order, a silent one in one frame; each starts at UI step 0 with the province
// highlights cleared; after the last the step reports done and starts over next time.
TEST_F(KousinJikenTest, TheStepMainWalksItsSubSteps) {
    static int showing = 0;
    showing = 2;
    static const kousin_sub_step steps[] = {
        []() -> uint8_t {
            Log().push_back("0 ui " + std::to_string(sys_joutai.meirei_bangou));
            sys_joutai.meirei_bangou = 4;
            return 1;
        },
        []() -> uint8_t {
            Log().push_back("1 ui " + std::to_string(sys_joutai.meirei_bangou) + " hl " +
                            std::to_string(map_gamen.highlight[0]));
            sys_joutai.meirei_bangou = 4;
            map_gamen.highlight[0] = 9;
            return --showing == 0 ? 1 : 0;
        },
        []() -> uint8_t {
            Log().push_back("2 ui " + std::to_string(sys_joutai.meirei_bangou));
            return 1;
        },
    };
    map_gamen.highlight[0] = 3;
    std::vector<uint8_t> reports;
    reports.reserve(4);
    for (int f = 0; f < 4; ++f)
        reports.push_back(Kousin_Jiken_Main(jiken, steps));
    EXPECT_EQ(reports, (std::vector<uint8_t>{0, 0, 0, 1}));
    const std::vector<std::string> want = {"0 ui 0", "1 ui 0 hl -1", "1 ui 4 hl 9", "2 ui 0"};
    EXPECT_EQ(Log(), want);
    EXPECT_EQ(jiken.sub_step, 0);
    Kousin_Jiken_Main(jiken, steps);
    EXPECT_EQ(Log().back(), "0 ui 0");
}

// The message line shows three "$"-separated parts of the buffer, joined.
class KousinMesLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Table_Registry_ResetAll();
        plat::set_data_root(folder_.path());
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        Font_All_Create();
    }
    void TearDown() override {
        for (uint32_t& font : sys_joutai.font) {
            plat::delete_font(font);
            font = 0;
        }
        plat::delete_font(tate_font);
        tate_font = 0;
        Gamen_WorkSurface_Release();
        plat::headless::reset();
        Table_Registry_ResetAll();
    }
    template <typename Draw>
    static std::unique_ptr<plat::Surface> Picture(Draw draw) {
        plat::back_buffer().fill(0x2104);
        draw();
        return Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    }
    plat_test::TempFolder folder_;
};

TEST_F(KousinMesLineTest, FourPartsShowThree) {
    kousin_mes_timer t;
    const auto shown = Picture([&] {
        Kousin_Mes_Format("%s$%s$%s$%s", "甲", "乙", "丙", "丁");
        Kousin_Mes_Disp(t, 1, 0);
    });
    const auto three = Picture([] {
        Moji_Byouga_Begin();
        Moji_Text_Out("甲乙丙", 6, 580, 1, 255, 255, 255);
        Moji_Byouga_End();
    });
    const auto four = Picture([] {
        Moji_Byouga_Begin();
        Moji_Text_Out("甲乙丙丁", 6, 580, 1, 255, 255, 255);
        Moji_Byouga_End();
    });
    EXPECT_TRUE(Same_Pixels(*shown, *three));
    EXPECT_FALSE(Same_Pixels(*shown, *four));
}

}  // namespace
