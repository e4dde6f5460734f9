// The castle the shogun's house is granted: the capital's castle and the lists of the player's
// castle gift.
#include "cmdscreen_rules/syougunke_siro.h"

#include <algorithm>
#include <iterator>

#include "commands/kouho_list.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/syougunke_kouho.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"

// True only when all four tests hold: the house dominates the capital's province, its head is lord
// of castle 310, the head is a real general, and 310 is not the house's main castle. The house id
// is not checked here; mode 0 of Syougunke_Siro_List checks it first.
bool Syougunke_Syutojou_Kenjou(int8_t house) {
    const daimyouk& h = daimyouk_table[house];
    const siro& s = siro_table[SYOUGUNKE_SIRO];
    return kuni_table[SYOUGUNKE_SYUTO_KUNI].dominant_house == house && s.lord == h.head &&
           h.head != BUSHO_NONE && h.main_castle != SYOUGUNKE_SIRO;
}

void Syougunke_Siro_List(int mode) {
    const int8_t house = sys_joutai.player_house;
    switch (mode) {
        case 0: {
            // Every slot is reset first, so an invalid house leaves the castle list holding only
            // SIRO_NONE.
            std::fill(std::begin(syougunke_kouho.siro), std::end(syougunke_kouho.siro), SIRO_NONE);
            if (Daimyouk_Id_Valid(house)) {
                // When the capital's castle qualifies it is the sole candidate; otherwise
                // Daimyouk_TyokkatuSiroList_Make fills the list from slot 0.
                if (Syougunke_Syutojou_Kenjou(house))
                    syougunke_kouho.siro[0] = SYOUGUNKE_SIRO;
                else
                    Daimyouk_TyokkatuSiroList_Make(house, syougunke_kouho.siro, 0);
            }
            Siro_KuniList_Make(syougunke_kouho.siro, syougunke_kouho.kuni);
            Kouho_KuniList_Set(syougunke_kouho.kuni);
            return;
        }
        case 1: {
            // province starts at target_house and is passed to Kouho_Row_Take with the chosen row
            // of the work province list.
            int8_t province = siji_sagyou.target_house;
            Kouho_Row_Take(siji_sagyou.province_list, siji_sagyou.chosen_province, siji_sagyou.province_count,
                           province);
            int16_t castles[KUNI_SIRO_LIST_MAX];
            // Only the candidate castles lying in that province are kept, in a local list sized
            // for one province's castles.
            Siro_KuniList_Filter(syougunke_kouho.siro, province, castles);
            Kouho_BusyoList_Set(castles);
            return;
        }
        default:
            return;
    }
}
