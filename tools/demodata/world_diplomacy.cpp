// The first scenario's diplomacy: beside the relations the builder draws, a few it sets on purpose
// so that every diplomacy command can be offered to some house in the first diplomacy phase: a
// lord's line and a vassal whose fief can be changed under the greatest house, another house's
// outside vassals within its reach, a pact with the temple sect, and a house near the shogun that
// could take the shogunate under its protection.
#include <algorithm>
#include <vector>

#include "core/fixed_ids.h"
#include "world_scenario_builder.h"

namespace demo {

namespace {

bool Kasin(int kind) {
    return kind >= KANKEI_MEISYU && kind <= KANKEI_SYUSUJI;
}

}  // namespace

void ScenarioBuilder::DiplomacyShowcase() {
    const auto in_play = [this](int h) {
        return h >= 0 && h < DAIMYOUK_KATUDOU_MAX && !s_.houses[h].extinct;
    };
    const auto castles_of = [this](int h) {
        std::vector<int> out;
        for (int c = 0; c < SIRO_MAX; ++c) {
            if (s_.castles[c].house == h)
                out.push_back(c);
        }
        return out;
    };
    // The greatest house: the highest rank, the most castles among equals.
    int great = -1;
    size_t great_castles = 0;
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!in_play(h))
            continue;
        const size_t n = castles_of(h).size();
        if (great < 0 || s_.houses[h].rank > s_.houses[great].rank ||
            (s_.houses[h].rank == s_.houses[great].rank && n > great_castles)) {
            great = h;
            great_castles = n;
        }
    }
    if (great < 0)
        return;
    for (int o = 0; o < DAIMYOUK_MAX; ++o) {
        if (o != great && s_.houses[great].kankei[o].kind == KANKEI_MEISYU)
            return;  // the greatest house stands under nobody in any scenario the builder draws
    }
    // Houses that stand under nobody and have nobody under them, the smallest first.
    std::vector<int> free;
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!in_play(h) || h == great)
            continue;
        bool tied = false;
        for (int o = 0; o < DAIMYOUK_MAX && !tied; ++o)
            tied = o != h && (Kasin(s_.houses[h].kankei[o].kind) || Kasin(s_.houses[o].kankei[h].kind));
        if (!tied)
            free.push_back(h);
    }
    const auto kokudaka = [&](int h) {
        int64_t k = 0;
        for (int c : castles_of(h))
            k += s_.castles[c].kokudaka;
        return k;
    };
    std::stable_sort(free.begin(), free.end(), [&](int a, int b) {
        const size_t ca = castles_of(a).size();
        const size_t cb = castles_of(b).size();
        return ca != cb ? ca < cb : kokudaka(a) < kokudaka(b);
    });
    if (free.size() < 2)
        return;
    // The smallest becomes the greatest house's vassal, whose fief it may change; the next its
    // former master house, now led by it.
    SetRelation(great, free[0], KANKEI_SINJUU, KANKEI_MEISYU, 120);
    SetRelation(great, free[1], KANKEI_SYUSUJI, KANKEI_MEISYU, 120);

    // Another house's outside vassals within the greatest house's reach (its provinces and their
    // neighbours) keep a tie with it.
    std::vector<bool> reach(KUNI_MAX, false);
    for (int c : castles_of(great)) {
        reach[ProvinceOf(c)] = true;
        for (int n : g_.neighbours[ProvinceOf(c)])
            reach[n] = true;
    }
    for (bushog& group : s_.groups) {
        if (group.state != BUSHOG_TOZAMA || group.house == great || group.house < 0 ||
            group.main_castle < 0 || !reach[ProvinceOf(group.main_castle)])
            continue;
        bushog_kankei_daimyou* free_slot = nullptr;
        bool has = false;
        for (bushog_kankei_daimyou& slot : group.house_slots) {
            has = has || slot.house == static_cast<int8_t>(great);
            if (free_slot == nullptr && slot.house == DAIMYOUK_NONE)
                free_slot = &slot;
        }
        if (!has && free_slot != nullptr) {
            *free_slot = {static_cast<int8_t>(great), KANKEI_NASI, 60, 0};
            break;
        }
    }

    // A house holding a castle in a province where the temple sect holds one keeps a pact with it.
    std::vector<bool> sect(KUNI_MAX, false);
    for (int c : sect_castles_)
        sect[ProvinceOf(c)] = true;
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!in_play(h) || s_.houses[h].kankei[DAIMYOUK_JISYA].kind != KANKEI_NASI)
            continue;
        const std::vector<int> castles = castles_of(h);
        const bool sect_land =
            std::any_of(castles.begin(), castles.end(), [&](int c) { return sect[ProvinceOf(c)]; });
        if (sect_land) {
            SetRelation(h, DAIMYOUK_JISYA, KANKEI_FUSEN, KANKEI_FUSEN, 90);
            break;
        }
    }

    // A house beside the capital, not the shogun's protector, stands well with the shogun's house.
    const int capital = ProvinceOf(shogun_castle_);
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (!in_play(h) || s_.houses[h].kankei[DAIMYOUK_SYOUGUN].kind != KANKEI_NASI)
            continue;
        const std::vector<int> castles = castles_of(h);
        const std::vector<int>& near = g_.neighbours[capital];
        const bool beside = std::any_of(castles.begin(), castles.end(), [&](int c) {
            const int p = ProvinceOf(c);
            return p == capital || std::find(near.begin(), near.end(), p) != near.end();
        });
        if (beside) {
            SetRelation(h, DAIMYOUK_SYOUGUN, KANKEI_NASI, KANKEI_NASI, 120);
            break;
        }
    }
}

}  // namespace demo
