// Peasant and sect uprisings: where they break out, the damage, the forces and the sieges' ends.
#include "update_rules/ikki.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "platform/random.h"
#include "update_rules/busyo_heisuu.h"
#include "update_rules/jiken_hantei.h"
#include "update_rules/oie_saikou.h"

namespace {

constexpr uint8_t kNone8 = 255;

// The sect's home provinces in the order they are tested; the core provinces rise earlier and
// harder.
constexpr int8_t kIkkouKuni[] = {13, 14, 16, 23, 24, 25, 26, 28, 32, 33, 34, 36};
constexpr int8_t kIkkouHonzan[] = {13, 14, 25, 26, 32, 36};
// The period value by five-year band from 1550 (1585 alone in the last), core and other.
constexpr int kIkkouJiki[8][2] = {{40, 0},  {60, 20}, {80, 40}, {100, 60},
                                  {80, 40}, {60, 20}, {40, 0},  {0, 0}};
constexpr uint16_t kIkkouFirst = 1550;
constexpr uint16_t kIkkouLast = 1585;

constexpr uint8_t kIkkiStability = 60;       // a castle ruled this firmly never rises
constexpr uint8_t kIkkiForceStability = 50;  // below this a rising raises a force
constexpr uint8_t kIkkouStability = 80;
constexpr uint8_t kIkkouForceStability = 60;

constexpr char kIkkiName[] = "一揆衆";
constexpr char kIkkouName[] = "門徒衆";

bool Is_In(const int8_t* first, const int8_t* last, int8_t v) {
    return std::find(first, last, v) != last;
}

// The commander's chance in percent by year.
int8_t Soudaisyou_Kakuritu(uint16_t year) {
    if (year < 1560)
        return 0;
    if (year < 1570)
        return 20;
    if (year < 1580)
        return 30;
    return 10;
}

// The sect's relation value toward a castle's owner: how readily the followers rise against it.
int Ikkou_Kankei_Value(int16_t castle) {
    const int8_t owner = siro_table[castle].house;
    if (!Daimyouk_Id_Valid(owner))
        return 0;
    switch (daimyouk_table[owner].kankei[DAIMYOUK_JISYA].kind) {
        case KANKEI_NASI:
            return 50;
        case KANKEI_KOUSEN:
            return 100;
        case KANKEI_SYUKUTEKI:
            return 150;
        default:
            return 0;
    }
}

// A candidate castle may be tested: it has an owner or a ruling group.
bool Has_Holder(const siro& s) {
    return s.house != DAIMYOUK_NONE || s.group != BUSHOG_NONE;
}

// The damage of an uprising: four draws (modulo a_mod, b_mod, c_mod, d_mod) taken off the public
// order, harvest rate, kokudaka and provisions factors (base_*), then the owner's standing.
struct higai_param {
    int a_mod, b_mod, c_mod, d_mod;
    int order_base, harvest_base, koku_base, provisions_base;
};

void Higai_Exec(siro_view castles, const higai_param& p) {
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (!Siro_Check(c, "Ikki_Higai_Exec"))
            continue;
        siro& s = siro_table[c];
        Jiken_Kuni_Mark(s.province);
        const int a = plat::rand_next() % p.a_mod;
        const int b = plat::rand_next() % p.b_mod;
        const int cc = plat::rand_next() % p.c_mod;
        const int d = plat::rand_next() % p.d_mod;
        const auto scaled = [](int64_t v, int factor) {
            return std::max<int64_t>(Jiken_Bairitu(v, factor), 1);
        };
        const int32_t old_koku = s.kokudaka;
        s.public_order = static_cast<uint8_t>(scaled(s.public_order, p.order_base - a));
        s.harvest_rate = static_cast<uint8_t>(scaled(s.harvest_rate, p.harvest_base - b));
        s.kokudaka = static_cast<int32_t>(scaled(s.kokudaka, p.koku_base - cc));
        s.provisions = static_cast<int32_t>(scaled(s.provisions, p.provisions_base - d));
        Jiken_Syuueki_Hosei(c, old_koku);
        if (s.house == DAIMYOUK_NONE || !Daimyouk_Check(s.house, "Ikki_Higai_Exec"))
            continue;
        const int e = plat::rand_next() % 201 + 1;
        uint8_t& standing = daimyouk_table[s.house].standing;
        if (standing > e)
            --standing;
    }
}

void Kougeki_Clear(ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX]) {
    for (ikki_kougeki_rec& a : attacks)
        a = {SIRO_NONE, BUSHO_NONE};
}

// The first free record of the kind among first..end-1, -1 none.
int16_t Aki_Busyo_Find(int16_t first, int16_t end, int8_t kind) {
    for (int16_t g = first; g < end; ++g) {
        const busho& b = busho_table[g];
        if (b.fixed_class == kind && (b.absent == 1 || b.dead == 1))
            return g;
    }
    return BUSHO_NONE;
}

// Appends the attack; false when the list is full.
bool Kougeki_Tuika(ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX], int16_t castle, int16_t general) {
    for (ikki_kougeki_rec& a : attacks) {
        if (a.siro == SIRO_NONE) {
            a = {castle, general};
            return true;
        }
    }
    return false;
}

int Kougeki_Kazu(const ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX]) {
    int n = 0;
    while (n < IKKI_KOUGEKI_MAX && attacks[n].siro != SIRO_NONE)
        ++n;
    return n;
}

// A leader's soldiers: (K x percent / 100) x ((base - s) x (r + 50) / 10,000) + extra, the
// product truncated toward zero. A negative result (a castle ruled past its base) raises none.
uint32_t Heisuu_Keisan(const siro& s, int percent, int base, int r, double extra) {
    // The kokudaka's share is a whole number before it is scaled.
    const int64_t share = int64_t{std::max<int32_t>(s.kokudaka, 0)} * percent / 100;
    const double factor = static_cast<double>((base - s.support) * (r + 50)) / 10'000.0;
    const double soldiers = std::trunc(static_cast<double>(share) * factor + extra);
    return soldiers <= 0 ? 0u : static_cast<uint32_t>(std::min(soldiers, 4e9));
}

// The guns a leader brings from the castle's gun production: (G - 9) x 5 at least the floor, at
// most his effective strategy / 8 + 10.
uint16_t Teppou_Keisan(int16_t general, const siro& s, int floor) {
    const int guns = std::max((s.gun_production - 9) * 5, floor);
    const int cap = Busyo_Nouryoku_Kouka(general, NOURYOKU2_TIBOU) / 8 + 10;
    return static_cast<uint16_t>(std::min(guns, cap));
}

// Makes the record a present leader of the force with the soldiers and guns given.
void Busyo_Gunzei_Set(busho& b, uint32_t soldiers, uint16_t guns) {
    Busyo_HeisuuSaitei_Set(&b.soldier_limit, soldiers);
    b.soldiers = b.soldier_limit;
    b.guns = guns;
    b.absent = 0;
    b.dead = 0;
    b.appeared = 1;
}

// The force's names: the castle's name as its family name and the given name of the uprising.
void Busyo_Namae_Set(busho& b, const siro& s, const char* given) {
    std::memcpy(b.family_name, s.name, BUSHO_NAME_LEN);
    std::memset(b.given_name, 0, BUSHO_NAME_LEN);
    std::memcpy(b.given_name, given, std::min(std::strlen(given), static_cast<size_t>(BUSHO_NAME_LEN)));
}

bool Leader_Ready(int16_t general, int16_t castle, const char* where) {
    return Busho_Check(general, where) && Siro_Check(castle, where);
}

}  // namespace

// ---- Peasant uprisings ----

void Jiken_Ikki_Hantei() {
    int16_t castles[SIRO_LIST_MAX];
    Ikki_KouhoSiro_List(castles);
    if (castles[0] == SIRO_NONE)
        return;
    Ikki_Higai_Exec(castles);
    Ikki_Gunzei_Make(castles, ikki_kougeki);
}

void Ikki_KouhoSiro_List(siro_span castles) {
    std::fill(castles.begin(), castles.end(), SIRO_NONE);
    int n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        siro& s = siro_table[c];
        if (s.support >= kIkkiStability || !Has_Holder(s) || s.uprising_turns != 0)
            continue;
        s.uprising_turns = static_cast<uint8_t>(9 + plat::rand_next() % 10);
        if (s.support + 40 < plat::rand_next() % 101)
            castles[n++] = c;
    }
}

void Ikki_Higai_Exec(siro_view castles) {
    Higai_Exec(castles, {101, 201, 101, 101, 900, 800, 1000, 1000});
}

void Ikki_Gunzei_Make(siro_view castles, ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX]) {
    Kougeki_Clear(attacks);
    int n = Ikki_Busyo_Count(IKKI_BUSYO_FIRST, IKKI_BUSYO_END);
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (!Siro_Check(c, "Ikki_Gunzei_Make"))
            continue;
        const uint8_t s = siro_table[c].support;
        if (s >= kIkkiForceStability || n >= IKKI_BUSYO_MAX || s + 150 >= plat::rand_next() % 201)
            continue;
        ++n;
        const int16_t g = Aki_Busyo_Find(IKKI_BUSYO_FIRST, IKKI_BUSYO_END, IKKI_SYURUI);
        if (g == BUSHO_NONE)
            continue;
        Ikki_Busyo_Set(g, c);
        Kougeki_Tuika(attacks, c, g);
    }
}

void Ikki_Busyo_Set(int16_t general, int16_t castle) {
    if (!Leader_Ready(general, castle, "Ikki_Busyo_Set"))
        return;
    const siro& s = siro_table[castle];
    busho& b = busho_table[general];
    const int r = plat::rand_next() % 101;
    const uint32_t soldiers = Heisuu_Keisan(s, 10, 100, r, 0);
    Busyo_Gunzei_Set(b, soldiers, Teppou_Keisan(general, s, 0));
    Busyo_Namae_Set(b, s, kIkkiName);
}

int Ikki_Busyo_Count(int16_t first, int16_t end) {
    int n = 0;
    for (int16_t g = std::max<int16_t>(first, 0); g < end && g < BUSHO_MAX; ++g) {
        if (busho_table[g].absent != 1 && busho_table[g].dead != 1)
            ++n;
    }
    return n;
}

// ---- Sect uprisings ----

int IkkouIkki_Jiki_Get(uint16_t year, int8_t province) {
    if (year < kIkkouFirst || year > kIkkouLast ||
        !Is_In(std::begin(kIkkouKuni), std::end(kIkkouKuni), province))
        return 0;
    const int band = (year - kIkkouFirst) / 5;
    const bool core = Is_In(std::begin(kIkkouHonzan), std::end(kIkkouHonzan), province);
    return kIkkouJiki[band][core ? 0 : 1];
}

void Jiken_IkkouIkki_Hantei() {
    int16_t castles[SIRO_LIST_MAX];
    IkkouIkki_KouhoSiro_List(castles);
    if (castles[0] == SIRO_NONE)
        return;
    IkkouIkki_Higai_Exec(castles);
    IkkouIkki_Gunzei_Make(castles, ikki_kougeki);
}

void IkkouIkki_KouhoSiro_List(siro_span castles) {
    std::fill(castles.begin(), castles.end(), SIRO_NONE);
    if (daimyouk_table[DAIMYOUK_JISYA].extinct == 1 || sys.year < kIkkouFirst || sys.year > kIkkouLast)
        return;
    int n = 0;
    for (int8_t province : kIkkouKuni) {
        const int period = IkkouIkki_Jiki_Get(sys.year, province);
        if (period == 0)
            continue;
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(province, &first, &end);
        for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
            siro& s = siro_table[c];
            if (s.support >= kIkkouStability || !Has_Holder(s) || s.house == DAIMYOUK_JISYA ||
                s.sect_uprising_turns != 0)
                continue;
            s.sect_uprising_turns = static_cast<uint8_t>(6 + plat::rand_next() % 7);
            if (IkkouIkki_Hassei_Hantei(c, period) && n < SIRO_LIST_MAX)
                castles[n++] = c;
        }
    }
}

bool IkkouIkki_Hassei_Hantei(int16_t castle, int period) {
    if (!Siro_Check(castle, "IkkouIkki_Hassei_Hantei"))
        return false;
    const int threshold = Ikkou_Kankei_Value(castle) + period - siro_table[castle].support;
    return plat::rand_next() % 500 < threshold;
}

void IkkouIkki_Higai_Exec(siro_view castles) {
    Higai_Exec(castles, {201, 301, 201, 201, 800, 700, 900, 900});
}

void IkkouIkki_Gunzei_Make(siro_view castles, ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX]) {
    Kougeki_Clear(attacks);
    const busho& commander = busho_table[IKKOU_SOUDAISYOU];
    bool out = commander.absent != 1 && commander.dead != 1;
    int n = Ikki_Busyo_Count(IKKOU_BUSYO_FIRST, IKKOU_BUSYO_END);
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (!Siro_Check(c, "IkkouIkki_Gunzei_Make"))
            continue;
        const uint8_t s = siro_table[c].support;
        if (s >= kIkkouForceStability)
            continue;
        // The list holds twenty attacks, while the commander and twenty leaders would make
        // twenty-one: once it is full no further force is raised this turn.
        if (Kougeki_Kazu(attacks) >= IKKI_KOUGEKI_MAX)
            break;
        if (!out && Kakuritu_Hantei(Soudaisyou_Kakuritu(sys.year)) == 1) {
            IkkouIkki_Soudaisyou_Set(IKKOU_SOUDAISYOU, c);
            Kougeki_Tuika(attacks, c, IKKOU_SOUDAISYOU);
            out = true;
            continue;
        }
        if (n >= IKKI_BUSYO_MAX || s + 150 >= plat::rand_next() % 201)
            continue;
        ++n;
        const int16_t g = Aki_Busyo_Find(IKKOU_BUSYO_FIRST, IKKOU_BUSYO_END, IKKOU_SYURUI);
        if (g == BUSHO_NONE)
            continue;
        IkkouIkki_Busyo_Set(g, c);
        Kougeki_Tuika(attacks, c, g);
    }
}

void IkkouIkki_Busyo_Set(int16_t general, int16_t castle) {
    if (!Leader_Ready(general, castle, "IkkouIkki_Busyo_Set"))
        return;
    const siro& s = siro_table[castle];
    busho& b = busho_table[general];
    const int r = plat::rand_next() % 101;
    Busyo_Gunzei_Set(b, Heisuu_Keisan(s, 20, 150, r, 0), Teppou_Keisan(general, s, 0));
    Busyo_Namae_Set(b, s, kIkkouName);
}

void IkkouIkki_Soudaisyou_Set(int16_t general, int16_t castle) {
    if (!Leader_Ready(general, castle, "IkkouIkki_Soudaisyou_Set"))
        return;
    const siro& s = siro_table[castle];
    busho& b = busho_table[general];
    const int r = plat::rand_next() % 101;
    Busyo_Gunzei_Set(b, Heisuu_Keisan(s, 10, 150, r, 100), Teppou_Keisan(general, s, 10));
}

// ---- Sieges and their ends ----

void Ikki_Kekka_Exec(int16_t castle, int16_t leader, uint8_t result) {
    if (result == 1) {
        Ikki_SiroKanraku_Exec(castle, leader);
        return;
    }
    if (result != 0 || !Busho_Check(leader, "Ikki_Kekka_Exec"))
        return;
    busho& b = busho_table[leader];
    b.absent = 1;
    b.residence = SIRO_NONE;
    b.serving_castle = SIRO_NONE;
}

void Ikki_SiroKanraku_Exec(int16_t castle, int16_t leader) {
    if (!Leader_Ready(leader, castle, "Ikki_SiroKanraku_Exec"))
        return;
    siro& s = siro_table[castle];
    busho& b = busho_table[leader];
    if (b.fixed_class == IKKI_SYURUI) {
        s.house = DAIMYOUK_NONE;
        s.group = BUSHOG_NONE;
        s.lord = leader;
        s.holder_code = IKKI_HOLDER;
        b.residence = castle;
        b.serving_castle = SIRO_NONE;
        b.mibun = MIBUN_SYUKUSYOU;
        return;
    }
    // A sect without a castle rises again at the castle its followers took.
    uint8_t* nasi = kousin_sinkou.siro_nasi_list;
    uint8_t* const nasi_end = nasi + std::size(kousin_sinkou.siro_nasi_list);
    uint8_t* found = std::find(nasi, nasi_end, static_cast<uint8_t>(DAIMYOUK_JISYA));
    if (found != nasi_end) {
        OieSaikou_Daimyouk_SiroSitei(DAIMYOUK_JISYA, castle);
        std::copy(found + 1, nasi_end, found);
        nasi_end[-1] = kNone8;
    }
    s.house = DAIMYOUK_JISYA;
    s.group = BUSHOG_NONE;
    s.lord = daimyouk_table[DAIMYOUK_JISYA].head;
    s.holder_code = 0;
    b.residence = SIRO_NONE;
    b.serving_castle = castle;
    b.mibun = MIBUN_SAMURAI;
    b.house = DAIMYOUK_JISYA;
}

int Ikki_KuniKougeki_Count(const ikki_kougeki_rec (&attacks)[IKKI_KOUGEKI_MAX], int8_t province, int* first) {
    int n = 0;
    int found = -1;
    for (int i = 0; i < IKKI_KOUGEKI_MAX && attacks[i].siro != SIRO_NONE; ++i) {
        if (!Siro_Id_Valid(attacks[i].siro) || siro_table[attacks[i].siro].province != province)
            continue;
        if (found < 0)
            found = i;
        ++n;
    }
    if (first != nullptr)
        *first = found < 0 ? 0 : found;
    return n;
}
