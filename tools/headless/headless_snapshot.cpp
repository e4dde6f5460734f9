// The kept state of a headless run.
#include "headless_snapshot.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <system_error>

#include "core/table_registry.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "platform/window.h"

namespace {

// A read requires the file to begin with exactly this text, so any other file is refused before
// anything else is read.
constexpr std::string_view kMagic = "hadou4 headless state 1\n";

// Eight bytes, least significant first, whatever the host's order: 258 becomes 02 01 00 00 00 00
// 00 00.
void Put_U64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
// A length, then the bytes; an empty string is eight zero bytes.
void Put_Bytes(std::string& out, std::string_view bytes) {
    Put_U64(out, bytes.size());
    out.append(bytes);
}

// Reads what Put_* wrote; every read past the end fails the reader for good.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    // at_ never passes the size, so the subtraction cannot wrap.
    bool U64(uint64_t& v) {
        if (in_.size() - at_ < 8)
            return Fail();
        v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<uint64_t>(static_cast<uint8_t>(in_[at_ + i])) << (8 * i);
        at_ += 8;
        return ok_;
    }
    // The length is checked against what remains before the substring, so a damaged length fails
    // instead of reading past the end. b views the reader's input and lives only as long as it.
    bool Bytes(std::string_view& b) {
        uint64_t n = 0;
        if (!U64(n) || in_.size() - at_ < n)
            return Fail();
        b = in_.substr(at_, n);
        at_ += n;
        return ok_;
    }
    bool Ok() const { return ok_; }

private:
    // Moving at_ to the end makes every later read fail too.
    bool Fail() {
        ok_ = false;
        at_ = in_.size();
        return false;
    }
    std::string_view in_;
    size_t at_ = 0;
    bool ok_ = true;
};

// One FNV-1a step per byte: xor, then multiply by the 64-bit FNV prime.
uint64_t Fnv(uint64_t h, std::string_view bytes) {
    for (const char c : bytes) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

// Size and modification time to the nanosecond, from POSIX stat. "?" when stat fails, so a missing
// file still adds a line to a key.
std::string File_Id(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0)
        return "?";
    return std::to_string(st.st_size) + "." + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// Every file of the data folder by relative path, size and time, as one hash.
std::string Folder_Id(const std::filesystem::path& folder) {
    std::vector<std::string> lines;
    std::error_code ec;
    // An iteration error ends the walk without throwing; folders are listed along with files.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        lines.push_back(it->path().lexically_relative(folder).string() + " " + File_Id(it->path()));
    }
    // Sorting makes the hash independent of the directory's listing order.
    std::sort(lines.begin(), lines.end());
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::string& l : lines)
        h = Fnv(h, l + "\n");
    // The count and the hash, e.g. "3:" followed by the decimal hash.
    return std::to_string(lines.size()) + ":" + std::to_string(h);
}

// The state packed by runs of equal 16-bit words (its pictures and tables are mostly flat areas
// and zeros): the length, then blocks of a 32-bit head, a run of one word repeated (top bit set,
// the word follows) or that many words as they are.
constexpr uint32_t kRun = 0x80000000u;
// A run block costs 6 bytes (4-byte head plus the word), against 2 bytes per word in a literal
// block. Runs shorter than 4 words therefore stay literal.
constexpr size_t kMinRun = 4;

void Put_U32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string Pack(std::string_view in) {
    // An odd length pads its last word with a zero byte: 5 bytes become 3 words. The recorded size
    // lets Unpack drop the pad.
    std::vector<uint16_t> words((in.size() + 1) / 2, 0);
    if (!in.empty())
        std::memcpy(words.data(), in.data(), in.size());
    const size_t n = words.size();
    std::string out;
    Put_U64(out, in.size());
    size_t literal = 0;  // the first word not yet written
    // The head carries no top bit. Write keeps the state under kRun bytes, so a word count never
    // reaches it.
    auto flush = [&](size_t end) {
        if (end > literal) {
            Put_U32(out, static_cast<uint32_t>(end - literal));
            out.append(reinterpret_cast<const char*>(words.data() + literal), 2 * (end - literal));
        }
    };
    size_t i = 0;
    // Worked example for words A A A A A B C: i=0 and j=5 give a run of 5, written as head
    // 0x80000005 and A, with literal=5. B and C are runs of 1, so the final flush(7) writes a
    // literal block of 2.
    while (i < n) {
        size_t j = i + 1;
        while (j < n && words[j] == words[i])
            ++j;
        if (j - i >= kMinRun) {
            flush(i);
            Put_U32(out, kRun | static_cast<uint32_t>(j - i));
            out.append(reinterpret_cast<const char*>(&words[i]), 2);
            literal = j;
        }
        i = j;
    }
    flush(n);
    return out;
}

// What Pack wrote; false when it is damaged.
bool Unpack(std::string_view in, std::string& out) {
    // No bounds check here; every caller checks that 4 bytes remain first.
    auto u32 = [&in](size_t at) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(in[at + k])) << (8 * k);
        return v;
    };
    Reader r(in);
    uint64_t size = 0;
    // Matches Write's limit and keeps size+1 from overflowing.
    if (!r.U64(size) || size >= kRun)
        return false;
    out.clear();
    out.reserve(size + 1);
    // Skips the eight size bytes the reader already took.
    size_t at = 8;
    while (at < in.size()) {
        if (in.size() - at < 4)
            return false;
        const uint32_t head = u32(at);
        at += 4;
        const size_t count = head & ~kRun;
        if ((head & kRun) != 0) {
            // The output may reach size+1 because an odd size ends on a padded word: size 5 allows
            // 6 bytes.
            if (in.size() - at < 2 || out.size() + 2 * count > size + 1)
                return false;
            // When both bytes of the word are equal, a single append fills the whole run.
            if (in[at] == in[at + 1]) {
                out.append(2 * count, in[at]);  // zeros, mostly
            } else {
                for (size_t k = 0; k < count; ++k)
                    out.append(in.substr(at, 2));
            }
            at += 2;
        } else {
            // Compares in words by dividing what remains, not by doubling count.
            if ((in.size() - at) / 2 < count || out.size() + 2 * count > size + 1)
                return false;
            out.append(in.substr(at, 2 * count));
            at += 2 * count;
        }
    }
    // The output must be size rounded up to even (5 needs 6), and then the pad is cut.
    if (out.size() != size + (size % 2))
        return false;
    out.resize(size);
    return true;
}

// The whole file (empty when it cannot be read).
std::string File_Read(const std::filesystem::path& p) {
    // Opened at the end so tellg gives the size. An unreadable file and an empty one both give "".
    std::ifstream f(p, std::ios::binary | std::ios::ate);
    if (!f)
        return {};
    const std::streamoff size = f.tellg();
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(size, 0)), '\0');
    f.seekg(0);
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // good() is false when fewer bytes came back than the size said.
    return f.good() ? bytes : std::string();
}

// A view of the table's live memory, not a copy.
std::string_view Table_Bytes(const TableEntry& t) {
    return {static_cast<const char*>(t.data), t.bytes};
}

// The surfaces a frame may leave something on for the next: the work surfaces, the back buffer
// and the small map's own.
std::vector<plat::Surface*> Kept_Surfaces() {
    // Write and Restore pair surfaces by position in this list; Restore refuses a different count
    // or size.
    std::vector<plat::Surface*> out;
    for (auto& s : gamen_surface)
        out.push_back(s.get());
    out.push_back(&plat::back_buffer());
    out.push_back(Map_SyouKuniMap_Get());
    return out;
}

// Layout: a present flag, then width, height, both colour-key words and the pixels. A null surface
// is just a 0 flag. Rows go through row(y), so exactly width*2 bytes of each row are kept.
void Put_Surface(std::string& out, const plat::Surface* s) {
    if (s == nullptr) {
        Put_U64(out, 0);
        return;
    }
    Put_U64(out, 1);
    Put_U64(out, static_cast<uint64_t>(s->width()));
    Put_U64(out, static_cast<uint64_t>(s->height()));
    Put_U64(out, s->colour_key_lo());
    Put_U64(out, s->colour_key_hi());
    std::string pixels;
    const size_t row_bytes = static_cast<size_t>(s->width()) * 2;
    pixels.reserve(row_bytes * static_cast<size_t>(s->height()));
    for (int y = 0; y < s->height(); ++y)
        pixels.append(reinterpret_cast<const char*>(s->row(y)), row_bytes);
    Put_Bytes(out, pixels);
}

struct surface_kept {
    bool present = false;
    uint64_t width = 0;
    uint64_t height = 0;
    uint64_t key_lo = 0;
    uint64_t key_hi = 0;
    std::string_view pixels;
};

// Each pixel is 2 bytes: 640 by 480 must give 614400.
bool Read_Surface(Reader& r, surface_kept& s) {
    uint64_t present = 0;
    if (!r.U64(present))
        return false;
    s.present = present != 0;
    if (!s.present)
        return true;
    return r.U64(s.width) && r.U64(s.height) && r.U64(s.key_lo) && r.U64(s.key_hi) && r.Bytes(s.pixels) &&
           s.pixels.size() == s.width * s.height * 2;
}

}  // namespace

// A kept state serves only a run whose key matches exactly. The key covers the program file's size
// and time, the data folder's path and content, the start options, the seed, the audio device, the
// trace, and every table's name and size. /proc/self/exe is Linux's link to the running program.
std::string Headless_Snapshot_Key(const HeadlessOptions& options) {
    std::string key = "program " + File_Id("/proc/self/exe") + "\n";
    key += "data " + std::filesystem::absolute(options.data).lexically_normal().string() + " " +
           Folder_Id(options.data) + "\n";
    key += "start " + std::to_string(options.start_scenario) + ":" + std::to_string(options.start_house) +
           " seed " + std::to_string(options.seed) + " no-audio-device " +
           std::to_string(options.no_audio_device ? 1 : 0) + " trace " +
           std::to_string(options.trace ? 1 : 0) + "\n";
    for (const TableEntry& t : Table_Registry())
        key += std::string(t.name) + " " + std::to_string(t.bytes) + "\n";
    return key;
}

// Each registered table's bytes in registry order, as they are at this call.
HeadlessStartUp Headless_Snapshot_StartUp() {
    HeadlessStartUp start;
    for (const TableEntry& t : Table_Registry())
        start.tables.emplace_back(Table_Bytes(t));
    return start;
}

bool Headless_Snapshot_Write(const std::filesystem::path& file, const std::string& key,
                             const HeadlessStartUp& start, int frame, const std::string& trace,
                             const std::string& extra, const std::filesystem::path& folder,
                             const std::vector<std::filesystem::path>& written) {
    // The start-up record must cover the same tables as the registry now holds.
    const std::span<const TableEntry> tables = Table_Registry();
    if (start.tables.size() != tables.size())
        return false;
    // Key, frame, trace and extra stay unpacked, so a read compares the key before unpacking
    // anything.
    std::string out(kMagic);
    Put_Bytes(out, key);
    Put_U64(out, static_cast<uint64_t>(frame));
    Put_Bytes(out, trace);
    Put_Bytes(out, extra);
    std::string state;
    Put_U64(state, tables.size());
    // Both the start-up and the current bytes of each table are kept; Restore uses the start-up
    // bytes to decide which tables it may carry over.
    for (size_t i = 0; i < tables.size(); ++i) {
        Put_Bytes(state, start.tables[i]);
        Put_Bytes(state, Table_Bytes(tables[i]));
    }
    const std::vector<plat::Surface*> surfaces = Kept_Surfaces();
    Put_U64(state, surfaces.size());
    for (const plat::Surface* s : surfaces)
        Put_Surface(state, s);
    Put_U64(state, plat::ms_now());
    Put_U64(state, plat::rand_state());
    const plat::Point cursor = plat::cursor_client_pos();
    // Cast through uint32 so a negative coordinate survives: -1 is stored as 0xFFFFFFFF and
    // Restore turns it back into -1.
    Put_U64(state, static_cast<uint32_t>(cursor.x));
    Put_U64(state, static_cast<uint32_t>(cursor.y));
    Put_U64(state, written.size());
    for (const std::filesystem::path& w : written) {
        std::error_code ec;
        // An absolute path, one leading out of the folder, or anything but a regular file fails
        // the whole write.
        if (w.is_absolute() || w.lexically_normal().string().starts_with("..") ||
            !std::filesystem::is_regular_file(folder / w, ec))
            return false;
        Put_Bytes(state, w.generic_string());
        Put_Bytes(state, File_Read(folder / w));
    }
    // Keeps Pack's block counts below the run bit and the size below Unpack's limit.
    if (state.size() >= kRun)
        return false;
    Put_Bytes(out, Pack(state));

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written under a name with the process id, then renamed, so a reader never sees a
    // half-written file and two processes never share a temporary.
    const std::filesystem::path temp = file.string() + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!f.good()) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool Headless_Snapshot_Read(const std::filesystem::path& file, const std::string& key,
                            HeadlessSnapshot& out) {
    const std::string bytes = File_Read(file);
    // An unreadable or empty file fails here.
    if (!std::string_view(bytes).starts_with(kMagic))
        return false;
    Reader r(std::string_view(bytes).substr(kMagic.size()));
    std::string_view kept_key;
    uint64_t frame = 0;
    std::string_view trace;
    std::string_view extra;
    std::string_view packed;
    // The frame is kept to int's range so the cast below holds.
    if (!r.Bytes(kept_key) || kept_key != key || !r.U64(frame) || !r.Bytes(trace) || !r.Bytes(extra) ||
        !r.Bytes(packed) || frame > 0x7FFFFFFF || !Unpack(packed, out.state))
        return false;
    out.frame = static_cast<int>(frame);
    out.trace = trace;
    out.extra = extra;
    return true;
}

bool Headless_Snapshot_Restore(const HeadlessSnapshot& snapshot, const std::filesystem::path& folder) {
    const std::span<const TableEntry> tables = Table_Registry();
    Reader r(snapshot.state);
    uint64_t count = 0;
    if (!r.U64(count) || count != tables.size())
        return false;
    // First every check, so that a state that cannot be put back whole changes nothing.
    std::vector<std::string_view> now(tables.size());
    std::vector<bool> carried(tables.size(), false);
    for (size_t i = 0; i < tables.size(); ++i) {
        std::string_view start;
        if (!r.Bytes(start) || !r.Bytes(now[i]) || start.size() != tables[i].bytes ||
            now[i].size() != tables[i].bytes)
            return false;
        // A table whose kept start-up bytes equal this process's current bytes is set to the kept
        // end. One that differs may not have changed during the kept run. An example is a table
        // holding a handle that differs between processes.
        if (start == Table_Bytes(tables[i])) {
            carried[i] = true;
        } else if (now[i] != start) {
            return false;  // a table of the process (a call, a handle) that the run changed
        }
    }
    const std::vector<plat::Surface*> surfaces = Kept_Surfaces();
    if (!r.U64(count) || count != surfaces.size())
        return false;
    std::vector<surface_kept> kept(surfaces.size());
    for (size_t i = 0; i < surfaces.size(); ++i) {
        // Presence and size must match this process's surfaces, or nothing is restored.
        if (!Read_Surface(r, kept[i]) || kept[i].present != (surfaces[i] != nullptr))
            return false;
        if (kept[i].present && (kept[i].width != static_cast<uint64_t>(surfaces[i]->width()) ||
                                kept[i].height != static_cast<uint64_t>(surfaces[i]->height())))
            return false;
    }
    uint64_t ms = 0;
    uint64_t rand = 0;
    uint64_t cursor_x = 0;
    uint64_t cursor_y = 0;
    if (!r.U64(ms) || !r.U64(rand) || !r.U64(cursor_x) || !r.U64(cursor_y) || !r.U64(count))
        return false;
    std::vector<std::pair<std::filesystem::path, std::string_view>> files;
    for (uint64_t i = 0; i < count; ++i) {
        std::string_view name;
        std::string_view bytes;
        if (!r.Bytes(name) || !r.Bytes(bytes))
            return false;
        // Normalising first means "a/../../x" becomes "../x" and is refused.
        const std::filesystem::path rel = std::filesystem::path(name).lexically_normal();
        if (rel.empty() || rel.is_absolute() || rel.string().starts_with(".."))
            return false;
        files.emplace_back(rel, bytes);
    }
    for (const auto& [rel, bytes] : files) {
        std::error_code ec;
        std::filesystem::create_directories((folder / rel).parent_path(), ec);
        std::ofstream f(folder / rel, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!f.good())
            return false;
    }

    // Tables and surfaces change only after every check and file write above succeeded.
    for (size_t i = 0; i < tables.size(); ++i) {
        if (carried[i])
            std::memcpy(tables[i].data, now[i].data(), tables[i].bytes);
    }
    for (size_t i = 0; i < surfaces.size(); ++i) {
        if (!kept[i].present)
            continue;
        plat::Surface& s = *surfaces[i];
        // The colour key is set before the rows are overwritten.
        s.set_colour_key(static_cast<uint32_t>(kept[i].key_lo), static_cast<uint32_t>(kept[i].key_hi));
        const size_t row_bytes = static_cast<size_t>(s.width()) * 2;
        for (int y = 0; y < s.height(); ++y)
            std::memcpy(s.row_to_overwrite(y), kept[i].pixels.data() + row_bytes * static_cast<size_t>(y),
                        row_bytes);
    }
    plat::headless::set_ms(static_cast<uint32_t>(ms));
    // The next frame played follows the kept one: a state kept at frame 41 continues with frame
    // 42.
    plat::headless::set_frames_done(snapshot.frame + 1);
    plat::rand_set_state(static_cast<uint32_t>(rand));
    plat::headless::set_cursor_client_pos(plat::Point{static_cast<int>(static_cast<uint32_t>(cursor_x)),
                                                      static_cast<int>(static_cast<uint32_t>(cursor_y))});
    return true;
}
