// A fresh data folder for a test: a temporary folder the game's files are read from, removed
// again at the end, with a writer for the files a test puts there.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/table_registry.h"
#include "platform/files.h"
#include "platform/headless.h"

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("hadou4-data-" + std::to_string(::getpid()) + "-" +
                                                          info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        plat::set_data_root(root_);
        plat::headless::reset();
        Table_Registry_ResetAll();
    }
    void TearDown() override {
        plat::headless::reset();
        std::filesystem::remove_all(root_);
    }

    // Writes a file under the data folder; `path` uses "/" and is taken as given.
    void Write(const std::string& path, const void* data, size_t bytes) {
        const auto p = root_ / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(bytes));
    }
    void Write(const std::string& path, const std::string& text) { Write(path, text.data(), text.size()); }
    template <typename T>
    void WriteTable(const std::string& path, const T& table) {
        Write(path, &table, sizeof table);
    }

    // Every file in the data folder, relative to it.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root_))
            names.insert(std::filesystem::relative(e.path(), root_).string());
        return names;
    }

    // The message-box texts shown so far (UTF-8).
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const std::string& line : plat::headless::call_log()) {
            if (line.rfind("message_box ", 0) == 0)
                texts.push_back(line.substr(12));
        }
        return texts;
    }

    std::filesystem::path root_;
};

// A UTF-8 literal as a std::string, to compare with what the back-end logs.
inline std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}
