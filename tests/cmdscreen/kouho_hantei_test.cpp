// The candidate predicates and the province lists of the plots and of stationing.
#include "cmdscreen_rules/kouho_hantei.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "cmdscreen/gunbi_world.h"
#include "cmdscreen_rules/bouryaku_kuni.h"
#include "commands/gunbi_bangou.h"
#include "core/siro_mark.h"

namespace {

// Adds nothing to the fixture world.
class KouhoHantei : public GunbiWorld {};

// Each case has a label, a lambda that changes the fresh world and returns the value under test,
// and the value it must return.
struct HanteiCase {
    const char* name;
    std::function<int()> value;
    int expected;
};

std::vector<int> Kuni_List(uint8_t (*make)(int8_t, kuni_span), int8_t p) {
    // Every cell starts at 255 so that cells the builder does not write stay visible. Only the
    // first n entries are returned.
    std::array<uint8_t, KUNI_LIST_MAX> list;
    list.fill(255);
    const uint8_t n = make(p, list);
    return std::vector<int>(list.begin(), list.begin() + n);
}

// Castles 10, 11 and 12 of H in province 3; 10 and 11 are joined only through 12.
void Chain(uint8_t first, uint8_t second) {
    // Castles 10 and 11 reach each other only through castle 12, so the walk costs first + second.
    // The cases below expect a walk of 40 + 35 = 75 to reach and a walk of 40 + 36 = 76 not to.
    Fixture_Province(3, 10, 13);
    for (int16_t c = 10; c < 13; ++c)
        Fixture_Castle(c, 3, 1);
    Fixture_Link(10, 12, first);
    Fixture_Link(12, 11, second);
}

TEST_F(KouhoHantei, EachPredicateOnItsEdges) {
    const HanteiCase cases[] = {
        {"provisions band of a castle nobody stands in", [] { return Siro_HyourouRank_Get(7); }, 2},
        {"provisions for 9 % of the soldiers",
         [] {
             // With 1,000 soldiers, provisions of 90 give band 0, 190 give band 1 and 200 give
             // band 2.
             siro_table[7].garrison = 1000;
             siro_table[7].provisions = 90;
             return Siro_HyourouRank_Get(7);
         },
         0},
        {"19 %",
         [] {
             siro_table[7].garrison = 1000;
             siro_table[7].provisions = 190;
             return Siro_HyourouRank_Get(7);
         },
         1},
        {"20 %",
         [] {
             siro_table[7].garrison = 1000;
             siro_table[7].provisions = 200;
             return Siro_HyourouRank_Get(7);
         },
         2},
        {"the generals in the castle count",
         [] {
             siro_table[5].provisions = 99;  // general 11's 500 soldiers and a garrison of 500
             siro_table[5].garrison = 500;
             return Siro_HyourouRank_Get(5);
         },
         0},
        {"stores a thousand times the soldiers",
         [] {
             siro_table[7].garrison = 100;
             siro_table[7].provisions = 100000;
             return Siro_HyourouRank_Get(7);
         },
         2},
        {"reach without a link over walks of 75",
         [] {
             Chain(40, 35);
             return Gunbi_SiroKyori2_Check(1, 0, 10, 11);
         },
         1},
        {"reach without a link over walks of 76",
         [] {
             Chain(40, 36);
             return Gunbi_SiroKyori2_Check(1, 0, 10, 11);
         },
         0},
        {"works of 1 stage at levels 10/20, politics 100, money 1,200",
         [] {
             // Levels 10 and 20 with politics 100 need money of 1,200. A purse of 1,200 passes and
             // a purse of 1,199 fails.
             siro_table[0].level = 10;
             siro_table[0].max_level = 20;
             busho_table[1].politics = 100;
             Fixture_Purse(1, 10, 1200);
             return Gunbi_SiroKouji_Check(GUNBI_HUSIN, 1, 0, 1);
         },
         1},
        {"the same with 1,199",
         [] {
             siro_table[0].level = 10;
             siro_table[0].max_level = 20;
             busho_table[1].politics = 100;
             Fixture_Purse(1, 10, 1199);
             return Gunbi_SiroKouji_Check(GUNBI_HUSIN, 1, 0, 1);
         },
         0},
        {"works test of another number with no money",
         [] {
             // 兵糧 (provisions) passes the works test even with a purse of 0.
             Fixture_Purse(1, 10, 0);
             return Gunbi_SiroKouji_Check(GUNBI_HYOUROU, 3, 0, 1);
         },
         1},
        {"城の破壊 by road", [] { return Kuni_RikuBouryakuSiro_Check(1, GUNBI_SIRO_HAKAI); }, 1},
        {"城の破壊 of level-1 castles",
         [] {
             // Level-1 castles rule out 城の破壊 (castle destruction) but still allow 兵糧の減少
             // (provisions reduction).
             siro_table[5].level = siro_table[6].level = 1;
             return Kuni_RikuBouryakuSiro_Check(1, GUNBI_SIRO_HAKAI);
         },
         0},
        {"兵糧の減少 of level-1 castles",
         [] {
             siro_table[5].level = siro_table[6].level = 1;
             return Kuni_RikuBouryakuSiro_Check(1, GUNBI_HYOUROU_GENSYOU);
         },
         1},
        {"城の混乱 of castles without provisions",
         [] {
             siro_table[5].provisions = siro_table[6].provisions = 0;
             return Kuni_RikuBouryakuSiro_Check(1, GUNBI_SIRO_KONRAN);
         },
         0},
        {"another number by road", [] { return Kuni_RikuBouryakuSiro_Check(1, GUNBI_HUON); }, 0},
        {"城の破壊 by sea", [] { return Kuni_KaijouBouryakuSiro_Check(2, GUNBI_SIRO_HAKAI); }, 1},
        {"城の破壊 by sea of a level-1 castle",
         [] {
             siro_table[8].level = 1;
             return Kuni_KaijouBouryakuSiro_Check(2, GUNBI_SIRO_HAKAI);
         },
         0},
        {"城の混乱 by sea without provisions",
         [] {
             siro_table[8].provisions = 0;
             return Kuni_KaijouBouryakuSiro_Check(2, GUNBI_SIRO_KONRAN);
         },
         0},
        {"another number by sea", [] { return Kuni_KaijouBouryakuSiro_Check(2, GUNBI_SIRO_HAKAI + 10); }, 0},
        {"a plotted castle is out of a plot's road reach",
         [] {
             // Marking both road targets as plotted leaves province 1 with no castle within a
             // plot's reach.
             siro_table[5].plot_done = siro_table[6].plot_done = 1;
             return Kuni_RikuRinsetuSiro_Check(1);
         },
         0},
        {"a castle by sea is within reach while the sea is open", [] { return Siro_BouryakuHani_Check(8); },
         1},
        {"and out of it when closed",
         [] {
             // Closing sea 0 to H takes castle 8 out of plot range.
             Fixture_SeaAccess(0, 1, false);
             return Siro_BouryakuHani_Check(8);
         },
         0},
        {"a castle neither by road nor by sea", [] { return Siro_BouryakuHani_Check(7); }, 0},
        {"a member of an ordinary group is no betrayal target",
         [] {
             // Group kind decides the result: a member of an ordinary group is no betrayal target,
             // while a member of a local clan is.
             Fixture_Group(21, BUSHOG_INSIDE, 2, 9);
             Fixture_Member(21, 11);
             return Busyo_NaiouTaisyou_Check(2, 21, 11);
         },
         0},
        {"a member of a local clan is",
         [] {
             Fixture_Group(21, BUSHOG_GOUZOKU, -1, 9);
             Fixture_Member(21, 11);
             return Busyo_NaiouTaisyou_Check(2, 21, 11);
         },
         1},
        {"nor an heir",
         [] {
             Fixture_Heir(2, 11);
             return Busyo_NaiouTaisyou_Check(2, -1, 11);
         },
         0},
        {"nor a general of a fixed class",
         [] {
             busho_table[11].fixed_class = 2;
             return Busyo_NaiouTaisyou_Check(2, -1, 11);
         },
         0},
        {"a commander of another house may be subverted",
         [] { return Busyo_TyouryakuTaisyou_Check(0, 2, -1, 11); }, 1},
        {"but not one of the acting house", [] { return Busyo_TyouryakuTaisyou_Check(0, 1, -1, 11); }, 0},
        {"a lord-group leader next to the house", [] { return Busyo_TyouryakuTaisyou_Check(1, 1, 20, 12); },
         1},
        {"a group member who leads nothing",
         [] {
             Fixture_Member(20, 11);
             return Busyo_TyouryakuTaisyou_Check(1, 1, 20, 11);
         },
         0},
        {"a general named by betrayal work", [] { return Busyo_NaiouKirokuNasi_Check(1, 10); }, 0},
        {"one not named", [] { return Busyo_NaiouKirokuNasi_Check(1, 11); }, 1},
        {"castles of others in province 0", [] { return Kuni_TakeSiro_Check(0); }, 1},
        {"the player's castles only",
         [] {
             // With castle 4 handed to H, province 0 holds only the player's castles.
             siro_table[4].house = 1;
             return Kuni_PlayerIgaiSiro_Check(0);
         },
         0},
        {"no castle of the acting house in province 1", [] { return Kuni_JikeSiro_Check(1); }, 0},
        {"a lord of outside vassals",
         [] {
             Fixture_Group(21, BUSHOG_TOZAMA, 1, 4);
             siro_table[3].lord = 4;
             return Siro_JousyuTozamaIgai_Check(1, 3);
         },
         0},
        {"the same lord is no local clan's",
         [] {
             Fixture_Group(21, BUSHOG_TOZAMA, 1, 4);
             siro_table[3].lord = 4;
             return Siro_JousyuKokujinIgai_Check(1, 3);
         },
         1},
        {"no castle at all", [] { return Siro_JousyuTozamaIgai_Check(1, -1); }, 1},
        {"province 2 has a port in castle 1's sea", [] { return Kuni_KaijouRenraku_Check(2, 1); }, 1},
        {"province 1 has none", [] { return Kuni_KaijouRenraku_Check(1, 1); }, 0},
        {"castle 6 borders a castle of H", [] { return Siro_RinsetuIe_Check(1, 6); }, 1},
        {"castle 7 none", [] { return Siro_RinsetuIe_Check(1, 7); }, 0},
        {"a plotter of 130", [] { return Gunbi_BouryakuBusyo_Exists(130); }, 1},
        {"none of 131", [] { return Gunbi_BouryakuBusyo_Exists(131); }, 0},
        {"castle 2 may receive a stationed general", [] { return Siro_TyuuryuuSaki_Check(2); }, 1},
        {"province 0 may", [] { return Kuni_TyuuryuuSaki_Check(0); }, 1},
        {"not while it is closed",
         [] {
             Fixture_Disaster(0);
             return Kuni_TyuuryuuSaki_Check(0);
         },
         0},
        {"castle 2 is within reach of a general elsewhere", [] { return Siro_TyuuryuuHani_Check(2); }, 1},
        {"province 0 sends to station castle 2",
         [] {
             // Castle 2 is set as the stationing destination. The sum packs the two checks as ones
             // and tens, so 11 means both pass.
             siji_sagyou.value_word = 2;
             return Kuni_TyuuryuuMoto_Check(0) + 10 * Kuni_TyuuryuuMotoBusyo_Check(0);
         },
         11},
        {"and as a destination of its own", [] { return Kuni_TyuuryuuMotoKuni_Check(0); }, 1},
        {"a castle of the player's whose mark says nobody's",
         [] {
             // A relation mark of 4 on the player's own castle 0 still gives 0.
             siro_mark[0].relation = 4;
             return Siro_Mujin_Check(0);
         },
         0},
        {"a castle with a general of its owner", [] { return Siro_Mujin_Check(5); }, 0},
        {"a castle with nobody of its owner", [] { return Siro_Mujin_Check(7); }, 1},
    };
    // SetUp runs again for each case, on top of the fixture's own SetUp, so each case starts from
    // a freshly built world with value_word at -1. Each case's TearDown puts the tables back
    // before the next SetUp.
    for (const HanteiCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        siji_sagyou.value_word = -1;
        EXPECT_EQ(c.value(), c.expected);
        TearDown();
    }
}

TEST_F(KouhoHantei, TheStationTestsPutBackTheValueWordTheyBorrow) {
    // Both stationing checks must put value_word back to 77 after using it.
    siji_sagyou.value_word = 77;
    EXPECT_EQ(Siro_TyuuryuuSaki_Check(2), 1);
    EXPECT_EQ(Siro_TyuuryuuMotoKuni_Check(2), 1);
    EXPECT_EQ(siji_sagyou.value_word, 77);
}

TEST_F(KouhoHantei, ReachOfABetrayalExecutorByLandAndBySea) {
    // Castle 1's route reaches two castles of province 2: it is appended once.
    Fixture_SeaRoute(0, {1, 8, 9});
    EXPECT_EQ(Kuni_List(Gunbi_BouryakuKuni_List, 0), (std::vector<int>{0, 1, 2}));
    Fixture_SeaAccess(0, H, false);
    EXPECT_EQ(Kuni_List(Gunbi_BouryakuKuni_List, 0), (std::vector<int>{0, 1}));
    kuni_table[1].unrest = 1;
    EXPECT_EQ(Kuni_List(Gunbi_BouryakuKuni_List, 0), (std::vector<int>{0}));
    Fixture_Purse(H, 10, 0);
    EXPECT_EQ(Kuni_List(Gunbi_BouryakuKuni_List, 0), (std::vector<int>{}));
}

TEST_F(KouhoHantei, UnrestExecutorsStandInTheTargetOrNextToIt) {
    // The plotter stands in province 0.
    EXPECT_EQ(Kuni_List(Gunbi_HuonJikkouKuni_List, 0), (std::vector<int>{0}));
    EXPECT_EQ(Kuni_List(Gunbi_HuonJikkouKuni_List, 1), (std::vector<int>{0}));
    // Across the sea: an own sea-route port in his province and a port of the target in an open sea.
    Fixture_SeaAccess(0, H, false);
    EXPECT_EQ(Kuni_List(Gunbi_HuonJikkouKuni_List, 2), (std::vector<int>{}));
    Fixture_SeaAccess(0, H);
    EXPECT_EQ(Kuni_List(Gunbi_HuonJikkouKuni_List, 2), (std::vector<int>{0}));
    kuni_table[0].unrest = 1;
    EXPECT_EQ(Kuni_List(Gunbi_HuonJikkouKuni_List, 1), (std::vector<int>{}));
}

TEST_F(KouhoHantei, TheUnrestTargetsAreWherePlottersStand) {
    // With three provinces, only province 0 has a plotter. It stays first, the next cell becomes
    // 255 and the count is 1. The list {1, 2} keeps nothing.
    std::array<uint8_t, KUNI_LIST_MAX> list{0, 1, 2};
    EXPECT_EQ(Gunbi_HuonTaisyou_Filter(3, list), 1);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], 255);
    list = {1, 2};
    EXPECT_EQ(Gunbi_HuonTaisyou_Filter(2, list), 0);
}

TEST_F(KouhoHantei, CastlePlotProvincesOfTargetsAndOfExecutors) {
    // With a bar of 100 and no target castle, provinces 0, 1 and 2 are listed. A bar of 131 lists
    // none, because the best plotter has 130.
    EXPECT_EQ(Gunbi_SiroBouryakuKuni_List(0, 100, -1), 3);
    EXPECT_EQ(std::vector<int>(siji_sagyou.province_list, siji_sagyou.province_list + 3),
              (std::vector<int>{0, 1, 2}));
    // The executors for target castle 5 of province 1: province 0 borders it and holds the plotter.
    Command(GUNBI_SIRO_HAKAI);
    EXPECT_EQ(Gunbi_SiroBouryakuKuni_List(1, 100, 5), 1);
    EXPECT_EQ(siji_sagyou.province_list[0], 0);
    EXPECT_EQ(Gunbi_SiroBouryakuKuni_List(0, 131, -1), 0);
}

TEST_F(KouhoHantei, SeaProvinceLists) {
    std::array<uint8_t, KUNI_LIST_MAX> list;
    // Sea 0 links province 0 to province 2 but not to province 1. A second route over sea 1, from
    // port 8 to port 1, adds province 2 to the sea provinces.
    EXPECT_EQ(Gunbi_KaijouRinkoku_List(0, 2, list), 1);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(Gunbi_KaijouRinkoku_List(0, 1, list), 0);
    EXPECT_EQ(Gunbi_KaijouKuni_List(0, list), 1);
    EXPECT_EQ(list[0], 0);
    Fixture_SeaRoute(1, {8, 1});
    EXPECT_EQ(Gunbi_KaijouKuni_List(0, list), 2);
    EXPECT_EQ(list[1], 2);
}

TEST_F(KouhoHantei, StationProvincesStopAtTheListsEnd) {
    // Seventy generals of H at castle 0, next to castle 4 of O... and to castles of H: each writes
    // its province, repeats kept, until the list's 66 cells are full.
    for (int16_t g = 100; g < 170; ++g)
        General(g, H, 0);
    Siji_Kouho_Make(H);
    siji_sagyou.province_count = 3;
    EXPECT_EQ(Gunbi_TyuuryuuKuni_List(), 66);
    EXPECT_EQ(siji_sagyou.province_list[65], 0);
    EXPECT_EQ(siji_sagyou.province_count, 3);
}

}  // namespace
