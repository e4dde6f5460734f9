// A shown siege played through its frame handler with the player's clicks, to its end: the harness
// of the whole-siege tests and the siege soak. The caller opens the headless platform and the
// display, sets the battle record and the sub-state '<', and serves the screen change.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "flow/mouse_dispatch.h"
#include "platform/headless.h"
#include "shell/frame_dispatch.h"

namespace koujousen_play {

using Letter = int8_t;

// Every change of the sub-state a shown siege may make, by the frame or by a click.
inline const std::set<std::pair<Letter, Letter>> kUturi = {
    {'<', 'd'}, {'<', 'D'}, {'<', 'F'}, {'<', 'C'}, {'D', 'd'}, {'D', '='}, {'d', '='},
    {'=', 'G'}, {'=', '>'}, {'G', '>'}, {'>', 'A'}, {'>', 'L'}, {'L', 'A'}, {'L', '>'},
    {'A', 'B'}, {'B', '='}, {'B', 'F'}, {'B', 'C'}, {'F', 'B'}, {'F', 'C'}, {'F', '='},
    {'C', 'H'}, {'H', 'P'}, {'H', 'J'}, {'H', 'W'}, {'H', 'V'}, {'P', 'C'}, {'P', 'E'},
    {'E', 'A'}, {'E', 'C'}, {'J', 'W'}, {'J', 'V'}, {'J', 'H'}, {'W', 'V'},
};

struct Pt {
    int16_t x, y;
};
inline constexpr Pt kHai = {750, 586};
inline constexpr Pt kIie = {785, 586};
inline constexpr Pt kKyousyuu = {40, 586};   // assault
inline constexpr Pt kHoui = {126, 586};      // encirclement
inline constexpr Pt kTaikyaku = {390, 586};  // retreat
inline constexpr Pt kZenSentaku = {470, 456};

// The screen change the siege requested at its end, -1 while none; the fixture puts Kirikae_Note
// in sys_frame_calls.kirikae_syori, so the change is noted and dropped.
inline int kirikae_code = -1;
inline void Kirikae_Note() {
    kirikae_code = gamen_kirikae.target_code;
    gamen_kirikae.pending = 0;
}

// A press and a release at the point, through the mouse dispatch.
inline void Click(Pt p) {
    const uint32_t pos =
        static_cast<uint16_t>(p.x) | (static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16);
    Mouse_LButtonDown(pos);
    Mouse_LButtonUp(pos);
}

struct Play {
    std::string path;   // the sub-states met, in order
    std::string steps;  // the outcome step on each entry to 'H'
    Pt action = kKyousyuu;
    // The caller's answer in a sub-state before the default one; true when it answered.
    std::function<bool()> answer;
    bool select_all_done = false;
    int sentaku_tries = 0;  // clicks in '>' that chose nothing (an action not offered)

    // The default player: no temporary unit, no relief army, the chosen action every turn when he
    // attacks, confirms, and in 'W' and 'V' first selects all, then OK.
    bool Default() {
        const bool seme = kassen.sikou_kougeki == 0;
        switch (sys_joutai.sub_state) {
            case SUB_KOUJOUSEN_RINJI:
                if (sys_joutai.meirei_bangou != KOUJOU_STEP_RINJI_TEIAN)
                    return false;
                Click(kIie);
                return true;
            case SUB_KOUJOUSEN_JIDOU:
                if (kassen.hyouji_step != 3)
                    return false;
                Click(kIie);
                return true;
            case SUB_KOUJOUSEN_SENTAKU:
                if (!seme || kassen.koujousen_koudou != 0)
                    return false;
                // The chosen action, else an assault, else the retreat when neither is offered.
                Click(sentaku_tries == 0 ? action : sentaku_tries == 1 ? kKyousyuu : kTaikyaku);
                ++sentaku_tries;
                return true;
            case SUB_KOUJOUSEN_KAKUNIN:
                Click(kHai);
                return true;
            case SUB_KOUJOUSEN_KOUSAN:
                if (!seme)
                    return false;
                Click(kHai);
                return true;
            case SUB_KOUJOUSEN_TOUYOU:
            case SUB_KOUJOUSEN_NYUUJOU:
                if (!select_all_done) {
                    Click(kZenSentaku);
                    select_all_done = true;
                    return true;
                }
                select_all_done = false;
                Click(kHai);
                return true;
            default:
                return false;
        }
    }
    void Turn_Begun(Letter to) {
        if (to != SUB_KOUJOUSEN_SENTAKU)
            sentaku_tries = 0;
    }

    void Uturi(Letter from, Letter to) {
        if (from == to)
            return;
        Turn_Begun(to);
        path.push_back(static_cast<char>(to));
        if (to == SUB_KOUJOUSEN_KEKKA)
            steps.push_back(static_cast<char>(sys_joutai.meirei_bangou));
        EXPECT_TRUE(kUturi.contains({from, to}))
            << static_cast<char>(from) << " -> " << static_cast<char>(to) << " after " << path;
    }

    // Frames until a screen change is requested (the end of the siege) or the frames run out; true
    // when the siege left.
    bool Run(int frame_max, int frame_ms) {
        kirikae_code = -1;
        for (int f = 0; f < frame_max; ++f) {
            const Letter before = sys_joutai.sub_state;
            if (!(answer && answer()))
                Default();
            Uturi(before, sys_joutai.sub_state);
            const Letter mid = sys_joutai.sub_state;
            Koujousen_State_Frame();
            Uturi(mid, sys_joutai.sub_state);
            plat::headless::advance_ms(static_cast<uint32_t>(frame_ms));
            if (kirikae_code != -1)
                return true;
        }
        ADD_FAILURE() << "the siege never left; at " << static_cast<char>(sys_joutai.sub_state) << " after "
                      << path;
        return false;
    }
};

}  // namespace koujousen_play

#include <array>
#include <vector>

#include "data/data_syuufuku.h"
#include "data/syuufuku_bushog.h"
#include "data/syuufuku_kankei.h"
#include "data/syuufuku_member.h"
#include "data/syuufuku_sibou.h"
#include "data/syuufuku_siro.h"
#include "data/syuufuku_tousyu.h"
#include "data/syuufuku_yoriki.h"
#include "support/kousin_soak.h"

namespace koujousen_play {

// The repair run's passes in its order, numbered 1 to 20 (the run gives pass 4 the argument 0).
inline constexpr std::array<int (*)(), 20> kSyuufukuPasses = {
    DataSyuufuku_SibouMember_Clear,   DataSyuufuku_SibouBusyo_Clear,
    DataSyuufuku_BusyoSyozoku_Seiri,  [] { return DataSyuufuku_BushogJoutai_Seiri(0); },
    DataSyuufuku_Bushog_Seiri,        DataSyuufuku_BushogSiro_Seiri,
    DataSyuufuku_BushogSyozoku_Seiri, DataSyuufuku_Tousyu_Seiri,
    DataSyuufuku_Joutai_Seiri,        DataSyuufuku_Kankei_Seiri,
    DataSyuufuku_Yoriki_Seiri,        DataSyuufuku_BusyoHaiti_Seiri,
    DataSyuufuku_Ketuen_Seiri,        DataSyuufuku_BushogKankei_Seiri,
    DataSyuufuku_HonjouKyojuu_Check,  DataSyuufuku_SiroBusyo_Seiri,
    DataSyuufuku_Member_Seiri,        DataSyuufuku_BushogMember_Seiri,
    DataSyuufuku_Kouzan_Seiri,        DataSyuufuku_Honjou_Seiri,
};

// The passes (1 to 20) that find something to mend, each run alone on the tables as they are; the
// tables and the random source are given back after each.
inline std::vector<int> Syuufuku_Mended() {
    SoakSnapshot ima;
    ima.Take();
    std::vector<int> mended;
    for (size_t i = 0; i < kSyuufukuPasses.size(); ++i) {
        if (kSyuufukuPasses[i]() != 0)
            mended.push_back(static_cast<int>(i) + 1);
        ima.Restore();
    }
    return mended;
}

}  // namespace koujousen_play
