/*
 * Decides feasibility by command number. Each case checks the ids it needs, then compares the
 * acting house's CP and money with the cost functions for those operands. An invalid acting house
 * gives 0. An operand that fails its id check gives 0 for the commands that read it, before any
 * table is indexed.
 */
#include "commands/gunbi_kanou.h"

#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"

namespace {

// The port level each ship kind needs.
constexpr int16_t kGunsenKouLevel[GUNSEN_KIND_MAX] = {1, 10, 50};

}  // namespace

int Gunbi_Command_Kanou(int n, int16_t general, int16_t target_general, int16_t castle, int16_t target) {
    // Numbers this check does not cover give 1, so callers treat them as allowed.
    if (n < GUNBI_FIRST || n > GUNBI_LAST || n == GUNBI_KUUBAN)
        return 1;
    const int8_t house = sys_joutai.acting_house;
    if (!Daimyouk_Check(house, "Gunbi_Command_Kanou"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    const int cp = d.keikaku.command_points;
    const uint32_t money = static_cast<uint32_t>(d.money);
    const char* where = "Gunbi_Command_Kanou";
    switch (n) {
        case GUNBI_BOSYUU:
            return cp >= 1 && money >= 10 ? 1 : 0;
        case GUNBI_TEPPOU:
            if (!Siro_Set_Check(castle, where) || !Busho_Set_Check(general, where))
                return 0;
            // Both tests hold. The price is that of one gun, and the general's gun limit must
            // allow it.
            return cp >= 1 && cp >= Gunbi_TeppouCp_Calc(castle) &&
                           money >= Gunbi_TeppouTanka_Calc(castle, general) &&
                           Busyo_TeppouJougen_Check(general) == 1
                       ? 1
                       : 0;
        case GUNBI_TIKUJOU:
            if (!Siro_Set_Check(castle, where))
                return 0;
            return cp >= 3 && money >= Gunbi_TikujouCost_Calc(castle, general) ? 1 : 0;
        case GUNBI_HUSIN:
            if (!Siro_Set_Check(castle, where))
                return 0;
            // Only the cost of a single level is tested, the least works order.
            return cp >= 1 && money >= Gunbi_HusinCost_Calc(castle, general, 1) ? 1 : 0;
        case GUNBI_HYOUROU:
            return cp >= 1 && money >= 3 ? 1 : 0;
        case GUNBI_HAIJOU:
            if (!Siro_Set_Check(castle, where))
                return 0;
            return cp >= 2 && money >= Gunbi_HaijouCost_Calc(castle, general) ? 1 : 0;
        case GUNBI_SIRO_HAKAI:
        case GUNBI_HYOUROU_GENSYOU:
        case GUNBI_SIRO_KONRAN: {
            // A castle already marked by a plot, or fewer than 2 CP, bars all three of these
            // castle plots before any cost is computed.
            if (!Siro_Set_Check(target, where) || siro_table[target].plot_done == 1 || cp < 2)
                return 0;
            const uint32_t cost = n == GUNBI_SIRO_HAKAI        ? Gunbi_SiroHakaiCost_Calc(target)
                                  : n == GUNBI_HYOUROU_GENSYOU ? Gunbi_HyourouGensyouCost_Calc(target)
                                                               : Gunbi_SiroKonranCost_Calc(target);
            return money >= cost ? 1 : 0;
        }
        case GUNBI_GUNSEN:
        case GUNBI_ATAKA:
        case GUNBI_TEKKOU: {
            // Relies on GUNBI_GUNSEN, GUNBI_ATAKA and GUNBI_TEKKOU being consecutive, giving kinds
            // 0 to 2.
            const int kind = n - GUNBI_GUNSEN;
            // Example: a castle at port level 9 may build warships only; large warships need 10
            // and ironclads need 50.
            if (!Siro_Set_Check(castle, where) || siro_table[castle].port_level < kGunsenKouLevel[kind])
                return 0;
            // A harbour room of exactly 0 bars the order.
            return cp >= 1 && money >= Gunbi_GunsenTanka_Get(kind) && Gunbi_GunsenAki_Calc(kind, castle) != 0
                       ? 1
                       : 0;
        }
        case GUNBI_TYUURYUU:
            if (!Busho_Set_Check(general, where) || cp < 1)
                return 0;
            // The player's turn is the only one that asks, so the player's house's rank prices it.
            return money >= Gunbi_TyuuryuuCost_Calc(general, sys_joutai.player_house) ? 1 : 0;
        case GUNBI_TYUURYUU_KAIJO:
            return cp >= 1 ? 1 : 0;
        case GUNBI_NAIOU:
        case GUNBI_NAIOU_YOTEI:
            if (!Busho_Set_Check(target_general, where))
                return 0;
            // The CP the command needs comes from the target general, not a fixed 1 or 2.
            return cp >= Gunbi_NaiouCp_Calc(target_general) &&
                           money >= (n == GUNBI_NAIOU ? Gunbi_NaiouCost_Calc(target_general)
                                                      : Gunbi_NaiouKeizokuCost_Calc(target_general))
                       ? 1
                       : 0;
        case GUNBI_SAMURAI_TYOURYAKU:
            if (!Busho_Set_Check(target_general, where))
                return 0;
            return cp >= 2 && money >= Gunbi_SamuraiTyouryakuCost_Calc(target_general) ? 1 : 0;
        case GUNBI_JOUSYU_TYOURYAKU:
            if (!Busho_Set_Check(target_general, where))
                return 0;
            return cp >= Gunbi_JousyuTyouryakuCp_Calc(target_general) &&
                           money >= Gunbi_JousyuTyouryakuCost_Calc(target_general)
                       ? 1
                       : 0;
        case GUNBI_HUON: {
            const auto province = static_cast<int8_t>(target);
            // The target must fit an int8 province id unchanged. For example, 300 narrows to a
            // different value and fails. A province already marked unrest is refused.
            if (target != province || !Kuni_Check(province, where) || kuni_table[province].unrest == 1)
                return 0;
            return cp >= 1 && money >= Gunbi_HuonCost_Calc(province) ? 1 : 0;
        }
        default:
            // Commands within the range but without a case, such as the numbers between the listed
            // ones, are allowed.
            return 1;
    }
}
