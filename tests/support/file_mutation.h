// Damaged copies of a good file for the readers' fuzz tests (pictures and sounds here; the same
// plan fits the scenario, map, save and history readers): the file cut at each boundary given,
// single bytes set to 0, 0xFF, 0x7F and 0x80 at each offset given, and absurd counts written over
// each 32-bit field given. A fixed set in a fixed order: no chance involved, so a failure names
// the one mutation that shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct File_Mutation_Plan {
    std::vector<size_t> cuts;    // the file cut to this many bytes
    std::vector<size_t> bytes;   // one byte set to each of the four values
    std::vector<size_t> counts;  // a 32-bit little-endian field set to each absurd count
};

struct File_Mutation {
    std::string name;
    std::string bytes;
};

// Every mutation of the plan that lies inside the file, cuts first.
inline std::vector<File_Mutation> File_Mutations_Make(const std::string& good,
                                                      const File_Mutation_Plan& plan) {
    std::vector<File_Mutation> out;
    for (size_t cut : plan.cuts) {
        if (cut < good.size())
            out.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    }
    for (size_t at : plan.bytes) {
        if (at >= good.size())
            continue;
        for (uint8_t v : {uint8_t{0x00}, uint8_t{0xFF}, uint8_t{0x7F}, uint8_t{0x80}}) {
            if (static_cast<uint8_t>(good[at]) == v)
                continue;
            std::string b = good;
            b[at] = static_cast<char>(v);
            out.push_back({"byte " + std::to_string(at) + " = " + std::to_string(v), std::move(b)});
        }
    }
    for (size_t at : plan.counts) {
        if (at + 4 > good.size())
            continue;
        for (uint32_t v : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
            std::string b = good;
            std::memcpy(&b[at], &v, 4);
            out.push_back({"count at " + std::to_string(at) + " = " + std::to_string(v), std::move(b)});
        }
    }
    return out;
}

// The offsets from..to-1, for a plan's single bytes.
inline std::vector<size_t> File_Mutation_Range(size_t from, size_t to) {
    std::vector<size_t> v;
    for (size_t i = from; i < to; ++i)
        v.push_back(i);
    return v;
}
