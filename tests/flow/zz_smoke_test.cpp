/*
 * Runs scenarios 1 to 3 for six turns each, stepping frames and recording each change of
 * sys_joutai.game_state, and fails unless every turn reaches state 4 within 60000 frames.
 */
#include "core/gun_slot.h"
#include "core/sys.h"
#include "flow/turn_fixture.h"
#include <cstdio>

namespace {
class Smoke : public TurnGameTest {};
TEST_F(Smoke, Turns) {
    for (int sc = 1; sc <= 3; ++sc) {
        Game_Start(sc, 7);
        for (int t = 0; t < 6; ++t) {
            std::vector<int> seen{sys_joutai.game_state};
            int slots = 0;
            for (int i = 0; i < 60000; ++i) {
                if (Player_Acts()) Teban_Next();
                Update_Questions_Answer();
                Frame();
                if (sys_joutai.game_state != seen.back()) {
                    seen.push_back(sys_joutai.game_state);
                    // On entering state 20, slots counts every slot in state 1 across the first
                    // 102 entries of gun_slot_table. The count accumulates for the whole turn and
                    // is only printed.
                    if (seen.back() == 20) {
                        for (int h = 0; h < 102; ++h)
                            for (int s = 0; s < 32; ++s)
                                slots += gun_slot_table[h].slot[s].state == 1;
                    }
                    // Leaving at state 4 ends the turn, so the assertion below fails only when
                    // 60000 frames pass first.
                    if (seen.back() == 4) break;
                }
            }
            std::printf("sc %d turn %d (sys.turn %d) slots %d states %zu last %d frames %d\n", sc, t, sys.turn, slots, seen.size(), seen.back(), frames_);
            ASSERT_EQ(seen.back(), 4);
        }
    }
}
}  // namespace
