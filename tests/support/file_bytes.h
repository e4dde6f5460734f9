// A whole file read into memory, for the tests and their support code.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace plat_test {

// The whole file, empty when there is none. Copied by the stream's buffer at once: a copy by
// character costs seconds on the sanitizers' unoptimised build.
inline std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    if (in)
        out << in.rdbuf();
    return std::move(out).str();
}

}  // namespace plat_test
