// The first scenario's showcase of the politics commands: every one of them is offered to some
// house in its first politics phase. The scenario's drawing leaves three of them to chance or out
// altogether, so a few records are set afterwards, without a draw (the rest of the scenario stays
// as drawn): 鉱山開発 (a general of 政治力 160 at a castle with room in its mine), 世継昇格 (a kin
// general of level 6 outside the heirs) and a commander with eight attached generals, one of his
// own group among them.
#include <algorithm>

#include "core/fixed_ids.h"
#include "world_scenario_builder.h"

namespace demo {
namespace {

constexpr uint8_t kMinePolitics = 160;
constexpr uint8_t kMinePoliticsGrade = 1;  // the better grade of the band up to 160
constexpr uint8_t kPromotionLevel = 6;     // the level 世継昇格 asks of a kin general
constexpr int32_t kPromotionPrice = 800;   // its money by the house's rank + 1
constexpr int kAttachedShown = 8;

bool Serves(const busho& b, int house) {
    return b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.house == house;
}

// The castle where a general stands by the placement rules for one not stationed.
int Stands(const busho& b) {
    return b.residence >= 0 ? b.residence : b.serving_castle;
}

}  // namespace

void ScenarioBuilder::PoliticsShowcase() {
    // 寄騎配備: the leader of the first vassal clan (state 2) with a captain takes that captain and
    // the house's free captains at the house's main castle as attached generals, up to eight; they
    // come to serve at his castle.
    for (bushog& gr : s_.groups) {
        if (gr.state != BUSHOG_LORD || gr.house <= 0 || gr.leader < 0) {
            continue;
        }
        busho& leader = s_.generals[gr.leader];
        const int seat = s_.houses[gr.house].main_castle;
        std::vector<int> captains;
        for (int16_t m : gr.members) {
            if (m >= 0 && s_.generals[m].mibun == MIBUN_SAMURAI && s_.generals[m].attached_to < 0) {
                captains.push_back(m);
            }
        }
        if (captains.empty() || leader.residence < 0) {
            continue;
        }
        for (busho& b : s_.generals) {
            if (static_cast<int>(captains.size()) >= kAttachedShown) {
                break;
            }
            if (Serves(b, gr.house) && b.mibun == MIBUN_SAMURAI && b.group < 0 && b.attached_to < 0 &&
                b.residence < 0 && b.serving_castle == seat) {
                captains.push_back(b.id);
            }
        }
        if (static_cast<int>(captains.size()) < kAttachedShown) {
            continue;
        }
        for (int g : captains) {
            Attach(gr.leader, g);
            s_.generals[g].serving_castle = leader.residence;
            s_.generals[g].stay_province = static_cast<int8_t>(ProvinceOf(leader.residence));
        }
        break;
    }
    // 鉱山開発: the first castle in id order with room in its mine, held by a house of rank 2 or
    // more (not the first house, whose screens other pictures show) and by no group, where a
    // general of the house stands; its ablest politician there becomes one of 政治力 160.
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& castle = s_.castles[c];
        const int house = castle.house;
        if (castle.max_mine < 1 || castle.mine >= castle.max_mine || house <= 0 ||
            house >= DAIMYOUK_KATUDOU_MAX || s_.houses[house].rank < 2 || castle.group >= 0 ||
            castle.siege_fort_house >= 0) {
            continue;
        }
        busho* best = nullptr;
        for (busho& b : s_.generals) {
            if (Serves(b, house) && Stands(b) == c && (best == nullptr || b.politics > best->politics)) {
                best = &b;
            }
        }
        if (best != nullptr) {
            best->politics = std::max(best->politics, kMinePolitics);
            best->grade_politics = kMinePoliticsGrade;
            break;
        }
    }
    // 世継昇格: in the first house after house 0 whose head leads its heirs with a slot free and
    // that can pay the command (10 CP, 800 a rank), a kin general outside the heirs reaches
    // level 6.
    bool promoted = false;
    for (int h = 1; h < DAIMYOUK_KATUDOU_MAX && !promoted; ++h) {
        daimyouk& d = s_.houses[h];
        if (d.extinct || d.head < 0 || d.heirs[0] != d.head || d.money < (d.rank + 1) * kPromotionPrice ||
            std::find(std::begin(d.heirs), std::end(d.heirs), BUSHO_NONE) == std::end(d.heirs)) {
            continue;
        }
        for (busho& b : s_.generals) {
            if (!Serves(b, h) || b.army_leader != 1 || b.id == d.head || b.group >= 0 ||
                std::find(std::begin(d.heirs), std::end(d.heirs), b.id) != std::end(d.heirs)) {
                continue;
            }
            b.rank = std::max(b.rank, kPromotionLevel);
            promoted = true;
            break;
        }
    }
}

}  // namespace demo
