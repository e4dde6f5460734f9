#include "siege/koujousen_haikei.h"

#include <cstdio>
#include <iterator>

#include "core/debug_hook.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "gfx/bitmap_load.h"

namespace {

// Terrain 3 calls its damaged pictures "riverbank" (its undamaged one is "water").
constexpr const char* kTikei[] = {"mountain", "fmountain", "flat", "riverbank", "sea"};
constexpr uint8_t kDankaiMax = 4;

}  // namespace

bool Koujousen_HaikeiMei_Get(uint8_t stage, char (&name)[kHaikeiMeiLen]) {
    name[0] = '\0';
    if (stage == 0 || stage > kDankaiMax || !Siro_Id_Valid(kassen.kassen_siro))
        return false;
    const uint8_t terrain = siro_table[kassen.kassen_siro].terrain;
    if (terrain >= std::size(kTikei))
        return false;
    std::snprintf(name, sizeof name, "kfz\\%s_%c%d.bmp", kTikei[terrain],
                  kassen.sikou_kougeki == 1 ? 'd' : 'c', stage);
    return true;
}

int Koujousen_Haikei_Load(uint8_t stage) {
    if (stage == 0)
        return 0;
    char name[kHaikeiMeiLen];
    if (!Koujousen_HaikeiMei_Get(stage, name)) {
        Debug_Trace_Out("Koujousen_Haikei_Load", kassen.kassen_siro, stage);
        return 0;
    }
    if (Gamen_Bmp_Load(1, name) == 1)
        return 1;
    // A damaged or missing background is no reason to end the game: the picture on show stays.
    Debug_Trace_Out("Koujousen_Haikei_Load", kassen.kassen_siro, stage);
    return 0;
}
