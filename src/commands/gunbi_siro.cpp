/*
 * Executors of the castle armaments commands, all working on the shared general and castle tables.
 * Each one gathers the house, general and castle, mostly through Gunbi_SiroSousa_Get, pays, and
 * changes the records. It then grows the general and fills the result slots before handing them
 * over with Gunbi_Kekka_Watasi. It ends by charging command points and clearing the second-time
 * flag, always in that order.
 */
#include "commands/gunbi_siro.h"

#include <algorithm>

#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "commands/gunbi_waku.h"
#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/siro_route_walks.h"

namespace {

// The limit on public order raised by castle works.
constexpr uint8_t kTianJougen = 200;
constexpr int kHusinGendo = 100;  // a sum of this or more is held at 99
// The separation-rate rise that abandoning a castle passes to Atai_Kasan.
constexpr uint8_t kHaijouBunri = 20;
// The scale units per castle level for Gunbi_SiroKibo_Calc.
constexpr uint32_t kSiroKiboTani = 2000;

// The castle of the value word (the works castle or the stationing destination), reported when none.
int16_t Sagyou_Siro(const char* where) {
    const int16_t c = Gunbi_SagyouSiro_Get();
    if (c == SIRO_NONE)
        Debug_Trace_Out(where, c, 0);
    return c;
}

// The road cost as the executors read the walk's answer: a signed byte, so no route is -1.
int Route_Hiyou(int16_t from, int16_t to, int16_t general) {
    // Any answer from 128 to 255 reads negative after this cast, so it counts as no route.
    return static_cast<int8_t>(Siro_Route_Search(from, to, general));
}

// Fatigue is kept in station_plot_mark. A negative cost adds nothing, and the sum stops at
// HIROU_JOUGEN, so a mark of 240 plus 30 gives 255.
void Hirou_Kasan(busho& b, int cost) {
    if (cost < 0)
        return;
    b.station_plot_mark = static_cast<uint8_t>(std::min(b.station_plot_mark + cost, int{HIROU_JOUGEN}));
}

// His attached generals, in slot order, each a general.
template <typename Work>
void Yoriki_Each(int16_t general, const char* where, Work work) {
    // Empty slots are skipped, and so is any slot whose id fails Busho_Check.
    for (int16_t a : busho_table[general].attached) {
        if (a != BUSHO_NONE && Busho_Check(a, where))
            work(busho_table[a]);
    }
}

// Experience is drawn before politics, and each of these calls also grows the attached generals,
// so changing the order changes the random sequence. Only the general himself is marked as having
// acted here.
void Seityou(int16_t general) {
    Busyo_Keiken_Zouka(general);
    Busyo_Nouryoku1_Zouka(general);
    busho_table[general].acted = 1;
}

}  // namespace

void Gunbi_Tyuuryuu_Exec() {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_Tyuuryuu_Exec", &op))
        return;
    const int16_t dest = Sagyou_Siro("Gunbi_Tyuuryuu_Exec");
    if (dest == SIRO_NONE)
        return;
    const int road = Route_Hiyou(op.castle, dest, op.general);
    const uint32_t cost = Gunbi_TyuuryuuCost_Calc(op.general, op.house);
    // Money must exceed the cost: with 100 money and a cost of 100, nothing is paid or done.
    if (Gunbi_Kane_Get(op.house) <= cost)
        return;
    Gunbi_Kane_Siharai(op.house, cost);
    busho& b = busho_table[op.general];
    // The result target is the castle he leaves, read before the move: his serving castle, else
    // his residence.
    Gunbi_KekkaTaisyou_Set(b.serving_castle != SIRO_NONE ? b.serving_castle : b.residence);
    // A road the walk cannot find reads as -1 and adds nothing.
    const int fatigue = road >= 0 ? road : (TYUURYUU_ROUTE_NASI_HIROU_NASI ? 0 : int{ROUTE_NASI});
    b.stationed_castle = dest;
    b.stationed = 1;
    Hirou_Kasan(b, fatigue);
    // The attached generals are stationed and marked as acted here, while the main general is
    // marked by Seityou below.
    Yoriki_Each(op.general, "Gunbi_Tyuuryuu_Exec", [&](busho& a) {
        a.stationed_castle = dest;
        a.stationed = 1;
        a.acted = 1;
        Hirou_Kasan(a, fatigue);
    });
    Seityou(op.general);
    Gunbi_KekkaValue2_Set(op.general);
    // The result's general slot carries the destination castle, and value 2 carries the general.
    Gunbi_KekkaBusyo_Set(dest);
    Gunbi_Kekka_Watasi();
    Gunbi_Cp_Siharai(op.house, 1);
    Gunbi_NiKaime_Set(0);
}

void Gunbi_TyuuryuuKaijo_Exec() {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_TyuuryuuKaijo_Exec", &op))
        return;
    busho& b = busho_table[op.general];
    // The way back is to his residence, else his serving castle. With neither, the road cost is 0.
    const int16_t back = b.residence != SIRO_NONE ? b.residence : b.serving_castle;
    const int road = back != SIRO_NONE ? Route_Hiyou(op.castle, back, op.general) : 0;
    // A fatigue of 70 with a road of 10 is refused, and with a road of 9 it passes. A road of -1
    // (no route) lowers the sum by one.
    if (b.station_plot_mark + road >= TYUURYUU_KAIJO_HIROU_GENDO)
        return;
    // The stationed castle is recorded for the result before it is cleared.
    Gunbi_KekkaTaisyou_Set(b.stationed_castle);
    b.stationed_castle = SIRO_NONE;
    b.stationed = 0;
    // Every attached general is unstationed, whichever castle he was stationed at.
    Yoriki_Each(op.general, "Gunbi_TyuuryuuKaijo_Exec", [](busho& a) {
        a.stationed_castle = SIRO_NONE;
        a.stationed = 0;
        a.acted = 1;
    });
    Seityou(op.general);
    Gunbi_KekkaValue2_Set(op.general);
    Gunbi_KekkaBusyo_Set(back);
    Gunbi_Kekka_Watasi();
    Gunbi_Cp_Siharai(op.house, 1);
    Gunbi_NiKaime_Set(0);
}

void Gunbi_Tikujou_Exec() {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_Tikujou_Exec", &op))
        return;
    const uint32_t cost = Gunbi_TikujouCost_Calc(op.castle, op.general);
    if (Gunbi_Kane_Get(op.house) <= cost)
        return;
    Gunbi_Kane_Siharai(op.house, cost);
    siro& s = siro_table[op.castle];
    s.level = 1;
    s.abandoned = 0;
    // Politics is drawn before experience here, the reverse of Seityou.
    Busyo_Nouryoku1_Zouka(op.general);
    Busyo_Keiken_Zouka(op.general);
    busho_table[op.general].acted = 1;
    Gunbi_KekkaBusyo_Set(op.general);
    Gunbi_KekkaTaisyou_Set(op.castle);
    Gunbi_Kekka_Watasi();
    // Building costs three command points.
    Gunbi_Cp_Siharai(op.house, 3);
    Gunbi_NiKaime_Set(0);
}

void Gunbi_Husin_Exec() {
    gunbi_sousa op;
    // The operands are gathered by hand because the castle comes from the value word, not the
    // selected row. Any of the three missing stops the command, with one trace.
    op.house = Gunbi_Ie_Get("Gunbi_Husin_Exec");
    op.general = Gunbi_SentakuBusyo_Get();
    op.castle = Sagyou_Siro("Gunbi_Husin_Exec");
    if (op.house == DAIMYOUK_NONE || op.general == BUSHO_NONE || op.castle == SIRO_NONE) {
        Debug_Trace_Out("Gunbi_Husin_Exec", op.castle, op.general);
        return;
    }
    const uint32_t levels = Gunbi_Suuryou_Get();
    // The cost is computed from the old level, before the raise.
    Gunbi_Kane_Siharai(op.house, Gunbi_HusinCost_Calc(op.castle, op.general, levels));
    siro& s = siro_table[op.castle];
    Gunbi_KekkaValue1_Set(s.level);
    // The sum is taken in 64 bits so a large amount cannot wrap. Level 95 plus 4 stays 99, and 95
    // plus 5 reaches 100 and is held at 99.
    const uint64_t level = uint64_t{s.level} + levels;
    s.level = static_cast<uint8_t>(level >= kHusinGendo ? HUSIN_LEVEL_JOUGEN : level);
    // Public order rises by the same amount, up to 200: 190 plus 20 gives 200.
    s.public_order = static_cast<uint8_t>(std::min<uint64_t>(uint64_t{s.public_order} + levels, kTianJougen));
    s.works_done = 1;
    Seityou(op.general);
    Gunbi_KekkaBusyo_Set(op.general);
    Gunbi_KekkaTaisyou_Set(op.castle);
    Gunbi_KekkaValue2_Set(s.level);
    Gunbi_Kekka_Watasi();
    // The slider amount is cleared once it has been used.
    Gunbi_Suuryou_Set(0);
    Gunbi_Cp_Siharai(op.house, 1);
    Gunbi_NiKaime_Set(0);
}

void Gunbi_Hyourou_Exec() {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_Hyourou_Exec", &op))
        return;
    const uint32_t amount = Gunbi_Suuryou_Get();
    Gunbi_Kane_Siharai(op.house, Gunbi_HyourouCost_Calc(amount));
    siro& s = siro_table[op.castle];
    Gunbi_KekkaValue1_Set(s.provisions);
    // The 64-bit sum keeps a huge amount from wrapping before the cap is applied. Value 1 holds
    // the old stock and value 2 the new one.
    const int64_t sum = int64_t{s.provisions} + amount;
    s.provisions = static_cast<int32_t>(sum > HYOUROU_MAX ? HYOUROU_MAX : sum);
    s.provisions_bought = 1;
    Seityou(op.general);
    Gunbi_KekkaBusyo_Set(op.general);
    Gunbi_KekkaTaisyou_Set(op.castle);
    Gunbi_KekkaValue2_Set(s.provisions);
    Gunbi_Kekka_Watasi();
    Gunbi_Suuryou_Set(0);
    Gunbi_Cp_Siharai(op.house, 1);
    Gunbi_NiKaime_Set(0);
}

void Gunbi_Haijou_Exec() {
    gunbi_sousa op;
    if (!Gunbi_SiroSousa_Get("Gunbi_Haijou_Exec", &op))
        return;
    Gunbi_Kane_Siharai(op.house, Gunbi_HaijouCost_Calc(op.castle, op.general));
    siro& s = siro_table[op.castle];
    s.level = 0;
    // The siege fort's level and its owning house are cleared together with the castle level.
    s.siege_fort_level = 0;
    s.siege_fort_house = DAIMYOUK_NONE;
    s.abandoned = 1;
    Seityou(op.general);
    Atai_Kasan(&s.separation_rate, kHaijouBunri, BUNRI_JOUGEN);
    Gunbi_KekkaBusyo_Set(op.general);
    Gunbi_KekkaTaisyou_Set(op.castle);
    Gunbi_Kekka_Watasi();
    Gunbi_Cp_Siharai(op.house, 2);
    Gunbi_NiKaime_Set(0);
}

// An invalid castle gives 0, and a level-3 castle gives 6000.
uint32_t Gunbi_SiroKibo_Calc(int16_t castle) {
    if (!Siro_Check(castle, "Gunbi_SiroKibo_Calc"))
        return 0;
    return siro_table[castle].level * kSiroKiboTani;
}
