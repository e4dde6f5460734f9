// Repair passes 8 and 9: the standing bytes of generals against their lordships, heads and heirs,
// and the holder codes of castles against their lords and ruling groups.
#include "data/syuufuku_tousyu.h"

#include "core/sys_joutai.h"
#include "data/atotugi.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/syuufuku_internal.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"

namespace {

// Caller name handed to the set checks of pass 8.
constexpr const char* kTousyu = "DataSyuufuku_Tousyu_Seiri";

bool Tousyu_De_Aru(int8_t house, int16_t general) {
    return Daimyouk_Set_Check(house, kTousyu) && daimyouk_table[house].head == general;
}

// The standing of a captain who holds a castle or an heir's place, from his house.
int8_t Samurai_Mibun(const busho& b, int16_t general) {
    // A captain with no valid house falls to the senior standing. Otherwise the order is head,
    // then heir, then the Busyo_Taisyu_Check result, then senior.
    if (!Daimyouk_Set_Check(b.house, kTousyu))
        return MIBUN_SYUKUSYOU;
    if (daimyouk_table[b.house].head == general)
        return MIBUN_TOUSYU;
    if (Daimyouk_Yotugi_Check(b.house, general) == 1)
        return MIBUN_YOTUGI;
    if (Busyo_Taisyu_Check(general) == 1)
        return MIBUN_KAROU;
    return MIBUN_SYUKUSYOU;
}

// Game states in which the holder codes are put right: the update, politics, diplomacy and
// armaments phases.
bool Joutai_Seiri_Jiki() {
    // The four phases are taken as one contiguous, inclusive range of game_state values.
    return sys_joutai.game_state >= GAME_STATE_KOUSIN && sys_joutai.game_state <= GAME_STATE_GUNBI;
}

}  // namespace

int DataSyuufuku_Tousyu_Seiri() {
    // Keeps the two flag arrays, one byte per general each, within a bounded size on the stack.
    static_assert(BUSHO_MAX <= 3000);
    // lord marks each general who is the lord of some castle. heir marks each heir listed by a
    // house that is not extinct, read up to the first -1 of the list.
    bool lord[BUSHO_MAX] = {};
    bool heir[BUSHO_MAX] = {};
    for (const siro& s : siro_table) {
        if (Busho_Set_Check(s.lord, kTousyu))
            lord[s.lord] = true;
    }
    for (const daimyouk& d : daimyouk_table) {
        if (d.extinct == 1)
            continue;
        for (int16_t h : d.heirs) {
            if (h == -1)
                break;
            if (Busho_Check(h, kTousyu))
                heir[h] = true;
        }
    }
    int changed = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Busyo_IsKatudou(g))
            continue;
        busho& b = busho_table[g];
        int8_t mibun;
        switch (b.mibun) {
            case MIBUN_SAMURAI:
                // A captain with no castle and no heir's place stays a captain.
                if (!lord[g] && !heir[g])
                    continue;
                mibun = Samurai_Mibun(b, g);
                break;
            case MIBUN_TOUSYU:
            case MIBUN_KAROU:
            case MIBUN_SYUKUSYOU:
                // A head, house elder or senior general who holds no castle drops to heir if his
                // house lists him, else to captain; one who does hold a castle is left as he is.
                if (lord[g])
                    continue;
                mibun = Daimyouk_Set_Check(b.house, kTousyu) && Daimyouk_Yotugi_Check(b.house, g) == 1
                            ? MIBUN_YOTUGI
                            : MIBUN_SAMURAI;
                break;
            default:
                // Any other standing: a castle lord who heads his house becomes head. With no
                // residence, his serving castle becomes his residence.
                if (lord[g] && Tousyu_De_Aru(b.house, g)) {
                    // The head lives at a castle of his own.
                    mibun = MIBUN_TOUSYU;
                    if (b.residence == -1) {
                        b.residence = b.serving_castle;
                        b.serving_castle = -1;
                    }
                    break;
                }
                // Without a valid house, or as an heir of it, the general keeps his standing.
                if (!Daimyouk_Set_Check(b.house, kTousyu) || Daimyouk_Yotugi_Check(b.house, g) == 1)
                    continue;
                if (Busyo_Taisyu_Check(g) == 1)
                    mibun = MIBUN_KAROU;
                else
                    mibun = lord[g] ? MIBUN_SYUKUSYOU : MIBUN_SAMURAI;
                break;
        }
        // Each branch that reaches here picks a standing different from the old one, so the change
        // flag is set without comparing.
        b.mibun = mibun;
        changed = 1;
    }
    return changed;
}

int DataSyuufuku_Joutai_Seiri() {
    constexpr const char* where = "DataSyuufuku_Joutai_Seiri";
    if (!Joutai_Seiri_Jiki())
        return 0;
    int changed = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        siro& s = siro_table[c];
        const bool ruled = Bushog_Set_Check(s.group, where);
        if (Daimyouk_Set_Check(s.house, where)) {
            // The house DAIMYOUK_JISYA and castles without a valid lord keep their codes.
            if (s.house == DAIMYOUK_JISYA || !Busho_Set_Check(s.lord, where))
                continue;
            const int8_t mibun = busho_table[s.lord].mibun;
            if (ruled) {
                const uint8_t state = bushog_table[s.group].state;
                // Under a lord's group the code follows the lord's standing byte, unless it
                // already matches or is the elder or senior code. Outside vassals always get their
                // own code, and other group states are left alone.
                if (state == BUSHOG_LORD && s.holder_code != mibun && s.holder_code != STANDING_KAROU &&
                    s.holder_code != STANDING_SYUKUSYOU) {
                    s.holder_code = mibun;
                    changed = 1;
                } else if (state == BUSHOG_TOZAMA && s.holder_code != STANDING_TOZAMA) {
                    s.holder_code = STANDING_TOZAMA;
                    changed = 1;
                }
                continue;
            }
            if (s.holder_code == mibun)
                continue;
            if (mibun == MIBUN_RONIN) {
                // A masterless lord marks the castle as held by nobody only while the house has
                // someone to succeed.
                uint8_t reason;
                if (Daimyouk_Busho_Sagasu(s.house, &reason) != -1 ||
                    Daimyouk_Atotugi_Sentaku(s.house) != -1) {
                    s.holder_code = -1;
                    changed = 1;
                }
                continue;
            }
            // Standing bytes and holder codes are compared directly, so a directly held castle
            // simply takes its lord's standing.
            s.holder_code = mibun;
            changed = 1;
            continue;
        }
        // A castle with neither a valid house nor a ruling group is left alone.
        if (!ruled)
            continue;
        bushog& g = bushog_table[s.group];
        if (g.state == BUSHOG_GOUZOKU) {
            if (s.holder_code != STANDING_GOUZOKU) {
                s.holder_code = STANDING_GOUZOKU;
                changed = 1;
            }
            continue;
        }
        // A group whose leader belongs to the group's valid house hands that house to the
        // ownerless castle.
        if (Daimyouk_Set_Check(g.house, where) && Busho_Set_Check(g.leader, where) &&
            busho_table[g.leader].house == g.house) {
            s.house = g.house;
            changed = 1;
            continue;
        }
        // A group on an ownerless castle with no house to give it becomes a local clan.
        const int16_t group = s.group;
        g.house = -1;
        g.state = BUSHOG_GOUZOKU;
        // Every castle of the group, this one included, takes the local clan code.
        for (siro& other : siro_table) {
            if (other.group == group)
                other.holder_code = STANDING_GOUZOKU;
        }
        changed = 1;
    }
    return changed;
}
