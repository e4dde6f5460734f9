// The armaments costs, prices, harbour room, limits and feasibility, the nearness of two castles
// for stationing and the bordering provinces, on small worlds built in code.
#include "commands/gunbi_hiyou.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_cost.h"
#include "commands/gunbi_kanou.h"
#include "commands/gunbi_taisyou.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

namespace {

// House numbers. H is the acting and player house of World(); O is a second house that World()
// gives no castle.
constexpr int8_t H = 1;
constexpr int8_t O = 2;
// Sentinel stored in a cost field before a cost call, so a case can tell that the call left the
// field alone. Cost_Kane gets it back as -7; Cost_Cp's uint8_t field would hold 249.
constexpr int64_t kUntouched = -7;

// House H acts and is the player's, with plenty of CP and money; castle 10 of province 1 is its own;
// general 20 of H stands there with politics 80.
void World() {
    // Resets every fixture table first, so each case starts from the same world whatever the
    // previous case wrote.
    Fixture_World_Reset();
    Fixture_Kaiiki_Begin();
    // Province 1 takes the castle numbers from 10 up to 17. The 隣国不穏化 money case charges its 350
    // over the seven castles this gives, which is 50 a castle.
    Fixture_Province(1, 10, 17);
    Fixture_House(H, -1, 10);
    Fixture_House(O, -1, -1);
    Fixture_Castle(10, 1, H);
    // Gives H 10 CP and 1,000,000 money. Cases that test the purse replace it with Fixture_Purse,
    // whose second argument is the CP and third the money.
    Fixture_Purse(H, 10, 1000000);
    Fixture_General(20, H).politics = 80;
    busho_table[20].residence = 10;
    sys_joutai.acting_house = H;
    sys_joutai.player_house = H;
    // One-row castle and general lists with their first rows chosen, so cost code that reads the
    // current selection finds castle 10 and general 20.
    siji_sagyou.castle_list[0] = 10;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.busyo_list[0] = 20;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
    siji_kouho.cp_cost = 0;
    // The money field starts at the sentinel, so a cost step that writes only CP leaves it
    // recognisable.
    siji_kouho.money_cost = static_cast<int32_t>(kUntouched);
}

// Returns the CP that a command's cost step writes. The field is first filled with the sentinel's
// low byte, so a value left over from an earlier call cannot pass for a result.
int64_t Cost_Cp(int n) {
    siji_kouho.cp_cost = static_cast<uint8_t>(kUntouched);
    Gunbi_Cost_Set(n);
    return siji_kouho.cp_cost;
}
// Same for the money field, which keeps -7 when the cost step writes nothing, as the case for 18
// expects.
int64_t Cost_Kane(int n) {
    siji_kouho.money_cost = static_cast<int32_t>(kUntouched);
    Gunbi_Cost_Set(n);
    return siji_kouho.money_cost;
}
void Gun_Production(int16_t v) {
    siro_table[10].gun_production = v;
}
void Amount(uint32_t a) {
    gamen_work.slider_amount = a;
}
// A road link from a to b of the cost, in a's next free slot only.
void Link_Oneway(int16_t a, int16_t b, uint8_t cost) {
    // Walks the fixed link slots and stops at the first empty one; when every slot is taken, the
    // link is dropped silently. Two calls for the same pair fill two slots in call order, which is
    // how the nearness cases give castle 11 a first and a second link to 12.
    for (siro_rinsetu& l : siro_table[a].rinsetu) {
        if (l.neighbour == SIRO_NONE) {
            l.neighbour = b;
            l.travel_cost = cost;
            return;
        }
    }
}
// Castles 11 and 12 of H for the nearness rows.
void Near_World() {
    // Castle 13 is made as well; the linkless nearness cases route through it.
    for (int16_t c : {11, 12, 13})
        Fixture_Castle(c, 1, H);
}

// One case: a trace name, a lambda that sets up its edge and returns the value under test, and the
// value expected. The lambda runs on a freshly built World.
struct GunbiCase {
    const char* name;
    std::function<int64_t()> value;
    int64_t expected;
};

TEST(GunbiHiyou, EdgeCasesOfTheCostsLimitsAndFeasibility) {
    const GunbiCase cases[] = {
        {"18 writes no cost", [] { return Cost_Kane(GUNBI_KUUBAN); }, kUntouched},
        {"18 is feasible", [] { return Gunbi_Command_Kanou(GUNBI_KUUBAN, 0, 0, 0, 0); }, 1},
        {"a number outside the armaments is feasible", [] { return Gunbi_Command_Kanou(40, 0, 0, 0, 0); }, 1},
        {"鉄砲購入 CP at gun production 110",
         [] {
             // Taking the guns CP as (129 - production) / 20, as the executor tests do, 110 gives
             // 0, so the expected 1 shows the CP held at one. 300 lies past 129 and also gives 1.
             Gun_Production(110);
             return Cost_Cp(GUNBI_TEPPOU);
         },
         1},
        {"鉄砲購入 CP at 300",
         [] {
             Gun_Production(300);
             return Cost_Cp(GUNBI_TEPPOU);
         },
         1},
        {"鉄砲購入 CP at 0",
         [] {
             // 129 / 20 and (129 - 9) / 20 both give 6, and 29 gives exactly 100 / 20 = 5, which
             // marks where the CP steps down.
             Gun_Production(0);
             return Cost_Cp(GUNBI_TEPPOU);
         },
         6},
        {"鉄砲購入 CP at 9",
         [] {
             Gun_Production(9);
             return Cost_Cp(GUNBI_TEPPOU);
         },
         6},
        {"鉄砲購入 CP at 29",
         [] {
             Gun_Production(29);
             return Cost_Cp(GUNBI_TEPPOU);
         },
         5},
        // The slider of the first pass sets the amount before a general is chosen: no row is read
        // (general 20 would buy at 15 a gun) and nothing is reported.
        {"鉄砲購入 before a general is chosen",
         [] {
             // Production 0 with 10 guns gives 500. That is the 50 a gun that production 0 costs
             // for politics 80 in the executor tests, so the raised politics plays no part.
             Gun_Production(0);
             Amount(10);
             busho_table[20].politics = 150;
             siji_sagyou.chosen_row = -1;
             // Counts debug hooks around the call. Any report turns the result into -1, so the
             // case fails.
             const unsigned hooks = Debug_Hook_Count();
             const int64_t kane = Cost_Kane(GUNBI_TEPPOU);
             return Debug_Hook_Count() == hooks ? kane : -1;
         },
         500},
        {"兵士募集 of 7,000",
         [] {
             // 10 money a soldier: 7,000 soldiers cost 70,000.
             Amount(7000);
             return Cost_Kane(GUNBI_BOSYUU);
         },
         70000},
        {"兵士募集 of an amount past the cost field is held",
         [] {
             // The slider's widest value, multiplied out, would not fit the 32-bit money field;
             // the cost is held at GUNBI_KANE_MAX instead.
             Amount(0xFFFFFFFF);
             return Cost_Kane(GUNBI_BOSYUU);
         },
         GUNBI_KANE_MAX},
        {"鉄甲船建造 at port level 49 with any money",
         [] {
             // The purse is filled to 255 CP and the largest int32 money, so only the port level
             // can refuse. 49 is refused and 50 is accepted.
             Fixture_Port(10, 49, 0);
             Fixture_Purse(H, 255, 0x7FFFFFFF);
             return Gunbi_Command_Kanou(GUNBI_TEKKOU, 20, 0, 10, 0);
         },
         0},
        {"鉄甲船建造 at port level 50",
         [] {
             Fixture_Port(10, 50, 0);
             return Gunbi_Command_Kanou(GUNBI_TEKKOU, 20, 0, 10, 0);
         },
         1},
        {"隣国不穏化 money over 7 castles",
         [] {
             // target_house carries the province number here. Province 1 has seven castles, so 350
             // is 50 a castle.
             siji_sagyou.target_house = 1;
             return Cost_Kane(GUNBI_HUON);
         },
         350},
        {"隣国不穏化 CP",
         [] {
             siji_sagyou.target_house = 1;
             return Cost_Cp(GUNBI_HUON);
         },
         1},
        {"隣国不穏化 on an unrest-marked province",
         [] {
             // The executor sets this mark when it runs (see the 隣国不穏化 tests), so the province is
             // refused while it stays marked.
             kuni_table[1].unrest = 1;
             return Gunbi_Command_Kanou(GUNBI_HUON, 0, 0, 0, 1);
         },
         0},
        {"兵糧の増加 with exactly 3 money and 1 CP",
         [] {
             // The three provisions cases pin the thresholds: 3 money with 1 CP passes, while 2
             // money or 0 CP fails.
             Fixture_Purse(H, 1, 3);
             return Gunbi_Command_Kanou(GUNBI_HYOUROU, 0, 0, 0, 0);
         },
         1},
        {"兵糧の増加 with 2 money",
         [] {
             Fixture_Purse(H, 1, 2);
             return Gunbi_Command_Kanou(GUNBI_HYOUROU, 0, 0, 0, 0);
         },
         0},
        {"兵糧の増加 with 0 CP",
         [] {
             Fixture_Purse(H, 0, 3);
             return Gunbi_Command_Kanou(GUNBI_HYOUROU, 0, 0, 0, 0);
         },
         0},
        {"gun price in 1560 at production 5, politics 80",
         [] {
             // Production 5 with politics 80 gives 45, which is 5 below the 50 of production 0.
             // Raising politics to 120 drops the price to 15.
             Gun_Production(5);
             return Gunbi_TeppouTanka_Calc(10, 20);
         },
         45},
        {"gun price in 1560 at production 5, politics 120",
         [] {
             Gun_Production(5);
             busho_table[20].politics = 120;
             return Gunbi_TeppouTanka_Calc(10, 20);
         },
         15},
        {"dock room for warships",
         [] {
             // The harbour is port level 5 holding 20 warships and 2 large warships. Ten more
             // warships fit, one more large warship, and no ironclad. The three cases share this
             // harbour so that their answers can be compared.
             Fixture_Port(10, 5, 0);
             siro_table[10].ships[0] = 20;
             siro_table[10].ships[1] = 2;
             return Gunbi_GunsenAki_Calc(0, 10);
         },
         10},
        {"dock room for large warships",
         [] {
             Fixture_Port(10, 5, 0);
             siro_table[10].ships[0] = 20;
             siro_table[10].ships[1] = 2;
             // Get takes the command-side number 14 where Calc takes the kind index 1.
             return Gunbi_GunsenAki_Get(14, 10);
         },
         1},
        {"dock room for ironclad ships",
         [] {
             Fixture_Port(10, 5, 0);
             siro_table[10].ships[0] = 20;
             siro_table[10].ships[1] = 2;
             return Gunbi_GunsenAki_Calc(2, 10);
         },
         0},
        {"dock room of another kind",
         [] {
             // Kind 3 names no ship and reports no room.
             Fixture_Port(10, 5, 0);
             return Gunbi_GunsenAki_Calc(3, 10);
         },
         0},
        {"large-warship limit, screen form",
         [] {
             // The two forms are pinned to different answers for the same castle and general, 10
             // for the screen form and 2 for the list form, so neither can drift into the other
             // unnoticed.
             Fixture_Port(10, 12, 0);
             busho_table[20].politics = 90;
             return Gunbi_GunsenJougen_Get(14, 20, 10);
         },
         10},
        {"large-warship limit, list form",
         [] {
             Fixture_Port(10, 12, 0);
             busho_table[20].politics = 90;
             return Gunbi_GunsenJougen_Calc(1, 20, 10);
         },
         2},
        {"stationing a castle holder of strength 500 in a rank-2 house",
         [] {
             // In a rank-2 house, the holder's own 500 soldiers cost 600; the attached captain's
             // 200 add 250 more in the next case.
             daimyouk_table[H].rank = 2;
             busho_table[20].troop_sources[0].soldiers = 500;
             return Gunbi_TyuuryuuCost_Calc(20, H);
         },
         600},
        {"stationing him with an attached captain of strength 200",
         [] {
             daimyouk_table[H].rank = 2;
             busho_table[20].troop_sources[0].soldiers = 500;
             Fixture_General(21, H).troop_sources[0].soldiers = 200;
             Fixture_Attach(20, 21);
             return Gunbi_TyuuryuuCost_Calc(20, H);
         },
         850},
        {"築城 at maximum level 10 with politics 50",
         [] {
             // Politics 50 and maximum level 10 price the build at 2,000.
             siro_table[10].max_level = 10;
             busho_table[20].politics = 50;
             return Gunbi_TikujouCost_Calc(10, 20);
         },
         2000},
        {"城の普請 of 2 levels at 10/20 with politics 100",
         [] {
             siro_table[10].level = 10;
             siro_table[10].max_level = 20;
             busho_table[20].politics = 100;
             return Gunbi_HusinCost_Calc(10, 20, 2);
         },
         3000},
        {"城の普請 of the selection prices the castle of the value word",
         [] {
             siro_table[10].level = 10;
             siro_table[10].max_level = 20;
             busho_table[20].politics = 100;
             // value_word names the castle and the slider gives the 2 levels. The selection path
             // reaches the same 3,000 as the direct call.
             siji_sagyou.value_word = 10;
             Amount(2);
             return Cost_Kane(GUNBI_HUSIN);
         },
         3000},
        {"provisions limit at level 3, kokudaka 200,000, town 2,000, politics 80",
         [] {
             // The same castle figures appear in the executor tests, where 600 is also the amount
             // handed to the provisions executor.
             siro_table[10].level = 3;
             siro_table[10].kokudaka = 200000;
             siro_table[10].town = 2000;
             return Gunbi_HyourouJougen_Get(20, 10);
         },
         600},
        {"駐留解除 CP", [] { return Cost_Cp(GUNBI_TYUURYUU_KAIJO); }, 1},
        {"駐留解除 money", [] { return Cost_Kane(GUNBI_TYUURYUU_KAIJO); }, 0},
        // The walks are the real ones over fixture links. A walk's last step takes the first link
        // to the target; the nearness test adds the cost of the last.
        {"near over a link of 6 with every walk at 78",
         [] {
             // Castle 12's only link back is 78, so only the forward walk differs between the two
             // linked cases. A first link of 78 is not near; a first link of 74 is near.
             Near_World();
             Link_Oneway(11, 12, 78);
             Link_Oneway(11, 12, 6);
             Link_Oneway(12, 11, 78);
             return Gunbi_SiroKyori_Check(11, 12);
         },
         0},
        {"near over a link of 6 when the first walk gives 74",
         [] {
             Near_World();
             Link_Oneway(11, 12, 74);
             Link_Oneway(11, 12, 6);
             Link_Oneway(12, 11, 78);
             return Gunbi_SiroKyori_Check(11, 12);
         },
         1},
        {"near without a link when every walk gives 76",
         [] {
             Near_World();
             // Fixture_Link joins the castles both ways. 40 + 36 = 76 is too far, and 40 + 35 = 75
             // is near.
             Fixture_Link(11, 13, 40);
             Fixture_Link(13, 12, 36);
             return Gunbi_SiroKyori_Check(11, 12);
         },
         0},
        {"near without a link when the walks give 75",
         [] {
             Near_World();
             Fixture_Link(11, 13, 40);
             Fixture_Link(13, 12, 35);
             return Gunbi_SiroKyori_Check(11, 12);
         },
         1},
        // Held at 65,535 before halving: 30,000 x 2 + 20,000 is 80,000.
        {"城の混乱 of a garrison of 30,000 with 20,000 soldiers present",
         [] {
             siro_table[10].garrison = 30000;
             busho_table[20].soldiers = 20000;
             return Gunbi_SiroKonranCost_Calc(10);
         },
         32760},
        {"侍大将の調略 of a commander with 65,000 soldiers",
         [] {
             // 65,000 soldiers give 65,530; the castle-holder form in the next case gives the
             // same.
             busho_table[20].soldiers = 65000;
             return Gunbi_SamuraiTyouryakuCost_Calc(20);
         },
         65530},
        {"城主の調略 of a castle holder with 65,000 soldiers",
         [] {
             busho_table[20].soldiers = 65000;
             return Gunbi_JousyuTyouryakuCost_Calc(20);
         },
         65530},
        {"城主の調略 CP of a castle holder", [] { return Gunbi_JousyuTyouryakuCp_Calc(20); }, 3},
        {"新規武将 of a castle holder with 1,005 soldiers",
         [] {
             // 1,005 soldiers cost 1,500 to win the general and 300 to keep him.
             busho_table[20].soldiers = 1005;
             return Gunbi_NaiouCost_Calc(20);
         },
         1500},
        {"内応予定武将 of him",
         [] {
             busho_table[20].soldiers = 1005;
             return Gunbi_NaiouKeizokuCost_Calc(20);
         },
         300},
        {"城の破壊 of a level-7 castle",
         [] {
             // At level 7, destroying costs 350, which is 50 a level, and cutting provisions costs
             // 210, which is 30 a level.
             siro_table[10].level = 7;
             return Gunbi_SiroHakaiCost_Calc(10);
         },
         350},
        {"兵糧の減少 of a level-7 castle",
         [] {
             siro_table[10].level = 7;
             return Gunbi_HyourouGensyouCost_Calc(10);
         },
         210},
        {"a castle plot on a castle already plotted against",
         [] {
             // A castle already marked as plotted against refuses a new castle plot.
             siro_table[10].plot_done = 1;
             return Gunbi_Command_Kanou(GUNBI_SIRO_HAKAI, 0, 0, 0, 10);
         },
         0},
    };
    // Each case gets a fresh World and the year 1560, which World leaves alone and the gun-price
    // cases name. Restoring the tables afterwards keeps one case's edits out of the next case and
    // out of later tests.
    for (const GunbiCase& c : cases) {
        SCOPED_TRACE(c.name);
        World();
        sys.year = 1560;
        EXPECT_EQ(c.value(), c.expected);
        Fixture_Tables_Restore();
    }
}

TEST(GunbiHiyou, BorderingProvincesTakeNothingAcrossTheSea) {
    // Provinces 3 and 4 are the house's own, and province 3 borders 4 and 5 by land.
    World();
    siji_kouho.owned_provinces[0] = 3;
    siji_kouho.owned_provinces[1] = 4;
    siji_kouho.owned_province_count = 2;
    Fixture_Rinkoku(3, 4);
    Fixture_Rinkoku(3, 5);
    // A port of the house in province 3 whose route reaches a castle of province 9.
    Fixture_Province(3, 30, 31);
    // Province 9 is reached only by H's sea route from port 30, and the expected list leaves it
    // out.
    Fixture_Province(9, 90, 91);
    Fixture_Castle(30, 3, H);
    Fixture_Port(30, 5, 0);
    Fixture_SeaAccess(0, H);
    Fixture_SeaRoute(0, {30, 90});
    // The array is not filled beforehand, so the 255 after the n entries can only come from the
    // call.
    std::array<uint8_t, KUNI_LIST_MAX> list;
    const uint8_t n = Gunbi_Rinkoku_List(list);
    // The owned provinces are listed along with their land neighbour 5.
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + n), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(list[n], 255);
    Fixture_Tables_Restore();
}

}  // namespace
