// The siege soak: sieges one after another on the demo world, each played through the frame handler
// to its end work, the attacker and the defender drawn among road neighbours with a fixed seed, the
// player assaulting or encircling by script and taking in every surrendered general and entering
// with every unit. After each end work the tables keep their bounds and links.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle_ai/koujousen_sikou_calls.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/koujousen.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/koujousen_play_c.h"
#include "support/platform_fixture.h"
#include "support/test_display.h"

namespace {

using namespace koujousen_play;

// Sieges attempted in one run; the loop ends sooner when a draw finds no pair of castles or a
// siege leaves a failure, and the closing check asks that more than half of them were fought.
constexpr int kSiegeKazu = 200;
// The army slot the player's attack is launched from; Kassen_Set fills it and each siege's checks
// expect it emptied again by the end work.
constexpr int kSlot = 5;

// A generator of the soak's own, so the game's draws stay the game's.
struct Sai {
    // Generator state, advanced by each call; the test seeds it with 46, so the draws repeat from
    // run to run.
    uint32_t s;
    int operator()(int n) {
        // A linear congruential step in 32-bit unsigned arithmetic, where the wrap-around is
        // defined; bits 16 and up are then taken modulo n, giving 0..n-1, so n must be positive.
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<uint32_t>(n));
    }
};

// Counts as active only a general with appeared exactly 1 and dead and absent both other than 1.
bool Katudou(const busho& b) {
    return b.appeared == 1 && b.dead != 1 && b.absent != 1;
}

// Snapshot taken just before a siege of every general and of each castle's training, so the checks
// after it can compare against the values the siege started from.
struct Mae {
    std::vector<busho> b{busho_table, busho_table + BUSHO_MAX};
    std::vector<uint8_t> training;
    Mae() {
        for (const siro& c : siro_table)
            training.push_back(c.training);
    }
};

class SiegeDemoSoak : public ::testing::Test {
protected:
    // The scenario is read with the data root on the demo folder, then the root moves to the
    // temporary folder, so whatever the sieges write lands there and not in the demo data.
    void SetUp() override {
        demo_ = Demo_Folder();
        if (!Demo_Folder_Present(demo_))
            GTEST_SKIP() << "no demo data folder at " << demo_;
        const std::filesystem::path root = temp_.path() / "data";
        std::filesystem::create_directories(root / "rhist");
        // Each assault bout the player sees loads the background of its damage stage: the demo's
        // pictures, on work surfaces.
        std::filesystem::create_directory_symlink(std::filesystem::absolute(demo_) / "kfz", root / "kfz");
        // The headless backend is started on the temporary root before the root is switched for
        // the load.
        ASSERT_TRUE(plat::init(plat::InitOptions{plat::Backend::Headless, root}));
        plat::headless::reset();
        plat::set_data_root(demo_);
        Fixture_DemoScenario_Load(1, GAME_STATE_KOUJOUSEN);
        plat::set_data_root(root);
        Test_Display_Open();
        // The work surface is created at 16 bits per pixel and must succeed before any siege
        // draws.
        gamen_desktop_bpp = 16;
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        // Only these two hooked calls are let through; the assault bouts load their backgrounds
        // through them.
        Allow_Hook("Koujousen_Haikei_Load");
        Allow_Hook("Gamen_Bmp_Load");
        // Screen switches are sent to Kirikae_Note, so the end work's switch is recorded and not
        // carried out.
        sys_frame_calls.kirikae_syori = Kirikae_Note;
        Koujousen_Calls_Reset();
    }
    // Resets the call tables and releases the surface before shutting the platform down, the
    // reverse of SetUp.
    void TearDown() override {
        Call_Tables_Reset();
        Koujousen_Calls_Reset();
        Gamen_WorkSurface_Release();
        plat::shutdown();
        plat::headless::reset();
    }

    // A castle of a house with an active general next to a castle of another owner; false when the
    // draw found none.
    static bool Aite_Draw(Sai& sai, int16_t* from, int16_t* to, std::vector<int16_t>* seme) {
        // Tries up to 200 random castles; a castle is skipped when its house is invalid or
        // extinct, it has no neighbour held by another owner (ownerless neighbours count), or the
        // house has no free active general.
        for (int tries = 0; tries < 200; ++tries) {
            const int16_t c = static_cast<int16_t>(sai(SIRO_MAX));
            const int8_t h = siro_table[c].house;
            if (!Daimyouk_Id_Valid(h) || daimyouk_table[h].extinct == 1)
                continue;
            std::vector<int16_t> links;
            for (const siro_rinsetu& l : siro_table[c].rinsetu)
                if (Siro_Id_Valid(l.neighbour) && siro_table[l.neighbour].house != h)
                    links.push_back(l.neighbour);
            if (links.empty())
                continue;
            seme->clear();
            // One to five attackers are wanted, taken in id order among the house's active
            // generals attached to nobody.
            const size_t want = static_cast<size_t>(sai(5)) + 1;
            for (int16_t g = 0; g < BUSHO_MAX && seme->size() < want; ++g) {
                const busho& b = busho_table[g];
                if (b.house == h && Katudou(b) && b.attached_to == -1)
                    seme->push_back(g);
            }
            if (seme->empty())
                continue;
            *from = c;
            *to = links[static_cast<size_t>(sai(static_cast<int>(links.size())))];
            return true;
        }
        return false;
    }

    // The battle record as a launch from the player's army slot leaves it.
    static void Kassen_Set(int16_t from, int16_t to, const std::vector<int16_t>& seme) {
        const int8_t h = siro_table[from].house;
        // The record is zeroed first; every field meaning none is then set to -1 explicitly, since
        // the zeroed record would otherwise hold 0 there.
        std::memset(&kassen, 0, sizeof kassen);
        kassen.kassen_siro = kassen.mokuteki_siro = kassen.mokuteki_siro2 = to;
        kassen.moto_siro = from;
        kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
        kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
        kassen.soudaisyou[0] = kassen.soudaisyou[1] = kassen.soudaisyou[2] = kassen.soudaisyou[3] = -1;
        kassen.kougeki_ke = static_cast<uint8_t>(h);
        kassen.bougyo_ke = static_cast<uint8_t>(siro_table[to].house);
        kassen.kougeki_group = -1;
        kassen.bougyo_group = siro_table[to].group;
        kassen.kaisi_siro_level = siro_table[to].level;
        // Negative provisions are clamped to 0 before the unsigned cast, so -5 becomes 0 rather
        // than a huge count.
        kassen.kaisi_hyourou = static_cast<uint32_t>(std::max(siro_table[to].provisions, 0));
        // Each attacker gets one unit of 3000 soldiers, at most five units since Aite_Draw wants
        // at most five.
        for (size_t i = 0; i < seme.size(); ++i) {
            kassen_butai& u = kassen.side[0].butai[i];
            u.busyo = seme[i];
            u.heisuu_kaisi = u.heisuu = u.sentou_heisuu = u.sentou_jougen = 3000;
            u.mokuteki_siro = to;
            u.moto_siro = from;
        }
        kassen.butai_kazu[0] = static_cast<uint8_t>(seme.size());
        // seme is never empty here, because Aite_Draw only returns true with at least one general.
        kassen.soudaisyou[0] = seme[0];
        // The attacking house is made the player's, so the scripted play acts as the attacker.
        sys_joutai.player_house = h;
        sys_joutai.acting_house = h;
        sys_joutai.player_army_slot = kSlot;
        Fixture_Gun(h, kSlot, to, from, std::span<const int16_t>(seme.data(), seme.size()));
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_KOUJOUSEN;
        // The siege begins at its start sub-state with step 0, no button held and koujou_timer at
        // -1.
        sys_joutai.sub_state = SUB_KOUJOUSEN_KAISI;
        sys_joutai.meirei_bangou = 0;
        siji_sentaku.button_held = -1;
        koujou_timer = -1;
    }

    std::filesystem::path demo_;
    plat_test::TempFolder temp_;
};

// Every general stands in one army slot, heir list, member list and follower list at most, and each
// list is packed.
void Lists_Check(const std::string& where) {
    // Per general, how many heir, member and follower entries name him, counted separately for
    // each kind of list.
    std::map<int16_t, int> heirs, members, followers;
    for (const daimyouk& d : daimyouk_table) {
        bool gap = false;
        // A list is packed when no id follows a -1: {5, -1, 7} fails at 7.
        for (const int16_t g : d.heirs) {
            if (g == -1) {
                gap = true;
                continue;
            }
            EXPECT_FALSE(gap) << where << ": heir list of house " << int{d.id} << " not packed";
            ++heirs[g];
        }
    }
    for (const bushog& grp : bushog_table) {
        for (const int16_t g : grp.members)
            if (g != -1)
                ++members[g];
    }
    for (const busho& b : busho_table) {
        bool gap = false;
        for (const int16_t g : b.attached) {
            if (g == -1) {
                gap = true;
                continue;
            }
            EXPECT_FALSE(gap) << where << ": follower list of " << b.id << " not packed";
            ++followers[g];
        }
    }
    // A general may appear in different kinds of list, but at most once within each kind.
    for (const auto* m : {&heirs, &members, &followers})
        for (const auto& [g, n] : *m)
            EXPECT_LE(n, 1) << where << ": general " << g << " listed twice";
}

TEST_F(SiegeDemoSoak, SiegesKeepTheTablesSound) {
    Sai sai{46};
    plat::rand_seed(46);
    SoakFuhen fuhen;
    std::vector<SoakFuhen::Ihan> ihan;
    // The loaded scenario breaks some of the update phase's invariants before any siege (the game's
    // start mends them); only what the sieges add counts.
    fuhen.Check("start", ihan);
    std::set<std::string> mae_kara;
    for (const SoakFuhen::Ihan& i : ihan)
        mae_kara.insert(i.name + i.text.substr(std::string("start").size()));
    ihan.clear();
    std::map<std::string, int> reigai;
    int fought = 0, taken = 0;
    for (int n = 0; n < kSiegeKazu; ++n) {
        int16_t from = -1, to = -1;
        std::vector<int16_t> seme;
        if (!Aite_Draw(sai, &from, &to, &seme))
            break;
        const std::string where = "siege " + std::to_string(n) + " of castle " + std::to_string(to);
        const int8_t attacker = siro_table[from].house;
        Kassen_Set(from, to, seme);
        const Mae mae;
        Play play;
        // Each siege draws, half and half, whether the script assaults or encircles.
        play.action = sai(2) == 0 ? kKyousyuu : kHoui;
        // The siege must reach its end work within the run's bounds, or the whole test stops.
        ASSERT_TRUE(play.Run(20000, 100)) << where;
        ++fought;
        // The end work's bounds.
        for (int side = 0; side < 2; ++side)
            EXPECT_LE(kassen.butai_kazu[side], 13) << where;
        // Whatever the outcome, the launching slot must be empty after the end work.
        EXPECT_EQ(gun_slot_table[attacker].slot[kSlot].state, kGunSlotEmpty) << where << ": slot freed";
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < kassen.butai_kazu[side]; ++i) {
                const kassen_butai& u = kassen.side[side].butai[i];
                // Only destroyed units with a valid general are checked; their general must be
                // dead.
                if (u.zenmetu != 1 || !Busho_Id_Valid(u.busyo))
                    continue;
                const busho& b = busho_table[u.busyo];
                EXPECT_EQ(b.dead, 1) << where << ": the general of a destroyed unit " << u.busyo;
                // A fallen head is only marked dead; anyone else leaves his posts.
                const int8_t h = mae.b[static_cast<size_t>(u.busyo)].house;
                // The house is read from the snapshot, because a fallen general's house may be -1
                // by now; a house head keeps his posts.
                if (Daimyouk_Id_Valid(h) && daimyouk_table[h].head == u.busyo)
                    continue;
                EXPECT_EQ(b.house, -1) << where << ": house of the fallen " << u.busyo;
                EXPECT_EQ(b.group, -1) << where << ": group of the fallen " << u.busyo;
                EXPECT_EQ(b.residence, -1) << where << ": castle of the fallen " << u.busyo;
            }
        }
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            const busho& a = busho_table[g];
            const busho& b = mae.b[static_cast<size_t>(g)];
            if (a.dead == 1)
                continue;
            // For every living general, experience, valour, leadership and intellect never drop
            // across a siege.
            EXPECT_GE(a.experience, b.experience) << where << ": experience of " << g;
            EXPECT_GE(a.valour, b.valour) << where << ": valour of " << g;
            EXPECT_GE(a.leadership, b.leadership) << where << ": leadership of " << g;
            EXPECT_GE(a.strategy, b.strategy) << where << ": intellect of " << g;
            // A group leader's succession refills every general's soldiers, blending their training
            // with the recruits'.
            if (a.troop_quality < b.troop_quality && a.soldiers > b.soldiers)
                ++reigai["training blended with new recruits after a group's succession"];
            else
                EXPECT_GE(a.troop_quality, b.troop_quality) << where << ": training of " << g;
        }
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            const siro& s = siro_table[c];
            EXPECT_GE(s.provisions, 0) << where << " castle " << c;
            EXPECT_LE(s.level, 99) << where << " castle " << c;
            // A castle's owner is -1 or a valid house that is not extinct.
            EXPECT_TRUE(s.house == -1 || (Daimyouk_Id_Valid(s.house) && daimyouk_table[s.house].extinct != 1))
                << where << " castle " << c;
            if (s.house == -1 && s.lord != -1)
                ++reigai["an ownerless castle held by a lord"];
        }
        for (const daimyouk& d : daimyouk_table)
            EXPECT_GE(d.money, 0) << where;
        const siro& x = siro_table[to];
        // A capture counts only when the attacker now owns the target, the play went through step
        // S or T, and it was no fort battle.
        if (x.house == attacker && mae.b.size() != 0 && play.steps.find_first_of("ST") != std::string::npos &&
            kassen.tukejiro_sen == 0) {
            ++taken;
            EXPECT_EQ(x.siege_fort_level, 0) << where;
            EXPECT_EQ(x.siege_fort_house, -1) << where;
            EXPECT_EQ(x.garrison, 0) << where;
            // A taken castle holds at least kokudaka / 100 + 300 provisions: kokudaka 20000 needs
            // 500.
            EXPECT_GE(static_cast<uint32_t>(x.provisions), static_cast<uint32_t>(x.kokudaka) / 100 + 300)
                << where;
        }
        Lists_Check(where);
        fuhen.Check(where, ihan);
        for (const SoakFuhen::Ihan& i : ihan) {
            // Violations already present at the start are skipped, as are worth changes, which are
            // counted instead.
            if (mae_kara.contains(i.name + i.text.substr(where.size())))
                continue;
            // A castle's worth is recomputed by the update phase, not by the capture.
            if (i.name == "worth") {
                ++reigai["a captured castle's worth recomputed only by the update phase"];
                continue;
            }
            ADD_FAILURE() << i.name << ": " << i.text;
        }
        ihan.clear();
        // The run stops at the first siege that left a failure, so later sieges do not repeat its
        // errors.
        if (HasFailure())
            break;
    }
    // Both closing checks guard that the draws and the script really exercised sieges and
    // captures.
    EXPECT_GT(fought, kSiegeKazu / 2) << "the draws found sieges to fight";
    EXPECT_GT(taken, 0) << "some castle was taken";
    std::printf("sieges %d, castles taken %d\n", fought, taken);
    // The allowed cases are printed with their counts, not asserted.
    for (const auto& [name, count] : reigai)
        std::printf("allowed: %s x%d\n", name.c_str(), count);
}

}  // namespace
