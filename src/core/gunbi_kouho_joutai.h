// The state the armaments candidate lists share with the menus and the screens that show them: the
// availability of every armaments menu row, the flag that marks the availability pass, the switch
// that lets a click on a list row pick it, and the provisions band of each row of a castle list.
// Memory only.
#pragma once

#include <cstdint>

// The availability entries, one per armaments menu row or submenu row: 0 available, 2 greyed.
enum gunbi_kanou_kou : uint8_t {
    KANOU_BOSYUU = 0,              // 兵士募集
    KANOU_TEPPOU = 1,              // 鉄砲購入
    KANOU_FUNE = 2,                // the ships row (the summary of 14 to 16)
    KANOU_TYUURYUU_GYOU = 3,       // the station row
    KANOU_TIKUJOU = 4,             // 築城
    KANOU_HUSIN = 5,               // 城の普請
    KANOU_HYOUROU = 6,             // 兵糧の増加
    KANOU_HAIJOU = 7,              // 廃城
    KANOU_SIRO_HAKAI = 8,          // 城の破壊
    KANOU_SIRO_KONRAN = 9,         // 城の混乱
    KANOU_HYOUROU_GENSYOU = 10,    // 兵糧の減少
    KANOU_NAIOU_GYOU = 11,         // the betrayal row
    KANOU_TYOURYAKU_GYOU = 12,     // the subversion row
    KANOU_HUON = 13,               // 隣国不穏化
    KANOU_GUNSEN = 14,             // 軍船建造
    KANOU_ATAKA = 15,              // 安宅船建造
    KANOU_TEKKOU = 16,             // 鉄甲船建造
    KANOU_TYUURYUU = 17,           // 武将駐留
    KANOU_TYUURYUU_KAIJO = 18,     // 駐留解除
    KANOU_NAIOU = 19,              // 新規武将
    KANOU_NAIOU_YOTEI = 20,        // 内応予定武将
    KANOU_SAMURAI_TYOURYAKU = 21,  // 侍大将の調略
    KANOU_JOUSYU_TYOURYAKU = 22,   // 城主の調略
};
constexpr int SIJI_KANOU_MAX = 23;

// The availability of the armaments rows for the player's armaments turn; written by the
// availability pass at every turn reset of the armaments phase and after a load, copied into the
// menu item states whenever a menu opens.
extern int8_t siji_kanou_kekka[SIJI_KANOU_MAX];

// 1 while the availability pass runs: the province lists then stop at their first province.
extern uint8_t kouho_kakunin;

// While 0, a click on a row of the province or castle list picks nothing; 1 at start-up.
extern uint8_t kouho_gyou_kyoka;

// The rows a castle list of one province can hold.
constexpr int KOUHO_SIRO_GYOU_MAX = 30;
// The provisions band (0 few, 1 some, 2 plenty) of each row of the castle list of 兵糧の減少's
// targets; written by its builder, read by the castle list's drawing.
extern uint8_t kouho_siro_hyourou[KOUHO_SIRO_GYOU_MAX];
