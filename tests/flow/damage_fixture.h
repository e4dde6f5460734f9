// Damaged copies of the demo folder's files and of a saved game: a file of the test's folder
// replaced by its bytes with a change, the place of a record in a saved-game file, and the message
// boxes the game showed.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ayumi_joutai.h"
#include "core/save_file_types.h"
#include "core/sys.h"
#include "flow/save_file.h"
#include "platform/headless.h"
#include "support/platform_fixture.h"

// The bytes of a file of the data folder (the demo's file through its link).
inline std::string Damage_Read(const std::filesystem::path& folder, const std::string& rel) {
    return plat_test::read_text(folder / rel);
}

// Replaces a file of the data folder (a link to the demo's file is removed first, so the demo
// folder itself is never written).
inline void Damage_Write(const std::filesystem::path& folder, const std::string& rel,
                         const std::string& bytes) {
    std::filesystem::remove(folder / rel);
    plat_test::write_text(folder / rel, bytes);
}

// `bytes` written over `file` at `at`.
inline std::string Damage_Put(std::string file, size_t at, const std::string& bytes) {
    if (at + bytes.size() <= file.size())
        file.replace(at, bytes.size(), bytes);
    return file;
}

// Where record `record` of the table at `table` stands in a saved-game file (a part of the head
// or the tail, or a table of the chunk passes); npos when the file does not hold it whole.
inline size_t Save_Record_At(const std::string& file, const void* table, size_t record_bytes, int record) {
    size_t at = 2 * kSaveSignatureLen;
    for (const save_file_part& p : Save_File_Head()) {
        if (p.data == table)
            return at + static_cast<size_t>(record) * record_bytes;
        at += p.bytes;
    }
    const auto chunks = Save_File_Chunks();
    std::vector<int> done(chunks.size(), 0);
    for (bool left = true; left;) {
        left = false;
        for (size_t t = 0; t < chunks.size(); ++t) {
            if (done[t] >= chunks[t].count)
                continue;
            uint16_t n = 0;
            if (at + sizeof n > file.size())
                return std::string::npos;
            std::memcpy(&n, file.data() + at, sizeof n);
            at += sizeof n;
            if (chunks[t].data == table && record >= done[t] && record < done[t] + n)
                return at + static_cast<size_t>(record - done[t]) * chunks[t].record_bytes;
            at += static_cast<size_t>(n) * chunks[t].record_bytes;
            done[t] += n;
            left = left || done[t] < chunks[t].count;
        }
    }
    for (const save_file_part& p : Save_File_Tail()) {
        if (p.data == table)
            return at + static_cast<size_t>(record) * record_bytes;
        at += p.bytes;
    }
    return std::string::npos;
}

// The texts of the message boxes shown since the call log was last cleared (UTF-8).
inline std::vector<std::string> Damage_Boxes() {
    std::vector<std::string> boxes;
    constexpr std::string_view kBox = "message_box ";
    for (const std::string& line : plat::headless::call_log()) {
        if (line.starts_with(kBox))
            boxes.push_back(line.substr(kBox.size()));
    }
    return boxes;
}

// `count` battle history entries of the running game's date, as a large siege appends them.
inline std::string Damage_Battles(int count) {
    std::string entry(AYUMI_KASSEN_ENTRY_BYTES, '\0');
    ayumi_kassen_rec r{};
    r.kind = AYUMI_KASSEN_KOUJOU;
    r.year = sys.year;
    r.turn = sys.turn;
    r.province = 0;
    r.castle = 0;
    r.result = 1;
    std::memcpy(entry.data(), &sys.year, 2);
    entry[2] = static_cast<char>(sys.turn);
    std::memcpy(entry.data() + AYUMI_KASSEN_HEADER_BYTES, &r, sizeof r);
    std::string file;
    for (int i = 0; i < count; ++i)
        file += entry;
    return file;
}
