/*
 * Books the end of a battle on generals, castles and houses. Kassen_Butai_Taijin applies to one
 * withdrawing unit its soldier losses over its troop sources, its supplying castles' training, its
 * general's growth and its routed general's wound. It then marks the unit so that Kiroku_Busyo
 * refuses it in every later pass. Kassen_Syuuryou runs the wound pass over both sides, then the
 * fates and the defending castle's damage. The fallen-castle death roll and the dissolving of a
 * temporary unit, which shares the remaining guns back to its members, are called separately.
 */
#include "kassen_rules/kassen_syuuryou.h"

#include <algorithm>
#include <iterator>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/rinji_hensei.h"
#include "core/siro.h"
#include "data/kakuritu.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_kiroku_mark.h"
#include "kassen_rules/koujousen_gawa.h"

namespace {

// Per result class (unit byte 25): experience and training gained, growth passes; class 3 on the
// attacking side gains more than on the defending side.
struct kekka_bunrui_atai {
    uint8_t keiken;
    uint8_t seityou;
};
// Indexed by the result class 0 to 4: keiken is added to experience, to supplying castles'
// training and to troop quality, and seityou is the number of growth passes.
constexpr kekka_bunrui_atai kKekkaBunrui[] = {{6, 3}, {5, 2}, {3, 1}, {3, 1}, {3, 1}};
constexpr kekka_bunrui_atai kKekkaBunrui3Kougeki = {4, 2};

constexpr uint8_t kNouryokuJougen = 250;
constexpr uint8_t kFusyouJougen = 6;
// The last unit a withdrawal handles; the thirteenth unit of a side is never withdrawn.
constexpr int kTaijinButaiSaigo = 11;

// Deaths in a fallen castle, percent: with an escape road, without one when side 0 attacked, and
// without one when side 1 attacked.
struct sibou_ritu {
    uint8_t nigemiti;
    uint8_t side0_kougeki;
    uint8_t side1_kougeki;
};
constexpr sibou_ritu kSibouTousyu = {5, 50, 25};  // the head or an heir of the defending house
constexpr sibou_ritu kSibouJousyu = {75, 95, 95};
constexpr sibou_ritu kSibouSonota = {45, 80, 85};

constexpr int Side_Of(uint8_t side_code) {
    // Side code 1 is side 0; any other code is side 1.
    return side_code == 1 ? 0 : 1;
}

// The unit the side code names; null for an index outside the side's units.
kassen_butai* Butai(uint8_t side_code, int unit) {
    return Kassen_Butai_Get(Side_Of(side_code), unit);
}

// The unit's general when he is a real general and the unit was not withdrawn yet.
busho* Kiroku_Busyo(const kassen_butai* b) {
    // Once the withdrawn mark is set this returns null, so every booking below skips a withdrawn
    // unit.
    if (b == nullptr || !Busho_Id_Valid(b->busyo) || Kassen_Kiroku_Mark_Check(*b, KIROKU_TAIJIN))
        return nullptr;
    return &busho_table[b->busyo];
}

kekka_bunrui_atai Kekka_Bunrui(uint8_t side_code, const kassen_butai& b) {
    // A class past the table is traced and booked as class 0.
    if (b.butai_25 >= std::size(kKekkaBunrui)) {
        Debug_Trace_Out("Kekka_Bunrui", b.butai_25, side_code);
        return kKekkaBunrui[0];
    }
    if (b.butai_25 == 3 && Side_Of(side_code) == Koujousen_KougekiGawa(kassen.sikou_kougeki))
        return kKekkaBunrui3Kougeki;
    return kKekkaBunrui[b.butai_25];
}

uint8_t Capped_Add(uint8_t v, int add, int cap) {
    // The sum is formed as an int, so 250 plus 10 with cap 255 gives 255 instead of wrapping.
    return static_cast<uint8_t>(std::min(v + add, cap));
}

// Every side's units for the pass, side 1's first when side 0 attacked, side 0's first otherwise.
template <class F>
void Ryougun(uint8_t s, F f) {
    // For s 1 the codes run 1 then 0, which Side_Of turns into side 0 then side 1; any other s
    // runs side 1 first. The unit count is read again at each step.
    const uint8_t order[2] = {static_cast<uint8_t>(s == 1 ? 1 : 0), static_cast<uint8_t>(s == 1 ? 0 : 1)};
    for (uint8_t side_code : order) {
        for (int u = 0; u < Kassen_ButaiKazu_Get(Side_Of(side_code)); ++u)
            f(side_code, u);
    }
}

}  // namespace

void Kassen_Syuuryou(uint8_t s) {
    // The wound pass runs before the fates are applied; units already withdrawn or wounded are
    // skipped through their marks.
    Ryougun(s, [](uint8_t side_code, int u) { Kassen_HaisouBusyo_Syori(side_code, u); });
    Kassen_Busyo_Unmei();
    Koujousen_SiroHigai_Exec(s);
}

void Kassen_Butai_Taijin(uint8_t side_code, int unit) {
    // Only units 0 to 11 are handled; index 12 and beyond, or a unit that cannot be found, return
    // with nothing booked.
    if (unit < 0 || unit > kTaijinButaiSaigo)
        return;
    kassen_butai* b = Butai(side_code, unit);
    if (b == nullptr || Kassen_Kiroku_Mark_Check(*b, KIROKU_TAIJIN))
        return;
    Kassen_HeisiMoto_Gensan(side_code, unit);
    Kassen_SiroKunren_Zouka(side_code, unit);
    Kassen_BusyoSeityou_Exec(side_code, unit);
    Kassen_HaisouBusyo_Syori(side_code, unit);
    // The mark comes last because each booking above looks up the general through Kiroku_Busyo,
    // which refuses a marked unit.
    Kassen_Kiroku_Mark_Set(*b, KIROKU_TAIJIN);
}

void Kassen_Sonsitu_Haibun(int16_t general, uint32_t loss) {
    if (loss == 0 || !Busho_Id_Valid(general))
        return;
    busho& g = busho_table[general];
    uint32_t w[BUSHO_TROOP_SOURCE_MAX] = {};
    // Each source weighs its soldiers times 300 less its quality: the general's own quality, the
    // supplying castle's training or the house's guard quality. An invalid castle or house weighs
    // 0.
    w[0] = uint32_t{g.troop_sources[0].soldiers} * static_cast<uint32_t>(300 - g.troop_quality);
    for (int k : kHeisiMotoSiro) {
        const int16_t c = g.troop_sources[k].castle;
        if (Siro_Id_Valid(c))
            w[k] =
                uint32_t{g.troop_sources[k].soldiers} * static_cast<uint32_t>(300 - siro_table[c].training);
    }
    if (Daimyouk_Id_Valid(g.house))
        w[4] = uint32_t{g.troop_sources[4].soldiers} *
               static_cast<uint32_t>(300 - daimyouk_table[g.house].keikaku.guard_quality);
    // The total is 64-bit so that five large weights cannot overflow it; with a total of 0 nothing
    // is lost.
    uint64_t total = 0;
    for (uint32_t x : w)
        total += x;
    if (total == 0)
        return;
    // Each share is loss times weight over total, rounded down. Example: 100 own soldiers at
    // quality 100 weigh 20000 and one castle's 100 at training 200 weigh 10000, so a loss of 90
    // takes 60 from the general's side and 30 from the garrison.
    const auto share = [&](uint64_t part, uint64_t whole) {
        return static_cast<uint32_t>(loss * part / whole);
    };
    // A count never drops below 0.
    const auto lose = [](uint16_t& v, uint32_t n) { v = static_cast<uint16_t>(v > n ? v - n : 0); };
    if (w[0] != 0) {
        uint64_t all = g.soldiers;
        // With valid attached generals, each of them and the general lose loss times their own
        // soldiers over the sum of all their soldiers, instead of the own source's share.
        bool followers = false;
        for (int16_t y : g.attached) {
            if (Busho_Id_Valid(y)) {
                all += busho_table[y].soldiers;
                followers = true;
            }
        }
        if (!followers) {
            lose(g.soldiers, share(w[0], total));
        } else if (all != 0) {
            for (int16_t y : g.attached) {
                if (Busho_Id_Valid(y))
                    lose(busho_table[y].soldiers, share(busho_table[y].soldiers, all));
            }
            lose(g.soldiers, share(g.soldiers, all));
        }
    }
    for (int k : kHeisiMotoSiro) {
        if (w[k] != 0)
            lose(siro_table[g.troop_sources[k].castle].garrison, share(w[k], total));
    }
    if (w[4] != 0)
        lose(g.troop_sources[4].soldiers, share(w[4], total));
}

void Kassen_HeisiMoto_Gensan(uint8_t side_code, int unit) {
    const kassen_butai* b = Butai(side_code, unit);
    if (Kiroku_Busyo(b) == nullptr)
        return;
    // The loss is the starting soldiers less the present ones, or 0 when the present count is not
    // below the start.
    Kassen_Sonsitu_Haibun(b->busyo, b->heisuu_kaisi > b->heisuu ? b->heisuu_kaisi - b->heisuu : 0);
}

void Kassen_SiroKunren_Zouka(uint8_t side_code, int unit) {
    const kassen_butai* b = Butai(side_code, unit);
    const busho* g = Kiroku_Busyo(b);
    if (g == nullptr)
        return;
    const int w = Kekka_Bunrui(side_code, *b).keiken;
    // Each valid supplying castle gains the class's keiken, capped at 255.
    for (int k : kHeisiMotoSiro) {
        const int16_t c = g->troop_sources[k].castle;
        if (Siro_Id_Valid(c))
            siro_table[c].training = Capped_Add(siro_table[c].training, w, 255);
    }
}

void Kassen_BusyoSeityou_Exec(uint8_t side_code, int unit) {
    const kassen_butai* b = Butai(side_code, unit);
    busho* g = Kiroku_Busyo(b);
    // A fallen unit's general gains nothing.
    if (g == nullptr || b->zenmetu == 1)
        return;
    const kekka_bunrui_atai v = Kekka_Bunrui(side_code, *b);
    g->experience = static_cast<uint16_t>(std::min(g->experience + v.keiken, 65535));
    // Each pass adds a draw divided by 50 to valour, leadership and strategy, capped at 250: a
    // draw of 73 adds 1, one of 20 adds 0.
    for (int pass = 0; pass < v.seityou; ++pass) {
        for (uint8_t* a : {&g->valour, &g->leadership, &g->strategy}) {
            const int r = Ransuu(100);
            *a = static_cast<uint8_t>(std::min(*a + r / 50, int{kNouryokuJougen}));
        }
    }
    // Loyalty falls by one per booking, stopping at 0.
    if (g->loyalty != 0)
        --g->loyalty;
    g->troop_quality = Capped_Add(g->troop_quality, v.keiken, 255);
}

void Kassen_HaisouBusyo_Syori(uint8_t side_code, int unit) {
    kassen_butai* b = Butai(side_code, unit);
    busho* g = Kiroku_Busyo(b);
    if (g == nullptr || b->haisou != 1 || Kassen_Kiroku_Mark_Check(*b, KIROKU_FUSYOU))
        return;
    // Only an unattached general's illness rises, by 2 plus a draw, and past 5 it is set to 6.
    // Example: 0 plus 2 plus 1 gives 3, while 4 plus 2 gives 6.
    if (g->attached_to == -1) {
        const int r = Ransuu(2);
        g->illness = static_cast<uint8_t>(std::min(g->illness + 2 + r, 255));
        if (g->illness > 5)
            g->illness = kFusyouJougen;
    }
    const int r = Ransuu(2);
    g->life_span = static_cast<uint8_t>(std::max(g->life_span - r, 0));
    // The mark keeps any later pass from wounding the same routed general again.
    Kassen_Kiroku_Mark_Set(*b, KIROKU_FUSYOU);
}

void Koujousen_SiroHigai_Exec(uint8_t s) {
    siro* c = Koujousen_BougyoSiro(s);
    if (c == nullptr)
        return;
    const int r = Ransuu(100);
    // Example: a town of 10000 with a draw of 50 becomes 10000 times 850 over 1000, which is 8500;
    // support drops by 5 and order by 10, each stopping at 0.
    c->town = static_cast<uint16_t>(uint32_t{c->town} * static_cast<uint32_t>(900 - r) / 1000);
    c->support = static_cast<uint8_t>(std::max(c->support - 5, 0));
    c->public_order = static_cast<uint8_t>(std::max(c->public_order - 10, 0));
    const int r2 = Ransuu(200);
    // The harvest rate keeps 800 less a draw, per thousand, of its value.
    c->harvest_rate = static_cast<uint8_t>(c->harvest_rate * (800 - r2) / 1000);
}

int Kassen_RinsetuSiro_Check(int8_t house) {
    if (house == -1 || !Siro_Id_Valid(kassen.kassen_siro))
        return 0;
    // Returns 1 as soon as one valid neighbour of the battle castle belongs to the house; that
    // counts as an escape road.
    for (const siro_rinsetu& l : siro_table[kassen.kassen_siro].rinsetu) {
        if (Siro_Id_Valid(l.neighbour) && siro_table[l.neighbour].house == house)
            return 1;
    }
    return 0;
}

void Koujousen_RakujouSibou_Hantei(uint8_t s) {
    const int side = Koujousen_BougyoGawa(s);
    const int8_t h = Kassen_BougyoKe_Get();
    const daimyouk* ie = Daimyouk_Id_Valid(h) ? &daimyouk_table[h] : nullptr;
    const int16_t lord =
        Siro_Id_Valid(kassen.kassen_siro) ? siro_table[kassen.kassen_siro].lord : int16_t{-1};
    const bool nigemiti = Kassen_RinsetuSiro_Check(h) == 1;
    for (int u = 0; u < Kassen_ButaiKazu_Get(side); ++u) {
        kassen_butai& b = kassen.side[side].butai[u];
        if (!Busho_Id_Valid(b.busyo))
            continue;
        busho& g = busho_table[b.busyo];
        // The head or an heir uses the first row whatever his class. The castle lord and the
        // others are rolled only with no fixed class, so a general with one who is neither head
        // nor heir is never rolled.
        const bool futuu = g.fixed_class == -1;
        const sibou_ritu* row = nullptr;
        if (ie != nullptr && (ie->head == b.busyo || std::find(std::begin(ie->heirs), std::end(ie->heirs),
                                                               b.busyo) != std::end(ie->heirs)))
            row = &kSibouTousyu;
        else if (b.busyo == lord && futuu)
            row = &kSibouJousyu;
        else if (futuu)
            row = &kSibouSonota;
        if (row == nullptr)
            continue;
        // With an escape road the first column is used whatever s is; otherwise s 1 reads the
        // third column and any other s the second. Example: the lord with no road and s 1 dies on
        // a draw below 95.
        const int ritu = nigemiti ? row->nigemiti : s == 1 ? row->side1_kougeki : row->side0_kougeki;
        if (Ransuu(100) < ritu) {
            // A fallen general marks his unit wiped out as well as himself dead.
            b.zenmetu = 1;
            g.dead = 1;
        }
    }
}

int Kassen_RinjiButai_Kaisan(uint8_t side_code, int16_t leader, int unit) {
    const int side = Side_Of(side_code);
    const rinji_kumi_side& kumi = rinji_hensei.kumi[side];
    const rinji_hozon_side& hozon = rinji_hensei.hozon[side];
    const int saved = std::clamp<int>(hozon.hozon_kazu, 0, kKassenButaiCount);
    const int groups = std::clamp<int>(kumi.rinji_kazu, 0, kRinjiKumiCount);
    if (saved == 0 || !Busho_Id_Valid(leader))
        return 0;
    int k = 0;
    // The group is the one this leader leads; no such group, an empty store or a bad leader
    // returns 0 with nothing changed.
    while (k < groups && kumi.rinji_kumi[k][0] != leader)
        ++k;
    if (k == groups)
        return 0;
    // The guns a temporary unit lost are shared by one fraction: what its leader holds now against
    // the total saved when it formed. Each member gets that fraction of the guns he brought and the
    // leader of the rest, so every gun is counted once.
    busho& l = busho_table[leader];
    const uint32_t total = kumi.kumi_teppou[k];
    // ratio is per thousand. Example: the group saved 300 guns and the leader now holds 150, so
    // the ratio is 500. A member who brought 100 gets 50, and the leader gets half of the other
    // 200, which is 100, so 150 are handed out in all.
    const uint64_t ratio = total == 0 ? 0 : uint64_t{l.guns} * 1000 / total;
    uint32_t removed = 0;
    uint32_t member_guns = 0;
    for (int m = 1; m < kRinjiKumiBusyo; ++m) {
        const int16_t member = kumi.rinji_kumi[k][m];
        if (!Busho_Id_Valid(member))
            continue;
        for (int i = 0; i < saved; ++i) {
            if (hozon.hozon_butai[i].busyo != member)
                continue;
            // Every saved copy of the member counts: its starting soldiers are summed for removal,
            // and its guns set his share.
            removed += hozon.hozon_butai[i].heisuu_kaisi;
            const uint32_t own = static_cast<uint32_t>(std::max<int>(hozon.busyo_teppou[i], 0));
            member_guns += own;
            busho_table[member].guns = static_cast<uint16_t>(std::min<uint64_t>(own * ratio / 1000, 65535));
        }
    }
    kassen_butai* b = Butai(side_code, unit);
    // The members' starting soldiers leave the unit's starting count, stopping at 0; a missing
    // unit skips this, but the guns are still shared.
    if (b != nullptr)
        b->heisuu_kaisi = static_cast<uint16_t>(b->heisuu_kaisi > removed ? b->heisuu_kaisi - removed : 0);
    const uint32_t rest = total > member_guns ? total - member_guns : 0;
    l.guns = static_cast<uint16_t>(std::min<uint64_t>(rest * ratio / 1000, 65535));
    return 1;
}
