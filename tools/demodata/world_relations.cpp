// Relations between the houses of a scenario: wars, pacts, alliances and houses standing under
// others, written as the pairs the relation pass of the data repair run keeps, with each house's
// top lord.
#include <algorithm>
#include <vector>

#include "core/fixed_ids.h"
#include "world_scenario_builder.h"

namespace demo {

void ScenarioBuilder::SetRelation(int a, int b, int kind_a, int kind_b, int value) {
    daimyouk_kankei& ab = s_.houses[a].kankei[b];
    daimyouk_kankei& ba = s_.houses[b].kankei[a];
    ab.kind = static_cast<int8_t>(kind_a);
    ba.kind = static_cast<int8_t>(kind_b);
    ab.value = ba.value = static_cast<uint8_t>(value);
    ab.base_value = ba.base_value = static_cast<uint8_t>(value);
}

void ScenarioBuilder::Relations() {
    std::vector<int> in_play;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!s_.houses[h].extinct) {
            in_play.push_back(h);
        }
    }
    for (int a = 0; a < DAIMYOUK_MAX; ++a) {
        for (int b = 0; b < DAIMYOUK_MAX; ++b) {
            daimyouk_kankei& cell = s_.houses[a].kankei[b];
            cell = daimyouk_kankei{};
            cell.kind = a == b ? KANKEI_JIBUN : KANKEI_NASI;
            if (a != b && !s_.houses[a].extinct && !s_.houses[b].extinct) {
                cell.value = cell.base_value = 50;
            }
        }
    }
    std::vector<int> overlord(DAIMYOUK_MAX, -1);
    std::vector<bool> has_vassal(DAIMYOUK_MAX, false);
    for (int a : in_play) {
        if (a >= DAIMYOUK_KATUDOU_MAX) {
            continue;
        }
        std::vector<int> castles;
        for (int c = 0; c < SIRO_MAX; ++c) {
            if (s_.castles[c].house == a) {
                castles.push_back(c);
            }
        }
        for (int b : NeighbourHouses(castles)) {
            if (b <= a) {
                continue;
            }
            const int ra = s_.houses[a].rank;
            const int rb = s_.houses[b].rank;
            const int big = ra >= rb ? a : b;
            const int small = big == a ? b : a;
            // A small house beside a great one may stand under it; the overlord has no overlord
            // and the vassal no vassal of its own, as the relation pass expects.
            if (std::max(ra, rb) >= 4 && std::min(ra, rb) <= 2 && overlord[big] < 0 && overlord[small] < 0 &&
                !has_vassal[small] && random_.Percent(25)) {
                const int kind = random_.Percent(50) ? KANKEI_JUUZOKU : KANKEI_SINJUU;
                SetRelation(big, small, kind, KANKEI_MEISYU, random_.Range(90, 140));
                overlord[small] = big;
                has_vassal[big] = true;
                continue;
            }
            const int roll = random_.Below(100);
            if (roll < 30) {
                SetRelation(a, b, KANKEI_KOUSEN, KANKEI_KOUSEN, random_.Range(20, 45));
            } else if (roll < 42) {
                SetRelation(a, b, KANKEI_FUSEN, KANKEI_FUSEN, random_.Range(70, 100));
            } else if (roll < 50) {
                SetRelation(a, b, KANKEI_DOUMEI, KANKEI_DOUMEI, random_.Range(100, 150));
            } else if (roll < 54) {
                SetRelation(a, b, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI, random_.Range(0, 20));
            } else {
                SetRelation(a, b, KANKEI_NASI, KANKEI_NASI, random_.Range(40, 70));
            }
        }
    }
    // The capital's ruler protects the shogun's house.
    SetRelation(house_of_draft_[capital_], DAIMYOUK_SYOUGUN, KANKEI_SYUSUJI, KANKEI_MEISYU, 120);
    // The temple sect stands at war with some of the houses in its provinces.
    for (int h : in_play) {
        if (h >= DAIMYOUK_KATUDOU_MAX) {
            continue;
        }
        const int province = ProvinceOf(s_.houses[h].main_castle);
        const bool sect_land =
            std::find(std::begin(IKKOU_KUNI), std::end(IKKOU_KUNI), province) != std::end(IKKOU_KUNI);
        if (sect_land && random_.Percent(30)) {
            SetRelation(h, DAIMYOUK_JISYA, KANKEI_KOUSEN, KANKEI_KOUSEN, random_.Range(10, 40));
        }
    }
    // The first scenario offers every diplomacy command to some house.
    if (p_.number == 1) {
        DiplomacyShowcase();
        StrategyShowcase();
    }
    // Each house's top lord: its overlord, or itself.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        int top = h;
        for (int k = 0; k < DAIMYOUK_MAX; ++k) {
            if (s_.houses[h].kankei[k].kind == KANKEI_MEISYU) {
                top = k;
                break;
            }
        }
        s_.system.top_lord[h] = static_cast<int8_t>(top);
        s_.system.independent[h] = top == h ? 1 : 0;
    }
}

// The strategy screens' house of the first scenario (house 8) keeps a pact with its neighbour house
// 2, so that one of its attack targets asks before the attack. Among the pacts it could keep, this
// one leaves the first turn's acting orders as the other screens' tests play them.
void ScenarioBuilder::StrategyShowcase() {
    constexpr int kSenryakuHouse = 8;
    constexpr int kPactHouse = 2;
    if (s_.houses[kSenryakuHouse].extinct || s_.houses[kPactHouse].extinct ||
        s_.houses[kSenryakuHouse].kankei[kPactHouse].kind != KANKEI_NASI)
        return;
    SetRelation(kSenryakuHouse, kPactHouse, KANKEI_FUSEN, KANKEI_FUSEN, 90);
}

}  // namespace demo
