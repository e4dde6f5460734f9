// Files and paths. Game paths are CP932 strings with "\" separators, relative to the data folder
// ("map\dccf.dll"); each component matches case-insensitively. A read never creates a file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct FileTimes {
    uint64_t ft_utc = 0;    // 100 ns units since 1601-01-01 UTC
    uint64_t ft_local = 0;  // the same in local time
    uint16_t dos_date = 0;  // bits 0-4 day, 5-8 month, 9-15 year - 1980 (local)
    uint16_t dos_time = 0;  // bits 0-4 seconds / 2, 5-10 minute, 11-15 hour (local)
};

class ReplaceSet;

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
    // The last-write times of the open file, what was written so far included; nothing when
    // closed.
    std::optional<FileTimes> times() const;

private:
    friend File open_read(std::string_view);
    friend File open_write(std::string_view, WriteMode);
    friend bool copy_file(std::string_view, std::string_view, bool);
    friend class ReplaceSet;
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
// The same for a file of at most `max_bytes`: a longer one is refused before anything is read.
bool read_file_into(std::string_view game_path, std::string& out, size_t max_bytes);
// Writes through a temporary file and a rename, so a failure leaves the old file whole.
bool write_file_atomic(std::string_view game_path, const void* data, size_t bytes);

bool copy_file(std::string_view from, std::string_view to, bool fail_if_exists);
bool remove_file(std::string_view game_path);
bool ensure_folder(std::string_view game_path);

// Last-write times; nothing when missing.
std::optional<FileTimes> file_times(std::string_view game_path);

// What tells one content of a file from another without reading it: where it lies, its size and
// when it last changed. Two equal identities of a settled file mean the same bytes; a file changed
// lately (within the file system's clock granularity) can change again unseen under the same
// times, so it is not settled and says nothing.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modified_ns = 0;
    int64_t changed_ns = 0;
    bool settled = false;
    bool operator==(const FileIdentity&) const = default;
};
// Nothing when the file is missing or is not a regular file.
std::optional<FileIdentity> file_identity(std::string_view game_path);

// Files that replace their targets together, all or none: each is written whole to the temporary
// file of a Replace file (or of a copy) first; commit() syncs them all, then renames each over its
// target in the order they were added, the old target kept aside until the last one is in place.
// When anything fails every target is put back as it was, and no temporary file stays behind.
class ReplaceSet {
public:
    ReplaceSet() = default;
    ReplaceSet(const ReplaceSet&) = delete;
    ReplaceSet& operator=(const ReplaceSet&) = delete;
    ~ReplaceSet();  // a set not committed is discarded; the targets keep their contents

    // A Replace file written whole; the set takes it over. False (nothing taken) for a file not
    // open in Replace mode.
    bool add(File&& file);
    // A copy of `from` that replaces `to` with the set. False when `from` cannot be read whole or
    // the copy cannot be written (the set is then left as it was).
    bool add_copy(std::string_view from, std::string_view to);
    // `game_path` is deleted with the set (a missing file is nothing to delete).
    void remove(std::string_view game_path);
    // True when every file is in place; false with every target as it was.
    bool commit();

private:
    struct Step {
        std::filesystem::path temp;    // the new contents; empty for a removal
        std::filesystem::path target;  // what it replaces or deletes
        std::filesystem::path aside;   // the old target while the set lands
        bool had_target = false;
        bool done = false;
    };
    void discard();
    void roll_back();
    std::vector<File> files_;
    std::vector<Step> steps_;
};

}  // namespace plat
