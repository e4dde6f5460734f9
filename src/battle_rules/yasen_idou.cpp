// The moves of a unit on the field and the follow-up test after an advance. A unit of the
// formation may not step in beside an enemy: an advance is refused when a unit of the other side
// stands in a neighbouring row at the column it would move to (side 1's rapid advance: at either
// column it would pass). No move takes a unit outside columns 0 to 12.
#include "battle_rules/yasen_idou.h"

#include <algorithm>

#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_kekka.h"
#include "core/busho.h"
#include "core/kassen.h"
#include "data/busho_rules.h"
#include "kassen_rules/kassen_butai.h"
#include "platform/random.h"

namespace {

constexpr int kRetuSaigo = 12;  // the last column of the field
// Side 0's rapid advance is never refused by the enemy beside it and runs no judgement.
constexpr bool kKyuuzenSide0Kyohi = false;
// The follow-up attack needs a valour above this.
constexpr int kTuigekiBuyuu = 100;

int Mae(int side) {
    return side == 0 ? -1 : 1;
}

// 1 when a standing unit of the other side is in row row - 1 or row + 1 (within the field's rows)
// at the column.
bool Tonari_Teki(int side, int row, int column) {
    const int other = 1 - side;
    const int last = kassen.kibo + 3;
    for (int u = 0; u < Kassen_ButaiKazu_Get(other); ++u) {
        const kassen_butai& e = kassen.side[other].butai[u];
        if (e.haisou == 1 || e.zenmetu == 1 || e.map_x < 1 || e.map_x > last)
            continue;
        if ((e.map_x == row - 1 || e.map_x == row + 1) && e.map_y == column)
            return true;
    }
    return false;
}

bool Retu_Nai(int column) {
    return column >= 0 && column <= kRetuSaigo;
}

}  // namespace

int Yasen_Zensin(int unit, int side) {
    kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr)
        return 0;
    const int to = b->map_y + Mae(side);
    if (!Retu_Nai(to) || (b->haiti_kind == 0 && Tonari_Teki(side, b->map_x, to)))
        return 0;
    b->map_y = static_cast<uint8_t>(to);
    b->turn_joutai = 1;
    Yasen_Kekka_Hantei();
    return 1;
}

int Yasen_Kyuuzen(int unit, int side) {
    kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr)
        return 0;
    const int step = Mae(side);
    const int to = b->map_y + 2 * step;
    if (!Retu_Nai(to))
        return 0;
    if ((side == 1 || kKyuuzenSide0Kyohi) &&
        (Tonari_Teki(side, b->map_x, b->map_y + step) || Tonari_Teki(side, b->map_x, to)))
        return 0;
    b->map_y = static_cast<uint8_t>(to);
    b->turn_joutai = 1;
    b->rapid_advance = 1;
    return 1;
}

void Yasen_Koutai(int unit, int side, int rest) {
    kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr)
        return;
    if (rest == 0) {
        const int r = plat::rand_next() % 101;
        const int16_t g = Kassen_ButaiBusyo_Get(side, unit);
        const int tousotu = g < 0 ? 0 : busho_table[g].leadership;
        const int down = ((tousotu / 30 + 3) * (r + 50)) / 100;
        b->hirou = static_cast<uint8_t>(std::max(0, b->hirou - down));
    }
    const int to = b->map_y - Mae(side);
    if (Retu_Nai(to))
        b->map_y = static_cast<uint8_t>(to);
    b->turn_joutai = 1;
}

void Yasen_Kijin(int side, int unit) {
    kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr)
        return;
    b->map_x = b->map_y = kKassenNasi;
    if (side == 1 || b->haiti_kind == 0)
        b->haiti_kind = 1;
    b->turn_joutai = 1;
    Yasen_Kekka_Hantei();
}

int Yasen_TuigekiKanou_Check(int unit) {
    const int r = plat::rand_next() % 100;
    int kazu = 0;
    const auto count = [] {
        int n = 0;
        for (int e = YASEN_BTN_KOUGEKI; e <= YASEN_BTN_KIJIN; ++e)
            n += kassen.gamen_button[e].state == 1 ? 1 : 0;
        return n;
    };
    if (r < Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, Kassen_ButaiBusyo_Get(0, unit)) - kTuigekiBuyuu) {
        Yasen_Command_Kanou(static_cast<int8_t>(unit));
        for (int e = YASEN_BTN_TOTUGEKI; e <= YASEN_BTN_KIJIN; ++e)
            kassen.gamen_button[e].state = 0;
        kazu = count();
        if (kazu == 1) {
            Yasen_CommandKanou_Check(static_cast<int8_t>(unit));
            kazu = count();
        }
        if (kazu > 0 && Yasen_CommandAri_Check() == 1)
            return 1;
    }
    return kazu == 1 && Yasen_CommandAri_Check() == 1 ? 1 : 0;
}

int Yasen_CommandAri_Check() {
    for (int e = YASEN_BTN_KOUGEKI; e <= YASEN_BTN_KIJIN; ++e)
        if (kassen.gamen_button[e].state == 1)
            return 1;
    return 0;
}
