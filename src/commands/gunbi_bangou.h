// The execution numbers of the armaments commands (the prompt numbers the screens show differ) and
// the limits their rules share.
#pragma once

#include <cstdint>

enum gunbi_bangou : int {
    GUNBI_BOSYUU = 9,              // "兵士募集" recruit soldiers
    GUNBI_TEPPOU = 10,             // "鉄砲購入" buy guns
    GUNBI_TIKUJOU = 11,            // "築城" build a castle on its site
    GUNBI_HUSIN = 12,              // "城の普請" raise a castle's level
    GUNBI_HYOUROU = 13,            // "兵糧の増加" add provisions
    GUNBI_HAIJOU = 14,             // "廃城" abandon a castle
    GUNBI_SIRO_HAKAI = 15,         // "城の破壊" damage a castle
    GUNBI_HYOUROU_GENSYOU = 16,    // "兵糧の減少" reduce its provisions
    GUNBI_SIRO_KONRAN = 17,        // "城の混乱" throw it into confusion
    GUNBI_KUUBAN = 18,             // belongs to no command
    GUNBI_GUNSEN = 19,             // "軍船建造" warships
    GUNBI_ATAKA = 20,              // "安宅船建造" large warships
    GUNBI_TEKKOU = 21,             // "鉄甲船建造" ironclad ships
    GUNBI_TYUURYUU = 22,           // "武将駐留" station a general
    GUNBI_TYUURYUU_KAIJO = 23,     // "駐留解除" end a stationing
    GUNBI_NAIOU = 24,              // "新規武将" betrayal work on a new general
    GUNBI_NAIOU_YOTEI = 25,        // "内応予定武将" betrayal work again
    GUNBI_SAMURAI_TYOURYAKU = 26,  // "侍大将の調略" subvert a commander
    GUNBI_JOUSYU_TYOURYAKU = 27,   // "城主の調略" subvert a castle lord
    GUNBI_HUON = 28,               // "隣国不穏化" unrest in a neighbouring province
};
constexpr int GUNBI_FIRST = GUNBI_BOSYUU;
constexpr int GUNBI_LAST = GUNBI_HUON;

// The ship kinds: the list form numbers them 0 to 2, the screens by the prompt numbers 13 to 15.
constexpr int GUNSEN_KIND_MAX = 3;
constexpr int GUNSEN_MEIREI_FIRST = 13;

// A castle's provisions never pass this.
constexpr int32_t HYOUROU_MAX = 999999;

// The prompt number the menus store for execution number n (MEIREI_GUNBI_NASI for 18 and for
// numbers outside 9 to 28); a computer house sets it before a ship command, whose executor reads
// the ship kind from it.
int8_t Gunbi_MeireiBangou_Get(int n);
