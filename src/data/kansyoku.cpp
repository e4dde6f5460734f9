/*
 * Prices, picks and grants court titles by class, where a class indexes the price and range tables
 * and a smaller class number is a higher, dearer rank. Kansyoku_TugiKaikyuu_Get gives the one
 * class a title holder may rise to. The candidate list, the check and the class list weigh that
 * class against the head's class and the house's money through Can_Pay. Kansyoku_Juyo_Exec applies
 * a title and charges the house only when the receiver is its head. Kansyoku_Sikou_Exec runs the
 * purchase for a computer house.
 */
#include "data/kansyoku.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/kuni_types.h"
#include "core/siro_types.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"

// Classes 11 to 18 carry prices falling from 1750 to 100.
const int32_t kansyoku_kakaku[KAIKYUU_KAKAKU_MAX] = {0, 0,    0,    0,    0,    0,   0,   0,   0,  0,
                                                     0, 1750, 1500, 1250, 1000, 400, 300, 200, 100};

// Class 18, for example, holds titles 92 to 95 and a favour factor of 70.
const kaikyuu_range kansyoku_kaikyuu_range[KAIKYUU_COUNT] = {
    {2, 2, 240},   {3, 3, 220},   {4, 4, 200},   {5, 5, 190},   {6, 6, 180},   {7, 7, 170},   {8, 11, 160},
    {12, 12, 150}, {13, 13, 140}, {14, 15, 130}, {16, 18, 120}, {19, 24, 110}, {25, 33, 100}, {34, 46, 95},
    {47, 66, 90},  {67, 69, 85},  {70, 82, 80},  {83, 91, 75},  {92, 95, 70}};

namespace {

constexpr int8_t kLowestTitle = 95;  // its class is the one a head without a title buys

bool Grantable(uint8_t kaikyuu) {
    return kaikyuu >= KAIKYUU_JOUI && kaikyuu <= KAIKYUU_KAI;
}

// The class byte of a title (kans +11); 255 for a bad title id.
uint8_t Kaikyuu_Of(int8_t title) {
    if (!Id_Check(Kans_Id_Valid(title), title, "Kansyoku_Kaikyuu_Of"))
        return KAIKYUU_NONE;
    return kans_table[title].kaikyuu;
}

// Whether the money reaches the price of the class; money and prices compare as unsigned 32-bit.
bool Can_Pay(int32_t money, uint8_t kaikyuu) {
    // A class past the price table, KAIKYUU_NONE included, is never affordable.
    if (kaikyuu >= KAIKYUU_KAKAKU_MAX)
        return false;
    return static_cast<uint32_t>(money) >= static_cast<uint32_t>(kansyoku_kakaku[kaikyuu]);
}

// The class of the general's title, the class of title 95 when he holds none.
uint8_t Head_Kaikyuu(int16_t head) {
    const int8_t t = busho_table[head].court_title;
    // An untitled head (-1) is priced at the class of title 95.
    return Kaikyuu_Of(t == -1 ? kLowestTitle : t);
}

// Case 1 of the candidates: the head holds no title or one of the lowest class.
bool Head_Only(int16_t head) {
    const int8_t t = busho_table[head].court_title;
    return t == -1 || Kaikyuu_Of(t) == KAIKYUU_KAI;
}

// Whether general g stays a candidate of house H in case 2 (the head of class c).
bool Kouho_Stays(const daimyouk& d, int16_t g, uint8_t c) {
    if (!Busho_Check(g, "Kansyoku_KouhoList_Make"))
        return false;
    const uint8_t n = Kansyoku_TugiKaikyuu_Get(busho_table[g].court_title);
    // The head may rise while his class is below KAIKYUU_JOUI in rank.
    if (g == d.head)
        return c > KAIKYUU_JOUI && Can_Pay(d.money, n);
    // Another general must stay below the head: under a head of class 14 a class-16 holder may
    // rise to 15, but a class-15 holder may not rise to 14.
    return n != KAIKYUU_NONE && n > c && Can_Pay(d.money, n);
}

// The head of the house, checked; -1 when the house or its head is bad.
int16_t Checked_Head(int8_t house, const char* where) {
    if (!Daimyouk_Check(house, where))
        return BUSHO_NONE;
    const int16_t head = daimyouk_table[house].head;
    return Busho_Check(head, where) ? head : BUSHO_NONE;
}

void Grant_Random(int8_t house, int16_t g, uint8_t kaikyuu) {
    const int8_t title = Kansyoku_Random_Get(kaikyuu);
    if (title != KANS_NONE)
        Kansyoku_Juyo_Exec(house, g, title);
}

}  // namespace

void Kansyoku_Range_Get(uint8_t kaikyuu, int8_t* first, int8_t* last) {
    if (!Grantable(kaikyuu))
        return;
    *first = kansyoku_kaikyuu_range[kaikyuu].first;
    *last = kansyoku_kaikyuu_range[kaikyuu].last;
}

void Kansyoku_List_Make(std::span<uint8_t, KANSYOKU_LIST_LEN> list, uint8_t kaikyuu) {
    std::ranges::fill(list, LIST8_AKI);
    // These values stay when Kansyoku_Range_Get rejects the class, so the loop never runs and the
    // list stays all LIST8_AKI.
    int8_t first = 0, last = -1;
    Kansyoku_Range_Get(kaikyuu, &first, &last);
    int n = 0;
    for (int t = first; t <= last && n < KANSYOKU_LIST_LEN; ++t)
        list[n++] = static_cast<uint8_t>(t);
}

int8_t Kansyoku_Random_Get(uint8_t kaikyuu) {
    if (!Grantable(kaikyuu)) {
        Debug_Mes_Out("不正な官職処理を致しました！");
        return KANS_NONE;
    }
    const kaikyuu_range& r = kansyoku_kaikyuu_range[kaikyuu];
    // Class 18 spans 92 to 95, a width of 4, so a draw of 10 gives 92 + 10 % 4 = 94.
    return static_cast<int8_t>(r.first + plat::rand_next() % (r.last - r.first + 1));
}

int8_t Kansyoku_Kaikyuu_Find(uint8_t kaikyuu) {
    // The lowest id of the class wins; title 95 is never returned.
    for (int8_t t = 0; t <= 94; ++t) {
        if (kans_table[t].kaikyuu == kaikyuu)
            return t;
    }
    return KANS_NONE;
}

uint8_t Kansyoku_TugiKaikyuu_Get(int8_t title) {
    if (title == KANS_NONE)
        return KAIKYUU_KAI;
    const uint8_t c = Kaikyuu_Of(title);
    // A class past the lowest (a bad class byte) has no next class either.
    if (c == KAIKYUU_NONE || c > KAIKYUU_KAI + 1)
        return KAIKYUU_NONE;
    // Rising means c - 1: class 18 gives 17, and a holder at KAIKYUU_JOUI gets KAIKYUU_NONE.
    return c - 1 < KAIKYUU_JOUI ? KAIKYUU_NONE : static_cast<uint8_t>(c - 1);
}

void Kansyoku_KouhoList_Make(int8_t house, busho_span list) {
    std::ranges::fill(list, BUSHO_NONE);
    const int16_t head = Checked_Head(house, "Kansyoku_KouhoList_Make");
    if (head == BUSHO_NONE)
        return;
    const daimyouk& d = daimyouk_table[house];
    // While the head is untitled or at the lowest class, only he may be listed, and only if the
    // house can pay his class's price.
    if (Head_Only(head)) {
        if (Can_Pay(d.money, Head_Kaikyuu(head)))
            list[0] = head;
        return;
    }
    const uint8_t c = Head_Kaikyuu(head);
    int16_t examined[BUSHO_LIST_MAX];
    Daimyouk_BusyoList_Make2(house, examined);
    int16_t n = 0;
    for (int i = 0; i < BUSHO_LIST_MAX && examined[i] != BUSHO_NONE; ++i) {
        if (Kouho_Stays(d, examined[i], c))
            list[n++] = examined[i];
    }
}

int Kansyoku_Kanou_Check(int8_t house) {
    const int16_t head = Checked_Head(house, "Kansyoku_Kanou_Check");
    if (head == BUSHO_NONE)
        return 0;
    const daimyouk& d = daimyouk_table[house];
    if (Head_Only(head))
        return Can_Pay(d.money, Head_Kaikyuu(head)) ? 1 : 0;
    const uint8_t c = Head_Kaikyuu(head);
    int16_t examined[BUSHO_LIST_MAX];
    Daimyouk_BusyoList_Make2(house, examined);
    // At most one listed general and a head at KAIKYUU_JOUI or above end the check at once.
    if (List_Kazu(examined, BUSHO_LIST_MAX) <= 1 && c <= KAIKYUU_JOUI)
        return 0;
    for (int i = 0; i < BUSHO_LIST_MAX && examined[i] != BUSHO_NONE; ++i) {
        if (Kouho_Stays(d, examined[i], c))
            return 1;
    }
    return 0;
}

void Kansyoku_KaikyuuList_Make(std::span<uint8_t, KANSYOKU_KAIKYUU_LIST_LEN> list, int16_t general) {
    std::ranges::fill(list, LIST8_AKI);
    if (!Busho_Check(general, "Kansyoku_KaikyuuList_Make"))
        return;
    const int8_t house = busho_table[general].house;
    const int16_t head = Checked_Head(house, "Kansyoku_KaikyuuList_Make");
    if (head == BUSHO_NONE)
        return;
    const uint8_t next = Kansyoku_TugiKaikyuu_Get(busho_table[general].court_title);
    if (next == KAIKYUU_NONE)
        return;
    // Another general is never raised to the head's class or above.
    int bound = KAIKYUU_JOUI;
    // Another general's bound is one class below the head's, capped at KAIKYUU_JOUI.
    if (general != head) {
        bound = Head_Kaikyuu(head) + 1;
        if (bound < KAIKYUU_JOUI)
            bound = KAIKYUU_JOUI;
    }
    int n = 0;
    // Classes are listed lowest rank first, affordable ones only: a class-17 holder under a
    // class-14 head gets 16, then 15.
    for (int k = next; k >= bound && n < KANSYOKU_KAIKYUU_LIST_LEN; --k) {
        if (Can_Pay(daimyouk_table[house].money, static_cast<uint8_t>(k)))
            list[n++] = static_cast<uint8_t>(k);
    }
}

void Kansyoku_Juyo_Exec(int8_t house, int16_t general, int8_t title) {
    if (!Daimyouk_Check(house, "Kansyoku_Juyo_Exec") || !Busho_Check(general, "Kansyoku_Juyo_Exec") ||
        !Id_Check(Kans_Id_Valid(title), title, "Kansyoku_Juyo_Exec"))
        return;
    daimyouk& d = daimyouk_table[house];
    busho& b = busho_table[general];
    // Only a grant to the head charges the house, in favour by the class's factor and in money by
    // its price; an ungrantable or unpriced class charges 0.
    if (general == d.head) {
        const uint8_t c = Kaikyuu_Of(title);
        d.court_title = title;
        Atai_Gensan_Short(&d.court_favour, Grantable(c) ? kansyoku_kaikyuu_range[c].favour : 0);
        Atai_Gensan_Long(&d.money, c < KAIKYUU_KAKAKU_MAX ? kansyoku_kakaku[c] : 0);
    }
    // The group gains when it is in the BUSHOG_LORD state; otherwise the general gains only with
    // MIBUN_TOUSYU. Loyalty rises by 20 and its ceiling by 5, with 255 as Atai_Kasan's limit
    // argument.
    if (b.group != BUSHOG_NONE && Bushog_Check(b.group, "Kansyoku_Juyo_Exec") &&
        bushog_table[b.group].state == BUSHOG_LORD) {
        bushog& g = bushog_table[b.group];
        Atai_Kasan(&g.loyalty, 20, 255);
        Atai_Kasan(&g.loyalty_ceiling, 5, 255);
    } else if (b.mibun == MIBUN_TOUSYU) {
        Atai_Kasan(&b.loyalty, 20, 255);
        Atai_Kasan(&b.loyalty_ceiling, 5, 255);
    }
    b.court_title = title;
}

void Kansyoku_Sikou_Exec(int8_t house) {
    const int16_t head = Checked_Head(house, "Kansyoku_Sikou_Exec");
    if (head == BUSHO_NONE)
        return;
    const daimyouk& d = daimyouk_table[house];
    // Money is compared unsigned against KANSYOKU_SIKOU_MONEY_MIN.
    if (static_cast<uint32_t>(d.money) < static_cast<uint32_t>(KANSYOKU_SIKOU_MONEY_MIN))
        return;
    const uint8_t head_next = Kansyoku_TugiKaikyuu_Get(busho_table[head].court_title);
    // While the head can still rise, only he is considered, and the others wait even when he
    // cannot pay.
    if (head_next != KAIKYUU_NONE) {
        if (Can_Pay(d.money, head_next))
            Grant_Random(house, head, head_next);
        return;
    }
    int16_t list[BUSHO_LIST_MAX];
    Daimyouk_BusyoList_Make(house, list);
    // The head is dropped from the list, and an empty remainder ends the purchase.
    List_Sakujo(list, head, BUSHO_LIST_MAX);
    if (list[0] == BUSHO_NONE)
        return;
    Busyo_Nouryoku_Sort(list, 1);
    // Only the first sorted general with a next class is considered; the loop ends with him
    // whether or not the house pays.
    for (int i = 0; i < BUSHO_LIST_MAX && list[i] != BUSHO_NONE; ++i) {
        if (!Busho_Check(list[i], "Kansyoku_Sikou_Exec"))
            continue;
        const uint8_t next = Kansyoku_TugiKaikyuu_Get(busho_table[list[i]].court_title);
        if (next == KAIKYUU_NONE)
            continue;
        if (Can_Pay(d.money, next))
            Grant_Random(house, list[i], next);
        return;
    }
}
