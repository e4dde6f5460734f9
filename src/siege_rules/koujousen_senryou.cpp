/*
 * Carries out what happens when a castle changes hands after a siege, working directly on the
 * shared busho, bushog, siro and daimyouk tables and on the kassen battle record.
 * Kassen_Siro_Senryou is the main path. It first lets Kassen_HaisyaDaimyouk_Seiri reorganise the
 * losing house, then reads the old owner, hands the castle to the attacking house, cuts its stocks
 * and morale, runs the beaten defenders' training and growth, and finally rescales the old lord's
 * stipend. Kassen_BushogKouhuku_Exec and Kassen_DaimyoukJuuzoku_Exec are the outcomes where the
 * defenders submit; they rewrite house ownership and both sides' relation rows.
 */
#include "siege_rules/koujousen_senryou.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/kakuritu.h"
#include "data/query_bushog_list.h"
#include "kassen_rules/bushog_honjou.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_syuuryou.h"
#include "kassen_rules/koujousen_gawa.h"

namespace {

// Provisions never fall below this floor after a capture; for kokudaka 50000 the floor is 500 +
// 300 = 800.
constexpr uint32_t kHyourouSaitei = 300;   // provisions floor: kokudaka / 100 plus this
constexpr uint8_t kJinsinGen = 5;          // support lost by a castle taken from its holder
constexpr uint8_t kTianGen = 10;           // public order lost
constexpr uint8_t kSiroKyuuryouRank = 10;  // a lord's stipend scales by house rank / 10
constexpr int32_t kKyuuryouTani = 1000;
constexpr uint8_t kKouhukuTyuusei = 200;  // a submitting group's loyalty and its ceiling
constexpr uint8_t kKouhukuTyuuseiJougen = 100;
constexpr uint8_t kJuuzokuAtai = 30;  // relation value and base value gained by a subordination
constexpr uint8_t kJuuzokuKiso = 5;
constexpr uint8_t kJuuzokuKaisuu = 10;  // act counter lost
constexpr uint8_t kKakakuMax = 20;      // house standing

// value * (900 - r % 101) / 1000: one draw, 80 to 90 percent kept.
template <typename T>
T Gensan(T value) {
    // The draw keeps 800 to 900 thousandths of the value. For example, value 200 with draw 40
    // gives keep 860 and a result of 172. The product is formed in uint32_t, so the value is
    // treated as non-negative.
    const int keep = 900 - Ransuu(101);
    return static_cast<T>(static_cast<uint32_t>(value) * static_cast<uint32_t>(keep) / 1000u);
}

// Saturating subtraction: Hiku(3, 5) gives 0 rather than wrapping.
uint8_t Hiku(uint8_t value, uint8_t by) {
    return value > by ? static_cast<uint8_t>(value - by) : uint8_t{0};
}

// The sum is formed in int, so it cannot wrap before the cap applies: Tasu(95, 30, 100) gives 100.
uint8_t Tasu(uint8_t value, uint8_t by, uint8_t cap) {
    return static_cast<uint8_t>(std::min<int>(value + by, cap));
}

// Gives the house's head, or BUSHO_NONE when the id fails Daimyouk_Id_Valid.
int16_t Tousyu(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].head : BUSHO_NONE;
}

// The attacking side's commander judges the castle's support: the player's own commander, who
// belongs to the old holder, would never let it fall on a castle the player loses.
bool Jinsin_Iji(int16_t commander, int8_t old_house, int16_t old_group) {
    // With no valid commander, the support is not kept and the castle loses support.
    if (!Busho_Id_Valid(commander))
        return false;
    const busho& b = busho_table[commander];
    // A general in a house keeps the support only when that house is the old holder; a general
    // without a house is judged through his group below.
    if (b.house != DAIMYOUK_NONE)
        return b.house == old_house;
    if (!Bushog_Id_Valid(b.group))
        return false;
    // The group must be in the gouzoku state and be the same group that held the castle.
    return bushog_table[b.group].state == BUSHOG_GOUZOKU && b.group == old_group;
}

// The old lord who holds no castle any more has his stipend scaled by his house's rank.
void Kyuuryou_Saikeisan(int16_t lord) {
    // Returns at once if the lord still holds any castle; only a lord left without a castle is
    // rescaled, and house heads are skipped too.
    if (!Busho_Id_Valid(lord))
        return;
    for (const siro& c : siro_table)
        if (c.lord == lord)
            return;
    busho& b = busho_table[lord];
    if (b.mibun == MIBUN_TOUSYU || !Daimyouk_Id_Valid(b.house))
        return;
    daimyouk& d = daimyouk_table[b.house];
    // Kept as the game does it: a house of rank 0 is raised to rank 1 on the way.
    if (d.rank == 0)
        d.rank = 1;
    // A stipend of 0 is taken as 1000. For example, 3000 at rank 5 gives 1500, which rounds down
    // to 1000. For 1000 at rank 3, 300 rounds to 0, so the stipend becomes b.rank * 1000.
    const uint32_t stipend = b.stipend == 0 ? uint32_t{kKyuuryouTani} : static_cast<uint32_t>(b.stipend);
    uint32_t scaled = static_cast<uint32_t>(static_cast<uint64_t>(stipend) * d.rank / kSiroKyuuryouRank);
    scaled = scaled == 0 ? kKyuuryouTani : scaled / kKyuuryouTani * kKyuuryouTani;
    b.stipend = scaled == 0 ? static_cast<int32_t>(b.rank) * kKyuuryouTani : static_cast<int32_t>(scaled);
}

// Sets the relation kind and raises value by 30 and base value by 5, each capped at
// KANKEI_VALUE_MAX. It lowers the act counter by 10, floored at 0.
void Kankei_Juuzoku(daimyouk_kankei& k, int8_t kind) {
    k.kind = kind;
    k.value = Tasu(k.value, kJuuzokuAtai, KANKEI_VALUE_MAX);
    k.base_value = Tasu(k.base_value, kJuuzokuKiso, KANKEI_VALUE_MAX);
    k.act_counter = Hiku(k.act_counter, kJuuzokuKaisuu);
}

// The beaten defenders' units train their castles, then grow, each pass over all in unit order
// (the side code s names the defending side); a unit withdrawn earlier was booked then and is
// skipped by the routines themselves.
void Koujousen_Haisya_Seityou(uint8_t s) {
    // All units finish the training pass before any of them grows.
    const int n = Kassen_ButaiKazu_Get(Koujousen_BougyoGawa(s));
    for (int i = 0; i < n; ++i)
        Kassen_SiroKunren_Zouka(s, i);
    for (int i = 0; i < n; ++i)
        Kassen_BusyoSeityou_Exec(s, i);
}

}  // namespace

void Kassen_Siro_Senryou(uint8_t s) {
    const int16_t x = kassen.kassen_siro;
    // An invalid battle castle leaves everything untouched.
    if (!Siro_Id_Valid(x))
        return;
    siro& c = siro_table[x];
    // A siege fort battle only clears the fort; the castle's owner and stocks stay as they were.
    if (kassen.tukejiro_sen != 0) {
        c.siege_fort_level = 0;
        c.siege_fort_house = DAIMYOUK_NONE;
        return;
    }
    // This runs while c.house still holds its old value, so the castle being taken still counts
    // among the loser's castles.
    const int8_t loser = Kassen_BougyoKe_Get();
    if (loser != DAIMYOUK_NONE)
        Kassen_HaisyaDaimyouk_Seiri(loser, x);

    // When s is 1 and that castle is valid, the old owner, group and lord are read from it rather
    // than from the battle castle.
    const int16_t kyuu = s == 1 && Siro_Id_Valid(Koujousen_JinSiro_Get(0)) ? Koujousen_JinSiro_Get(0) : x;
    const int8_t old_house = siro_table[kyuu].house;
    const int16_t old_group = siro_table[kyuu].group;
    const int16_t old_lord = siro_table[kyuu].lord;

    // A castle that is not abandoned and has level 0 gets level 1 to 3.
    if (c.abandoned == 0 && c.level == 0)
        c.level = static_cast<uint8_t>(Ransuu(3) + 1);
    const int8_t winner = Kassen_KougekiKe_Get();
    c.house = winner;

    const int16_t commander = Kassen_SoudaisyouBusyo_Get(Koujousen_KougekiGawa(s));
    // The lord is replaced when the castle changes house, when neither side has a house, or when
    // the castle had no lord. A capture within the same house with a lord keeps the lord and the
    // group.
    if (old_house != winner || (old_house == DAIMYOUK_NONE && winner == DAIMYOUK_NONE) ||
        old_lord == BUSHO_NONE) {
        // The new lord is chosen in order: the winner's head, else the attacking group's leader,
        // else the head of DAIMYOUK_JISYA when the commander has a nonzero fixed_class, else
        // BUSHO_NONE.
        int16_t lord = BUSHO_NONE;
        if (winner != DAIMYOUK_NONE)
            lord = Tousyu(winner);
        else if (Bushog_Id_Valid(kassen.kougeki_group))
            lord = bushog_table[kassen.kougeki_group].leader;
        else if (Busho_Id_Valid(commander) && busho_table[commander].fixed_class != 0)
            lord = Tousyu(DAIMYOUK_JISYA);
        c.group = kassen.kougeki_group;
        c.lord = lord;
        c.holder_code = static_cast<int8_t>(Busyo_Mibun_Get(lord));
    }

    const uint32_t floor = static_cast<uint32_t>(c.kokudaka) / 100 + kHyourouSaitei;
    // Halves the provisions but never below the floor. With kokudaka 20000 and 500 provisions, the
    // result is max(250, 500) = 500.
    c.provisions = static_cast<int32_t>(std::max(static_cast<uint32_t>(c.provisions) / 2, floor));
    c.town = Gensan(c.town);

    // The former holder is recorded only when the countdown is below the current support. It names
    // the house when the old lord headed it, otherwise the old group.
    if (c.former_countdown < c.support) {
        c.former_countdown = c.support;
        const bool by_head = old_house != DAIMYOUK_NONE && old_lord == Tousyu(old_house);
        c.former_house = by_head ? old_house : DAIMYOUK_NONE;
        c.former_group = by_head ? BUSHOG_NONE : old_group;
    }
    // Only support needs the commander check; public order always drops by 10, floored at 0.
    if (!Jinsin_Iji(commander, old_house, old_group))
        c.support = Hiku(c.support, kJinsinGen);
    c.public_order = Hiku(c.public_order, kTianGen);
    c.harvest_rate = Gensan(c.harvest_rate);
    c.garrison = 0;
    c.siege_fort_level = 0;
    c.siege_fort_house = DAIMYOUK_NONE;

    // Growth runs after the castle's values are settled and before its level cap changes.
    Koujousen_Haisya_Seityou(s);

    // The cap drops by 0 or 1 and the level is clamped to it. For example, max 3 and level 3 with
    // a draw of 1 gives 2 and 2.
    if (c.max_level > 1) {
        c.max_level = static_cast<uint8_t>(c.max_level - Ransuu(2));
        if (c.max_level < c.level)
            c.level = c.max_level;
    }
    // This runs last, after c.lord may have been replaced, so the old lord is no longer counted as
    // holding this castle.
    Kyuuryou_Saikeisan(old_lord);
}

// Acts only on a valid house with no active general. With fewer than 2 castles it gets a
// fall_count of 6 to 15; otherwise its main castle becomes the one SiroList_JoukakuMax_Get2 picks
// from its list.
void Kassen_HaisyaDaimyouk_Seiri(int8_t house, int16_t /*castle*/) {
    if (!Daimyouk_Id_Valid(house) || Daimyouk_BusyoNasi_Check(house) != 1)
        return;
    std::array<int16_t, SIRO_LIST_MAX> list;
    list.fill(SIRO_NONE);
    const int16_t n = Kassen_HaisyaSiro_List(house, list);
    if (n < 2)
        daimyouk_table[house].fall_count = static_cast<uint8_t>(Ransuu(10) + 6);
    else
        daimyouk_table[house].main_castle = SiroList_JoukakuMax_Get2(n, list);
}

int Daimyouk_BusyoNasi_Check(int8_t house) {
    // An invalid house counts as having no general.
    if (!Daimyouk_Id_Valid(house))
        return 1;
    for (const busho& b : busho_table) {
        // A general counts directly by his house; a general without a house counts through his
        // group's house.
        const bool own = b.house == house || (b.house == DAIMYOUK_NONE && Bushog_Id_Valid(b.group) &&
                                              bushog_table[b.group].house == house);
        if (own && b.appeared == 1 && b.absent == 0 && b.dead == 0)
            return 0;
    }
    return 1;
}

int16_t Kassen_HaisyaSiro_List(int8_t house, siro_span list) {
    // Ids are written in ascending order; the count returned is the number written.
    int16_t n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        if (siro_table[c].house == house)
            list[n++] = c;
    return n;
}

void Kassen_BushogKouhuku_Exec(uint8_t /*unused*/) {
    const int8_t winner = Kassen_KougekiKe_Get();
    const int16_t g = kassen.bougyo_group;
    if (winner == DAIMYOUK_NONE || !Bushog_Id_Valid(g))
        return;
    bushog& grp = bushog_table[g];
    // The former house must be read before grp.house is overwritten, because it is needed for the
    // slot lookup below.
    const int8_t former = grp.house;
    for (busho& b : busho_table)
        if (b.group == g)
            b.house = winner;
    // Every castle of the group moves to the winner with outside-vassal standing.
    for (siro& c : siro_table) {
        if (c.group == g) {
            c.house = winner;
            c.holder_code = STANDING_TOZAMA;
        }
    }
    grp.state = BUSHOG_TOZAMA;
    grp.house = winner;
    grp.loyalty = kKouhukuTyuusei;
    grp.loyalty_ceiling = kKouhukuTyuuseiJougen;
    const uint8_t to_winner = BushogSlot_Get(g, winner);
    // A slot index at or above BUSHOG_HOUSE_SLOT_MAX means no slot, so nothing is written.
    if (to_winner < BUSHOG_HOUSE_SLOT_MAX)
        grp.house_slots[to_winner].kind = BUSHOG_KANKEI_SERVED;
    const uint8_t to_former = BushogSlot_Get(g, former);
    if (to_former < BUSHOG_HOUSE_SLOT_MAX)
        grp.house_slots[to_former].kind = BUSHOG_KANKEI_NASI;
    // These run only after every general and castle of the group has changed house.
    Bushog_SiroJinei_Clear(winner, g);
    BusyoHaichi_Syuusei();
}

void Kassen_DaimyoukJuuzoku_Exec(uint8_t /*unused*/) {
    const int8_t winner = Kassen_KougekiKe_Get();
    const int8_t loser = Kassen_BougyoKe_Get();
    // Both houses are needed; otherwise nothing changes.
    if (winner == DAIMYOUK_NONE || loser == DAIMYOUK_NONE)
        return;
    daimyouk& d = daimyouk_table[loser];
    daimyouk& a = daimyouk_table[winner];
    d.standing = Hiku(d.standing, 1);
    // The loser's relations are cleared before the two new rows are set. Done afterwards, it would
    // reset the new master and subordinate kinds to none.
    Daimyouk_Kankei_Kaijo(loser);
    Kankei_Juuzoku(d.kankei[winner], KANKEI_MEISYU);
    a.standing = Tasu(a.standing, 1, kKakakuMax);
    Kankei_Juuzoku(a.kankei[loser], KANKEI_JUUZOKU);
}

void Daimyouk_Kankei_Kaijo(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return;
    // Only the kinds are changed, on both rows; relation values are left as they were.
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        if (i == house)
            continue;
        daimyouk_kankei& k = daimyouk_table[house].kankei[i];
        if (k.kind != KANKEI_KOUSEN && k.kind != KANKEI_SYUKUTEKI && k.kind != KANKEI_JIBUN) {
            k.kind = KANKEI_NASI;
            daimyouk_table[i].kankei[house].kind = KANKEI_NASI;
        }
    }
}
