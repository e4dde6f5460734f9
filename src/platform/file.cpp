// Files of the data folder: reading, the write modes, atomic replacement, copies and times.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/debug.h"
#include "platform/file_faults.h"
#include "platform/files.h"

namespace plat {

namespace fs = std::filesystem;

namespace detail {

namespace {

// Per kind: the calls that still succeed before one fails, -1 never; and whether the failure
// lasts once it has come.
std::atomic<int> file_fault_left[3] = {-1, -1, -1};
std::atomic<bool> file_fault_lasting[3] = {false, false, false};

}  // namespace

void file_fault_arm(FileFaultKind kind, int successes, bool lasting) {
    file_fault_lasting[static_cast<int>(kind)].store(lasting);
    file_fault_left[static_cast<int>(kind)].store(successes < 0 ? -1 : successes);
}

bool file_fault_take(FileFaultKind kind) {
    std::atomic<int>& left = file_fault_left[static_cast<int>(kind)];
    const bool lasting = file_fault_lasting[static_cast<int>(kind)].load();
    int n = left.load();
    while (n >= 0) {
        if (n == 0 && lasting) {
            return true;
        }
        // Otherwise the failing call disarms the fault: one failure per arming.
        if (left.compare_exchange_weak(n, n - 1)) {
            return n == 0;
        }
    }
    return false;
}

void file_faults_clear() {
    for (std::atomic<int>& left : file_fault_left) {
        left.store(-1);
    }
    for (std::atomic<bool>& lasting : file_fault_lasting) {
        lasting.store(false);
    }
}

}  // namespace detail

namespace {

// Makes a data file durable, then its folder entry.
bool sync_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A fresh temporary file beside `target`, for a write that is renamed over it when complete.
// Made with the usual permissions (the umask applies), since it becomes the saved file.
int make_temp_beside(const fs::path& target, fs::path& temp) {
    static unsigned serial = 0;
    std::string stem = target.filename().string();
    stem.insert(stem.begin(), '.');
    stem.append(".tmp-").append(std::to_string(::getpid())).append("-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = target.parent_path() / (stem + std::to_string(serial++));
        const int fd = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            temp = candidate;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

// Keeps a file under a fresh name beside it while a set of files lands: a second link, so the file
// stays in place, or where the file system has no links the file renamed. Restored by renaming the
// name kept back over the file.
bool set_aside(const fs::path& target, fs::path& aside) {
    static unsigned serial = 0;
    std::string stem = target.filename().string();
    stem.insert(stem.begin(), '.');
    stem.append(".old-").append(std::to_string(::getpid())).append("-");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = target.parent_path() / (stem + std::to_string(serial++));
        if (::link(target.c_str(), candidate.c_str()) == 0) {
            aside = candidate;
            return true;
        }
        if (errno == EEXIST) {
            continue;
        }
        std::error_code ec;
        if (fs::exists(fs::symlink_status(candidate, ec)) ||
            ::rename(target.c_str(), candidate.c_str()) != 0) {
            return false;
        }
        aside = candidate;
        return true;
    }
    return false;
}

bool is_regular(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The last-write times of a file's status.
FileTimes times_of(const struct stat& st) {
    constexpr int64_t kEpochDelta = 11644473600;  // seconds from 1601-01-01 to 1970-01-01
    const int64_t seconds = static_cast<int64_t>(st.st_mtim.tv_sec);
    FileTimes t;
    t.ft_utc = static_cast<uint64_t>((seconds + kEpochDelta) * 10000000 + st.st_mtim.tv_nsec / 100);
    std::tm local{};
    const time_t tt = static_cast<time_t>(seconds);
    if (::localtime_r(&tt, &local) == nullptr) {
        t.ft_local = t.ft_utc;
        return t;
    }
    t.ft_local = static_cast<uint64_t>(static_cast<int64_t>(t.ft_utc) +
                                       static_cast<int64_t>(local.tm_gmtoff) * 10000000);
    const int year = local.tm_year + 1900;
    // A DOS date holds 1980 to 2107; outside it both fields stay 0.
    if (year >= 1980 && year <= 2107) {
        t.dos_date = static_cast<uint16_t>(local.tm_mday | ((local.tm_mon + 1) << 5) | ((year - 1980) << 9));
        t.dos_time = static_cast<uint16_t>((local.tm_sec / 2) | (local.tm_min << 5) | (local.tm_hour << 11));
    }
    return t;
}

}  // namespace

File::File(File&& other) noexcept
    : fp_(other.fp_), path_(std::move(other.path_)), replace_target_(std::move(other.replace_target_)) {
    other.fp_ = nullptr;
    other.path_.clear();
    other.replace_target_.clear();
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        fp_ = other.fp_;
        path_ = std::move(other.path_);
        replace_target_ = std::move(other.replace_target_);
        other.fp_ = nullptr;
        other.path_.clear();
        other.replace_target_.clear();
    }
    return *this;
}

File::~File() {
    close();
}

size_t File::read(void* buffer, size_t bytes) {
    if (fp_ == nullptr || bytes == 0) {
        return 0;
    }
    return std::fread(buffer, 1, bytes, fp_);
}

size_t File::write(const void* buffer, size_t bytes) {
    if (fp_ == nullptr || bytes == 0) {
        return 0;
    }
    if (detail::file_fault_take(detail::FileFaultKind::Write)) {
        return 0;
    }
    return std::fwrite(buffer, 1, bytes, fp_);
}

bool File::failed() const {
    return fp_ != nullptr && std::ferror(fp_) != 0;
}

bool File::seek(int64_t offset) {
    if (fp_ == nullptr || offset < 0) {
        return false;
    }
    return ::fseeko(fp_, static_cast<off_t>(offset), SEEK_SET) == 0;
}

int64_t File::tell() const {
    if (fp_ == nullptr) {
        return -1;
    }
    return static_cast<int64_t>(::ftello(fp_));
}

int64_t File::size() const {
    if (fp_ == nullptr) {
        return -1;
    }
    std::fflush(fp_);  // what was written so far counts
    struct stat st {};
    if (::fstat(::fileno(fp_), &st) != 0) {
        return -1;
    }
    return static_cast<int64_t>(st.st_size);
}

bool File::read_line(std::string& line, size_t max) {
    line.clear();
    if (fp_ == nullptr || max <= 1) {
        return false;
    }
    // Like fgets: at most max-1 bytes, up to and including a line feed.
    while (line.size() < max - 1) {
        const int c = std::fgetc(fp_);
        if (c == EOF) {
            break;
        }
        line.push_back(static_cast<char>(c));
        if (c == '\n') {
            break;
        }
    }
    if (line.empty()) {
        return false;
    }
    // LF and CRLF files read alike.
    if (line.back() == '\n') {
        line.pop_back();
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

bool File::commit() {
    if (fp_ == nullptr || replace_target_.empty()) {
        return false;
    }
    bool ok = std::fflush(fp_) == 0 && ::fsync(::fileno(fp_)) == 0 &&
              !detail::file_fault_take(detail::FileFaultKind::Commit);
    ok = std::fclose(fp_) == 0 && ok;
    fp_ = nullptr;
    std::error_code ec;
    if (ok && detail::file_fault_take(detail::FileFaultKind::Rename)) {
        ok = false;
    } else if (ok) {
        fs::rename(path_, replace_target_, ec);
        ok = !ec;
    }
    if (ok) {
        sync_folder(replace_target_.parent_path());
    } else {
        fs::remove(path_, ec);
    }
    path_ = replace_target_;
    replace_target_.clear();
    return ok;
}

void File::close() {
    if (fp_ != nullptr) {
        std::fclose(fp_);
        fp_ = nullptr;
        if (!replace_target_.empty()) {
            // Never committed: the target keeps its old contents.
            std::error_code ec;
            fs::remove(path_, ec);
        }
    }
    replace_target_.clear();
}

File open_read(std::string_view game_path) {
    File f;
    const std::optional<fs::path> p = resolve(game_path);
    if (!p || !is_regular(*p)) {
        return f;
    }
    f.fp_ = std::fopen(p->c_str(), "rbe");
    if (f.fp_ != nullptr) {
        f.path_ = *p;
    }
    return f;
}

File open_write(std::string_view game_path, WriteMode mode) {
    File f;
    const std::optional<fs::path> p = resolve_for_create(game_path);
    if (!p) {
        return f;
    }
    std::error_code ec;
    if (fs::is_directory(*p, ec)) {
        return f;
    }
    if (mode == WriteMode::Replace) {
        fs::path temp;
        const int fd = make_temp_beside(*p, temp);
        if (fd < 0) {
            return f;
        }
        f.fp_ = ::fdopen(fd, "w+b");
        if (f.fp_ == nullptr) {
            ::close(fd);
            fs::remove(temp, ec);
            return f;
        }
        f.path_ = temp;
        f.replace_target_ = *p;
        return f;
    }
    int flags = O_RDWR | O_CREAT | O_CLOEXEC;
    const char* fmode = "r+b";
    switch (mode) {
        case WriteMode::Keep:
            break;
        case WriteMode::Truncate:
            flags |= O_TRUNC;
            break;
        case WriteMode::Append:
            flags |= O_APPEND;
            fmode = "a+b";
            break;
        case WriteMode::CreateNew:
            flags |= O_EXCL;
            break;
        case WriteMode::Replace:
            break;
    }
    const int fd = ::open(p->c_str(), flags, 0666);
    if (fd < 0) {
        return f;
    }
    f.fp_ = ::fdopen(fd, fmode);
    if (f.fp_ == nullptr) {
        ::close(fd);
        return f;
    }
    f.path_ = *p;
    return f;
}

bool file_exists(std::string_view game_path) {
    const std::optional<fs::path> p = resolve(game_path);
    return p && is_regular(*p);
}

int64_t file_size(std::string_view game_path) {
    const std::optional<fs::path> p = resolve(game_path);
    if (!p || !is_regular(*p)) {
        return -1;
    }
    std::error_code ec;
    const auto size = fs::file_size(*p, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

std::optional<std::string> read_file(std::string_view game_path) {
    std::string data;
    if (!read_file_into(game_path, data)) {
        return std::nullopt;
    }
    return data;
}

bool read_file_into(std::string_view game_path, std::string& out) {
    return read_file_into(game_path, out, SIZE_MAX);
}

bool read_file_into(std::string_view game_path, std::string& out, size_t max_bytes) {
    out.clear();
    File f = open_read(game_path);
    if (!f) {
        return false;
    }
    // A file longer than the caller can take is refused before a byte of it is read.
    const int64_t size = f.size();
    if (size < 0 || static_cast<uint64_t>(size) > max_bytes) {
        debug_out(std::string("read_file: too long: ") + std::string(game_path));
        return false;
    }
    // Room for the whole file at once; the loop still reads to the true end, and no further than
    // the bound when the file grows meanwhile.
    out.reserve(static_cast<size_t>(size));
    char buffer[65536];
    for (;;) {
        const size_t n = f.read(buffer, sizeof(buffer));
        if (n > max_bytes - out.size()) {
            debug_out(std::string("read_file: too long: ") + std::string(game_path));
            out.clear();
            return false;
        }
        out.append(buffer, n);
        if (n < sizeof(buffer)) {
            break;
        }
    }
    // A short read is the end of the file or an error; the first part of a file is no file.
    if (f.failed()) {
        debug_out(std::string("read_file: read error in ") + std::string(game_path));
        out.clear();
        return false;
    }
    return true;
}

bool write_file_atomic(std::string_view game_path, const void* data, size_t bytes) {
    File f = open_write(game_path, WriteMode::Replace);
    if (!f) {
        return false;
    }
    if (f.write(data, bytes) != bytes) {
        return false;  // the destructor discards the temporary file
    }
    return f.commit();
}

bool copy_file(std::string_view from, std::string_view to, bool fail_if_exists) {
    File in = open_read(from);
    if (!in) {
        return false;
    }
    // Without fail_if_exists the target is replaced whole or not at all.
    File out = open_write(to, fail_if_exists ? WriteMode::CreateNew : WriteMode::Replace);
    if (!out) {
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const size_t n = in.read(buffer, sizeof(buffer));
        if (n > 0 && out.write(buffer, n) != n) {
            ok = false;
            break;
        }
        if (n < sizeof(buffer)) {
            break;
        }
    }
    if (!fail_if_exists) {
        return ok && out.commit();
    }
    const fs::path written = out.path_;
    ok = ok && std::fflush(out.fp_) == 0;
    out.close();
    if (!ok) {
        std::error_code ec;
        fs::remove(written, ec);  // no half copy left behind
    }
    return ok;
}

bool remove_file(std::string_view game_path) {
    const std::optional<fs::path> p = resolve(game_path);
    std::error_code ec;
    if (!p || fs::is_directory(fs::symlink_status(*p, ec))) {
        return false;
    }
    return ::unlink(p->c_str()) == 0;
}

bool ensure_folder(std::string_view game_path) {
    std::error_code ec;
    if (const std::optional<fs::path> existing = resolve(game_path)) {
        return fs::is_directory(*existing, ec);
    }
    // Make the folders above first. The path is walked by character: a trail byte may be 0x5C.
    size_t cut = std::string_view::npos;
    for (size_t i = 0; i < game_path.size(); i += cp932_char_len(game_path, i)) {
        const char c = game_path[i];
        if ((c == '\\' || c == '/') && i + 1 < game_path.size()) {
            cut = i;
        }
    }
    if (cut != std::string_view::npos && cut > 0 && !ensure_folder(game_path.substr(0, cut))) {
        return false;
    }
    const std::optional<fs::path> target = resolve_for_create(game_path);
    if (!target) {
        return false;
    }
    return fs::create_directory(*target, ec) || fs::is_directory(*target, ec);
}

std::optional<FileTimes> file_times(std::string_view game_path) {
    const std::optional<fs::path> p = resolve(game_path);
    struct stat st {};
    if (!p || ::stat(p->c_str(), &st) != 0) {
        return std::nullopt;
    }
    return times_of(st);
}

std::optional<FileIdentity> file_identity(std::string_view game_path) {
    // A change closer than this to the look may share its times with a change still to come.
    constexpr int64_t kSettleNs = int64_t{2} * 1000000000;
    const std::optional<fs::path> p = resolve(game_path);
    struct stat st {};
    if (!p || ::stat(p->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    const auto ns = [](const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; };
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    FileIdentity id;
    id.device = static_cast<uint64_t>(st.st_dev);
    id.inode = static_cast<uint64_t>(st.st_ino);
    id.size = static_cast<int64_t>(st.st_size);
    id.modified_ns = ns(st.st_mtim);
    id.changed_ns = ns(st.st_ctim);
    id.settled = std::max(id.modified_ns, id.changed_ns) < ns(now) - kSettleNs;
    return id;
}

std::optional<FileTimes> File::times() const {
    if (fp_ == nullptr) {
        return std::nullopt;
    }
    std::fflush(fp_);  // what was written so far counts
    struct stat st {};
    if (::fstat(::fileno(fp_), &st) != 0) {
        return std::nullopt;
    }
    return times_of(st);
}

// ---- files replaced together ----

ReplaceSet::~ReplaceSet() {
    discard();
}

void ReplaceSet::discard() {
    std::error_code ec;
    for (const Step& step : steps_) {
        if (!step.temp.empty() && !step.done) {
            fs::remove(step.temp, ec);
        }
    }
    steps_.clear();
}

bool ReplaceSet::add(File&& file) {
    File f = std::move(file);
    if (f.fp_ == nullptr || f.replace_target_.empty()) {
        return false;
    }
    // The new contents are on the disk before any target changes.
    bool ok = std::fflush(f.fp_) == 0 && ::fsync(::fileno(f.fp_)) == 0 &&
              !detail::file_fault_take(detail::FileFaultKind::Commit);
    ok = std::fclose(f.fp_) == 0 && ok;
    f.fp_ = nullptr;
    Step step;
    step.temp = f.path_;
    step.target = f.replace_target_;
    f.replace_target_.clear();
    if (!ok) {
        std::error_code ec;
        fs::remove(step.temp, ec);
        return false;
    }
    steps_.push_back(std::move(step));
    return true;
}

bool ReplaceSet::add_copy(std::string_view from, std::string_view to) {
    File in = open_read(from);
    if (!in) {
        return false;
    }
    File out = open_write(to, WriteMode::Replace);
    if (!out) {
        return false;
    }
    char buffer[65536];
    for (;;) {
        const size_t n = in.read(buffer, sizeof(buffer));
        if (n > 0 && out.write(buffer, n) != n) {
            return false;  // out's temporary file goes with it
        }
        if (n < sizeof(buffer)) {
            break;
        }
    }
    return !in.failed() && add(std::move(out));
}

void ReplaceSet::remove(std::string_view game_path) {
    const std::optional<fs::path> p = resolve(game_path);
    if (p && is_regular(*p)) {
        Step step;
        step.target = *p;
        steps_.push_back(std::move(step));
    }
}

void ReplaceSet::roll_back() {
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        Step& step = *it;
        std::error_code ec;
        if (!step.aside.empty() && !step.done && fs::exists(fs::symlink_status(step.target, ec))) {
            // Still in place: the second link goes (a rename between two links of one file would
            // do nothing).
            ::unlink(step.aside.c_str());
        } else if (!step.aside.empty()) {
            // The old file back under its name, over whatever stands there now.
            ::rename(step.aside.c_str(), step.target.c_str());
        } else if (step.done && !step.had_target) {
            ::unlink(step.target.c_str());
        }
        step.done = false;
    }
    std::error_code ec;
    for (const Step& step : steps_) {
        if (!step.temp.empty()) {
            fs::remove(step.temp, ec);
            sync_folder(step.target.parent_path());
        }
    }
    steps_.clear();
}

bool ReplaceSet::commit() {
    for (Step& step : steps_) {
        std::error_code ec;
        step.had_target = fs::exists(fs::symlink_status(step.target, ec));
        if (step.had_target && !set_aside(step.target, step.aside)) {
            roll_back();
            return false;
        }
        bool ok = true;
        if (step.temp.empty()) {
            // A removal: the name kept aside holds the file until the set has landed.
            ok = !step.had_target || !fs::exists(fs::symlink_status(step.target, ec)) ||
                 ::unlink(step.target.c_str()) == 0;
        } else {
            ok = !detail::file_fault_take(detail::FileFaultKind::Rename) &&
                 ::rename(step.temp.c_str(), step.target.c_str()) == 0;
        }
        if (!ok) {
            roll_back();
            return false;
        }
        step.done = true;
    }
    // Landed: the old files go, and the folders keep their new entries.
    for (const Step& step : steps_) {
        if (!step.aside.empty()) {
            ::unlink(step.aside.c_str());
        }
    }
    for (const Step& step : steps_) {
        sync_folder(step.target.parent_path());
    }
    steps_.clear();
    return true;
}

}  // namespace plat
