// The diplomacy commands toward general groups, the temple sect, the court and the shogunate: their
// prompt numbers, the first number of each menu, and the shogunate posts.
#pragma once

#include <cstdint>

// Prompt numbers (sys_joutai.meirei_bangou), equal to the execution numbers in diplomacy.
enum gaikou_meirei : int {
    MEIREI_GOUZOKU_WAGI = 35,   // "和議" peace with a group at war with the house
    MEIREI_GOUZOKU_SISYA = 36,  // "使者派遣" envoy to a group
    MEIREI_TOZAMAKA = 37,       // "外様化" a local clan made an outside vassal group
    MEIREI_JINEI_IDOU = 38,     // "陣営移動" another house's outside vassals won away
    MEIREI_TOZAMA_SISYA = 39,   // "使者派遣" envoy to an own outside vassal group
    MEIREI_FUDAIKA = 40,        // "譜代化" an outside vassal group made hereditary
    MEIREI_TOZAMA_TUIHOU = 41,  // "追放" an outside vassal group expelled
    MEIREI_JIIN_SISYA = 42,     // "使者派遣" envoy to the temple sect
    MEIREI_JIIN_KONIN = 43,     // "婚姻" marriage into the temple sect
    MEIREI_JIIN_WAGI = 44,      // "和議" peace with the temple sect
    MEIREI_JIIN_DOUMEI = 45,    // "軍事同盟" alliance with the temple sect
    MEIREI_JIIN_KAISYOU = 46,   // "同盟解消" end of a pact or alliance with it
    MEIREI_TYOUTEI_SISYA = 47,  // "使者" envoy to the court
    MEIREI_KANSYOKU = 48,       // "官職" a court title requested
    MEIREI_TEISEN = 49,         // "停戦勧告" a cease-fire recommended by the court
    MEIREI_BUKE_KIZOKU = 50,    // "武家貴族" the warrior-nobility switch
    MEIREI_BAKUFU_SISYA = 51,   // "使者" envoy to the shogunate
    MEIREI_SUITAI = 52,         // "幕府推戴" the shogunate taken under protection
    MEIREI_HOUIMOU = 53,        // "包囲網" an encirclement called by the shogunate
};
// The first command of each menu: item byte 9 + (command - first).
constexpr int MEIREI_GOUZOKU_FIRST = MEIREI_GOUZOKU_WAGI;
constexpr int MEIREI_GOUZOKU_LAST = MEIREI_JINEI_IDOU;
constexpr int MEIREI_TOZAMA_FIRST = MEIREI_TOZAMA_SISYA;
constexpr int MEIREI_TOZAMA_LAST = MEIREI_TOZAMA_TUIHOU;
constexpr int MEIREI_JIIN_FIRST = MEIREI_JIIN_SISYA;
constexpr int MEIREI_JIIN_LAST = MEIREI_JIIN_KAISYOU;
constexpr int MEIREI_TYOUTEI_FIRST = MEIREI_TYOUTEI_SISYA;
constexpr int MEIREI_TYOUTEI_LAST = MEIREI_BUKE_KIZOKU;
constexpr int MEIREI_BAKUFU_FIRST = MEIREI_BAKUFU_SISYA;
constexpr int MEIREI_BAKUFU_LAST = MEIREI_HOUIMOU;
constexpr int MEIREI_KOUMOKU_OFFSET = 9;  // byte of the first item in the command-selection record

// A house's shogunate post (daimyouk +18).
enum bakufu_yakusyoku : int8_t {
    YAKUSYOKU_NASI = -1,
    YAKUSYOKU_SYUGO = 0,   // "守護"
    YAKUSYOKU_TANDAI = 1,  // "探題"
    YAKUSYOKU_KANREI = 2,  // "管領"
};

// The capital province: court envoys start from it, its neighbours or their head's province.
constexpr int8_t KUNI_KYOU = 30;
// The court and shogunate favours (daimyouk +1284, +1286) stay within 0..1000.
constexpr int16_t KOUI_MAX = 1000;
