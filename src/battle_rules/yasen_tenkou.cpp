// The start of a field-battle turn: the weather around its running level, fog, rain and, in the
// snow country in winter, snow and snow cover; the units' recovery; and the draw of the side that
// orders first.
#include "battle_rules/yasen_tenkou.h"

#include <algorithm>
#include <iterator>

#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_kekka.h"
#include "battle_rules/yasen_siya.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "core/kassen_youkyuu.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/random.h"

namespace {

// Weather codes.
constexpr uint8_t kTenkouKaisei = 0;
constexpr uint8_t kTenkouHare = 1;
constexpr uint8_t kTenkouKumori = 2;  // cloudy, or fog while it lies
constexpr uint8_t kTenkouKosame = 3;
constexpr uint8_t kTenkouAme = 4;
constexpr uint8_t kTenkouMizore = 5;
constexpr uint8_t kTenkouYuki = 6;
constexpr uint8_t kTenkouArasi = 7;
constexpr uint8_t kTenkouFubuki = 8;
// Fog: not yet, on the field, lifted for good.
constexpr uint8_t kKiriNasi = 0;
constexpr uint8_t kKiriAri = 1;
constexpr uint8_t kKiriHareta = 2;
// The weather's effect sound slot by code (0: none).
constexpr int kTenkouOto[9] = {0, 0, 0, 13, 14, 15, 16, 14, 16};
// The weather is heard only when the acting house is the player's, not when he is attacked.
constexpr bool kTenkouOtoSikouNomi = true;
// Before this turn a drift past the rain band is held at light rain.
constexpr int kArasiKaisiTurn = 10;
// 80 is the bottom of the light-rain band (80 to 89).
constexpr int kKosameAtai = 80;
// A split unit's general of side 1 whose guns are shown is given this many back at recovery.
constexpr uint16_t kRinjiTeppouHokan = 1;

// Levels 0 to 24 give clear, 25 to 49 fine, 50 to 79 cloudy, 80 to 89 light rain and 90 to 99
// rain. Every other value, above 99 or negative, gives a storm. Sleet, snow and blizzard come only
// from Yuki_Henkan.
uint8_t Tenkou_Band(int v) {
    if (v >= 0 && v <= 24)
        return kTenkouKaisei;
    if (v >= 25 && v <= 49)
        return kTenkouHare;
    if (v >= 50 && v <= 79)
        return kTenkouKumori;
    if (v >= 80 && v <= 89)
        return kTenkouKosame;
    if (v >= 90 && v <= 99)
        return kTenkouAme;
    return kTenkouArasi;
}

// -1 with 30 chances in 100, 0 with 40, +1 with 30.
int8_t Keikou_Draw() {
    // Values 0 to 29 give -1, 30 to 69 give 0, and 70 to 99 give +1.
    const int r = plat::rand_next() % 100;
    return static_cast<int8_t>(r < 30 ? -1 : r < 70 ? 0 : 1);
}

int Battle_Kuni() {
    const int16_t c = kassen.kassen_siro;
    // An invalid castle id gives -1, which Yasen_YukiKuni_Check rejects.
    return Siro_Id_Valid(c) ? siro_table[c].province : -1;
}

bool Fuyu() {
    // Turn values 0 and 5 count as winter.
    return sys.turn == 0 || sys.turn == 5;
}

// Rain turns to sleet, snow and blizzard in the snow country's winter.
void Yuki_Henkan() {
    // Only light rain, rain and storm change. Yasen_Tenkou_Kettei calls this after Sekisetu_Henka,
    // so the snow cover still reads the rain codes.
    if (!Fuyu() || Yasen_YukiKuni_Check(Battle_Kuni()) == 0)
        return;
    if (kassen.tenkou == kTenkouKosame)
        kassen.tenkou = kTenkouMizore;
    else if (kassen.tenkou == kTenkouAme)
        kassen.tenkou = kTenkouYuki;
    else if (kassen.tenkou == kTenkouArasi)
        kassen.tenkou = kTenkouFubuki;
}

bool Arasi(uint8_t code) {
    return code == kTenkouArasi || code == kTenkouFubuki;
}

bool Gamen_Ari() {
    return sys_joutai.acting_house == sys_joutai.player_house || kassen.sikou_kougeki == 1;
}

// The map is reloaded by the screen showing the battle, which carries out the request.
void Map_Load() {
    if (Gamen_Ari())
        kassen_youkyuu.map_load = 1;
}

void KoudouZumi_Clear() {
    for (kassen_side& s : kassen.side)
        std::fill(std::begin(s.koudou_zumi), std::end(s.koudou_zumi), uint8_t{0});
}

// Example: a cover of 3 drops to 1 on a clear turn and stays at 1 on a second one, because clear
// only subtracts when the cover is 2 or more. Light rain adds 1 and rain adds 2, capped at 255.
// Cloudy and the storm codes leave the cover as it is.
void Sekisetu_Henka(uint8_t code) {
    if (!Fuyu())
        return;
    uint8_t& s = kassen.sekisetu;
    if (code == kTenkouKaisei && s > 1)
        s = static_cast<uint8_t>(s - 2);
    else if (code == kTenkouHare && s != 0)
        s = static_cast<uint8_t>(s - 1);
    else if (code == kTenkouKosame)
        s = static_cast<uint8_t>(std::min(255, s + 1));
    else if (code == kTenkouAme)
        s = static_cast<uint8_t>(std::min(255, s + 2));
}

// W0 is the weather before this turn's draw. Fog is tried only after light rain, or after rain
// with cloud now. Fog that has lifted (kKiriHareta) never comes back here. New fog needs cloudy
// weather and no fog so far.
void Kiri_Henka(uint8_t w0) {
    if (w0 == kTenkouKosame || (w0 == kTenkouAme && kassen.tenkou == kTenkouKumori)) {
        // Fog lying on the field lifts, but stays with a quarter's chance.
        if (kassen.kiri == kKiriAri) {
            kassen.kiri = kKiriHareta;
            if (plat::rand_next() % 100 < 25)
                kassen.kiri = kKiriAri;
        }
        if (kassen.tenkou == kTenkouKumori && kassen.kiri == kKiriNasi && plat::rand_next() % 100 < 25)
            kassen.kiri = kKiriAri;
    }
    // Any weather but cloudy lifts fog that is lying.
    if (kassen.tenkou != kTenkouKumori && kassen.kiri == kKiriAri)
        kassen.kiri = kKiriHareta;
}

// The unit takes part in the recovery from its fighting strength on: neither in the reserve nor
// routed nor fallen.
bool Kaihuku_Taisyou(const kassen_butai& b) {
    return b.haiti_kind != 1 && b.haisou != 1 && b.zenmetu != 1;
}

bool Senjou_Ue(const kassen_butai& b) {
    // Rows 1 to kibo + 3, which leaves out the side lane and row kibo + 4.
    return b.map_x >= 1 && b.map_x <= kassen.kibo + 3;
}

uint16_t Mitumori(uint32_t value, int d, int m) {
    // Example at turn 0 (m = 100) with 2000 men and d = 30: 2000 × 80 / 100 = 1600. The factor
    // runs from m/2 to m/2 + m - 1 percent, and the result is capped at 0xFFFF.
    return static_cast<uint16_t>(std::min<uint32_t>(value * static_cast<uint32_t>(d + m / 2) / 100, 0xFFFF));
}

// Visits every unit of side 0 and then of side 1, passing the side index.
template <typename F>
void Kaku_Butai(F f) {
    for (int side = 0; side < kKassenSideCount; ++side)
        for (int u = 0; u < Kassen_ButaiKazu_Get(side); ++u)
            f(side, kassen.side[side].butai[u]);
}

}  // namespace

int Yasen_YukiKuni_Check(int province) {
    // Ids 0 to 51 lie in the snow country; -1 and larger ids do not.
    return province >= 0 && province < kYukiKuniKazu ? 1 : 0;
}

int Yasen_Tenkou_Kettei() {
    // The old weather is kept for the fog rules before the new draw overwrites it.
    const uint8_t w0 = kassen.tenkou;
    // Turn 1 keeps turn 0's weather and goes straight to the sound and the sightings.
    if (kassen.turn != 1) {
        int v = 0;
        if (kassen.turn == 0) {
            kassen.tenkou_level = 0;
            kassen.sekisetu = 0;
            // The opening level is drawn evenly from 0 to 98; snow cover starts at 0.
            v = plat::rand_next() % 99;
        } else {
            kassen.weather_trend = Keikou_Draw();
            // The level drifts by 5 × trend - 15 + (0 to 30), that is -20 to +20. Example: level
            // 60 with trend +1 gives 50 to 80.
            const auto x = static_cast<int16_t>(kassen.tenkou_level + 5 * kassen.weather_trend - 15 +
                                                plat::rand_next() % 31);
            v = x < 0 ? 0 : static_cast<int8_t>(x);
            // Before turn 10 no storm can come. A level above 99 is held at 80, which is light
            // rain.
            if (kassen.turn < kArasiKaisiTurn && v > 99)
                v = kKosameAtai;
        }
        kassen.tenkou_level = static_cast<int16_t>(v);
        kassen.tenkou_ransuu = static_cast<int8_t>(v);
        kassen.tenkou = Tenkou_Band(v);
        // The order matters. Snow cover reads the unconverted code, fog reads w0 and the new
        // cloudy code, and only then does rain turn to snow.
        Sekisetu_Henka(kassen.tenkou);
        Kiri_Henka(w0);
        Yuki_Henkan();
        if (Yasen_YukiKuni_Check(Battle_Kuni()) == 0)
            kassen.sekisetu = 0;
        // A storm or blizzard runs the judgement and asks for a map reload, then returns 0 without
        // sound or sightings.
        if (Arasi(kassen.tenkou)) {
            Yasen_Kekka_Hantei();
            Map_Load();
            return 0;
        }
        if (kassen.turn == 0)
            KoudouZumi_Clear();
        Map_Load();
    }
    const bool sikou = !kTenkouOtoSikouNomi || sys_joutai.acting_house == sys_joutai.player_house;
    // The sound plays only in a battle of kind KASSEN_KIND_YASEN, never while fog lies, and never
    // for codes whose slot is 0.
    if (sikou && kassen.jidou_kassen == KASSEN_KIND_YASEN && kassen.kiri != kKiriAri && kassen.tenkou < 9 &&
        kTenkouOto[kassen.tenkou] != 0)
        kassen_youkyuu.kouka_oto = static_cast<uint8_t>(kTenkouOto[kassen.tenkou]);
    // The sweep starts at unit 0, which clears every mark first, so the marks end up as the union
    // of what side 0 sees.
    for (int u = 0; u < Kassen_ButaiKazu_Get(0); ++u)
        Yasen_Siya_Kousin(kassen.tenkou, static_cast<int8_t>(u), 1);
    for (int u = 0; u < Kassen_ButaiKazu_Get(1); ++u) {
        const kassen_butai& b = kassen.side[1].butai[u];
        // Sighted side-1 units that still stand on a field row have their positions set with mode
        // 1.
        if (b.butai_33 == 1 && b.haisou != 1 && b.zenmetu != 1 && b.map_x != kKassenNasi &&
            b.map_x != kassen.kibo + 4)
            Yasen_Butai_Iti_Set(static_cast<uint8_t>(u), kassen.kibo, b.map_x, b.map_y, 1);
    }
    return 1;
}

int Yasen_JidouTenkou_Kettei() {
    // The battle without a screen keeps its own level, which is separate from kassen.tenkou_level.
    int8_t& level = siji_sagyou.unwatched_weather;
    if (kassen.turn <= 1) {
        // Turns 0 and 1 both draw a fresh level from 0 to 99.
        level = static_cast<int8_t>(plat::rand_next() % 100);
    } else {
        kassen.weather_trend = Keikou_Draw();
        const int x = level + 5 * kassen.weather_trend - 15 + plat::rand_next() % 31;
        // A drift below 0 is clear weather, as in the watched battle; no cap before turn 10.
        level = x < 0 ? int8_t{0} : static_cast<int8_t>(x);
    }
    kassen.tenkou_ransuu = level;
    kassen.tenkou = Tenkou_Band(level);
    // Fog here ignores the previous weather. Fog that is lying always lifts, and new fog comes
    // with a quarter's chance on a cloudy turn when no fog has been seen yet.
    if (kassen.kiri == kKiriAri)
        kassen.kiri = kKiriHareta;
    else if (kassen.kiri == kKiriNasi && kassen.tenkou == kTenkouKumori && plat::rand_next() % 100 < 25)
        kassen.kiri = kKiriAri;
    Yuki_Henkan();
    // A storm runs the judgement and returns 0; no map reload is asked for.
    if (Arasi(kassen.tenkou)) {
        Yasen_Kekka_Hantei();
        return 0;
    }
    if (kassen.turn <= 1)
        KoudouZumi_Clear();
    return 1;
}

int Yasen_Butai_Kaihuku() {
    Kaku_Butai([](int, kassen_butai& b) {
        // Fallen units also lose fatigue; only routed units are skipped.
        if (b.haisou == 1)
            return;
        const int r = plat::rand_next() % 101;
        const int chi =
            Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, Kassen_Busyo_Valid(b.busyo) ? b.busyo : int16_t{-1});
        // Example: intellect 80 gives (4 + 5) × (50 to 150) / 100, so fatigue falls by 4 to 13. It
        // never goes below 0.
        const int down = ((chi / 20 + 5) * (r + 50)) / 100;
        b.hirou = static_cast<uint8_t>(std::max(0, b.hirou - down));
    });
    Kaku_Butai([](int, kassen_butai& b) {
        if (!Kaihuku_Taisyou(b))
            return;
        const int nouryoku = Yasen_Busyo_Nouryoku_Get(b.busyo);
        // The clamp keeps the gap heisuu - sentou_heisuu from being negative.
        if (b.sentou_heisuu > b.heisuu)
            b.sentou_heisuu = b.heisuu;
        const int r = plat::rand_next() % 101;
        // Example: ability 90, r = 50 and a gap of 400 give (30 + 50) × 400 / 200 = 160, capped at
        // sentou_jougen.
        const int up = ((nouryoku / 3 + r) * (b.heisuu - b.sentou_heisuu)) / 200;
        b.sentou_heisuu = static_cast<uint16_t>(std::min(b.sentou_heisuu + up, int{b.sentou_jougen}));
    });
    Kaku_Butai([](int, kassen_butai& b) {
        if (Kaihuku_Taisyou(b))
            b.tired_flag = b.siki / 2 < b.hirou ? 1 : 0;
    });
    Kaku_Butai([](int, kassen_butai& b) {
        if (!Kaihuku_Taisyou(b) || b.boost == 0)
            return;
        // A boost above 1 counts down. At 1 it ends when the valour value divided by 10 is below a
        // draw of 0 to 49. Example: a value of 200 gives 20, so the boost ends on 29 draws out of
        // 50, and morale then falls by 30 with a floor of 0.
        if (b.boost >= 2) {
            --b.boost;
        } else if (b.boost == 1) {
            const int yoriki =
                Kassen_Busyo_Valid(b.busyo) ? Busyo_NouryokuYoriki_Get(NOURYOKU_BUYUU, b.busyo) : 0;
            if (yoriki / 10 < plat::rand_next() % 50) {
                b.boost = 0;
                b.siki = static_cast<uint8_t>(std::max(0, b.siki - 30));
            }
        }
    });
    Kaku_Butai([](int, kassen_butai& b) {
        if (Kaihuku_Taisyou(b))
            b.hit_flag = 0;
    });
    // The estimates the enemy is shown: within m = 100 - 3 x turn of the truth.
    const int m = std::max(1, 100 - 3 * kassen.turn);
    for (int u = 0; u < Kassen_ButaiKazu_Get(0); ++u) {
        kassen_butai& b = kassen.side[0].butai[u];
        if (Kaihuku_Taisyou(b))
            b.mitumori = Mitumori(b.heisuu, plat::rand_next() % m, m);
    }
    for (int u = 0; u < Kassen_ButaiKazu_Get(1); ++u) {
        kassen_butai& b = kassen.side[1].butai[u];
        if (!Kaihuku_Taisyou(b))
            continue;
        const int16_t g = Kassen_ButaiBusyo_Get(1, u);
        // A single draw d serves both the men and the guns, so both estimates are off by the same
        // factor.
        if (kassen.rinji_modori[1] == -1) {
            const int d = plat::rand_next() % m;
            b.mitumori = Mitumori(b.heisuu, d, m);
            b.teppou = Mitumori(g < 0 ? 0 : busho_table[g].guns, d, m);
        } else if (g >= 0 && busho_table[g].guns == 0 && b.teppou != 0) {
            busho_table[g].guns = kRinjiTeppouHokan;
        }
    }
    Kaku_Butai([](int side, kassen_butai& b) {
        // The count goes up only on field rows in columns below 11. Side-1 units count only while
        // sighted, and the count stops at 255.
        if (Kaihuku_Taisyou(b) && Senjou_Ue(b) && b.map_y < 11 && (side == 0 || b.butai_33 == 1) &&
            b.field_turns < 255)
            ++b.field_turns;
    });
    Kaku_Butai([](int side, kassen_butai& b) {
        // Routed and fallen units are marked done. Every other unit is reopened, and side 0's
        // units also lose their order.
        if (b.haisou == 1 || b.zenmetu == 1) {
            b.turn_joutai = 1;
        } else {
            b.turn_joutai = 0;
            if (side == 0)
                b.meirei = 0;
        }
    });
    for (int side = 0; side < kKassenSideCount; ++side)
        for (int u = 0; u < Kassen_ButaiKazu_Get(side); ++u) {
            const kassen_butai& b = kassen.side[side].butai[u];
            // The acted flags of routed or fallen units are left as they are.
            if (b.haisou != 1 && b.zenmetu != 1)
                kassen.side[side].koudou_zumi[u] = 0;
        }
    return 1;
}

int Yasen_Sente_Kettei() {
    // Draws 0 to 50 out of 0 to 100 give side 0, which is 51 chances in 101.
    kassen.sente = plat::rand_next() % 101 <= 50 ? 1 : 0;
    return 1;
}

int Yasen_Busyo_Nouryoku_Get(int16_t general) {
    if (!Kassen_Busyo_Valid(general))
        return 0;
    const busho& b = busho_table[general];
    int v = 0;
    // Valour counts only when Busyo_NouryokuYoriki_Get gives a nonzero value for it. Each later
    // ability replaces v when v is below that ability's value from the same call, and the base
    // ability is then stored.
    if (Busyo_NouryokuYoriki_Get(NOURYOKU_BUYUU, general) != 0)
        v = b.valour;
    if (v < Busyo_NouryokuYoriki_Get(NOURYOKU_TOUSOTU, general))
        v = b.leadership;
    if (v < Busyo_NouryokuYoriki_Get(NOURYOKU_TIBOU, general))
        v = b.strategy;
    // Example: a general of level 5 gets at least 50.
    return std::max(v, 10 * b.rank);
}
