// The strategy phase's screen: the frame that draws the open strategy command, the routing of the
// left button, No and the right button to the command's step, and what the strategy dialogs share
// (the list backdrop, the blinking castle marker, the buttons, the rows of the 28-row lists, the
// prompt line and the pieces of kits f and g).
#pragma once

#include <cstdint>

#include "cmdscreen/siji_kit.h"
#include "ui/hit_rect.h"

// The strategy commands by prompt number: the answer to an ally's request, 援軍要請, 出陣, 順番組替.
constexpr int8_t SENRYAKU_MEIREI_ENGUN_KAITOU = 10;
constexpr int8_t SENRYAKU_MEIREI_ENGUN_IRAI = 11;
constexpr int8_t SENRYAKU_MEIREI_SYUTUJIN = 12;
constexpr int8_t SENRYAKU_MEIREI_JUNBAN = 13;

// The back-button byte: Yes and No pressed, none.
constexpr int8_t SENRYAKU_BUTTON_HAI = 100;
constexpr int8_t SENRYAKU_BUTTON_IIE = 101;
constexpr int8_t SENRYAKU_BUTTON_NASI = -1;

// The Yes and No buttons of the strategy screens.
constexpr Hit_Rect SENRYAKU_HAI_BUTTON = {742, 576, 768, 598};
constexpr Hit_Rect SENRYAKU_IIE_BUTTON = {772, 576, 798, 598};

// The 28-row lists: row i spans y 118 + 16i to 132 + 16i; its text is drawn at y 118 + 16i.
constexpr int SENRYAKU_LIST_Y0 = 118;
constexpr int SENRYAKU_LIST_PITCH = 16;
constexpr int SENRYAKU_LIST_ROWS = 28;
// The click columns of the candidate lists, and of the answer's and the castle lists.
constexpr int16_t SENRYAKU_KOUHO_X0 = 368;
constexpr int16_t SENRYAKU_KOUHO_X1 = 778;
constexpr int16_t SENRYAKU_SIRO_X0 = 484;
constexpr int16_t SENRYAKU_SIRO_X1 = 776;

// The prompt line.
constexpr int SENRYAKU_PROMPT_X = 8;
constexpr int SENRYAKU_PROMPT_Y = 580;

// Where the kit pieces of work surface 0 go: the disabled Yes cover, the No cover and the pressed
// Yes and No.
constexpr int SENRYAKU_HAI_COVER_X = 738;
constexpr int SENRYAKU_IIE_COVER_X = 768;
constexpr int SENRYAKU_COVER_Y = 573;
constexpr int SENRYAKU_HAI_OSARE_X = 740;
constexpr int SENRYAKU_IIE_OSARE_X = 770;
constexpr int SENRYAKU_OSARE_Y = 574;

// Kit f (work surface 9): the list backdrop and the set-up panel of one general; kit g (work
// surface 10): the share buttons (share 0, 1, 2; normal, pressed), the piece of a source without a
// castle, the source buttons (peasant, guard, house-direct; normal, pressed, unavailable) and the
// fixed piece beside them.
constexpr int SENRYAKU_KIT_F = 9;
constexpr int SENRYAKU_KIT_G = 10;
constexpr gazou_ryouiki_id SENRYAKU_WARIAI[3] = {RYOUIKI_G_WARIAI_NASI, RYOUIKI_G_WARIAI_HAN,
                                                 RYOUIKI_G_WARIAI_ZEN};
constexpr gazou_ryouiki_id SENRYAKU_GENBUTTON[3] = {RYOUIKI_G_NOUHEI, RYOUIKI_G_HATAMOTO,
                                                    RYOUIKI_G_TYOKUZOKU};

// Per frame in the strategy phase: the information screens, the system question or the open
// strategy command.
void Senryaku_Phase_Frame();
// Draws the strategy command of the prompt at its step; any other prompt draws nothing.
void Senryaku_Gamen_Draw(int8_t meirei, int8_t step);
// The press, release and drag of the strategy dialog.
void Senryaku_Gamen_Click();
// The No button: steps back on a release over it after a press on it.
void Senryaku_Modoru_Click();
// One step back of the open strategy command (or its closing), given the dialog step.
void Senryaku_Step_Back(int8_t step);
// The backdrop of the 28-row list window (kit f).
void Senryaku_ListWaku_Draw();
// The blinking marker over the map mark of a castle of the province (kind 0 the target, 1 the
// rally castle); its counter is shared by every call.
void Senryaku_SiroMark_Blink(int kind, int8_t province, int16_t castle);

// What the strategy dialogs share.
namespace senryaku {

// Whether the last mouse event lies in the area.
bool On(const Hit_Rect& r);
// True while the left button's press is dispatched (false on the release).
bool Osare();
// The row of a 28-row list under the pointer within the columns x0..x1, counted from the list's
// top row: -1 outside the rows shown or past the count.
int Gyou_Get(int16_t x0, int16_t x1, int top, int count);
// The prompt line at (8, 580): font 1 white, or in red for a failure (font 0 when asked).
void Prompt_Out(const char* text, bool aka = false, int font = 1);
// The disabled Yes cover while the confirm buttons are off.
void HaiCover_Draw();
// Look `look` of a piece of kit f or g copied to (x, y).
void Kit_Blt(int surface, int x, int y, gazou_ryouiki_id id, int look = 0);

}  // namespace senryaku
