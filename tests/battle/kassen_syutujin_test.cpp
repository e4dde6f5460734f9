// The battle launch on a world built in code: the computer houses' armies, the player's, the
// sortie passes, the all-computer mode, and the player's battles ending from their screens.
#include "battle/kassen_syutujin.h"

#include <cstring>
#include <string>
#include <vector>

#include "battle/kassen_calls.h"
#include "battle/yasen_step.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_kekka.h"
#include "core/busho.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen_syutujin_joutai.h"
#include "core/kougeki_siro.h"
#include "core/map_gamen.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/table_registry.h"
#include "core/teban_junban.h"
#include "flow/turn_loop.h"
#include "kassen_rules/kassen_world.h"
#include "platform/headless.h"
#include "shell/service_calls.h"
#include "siege/koujousen_state.h"
#include "siege_rules/koujousen_calls.h"
#include "support/hook_expect.h"
#include "support/test_display.h"

namespace {

// The battle AI's answer for the next launches and the calls it received.
uint8_t g_kind = KASSEN_KIND_YASEN;
bool g_keep_geigeki = false;
std::vector<std::string> g_calls;

void Hantei(int8_t house, int8_t slot, int16_t castle) {
    g_calls.push_back("slot " + std::to_string(house) + " " + std::to_string(slot) + " " +
                      std::to_string(castle));
    kassen.jidou_kassen = g_kind;
    if (!g_keep_geigeki)
        geigeki_gun.found = 0;
}

void ListHantei(int16_t record, int16_t castle) {
    g_calls.push_back("sortie " + std::to_string(record) + " " + std::to_string(castle));
    kassen.jidou_kassen = g_kind;
    geigeki_gun.found = 0;
}

// The launched sortie's battle ended by hand: its entry emptied, back to the sortie phase.
void Sortie_End() {
    Gun_Slot_Empty(syutujin_table[sys_joutai.slot_cursor].attack);
    Gun_Slot_Empty(syutujin_table[sys_joutai.slot_cursor].defence);
    kassen.sentou_tyuu = 0;
    sys_joutai.game_state = GAME_STATE_KASSEN_SYUTUJIN;
}

class LaunchTest : public KassenWorld {
protected:
    static constexpr int8_t kSanke = 3;
    void SetUp() override {
        KassenWorld::SetUp();
        Fixture_House(kSanke, 30, 300);
        Fixture_General(30, kSanke, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_Castle(300, 3, kSanke, 30);
        Fixture_Castle(210, 3, kTeki);
        for (int16_t g : {21, 22, 23})
            Fixture_General(g, kTeki);
        for (int16_t g : {11, 12})
            Fixture_General(g, kJike);
        KougekiSiro_Clear(kougeki_siro_sikou);
        KougekiSiro_Clear(kougeki_siro_jike);
        Call_Tables_Reset();
        kassen_calls.syutugeki_hantei = Hantei;
        kassen_calls.syutugeki_list_hantei = ListHantei;
        g_kind = KASSEN_KIND_YASEN;
        g_keep_geigeki = false;
        g_calls.clear();
        sys_joutai.game_state = GAME_STATE_KASSEN_GUNSLOT;
        sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
        sys_joutai.acting_house = kTeki;
        sys_joutai.slot_cursor = 0;
        auto_mode_flag = 0;
    }
    void TearDown() override {
        Call_Tables_Reset();
        KassenWorld::TearDown();
    }
    static gun_slot& Slot(int house, int slot) { return gun_slot_table[house].slot[slot]; }
};

// A registry reset empties every slot of the houses and both parts of every sortie (castles -1,
// the rest 0; block 102 stays zero), so a new game's first battle phase launches nothing.
TEST_F(LaunchTest, ANewGameStartsWithEmptyArmies) {
    Table_Registry_ResetAll();
    for (int h = 0; h < kGunSlotHouseCount; ++h) {
        for (const gun_slot& s : gun_slot_table[h].slot) {
            ASSERT_EQ(s.state, kGunSlotEmpty);
            ASSERT_EQ(s.target_castle, -1);
            ASSERT_EQ(s.rally_castle, -1);
            ASSERT_EQ(s.member_count, 0);
            ASSERT_EQ(s.members[0], 0);
        }
    }
    for (const syutujin& r : syutujin_table) {
        ASSERT_EQ(r.attack.state, kGunSlotEmpty);
        ASSERT_EQ(r.defence.rally_castle, -1);
    }
    EXPECT_EQ(gun_slot_table[kGunSlotBattleBlock].slot[0].state, 0);
    Fixture_World_Reset();
    for (int8_t h = 0; h < kGunSlotHouseCount; ++h) {
        sys_joutai.slot_cursor = 0;
        EXPECT_EQ(Kassen_Syutujin_Start(h), 0) << int{h};
    }
    sys_joutai.sortie_count1 = 3;
    sys_joutai.sortie_count2 = 3;
    EXPECT_EQ(Kassen_SyutujinList_Start(0), 0);
}

// A computer house's army: the tests that empty it unlaunched, the player flag, and the battle
// handed to the battle AI.
TEST_F(LaunchTest, AComputerHousesArmy) {
    struct Case {
        const char* what;
        void (*set)();
        int result;
        uint8_t state_after;  // of slot 0
        int8_t game_state;
        int8_t sub_state;
        uint8_t flag;
    };
    const Case cases[] = {
        {"a field battle", [] {}, 1, 1, GAME_STATE_YASEN, SUB_YASEN_KAISI, 0},
        {"a siege", [] { g_kind = KASSEN_KIND_KOUJOUSEN; }, 1, 1, GAME_STATE_YASEN, SUB_KOUJOUSEN_KAISI, 0},
        {"an army still marching out meets it in the field",
         [] {
             g_kind = KASSEN_KIND_KOUJOUSEN;
             g_keep_geigeki = true;
             Fixture_Gun(kSanke, 4, kTekiSiro, 300, {30});
             Slot(kTeki, 0).target_castle = 300;
         },
         1, 1, GAME_STATE_YASEN, SUB_YASEN_KAISI, 0},
        {"its rally castle lost", [] { siro_table[kTekiSiro].house = kSanke; }, 0, kGunSlotEmpty,
         GAME_STATE_KASSEN_GUNSLOT, 0, 0},
        {"a siege fort before it", [] { siro_table[kTekiSiro].siege_fort_level = 1; }, 0, kGunSlotEmpty,
         GAME_STATE_KASSEN_GUNSLOT, 0, 0},
        {"a member dead", [] { busho_table[22].dead = 1; }, 0, kGunSlotEmpty, GAME_STATE_KASSEN_GUNSLOT, 0,
         0},
        {"no members",
         [] {
             Slot(kTeki, 0).member_count = 0;
             Expect_Hook("Kassen_GunSlot_Check");  // damaged data, reported
         },
         0, kGunSlotEmpty, GAME_STATE_KASSEN_GUNSLOT, 0, 0},
        {"the flag set for a castle no longer the player's",
         [] {
             Slot(kTeki, 0).target_castle = 300;
             Slot(kTeki, 0).player_flag = 1;
         },
         1, 1, GAME_STATE_YASEN, SUB_YASEN_KAISI, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Fixture_Gun(kTeki, 0, kJikeSiro, kTekiSiro, {21, 22});
        Slot(kTeki, 0).target_castle = 300;
        c.set();
        EXPECT_EQ(Kassen_Syutujin_Start(kTeki), c.result);
        EXPECT_EQ(Slot(kTeki, 0).state, c.state_after);
        EXPECT_EQ(sys_joutai.game_state, c.game_state);
        if (c.result == 1) {
            EXPECT_EQ(sys_joutai.sub_state, c.sub_state);
            EXPECT_EQ(Slot(kTeki, 0).player_flag, c.flag);
            EXPECT_EQ(kassen.gamen_nasi, 1);
            EXPECT_EQ(kassen.sikou_kougeki, 0);
            EXPECT_EQ(kassen.kougeki_ke, kTeki);
            EXPECT_EQ(kassen.bougyo_ke, kSanke);
            EXPECT_EQ(kassen.kougeki_group, -1);
            EXPECT_EQ(kassen.mokuteki_siro, 300);
            EXPECT_EQ(kassen.mokuteki_siro2, 300);
            EXPECT_EQ(kassen.mokuteki_siro3, 300);
            EXPECT_EQ(kassen.kassen_siro, 300);
            EXPECT_EQ(kassen.moto_siro, kTekiSiro);
            EXPECT_EQ(sys_joutai.slot_cursor, 0);
            EXPECT_EQ(KougekiSiro_Get(kougeki_siro_sikou, 0), 300);
            EXPECT_EQ(g_calls, (std::vector<std::string>{"slot 2 0 300"}));
        }
        TearDown();
    }
}

// Two armies at one castle: the second waits for the next phase; a launched army below the cursor
// is emptied by the next call.
TEST_F(LaunchTest, FoughtCastlesAndTheCursor) {
    Fixture_Gun(kTeki, 0, 300, kTekiSiro, {21});
    Fixture_Gun(kTeki, 1, 300, kTekiSiro, {22});
    Fixture_Gun(kTeki, 2, kJikeSiro, kTekiSiro, {23});
    ASSERT_EQ(Kassen_Syutujin_Start(kTeki), 1);
    EXPECT_EQ(sys_joutai.slot_cursor, 0);
    sys_joutai.game_state = GAME_STATE_KASSEN_GUNSLOT;
    sys_joutai.slot_cursor = 1;
    ASSERT_EQ(Kassen_Syutujin_Start(kTeki), 1);
    EXPECT_EQ(Slot(kTeki, 0).state, kGunSlotEmpty);
    EXPECT_EQ(Slot(kTeki, 1).state, 1);
    // Slot 2 attacks the player: announced.
    EXPECT_EQ(sys_joutai.slot_cursor, 2);
    EXPECT_EQ(sys_joutai.sub_state, SUB_KASSEN_HAPPYOU);
}

// The player's castle attacked: the announcement begins, the player acts for the attacker.
TEST_F(LaunchTest, ThePlayersCastleAttacked) {
    Fixture_Gun(kTeki, 5, kJikeSiro, kTekiSiro, {21, 22});
    sys_joutai.slot_cursor = 2;
    sys_joutai.turn_hold = 1;
    sys_joutai.computer_turn = 0;
    siji_sentaku.dialog_open = 1;
    ASSERT_EQ(Kassen_Syutujin_Start(kTeki), 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(Slot(kTeki, 5).player_flag, 1);
    EXPECT_EQ(sys_joutai.sub_state, SUB_KASSEN_HAPPYOU);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(kassen.sikou_kougeki, 1);
    EXPECT_EQ(kassen.gamen_nasi, 0);
    EXPECT_EQ(kassen.sentou_tyuu, 1);
    EXPECT_EQ(sys_joutai.slot_cursor, 5);
    EXPECT_EQ(sys_joutai.partner_house, kTeki);
    EXPECT_EQ(sys_joutai.acting_house, kJike);
    EXPECT_EQ(sys_joutai.turn_hold, 0);
    EXPECT_EQ(sys_joutai.computer_turn, 1);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(siji_sentaku.open_menu, -1);
    EXPECT_EQ(map_gamen.view_kind, MAP_VIEW_KUNI);
    EXPECT_EQ(map_gamen.current_province, 3);
    // In the all-computer mode the same army is a battle like any other.
    SetUp();
    Fixture_Gun(kTeki, 5, kJikeSiro, kTekiSiro, {21, 22});
    auto_mode_flag = 1;
    ASSERT_EQ(Kassen_Syutujin_Start(kTeki), 1);
    EXPECT_EQ(Slot(kTeki, 5).player_flag, 0);
    EXPECT_EQ(kassen.gamen_nasi, 1);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_YASEN);
    EXPECT_EQ(sys_joutai.acting_house, kTeki);
    auto_mode_flag = 0;
}

// The player's own army: announced at step 106, the battle kind by the defenders' choice, or a
// siege at once when the castle is his by now; nothing while a battle is in progress.
TEST_F(LaunchTest, ThePlayersAttack) {
    Fixture_Gun(kJike, 1, kTekiSiro, kJikeSiro, {11, 12});
    Fixture_Gun(kJike, 2, kJikeSiro, kJikeSiro, {11});
    g_kind = KASSEN_KIND_KOUJOUSEN;
    ASSERT_EQ(Kassen_Syutujin_Start(kJike), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"slot 1 1 200"}));
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
    EXPECT_EQ(sys_joutai.sub_state, SUB_KASSEN_HAPPYOU);
    EXPECT_EQ(sys_joutai.meirei_bangou, 106);
    EXPECT_EQ(sys_joutai.player_army_slot, 1);
    EXPECT_EQ(kassen.sentou_tyuu, 1);
    EXPECT_EQ(kassen.sikou_kougeki, 0);
    EXPECT_EQ(kassen.kougeki_ke, kJike);
    EXPECT_EQ(KougekiSiro_Get(kougeki_siro_jike, 1), kTekiSiro);
    EXPECT_EQ(Kassen_Syutujin_Start(kJike), 0);
    // Slot 1 fought; slot 2 aims at his own castle.
    Slot(kJike, 1).state = kGunSlotEmpty;
    kassen.sentou_tyuu = 0;
    g_calls.clear();
    ASSERT_EQ(Kassen_Syutujin_Start(kJike), 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
    EXPECT_EQ(sys_joutai.player_army_slot, 2);
}

// The sortie passes: counts 2 and 3 over records 0 to 4 (3 empty, 4 aimed at no castle): the
// records launch in order, record 4 is emptied, and the third call of pass 1 goes on to the army
// slots with the first house of the order acting.
TEST_F(LaunchTest, SortiePasses) {
    Fixture_Group(5, BUSHOG_GOUZOKU, -1, 21);
    for (int16_t g : {21, 22, 23})
        busho_table[g].group = 5;
    siro_table[kTekiSiro].group = 5;
    siro_table[210].group = 5;
    Fixture_Syutujin(0, kJikeSiro + 0, kTekiSiro, {21});
    Fixture_Syutujin(1, 300, kTekiSiro, {22});
    Fixture_Syutujin(2, 300, 210, {23});
    Fixture_Syutujin(4, -1, kTekiSiro, {21});
    syutujin_table[0].attack.target_castle = 300;
    sys_joutai.sortie_count1 = 2;
    sys_joutai.sortie_count2 = 3;
    teban_junban[0] = {kSanke, 0};
    teban_junban[1] = {kTeki, 0};
    Teban_KassenPhase_Set();
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KASSEN_SYUTUJIN);
    std::vector<int> launched;
    std::vector<int> answers;
    for (int call = 0; call < 8 && sys_joutai.game_state != GAME_STATE_KASSEN_GUNSLOT; ++call) {
        const int r = Kassen_SyutujinList_Start(-1);
        answers.push_back(r);
        if (r == 1 && sys_joutai.game_state == GAME_STATE_YASEN) {
            launched.push_back(sys_joutai.slot_cursor);
            Sortie_End();
            EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KASSEN_SYUTUJIN);
        }
    }
    EXPECT_EQ(launched, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(answers, (std::vector<int>{1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(syutujin_table[4].attack.state, kGunSlotEmpty);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KASSEN_GUNSLOT);
    EXPECT_EQ(sys_joutai.battle_source, BATTLE_SOURCE_GUNSLOT);
    EXPECT_EQ(kassen.sentou_tyuu, 0);
    EXPECT_EQ(sys_joutai.acting_house, kSanke);
    EXPECT_EQ(sys_joutai.slot_cursor, 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"sortie 0 300", "sortie 1 300", "sortie 2 300"}));
}

// A sortie failing its check is emptied and the pass goes on.
TEST_F(LaunchTest, SortiesFailingTheirCheck) {
    Fixture_Group(5, BUSHOG_GOUZOKU, -1, 21);
    for (int16_t g : {21, 22, 23})
        busho_table[g].group = 5;
    siro_table[kTekiSiro].group = 5;
    Fixture_Syutujin(0, 300, kTekiSiro, {21});
    Fixture_Syutujin(1, 300, kTekiSiro, {22});
    Fixture_Syutujin(2, 300, kTekiSiro, {23});
    Fixture_Syutujin(3, 300, kTekiSiro, {21});
    busho_table[22].group = 6;
    busho_table[23].dead = 1;
    sys_joutai.sortie_count1 = 4;
    Teban_KassenPhase_Set();
    ASSERT_EQ(Kassen_SyutujinList_Start(-1), 1);
    EXPECT_EQ(sys_joutai.slot_cursor, 0);
    Sortie_End();
    siro_table[kTekiSiro].siege_fort_level = 2;
    EXPECT_EQ(Kassen_SyutujinList_Start(-1), 0);
    // Record 0 fought; 1 of another group now, 2 with a dead member, 3 before a siege fort.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(syutujin_table[k].attack.state, kGunSlotEmpty) << k;
}

// The player's battles end from their screens' frames (the field battle played on its screen, the
// player signalling the retreat; the siege played on its screen, the attackers withdrawing), then
// ask for the screen after a battle (code 22) and give the acting house back to the attacker when
// the player defended; while a screen change is pending the frame waits.
TEST_F(LaunchTest, ShownBattlesEndThroughTheScreenAfterABattle) {
    struct Case {
        const char* what;
        bool player_attacks;
        bool siege;
        bool geigeki;
    } const cases[] = {
        {"his attack, in the field", true, false, false},
        {"his castle held", false, true, false},
        {"his castle met by his army marching out", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Fixture_Gun(kTeki, 3, kJikeSiro, kTekiSiro, {21});
        Fixture_Gun(kJike, 2, kTekiSiro, kJikeSiro, {11});
        sys_joutai.slot_cursor = 3;
        sys_joutai.player_army_slot = c.player_attacks ? 2 : -1;
        sys_joutai.acting_house = kJike;
        sys_joutai.partner_house = kTeki;
        kassen.kougeki_ke = c.player_attacks ? kJike : kTeki;
        kassen.sikou_kougeki = c.player_attacks ? 0 : 1;
        kassen.gamen_nasi = 0;
        kassen.sentou_tyuu = 1;
        geigeki_gun = c.geigeki ? geigeki_gun_rec{1, kJike, -1, 2} : geigeki_gun_rec{0, -1, -1, -1};
        sys_joutai.game_state = c.siege ? GAME_STATE_KOUJOUSEN : GAME_STATE_YASEN;
        const auto frame = c.siege ? Koujousen_State_Dispatch : Yasen_Step_Run;
        Test_Display_Open();
        if (c.siege) {
            // The siege of his castle from its set-up; the attackers withdraw on their first turn.
            Allow_Hook("Koujousen_Haikei_Load");
            koujousen_calls.koujousen_sikou = [] {
                kassen.koujousen_koudou = 5;
                gamen_work.dialog_phase = 9;
            };
            sys_joutai.sub_state = SUB_KOUJOUSEN_KAISI;
            kassen.kassen_siro = kassen.mokuteki_siro = kassen.mokuteki_siro2 = kJikeSiro;
            kassen.bougyo_ke = kJike;
            kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
            Fixture_Butai(1, 0, 21);
            kassen.butai_kazu[1] = 1;
        } else {
            sys_joutai.sub_state = kYasenSubTaikyaku;
            kassen.gamen_button[YASEN_BTN_HAI].pressed = 1;
            Yasen_Taikyaku_Check();
        }
        gamen_kirikae.pending = 1;
        gamen_kirikae.target_code = KIRIKAE_BATTLE_AFTER - 1;
        frame();
        EXPECT_EQ(sys_joutai.game_state, c.siege ? GAME_STATE_KOUJOUSEN : GAME_STATE_YASEN);
        EXPECT_EQ(kassen.sentou_tyuu, 1);
        gamen_kirikae.pending = 0;
        // The retreat's report line stands for 2,000 ms before the close; the siege takes its steps
        // one a frame.
        for (int i = 0; i < (c.siege ? 40 : 4) && gamen_kirikae.pending == 0; ++i) {
            frame();
            plat::headless::advance_ms(2001);
        }
        EXPECT_EQ(gamen_kirikae.pending, 1);
        if (!c.siege && !c.player_attacks) {
            // The defenders who retreat from the field leave their castle to the siege.
            EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_KOUJOUSEN);
            TearDown();
            continue;
        }
        EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_BATTLE_AFTER);
        // The played battles leave their state to the screen change.
        EXPECT_EQ(sys_joutai.game_state, c.siege ? GAME_STATE_KOUJOUSEN : GAME_STATE_YASEN);
        // The siege's battle closes when the screen after a battle is entered.
        EXPECT_EQ(kassen.sentou_tyuu, c.siege ? 1 : 0);
        EXPECT_EQ(sys_joutai.acting_house, c.player_attacks ? kJike : kTeki);
        EXPECT_EQ(Slot(kTeki, 3).state, c.player_attacks ? 1 : kGunSlotEmpty);
        EXPECT_EQ(Slot(kJike, 2).state, c.player_attacks ? kGunSlotEmpty : 1);
        TearDown();
    }
}

// The battle phase in the turn: state 20 goes to the sorties' battles with nobody acting, the music
// of state 10 and the launch's state from the start.
TEST_F(LaunchTest, TheBattlePhaseBeginsWithTheSorties) {
    sys_joutai.game_state = GAME_STATE_SENRYAKU_GO;
    sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
    sys_joutai.slot_cursor = -1;
    sys_joutai.acting_house = kJike;
    sys_joutai.partner_house = kTeki;
    kassen_syutujin_joutai.saikai = 9;
    Teban_KassenPhase_Set();
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KASSEN_SYUTUJIN);
    EXPECT_EQ(sys_joutai.sub_state, SUB_KASSEN_SYUTUJIN);
    EXPECT_EQ(sys_joutai.battle_source, 0);
    EXPECT_EQ(sys_joutai.slot_cursor, 0);
    EXPECT_EQ(sys_joutai.acting_house, -1);
    EXPECT_EQ(sys_joutai.partner_house, -1);
    EXPECT_EQ(kassen_syutujin_joutai.saikai, 0);
}

}  // namespace
