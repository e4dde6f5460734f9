/*
 * Castle tests and general tests for the armaments commands that act on the house's own castles.
 * Each castle test checks ownership together with per-turn fields of siro_table, such as the
 * recruit, gun, ship, works and provision flags, so a castle is offered once per turn. Each
 * general test combines being free, near or at the castle with a Kouho_Kanou cost check. Callers
 * pair a castle test with a scan of the candidate generals. The ship tests read the execution
 * number from siji_sentaku, so that number must be set before they are called.
 */
#include "cmdscreen_rules/gunbi_siro_kouho.h"

#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/id_check.h"
#include "core/siji_sentaku.h"

namespace {

// A general holds fewer guns than this.
constexpr uint16_t kTeppouMax = 10000;
// A castle must produce more guns than this to sell them.
constexpr int16_t kTeppouSeisanMin = 11;
// The port level the larger ships need above.
constexpr int16_t kAtakaKouLevel = 9;
// The port level that ironclad ships need to exceed; GUNBI_ATAKA uses kAtakaKouLevel instead.
constexpr int16_t kTekkouKouLevel = 49;

// The ship kind comes from the open command, not from an argument, so Kouho_GunsenBusyo keeps the
// two-argument shape that the general scans take.
int Gunsen_Bangou() {
    return siji_sentaku.meirei_bangou_jikkou;
}

}  // namespace

// Scans the candidates in list order and returns the first id that passes, or BUSHO_NONE when none
// does or the list is empty.
int16_t Kouho_Busyo_Find(int16_t castle, bool (*test)(int16_t general, int16_t castle)) {
    for (int16_t g : Kouho_Busyo()) {
        if (Busho_Check(g, "Kouho_Busyo_Find") && test(g, castle))
            return g;
    }
    return BUSHO_NONE;
}

bool Kouho_BosyuuSiro(int16_t c) {
    const siro& s = siro_table[c];
    return Kouho_Own(c) && s.recruited == 0 && Kouho_Unmarked(c);
}

bool Kouho_BosyuuBusyo(int16_t g, int16_t c) {
    const busho& b = busho_table[g];
    return Kouho_Free(g) && Kouho_At(g, c) && b.soldiers < b.soldier_limit && Kouho_Kanou(GUNBI_BOSYUU, 0, c);
}

bool Kouho_TeppouSiro(int16_t c) {
    const siro& s = siro_table[c];
    return Kouho_Own(c) && s.guns_bought == 0 && s.gun_production > kTeppouSeisanMin && Kouho_Unmarked(c);
}

bool Kouho_TeppouBusyo(int16_t g, int16_t c) {
    return Kouho_Free(g) && !Kouho_Attached(g) && Kouho_Near(g, c) && Busyo_TeppouJougen_Check(g) == 1 &&
           busho_table[g].guns < kTeppouMax && Kouho_Kanou(GUNBI_TEPPOU, g, c);
}

bool Kouho_GunsenSiro(int16_t c, int n, bool level) {
    const siro& s = siro_table[c];
    // A negative port level means the castle has no port.
    if (!Kouho_Own(c) || s.port_level < 0 || s.ships_built != 0 || !Kouho_Unmarked(c) || Kouho_TozamaSiro(c))
        return false;
    // With level false, the port-size thresholds are skipped, as in the castle list's code 2.
    if (!level)
        return true;
    // For example, a port level of 10 passes for GUNBI_ATAKA (above 9) but fails for GUNBI_TEKKOU
    // (not above 49).
    if (n == GUNBI_ATAKA)
        return s.port_level > kAtakaKouLevel;
    if (n == GUNBI_TEKKOU)
        return s.port_level > kTekkouKouLevel;
    return true;
}

bool Kouho_GunsenBusyo(int16_t g, int16_t c) {
    const int n = Gunsen_Bangou();
    // The ship number minus GUNBI_GUNSEN picks the ship kind; the general must be able to build at
    // least one ship of that kind.
    return Kouho_Free(g) && Kouho_Near(g, c) && Kouho_Kanou(n, 0, c) &&
           Gunbi_GunsenJougen_Calc(n - GUNBI_GUNSEN, g, c) > 0;
}

bool Kouho_GunsenAki(int16_t c) {
    return Gunbi_GunsenAki_Calc(Gunsen_Bangou() - GUNBI_GUNSEN, c) > 0;
}

bool Kouho_KaijoBusyo(int16_t g, int16_t c) {
    return Kouho_At(g, c) && Kouho_Free(g) && Kouho_Stationed(g) && Kouho_HirouNasi(g) &&
           Kouho_Kanou(GUNBI_TYUURYUU_KAIJO, g);
}

bool Kouho_TikujouSiro(int16_t c) {
    return Kouho_Site(c) && Kouho_Own(c);
}

bool Kouho_TikujouBusyo(int16_t g, int16_t c) {
    return Kouho_Free(g) && Kouho_At(g, c) && Kouho_Kanou(GUNBI_TIKUJOU, g, c);
}

bool Kouho_HaijouSiro(int16_t c, bool tozama) {
    const int8_t house = Kouho_Ie();
    if (!Daimyouk_Id_Valid(house))
        return false;
    const daimyouk& d = daimyouk_table[house];
    const siro& s = siro_table[c];
    // The main castle and castle sites are never offered, and with tozama set, castles held for
    // outside vassals are excluded as well.
    return s.lord == d.head && c != d.main_castle && !(tozama && Kouho_TozamaSiro(c)) && !Kouho_Site(c) &&
           Kouho_Own(c);
}

bool Kouho_HaijouBusyo(int16_t g, int16_t c) {
    return Kouho_Free(g) && Kouho_Stationed(g) && Kouho_At(g, c) && Kouho_Kanou(GUNBI_HAIJOU, g, c);
}

bool Kouho_HusinSiro(int16_t c, bool tozama) {
    const siro& s = siro_table[c];
    return !(tozama && Kouho_TozamaSiro(c)) && Kouho_Unmarked(c) && !Kouho_Site(c) && s.works_done == 0 &&
           s.level < s.max_level && Kouho_Own(c);
}

bool Kouho_HusinDankai(int16_t g, int16_t c) {
    // Tries 3 stages first, then 2, then 1, and stops at the first affordable count, so one
    // affordable stage is enough.
    for (int stages = 3; stages >= 1; --stages) {
        if (Gunbi_SiroKouji_Check(GUNBI_HUSIN, stages, c, g) == 1)
            return true;
    }
    return false;
}

bool Kouho_HusinBusyo(int16_t g, int16_t c) {
    // The lord test is asked for the acting house, and the stage test runs last because it may
    // call the cost check up to three times.
    return Kouho_Free(g) && Kouho_Near(g, c) && Siro_JousyuTozamaIgai_Check(Kouho_Ie(), c) == 1 &&
           Kouho_Kanou(GUNBI_HUSIN, g, c) && Kouho_HusinDankai(g, c);
}

bool Kouho_HyourouSiro(int16_t c) {
    const siro& s = siro_table[c];
    return Kouho_Unmarked(c) && !Kouho_Site(c) && s.provisions_bought == 0 && s.provisions < HYOUROU_MAX &&
           !Kouho_TozamaSiro(c) && Kouho_Own(c);
}

bool Kouho_HyourouBusyo(int16_t g, int16_t c) {
    return Kouho_Free(g) && Kouho_Near(g, c) && Kouho_Kanou(GUNBI_HYOUROU, g, c);
}
