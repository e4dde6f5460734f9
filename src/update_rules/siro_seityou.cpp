#include "update_rules/siro_seityou.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/slot_list.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kTurnSyuukaku = 4;  // the harvest turn
constexpr int64_t kAtaiMax = 1'000'000;
constexpr int64_t kHeisuuMax = 60'000;
constexpr int64_t kHyourouMax = 999'999;
constexpr int64_t kHyourouPerLevel = 8'000;  // provisions one castle level can store
constexpr uint8_t kKyouhouLine = 80;         // a harvest rate at or below it is a bad harvest
constexpr uint8_t kSihaiMax = 255;
constexpr uint8_t kTianMax = 200;
constexpr int16_t kTeppouMax = 999;
constexpr int16_t kTeppouNasi = -1;  // the castle cannot make guns yet

// The gain of a value below its maximum for the castle's draw r (0..100): a base of half a percent
// of the maximum above half of it, one percent below, scaled by the public order and the draw.
double Seityou_Gain(int64_t current, int64_t maximum, uint8_t order, int r, int divisor) {
    const int64_t base = current * 2 > maximum ? maximum / 200 : maximum / 100;
    return static_cast<double>(base) * (order + 400) / 500.0 * (r + 50) / divisor;
}

int64_t Toward(int64_t current, int64_t maximum, double gain, double extra) {
    const int64_t grown = static_cast<int64_t>(std::trunc(static_cast<double>(current) + gain + extra));
    return std::min(grown, maximum);
}

// The fields of the region byte 0 grow twice as fast as those elsewhere.
int Kokudaka_Divisor(const siro& s) {
    if (!Kuni_Check(s.province, "Siro_Kokudaka_Seityou"))
        return 200;
    return kuni_table[s.province].region1 == 0 ? 100 : 200;
}

bool Kankei_Tekitai(uint8_t kind) {
    return kind == BUSHOG_KANKEI_KEIKAI || kind == BUSHOG_KANKEI_TEKITAI;
}

// A neighbour is hostile to a house's castle when its owner is at war or sworn enemy of the owner,
// or, unowned, when the group holding it is wary of or hostile to the owner.
bool Tekitai_Daimyouk(int8_t house, const siro& n) {
    if (n.house != DAIMYOUK_NONE) {
        if (!Daimyouk_Check(n.house, "Siro_Kyoukai_Hantei"))
            return false;
        const int8_t kind = daimyouk_table[house].kankei[n.house].kind;
        return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
    }
    if (!Bushog_Set_Check(n.group, "Siro_Kyoukai_Hantei"))
        return false;
    const bushog& g = bushog_table[n.group];
    const uint8_t slot = Slot_Kensaku(g.house_slots, house);
    return slot != 255 && Kankei_Tekitai(g.house_slots[slot].kind);
}

// The same for a local clan's castle, by the clan's own slots toward the neighbour's house or group.
bool Tekitai_Gouzoku(const bushog& clan, const siro& n) {
    if (n.house != DAIMYOUK_NONE) {
        const uint8_t slot = Slot_Kensaku(clan.house_slots, n.house);
        return slot != 255 && Kankei_Tekitai(clan.house_slots[slot].kind);
    }
    if (n.group == BUSHOG_NONE)
        return false;
    const int16_t slot = Slot16_Kensaku(clan.group_slots, n.group);
    return slot != -1 && Kankei_Tekitai(clan.group_slots[slot].value1);
}

int64_t Clamp(int64_t v, int64_t lo, int64_t hi) {
    return std::clamp(v, lo, hi);
}

}  // namespace

void Siro_Kokudaka_Seityou(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Kokudaka_Seityou"))
        return;
    siro& s = siro_table[castle];
    const int r = Ransuu(101);
    if (s.kokudaka == s.max_kokudaka)
        return;
    const int64_t maximum = s.max_kokudaka;
    int64_t v = Toward(s.kokudaka, maximum,
                       Seityou_Gain(s.kokudaka, maximum, s.public_order, r, Kokudaka_Divisor(s)), 0);
    if (s.tax_strain == 0)
        v = std::min(v + maximum * Ransuu(101) / 100'000, maximum);
    s.kokudaka = static_cast<int32_t>(v);
}

void Siro_Jouka_Seityou(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Jouka_Seityou"))
        return;
    siro& s = siro_table[castle];
    const int r = Ransuu(101);
    if (s.town == s.max_town)
        return;
    const int64_t maximum = s.max_town;
    // The first turn of the year adds one house more.
    const double extra = sys.turn == 0 ? 1.0 : 0.0;
    int64_t v = Toward(s.town, maximum, Seityou_Gain(s.town, maximum, s.public_order, r, 100), extra);
    if (s.tax_strain == 0) {
        const int d = Ransuu(1000);
        if (maximum >= 1000 || d < maximum)
            v = std::min(v + 1, maximum);
    }
    s.town = static_cast<uint16_t>(Clamp(v, 0, UINT16_MAX));
}

void Siro_JituKokudaka_Set(int16_t castle) {
    if (!Siro_Check(castle, "Siro_JituKokudaka_Set"))
        return;
    siro& s = siro_table[castle];
    const int64_t net = int64_t{s.kokudaka} * (100 - s.separation_rate) / 100;
    s.economy_value = static_cast<int32_t>(Clamp(net, 0, kAtaiMax));
}

void Siro_Atai84_Set(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Atai84_Set"))
        return;
    siro& s = siro_table[castle];
    // Held within 0..1,000,000 both ways: a negative worth (no town, no mine) must not turn into
    // the greatest one, which the guard troops, soldier limits and clan stipends all read.
    const int64_t worth = int64_t{s.kokudaka} - s.economy_value + 15 * (int64_t{s.town} + s.mine);
    s.troop_support = static_cast<int32_t>(Clamp(worth, 0, kAtaiMax));
}

void Siro_HeiJougen_Set(int16_t castle) {
    if (!Siro_Check(castle, "Siro_HeiJougen_Set"))
        return;
    siro& s = siro_table[castle];
    const int64_t net = s.economy_value;
    const uint16_t rate = s.economy_fixed;  // soldiers per 10,000 koku
    int64_t cap;
    if (sys.turn == kTurnSyuukaku) {
        if (s.harvest_rate > kKyouhouLine) {
            cap = net * rate / 10'000;
            s.economy_mark = 0;
        } else {
            cap = static_cast<int64_t>(
                std::trunc(static_cast<double>(net) * (rate / 10'000.0) * (s.harvest_rate / 100.0)));
            s.economy_mark = 1;
        }
    } else if (s.economy_mark != 1) {
        cap = net * rate / 10'000;
    } else {
        return;  // the bad harvest's cap holds for the year
    }
    s.economy_work = static_cast<uint16_t>(Clamp(cap, 0, kHeisuuMax));
}

void Siro_Heisuu_Seityou(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Heisuu_Seityou"))
        return;
    siro& s = siro_table[castle];
    const int r = Ransuu(101);
    const int64_t cap = s.economy_work;
    const int64_t old = s.garrison;
    int64_t inc = static_cast<int64_t>(
        std::trunc(static_cast<double>(cap) * (r + 100) / 1000.0 * (s.public_order + 400) / 500.0));
    if (old + inc > cap)
        inc = cap - old;  // a garrison above its cap falls to it
    s.garrison = static_cast<uint16_t>(Clamp(old + inc, 0, kHeisuuMax));
    const int64_t recruits =
        Kuni_Check(s.province, "Siro_Heisuu_Seityou") ? kuni_table[s.province].recruit_quality : 0;
    const int64_t divisor = old + inc;
    const int64_t quality = divisor == 0 ? 0 : (old * s.training + recruits * inc) / divisor;
    s.training = static_cast<uint8_t>(Clamp(quality, 0, 255));
}

void Siro_Kyuusyu_Gensan(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Kyuusyu_Gensan"))
        return;
    siro& s = siro_table[castle];
    if (s.former_countdown <= 0)
        return;
    if (--s.former_countdown == 0) {
        s.former_house = DAIMYOUK_NONE;
        s.former_group = BUSHOG_NONE;
    }
}

siro_kyoukai Siro_Kyoukai_Hantei(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Kyoukai_Hantei"))
        return KYOUKAI_TAISYOUGAI;
    const siro& s = siro_table[castle];
    const bushog* clan = nullptr;
    if (s.house != DAIMYOUK_NONE) {
        if (!Daimyouk_Check(s.house, "Siro_Kyoukai_Hantei"))
            return KYOUKAI_TAISYOUGAI;
    } else if (Bushog_Set_Check(s.group, "Siro_Kyoukai_Hantei") &&
               bushog_table[s.group].state == BUSHOG_GOUZOKU) {
        clan = &bushog_table[s.group];
    } else {
        return KYOUKAI_TAISYOUGAI;
    }
    int links = 0;
    bool naibu = true;
    bool kiken = false;
    for (const siro_rinsetu& l : s.rinsetu) {
        if (l.neighbour == SIRO_NONE || !Siro_Check(l.neighbour, "Siro_Kyoukai_Hantei"))
            break;
        ++links;
        const siro& n = siro_table[l.neighbour];
        if (clan == nullptr) {
            naibu = naibu && n.house == s.house && n.holder_code != STANDING_TOZAMA;
            kiken = kiken || Tekitai_Daimyouk(s.house, n);
        } else {
            naibu = naibu && n.group == s.group;
            kiken = kiken || Tekitai_Gouzoku(*clan, n);
        }
    }
    if (links > 0 && naibu)
        return KYOUKAI_NAIBU;
    return kiken ? KYOUKAI_KIKEN : KYOUKAI_ZENSEN;
}

void Siro_TeppouSeisan_Seityou(int16_t castle) {
    if (!Siro_Check(castle, "Siro_TeppouSeisan_Seityou"))
        return;
    siro& s = siro_table[castle];
    if (s.gun_production == kTeppouNasi)
        return;
    plat::rand_next();  // the first draw is taken and not used
    const int r = Ransuu(10);
    if (s.town / 20.0 >= s.gun_production)
        Atai_Kasan_Short(&s.gun_production, static_cast<int16_t>(r + 1), kTeppouMax);
}

void Siro_Syuukaku(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Syuukaku"))
        return;
    siro& s = siro_table[castle];
    if (s.siege_fort_house != DAIMYOUK_NONE)
        return;
    // The temple sect's own castles (not those of its outside vassals) yield twice the rice.
    const double per = s.house == DAIMYOUK_JISYA && s.holder_code != STANDING_TOZAMA ? 500.0 : 1000.0;
    const int64_t fresh = static_cast<int64_t>(
        std::trunc(s.provisions / 2.0 + static_cast<double>(s.kokudaka) * s.harvest_rate / per));
    // A castle of level 0 stores as much as one of level 1.
    const int64_t level = std::max<int64_t>(s.level, 1);
    int64_t stored = fresh;
    if (static_cast<int64_t>(std::trunc(static_cast<double>(fresh) / static_cast<double>(level))) >
        kHyourouPerLevel)
        stored = level * kHyourouPerLevel;
    else if (fresh > s.kokudaka / 2)
        stored = s.kokudaka / 2;
    s.provisions = static_cast<int32_t>(Clamp(stored, 0, kHyourouMax));
}

void Teppou_Nendo_Kaikin() {
    struct Kaikin {
        uint16_t year;
        uint8_t regions[4];  // of the second division; 255 ends
    };
    static constexpr Kaikin kKaikin[] = {
        {1550, {5, 255, 255, 255}},  // 近畿
        {1555, {6, 7, 8, 2}},        // 山陰, 山陽, 四国, 東海
        {1560, {3, 1, 4, 255}},      // 甲信, 関東, 北陸
        {1565, {0, 255, 255, 255}},  // 奥羽
    };
    struct Kaji {
        uint16_t year;
        int16_t castle;
        int16_t gain;
    };
    static constexpr Kaji kKaji[] = {{1564, 354, 30}, {1567, 339, 50}, {1570, 286, 50}};

    for (const Kaikin& k : kKaikin) {
        if (k.year != sys.year)
            continue;
        for (siro& s : siro_table) {
            if (s.gun_production != kTeppouNasi || !Kuni_Check(s.province, "Teppou_Nendo_Kaikin"))
                continue;
            const uint8_t region = kuni_table[s.province].region2;
            if (std::find(std::begin(k.regions), std::end(k.regions), region) != std::end(k.regions))
                s.gun_production = 0;
        }
    }
    for (const Kaji& k : kKaji) {
        if (k.year == sys.year)
            Atai_Kasan_Short(&siro_table[k.castle].gun_production, k.gain, kTeppouMax);
    }
}

namespace {

bool Kou_Ari(const siro& s) {
    return s.port_level > 0;
}

// The ports of the sea area that cannot make guns yet each try once to learn from the source.
void Denpa_Suiiki(const siro& source, int8_t area, int chance_base) {
    for (siro& t : siro_table) {
        if (t.sea_area != area || !Kou_Ari(t) || t.gun_production != kTeppouNasi)
            continue;
        if (Ransuu(chance_base) < source.gun_production + source.port_level + t.port_level)
            t.gun_production = 0;
    }
}

}  // namespace

void Teppou_Denpa() {
    // Over roads, to the neighbours in link order.
    for (const siro& s : siro_table) {
        if (s.gun_production <= 0)
            continue;
        for (const siro_rinsetu& l : s.rinsetu) {
            if (l.neighbour == SIRO_NONE || !Siro_Check(l.neighbour, "Teppou_Denpa"))
                break;
            siro& n = siro_table[l.neighbour];
            if (n.gun_production == kTeppouNasi && Ransuu(100) < s.gun_production)
                n.gun_production = 0;
        }
    }
    // To the ports of the same sea area.
    for (const siro& s : siro_table) {
        if (s.gun_production > 0 && Kou_Ari(s) && Suiiki_Id_Valid(s.sea_area))
            Denpa_Suiiki(s, s.sea_area, 1000);
    }
    // Across the sea, to the ports of each neighbouring sea area in turn.
    for (const siro& s : siro_table) {
        if (s.gun_production <= 0 || !Kou_Ari(s) || !Suiiki_Id_Valid(s.sea_area))
            continue;
        for (uint8_t area : suiiki_table[s.sea_area].neighbours) {
            if (area != SUIIKI_NONE && Suiiki_Check(area, "Teppou_Denpa"))
                Denpa_Suiiki(s, static_cast<int8_t>(area), 2000);
        }
    }
}

void Kousin_Siro_Seityou_Main() {
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_Kokudaka_Seityou(c);
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_Jouka_Seityou(c);
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_JituKokudaka_Set(c);
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_Atai84_Set(c);
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_HeiJougen_Set(c);
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_Heisuu_Seityou(c);
    // Rule and order read the same frontier; the claim pass between them changes nothing it reads.
    siro_kyoukai kyoukai[SIRO_MAX];
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        kyoukai[c] = Siro_Kyoukai_Hantei(c);
        if (kyoukai[c] != KYOUKAI_TAISYOUGAI)
            Atai_Kasan(&siro_table[c].support, kyoukai[c], kSihaiMax);
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_Kyuusyu_Gensan(c);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (kyoukai[c] != KYOUKAI_TAISYOUGAI)
            Atai_Kasan(&siro_table[c].public_order, kyoukai[c], kTianMax);
    }
    if (sys.turn == 0)
        Teppou_Nendo_Kaikin();
    Teppou_Denpa();
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Siro_TeppouSeisan_Seityou(c);
    if (sys.turn == kTurnSyuukaku) {
        for (int16_t c = 0; c < SIRO_MAX; ++c)
            Siro_Syuukaku(c);
    }
}
