// The armaments commands as the screens and the executors meet them: the prompt numbers the menus
// store for each execution number, the dialog steps an executor leaves, the result codes of the
// ship commands and the figures of the unrest dialog's province columns. The values are the stored
// bytes.
#pragma once

#include <cstdint>

// Prompt numbers (sys_joutai.meirei_bangou) of the armaments commands; the execution numbers differ
// (commands/gunbi_bangou.h). The ship executors read the ship kind from the prompt number.
enum gunbi_meirei : int8_t {
    MEIREI_GUNBI_BOSYUU = 10,             // "兵士募集"
    MEIREI_GUNBI_TEPPOU = 12,             // "鉄砲購入"
    MEIREI_GUNBI_GUNSEN = 13,             // "軍船建造"
    MEIREI_GUNBI_ATAKA = 14,              // "安宅船建造"
    MEIREI_GUNBI_TEKKOU = 15,             // "鉄甲船建造"
    MEIREI_GUNBI_TYUURYUU = 16,           // "武将駐留"
    MEIREI_GUNBI_TYUURYUU_KAIJO = 17,     // "駐留解除"
    MEIREI_GUNBI_TIKUJOU = 18,            // "築城"
    MEIREI_GUNBI_HUSIN = 19,              // "城の普請"
    MEIREI_GUNBI_HYOUROU = 20,            // "兵糧の増加"
    MEIREI_GUNBI_HAIJOU = 21,             // "廃城"
    MEIREI_GUNBI_SIRO_HAKAI = 22,         // "城の破壊"
    MEIREI_GUNBI_HYOUROU_GENSYOU = 23,    // "兵糧の減少"
    MEIREI_GUNBI_SIRO_KONRAN = 24,        // "城の混乱"
    MEIREI_GUNBI_NAIOU = 25,              // "新規武将"
    MEIREI_GUNBI_NAIOU_YOTEI = 26,        // "内応予定武将"
    MEIREI_GUNBI_SAMURAI_TYOURYAKU = 27,  // "侍大将の調略"
    MEIREI_GUNBI_JOUSYU_TYOURYAKU = 28,   // "城主の調略"
    MEIREI_GUNBI_HUON = 29,               // "隣国不穏化"
    MEIREI_GUNBI_NASI = 0,                // execution number 18 has no prompt
};

// The dialog steps (siji_sagyou.siji_step) an armaments executor leaves for the screen.
constexpr int8_t GUNBI_STEP_BUSYO = 2;   // a general list is shown (the guns purchase goes on)
constexpr int8_t GUNBI_STEP_KEKKA = 20;  // the result is shown
constexpr int8_t GUNBI_STEP_TASYA = 21;  // guns are left: choose another general

// The held-button byte (siji_sentaku.button_held): a press the result step must not take as a
// click is marked spent.
constexpr int8_t GUNBI_BUTTON_OSARE = 1;
constexpr int8_t GUNBI_BUTTON_SUMI = -1;  // the byte 255

// The result code of a ship command (siji_kouho.result_value1).
enum gunsen_kekka : int32_t {
    GUNSEN_KEKKA_OK = 0,
    GUNSEN_KEKKA_MANKOU = 1,       // "。港湾の建造数を越していました。"
    GUNSEN_KEKKA_KANE_FUSOKU = 2,  // "。当家の資金が不足しておりました。"
    GUNSEN_KEKKA_RYOUHOU = 3,      // both
};

// The uprising risks and the restoration mark of the unrest dialog's province columns.
constexpr uint8_t KIKEN_NASI = 0;
constexpr uint8_t KIKEN_ARI = 1;
constexpr uint8_t KIKEN_TAKAI = 2;
constexpr uint8_t SAIKOU_NASI = 0;
constexpr uint8_t SAIKOU_TEIKA_GO = 1;  // a candidate could rise after a fall of 20 in stability
constexpr uint8_t SAIKOU_IMA = 2;       // a candidate could rise now
