/*
 * Ranks castles by level and then kokudaka, and uses that ranking to give a house head's group a
 * new main castle in place of the one passed in. Bushog_Honjou_Saisentei tries the head's own
 * castles without that castle and the battle castle, then the group's castles no member lives in,
 * and last any castle the group holds, whose lord is then demoted. Lists are SIRO_LIST_MAX ids
 * padded with SIRO_NONE.
 */
#include "kassen_rules/bushog_honjou.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"

namespace {

constexpr int32_t kTaisyouKyuuryou = 1000;  // stipend of a lord demoted to captain

// Higher level, then larger kokudaka (compared unsigned).
bool Masaru(int16_t a, int16_t b) {
    const siro& x = siro_table[a];
    const siro& y = siro_table[b];
    // A full tie answers false both ways, which leaves the tie to the caller.
    if (x.level != y.level)
        return x.level > y.level;
    return static_cast<uint32_t>(x.kokudaka) > static_cast<uint32_t>(y.kokudaka);
}

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;

siro_list Aki() {
    siro_list l;
    l.fill(SIRO_NONE);
    return l;
}

}  // namespace

int16_t SiroList_JoukakuMax_Get(siro_span list) {
    // The ranking gives a full tie to the lowest castle id.
    int16_t best = SIRO_NONE;
    for (const int16_t c : list) {
        if (c == SIRO_NONE)
            break;
        if (!Siro_Id_Valid(c))
            continue;
        // Example: castles 7 and 3 with equal level and kokudaka; 7 is taken first, then 3
        // replaces it because neither beats the other and 3 < 7.
        if (best == SIRO_NONE || Masaru(c, best) || (!Masaru(best, c) && c < best))
            best = c;
    }
    return best;
}

int16_t SiroList_JoukakuMax_Get2(int16_t n, siro_view list) {
    int16_t best = SIRO_NONE;
    for (int i = 0; i < std::clamp<int>(n, 0, SIRO_LIST_MAX); ++i) {
        const int16_t c = list[i];
        // Strict comparison keeps the earlier castle on a tie, and invalid ids are skipped rather
        // than ending the scan.
        if (Siro_Id_Valid(c) && (best == SIRO_NONE || Masaru(c, best)))
            best = c;
    }
    return best;
}

int16_t Bushog_AkiSiro_List(int16_t group, siro_view list, siro_span out) {
    std::fill(out.begin(), out.end(), SIRO_NONE);
    std::array<int16_t, BUSHO_LIST_MAX> members;
    members.fill(BUSHO_NONE);
    const int16_t m = Busyo_GroupList_Make(group, members);
    std::array<int16_t, SIRO_LIST_MAX> homes = Aki();
    int16_t h = 0;
    for (int i = 0; i < m; ++i) {
        const int16_t g = members[i];
        if (Busho_Id_Valid(g) && busho_table[g].residence != SIRO_NONE && h < SIRO_LIST_MAX)
            homes[h++] = busho_table[g].residence;
    }
    int16_t n = 0;
    for (const int16_t c : list) {
        if (c == SIRO_NONE)
            break;
        // A castle is kept when no member's residence matches it; members without a residence add
        // nothing to homes.
        if (std::find(homes.begin(), homes.begin() + h, c) == homes.begin() + h)
            out[n++] = c;
    }
    return n;
}

void Bushog_Honjou_Saisentei(int8_t house, int16_t castle) {
    if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(castle))
        return;
    const daimyouk& d = daimyouk_table[house];
    const int16_t head = d.head;
    if (std::find(std::begin(d.heirs), std::end(d.heirs), head) != std::end(d.heirs))
        return;
    // The castle loses its group before the checks below, so this holds even when they return
    // early.
    siro_table[castle].group = BUSHOG_NONE;
    if (!Busho_Id_Valid(head))
        return;
    const int16_t g = busho_table[head].group;
    if (!Bushog_Id_Valid(g))
        return;
    bushog& grp = bushog_table[g];
    if (grp.state != BUSHOG_LORD || grp.leader != head || grp.main_castle != castle)
        return;

    siro_list own = Aki();
    Busyo_JousyuSiroList_Make(head, own);
    List_Sakujo(own.data(), castle, SIRO_LIST_MAX);
    List_Sakujo(own.data(), kassen.kassen_siro, SIRO_LIST_MAX);
    // Castles the head lords himself win over the group's castles whenever one is left.
    if (List_Kazu(own.data(), SIRO_LIST_MAX) != 0) {
        const int16_t best = SiroList_JoukakuMax_Get(own);
        grp.main_castle = best;
        if (Siro_Id_Valid(best))
            siro_table[best].group = g;
        return;
    }
    siro_list held = Aki();
    // A group holding no castle moves inside with no main castle.
    if (Bushog_SiroList_Make(g, held) == 0) {
        grp.state = BUSHOG_INSIDE;
        grp.main_castle = SIRO_NONE;
        return;
    }
    siro_list free = Aki();
    const bool any_free = Bushog_AkiSiro_List(g, held, free) != 0;
    const int16_t best = SiroList_JoukakuMax_Get(any_free ? free : held);
    if (!Siro_Id_Valid(best))
        return;
    grp.main_castle = best;
    siro& c = siro_table[best];
    c.group = g;
    // Only when every held castle is some member's home is the chosen castle's lord demoted to
    // MIBUN_SAMURAI on the kTaisyouKyuuryou stipend, making way for the head.
    if (!any_free && Busho_Id_Valid(c.lord)) {
        const int16_t l = c.lord;
        busho_table[l].mibun = MIBUN_SAMURAI;
        Busyo_Yoriki_Kaihou(l);
        busho_table[l].residence = SIRO_NONE;
        Busyo_Zaijou_Set(l);
        busho_table[l].stipend = kTaisyouKyuuryou;
    }
    c.lord = head;
    c.holder_code = STANDING_TOUSYU;
}
