// The small world of the tests of generals leaving play: house 1 with head 100 at main castle 10,
// castles 10 to 14 in province 1 held by the head, and a scenario general file written on demand
// into a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/rule_settei.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/fixture_world.h"
#include "support/platform_fixture.h"

constexpr int8_t kIe = 1;
constexpr int16_t kTousyu = 100;
constexpr int16_t kHonjou = 10;

inline void Taijou_World() {
    Fixture_World_Reset(1560);
    Kousin_Sinkou_StartValues_Set();
    rule_settei.successor = 0;
    rule_settei.successor_name = 0;
    sys_joutai.scenario_no = 1;
    Fixture_Province(1, 10, 15);
    Fixture_House(kIe, kTousyu, kHonjou);
    busho& head = Fixture_General(kTousyu, kIe, BUSHOG_NONE, MIBUN_TOUSYU);
    head.residence = kHonjou;
    Fixture_Heir(kIe, kTousyu);
    for (int16_t c = 10; c < 15; ++c) {
        Fixture_Castle(c, 1, kIe, kTousyu).holder_code = 0;
        siro_table[c].kokudaka = 10000 * (c - 9);
    }
}

// A captain of the house serving at the main castle.
inline busho& Taijou_Captain(int16_t general) {
    busho& b = Fixture_General(general, kIe);
    b.serving_castle = kHonjou;
    return b;
}

// The given name, CP932.
inline void Given_Set(int16_t general, const char* given) {
    busho& b = busho_table[general];
    std::memset(b.given_name, 0, sizeof b.given_name);
    std::memcpy(b.given_name, given, std::min(std::strlen(given), sizeof b.given_name));
}

inline std::string Given(int16_t general) {
    return std::string(busho_table[general].given_name,
                       strnlen(busho_table[general].given_name, BUSHO_NAME_LEN));
}

// A data folder of its own for the test, put back as it was afterwards.
class DataFolder {
public:
    DataFolder() : old_(plat::data_root()) { plat::set_data_root(temp_.path()); }
    ~DataFolder() { plat::set_data_root(old_); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Scenario n's general file: the first `bytes` bytes of the records given (all 3000 by default).
    void Busho_Write(int n, const busho* records, size_t bytes = sizeof(busho) * BUSHO_MAX) {
        const std::filesystem::path dir = temp_.path() / ("RHGS" + std::to_string(n));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "BUSHO.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(records), static_cast<std::streamsize>(bytes));
    }

private:
    plat_test::TempFolder temp_;
    std::filesystem::path old_;
};
