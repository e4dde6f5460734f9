// A fresh headless back-end and fresh shell tables for every test, and a shared call recorder
// for the replaceable seams (function pointers cannot capture, so recorders write here).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/table_registry.h"
#include "gfx/gamen_device.h"
#include "platform/headless.h"
#include "shell/frame_dispatch.h"
#include "shell/winmain.h"

inline std::vector<std::string>& Shell_Calls() {
    static std::vector<std::string> calls;
    return calls;
}

inline void Shell_Call(const std::string& name) {
    Shell_Calls().push_back(name);
}

// The platform logs texts as UTF-8, while plain literals here are CP932: compare with these.
inline std::string U8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// The platform call-log lines that start with one of the given prefixes, in order.
inline std::vector<std::string> Shell_Log(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> lines;
    for (const std::string& line : plat::headless::call_log()) {
        for (const char* p : prefixes) {
            if (line.rfind(p, 0) == 0) {
                lines.push_back(line);
                break;
            }
        }
    }
    return lines;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override { Shell_Reset(); }
    void TearDown() override { Shell_Reset(); }

    static void Shell_Reset() {
        plat::headless::reset();
        Sys_Seams_Reset();
        Frame_Dispatch_Reset();
        Gamen_Reload_Calls_Reset();
        Gamen_WorkSurface_Release();
        Table_Registry_ResetAll();
        gamen_full_screen = false;
        Shell_Calls().clear();
    }
};
