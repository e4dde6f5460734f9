// hadou4_golden_compare NAME FILE.png: compares a picture the headless driver wrote with the golden
// picture NAME (tests/gfx/golden/NAME.png), as the picture tests compare the back buffer. Exits 0
// when every pixel matches (or HADOU4_UPDATE_GOLDEN=1 rewrote the golden picture), else 1 with the
// reason on stderr; 2 for a wrong command line.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/png.h"
#include "support/golden.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: hadou4_golden_compare NAME FILE.png\n");
        return 2;
    }
    const std::unique_ptr<plat::Surface> picture = plat::read_png(argv[2]);
    if (!picture) {
        std::fprintf(stderr, "hadou4_golden_compare: cannot read %s as a picture\n", argv[2]);
        return 1;
    }
    const GoldenResult result = Golden_Compare(*picture, argv[1]);
    if (!result.same) {
        std::fprintf(stderr, "%s\n", result.message.c_str());
        return 1;
    }
    return 0;
}
