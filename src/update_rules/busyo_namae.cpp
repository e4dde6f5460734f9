#include "update_rules/busyo_namae.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/namae_field.h"
#include "core/rule_settei.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "platform/cp932.h"
#include "platform/random.h"

namespace {

using Moji = std::array<char, 2>;  // one double-byte character

constexpr char kMu[] = "無";            // marks an empty name character of a house
constexpr char kTou[] = "党";           // a one-character name beginning with it is never replaced
constexpr char kKari[] = "name";        // a placeholder name that lends nothing
constexpr uint8_t kKumiawaseNamae = 1;  // name kind of a composed name
constexpr uint8_t kNamaeSettei = 1;     // successor-name switch: keep the scenario record's name

bool Moji_Valid(const char* p) {
    return plat::cp932_is_lead(static_cast<unsigned char>(p[0])) && p[1] != 0;
}

Moji Moji_At(const char* p) {
    return {p[0], p[1]};
}

uint32_t Key(const Moji& a, const Moji& b) {
    const auto u = [](char c) { return static_cast<uint32_t>(static_cast<unsigned char>(c)); };
    return u(a[0]) | u(a[1]) << 8 | u(b[0]) << 16 | u(b[1]) << 24;
}

// The key of a given name that a composed name (four bytes, the rest zero) could equal.
bool Name_Key(const busho& b, uint32_t* key) {
    if (strnlen(b.given_name, BUSHO_NAME_LEN) != 4)
        return false;
    *key = Key(Moji_At(b.given_name), Moji_At(b.given_name + 2));
    return true;
}

// The composed names already borne by some generals, searched before a name is accepted.
class Borne {
public:
    void Add(int16_t general) {
        uint32_t k;
        if (Busho_Id_Valid(general) && Name_Key(busho_table[general], &k))
            keys_.push_back(k);
    }
    void Ready() { std::sort(keys_.begin(), keys_.end()); }
    bool Has(const Moji& a, const Moji& b) const {
        return std::binary_search(keys_.begin(), keys_.end(), Key(a, b));
    }

private:
    std::vector<uint32_t> keys_;
};

// Busyo_Namae_Check's names: those of the active generals of his house, or without a house of his
// group; without either nothing is checked.
Borne Namae_Borne(int16_t general) {
    Borne borne;
    const busho& me = busho_table[general];
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        const bool same = Daimyouk_Id_Valid(me.house) ? b.house == me.house
                          : me.group != BUSHOG_NONE   ? b.group == me.group
                                                      : false;
        if (same && Busyo_IsKatudou(g))
            borne.Add(g);
    }
    borne.Ready();
    return borne;
}

// Yotugi_Namae_Check's names: those of the house's sixteen heir slots.
Borne Yotugi_Borne(int8_t house) {
    Borne borne;
    for (int16_t g : daimyouk_table[house].heirs)
        borne.Add(g);
    borne.Ready();
    return borne;
}

bool Acceptable(const Borne& borne, const Moji& first, const Moji& second) {
    return first != second && !borne.Has(first, second);
}

void Write(int16_t general, const Moji& first, const Moji& second) {
    char* n = busho_table[general].given_name;
    std::memset(n, 0, BUSHO_NAME_LEN);
    n[0] = first[0];
    n[1] = first[1];
    n[2] = second[0];
    n[3] = second[1];
}

// The draws of borrowed names, one general record modulo 3000 at a time, at most NAMAE_DRAW_MAX.
class Kariru {
public:
    // A lending general other than the one given, or -1 once the draws are spent.
    int16_t Next(int16_t other = BUSHO_NONE) {
        while (left_ > 0) {
            --left_;
            const auto g = static_cast<int16_t>(plat::rand_next() % BUSHO_MAX);
            if (g != other && Busyo_Namae_Kariru_Check(g))
                return g;
        }
        return BUSHO_NONE;
    }

private:
    int left_ = NAMAE_DRAW_MAX;
};

// The distinct characters lent at a place (0 first, 2 second) in general order, each with the first
// two generals lending it there.
struct Kouho {
    Moji moji;
    int16_t g1;
    int16_t g2;
};
std::vector<Kouho> Kouho_List(int at) {
    std::vector<Kouho> list;
    std::vector<int16_t> index(1 << 16, -1);
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_Namae_Kariru_Check(g))
            continue;
        const Moji m = Moji_At(busho_table[g].given_name + at);
        const uint32_t k = Key(m, {0, 0});
        if (index[k] < 0) {
            index[k] = static_cast<int16_t>(list.size());
            list.push_back({m, g, BUSHO_NONE});
        } else if (list[index[k]].g2 == BUSHO_NONE) {
            list[index[k]].g2 = g;
        }
    }
    return list;
}

// One character kept in its place, the other a borrowed first character: drawn, then the first
// acceptable in general order, else the name stays.
void Hitomoji_Kariru(int16_t general, const Borne& borne, const Moji& kept, bool kept_first) {
    const auto pair = [&](const Moji& x) {
        return kept_first ? std::array<Moji, 2>{kept, x} : std::array<Moji, 2>{x, kept};
    };
    Kariru draws;
    for (int16_t g = draws.Next(); g != BUSHO_NONE; g = draws.Next()) {
        const auto p = pair(Moji_At(busho_table[g].given_name));
        if (Acceptable(borne, p[0], p[1])) {
            Write(general, p[0], p[1]);
            return;
        }
    }
    for (const Kouho& k : Kouho_List(0)) {
        const auto p = pair(k.moji);
        if (Acceptable(borne, p[0], p[1])) {
            Write(general, p[0], p[1]);
            return;
        }
    }
}

bool Tou_Check(const busho& b) {
    return Moji_Nagasa_Get(b.given_name, BUSHO_NAME_LEN) == 1 && b.given_name[0] == kTou[0] &&
           b.given_name[1] == kTou[1];
}

bool Yotugi_Check(int16_t general) {
    const int8_t house = busho_table[general].house;
    return Daimyouk_Id_Valid(house) &&
           List_Kensaku(daimyouk_table[house].heirs, general, DAIMYOUK_YOTUGI_MAX);
}

bool Tokusyu(const busho& b) {
    return b.fixed_class >= 0;
}

}  // namespace

bool Busyo_Namae_Kariru_Check(int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const busho& b = busho_table[general];
    const char* n = b.given_name;
    return Moji_Nagasa_Get(n, BUSHO_NAME_LEN) == 2 && b.naming_kind != kKumiawaseNamae &&
           std::strncmp(n, kKari, BUSHO_NAME_LEN) != 0 && Moji_Valid(n) && Moji_Valid(n + 2);
}

void Busyo_YotugiNamae_Make(int16_t general) {
    if (!Busho_Check(general, "Busyo_YotugiNamae_Make"))
        return;
    const busho& b = busho_table[general];
    if (Tou_Check(b) || !Daimyouk_Set_Check(b.house, "Busyo_YotugiNamae_Make"))
        return;
    const daimyouk& d = daimyouk_table[b.house];
    Moji ie = Moji_At(kMu);
    uint8_t place = d.name_chars[0].place;
    for (int e = plat::rand_next() % DAIMYOUK_NAME_CHAR_MAX; e >= 0; --e) {
        const daimyouk_name_char& c = d.name_chars[e];
        if (Moji_Valid(c.character) && Moji_At(c.character) != Moji_At(kMu)) {
            ie = Moji_At(c.character);
            place = c.place;
            break;
        }
    }
    const bool ie_first = place == 0 ? true : place == 1 ? false : plat::rand_next() % 2 == 0;
    Hitomoji_Kariru(general, Yotugi_Borne(b.house), ie, ie_first);
}

void Busyo_Namae_Kumiawase(int16_t general) {
    if (!Busho_Check(general, "Busyo_Namae_Kumiawase") || Tou_Check(busho_table[general]))
        return;
    const Borne borne = Namae_Borne(general);
    Kariru draws;
    for (;;) {
        const int16_t a = draws.Next();
        const int16_t b = a == BUSHO_NONE ? BUSHO_NONE : draws.Next(a);
        if (b == BUSHO_NONE)
            break;
        const Moji first = Moji_At(busho_table[a].given_name);
        const Moji second = Moji_At(busho_table[b].given_name + 2);
        if (Acceptable(borne, first, second)) {
            Write(general, first, second);
            return;
        }
    }
    const std::vector<Kouho> firsts = Kouho_List(0);
    const std::vector<Kouho> seconds = Kouho_List(2);
    for (const Kouho& f : firsts) {
        for (const Kouho& s : seconds) {
            const int16_t lender = s.g1 != f.g1 ? s.g1 : s.g2;
            if (lender != BUSHO_NONE && Acceptable(borne, f.moji, s.moji)) {
                Write(general, f.moji, s.moji);
                return;
            }
        }
    }
}

void Busyo_Namae_Henkou(int16_t general) {
    if (!Busho_Check(general, "Busyo_Namae_Henkou"))
        return;
    const busho& b = busho_table[general];
    if (Tou_Check(b))
        return;
    const bool kept_first = Moji_Nagasa_Get(b.given_name, BUSHO_NAME_LEN) != 2 || plat::rand_next() % 2 == 0;
    const char* own = kept_first ? b.given_name : b.given_name + 2;
    if (!Moji_Valid(own)) {
        // Nothing of his own to keep (an empty or single-byte name): both characters are borrowed.
        Busyo_Namae_Kumiawase(general);
        return;
    }
    Hitomoji_Kariru(general, Namae_Borne(general), Moji_At(own), kept_first);
}

void Busyo_KeisyouNamae_Set(int16_t general, const char (&source)[BUSHO_NAME_LEN]) {
    if (!Busho_Check(general, "Busyo_KeisyouNamae_Set"))
        return;
    busho& b = busho_table[general];
    if (Tokusyu(b))
        return;
    if (rule_settei.successor_name == kNamaeSettei) {
        std::memcpy(b.given_name, source, BUSHO_NAME_LEN);
        return;
    }
    if (Yotugi_Check(general))
        Busyo_YotugiNamae_Make(general);
    else if (b.naming_kind == kKumiawaseNamae)
        Busyo_Namae_Kumiawase(general);
    else
        Busyo_Namae_Henkou(general);
}

void Busyo_RandomNamae_Set(int16_t general) {
    if (!Busho_Check(general, "Busyo_RandomNamae_Set"))
        return;
    const busho& b = busho_table[general];
    if (Tokusyu(b))
        return;
    if (Yotugi_Check(general)) {
        if (rule_settei.successor_name != kNamaeSettei)
            Busyo_YotugiNamae_Make(general);
        return;
    }
    Busyo_Namae_Kumiawase(general);
}
