// Raising the troops of an army group: the troop tests, the four ways of raising them, the lending
// lists, the guard allotment, the march cost, and committing or releasing a group.
#pragma once

#include <cstdint>
#include <span>

#include "core/sikou_gundan.h"

// The ways a group raises its troops (the method noted for a committed group).
enum gundan_houhou : uint8_t {
    GUNDAN_HOUHOU_NASI = 0,
    GUNDAN_HOUHOU_JIHEI = 1,     // own troops
    GUNDAN_HOUHOU_KARIHEI = 2,   // lent garrisons
    GUNDAN_HOUHOU_TYOKKATU = 3,  // levies of the head's castles
    GUNDAN_HOUHOU_HATAMOTO = 4,  // house guard troops
};

// Which lending list a method uses: the campaign form's, or the off-season form's (half levies).
enum gundan_kisetu : uint8_t {
    GUNDAN_KISETU = 0,
    GUNDAN_KISETUGAI = 1,
};

// One castle that lends soldiers to a march.
struct kari_siro {
    int16_t castle;
    int32_t soldiers;
};
constexpr int kKariSiroMax = 12;
using kari_siro_span = std::span<kari_siro, kKariSiroMax>;

// ---- Troop tests: 1 when the group brings enough (house, group) ----

// Own troops: every pair cleared, pair 0 := own plus attached soldiers; at least 150 %.
int Gundan_Jihei_Hantei(int8_t house, int8_t g);
// Own soldiers and the lent garrisons of pairs 1 to 3; at least 150 %.
int Gundan_Karihei_Hantei(int8_t house, int8_t g);
// As the lent test plus the levy of pair 5; at least 150 %.
int Gundan_Tyokkatu_Hantei(int8_t house, int8_t g);
// Own soldiers and pairs 1 to 5; at least 100 % in a campaign turn, 120 % off season.
int Gundan_Hatamoto_Hantei(int8_t house, int8_t g);
// As the guard test; at least 50 %.
int Gundan_Hanbun_Hantei(int8_t house, int8_t g);

// ---- Methods: 1 when the group can march with it ----

int Gundan_Jihei_Syutujin(int8_t house, int8_t g);
int Gundan_Karihei_Syutujin(int8_t house, int8_t g, gundan_kisetu form);
int Gundan_Tyokkatu_Syutujin(int8_t house, int8_t g, gundan_kisetu form);
int Gundan_Hatamoto_Syutujin(int8_t house, int8_t g);
// Guard troops judged at half strength (the single-group march).
int Gundan_HatamotoHan_Syutujin(int8_t house, int8_t g);

// The temple sect's troops: pairs cleared, pair 0 := own plus attached soldiers; 1 with members.
int Gundan_Heiryoku_Set101(int8_t house, int8_t g);
// The march cost in money of the group.
int Gundan_Syutujin_Hiyou(int8_t house, int8_t g);
// Commits the group: levy marks, guard pool spent, members marching.
void Gundan_Kakutei(int8_t house, int8_t g);
// Releases the group: its guard troops and levies given back.
void Gundan_Kaisan(int8_t house, int8_t g);
// Hands the free generals of the dropped groups to the groups still to march.
void Gundan_Busyo_Saihaibun(int8_t house, int8_t n, std::span<const uint8_t, kSikouGundanCount> done,
                            std::span<const uint8_t, kSikouGundanCount> method);
// Sets member m's work pairs of group g as the method does.
void Gundan_Busyo_Heiryoku_Set(int8_t house, int8_t g, int m, uint8_t method);
// 1 when the general's castle reaches the target within 40 days (land and sea, else land).
int Busyo_Mokuhyou_Toutatu(int8_t house, int16_t target, int16_t general);
// 1 while the general may take more guard troops than `amount`.
int Busyo_Hatamoto_Kanou(int16_t general, int amount);
// Guard troops the house may give one more general now: 0 to 100.
int Daimyouk_Hatamoto_Wariate(int8_t house);
// The general's commanded castles within 40 days of the target give his pairs 2 and 3 (nearest
// first), each marked lent.
void Busyo_JouheiKari_Get(int8_t house, int16_t general, int16_t target);
// The head's castles without a levy mark that may lend to a march on the target, nearest first
// (campaign form) or in id order at half strength (off season). The count.
int Chokkatu_KariSiro_List(int8_t house, int16_t target, gundan_kisetu form, kari_siro_span out);
// A captain member takes the first castle of the campaign lending list as his pair 5.
void Busyo_ChokkatuKari_Set(int8_t house, int16_t general, int16_t target);
