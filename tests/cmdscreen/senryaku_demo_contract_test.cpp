// What scenario 1 of the demo world holds for the strategy screens' tests, which play house
// kHouse in the first strategy phase of a new game: attack targets by road and by sea, a friendly
// house worth asking for reinforcements, a general who holds more than three castles, a house
// guard pool to hand out, commanders for two armies, and a target of a house it keeps a
// non-aggression pact with.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/senryaku_kouho.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/files.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kHouse = 8;

struct Senryaku_Keisei {
    bool road = false;
    bool sea = false;
    bool engun = false;
    bool many_castles = false;
    bool guard = false;
    bool two_armies = false;
    bool pact = false;
    bool All() const { return road && sea && pact && engun && many_castles && guard && two_armies; }
    std::string Text() const {
        return std::string(road ? "" : " no-road") + (sea ? "" : " no-sea") + (engun ? "" : " no-engun") +
               (many_castles ? "" : " no-lord-of-four") + (guard ? "" : " no-guard") +
               (two_armies ? "" : " no-two-armies") + (pact ? "" : " no-pact-target");
    }
};

template <typename T>
bool Has(const T* list, int count, int v) {
    return std::find(list, list + count, v) != list + count;
}

Senryaku_Keisei Keisei(int8_t house) {
    Fixture_DemoScenario_Load(1, GAME_STATE_SENRYAKU);
    Fixture_Act_As(house);
    Senryaku_Keisei k;
    Siji_Kouho_Make(house);
    Senryaku_KougekiKuni_Make();
    k.two_armies = senryaku_kouho.commander_count >= 2 && siji_sagyou.province_count > 0;
    const std::vector<int8_t> provinces(siji_sagyou.province_list,
                                        siji_sagyou.province_list + siji_sagyou.province_count);
    for (int8_t p : provinces) {
        Senryaku_KougekiSiro_Make(p);
        for (int i = 0; i < siji_sagyou.castle_count; ++i) {
            const int16_t c = siji_sagyou.castle_list[i];
            k.road = k.road || Has(siji_kouho.road_neighbours, siji_kouho.road_neighbour_count, c);
            k.sea = k.sea || Has(siji_kouho.sea_castles, siji_kouho.sea_castle_count, c);
            const int8_t owner = siro_table[c].house;
            k.pact = k.pact || (owner >= 0 && owner < DAIMYOUK_MAX &&
                                daimyouk_table[house].kankei[owner].kind == KANKEI_FUSEN);
        }
    }
    Senryaku_EngunKouho_Make();
    k.engun = siji_sagyou.province_count > 0;
    for (int16_t g = 0; g < BUSHO_MAX && !k.many_castles; ++g) {
        if (busho_table[g].house != house)
            continue;
        k.many_castles =
            std::count_if(siro_table, siro_table + SIRO_MAX, [g](const siro& s) { return s.lord == g; }) > 3;
    }
    k.guard = daimyouk_table[house].keikaku.guard_pool >= 100;
    return k;
}

TEST(SijiDemoSenryaku, ScenarioOneHouseShowsEveryStrategyRule) {
    plat::set_data_root(Demo_Folder());
    const Senryaku_Keisei k = Keisei(kHouse);
    Fixture_World_Reset();
    EXPECT_TRUE(k.All()) << "house " << static_cast<int>(kHouse) << ":" << k.Text();
}

}  // namespace
