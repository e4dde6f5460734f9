// The command trace: the bytes of each piece, pinned by golden files from one table of cases, the
// pieces that write nothing, and the bad ids and counts that read nothing outside a table.
#include "tracelog/debuglog_meirei.h"

#include <functional>

#include "core/bushog.h"
#include "core/engun_haken.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/sikou_gundan.h"
#include "core/sys.h"
#include "debuglog_fixture.h"
#include "support/hook_expect.h"
#include "tracelog/debuglog_kakikomi.h"

namespace {

constexpr int8_t kTakeda = 3;
constexpr int8_t kUesugi = 5;

// Two houses at war, three castles of one province and one of another, a few generals, a group
// without a house and a court title; the command work records hold a finished selection: the
// acting general 7 (1234 at row 1), the plotting general 1234, castle 5 as the first choice,
// castle 20 as the second, castle 12 as the castle choice, general 300 as the target general,
// house 5 as the target choice.
void Meirei_World() {
    sys.year = 1560;
    daimyouk& t = Fixture_House(kTakeda, 7, 5);
    Namae_Set(t.name, "武田");
    t.money = 12345;
    t.keikaku.armaments_budget = 2000;
    t.kokudaka_shown = 57;
    daimyouk& u = Fixture_House(kUesugi, 300, 20);
    Namae_Set(u.name, "上杉");
    Fixture_Kankei(kTakeda, kUesugi, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Province(2, 5, 13);
    Namae_Set(kuni_table[2].name, "甲斐国");
    siro& s5 = Fixture_Castle(5, 2, kTakeda, 7);
    Namae_Set(s5.name, "躑躅ヶ崎");
    s5.kokudaka = 120000;
    s5.harvest_rate = 80;
    s5.public_order = 150;
    s5.town = 300;
    s5.ships[0] = 3;
    s5.ships[1] = 1;
    s5.provisions = 5000;
    s5.level = 3;
    s5.max_level = 5;
    s5.confusion_mark = 7;
    siro& s12 = Fixture_Castle(12, 2, kTakeda, 1234);
    Namae_Set(s12.name, "新府");
    s12.level = 2;
    s12.max_level = 4;
    s12.public_order = 120;
    s12.provisions = 900;
    Fixture_Link(5, 12, 3);
    Fixture_Province(3, 20, 21);
    siro& s20 = Fixture_Castle(20, 3, kUesugi, 300);
    Namae_Set(s20.name, "春日山");
    s20.level = 4;
    s20.public_order = 90;
    s20.provisions = 8000;
    s20.confusion_mark = 2;
    busho& g7 = Fixture_General(7, kTakeda, BUSHOG_NONE, MIBUN_TOUSYU);
    Namae_Set(g7.family_name, "武田");
    Namae_Set(g7.given_name, "信玄");
    g7.soldiers = 2000;
    g7.guns = 100;
    g7.experience = 500;
    g7.politics = 80;
    g7.residence = 5;
    g7.court_title = 10;
    busho& g1234 = Fixture_General(1234, kTakeda);
    Namae_Set(g1234.family_name, "長宗我部");
    Namae_Set(g1234.given_name, "元親");
    g1234.soldiers = 800;
    g1234.guns = 30;
    g1234.experience = 120;
    g1234.politics = 60;
    g1234.residence = SIRO_NONE;
    g1234.serving_castle = 12;
    g1234.stationed = 1;
    g1234.stationed_castle = 5;
    busho& g300 = Fixture_General(300, kUesugi);
    Namae_Set(g300.family_name, "直江");
    Namae_Set(g300.given_name, "兼続");
    g300.loyalty = 70;
    g300.soldiers = 1500;
    busho& g301 = Fixture_General(301, DAIMYOUK_NONE);
    Namae_Set(g301.family_name, "風魔");
    Namae_Set(g301.given_name, "小太郎");
    bushog& grp = Fixture_Group(40, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 302);
    Namae_Set(grp.name, "真田党");
    busho& g302 = Fixture_General(302, DAIMYOUK_NONE, 40);
    Namae_Set(g302.family_name, "真田");
    Namae_Set(g302.given_name, "幸隆");
    Namae_Set(kans_table[10].name, "左京大夫");

    siji_sagyou_rec& w = siji_sagyou;
    w.busyo_list[0] = 7;
    w.busyo_list[1] = 1234;
    w.busyo_kazu = 2;
    w.busyo_list2[0] = 1234;
    w.busyo_kazu2 = 1;
    w.chosen_row = 0;
    w.castle_list[0] = 5;
    w.castle_count = 1;
    w.chosen_castle = 0;
    w.castle_list2[0] = 20;
    w.castle_count2 = 1;
    w.chosen_castle2 = 0;
    w.value_word = 12;
    w.value_word2 = 300;
    w.target_house = kUesugi;
    w.chosen_province = 2;
    w.target2 = 1;
    gamen_work.slider_max = 3000;
    gamen_work.slider_amount = 1000;
}

void W(int kind, int step) {
    DebugLog_Meirei_Write(kTakeda, static_cast<int16_t>(kind), static_cast<int16_t>(step));
}

void Steps(int kind, std::initializer_list<int> steps) {
    for (int s : steps)
        W(kind, s);
}

struct meirei_case {
    const char* name;
    std::function<void()> run;
};

const meirei_case kCases[] = {
    {"turn_header_politics", [] { W(0, 0); }},
    {"turn_header_siege",
     [] {
         sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
         sys.turn = 4;
         W(0, 0);
     }},
    {"honjou",
     [] {
         Steps(1, {0, 1, 2});
     }},
    {"honjou_full_family",
     [] {
         siji_sagyou.chosen_row = 1;
         W(1, 1);
     }},
    {"kaikon_no_castles",
     [] {
         siji_sagyou.castle_count2 = 0;
         W(2, 1);
     }},
    {"kaikon_two_castles",
     [] {
         siji_sagyou.castle_list2[1] = 12;
         siji_sagyou.castle_count2 = 2;
         W(2, 1);
     }},
    {"closings_munabetu_bosyuu",
     [] {
         W(8, 2);
         W(56, 2);
     }},
    {"no_separator_20_22",
     [] {
         W(20, 1);
         W(22, 1);
     }},
    {"yoriki_tyokuzoku",
     [] {
         gamen_work.dialog_phase = 1;
         siji_sagyou.castle_list[0] = 1234;
         W(17, 1);
     }},
    {"yoriki",
     [] {
         siji_sagyou.castle_list[0] = 1234;
         W(17, 1);
     }},
    {"tenpou",
     [] {
         siji_sagyou.castle_list[1] = 12;
         siji_sagyou.castle_count = 2;
         W(13, 1);
     }},
    {"kazou_kansyoku",
     [] {
         siji_sagyou.value_word = 500;
         W(15, 1);
         siji_sagyou.target_house = 10;
         W(16, 1);
         siji_sagyou.chosen_row = 1;  // a general without a title
         W(16, 1);
     }},
    {"katoku_inkyo",
     [] {
         W(21, 1);
         W(19, 2);
     }},
    {"taisyu_mitibusin_kyojou", [] { Steps(11, {1}), Steps(9, {1}), Steps(12, {1}); }},
    {"gaikou_house",
     [] {
         Steps(23, {0, 1, 2});
     }},
    {"gaikou_group",
     [] {
         siji_sagyou.castle_list2[0] = 40;
         Steps(37, {0, 1, 2});
     }},
    {"gaikou_jisya_tyoutei",
     [] {
         Steps(44, {0, 1, 2}), Steps(50, {1}), Steps(52, {0, 1, 2});
     }},
    {"bosyuu",
     [] {
         Steps(56, {0, 1, 2, 4});
     }},
    {"teppou_before_and_after",
     [] {
         W(57, 1);
         daimyouk_table[kTakeda].money -= 5000;
         busho_table[7].guns += 1000;
         busho_table[7].experience += 10;
         siro_table[5].public_order -= 5;
         W(57, 4);
     }},
    {"tyuuryuu_no_route",
     [] {
         siji_sagyou.value_word = 20;
         Steps(61, {1, 4});
     }},
    {"tyuuryuu_kaijo",
     [] {
         siji_sagyou.chosen_row = 1;
         Steps(61, {1});
         Steps(62, {1, 4});
     }},
    {"hakai_relation_outside",
     [] {
         daimyouk_table[kTakeda].kankei[kUesugi].kind = 9;
         Steps(67, {1, 4});
     }},
    {"konran_gensyou",
     [] {
         Steps(68, {1}), Steps(69, {1, 4});
     }},
    {"naiou",
     [] {
         Steps(70, {1, 4});
         Steps(71, {1, 4});
     }},
    {"tyouryaku_without_house",
     [] {
         siji_sagyou.value_word2 = 301;
         Steps(72, {1, 4});
         siji_sagyou.value_word2 = 302;
         Steps(72, {1});
         Steps(73, {1, 4});
     }},
    {"huon_relation_outside",
     [] {
         siji_sagyou.target_house = 2;
         daimyouk_table[kTakeda].kankei[kUesugi].kind = 12;
         Steps(74, {0, 1, 2, 4});
     }},
    {"gunsen_siro",
     [] {
         for (int kind : {58, 59, 60, 63, 64, 65, 66})
             Steps(kind, {1, 4});
     }},
    {"senryaku",
     [] {
         for (int kind = 75; kind <= 78; ++kind)
             Steps(kind, {0, 1, 2});
     }},
    {"gun_slots",
     [] {
         Fixture_GunSlot_Empty();
         Fixture_Gun(kTakeda, 0, 20, 5, {7, 1234});
         Fixture_Gun(kTakeda, 3, 12, SIRO_NONE, {});
         Fixture_Gun(kTakeda, 40, 20, 5, {7});  // past the first 32: not listed by kind 100
         busho_table[7].troop_sources[0] = {5, 1800};
         busho_table[7].troop_sources[1] = {12, 200};
         const busho_troop_source work[6] = {{5, 1500}, {12, 300}, {-1, 0}, {-1, 0}, {20, 40}, {-1, 0}};
         std::copy(std::begin(work), std::end(work), busho_table[7].army_work);
         W(100, 0);
         W(101, 0);
         W(101, 1);  // an empty slot: the money line only
         W(101, 40);
     }},
    {"gundan",
     [] {
         sikou_gundan[0] = {20, 5, {7, 1234}, 2, {}, 4500.4};
         sikou_gundan[2] = {12, -1, {}, 0, {}, 0.0};
         sikou_gundan[3].rally_castle = 5;  // no target: not listed by kind 102
         busho_table[7].army_work[0] = {5, 1500};
         W(102, 0);
         W(103, 0);
         W(104, 2);
     }},
    {"engun",
     [] {
         engun_haken[kTakeda] = {static_cast<uint8_t>(kUesugi), 0, 20, 2, 0, {300, 301, -1, -1, -1, -1}};
         W(105, 0);
     }},
    {"guerrilla", [] {
         for (int kind = 106; kind <= 111; ++kind)
             W(kind, 0);
     }}};

class DebuglogMeireiGolden : public DebugLogTest, public ::testing::WithParamInterface<meirei_case> {};

TEST_P(DebuglogMeireiGolden, PieceBytes) {
    Meirei_World();
    GetParam().run();
    EXPECT_TRUE(Golden_Bytes_Match(Game_File_Bytes(DebugLog_HouseFile_Get(kTakeda)), "tracelog",
                                   std::string("meirei_") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Cases, DebuglogMeireiGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DebuglogMeirei = DebugLogTest;

// The pieces the golden files hold, spelled out where a byte matters.
TEST_F(DebuglogMeirei, TurnHeaderAndItems) {
    Meirei_World();
    W(0, 0);
    W(1, 1);
    siji_sagyou.chosen_row = 1;
    W(1, 1);
    const std::string bytes = Game_File_Bytes(DebugLog_HouseFile_Get(kTakeda));
    // Separator A and the line's end each carry a NUL.
    const std::string header = std::string("//============================\n") + '\0' +
                               "1560年１、２月政治処理を行います。" + '\n' + '\0';
    EXPECT_EQ(bytes.substr(0, header.size()), header);
    EXPECT_NE(bytes.find(std::string("躑躅ヶ崎") + std::string("(5\0\0\0)", 6)), std::string::npos);
    EXPECT_NE(bytes.find("長宗我部元親(1234)"), std::string::npos);
}

// Kinds and steps without a piece, and a reinforcement record of count -1, open the file and
// write nothing: a missing file is created empty, an existing one keeps its bytes.
TEST_F(DebuglogMeirei, NothingWritten) {
    Meirei_World();
    const std::string file = DebugLog_HouseFile_Get(kTakeda);
    engun_haken[kTakeda].count = 255;
    for (int kind : {79, 99, 112, 300, -1, -100}) {
        for (int step = 0; step <= 4; ++step)
            W(kind, step);
    }
    for (int kind : {1, 23, 52, 56, 75})
        W(kind, 3);
    for (int kind : {1, 20, 23, 75, 76})
        W(kind, 4);
    W(105, 0);
    ASSERT_TRUE(Game_File_Exists(file));
    EXPECT_EQ(Game_File_Bytes(file), "");
    W(8, 2);
    const std::string before = Game_File_Bytes(file);
    W(105, 0);
    W(90, 1);
    EXPECT_EQ(Game_File_Bytes(file), before);
}

// A first call creates the file; later calls append behind it.
TEST_F(DebuglogMeirei, AppendsBehindEarlierPieces) {
    Meirei_World();
    W(8, 0);
    const std::string first = Game_File_Bytes(DebugLog_HouseFile_Get(kTakeda));
    W(8, 2);
    const std::string both = Game_File_Bytes(DebugLog_HouseFile_Get(kTakeda));
    EXPECT_EQ(both.substr(0, first.size()), first);
    EXPECT_EQ(both.substr(first.size()), "棟別銭処理実行しました。\n");
}

// Without Dpmf nothing is written and no folder is made; a house that is none, an army slot or
// group outside its table, and a list count above its room write nothing and are reported.
TEST_F(DebuglogMeirei, BadIdsAndMissingFolderWriteNothing) {
    Meirei_World();
    std::filesystem::remove_all(root_ / "Dpmf");
    const std::vector<std::string> before = Folder_Listing(temp_.path());
    Steps(1, {0, 1, 2});
    W(0, 0);
    EXPECT_EQ(Folder_Listing(temp_.path()), before);

    std::filesystem::create_directories(root_ / "Dpmf");
    Expect_Hook("DebugLog_Meirei_Write", 7);
    DebugLog_Meirei_Write(102, 0, 0);
    DebugLog_Meirei_Write(-5, 8, 2);
    W(101, 65);
    W(103, 7);
    siji_sagyou.castle_count2 = 601;
    W(2, 1);
    siji_sagyou.castle_count2 = 1;
    siji_sagyou.busyo_kazu = 3001;
    W(17, 1);
    gun_slot_table[kTakeda].slot[0].state = 1;
    gun_slot_table[kTakeda].slot[0].member_count = 13;
    W(100, 0);
    EXPECT_EQ(Game_File_Bytes(DebugLog_HouseFile_Get(kTakeda)), "");
}

// A house name holding "/" or "\" names a file in Dpmf, never another folder; a trail byte 0x5C
// stays part of its character.
TEST_F(DebuglogMeirei, HouseNameNeverNamesAFolder) {
    Meirei_World();
    Namae_Set(daimyouk_table[kTakeda].name, "a/b\\c");
    EXPECT_EQ(DebugLog_HouseFile_Get(kTakeda), "Dpmf\\a_b_c.TXT");
    W(8, 2);
    EXPECT_TRUE(std::filesystem::exists(root_ / "Dpmf" / "a_b_c.TXT"));
    Namae_Set(daimyouk_table[kTakeda].name, "表示");  // 表 is 0x95 0x5C
    EXPECT_EQ(DebugLog_HouseFile_Get(kTakeda), std::string("Dpmf\\表示.TXT"));
}

}  // namespace
