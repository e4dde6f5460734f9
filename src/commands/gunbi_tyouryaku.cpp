/*
 * Carries out the two subversion commands. Each executor reads its operands through the plot
 * frame, pays its money, clears the result values and then compares a draw against a score. A
 * computer house uses a fixed value instead of the draw. The score is built from the acting
 * house's castle strength as a percentage of the target side's, twice the target's 知謀, his loyalty
 * and, for the general, the offer. On success the general, or the lord's group with its castles
 * and members, passes to the acting house. Every path past the operand check ends with
 * Haichi_Seiri; the rolled paths first close the plot through Gunbi_Bouryaku_Simekukuri.
 */
#include "commands/gunbi_tyouryaku.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_seityou.h"
#include "commands/gunbi_sentaku.h"
#include "commands/gunbi_waku.h"
#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_kouho.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/kakuritu.h"

namespace {

// Ransuu draws below these ranges, so the top draws are 4000, 1999 and 10000, which match the
// fixed computer values the header notes.
constexpr int kRoninRange = 4001;
constexpr int kSamuraiRange = 2000;
constexpr int kJousyuRange = 10001;
constexpr int kSamuraiKijun = 100;  // V loses this
// The offer term is 40 × f, where f is offer / reference * 2 in integer steps: an offer of 300
// against 100 gives f 6 and a term of 240, but an offer of 150 gives only 2 and a term of 80.
constexpr int kOfferBairitu = 40;
// The CP the general plot pays when it closes, whatever its roll.
constexpr int kSamuraiCp = 2;
constexpr uint16_t kKeikenMax = 65535;
constexpr int kKeikenZouka = 20;
constexpr uint8_t kTyuuseiMax = 250;

// A plot's operands (Gunbi_BouryakuSousa_Get); false (reported) also when the target's group is no
// group.
bool Tyouryaku_Sousa_Get(const char* where, gunbi_sousa* s) {
    if (!Gunbi_BouryakuSousa_Get(where, s))
        return false;
    // A target without a group passes; any other group must also pass Bushog_Check, which reports
    // under where.
    const int16_t group = busho_table[s->target].group;
    return group == BUSHOG_NONE || Bushog_Check(group, where);
}

uint8_t Up(uint8_t v, int d, uint8_t cap) {
    // The sum is taken in int, so it cannot wrap: 240 + 30 with a cap of 250 gives 250.
    return static_cast<uint8_t>(v + d >= cap ? cap : v + d);
}

void Keiken_Kasan(busho& b) {
    // The minimum is taken in int before the cast, so 65530 + 20 is held to 65535 rather than
    // wrapping.
    b.experience = static_cast<uint16_t>(std::min(b.experience + kKeikenZouka, int{kKeikenMax}));
}

// A x 100 div divisor in 64 bits, a divisor of 0 taken as 1.
int64_t Hiritu(uint32_t a, uint64_t divisor) {
    // A 32-bit a times 100 fits in 64 bits. Example: a 300 against 200 gives 150.
    return static_cast<int64_t>(uint64_t{a} * 100 / std::max<uint64_t>(divisor, 1));
}
uint64_t Bairitu(uint32_t a, uint32_t t) {
    // A whole ratio: 500 against 200 gives 2, which fails the general plot's need of more than 2.
    // That plot needs at least three times the strength, and the lord plot five times.
    return a / std::max<uint32_t>(t, 1);
}

uint8_t Tibou(int16_t general) {
    return Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, general);
}

// The last of the group's slots naming the house (or of the kind, when kind_only), -1 none.
int Slot_Last(int16_t group, int8_t house, bool kind_only) {
    // Every slot is scanned and the last match kept, so a later slot wins over an earlier one.
    // With kind_only the house is ignored and any served slot counts.
    int found = -1;
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        const bushog_kankei_daimyou& s = bushog_table[group].house_slots[i];
        if (kind_only ? s.kind == BUSHOG_KANKEI_SERVED : s.house == house)
            found = i;
    }
    return found;
}

// He leaves the general he is attached to: that general's list closes up behind him.
void Yoriki_Hanareru(busho& b, int16_t general) {
    if (b.attached_to == BUSHO_NONE)
        return;
    // His commander's attachment list drops him before his own link is cleared.
    Busyo_Yoriki_Sakujo(b.attached_to, general);
    b.attached_to = BUSHO_NONE;
}

void Haichi_Seiri() {
    // Lord standing codes are refreshed for every castle first, then the placements are corrected.
    Siro_JousyuMibun_Kousin();
    BusyoHaichi_Syuusei();
}

// 侍大将の調略's new general of the acting house.
void Samurai_Kanyuu(int8_t acting, int16_t general, uint32_t offer) {
    busho& b = busho_table[general];
    // Clears his plot target mark at once; the closing step clears it again.
    siji_kouho.plot_target[general] = 0;
    b.house = acting;
    // He leaves his old group's member slots too (the gap closed), so that a later choice of that
    // group's leader cannot pick him.
    if (b.group != BUSHOG_NONE)
        Bushog_Member_Sakujo(b.group, general);
    b.group = BUSHOG_NONE;
    // He now serves at the acting house's main castle.
    b.serving_castle = daimyouk_table[acting].main_castle;
    // The offer is held to INT32_MAX so the signed stipend field cannot turn negative.
    b.stipend = static_cast<int32_t>(std::min<uint32_t>(offer, INT32_MAX));
    b.allegiance_house = acting;
    b.allegiance_group = BUSHOG_NONE;
    Keiken_Kasan(b);
    b.loyalty = Up(b.loyalty, 30, kTyuuseiMax);
    b.loyalty_ceiling = Up(b.loyalty_ceiling, 5, kTyuuseiMax);
    b.stationed = 0;
    Yoriki_Hanareru(b, general);
}

// A member of the subverted lord's group passes to the acting house.
void Jousyu_Kanyuu(int8_t acting, int16_t general, int16_t group, const std::array<bool, SIRO_MAX>& taken) {
    // He keeps his stationed castle only when it is one of the castles taken; otherwise he moves
    // to the group's main castle.
    busho& b = busho_table[general];
    b.house = acting;
    Keiken_Kasan(b);
    b.stationed = 0;
    if (!Siro_Id_Valid(b.stationed_castle) || !taken[b.stationed_castle])
        b.stationed_castle = bushog_table[group].main_castle;
    // He stays attached only while his commander is in the same group.
    if (b.attached_to != BUSHO_NONE && Busho_Id_Valid(b.attached_to) &&
        busho_table[b.attached_to].group != group)
        Yoriki_Hanareru(b, general);
}

}  // namespace

void Gunbi_SamuraiTyouryaku_Exec() {
    gunbi_sousa op;
    if (!Tyouryaku_Sousa_Get("Gunbi_SamuraiTyouryaku_Exec", &op))
        return;
    busho& t = busho_table[op.target];
    // Paid before the roll whatever the treasury holds; the payment stops at 0.
    Gunbi_Kane_Siharai(op.house, Gunbi_SamuraiTyouryakuCost_Calc(op.target));
    // Both result values read 0 unless the roll succeeds.
    Gunbi_KekkaValue1_Set(0);
    Gunbi_KekkaValue2_Set(0);
    const uint32_t a = Daimyouk_Siro_Senryoku(op.house);
    const uint64_t offer = gamen_work.slider_amount;
    const uint64_t reference = gamen_work.slider_max;
    // With a reference of 0 and TYOURYAKU_SANSYOU0_TEIJI set, f is the offer itself, so the term
    // is 40 times the whole offer.
    const uint64_t f = reference == 0 ? (TYOURYAKU_SANSYOU0_TEIJI ? offer : 0) : offer / reference * 2;
    const int64_t offer_term = kOfferBairitu * static_cast<int64_t>(f);
    const bool cpu = !Gunbi_Player_Check();
    bool success = false;
    if (t.house == DAIMYOUK_NONE) {
        const uint32_t strength = Bushog_Siro_Senryoku(t.group);
        int r = Ransuu(kRoninRange);
        // A computer house's roll is fixed, so its outcome depends on the score alone.
        if (cpu)
            r = TYOURYAKU_CPU_RONIN;
        // Houseless example: strength 300 against 200 gives 150; 知謀 60 adds 120; loyalty 70 and
        // the 100 base are taken off; an offer term of 80 is added. The total is 180, so draws
        // 0..179 of 0..4000 succeed.
        const int64_t v = Hiritu(a, strength) + 2 * Tibou(op.target) - t.loyalty - kSamuraiKijun + offer_term;
        success = r < v;
    } else {
        const uint32_t strength = Daimyouk_Siro_Senryoku(t.house);
        // k also weighs his loyalty, so an in-law is harder to take on both counts.
        const int k = t.army_leader == 1 ? 2 : 1;  // the in-law mark doubles the weight
        int r = Ransuu(kSamuraiRange);
        if (cpu)
            r = TYOURYAKU_CPU_SAMURAI;
        const int64_t v = Hiritu(a, uint64_t{strength} * k) + 2 * Tibou(op.target) - int64_t{t.loyalty} * k -
                          kSamuraiKijun + offer_term;
        // Beyond the roll, the acting house needs more than twice the strength in whole units.
        success = r < v && Bairitu(a, strength) > 2;
    }
    if (success) {
        Gunbi_KekkaValue1_Set(1);
        if (t.house == DAIMYOUK_NONE) {
            if (t.group != BUSHOG_NONE) {
                // The group's last slot naming the acting house loses 30 of its first value (floor
                // 0) and gains 10 on the second; its kind becomes 1.
                const int slot = Slot_Last(t.group, op.house, false);
                if (slot >= 0) {
                    bushog_kankei_daimyou& s = bushog_table[t.group].house_slots[slot];
                    s.value1 = static_cast<uint8_t>(s.value1 > 30 ? s.value1 - 30 : 0);
                    s.value2 = Up(s.value2, 10, kTyuuseiMax);
                    s.kind = 1;
                }
            }
        } else {
            // His former house's relation toward the acting house drops by 20 and its base by 10,
            // and the act counter rises by 10.
            Gunbi_Kankei_Gensan(t.house, op.house, 20, 10, 10);
        }
        // The stipend is the offer held to 32 bits.
        Samurai_Kanyuu(op.house, op.target, static_cast<uint32_t>(std::min<uint64_t>(offer, UINT32_MAX)));
    }
    // Both success and failure close the plot, paying 2 CP.
    Gunbi_Bouryaku_Simekukuri(op.house, op.general, op.target, kSamuraiCp);
    Haichi_Seiri();
}

void Gunbi_JousyuTyouryaku_Exec() {
    gunbi_sousa op;
    if (!Tyouryaku_Sousa_Get("Gunbi_JousyuTyouryaku_Exec", &op))
        return;
    busho& t = busho_table[op.target];
    // Read before the turn, since success rewrites his group's house.
    const int8_t h = t.house;
    const int16_t group = t.group;
    const uint32_t cost = Gunbi_JousyuTyouryakuCost_Calc(op.target);
    // Cost and CP are computed before anything is paid.
    const int cp = Gunbi_JousyuTyouryakuCp_Calc(op.target);
    // A lord of no group has no group, castles or members to turn: refused like a short purse, but
    // the player is shown a failure on this general rather than the cells of an earlier command.
    const bool no_group = group == BUSHOG_NONE;
    // Money must exceed the cost strictly: a treasury equal to the cost is refused. A refusal pays
    // nothing, rolls nothing and spends no CP.
    if (Gunbi_Kane_Get(op.house) <= cost || no_group) {
        if (no_group) {
            Gunbi_KekkaValue1_Set(0);
            Gunbi_KekkaValue2_Set(0);
            Gunbi_KekkaBusyo_Set(op.general);
            Gunbi_KekkaTaisyou_Set(op.target);
        }
        Gunbi_Kekka_Watasi();
        // The second-pass flag is cleared as on the rolled path.
        Gunbi_NiKaime_Set(0);
        Haichi_Seiri();
        return;
    }
    Gunbi_Kane_Siharai(op.house, cost);
    Gunbi_KekkaValue1_Set(0);
    Gunbi_KekkaValue2_Set(0);
    const uint32_t a = Daimyouk_Siro_Senryoku(op.house);
    const uint32_t strength = Daimyouk_Siro_Senryoku(h);
    // c weighs both the defender's strength and the lord's loyalty: 3 for SYOZOKU_TAISYU, 2 for
    // SYOZOKU_KYOJOU, otherwise 1, plus 1 for the in-law mark.
    int c = 1;
    switch (Busyo_Syozoku_Get(0, op.target)) {
        case SYOZOKU_TAISYU:
            c = 3;
            break;
        case SYOZOKU_KYOJOU:
            c = 2;
            break;
        default:
            break;
    }
    if (t.army_leader == 1)  // the in-law mark
        ++c;
    int r = Ransuu(kJousyuRange);
    if (!Gunbi_Player_Check())
        r = TYOURYAKU_CPU_JOUSYU;
    // Example: strength 1000 against 200 with c 2 gives 250; 知謀 50 adds 100; loyalty 80 × 2 takes
    // 160. That leaves 190, and 1000 / 200 = 5 passes the test below.
    const int64_t v = Hiritu(a, uint64_t{strength} * static_cast<uint64_t>(c)) + 2 * Tibou(op.target) -
                      int64_t{t.loyalty} * c;
    if (r < v && Bairitu(a, strength) > 4) {
        Gunbi_KekkaValue1_Set(1);
        // A lord with no house leaves no house relation to lower.
        if (h != DAIMYOUK_NONE)
            Gunbi_Kankei_Gensan(h, op.house, 20, 10, 10);
        bushog& g = bushog_table[group];
        // The last served slot of any house is rewritten to the acting house and raised.
        const int slot = Slot_Last(group, op.house, true);
        if (slot >= 0) {
            bushog_kankei_daimyou& s = g.house_slots[slot];
            s.house = op.house;
            s.kind = BUSHOG_KANKEI_SERVED;
            s.value1 = Up(s.value1, 30, kTyuuseiMax);
            s.value2 = Up(s.value2, 5, kTyuuseiMax);
        }
        siji_kouho.plot_target[op.target] = 0;
        // The group becomes a tozama group of the acting house, with its loyalty raised up to 250.
        g.state = BUSHOG_TOZAMA;
        g.house = op.house;
        g.loyalty = Up(g.loyalty, 30, kTyuuseiMax);
        g.loyalty_ceiling = Up(g.loyalty_ceiling, 5, kTyuuseiMax);
        // Marks the castles the group holds, so the members and outside generals below can tell
        // them apart.
        std::array<bool, SIRO_MAX> taken{};
        for (int16_t ci = 0; ci < SIRO_MAX; ++ci) {
            siro& s = siro_table[ci];
            if (s.group != group)
                continue;
            taken[ci] = true;
            s.house = op.house;
            s.holder_code = static_cast<int8_t>(Busyo_Mibun_Get(s.lord));
            // Each castle taken halves its support and loses 10 public order, floor 0.
            s.support = static_cast<uint8_t>(s.support / 2);
            s.public_order = static_cast<uint8_t>(s.public_order > 10 ? s.public_order - 10 : 0);
        }
        Siro_JousyuMibun_Kousin();
        Jousyu_Kanyuu(op.house, op.target, group, taken);
        // Every general whose group is the lord's is turned, found by a scan of the whole table.
        for (int16_t m = 0; m < BUSHO_MAX; ++m) {
            if (busho_table[m].group == group)
                Jousyu_Kanyuu(op.house, m, group, taken);
        }
        // Generals of other sides homed at the castles taken go home to their houses' main castles.
        for (busho& b : busho_table) {
            // Only generals of a valid house are moved; those of the turned group stay where they
            // were.
            if (!Siro_Id_Valid(b.serving_castle) || !taken[b.serving_castle] || b.group == group ||
                !Daimyouk_Id_Valid(b.house))
                continue;
            b.serving_castle = daimyouk_table[b.house].main_castle;
            b.residence = SIRO_NONE;
            b.stationed = 0;
        }
    }
    // Both outcomes of the roll close the plot with the CP computed for this target.
    Gunbi_Bouryaku_Simekukuri(op.house, op.general, op.target, cp);
    Haichi_Seiri();
}
