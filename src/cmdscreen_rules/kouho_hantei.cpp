/*
 * Condition checks behind the candidate lists of the command screen's military orders: whether a
 * province or castle offers a target for castle plots, stationing, persuasion or secret deals,
 * plus tests on a castle's stores, its garrison and generals. Most tests walk the candidate lists
 * given by the Kouho_ helpers (road neighbours, sea castles, generals, own castles) or a
 * province's castle range through Kuni_Siro_Any, and answer 1 or 0. The stationing tests share
 * siji_sagyou.value_word as the chosen station castle: With_Station sets it around one test and
 * restores it, and the Moto checks read it. Invalid ids go to the named check routines with the
 * caller's name and give the fail value.
 */
#include "cmdscreen_rules/kouho_hantei.h"

#include <algorithm>
#include <array>

#include "cmdscreen_rules/kouho_jouken.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_taisyou.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro_mark.h"
#include "data/query_list.h"
#include "data/siro_route.h"
#include "data/siro_route_walks.h"

namespace {

// The byte +86 of an ordinary general.
constexpr int8_t kFutuuBusyo = -1;
// The relation row of a castle mark that counts as nobody's castle of the player.
constexpr int8_t kMujinMark = 4;

// An invalid province or an empty castle range gives 0; the scan stops at the first castle that
// passes the test.
template <typename Test>
int Kuni_Siro_Any(int8_t p, const char* where, Test test) {
    if (!Kuni_Check(p, where))
        return 0;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(p, &first, &end);
    for (int16_t c = first; c < end; ++c) {
        if (test(c))
            return 1;
    }
    return 0;
}

bool Listed(std::span<const int16_t> list, int16_t c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

// A castle of a castle plot's reach in p that plot n may aim at.
int BouryakuSiro_Check(std::span<const int16_t> reach, int8_t p, int n) {
    // Only the three castle plots have a castle target; any other plot number gives 0.
    if (n != GUNBI_SIRO_HAKAI && n != GUNBI_HYOUROU_GENSYOU && n != GUNBI_SIRO_KONRAN)
        return 0;
    // A castle counts when it lies in p, is not yet plotted, is allowed for plot n and lies in
    // plot range. Destruction also needs level 2 or more and the confusion plot provisions above
    // 0; e.g. a level-1 castle is skipped for GUNBI_SIRO_HAKAI but may still serve the other two
    // plots.
    for (int16_t c : reach) {
        if (!Siro_Check(c, "Kuni_BouryakuSiro_Check") || siro_table[c].province != p)
            continue;
        const siro& s = siro_table[c];
        if (s.plot_done == 1 || !Kouho_Kanou(n, 0, 0, 0, c) || Siro_BouryakuHani_Check(c) != 1)
            continue;
        if (n == GUNBI_SIRO_HAKAI && s.level < 2)
            continue;
        if (n == GUNBI_SIRO_KONRAN && s.provisions <= 0)
            continue;
        return 1;
    }
    return 0;
}

// Each broken link (no castle, bad castle, no lord, lord without a valid group) gives 1, so 0
// comes only from a lord whose group is proven to be in the given state.
int Jousyu_GroupState_Not(int16_t c, uint8_t state, const char* where) {
    if (c == SIRO_NONE)
        return 1;
    if (!Siro_Check(c, where))
        return 1;
    const int16_t lord = siro_table[c].lord;
    if (!Busho_Set_Check(lord, where))
        return 1;
    const int16_t grp = busho_table[lord].group;
    if (!Bushog_Set_Check(grp, where))
        return 1;
    return bushog_table[grp].state != state ? 1 : 0;
}

bool Tousyu_Or_Yotugi(int8_t h, int16_t g) {
    if (!Daimyouk_Set_Check(h, "Busyo_Taisyou_Check"))
        return false;
    return daimyouk_table[h].head == g || Daimyouk_Yotugi_Check(h, g) == 1;
}

// Checks the leader and every member slot.
bool Group_Member(int16_t grp, int16_t g) {
    const bushog& b = bushog_table[grp];
    return b.leader == g || std::find(std::begin(b.members), std::end(b.members), g) != std::end(b.members);
}

// The free, unstationed candidates able to pay 武将駐留 (the attached ones too when asked).
bool Tyuuryuu_Busyo(int16_t g, bool attached_allowed) {
    return Kouho_Free(g) && !Kouho_Stationed(g) && (attached_allowed || !Kouho_Attached(g)) &&
           Kouho_Kanou(GUNBI_TYUURYUU, g);
}

// Runs the test with the station castle (the value word) set to c, and puts it back.
template <typename Test>
int With_Station(int16_t c, Test test) {
    // The old value is put back after the test, so the caller's station castle survives a nested
    // check.
    const int16_t kept = siji_sagyou.value_word;
    siji_sagyou.value_word = c;
    const int r = test();
    siji_sagyou.value_word = kept;
    return r;
}

}  // namespace

// A road-neighbour candidate in p that is in plot range and not yet plotted.
int Kuni_RikuRinsetuSiro_Check(int8_t p) {
    for (int16_t c : Kouho_Rinsetu()) {
        if (Siro_Check(c, "Kuni_RikuRinsetuSiro_Check") && siro_table[c].province == p &&
            Siro_BouryakuHani_Check(c) == 1 && siro_table[c].plot_done != 1)
            return 1;
    }
    return 0;
}

int Kuni_RikuBouryakuSiro_Check(int8_t p, int n) {
    return BouryakuSiro_Check(Kouho_Rinsetu(), p, n);
}

int Kuni_KaijouBouryakuSiro_Check(int8_t p, int n) {
    return BouryakuSiro_Check(Kouho_Kaijou(), p, n);
}

// A road neighbour always counts; a sea castle counts only when its sea area is usable by the
// candidate house.
int Siro_BouryakuHani_Check(int16_t c) {
    if (!Siro_Check(c, "Siro_BouryakuHani_Check"))
        return 0;
    if (Listed(Kouho_Rinsetu(), c))
        return 1;
    return Kouho_Suiiki(siro_table[c].sea_area, Kouho_Ie()) && Listed(Kouho_Kaijou(), c) ? 1 : 0;
}

int Kuni_TakeSiro_Check(int8_t p) {
    return Kuni_Siro_Any(p, "Kuni_TakeSiro_Check", [](int16_t c) { return !Kouho_Own(c); });
}

int Kuni_PlayerIgaiSiro_Check(int8_t p) {
    const int8_t player = sys_joutai.player_house;
    return Kuni_Siro_Any(p, "Kuni_PlayerIgaiSiro_Check",
                         [player](int16_t c) { return siro_table[c].house != player; });
}

int Kuni_JikeSiro_Check(int8_t p) {
    return Kuni_Siro_Any(p, "Kuni_JikeSiro_Check", [](int16_t c) { return Kouho_Own(c); });
}

// The given castle's sea area must be usable by the player's house; then any port castle of p on
// the same sea area gives 1.
int Kuni_KaijouRenraku_Check(int8_t p, int16_t c) {
    if (!Siro_Check(c, "Kuni_KaijouRenraku_Check"))
        return 0;
    const int8_t area = siro_table[c].sea_area;
    if (!Kouho_Suiiki(area, sys_joutai.player_house))
        return 0;
    return Kuni_Siro_Any(p, "Kuni_KaijouRenraku_Check",
                         [area](int16_t s) { return Kouho_Port(s) && siro_table[s].sea_area == area; });
}

int Siro_JousyuTozamaIgai_Check(int8_t /*h*/, int16_t c) {
    return Jousyu_GroupState_Not(c, BUSHOG_TOZAMA, "Siro_JousyuTozamaIgai_Check");
}

int Siro_JousyuKokujinIgai_Check(int8_t /*h*/, int16_t c) {
    return Jousyu_GroupState_Not(c, BUSHOG_GOUZOKU, "Siro_JousyuKokujinIgai_Check");
}

// The scan ends at the first SIRO_NONE link, so neighbours after an empty slot are not checked.
int Siro_RinsetuIe_Check(int8_t h, int16_t c) {
    if (!Siro_Check(c, "Siro_RinsetuIe_Check"))
        return 0;
    for (const siro_rinsetu& link : siro_table[c].rinsetu) {
        if (link.neighbour == SIRO_NONE)
            break;
        if (Siro_Check(link.neighbour, "Siro_RinsetuIe_Check") && siro_table[link.neighbour].house == h)
            return 1;
    }
    return 0;
}

// Only the fortification order is costed; every other order passes. A negative s fails, and the
// house money is compared unsigned with the cost for castle c, general g and amount s.
int Gunbi_SiroKouji_Check(int n, int s, int16_t c, int16_t g) {
    if (n != GUNBI_HUSIN)
        return 1;
    const int8_t house = Kouho_Ie();
    if (!Daimyouk_Check(house, "Gunbi_SiroKouji_Check") || s < 0)
        return 0;
    const uint32_t money = static_cast<uint32_t>(daimyouk_table[house].money);
    return money >= Gunbi_HusinCost_Calc(c, g, static_cast<uint32_t>(s)) ? 1 : 0;
}

uint8_t Siro_HyourouRank_Get(int16_t castle) {
    if (!Siro_Check(castle, "Siro_HyourouRank_Get"))
        return 2;
    // The garrison plus the soldiers of every general whose castle is this one.
    uint64_t soldiers = siro_table[castle].garrison;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Busyo_Siro_Get(g) == castle)
            soldiers += busho_table[g].soldiers;
    }
    // 64-bit, so that stores of any size against any garrison are measured without a wrap.
    const uint64_t percent =
        soldiers == 0
            ? 100
            : static_cast<uint64_t>(static_cast<uint32_t>(siro_table[castle].provisions)) * 100 / soldiers;
    // Rank 0 below 10 percent, 1 below 20, else 2. E.g. provisions 150 against 1000 soldiers gives
    // 15 percent, rank 1; no soldiers gives 100 and rank 2, and an invalid castle also gives 2.
    return percent < 10 ? 0 : percent < 20 ? 1 : 2;
}

// 1 means nobody holds the castle; an invalid castle also gives 1.
int Siro_Mujin_Check(int16_t c) {
    if (!Siro_Check(c, "Siro_Mujin_Check"))
        return 1;
    const siro& s = siro_table[c];
    // A player castle with this mark relation gives 0 at once, without the general scan.
    if (s.house == sys_joutai.player_house && siro_mark[c].relation == kMujinMark)
        return 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // Only generals who have appeared, are present, alive and well, and stand at c are
        // counted.
        if (b.appeared != 1 || b.absent != 0 || b.dead != 0 || b.illness != 0 || Busyo_Siro_Get(g) != c)
            continue;
        // For an owned castle the general must share its house; for an ownerless one he must share
        // its group, and an ownerless castle without a group never has a side.
        const bool side =
            s.house != DAIMYOUK_NONE ? b.house == s.house : s.group != BUSHOG_NONE && b.group == s.group;
        if (side)
            return 0;
    }
    return 1;
}

// The house and general arguments are unused; the reach is measured from c2 to c1.
int Gunbi_SiroKyori2_Check(int8_t /*h*/, int16_t /*g*/, int16_t c1, int16_t c2) {
    if (!Siro_Check(c1, "Gunbi_SiroKyori2_Check") || !Siro_Check(c2, "Gunbi_SiroKyori2_Check"))
        return 0;
    return Gunbi_Enkyori_Check(c2, c1, Siro_Rinsetu_Kyori2(c2, c1));
}

// Some candidate general at c who may station, is free, not yet stationed and not tired.
int Siro_TyuuryuuBusyo_Check(int16_t c) {
    for (int16_t g : Kouho_Busyo()) {
        if (Busho_Check(g, "Siro_TyuuryuuBusyo_Check") && Kouho_At(g, c) && Kouho_Kanou(GUNBI_TYUURYUU, g) &&
            Kouho_Free(g) && !Kouho_Stationed(g) && Kouho_HirouNasi(g))
            return 1;
    }
    return 0;
}

// Another own castle, in an open province, with a general ready to station there and within reach
// of c.
int Siro_TyuuryuuSaki_Hantei(int16_t c) {
    for (int16_t s : Kouho_JikeSiro()) {
        if (s == c || !Siro_Check(s, "Siro_TyuuryuuSaki_Hantei") || !Kouho_Open(siro_table[s].province))
            continue;
        if (Siro_TyuuryuuBusyo_Check(s) == 1 && Gunbi_SiroKyori_Check(c, s) == 1)
            return 1;
    }
    return 0;
}

int Siro_TyuuryuuSaki_Check(int16_t c) {
    return With_Station(c, [c] { return Siro_TyuuryuuSaki_Hantei(c); });
}

int Kuni_TyuuryuuSaki_Check(int8_t p) {
    if (!Kouho_Open(p))
        return 0;
    return Kuni_Siro_Any(p, "Kuni_TyuuryuuSaki_Check",
                         [](int16_t c) { return Kouho_Own(c) && Siro_TyuuryuuSaki_Check(c) == 1; });
}

// First some free, unstationed, unattached general able to station must exist; then an own castle
// of p other than the station must reach it.
int Kuni_TyuuryuuMoto_Check(int8_t p) {
    const int16_t station = siji_sagyou.value_word;
    bool sender = false;
    for (int16_t g : Kouho_Busyo()) {
        if (Busho_Check(g, "Kuni_TyuuryuuMoto_Check") && Tyuuryuu_Busyo(g, false)) {
            sender = true;
            break;
        }
    }
    if (!sender)
        return 0;
    // The reach does not depend on the general, so it is asked once a castle.
    return Kuni_Siro_Any(p, "Kuni_TyuuryuuMoto_Check", [station](int16_t c) {
        return c != station && Kouho_Own(c) && Gunbi_SiroKyori2_Check(Kouho_Ie(), 0, c, station) == 1;
    });
}

// Unlike the check above, the general must stand at the castle itself, and attached generals are
// allowed.
int Kuni_TyuuryuuMotoBusyo_Check(int8_t p) {
    const int16_t station = siji_sagyou.value_word;
    return Kuni_Siro_Any(p, "Kuni_TyuuryuuMotoBusyo_Check", [station](int16_t c) {
        if (c == station || !Kouho_Own(c))
            return false;
        for (int16_t g : Kouho_Busyo()) {
            if (Busho_Check(g, "Kuni_TyuuryuuMotoBusyo_Check") && Kouho_At(g, c) && Tyuuryuu_Busyo(g, true))
                return true;
        }
        return false;
    });
}

// With c as station, the castles able to send to it are listed, and one whose open province passes
// the sender check and holds an own castle suffices.
int Siro_TyuuryuuMotoKuni_Check(int16_t c) {
    return With_Station(c, [c] {
        std::array<int16_t, SIRO_LIST_MAX> from;
        const int16_t n = Gunbi_TyuuryuuSiro_List(c, from);
        for (int i = 0; i < n; ++i) {
            const int8_t p = siro_table[from[i]].province;
            if (Kouho_Open(p) && Kuni_TyuuryuuMoto_Check(p) == 1 && Kuni_JikeSiro_Check(p) == 1)
                return 1;
        }
        return 0;
    });
}

int Kuni_TyuuryuuMotoKuni_Check(int8_t p) {
    if (!Kouho_Open(p))
        return 0;
    return Kuni_Siro_Any(p, "Kuni_TyuuryuuMotoKuni_Check",
                         [](int16_t c) { return Kouho_Own(c) && Siro_TyuuryuuMotoKuni_Check(c) == 1; });
}

// Some free, unstationed candidate general standing at another castle reaches c.
int Siro_TyuuryuuHani_Check(int16_t c) {
    for (int16_t g : Kouho_Busyo()) {
        if (!Busho_Check(g, "Siro_TyuuryuuHani_Check"))
            continue;
        const int16_t at = Kouho_Siro(g);
        if (at == SIRO_NONE || at == c || !Kouho_Free(g) || Kouho_Stationed(g))
            continue;
        if (Gunbi_SiroKyori2_Check(Kouho_Ie(), g, at, c) == 1)
            return 1;
    }
    return 0;
}

// The head or heir of h, and a member of a non-gouzoku group grp, are excluded; only an ordinary
// general is a target.
int Busyo_NaiouTaisyou_Check(int8_t h, int16_t grp, int16_t g) {
    if (!Busho_Check(g, "Busyo_NaiouTaisyou_Check"))
        return 0;
    if (h != DAIMYOUK_NONE && Tousyu_Or_Yotugi(h, g))
        return 0;
    if (Bushog_Set_Check(grp, "Busyo_NaiouTaisyou_Check") && bushog_table[grp].state != BUSHOG_GOUZOKU &&
        Group_Member(grp, g))
        return 0;
    return busho_table[g].fixed_class == kFutuuBusyo ? 1 : 0;
}

// Kind 0 rejects generals tied to the candidate house, the head or heir of h, and members of grp.
// Kind 1 accepts only the leader of a lord-state group bordering h. Any other kind gives 0.
int Busyo_TyouryakuTaisyou_Check(int kind, int8_t h, int16_t grp, int16_t g) {
    if (!Busho_Check(g, "Busyo_TyouryakuTaisyou_Check"))
        return 0;
    const busho& b = busho_table[g];
    if (kind == 0) {
        if (Kouho_Attached(g) || h == Kouho_Ie())
            return 0;
        if (Bushog_Set_Check(b.group, "Busyo_TyouryakuTaisyou_Check") &&
            bushog_table[b.group].house == Kouho_Ie())
            return 0;
        if (h != DAIMYOUK_NONE && Tousyu_Or_Yotugi(h, g))
            return 0;
        if (Bushog_Set_Check(grp, "Busyo_TyouryakuTaisyou_Check") && Group_Member(grp, g))
            return 0;
        return 1;
    }
    if (kind == 1) {
        if (!Bushog_Set_Check(b.group, "Busyo_TyouryakuTaisyou_Check"))
            return 0;
        const bushog& own = bushog_table[b.group];
        return own.state == BUSHOG_LORD && own.leader == g && Bushog_DaimyoukRinsetu_Check(h, b.group) == 1
                   ? 1
                   : 0;
    }
    return 0;
}

// An invalid house gives 1; BUSHO_NONE is never counted as recorded.
int Busyo_NaiouKirokuNasi_Check(int8_t h, int16_t g) {
    if (!Daimyouk_Check(h, "Busyo_NaiouKirokuNasi_Check"))
        return 1;
    for (const daimyouk_naiou& rec : daimyouk_table[h].naiou) {
        if (rec.general == g && g != BUSHO_NONE)
            return 0;
    }
    return 1;
}

// Some checked candidate general able to carry out plot t.
int Gunbi_BouryakuBusyo_Exists(int t) {
    for (int16_t g : Kouho_Busyo()) {
        if (Busho_Check(g, "Gunbi_BouryakuBusyo_Exists") && Kouho_Plotter(g, t))
            return 1;
    }
    return 0;
}
