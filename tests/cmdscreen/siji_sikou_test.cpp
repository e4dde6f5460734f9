// The computer-turn notices and the preparation frame.
#include "cmdscreen/siji_sikou.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/siji_sentaku.h"
#include "gfx/bitmap_load.h"
#include "siji_draw_fixture.h"

namespace {

// Castle 10 of province 2 is the battle's target; house 3 attacks it, house 4 owns it, group 7
// rides out of the sortie list.
constexpr int8_t kAttacker = 3;
constexpr int8_t kDefender = 4;
constexpr int16_t kGroup = 7;
constexpr int16_t kCastle = 10;
constexpr int8_t kProvince = 2;

// Zero-fills the whole field before copying at most width bytes. A short text is therefore
// NUL-padded, and a text of width bytes or more fills the field with no NUL. With width 10 and a
// 12-byte text, only the first 10 bytes land.
void Name(char* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(width, std::strlen(text)));
}

// Each test here starts from province 2 holding castle 10, attacking house 3, defending house 4
// that owns castle 10, and group 7, all named. The map is in province view and no partner is
// pending. Each test sets the battle itself, mostly through Gunslot_Battle.
class SijiDemoSikou : public SijiDrawTest {
protected:
    void SetUp() override {
        SijiDrawTest::SetUp();
        // When the base fixture has skipped the test, nothing is written into the tables.
        if (IsSkipped())
            return;
        Fixture_Province(kProvince, kCastle, kCastle + 1);
        Fixture_House(kAttacker, -1, -1);
        Fixture_House(kDefender, -1, kCastle);
        Fixture_Castle(kCastle, kProvince, kDefender);
        Fixture_Group(kGroup, 4, -1, -1);
        Name(daimyouk_table[kAttacker].name, DAIMYOUK_NAME_LEN, "武田");
        Name(daimyouk_table[kDefender].name, DAIMYOUK_NAME_LEN, "上杉");
        Name(siro_table[kCastle].name, SIRO_NAME_LEN, "春日山");
        Name(kuni_table[kProvince].name, KUNI_NAME_LEN, "越後");
        Name(bushog_table[kGroup].name, BUSHOG_NAME_LEN, "真田");
        // The province view is the default; the highlight test switches to the whole-country view
        // and back to compare the two.
        map_gamen.view_kind = MAP_VIEW_KUNI;
        // -1 means no partner house; the thinking-line case for a pending proposal sets 5 here,
        // which hides the line.
        sys_joutai.partner_house = -1;
    }
    // A battle from the army slots of the attacker, set up, its slot 5 under the cursor emptied.
    static void Gunslot_Battle(int8_t state) {
        // Each field set here is one condition of the attack notice, and each nullptr case of
        // AttackNoticeOnceTheArmyHasLeft undoes one of them.
        sys_joutai.game_state = state;
        sys_joutai.acting_house = kAttacker;
        sys_joutai.computer_turn = 1;
        sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
        // Cursor 5 points at slot 5 of the attacker, and that slot being empty is what lets the
        // notice draw; a state of 1 there suppresses it.
        sys_joutai.slot_cursor = 5;
        gun_slot_table[kAttacker].slot[5].state = kGunSlotEmpty;
        kassen.sentou_tyuu = 1;
        // 0 keeps the battle off the player; the case that sets 1 draws nothing.
        kassen.sikou_kougeki = 0;
        kassen.kougeki_ke = kAttacker;
        // 255 names no defending house, so the notice reads as an independent castle; setting
        // kDefender, or bougyo_group instead, puts that house or group in the parentheses.
        kassen.bougyo_ke = 255;
        // With both groups at -1 the attacker is named by its house until a sortie case sets
        // kougeki_group.
        kassen.kougeki_group = -1;
        kassen.bougyo_group = -1;
        kassen.kassen_siro = kCastle;
    }
};

TEST_F(SijiDemoSikou, ThinkingLineOfTheActingComputerHouse) {
    // Only states 5 and 8 draw the line. State 6 appears only with partner 5, so that case shows
    // that a pending proposal hides the line, not that state 6 never draws it.
    const struct {
        const char* what;
        int8_t state;
        int8_t partner;
        bool drawn;
    } cases[] = {{"politics", 5, -1, true},
                 {"strategy", 8, -1, true},
                 {"update phase", 4, -1, false},
                 {"a proposal pending", 6, 5, false},
                 {"after the strategy phase", 20, -1, false},
                 {"end of the turn", 105, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sys_joutai.game_state = c.state;
        sys_joutai.acting_house = kAttacker;
        sys_joutai.computer_turn = 1;
        // Set in every case so a partner from one case cannot carry into the next.
        sys_joutai.partner_house = c.partner;
        std::vector<siji_op> want;
        if (c.drawn)
            want.push_back(Text("武田家の思考中です", 8, 580, 1));
        // An empty want means nothing may be drawn in that case.
        EXPECT_TRUE(Draws(Siji_SikouTyuu_Draw, want));
    }
}

TEST_F(SijiDemoSikou, AttackNoticeOnceTheArmyHasLeft) {
    const char* independent = "武田家が春日山城(越後国：独立勢力)に攻め込みました！";
    struct Case {
        const char* what;
        void (*set)();
        const char* text;
    };
    // Every case starts from the same ready battle and changes one thing. The computer-turn flag
    // case still expects the notice, so that flag plays no part in it.
    const Case cases[] = {
        {"independent castle", [] {}, independent},
        {"the computer-turn flag off", [] { sys_joutai.computer_turn = 0; }, independent},
        {"a defending house", [] { kassen.bougyo_ke = kDefender; },
         "武田家が春日山城(越後国：上杉家)に攻め込みました！"},
        {"a defending group", [] { kassen.bougyo_group = kGroup; },
         "武田家が春日山城(越後国：真田一族)に攻め込みました！"},
        {"from the sortie list",
         [] {
             // With the sortie list as source, the attacking group rather than the house is named,
             // and sortie record 5 rather than slot 5 must be empty.
             sys_joutai.battle_source = BATTLE_SOURCE_SYUTUJIN;
             kassen.kougeki_group = kGroup;
             syutujin_table[5].attack.state = kGunSlotEmpty;
         },
         "真田一族が春日山城(越後国：独立勢力)に攻め込みました！"},
        {"the slot still occupied", [] { gun_slot_table[kAttacker].slot[5].state = 1; }, nullptr},
        {"the sortie still occupied",
         [] {
             sys_joutai.battle_source = BATTLE_SOURCE_SYUTUJIN;
             kassen.kougeki_group = kGroup;
             syutujin_table[5].attack.state = 1;
         },
         nullptr},
        {"another attacker", [] { kassen.kougeki_ke = kDefender; }, nullptr},
        {"aimed at the player", [] { kassen.sikou_kougeki = 1; }, nullptr},
        {"no battle set up", [] { kassen.sentou_tyuu = 0; }, nullptr},
        {"cursor none", [] { sys_joutai.slot_cursor = -1; }, nullptr},
        {"cursor past the house's slots", [] { sys_joutai.slot_cursor = kGunSlotCount; }, nullptr},
        {"cursor past the sortie records",
         [] {
             sys_joutai.battle_source = BATTLE_SOURCE_SYUTUJIN;
             kassen.kougeki_group = kGroup;
             // kSyutujinCount is one past the last sortie record, as kGunSlotCount in the case
             // above is one past the house's slots; both draw nothing.
             sys_joutai.slot_cursor = kSyutujinCount;
         },
         nullptr},
        {"state 20", [] { sys_joutai.game_state = GAME_STATE_SENRYAKU_GO; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilt in every case so no lambda's change leaks into the next one.
        Gunslot_Battle(GAME_STATE_KASSEN_GUNSLOT);
        // Sortie record 5 starts occupied, so only the sortie case that empties it expects a
        // notice.
        syutujin_table[5].attack.state = 1;
        c.set();
        std::vector<siji_op> want;
        if (c.text != nullptr)
            want.push_back(Text(c.text, 8, 580, 1));
        EXPECT_TRUE(Draws(Siji_SikouTyuu_Draw, want));
    }
}

// Names that fill their field without a NUL are drawn whole, and nothing of the next field.
TEST_F(SijiDemoSikou, FullNamesAreDrawnWholeAndNothingAfterThem) {
    std::memcpy(daimyouk_table[kAttacker].name, "長宗我部家", DAIMYOUK_NAME_LEN);
    daimyouk_table[kAttacker].unused11 = 'X';
    // The castle and province names get the same treatment as the house name: a full field with no
    // NUL, and for the province a marker written into a later field.
    std::memcpy(siro_table[kCastle].name, "小田原山", SIRO_NAME_LEN);
    siro_table[kCastle].province = kProvince;
    std::memcpy(kuni_table[kProvince].name, "大和国", KUNI_NAME_LEN);
    kuni_table[kProvince].region1 = 'Y';
    Gunslot_Battle(GAME_STATE_KASSEN_GUNSLOT);
    EXPECT_TRUE(Draws(Siji_SikouTyuu_Draw,
                      {Text("長宗我部家家が小田原山城(大和国国：独立勢力)に攻め込みました！", 8, 580, 1)}));
}

TEST_F(SijiDemoSikou, TheHighlightedProvincesComeFirstOnTheWholeCountryMap) {
    // Static so the captureless lambda handed to siji_calls can reach it, and reset here because a
    // static keeps its value from earlier runs.
    static int highlights = 0;
    highlights = 0;
    siji_calls.map_kunihighlight_draw = [] { ++highlights; };
    Gunslot_Battle(GAME_STATE_KASSEN_GUNSLOT);
    // With no battle set up, the count depends on the map view alone. The whole-country map makes
    // one call, and the province map adds none.
    kassen.sentou_tyuu = 0;
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    Siji_Sinkou_Draw();
    EXPECT_EQ(highlights, 1);
    map_gamen.view_kind = MAP_VIEW_KUNI;
    Siji_Sinkou_Draw();
    EXPECT_EQ(highlights, 1);
}

// The preparation frame: the whole-country map, the passive bar, the cover of the phase (or the
// whole command screen in a state with none) and the line.
TEST_F(SijiDemoSikou, PreparationFrameByState) {
    // Surface 1 gets the whole-country map that the expected Piece draws from; ASSERT stops the
    // test if the bitmap does not load.
    ASSERT_EQ(Gamen_Bmp_Load(1, "map\\zmap.bmp"), 1);
    // The whole screen's house bar names the head of the player's house, which has one in play.
    Fixture_General(100, kPlayer, BUSHOG_NONE, MIBUN_TOUSYU);
    daimyouk_table[kPlayer].head = 100;
    // The passive bar's source rect, expected at (0, 572) in every listed state but 13.
    const siji_kit_rect passive = {0, 248, 800, 276};
    static int screens = 0;
    // Counts calls to the hook the whole command screen's bottom bar makes; it returns 0 each
    // time.
    siji_calls.teban_jike_mikoudou = [] {
        ++screens;
        return 0;
    };
    // States 4, 5 and 8 share one cover rect and the other drawing states share another. State 13
    // has no cover and draws the whole command screen.
    const struct {
        int8_t state;
        siji_kit_rect cover;
        bool whole_screen;
    } cases[] = {
        {4, {62, 572, 124, 600}, false},
        {5, {62, 572, 124, 600}, false},
        {8, {62, 572, 124, 600}, false},
        {9, {618, 480, 680, 506}, false},
        {10, {618, 480, 680, 506}, false},
        {11, {618, 480, 680, 506}, false},
        {12, {618, 480, 680, 506}, false},
        {15, {618, 480, 680, 506}, false},
        {20, {618, 480, 680, 506}, false},
        {105, {618, 480, 680, 506}, false},
        {13, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        sys_joutai.game_state = c.state;
        screens = 0;
        if (c.whole_screen) {
            // State 13 is checked only through the hook count, not through the ops drawn.
            Clear();
            Siji_SikouJunbi_Draw();
            EXPECT_EQ(screens, 1) << "the whole command screen's bottom bar asked";
            continue;
        }
        EXPECT_TRUE(Draws(Siji_SikouJunbi_Draw, {Piece(1, 0, 92, {0, 0, 800, 480}), Kit(0, 572, passive),
                                                 Kit(738, 572, c.cover), Text("思考準備中･･･", 8, 580, 1)}));
        // Outside state 13 the bottom bar hook is never asked.
        EXPECT_EQ(screens, 0);
    }
}

}  // namespace
