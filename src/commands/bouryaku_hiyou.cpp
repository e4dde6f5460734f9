/*
 * Works out the money and command-point costs of the scheming commands from a castle's level or
 * garrison, a general's soldiers and post class, or a province's castle count. Every cost is 0 for
 * an id that fails its check. Several money costs are held to 16 bits and cut down to a multiple
 * of ten.
 */
#include "commands/bouryaku_hiyou.h"

#include "core/busho.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/query_list.h"

namespace {

// The money costs are 16-bit: a sum past it is held at its top.
constexpr uint32_t kKaneMax16 = 0xFFFF;

// For example, 70000 becomes 65535.
uint16_t Hold16(uint32_t sum) {
    return static_cast<uint16_t>(sum > kKaneMax16 ? kKaneMax16 : sum);
}

uint16_t Juu_Kirisute(uint32_t sum) {
    // Drops the ones digit: 1234 becomes 1230.
    return static_cast<uint16_t>(sum / 10 * 10);
}

uint32_t Heisuu(int16_t general) {
    return busho_table[general].soldiers;
}

}  // namespace

uint16_t Gunbi_SiroHakaiCost_Calc(int16_t castle) {
    if (!Siro_Set_Check(castle, "Gunbi_SiroHakaiCost_Calc"))
        return 0;
    // A castle at level 4 costs 200.
    return static_cast<uint16_t>(siro_table[castle].level * 50u);
}

uint16_t Gunbi_HyourouGensyouCost_Calc(int16_t castle) {
    if (!Siro_Set_Check(castle, "Gunbi_HyourouGensyouCost_Calc"))
        return 0;
    return static_cast<uint16_t>(siro_table[castle].level * 30u);
}

uint16_t Gunbi_SiroKonranCost_Calc(int16_t castle) {
    if (!Siro_Set_Check(castle, "Gunbi_SiroKonranCost_Calc"))
        return 0;
    const uint32_t garrison = siro_table[castle].garrison;
    // The garrison counts twice and each general at the castle once, and the half is taken after
    // the hold. Example: garrison 305 with 500 soldiers gives 1110 / 2 = 555, cut to 550.
    uint32_t sum = garrison + garrison;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Busyo_Siro_Get(g) == castle)
            sum += Heisuu(g);
    }
    return Juu_Kirisute(Hold16(sum) / 2u);
}

uint8_t Gunbi_NaiouClass_Get(int16_t general) {
    // Class 3 for SYOZOKU_TAISYU, 2 for SYOZOKU_KYOJOU, 1 for SYOZOKU_SONOTA, otherwise 0.
    switch (Busyo_Syozoku_Get(0, general)) {
        case SYOZOKU_TAISYU:
            return 3;
        case SYOZOKU_KYOJOU:
            return 2;
        case SYOZOKU_SONOTA:
            return 1;
        default:
            return 0;
    }
}

uint16_t Gunbi_NaiouCost_Calc(int16_t general) {
    if (!Busho_Set_Check(general, "Gunbi_NaiouCost_Calc"))
        return 0;
    // Example: class 2 with 750 soldiers gives (2000 + 750) / 2 = 1375, cut to 1370.
    return Juu_Kirisute((Gunbi_NaiouClass_Get(general) * 1000u + Heisuu(general)) / 2u);
}

uint16_t Gunbi_NaiouKeizokuCost_Calc(int16_t general) {
    if (!Busho_Set_Check(general, "Gunbi_NaiouKeizokuCost_Calc"))
        return 0;
    // Dividing by 100 and then multiplying by 10 gives a tenth cut down to tens. Class 1 with 1234
    // soldiers gives 22 x 10 = 220.
    return static_cast<uint16_t>((Gunbi_NaiouClass_Get(general) * 1000u + Heisuu(general)) / 100u * 10u);
}

uint8_t Gunbi_NaiouCp_Calc(int16_t general) {
    if (!Busho_Set_Check(general, "Gunbi_NaiouCp_Calc"))
        return 0;
    return Gunbi_NaiouClass_Get(general);
}

uint16_t Gunbi_HuonCost_Calc(int8_t province) {
    if (!Kuni_Check(province, "Gunbi_HuonCost_Calc"))
        return 0;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    // 50 for each castle from first up to end. A range that is empty or reversed costs 0.
    return end > first ? Hold16(static_cast<uint32_t>(end - first) * 50u) : 0;
}

uint16_t Gunbi_SamuraiTyouryakuCost_Calc(int16_t general) {
    if (!Busho_Set_Check(general, "Gunbi_SamuraiTyouryakuCost_Calc"))
        return 0;
    // For example, 1500 soldiers cost 2500.
    return Juu_Kirisute(Hold16(Heisuu(general) + 1000u));
}

uint16_t Gunbi_JousyuTyouryakuCost_Calc(int16_t general) {
    if (!Busho_Set_Check(general, "Gunbi_JousyuTyouryakuCost_Calc"))
        return 0;
    uint32_t c = 0;
    // Unlike Gunbi_NaiouClass_Get, posts other than SYOZOKU_TAISYU and SYOZOKU_KYOJOU add nothing
    // here.
    switch (Busyo_Syozoku_Get(0, general)) {
        case SYOZOKU_TAISYU:
            c = 3;
            break;
        case SYOZOKU_KYOJOU:
            c = 2;
            break;
        default:
            break;
    }
    return Juu_Kirisute(Hold16(c * 1000u + Heisuu(general)));
}

uint8_t Gunbi_JousyuTyouryakuCp_Calc(int16_t general) {
    if (!Busho_Set_Check(general, "Gunbi_JousyuTyouryakuCp_Calc"))
        return 0;
    switch (Busyo_Syozoku_Get(0, general)) {
        // 4 CP for SYOZOKU_TAISYU, 3 for SYOZOKU_KYOJOU, and 0 for any other post.
        case SYOZOKU_TAISYU:
            return 4;
        case SYOZOKU_KYOJOU:
            return 3;
        default:
            return 0;
    }
}
