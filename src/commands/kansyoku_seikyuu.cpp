/*
 * Works out which court title a general may receive next and which titles his house can pay for.
 * Kansyoku_Jikai_Get takes the head one class up and keeps a retainer below the head's class;
 * Sikaku tests a title against the house's castle value total, court favour, money and command
 * points. Kansyoku_BusyoList_Filter applies both to each general of the house. Kansyoku_Hani_Get
 * and Kansyoku_IdList_Make turn the next title into a run of title ids.
 */
#include "commands/kansyoku_seikyuu.h"

#include <algorithm>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/sys.h"
#include "data/kansyoku.h"
#include "data/query_busyo_list.h"
#include "data/syuukei.h"

namespace {

bool Kaikyuu_Valid(int c) {
    return c >= 0 && c < KAIKYUU_COUNT;
}

// The highest class a general may reach: 0 while the warrior-nobility switch is on, else 11.
int Joui_Kaikyuu() {
    return sys.court_noble == 1 ? 0 : KAIKYUU_JOUI;
}

// The qualification with the house's castle value total already worked out.
bool Sikaku(const daimyouk& d, uint32_t total, int title) {
    if (!Kans_Id_Valid(title))
        return false;
    const kans& k = kans_table[title];
    return total >= static_cast<uint32_t>(k.min_value) && d.court_favour >= k.min_court_favour &&
           static_cast<uint32_t>(d.money) >= static_cast<uint32_t>(k.price) &&
           d.keikaku.command_points >= static_cast<uint8_t>(k.cp_cost);
}

// The head of the general's house, or -1.
int16_t Tousyu_Of(int16_t general) {
    const int8_t house = busho_table[general].house;
    // The checks report under the name Kansyoku_Jikai_Get, whichever function calls.
    if (!Daimyouk_Set_Check(house, "Kansyoku_Jikai_Get"))
        return BUSHO_NONE;
    const int16_t head = daimyouk_table[house].head;
    return Busho_Set_Check(head, "Kansyoku_Jikai_Get") ? head : BUSHO_NONE;
}

}  // namespace

uint8_t Kansyoku_Kaikyuu_Get(int title) {
    if (title == KANS_NONE || title == 255)
        return KAIKYUU_NONE;
    if (!Id_Check(Kans_Id_Valid(title), title, "Kansyoku_Kaikyuu_Get"))
        return KAIKYUU_NONE;
    return kans_table[title].kaikyuu;
}

int8_t Kansyoku_Jikai_Get(int16_t general) {
    if (!Busho_Check(general, "Kansyoku_Jikai_Get"))
        return KANS_NONE;
    const int16_t head = Tousyu_Of(general);
    if (head == BUSHO_NONE)
        return KANS_NONE;
    const int8_t ht = busho_table[head].court_title;
    const uint8_t hc = Kansyoku_Kaikyuu_Get(ht);
    if (ht != KANS_NONE && !Kaikyuu_Valid(hc))
        return KANS_NONE;
    // Classes count down toward the top, so class - 1 is one step up; an untitled head or untitled
    // retainer starts at KAIKYUU_KAI.
    int next = KAIKYUU_KAI;
    if (general == head) {
        if (ht != KANS_NONE)
            next = hc - 1;
    } else {
        if (ht == KANS_NONE || hc == KAIKYUU_KAI)
            return KANS_NONE;
        const int8_t gt = busho_table[general].court_title;
        if (gt != KANS_NONE) {
            const uint8_t gc = Kansyoku_Kaikyuu_Get(gt);
            // A retainer must stay at least one class below the head: head class 5 with his class
            // 6 gives none, since 5+1 >= 6, while his class 7 gives class 6.
            if (!Kaikyuu_Valid(gc) || hc + 1 >= gc)
                return KANS_NONE;
            next = gc - 1;
        }
    }
    // A step past the highest allowed class (0 while the switch is on) leaves no next title.
    if (next < Joui_Kaikyuu())
        return KANS_NONE;
    return Kansyoku_Kaikyuu_Find(static_cast<uint8_t>(next));
}

int Kansyoku_Sikaku_Check(int8_t house, int title) {
    if (title == KANS_NONE || title == 255)
        return 0;
    if (!Daimyouk_Check(house, "Kansyoku_Sikaku_Check") ||
        !Id_Check(Kans_Id_Valid(title), title, "Kansyoku_Sikaku_Check"))
        return 0;
    return Sikaku(daimyouk_table[house], Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house), title) ? 1 : 0;
}

void Kansyoku_BusyoList_Filter(int8_t house, busho_span list) {
    std::ranges::fill(list, BUSHO_NONE);
    if (!Daimyouk_Check(house, "Kansyoku_BusyoList_Filter"))
        return;
    int16_t generals[BUSHO_LIST_MAX];
    Daimyouk_BusyoList_Make(house, generals);
    const daimyouk& d = daimyouk_table[house];
    // The castle value total is worked out once for the whole list.
    const uint32_t total = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
    int n = 0;
    for (int i = 0; i < BUSHO_LIST_MAX && generals[i] != BUSHO_NONE; ++i) {
        const int8_t t = Kansyoku_Jikai_Get(generals[i]);
        if (t != KANS_NONE && Sikaku(d, total, t))
            list[n++] = generals[i];
    }
}

int Kansyoku_Hani_Get(int16_t general, int title, int8_t* first, int8_t* last) {
    *first = KANS_NONE;
    *last = KANS_NONE;
    const uint8_t ct = Kansyoku_Kaikyuu_Get(title);
    if (!Kaikyuu_Valid(ct) || !Busho_Check(general, "Kansyoku_Hani_Get"))
        return 0;
    const int16_t head = Tousyu_Of(general);
    if (head == BUSHO_NONE)
        return 0;
    const int8_t house = busho_table[general].house;
    int start = Joui_Kaikyuu();
    if (general != head) {
        const uint8_t hc = Kansyoku_Kaikyuu_Get(busho_table[head].court_title);
        // A retainer's range starts one class below the head's, or at the title's own class when
        // the head's class is invalid.
        start = Kaikyuu_Valid(hc) ? hc + 1 : ct;
    }
    const daimyouk& d = daimyouk_table[house];
    const uint32_t total = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
    int c = std::min<int>(start, ct);
    // The title's own class is never tested. With start 6 and class 8, where class 6's first title
    // is unaffordable but class 7's is affordable, first becomes class 7's first title and last
    // becomes class 8's last.
    while (c < ct && !Sikaku(d, total, kansyoku_kaikyuu_range[c].first))
        ++c;
    *first = kansyoku_kaikyuu_range[c].first;
    *last = kansyoku_kaikyuu_range[ct].last;
    return 1;
}

int Kansyoku_IdList_Make(int16_t general, kansyoku_id_span list) {
    std::ranges::fill(list, BUSHO_NONE);
    int8_t first = KANS_NONE;
    int8_t last = KANS_NONE;
    if (Kansyoku_Hani_Get(general, Kansyoku_Jikai_Get(general), &first, &last) == 0)
        return 0;
    int n = 0;
    // Ids run consecutively from first to last, cut at KANSYOKU_LIST_LEN; the rest stays
    // BUSHO_NONE from the fill.
    for (int t = first; t <= last && n < KANSYOKU_LIST_LEN; ++t)
        list[n++] = static_cast<int16_t>(t);
    return n;
}
