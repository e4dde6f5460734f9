// A 24-bit picture being painted, the looks the demo pictures are made of, and BMP output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

struct Rgb8 {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};

// Any colour that keeps a bit in RGB565; pure black is kept for what is meant to be transparent.
constexpr Rgb8 kTransparent = {0, 0, 0};

Rgb8 Shade(Rgb8 c, int percent);        // darker (< 100) or lighter (> 100), never to black
Rgb8 Mix(Rgb8 a, Rgb8 b, int percent);  // percent of b
double Luminance(Rgb8 c);               // relative luminance (WCAG's), 0 black to 1 white
// The colour shaded darker in steps until its luminance is at most `most`.
Rgb8 Darkened(Rgb8 c, double most);

struct Box {
    int left;
    int top;
    int right;
    int bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

class Canvas {
public:
    Canvas(int width, int height, Rgb8 fill);
    int width() const { return width_; }
    int height() const { return height_; }

    void set(int x, int y, Rgb8 c);
    Rgb8 get(int x, int y) const;
    void fill(Box b, Rgb8 c);                      // clipped
    void frame(Box b, Rgb8 c, int thickness = 1);  // an outline inside the box
    void gradient(Box b, Rgb8 top, Rgb8 bottom);   // vertical
    void line(int x0, int y0, int x1, int y1, Rgb8 c, int thickness);
    void disc(int cx, int cy, int radius, Rgb8 c);
    // CP932 text drawn with the pinned label font, fitted into the box (centred), at most `height` px;
    // a text too wide at a legible height is narrowed to the box's width.
    void label(Box b, std::string_view text, Rgb8 c, int height = 16);
    // CP932 text centred in a button's face by its ink and kept a pixel inside it: at the largest
    // height up to `height` at which the ink of every text of `fit` (the label itself when empty)
    // fits (an ink up to `squeeze` percent of the room wide is narrowed to the room), else in the
    // font's condensed form at a legible height; a pressed button's label lies a pixel lower and to
    // the right where the face has room.
    void label_in_face(Box face, std::string_view text, Rgb8 c, int height, bool pressed,
                       std::span<const std::string_view> fit = {}, int squeeze = 110);
    // CP932 text centred in the box by its ink, at the tallest height up to `height` at which all of
    // its ink, the faintest edge included, lies inside the box; nothing when its ink fits at no
    // legible size.
    void label_by_ink(Box b, std::string_view text, Rgb8 c, int height);
    // Text at (x, y) of `height` px, narrowed to `width` px when it is wider (0: its own width).
    void label_at(int x, int y, std::string_view text, Rgb8 c, int height, int width = 0);
    // A copy of a box of another canvas at (x, y).
    void copy(const Canvas& from, Box b, int x, int y);

    bool write_bmp(const std::filesystem::path& file) const;

private:
    // `weight`: the glyphs' coverage in percent, over 100 for stronger strokes.
    void label_with(uint32_t font, int x, int y, std::string_view text, Rgb8 c, int height, int width,
                    int weight = 100);
    // The box the ink of a text drawn with `font` at the pen (0, 0) covers, relative to the pen.
    static Box ink_box(uint32_t font, std::string_view text, int height);

    int width_;
    int height_;
    std::vector<uint8_t> rgb_;
};

// The looks of the regions.
enum class Look : uint8_t {
    Panel,           // a framed panel
    Frame,           // a menu frame, unlit
    FrameLit,        // the same lit
    Button,          // a bevelled button, normal
    ButtonLit,       // lit (pointed or selected)
    ButtonPressed,   // pressed in
    ButtonDisabled,  // greyed
    MenuButton,      // normal, on the menu bar and in the menus: darkened for a white label at 4.5:1
    Thumb,           // a scroll thumb with end caps
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Bar,    // a highlight or track bar
    Fill,   // one colour
    Logo,   // the game's name
    Cover,  // a plain cover piece
    // The command screen's kit:
    Tab,      // a phase tab of the top bar
    Cap,      // a menu cap, keyed: black at its two ends
    Caption,  // a keyed title band of a list: its heading on black, placed as on a Title band
    Band,     // a row band of a list panel
    Title,    // a list's title band over the right-hand panel: a band whose heading keeps to its first
              // kTitleHeadingRows rows, above the list's first row band
    Strip,    // a details strip: a band with its column captions, the label "x:caption|..." (x from
              // the band's left)
    Part,     // a piece of the regions painted before it over the same pixels: nothing of its own
    // The field battle's kit and sheet:
    ListPanel,  // the battle screen's lower panel: the two unit lists' frames
    Sprite,     // a strip of four 64 x 40 unit frames on black; the label is the strip's number (0 to 12
                // side 0, 13 to 25 its commander, 26 to 38 side 1, 39 to 51 its commander), which
                // picks the side's colour and the commander's banner and is not written on the frames
    // The siege screen's kit:
    RowFrame,  // a row of a unit panel: its two side edges and a hairline at its foot on the lists' groove
    // The grounds that the screens write lines of text on:
    Well,  // a recessed ground of one dark colour (Text_Ground) with a darker edge: a list's row, the
           // place of a list's rows in a window, a row of figures
    Sign,  // a fixed piece that names the buttons beside it: the windows' face with its label as a
           // caption, without the edge or bevel of a button
    Slot,  // an empty place in a column of buttons, where no button can be: sunk into the windows'
           // face and darker than it, with nothing on it
    // Pieces that lie on the bottom bar: the bar's face from the bar row the box's top stands for
    // (a light top row, a dark bottom row, one colour between), so that a piece matches the bar.
    BarFace,
    ArrowUpHeld,  // the pressed arrows
    ArrowDownHeld,
    ArrowLeftHeld,
    ArrowRightHeld,
    Window,        // a window with one face colour, so that a part of it drawn again lower joins it
    Paper,         // a framed panel of one light colour, for lines written on it in black or red
    Headings,      // a panel with headings over the places where the screen writes figures, the label
                   // "x,y:heading|..." (from the box's top left; y optional, default 1)
    Track,         // the list scroll bars' track: a recessed groove
    SliderFrame,   // the amount slider: a recessed track from x 16 to 216, rows 12 to 28, with ticks
    SliderBar,     // the slider's filled bar
    FieldPicture,  // the history's small pictures of a field battle and of a siege
    SiegePicture,
    Play,  // the history viewer's play and pause buttons, and pressed
    Pause,
    PlayHeld,
    PauseHeld,
    Text,  // the label alone, centred in the box, over what lies there
    // The command screen's name plate, where the command's name and the castle label are written
    // in white: dark inside a thin frame.
    NamePlate,
    // A row band of a list written in white, grey and the relations' colours: dark enough for all of
    // them and one colour where the lines stand, a hairline at its top (a band's last row lies under
    // the next band, which the screens draw a row higher).
    Rows,
    // A list window laid from a top, rows and a foot, its lines written on the rows' ground: the
    // top's heading band (the label) over the ground of the list's first line; a row; the foot,
    // the ground of the list's last line over a footer strip where the screens write a line of
    // figures. A foot labelled "L" or "R" leaves its footer open on that side, where it runs on into
    // the neighbouring window's.
    ListTop,
    ListRow,
    ListFoot,
};

// Paints a region of `look` with its label; `tint` gives the colour family (rank, screen); `row` is
// the bottom bar's row that the box's top stands for (BarFace).
void Paint_Look(Canvas& c, Box b, Look look, std::string_view label, Rgb8 tint, int row = 0);
// The bottom bar's height, and the colours of its face for a tint.
constexpr int kBarHeight = 28;
// The answer buttons on the bottom bar (Yes and No, the question pairs, the end of phase) are 26 by
// 22 on the screen: too narrow for a three-character label inside the two-pixel bevel of the other
// buttons, they take a one-pixel bevel and a label fitted to their face.
constexpr int kAnswerButtonWidth = 26;
constexpr int kAnswerButtonHeight = 22;

// The rows of a list's title band that its heading may take: the screens lay the band at y 100 and
// the list's first row band over it from y 112, so the heading keeps to rows 100 to 110 and leaves
// the row above the list clear.
constexpr int kTitleHeadingRows = 11;

// Writes the canvas as a BMP file, saying so on stderr when it cannot.
void Canvas_Write(const Canvas& c, const std::filesystem::path& file);
// A small deterministic hash of a pixel for textures.
uint32_t Texture_Hash(uint32_t x, uint32_t y, uint32_t salt);
// The ground of the lines a screen writes in white, yellow, red and grey (its lists' rows, its
// figures): the tint's hue, so dark (a relative luminance of 0.005 at most) that each of those
// colours, red and grey included, stands out from it at 4.5:1 or better.
Rgb8 Text_Ground(Rgb8 tint);
