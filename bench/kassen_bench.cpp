// Speed of the battle launch on the demo world. The attack question over the province map (game
// state 11, announcement step 1) is composed and presented every frame while the player thinks:
// under 0.3 ms. And a launch of the player's army of 12 against a defending army of 12 with
// its watched forming (both sides' soldiers, morale, caps and commanders), reported.
#include <benchmark/benchmark.h>

#include <vector>

#include "battle/kassen_calls.h"
#include "battle/kassen_syutujin.h"
#include "bench_screen.h"
#include "bench_world.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_gamen.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kougeki_siro.h"
#include "core/map_gamen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "kassen_rules/kassen_hensei.h"
#include "map/map_mark.h"
#include "shell/service_calls.h"

namespace {

constexpr int kMembersMax = 12;

bool Usable(int16_t g, int8_t house) {
    const busho& b = busho_table[g];
    return b.house == house && b.appeared == 1 && b.dead == 0 && b.absent == 0 && b.illness == 0;
}

// An army of the house of at most 12 generals who can march: those standing at the castle first,
// then the house's others (the forming does not ask where a member stands).
std::vector<int16_t> Army_Of(int8_t house, int16_t castle) {
    std::vector<int16_t> out;
    for (int pass = 0; pass < 2; ++pass) {
        for (int16_t g = 0; g < BUSHO_MAX && static_cast<int>(out.size()) < kMembersMax; ++g) {
            if (Usable(g, house) && (Busyo_Siro_Get(g) == castle) == (pass == 0))
                out.push_back(g);
        }
    }
    return out;
}

void Slot_Fill(gun_slot& s, int16_t target, int16_t rally, const std::vector<int16_t>& members) {
    Gun_Slot_Empty(s);
    s.state = 1;
    s.target_castle = target;
    s.rally_castle = rally;
    for (int16_t g : members)
        s.members[s.member_count++] = g;
}

// Two neighbouring castles of the largest house and of another house, each with the most
// generals standing there: the largest house's castle first.
bool Front_Find(int16_t* own, int16_t* enemy) {
    const int8_t house = Bench_Largest_House();
    size_t best = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].house != house)
            continue;
        for (const siro_rinsetu& l : siro_table[c].rinsetu) {
            const int16_t n = l.neighbour;
            if (!Siro_Id_Valid(n) || !Daimyouk_Id_Valid(siro_table[n].house) || siro_table[n].house == house)
                continue;
            const size_t score = Army_Of(house, c).size() + Army_Of(siro_table[n].house, n).size();
            if (score > best) {
                best = score;
                *own = c;
                *enemy = n;
            }
        }
    }
    return best > 0;
}

// The demo world with its pictures, scenario 1, its largest house as the player's, on the headless
// display with the fonts.
bool World_Load() {
    if (!Bench_Screen_Scenario_Load(1))
        return false;
    Call_Tables_Reset();
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.player_house = Bench_Largest_House();
    sys_joutai.game_state = GAME_STATE_KASSEN_GUNSLOT;
    sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
    sys_joutai.sub_state = SUB_KASSEN_SYUTUJIN;
    sys_joutai.slot_cursor = 0;
    gamen_kirikae.pending = 0;
    return Gazou_KitPlayer_Load() == 1 && Gamen_Bmp_Load(MAP_MARK_SURFACE, "map\\map_mark.bmp") == 1;
}

void BM_Kassen_Syuurai_Gamen(benchmark::State& state) {
    int16_t own = -1;
    int16_t enemy = -1;
    if (!World_Load() || !Front_Find(&own, &enemy)) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    // The neighbour's army attacks the player's castle; its units are formed for the announcement
    // and the question is up.
    const int8_t attacker = siro_table[enemy].house;
    // The house's head stands at the castle, free to lead its defence.
    busho& head = busho_table[daimyouk_table[sys_joutai.player_house].head];
    head.residence = own;
    head.stationed = 0;
    head.serving_castle = -1;
    head.acted = 0;
    head.engaged = 0;
    Slot_Fill(gun_slot_table[attacker].slot[0], own, enemy, Army_Of(attacker, enemy));
    sys_joutai.acting_house = attacker;
    Gamen_Sentaku_Init();
    if (Kassen_Syutujin_Start(attacker) != 1) {
        state.SkipWithError("the attack did not launch");
        return;
    }
    Kassen_Syutujin_Run();
    if (sys_joutai.meirei_bangou != 1 || map_gamen.view_kind != MAP_VIEW_KUNI) {
        state.SkipWithError("the question is not up over the province map");
        return;
    }
    for (auto _ : state) {
        Siji_Gamen_Draw();
        Kassen_Syutujin_Run();
        Gamen_BackBuffer_Present();
    }
    state.counters["attackers"] = kassen.butai_kazu[1];
}
BENCHMARK(BM_Kassen_Syuurai_Gamen)->Unit(benchmark::kMicrosecond);

void BM_Kassen_Syutujin_Hensei(benchmark::State& state) {
    int16_t own = -1;
    int16_t enemy = -1;
    if (!World_Load() || !Front_Find(&own, &enemy)) {
        state.SkipWithError("the demo world did not load");
        return;
    }
    const int8_t player = sys_joutai.player_house;
    const std::vector<int16_t> attackers = Army_Of(player, own);
    const std::vector<int16_t> defenders = Army_Of(siro_table[enemy].house, enemy);
    int units[2] = {};
    for (auto _ : state) {
        sys_joutai.acting_house = player;
        kassen.sentou_tyuu = 0;
        KougekiSiro_Clear(kougeki_siro_jike);
        Slot_Fill(gun_slot_table[player].slot[0], enemy, own, attackers);
        if (Kassen_Syutujin_Start(player) != 1) {
            state.SkipWithError("the attack did not launch");
            return;
        }
        // The defenders sally with their army.
        Slot_Fill(gun_slot_table[kGunSlotBattleBlock].slot[kGunSlotPlayerSpecial], enemy, enemy, defenders);
        Kassen_Butai_Hensei(sys_joutai.player_army_slot);
        units[0] = kassen.butai_kazu[0];
        units[1] = kassen.butai_kazu[1];
        benchmark::DoNotOptimize(kassen.side[1].butai[0].heisuu_kaisi);
    }
    state.counters["side0_units"] = units[0];
    state.counters["side1_units"] = units[1];
}
BENCHMARK(BM_Kassen_Syutujin_Hensei)->Unit(benchmark::kMicrosecond);

}  // namespace
