// The start-up check of the data folder.
#include "shell/sys_data_check.h"

#include <cstdio>

#include "gfx/movie_slide.h"
#include "gfx/movie_timeline_opening.h"
#include "platform/files.h"
#include "platform/process.h"

// The tables are checked in this order inside each scenario folder, and the first one missing is
// the one reported.
const char* const sys_data_scenario_files[SYS_DATA_SCENARIO_FILES] = {
    "sys.dat", "kuni.dat", "siro.dat", "daimyouk.dat", "bushog.dat", "busho.dat", "kans.dat", "suiiki.dat",
};

namespace {

constexpr char kBoxTitle[] = "覇道連環IV";
constexpr char kMissingText[] = "「%s」が見つかりません、覇道連環Ⅳはデータのあるフォルダで起動して下さい";
constexpr const char* kSysDataFiles[] = {"Qov4s.dll", "map\\dccf.dll", "map\\ddccf.dll"};

// The path is copied into out only when it cannot be resolved; snprintf cuts it short to fit size.
bool Sys_Data_Missing(const char* path, char* out, size_t size) {
    if (plat::resolve(path).has_value()) {
        return false;
    }
    std::snprintf(out, size, "%s", path);
    return true;
}

}  // namespace

int Sys_Data_Missing_Get(char* out, size_t size) {
    // Scenarios are numbered from 1, so the folders checked are rhgs1 up to rhgs3. A name longer
    // than the 64-byte buffer is cut short.
    char path[64];
    for (int n = 1; n <= SYS_DATA_SCENARIOS; ++n) {
        // The folder first, so an empty folder is named as such rather than by its first table.
        std::snprintf(path, sizeof path, "rhgs%d", n);
        if (Sys_Data_Missing(path, out, size)) {
            return 1;
        }
        for (const char* file : sys_data_scenario_files) {
            std::snprintf(path, sizeof path, "rhgs%d\\%s", n, file);
            if (Sys_Data_Missing(path, out, size)) {
                return 1;
            }
        }
    }
    // These files are checked only after every scenario folder and its tables are found.
    for (const char* file : kSysDataFiles) {
        if (Sys_Data_Missing(file, out, size)) {
            return 1;
        }
    }
    // Each picture path is built the way the slides build it, from the opening's picture numbers.
    for (const int number : movie_opening_picture_no) {
        Movie_Picture_Path(path, sizeof path, MOVIE_KIND_OPENING, number);
        if (Sys_Data_Missing(path, out, size)) {
            return 1;
        }
    }
    return 0;
}

void Sys_Data_Message_Make(char* out, size_t size, const char* missing) {
    std::snprintf(out, size, kMissingText, missing);
}

// The search stops at the first missing item, so a folder missing several items shows them one
// start at a time.
int Sys_Data_Check() {
    char missing[64];
    if (Sys_Data_Missing_Get(missing, sizeof missing) == 0) {
        return 1;
    }
    char text[256];
    Sys_Data_Message_Make(text, sizeof text, missing);
    // The window hides the system cursor; the box must be answerable with the mouse.
    plat::cursor_show(true);
    plat::message_box(text, kBoxTitle, plat::Buttons::Ok, plat::Icon::None, true);
    return 0;
}
