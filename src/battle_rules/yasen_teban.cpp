#include "battle_rules/yasen_teban.h"

#include "battle_rules/kassen_butai.h"
#include "battle_rules/kassen_narabekae.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_idou.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_sentou.h"
#include "battle_rules/yasen_siya.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"

namespace {

// Puts the unit's picture on its cell after a move.
void Iti_Set(int side, int unit) {
    const kassen_butai& b = kassen.side[side].butai[unit];
    Yasen_Butai_Iti_Set(static_cast<uint8_t>(unit), kassen.kibo, b.map_x, b.map_y,
                        static_cast<uint8_t>(side));
}

// Carries out the order; false when the order has no action.
bool Meirei_Jikkou(int side, int a, int b) {
    switch (kassen.side[side].butai[a].meirei) {
        case MEIREI_KOUGEKI:
            Yasen_Kougeki(a, b, side);
            return true;
        case MEIREI_TOTUGEKI:
            Yasen_Totugeki(a, b, side);
            return true;
        case MEIREI_SYAGEKI:
            Yasen_Syageki(a, b, side);
            return true;
        case MEIREI_ZENSIN:
        case MEIREI_KYUUZEN:
            if (kassen.side[side].butai[a].meirei == MEIREI_ZENSIN)
                Yasen_Zensin(a, side);
            else
                Yasen_Kyuuzen(a, side);
            Iti_Set(side, a);
            // Side 0's sight after its move, swept from unit 0.
            if (side == 0)
                for (int u = 0; u < Kassen_ButaiKazu_Get(0); ++u)
                    Yasen_Siya_Kousin(kassen.tenkou, static_cast<int8_t>(u), 0);
            return true;
        case MEIREI_KOUTAI:
            // Side 0 rests as it falls back; side 1 does not.
            Yasen_Koutai(a, side, side);
            Iti_Set(side, a);
            return true;
        case MEIREI_KIJIN:
            Yasen_Kijin(side, a);
            return true;
        default:
            return false;
    }
}

}  // namespace

void Yasen_Turn_Jikkou_Sikou(int8_t unit, int8_t target, uint8_t side) {
    kassen.jikkou_zumi = 0;
    kassen_butai* a = side <= 1 ? Kassen_Butai_Get(side, unit) : nullptr;
    if (a == nullptr) {
        sys_joutai.sub_state = sys_joutai.battle_step;
        return;
    }
    if (Meirei_Jikkou(side, unit, target))
        kassen.jikkou_zumi = 1;
    // An ambush or detached unit leaves the field after its order, whatever it was.
    if (a->haiti_kind == 2 || a->haiti_kind == 3) {
        a->map_x = kKassenNasi;
        a->map_y = side == 0 ? kKassenNasi : 0;
        a->haiti_kind = 1;
        a->turn_joutai = 1;
        a->gamen_x = 0;
        a->gamen_y = 0;
    }
    sys_joutai.sub_state = sys_joutai.battle_step;
    a->meirei = MEIREI_NASI;
    if (kassen_butai* b = Kassen_Butai_Get(1 - side, target); b != nullptr)
        b->meirei = MEIREI_NASI;
}

void Yasen_Teban_Koutai(uint8_t first, uint8_t finished) {
    auto teban = [](int8_t phase) {
        sys_joutai.sub_state = phase;
        sys_joutai.battle_step = phase;
        sys_joutai.meirei_bangou = kYasenStepTebanKaisi;
    };
    if (finished == 0) {
        if (first == 1)
            teban(kYasenSubCpu);
        else if (first == 0)
            sys_joutai.sub_state = kYasenSubTurnOwari;
    } else if (finished == 1) {
        if (first == 1) {
            for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i)
                kassen.side[1].butai[i].turn_joutai = 1;
            sys_joutai.sub_state = kYasenSubTurnOwari;
        } else if (first == 0) {
            teban(kYasenSubPlayer);
        }
    }
    Kassen_Butai_Narabekae(NARABEKAE_HAITI);
    Kassen_Butai_Narabekae(NARABEKAE_HAITI1);
}
