// The announcements of the player's battles on the headless display with the demo folder's kit:
// the attackers formed and estimated, the question, the two notices byte for byte, and their
// timers.
#include "battle/kassen_happyou.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/kassen_syutujin.h"
#include "cmdscreen/siji_draw_fixture.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kassen_syutujin_joutai.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/teban_junban.h"
#include "map/map_mark.h"
#include "platform/clock.h"
#include "support/scripted_draws.h"

namespace {

constexpr int8_t kTeki = 2;
constexpr int16_t kJikeSiro = 100;
constexpr int16_t kTekiSiro = 200;
constexpr siji_kit_rect kMark = {768, 64, 800, 96};

// Zero-fills the whole fixed-width field first, so a shorter name is followed by zeros; text
// longer than width is cut at width bytes, possibly mid-character, and then has no terminating
// zero.
void Name(char* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(width, std::strlen(text)));
}

// Builds a world where house kTeki's army in slot 5 attacks the player's castle kJikeSiro from
// kTekiSiro. Each test starts at announcement step 0, with the battle record set as the launch
// leaves it.
class BattleDemoHappyou : public SijiDrawTest {
protected:
    void SetUp() override {
        SijiDrawTest::SetUp();
        if (IsSkipped())
            return;
        Kit_Load('d');
        // The map mark bitmap supplies the keyed kMark piece that both the question and the
        // notices draw.
        ASSERT_EQ(Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp"), 1);
        Fixture_Province(3, 100, 300);
        Name(kuni_table[3].name, KUNI_NAME_LEN, "三河");
        Fixture_House(kPlayer, 10, kJikeSiro);
        Fixture_House(kTeki, 20, kTekiSiro);
        Name(daimyouk_table[kTeki].name, DAIMYOUK_NAME_LEN, "今川");
        // Generals 10 and 11 both reside in the attacked castle. Their 600 and 700 below make the
        // defenders' total of 1300 that the first test expects.
        Fixture_General(10, kPlayer, BUSHOG_NONE, MIBUN_TOUSYU).residence = kJikeSiro;
        Fixture_General(20, kTeki, BUSHOG_NONE, MIBUN_TOUSYU);
        Fixture_Castle(kJikeSiro, 3, kPlayer, 10);
        Fixture_Castle(kTekiSiro, 3, kTeki, 20);
        Name(siro_table[kJikeSiro].name, SIRO_NAME_LEN, "岡崎");
        Name(siro_table[kTekiSiro].name, SIRO_NAME_LEN, "駿府");
        siro_mark_zahyou[kJikeSiro] = {300, 200};
        // Three attackers of 1000 soldiers each make the 3000 that the estimate scales.
        for (int16_t g : {21, 22, 23}) {
            Fixture_General(g, kTeki).soldiers = 1000;
            Name(busho_table[g].family_name, BUSHO_NAME_LEN, "朝比奈");
            Name(busho_table[g].given_name, BUSHO_NAME_LEN, "泰朝");
        }
        Fixture_General(11, kPlayer).residence = kJikeSiro;
        busho_table[10].heisuu_fine = 600;
        busho_table[11].heisuu_fine = 700;
        // Slot 5 matches slot_cursor below, so the launch reads this army's target, rally castle
        // and members.
        Fixture_Gun(kTeki, 5, kJikeSiro, kTekiSiro, {21, 22, 23});
        sys_joutai.game_state = GAME_STATE_KASSEN_GUNSLOT;
        sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
        sys_joutai.partner_house = kTeki;
        sys_joutai.slot_cursor = 5;
        sys_joutai.sub_state = SUB_KASSEN_HAPPYOU;
        sys_joutai.meirei_bangou = 0;
        // Zeroing the record leaves every field not set here at 0.
        std::memset(&kassen, 0, sizeof kassen);
        kassen.kougeki_ke = kTeki;
        kassen.bougyo_ke = kPlayer;
        // -1 means no group attacks, so notices name the attacking house.
        kassen.kougeki_group = -1;
        kassen.mokuteki_siro = kassen.mokuteki_siro2 = kassen.kassen_siro = kJikeSiro;
        kassen.moto_siro = kTekiSiro;
        kassen.sikou_kougeki = 1;
        kassen.sentou_tyuu = 1;
        // Puts the launch state to its start values, so each test starts from the same waits.
        Kassen_Syutujin_Joutai_StartValues_Set();
        gamen_kirikae.pending = 0;
        siji_sentaku.button_held = 0;
    }
    // Expected draw list of a notice: the 800-pixel bar from the kit, an optional cover piece at x
    // 738, the keyed castle mark, then the line at 8,580.
    static std::vector<siji_op> Notice(const std::string& line, bool cover) {
        std::vector<siji_op> ops = {Kit(0, 572, {0, 248, 800, 276})};
        if (cover)
            ops.push_back(Kit(738, 572, {62, 572, 124, 600}));
        ops.push_back(Piece(MAP_MARK_SURFACE, 305, 297, kMark));
        ops.back().keyed = true;
        ops.push_back(Text(line, 8, 580, 1));
        return ops;
    }
};

// Step 0: the attackers stand on side 1 with their castles and commander, their strength
// estimated at 70 to 150 per cent; the castle's free generals and their estimate; a leader among
// them, so the question follows.
TEST_F(BattleDemoHappyou, TheAttackersAreFormedAndEstimated) {
    // The fourth scripted draw sets the estimate. At 0 it is 2100, which is 70 per cent of 3 ×
    // 1000. At 80 it is 4500, which is 150 per cent.
    for (const auto& [draw, estimate] : {std::pair{0, 2100u}, std::pair{80, 4500u}}) {
        // The run has advanced the step to 1, so each pass resets it to 0.
        sys_joutai.meirei_bangou = 0;
        {
            // The draws are scoped so the later run below gets none of them.
            ScriptedDraws draws({10, 10, 10, draw});
            Kassen_Syutujin_Run();
        }
        ASSERT_EQ(kassen.butai_kazu[1], 3);
        for (int i = 0; i < 3; ++i) {
            const kassen_butai& u = kassen.side[1].butai[i];
            EXPECT_EQ(u.busyo, 21 + i);
            EXPECT_EQ(u.heisuu_kaisi, 1000);
            EXPECT_EQ(u.heisuu, 1000);
            EXPECT_EQ(u.mokuteki_siro, kJikeSiro);
            EXPECT_EQ(u.moto_siro, kTekiSiro);
        }
        EXPECT_EQ(kassen.soudaisyou[1], 21);
        // heisuu_goukei[0] holds the attackers' estimate, and [1] the castle's 600 + 700.
        EXPECT_EQ(kassen.heisuu_goukei[0], estimate);
        EXPECT_EQ(kassen.heisuu_goukei[1], 1300u);
        EXPECT_EQ(sys_joutai.meirei_bangou, 1);
    }
    // Nobody who could lead: the castle is held without a question.
    busho_table[10].residence = 150;
    sys_joutai.meirei_bangou = 0;
    Kassen_Syutujin_Run();
    EXPECT_EQ(sys_joutai.meirei_bangou, 107);
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
}

// Step 1: the question on a bar 736 pixels wide, the castle marked only on a province map.
TEST_F(BattleDemoHappyou, TheQuestion) {
    EXPECT_EQ(kSyuuraiBarWidth, 736);
    kassen.butai_kazu[1] = 1;
    kassen.side[1].butai[0].busyo = 21;
    kassen.soudaisyou[1] = 21;
    const std::string line = "朝比奈 泰朝が、駿府城から岡崎城に攻めて参りました。いかがされますか？";
    // The castle mark is drawn only on the province map. The nationwide view draws just the bar
    // and the line.
    for (uint8_t view : {MAP_VIEW_KUNI, MAP_VIEW_ZENKOKU}) {
        map_gamen.view_kind = view;
        std::vector<siji_op> ops = {Kit(0, 572, {0, 248, 736, 276})};
        if (view == MAP_VIEW_KUNI) {
            ops.push_back(Piece(MAP_MARK_SURFACE, 305, 297, kMark));
            ops.back().keyed = true;
        }
        ops.push_back(Text(line, 8, 580, 1));
        EXPECT_TRUE(Draws(Kassen_Syuurai_Show, ops)) << int{view};
    }
    // Argument 1 is expected to draw nothing.
    EXPECT_TRUE(Draws([] { Kassen_SyuuraiMessage_Show(1); }, {}));
}

// Steps 106 and 107: the lines byte for byte.
TEST_F(BattleDemoHappyou, TheNotices) {
    // Group 5 supplies the name shown when a group, not a house, attacks.
    Fixture_Group(5, BUSHOG_GOUZOKU, -1, 21);
    Name(bushog_table[5].name, BUSHOG_NAME_LEN, "松平党");
    // The player's own advance has no cover piece.
    EXPECT_TRUE(Draws(Kassen_SinkouMessage_Show, Notice("岡崎城(三河国)に攻め込みます！", false)));
    struct Case {
        const char* what;
        uint8_t geigeki;
        uint8_t kind;
        uint8_t house;
        int16_t group;
        bool turn_to_come;
        std::string line;
    };
    const Case cases[] = {
        {"met by an army", 1, KASSEN_KIND_YASEN, kTeki, -1, false,
         "岡崎城(三河国)から迎撃致します！(今川家が攻め込んできました)"},
        {"held", 0, KASSEN_KIND_KOUJOUSEN, kTeki, -1, true,
         "岡崎城(三河国)に攻め込まれました！(今川家が攻め込んできました)"},
        {"a group attacks", 0, KASSEN_KIND_YASEN, 255, 5, false,
         "岡崎城(三河国)に攻め込まれました！(松平党豪族が攻め込んできました)"},
        {"nobody attacks", 0, KASSEN_KIND_YASEN, 255, -1, false,
         "岡崎城(三河国)に攻め込まれました！(エラー)"},
        {"held while an army of the player's was to march, his turn to come", 1, KASSEN_KIND_KOUJOUSEN, kTeki,
         -1, true,
         "岡崎城(三河国)に攻め込まれました！(今川家が攻め込んできました)※落城した場合、出陣が取り消されます"},
        {"the same after his turn", 1, KASSEN_KIND_KOUJOUSEN, kTeki, -1, false,
         "岡崎城(三河国)に攻め込まれました！(今川家が攻め込んできました)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        geigeki_gun.found = c.geigeki;
        kassen.jidou_kassen = c.kind;
        kassen.kougeki_ke = c.house;
        kassen.kougeki_group = c.group;
        // Every turn-order entry starts at {-1, 0}. The enemy has second field 1. The player gets
        // 0 when his turn is still to come, which adds the cancellation note only when an army of
        // his was found marching as well.
        teban_junban.fill({-1, 0});
        teban_junban[0] = {kTeki, 1};
        teban_junban[1] = {kPlayer, static_cast<uint8_t>(c.turn_to_come ? 0 : 1)};
        EXPECT_TRUE(Draws(Kassen_GeigekiMessage_Show, Notice(c.line, true)));
    }
}

// A notice stands more than 2,000 ms of the clock (a held left button ends it at the next frame),
// then asks for the field battle (99) or the siege (16).
TEST_F(BattleDemoHappyou, TheNoticesWait) {
    struct Case {
        int8_t step;
        uint8_t kind;
        bool held;
        int8_t code;
    } const cases[] = {{106, KASSEN_KIND_YASEN, false, KIRIKAE_YASEN2},
                       {107, KASSEN_KIND_KOUJOUSEN, false, KIRIKAE_KOUJOUSEN},
                       {106, KASSEN_KIND_KOUJOUSEN, true, KIRIKAE_KOUJOUSEN},
                       {107, KASSEN_KIND_YASEN, true, KIRIKAE_YASEN2}};
    for (const Case& c : cases) {
        // Each case starts with no screen change pending, so the expectations below see only this
        // case's request.
        gamen_kirikae.pending = 0;
        gamen_kirikae.target_code = KIRIKAE_NASI;
        kassen.jidou_kassen = c.kind;
        sys_joutai.meirei_bangou = c.step;
        siji_sentaku.button_held = c.held ? 1 : 0;
        Kassen_Syutujin_Run();
        // Without the button, 2000 ms is not yet enough. The request comes only after one more
        // millisecond.
        if (!c.held) {
            plat::headless::advance_ms(2000);
            Kassen_Syutujin_Run();
            EXPECT_EQ(gamen_kirikae.pending, 0) << int{c.step};
        }
        // With the button held, the first run starts the notice and the next frame, 1 ms on, ends
        // it.
        plat::headless::advance_ms(1);
        Kassen_Syutujin_Run();
        EXPECT_EQ(gamen_kirikae.pending, 1) << int{c.step};
        EXPECT_EQ(gamen_kirikae.target_code, c.code) << int{c.step};
        // Both waits read 255 once the notice has ended.
        EXPECT_EQ(kassen_syutujin_joutai.sinkou_wait, 255);
        EXPECT_EQ(kassen_syutujin_joutai.geigeki_wait, 255);
    }
    siji_sentaku.button_held = 0;
}

// The bars as the blit log names them: the question's 736 pixels, the notices' 800.
TEST_F(BattleDemoHappyou, TheBarsInTheBlitLog) {
    // Blit logging records each copy's source rectangle, which these checks match as text.
    plat::headless::log_blits(true);
    plat::headless::clear_call_log();
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    Kassen_Syuurai_Show();
    Kassen_SinkouMessage_Show();
    const std::vector<std::string>& log = plat::headless::call_log();
    const auto has = [&log](const std::string& part) {
        return std::any_of(log.begin(), log.end(),
                           [&part](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    // The question's bar comes from the same kit row as the notice's but is cut at 736 pixels.
    EXPECT_TRUE(has(" 0,248,736,276 -> "));
    EXPECT_TRUE(has(" 0,248,800,276 -> "));
    EXPECT_TRUE(has(" 768,64,800,96 -> "));
}

}  // namespace
