// The information lists: who each builder lists and in which order, the preparation of a chosen
// row, the column pickers, the standing class and the name codes, and every sort against the
// ranking it stands for over random lists.
#include "cmdscreen/itiran.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/gunji_gamen_joutai.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"

namespace {

// The player's house in every Sekai world.
constexpr int8_t kPlayer = 1;

std::vector<int16_t> List() {
    // Every builder and sort writes the same busyo_list and busyo_kazu, so this one reader serves
    // them all.
    return std::vector<int16_t>(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu);
}

void List_Set(const std::vector<int16_t>& ids) {
    // Only the ids and the count are written; marks, busyo_top and chosen_row are left as they
    // are.
    std::copy(ids.begin(), ids.end(), siji_sagyou.busyo_list);
    siji_sagyou.busyo_kazu = static_cast<int16_t>(ids.size());
}

// Three provinces in a row (0 - 1 - 2); castles 0 and 1 in 0, 2 in 1, 3 in 2; the player holds
// castle 0.
void Sekai() {
    Fixture_World_Reset();
    // The sorts flip these bytes on each call, so clearing them makes each test's first sort go
    // its first direction.
    std::fill(std::begin(itiran_sort_muki), std::end(itiran_sort_muki), uint8_t{0});
    Fixture_Province(0, 0, 2);
    Fixture_Province(1, 2, 3);
    Fixture_Province(2, 3, 4);
    // Provinces 0 and 2 are not neighbours; only 0-1 and 1-2 are.
    Fixture_Rinkoku(0, 1);
    Fixture_Rinkoku(1, 2);
    Fixture_House(kPlayer, 10, 0);
    Fixture_Castle(0, 0, kPlayer, 10);
    // General 10 is the player house's head.
    Fixture_General(10, kPlayer, BUSHOG_NONE, MIBUN_TOUSYU);
    sys_joutai.player_house = kPlayer;
}

TEST(ItiranMake, TheHouseListHoldsTheHousesInPlayWithACastleByKokudaka) {
    Sekai();
    Fixture_House(2, -1, 2);
    Fixture_Castle(2, 1, 2);
    Fixture_House(3, -1, 3);
    Fixture_Castle(3, 2, 3);
    Fixture_House(4, -1, -1);  // no castle
    Fixture_House(5, -1, 1);
    Fixture_Castle(1, 0, 5);
    // House 5 holds castle 1 but is extinct, so it is left out.
    daimyouk_table[5].extinct = 1;
    Fixture_House(6, -1, -1);
    daimyouk_table[kPlayer].kokudaka_shown = 30;
    daimyouk_table[2].kokudaka_shown = 50;
    daimyouk_table[3].kokudaka_shown = 30;
    daimyouk_table[3].fall_count = 2;  // lying ruined: not listed either
    // The mark is set so the test can see the builder clear it.
    siji_sagyou.gyou_sentaku[0] = 1;
    Itiran_Daimyouk_Make();
    // By shown kokudaka, highest first: house 2 (50) before house 1 (30). Houses 4 and 6 have no
    // castle, 5 is extinct and 3 is ruined.
    EXPECT_EQ(List(), (std::vector<int16_t>{2, kPlayer}));
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
    EXPECT_EQ(siji_sagyou.chosen_row, 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    daimyouk_table[3].fall_count = 0;
    Itiran_Daimyouk_Make();
    // Equal kokudaka go by house id; the first click on the column then gives the smallest first.
    EXPECT_EQ(List(), (std::vector<int16_t>{2, kPlayer, 3}));
    // Code 1 is the kokudaka column; ascending with ties by id gives 1 (30), 3 (30), 2 (50).
    Itiran_Daimyou_Sort(1);
    EXPECT_EQ(List(), (std::vector<int16_t>{kPlayer, 3, 2}));
}

TEST(ItiranMake, TheGroupListHoldsTheOutsideGroupsOfTheAreaAndWritesItsKeptValues) {
    Sekai();
    // Castles 1 to 3 are given no house, so only the groups' main castles place them.
    Fixture_Castle(1, 0, -1);
    Fixture_Castle(2, 1, -1);
    Fixture_Castle(3, 2, -1);
    Fixture_General(20, -1);
    Fixture_General(21, -1);
    Fixture_General(22, -1);
    Fixture_General(23, -1);
    // Here the group's money field holds the kokudaka the list shows.
    auto group = [](int16_t id, uint8_t state, int16_t leader, int16_t castle, int32_t kokudaka) {
        bushog& g = Fixture_Group(id, state, -1, leader);
        g.main_castle = castle;
        g.money = kokudaka;
        return id;
    };
    group(5, BUSHOG_GOUZOKU, 20, 2, 0);   // province 1, a neighbour: kokudaka 0 shows as 1
    group(6, BUSHOG_TOZAMA, 21, 1, 3);    // province 0
    group(7, BUSHOG_GOUZOKU, -1, 1, 9);   // leaderless: state 5, left out
    group(8, BUSHOG_LORD, 22, 1, 9);      // a house's own: never listed
    group(9, BUSHOG_GOUZOKU, 23, 3, 9);   // province 2, beyond the neighbours
    group(3, BUSHOG_GOUZOKU, 23, -1, 9);  // no main castle
    group(4, BUSHOG_TOZAMA, 22, 2, 1);    // kokudaka 1 ties with group 5's 1, by id
    Itiran_Bushog_Make();
    // The area is the player's province 0 and its neighbour 1; province 2 is beyond it.
    EXPECT_EQ(std::vector<int8_t>(siji_sagyou.province_list,
                                  siji_sagyou.province_list + siji_sagyou.province_count),
              (std::vector<int8_t>{0, 1}));
    // Highest kokudaka first: 6 (3), then 4 and 5, both at 1 once 5's 0 is raised, ordered by id.
    EXPECT_EQ(List(), (std::vector<int16_t>{6, 4, 5}));
    EXPECT_EQ(bushog_table[7].state, ITIRAN_BUSHOG_SYUDOU_NASI);
    // The builder wrote the floor value into group 5's record.
    EXPECT_EQ(bushog_table[5].money, ITIRAN_BUSHOG_KOKUDAKA_SAITEI);
    // The ascending run compares the stored values; the descending run writes no other.
    bushog_table[5].money = 0;
    Itiran_Busyog_Sort(1);
    EXPECT_EQ(List(), (std::vector<int16_t>{5, 4, 6}));
    // Ascending gives 5 (0), 4 (1), 6 (3), and the sort leaves the stored 0 as it is.
    EXPECT_EQ(bushog_table[5].money, 0);
}

TEST(ItiranMake, TheGeneralListHoldsThePlayersLivingGeneralsByStanding) {
    Sekai();
    Fixture_General(11, kPlayer, BUSHOG_NONE, MIBUN_SAMURAI);
    // An absent general is not listed.
    Fixture_General(12, kPlayer, BUSHOG_NONE, MIBUN_KAROU).absent = 1;
    Fixture_Heir(kPlayer, 13);
    Fixture_General(13, kPlayer, BUSHOG_NONE, MIBUN_YOTUGI);
    Fixture_General(14, -1);
    // General 14 has no house but leads an inside group of the player, so he is listed.
    Fixture_Group(3, BUSHOG_INSIDE, kPlayer, 14);
    Fixture_General(15, -1);  // masterless, no group
    Fixture_General(16, 2);
    Itiran_Busyo_Make();
    // The head 10 first, then the heir 13, then 11 and 14 by standing.
    EXPECT_EQ(List(), (std::vector<int16_t>{10, 13, 11, 14}));
    // The builder leaves the direction byte at 1, so the next click on standing reverses the
    // order.
    EXPECT_EQ(itiran_sort_muki[MUKI_BUSYO_MIBUN], 1);
    // The first click on the standing caption reverses the order; 11 and 14 (both free generals)
    // keep theirs.
    Itiran_Busyo_Sort(Itiran_BusyoColumn_Get(620));
    // 11 and 14 share a class and keep their order, so ties are stable.
    EXPECT_EQ(List(), (std::vector<int16_t>{11, 14, 13, 10}));
}

TEST(ItiranMake, AChosenHouseCountsItsCastlesAndGeneralsAndListsItsProvinces) {
    Sekai();
    Fixture_Castle(3, 2, kPlayer);
    Fixture_Castle(1, 0, kPlayer);
    Fixture_General(11, kPlayer);
    Fixture_General(12, kPlayer).dead = 1;
    Jouhou_Daimyouk_Select(kPlayer);
    EXPECT_EQ(siji_sagyou.house_castle_count, 3);
    EXPECT_EQ(siji_sagyou.house_general_count, 2);
    // Castles 0 and 1 lie in province 0 and castle 3 in province 2, giving 0 and 2 once each.
    EXPECT_EQ(std::vector<int8_t>(siji_sagyou.province_list,
                                  siji_sagyou.province_list + siji_sagyou.province_count),
              (std::vector<int8_t>{0, 2}));
    EXPECT_EQ(map_gamen.highlight_count, 2);
    EXPECT_EQ(map_gamen.highlight[1], 2);
    // The slot after the last highlight is set to -1.
    EXPECT_EQ(map_gamen.highlight[2], -1);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_ZENKOKU);
    // A house with castles but no main castle leaves the view without a centred castle.
    daimyouk_table[kPlayer].main_castle = -1;
    map_gamen.centred_castle = 1;
    map_gamen.centring_flag = 1;
    Jouhou_Daimyouk_Select(kPlayer);
    EXPECT_EQ(map_gamen.centred_castle, -1);
    EXPECT_EQ(map_gamen.centring_flag, 0);
    // A general with no castle leaves the highlights as they were.
    Fixture_General(17, kPlayer);
    map_gamen.highlight_count = 5;
    Jouhou_Busyo_Select(17);
    EXPECT_EQ(map_gamen.highlight_count, 5);
    EXPECT_EQ(map_gamen.centred_castle, -1);
}

TEST(ItiranSort, ThePickersGiveTheColumnUnderX) {
    const struct {
        uint8_t (*pick)(int16_t);
        int16_t x;
        uint8_t retu;
    } cases[] = {
        {Itiran_DaimyouColumn_Get, 487, 255}, {Itiran_DaimyouColumn_Get, 488, 0},
        {Itiran_DaimyouColumn_Get, 668, 0},   {Itiran_DaimyouColumn_Get, 669, 1},
        {Itiran_DaimyouColumn_Get, 718, 1},   {Itiran_DaimyouColumn_Get, 719, 3},
        {Itiran_DaimyouColumn_Get, 776, 3},   {Itiran_DaimyouColumn_Get, 777, 255},
        {Itiran_DaimyouColumn_Get, 778, 255}, {Itiran_BusyogColumn_Get, 672, 0},
        {Itiran_BusyogColumn_Get, 673, 1},    {Itiran_BusyogColumn_Get, 726, 1},
        {Itiran_BusyogColumn_Get, 727, 2},    {Itiran_BusyogColumn_Get, 776, 2},
        {Itiran_BusyogColumn_Get, 777, 255},  {Itiran_BusyoColumn_Get, 488, 0},
        {Itiran_BusyoColumn_Get, 600, 0},     {Itiran_BusyoColumn_Get, 601, 3},
        {Itiran_BusyoColumn_Get, 650, 3},     {Itiran_BusyoColumn_Get, 651, 1},
        {Itiran_BusyoColumn_Get, 669, 4},     {Itiran_BusyoColumn_Get, 687, 5},
        {Itiran_BusyoColumn_Get, 705, 6},     {Itiran_BusyoColumn_Get, 723, 7},
        {Itiran_BusyoColumn_Get, 741, 8},     {Itiran_BusyoColumn_Get, 758, 8},
        {Itiran_BusyoColumn_Get, 759, 11},    {Itiran_BusyoColumn_Get, 776, 11},
        {Itiran_BusyoColumn_Get, 777, 255},   {Itiran_BusyoColumn_Get, -5, 255},
    };
    // 255 means no column. The boundaries are inclusive: 488 to 668 gives house column 0 and 669
    // to 718 gives 1.
    for (const auto& c : cases)
        EXPECT_EQ(c.pick(c.x), c.retu) << "x " << c.x;
    // Codes without a sort change nothing.
    Sekai();
    List_Set({3, 1, 2});
    // None of these codes names a sortable column, so the list must stay 3, 1, 2.
    for (uint8_t code : {2, 4, 9, 10, 255})
        Itiran_Daimyou_Sort(code);
    Itiran_Busyog_Sort(3);
    Itiran_Busyo_Sort(9);
    EXPECT_EQ(List(), (std::vector<int16_t>{3, 1, 2}));
}

TEST(ItiranSort, TheStandingClassGoesByTheFirstRuleThatHolds) {
    Sekai();
    Fixture_Province(3, 4, 5);
    Fixture_Castle(4, 3, kPlayer);
    Fixture_Heir(kPlayer, 11);
    Fixture_General(11, kPlayer);
    Fixture_General(12, kPlayer);
    // General 12 governs province 3, so his class is 2.
    kuni_table[3].governor = 12;
    Fixture_General(13, kPlayer).residence = 4;
    Fixture_Group(5, BUSHOG_LORD, kPlayer, 13);
    Fixture_General(14, kPlayer).residence = 4;
    Fixture_Group(6, BUSHOG_TOZAMA, kPlayer, 14);
    Fixture_General(15, kPlayer);
    Fixture_Member(6, 15);
    Fixture_General(16, kPlayer);
    Fixture_General(17, kPlayer);
    // 16 becomes class 5 and 17, attached to him, class 6.
    Fixture_Attach(16, 17);
    Fixture_General(18, kPlayer).dead = 1;
    Fixture_General(19, -1);
    const struct {
        int16_t general;
        uint8_t mibun;
    } cases[] = {{10, 0}, {11, 1}, {12, 2},   {13, 3}, {14, 4},    {15, 4},
                 {16, 5}, {17, 6}, {18, 255}, {19, 5}, {3000, 255}};
    // Id 3000 is out of range; the function must report it once and return 255.
    Expect_Hook("Busyo_ItiranMibun_Get");  // the bad id
    for (const auto& c : cases)
        EXPECT_EQ(Busyo_ItiranMibun_Get(c.general), c.mibun) << "general " << c.general;
}

TEST(ItiranSort, TheNameCodesAreTheJisCodesOfTheCharacters) {
    const struct {
        const char* text;
        uint16_t code;
    } cases[] = {{"あ", 0x2422}, {"亜", 0x3021},  {"ア", 0x2522}, {"漢", 0x3441},
                 {"A", 0},       {"\x81\x3f", 0}, {"\xf0\x40", 0}};
    for (const auto& c : cases) {
        const auto* b = reinterpret_cast<const uint8_t*>(c.text);
        // Single-byte text and byte pairs outside the mapped double-byte ranges give 0.
        EXPECT_EQ(Moji_JisCode_Get(b[0], b[1]), c.code) << c.text;
    }
}

// The ranking a sort stands for, made the long way: each row goes to the place of the rows that
// come before it.
template <typename Key>
std::vector<int16_t> Ranking(const std::vector<int16_t>& ids, Key key, bool descending, bool by_id) {
    // Ties are always broken, so each row gets a distinct rank and fills its own slot.
    std::vector<int16_t> out(ids.size(), -1);
    for (size_t i = 0; i < ids.size(); ++i) {
        size_t rank = 0;
        for (size_t j = 0; j < ids.size(); ++j) {
            if (j == i)
                continue;
            const auto ki = key(ids[i]);
            const auto kj = key(ids[j]);
            // Ties go by smaller id or by earlier input position. For example, ids {5, 3} with
            // equal keys sorted ascending by id: 3 counts as before 5, so 5 gets rank 1 and 3 gets
            // rank 0, giving {3, 5}.
            const bool tie_first = by_id ? ids[j] < ids[i] : j < i;
            const bool before =
                descending ? (ki < kj || (ki == kj && tie_first)) : (kj < ki || (kj == ki && tie_first));
            rank += before ? 1 : 0;
        }
        out[rank] = ids[i];
    }
    return out;
}

std::vector<uint16_t> Codes(const char* field, int bytes) {
    std::vector<uint16_t> out;
    // Each byte pair becomes one code; an odd last byte is dropped.
    for (int i = 0; i + 1 < bytes; i += 2)
        out.push_back(Moji_JisCode_Get(static_cast<uint8_t>(field[i]), static_cast<uint8_t>(field[i + 1])));
    return out;
}

TEST(ItiranSort, EverySortGivesTheRankingOfItsKeyInBothDirections) {
    // A fixed seed makes the random lists the same on every run.
    std::mt19937 random(20240601);
    // The empty and single-byte names give zero codes, so some names tie with each other.
    const char* kNames[] = {"あい", "亜", "あ", "かき", "A", "", "漢字"};
    Sekai();
    std::vector<int16_t> generals;
    for (int16_t g = 100; g < 160; ++g) {
        busho& b = Fixture_General(g, kPlayer, BUSHOG_NONE, static_cast<int8_t>(random() % 5));
        std::strncpy(b.family_name, kNames[random() % 7], BUSHO_NAME_LEN);
        std::strncpy(b.given_name, kNames[random() % 7], BUSHO_NAME_LEN);
        // One birth year in nine is moved 120 years later, so the uint8 age in the key wraps and
        // the sort must compare the wrapped value.
        b.birth_year = static_cast<uint16_t>(FIXTURE_YEAR - random() % 70 + (random() % 9 == 0 ? 120 : 0));
        b.rank = static_cast<uint8_t>(random() % 4);
        // A third of the generals have grade 255, so their valour key falls back to max(valour, 10
        // × rank).
        b.grade_valour = static_cast<uint8_t>(random() % 3 == 0 ? 255 : random() % 6);
        b.valour = static_cast<uint8_t>(random() % 250);
        b.grade_loyalty = static_cast<uint8_t>(random() % 6);
        // Each castle field is -1, 0 or 1, so the castle order meets both -1 and ties.
        b.stationed_castle = static_cast<int16_t>(random() % 3 - 1);
        b.serving_castle = static_cast<int16_t>(random() % 3 - 1);
        b.residence = static_cast<int16_t>(random() % 3 - 1);
        generals.push_back(g);
    }
    for (int h = 2; h < 40; ++h) {
        Fixture_House(static_cast<int8_t>(h), -1, -1);
        std::strncpy(daimyouk_table[h].name, kNames[random() % 7], DAIMYOUK_NAME_LEN);
        // Small ranges of kokudaka and rank make ties common.
        daimyouk_table[h].kokudaka_shown = static_cast<int32_t>(random() % 5);
        daimyouk_table[h].rank = static_cast<uint8_t>(random() % 7);
    }
    using key_fn = std::function<int64_t(int16_t)>;
    using name_fn = std::function<std::vector<uint16_t>(int16_t)>;
    // A column pairs a sort with its ids, its direction byte, the direction of the first call, the
    // tie rule and a numeric key or a name key.
    struct column {
        const char* name;
        void (*sort)();
        std::vector<int16_t> (*ids)();
        itiran_muki_kou muki;
        bool first_descending;
        bool by_id;
        key_fn key;
        name_fn name_key;
    };
    auto houses = [] {
        std::vector<int16_t> ids;
        for (int16_t h = 2; h < 40; ++h)
            ids.push_back(h);
        return ids;
    };
    // The ids source must be a plain function pointer, so a captureless lambda reaches the
    // generals through this static.
    static std::vector<int16_t> kGenerals;
    kGenerals = generals;
    const column columns[] = {
        {"house name", Itiran_DaimyouNamae_Sort, +houses, MUKI_DAIMYOU_NAMAE, false, false, nullptr,
         [](int16_t h) { return Codes(daimyouk_table[h].name, DAIMYOUK_NAME_LEN); }},
        {"house kokudaka", [] { Itiran_DaimyouKokudaka_Sort(0); }, +houses, MUKI_DAIMYOU_KOKUDAKA, true, true,
         [](int16_t h) { return int64_t{daimyouk_table[h].kokudaka_shown}; }, nullptr},
        {"house rank", Itiran_DaimyouRank_Sort, +houses, MUKI_DAIMYOU_RANK, true, false,
         [](int16_t h) { return int64_t{daimyouk_table[h].rank}; }, nullptr},
        {"general name", Itiran_BusyoNamae_Sort, [] { return kGenerals; }, MUKI_BUSYO_NAMAE, false, false,
         nullptr,
         [](int16_t g) {
             std::vector<uint16_t> k = Codes(busho_table[g].family_name, BUSHO_NAME_LEN);
             const std::vector<uint16_t> given = Codes(busho_table[g].given_name, BUSHO_NAME_LEN);
             // Names compare by the family name's codes first, then the given name's.
             k.insert(k.end(), given.begin(), given.end());
             return k;
         }},
        {"age", Itiran_BusyoNenrei_Sort, [] { return kGenerals; }, MUKI_BUSYO_NENREI, false, false,
         [](int16_t g) {
             // The uint8 cast wraps the pushed-forward birth years, as the sort sees them.
             return int64_t{static_cast<uint8_t>(FIXTURE_YEAR - busho_table[g].birth_year + 1)};
         },
         nullptr},
        {"standing", [] { Itiran_BusyoMibun_Sort(255); }, [] { return kGenerals; }, MUKI_BUSYO_MIBUN, false,
         false, [](int16_t g) { return int64_t{static_cast<int8_t>(Busyo_ItiranMibun_Get(g))}; }, nullptr},
        {"valour", Itiran_BusyoBuyuu_Sort, [] { return kGenerals; }, MUKI_BUSYO_BUYUU, true, false,
         [](int16_t g) {
             const busho& b = busho_table[g];
             // Grades 0 to 5 stand for fixed valours, 220 down to 20 in steps of 40.
             const uint8_t v[] = {220, 180, 140, 100, 60, 20};
             return int64_t{b.grade_valour < 6 ? v[b.grade_valour] : std::max<int>(b.valour, 10 * b.rank)};
         },
         nullptr},
        {"level", [] { Itiran_BusyoLv_Sort(0); }, [] { return kGenerals; }, MUKI_BUSYO_LV, true, true,
         [](int16_t g) { return int64_t{busho_table[g].rank}; }, nullptr},
        {"loyalty", Itiran_BusyoTyuusei_Sort, [] { return kGenerals; }, MUKI_BUSYO_TYUUSEI, true, false,
         [](int16_t g) { return g == 10 ? int64_t{-1} : int64_t{busho_table[g].grade_loyalty}; }, nullptr},
    };
    for (const column& c : columns) {
        SCOPED_TRACE(c.name);
        for (int run = 0; run < 2; ++run) {
            std::vector<int16_t> ids = c.ids();
            // Shuffling changes the input order, so ties not broken by id must keep their shuffled
            // positions.
            std::shuffle(ids.begin(), ids.end(), random);
            List_Set(ids);
            // The direction is read from the byte before the call, so the second run checks the
            // direction the first run flipped to.
            const bool descending = itiran_sort_muki[c.muki] == 0 ? c.first_descending : !c.first_descending;
            const std::vector<int16_t> want = c.key ? Ranking(ids, c.key, descending, c.by_id)
                                                    : Ranking(ids, c.name_key, descending, c.by_id);
            c.sort();
            EXPECT_EQ(List(), want) << "run " << run;
        }
    }
    // The castle order: always ascending, the stationed castle first whatever its flag, -1 first.
    List_Set(generals);
    Itiran_BusyoSiro_Sort();
    const auto castle = [](int16_t g) {
        const busho& b = busho_table[g];
        // Stationed castle first, then serving castle, then residence; the sort always runs
        // ascending and ties keep input order.
        return int64_t{b.stationed_castle != -1 ? b.stationed_castle
                       : b.serving_castle != -1 ? b.serving_castle
                                                : b.residence};
    };
    EXPECT_EQ(List(), Ranking(generals, castle, false, false));
}

TEST(ItiranSort, TheMarksMoveWithTheirRowsOnlyInTheSortsThatSaySo) {
    Sekai();
    for (int16_t g = 20; g < 24; ++g)
        Fixture_General(g, kPlayer).rank = static_cast<uint8_t>(g - 19);
    List_Set({20, 21, 22, 23});
    siji_sagyou.gyou_sentaku[0] = 1;
    Itiran_BusyoLv_Sort(-1);
    // The level sort puts general 20 last, and its mark follows it from row 0 to row 3.
    EXPECT_EQ(List(), (std::vector<int16_t>{23, 22, 21, 20}));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[3], 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    Itiran_BusyoNenrei_Sort();
    // The age sort does not move marks, so the mark stays on row 3.
    EXPECT_EQ(siji_sagyou.gyou_sentaku[3], 1);
}

}  // namespace
