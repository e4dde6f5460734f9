// Whole sieges played through the frame handler with the real end work: the castle taken, starved
// out, lost by the defending player, a fight at a siege fort, a house's last castle; after each the
// repair passes find nothing to mend but the listed exceptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/gun_slot.h"
#include "core/koujousen.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_kouho.h"
#include "core/siji_sentaku.h"
#include "data/busho_rules.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "support/koujousen_play_c.h"
#include "support/koujousen_world.h"
#include "support/platform_fixture.h"
#include "support/test_display.h"

namespace {

using namespace koujousen_play;

constexpr int kJikeSlot = 3;
constexpr int kTekiSlot = 4;

class WholeSiege : public KoujousenWorld {
protected:
    void SetUp() override {
        KoujousenWorld::SetUp();
        const std::filesystem::path root = temp_.path() / "data";
        std::filesystem::create_directories(root / "rhist");
        ASSERT_TRUE(plat::init(plat::InitOptions{plat::Backend::Headless, root}));
        plat::headless::reset();
        Test_Display_Open();
        Allow_Hook("Koujousen_Haikei_Load");
        sys_frame_calls.kirikae_syori = Kirikae_Note;
        koujou_timer = -1;
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
        sys_joutai.sub_state = SUB_KOUJOUSEN_KAISI;
        sys_joutai.meirei_bangou = 0;
        siji_sentaku.button_held = -1;
        siro_table[kSiro].kind = 60;
        siro_table[kSiro].level = 2;
        siro_table[kSiro].kokudaka = 50000;
        siro_table[kSiro].town = 1000;
        siro_table[kSiro].support = 60;
        siro_table[kSiro].public_order = 60;
        siro_table[kSiro].harvest_rate = 100;
        for (senryaku_syutujin_rec& r : senryaku_syutujin)
            r.castle = -1;
        ayumi_koujou_kekka = 0;
    }
    void TearDown() override {
        Call_Tables_Reset();
        plat::shutdown();
        plat::headless::reset();
        KoujousenWorld::TearDown();
    }

    // The world as the repair run leaves it before the siege, and the seed.
    void Mae(uint32_t seed) {
        plat::rand_seed(seed);  // the repair run draws too
        DataSyuufuku_Jikkou();
        DataSyuufuku_Jikkou();
        // Pass 15 reports the generals who share a residence castle, which the world has.
        ASSERT_EQ(Syuufuku_Mended(), std::vector<int>{15}) << "the world starts mended";
    }
    // The player's army of three attacks castle 2 from slot 3.
    void Seme() {
        sys_joutai.player_army_slot = kJikeSlot;
        Fixture_Gun(kSeme, kJikeSlot, kSiro, 0, {11, 12, 13});
        for (int i = 0; i < 3; ++i)
            Butai(0, i, static_cast<int16_t>(11 + i), 5000);
        kassen.soudaisyou[0] = 11;
        kassen.kougeki_group = -1;
        kassen.bougyo_group = siro_table[kSiro].group;
    }
    // The computer's army of three (slot 4 of house 1) attacks the player's castle 2.
    void Mamori() {
        sys_joutai.player_house = kMamori;
        sys_joutai.player_army_slot = -1;
        sys_joutai.acting_house = kMamori;
        sys_joutai.partner_house = kSeme;
        sys_joutai.slot_cursor = kTekiSlot;
        kassen.sikou_kougeki = 1;
        Fixture_Gun(kSeme, kTekiSlot, kSiro, 0, {11, 12, 13});
        kassen.kougeki_group = -1;
        kassen.bougyo_group = siro_table[kSiro].group;
        Butai(0, 0, kTaisyou, 10);
        for (int i = 0; i < 3; ++i)
            Butai(1, i, static_cast<int16_t>(11 + i), 5000);
    }
    // The defending generals of castle 2 stand weak.
    static void Yowai() {
        for (int16_t g = 20; g < 30; ++g)
            busho_table[g].soldiers = 10;
    }
    std::vector<int16_t> Zaijou(int16_t castle) const {
        std::vector<int16_t> out;
        for (int16_t g = 20; g < 30; ++g)
            if (Busyo_Siro_Get(g) == castle && busho_table[g].dead == 0 && busho_table[g].absent == 0)
                out.push_back(g);
        return out;
    }

    plat_test::TempFolder temp_;
    Play play;
};

// The passes allowed to find something after a siege, each with its reason.
struct Reigai {
    int pass;
    const char* reason;
};
// Pass 15 only reports two active generals sharing a residence castle (it mends a head's only);
// the world has such pairs before any siege.
constexpr Reigai kKyoujuu = {15, "two generals share a residence castle, as before the siege"};
// An attached general who took no part stays at the lost castle, now of the winner, when his
// superior retreats without a castle of his own: the retreat re-homes castle-less generals only, and
// pass 12 gives him the castle owner's house.
constexpr Reigai kYorikiNokori = {12, "an attached non-participant left at the lost castle"};

void Syuufuku_Check(const std::vector<Reigai>& allowed) {
    // Passes 1 (dead generals in lists) and 10 (relation cells) alone, each on the world as the
    // sieges left it, then every pass.
    SoakSnapshot ima;
    ima.Take();
    EXPECT_EQ(DataSyuufuku_SibouMember_Clear(), 0) << "dead generals left in lists";
    ima.Restore();
    EXPECT_EQ(DataSyuufuku_Kankei_Seiri(), 0) << "relation cells out of step";
    ima.Restore();
    for (const int p : Syuufuku_Mended()) {
        const bool listed =
            std::any_of(allowed.begin(), allowed.end(), [p](const Reigai& r) { return r.pass == p; });
        EXPECT_TRUE(listed) << "pass " << p << " mends something no listed exception explains";
    }
}

// (a) The player storms the castle ('T'): it changes hands, its values fall, its defenders retreat
// and are reported in 'J', the player's units enter and are booked for a second sortie.
TEST_F(WholeSiege, StormedCastleChangesHands) {
    Mae(5);
    Seme();
    Yowai();
    const std::vector<int16_t> defenders = Zaijou(kSiro);
    ASSERT_FALSE(defenders.empty());
    ASSERT_TRUE(play.Run(4000, 100));
    EXPECT_EQ(play.steps, "T") << play.path;
    EXPECT_NE(play.path.find("HJV"), std::string::npos) << play.path;
    const siro& c = siro_table[kSiro];
    EXPECT_EQ(c.house, kSeme);
    EXPECT_EQ(c.group, -1);
    EXPECT_EQ(c.lord, kSemeTousyu);
    EXPECT_EQ(c.holder_code, 0);
    EXPECT_EQ(c.provisions, 800);  // kokudaka / 100 + 300
    EXPECT_GE(c.town, 800);
    EXPECT_LE(c.town, 900);
    EXPECT_EQ(c.support, 55);
    EXPECT_EQ(c.public_order, 50);
    EXPECT_GE(c.harvest_rate, 80);
    EXPECT_LE(c.harvest_rate, 90);
    EXPECT_EQ(c.siege_fort_level, 0);
    EXPECT_EQ(c.siege_fort_house, -1);
    EXPECT_EQ(c.garrison, 0);
    for (const int16_t g : defenders) {
        const busho& b = busho_table[g];
        EXPECT_TRUE(b.dead == 1 || b.absent == 1 || Busyo_Siro_Get(g) != kSiro) << g << " left the castle";
    }
    for (const int16_t g : {int16_t{11}, int16_t{12}, int16_t{13}}) {
        EXPECT_EQ(busho_table[g].stationed, 1) << g;
        EXPECT_EQ(busho_table[g].stationed_castle, kSiro) << g;
    }
    EXPECT_EQ(senryaku_syutujin[0].castle, kSiro);
    EXPECT_EQ(
        std::count_if(std::begin(senryaku_syutujin[0].generals), std::end(senryaku_syutujin[0].generals),
                      [](int16_t g) { return g >= 11 && g <= 13; }),
        3);
    SoakSnapshot first;
    first.Take();
    Syuufuku_Check({kKyoujuu, kYorikiNokori});

    // One seed, the same tables.
    Again();
    play = Play{};
    Mae(5);
    Seme();
    Yowai();
    ASSERT_TRUE(play.Run(4000, 100));
    SoakSnapshot second;
    second.Take();
    EXPECT_EQ(first.Difference(second), "");
}

// (b) Starved out ('S', then 'W'): under seed 15 two generals give themselves up; taken in by
// select-all, they serve the player's house as captains living at its main castle; the others
// retreated or left.
TEST_F(WholeSiege, StarvedCastleGeneralsRecruited) {
    Mae(15);
    Seme();
    siro_table[kSiro].provisions = 0;
    const std::vector<int16_t> defenders = Zaijou(kSiro);
    std::vector<int16_t> recruits;
    play.answer = [&recruits] {
        if (sys_joutai.sub_state == SUB_KOUJOUSEN_TOUYOU && recruits.empty())
            recruits.assign(siji_sagyou.busyo_list, siji_sagyou.busyo_list + siji_sagyou.busyo_kazu);
        return false;
    };
    ASSERT_TRUE(play.Run(4000, 100));
    EXPECT_NE(play.path.find("WV"), std::string::npos) << play.path;
    ASSERT_EQ(recruits.size(), 2u);
    for (const int16_t g : recruits) {
        const busho& b = busho_table[g];
        EXPECT_EQ(b.house, kSeme) << g;
        EXPECT_EQ(b.mibun, MIBUN_SAMURAI) << g;
        EXPECT_EQ(b.residence, -1) << g;  // no castle of his own
        EXPECT_EQ(b.serving_castle, daimyouk_table[kSeme].main_castle) << g;
        EXPECT_EQ(b.absent, 0) << g;
        EXPECT_GT(b.stipend, 0) << g;
    }
    for (const int16_t g : defenders) {
        if (std::find(recruits.begin(), recruits.end(), g) != recruits.end())
            continue;
        const busho& b = busho_table[g];
        EXPECT_TRUE(b.absent == 1 || b.dead == 1 || (b.house == kMamori && Busyo_Siro_Get(g) != kSiro))
            << g << " retreated or gone";
    }
    EXPECT_EQ(siro_table[kSiro].house, kSeme);
    Syuufuku_Check({kKyoujuu, kYorikiNokori});
}

// (c) The player defends and loses the castle: it goes to the attacking house and its support falls.
TEST_F(WholeSiege, DefendingPlayerLosesTheCastle) {
    Mae(5);
    Mamori();
    for (int16_t g = 20; g < 30; ++g)
        if (busho_table[g].residence == kSiro)
            busho_table[g].residence = 3;
    siro_table[kSiro].lord = -1;
    koujousen_calls.koujousen_sikou = [] {
        kassen.koujousen_koudou = 2;
        if (kassen.turn >= 2)
            siro_table[kSiro].provisions = 0;
    };
    play.answer = [] {
        if (sys_joutai.sub_state != SUB_KOUJOUSEN_JIDOU || kassen.hyouji_step != 3)
            return false;
        Click(kIie);
        return true;
    };
    ASSERT_TRUE(play.Run(4000, 100));
    EXPECT_EQ(siro_table[kSiro].house, kSeme) << play.path << " " << play.steps;
    EXPECT_EQ(siro_table[kSiro].lord, kSemeTousyu);
    EXPECT_EQ(siro_table[kSiro].support, 55) << "judged by the attacking commander";
    Syuufuku_Check({kKyoujuu});
}

// (d) A fight at the siege fort before the castle: only the fort falls.
TEST_F(WholeSiege, FightAtTheSiegeFort) {
    Mae(5);
    Seme();
    Yowai();
    siro_table[kSiro].siege_fort_level = 3;
    siro_table[kSiro].siege_fort_house = kMamori;
    kassen.tukejiro_sen = 1;
    ASSERT_TRUE(play.Run(4000, 100));
    const siro& c = siro_table[kSiro];
    EXPECT_EQ(c.siege_fort_level, 0) << play.path << " " << play.steps;
    EXPECT_EQ(c.siege_fort_house, -1);
    EXPECT_EQ(c.house, kMamori);
    EXPECT_EQ(c.lord, kJousyu);
    EXPECT_EQ(c.town, 1000);
    Syuufuku_Check({kKyoujuu});
}

// (e) The defending house's last castle falls with its head inside: the house is wound up.
TEST_F(WholeSiege, LastCastleFallsWithTheHead) {
    siro_table[3].house = siro_table[4].house = -1;
    siro_table[3].lord = -1;
    bushog_table[kGroup].house = -1;
    bushog_table[kGroup].state = BUSHOG_GOUZOKU;
    for (const int16_t g : {kGroupTousyu, kGroupMember})
        busho_table[g].house = -1;
    daimyouk_table[kMamori].main_castle = kSiro;
    busho_table[kMamoriTousyu].residence = kSiro;
    busho_table[kTyuuton].stationed = 0;
    Mae(5);
    Seme();
    Yowai();
    ASSERT_TRUE(play.Run(4000, 100));
    EXPECT_EQ(play.steps, "T") << play.path;
    const busho& head = busho_table[kMamoriTousyu];
    EXPECT_TRUE(head.dead == 1 || head.absent == 1);
    EXPECT_EQ(head.house, head.dead == 1 ? kMamori : -1);
    EXPECT_GE(daimyouk_table[kMamori].fall_count, 6);
    EXPECT_EQ(siro_table[kSiro].house, kSeme);
    for (const siro& c : siro_table)
        EXPECT_NE(c.house, kMamori);
    Syuufuku_Check({kKyoujuu, kYorikiNokori});
}

}  // namespace
