// An uprising's siege of the player's castle in a whole update phase, through the real frame
// dispatch: the update phase's uprising step hands the siege to its screen, the siege is played
// there to its end with the answers the whole-turn tests give, and the screen after the battle
// brings the game back to the update phase whether the castle held or fell. The step then reads
// the outcome and applies it, the sortie record the siege borrowed is given back, and the turn goes
// on to the politics phase.
#include <vector>

#include "core/busho.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "flow/turn_fixture.h"
#include "support/ikki_koujou_world.h"
#include "update_rules/ikki.h"

namespace {

// The update step of the incidents, the uprisings among them.
constexpr int8_t kJikenStep = 9;

// The states of the sortie records the battles use (those above double as the plot routines'
// per-province table).
std::vector<uint8_t> Syutujin_States() {
    std::vector<uint8_t> out(kSyutujinProvinceBase);
    for (int r = 0; r < kSyutujinProvinceBase; ++r)
        out[static_cast<size_t>(r)] = syutujin_table[r].attack.state;
    return out;
}

class TurnGameIkki : public TurnGameTest {
protected:
    // The siege played and the phase run on until the politics phase; `fell`: the castle at level
    // 1, which falls.
    void Play(bool fell);
};

TEST_F(TurnGameIkki, CastleHeld) {
    Play(false);
}

TEST_F(TurnGameIkki, CastleFell) {
    Play(true);
}

void TurnGameIkki::Play(bool fell) {
    Game_Start(kIkkiScenario, kIkkiSeed, kIkkiHouse);
    ASSERT_NO_FATAL_FAILURE(Ikki_Siro_Set(fell));

    // The frames up to the siege, through it and on to the politics phase.
    std::vector<uint8_t> records;
    int record = -1;
    int16_t leader = -1;
    int after_state = -1;
    int after_sub = -1;
    int outcome = -1;
    bool naisei = false;
    int8_t last_sub = -1;
    int8_t last_step = -1;
    for (int i = 0; i < 8000 && !naisei; ++i) {
        const int8_t state = sys_joutai.game_state;
        const int8_t step = kousin_sinkou.step;
        std::vector<uint8_t> before = Syutujin_States();
        Others_Answer(last_sub, last_step);
        Frame();
        if (state != GAME_STATE_KOUJOUSEN && sys_joutai.game_state == GAME_STATE_KOUJOUSEN) {
            ASSERT_EQ(record, -1) << "a second siege";
            ASSERT_EQ(state, GAME_STATE_KOUSIN);
            ASSERT_EQ(step, kJikenStep);
            ASSERT_EQ(kassen.kassen_siro, kIkkiSiro);
            ASSERT_EQ(kassen.kassen_kigen, KASSEN_KIGEN_IKKI);
            records = std::move(before);
            record = sys_joutai.slot_cursor;
            for (const ikki_kougeki_rec& a : ikki_kougeki) {
                if (a.siro == kIkkiSiro)
                    leader = a.busho;
            }
        }
        if (state == GAME_STATE_KOUJOUSEN && sys_joutai.game_state != GAME_STATE_KOUJOUSEN) {
            after_state = sys_joutai.game_state;
            after_sub = sys_joutai.sub_state;
            outcome = kassen.kassen_kigen;
        }
        naisei = after_state != -1 && sys_joutai.game_state == GAME_STATE_NAISEI;
    }
    ASSERT_NE(record, -1) << "no uprising besieged the castle";
    ASSERT_TRUE(Busho_Id_Valid(leader));
    ASSERT_TRUE(record >= 0 && record < kSyutujinProvinceBase);
    // Back in the update phase, not in the battle rounds, with the outcome for its step.
    EXPECT_EQ(after_state, GAME_STATE_KOUSIN);
    EXPECT_EQ(after_sub, 0);
    EXPECT_EQ(outcome, fell ? 1 : 0);
    EXPECT_TRUE(naisei) << "the politics phase did not come";

    // The step read the outcome and applied it.
    EXPECT_EQ(kassen.kassen_kigen, 0);
    const siro& castle = siro_table[kIkkiSiro];
    const busho& b = busho_table[leader];
    if (fell) {
        EXPECT_EQ(castle.house, -1);
        EXPECT_EQ(castle.lord, leader);
        EXPECT_EQ(castle.holder_code, static_cast<int8_t>(IKKI_HOLDER));
        EXPECT_EQ(b.residence, kIkkiSiro);
    } else {
        EXPECT_EQ(castle.house, kIkkiHouse);
        EXPECT_EQ(b.absent, 1);
        EXPECT_EQ(b.residence, -1);
    }
    // The borrowed sortie record given back as the uprisings keep it, and no other touched.
    for (int r = 0; r < kSyutujinProvinceBase; ++r)
        EXPECT_EQ(syutujin_table[r].attack.state, r == record ? 0 : records[static_cast<size_t>(r)])
            << "sortie record " << r << ", the siege borrowed " << record;
}

}  // namespace
