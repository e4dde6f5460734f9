// The tests' own font configuration: whatever other fonts the machine has, the tests see only the
// IPA fonts the project installs, so widths and golden pictures do not depend on the machine.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

struct ListedFont {
    std::string family;
    fs::path file;
};

// Every font of the configuration fontconfig loads now (FONTCONFIG_FILE, else the system's).
std::vector<ListedFont> Listed_Fonts() {
    std::vector<ListedFont> out;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        ADD_FAILURE() << "fontconfig loaded no configuration";
        return out;
    }
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FILE, nullptr);
    FcFontSet* set = FcFontList(config, all, objects);
    for (int i = 0; set != nullptr && i < set->nfont; ++i) {
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family);
        FcPatternGetString(set->fonts[i], FC_FILE, 0, &file);
        out.push_back(ListedFont{family != nullptr ? reinterpret_cast<const char*>(family) : "",
                                 file != nullptr ? reinterpret_cast<const char*>(file) : ""});
    }
    if (set != nullptr) {
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(all);
    FcConfigDestroy(config);
    return out;
}

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            old_ = old;
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(TestFontsTest, TestsSeeOnlyTheIpaFontsTheProjectInstalls) {
    ASSERT_NE(getenv("FONTCONFIG_FILE"), nullptr)
        << "CTest runs every test with FONTCONFIG_FILE naming the tests' font configuration";

    // A font in the user's own font folder, where a desktop install would put another Japanese
    // font, stays out of the tests' sight.
    plat_test::TempFolder temp;
    fs::create_directories(temp.path() / "data" / "fonts");
    const fs::path other = temp.path() / "data" / "fonts" / "other.ttf";
    fs::create_symlink(plat::pinned_gothic_file(), other);
    ScopedEnv data_home("XDG_DATA_HOME", (temp.path() / "data").c_str());
    ScopedEnv cache_home("XDG_CACHE_HOME", (temp.path() / "cache").c_str());

    const std::set<fs::path> ipa_folders = {plat::pinned_gothic_file().parent_path(),
                                            plat::pinned_mincho_file().parent_path()};
    std::set<std::string> families;
    for (const ListedFont& font : Listed_Fonts()) {
        EXPECT_TRUE(ipa_folders.count(font.file.parent_path()) == 1)
            << font.file << " (" << font.family << ")";
        families.insert(font.family);
    }
    EXPECT_EQ(families, (std::set<std::string>{"IPAGothic", "IPAMincho", "IPAPGothic", "IPAPMincho"}));

    // The same probe under the system's configuration, which reads the user's font folder, does
    // find the font: what kept it out above is the tests' configuration.
    if (fs::exists("/etc/fonts/conf.d/50-user.conf")) {
        ScopedEnv system("FONTCONFIG_FILE", nullptr);
        bool seen = false;
        for (const ListedFont& font : Listed_Fonts()) {
            seen = seen || font.file == other;
        }
        EXPECT_TRUE(seen);
    }
}

}  // namespace
