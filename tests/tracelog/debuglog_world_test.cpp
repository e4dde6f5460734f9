// Every trace over a whole demo world after a real update phase (the planning pass filled): every
// house, kind, step, army slot and group, every event mode and kind. Nothing is read outside a
// table (the sanitizers watch), files appear only in Dpmf and dksth, and every file is CP932 text
// apart from the NUL bytes its format puts in.
#include <string_view>

#include "core/gun_slot.h"
#include "debuglog_fixture.h"
#include "platform/cp932.h"
#include "support/demo_dir.h"
#include "support/hook_expect.h"
#include "support/kousin_soak.h"
#include "tracelog/daimyouk_juni.h"
#include "tracelog/debuglog_daimyouk.h"
#include "tracelog/debuglog_event.h"
#include "tracelog/debuglog_haou.h"
#include "tracelog/debuglog_meirei.h"
#include "tracelog/debuglog_sikou.h"

namespace {

constexpr uint32_t kSeed = 51;

// Whether the bytes, taken apart at their NULs, decode as CP932 throughout.
bool Cp932_Text(const std::string& bytes) {
    size_t at = 0;
    while (at <= bytes.size()) {
        size_t end = bytes.find('\0', at);
        if (end == std::string::npos)
            end = bytes.size();
        const std::u32string text = plat::cp932_decode(std::string_view(bytes).substr(at, end - at));
        if (text.find(U'\uFFFD') != std::u32string::npos)
            return false;
        at = end + 1;
    }
    return true;
}

class TraceWholeWorld : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo data folder at " << Demo_Folder();
        data_ = folder_.path() / "data";
        ASSERT_TRUE(Soak_Demo_Copy(Demo_Folder(), data_));
        plat::set_data_root(data_);
        ASSERT_TRUE(Soak_Game_Start(GetParam(), kSeed));
    }
    void TearDown() override {
        Soak_Game_End();
        Table_Registry_ResetAll();
    }

    plat_test::TempFolder folder_;
    std::filesystem::path data_;
};

TEST_P(TraceWholeWorld, EveryWriterOverThePlannedWorld) {
    SoakKotae kotae(kSeed);
    SoakKiroku kiroku;
    ASSERT_TRUE(Soak_Phase_Run(kotae, kiroku));
    std::filesystem::create_directories(data_ / "Dpmf");
    std::filesystem::create_directories(data_ / "dksth");
    const std::vector<std::string> before = Folder_Listing(folder_.path());
    // The work records hold whatever the phase left: a row may name no castle or general.
    const Hook_Allow_Any allow;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const auto house = static_cast<int8_t>(h);
        for (int16_t kind = 0; kind <= 111; ++kind) {
            for (int16_t step = 0; step <= 4; ++step)
                DebugLog_Meirei_Write(house, kind, step);
        }
        // Steps 0 to 4 above were slots and groups 0 to 4.
        for (int16_t slot = 5; slot < kGunSlotCount; ++slot)
            DebugLog_Meirei_Write(house, 101, slot);
        for (int16_t group = 5; group < 7; ++group) {
            DebugLog_Meirei_Write(house, 103, group);
            DebugLog_Meirei_Write(house, 104, group);
        }
        DebugLog_SeijimaeSikou_Write(house, 0);
    }
    DebugLog_DaimyoukJouhou_Write();
    for (int16_t mode = 0; mode < 2; ++mode) {
        DebugLog_Haou_Write(mode, "対覇王\n");
        DebugLog_Check_Write(mode, "check\n");
    }
    for (uint32_t mode = 0; mode <= 6; ++mode) {
        for (int32_t kind = 80; kind <= 230; ++kind)
            DebugLog_EventJouhou_Write(mode, kind, "武田家");
    }
    Daimyouk_KokudakaJuni_Update();
    EXPECT_EQ(Dccf_SiroHani_Check(), 1);
    DebugLog_Test_Fill();

    int files = 0;
    for (const std::string& entry : Folder_Listing(folder_.path())) {
        if (std::binary_search(before.begin(), before.end(), entry))
            continue;
        SCOPED_TRACE(entry);
        const std::filesystem::path p = folder_.path() / entry;
        EXPECT_TRUE(p.parent_path() == data_ / "Dpmf" || p.parent_path() == data_ / "dksth");
        EXPECT_TRUE(std::filesystem::is_regular_file(p));
        EXPECT_TRUE(Cp932_Text(plat_test::read_text(p)));
        ++files;
    }
    EXPECT_GT(files, 1);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, TraceWholeWorld, ::testing::Values(1, 2, 3));

}  // namespace
