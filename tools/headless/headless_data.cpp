// The temporary copy of the data folder.
#include "headless_data.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {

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

// Recreates the folders of `from` under `to` and links every file.
bool Headless_Link_Tree(const fs::path& from, const fs::path& to, std::error_code& ec) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory(ec)) {
            if (!fs::create_directory(target, ec) || !Headless_Link_Tree(entry.path(), target, ec)) {
                return false;
            }
        } else {
            fs::create_symlink(fs::absolute(entry.path(), ec), target, ec);
            if (ec) {
                return false;
            }
        }
    }
    return !ec;
}

}  // namespace

fs::path Headless_Data_Copy(const fs::path& data, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(data, ec)) {
        error = data.string() + ": not a folder";
        return {};
    }
    // mkdtemp makes a folder no other process can have chosen or prepared.
    std::string pattern = (fs::temp_directory_path(ec) / "hadou4-headless-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary folder";
        return {};
    }
    const fs::path folder = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(data, ec)) {
        const fs::path target = folder / entry.path().filename();
        bool ok = true;
        if (entry.is_directory(ec) &&
            (Headless_Name_Is(entry.path(), "save") || Headless_Name_Is(entry.path(), "rhist"))) {
            fs::copy(entry.path(), target, fs::copy_options::recursive, ec);
            ok = !ec;
        } else if (entry.is_directory(ec)) {
            ok = fs::create_directory(target, ec) && Headless_Link_Tree(entry.path(), target, ec);
        } else {
            fs::create_symlink(fs::absolute(entry.path(), ec), target, ec);
            ok = !ec;
        }
        if (!ok) {
            error = "cannot copy " + entry.path().string() + ": " + ec.message();
            Headless_Data_Remove(folder);
            return {};
        }
    }
    if (ec) {
        error = data.string() + ": " + ec.message();
        Headless_Data_Remove(folder);
        return {};
    }
    return folder;
}

void Headless_Data_Remove(const fs::path& folder) {
    if (!folder.empty()) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
}
