/*
 * Sets the CP and money cost of an armaments command into the candidate record before it is
 * confirmed. Gunbi_Cost_Set picks the selection each command prices by, its chosen castle, working
 * castle, target castle, target general or target province, and passes it to that command's cost
 * calculation. A command whose needed id is missing is traced and leaves the cost as it was, and
 * every cost passes through Hiyou_Set, which holds money at GUNBI_KANE_MAX.
 */
#include "commands/gunbi_cost.h"

#include <cstdint>

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "commands/gunbi_sentaku.h"
#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/kuni.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"

namespace {

void Hiyou_Set(int cp, uint64_t money) {
    siji_kouho.cp_cost = static_cast<uint8_t>(cp);
    // Worked in 64 bits and capped before narrowing, so a product such as amount x 10 never wraps
    // into a negative cost.
    siji_kouho.money_cost = static_cast<int32_t>(money > GUNBI_KANE_MAX ? GUNBI_KANE_MAX : money);
}

// Any negative id counts as none; the cost is then left as the earlier call set it.
bool Nasi(int id, int n) {
    if (id >= 0)
        return false;
    Debug_Trace_Out("Gunbi_Cost_Set", n, id);
    return true;
}

}  // namespace

void Gunbi_Cost_Set(int n) {
    const uint64_t amount = Gunbi_Suuryou_Get();
    switch (n) {
        case GUNBI_BOSYUU:
            // One CP and 10 per soldier: 300 soldiers cost 3000.
            Hiyou_Set(1, amount * 10);
            return;
        case GUNBI_TEPPOU: {
            const int16_t c = Gunbi_SentakuSiro_Get();
            if (Nasi(c, n))
                return;
            // The first pass sets the amount before any general is chosen: until then the price is
            // the one for no general, and no row is read.
            const int16_t g = siji_sagyou.chosen_row == -1 ? BUSHO_NONE : Gunbi_SentakuBusyo_Get();
            Hiyou_Set(Gunbi_TeppouCp_Calc(c), Gunbi_TeppouTanka_Get(Gunbi_Suuryou_Get(), c, g));
            return;
        }
        case GUNBI_TIKUJOU: {
            const int16_t c = Gunbi_SentakuSiro_Get();
            if (Nasi(c, n))
                return;
            Hiyou_Set(3, Gunbi_TikujouCost_Calc(c, Gunbi_SentakuBusyo_Get()));
            return;
        }
        case GUNBI_HUSIN: {
            const int16_t c = Gunbi_SagyouSiro_Get();
            if (Nasi(c, n))
                return;
            Hiyou_Set(1, Gunbi_HusinCost_Calc(c, Gunbi_SentakuBusyo_Get(), Gunbi_Suuryou_Get()));
            return;
        }
        case GUNBI_HYOUROU:
            Hiyou_Set(1, Gunbi_HyourouCost_Calc(Gunbi_Suuryou_Get()));
            return;
        case GUNBI_HAIJOU: {
            const int16_t c = Gunbi_SentakuSiro_Get();
            if (Nasi(c, n))
                return;
            Hiyou_Set(2, Gunbi_HaijouCost_Calc(c, Gunbi_SentakuBusyo_Get()));
            return;
        }
        case GUNBI_SIRO_HAKAI:
        case GUNBI_HYOUROU_GENSYOU:
        case GUNBI_SIRO_KONRAN: {
            const int16_t t = Gunbi_TaisyouSiro_Get();
            if (Nasi(t, n))
                return;
            // All three plots take 2 CP; only the money calculation depends on the command.
            Hiyou_Set(2, n == GUNBI_SIRO_HAKAI        ? Gunbi_SiroHakaiCost_Calc(t)
                         : n == GUNBI_HYOUROU_GENSYOU ? Gunbi_HyourouGensyouCost_Calc(t)
                                                      : Gunbi_SiroKonranCost_Calc(t));
            return;
        }
        case GUNBI_GUNSEN:
        case GUNBI_ATAKA:
        case GUNBI_TEKKOU:
            // Execution numbers 19 to 21 map to ship kinds 0 to 2: 20 gives kind 1, the large
            // warship price per ship.
            Hiyou_Set(1, amount * Gunbi_GunsenTanka_Get(n - GUNBI_GUNSEN));
            return;
        case GUNBI_TYUURYUU: {
            const int16_t g = Gunbi_SentakuBusyo_Get();
            // The general must be chosen for the cost to be set, though the cost itself does not
            // depend on him.
            if (Nasi(g, n))
                return;
            Hiyou_Set(1, Gunbi_TyuuryuuCost_Calc());
            return;
        }
        case GUNBI_TYUURYUU_KAIJO:
            // The executor takes no money for ending a stationing, so the confirmation shows none.
            Hiyou_Set(1, 0);
            return;
        case GUNBI_NAIOU:
        case GUNBI_NAIOU_YOTEI: {
            const int16_t x = Gunbi_TaisyouBusyo_Get();
            if (Nasi(x, n))
                return;
            // Both betrayal commands take their CP from the target general; only the money
            // calculation differs between the first attempt and the repeat.
            Hiyou_Set(Gunbi_NaiouCp_Calc(x),
                      n == GUNBI_NAIOU ? Gunbi_NaiouCost_Calc(x) : Gunbi_NaiouKeizokuCost_Calc(x));
            return;
        }
        case GUNBI_SAMURAI_TYOURYAKU: {
            const int16_t x = Gunbi_TaisyouBusyo_Get();
            if (Nasi(x, n))
                return;
            Hiyou_Set(2, Gunbi_SamuraiTyouryakuCost_Calc(x));
            return;
        }
        case GUNBI_JOUSYU_TYOURYAKU: {
            const int16_t x = Gunbi_TaisyouBusyo_Get();
            if (Nasi(x, n))
                return;
            Hiyou_Set(Gunbi_JousyuTyouryakuCp_Calc(x), Gunbi_JousyuTyouryakuCost_Calc(x));
            return;
        }
        case GUNBI_HUON: {
            const int8_t p = Gunbi_TaisyouKuni_Get();
            if (Nasi(p, n))
                return;
            Hiyou_Set(1, Gunbi_HuonCost_Calc(p));
            return;
        }
        // Execution number 18 and numbers outside 9 to 28 leave the cost as it was.
        default:
            return;
    }
}
