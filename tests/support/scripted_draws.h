// Scripted draws of the shared random source for a test: the values given are what the next
// draws answer, in order; the test fails when the code draws more or fewer than scripted.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/random.h"

class ScriptedDraws {
public:
    explicit ScriptedDraws(std::initializer_list<int> values) : ScriptedDraws(std::vector<int>(values)) {}
    explicit ScriptedDraws(const std::vector<int>& values) {
        plat::rand_script_set(values.data(), values.size());
    }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    ~ScriptedDraws() {
        if (plat::rand_script_active())
            Check();
    }
    // Ends the script here and checks it.
    void Check() {
        const plat::rand_script_report r = plat::rand_script_end();
        EXPECT_EQ(r.missing, 0u) << "draws made beyond the script";
        EXPECT_EQ(r.left, 0u) << "scripted draws never made";
    }
};
