// The era change and the arrival of firearms.
#include "update_rules/seiji_hantei.h"

#include <algorithm>
#include <iterator>

#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/kakuritu.h"
#include "data/koyomi.h"
#include "platform/random.h"

namespace {

// The provinces whose ports may take the first guns, and the region whose castles then wait for
// them.
constexpr int8_t kTeppouKuni[] = {60, 63, 64};
constexpr uint8_t kTeppouTihou = 9;
constexpr uint8_t kLastTurn = 5;

bool Teppou_Kuni(int8_t province) {
    return std::find(std::begin(kTeppouKuni), std::end(kTeppouKuni), province) != std::end(kTeppouKuni);
}

}  // namespace

bool Koyomi_Gengou_Hantei() {
    for (int i = sys.nengou; i < NENGOU_MAX; ++i) {
        if (nengou_table[i].year == sys.year && nengou_table[i].turn == sys.turn) {
            sys.nengou = static_cast<uint8_t>(i);
            sys.nengou_year = 1;
            return true;
        }
    }
    return false;
}

void Koyomi_Gengou_Kousin() {
    Koyomi_Gengou_Hantei();
}

bool Teppou_Denrai_Hantei(int8_t* province) {
    if (province != nullptr)
        *province = KUNI_NONE;
    if (sys.year < TEPPOU_FIRST_YEAR || sys.year > TEPPOU_LAST_YEAR || sys.firearms != 0)
        return false;
    const bool last_chance = sys.year == TEPPOU_LAST_YEAR && sys.turn == kLastTurn;
    if (!last_chance && Kakuritu_Hantei(95) == 1)
        return false;
    sys.firearms = 1;
    const int8_t p = Teppou_Denrai_Exec();
    if (province != nullptr)
        *province = p;
    return true;
}

int8_t Teppou_Denrai_Exec() {
    // The weights are summed in 32 bits and the draw walks the running sum; a draw never passes
    // 32,767, so castles beyond that running sum are never chosen.
    uint32_t sum = 0;
    for (const siro& s : siro_table) {
        if (s.port_level > 0 && Teppou_Kuni(s.province))
            sum += static_cast<uint32_t>(s.port_level);
    }
    int16_t chosen = SIRO_NONE;
    if (sum > 0) {
        const uint32_t r = static_cast<uint32_t>(plat::rand_next()) % sum;
        uint32_t running = 0;
        for (int16_t c = 0; c < SIRO_MAX && chosen == SIRO_NONE; ++c) {
            const siro& s = siro_table[c];
            if (s.port_level <= 0 || !Teppou_Kuni(s.province))
                continue;
            running += static_cast<uint32_t>(s.port_level);
            if (r < running)
                chosen = c;
        }
    }
    // Without a port to land them the guns arrive in name only: no castle's production changes.
    if (chosen == SIRO_NONE)
        return KUNI_NONE;
    for (siro& s : siro_table) {
        if (Kuni_Id_Valid(s.province) && kuni_table[s.province].region1 == kTeppouTihou)
            s.gun_production = 0;
    }
    // The arrival castle lies in the region it is set apart from: it keeps making guns.
    siro_table[chosen].gun_production = 1;
    return siro_table[chosen].province;
}
