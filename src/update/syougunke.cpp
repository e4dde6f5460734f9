// The shogun's house: its protectors, the castle it is granted, and the shogunate's punitive order.
#include "update/syougunke.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "cmdscreen_rules/syougunke_siro.h"
#include "commands/kouho_list.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/seiji_event.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/syougunke_kouho.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/haichi.h"
#include "data/kakuritu.h"
#include "data/namae_text.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "flow/mes_button.h"
#include "flow/mes_sentaku.h"
#include "flow/mes_youkyuu.h"
#include "map/kuni_piece.h"
#include "update/seiji_step.h"
#include "update_rules/taikou_seiryoku.h"

namespace {

// 255 marks no house in the 8-bit results of the deciders and selectors and in the hegemon table.
constexpr uint8_t kNone8 = 255;
constexpr int8_t kSyougun = DAIMYOUK_SYOUGUN;
// A house below this rank can never be a protector candidate.
constexpr uint8_t kRankMin = 4;
constexpr uint8_t kValueMax = KANKEI_VALUE_MAX;
// Standing_Change keeps standing within 0..kStandingMax.
constexpr uint8_t kStandingMax = 20;
constexpr int16_t kFavourMax = 1000;
// Favour below this lets Tuitou_Hantei fire against the protector, and Tuitou_Exec adds this much.
constexpr int16_t kTuitouFavour = 40;
constexpr uint8_t kIten = 20;   // turns under a protector before a stronger house may take over
constexpr uint8_t kKyohi = 30;  // turns before the shogun may leave or outlaw its protector

// The event pictures of sub-steps 3, 4, 5 and 8.
constexpr int8_t kPictureYougo = 34;
constexpr int8_t kPictureKyohi = 35;
constexpr int8_t kPictureIten = 36;
constexpr int8_t kPictureTuitou = 61;
// The jingles of the protector question (sub-steps 3 and 4) and of the shogun leaving (sub-step
// 5).
constexpr int8_t kJingleTou = 13;
constexpr int8_t kJingleKyohi = 12;

// Cells are directional: Cell(a, b) is a's view of b, so pair changes touch both Cell(a, b) and
// Cell(b, a).
daimyouk_kankei& Cell(int8_t a, int8_t b) {
    return daimyouk_table[a].kankei[b];
}

// When the player house is unset, DAIMYOUK_NONE must not count as the player, so it is excluded
// first.
bool Player_House(int8_t house) {
    return house != DAIMYOUK_NONE && house == sys_joutai.player_house;
}

// Both cells of the pair gain (or lose) goodwill and grudge, within 0..250.
void Pair_Change(int8_t a, int8_t b, int value, int grudge) {
    // Both directions get the same deltas: value is the goodwill, act_counter the grudge. For
    // example, a value of 245 given +10 clamps to the maximum.
    for (daimyouk_kankei* cell : {&Cell(a, b), &Cell(b, a)}) {
        cell->value = static_cast<uint8_t>(std::clamp<int>(cell->value + value, 0, kValueMax));
        cell->act_counter = static_cast<uint8_t>(std::clamp<int>(cell->act_counter + grudge, 0, kValueMax));
    }
}
// Cell(a, b) gets kind ab and Cell(b, a) gets kind ba.
void Pair_Kind(int8_t a, int8_t b, int8_t ab, int8_t ba) {
    Cell(a, b).kind = ab;
    Cell(b, a).kind = ba;
}

// Every other house not extinct, in both directions toward the house.
void Others_Change(int8_t house, int value, std::initializer_list<int> skip) {
    // Skip entries are compared as ints, so a value that names no house, such as an unfound d,
    // matches nothing and skips nothing.
    for (int8_t x = 0; x < DAIMYOUK_MAX; ++x) {
        if (x == house || daimyouk_table[x].extinct == 1 ||
            std::find(skip.begin(), skip.end(), x) != skip.end())
            continue;
        Pair_Change(house, x, value, 0);
    }
}

// The goodwill of every group's slot toward the house.
void Group_Slots_Change(int8_t house, int value) {
    // Every slot of every group is scanned, so each matching slot is changed.
    for (bushog& g : bushog_table) {
        for (bushog_kankei_daimyou& k : g.house_slots) {
            if (k.house == house)
                k.value1 = static_cast<uint8_t>(std::clamp<int>(k.value1 + value, 0, kValueMax));
        }
    }
}

// An id failing Daimyouk_Id_Valid is ignored.
void Standing_Change(int8_t house, int amount) {
    if (!Daimyouk_Id_Valid(house))
        return;
    uint8_t& s = daimyouk_table[house].standing;
    s = static_cast<uint8_t>(std::clamp<int>(s + amount, 0, kStandingMax));
}

// The protector is the house the relation search returns for KANKEI_MEISYU, the kind the protector
// effects set on the shogun's side toward it. Callers treat kNone8 as no protector.
uint8_t Hogosya() {
    return Daimyouk_Kankei_Find(kSyougun, KANKEI_MEISYU);
}

// A strong house outside the far regions that is not hostile to the shogun's house.
bool Yougo_Kouho(int8_t house) {
    // Rejects the shogun itself and houses not in play. It also rejects houses ranked below
    // kRankMin and houses whose own cell toward the shogun is KANKEI_KOUSEN or KANKEI_SYUKUTEKI.
    if (house == kSyougun || !Daimyouk_InPlay(house))
        return false;
    const daimyouk& h = daimyouk_table[house];
    const int8_t kind = h.kankei[kSyougun].kind;
    if (h.rank < kRankMin || kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI)
        return false;
    const int8_t province = Daimyouk_HonjouKuni_Get(house);
    // Without a valid main-castle province the house's region cannot be read, so it is no
    // candidate.
    if (!Kuni_Id_Valid(province))
        return false;
    const uint8_t region = kuni_table[province].region1;
    return region != 1 && region != 2 && region != 9;
}

// The candidate with the greatest castle value, 255 none; the temple sect is never one.
template <typename Test>
uint8_t Strongest(Test test) {
    // Only houses 0..kSyougun-1 are tried. The kNone8 test lets the first passing house win even
    // at value 0. Ties keep the lower id, since only a strictly greater value replaces the best.
    uint8_t best = kNone8;
    uint32_t best_value = 0;
    for (int8_t house = 0; house < kSyougun; ++house) {
        if (!test(house))
            continue;
        const uint32_t v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
        if (best == kNone8 || v > best_value) {
            best = static_cast<uint8_t>(house);
            best_value = v;
        }
    }
    return best;
}

// The shogun's generals come to the castle: the head lives there, the heirs and the others serve
// there.
void Syougun_Busyo_Set(int16_t id, int16_t castle) {
    // The three cases exclude one another. The head gets a residence and no serving castle, while
    // heirs and others serve at the castle and have no residence.
    busho& b = busho_table[id];
    const daimyouk& s = daimyouk_table[kSyougun];
    if (id == s.head) {
        b.residence = castle;
        b.serving_castle = SIRO_NONE;
        b.mibun = MIBUN_TOUSYU;
    } else if (std::find(std::begin(s.heirs), std::end(s.heirs), id) != std::end(s.heirs)) {
        b.serving_castle = castle;
        b.residence = SIRO_NONE;
        b.mibun = MIBUN_YOTUGI;
    } else {
        b.serving_castle = castle;
        b.residence = SIRO_NONE;
        b.mibun = MIBUN_SAMURAI;
        // The group of an ordinary general moves inside the shogun's house with no main castle of
        // its own.
        if (Bushog_Id_Valid(b.group)) {
            bushog& g = bushog_table[b.group];
            g.state = BUSHOG_INSIDE;
            g.house = kSyougun;
            g.main_castle = SIRO_NONE;
        }
    }
}

}  // namespace

// ---- Deciders ----

bool Syougunke_Siro_Check() {
    // True only when the shogun's house survives yet owns no castle at all. This is the
    // precondition for seeking a protector.
    if (daimyouk_table[kSyougun].extinct == 1)
        return false;
    return std::none_of(std::begin(siro_table), std::end(siro_table),
                        [](const siro& s) { return s.house == kSyougun; });
}

// Heirs are scanned in order. A BUSHO_NONE slot reached before any absent heir makes the whole
// check false, so an empty heir list never qualifies. Invalid ids other than BUSHO_NONE are
// skipped.
bool SyougunYougo_Hantei() {
    bool away = false;
    for (int16_t g : daimyouk_table[kSyougun].heirs) {
        if (g == BUSHO_NONE)
            return false;
        if (Busho_Id_Valid(g) && busho_table[g].absent == 1) {
            away = true;
            break;
        }
    }
    if (!away)
        return false;
    // Once an absent heir is found, any single candidate protector is enough.
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (Yougo_Kouho(house))
            return true;
    }
    return false;
}

// The strongest candidate must also have at least one castle counted by
// Daimyouk_TyokkatuSiro_Count. That is the same kind of list the castle gift is chosen from.
uint8_t SyougunYougo_Daimyouk_Select() {
    return Strongest(
        [](int8_t house) { return Yougo_Kouho(house) && Daimyouk_TyokkatuSiro_Count(house, 1) >= 1; });
}

// A move needs all of the following: more than kIten turns since the counter was reset, the shogun
// not seated at SYOUGUNKE_SIRO, a protector, and Daimyouk_Top_Get naming some other house.
bool SyougunIten_Hantei() {
    const uint8_t protector = Hogosya();
    return sys.shogunate_counter > kIten && daimyouk_table[kSyougun].main_castle != SYOUGUNKE_SIRO &&
           protector != kNone8 && Daimyouk_Top_Get() != protector;
}

uint8_t SyougunIten_Daimyouk_Select() {
    // A new protector must have at least as many counted castles as the shogun holds. For example,
    // a shogun holding 2 castles excludes a house with only 1.
    const int16_t held = static_cast<int16_t>(Siro_Kazu_Calc(SYUUKEI_DAIMYOUK, kSyougun));
    const uint8_t best = Strongest(
        [held](int8_t house) { return Yougo_Kouho(house) && Daimyouk_TyokkatuSiro_Count(house, 1) >= held; });
    // If the strongest house is already the protector, no move is proposed.
    return best == Hogosya() ? kNone8 : best;
}

// Leaving needs at least kKyohi turns, the shogun seated at SYOUGUNKE_SIRO and a protector. Even
// then the protector is returned only when it sits in entry 0 or 6 of the hegemon table.
uint8_t SyougunKyohi_Hantei() {
    const uint8_t protector = Hogosya();
    if (sys.shogunate_counter < kKyohi || daimyouk_table[kSyougun].main_castle != SYOUGUNKE_SIRO ||
        protector == kNone8)
        return kNone8;
    const uint8_t* haou = kousin_sinkou.haou_table;
    return haou[0] == protector || haou[6] == protector ? protector : kNone8;
}

// The order is given against the protector when all of these hold: its favour is below
// kTuitouFavour, it is the dominant house of SYOUGUNKE_SYUTO_KUNI, at least kKyohi turns have
// passed, and it does not already hold hegemon entry 0.
uint8_t Tuitou_Hantei() {
    const uint8_t protector = Hogosya();
    if (!Daimyouk_Id_Valid(protector))
        return kNone8;
    const daimyouk& p = daimyouk_table[protector];
    if (p.shogunate_favour >= kTuitouFavour || kuni_table[SYOUGUNKE_SYUTO_KUNI].dominant_house != protector ||
        sys.shogunate_counter < kKyohi || kousin_sinkou.haou_table[0] == protector)
        return kNone8;
    return protector;
}

// ---- Effects ----

void Siro_Jouto_Exec(int8_t new_house, int8_t old_house, int16_t castle) {
    // The castle passes to the new house's head with no ruling group.
    if (!Siro_Check(castle, "Siro_Jouto_Exec") || !Daimyouk_Check(new_house, "Siro_Jouto_Exec"))
        return;
    siro& s = siro_table[castle];
    s.house = new_house;
    s.lord = daimyouk_table[new_house].head;
    s.holder_code = STANDING_TOUSYU;
    // Under the head's direct command no group rules it.
    s.group = BUSHOG_NONE;
    // Half the support is taken before Atai_Gensan changes it. The former-owner record is replaced
    // only when that half is at least the current countdown. For example, support 80 gives 40,
    // which replaces a countdown of 30 but not one of 50.
    const uint8_t half = s.support / 2;
    Atai_Gensan(&s.support, 10);
    if (half >= s.former_countdown) {
        s.former_house = old_house;
        s.former_group = BUSHOG_NONE;
        s.former_countdown = half;
    }
}

// The house hands the castle over and gains 5 standing.
void SyougunYougo_Exec(int8_t house, int16_t castle) {
    if (!Daimyouk_Check(house, "SyougunYougo_Exec") || !Siro_Check(castle, "SyougunYougo_Exec"))
        return;
    Siro_Jouto_Exec(kSyougun, house, castle);
    Standing_Change(house, 5);
    // The house's previous KANKEI_SYUSUJI partner d becomes KANKEI_JUUZOKU on the house's side and
    // KANKEI_MEISYU on d's side, at -10 goodwill. The shogun then takes the KANKEI_SYUSUJI place.
    const uint8_t d = Daimyouk_Kankei_Find(house, KANKEI_SYUSUJI);
    if (Daimyouk_Id_Valid(d)) {
        Pair_Kind(house, static_cast<int8_t>(d), KANKEI_JUUZOKU, KANKEI_MEISYU);
        Pair_Change(house, static_cast<int8_t>(d), -10, 0);
    }
    Pair_Kind(house, kSyougun, KANKEI_SYUSUJI, KANKEI_MEISYU);
    Pair_Change(house, kSyougun, 10, 0);
    // Every other surviving house, except the shogun and d, gains 20 goodwill with the house in
    // both directions.
    Others_Change(house, 20, {kSyougun, d});
    daimyouk& s = daimyouk_table[kSyougun];
    s.main_castle = castle;
    s.fall_count = 0;
    Group_Slots_Change(house, 20);
    // Followers of the shogun who are absent, have appeared and are alive rejoin at the castle.
    // Each rejoins only if its allegiance clan is none, unused, of the BUSHOG_HOUSE state or
    // already under the shogun.
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.allegiance_house != kSyougun || b.absent != 1 || b.appeared != 1 || b.dead == 1)
            continue;
        const int16_t clan = b.allegiance_group;
        const bool free_clan =
            clan == BUSHOG_NONE || (Bushog_Id_Valid(clan) && (bushog_table[clan].state == BUSHOG_UNUSED ||
                                                              bushog_table[clan].state == BUSHOG_HOUSE ||
                                                              bushog_table[clan].house == kSyougun));
        if (!free_clan)
            continue;
        b.house = kSyougun;
        b.absent = 0;
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        b.stipend = 1000;
        const bool head_or_heir =
            id == s.head || std::find(std::begin(s.heirs), std::end(s.heirs), id) != std::end(s.heirs);
        // This must come before Syougun_Busyo_Set, which reads b.group to move that group inside
        // the shogun's house.
        if (!head_or_heir && b.group == BUSHOG_NONE)
            b.group = clan;
        Syougun_Busyo_Set(id, castle);
        // For ordinary followers, the group's leader is replaced only when Busyo_IsKatudou does
        // not return 1 for the current leader. The group's slot for the shogun, if found, is
        // marked served.
        if (head_or_heir || !Bushog_Id_Valid(b.group))
            continue;
        bushog& g = bushog_table[b.group];
        if (Busyo_IsKatudou(g.leader) != 1)
            g.leader = id;
        const uint8_t slot = BushogSlot_Get(b.group, kSyougun);
        if (slot < BUSHOG_HOUSE_SLOT_MAX)
            g.house_slots[slot].kind = BUSHOG_KANKEI_SERVED;
    }
    // Resetting the counter restarts the turn counts that kIten and kKyohi are measured against.
    sys.shogunate_counter = 0;
    Busyo_Tyuuryuu_SiroClear(castle);
}

void SyougunIten_Exec(int8_t house, int16_t castle) {
    if (!Daimyouk_Check(house, "SyougunIten_Exec") || !Siro_Check(castle, "SyougunIten_Exec"))
        return;
    const uint8_t r8 = Hogosya();
    // If no protector is found, old becomes DAIMYOUK_NONE and every old-protector step below is
    // skipped.
    const int8_t old = Daimyouk_Id_Valid(r8) ? static_cast<int8_t>(r8) : DAIMYOUK_NONE;
    Daimyouk_Bushog3_Kaihou(kSyougun);
    if (old != DAIMYOUK_NONE) {
        // Every castle the shogun holds goes back to the old protector before the new castle is
        // taken. So with an old protector, the granted castle is what the shogun is left holding.
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            if (siro_table[c].house == kSyougun)
                Siro_Jouto_Exec(old, kSyougun, c);
        }
    }
    Siro_Jouto_Exec(kSyougun, house, castle);
    Standing_Change(house, 5);
    Standing_Change(old, -5);
    const uint8_t d = Daimyouk_Kankei_Find(house, KANKEI_SYUSUJI);
    if (Daimyouk_Id_Valid(d)) {
        Pair_Kind(house, static_cast<int8_t>(d), KANKEI_JUUZOKU, KANKEI_MEISYU);
        // Unlike a first protector, a move also adds 20 grudge between the house and d.
        Pair_Change(house, static_cast<int8_t>(d), -10, 20);
    }
    Pair_Kind(house, kSyougun, KANKEI_SYUSUJI, KANKEI_MEISYU);
    Pair_Change(house, kSyougun, 10, 0);
    if (old != DAIMYOUK_NONE) {
        // The old protector and the shogun lose their relation kinds both ways, with -10 goodwill
        // and +30 grudge. The new and old protectors lose 30 goodwill and gain 100 grudge with
        // each other.
        Pair_Kind(kSyougun, old, KANKEI_NASI, KANKEI_NASI);
        Pair_Change(kSyougun, old, -10, 30);
        Pair_Change(house, old, -30, 100);
    }
    Others_Change(house, 20, {kSyougun, d, old});
    daimyouk& s = daimyouk_table[kSyougun];
    s.main_castle = castle;
    Group_Slots_Change(house, 20);
    if (old != DAIMYOUK_NONE)
        Group_Slots_Change(old, -20);
    // Every general of the shogun is unstationed and moved to the new castle. Those of rank
    // MIBUN_KAROU or MIBUN_SYUKUSYOU who are neither head nor heir first go through
    // Busyo_Yoriki_Kaijo2.
    int16_t list[BUSHO_LIST_MAX];
    const int16_t n = Daimyouk_BusyoList_Make(kSyougun, list);
    for (int i = 0; i < n; ++i) {
        busho& b = busho_table[list[i]];
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        if (list[i] != s.head &&
            std::find(std::begin(s.heirs), std::end(s.heirs), list[i]) == std::end(s.heirs) &&
            (b.mibun == MIBUN_KAROU || b.mibun == MIBUN_SYUKUSYOU))
            Busyo_Yoriki_Kaijo2(list[i]);
        Syougun_Busyo_Set(list[i], castle);
    }
    sys.shogunate_counter = 0;
    Busyo_Tyuuryuu_SiroClear(castle);
}

// The house loses 5 standing. The shogun and the house lose their relation kinds, with -30
// goodwill and +100 grudge. Every other surviving house and every group slot cool by 20 toward it.
// The shogun's castles are left as they are.
void SyougunKyohi_Exec(int8_t house) {
    if (!Daimyouk_Check(house, "SyougunKyohi_Exec"))
        return;
    Standing_Change(house, -5);
    Pair_Kind(kSyougun, house, KANKEI_NASI, KANKEI_NASI);
    Pair_Change(kSyougun, house, -30, 100);
    Others_Change(house, -20, {kSyougun});
    Group_Slots_Change(house, -20);
    sys.shogunate_counter = 0;
}

// The coalition is formed first. Favour then rises whether or not the coalition formed, capped at
// kFavourMax. For example, 30 becomes 70, which stops Tuitou_Hantei firing until favour falls
// below kTuitouFavour again.
void Tuitou_Exec(int8_t house) {
    if (!Daimyouk_Check(house, "Tuitou_Exec"))
        return;
    Tuitou_TaikouSeiryoku_Kessei(house);
    int16_t& favour = daimyouk_table[house].shogunate_favour;
    favour = static_cast<int16_t>(std::min<int>(favour + kTuitouFavour, kFavourMax));
}

// Hegemon entry 0 and coalition 0 are set before the candidates, ratio and members are worked out.
// If no house joins, entry 0 is emptied, coalition 0 is closed and its age is set to -1.
void Tuitou_TaikouSeiryoku_Kessei(int8_t house) {
    if (!Daimyouk_Check(house, "Tuitou_TaikouSeiryoku_Kessei"))
        return;
    uint8_t* haou = kousin_sinkou.haou_table;
    const uint8_t old = haou[0];
    const uint8_t target = static_cast<uint8_t>(house);
    haou[0] = target;
    sys.coalition[0] = 1;
    sys.coalition_age[0] = 0;
    uint8_t candidates[DAIMYOUK_LIST_MAX];
    TaikouSeiryoku_Kouho_List(target, candidates);
    const uint32_t ratio = TaikouSeiryoku_Hiritu_Calc(target, candidates);
    uint8_t members[DAIMYOUK_LIST_MAX];
    if (TaikouSeiryoku_Sanka_List(target, ratio, members, 0) == 0) {
        haou[0] = kNone8;
        sys.coalition[0] = 0;
        sys.coalition_age[0] = -1;
        return;
    }
    // Only when entry 0 had a holder are every house's entry-0 coalition records cleared before
    // the new coalition is formed.
    if (old != kNone8) {
        for (daimyouk& h : daimyouk_table) {
            h.taikou[0].hegemon = DAIMYOUK_NONE;
            h.taikou[0].member = 0;
        }
    }
    TaikouSeiryoku_Kessei_Exec(target, 0, members);
}

// ---- The castle a computer protector grants ----

int16_t Syougunke_KenjouSiro_Select(int8_t house) {
    // SYOUGUNKE_SIRO is given when Syougunke_Syutojou_Kenjou agrees and the house owns it.
    // Otherwise Syougunke_KenjouSiro_Kettei picks from the castles that
    // Daimyouk_TyokkatuSiroList_Make lists.
    if (!Daimyouk_Check(house, "Syougunke_KenjouSiro_Select"))
        return SIRO_NONE;
    if (Syougunke_Syutojou_Kenjou(house) && siro_table[SYOUGUNKE_SIRO].house == house)
        return SYOUGUNKE_SIRO;
    int16_t castles[SIRO_LIST_MAX];
    Daimyouk_TyokkatuSiroList_Make(house, castles, 1);
    return Syougunke_KenjouSiro_Kettei(castles);
}

int16_t Syougunke_KenjouSiro_Kettei(siro_view castles) {
    // The list ends at its first SIRO_NONE, so an empty list gives SIRO_NONE. The house is read
    // from the first castle.
    if (castles[0] == SIRO_NONE || !Siro_Check(castles[0], "Syougunke_KenjouSiro_Kettei"))
        return SIRO_NONE;
    const int8_t house = siro_table[castles[0]].house;
    uint8_t under[DAIMYOUK_LIST_MAX];
    const uint8_t n_under = Daimyouk_Jyuuzoku_List(under, house);
    // This computes any and all over castle c's valid neighbours, up to the first SIRO_NONE. With
    // no valid neighbour, any is false and all is true.
    const auto links = [](int16_t c, auto test) {
        bool any = false;
        bool all = true;
        for (const siro_rinsetu& r : siro_table[c].rinsetu) {
            if (r.neighbour == SIRO_NONE)
                break;
            if (!Siro_Id_Valid(r.neighbour))
                continue;
            const bool t = test(siro_table[r.neighbour]);
            any = any || t;
            all = all && t;
        }
        return std::pair{any, all};
    };
    const auto own = [house](const siro& s) { return s.house == house; };
    const auto passes = [&](int pass, int16_t c) {
        switch (pass) {
            // Pass 0 wants a castle with at least one neighbour entry, all of whose valid
            // neighbours are the house's own and not held as STANDING_TOZAMA.
            case 0: {
                const auto [any, all] = links(c, [house](const siro& s) {
                    return s.house == house && s.holder_code != STANDING_TOZAMA;
                });
                return siro_table[c].rinsetu[0].neighbour != SIRO_NONE && any && all;
            }
            // Pass 1 wants some neighbour of its own, pass 2 some neighbour owned by a house it
            // lists as under it, and pass 3 takes any castle.
            case 1:
                return links(c, own).first;
            case 2:
                return n_under > 0 && links(c, [&](const siro& s) {
                                          return std::find(under, under + n_under,
                                                           static_cast<uint8_t>(s.house)) != under + n_under;
                                      }).first;
            default:
                return true;
        }
    };
    // The first pass with any match decides, and within it the lowest kokudaka wins, with ties
    // keeping the earlier castle. For example, A at 5000 with only own neighbours beats B at 3000
    // bordering a rival, because pass 0 already takes A.
    for (int pass = 0; pass < 4; ++pass) {
        int16_t best = SIRO_NONE;
        for (int16_t c : castles) {
            if (c == SIRO_NONE)
                break;
            if (!Siro_Id_Valid(c) || !passes(pass, c))
                continue;
            if (best == SIRO_NONE || siro_table[c].kokudaka < siro_table[best].kokudaka)
                best = c;
        }
        if (best != SIRO_NONE)
            return best;
    }
    return SIRO_NONE;
}

uint8_t Daimyouk_Jyuuzoku_List(daimyouk_span list, int8_t house) {
    // Filling with kNone8 first leaves unused entries reading as none, even when the check fails.
    std::fill(list.begin(), list.end(), kNone8);
    if (!Daimyouk_Check(house, "Daimyouk_Jyuuzoku_List"))
        return 0;
    uint8_t n = 0;
    for (int x = 0; x < DAIMYOUK_MAX; ++x) {
        // The house's own cells decide, so a house counts when this house regards it as
        // KANKEI_JUUZOKU or KANKEI_SINJUU.
        const int8_t kind = Cell(house, static_cast<int8_t>(x)).kind;
        if (kind == KANKEI_JUUZOKU || kind == KANKEI_SINJUU)
            list[n++] = static_cast<uint8_t>(x);
    }
    return n;
}

// ---- The sub-steps ----

namespace {

// The entries of a protector's question to the player: the envoy's question, then the castle gift.
constexpr int16_t kEntryTou = 0;
constexpr int16_t kEntryKenjou = 1;

// The castle-gift choice: the province, the castle, then the confirmation (UI step 7). The right
// button at the first choice takes the player back to the envoy's question (UI step 6).
uint8_t Kenjou_Answered(int /*index*/) {
    int8_t& ui = sys_joutai.meirei_bangou;
    // Setting index back to the envoy entry makes Tou_Show rebuild the yes/no question on the next
    // frame.
    if (ui == MES_STEP_YESNO) {
        seiji_joutai.index = kEntryTou;
        return MES_KOTAE_NASI;
    }
    // At the confirmation, yes accepts the castle. No returns to the castle list (siji_step 1),
    // not to the province choice.
    if (ui == MES_STEP_YESNO + 1) {
        Mes_Youkyuu_Disp(YOUKYUU_KISIN, BUSHO_NONE, 0);
        if (!Mes_YesNoButton_Draw())
            return MES_KOTAE_NASI;
        if (mes_joutai.answer == MES_KOTAE_HAI)
            return MES_KOTAE_HAI;
        mes_joutai.answer = MES_KOTAE_NASI;
        kakunin_flag = 0;
        siji_sagyou.siji_step = 1;
        mes_pointed_item = -1;
        mes_chosen_item = -1;
        ui = MES_STEP_SENTAKU;
        return MES_KOTAE_NASI;
    }
    // Step 0 picks a province, after which Syougunke_Siro_List(1) fills the castle list for step
    // 1. A row outside 0..SIRO_MAX-1 leaves the castle as none.
    const int8_t step = siji_sagyou.siji_step;
    const bool chosen = Mes_Sentaku_Frame(step == 0 ? MES_SENTAKU_KUNI : MES_SENTAKU_SIRO, 0);
    Mes_KenjouKansyoku_Disp(step, KENJOU_SIRO);
    if (!chosen)
        return MES_KOTAE_NASI;
    if (step == 0) {
        Syougunke_Siro_List(1);
        siji_sagyou.siji_step = 1;
    } else {
        const int16_t row = mes_chosen_item;
        syougunke_joutai.castle = row >= 0 && row < SIRO_MAX ? siji_sagyou.castle_list[row] : SIRO_NONE;
        Mes_Window_Reset();
        ui = MES_STEP_YESNO + 1;
    }
    // Clearing the pointed and chosen items keeps one pick from carrying into the next choice.
    mes_pointed_item = -1;
    mes_chosen_item = -1;
    return MES_KOTAE_NASI;
}

// The envoy entry turns on message formatting and a single highlight and starts the choice at its
// first step. The gift entry sets the event number, which Tou_Apply and a finished Tou_Show clear.
uint8_t Tou_Entry(int index) {
    if (seiji_joutai.list[index] == kEntryTou) {
        mes_format_flag = 1;
        map_gamen.highlight_count = 1;
        siji_sagyou.siji_step = 0;
    } else {
        seiji_event_bangou = SEIJI_EVENT_SYOUGUNKE;
    }
    return KOUSIN_ENTRY_TOU;
}

// The envoy entry shows the player's answer as its kind, and the gift entry shows the castle kept
// in syougunke_joutai.
uint8_t Tou_Message(int index, uint8_t answer, uint8_t first) {
    if (seiji_joutai.list[index] == kEntryTou)
        return Seiji_Mes_Disp(SEIJI_MES_SYOUGUNKE, answer, first, 0, 0, nullptr);
    return Seiji_Mes_Disp(SEIJI_MES_SYOUGUNKE, SEIJI_SYOUGUNKE_KISIN, first, syougunke_joutai.castle, 0,
                          nullptr);
}

void Tou_Apply(int index, uint8_t answer) {
    kousin_jiken_rec& j = seiji_joutai;
    if (j.list[index] == kEntryTou) {
        // A refusal sets the count to index + 1, which drops the gift entry queued right after the
        // envoy's.
        if (answer != MES_KOTAE_HAI) {
            j.count = static_cast<int16_t>(index + 1);
            return;
        }
        // On acceptance, Syougunke_Siro_List(0) prepares the province list for the gift choice.
        Mes_PlayerInput_Begin();
        siji_sagyou.siji_step = 0;
        Syougunke_Siro_List(0);
        return;
    }
    // The iten flag set by Tou_Show chooses the effect: 1 is a move (sub-step 4), anything else a
    // first protector.
    if (syougunke_joutai.iten == 1)
        SyougunIten_Exec(syougunke_joutai.house, syougunke_joutai.castle);
    else
        SyougunYougo_Exec(syougunke_joutai.house, syougunke_joutai.castle);
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    siji_sentaku.dialog_open = 0;
    seiji_event_bangou = 0;
}

// The show of sub-steps 3 and 4: the player is asked; computer houses were settled in the set-up.
uint8_t Tou_Show(int8_t picture, uint8_t iten) {
    kousin_jiken_rec& j = seiji_joutai;
    // The flag is stored each frame so Tou_Apply runs the effect of the sub-step being shown.
    syougunke_joutai.iten = iten;
    kousin_show s;
    s.jingle = kJingleTou;
    s.entry = Tou_Entry;
    s.message = Tou_Message;
    s.apply = Tou_Apply;
    // The envoy entry gets the picture, a yes/no prompt, the player's main-castle province and the
    // question. The gift entry gets a selection prompt driven by Kenjou_Answered.
    if (j.index == kEntryTou) {
        s.picture = picture;
        s.prompt = KOUSIN_PROMPT_YESNO;
        s.province = [](int) -> int { return Daimyouk_HonjouKuni_Get(sys_joutai.player_house); };
        s.question = [](int) { Mes_Youkyuu_Disp(YOUKYUU_SYOUGUNKE, BUSHO_NONE, 0); };
    } else {
        s.prompt = KOUSIN_PROMPT_SENTAKU;
        s.answered = Kenjou_Answered;
    }
    const uint8_t done = Kousin_Jiken_Show(j, s);
    if (done == 1)
        seiji_event_bangou = 0;
    return done;
}

// A protector chosen: a computer house grants its castle at once, the player is asked.
void Hogosya_Kettei(uint8_t house, void (*exec)(int8_t, int16_t)) {
    kousin_jiken_rec& j = seiji_joutai;
    // DAIMYOUK_JISYA is never made protector.
    if (!Daimyouk_Id_Valid(house) || house == DAIMYOUK_JISYA)
        return;
    const int8_t h = static_cast<int8_t>(house);
    // A computer protector grants its castle at once with nothing shown.
    if (!Player_House(h)) {
        exec(h, Syougunke_KenjouSiro_Select(h));
        return;
    }
    // For the player, the house is kept with no castle yet, and the envoy entry is queued before
    // the gift entry.
    syougunke_joutai = {h, SIRO_NONE};
    Kousin_Jiken_Tuika(j, kEntryTou);
    Kousin_Jiken_Tuika(j, kEntryKenjou);
}

}  // namespace

uint8_t Seiji_SyougunYougo_Step() {
    // Deciding happens only when Kousin_Jiken_Junbi returns true, while the show below runs every
    // frame. The index is reset so the show starts at the envoy's question.
    if (Kousin_Jiken_Junbi()) {
        seiji_joutai.count = 0;
        seiji_joutai.index = kEntryTou;
        if (Syougunke_Siro_Check() && SyougunYougo_Hantei())
            Hogosya_Kettei(SyougunYougo_Daimyouk_Select(), SyougunYougo_Exec);
    }
    return Tou_Show(kPictureYougo, 0);
}

uint8_t Seiji_SyougunIten_Step() {
    if (Kousin_Jiken_Junbi()) {
        seiji_joutai.count = 0;
        seiji_joutai.index = kEntryTou;
        // A move goes ahead only when Kakuritu_Hantei(95) does not return 1.
        if (SyougunIten_Hantei() && Kakuritu_Hantei(95) != 1)
            Hogosya_Kettei(SyougunIten_Daimyouk_Select(), SyougunIten_Exec);
    }
    return Tou_Show(kPictureIten, 1);
}

uint8_t Seiji_SyougunKyohi_Step() {
    kousin_jiken_rec& j = seiji_joutai;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // The queued entry is the house id itself, which the province and apply callbacks read
        // back. A computer protector is left at once with nothing shown.
        const uint8_t p = SyougunKyohi_Hantei();
        if (p != kNone8 && Kakuritu_Hantei(95) != 1) {
            if (Player_House(static_cast<int8_t>(p)))
                Kousin_Jiken_Tuika(j, p);
            else
                SyougunKyohi_Exec(static_cast<int8_t>(p));
        }
    }
    // There is no prompt, so the player only watches; the leaving is applied when the entry is
    // shown.
    kousin_show s;
    s.jingle = kJingleKyohi;
    s.picture = kPictureKyohi;
    s.province = [](int index) -> int {
        return Daimyouk_HonjouKuni_Get(static_cast<int8_t>(seiji_joutai.list[index]));
    };
    s.message = [](int, uint8_t, uint8_t first) {
        return Seiji_Mes_Disp(SEIJI_MES_KYOHI, 0, first, 0, 0, nullptr);
    };
    s.apply = [](int index, uint8_t) { SyougunKyohi_Exec(static_cast<int8_t>(seiji_joutai.list[index])); };
    return Kousin_Jiken_Show(j, s);
}

uint8_t Seiji_Tuitou_Step() {
    kousin_jiken_rec& j = seiji_joutai;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // The order takes effect at once for any house. Only a computer target is queued to be
        // shown, so the player's own case shows nothing.
        const uint8_t t = Tuitou_Hantei();
        if (t != kNone8 && Kakuritu_Hantei(95) != 1) {
            Tuitou_Exec(static_cast<int8_t>(t));
            if (!Player_House(static_cast<int8_t>(t)))
                Kousin_Jiken_Tuika(j, t);
        }
    }
    kousin_show s;
    s.picture = kPictureTuitou;
    // The target house's provinces are listed and highlighted.
    s.highlight = [](int index) {
        Map_KuniList_Make(0, seiji_joutai.list[index], 1);
        Map_KuniHighlight_Draw();
    };
    s.message = [](int index, uint8_t, uint8_t first) {
        // The row passed to the message is the outlawed house.
        return Seiji_Mes_Disp(SEIJI_MES_TUITOU, 0, first, seiji_joutai.list[index], 0, nullptr);
    };
    return Kousin_Jiken_Show(j, s);
}
