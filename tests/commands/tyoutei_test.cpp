// The commands toward the court: the title rules, the court filter of envoys, the menu, the
// effects of 47 to 50 and the player's execution.
#include "commands/tyoutei.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "commands/gaikou_dantai_world.h"
#include "commands/kansyoku_seikyuu.h"
#include "commands/meirei_flag.h"
#include "core/kans.h"
#include "core/sys.h"
#include "data/kansyoku.h"
#include "support/hook_expect.h"

namespace {

// The general heading house A, shared by every case as the head.
constexpr int16_t kHead = Head_Of(kA);
// General 102 serves house A at its castle and is not its head.
constexpr int16_t kRetainer = 102;

// Titles as the class table has them; A's retainer 102; A rules the capital province 30.
void Tyoutei_World() {
    Gaikou_World();
    Fixture_Titles();
    Fixture_General(kRetainer, kA).serving_castle = Castle_Of(kA);
    kuni_table[KUNI_KYOU].dominant_house = kA;
    // A favour of 500 lies above the menu's title and cease-fire thresholds used later.
    daimyouk_table[kA].court_favour = 500;
    sys.court_noble = 0;
    // The command defaults to the envoy. Tests that need another command set it themselves.
    sys_joutai.meirei_bangou = MEIREI_TYOUTEI_SISYA;
}

TEST(Tyoutei, TheNextTitle) {
    struct Case {
        const char* what;
        int8_t head_title;
        int8_t retainer_title;
        uint8_t noble;
        int16_t general;
        int8_t next;
    };
    const Case cases[] = {
        {"a head without a title", -1, -1, 0, kHead, 92},
        {"a head of class 11", 19, -1, 0, kHead, -1},
        {"a head of class 11, the switch on", 19, -1, 1, kHead, 16},
        {"a head of class 0, the switch on", 2, -1, 1, kHead, -1},
        {"a head of class 17", 83, -1, 0, kHead, 70},
        {"a retainer whose head has no title", -1, -1, 0, kRetainer, -1},
        {"a retainer whose head is of class 18", 92, -1, 0, kRetainer, -1},
        {"a head of class 12, a retainer without a title", 25, -1, 0, kRetainer, 92},
        {"a head of class 12, a retainer of class 17", 25, 83, 0, kRetainer, 70},
        {"a head of class 12, a retainer of class 14", 25, 47, 0, kRetainer, 34},
        {"a head of class 12, a retainer of class 13", 25, 34, 0, kRetainer, -1},
        {"a head of class 12, a retainer of class 11", 25, 19, 0, kRetainer, -1},
        {"a head of class 2, a retainer of class 11, the switch on", 4, 19, 1, kRetainer, 16},
        {"a head of class 2, a retainer of class 11, the switch off", 4, 19, 0, kRetainer, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is rebuilt each case, so titles and the switch from an earlier case do not
        // leak.
        Tyoutei_World();
        busho_table[kHead].court_title = c.head_title;
        busho_table[kRetainer].court_title = c.retainer_title;
        sys.court_noble = c.noble;
        EXPECT_EQ(Kansyoku_Jikai_Get(c.general), c.next);
    }
}

TEST(Tyoutei, Qualification) {
    // Title 34 (class 13) asks for a castle value of 6000, favour 95, 600 in money and 1 CP.
    struct Case {
        const char* what;
        std::function<void()> short_of;
    };
    const Case cases[] = {
        {"castle value", [] { siro_table[Castle_Of(kA)].kokudaka = 5999; }},
        {"favour", [] { daimyouk_table[kA].court_favour = 94; }},
        {"money", [] { daimyouk_table[kA].money = 599; }},
        {"CP", [] { daimyouk_table[kA].keikaku.command_points = 0; }},
    };
    // Sets every requirement of title 34 exactly at its bound. Each case then falls short of one
    // by 1.
    const auto exactly = [] {
        Tyoutei_World();
        siro_table[Castle_Of(kA)].kokudaka = 6000;
        daimyouk_table[kA].court_favour = 95;
        daimyouk_table[kA].money = 600;
        daimyouk_table[kA].keikaku.command_points = 1;
    };
    exactly();
    EXPECT_EQ(Kansyoku_Sikaku_Check(kA, 34), 1);
    // Ids outside the table, 255 and -1, never qualify.
    EXPECT_EQ(Kansyoku_Sikaku_Check(kA, 255), 0);
    EXPECT_EQ(Kansyoku_Sikaku_Check(kA, -1), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exactly();
        c.short_of();
        EXPECT_EQ(Kansyoku_Sikaku_Check(kA, 34), 0);
    }
}

TEST(Tyoutei, OfferedTitles) {
    // The house qualifies first for class 13 (6000 of castle value): a head without a title is
    // offered 34..95.
    Tyoutei_World();
    siro_table[Castle_Of(kA)].kokudaka = 6000;
    int8_t first = 0;
    int8_t last = 0;
    EXPECT_EQ(Kansyoku_Hani_Get(kHead, 92, &first, &last), 1);
    EXPECT_EQ(first, 34);
    EXPECT_EQ(last, 95);
    std::array<int16_t, KANSYOKU_LIST_LEN> ids;
    // Titles 34 through 95 are 95 - 34 + 1 = 62 ids, followed by a -1 terminator at index 62.
    EXPECT_EQ(Kansyoku_IdList_Make(kHead, ids), 62);
    EXPECT_EQ(ids[0], 34);
    EXPECT_EQ(ids[61], 95);
    EXPECT_EQ(ids[62], -1);
    // Qualifying for nothing above: the class of the next title itself.
    siro_table[Castle_Of(kA)].kokudaka = 0;
    // With no value at all, the range starts from the next title, 92, and still reaches 95.
    EXPECT_EQ(Kansyoku_Hani_Get(kHead, 92, &first, &last), 1);
    EXPECT_EQ(first, 92);
    EXPECT_EQ(last, 95);
    // A retainer under a head of class 12 starts from class 13; with the switch on a head from 0.
    siro_table[Castle_Of(kA)].kokudaka = 100000;
    busho_table[kHead].court_title = 25;
    // Next title 70 under a class-12 head gives 34..82.
    EXPECT_EQ(Kansyoku_Hani_Get(kRetainer, 70, &first, &last), 1);
    EXPECT_EQ(first, 34);
    EXPECT_EQ(last, 82);
    sys.court_noble = 1;
    daimyouk_table[kA].court_favour = 240;
    // With the switch on and favour 240, a head whose next title is 19 is offered 2..24.
    EXPECT_EQ(Kansyoku_Hani_Get(kHead, 19, &first, &last), 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 24);
    // No next title: no range.
    EXPECT_EQ(Kansyoku_Hani_Get(kHead, -1, &first, &last), 0);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);

    // The generals whose next title the house qualifies for.
    Tyoutei_World();
    busho_table[kHead].court_title = 25;
    siro_table[Castle_Of(kA)].kokudaka = 1000;  // class 18 only
    std::array<int16_t, BUSHO_MAX> list;
    // With 1,000 of castle value only class 18 is within reach, so the envoy and the retainer
    // stay. The list ends with -1.
    Kansyoku_BusyoList_Filter(kA, list);
    EXPECT_EQ(list[0], kEnvoy);
    EXPECT_EQ(list[1], kRetainer);
    EXPECT_EQ(list[2], -1);
}

TEST(Tyoutei, CourtFilterOfEnvoys) {
    Tyoutei_World();
    // Province 30 and its neighbour 31; the head at castle 10 in province 1.
    Fixture_Province(30, 300, 310);
    Fixture_Province(31, 310, 320);
    Fixture_Province(32, 320, 330);
    Fixture_Rinkoku(30, 31);
    std::array<int16_t, BUSHO_MAX> list;
    list.fill(-1);
    // The four generals serve in province 30, its neighbour 31, the unconnected province 32 and
    // the head's castle.
    const int16_t at[] = {300, 310, 320, Castle_Of(kA)};
    for (int i = 0; i < 4; ++i) {
        Fixture_General(static_cast<int16_t>(110 + i), kA).serving_castle = at[i];
        list[i] = static_cast<int16_t>(110 + i);
    }
    Gaikou_TyouteiSisya_Filter(list);
    // 112 in province 32 is dropped, and the survivors close up in order.
    EXPECT_EQ(list[0], 110);
    EXPECT_EQ(list[1], 111);
    EXPECT_EQ(list[2], 113);
    EXPECT_EQ(list[3], -1);
    // An empty list stays empty, nothing read.
    list.fill(-1);
    // The hook count confirms that an empty list reads no game data.
    const int hooks = Hook_Calls();
    Gaikou_TyouteiSisya_Filter(list);
    EXPECT_EQ(list[0], -1);
    EXPECT_EQ(Hook_Calls(), hooks);

    // The availability takes the filter; the dialogue lists every envoy candidate.
    Tyoutei_World();
    Fixture_Province(30, 300, 310);
    Fixture_Province(9, 90, 100);
    busho_table[kEnvoy].serving_castle = 90;
    busho_table[kRetainer].serving_castle = 90;
    // With both candidates in province 9, no envoy passes the filter.
    EXPECT_EQ(Gaikou_TyouteiSisya_Check(), 0);
    sys_joutai.meirei_bangou = MEIREI_TYOUTEI_SISYA;
    Gaikou_TyouteiList_Make(0);
    // The dialogue still lists province 9, because it is not filtered.
    EXPECT_EQ(siji_sagyou.province_count, 1);
    EXPECT_EQ(siji_sagyou.province_list[0], 9);
    busho_table[kRetainer].serving_castle = 300;
    // Moving the retainer into province 30 makes the command available.
    EXPECT_EQ(Gaikou_TyouteiSisya_Check(), 1);
}

TEST(Tyoutei, MenuGreyedOnceApproached) {
    Tyoutei_World();
    Gaikou_House(3);
    Fixture_Kankei(kA, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
    // With house A at war with house 3, every court command is available.
    Gaikou_TyouteiMenu_Set();
    for (int c = MEIREI_TYOUTEI_FIRST; c <= MEIREI_TYOUTEI_LAST; ++c)
        EXPECT_EQ(Koumoku(MEIREI_TYOUTEI_FIRST, c), MENU_KANOU) << c;
    // The player's warrior-nobility switch: the court mark set, the whole menu greyed.
    sys_joutai.meirei_bangou = MEIREI_BUKE_KIZOKU;
    Gaikou_Tyoutei_Exec();
    EXPECT_EQ(sys.court_noble, 1);
    EXPECT_EQ(sys.court_approached, 1);
    Gaikou_TyouteiMenu_Set();
    for (int c = MEIREI_TYOUTEI_FIRST; c <= MEIREI_TYOUTEI_LAST; ++c)
        EXPECT_EQ(Koumoku(MEIREI_TYOUTEI_FIRST, c), MENU_FUKANOU) << c;
    Gaikou_Flag_Clear();
    Gaikou_TyouteiMenu_Set();
    // Clearing the flags makes the envoy command available again.
    EXPECT_EQ(Koumoku(MEIREI_TYOUTEI_FIRST, MEIREI_TYOUTEI_SISYA), MENU_KANOU);
    // Without the capital, neither the cease-fire nor the switch; with too little favour, no
    // title and no cease-fire.
    kuni_table[KUNI_KYOU].dominant_house = kB;
    Gaikou_TyouteiMenu_Set();
    EXPECT_EQ(Koumoku(MEIREI_TYOUTEI_FIRST, MEIREI_TEISEN), MENU_FUKANOU);
    EXPECT_EQ(Koumoku(MEIREI_TYOUTEI_FIRST, MEIREI_BUKE_KIZOKU), MENU_FUKANOU);
    kuni_table[KUNI_KYOU].dominant_house = kA;
    // A favour of 69 is too little for a title or a cease-fire.
    daimyouk_table[kA].court_favour = 69;
    Gaikou_TyouteiMenu_Set();
    EXPECT_EQ(Koumoku(MEIREI_TYOUTEI_FIRST, MEIREI_KANSYOKU), MENU_FUKANOU);
    EXPECT_EQ(Koumoku(MEIREI_TYOUTEI_FIRST, MEIREI_TEISEN), MENU_FUKANOU);
}

TEST(Tyoutei, EnvoyFavour) {
    struct Case {
        int16_t before;
        int draw;
        int16_t after;
    };
    // Draw 0 adds 7 and draw 30 adds 3. From 995, adding 7 is held at 1,000.
    for (const Case& c : {Case{500, 0, 507}, Case{500, 30, 503}, Case{995, 0, 1000}}) {
        Tyoutei_World();
        daimyouk_table[kA].court_favour = c.before;
        Next_Draw_Set(c.draw);
        // Next_Draw_Set fixes the draw, and the envoy takes exactly one.
        EXPECT_EQ(Draw_Count(Gaikou_TyouteiSisya_Exec), 1);
        EXPECT_EQ(daimyouk_table[kA].court_favour, c.after);
    }
}

// Envoy and head of politics 100, standing bytes 5 and 10: 1000 - 200 - 150 = 650.
void Kakaku_World() {
    Tyoutei_World();
    busho_table[kEnvoy].politics = 100;
    busho_table[kHead].politics = 100;
}

TEST(Tyoutei, TitleGranted) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        int16_t recipient;
    };
    const Case cases[] = {
        {"to the head", {}, kHead},
        {"to a lord of a hereditary group",
         [] {
             Fixture_RulingGroup(kG, BUSHOG_LORD, kA, kRetainer, SIRO_NONE, 0);
             bushog_table[kG].loyalty = 240;
             bushog_table[kG].loyalty_ceiling = 60;
         },
         kRetainer},
        {"to a retainer without a group", [] { busho_table[kRetainer].loyalty = 70; }, kRetainer},
        {"to a member of a group of state 1", [] { Fixture_Group(kG, BUSHOG_INSIDE, kA, kRetainer); },
         kRetainer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kakaku_World();
        busho_table[kRetainer].mibun = MIBUN_KAROU;
        if (c.setup)
            c.setup();
        // The recipient's values before the grant, to measure the change.
        const uint8_t loyalty = busho_table[c.recipient].loyalty;
        const uint8_t ceiling = busho_table[c.recipient].loyalty_ceiling;
        siji_sagyou.busyo_list[0] = c.recipient;
        siji_sagyou.value_word2 = kEnvoy;
        // The command's target field carries the title id, 92 here.
        siji_sagyou.target_house = 92;
        sys_joutai.meirei_bangou = MEIREI_KANSYOKU;
        Gaikou_Tyoutei_Exec();
        EXPECT_EQ(busho_table[c.recipient].court_title, 92);
        // A title costs 45 favour and 100 money.
        EXPECT_EQ(daimyouk_table[kA].court_favour, 500 - 45);
        EXPECT_EQ(daimyouk_table[kA].court_title, c.recipient == kHead ? 92 : -1);
        EXPECT_EQ(daimyouk_table[kA].money, 1000000 - 100);
        EXPECT_EQ(busho_table[kEnvoy].acted, 1);
        EXPECT_EQ(busho_table[c.recipient].acted, c.recipient == kEnvoy ? 1 : 0);
        const busho& r = busho_table[c.recipient];
        const bool alone = r.group == BUSHOG_NONE;
        // A recipient outside any group gains 20 loyalty and 5 ceiling. A group member's own
        // values stay the same.
        EXPECT_EQ(r.loyalty, alone ? loyalty + 20 : loyalty);
        EXPECT_EQ(r.loyalty_ceiling, alone ? ceiling + 5 : ceiling);
        if (!alone && bushog_table[r.group].state == BUSHOG_LORD) {
            EXPECT_EQ(bushog_table[r.group].loyalty, 255);
            // A lord group's ceiling rises by 5, from 60 to 65.
            EXPECT_EQ(bushog_table[r.group].loyalty_ceiling, 65);
        }
        EXPECT_EQ(sys.court_approached, 1);
    }
}

TEST(Tyoutei, CeaseFire) {
    struct Case {
        int answer;
        int16_t before;
        int16_t after;
    };
    // Acceptance costs 65 favour, from 500 to 435. A refusal costs 32. From 30, the cost stops at
    // 0.
    for (const Case& c : {Case{1, 500, 435}, Case{0, 500, 468}, Case{1, 30, 0}}) {
        Kakaku_World();
        Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
        daimyouk_table[kA].court_favour = c.before;
        sys_joutai.player_house = kB;
        siji_sagyou.target2 = static_cast<int16_t>(c.answer);
        // The truce length is a 0..4 draw plus 20, read before the command runs.
        const int truce = Peek_Draws({5})[0] + 20;
        // A draw is made only on acceptance, for the truce length.
        EXPECT_EQ(Draw_Count(Gaikou_Teisen_Exec), c.answer);
        EXPECT_EQ(daimyouk_table[kA].court_favour, c.after);
        const int8_t kind = c.answer == 1 ? KANKEI_NASI : KANKEI_KOUSEN;
        EXPECT_EQ(Cell(kA, kB).kind, kind);
        EXPECT_EQ(Cell(kB, kA).kind, kind);
        if (c.answer == 1) {
            // Acceptance ends the war both ways and sets the same truce on both cells.
            EXPECT_EQ(Cell(kA, kB).truce, truce);
            EXPECT_EQ(Cell(kB, kA).truce, truce);
        }
    }
}

TEST(Tyoutei, WarriorNobilityGrowsNoEnvoy) {
    Tyoutei_World();
    sys.court_noble = 1;
    sys_joutai.meirei_bangou = MEIREI_BUKE_KIZOKU;
    // Turning the switch off makes no draw and uses no envoy.
    EXPECT_EQ(Draw_Count(Gaikou_Tyoutei_Exec), 0);
    EXPECT_EQ(sys.court_noble, 0);
    EXPECT_EQ(busho_table[kEnvoy].acted, 0);
    EXPECT_EQ(daimyouk_table[kA].keikaku.command_points, 99);
}

TEST(Tyoutei, TitleDialogue) {
    Tyoutei_World();
    busho_table[kHead].court_title = 25;
    siro_table[Castle_Of(kA)].kokudaka = 1000;
    sys_joutai.meirei_bangou = MEIREI_KANSYOKU;
    // Steps 10 to 13 pick the province, then the castle, then the general, then fill the title
    // list.
    Gaikou_TyouteiList_Make(10);
    ASSERT_EQ(siji_sagyou.province_count, 1);
    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
    Gaikou_TyouteiList_Make(11);
    ASSERT_EQ(siji_sagyou.castle_count, 1);
    siji_sagyou.chosen_castle = 0;
    Gaikou_TyouteiList_Make(12);
    // Two generals qualify, the envoy and the retainer, as in the filter above.
    ASSERT_EQ(siji_sagyou.busyo_kazu, 2);
    siji_sagyou.chosen_row = 0;
    Gaikou_TyouteiList_Make(13);
    // Four titles, 92 to 95, are offered to the chosen general.
    EXPECT_EQ(siji_sagyou.castle_count, 4);
    EXPECT_EQ(siji_sagyou.castle_list[0], 92);
    EXPECT_EQ(siji_sagyou.castle_list[3], 95);
}

}  // namespace
