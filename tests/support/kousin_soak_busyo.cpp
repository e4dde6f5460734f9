/*
 * Counts what the weather and the generals' update steps change, one frame at a time, by comparing
 * the game tables before and after each frame. Mae records the current step, sub-step and whether
 * this frame is the weather decision, and at the generals' step it snapshots every general's
 * record. Ato then adds to the figures, so Mae must run before Ato in the same frame. Figures add
 * up in kazu_ until Reset clears them, and operator+= merges phases.
 */
#include "support/kousin_soak_busyo.h"

#include <sstream>

#include "core/busho.h"
#include "core/kousin_sinkou.h"
#include "core/sys_joutai.h"
#include "update/kousin_busyo.h"
#include "update_rules/tenkou.h"

namespace {

constexpr int kStepTenkou = 8;
constexpr int kStepBusyo = 12;
// The sub-steps of the generals' step that take generals out of play or into it.
constexpr int kSubByousi = 0;
constexpr int kSubKyuusi = 1;
constexpr int kSubInkyo = 3;
constexpr int kSubSikan = 4;

}  // namespace

std::string SoakBusyoKazu::Text() const {
    std::ostringstream s;
    s << "weather";
    for (const int n : tenkou)
        s << " " << n;
    s << ", died " << byousi << " and suddenly " << kyuusi << ", successors " << keisyou << ", retired "
      << inkyo << ", entered play " << toujou << ", took service " << sikan << ", gave up " << busi_suteta;
    return s.str();
}

SoakBusyoKazu& SoakBusyoKazu::operator+=(const SoakBusyoKazu& o) {
    for (size_t k = 0; k < tenkou.size(); ++k)
        tenkou[k] += o.tenkou[k];
    byousi += o.byousi;
    kyuusi += o.kyuusi;
    keisyou += o.keisyou;
    inkyo += o.inkyo;
    toujou += o.toujou;
    sikan += o.sikan;
    busi_suteta += o.busi_suteta;
    return *this;
}

void SoakBusyoKansoku::Mae() {
    step_ = kousin_sinkou.step;
    // A kind decides in the first frame of its sub-step.
    tenkou_kettei_ = step_ == kStepTenkou && sys_joutai.meirei_bangou == 0;
    // The sub-step comes from whichever step's table is driving the update, so it is valid only at
    // those two steps.
    sub_step_ = step_ == kStepTenkou ? tenkou_jiken.sub_step : busyo_jiken.sub_step;
    if (step_ != kStepBusyo)
        return;
    // before_ is filled only at the generals' step, which is also the only time Ato reads it.
    before_.resize(BUSHO_MAX);
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        before_[g] = Kiroku{b.birth_year, b.appeared, b.absent, b.dead};
    }
}

void SoakBusyoKansoku::Ato() {
    // Weather sub-steps outside the nine kinds are ignored, and the count is added once per
    // sub-step because only its first frame qualifies.
    if (tenkou_kettei_ && sub_step_ >= 0 && sub_step_ < static_cast<int>(kazu_.tenkou.size()))
        kazu_.tenkou[sub_step_] += tenkou_joutai.count;
    if (step_ != kStepBusyo)
        return;
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const Kiroku& was = before_[g];
        const busho& b = busho_table[g];
        // A relative taking a place is written into the record of the one leaving play.
        const bool keisyou =
            was.appeared == 1 && was.dead == 0 && b.dead == 0 && b.birth_year != was.birth_year;
        const bool left = (was.dead == 0 && b.dead == 1) || keisyou;
        if (keisyou)
            ++kazu_.keisyou;
        switch (sub_step_) {
            case kSubByousi:
                kazu_.byousi += left ? 1 : 0;
                break;
            case kSubKyuusi:
                kazu_.kyuusi += left ? 1 : 0;
                break;
            case kSubInkyo:
                kazu_.inkyo += left ? 1 : 0;
                kazu_.toujou += was.appeared == 0 && b.appeared == 1 ? 1 : 0;
                break;
            case kSubSikan:
                // A general counts as taking service only when absent goes from 1 to 0 and he is
                // still alive.
                kazu_.sikan += was.absent == 1 && b.absent == 0 && b.dead == 0 ? 1 : 0;
                kazu_.busi_suteta += left ? 1 : 0;
                break;
            default:
                break;
        }
    }
}
