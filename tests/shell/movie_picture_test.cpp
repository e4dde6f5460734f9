// Every picture the slide sequences load exists in the demo folder at the size its timeline
// cuts from it.
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "shell/slide_fixture.h"

namespace {

// Each case gives a picture's file name and the width and height expected on decode. Most are 800
// wide, one is 720 wide, and the heights are 600, 400 or 320.
TEST_F(SlideTest, EverySlidePictureIsInTheDemoFolderAtItsSize) {
    struct Case {
        const char* file;
        int width;
        int height;
    };
    const Case cases[] = {
        {"0001", 720, 600}, {"0002", 800, 600}, {"0003", 800, 600}, {"0004", 800, 600}, {"0005", 800, 320},
        {"0101", 800, 600}, {"0102", 800, 400}, {"0103", 800, 600}, {"0201", 800, 600}, {"0202", 800, 400},
        {"0301", 800, 400}, {"0302", 800, 400}, {"0401", 800, 400}, {"0402", 800, 400}, {"0501", 800, 400},
        {"0502", 800, 400}, {"0601", 800, 600}, {"0602", 800, 600}, {"0603", 800, 600}, {"0604", 800, 600},
        {"0605", 800, 600}, {"0701", 800, 400}, {"0702", 800, 400}, {"0801", 800, 400}, {"0802", 800, 400},
        {"0901", 800, 400}, {"0902", 800, 400}, {"0903", 800, 600},
    };
    for (const Case& c : cases) {
        // The path is relative to the demo folder the fixture uses and is joined with a backslash.
        const std::string path = std::string("Movie\\") + c.file + ".bmp";
        const std::optional<std::string> bytes = plat::read_file(path);
        // ASSERT stops the test at the first missing or undecodable picture, since the size checks
        // need its bytes.
        ASSERT_TRUE(bytes.has_value()) << path;
        const auto image = plat::bmp_decode(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size(),
                                            {false, 4096, 4096});
        ASSERT_TRUE(image.has_value()) << path;
        EXPECT_EQ(image->width, c.width) << path;
        EXPECT_EQ(image->height, c.height) << path;
    }
}

}  // namespace
