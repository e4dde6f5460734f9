// The update phase's event pictures tell the player what happened: each carries the caption that the
// writer's table gives its number, on a ground it reads on at 4.5:1 or better, at a size read at a
// glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "demo_folder.h"
#include "pictures.h"
#include "platform/cp932.h"

namespace demo_test {
namespace {

// The caption's ink on the plate: the box of the pixels that differ from the plate's ground (the
// colour most of it has), and the colour that stands out most (the ink itself, where the glyphs
// are solid).
struct Caption {
    Box ink;
    Pixel colour;
};

Caption Caption_On_Plate(const Bmp& pic) {
    const Box plate = kDemoEventPlate;
    const Pixel ground = Commonest(Colour_Counts(pic, plate));
    Caption c = {{plate.right, plate.bottom, plate.left, plate.top}, ground};
    for (int y = plate.top; y < plate.bottom; ++y) {
        for (int x = plate.left; x < plate.right; ++x) {
            const Pixel p = pic.At(x, y);
            if (p == ground)
                continue;
            c.ink = {std::min(c.ink.left, x), std::min(c.ink.top, y), std::max(c.ink.right, x + 1),
                     std::max(c.ink.bottom, y + 1)};
            if (Contrast(p, ground) > Contrast(c.colour, ground))
                c.colour = p;
        }
    }
    return c;
}

TEST(DemoEventPictures, EachCarriesItsCaptionReadableOnItsGround) {
    // No two pictures say the same.
    std::set<std::string> captions;
    for (const DemoEventPicture& e : Demo_Event_Pictures())
        EXPECT_TRUE(captions.insert(e.caption).second) << e.number << " repeats a caption";
    for (const DemoEventPicture& e : Demo_Event_Pictures()) {
        char file[32];
        std::snprintf(file, sizeof file, "event\\e%02d.bmp", e.number);
        const Bmp pic = Bmp_Read(file);
        ASSERT_EQ(pic.width, kDemoEventWidth) << file;
        const std::string what = std::string(file) + " " + plat::cp932_to_utf8(e.caption);
        const Caption c = Caption_On_Plate(pic);
        ASSERT_GT(c.ink.right, c.ink.left) << what << ": no caption";
        // Read at a glance, and as wide as its characters at that height.
        const int characters = static_cast<int>(plat::cp932_decode(e.caption).size());
        const int h = c.ink.height();
        EXPECT_GE(h, 24) << what;
        EXPECT_TRUE(c.ink.width() * 10 >= characters * h * 7 && c.ink.width() * 10 <= characters * h * 12)
            << what << ": " << characters << " characters in ink " << c.ink.width() << " by " << h;
        // The ground right round the caption, three pixels wide, against its ink.
        double least = 99;
        for (int y = c.ink.top - 3; y < c.ink.bottom + 3; ++y) {
            for (int x = c.ink.left - 3; x < c.ink.right + 3; ++x) {
                const bool ring = y < c.ink.top || y >= c.ink.bottom || x < c.ink.left || x >= c.ink.right;
                if (ring && x >= 0 && y >= 0 && x < pic.width && y < pic.height)
                    least = std::min(least, Contrast(pic.At(x, y), c.colour));
            }
        }
        EXPECT_GE(least, 4.5) << what;
    }
}

}  // namespace
}  // namespace demo_test
