/*
 * Answers the siege rules' questions about the two sides by reading the global `kassen` record and
 * the castle, general and house tables. Each id is checked before use, and a bad one becomes -1,
 * null or 0, so a caller needs only that one test. The garrison marker takes its abilities from
 * the record instead of the general table. Unit scans stop at Kassen_ButaiKazu_Get for the side
 * and go in unit order.
 */
#include "kassen_rules/koujousen_gawa.h"

#include <algorithm>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "kassen_rules/kassen_butai.h"

int16_t Koujousen_JinSiro_Get(int side) {
    // A side other than 0 or 1 gives -1 without reading either castle field.
    const int16_t c = side == 0 ? kassen.mokuteki_siro : side == 1 ? kassen.mokuteki_siro2 : int16_t{-1};
    return Siro_Id_Valid(c) ? c : int16_t{-1};
}

siro* Koujousen_JinSiro(int side) {
    const int16_t c = Koujousen_JinSiro_Get(side);
    return c == -1 ? nullptr : &siro_table[c];
}

siro* Koujousen_BougyoSiro(uint8_t s) {
    return Koujousen_JinSiro(Koujousen_BougyoGawa(s));
}

int8_t Kassen_KougekiKe_Get() {
    return Daimyouk_Id_Valid(kassen.kougeki_ke) ? static_cast<int8_t>(kassen.kougeki_ke) : int8_t{-1};
}

int8_t Kassen_BougyoKe_Get() {
    return Daimyouk_Id_Valid(kassen.bougyo_ke) ? static_cast<int8_t>(kassen.bougyo_ke) : int8_t{-1};
}

int8_t Koujousen_SoudaisyouIe_Get(int side) {
    const int16_t g = Kassen_SoudaisyouBusyo_Get(side);
    return g == -1 ? int8_t{-1} : busho_table[g].house;
}

int Koujousen_Nouryoku_Get(int16_t general, nouryoku_kind kind) {
    if (general == kKassenSyubihei)
        return kind <= NOURYOKU_TIBOU ? kassen.syubihei_nouryoku[kind] : 0;
    return Busho_Id_Valid(general) ? Busyo_Nouryoku_Keisan(kind, general) : 0;
}

int32_t* Koujousen_Kane(int8_t house) {
    return Daimyouk_Id_Valid(house) ? &daimyouk_table[house].money : nullptr;
}

void Koujousen_Kane_Siharai(int8_t house, int64_t cost) {
    int32_t* kane = Koujousen_Kane(house);
    if (kane == nullptr)
        return;
    *kane = static_cast<int32_t>(std::max<int64_t>(int64_t{*kane} - cost, 0));
}

int Koujousen_MikoudouButai_Get(int side) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        const kassen_butai& b = kassen.side[side].butai[i];
        // A turn state of 1 marks a unit that has already acted this turn.
        if (Kassen_Butai_Kadou(b) && b.turn_joutai != 1)
            return i;
    }
    return -1;
}

uint32_t Koujousen_Heisuu_Wa(int side, bool sentou, bool kadou_nomi) {
    uint32_t sum = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        const kassen_butai& b = kassen.side[side].butai[i];
        // With `kadou_nomi`, routed or fallen units add nothing: units of 300 and 200 soldiers
        // with the second routed give 300.
        if (!kadou_nomi || Kassen_Butai_Kadou(b))
            sum += sentou ? b.sentou_heisuu : b.heisuu;
    }
    return sum;
}

bool Koujousen_ButaiBusyo_Check(int side, int16_t general) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        if (kassen.side[side].butai[i].busyo == general)
            return true;
    }
    return false;
}
