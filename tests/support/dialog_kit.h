// The dialog test kit of the command screens: a game started as a player starts it (the turn
// fixture's), input at screen points through the window procedure as the platform delivers it
// (press, drag, release, click, right click, wheel), whole frames through the frame dispatch with
// the virtual clock, commands opened as a player opens them (the bar button, the menu risen over
// frames, the row or the submenu entry), the click points of provinces, castle marks and list rows
// from the game's own tables, and the texts and blits a drawing made.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/turn_fixture.h"

namespace kit {

struct point {
    int x = 0;
    int y = 0;
};

// ---- Input through the window procedure ----
void Move(int x, int y);
void Press(int x, int y);
void Release(int x, int y);
// A move, a press and a release at the point.
void Click(int x, int y);
inline void Click(point p) {
    Click(p.x, p.y);
}
// A press at the first point, moves with the button held toward the second, a release there.
void Drag(int x0, int y0, int x1, int y1, int steps = 4);
void Right_Click(int x, int y);
// Notches of the wheel; a notch toward the user (negative) scrolls a list down.
void Wheel(int notches);

// ---- Points of the screen ----
constexpr point kHai = {755, 587};
constexpr point kIie = {785, 587};
constexpr point kOwari = {783, 587};
// Bar button g, and row r of its menu once risen.
point Bar_Point(int group);
point Menu_Row_Point(int group, int row);
// How a player reaches menu item `item` of group `group` (Siji_Menu_Select's numbering) in the
// game state: the menu row he points at and, for an item of a submenu, the submenu's entry (its
// index, -1 none, and the point a click takes it at).
struct menu_path {
    int row = 0;
    int entry = -1;
    point entry_at;
};
menu_path Command_Menu_Path(int8_t state, int group, int item);
// Row i of the right-hand list (x 600, the middle of the row's band).
point Row_Point(int row);
// A point of the province on the whole-country map that the hit test gives to it; for province 0,
// whose map is split, `part` asks for a point of its main part (0) or of its inset (1).
std::optional<point> Kuni_Point(int province, int part = -1);
// A point of the castle's mark on the province map shown that the hit test gives to it.
std::optional<point> Siro_Point(int16_t castle);

// ---- A player who takes what comes first ----
// The input of one step of the open armaments dialog for a player who takes the first candidate of
// every step (the first province and castle of its list, the first row), moves any slider to its
// right end and confirms with Yes; none while no dialog is open or a result line is shown. A step
// that cannot go on (an amount of 0 at the slider's end) gives No.
struct input {
    bool right = false;  // a right click, else a click
    point at;
};
std::optional<input> Gunbi_Next_Input();
// The slider band's right end, where a click sets the largest amount.
constexpr point kSliderEnd = {704, 546};

// ---- What a drawing made ----
// One text drawn: where, in which of the six fonts (-1 another), its colour and its CP932 bytes.
struct text {
    int x = 0;
    int y = 0;
    int font = -1;
    int r = 0;
    int g = 0;
    int b = 0;
    std::string bytes;
};
// The texts the call drew, in order.
std::vector<text> Texts(const std::function<void()>& draw);
// The blit lines of the call log the call made ("blit SRC l,t,r,b -> DST x,y [keyed]").
std::vector<std::string> Blits(const std::function<void()>& draw);
// The first text drawn at (x, y), nullptr none.
const text* Text_At(const std::vector<text>& texts, int x, int y);
// The texts drawn on the prompt line (8, 580).
std::vector<std::string> Lines(const std::vector<text>& texts);

// ---- The bytes of the registered tables ----
// A copy of every registered table, and whether two copies differ outside the tables named.
struct snapshot {
    std::vector<std::vector<uint8_t>> tables;
    uint32_t random = 0;  // the random source's state
};
snapshot Snapshot_Take();
void Snapshot_Put(const snapshot& s);
// The names of the registered tables whose bytes differ.
std::vector<std::string> Snapshot_Diff(const snapshot& a, const snapshot& b);

}  // namespace kit

// A new game of a demo scenario driven through the kit.
class DialogKitTest : public TurnGameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame through the frame dispatch (32 ms), the update phase's questions declined.
    void Step();
    void Steps(int n);
    // Frames until the player's house acts in the state, his turns of the other phases ended with
    // the end-of-phase button; false after the limit.
    bool Player_Until(int state, int limit = 8000);
    // A new game of the scenario with the house and the seed, at the player's first turn of the
    // state: played the first time in the test program, later the tables and the random source put
    // back as that play left them, with the pictures of the screen loaded again.
    bool Player_Turn(int scenario, uint32_t seed, int8_t house, int state);
    // Opens the group's menu and waits until it has risen.
    bool Menu_Open(int group);
    // Chooses the command of menu item `item` (Siji_Menu_Select's numbering) as the player does:
    // its row, or its submenu's opener and entry lit and clicked. False when greyed or not opened.
    bool Command_Open(int group, int item);
};
