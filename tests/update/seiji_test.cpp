// Step 10's own events on small worlds: the era change, the renames of generals and castles with
// the catch-up of overdue rows, the arrival of firearms, and the step's message texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/kaibs.h"
#include "core/kaisr.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/koyomi.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"
#include "update/kousin_steps.h"
#include "update/seiji_step.h"
#include "update_rules/kaimei.h"
#include "update_rules/seiji_hantei.h"

namespace {

constexpr uint32_t kStart = 0x10000000;

class SeijiTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        // The world built here has no picture files: each event picture a step shows is reported.
        Allow_Hook("Event_Gazou_Show");
        plat::headless::set_ms(kStart);
        Fixture_World_Reset(1560);
        for (siro& s : siro_table)
            s.province = KUNI_NONE;
        Kousin_Jiken_Reset(seiji_joutai);
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 1;
        sys_joutai.general_renames = 0;
        sys_joutai.castle_renames = 0;
        sys.one_time_event = 1;  // no rebellion in these tests
        std::memset(kaibs_table, 0, sizeof kaibs_table);
        std::memset(kaisr_table, 0, sizeof kaisr_table);
    }
    void TearDown() override { plat::headless::reset(); }

    static void Name(busho& b, const char* family, const char* given) {
        std::memset(b.family_name, 0, BUSHO_NAME_LEN);
        std::memset(b.given_name, 0, BUSHO_NAME_LEN);
        std::memcpy(b.family_name, family, std::strlen(family));
        std::memcpy(b.given_name, given, std::strlen(given));
    }
    static void Row(int r, uint16_t general, const char* family, const char* given, uint16_t year) {
        kaibs& k = kaibs_table[r];
        k.general = general;
        std::memcpy(k.family_name, family, std::strlen(family));
        std::memcpy(k.given_name, given, std::strlen(given));
        k.year = year;
        sys_joutai.general_renames = static_cast<uint8_t>(std::max<int>(sys_joutai.general_renames, r + 1));
    }
    static std::string Full(int16_t g) {
        const busho& b = busho_table[g];
        return std::string(b.family_name, strnlen(b.family_name, BUSHO_NAME_LEN)) + " " +
               std::string(b.given_name, strnlen(b.given_name, BUSHO_NAME_LEN));
    }
    // Runs the step through; every distinct message in the order shown.
    static std::vector<std::string> Run() {
        std::vector<std::string> texts;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        for (int frame = 0; frame < 3000; ++frame) {
            const uint8_t done = Kousin_Seiji_Main();
            if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes))
                texts.push_back(kousin_mes);
            plat::headless::advance_ms(32);
            if (done == 1)
                return texts;
        }
        ADD_FAILURE() << "the step did not end";
        return texts;
    }
};

// The era changes on the exact start of a later row only; a date passed over changes nothing.
TEST_F(SeijiTest, TheEraChangesOnItsExactDate) {
    struct gengou_case {
        uint8_t nengou;
        uint16_t year;
        uint8_t turn;
        bool changes;
        uint8_t want;
    };
    for (const gengou_case& c : {gengou_case{21, 1555, 5, true, 22}, gengou_case{21, 1555, 4, false, 21},
                                 gengou_case{21, 1556, 5, false, 21}, gengou_case{22, 1558, 1, true, 23}}) {
        sys.nengou = c.nengou;
        sys.nengou_year = 3;
        sys.year = c.year;
        sys.turn = c.turn;
        EXPECT_EQ(Koyomi_Gengou_Hantei(), c.changes) << c.year << " " << int{c.turn};
        EXPECT_EQ(sys.nengou, c.want);
        EXPECT_EQ(sys.nengou_year, c.changes ? 1 : 3);
    }
    sys.nengou = 21;
    sys.year = 1555;
    sys.turn = 5;
    EXPECT_EQ(Run(), std::vector<std::string>{"元号が弘治に変わりました"});
}

// Certain on the year's last turn without a draw; else one draw in the turns left.
TEST_F(SeijiTest, TheTimeOfARename) {
    sys.turn = 5;
    uint32_t before = plat::rand_state();
    EXPECT_TRUE(Kaimei_Jiki_Hantei());
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(before), 0);
    sys.turn = 2;
    for (int hit : {1, 0}) {
        const uint32_t state =
            Fixture_Ransuu_Sagasu(1, [hit](const int* d) { return (d[0] % 4 == 0) == (hit == 1); });
        plat::rand_set_state(state);
        EXPECT_EQ(Kaimei_Jiki_Hantei(), hit == 1);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), 1);
    }
}

// Two renames due in one year: one a turn, each told with the old and the new name.
TEST_F(SeijiTest, TwoRenamesOfAYearApplyInTwoTurns) {
    busho& b = Fixture_General(5, 2);
    Name(b, "長尾", "景虎");
    b.rename_pending = 1;
    Row(0, 5, "上杉", "政虎", 1560);
    Row(1, 5, "上杉", "輝虎", 1560);
    sys.turn = 5;
    EXPECT_EQ(Run(), std::vector<std::string>{"長尾 景虎が名を改め、上杉 政虎と名乗りました"});
    EXPECT_EQ(b.rename_pending, 0);
    EXPECT_EQ(Run(), std::vector<std::string>{"上杉 政虎が名を改め、上杉 輝虎と名乗りました"});
    EXPECT_EQ(b.rename_pending, -1);
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(Full(5), "上杉 輝虎");
}

// A game starting late: a row overdue while the next is overdue too is passed over, a row whose
// name is already borne is consumed, both without a message; a pending count that points before
// the general's rows is reported and names no row.
TEST_F(SeijiTest, OverdueRowsAreCaughtUp) {
    sys.year = 1565;
    busho& a = Fixture_General(7, 2);
    Name(a, "松平", "元信");
    a.rename_pending = 2;
    Row(0, 7, "松平", "元康", 1550);
    Row(1, 7, "松平", "家康", 1555);
    Row(2, 7, "徳川", "家康", 1570);
    busho& b = Fixture_General(8, 2);
    Name(b, "木下", "藤吉郎");
    b.rename_pending = 0;
    Row(3, 8, "木下", "藤吉郎", 1550);
    busho& c = Fixture_General(9, 2);
    c.rename_pending = 3;
    Row(4, 9, "某", "某", 1550);
    // General 9's pending row 3 is another general's: reported wherever it is read.
    Expect_Hook("Busyo_Kaimei_Seiri", 2);
    Expect_Hook("Busyo_KaimeiRow_Get", 2);
    Busyo_Kaimei_Seiri();
    EXPECT_EQ(a.rename_pending, 1);
    EXPECT_EQ(b.rename_pending, -1);
    EXPECT_EQ(c.rename_pending, 3);
    EXPECT_GT(Hook_Calls("Busyo_Kaimei_Seiri"), 0);
    EXPECT_EQ(Busyo_KaimeiRow_Get(7), 1);
    EXPECT_EQ(Busyo_KaimeiRow_Get(9), -1);

    sys.turn = 5;
    EXPECT_EQ(Run(), std::vector<std::string>{"松平 元信が名を改め、松平 家康と名乗りました"});
    EXPECT_EQ(a.rename_pending, 0);
    EXPECT_EQ(Busyo_KaimeiRow_Get(7), -1);  // the last row's year has not come
}

// A castle row renames, and raises only the values it gives above the castle's own; a castle
// whose road passes through it is not rebuilt.
TEST_F(SeijiTest, CastleRows) {
    Fixture_Province(4, 3, 4);
    siro& s = siro_table[3];
    std::memcpy(s.name, "清洲", 5);
    s.max_kokudaka = 100'000;
    s.max_level = 50;
    s.kind = 2;
    s.port_level = 3;
    s.rename_pending = 1;
    kaisr& keep = kaisr_table[0];
    keep.castle = 3;
    std::memcpy(keep.name, "新清洲", 7);
    keep.terrain = keep.kind = keep.max_level = KAISR_KEEP8;
    keep.fighting_capacity = keep.max_town = KAISR_KEEP16;
    keep.max_kokudaka = KAISR_KEEP32;
    keep.port_level = -1;
    keep.year = 1560;
    keep.change_kind = 2;
    kaisr& raise = kaisr_table[1];
    raise = keep;
    std::memcpy(raise.name, "名古屋", 7);
    raise.max_kokudaka = 90'000;
    raise.max_level = 80;
    raise.kind = 1;
    raise.change_kind = 0;
    sys_joutai.castle_renames = 2;
    sys.turn = 5;

    s.abandoned = 1;
    EXPECT_TRUE(Run().empty());
    s.abandoned = 0;
    EXPECT_EQ(Run(), std::vector<std::string>{"清洲城は、新清洲城と名前を変えました"});
    EXPECT_EQ(s.max_kokudaka, 100'000);
    EXPECT_EQ(s.max_level, 50);
    EXPECT_EQ(s.port_level, 3);
    EXPECT_EQ(s.rename_pending, 0);
    EXPECT_EQ(Run(), std::vector<std::string>{"新清洲城が取り壊され、名古屋城が築かれました"});
    EXPECT_EQ(s.max_kokudaka, 100'000);
    EXPECT_EQ(s.max_level, 80);
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.rename_pending, -1);
}

// Firearms come from 1540 to 1544 only, at 5 % a turn and certainly on the last turn of 1544:
// one port of the south makes guns, every other castle of its region none yet.
TEST_F(SeijiTest, FirearmsArrive) {
    for (int8_t p : {60, 63, 64, 50})
        kuni_table[p].region1 = p == 50 ? 8 : 9;
    Fixture_Province(60, 0, 2);
    Fixture_Province(63, 2, 3);
    Fixture_Province(50, 3, 4);
    siro_table[0].port_level = 0;
    siro_table[1].port_level = 2;
    siro_table[2].gun_production = 7;
    siro_table[3].gun_production = 7;
    struct teppou_case {
        uint16_t year;
        uint8_t turn, flag;
        int chance;  // the 95 % chance: 1 true, 0 false, -1 not drawn
        bool arrives;
        int draws;
    };
    for (const teppou_case& c : {teppou_case{1539, 5, 0, -1, false, 0}, teppou_case{1545, 0, 0, -1, false, 0},
                                 teppou_case{1544, 5, 1, -1, false, 0}, teppou_case{1542, 1, 0, 1, false, 1},
                                 teppou_case{1542, 1, 0, 0, true, 2}, teppou_case{1544, 5, 0, -1, true, 1}}) {
        SCOPED_TRACE(c.year);
        sys.year = c.year;
        sys.turn = c.turn;
        sys.firearms = c.flag;
        siro_table[1].gun_production = 5;
        siro_table[2].gun_production = 7;
        const int chance = c.chance;
        const uint32_t state = Fixture_Ransuu_Sagasu(
            1, [chance](const int* d) { return chance != 0 ? d[0] % 100 < 95 : d[0] % 100 >= 95; });
        plat::rand_set_state(state);
        int8_t province = 0;
        EXPECT_EQ(Teppou_Denrai_Hantei(&province), c.arrives);
        EXPECT_EQ(Fixture_Ransuu_Kaisuu(state), c.draws);
        EXPECT_EQ(sys.firearms, c.arrives ? 1 : c.flag);
        EXPECT_EQ(province, c.arrives ? 60 : -1);
        EXPECT_EQ(siro_table[1].gun_production, c.arrives ? 1 : 5);
        EXPECT_EQ(siro_table[2].gun_production, c.arrives ? 0 : 7);
        EXPECT_EQ(siro_table[3].gun_production, 7);
    }
    // No port to take them: they still arrive, no province is named and no castle changes.
    siro_table[1].port_level = -1;
    siro_table[1].gun_production = 5;
    siro_table[2].gun_production = 7;
    sys.year = 1544;
    sys.firearms = 0;
    int8_t province = 0;
    EXPECT_TRUE(Teppou_Denrai_Hantei(&province));
    EXPECT_EQ(sys.firearms, 1);
    EXPECT_EQ(province, -1);
    EXPECT_EQ(siro_table[1].gun_production, 5);
    EXPECT_EQ(siro_table[2].gun_production, 7);
}

TEST_F(SeijiTest, MessageTexts) {
    Fixture_Province(4, 3, 4);
    std::memcpy(siro_table[3].name, "二条", 5);
    Fixture_House(5, -1, -1);
    std::memcpy(daimyouk_table[5].name, "三好", 5);
    struct mes_case {
        uint8_t type, kind;
        int16_t row;
        const char* want;
    };
    for (const mes_case& c :
         {mes_case{0, 0, 3, "二条城を将軍家に寄進いたしました"},
          mes_case{0, 1, 0, "では、謹んで将軍家をお迎えいたします"},
          mes_case{0, 2, 0, "では、丁重にお断り申し上げます"}, mes_case{0, 9, 0, "エラーが発生しました！"},
          mes_case{1, 0, 0, "将軍家は、当家の擁護を拒否しました　自ら行動を取る模様です"},
          mes_case{2, 0, 0, "南蛮船が、鉄炮の作り方を伝えました"},
          mes_case{3, 0, 5, "幕府が三好家に追討令を出しました"},
          mes_case{5, 1, 3, "旧城の代わりに、二条城が築かれました"},
          mes_case{5, 7, 3, "旧城は、二条城と名前を変えました"}}) {
        EXPECT_TRUE(Seiji_Mes_Make(c.type, c.kind, c.row, 0, "旧"));
        EXPECT_STREQ(kousin_mes, c.want) << int{c.type} << " " << int{c.kind};
    }
    Expect_Hook("メッセージ表示関数の引数が不正です", 2);
    EXPECT_EQ(Seiji_Mes_Disp(3, 0, 1, -1, 0, nullptr), 1);
    EXPECT_EQ(Seiji_Mes_Disp(6, 0, 1, 0, -1, nullptr), 1);
}

}  // namespace
