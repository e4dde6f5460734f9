// The shared rules over the general, group, castle and house records: where a general stands, how
// he belongs to a house or group, his effective abilities and attached generals, the limit of his
// guns, the name texts, and the few updates several subsystems call. None of them fails loudly: a
// bad id goes to the debug hook and the rule answers its failure value.
#pragma once

#include <cstdint>

#include "core/busho.h"
#include "core/busho_types.h"
#include "core/id_check.h"
#include "core/siro_types.h"

// The ability numbering of these rules: politics second, leadership last. The query layer numbers
// the same abilities otherwise (nouryoku_kind2); the two are distinct types so a kind of one
// cannot reach a function of the other.
enum nouryoku_kind : uint8_t {
    NOURYOKU_BUYUU = 0,    // 武勇 (busho +41, grade +113)
    NOURYOKU_SEIJI = 1,    // 政治力 (+44, grade +116)
    NOURYOKU_TIBOU = 2,    // 知謀 (+43, grade +115)
    NOURYOKU_TOUSOTU = 3,  // 統率力 (+42, grade +114)
};

constexpr uint8_t BUSHO_CODE_NONE = 255;  // the "none" answer of the code queries below

// Membership codes of Busyo_Syozoku_Get.
enum syozoku_code : uint8_t {
    SYOZOKU_TOUSYU = 0,  // head of his house
    SYOZOKU_YOTUGI = 1,  // in his house's heir list
    SYOZOKU_TAISYU = 2,  // governor of a province
    SYOZOKU_KYOJOU = 3,  // has a residence castle in a house, or leads or serves in his group
    SYOZOKU_SONOTA = 4,  // any other general
};

// ---- Queries ----

// The castle where he is: stationed castle while stationed there, else serving, else residence.
// Inline: the planning and the placement rules ask it of every general they scan.
inline int16_t Busyo_Siro_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_Siro_Get"))
        return SIRO_NONE;
    const busho& b = busho_table[general];
    if (b.stationed == 1 && b.stationed_castle != SIRO_NONE)
        return b.stationed_castle;
    if (b.serving_castle != SIRO_NONE)
        return b.serving_castle;
    return b.residence;
}
// Membership code; 255 when he is not active. The first argument is not read.
uint8_t Busyo_Syozoku_Get(int16_t unused, int16_t general);
// The house he serves: his own house when set, else the house of his group; -1 none.
int8_t Busyo_SyozokuDaimyou_Get(int16_t general);
// Standing code (standing_code; also a castle's holder code), STANDING_NONE for none.
uint8_t Busyo_Mibun_Get(int16_t general);
// Allegiance code: kind 3 gives 1 (outside vassals), 4 (local clan) or 0; any other kind gives 3
// when attached, else 1 for outside vassals, else 2.
uint8_t Busyo_Kizoku_Get(int kind, int16_t general);
// The retreat class of a siege participant (taikyaku_bunrui).
uint8_t Busyo_TaikyakuBunrui_Get(int16_t general);

int Daimyouk_Yotugi_Check(int8_t house, int16_t general);
int Siro_Jousyu_Check(int16_t general);  // lord of any castle
int Bushog_Member_Check(int16_t group, int16_t general);
int Bushog_MemberJousyu_Check(int16_t group, int16_t general);
// 1 when the flag is -1, he has no group and his standing byte is 4 (captain).
int Busyo_TaisyouNoGroup_Check(int16_t general, int8_t flag);
// 1 when his group is not the given group.
int Busyo_GroupNai_Check(int16_t general, int16_t group);
int Daimyouk_Siro_Exists(int8_t house);
int Daimyouk_Busyo_Exists(int8_t house);  // an active general

// Effective ability: the stored ability, at least ten times the rank, raised by the attached
// generals. 1 for a general id outside the table.
uint8_t Busyo_Nouryoku_Keisan(nouryoku_kind kind, int16_t general);
// The stored ability raised halfway toward the best attached general when he is 2 or more better.
uint8_t Busyo_NouryokuYoriki_Get(nouryoku_kind kind, int16_t general);
// The lift of both attached-general rules: an ability `own` helped by an attached general of
// ability `help` is raised halfway toward it (rounded down) when he is at least 2 points better.
uint8_t Busyo_Yoriki_Lift(uint8_t own, uint8_t help);
// The ability as the player may know it: the value of its grade, or the stored figure (at least
// ten times the rank) while no grade is shown. 1 for a bad general id.
uint8_t Busyo_NouryokuRank_Get(nouryoku_kind kind, int16_t general);
uint8_t Nouryoku_Rank_Value(uint8_t grade);
uint8_t Nouryoku_Rank5_Get(uint8_t value);       // 1..5, 5 the best
uint8_t Nouryoku_Rank5Gyaku_Get(uint8_t value);  // 1..5, 1 the best
// Ten times the rank, held at 255 (the rank is a byte, so the product needs more than 8 bits).
uint8_t Busyo_Rank10_Get(int16_t general);

int Busyo_YorikiKazu_Get(int16_t general);  // attached slots holding a general
int Busyo_YorikiNinzuu_Get(int16_t general);
uint32_t Busyo_YorikiHeisuu_Get(int16_t general);
// The guns he may hold: soldiers x the smaller of (strategy / 8 + 10) and the years since 1540
// halved, in percent.
uint32_t Busyo_TeppouJougen_Get(int16_t general);
// 1 when he may take one more gun.
int Busyo_TeppouJougen_Check(int16_t general);
// 1 when the group's main castle touches a castle of the house by road or sea route.
int Bushog_DaimyoukRinsetu_Check(int8_t house, int16_t group);

// Name makers: the 128-byte buffer zeroed, then the name up to its first NUL within its field.
void Busyo_FullName_Make(char* buf, int16_t general);
void Kuni_Name_Get(char* buf, int8_t province);
void Siro_Name_Get(char* buf, int16_t castle);
void Kansyoku_Name_Get(char* buf, int8_t title);

// ---- Updates ----

// Removes the general from the master's attached slots (keeping the rest packed in order) and
// clears his attached-to field. Nothing for a master of -1.
void Busyo_Yoriki_Sakujo(int16_t master, int16_t general);
// Clears the marks toward the house on the castles held by the group's active senior generals.
void Bushog_SiroJinei_Clear(int8_t house, int16_t group);
void Busyo_Koudou_Clear();      // the acted byte of every general
void Busyo_TurnJoutai_Clear();  // marching soldiers, engaged mark and acted byte of every general

// ---- Members no path reaches, kept with the same records ----

uint8_t Busyo_TaikyakuBunrui2_Get(int16_t general);
int Busyo_GroupTozama_Check(int16_t general);
void Busyo_TeppouJougen_Seiri();
void Daimyouk_SiroJinei_Clear(int8_t house, int8_t owner);
int Bushog_Member_Hantei(int16_t group, int16_t general);
void Bushog_Member_Sakujo(int16_t group, int16_t general);
