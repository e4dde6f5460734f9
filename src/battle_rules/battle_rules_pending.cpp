// Field-battle rules that built code calls before they are written; each answers the empty result
// of its contract.

#include "battle_rules/yasen_idou.h"
#include "battle_rules/yasen_sentou.h"
#include "battle_rules/yasen_tenkou.h"

// The turn's weather, recovery and initiative leave the battle as it stands.
int Yasen_Tenkou_Kettei() {
    return 1;
}
int Yasen_JidouTenkou_Kettei() {
    return 1;
}
int Yasen_YukiKuni_Check(int /*province*/) {
    return 0;
}
int Yasen_Butai_Kaihuku() {
    return 1;
}
int Yasen_Sente_Kettei() {
    return 1;
}
int Yasen_Busyo_Nouryoku_Get(int16_t /*general*/) {
    return 0;
}
// No blow lands and no unit moves.
double Yasen_Butai_Kougekiryoku_Get(int /*unit*/, int /*side*/, int /*kind*/) {
    return 0.0;
}
int Yasen_TeppouNendai_Keisuu(int /*year*/) {
    return 0;
}
int Yasen_BunkatuButai_Check(int /*side*/, int /*unit*/) {
    return 0;
}
int Nendai_Kubun_Get(int /*year*/) {
    return 3;
}
void Yasen_Kougeki(int /*attacker*/, int /*target*/, int /*side*/) {}
void Yasen_Totugeki(int /*attacker*/, int /*target*/, int /*side*/) {}
void Yasen_Syageki(int /*shooter*/, int /*target*/, int /*side*/) {}
void Yasen_Haisou_Hantei(int /*attacker*/, int /*target*/, int64_t /*attacker_loss*/, int64_t /*target_loss*/,
                         int /*side*/, int /*kind*/) {}
void Yasen_Kaimetu_Hantei(int /*unit*/, int /*side*/) {}
void Yasen_Haisou_Syori(int /*side*/, int /*attacker*/, int /*target*/) {}
void Yasen_Haisou_Message_Add(int /*side*/, int /*unit*/, int /*fallen*/) {}
void Yasen_Heisuu_Seiri() {}
int Yasen_Zensin(int /*unit*/, int /*side*/) {
    return 0;
}
int Yasen_Kyuuzen(int /*unit*/, int /*side*/) {
    return 0;
}
void Yasen_Koutai(int /*unit*/, int /*side*/, int /*rest*/) {}
void Yasen_Kijin(int /*side*/, int /*unit*/) {}
int Yasen_TuigekiKanou_Check(int /*unit*/) {
    return 0;
}
int Yasen_CommandAri_Check() {
    return 0;
}
