// The planning, hegemon, check and house-information traces: their blocks pinned by golden files
// from one table of cases per writer, the open-only mode, the dated headers and the listed house.
#include "tracelog/debuglog_sikou.h"

#include <functional>

#include "core/bushog.h"
#include "core/kuni.h"
#include "core/sys.h"
#include "debuglog_fixture.h"
#include "support/hook_expect.h"
#include "tracelog/debuglog_daimyouk.h"
#include "tracelog/debuglog_haou.h"
#include "tracelog/debuglog_tables.h"

namespace {

constexpr int8_t kTakeda = 3;
constexpr int8_t kUesugi = 5;

busho& General(int16_t id, int8_t house, const char* family, const char* given, int8_t role) {
    busho& b = Fixture_General(id, house);
    Namae_Set(b.family_name, family);
    Namae_Set(b.given_name, given);
    b.sikou_busyo_kubun = role;
    return b;
}

// House 3 planned: three provinces ranked by importance, two target provinces, a target house,
// seven target slots of every kind, and generals of every role (one of them through a group of
// the house, one of role 5, one dead, one of another house).
void Sikou_World() {
    sys.year = 1582;
    sys.turn = 5;
    sys.stage = 1;
    daimyouk& t = Fixture_House(kTakeda, 7, 5);
    Namae_Set(t.name, "武田");
    t.kokudaka_shown = 57;
    daimyouk& u = Fixture_House(kUesugi, 300, 20);
    Namae_Set(u.name, "上杉");
    daimyouk_keikaku& k = t.keikaku;
    k.enclosed = 1;
    k.military_plan = 0;
    for (keikaku_kuni_hyouka& h : k.importance)
        h.rank = 255;
    for (keikaku_kuni_hyouka& h : k.target_provinces)
        h.rank = 255;
    k.importance[10].rank = 0;
    k.importance[4].rank = 1;
    k.importance[30].rank = 2;
    k.target_provinces[7] = {0, {}, 900};
    k.target_provinces[2] = {1, {}, 500};
    Namae_Set(kuni_table[7].name, "信濃国");
    Namae_Set(kuni_table[2].name, "甲斐国");
    k.target_house = kUesugi;
    const int16_t targets[7] = {20, 999, 12, -1, -1, 999, -1};
    const int16_t rallies[7] = {5, -1, -1, -1, 5, 5, -1};
    std::copy(std::begin(targets), std::end(targets), k.target_castles);
    std::copy(std::begin(rallies), std::end(rallies), k.rally_castles);
    General(7, kTakeda, "武田", "信玄", 1).loyalty = 100;
    General(1234, kTakeda, "長宗我部", "四郎兵衛", 0).stipend = 1200;
    General(40, kTakeda, "山県", "昌景", 3).experience = 800;
    General(41, kTakeda, "馬場", "信春", 5);
    General(42, kTakeda, "内藤", "昌豊", 2).dead = 1;
    General(43, kTakeda, "真田", "昌幸", 4);
    Fixture_Group(60, BUSHOG_LORD, kTakeda, 301);
    General(301, DAIMYOUK_NONE, "穴山", "信君", 2).group = 60;
    General(300, kUesugi, "直江", "兼続", 1);
}

struct sikou_case {
    const char* name;
    std::function<void()> run;
};

const sikou_case kSikouCases[] = {
    {"block", [] { DebugLog_SeijimaeSikou_Write(kTakeda, 0); }},
    {"block_without_target_house",
     [] {
         daimyouk_table[kTakeda].keikaku.target_house = KEIKAKU_HOUSE_NONE;
         daimyouk_table[kTakeda].keikaku.military_plan = 1;
         DebugLog_SeijimaeSikou_Write(kTakeda, 2);
     }},
};

class DebuglogSikouGolden : public DebugLogTest, public ::testing::WithParamInterface<sikou_case> {};

TEST_P(DebuglogSikouGolden, BlockBytes) {
    Sikou_World();
    GetParam().run();
    EXPECT_TRUE(Golden_Bytes_Match(Game_File_Bytes(debuglog_sikou_file), "tracelog",
                                   std::string("sikou_") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Cases, DebuglogSikouGolden, ::testing::ValuesIn(kSikouCases),
                         [](const auto& info) { return std::string(info.param.name); });

const sikou_case kDaimyoukCases[] = {
    {"player", [] { DebugLog_DaimyoukJouhou_Write(); }},
    // The all-computer mode lists the house that was the player's, not the player's house now.
    {"auto_mode",
     [] {
         auto_mode_flag = 1;
         auto_mode_house = kUesugi;
         DebugLog_DaimyoukJouhou_Write();
     }},
    {"other_state",
     [] {
         sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
         DebugLog_DaimyoukJouhou_Write();
     }},
};

class DebuglogDaimyoukGolden : public DebugLogTest, public ::testing::WithParamInterface<sikou_case> {};

TEST_P(DebuglogDaimyoukGolden, BlockBytes) {
    Sikou_World();
    GetParam().run();
    EXPECT_TRUE(Golden_Bytes_Match(Game_File_Bytes(debuglog_daimyouk_file), "tracelog",
                                   std::string("daimyouk_") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Cases, DebuglogDaimyoukGolden, ::testing::ValuesIn(kDaimyoukCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DebuglogSikou = DebugLogTest;

TEST_F(DebuglogSikou, RankListsAndMembership) {
    Sikou_World();
    uint8_t five[DEBUGLOG_JUUYOU_MAX];
    DebugLog_SyokokuJuuyou_List(kTakeda, five);
    EXPECT_EQ(std::vector<int>(five, five + 5), (std::vector<int>{10, 4, 30, 255, 255}));
    uint8_t all[DEBUGLOG_HYOUTEKI_MAX];
    DebugLog_HyoutekiKuni_List(kTakeda, all);
    EXPECT_EQ(all[0], 7);
    EXPECT_EQ(all[1], 2);
    EXPECT_EQ(all[2], 255);
    EXPECT_EQ(DebugLog_BusyoSyozoku_Check(kTakeda, 301), 1);
    EXPECT_EQ(DebugLog_BusyoSyozoku_Check(kUesugi, 301), 0);
    int16_t list[DEBUGLOG_BUSYO_MAX];
    EXPECT_EQ(DebugLog_KatudouBusyo_List(kTakeda, list), 6);
    EXPECT_EQ(std::vector<int16_t>(list, list + 7), (std::vector<int16_t>{7, 40, 41, 43, 301, 1234, -1}));
}

// Mode 1 opens the file and writes nothing: an existing file keeps its bytes, a missing one is
// made empty.
TEST_F(DebuglogSikou, OpenOnlyMode) {
    Sikou_World();
    EXPECT_EQ(DebugLog_SeijimaeSikou_Write(kTakeda, 1), 1);
    ASSERT_TRUE(Game_File_Exists(debuglog_sikou_file));
    EXPECT_EQ(Game_File_Bytes(debuglog_sikou_file), "");
    DebugLog_SeijimaeSikou_Write(kTakeda, 0);
    const std::string block = Game_File_Bytes(debuglog_sikou_file);
    EXPECT_EQ(DebugLog_SeijimaeSikou_Write(kTakeda, 1), 1);
    EXPECT_EQ(Game_File_Bytes(debuglog_sikou_file), block);
    DebugLog_SeijimaeSikou_Write(kTakeda, 0);
    EXPECT_EQ(Game_File_Bytes(debuglog_sikou_file), block + block);
}

// Mode 0 writes the 47-byte dated header; any other mode the text up to its NUL, at most 256
// bytes cut at a character boundary. The check trace goes to dksth.
TEST_F(DebuglogSikou, HegemonAndCheckTraces) {
    Sikou_World();
    EXPECT_EQ(DebugLog_Haou_Write(0, "ignored"), 1);
    const std::string header = Game_File_Bytes(debuglog_haou_file);
    ASSERT_EQ(header.size(), 47u);
    EXPECT_EQ(header, std::string("==============================\n") + '\0' + "1582年11、12月\n");
    DebugLog_Haou_Write(3, "上杉家と同盟\n");
    EXPECT_EQ(Game_File_Bytes(debuglog_haou_file), header + "上杉家と同盟\n");
    std::string long_text = "a";
    for (int i = 0; i < 200; ++i)
        long_text += "漢";
    DebugLog_Check_Write(1, long_text.c_str());
    EXPECT_EQ(Game_File_Bytes(debuglog_check_file), long_text.substr(0, 255));
    EXPECT_EQ(Game_File_Bytes(debuglog_haou_file), header + "上杉家と同盟\n");
}

TEST_F(DebuglogSikou, HouseThatIsNoneWritesNothing) {
    Sikou_World();
    Expect_Hook("DebugLog_SeijimaeSikou_Write", 1);
    Expect_Hook("DebugLog_DaimyoukJouhou_Write", 1);
    EXPECT_EQ(DebugLog_SeijimaeSikou_Write(102, 0), 0);
    sys_joutai.player_house = -1;
    EXPECT_EQ(DebugLog_DaimyoukJouhou_Write(), 0);
    EXPECT_FALSE(Game_File_Exists(debuglog_sikou_file));
    EXPECT_FALSE(Game_File_Exists(debuglog_daimyouk_file));
}

}  // namespace
