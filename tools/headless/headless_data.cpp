// The temporary copy of the data folder.
#include "headless_data.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Compares only the last path component, lowering ASCII capitals on the path's side alone, so
// `name` must be given in lower case: "SAVE" matches "save".
bool Headless_Name_Is(const fs::path& path, std::string_view name) {
    const std::string s = path.filename().string();
    if (s.size() != name.size()) {
        return false;
    }
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != name[i]) {
            return false;
        }
    }
    return true;
}

// Pictures and sounds make up nearly all of a data folder and the game only ever reads them:
// they are linked. Every other file is copied, so no write of the game can reach the original
// folder through a link.
bool Headless_Is_Linked(const fs::path& path) {
    // The extension keeps its dot and is lowered, so "PIC.BMP" gives ".bmp".
    std::string ext = path.extension().string();
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext == ".bmp" || ext == ".wav";
}

bool Headless_Place_File(const fs::path& from, const fs::path& to, std::error_code& ec) {
    if (Headless_Is_Linked(from)) {
        // The target is made absolute so the link still resolves from inside the temporary folder
        // rather than relative to it.
        fs::create_symlink(fs::absolute(from, ec), to, ec);
    } else {
        fs::copy_file(from, to, ec);
    }
    return !ec;
}

// Recreates the folders of `from` under `to`, linking or copying each file.
bool Headless_Link_Tree(const fs::path& from, const fs::path& to, std::error_code& ec) {
    // If the folder cannot be opened, ec is set and the loop runs zero times, so the final !ec
    // reports it.
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory(ec)) {
            // create_directory returns false when the folder already exists, which also ends the
            // copy.
            if (!fs::create_directory(target, ec) || !Headless_Link_Tree(entry.path(), target, ec)) {
                return false;
            }
        } else if (!Headless_Place_File(entry.path(), target, ec)) {
            return false;
        }
    }
    return !ec;
}

// Why `path` cannot serve as a folder: it is missing, or it is something else.
std::string Headless_Not_Folder(const fs::path& path) {
    std::error_code ec;
    // fs::status follows links, so a link to a folder counts as a folder.
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status)) {
        return path.string() + ": not a folder";
    }
    // A file on the way (ENOTDIR) leaves nothing there either.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        return path.string() + ": cannot be reached: " + ec.message();
    }
    return path.string() + ": does not exist";
}

}  // namespace

fs::path Headless_Data_Copy(const fs::path& data, std::string& error) {
    std::error_code ec;
    // is_directory is false both for a missing path and on an error; Headless_Not_Folder tells
    // these apart.
    if (!fs::is_directory(data, ec)) {
        error = Headless_Not_Folder(data);
        return {};
    }
    // mkdtemp makes a folder no other process can have chosen or prepared.
    std::string pattern = (fs::temp_directory_path(ec) / "hadou4-headless-XXXXXX").string();
    // mkdtemp (POSIX) replaces the XXXXXX in `pattern` in place, so `pattern` then names the
    // folder it made.
    if (ec || mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary folder";
        return {};
    }
    fs::path folder = pattern;
    // Only the top level treats save/ and rhist/ specially; deeper folders go through
    // Headless_Link_Tree, which links every .bmp and .wav.
    for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
        const fs::path target = folder / entry.path().filename();
        bool ok = true;
        if (entry.is_directory(ec) &&
            (Headless_Name_Is(entry.path(), "save") || Headless_Name_Is(entry.path(), "rhist"))) {
            // A recursive fs::copy makes real files, so the game's writes there stay inside the
            // temporary folder.
            fs::copy(entry.path(), target, fs::copy_options::recursive, ec);
            ok = !ec;
        } else if (entry.is_directory(ec)) {
            ok = fs::create_directory(target, ec) && Headless_Link_Tree(entry.path(), target, ec);
        } else {
            ok = Headless_Place_File(entry.path(), target, ec);
        }
        if (!ok) {
            error = "cannot copy " + entry.path().string() + ": " + ec.message();
            // A partly built folder is removed, so a failure leaves nothing behind and returns an
            // empty path.
            Headless_Data_Remove(folder);
            return {};
        }
    }
    // Set here by the iterator itself, for instance when `data` stops being readable mid-walk.
    if (ec) {
        error = data.string() + ": " + ec.message();
        Headless_Data_Remove(folder);
        return {};
    }
    return folder;
}

// Stamps only real files: is_regular_file follows links, so the is_symlink test is what drops the
// linked pictures and sounds. An error ends the walk with what was gathered so far.
HeadlessFolderStamps Headless_Data_Stamps(const fs::path& folder) {
    HeadlessFolderStamps stamps;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->is_symlink(ec)) {
            continue;
        }
        HeadlessFileStamp s;
        s.size = it->file_size(ec);
        s.time = it->last_write_time(ec);
        // Keys are relative to `folder`, the same form Headless_Data_Keep looks up.
        stamps[fs::relative(it->path(), folder, ec)] = s;
    }
    return stamps;
}

namespace {

// Whether the game's own output: the save and history folders, the font-choice file.
bool Headless_Kept_Always(const fs::path& rel) {
    // rel == first only when the file sits at the top level, so fontselectlist.ini is kept only
    // there; its name is matched in any letter case.
    const fs::path first = *rel.begin();
    return Headless_Name_Is(first, "save") || Headless_Name_Is(first, "rhist") ||
           (rel == first && Headless_Name_Is(first, "fontselectlist.ini"));
}

bool Headless_Changed(const fs::path& rel, const fs::directory_entry& entry,
                      const HeadlessFolderStamps& before) {
    // A file missing from `before` is new; otherwise a different size or write time marks it
    // changed.
    const auto it = before.find(rel);
    if (it == before.end()) {
        return true;
    }
    std::error_code ec;
    return entry.file_size(ec) != it->second.size || entry.last_write_time(ec) != it->second.time;
}

}  // namespace

bool Headless_Data_Keep(const fs::path& folder, const HeadlessFolderStamps& before, const fs::path& keep,
                        std::string& error) {
    // A separate error code keeps the failure of create_directories for the message, as `ec` is
    // reused below.
    std::error_code made;
    fs::create_directories(keep, made);
    std::error_code ec;
    if (!fs::is_directory(keep, ec)) {
        error = Headless_Not_Folder(keep);
        if (made && !fs::exists(fs::symlink_status(keep, ec))) {
            error += " and cannot be made: " + made.message();
        }
        return false;
    }
    for (fs::recursive_directory_iterator it(folder, ec), end; it != end; it.increment(ec)) {
        if (ec) {
            break;
        }
        const fs::directory_entry& entry = *it;
        // Links are the data folder's pictures and sounds; they are never copied out.
        if (entry.is_symlink(ec)) {
            continue;
        }
        const fs::path rel = fs::relative(entry.path(), folder, ec);
        const fs::path target = keep / rel;
        if (entry.is_directory(ec)) {
            // The game's own folders come along even while empty.
            if (Headless_Kept_Always(rel) && !fs::create_directories(target, ec) &&
                !fs::is_directory(target, ec)) {
                error = target.string() + ": not a folder";
                return false;
            }
            continue;
        }
        if (!entry.is_regular_file(ec) ||
            (!Headless_Kept_Always(rel) && !Headless_Changed(rel, entry, before))) {
            continue;
        }
        // Parents are made here because folders outside save/ and rhist/ are not created on the
        // directory pass.
        fs::create_directories(target.parent_path(), ec);
        if (ec || !fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec)) {
            error =
                "cannot copy " + rel.string() + " to " + target.string() + (ec ? ": " + ec.message() : "");
            return false;
        }
    }
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

void Headless_Data_Remove(const fs::path& folder) {
    // An empty path, as Headless_Data_Copy returns on failure, is ignored; remove_all deletes the
    // links themselves, not their targets.
    if (!folder.empty()) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
}
