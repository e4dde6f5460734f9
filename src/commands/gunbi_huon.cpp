/*
 * Runs the unrest command and builds its province dialog columns. The list builder walks the
 * province rows of the work record. For each row it counts the acting house's castles and asks the
 * two risk functions and the restoration cache. The risk functions scan a province's castles in id
 * order and let the first qualifying castle decide. The executor pays, lowers stability and public
 * order across the province, may be exposed, sets the unrest mark the feasibility check reads, and
 * clears the columns.
 */
#include "commands/gunbi_huon.h"

#include <algorithm>
#include <cstring>

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "commands/gunbi_waku.h"
#include "commands/saikou_kouho.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gunbi_meirei_types.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "data/query_list.h"

namespace {

constexpr int kHuonRange = 100;
constexpr int kRokenRange = 1000;
constexpr int kRokenBase = 100;  // exposed: 3 x 知謀 + 100 < r2
constexpr uint8_t kTianGensan = 5;

constexpr uint8_t kIkkiKiken = 80;
constexpr uint8_t kIkkiTakai = 60;
constexpr uint8_t kSyuuhaKiken = 100;
constexpr uint8_t kSyuuhaTakai = 80;

// The temple sect's twelve provinces, by their group (A, B).
constexpr int8_t kSyuuhaKuniA[] = {13, 14, 25, 26, 32, 36};
constexpr int8_t kSyuuhaKuniB[] = {16, 23, 24, 28, 33, 34};
// The sect's strength by five-year period from 1545 (period 0 before 1550, 8 from 1585).
constexpr int kSyuuhaNen0 = 1545;
constexpr int kSyuuhaKikan = 5;
constexpr uint8_t kSyuuhaTable[9][2] = {
    {0, 0}, {40, 0}, {60, 20}, {80, 40}, {100, 60}, {80, 40}, {60, 20}, {40, 0}, {0, 0},
};

// The castles of a province, each a castle id.
template <typename Work>
void Kuni_Siro_Each(int8_t province, Work work) {
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    // The range from Kuni_SiroRange_Get is end-exclusive. A negative first is raised to 0, and the
    // loop stops at SIRO_MAX.
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c)
        work(c, siro_table[c]);
}

int Kuni_SiroKazu(int8_t province) {
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    return std::max(end - first, 0);
}

bool Sihai_Ari(const siro& s) {
    return s.house != DAIMYOUK_NONE || s.group != BUSHOG_NONE;
}

// The period entry of the province's group, -1 when the province is not the sect's.
int Syuuha_Entry(int8_t province) {
    int column = -1;
    if (std::ranges::find(kSyuuhaKuniA, province) != std::end(kSyuuhaKuniA))
        column = 0;
    else if (std::ranges::find(kSyuuhaKuniB, province) != std::end(kSyuuhaKuniB))
        column = 1;
    if (column < 0)
        return -1;
    // Example: the year 1562 gives period 3, entry {80, 40}, so a group A province gets 80. Years
    // before 1545 clamp to period 0 and give 0.
    const int period = std::clamp((static_cast<int>(sys.year) - kSyuuhaNen0) / kSyuuhaKikan, 0, 8);
    return kSyuuhaTable[period][column];
}

void Columns_Clear() {
    std::memset(siji_sagyou.province_columns, 0xFF, sizeof siji_sagyou.province_columns);
}

}  // namespace

uint8_t Kuni_IkkiKiken_Get(int8_t province) {
    if (!Kuni_Check(province, "Kuni_IkkiKiken_Get"))
        return KIKEN_NASI;
    uint8_t risk = KIKEN_NASI;
    bool decided = false;
    Kuni_Siro_Each(province, [&](int16_t, const siro& s) {
        // Only the first castle that is owned or group-ruled, has no uprising and has stability
        // below 80 decides. Example: stability 70 gives KIKEN_ARI and 50 gives KIKEN_TAKAI. Later
        // castles are not weighed.
        if (decided || s.uprising_turns != 0 || !Sihai_Ari(s) || s.support >= kIkkiKiken)
            return;
        decided = true;
        risk = s.support < kIkkiTakai ? KIKEN_TAKAI : KIKEN_ARI;
    });
    return risk;
}

uint8_t Kuni_SyuuhaIkkiKiken_Get(int8_t province) {
    if (!Kuni_Check(province, "Kuni_SyuuhaIkkiKiken_Get") || daimyouk_table[DAIMYOUK_JISYA].extinct == 1)
        return KIKEN_NASI;
    // A province outside both groups gives -1, and a period whose entry is 0 gives 0. Both end the
    // check with no risk.
    if (Syuuha_Entry(province) <= 0)
        return KIKEN_NASI;
    uint8_t risk = KIKEN_NASI;
    bool decided = false;
    Kuni_Siro_Each(province, [&](int16_t, const siro& s) {
        if (decided || s.sect_uprising_turns != 0 || !Sihai_Ari(s) || s.house == DAIMYOUK_JISYA ||
            s.support >= kSyuuhaKiken)
            return;
        decided = true;
        risk = s.support < kSyuuhaTakai ? KIKEN_TAKAI : KIKEN_ARI;
    });
    return risk;
}

void Gunbi_HuonKuni_List() {
    if (HUON_SIRO_LIST_CLEAR)
        std::memset(siji_sagyou.castle_list, 0xFF, sizeof siji_sagyou.castle_list);
    if (!Kuni_SaikouKouho_Valid())
        Kuni_SaikouKouho_Set();
    const int8_t house = sys_joutai.acting_house;
    // The row count is clamped to 0 to KUNI_MAX, so a bad count in the work record cannot overrun
    // the columns.
    const int rows = std::clamp<int>(siji_sagyou.province_count, 0, KUNI_MAX);
    for (int i = 0; i < rows; ++i) {
        uint8_t* column = siji_sagyou.province_columns[i];
        const int8_t p = siji_sagyou.province_list[i];
        if (!Kuni_Check(p, "Gunbi_HuonKuni_List")) {
            // A row with an invalid province gets all four column bytes set to 0xFF and is
            // skipped.
            std::memset(column, 0xFF, 4);
            continue;
        }
        int own = 0;
        Kuni_Siro_Each(p, [&](int16_t, const siro& s) { own += s.house == house ? 1 : 0; });
        column[0] = static_cast<uint8_t>(own);
        column[1] = Kuni_IkkiKiken_Get(p);
        column[2] = Kuni_SyuuhaIkkiKiken_Get(p);
        column[3] = Kuni_SaikouKouho_Get(p);
    }
}

void Gunbi_Huon_Exec() {
    const int8_t acting = Gunbi_Ie_Get("Gunbi_Huon_Exec");
    const int8_t province = Gunbi_TaisyouKuni_Get();
    const int16_t general = Gunbi_SentakuBusyo_Get();
    if (acting == DAIMYOUK_NONE || province == KUNI_NONE || general == BUSHO_NONE) {
        Debug_Trace_Out("Gunbi_Huon_Exec", province, general);
        return;
    }
    const uint32_t cost = Gunbi_HuonCost_Calc(province);
    // Money exactly equal to the cost is refused here, although the feasibility check passes it.
    // The refusal still hands over the result and clears the columns.
    if (Gunbi_Kane_Get(acting) <= cost) {
        Gunbi_Kekka_Watasi();
        Gunbi_NiKaime_Set(0);
        Columns_Clear();
        return;
    }
    Gunbi_Kane_Siharai(acting, cost);
    Gunbi_KekkaValue1_Set(0);
    const int tibou = Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, general);
    Kuni_Siro_Each(province, [&](int16_t, siro& s) {
        // Example: intelligence 85 and a roll of 40 give 125 / 10 + 1 = 13. Stability 20 drops to
        // 7, and stability 10 drops to 0, never wrapping.
        const int d = (tibou + Ransuu(kHuonRange)) / 10 + 1;
        s.support = static_cast<uint8_t>(d < s.support ? s.support - d : 0);
        Atai_Gensan(&s.public_order, kTianGensan);
    });
    const int r2 = Ransuu(kRokenRange);
    // Example: intelligence 80 gives 340, so a second roll above 340 exposes the general. Exposure
    // sets result value 1.
    if (3 * tibou + kRokenBase < r2) {
        Gunbi_KekkaValue1_Set(1);
        const int8_t ruler = kuni_table[province].dominant_house;
        if (ruler != DAIMYOUK_NONE && Daimyouk_Check(ruler, "Gunbi_Huon_Exec"))
            Gunbi_Kankei_Gensan(ruler, acting, 2 * Kuni_SiroKazu(province), 0, 0);
    }
    // This mark makes Gunbi_Command_Kanou refuse further unrest in the same province.
    kuni_table[province].unrest = 1;
    Busyo_Keiken_Zouka(general);
    Busyo_Nouryoku2_Zouka(general);
    busho_table[general].acted = 1;
    Gunbi_KekkaBusyo_Set(general);
    Gunbi_KekkaTaisyou_Set(province);
    Gunbi_Kekka_Watasi();
    Gunbi_NiKaime_Set(0);
    Gunbi_Cp_Siharai(acting, 1);
    Columns_Clear();
}
