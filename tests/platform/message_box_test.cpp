// The message box drawn inside the window: its answers to keys, clicks and the end of the script,
// the picture under it, the events it leaves to the game, stop signals, the terminal before the
// display exists, and the wrapping of its text.
#include "platform/message_box.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/text.h"
#include "support/platform_fixture.h"

namespace {

using plat::Answer;
using plat::Buttons;
using plat::Event;
using plat::EventKind;
using plat::Rect;
namespace hl = plat::headless;

const std::string kQuit = plat::utf8_to_cp932("覇道連環Ⅳを終了しますか？");
const std::string kTitle = plat::utf8_to_cp932("覇道連環IV");
constexpr uint16_t kUnder = 0x4A69;

class MessageBox : public plat_test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, nullptr));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        // A picture with detail, so a restore that misplaces a single pixel shows.
        plat::Surface& back = plat::back_buffer();
        for (int y = 0; y < back.height(); ++y) {
            for (int x = 0; x < back.width(); ++x) {
                back.set_pixel(x, y, static_cast<uint16_t>(kUnder + x * 7 + y * 13));
            }
        }
        plat::present();
        under_ = copy(back);
    }
    void TearDown() override {
        plat::stop_signal_clear();
        HeadlessTest::TearDown();
    }

    static std::unique_ptr<plat::Surface> copy(const plat::Surface& s) {
        auto out = std::make_unique<plat::Surface>(s.width(), s.height());
        plat::blit(*out, 0, 0, s, Rect{0, 0, s.width(), s.height()}, false);
        return out;
    }
    static bool same(const plat::Surface& a, const plat::Surface& b) {
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    }

    std::unique_ptr<plat::Surface> under_;
};

std::vector<Rect> buttons_of(Buttons buttons) {
    return plat::detail::box_button_rects(kQuit, kTitle, buttons);
}

Answer ask(Buttons buttons = Buttons::YesNo) {
    return plat::message_box(kQuit, kTitle, buttons, plat::Icon::Question, true);
}

plat::Point centre(Rect r) {
    return plat::Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

struct Step {
    int frame;
    EventKind kind;
    int button;  // the button a mouse event points at (index), -1: a point outside the box
    int value;
};

TEST_F(MessageBox, AnswersKeysClicksAndTheEndOfTheScript) {
    struct Case {
        const char* name;
        Buttons buttons;
        std::vector<Step> script;
        Answer answer;
        int frames;  // frames the box ran (it opens before frame 0)
    };
    using K = EventKind;
    const Case cases[] = {
        {"Return takes the default button", Buttons::YesNo, {{2, K::KeyDown, 0, 13}}, Answer::Yes, 2},
        {"Escape answers No", Buttons::YesNo, {{2, K::KeyDown, 0, 27}}, Answer::No, 2},
        {"other keys do nothing",
         Buttons::YesNo,
         {{1, K::KeyDown, 0, 65}, {3, K::KeyDown, 0, 13}},
         Answer::Yes,
         3},
        {"a click on Yes", Buttons::YesNo, {{1, K::LDown, 0, 0}, {2, K::LUp, 0, 0}}, Answer::Yes, 2},
        {"a click on No", Buttons::YesNo, {{1, K::LDown, 1, 0}, {1, K::LUp, 1, 0}}, Answer::No, 1},
        {"a double-click answers on its first release",
         Buttons::YesNo,
         {{1, K::LDown, 0, 0}, {1, K::LUp, 0, 0}, {1, K::LDouble, 1, 0}, {1, K::LUp, 1, 0}},
         Answer::Yes,
         1},
        // Pressed on No, released on Yes: neither answers; the script then ends on the default.
        {"a release over another button",
         Buttons::YesNo,
         {{1, K::LDown, 1, 0}, {2, K::MouseMove, 0, 0}, {3, K::LUp, 0, 0}},
         Answer::No,
         3},
        {"a press that slides off and back",
         Buttons::YesNo,
         {{1, K::LDown, 0, 0}, {2, K::MouseMove, -1, 0}, {3, K::MouseMove, 0, 0}, {4, K::LUp, 0, 0}},
         Answer::Yes,
         4},
        {"a release outside the box",
         Buttons::YesNo,
         {{1, K::LDown, 0, 0}, {2, K::LUp, -1, 0}, {4, K::KeyDown, 0, 27}},
         Answer::No,
         4},
        {"the right button does nothing",
         Buttons::YesNo,
         {{1, K::RDown, 0, 0}, {2, K::LUp, 0, 0}},
         Answer::No,
         2},
        {"closing the window answers No", Buttons::YesNo, {{1, K::Close, 0, 0}}, Answer::No, 1},
        {"an empty script takes the default at once", Buttons::YesNo, {}, Answer::No, 0},
        {"Return on an Ok box", Buttons::Ok, {{1, K::KeyDown, 0, 13}}, Answer::Ok, 1},
        {"Escape on an Ok box", Buttons::Ok, {{1, K::KeyDown, 0, 27}}, Answer::Ok, 1},
        {"a click on OK", Buttons::Ok, {{2, K::LDown, 0, 0}, {2, K::LUp, 0, 0}}, Answer::Ok, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hl::reset();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, nullptr));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        const std::vector<Rect> rects = buttons_of(c.buttons);
        for (const Step& s : c.script) {
            const plat::Point p =
                s.button >= 0 ? centre(rects[static_cast<size_t>(s.button)]) : plat::Point{5, 5};
            hl::queue_event(s.frame, Event{s.kind, p.x, p.y, s.value});
        }
        EXPECT_EQ(ask(c.buttons), c.answer);
        EXPECT_EQ(hl::frames_done(), c.frames);
    }
}

TEST_F(MessageBox, IsCentredAndShowsItselfAtTheFrameRhythmThenRestoresThePicture) {
    std::vector<std::unique_ptr<plat::Surface>> shown;
    std::vector<uint32_t> clock;
    hl::set_frame_end_hook([&](int) {
        shown.push_back(copy(hl::frame_store()));
        clock.push_back(plat::ms_now());
    });
    hl::queue_event(3, Event{EventKind::KeyDown, 0, 0, 13});
    const int presents = hl::present_count();

    EXPECT_EQ(ask(), Answer::Yes);

    // Three frames, each presented with the box, 32 ms apart.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(clock[1] - clock[0], 32u);
    EXPECT_EQ(clock[2] - clock[1], 32u);
    EXPECT_EQ(hl::present_count(), presents + 4);
    // The box lies in the middle; the picture around it is untouched.
    const plat::Surface& s = *shown.front();
    plat::Rect box{s.width(), s.height(), 0, 0};
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) != under_->pixel(x, y)) {
                box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
            }
        }
    }
    ASSERT_FALSE(box.empty());
    EXPECT_NEAR(box.left + box.right, 800, 1);
    EXPECT_NEAR(box.top + box.bottom, 600, 1);
    for (const Rect& r : buttons_of(Buttons::YesNo)) {
        EXPECT_TRUE(r.left > box.left && r.right < box.right && r.top > box.top && r.bottom < box.bottom);
    }
    // Closed: the picture under it is back, on the back buffer and on the screen.
    EXPECT_TRUE(same(plat::back_buffer(), *under_));
    EXPECT_TRUE(same(hl::frame_store(), *under_));
}

TEST_F(MessageBox, ButtonsLightUnderThePointerAndSinkWhilePressed) {
    const std::vector<Rect> rects = buttons_of(Buttons::YesNo);
    const Rect no = rects[1];
    const plat::Point inside{no.left + 4, no.top + 4};
    const Rect yes = rects[0];
    std::vector<uint16_t> face;
    std::vector<uint16_t> left_edges;  // of Yes and No
    hl::set_frame_end_hook([&](int) {
        const plat::Surface& shown = hl::frame_store();
        face.push_back(shown.pixel(inside.x, inside.y));
        left_edges = {shown.pixel(yes.left, yes.top + 10), shown.pixel(no.left, no.top + 10)};
    });
    hl::queue_event(1, Event{EventKind::MouseMove, inside.x, inside.y, 0});
    hl::queue_event(2, Event{EventKind::LDown, inside.x, inside.y, 0});
    hl::queue_event(3, Event{EventKind::MouseMove, 5, 5, 0});
    hl::queue_event(4, Event{EventKind::MouseMove, inside.x, inside.y, 0});
    hl::queue_event(5, Event{EventKind::KeyDown, 0, 0, 27});

    EXPECT_EQ(ask(), Answer::No);

    ASSERT_EQ(face.size(), 5u);
    EXPECT_NE(face[1], face[0]);  // lit under the pointer
    EXPECT_NE(face[2], face[0]);  // pressed
    EXPECT_NE(face[2], face[1]);
    EXPECT_EQ(face[3], face[0]);  // the pointer slid off while held: plain again
    EXPECT_EQ(face[4], face[2]);  // back over it: pressed again
    // Only the default button (Yes) carries a ring around it.
    EXPECT_NE(left_edges[0], left_edges[1]);
}

TEST_F(MessageBox, LeavesTheWindowEventsAndTheQuitMessageToTheGame) {
    hl::queue_event(1, Event{EventKind::Activate, 0, 0, 0});
    hl::queue_event(1, Event{EventKind::Wheel, 0, 0, 120});
    hl::queue_event(2, Event{EventKind::PositionChanging, 0, 0, 0});
    hl::queue_event(2, Event{EventKind::KeyDown, 0, 0, 13});
    hl::queue_event(2, Event{EventKind::MouseMove, 7, 8, 0});  // after the answer: the game's
    EXPECT_EQ(ask(), Answer::Yes);
    std::vector<EventKind> left;
    Event e;
    while (plat::get_event(e)) {
        left.push_back(e.kind);
    }
    EXPECT_EQ(left, (std::vector<EventKind>{EventKind::Activate, EventKind::PositionChanging,
                                            EventKind::MouseMove}));

    // At the frame limit the box gives way with its default; the quit message still ends the game.
    hl::set_frame_limit(4);
    hl::queue_event(9, Event{EventKind::KeyDown, 0, 0, 13});
    EXPECT_EQ(ask(), Answer::No);
    EXPECT_EQ(hl::frames_done(), 4);
    ASSERT_TRUE(plat::get_event(e));
    EXPECT_EQ(e.kind, EventKind::Quit);
}

TEST_F(MessageBox, AStopSignalClosesTheBoxAndStaysQueuedForTheGame) {
    hl::set_frame_end_hook([](int frame) {
        if (frame == 1) {
            plat::stop_signal_note(SIGTERM);
        }
    });
    hl::queue_event(5, Event{EventKind::KeyDown, 0, 0, 13});

    EXPECT_EQ(ask(), Answer::No);
    EXPECT_EQ(hl::frames_done(), 2);
    EXPECT_TRUE(same(plat::back_buffer(), *under_));
    Event e;
    ASSERT_TRUE(plat::get_event(e));
    EXPECT_EQ(e.kind, EventKind::Stop);
    EXPECT_EQ(e.value, SIGTERM);

    // A box asked after the signal answers at once, without showing itself.
    const int presents = hl::present_count();
    EXPECT_EQ(ask(Buttons::Ok), Answer::Ok);
    EXPECT_EQ(hl::present_count(), presents);
    EXPECT_EQ(hl::frames_done(), 2);
}

TEST_F(MessageBox, ScriptedAnswersAnswerAtOnceWithoutDrawing) {
    hl::queue_answer(Answer::Yes);
    hl::queue_event(1, Event{EventKind::KeyDown, 0, 0, 27});
    const int presents = hl::present_count();
    EXPECT_EQ(ask(), Answer::Yes);
    EXPECT_EQ(hl::present_count(), presents);
    EXPECT_EQ(hl::frames_done(), 0);
    EXPECT_EQ(hl::call_log().back(), "message_box 覇道連環Ⅳを終了しますか？");
}

TEST_F(MessageBox, BeforeTheDisplayTheTextGoesToTheTerminal) {
    plat::display_release();
    struct Case {
        Buttons buttons;
        Answer answer;
    };
    for (const Case& c : {Case{Buttons::YesNo, Answer::No}, Case{Buttons::Ok, Answer::Ok}}) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(ask(c.buttons), c.answer);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "覇道連環IV: 覇道連環Ⅳを終了しますか？\n");
    }
    // A scripted answer still answers, and nothing is printed.
    hl::queue_answer(Answer::Yes);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ask(), Answer::Yes);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(MessageBox, TextIsWrappedToTheBoxAndKeptOnTheScreen) {
    const plat::FontId font = plat::detail::box_font();
    ASSERT_NE(font, 0u);
    const auto sj = [](const char* utf8) { return plat::utf8_to_cp932(utf8); };
    // Every full-width character is as wide as any other: three of them fill the width.
    const int three = plat::text_width(font, sj("あいう"));
    struct Case {
        const char* text;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"あいう", {"あいう"}},
        {"あいうえお", {"あいう", "えお"}},
        {"あ\nい\r\nう", {"あ", "い", "う"}},
        {"あいう\n", {"あいう", ""}},
        {"あいう。えお", {"あいう。", "えお"}},  // a full stop never starts a line
        {"あいうえ」", {"あいう", "え」"}},
        {"あいうっと", {"あいうっ", "と"}},  // nor does a small kana
        {"あい abc", {"あい", "abc"}},       // the word moves down whole, without its space
        {"ab    cd", {"ab", "cd"}},          // spaces at a break are dropped
        {"abcdefghijklmnopqrstuvwxyz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> lines = plat::detail::box_wrap(font, sj(c.text), three);
        if (!c.lines.empty()) {
            std::vector<std::string> expected;
            for (const char* l : c.lines) {
                expected.push_back(sj(l));
            }
            EXPECT_EQ(lines, expected);
        }
        // Every line fits (a closing mark may hang one character over).
        for (const std::string& l : lines) {
            EXPECT_LE(plat::text_width(font, l), three + plat::text_width(font, sj("。")));
        }
    }
    // A word longer than a line is cut where it must be; nothing is lost.
    std::string joined;
    for (const std::string& l : plat::detail::box_wrap(font, "abcdefghijklmnopqrstuvwxyz", three)) {
        joined += l;
    }
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    // Double-byte characters are never split, even where a trail byte looks like ASCII.
    const std::string table = sj("表示予定表ソ");
    std::string rejoined;
    for (const std::string& l : plat::detail::box_wrap(font, table, three)) {
        EXPECT_EQ(plat::cp932_to_utf8(l).find("\xEF\xBF\xBD"), std::string::npos) << plat::cp932_to_utf8(l);
        rejoined += l;
    }
    EXPECT_EQ(rejoined, table);

    // A text far too long for the screen: the box stays on it, its title byte for byte.
    std::string lines;
    for (int i = 0; i < 60; ++i) {
        lines += sj("長い説明の行がいくつも続きます。") + "\n";
    }
    const plat::detail::BoxLayout layout = plat::detail::box_layout(font, lines, kTitle, Buttons::Ok);
    EXPECT_GE(layout.frame.left, 0);
    EXPECT_GE(layout.frame.top, 0);
    EXPECT_LE(layout.frame.right, 800);
    EXPECT_LE(layout.frame.bottom, 600);
    EXPECT_LE(layout.buttons.front().rect.bottom, layout.frame.bottom);
    EXPECT_EQ(layout.title, kTitle);
    plat::delete_font(font);
}

}  // namespace
