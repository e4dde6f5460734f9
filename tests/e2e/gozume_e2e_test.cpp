// A siege of the player's castle in which he sends a relief army, played through the headless
// driver's loop (in-process, so that the test sees the battle record as each battle is launched)
// with the script tests/e2e/gozume_gunslot.ev: house 28 attacks the player's castle with the first
// of its two armies; the player holds the castle, accepts the siege's offer of a relief army and
// files it on the strategy screen; the besiegers meet it in the field, it retreats and the castle
// opens. The attacker's turn goes on after the siege as it does without a relief army: its second
// army marches next, in the same battle phase, and the game goes on to the next turn.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "headless_run.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScenario = 2;
constexpr int kHouse = 20;
constexpr int kSeed = 12345;
// The run ends a few frames into the next turn's update phase.
constexpr int kFrames = 5311;

// What the test reads of the game at the end of a frame.
struct frame_seen {
    int frame = 0;
    int state = 0;
    int sub = 0;
    int resume = 0;    // the strategy resume mark
    int attacker = 0;  // the battle record's attacking house (255 none)
    int castle = 0;    // the battle's castle
    int defended = 0;  // 1 while the battle is a computer house's attack on the player
    int relief = 0;    // 1 in the relief army's battle
};

// A computer house's army that has not marched yet when the siege begins.
struct army {
    int slot;
    int target;
};

frame_seen Seen(int frame) {
    return frame_seen{frame,
                      sys_joutai.game_state,
                      sys_joutai.sub_state,
                      sys_joutai.strategy_resume,
                      kassen.kougeki_ke,
                      kassen.kassen_siro,
                      kassen.sikou_kougeki,
                      kassen.gozume_sen};
}

bool Battle(int state) {
    return state == GAME_STATE_YASEN || state == GAME_STATE_KOUJOUSEN;
}

class E2eGozume : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
    }

    // The script played; every frame's reading, and the attacker's armies still to march when the
    // siege of the player's castle begins.
    int Play() {
        HeadlessOptions options;
        options.data = Demo_Folder();
        options.frames = kFrames;
        options.seed = kSeed;
        options.trace = true;
        options.start_scenario = kScenario;
        options.start_house = kHouse;
        options.events = fs::path(HADOU4_SOURCE_DIR) / "tests" / "e2e" / "gozume_gunslot.ev";
        HeadlessHooks hooks;
        hooks.trace = [this](const std::string& line) { trace_ += line; };
        hooks.frame_end = [this](int frame) {
            const frame_seen now = Seen(frame);
            if (siege_ < 0 && now.state == GAME_STATE_KOUJOUSEN && now.defended == 1) {
                siege_ = static_cast<int>(seen_.size());
                const int house = now.attacker;
                if (house < kGunSlotHouseCount) {
                    for (int i = sys_joutai.slot_cursor + 1; i < kGunSlotScanCount; ++i) {
                        const gun_slot& s = gun_slot_table[house].slot[i];
                        if (s.state == 1)
                            waiting_.push_back(army{i, s.target_castle});
                    }
                }
                player_castle_ =
                    Siro_Id_Valid(now.castle) && siro_table[now.castle].house == sys_joutai.player_house;
            }
            seen_.push_back(now);
            return true;
        };
        // The tables and the replaceable calls as a fresh program has them.
        Table_Registry_ResetAll();
        Call_Tables_Reset();
        return Headless_Run(options, hooks);
    }

    // The first reading from `from` on that `pred` holds for; seen_.size() when none.
    template <typename Pred>
    size_t Find(size_t from, Pred pred) const {
        while (from < seen_.size() && !pred(seen_[from]))
            ++from;
        return from;
    }

    std::vector<frame_seen> seen_;
    std::string trace_;
    int siege_ = -1;
    bool player_castle_ = false;
    std::vector<army> waiting_;
};

TEST_F(E2eGozume, TheAttackersNextArmyMarchesAfterASiegeWithAReliefArmy) {
    ASSERT_EQ(Play(), 0) << trace_;

    // The siege of the player's castle in the army slots' battles, the attacker with a second
    // army still to march.
    ASSERT_GE(siege_, 0) << "no siege of the player's castle\n" << trace_;
    const frame_seen& siege = seen_[static_cast<size_t>(siege_)];
    EXPECT_TRUE(player_castle_);
    ASSERT_FALSE(waiting_.empty()) << "the attacker has no second army";
    const int attacker = siege.attacker;
    const army next = waiting_.front();

    // The relief offer taken: the relief set-up on the strategy screen, then the relief army's
    // battle against the besiegers, then the siege again.
    const auto set_up = [](const frame_seen& f) {
        return f.state == GAME_STATE_SENRYAKU && f.resume == SENRYAKU_SAIKAI_KIRIKAE;
    };
    const size_t asked = Find(static_cast<size_t>(siege_), set_up);
    ASSERT_LT(asked, seen_.size()) << "the relief set-up never opened";
    const size_t field =
        Find(asked, [](const frame_seen& f) { return f.state == GAME_STATE_YASEN && f.relief == 1; });
    ASSERT_LT(field, seen_.size()) << "the relief army never met the besiegers";
    const size_t again = Find(field, [](const frame_seen& f) { return f.state == GAME_STATE_KOUJOUSEN; });
    ASSERT_LT(again, seen_.size()) << "the siege did not go on after the relief battle";

    // The siege ends back in the army slots' battles.
    const size_t back = Find(again, [](const frame_seen& f) { return f.state != GAME_STATE_KOUJOUSEN; });
    ASSERT_LT(back, seen_.size());
    EXPECT_EQ(seen_[back].state, GAME_STATE_KASSEN_GUNSLOT);
    EXPECT_EQ(seen_[back].sub, SUB_KASSEN_SYUTUJIN);

    // The next battle launched is the attacker's second army's, before the battle phase ends.
    const size_t launch =
        Find(back, [](const frame_seen& f) { return f.state != GAME_STATE_KASSEN_GUNSLOT; });
    ASSERT_LT(launch, seen_.size());
    const frame_seen& b = seen_[launch];
    EXPECT_TRUE(Battle(b.state)) << "the battle phase ended at frame " << b.frame << " in state " << b.state;
    EXPECT_EQ(b.attacker, attacker) << "frame " << b.frame << ": another house's battle came first";
    EXPECT_EQ(b.castle, next.target) << "frame " << b.frame << ": not the army of slot " << next.slot;

    // The game goes on: the end of the turn and the next update phase.
    const size_t owari = Find(launch, [](const frame_seen& f) { return f.state == GAME_STATE_SYUURYOU; });
    ASSERT_LT(owari, seen_.size()) << trace_;
    EXPECT_LT(Find(owari, [](const frame_seen& f) { return f.state == GAME_STATE_KOUSIN; }), seen_.size())
        << trace_;
}

}  // namespace
