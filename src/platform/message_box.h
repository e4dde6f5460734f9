// The message box the platform draws itself, inside the game window (private to src/platform;
// tests use the layout to find the buttons). One box serves both back-ends: it is drawn on the
// back buffer with the text services and runs on the window's own events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/types.h"

namespace plat::detail {

struct BoxButton {
    Rect rect;
    std::string label;  // CP932
    Answer answer;
};

struct BoxLayout {
    Rect frame;                      // the whole box, centred on the 800x600 picture
    Rect caption;                    // the title bar inside the border
    std::string title;               // CP932, cut to what the caption holds
    std::vector<std::string> lines;  // CP932, wrapped to the box
    Point text_at;                   // the first line's top-left
    int line_pitch = 0;
    std::vector<BoxButton> buttons;  // left to right; the first is the default (Return)
};

// The face and size of every box: IPAGothic, as the game's interface. 0 when no font can be made.
FontId box_font();

// Cuts a CP932 text into lines no wider than `max_width`: at each line feed (a carriage return is
// dropped), else before the character that would overflow. An ASCII word moves down whole when a
// space before it on the line allows; closing punctuation never starts a line. At least one line.
std::vector<std::string> box_wrap(FontId font, std::string_view text, int max_width);

BoxLayout box_layout(FontId font, std::string_view text, std::string_view title, Buttons buttons);

// Draws the box: `lit` is the button under the pointer, `pressed` the one held down under it
// (-1 none).
void box_draw(Surface& target, FontId font, const BoxLayout& layout, int lit, int pressed);

// The box of plat::message_box after its log line: a scripted answer of the back-end, else the
// modal box on the back buffer, else (no display or no font yet) the text on stderr and the
// default answer (No / OK).
Answer box_show(std::string_view text, std::string_view title, Buttons buttons);

// The buttons' rectangles of the box a text would get (tests click on them).
std::vector<Rect> box_button_rects(std::string_view text, std::string_view title, Buttons buttons);

}  // namespace plat::detail
