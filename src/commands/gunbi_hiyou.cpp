/*
 * Computes the armaments cost and limit figures from the castle, general and house records. Each
 * operand form checks its ids first and returns 0, the least gun price or 1 CP for a castle or
 * general that is none. Each form without operands reads the selection and calls its operand form.
 * Money results pass through Kane_Hold, so an oversized 64-bit figure stops at GUNBI_KANE_MAX. The
 * ship tables are indexed by list kind 0 to 2.
 */
#include "commands/gunbi_hiyou.h"

#include <algorithm>

#include "commands/gunbi_bangou.h"
#include "commands/gunbi_sentaku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"

namespace {

uint32_t Kane_Hold(uint64_t money) {
    return money > GUNBI_KANE_MAX ? GUNBI_KANE_MAX : static_cast<uint32_t>(money);
}

int Seiji(int16_t general) {
    return Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, general);
}

// The base of the stationing cost by membership code; any other code keeps the base of the general
// before him.
int Tyuuryuu_Base(uint8_t code, int previous) {
    if (code <= SYOZOKU_KYOJOU)
        return 100;
    if (code == SYOZOKU_SONOTA)
        return 50;
    return previous;
}

// The largest ship count of each list kind one command may build.
constexpr int16_t kGunsenJougenCap[GUNSEN_KIND_MAX] = {50, 10, 3};
// Harbour room taken by one ship of each kind, in warships.
constexpr int kGunsenHaba[GUNSEN_KIND_MAX] = {1, 10, 50};
constexpr uint32_t kGunsenTanka[GUNSEN_KIND_MAX] = {100, 500, 5000};

bool Kind_Valid(int kind) {
    return kind >= 0 && kind < GUNSEN_KIND_MAX;
}

}  // namespace

uint32_t Gunbi_Bosyuu_Jougen(int16_t castle, int16_t general) {
    if (!Siro_Set_Check(castle, "Gunbi_Bosyuu_Jougen") || !Busho_Set_Check(general, "Gunbi_Bosyuu_Jougen"))
        return 0;
    const siro& s = siro_table[castle];
    // Example: town 1000 and kokudaka 50000 give base 1500. Politics 80 gives 1200, then 1500.
    // Money of 12000 is below 15000, so the limit becomes 1200.
    const int64_t base = static_cast<int64_t>(s.town) + s.kokudaka / 100;
    int64_t limit = base * Seiji(general) / 100 * 125 / 100;
    if (limit < 0)
        limit = 0;
    if (Daimyouk_Id_Valid(s.house)) {
        const uint32_t money = static_cast<uint32_t>(daimyouk_table[s.house].money);
        if (money < static_cast<uint64_t>(limit) * 10)
            limit = money / 10;
    }
    return Kane_Hold(static_cast<uint64_t>(limit));
}

void Gunbi_Bosyuu_Jougen() {
    gamen_work.slider_max = Gunbi_Bosyuu_Jougen(Gunbi_SentakuSiro_Get(), Gunbi_SentouBusyo_Get());
}

uint32_t Gunbi_TeppouTanka_Calc(int16_t castle, int16_t general) {
    if (!Siro_Set_Check(castle, "Gunbi_TeppouTanka_Calc"))
        return TEPPOU_TANKA_MIN;
    // Example: production 5 gives a = 15, year 1560 gives b = 10, and politics 80 gives f = 220 /
    // 200 = 1, so the price is 45. With politics 150, f is 0 and the price falls to the least, 15.
    const int a = std::max(20 - siro_table[castle].gun_production, 0);
    const int b = std::max(1570 - static_cast<int>(sys.year), 0);
    const int f = (300 - Seiji(general)) / 200;
    const int unit = (a + b + 20) * f;
    return unit < static_cast<int>(TEPPOU_TANKA_MIN) ? TEPPOU_TANKA_MIN : static_cast<uint32_t>(unit);
}

uint32_t Gunbi_TeppouTanka_Get(uint32_t amount, int16_t castle, int16_t general) {
    return Kane_Hold(static_cast<uint64_t>(amount) * Gunbi_TeppouTanka_Calc(castle, general));
}

uint32_t Gunbi_TeppouTanka_Get() {
    return Gunbi_TeppouTanka_Get(Gunbi_Suuryou_Get(), Gunbi_SentakuSiro_Get(), Gunbi_SentakuBusyo_Get());
}

int Gunbi_TeppouCp_Calc(int16_t castle) {
    if (!Siro_Set_Check(castle, "Gunbi_TeppouCp_Calc"))
        return 1;
    // Example: production 9 gives 120 / 20 = 6 CP. Production of 110 or more gives under 1, which
    // is raised to 1.
    const int cp = (129 - siro_table[castle].gun_production) / 20;
    return cp < 1 ? 1 : cp;
}

int16_t Gunbi_GunsenAki_Calc(int kind, int16_t castle) {
    if (!Kind_Valid(kind) || !Siro_Set_Check(castle, "Gunbi_GunsenAki_Calc"))
        return 0;
    const siro& s = siro_table[castle];
    // Example: port level 30 gives 300. Fifty warships, ten large warships and two ironclads fill
    // 250, leaving 50. That is 5 large warships or 1 ironclad. A negative room truncates toward
    // zero.
    const int room = s.port_level * 10 - (s.ships[0] + 10 * s.ships[1] + 50 * s.ships[2]);
    return static_cast<int16_t>(room / kGunsenHaba[kind]);
}

int16_t Gunbi_GunsenAki_Get(int meirei, int16_t castle) {
    return Gunbi_GunsenAki_Calc(meirei - GUNSEN_MEIREI_FIRST, castle);
}

int16_t Gunbi_GunsenJougen_Calc(int kind, int16_t general, int16_t castle) {
    if (!Kind_Valid(kind) || !Siro_Set_Check(castle, "Gunbi_GunsenJougen_Calc"))
        return 0;
    const int p = Seiji(general);
    const int port = siro_table[castle].port_level;
    int n = 0;
    // Example: politics 80 and port 30 give 38 warships, 3 large warships and 7 ironclads. The
    // caps then hold these at 38, 3 and 3.
    switch (kind) {
        case 0:
            n = port + p / 10;
            break;
        case 1:
            n = (p / 10 + port) / 10;
            break;
        default:
            n = (p / 10 + port) / 5;
            break;
    }
    return static_cast<int16_t>(std::min<int>(n, kGunsenJougenCap[kind]));
}

int16_t Gunbi_GunsenJougen_Get(int meirei, int16_t general, int16_t castle) {
    const int kind = meirei - GUNSEN_MEIREI_FIRST;
    // The screen's form counts the large warships from the whole politics, not its tenth.
    if (kind == 1 && Siro_Set_Check(castle, "Gunbi_GunsenJougen_Get")) {
        // With politics 80 and port 30 this gives 11, held at 10, where the list form gives 3.
        const int n = (Seiji(general) + siro_table[castle].port_level) / 10;
        return static_cast<int16_t>(std::min<int>(n, kGunsenJougenCap[1]));
    }
    return Gunbi_GunsenJougen_Calc(kind, general, castle);
}

uint32_t Gunbi_GunsenTanka_Get(int kind) {
    return Kind_Valid(kind) ? kGunsenTanka[kind] : 0;
}

uint32_t Gunbi_TyuuryuuCost_Calc(int16_t general, int8_t house) {
    if (!Busho_Set_Check(general, "Gunbi_TyuuryuuCost_Calc") ||
        !Daimyouk_Check(house, "Gunbi_TyuuryuuCost_Calc"))
        return 0;
    // A house of rank 2 multiplies by 3. The rank is read from the given house, not from the
    // general's.
    const uint64_t rank = daimyouk_table[house].rank + 1u;
    uint64_t cost = 0;
    int base = 0;
    auto add = [&](int16_t g) {
        // The base starts at 0 and carries over, so a first general with another code adds no
        // base.
        base = Tyuuryuu_Base(Busyo_Syozoku_Get(0, g), base);
        const uint64_t strength = busho_table[g].troop_sources[0].soldiers;
        // Each general's term truncates on its own. Example: strength 2000, base 100 and rank 2
        // give 2100 x 3 / 3 = 2100.
        cost += (strength + static_cast<uint64_t>(base)) * rank / 3;
    };
    add(general);
    for (int16_t a : busho_table[general].attached) {
        if (a != BUSHO_NONE && Busho_Check(a, "Gunbi_TyuuryuuCost_Calc"))
            add(a);
    }
    return Kane_Hold(cost);
}

uint32_t Gunbi_TyuuryuuCost_Calc() {
    return Gunbi_TyuuryuuCost_Calc(Gunbi_SentakuBusyo_Get(), sys_joutai.acting_house);
}

uint32_t Gunbi_TikujouCost_Calc(int16_t castle, int16_t general) {
    if (!Siro_Set_Check(castle, "Gunbi_TikujouCost_Calc"))
        return 0;
    const int64_t l = siro_table[castle].max_level;
    // Example: maximum level 10 and politics 100 give 4 x 100 x 200 / 50 = 1600.
    return Kane_Hold(static_cast<uint64_t>(4 * l * l * (300 - Seiji(general)) / 50));
}

uint32_t Gunbi_TikujouCost_Calc() {
    return Gunbi_TikujouCost_Calc(Gunbi_SentakuSiro_Get(), Gunbi_SentakuBusyo_Get());
}

uint32_t Gunbi_HusinCost_Calc(int16_t castle, int16_t general, uint32_t levels) {
    if (!Siro_Set_Check(castle, "Gunbi_HusinCost_Calc"))
        return 0;
    const siro& c = siro_table[castle];
    const uint64_t s = static_cast<uint64_t>(c.level) + c.max_level;
    const uint64_t n = levels;
    // Example: level 3 and maximum 7 give s = 10. Two levels at politics 150 give per = 200, and
    // the result is 200 x 5 / 4 = 250. Zero levels cost 0.
    const uint64_t per = s * s * n * static_cast<uint64_t>(300 - Seiji(general)) / 150;
    // A huge amount would pass even 64 bits; it is held like any other dear figure.
    if (n != 0 && per > GUNBI_KANE_MAX * 4ull / (n + 3))
        return GUNBI_KANE_MAX;
    return Kane_Hold(per * (n + 3) / 4);
}

uint32_t Gunbi_HusinCost_Calc() {
    return Gunbi_HusinCost_Calc(Gunbi_SagyouSiro_Get(), Gunbi_SentakuBusyo_Get(), Gunbi_Suuryou_Get());
}

uint32_t Gunbi_HyourouCost_Calc(uint32_t amount) {
    // The division comes first, so 25 costs 6 and any amount under 10 costs 0.
    return amount / 10 * 3;
}

uint32_t Gunbi_HyourouCost_Calc() {
    return Gunbi_HyourouCost_Calc(Gunbi_Suuryou_Get());
}

uint32_t Gunbi_HyourouJougen_Get(int16_t general, int16_t castle) {
    if (!Siro_Set_Check(castle, "Gunbi_HyourouJougen_Get"))
        return 0;
    const siro& s = siro_table[castle];
    // Example: politics 80, kokudaka 60000 and town 1400 give 180 x 2000 / 3000 x 10 = 1200. A
    // castle of level 5 holds this to 1000.
    int64_t limit = (static_cast<int64_t>(Seiji(general)) + 100) * (s.kokudaka / 100 + s.town) / 3000 * 10;
    limit = std::min<int64_t>(limit, static_cast<int64_t>(s.level) * 200);
    return limit < 0 ? 0 : static_cast<uint32_t>(limit);
}

uint32_t Gunbi_HaijouCost_Calc(int16_t castle, int16_t general) {
    if (!Siro_Set_Check(castle, "Gunbi_HaijouCost_Calc"))
        return 0;
    const int64_t l = siro_table[castle].max_level;
    // With the same operands as 築城 this is a quarter of its cost: 400 for maximum level 10 and
    // politics 100.
    return Kane_Hold(static_cast<uint64_t>(4 * l * l * (300 - Seiji(general)) / 200));
}
