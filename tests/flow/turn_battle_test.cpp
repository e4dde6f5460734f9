// The battle phases in whole turns on the demo scenarios, through the real frame dispatch: the
// sorties' battles of both passes before the army slots', the houses in their order, the
// announcements of the player's battles answered with the mouse, his battles played on their
// screens and the others ending unfought; the same battles in the all-computer mode, none announced;
// the defenders' set-up of an attacked castle opened from the question and left again.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/teban_junban.h"
#include "flow/turn_fixture.h"
#include "support/fixture_world.h"
#include "support/koujousen_driver.h"
#include "support/yasen_gamen_driver.h"

namespace {

// One battle as it was launched: where it came from and who attacked.
struct Launch {
    int source;  // 0, 1 the sortie passes, 2 the army slots
    int attacker;
    bool shown;  // announced to the player
    bool operator==(const Launch&) const = default;
};

std::string Text(const std::vector<Launch>& launches) {
    std::string s;
    for (const Launch& l : launches)
        s += "(" + std::to_string(l.source) + " " + std::to_string(l.attacker) + (l.shown ? " shown" : "") +
             ") ";
    return s;
}

bool Usable(int16_t g) {
    if (!Busho_Id_Valid(g))
        return false;
    const busho& b = busho_table[g];
    return b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.illness == 0;
}

int16_t General_Of(int8_t house) {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == house && Usable(g) && busho_table[g].attached_to == -1)
            return g;
    }
    return -1;
}

class TurnGameBattles : public TurnGameTest {
protected:
    int8_t player = -1;
    int16_t player_castle = -1;
    std::vector<int8_t> attackers;  // the computer houses with an army, in filing order

    // Up to `count` armies of computer houses, each from a castle of its own against a neighbouring
    // castle of another computer house; at most `per_house` a house, each at a castle of its own.
    void Armies_File(int count, int per_house) {
        std::vector<int> filed(DAIMYOUK_MAX, 0);
        std::vector<int16_t> targets;
        for (int16_t a = 0; a < SIRO_MAX && count > 0; ++a) {
            const int8_t h = siro_table[a].house;
            if (!Daimyouk_Id_Valid(h) || h == player || filed[h] >= per_house ||
                daimyouk_table[h].extinct != 0)
                continue;
            const int16_t g = General_Of(h);
            for (const siro_rinsetu& l : siro_table[a].rinsetu) {
                const int16_t b = l.neighbour;
                if (!Siro_Id_Valid(b) || std::find(targets.begin(), targets.end(), b) != targets.end())
                    continue;
                const int8_t owner = siro_table[b].house;
                if (owner == h || owner == player || g < 0)
                    continue;
                Fixture_Gun(h, filed[h]++, b, a, {g});
                targets.push_back(b);
                attackers.push_back(h);
                --count;
                break;
            }
        }
    }

    // A sortie of a castle's ruling group (the temple sect's first when there is one) against the
    // castle given, or against a castle of another owner next to it.
    bool Sortie_File(int record, int16_t target, bool temple) {
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            const int16_t group = siro_table[c].group;
            if (!Bushog_Id_Valid(group) || siro_table[c].house == player ||
                (temple && siro_table[c].house != 101))
                continue;
            int16_t member = -1;
            for (int16_t g = 0; g < BUSHO_MAX && member < 0; ++g) {
                if (busho_table[g].group == group && Usable(g))
                    member = g;
            }
            if (member < 0)
                continue;
            int16_t t = target;
            for (const siro_rinsetu& l : siro_table[c].rinsetu) {
                if (t < 0 && Siro_Id_Valid(l.neighbour) && siro_table[l.neighbour].group != group &&
                    siro_table[l.neighbour].house != player)
                    t = l.neighbour;
            }
            if (t < 0)
                continue;
            Fixture_Syutujin(record, t, c, {member});
            return true;
        }
        return false;
    }

    void World_Set() {
        player = sys_joutai.player_house;
        player_castle = daimyouk_table[player].main_castle;
        ASSERT_TRUE(Siro_Id_Valid(player_castle));
        // The head at his main castle, free to lead its defence.
        busho& head = busho_table[daimyouk_table[player].head];
        head.residence = player_castle;
        head.stationed = 0;
        head.serving_castle = -1;
        head.acted = 0;
        head.engaged = 0;
        // Only the armies filed here march: what the houses before the player filed is emptied,
        // and what the houses after him file is put back to this when the battles begin.
        Fixture_GunSlot_Empty();
        Armies_File(3, 1);
        ASSERT_EQ(attackers.size(), 3u);
        ASSERT_TRUE(Sortie_File(0, -1, true) || Sortie_File(0, -1, false));
        ASSERT_TRUE(Sortie_File(1, -1, false));
        ASSERT_TRUE(Sortie_File(2, player_castle, false));
        sys_joutai.sortie_count1 = 1;
        sys_joutai.sortie_count2 = 2;
        filed_slots.assign(std::begin(gun_slot_table), std::end(gun_slot_table));
        // Likewise the sorties: the end of the phase files the independent groups' own.
        filed_sorties.assign(std::begin(syutujin_table), std::end(syutujin_table));
    }

    std::vector<gun_slot_block> filed_slots;
    std::vector<syutujin> filed_sorties;

    // Runs from the strategy phase to the end of the turn: the game states seen, the launches,
    // and the frames spent in states 9 and 12 at a stretch (the longest).
    struct Run {
        std::vector<int> states;
        std::vector<Launch> launches;
        std::vector<int8_t> order_20;  // the acting order when the battles began
        int longest_battle = 0;
        bool cursor_ok = true;
        int answers = 0;
    };
    Run Run_Battles() {
        Run r;
        r.states.push_back(sys_joutai.game_state);
        int in_battle = 0;
        int8_t last_sub = -1;
        int8_t last_step = -1;
        for (int i = 0; i < 20000 && sys_joutai.game_state != GAME_STATE_SYUURYOU; ++i) {
            const int8_t state = sys_joutai.game_state;
            if (Player_Acts())
                Teban_Next();
            if (state == GAME_STATE_KASSEN_GUNSLOT && sys_joutai.slot_cursor < 0)
                r.cursor_ok = false;
            if ((state == 10 || state == 11) && sys_joutai.sub_state == SUB_KASSEN_HAPPYOU &&
                sys_joutai.meirei_bangou == 1 && gamen_kirikae.pending == 0 &&
                (last_sub != SUB_KASSEN_HAPPYOU || last_step != 1)) {
                // The question: No to the group, Yes to a house.
                Click_Queue(kassen.kougeki_ke == 255 ? 785 : 755, 587);
                ++r.answers;
            }
            last_sub = sys_joutai.sub_state;
            last_step = sys_joutai.meirei_bangou;
            const bool fresh = kassen.sentou_tyuu == 0 && kassen.gamen_nasi == 0;
            // The player's own battle is fought on its screen: he signals the retreat; a siege of his
            // castle is played on its screen, the script answering its questions.
            const bool watched = Yasen_Script_Taikyaku() || Koujousen_Script_Answer() ||
                                 (state == GAME_STATE_YASEN && kassen.gamen_nasi == 0) ||
                                 state == GAME_STATE_KOUJOUSEN;
            Loop_Frame();
            const int8_t now = sys_joutai.game_state;
            // A launch: the battle handed to the battle AI, or announced to the player.
            const bool launched_ai = now == GAME_STATE_YASEN && (state == 10 || state == 11);
            const bool announced = (now == 10 || now == 11) && fresh && kassen.sentou_tyuu == 1 &&
                                   sys_joutai.sub_state == SUB_KASSEN_HAPPYOU;
            if (launched_ai || announced)
                r.launches.push_back(
                    {sys_joutai.battle_source, kassen.kougeki_ke == 255 ? -1 : kassen.kougeki_ke, announced});
            in_battle =
                (now == GAME_STATE_YASEN || now == GAME_STATE_KOUJOUSEN) && !watched ? in_battle + 1 : 0;
            r.longest_battle = std::max(r.longest_battle, in_battle);
            if (now != r.states.back()) {
                if (now == GAME_STATE_SENRYAKU_GO && !filed_slots.empty()) {
                    std::copy(filed_slots.begin(), filed_slots.end(), std::begin(gun_slot_table));
                    std::copy(filed_sorties.begin(), filed_sorties.end(), std::begin(syutujin_table));
                    sys_joutai.sortie_count1 = 1;
                    sys_joutai.sortie_count2 = 2;
                }
                if (now == GAME_STATE_KASSEN_SYUTUJIN && r.states.back() == GAME_STATE_SENRYAKU_GO) {
                    for (const teban_pair& p : teban_junban) {
                        if (p.house != -1)
                            r.order_20.push_back(p.house);
                    }
                }
                r.states.push_back(now);
            }
        }
        return r;
    }

    void Until_Strategy() {
        for (int i = 0; i < 20000 && !(Player_Acts() && sys_joutai.game_state == GAME_STATE_SENRYAKU); ++i) {
            if (Player_Acts())
                Teban_Next();
            Update_Questions_Answer();
            Loop_Frame();
        }
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
    }
};

// The sorties' battles before any army slot's, the houses in the order of state 20, the attack on
// the player's castle announced in state 10, played on the siege screen and back by code 22 to state
// 10; the trace 20, 10, ..., 11, ..., 105.
TEST_F(TurnGameBattles, SortiesFirstThenTheHousesInTheirOrder) {
    Game_Start(1, 11);
    Until_Strategy();
    World_Set();
    const Run r = Run_Battles();
    SCOPED_TRACE(Text(r.launches));
    ASSERT_EQ(r.states.back(), GAME_STATE_SYUURYOU);
    const auto at = [&r](int state) {
        return std::find(r.states.begin(), r.states.end(), state) - r.states.begin();
    };
    EXPECT_LT(at(20), at(10));
    EXPECT_LT(at(10), at(11));
    EXPECT_EQ(std::count(r.states.begin(), r.states.end(), 20), 1);
    // No state 10 after the first 11: every sortie battle came first.
    EXPECT_EQ(std::find(r.states.begin() + at(11), r.states.end(), 10), r.states.end());
    ASSERT_EQ(r.launches.size(), 6u);
    EXPECT_EQ(r.launches[0].source, 0);
    EXPECT_EQ(r.launches[1].source, 1);
    EXPECT_EQ(r.launches[2], (Launch{1, -1, true}));
    // The siege of the player's castle went through state 12 and back to state 10.
    EXPECT_NE(std::find(r.states.begin(), r.states.begin() + at(11), GAME_STATE_KOUJOUSEN),
              r.states.begin() + at(11));
    EXPECT_EQ(r.answers, 1);
    // The houses launched in the order of state 20.
    std::vector<int8_t> expected;
    for (int8_t h : r.order_20) {
        if (std::find(attackers.begin(), attackers.end(), h) != attackers.end())
            expected.push_back(h);
    }
    std::vector<int8_t> houses;
    for (size_t i = 3; i < r.launches.size(); ++i) {
        EXPECT_EQ(r.launches[i].source, 2);
        EXPECT_FALSE(r.launches[i].shown);
        houses.push_back(static_cast<int8_t>(r.launches[i].attacker));
    }
    EXPECT_EQ(houses, expected);
    EXPECT_TRUE(r.cursor_ok);
    // Every army and sortie is spent.
    for (int8_t h : attackers)
        EXPECT_EQ(gun_slot_table[h].slot[0].state, kGunSlotEmpty);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(syutujin_table[k].attack.state, kGunSlotEmpty);
}

// In the all-computer mode the same battles launch in the same order and none is announced: the
// sortie against the player's castle goes to state 9 unwatched and ends there.
TEST_F(TurnGameBattles, AllComputerModeAnnouncesNothing) {
    Game_Start(1, 11);
    Until_Strategy();
    World_Set();
    auto_mode_flag = 1;
    const Run r = Run_Battles();
    auto_mode_flag = 0;
    SCOPED_TRACE(Text(r.launches));
    ASSERT_EQ(r.launches.size(), 6u);
    EXPECT_EQ(r.launches[2], (Launch{1, -1, false}));
    for (const Launch& l : r.launches)
        EXPECT_FALSE(l.shown);
    EXPECT_EQ(std::count(r.states.begin(), r.states.end(), GAME_STATE_KOUJOUSEN), 0);
    EXPECT_EQ(r.answers, 0);
    EXPECT_EQ(syutujin_table[2].attack.state, kGunSlotEmpty);
}

// Thirty battles of the army slots, and the player's own attack shown: none holds the battle
// states longer than a screen change; the player's battle returns through code 22.
TEST_F(TurnGameBattles, ThirtyBattlesEndAtOnce) {
    Game_Start(2, 5);
    Until_Strategy();
    player = sys_joutai.player_house;
    Armies_File(30, 3);
    ASSERT_GE(attackers.size(), 30u);
    // The player's own army against a castle next to his.
    int16_t from = -1;
    int16_t target = -1;
    for (int16_t c = 0; c < SIRO_MAX && target < 0; ++c) {
        if (siro_table[c].house != player)
            continue;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            if (Siro_Id_Valid(l.neighbour) && siro_table[l.neighbour].house != player && target < 0) {
                from = c;
                target = l.neighbour;
            }
        }
    }
    ASSERT_GE(target, 0);
    Fixture_Gun(player, 0, target, from, {General_Of(player)});
    const Run r = Run_Battles();
    ASSERT_EQ(r.states.back(), GAME_STATE_SYUURYOU);
    EXPECT_GE(r.launches.size(), 31u);
    EXPECT_EQ(std::count_if(r.launches.begin(), r.launches.end(), [](const Launch& l) { return l.shown; }),
              1);
    // A screen change takes 45 frames at most (a wipe of 30 bands each way and its pause); a battle
    // fought without its screen holds its result for two seconds (63 frames of 32 ms) besides.
    EXPECT_LE(r.longest_battle, 45 + 63);
    EXPECT_EQ(gun_slot_table[player].slot[0].state, kGunSlotEmpty);
}

// The attack on the player's castle announced with its question, and the defenders' set-up its
// left button opens, left with いいえ and then with the right button: each time the question is
// put again with the battle as it stood, and the right button holds the castle in a siege with
// the player's defenders, which is fought to its end. Once for a sortie of the sortie list (state
// 10) and once for a computer house's army (state 11).
class TurnGameDefenceSetUp : public TurnGameBattles, public ::testing::WithParamInterface<int> {
protected:
    int8_t attacker = -1;

    // The attack on the player's main castle comes from the state the case names (in state 11 a
    // computer house's army from a castle of its own); the other battles march elsewhere.
    void Attack_File(int state) {
        World_Set();
        if (HasFatalFailure() || state == GAME_STATE_KASSEN_SYUTUJIN)
            return;
        ASSERT_TRUE(Sortie_File(2, -1, false));
        // The first castle of another house, joined to the player's main castle by a road.
        for (int16_t from = 0; from < SIRO_MAX && attacker == -1; ++from) {
            const int8_t h = siro_table[from].house;
            const int16_t g = Daimyouk_Id_Valid(h) && h != player ? General_Of(h) : int16_t{-1};
            if (g == -1 || daimyouk_table[h].extinct != 0)
                continue;
            Fixture_Link(from, player_castle, 1);
            Fixture_Gun(h, 1, player_castle, from, {g});
            attacker = h;
        }
        ASSERT_NE(attacker, -1);
        filed_slots.assign(std::begin(gun_slot_table), std::end(gun_slot_table));
        filed_sorties.assign(std::begin(syutujin_table), std::end(syutujin_table));
    }

    // One pass of the main loop with the battle phase's own rules: the player's turns ended,
    // the armies and sorties filed here put back when the battles begin, a siege played by its
    // script, and every question but the one at the player's main castle answered with the right
    // button.
    void Battle_Frame() {
        const int8_t state = sys_joutai.game_state;
        if (Player_Acts())
            Teban_Next();
        Koujousen_Script_Answer();
        Loop_Frame();
        if (sys_joutai.game_state == GAME_STATE_SENRYAKU_GO && state != GAME_STATE_SENRYAKU_GO) {
            std::copy(filed_slots.begin(), filed_slots.end(), std::begin(gun_slot_table));
            std::copy(filed_sorties.begin(), filed_sorties.end(), std::begin(syutujin_table));
            sys_joutai.sortie_count1 = 1;
            sys_joutai.sortie_count2 = 2;
        }
    }

    bool Question() const {
        const int8_t state = sys_joutai.game_state;
        return (state == GAME_STATE_KASSEN_SYUTUJIN || state == GAME_STATE_KASSEN_GUNSLOT) &&
               sys_joutai.sub_state == SUB_KASSEN_HAPPYOU && sys_joutai.meirei_bangou == 1 &&
               gamen_kirikae.pending == 0;
    }
};

// What the question stands on: the battle's state, houses and record.
struct Situmon {
    int8_t state, sub, step, acting, partner;
    int16_t cursor;
    int8_t source;
    std::array<unsigned char, sizeof(kassen_rec)> battle;

    static std::array<unsigned char, sizeof(kassen_rec)> Battle_Bytes() {
        std::array<unsigned char, sizeof(kassen_rec)> b{};
        std::memcpy(b.data(), &kassen, sizeof kassen);
        return b;
    }
    static Situmon Take() {
        return {sys_joutai.game_state,    sys_joutai.sub_state,
                sys_joutai.meirei_bangou, sys_joutai.acting_house,
                sys_joutai.partner_house, sys_joutai.slot_cursor,
                sys_joutai.battle_source, Battle_Bytes()};
    }
    void Expect_Same(const char* how) const {
        SCOPED_TRACE(how);
        EXPECT_EQ(sys_joutai.game_state, state);
        EXPECT_EQ(sys_joutai.sub_state, sub);
        EXPECT_EQ(sys_joutai.meirei_bangou, step);
        EXPECT_EQ(sys_joutai.acting_house, acting);
        EXPECT_EQ(sys_joutai.partner_house, partner);
        EXPECT_EQ(sys_joutai.slot_cursor, cursor);
        EXPECT_EQ(sys_joutai.battle_source, source);
        EXPECT_TRUE(Battle_Bytes() == battle) << "the battle record changed";
        EXPECT_EQ(sys_joutai.strategy_resume, SENRYAKU_SAIKAI_NASI);
        EXPECT_EQ(sys_joutai.turn_hold, 0);
        EXPECT_EQ(siji_sentaku.dialog_open, 0);
    }
};

TEST_P(TurnGameDefenceSetUp, BackingOutAsksAgainAndTheCastleIsHeld) {
    const int state = GetParam();
    Game_Start(1, 11);
    Until_Strategy();
    Attack_File(state);
    if (HasFatalFailure())
        return;
    // On to the question at the player's main castle.
    for (int i = 0; i < 20000 && !(Question() && kassen.kassen_siro == player_castle) &&
                    sys_joutai.game_state != GAME_STATE_SYUURYOU;
         ++i) {
        if (Question())
            Click_Queue(785, 587);
        Battle_Frame();
    }
    ASSERT_TRUE(Question()) << "no question at the player's castle";
    ASSERT_EQ(sys_joutai.game_state, state);
    ASSERT_EQ(geigeki_gun.found, 0);
    const Situmon before = Situmon::Take();
    EXPECT_EQ(before.acting, player);
    EXPECT_EQ(before.partner, state == GAME_STATE_KASSEN_GUNSLOT ? attacker : -1);

    struct Back {
        const char* name;
        void (*press)();
    };
    const Back backs[] = {
        {"いいえ", [] { Click_Queue(785, 587); }},
        {"the right button", [] { Event_Queue(plat::EventKind::RDown, 400, 300); }},
    };
    for (const Back& b : backs) {
        Click_Queue(755, 587);
        Battle_Frame();
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU) << b.name;
        ASSERT_EQ(sys_joutai.strategy_resume, SENRYAKU_SAIKAI_KAKUNIN);
        ASSERT_EQ(siji_sagyou.siji_step, 3);
        // The strategy phase's frames pass while the player looks at the set-up.
        for (int i = 0; i < 3; ++i)
            Battle_Frame();
        b.press();
        Battle_Frame();
        before.Expect_Same(b.name);
        // The question waits for its answer.
        for (int i = 0; i < 3; ++i)
            Battle_Frame();
        EXPECT_TRUE(Question()) << b.name;
    }

    // The right button: the castle's generals hold it, the battle handed back to the attacker.
    Click_Queue(785, 587);
    Battle_Frame();
    EXPECT_EQ(sys_joutai.meirei_bangou, 107);
    EXPECT_EQ(sys_joutai.acting_house, before.partner);
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
    const gun_slot& defenders = gun_slot_table[player].slot[kGunSlotPlayerSpecial];
    ASSERT_GE(defenders.member_count, 1);
    EXPECT_EQ(defenders.target_castle, player_castle);
    int siege = 0;
    bool field = false;
    for (int i = 0; i < 8000 && !(siege > 0 && sys_joutai.sub_state == SUB_KASSEN_SYUTUJIN &&
                                  sys_joutai.game_state == state);
         ++i) {
        siege += sys_joutai.game_state == GAME_STATE_KOUJOUSEN ? 1 : 0;
        field = field || (sys_joutai.game_state == GAME_STATE_YASEN && kassen.gamen_nasi == 0);
        Battle_Frame();
    }
    EXPECT_GT(siege, 0) << "the siege was not fought";
    EXPECT_FALSE(field) << "a field battle was shown";
    EXPECT_EQ(sys_joutai.game_state, state) << "the battle phase did not go on";
    EXPECT_EQ(sys_joutai.sub_state, SUB_KASSEN_SYUTUJIN);
}

INSTANTIATE_TEST_SUITE_P(BattleKinds, TurnGameDefenceSetUp,
                         ::testing::Values(GAME_STATE_KASSEN_SYUTUJIN, GAME_STATE_KASSEN_GUNSLOT),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return i.param == GAME_STATE_KASSEN_SYUTUJIN ? "SortieList" : "ArmySlots";
                         });

}  // namespace
