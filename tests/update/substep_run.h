// Runs one sub-step of an update step frame by frame as the step main does: the runner's answer is
// fed back into the step's event state, each Yes/No question is answered with the next of the
// given answers (No once they run out), and 32 ms pass a frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/mes_joutai.h"
#include "core/sys_joutai.h"
#include "platform/headless.h"
#include "update/kousin_jiken.h"
#include "update/kousin_mes.h"

// The distinct messages in order; the number of questions asked into `asked` when given.
inline std::vector<std::string> SubStep_Run(kousin_jiken_rec& jiken, uint8_t (*runner)(),
                                            const std::vector<uint8_t>& answers = {}, int* asked = nullptr) {
    std::vector<std::string> texts;
    std::memset(kousin_mes, 0, sizeof kousin_mes);
    sys_joutai.meirei_bangou = 0;
    jiken.result = 1;
    size_t next = 0;
    for (int frame = 0; frame < 5000; ++frame) {
        if (sys_joutai.meirei_bangou == MES_STEP_YESNO && mes_joutai.answer == MES_KOTAE_NASI) {
            EXPECT_LT(next, answers.size());
            mes_joutai.answer = next < answers.size() ? answers[next] : uint8_t{MES_KOTAE_IIE};
            ++next;
        }
        const uint8_t done = runner();
        jiken.result = done;
        if (kousin_mes[0] != '\0' && (texts.empty() || texts.back() != kousin_mes))
            texts.push_back(kousin_mes);
        plat::headless::advance_ms(32);
        if (done == 1) {
            if (asked != nullptr)
                *asked = static_cast<int>(next);
            return texts;
        }
    }
    ADD_FAILURE() << "the sub-step did not finish";
    return texts;
}
