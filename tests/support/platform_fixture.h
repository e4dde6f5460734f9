// Shared helpers of the platform tests: a temporary folder and a headless platform around it.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "support/file_bytes.h"

namespace plat_test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hadou4-test-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void write_text(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The headless platform on a data folder "data" inside a temporary folder (whose parent part
// stands for the folder above the data folder).
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.path() / "data";
        std::filesystem::create_directories(root_);
        ASSERT_TRUE(plat::init(plat::InitOptions{plat::Backend::Headless, root_}));
        plat::headless::reset();
    }
    void TearDown() override {
        plat::shutdown();
        plat::headless::reset();
    }

    TempFolder temp_;
    std::filesystem::path root_;
};

}  // namespace plat_test
