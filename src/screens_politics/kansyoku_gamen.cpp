// The court-title dialog's lists: the candidates, provinces, castles, classes and titles its five
// steps offer in the command screen's lists; the title rules themselves are data's.
#include "screens_politics/kansyoku_gamen.h"

#include <cstring>

#include "commands/kouho_list.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kansyoku_menu.h"
#include "core/query_list_types.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/kansyoku.h"
#include "data/syuukei_sort.h"

// Sorts the candidates in place with mode 1, copies them into the work record's general list and
// resets its top row. Kansyoku_Menu_List calls it at step 2 with the candidates of the chosen
// castle.
void Kansyoku_BusyoList_Set(int8_t house, busho_span list) {
    Busyo_Nouryoku_Sort(list, 1);
    const int16_t head =
        Daimyouk_Check(house, "Kansyoku_BusyoList_Set") ? daimyouk_table[house].head : BUSHO_NONE;
    // The list is reordered around the house's head only when he is in it and at least two
    // generals are listed. The three calls then remove him, remove the cell at index 0 and append
    // him, in that order. With a single entry, or with no head, the sorted order stands.
    if (head != BUSHO_NONE && List_Kensaku(list.data(), head, BUSHO_LIST_MAX) &&
        List_Kazu(list.data(), BUSHO_LIST_MAX) >= 2) {
        List_Sakujo(list.data(), head, BUSHO_LIST_MAX);
        List_IndexSakujo(list.data(), 0, BUSHO_LIST_MAX);
        List_Tuika(list.data(), head, BUSHO_LIST_MAX);
    }
    // The whole list is first filled with the empty id, so that cells past the count read as
    // empty. The copy stops at the first empty cell or at BUSHO_LIST_MAX.
    Short_Ume(siji_sagyou.busyo_list, BUSHO_NONE, BUSHO_LIST_MAX);
    int16_t count = 0;
    while (count < BUSHO_LIST_MAX && list[count] != BUSHO_NONE) {
        siji_sagyou.busyo_list[count] = list[count];
        ++count;
    }
    siji_sagyou.busyo_kazu = count;
    siji_sagyou.busyo_top = 0;
    // Scroll stops are written only past 8 rows, so count - 5 is at least 4 and never zero. With
    // 15 rows the step is 122 / 10 = 12 and the stops fall at 320, 332 ... 488; with 9 rows the
    // step is 30. Lists of 8 rows or fewer leave the stops untouched.
    if (count > 8) {
        // One scroll stop per row; the record holds stops for its first 2000 rows.
        constexpr int kStops = sizeof gamen_work.row_position / sizeof gamen_work.row_position[0];
        const int step = 122 / (count - 5);
        for (int i = 0; i < count && i < kStops; ++i)
            gamen_work.row_position[i] = static_cast<int16_t>(320 + i * step);
    }
}

// Each step reads the choices that earlier steps left in kansyoku_menu, so the steps must run in
// order from 0 to 4. Any other step changes nothing.
void Kansyoku_Menu_List(int step) {
    const int8_t house = sys_joutai.player_house;
    kansyoku_menu_work& w = kansyoku_menu;
    switch (step) {
        case 0:
            w.province = KUNI_NONE;
            w.castle = SIRO_NONE;
            w.general = BUSHO_NONE;
            w.kaikyuu_chosen = KAIKYUU_NONE;
            // Step 0 clears every choice and chains the lists: the candidates, then their castles,
            // then those castles' provinces, which go into the province list.
            Kansyoku_KouhoList_Make(house, w.kouho);
            Busyo_SiroList_Make(w.kouho, w.kouho_siro);
            Siro_KuniList_Make(w.kouho_siro, w.kuni);
            Kouho_KuniList_Set(w.kuni);
            return;
        case 1: {
            Kouho_Row_Take(siji_sagyou.province_list, siji_sagyou.chosen_province, siji_sagyou.province_count,
                           w.province);
            // The province taken from the chosen row narrows the candidates' castles to that
            // province.
            Siro_KuniList_Filter(w.kouho_siro, w.province, w.kuni_siro);
            Kouho_BusyoList_Set(w.kuni_siro);
            return;
        }
        case 2: {
            Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                           w.castle);
            // Only the candidates at the chosen castle go on to Kansyoku_BusyoList_Set.
            Busyo_SiroList_Filter(w.kouho, w.castle, w.siro_busyo);
            Kansyoku_BusyoList_Set(house, w.siro_busyo);
            return;
        }
        case 3: {
            Kouho_Row_Take(siji_sagyou.busyo_list, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu, w.general);
            // The class list is cleared to LIST8_AKI in full before its first
            // KANSYOKU_KAIKYUU_LIST_LEN cells are filled, so no class from an earlier general
            // remains.
            std::memset(w.kaikyuu, LIST8_AKI, sizeof w.kaikyuu);
            Kansyoku_KaikyuuList_Make(std::span(w.kaikyuu).first<KANSYOKU_KAIKYUU_LIST_LEN>(), w.general);
            Kouho_KuniList_Set(w.kaikyuu);
            return;
        }
        case 4: {
            int8_t kaikyuu = 0;
            // The class is kept only when a row is taken; otherwise the earlier one stays
            // (KAIKYUU_NONE after step 0), and the title list is built for it.
            if (Kouho_Row_Take(siji_sagyou.province_list, siji_sagyou.chosen_province,
                               siji_sagyou.province_count, kaikyuu))
                w.kaikyuu_chosen = static_cast<uint8_t>(kaikyuu);
            Kansyoku_List_Make(w.kansyoku, w.kaikyuu_chosen);
            Kouho_KuniList_Set(w.kansyoku);
            return;
        }
        default:
            return;
    }
}
