// The small field battle the battle AI's tests share: the battle-rules world (two houses, their
// castles and a road), generals whose unit strength equals their soldiers (morale 200, no
// abilities, no guns), and a recorder in place of the order execution.
#pragma once

#include <string>
#include <vector>

#include "battle_ai/battle_ai_calls.h"
#include "battle_ai/yasen_sikou.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_joutai.h"
#include "core/busho.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/yasen_sikou_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_world.h"
#include "platform/random.h"
#include "shell/service_calls.h"

// One carried-out order as the recorder saw it.
struct sikou_meirei {
    int unit;
    int target;
    int meirei;
    bool operator==(const sikou_meirei&) const = default;
};

class BattleAiWorld : public KassenWorld {
protected:
    void SetUp() override {
        KassenWorld::SetUp();
        meirei_log().clear();
        battle_ai_calls.yasen_turn_jikkou = Recorder;
        yasen_sikou_wait = -1;
        sys.year = 1560;
        sys.firearms = 1;
        kassen.kibo = 2;
        kassen.tikei = 0;
    }
    void TearDown() override {
        Call_Tables_Reset();
        KassenWorld::TearDown();
    }

    // General g (100 + side x 20 + unit) of the side's house: strength equal to his soldiers when
    // fresh, with the guns and standing given.
    static kassen_butai& Butai(int side, int unit, uint8_t row, uint8_t column, uint16_t soldiers = 1000,
                               uint16_t guns = 0, int8_t mibun = MIBUN_SAMURAI) {
        const auto g = static_cast<int16_t>(100 + side * 20 + unit);
        busho& b = Fixture_General(g, side == 0 ? kJike : kTeki, BUSHOG_NONE, mibun);
        b.valour = b.leadership = b.strategy = 0;
        b.rank = 0;
        b.guns = guns;
        kassen_butai& u = Fixture_Butai(side, unit, g, row, column, soldiers);
        u.siki = 200;
        u.haiti_kind = row == kKassenNasi ? 1 : 0;
        return u;
    }

    static std::vector<sikou_meirei>& meirei_log() {
        static std::vector<sikou_meirei> log;
        return log;
    }
    // Records the pending order and hands back as the execution does, the units staying put.
    static void Recorder(int8_t unit, int8_t target, uint8_t side) {
        const kassen_butai* a = Kassen_Butai_Get(side, unit);
        meirei_log().push_back(
            {unit, a != nullptr && a->meirei <= MEIREI_SYAGEKI ? target : -1, a != nullptr ? a->meirei : -1});
        if (a != nullptr)
            Kassen_Butai_Get(side, unit)->meirei = MEIREI_NASI;
        if (kassen_butai* b = Kassen_Butai_Get(1 - side, target))
            b->meirei = MEIREI_NASI;
        sys_joutai.sub_state = sys_joutai.battle_step;
    }
    // One frame of a field battle's sub-states 30 and 36 as the step machine runs them.
    static void Frame(void (*turn)()) {
        if (sys_joutai.sub_state == kYasenSubJikkou)
            battle_ai_calls.yasen_turn_jikkou(static_cast<int8_t>(kassen.koudou_butai),
                                              static_cast<int8_t>(kassen.taisyou_butai), 1);
        else
            turn();
    }
    // Opens side 1's order phase at the step given.
    static void Phase_Open(int8_t sub, int8_t step) {
        sys_joutai.sub_state = sub;
        sys_joutai.battle_step = sub;
        sys_joutai.meirei_bangou = step;
    }
    static std::string Cell(const kassen_butai& b) {
        return std::to_string(b.map_x) + "/" + std::to_string(b.map_y);
    }
};
