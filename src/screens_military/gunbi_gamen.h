// The armaments phase's command dialogs: the frame that draws the open command for its step, the
// routing of every left click to the handler of the step, the amount slider, the Yes and No
// buttons, the result line held for 2000 ms, the step machine of the twenty commands and its step
// back. The prompt lines of each command are gunbi_text.h and bouryaku_gamen.h.
#pragma once

#include <cstdint>
#include <span>

#include "ui/hit_rect.h"

// ---- The commands ----

// The families of commands that walk their steps alike.
enum gunbi_syurui : uint8_t {
    GUNBI_SYURUI_BOSYUU = 0,     // 兵士募集
    GUNBI_SYURUI_TEPPOU,         // 鉄砲購入
    GUNBI_SYURUI_FUNE,           // the three ship commands
    GUNBI_SYURUI_TYUURYUU,       // 武将駐留
    GUNBI_SYURUI_KAIJO,          // 駐留解除
    GUNBI_SYURUI_TIKUJOU,        // 築城 and 廃城
    GUNBI_SYURUI_HUSIN,          // 城の普請
    GUNBI_SYURUI_HYOUROU,        // 兵糧の増加
    GUNBI_SYURUI_SIRO_BOURYAKU,  // 城の破壊, 兵糧の減少, 城の混乱
    GUNBI_SYURUI_NAIOU,          // 新規武将, 内応予定武将
    GUNBI_SYURUI_TYOURYAKU,      // 侍大将の調略, 城主の調略
    GUNBI_SYURUI_HUON,           // 隣国不穏化
};

// A list code that names no list.
constexpr uint8_t GUNBI_LIST_NASI = 255;

// One armaments command: its prompt and execution numbers, family, text routine, and the list
// codes of its steps: the first province list (the menu's), the castle and general lists of the
// first pass, then the province, castle and general lists of the second.
struct gunbi_meirei_row {
    int8_t meirei;
    int8_t jikkou;
    gunbi_syurui syurui;
    void (*text)(int8_t step);
    uint8_t kuni;
    uint8_t siro;
    uint8_t busyo;
    uint8_t kuni2;
    uint8_t siro2;
    uint8_t busyo2;
};
// The twenty commands in menu order.
std::span<const gunbi_meirei_row> Gunbi_Meirei_Table();
// The command of a prompt number, nullptr for none.
const gunbi_meirei_row* Gunbi_Meirei_Get(int8_t meirei);

// ---- The frame and the input (prompt numbers 10 to 29, 90 and 110) ----

// Per frame of game state 7: the information screens for prompt 90, the system question for 110,
// the open command's dialog for any other prompt while a dialog is open.
void Gunbi_Phase_Frame();
// Draws the open command for its step: panels, scroll bar and slider, its lines, the covers and
// pressed looks of Yes and No; at steps 20 and 21 the result wait, which closes the dialog or
// sends it back to step 2 after 2000 ms.
void Gunbi_Gamen_Draw(int8_t meirei, int8_t step);
// Draws the amount slider of a prompt and turns its position into the amount: kind 0 for 10 and
// 12, 1 for 11, 2 for 13, 3 for 14, 4 for 27; any other prompt nothing.
void Gunbi_SuuryouSlider_Draw(int8_t meirei);
// The press, release and drag of the dialog, told apart by the held and drag flags.
void Gunbi_Gamen_Click();
// The Yes button: the press shows it pressed, any release over it runs the command.
void Gunbi_Kettei_Click();
// The No button: a release over it after a press on it steps back.
void Gunbi_Modoru_Click();

// ---- The step machine ----

// Step 0: a province of the province list on the whole-country map.
void Gunbi_Kuni_Click();
// Step 1: a castle of the list searched on the province map (城の普請: also a row of its list).
void Gunbi_Siro_Click();
// Step 2: a filled row of the general list in use (兵士募集 and 鉄砲購入: also the slider band).
void Gunbi_BusyoList_Click();
// The right button and the No button, given the dialog step and the second-pass flag.
void Gunbi_Step_Back(int8_t step, uint8_t mode);

// The geometry the handlers test (inclusive ranges).
constexpr Hit_Rect GUNBI_HAI_BUTTON = {742, 576, 768, 598};
constexpr Hit_Rect GUNBI_IIE_BUTTON = {772, 576, 798, 598};
constexpr Hit_Rect GUNBI_SLIDER_BAND = {494, 538, 704, 554};
// The general list's rows: x 484 to 776, row i from y 118 + 16i to 132 + 16i.
constexpr int16_t GUNBI_LIST_LEFT = 484;
constexpr int16_t GUNBI_LIST_RIGHT = 776;
constexpr int GUNBI_LIST_ROWS = 28;
constexpr int GUNBI_LIST_ROWS_SLIDER = 25;

// ---- The step back's table ----

// Which pass a step-back row answers.
enum gunbi_modoru_pass : uint8_t {
    GUNBI_PASS_DOTIRA = 0,  // either
    GUNBI_PASS_1KAIME = 1,  // the first pass only
    GUNBI_PASS_2KAIME = 2,  // the second pass only
};
// A row of the step back: the families it answers (a bit per gunbi_syurui), its step and pass, what
// it does, and the words that say so. The first row that answers the step runs.
struct gunbi_modoru_row {
    uint16_t syurui;
    int8_t step;
    gunbi_modoru_pass pass;
    void (*modoru)(const gunbi_meirei_row& row);
    const char* naiyou;
};
std::span<const gunbi_modoru_row> Gunbi_Modoru_Table();
// The row that answers a command's step and pass, nullptr for none.
const gunbi_modoru_row* Gunbi_Modoru_Get(const gunbi_meirei_row& row, int8_t step, uint8_t pass);
