// The start-up check of the data folder: the first thing missing is named in one box before
// anything is written into the folder, and the game ends with 1.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "gfx/movie_timeline_opening.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"
#include "shell/sys_data_check.h"

namespace {

using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

class DataCheckTest : public ShellTest {};

std::string Missing() {
    char missing[64] = "(none)";
    return Sys_Data_Missing_Get(missing, sizeof missing) == 1 ? missing : "";
}

TEST_F(DataCheckTest, NamesTheFirstMissingFileAndLetsOptionalOnesGo) {
    const struct {
        const char* left_out;  // relative to the demo folder
        const char* named;     // "" when nothing is missing
    } cases[] = {
        {"", ""},
        {"rhgs1", "rhgs1"},
        {"rhgs2/busho.dat", "rhgs2\\busho.dat"},
        {"rhgs3/suiiki.dat", "rhgs3\\suiiki.dat"},
        {"Qov4s.dll", "Qov4s.dll"},
        {"map/dccf.dll", "map\\dccf.dll"},
        {"map/ddccf.dll", "map\\ddccf.dll"},
        // The demo folder names it "movie": names match in any letter case.
        {"movie/0003.bmp", "Movie\\0003.bmp"},
        // Without renames or comment texts a scenario still plays.
        {"rhgs1/kaisr.dat", ""},
        {"rhgs2/kaibs.dat", ""},
        {"rhgs3/syscmt.dat", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left_out);
        const plat_test::TempFolder folder;
        Shell_Demo_Link(Demo_Folder(), folder.path(), c.left_out);
        plat::set_data_root(folder.path());
        EXPECT_EQ(Missing(), c.named);
    }
}

TEST_F(DataCheckTest, StartUpShowsOneBoxBeforeWritingAnythingAndEndsWithOne) {
    const struct {
        const char* left_out;  // nullptr: an empty folder
        const char8_t* text;
    } cases[] = {
        {nullptr, u8"「rhgs1」が見つかりません、覇道連環Ⅳはデータのあるフォルダで起動して下さい"},
        {"map/ddccf.dll",
         u8"「map\\ddccf.dll」が見つかりません、覇道連環Ⅳはデータのあるフォルダで起動して下さい"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left_out != nullptr ? c.left_out : "empty folder");
        Shell_Reset();
        const plat_test::TempFolder folder;
        if (c.left_out != nullptr) {
            Shell_Demo_Link(Demo_Folder(), folder.path(), c.left_out);
        }
        plat::set_data_root(folder.path());
        const auto files = [&folder] {
            Strings names;
            for (const auto& e : fs::recursive_directory_iterator(folder.path())) {
                names.push_back(fs::relative(e.path(), folder.path()).string());
            }
            return names;
        };
        const Strings before = files();
        plat::headless::set_frame_limit(10);

        EXPECT_EQ(WinMain(1, 0, "", 1), 1);

        // The box comes once the display is up (it is drawn there), and the window then goes.
        EXPECT_EQ(
            Shell_Log({"display_init", "message_box", "destroy_window", "post_quit"}),
            (Strings{"display_init window", "message_box " + U8(c.text), "destroy_window", "post_quit 0"}));
        EXPECT_EQ(plat::headless::frames_done(), 0);
        EXPECT_FALSE(plat::window_exists());
        // No font-choice file, no save: the folder is as it was found.
        EXPECT_EQ(files(), before);
    }
}

// The check covers the opening: with only the pictures it checks, the opening loads.
TEST_F(DataCheckTest, ThePicturesItChecksAreAllTheOpeningLoads) {
    fs::create_directory(folder_.path() / "Movie");
    for (const int number : movie_opening_picture_no) {
        char path[64];
        Movie_Picture_Path(path, sizeof path, MOVIE_KIND_OPENING, number);
        plat::set_data_root(Demo_Folder());
        const std::optional<fs::path> picture = plat::resolve(path);
        ASSERT_TRUE(picture.has_value()) << path;
        fs::create_symlink(*picture, folder_.path() / "Movie" / picture->filename());
    }
    plat::set_data_root(folder_.path());
    ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
    ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
    EXPECT_EQ(Movie_Opening_Load(), 1);
}

}  // namespace
