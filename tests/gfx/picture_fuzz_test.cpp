// The picture loaders against damaged copies of a demo picture: every byte of its headers, absurd
// sizes and offsets, and the file cut at each header boundary and inside its rows. Each copy is
// either refused (the screen's set names the file in one message box and the game ends with
// status 1; the surface keeps what it held) or loads; the sanitizers watch every read.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/bitmap_load.h"
#include "gfx/picture_fixture.h"
#include "platform/bitmap.h"
#include "platform/cp932.h"
#include "platform/window.h"
#include "support/demo_dir.h"
#include "support/file_mutation.h"

namespace {

int destroy_status = -1;

void Keep_Status(const plat::Event& e) {
    if (e.kind == plat::EventKind::Destroy)
        destroy_status = e.value;
}

class DemoPictureFuzz : public PictureTest {};

TEST_F(DemoPictureFuzz, DamagedPicturesAreRefusedAndNamedOrLoad) {
    const std::filesystem::path demo = Demo_Folder();
    if (!Demo_Folder_Present(demo))
        GTEST_SKIP() << "no demo folder at " << demo;
    std::ifstream in(demo / "event" / "e01.bmp", std::ios::binary);
    const std::string good(std::istreambuf_iterator<char>(in), {});
    ASSERT_GT(good.size(), 54u);
    File_Mutation_Plan plan;
    plan.bytes = File_Mutation_Range(0, 54);
    plan.counts = {2, 10, 14, 18, 22, 34, 46};  // file size, data offset, header size, sizes, counts
    plan.cuts = {0, 1, 2, 14, 18, 53, 54, 55, good.size() / 2, good.size() - 1};
    const std::vector<File_Mutation> mutations = File_Mutations_Make(good, plan);
    const std::string box =
        plat::cp932_to_utf8("「event\\e01.bmp」を読み込めませんでした、覇道連環Ⅳを終了します");
    int refused = 0;
    for (const File_Mutation& m : mutations) {
        SCOPED_TRACE(m.name);
        Write(root_, "event/e01.bmp", m.bytes);
        if (!plat::window_exists()) {
            ASSERT_TRUE(plat::create_window("t", false, 0, 0, Keep_Status));
        }
        plat::headless::clear_call_log();
        destroy_status = -1;
        Surface(2).fill(0x1234);
        const int loaded = Gazou_Set_Load(2, "event\\e01.bmp");
        const std::vector<std::string> boxes = Boxes();
        if (loaded == 1) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(plat::window_exists());
        } else {
            ++refused;
            EXPECT_EQ(boxes, std::vector<std::string>{box});
            EXPECT_EQ(destroy_status, 1);
            EXPECT_EQ(Surface(2).pixel(0, 0), 0x1234);
        }
        // The slides' loader reads the same file.
        plat::Surface slide(800, 600);
        plat::bmp_load(slide, "event\\e01.bmp", 0, 0);
    }
    EXPECT_GT(refused, 50);
}

}  // namespace
