// The diplomacy acts of a computer house: one command tried toward one partner. Each checks that
// the command is possible (and for most that its judgement passes), then posts it for the screen
// (carried out at the next call with the answer left there) or carries it out at once. Each
// answers 0 not possible now (only the target fields changed), 1 posted, 2 carried out.
#pragma once

#include <cstdint>

// The act results.
constexpr int KOUI_FUKA = 0;
constexpr int KOUI_TEIJI = 1;
constexpr int KOUI_JIKKOU = 2;

// Toward houses.
int Sikou_Gaikou_Wagi(int8_t house, int8_t partner, int16_t envoy);            // 1
int Sikou_Gaikou_SouWagi(int8_t house, int8_t partner, int16_t envoy);         // 2
int Sikou_Gaikou_Husen(int8_t house, int8_t partner, int16_t envoy);           // 5
int Sikou_Gaikou_Doumei(int8_t house, int8_t partner, int16_t envoy);          // 10
int Sikou_Gaikou_Dokuritu(int8_t house, int8_t partner, int16_t envoy);        // 21
int Sikou_Gaikou_SinjuuYoukyuu(int8_t house, int8_t partner, int16_t envoy);   // 25
int Sikou_Gaikou_Sisya(int8_t house, int8_t partner, int16_t envoy);           // 100
int Sikou_Gaikou_Sisya2(int8_t house, int8_t partner, int16_t envoy, int k);   // 100
int Sikou_Gaikou_Konin(int8_t house, int8_t partner, int16_t envoy);           // 101
int Sikou_Gaikou_Konin2(int8_t house, int8_t partner, int16_t envoy, int k);   // 101
int Sikou_Gaikou_JuuzokuYoukyuu(int8_t house, int8_t partner, int16_t envoy);  // 103 (34)
// Toward the temple sect, the court and house 100 (the partner is fixed).
int Sikou_Gaikou_JiinWagi(int8_t house, int16_t envoy);      // 44
int Sikou_Gaikou_JiinDoumei(int8_t house, int16_t envoy);    // 45
int Sikou_Gaikou_JiinKonin(int8_t house, int16_t envoy);     // 101
int Sikou_Gaikou_JiinSisya(int8_t house, int16_t envoy);     // 100
int Sikou_Gaikou_Teisen(int8_t house, int16_t envoy);        // 49
int Sikou_Gaikou_TyouteiSisya(int8_t house, int16_t envoy);  // 47
int Sikou_Gaikou_Houimou(int8_t house, int16_t envoy);       // 53
int Sikou_Gaikou_Suitai(int8_t house, int16_t envoy);        // 52
int Sikou_Gaikou_BakufuSisya(int8_t house, int16_t envoy);   // 51
// Toward groups.
int Sikou_Gaikou_GouzokuWagi(int8_t house, int16_t group, int16_t envoy);  // 35
int Sikou_Gaikou_BushogSisya(int8_t house, int16_t group, int16_t envoy);  // 36
int Sikou_Gaikou_Tozamaka(int8_t house, int16_t group, int16_t envoy);     // 37
int Sikou_Gaikou_JineiIdou(int8_t house, int16_t group, int16_t envoy);    // 38
int Sikou_Gaikou_TozamaSisya(int8_t house, int16_t group, int16_t envoy);  // 39
int Sikou_Gaikou_Fudaika(int8_t house, int16_t group, int16_t envoy);      // 40

// The strongest house (castle value total) in the relation kind to the house (11: war or sworn
// enemy); 255 none.
uint8_t Daimyouk_KankeiSaikyou_Get(int8_t house, int kind);
// The house may back house 100: its main castle lies near, the house likes it (100 or more) and
// does not back it already.
bool Sikou_Suitai_Check(int8_t house);
// Some house is at war with (or a sworn enemy of) both the temple sect and the house.
bool Sikou_JiinKyoutuuTeki_Check(int8_t house);

// A cease-fire recommendation needs this much court favour.
constexpr int16_t TEISEN_KOUI_MIN = 150;
// The province whose ruling house may recommend a cease-fire (the capital).
constexpr int8_t TEISEN_KUNI = 30;

// ---- The family as data: one row per act ----

// The dispatcher an act's command goes through.
enum koui_syurui : uint8_t {
    KOUI_DAIMYOUK = 0,  // toward a house (the temple sect's envoy and marriage too)
    KOUI_BUSHOG = 1,    // toward a group
    KOUI_JIIN = 2,
    KOUI_TYOUTEI = 3,
    KOUI_BAKUFU = 4,
};
// What happens once the checks pass.
enum koui_kekka : uint8_t {
    KEKKA_TEIJI = 0,         // posted
    KEKKA_TEIJI_PLAYER = 1,  // posted to the player's house, else carried out at once
    KEKKA_SOKUJI = 2,        // carried out at once
};
// The checks, each in the row's order.
enum koui_check : uint8_t {
    CHK_END = 0,
    CHK_TAISYOU,         // the partner house is in play
    CHK_Y_MEISYU_NASI,   // the partner has no overlord
    CHK_H_MEISYU_NASI,   // the house has no overlord
    CHK_YOSAN_DAIMYOUK,  // budget toward houses
    CHK_YOSAN_BUSHOG,    // budget toward groups
    CHK_YOSAN_SONOTA,    // budget toward the temple sect, the court, house 100
    CHK_KANOU_DAIMYOUK,  // validity toward houses
    CHK_KANOU_BUSHOG,    // validity toward groups
    CHK_HANTEI,          // the command's judgement
    CHK_HANTEI_COM,      // the judgement, asked only of a computer target
    CHK_WAGI_HANTEI,     // the peace judgement, kept as the answer code
    CHK_SENRYOKUHI,      // the house's power below k times the partner's
    CHK_KONIN_NOKORI,    // the house has a marriage left
    CHK_KONIN_NASI,      // no marriage joins the two yet
    CHK_SLOT,            // the house has a relation slot in the group (else a debug trace)
    CHK_SLOT_SENSOU,     // that slot is at war
    CHK_JIIN_SENSOU,     // at war with the temple sect
    CHK_JIIN_NASI,       // no relation with the temple sect
    CHK_JIIN_KYOUTUU,    // a common enemy with the temple sect
    CHK_KYOUTO,          // the house rules the capital province
    CHK_TYOUTEI_KOUI,    // court favour at least 150
    CHK_KURASU,          // class other than superior
    CHK_BAKUFU_SUITAI,   // the house backs house 100
    CHK_HOUIMOU_NASI,    // no encirclement in force
    CHK_SUITAI,          // Sikou_Suitai_Check
    CHK_TAISYOU_SET,     // the fixed target and envoy are stored at this point of the checks
};
// The fixed target of the acts that have one.
enum koui_muke : uint8_t {
    MUKE_PARTNER = 0,  // the partner passed in
    MUKE_JISYA,        // house 101
    MUKE_SYOUGUN,      // house 100
    MUKE_NASI,         // no house (the court)
    MUKE_SENSOU,       // the strongest house at war with the house
    MUKE_TEKITAI,      // the strongest house at war with it or its sworn enemy
};
constexpr int KOUI_CHECK_MAX = 8;
struct koui_row {
    int16_t command;
    koui_syurui syurui;
    koui_muke muke;
    koui_kekka kekka;
    uint8_t kaitou;  // 1: a computer target's answer code is set to 1
    koui_check checks[KOUI_CHECK_MAX];
};
// The acts, in the order of their declarations above.
enum koui_id : uint8_t {
    KOUI_WAGI,
    KOUI_SOUWAGI,
    KOUI_HUSEN,
    KOUI_DOUMEI,
    KOUI_DOKURITU,
    KOUI_SINJUU_YOUKYUU,
    KOUI_SISYA,
    KOUI_SISYA2,
    KOUI_KONIN,
    KOUI_KONIN2,
    KOUI_JUUZOKU_YOUKYUU,
    KOUI_JIIN_WAGI,
    KOUI_JIIN_DOUMEI,
    KOUI_JIIN_KONIN,
    KOUI_JIIN_SISYA,
    KOUI_TEISEN,
    KOUI_TYOUTEI_SISYA,
    KOUI_HOUIMOU,
    KOUI_SUITAI,
    KOUI_BAKUFU_SISYA,
    KOUI_GOUZOKU_WAGI,
    KOUI_BUSHOG_SISYA,
    KOUI_TOZAMAKA,
    KOUI_JINEI_IDOU,
    KOUI_TOZAMA_SISYA,
    KOUI_FUDAIKA,
    KOUI_MAX
};
extern const koui_row koui_table[KOUI_MAX];

// Runs the act of the row toward the partner (house or group) with the envoy; k for the acts
// that weigh power.
int Sikou_Gaikou_Koui(koui_id act, int8_t house, int16_t partner, int16_t envoy, int k);
