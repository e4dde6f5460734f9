// The message box, drawn by the game itself inside its window: a system box would be a second
// window (taking the game's focus) drawn with whatever fonts the desktop has.
#include "platform/message_box.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "platform/bitmap.h"
#include "platform/cp932.h"
#include "platform/driver.h"
#include "platform/window.h"

namespace plat::detail {

namespace {

constexpr int kFontHeight = 16;
constexpr int kBorder = 3;  // a dark line, then two of the frame colour
constexpr int kCaptionHeight = 26;
constexpr int kTitleIndent = 12;
constexpr int kTextMargin = 24;
constexpr int kTextTop = 18;  // below the caption's rule
constexpr int kLinePitch = 24;
constexpr int kButtonGap = 22;  // from the last line's cell to the buttons
constexpr int kButtonHeight = 28;
constexpr int kButtonMinWidth = 88;
constexpr int kButtonPadding = 16;
constexpr int kButtonSpacing = 16;
constexpr int kBottomMargin = 16;
constexpr int kMinWidth = 300;
constexpr int kMaxWidth = 560;  // longer texts wrap, as a desktop box keeps its lines short
constexpr int kScreenMargin = 10;
constexpr uint32_t kFrameMs = 32;  // the game's frame rhythm

// Sober colours after the game's own frames: a deep indigo body in a muted gold frame, light ink.
constexpr uint16_t kOutline = rgb565(8, 8, 16);
constexpr uint16_t kFrame = rgb565(176, 144, 80);
constexpr uint16_t kBody = rgb565(32, 40, 64);
constexpr uint16_t kCaption = rgb565(18, 24, 42);
constexpr uint16_t kFaceNormal = rgb565(64, 74, 108);
constexpr uint16_t kFaceLit = rgb565(88, 100, 142);
constexpr uint16_t kFacePressed = rgb565(44, 52, 78);
constexpr uint16_t kBevelLight = rgb565(144, 152, 186);
constexpr uint16_t kBevelDark = rgb565(14, 18, 32);
constexpr uint16_t kDefaultRing = rgb565(220, 184, 96);
constexpr Rgb kTitleInk{232, 208, 144};
constexpr Rgb kInk{248, 244, 232};

// Characters that never start a line: they stay on the line before, past its width.
constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！ー）」』】〉》〕’”ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;!?)]}";

struct Char {
    std::string_view bytes;
    bool ascii_word;  // a printable ASCII character other than a space
    bool space;
};

// The CP932 characters of a text up to its end or first NUL.
std::vector<Char> characters(std::string_view text) {
    std::vector<Char> out;
    for (size_t i = 0; i < text.size() && text[i] != '\0';) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t len = cp932_char_len(text, i);
        out.push_back(
            Char{text.substr(i, len), len == 1 && c > 0x20 && c < 0x7F, len == 1 && (c == ' ' || c == '\t')});
        i += len;
    }
    return out;
}

bool no_line_start(std::string_view bytes) {
    const std::u32string code = cp932_decode(bytes);
    return code.size() == 1 && kNoLineStart.find(code[0]) != std::u32string_view::npos;
}

void frame_rect(Surface& s, Rect r, int thickness, uint16_t colour) {
    s.fill_rect(Rect{r.left, r.top, r.right, r.top + thickness}, colour);
    s.fill_rect(Rect{r.left, r.bottom - thickness, r.right, r.bottom}, colour);
    s.fill_rect(Rect{r.left, r.top, r.left + thickness, r.bottom}, colour);
    s.fill_rect(Rect{r.right - thickness, r.top, r.right, r.bottom}, colour);
}

void draw_button(Surface& s, FontId font, const BoxButton& b, bool is_default, bool lit, bool pressed) {
    Rect r = b.rect;
    if (is_default) {
        frame_rect(s, r, 1, kDefaultRing);
    }
    r = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    s.fill_rect(r, pressed ? kFacePressed : lit ? kFaceLit : kFaceNormal);
    // A raised bevel, sunken while pressed.
    const uint16_t top_left = pressed ? kBevelDark : kBevelLight;
    const uint16_t bottom_right = pressed ? kBevelLight : kBevelDark;
    s.fill_rect(Rect{r.left, r.top, r.right, r.top + 1}, top_left);
    s.fill_rect(Rect{r.left, r.top, r.left + 1, r.bottom}, top_left);
    s.fill_rect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right);
    s.fill_rect(Rect{r.right - 1, r.top, r.right, r.bottom}, bottom_right);
    const int shift = pressed ? 1 : 0;
    const int x = b.rect.left + (b.rect.width() - text_width(font, b.label)) / 2 + shift;
    const int y = b.rect.top + (b.rect.height() - kFontHeight) / 2 + shift;
    draw_text(s, font, b.label, x, y, kInk);
}

int button_at(const BoxLayout& layout, Point p) {
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        const Rect& r = layout.buttons[i].rect;
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void present_box() {
    if (present() == PresentResult::Lost && restore_display()) {
        present();
    }
}

class FontHold {
public:
    FontHold() : font_(box_font()) {}
    ~FontHold() {
        if (font_ != 0) {
            delete_font(font_);
        }
    }
    FontHold(const FontHold&) = delete;
    FontHold& operator=(const FontHold&) = delete;
    FontId get() const { return font_; }

private:
    FontId font_;
};

// A press on a button answers when it is released over the same button, as a desktop button does.
struct BoxInput {
    const BoxLayout& layout;
    Answer cancel;
    Point pointer;
    int pressed = -1;  // the button the left button went down on, while it is held
    std::optional<Answer> answer;
    std::vector<Event> kept;  // window events the box leaves to the game

    int lit() const { return button_at(layout, pointer); }
    int pressed_look() const { return pressed >= 0 && lit() == pressed ? pressed : -1; }

    void take(const Event& e) {
        switch (e.kind) {
            case EventKind::KeyDown:
                if (e.value == 13) {
                    answer = layout.buttons.front().answer;
                } else if (e.value == 27) {
                    answer = cancel;
                }
                break;
            case EventKind::MouseMove:
                pointer = Point{e.x, e.y};
                break;
            case EventKind::LDown:
            case EventKind::LDouble:
                pointer = Point{e.x, e.y};
                pressed = lit();
                break;
            case EventKind::LUp:
                pointer = Point{e.x, e.y};
                if (pressed >= 0 && lit() == pressed) {
                    answer = layout.buttons[static_cast<size_t>(pressed)].answer;
                }
                pressed = -1;
                break;
            case EventKind::Close:
                // Closing the window dismisses the box, as Escape does.
                answer = cancel;
                break;
            case EventKind::Stop:
            case EventKind::Quit:
                // The box gives way; the game still has to see these and end.
                kept.push_back(e);
                answer = cancel;
                break;
            case EventKind::RDown:
            case EventKind::Wheel:
                // Input to the window behind the box goes nowhere.
                break;
            case EventKind::Create:
            case EventKind::Destroy:
            case EventKind::Activate:
            case EventKind::PositionChanging:
                kept.push_back(e);
                break;
        }
    }
};

Answer run_box(FontId font, std::string_view text, std::string_view title, Buttons buttons, Answer cancel) {
    Driver& d = driver();
    const BoxLayout layout = box_layout(font, text, title, buttons);
    Surface& back = back_buffer();
    // The picture under the box, put back when it closes.
    Surface under(layout.frame.width(), layout.frame.height());
    blit(under, 0, 0, back, layout.frame, false);
    // The pointer shows over the box even where the game hides it.
    d.cursor_counter_changed(0);

    BoxInput input{layout, cancel, cursor_client_pos(), -1, std::nullopt, {}};
    bool shown = false;
    int drawn_lit = -1;
    int drawn_pressed = -1;
    uint32_t stamp = d.ms_now();
    for (;;) {
        Event e;
        while (!input.answer && get_event(e)) {
            input.take(e);
        }
        if (!input.answer && stop_signal() != 0) {
            input.answer = cancel;  // the Stop event is queued for the game
        }
        if (!input.answer && d.events_exhausted()) {
            input.answer = cancel;
        }
        if (input.answer) {
            break;
        }
        if (!shown || input.lit() != drawn_lit || input.pressed_look() != drawn_pressed) {
            shown = true;
            drawn_lit = input.lit();
            drawn_pressed = input.pressed_look();
            box_draw(back, font, layout, drawn_lit, drawn_pressed);
        }
        present_box();
        d.frame_wait_until(stamp + kFrameMs);
        stamp = d.ms_now();
    }

    if (shown) {
        blit(back, layout.frame.left, layout.frame.top, under, Rect{0, 0, under.width(), under.height()},
             false);
        present_box();
    }
    events_put_back(input.kept);
    d.cursor_counter_changed(cursor_counter());
    return *input.answer;
}

}  // namespace

FontId box_font() {
    FontSpec spec;
    spec.height = kFontHeight;
    return create_font(spec, "IPAGothic");
}

std::vector<std::string> box_wrap(FontId font, std::string_view text, int max_width) {
    std::vector<std::string> lines;
    std::string line;
    size_t word_start = std::string::npos;  // where the ASCII word ending the line begins
    for (const Char& ch : characters(text)) {
        if (ch.bytes == "\r") {
            continue;
        }
        if (ch.bytes == "\n") {
            lines.push_back(std::move(line));
            line.clear();
            word_start = std::string::npos;
            continue;
        }
        const std::string_view bytes = ch.space ? std::string_view(" ") : ch.bytes;
        std::string wider = line + std::string(bytes);
        if (line.empty() || text_width(font, wider) <= max_width || no_line_start(bytes)) {
            if (ch.ascii_word && word_start == std::string::npos) {
                word_start = line.size();
            } else if (!ch.ascii_word) {
                word_start = std::string::npos;
            }
            line = std::move(wider);
            continue;
        }
        std::string carried;
        if (ch.ascii_word && word_start != std::string::npos && word_start > 0) {
            carried = line.substr(word_start);
            line.erase(word_start);
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
        line = std::move(carried);
        if (ch.space && line.empty()) {
            word_start = std::string::npos;
            continue;  // a space does not start a line
        }
        // The line now begins with the word carried down, or with this character.
        word_start = ch.ascii_word ? 0 : std::string::npos;
        line += bytes;
    }
    lines.push_back(std::move(line));
    return lines;
}

BoxLayout box_layout(FontId font, std::string_view text, std::string_view title, Buttons buttons) {
    BoxLayout layout;
    if (buttons == Buttons::YesNo) {
        layout.buttons = {BoxButton{{}, utf8_to_cp932("はい"), Answer::Yes},
                          BoxButton{{}, utf8_to_cp932("いいえ"), Answer::No}};
    } else {
        layout.buttons = {BoxButton{{}, "OK", Answer::Ok}};
    }
    std::vector<int> button_widths;
    int buttons_width = -kButtonSpacing;
    for (const BoxButton& b : layout.buttons) {
        button_widths.push_back(std::max(kButtonMinWidth, text_width(font, b.label) + 2 * kButtonPadding));
        buttons_width += button_widths.back() + kButtonSpacing;
    }

    const int max_text_width = kMaxWidth - 2 * kTextMargin;
    layout.lines = box_wrap(font, text, max_text_width);
    const int fixed_height = 2 * kBorder + kCaptionHeight + 1 + kTextTop + kButtonGap -
                             (kLinePitch - kFontHeight) + kButtonHeight + kBottomMargin;
    const int max_lines = std::max(1, (kScreenHeight - 2 * kScreenMargin - fixed_height) / kLinePitch);
    if (static_cast<int>(layout.lines.size()) > max_lines) {
        layout.lines.resize(static_cast<size_t>(max_lines));
    }
    int text_width_max = 0;
    for (const std::string& line : layout.lines) {
        text_width_max = std::max(text_width_max, text_width(font, line));
    }

    int width = std::max({kMinWidth, text_width_max + 2 * kTextMargin, buttons_width + 2 * kTextMargin,
                          text_width(font, title) + 2 * (kBorder + kTitleIndent)});
    width = std::min(width, kScreenWidth - 2 * kScreenMargin);
    const int lines = static_cast<int>(layout.lines.size());
    const int height = fixed_height + lines * kLinePitch;
    const int left = (kScreenWidth - width) / 2;
    const int top = (kScreenHeight - height) / 2;
    layout.frame = Rect{left, top, left + width, top + height};
    layout.caption =
        Rect{left + kBorder, top + kBorder, left + width - kBorder, top + kBorder + kCaptionHeight};

    // The title keeps what fits in the caption.
    const std::vector<Char> title_chars = characters(title);
    for (const Char& ch : title_chars) {
        const std::string wider = layout.title + std::string(ch.bytes);
        if (text_width(font, wider) > layout.caption.width() - 2 * kTitleIndent) {
            break;
        }
        layout.title = wider;
    }

    layout.line_pitch = kLinePitch;
    layout.text_at = Point{left + kTextMargin, layout.caption.bottom + 1 + kTextTop};
    const int buttons_top = layout.text_at.y + (lines - 1) * kLinePitch + kFontHeight + kButtonGap;
    int x = left + (width - buttons_width) / 2;
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        layout.buttons[i].rect = Rect{x, buttons_top, x + button_widths[i], buttons_top + kButtonHeight};
        x += button_widths[i] + kButtonSpacing;
    }
    return layout;
}

void box_draw(Surface& target, FontId font, const BoxLayout& layout, int lit, int pressed) {
    const Rect f = layout.frame;
    frame_rect(target, f, 1, kOutline);
    frame_rect(target, Rect{f.left + 1, f.top + 1, f.right - 1, f.bottom - 1}, kBorder - 1, kFrame);
    target.fill_rect(layout.caption, kCaption);
    target.fill_rect(
        Rect{layout.caption.left, layout.caption.bottom, layout.caption.right, layout.caption.bottom + 1},
        kFrame);
    target.fill_rect(Rect{f.left + kBorder, layout.caption.bottom + 1, f.right - kBorder, f.bottom - kBorder},
                     kBody);
    draw_text(target, font, layout.title, layout.caption.left + kTitleIndent,
              layout.caption.top + (kCaptionHeight - kFontHeight) / 2, kTitleInk);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        draw_text(target, font, layout.lines[i], layout.text_at.x,
                  layout.text_at.y + static_cast<int>(i) * layout.line_pitch, kInk);
    }
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        draw_button(target, font, layout.buttons[i], i == 0, lit == index && pressed < 0, pressed == index);
    }
}

Answer box_show(std::string_view text, std::string_view title, Buttons buttons) {
    Driver& d = driver();
    const Answer cancel = buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    if (const std::optional<Answer> scripted = d.scripted_answer(buttons)) {
        return *scripted;
    }
    // Nothing to draw on yet (the window and device errors of start-up): the terminal.
    auto on_terminal = [&] {
        const std::string line = cp932_to_utf8(title) + ": " + cp932_to_utf8(text) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        return cancel;
    };
    if (!display_ready()) {
        return on_terminal();
    }
    const FontHold font;
    if (font.get() == 0) {
        return on_terminal();
    }
    if (stop_signal() != 0) {
        return cancel;  // the user has already asked the game to end
    }
    return run_box(font.get(), text, title, buttons, cancel);
}

std::vector<Rect> box_button_rects(std::string_view text, std::string_view title, Buttons buttons) {
    const FontHold font;
    std::vector<Rect> rects;
    for (const BoxButton& b : box_layout(font.get(), text, title, buttons).buttons) {
        rects.push_back(b.rect);
    }
    return rects;
}

}  // namespace plat::detail
