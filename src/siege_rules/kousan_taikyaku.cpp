/*
 * Settles each general of an opened castle by his retreat class and the player's mark.
 * Busyo_KousanTaikyaku_Exec looks up the class's row in kKousanGyou. Mark KOUSAN_MARK_TOUYOU runs
 * the row's surrender block, which moves him, and per its flags his attached generals, group or
 * whole house, to the winner. KOUSAN_MARK_HANASU makes him retreat. Any other mark lets
 * Kisoku_Hantei decide by rule and draw. Koujousen_Taikyaku_Run and Koujousen_Taikyaku_Ryougun
 * sweep the participants list and clear its marks afterwards.
 */
#include "siege_rules/kousan_taikyaku.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/map_gamen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/syoyuu_seiri.h"
#include "kassen_rules/daimyouk_metubou.h"
#include "kassen_rules/taikyaku_kiso.h"
#include "platform/random.h"
#include "siege_rules/koujousen_taikyaku.h"
#include "siege_rules/taikyaku_bunrui.h"
#include "siege_rules/taikyaku_siro.h"
#include "update_rules/bushog_kankei.h"

namespace {

constexpr uint8_t kTotugekiTyuu = 2;      // map_gamen.totugeki_mode while the final charge is on
constexpr int32_t kYorikiHouroku = 1000;  // stipend of an attached general taken in
constexpr uint8_t kKousanTyuusei = 200;   // a group taken in: loyalty and its ceiling
constexpr uint8_t kKousanTyuuseiJougen = 100;

// Whether a general who could retreat does.
enum class nigeru : uint8_t {
    Always,
    Lt,         // r < N
    LtOrBound,  // r < N, or his fixed class is set and he is not of the temple sect
    // r < N and he is bound to stay; r is 0 to 9, so N 9 is 9 chances in 10.
    LtAndBound,
};

// The surrender routine a class uses, from the whole house down to one general alone.
enum class kousan_block : uint8_t { House, Heir, Group, Follower, Single };

enum kousan_flag : uint8_t {
    KF_RELEASE = 1 << 0,    // heir: his attached generals released
    KF_MEMBER = 1 << 1,     // leaving his group he is taken off its member list
    KF_LOYALTY = 1 << 2,    // group: loyalty 200, ceiling 100
    KF_NO_FOLLOW = 1 << 3,  // group: his attached generals neither follow nor are released
    KF_ALL_AWAY = 1 << 4,   // group: every other member leaves, whatever his house
    KF_GOUZOKU = 1 << 5,    // leaving the group needs only a winning house
};

struct kousan_gyou {
    nigeru rule;
    uint8_t n;  // the N of the rule
    // T 5 gives him up 5 times in 10 unless he is bound.
    uint8_t t;  // gives himself up when he cannot retreat and r < T
    // The stipend he gets when taken in.
    int32_t stipend;
    kousan_block block;
    uint8_t flags;
};

using B = kousan_block;
using N = nigeru;

// Rows 1 to 21 by retreat class.
constexpr kousan_gyou kKousanGyou[TAIKYAKU_GOUZOKU_SONOTA + 1] = {
    {},
    {N::Always, 0, 3, 20000, B::House, 0},
    {N::Always, 0, 4, 10000, B::Heir, KF_RELEASE},
    {N::Always, 0, 4, 5000, B::Heir, 0},
    {N::Always, 0, 4, 5000, B::Group, KF_LOYALTY},
    {N::Always, 0, 5, 3000, B::Follower, KF_MEMBER},
    {N::LtAndBound, 9, 5, 3000, B::Follower, 0},
    {N::Always, 0, 5, 2000, B::Single, KF_MEMBER},
    {N::Lt, 9, 6, 1000, B::Single, 0},
    {N::Always, 0, 4, 5000, B::Group, KF_LOYALTY},
    {N::Always, 0, 5, 3000, B::Follower, KF_MEMBER},
    {N::LtOrBound, 9, 5, 3000, B::Follower, 0},
    {N::Always, 0, 5, 2000, B::Single, KF_MEMBER},
    {N::LtOrBound, 9, 6, 1000, B::Single, 0},
    {N::LtOrBound, 8, 5, 2000, B::Group, KF_NO_FOLLOW},
    {N::LtOrBound, 8, 5, 2000, B::Single, 0},
    {N::LtOrBound, 8, 5, 1000, B::Single, 0},
    {N::Always, 0, 4, 5000, B::Group, KF_LOYALTY | KF_ALL_AWAY},
    {N::Always, 0, 5, 3000, B::Follower, KF_MEMBER | KF_GOUZOKU},
    {N::LtOrBound, 9, 5, 3000, B::Follower, 0},
    {N::Always, 0, 5, 2000, B::Single, KF_MEMBER | KF_GOUZOKU},
    {N::LtOrBound, 9, 6, 1000, B::Single, KF_GOUZOKU},
};

// One general's case, shared by every helper; bunrui is his retreat class and indexes kKousanGyou.
struct kousan_ba {
    uint8_t s;
    int8_t house;
    int16_t general;
    int16_t castle;
    int8_t win_house;
    int16_t win_group;
    uint8_t bunrui;
};

// Subtraction that stops at 0: 2 minus 3 gives 0.
uint8_t Floor_Sub(uint8_t v, uint8_t d) {
    return v > d ? static_cast<uint8_t>(v - d) : uint8_t{0};
}

// He is bound to stay when he has a fixed class or serves the temple sect.
bool Kousan_Kinsi(const busho& b) {
    return b.fixed_class != -1 || b.house == DAIMYOUK_JISYA;
}

// Carries out the retreat (last argument 0) and reports 1, meaning settled.
int Taikyaku(const kousan_ba& ba) {
    Busyo_TaikyakuBunrui_Exec(ba.s, ba.house, ba.general, ba.castle, ba.bunrui, 0);
    return 1;
}

// The common part of every surrender block.
void Kyoutuu(const kousan_ba& ba, int32_t stipend, int16_t d, bool house_block) {
    busho& b = busho_table[ba.general];
    // The head of a house giving up skips removal from the attached list of the general he serves;
    // everyone else is removed.
    if (!house_block)
        Busyo_Yoriki_Sakujo(b.attached_to, ba.general);
    b.house = ba.win_house;
    b.mibun = MIBUN_SAMURAI;
    b.army_leader = 0;
    // Members of tozama and gouzoku groups keep their residence; every other class loses it.
    if (ba.bunrui != TAIKYAKU_TOZAMA_MEMBER && ba.bunrui != TAIKYAKU_GOUZOKU_MEMBER)
        b.residence = SIRO_NONE;
    b.serving_castle = d;
    Busyo_Tyuuryuu_Clear(ba.general);
    b.stipend = stipend;
    if (b.absent == 1)
        b.absent = 0;
}

// His attached generals join the winner with him; with `group` they also take the winning group
// when the winner has no house.
void Yoriki_Kousan(const kousan_ba& ba, int16_t d, bool group) {
    // Invalid ids are skipped. Each valid attached general gets the winner's house, the
    // destination castle and the fixed 1000 stipend.
    for (const int16_t j : busho_table[ba.general].attached) {
        if (!Busho_Set_Check(j, "Busyo_KousanTaikyaku_Exec"))
            continue;
        busho& y = busho_table[j];
        y.house = ba.win_house;
        y.residence = SIRO_NONE;
        y.serving_castle = d;
        Busyo_Tyuuryuu_Clear(j);
        y.stipend = kYorikiHouroku;
        y.army_leader = 0;
        if (group && ba.win_house == DAIMYOUK_NONE)
            y.group = ba.win_group;
    }
}

// He leaves his group when he goes over to another house.
void Group_Ridatu(const kousan_ba& ba, const kousan_gyou& row, bool follower) {
    // With KF_GOUZOKU any winning house is enough. Otherwise both houses must be real and differ,
    // so a general taken back by his own house, or by a houseless winner, keeps his group.
    const bool leave = (row.flags & KF_GOUZOKU) ? ba.win_house != DAIMYOUK_NONE
                                                : ba.win_house != DAIMYOUK_NONE &&
                                                      ba.house != DAIMYOUK_NONE && ba.win_house != ba.house;
    if (!leave)
        return;
    busho& b = busho_table[ba.general];
    if (row.flags & KF_MEMBER)
        Bushog_Member_Remove(b.group, ba.general);
    b.group = BUSHOG_NONE;
    // As a follower, his attached generals leave the group with him.
    if (follower) {
        for (const int16_t j : b.attached) {
            if (Busho_Set_Check(j, "Busyo_KousanTaikyaku_Exec"))
                busho_table[j].group = BUSHOG_NONE;
        }
    }
}

// Makes him an absent ronin with no house, group, residence or serving castle, waiting the given
// count.
void Rounin_Saru(busho& b, uint8_t wait) {
    b.mibun = MIBUN_RONIN;
    b.residence = SIRO_NONE;
    b.serving_castle = SIRO_NONE;
    Busyo_Tyuuryuu_Clear(b.id);
    b.absent = 1;
    b.house = DAIMYOUK_NONE;
    b.group = BUSHOG_NONE;
    b.wait_count = wait;
}

// 1 to 6.
uint8_t Wait_Draw() {
    return static_cast<uint8_t>(1 + plat::rand_next() % 6);
}

void Group_Kousan(const kousan_ba& ba, const kousan_gyou& row, int16_t d) {
    const int16_t group = busho_table[ba.general].group;
    if (Bushog_Set_Check(group, "Busyo_KousanTaikyaku_Exec")) {
        bushog& g = bushog_table[group];
        // The group moves inside the winning house with no main castle; it is houseless when the
        // winner has no house.
        g.state = BUSHOG_INSIDE;
        g.main_castle = SIRO_NONE;
        g.house = ba.win_house;
        if (row.flags & KF_LOYALTY) {
            g.loyalty = kKousanTyuusei;
            g.loyalty_ceiling = kKousanTyuuseiJougen;
        }
    }
    const bool follow = !(row.flags & KF_NO_FOLLOW);
    // His attached generals go over before Kyoutuu moves him and are released only afterwards.
    // KF_NO_FOLLOW skips both.
    if (follow)
        Yoriki_Kousan(ba, d, false);
    Kyoutuu(ba, row.stipend, d, false);
    if (follow)
        Busyo_YorikiAll_Release(ba.general);
    // An invalid group has no other members to sort out.
    if (group == BUSHOG_NONE || !Bushog_Id_Valid(group))
        return;
    for (busho& b : busho_table) {
        if (b.id == ba.general || b.group != group)
            continue;
        // Other members leave as ronin with a 1 to 6 wait when KF_ALL_AWAY is set or their house
        // is not the winner's. Members already in the winning house stay.
        if ((row.flags & KF_ALL_AWAY) || b.house != ba.win_house) {
            b.mibun = MIBUN_RONIN;
            b.absent = 1;
            b.wait_count = Wait_Draw();
            Busyo_Tyuuryuu_Clear(b.id);
            b.house = DAIMYOUK_NONE;
            b.residence = SIRO_NONE;
            b.serving_castle = SIRO_NONE;
            b.group = BUSHOG_NONE;
        }
    }
    if (busho_table[ba.general].group != BUSHOG_NONE)
        Bushog_Kankei_Set(ba.win_house, group);
}

void Heir_Kousan(const kousan_ba& ba, const kousan_gyou& row, int16_t d) {
    // He leaves his house's heir list, and a valid house loses one standing, stopping at 0.
    Daimyouk_Yotugi_Remove(ba.house, ba.general);
    if (Daimyouk_Set_Check(ba.house, "Busyo_KousanTaikyaku_Exec"))
        daimyouk_table[ba.house].standing = Floor_Sub(daimyouk_table[ba.house].standing, 1);
    Yoriki_Kousan(ba, d, true);
    Kyoutuu(ba, row.stipend, d, false);
    busho& b = busho_table[ba.general];
    // A houseless winner takes him into its group.
    if (ba.win_house == DAIMYOUK_NONE)
        b.group = ba.win_group;
    b.allegiance_house = DAIMYOUK_NONE;
    if (row.flags & KF_RELEASE)
        Busyo_YorikiAll_Release(ba.general);
}

// The head gives himself up with his house: the house keeps only the lost castle, has no head,
// no relations but sworn enmity, and its groups go their own way.
void House_Kousan(const kousan_ba& ba, const kousan_gyou& row, int16_t d) {
    const int8_t house = ba.house;
    // The house-level changes run only for a valid house; the head himself moves over in any case.
    if (Daimyouk_Check(house, "Busyo_KousanTaikyaku_Exec")) {
        Daimyouk_Siro_Release(house, ba.castle);
        daimyouk& dk = daimyouk_table[house];
        dk.head = BUSHO_NONE;
        Daimyouk_Yotugi_Remove(house, ba.general);
        dk.standing = Floor_Sub(dk.standing, 3);
        for (int k = 0; k < DAIMYOUK_MAX; ++k) {
            const int8_t kind = dk.kankei[k].kind;
            // Sworn enmity and the self entry survive; every other relation is cleared in both
            // directions.
            if (kind != KANKEI_SYUKUTEKI && kind != KANKEI_JIBUN) {
                dk.kankei[k].kind = KANKEI_NASI;
                daimyouk_table[k].kankei[house].kind = KANKEI_NASI;
            }
        }
        for (bushog& g : bushog_table) {
            if (g.house != house)
                continue;
            // Lord and tozama groups become houseless gouzoku without relations, and their members
            // lose the house. Inside groups become unused and their members go ronin. Other states
            // are untouched.
            if (g.state == BUSHOG_LORD || g.state == BUSHOG_TOZAMA) {
                if (g.state == BUSHOG_LORD) {
                    // In a lord group, the attached generals of members who are neither samurai
                    // nor ronin are pulled into the group, houseless.
                    for (const busho& m : busho_table) {
                        if (m.group != g.id || m.mibun == MIBUN_SAMURAI || m.mibun == MIBUN_RONIN)
                            continue;
                        for (const int16_t j : m.attached) {
                            if (!Busho_Set_Check(j, "Busyo_KousanTaikyaku_Exec"))
                                continue;
                            busho_table[j].house = DAIMYOUK_NONE;
                            busho_table[j].residence = SIRO_NONE;
                            busho_table[j].group = g.id;
                        }
                    }
                }
                g.state = BUSHOG_GOUZOKU;
                g.house = DAIMYOUK_NONE;
                Bushog_Kankei_Clear(g.id);
                for (busho& m : busho_table) {
                    if (m.group == g.id)
                        m.house = DAIMYOUK_NONE;
                }
            } else if (g.state == BUSHOG_INSIDE) {
                g.state = BUSHOG_UNUSED;
                g.house = DAIMYOUK_NONE;
                g.wait_count2 = Wait_Draw();
                Bushog_Kankei_Clear(g.id);
                for (busho& m : busho_table) {
                    if (m.group == g.id)
                        Rounin_Saru(m, g.leader == m.id ? g.wait_count2 : Wait_Draw());
                }
            }
        }
    }
    Yoriki_Kousan(ba, d, true);
    Kyoutuu(ba, row.stipend, d, true);
    busho& b = busho_table[ba.general];
    if (ba.win_house == DAIMYOUK_NONE)
        b.group = ba.win_group;
    b.allegiance_house = DAIMYOUK_NONE;
    Busyo_YorikiAll_Release(ba.general);
    // Everyone still recorded in the lost house becomes houseless.
    if (house != DAIMYOUK_NONE) {
        for (busho& x : busho_table) {
            if (x.house == house)
                x.house = DAIMYOUK_NONE;
        }
    }
}

void Kousan_Block(const kousan_ba& ba, const kousan_gyou& row) {
    // The destination is computed once for all helpers; an invalid winner gives SIRO_NONE.
    const int16_t d = Kousan_Ikisaki_Get(ba.win_house, ba.win_group);
    switch (row.block) {
        case B::House:
            House_Kousan(ba, row, d);
            return;
        case B::Heir:
            Heir_Kousan(ba, row, d);
            return;
        case B::Group:
            Group_Kousan(ba, row, d);
            return;
        case B::Follower:
            // The follower moves first, then his attached generals follow. He then leaves his
            // group, and last they are released from him.
            Kyoutuu(ba, row.stipend, d, false);
            Yoriki_Kousan(ba, d, false);
            Group_Ridatu(ba, row, true);
            Busyo_YorikiAll_Release(ba.general);
            return;
        case B::Single:
            Kyoutuu(ba, row.stipend, d, false);
            Group_Ridatu(ba, row, false);
            return;
    }
}

// Mark 0: the rules decide whether he retreats (1) or gives himself up (0).
int Kisoku_Hantei(const kousan_ba& ba, const kousan_gyou& row) {
    const busho& b = busho_table[ba.general];
    const uint8_t k = ba.bunrui;
    // Group classes are the lord-to-inside range and the gouzoku range. Only these retreat at once
    // when their group is unused or has become a house.
    const bool group_class = (k >= TAIKYAKU_LORD_LEADER && k <= TAIKYAKU_INSIDE_SONOTA) ||
                             (k >= TAIKYAKU_GOUZOKU_LEADER && k <= TAIKYAKU_GOUZOKU_SONOTA);
    bool group_gone = false;
    if (group_class && Bushog_Set_Check(b.group, "Busyo_KousanTaikyaku_Exec"))
        group_gone =
            bushog_table[b.group].state == BUSHOG_UNUSED || bushog_table[b.group].state == BUSHOG_HOUSE;
    // Absent, group gone, stationed at another castle, or a castle lord with a former castle: he
    // retreats without a draw.
    if (b.absent == 1 || group_gone)
        return Taikyaku(ba);
    if (b.stationed == 1 && b.stationed_castle != ba.castle)
        return Taikyaku(ba);
    if ((k == TAIKYAKU_LORD_JOUSYU || k == TAIKYAKU_TOZAMA_JOUSYU || k == TAIKYAKU_GOUZOKU_JOUSYU) &&
        TaikyakuSiro_ZenJousyu_Get(ba.general, ba.castle) != SIRO_NONE)
        return Taikyaku(ba);
    // With last argument 1, a result of 1 means he can retreat, and the row's rule decides.
    // LtOrBound always retreats when he is bound. LtAndBound never retreats when he is not bound.
    if (Busyo_TaikyakuBunrui_Exec(ba.s, ba.house, ba.general, ba.castle, k, 1) == 1) {
        bool go = true;
        if (row.rule != N::Always) {
            const bool lt = plat::rand_next() % 10 < row.n;
            const bool bound = Kousan_Kinsi(b);
            go = row.rule == N::Lt ? lt : row.rule == N::LtOrBound ? lt || bound : lt && bound;
        }
        return go ? Taikyaku(ba) : 0;
    }
    // He cannot retreat here. The draw is made even during the final charge, when he always
    // retreats.
    const int r = plat::rand_next() % 10;
    if (map_gamen.totugeki_mode == kTotugekiTyuu)
        return Taikyaku(ba);
    // Below T and not bound, he gives himself up; 0 leaves him unchanged for the caller.
    if (r < row.t && !Kousan_Kinsi(b))
        return 0;
    return Taikyaku(ba);
}

int Sankasya_Kazu() {
    // The count is clamped to 0..kSankasyaMax so loops stay within the participants arrays and
    // elsewhere.
    return std::clamp<int>(kassen_sankasya.sankasya_kazu, 0, kSankasyaMax);
}

void Marks_Clear() {
    // Only the counted participants' marks are cleared.
    std::fill_n(siji_sagyou.gyou_sentaku, Sankasya_Kazu(), uint8_t{0});
}

int8_t Win_House() {
    return static_cast<int8_t>(kassen.kougeki_ke);
}

}  // namespace

int16_t Kousan_Ikisaki_Get(int8_t win_house, int16_t win_group) {
    // A winning house sends men to its main castle, and a houseless winner to its group's main
    // castle. An invalid id gives SIRO_NONE.
    if (win_house != DAIMYOUK_NONE)
        return Daimyouk_Check(win_house, "Kousan_Ikisaki_Get") ? daimyouk_table[win_house].main_castle
                                                               : SIRO_NONE;
    return Bushog_Set_Check(win_group, "Kousan_Ikisaki_Get") ? bushog_table[win_group].main_castle
                                                             : SIRO_NONE;
}

int Busyo_KousanTaikyaku_Exec(uint8_t s, int8_t house, int16_t general, int16_t castle, int8_t win_house,
                              int16_t win_group, uint8_t mark, uint8_t bunrui) {
    // An invalid general counts as settled (1).
    if (!Busho_Check(general, "Busyo_KousanTaikyaku_Exec"))
        return 1;
    const kousan_ba ba{s, house, general, castle, win_house, win_group, bunrui};
    busho& b = busho_table[general];
    switch (bunrui) {
        // Attached generals are left as they are. Temple-sect generals retreat unless bound, and a
        // bound one becomes an absent ronin with no wait count set. The KAKU class always
        // retreats.
        case TAIKYAKU_YORIKI:
            return 1;
        case TAIKYAKU_JISYA:
            if (!Kousan_Kinsi(b))
                return Taikyaku(ba);
            b.residence = SIRO_NONE;
            b.serving_castle = SIRO_NONE;
            Busyo_Tyuuryuu_Clear(general);
            b.mibun = MIBUN_RONIN;
            b.absent = 1;
            b.house = DAIMYOUK_NONE;
            b.group = BUSHOG_NONE;
            return 1;
        case TAIKYAKU_KAKU:
            return Taikyaku(ba);
        default:
            break;
    }
    // A class outside the table's rows becomes a ronin.
    if (bunrui < TAIKYAKU_TOUSYU || bunrui > TAIKYAKU_GOUZOKU_SONOTA) {
        Busyo_Rounin_Set(s, general);
        return 1;
    }
    const kousan_gyou& row = kKousanGyou[bunrui];
    if (mark == KOUSAN_MARK_TOUYOU) {
        Kousan_Block(ba, row);
        return 1;
    }
    if (mark == KOUSAN_MARK_HANASU)
        return Taikyaku(ba);
    return Kisoku_Hantei(ba, row);
}

int Koujousen_Taikyaku_Run(uint8_t s) {
    const int n = Sankasya_Kazu();
    const int16_t castle = kassen.kassen_siro;
    const int8_t house = static_cast<int8_t>(kassen.bougyo_ke);
    // Each participant's base is read before any case moves him, so results record where he stood
    // at the start.
    bool elsewhere[kSankasyaMax] = {};
    for (int i = 0; i < n; ++i) {
        const int16_t g = kassen_sankasya.sankasya_busyo[i];
        elsewhere[i] = Busho_Id_Valid(g) && Busyo_Kyoten_Get(g) != castle;
    }
    // The list of those the rules hand over starts empty; entries beyond its size are dropped.
    siji_sagyou.busyo_kazu = 0;
    std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), BUSHO_NONE);
    siji_kouho.general_count = 0;
    // The first sweep skips sankasya_butai 0 and the second skips 1, so flags 0 and 1 are each
    // visited once.
    for (const uint8_t skip : {uint8_t{0}, uint8_t{1}}) {
        for (int i = 0; i < n; ++i) {
            const int16_t g = kassen_sankasya.sankasya_busyo[i];
            if (kassen_sankasya.sankasya_butai[i] == skip || g == BUSHO_NONE || g == kKassenSyubihei ||
                !Busho_Check(g, "Koujousen_Taikyaku_Run"))
                continue;
            const busho& b = busho_table[g];
            // The dead are recorded as results without being settled.
            if (b.dead == 1) {
                Taikyaku_Kekka_Add(g, elsewhere[i]);
                continue;
            }
            const int r =
                Busyo_KousanTaikyaku_Exec(s, house, g, castle, Win_House(), kassen.kougeki_group,
                                          siji_sagyou.gyou_sentaku[i], kassen_sankasya.sankasya_bunrui[i]);
            // A 0 keeps him out of the results and puts him on busyo_list instead.
            if (r == 0) {
                if (siji_sagyou.busyo_kazu < static_cast<int16_t>(std::size(siji_sagyou.busyo_list)))
                    siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = g;
                continue;
            }
            Taikyaku_Kekka_Add(g, elsewhere[i]);
        }
    }
    Marks_Clear();
    return 0;
}

void Koujousen_Taikyaku_Ryougun(uint8_t s) {
    const int n = Sankasya_Kazu();
    const int16_t castle = kassen.kassen_siro;
    const int8_t house = static_cast<int8_t>(kassen.bougyo_ke);
    // Those taken in first (fighters, then the others), then those let go; mark 0 in both halves.
    constexpr struct {
        uint8_t butai_skip;
        uint8_t mark_skip;
    } kSweeps[] = {
        {0, KOUSAN_MARK_HANASU}, {1, KOUSAN_MARK_HANASU}, {0, KOUSAN_MARK_TOUYOU}, {1, KOUSAN_MARK_TOUYOU}};
    for (const auto& sweep : kSweeps) {
        for (int i = 0; i < n; ++i) {
            const int16_t g = kassen_sankasya.sankasya_busyo[i];
            const uint8_t mark = siji_sagyou.gyou_sentaku[i];
            if (kassen_sankasya.sankasya_butai[i] == sweep.butai_skip || mark == sweep.mark_skip ||
                g == BUSHO_NONE || g == kKassenSyubihei || !Busho_Check(g, "Koujousen_Taikyaku_Ryougun") ||
                busho_table[g].dead == 1)
                continue;
            Busyo_KousanTaikyaku_Exec(s, house, g, castle, Win_House(), kassen.kougeki_group, mark,
                                      kassen_sankasya.sankasya_bunrui[i]);
        }
    }
    Marks_Clear();
    // With every general settled, castle ownership is sorted again.
    Siro_Syoyuu_Seiri();
}
