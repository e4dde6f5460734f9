// Repair passes 17 to 20: heir lists against groups and house links, a general in the member
// slots of two groups, mine values, and the holdings of houses that are gone.
#include "data/syuufuku_member.h"

#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuufuku_internal.h"

namespace {

// Every (general, list) pair of a family of id lists, grouped by general in ascending list order:
// built by one walk over the lists instead of one search per general.
template <int kPairs>
struct syozoku_pairs {
    int16_t start[BUSHO_MAX + 1];  // the pairs of general g are owner[start[g] .. start[g + 1])
    int16_t owner[kPairs];

    // visit(add) calls add(list owner, general) for every entry, owners in ascending order.
    template <typename Walk>
    void Build(Walk walk) {
        int16_t count[BUSHO_MAX] = {};
        walk([&](int16_t, int16_t g) { ++count[g]; });
        start[0] = 0;
        for (int g = 0; g < BUSHO_MAX; ++g)
            start[g + 1] = static_cast<int16_t>(start[g] + count[g]);
        int16_t next[BUSHO_MAX];
        for (int g = 0; g < BUSHO_MAX; ++g)
            next[g] = start[g];
        walk([&](int16_t o, int16_t g) { owner[next[g]++] = o; });
    }
};

constexpr const char* kMember = "DataSyuufuku_Member_Seiri";
constexpr const char* kBushogMember = "DataSyuufuku_BushogMember_Seiri";

constexpr int kHeirPairs = DAIMYOUK_MAX * DAIMYOUK_YOTUGI_MAX;
constexpr int kMemberPairs = BUSHOG_MAX * BUSHOG_MEMBER_MAX;

// The heir lists of the houses in play, each to its first free entry.
template <typename Add>
void Heir_Walk(Add add, const char* where) {
    for (int16_t h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Syuufuku_Daimyouk_Asobi(h))
            continue;
        for (int16_t id : daimyouk_table[h].heirs) {
            if (id == -1)
                break;
            if (Busho_Check(id, where))
                add(h, id);
        }
    }
}

// The member slots of the groups in use, each to its first free slot.
template <typename Add>
void Member_Walk(Add add, const char* where) {
    for (int16_t k = 0; k < BUSHOG_MAX; ++k) {
        if (bushog_table[k].free == 1)
            continue;
        for (int16_t id : bushog_table[k].members) {
            if (id == -1)
                break;
            if (Busho_Check(id, where))
                add(k, id);
        }
    }
}

bool Member_Ni_Iru(int16_t group, int16_t general) {
    return List_Kensaku(bushog_table[group].members, general, BUSHOG_MEMBER_MAX) == 1;
}

int Member_Sakujo(int16_t group, int16_t general) {
    return List_Sakujo16(bushog_table[group].members, general, BUSHOG_MEMBER_MAX) != -1 ? 1 : 0;
}

}  // namespace

int DataSyuufuku_Member_Seiri() {
    syozoku_pairs<kHeirPairs> heirs;
    syozoku_pairs<kMemberPairs> members;
    heirs.Build([](auto add) { Heir_Walk(add, kMember); });
    members.Build([](auto add) { Member_Walk(add, kMember); });
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.dead == 1 || heirs.start[g] == heirs.start[g + 1])
            continue;
        // The lowest-numbered house in play whose heir list holds him.
        const int8_t first = static_cast<int8_t>(heirs.owner[heirs.start[g]]);
        if (members.start[g] != members.start[g + 1]) {
            // A member of a group is no heir.
            changed |= Syuufuku_Yotugi_Sakujo(first, g);
            continue;
        }
        if (b.allegiance_house != first) {
            // A list naming him twice counts once: the pairs of one house stand together.
            int16_t n = 0;
            for (int16_t k = heirs.start[g]; k < heirs.start[g + 1]; ++k)
                n += k == heirs.start[g] || heirs.owner[k] != heirs.owner[k - 1] ? 1 : 0;
            if (n == 1) {
                b.allegiance_house = first;
                changed = 1;
                continue;
            }
            // Listed by several houses: his house link decides, when it names one of them.
            bool linked = false;
            for (int16_t k = heirs.start[g]; k < heirs.start[g + 1]; ++k)
                linked |= heirs.owner[k] == b.allegiance_house;
            if (!linked)
                continue;
            for (int16_t k = heirs.start[g]; k < heirs.start[g + 1]; ++k) {
                const bool again = k != heirs.start[g] && heirs.owner[k] == heirs.owner[k - 1];
                if (heirs.owner[k] != b.allegiance_house && !again)
                    changed |= Syuufuku_Yotugi_Sakujo(static_cast<int8_t>(heirs.owner[k]), g);
            }
            continue;
        }
        if (b.group != -1 || b.allegiance_group != -1)
            changed |= Syuufuku_Yotugi_Sakujo(first, g);
    }
    return changed;
}

int DataSyuufuku_BushogMember_Seiri() {
    syozoku_pairs<kMemberPairs> members;
    members.Build([](auto add) { Member_Walk(add, kBushogMember); });
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].dead == 1 || members.start[g + 1] - members.start[g] < 2)
            continue;
        // F, the lowest-numbered group in use whose slots hold him; he stays in one group only.
        const int16_t f = members.owner[members.start[g]];
        for (int16_t k = static_cast<int16_t>(members.start[g] + 1); k < members.start[g + 1]; ++k) {
            const int16_t other = members.owner[k];
            if (other == members.owner[k - 1] || !Member_Ni_Iru(other, g))
                continue;
            if (busho_table[g].group == f)
                changed |= Member_Sakujo(other, g);
            else
                changed |= Member_Sakujo(f, g);
        }
    }
    return changed;
}

int DataSyuufuku_Kouzan_Seiri() {
    int changed = 0;
    for (siro& s : siro_table) {
        if (s.max_mine >= 0 && s.mine == -1) {
            s.mine = 0;
            changed = 1;
        }
    }
    return changed;
}

int DataSyuufuku_Honjou_Seiri() {
    constexpr const char* where = "DataSyuufuku_Honjou_Seiri";
    bool has_general[DAIMYOUK_MAX] = {};
    bool has_castle[DAIMYOUK_MAX] = {};
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Busyo_IsKatudou(g) && Daimyouk_Set_Check(busho_table[g].house, where))
            has_general[busho_table[g].house] = true;
    }
    for (const siro& s : siro_table) {
        if (Daimyouk_Set_Check(s.house, where))
            has_castle[s.house] = true;
    }
    int changed = 0;
    for (int16_t h = 0; h < DAIMYOUK_MAX; ++h) {
        daimyouk& d = daimyouk_table[h];
        if (d.extinct == 1 || d.fall_count != 0) {
            // A house that is gone holds no castle and no general.
            if (has_castle[h]) {
                for (siro& s : siro_table) {
                    if (s.house != h)
                        continue;
                    s.house = -1;
                    s.group = -1;
                    s.lord = -1;
                    s.holder_code = -1;
                }
                changed = 1;
            }
            if (has_general[h]) {
                int16_t generals[BUSHO_LIST_MAX];
                const int16_t n = Daimyouk_BusyoList_Make(static_cast<int8_t>(h), generals);
                for (int16_t i = 0; i < n; ++i)
                    Busyo_Idou(generals[i]);
                changed = 1;
            }
            continue;
        }
        // The head lives at his house's main castle.
        if (!Busho_Set_Check(d.head, where))
            continue;
        busho& head = busho_table[d.head];
        if (head.residence == d.main_castle || !Siro_Set_Check(d.main_castle, where) ||
            siro_table[d.main_castle].house != h || head.mibun == MIBUN_RONIN)
            continue;
        head.residence = d.main_castle;
        Busyo_YorikiZaijou_Set(d.head);
        changed = 1;
    }
    return changed;
}
