// Files and paths. Game paths are CP932 strings with "\" separators, relative to the data folder
// ("map\dccf.dll"); each component matches case-insensitively. A read never creates a file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

void set_data_root(const std::filesystem::path& root);
const std::filesystem::path& data_root();

// The existing file or folder a game path names, or nothing. A leading "..\" names the data
// folder's parent (never further up); any other ".." or an absolute path resolves to nothing.
std::optional<std::filesystem::path> resolve(std::string_view game_path);
// Where a new file of that game path goes: existing folders are matched case-insensitively and
// the last component keeps the name as given. Nothing when a folder is missing or the path
// escapes the data folder.
std::optional<std::filesystem::path> resolve_for_create(std::string_view game_path);

enum class WriteMode {
    Keep,       // open or create, keep the contents, position 0
    Truncate,   // open or create, empty it
    Append,     // open or create, every write goes to the end
    CreateNew,  // create only when missing; fails when the file exists
    Replace,    // write a temporary file; commit() renames it over the target
};

class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();  // closes; an uncommitted Replace file is discarded

    bool ok() const { return fp_ != nullptr; }
    explicit operator bool() const { return ok(); }

    // Short reads return what was read; failed() tells an error from the end of the file.
    size_t read(void* buffer, size_t bytes);
    bool failed() const;
    size_t write(const void* buffer, size_t bytes);
    bool seek(int64_t offset);  // from the start
    int64_t tell() const;
    int64_t size() const;
    // Reads a line of at most max-1 bytes; strips a trailing LF and then a trailing CR.
    // False at the end of the file.
    bool read_line(std::string& line, size_t max);
    // Replace mode: flushes, syncs and renames the temporary file over the target.
    bool commit();
    void close();

private:
    friend File open_read(std::string_view);
    friend File open_write(std::string_view, WriteMode);
    friend bool copy_file(std::string_view, std::string_view, bool);
    std::FILE* fp_ = nullptr;
    std::filesystem::path path_;
    std::filesystem::path replace_target_;
};

// Fails (ok() false) when the file is missing: the caller treats that as zero bytes.
File open_read(std::string_view game_path);
File open_write(std::string_view game_path, WriteMode mode);

bool file_exists(std::string_view game_path);
int64_t file_size(std::string_view game_path);  // -1 when missing
// Whole file; nothing when missing or when a read fails (never the part before the error).
std::optional<std::string> read_file(std::string_view game_path);
// The same into `out`, whose room is kept from call to call (a caller that reads many large files
// in turn keeps one buffer); false, and `out` empty, where read_file gives nothing.
bool read_file_into(std::string_view game_path, std::string& out);
// Writes through a temporary file and a rename, so a failure leaves the old file whole.
bool write_file_atomic(std::string_view game_path, const void* data, size_t bytes);

bool copy_file(std::string_view from, std::string_view to, bool fail_if_exists);
bool remove_file(std::string_view game_path);
bool ensure_folder(std::string_view game_path);

struct FileTimes {
    uint64_t ft_utc = 0;    // 100 ns units since 1601-01-01 UTC
    uint64_t ft_local = 0;  // the same in local time
    uint16_t dos_date = 0;  // bits 0-4 day, 5-8 month, 9-15 year - 1980 (local)
    uint16_t dos_time = 0;  // bits 0-4 seconds / 2, 5-10 minute, 11-15 hour (local)
};
// Last-write times; nothing when missing.
std::optional<FileTimes> file_times(std::string_view game_path);

}  // namespace plat
