// The close of a field battle: the screen that follows, the aftermath, the history's end record,
// the army slot or sortie emptied, the split units folded back after a relief battle; and the
// mouse over the command menus.
#include "battle/yasen_syuuryou.h"

#include "battle/yasen_command_menu.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_joutai.h"
#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"
#include "kassen_rules/kassen_world.h"
#include "shell/service_calls.h"

namespace {

class YasenSyuuryouTest : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        Call_Tables_Reset();
        gamen_kirikae.pending = 0;
        gamen_kirikae.target_code = -1;
    }
    void TearDown() override {
        Call_Tables_Reset();
        KassenWorld::TearDown();
    }
};

constexpr uint8_t kSentinel = 0xEE;

// One table over result, attacker, origin, relief and battle source: the scene change, the
// aftermath, the battle-in-progress flag, the end record, the emptied slot and the event's outcome.
TEST_F(YasenSyuuryouTest, EndOfTheBattle) {
    enum { NONE, PLAYER_SLOT, SLOT0, CURSOR_SLOT, SORTIE };
    struct Case {
        uint8_t kekka, kougeki, kigen, gozume, source;
        int8_t kirikae;
        bool atosyori, cleared, history;
        int emptied;
        uint8_t kigen_after;
    } const cases[] = {
        {1, 0, 0, 0, 2, 16, false, false, true, NONE, 0},
        {1, 1, 0, 0, 2, 22, true, true, true, PLAYER_SLOT, 0},
        {1, 1, 0, 0, 0, 22, true, true, true, SORTIE, 0},
        {1, 1, 2, 0, 2, 21, true, true, true, SLOT0, 0},
        {2, 0, 0, 0, 2, 22, true, true, true, PLAYER_SLOT, 0},
        {2, 1, 2, 0, 2, 21, true, false, true, SLOT0, 1},
        {2, 1, 0, 0, 2, 16, false, false, true, NONE, 0},
        {3, 0, 0, 0, 2, 22, true, true, true, PLAYER_SLOT, 0},
        {3, 1, 2, 0, 2, 21, true, true, true, SLOT0, 2},
        {3, 0, 0, 0, 1, 22, true, true, true, SORTIE, 0},
        {3, 0, 0, 1, 2, 17, false, false, false, NONE, 0},
        {1, 1, 0, 1, 2, 17, false, false, false, NONE, 0},
    };
    // The fixture world has no history folder: the end record's append is reported.
    Allow_Hook("Ayumi_Kiroku");
    for (const Case& c : cases) {
        SetUp();
        Fixture_GunSlot_Empty();
        for (const int slot : {0, 3, 5})
            Fixture_Gun(kJike, slot, kTekiSiro, kJikeSiro, {10});
        Fixture_Gun(kTeki, 3, kJikeSiro, kTekiSiro, {20});
        Fixture_Syutujin(5, kJikeSiro, kTekiSiro, {20});
        sys_joutai.acting_house = kJike;
        sys_joutai.partner_house = kTeki;
        sys_joutai.player_army_slot = 3;
        sys_joutai.slot_cursor = 5;
        sys_joutai.battle_source = static_cast<int8_t>(c.source);
        kassen.kougeki_ke = static_cast<uint8_t>(c.kougeki == 0 ? kJike : kTeki);
        kassen.yasen_kekka = c.kekka;
        kassen.sikou_kougeki = c.kougeki;
        kassen.kassen_kigen = c.kigen;
        kassen.gozume_sen = c.gozume;
        kassen.sentou_tyuu = 1;
        // Large armies on both sides, so the end record is written.
        Fixture_Butai(0, 0, 10, 1, 8, 20000);
        Fixture_Butai(1, 0, 20, 1, 2, 20000);
        ayumi_kassen.result = kSentinel;
        const uint16_t experience = busho_table[10].experience;
        Yasen_Syuuryou_Run();
        const std::string what = std::to_string(c.kekka) + "/" + std::to_string(c.kougeki) + "/" +
                                 std::to_string(c.kigen) + "/" + std::to_string(c.gozume) + "/" +
                                 std::to_string(c.source);
        EXPECT_EQ(gamen_kirikae.pending, 1) << what;
        EXPECT_EQ(gamen_kirikae.target_code, c.kirikae) << what;
        // The aftermath shows in the experience it gives the generals who held out.
        EXPECT_EQ(busho_table[10].experience != experience, c.atosyori) << what;
        EXPECT_EQ(kassen.sentou_tyuu, c.cleared ? 0 : 1) << what;
        EXPECT_EQ(ayumi_kassen.result != kSentinel, c.history) << what;
        // The slots: the player's 0, 3 and 5, the other house's 3 (the slot cursor's number would be
        // 5) and sortie record 5.
        const int8_t player_house = kJike;
        EXPECT_EQ(gun_slot_table[player_house].slot[0].state == kGunSlotEmpty, c.emptied == SLOT0) << what;
        EXPECT_EQ(gun_slot_table[player_house].slot[3].state == kGunSlotEmpty,
                  c.emptied == PLAYER_SLOT && (c.kekka != 1 || c.kougeki == 0))
            << what;
        EXPECT_EQ(gun_slot_table[kTeki].slot[3].state == kGunSlotEmpty,
                  c.emptied == PLAYER_SLOT && c.kekka == 1)
            << what;
        EXPECT_EQ(gun_slot_table[player_house].slot[5].state == kGunSlotEmpty, false) << what;
        EXPECT_EQ(syutujin_table[5].attack.state == kGunSlotEmpty, c.emptied == SORTIE) << what;
        if (c.kigen == KASSEN_KIGEN_EVENT) {
            EXPECT_EQ(kassen.kassen_kigen, c.kigen_after) << what;
        }
    }
}

// Nothing while a screen change is pending; a player without an army slot empties nothing and is
// reported; a relief battle folds each split unit back into its origin and removes it.
TEST_F(YasenSyuuryouTest, PendingNoSlotAndRelief) {
    kassen.yasen_kekka = 2;
    gamen_kirikae.pending = 1;
    gamen_kirikae.target_code = 5;
    Fixture_Butai(0, 0, 30, 1, 8, 3000);
    const uint16_t experience = busho_table[30].experience;
    Yasen_Syuuryou_Run();
    EXPECT_EQ(gamen_kirikae.target_code, 5);
    EXPECT_EQ(busho_table[30].experience, experience);

    gamen_kirikae.pending = 0;
    sys_joutai.player_army_slot = -1;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    Expect_Hook("Yasen_Syuuryou_Run");
    Yasen_Syuuryou_Run();
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_BATTLE_AFTER);

    SetUp();
    kassen.gozume_sen = 1;
    kassen.yasen_kekka = 1;
    Fixture_Butai(0, 0, 30, 1, 8, 3000).heisuu = 2000;
    Fixture_Butai(0, 1, 31, 2, 8, 1500).heisuu = 700;
    Fixture_Butai(0, 2, 30, 3, 8, 1500).heisuu = 900;
    kassen.rinji_butai[0] = 2;
    kassen.rinji_modori[0] = 0;
    Fixture_Butai(1, 0, 40, 1, 2, 800);
    Yasen_Syuuryou_Run();
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_KOUJOUSEN2);
    EXPECT_EQ(kassen.butai_kazu[0], 2);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu_kaisi, 4500);
    EXPECT_EQ(kassen.side[0].butai[0].heisuu, 2900);
    EXPECT_EQ(kassen.rinji_butai[0], -1);
    EXPECT_EQ(kassen.butai_kazu[1], 1);
    EXPECT_EQ(busho_table[30].experience, experience);
}

class YasenMenuMouseTest : public KassenWorld {
protected:
    // Unit 0 at screen (100, 200): the field menu opens at (188, 164), its entries at x 190 and
    // y 172, 188, ...; an enemy straight ahead makes attack, charge, fall back and return available.
    void SetUp() override {
        KassenWorld::SetUp();
        kassen.kibo = 2;
        kassen_butai& u = Fixture_Butai(0, 0, 31, 3, 8);
        u.gamen_x = 100;
        u.gamen_y = 200;
        Fixture_Butai(1, 0, 40, 3, 7);
        kassen.sentaku_butai = 0;
        sys_joutai.sub_state = kYasenSubPlayer;
        Yasen_Command_Kanou(0);
        click_oto_flag = 0;
    }
    static uint8_t State(int e) { return kassen.gamen_button[e].state; }
};

TEST_F(YasenMenuMouseTest, HoverAndClick) {
    ASSERT_EQ(kassen.gamen_button[YASEN_BTN_KOUGEKI].x, 190);
    ASSERT_EQ(kassen.gamen_button[YASEN_BTN_KOUGEKI].y, 172);
    struct Hover {
        int16_t x, y;
        uint8_t kougeki, totugeki, zensin;
    } const hovers[] = {{191, 173, 2, 1, 0}, {190, 173, 1, 1, 0}, {273, 187, 2, 1, 0},
                        {274, 180, 1, 1, 0}, {200, 188, 1, 1, 0}, {200, 189, 1, 2, 0}};
    for (const Hover& h : hovers) {
        Yasen_CommandMenu_Hover(h.x, h.y);
        EXPECT_EQ(State(YASEN_BTN_KOUGEKI), h.kougeki) << h.x << "," << h.y;
        EXPECT_EQ(State(YASEN_BTN_TOTUGEKI), h.totugeki) << h.x << "," << h.y;
        EXPECT_EQ(State(YASEN_BTN_ZENSIN), h.zensin) << h.x << "," << h.y;
    }
    // The advance is unavailable: a release on it is swallowed, a press on it is not taken.
    siji_sentaku.button_held = 1;
    EXPECT_EQ(Yasen_CommandMenu_Click(200, 220), 0);
    siji_sentaku.button_held = -1;
    EXPECT_EQ(Yasen_CommandMenu_Click(200, 221), 1);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
    // Outside the 74 pixels of the entries the click goes on.
    Yasen_CommandMenu_Hover(200, 190);
    EXPECT_EQ(Yasen_CommandMenu_Click(265, 190), 0);
    // A press lights the charge and asks for the click sound; the release chooses it.
    siji_sentaku.button_held = 1;
    EXPECT_EQ(Yasen_CommandMenu_Click(264, 192), 1);
    EXPECT_EQ(kassen.gamen_button[YASEN_BTN_TOTUGEKI].pressed, 1);
    EXPECT_EQ(click_oto_flag, 1);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubPlayer);
    siji_sentaku.button_held = -1;
    EXPECT_EQ(Yasen_CommandMenu_Click(264, 192), 1);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubNerai);
    EXPECT_EQ(kassen.gamen_button[YASEN_BTN_MENU].pressed, 0);
    EXPECT_EQ(kassen.sentaku_butai, 0);
    EXPECT_EQ(Yasen_CommandMenu_Click(264, 192), 0);
}

// The flank menu's release closes it and drops the selection.
TEST_F(YasenMenuMouseTest, FlankClick) {
    kassen_butai& u = kassen.side[0].butai[0];
    u.map_x = 0;
    u.map_y = 6;
    Yasen_Command_Kanou(0);
    const kassen_button& kijin = kassen.gamen_button[YASEN_BTN_LANE_KIJIN];
    Yasen_CommandMenu_Hover(static_cast<int16_t>(kijin.x + 1), static_cast<int16_t>(kijin.y + 1));
    ASSERT_EQ(State(YASEN_BTN_LANE_KIJIN), 2);
    siji_sentaku.button_held = -1;
    EXPECT_EQ(Yasen_CommandMenu_Click(kijin.x, static_cast<int16_t>(kijin.y + 20)), 1);
    EXPECT_EQ(u.meirei, MEIREI_KIJIN);
    EXPECT_EQ(sys_joutai.sub_state, kYasenSubJikkou);
    EXPECT_EQ(kassen.sentaku_butai, 255);
    EXPECT_EQ(kassen.gamen_button[YASEN_BTN_LANE_MENU].pressed, 0);
}

}  // namespace
