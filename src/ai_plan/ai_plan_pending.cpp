// Planning and strategy functions of the computer players that built code calls before they are
// written; each answers the empty result of its contract.
#include "ai_plan/sikou_senryaku.h"
#include "core/daimyouk.h"

uint8_t Sikou_Senryaku_Main() {
    return 1;
}
void Sikou_Yosan_Hikiate() {}
void Sikou_Syutujin_Main(int8_t /*house*/) {}
void Daimyouk_Mokuhyou_Seiri() {}
void Engun_Kiroku_Clear(int8_t /*house*/) {}
void Senryaku_Syuuryou_Siro_Busho() {}
void Senryaku_Syuuryou_BushoG() {}
// An empty camp: no power.
void Sikou_Jinei_Senryoku_Keisan(int8_t house) {
    if (Daimyouk_Id_Valid(house))
        daimyouk_table[house].keikaku.camp_power = 0;
}

// The first target, the province queries and the province targets: nothing found, nothing set.
#include <algorithm>

#include "ai_plan/sikou_kuni_mokuhyou.h"
#include "ai_plan/sikou_syomokuhyou.h"

uint8_t Sikou_Siro_Kougeki_Taisyou(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
void Sikou_SyoMokuhyou_Kettei(int8_t /*house*/) {}
int8_t Sikou_KouhoKuni_Sentei(int8_t /*house*/, std::span<uint8_t, KOUHO_KUNI_MAX> /*done*/) {
    return -1;
}
uint8_t Sikou_Kuni_SyoMokuhyou_Set(int8_t /*province*/, int8_t /*house*/) {
    return 0;
}
uint8_t Sikou_TaisyouDaimyouk_Mokuhyou_Set(int8_t /*house*/, int8_t /*target_house*/) {
    return 0;
}
int16_t Sikou_KuniTekiSiro_List(int8_t /*province*/, int8_t /*house*/, kuni_siro_span out) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
double Sikou_Kuni_Hyouka(int8_t /*province*/, int8_t /*house*/) {
    return -1.0;
}
void Sikou_KougekiKuni_Map(int8_t /*house*/, kuni_span out) {
    std::ranges::fill(out, uint8_t{0});
}
int16_t Sikou_KuniKougekiSiro_List(int8_t /*house*/, int8_t /*province*/, kuni_siro_span out, int /*mode*/) {
    std::ranges::fill(out, int16_t{-1});
    return 0;
}
bool Sikou_KaijouKougeki_Kanou(int16_t /*castle*/, int8_t /*house*/) {
    return false;
}
void Sikou_KaijouKougeki_Filter(int8_t /*house*/, std::span<int16_t, KAIJOU_KOUGEKI_MAX> castles) {
    std::ranges::fill(castles, int16_t{-1});
}
void Sikou_Mokuhyou_Kuni_Set(int8_t /*house*/, int /*mode*/) {}
uint8_t Sikou_KuniMokuhyou_Sentei(int8_t /*house*/, int8_t /*province*/) {
    return 0;
}
void Sikou_JuuyouKuni_Junjo(int8_t /*house*/, kuni_span /*out*/) {}
uint8_t Sikou_Kuni_Monto_Ari(int8_t /*province*/) {
    return 0;
}
uint8_t Sikou_Kuni_Ikki_Ari(int8_t /*province*/) {
    return 0;
}
uint8_t Sikou_Siro_Monto_Ari(int16_t /*castle*/) {
    return 0;
}
uint8_t Sikou_Siro_Ikki_Ari(int16_t /*castle*/) {
    return 0;
}
uint32_t Sikou_Siro_Monto_Hyouka(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
uint32_t Sikou_Siro_Ikki_Hyouka(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
uint32_t Sikou_Siro_Roujou_Hyouka(int8_t /*house*/, int16_t /*castle*/) {
    return 0;
}
void Sikou_MontoSiro_Sentei(int8_t /*house*/, int /*count*/, std::span<const int16_t> /*castles*/,
                            std::span<int16_t, MONTO_SENTEI_MAX> out) {
    std::ranges::fill(out, int16_t{-1});
}
void Sikou_IkkiSiro_Sentei(int8_t /*house*/, int /*count*/, std::span<const int16_t> /*castles*/,
                           std::span<int16_t, MONTO_SENTEI_MAX> out) {
    std::ranges::fill(out, int16_t{-1});
}
void Sikou_JiinSiro_Sentei(int8_t /*house*/, int /*count*/, std::span<const int16_t> /*castles*/,
                           std::span<int16_t, MONTO_SENTEI_MAX> out) {
    std::ranges::fill(out, int16_t{-1});
}
void Sikou_KuniList_Tumeru(kuni_span /*provinces*/) {}

// ---- Temporary: the target search's steps that the province targets call, until they land ----
#include "ai_plan/sikou_kaijou.h"
#include "ai_plan/sikou_mokuhyou.h"
#include "ai_plan/sikou_teian.h"

int16_t Sikou_Kaijou_SyuuketuSiro_Kettei(int8_t /*house*/, int16_t /*target*/) {
    return -1;
}
void Sikou_Gaikou_Keikaku(int8_t /*house*/) {}
void Sikou_MusyozokuSiro_Mokuhyou_Set(int8_t /*house*/) {}
// ---- End of the temporary block ----
