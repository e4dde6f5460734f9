/*
 * Builds the candidate lists that the personnel dialogs show, one request code at a time. Each
 * list maker sends a request either to the shared province, castle and general steps or to its own
 * target steps, and shows the result through the Kouho_*_Set calls. The lists in between live in
 * kouho_sagyou, so requests must come in order: request 0 fills the subjects and their castles
 * that requests 1 and 2 narrow, and the target-province request fills the target castles that the
 * target-castle request filters. It also works out the court-title range a general is offered,
 * which prices titles through the command cost fields, and the notice of band members released
 * from their superiors.
 */
#include "commands/jinji_list.h"

#include <algorithm>
#include <array>

#include "commands/jinji.h"
#include "commands/jinji_houkoku.h"
#include "commands/jinji_sikaku.h"
#include "commands/kouho_list.h"
#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/kansyoku_types.h"
#include "core/kouho_sagyou.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/kansyoku.h"
#include "data/namae_text.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"

namespace {

int8_t House() {
    return sys_joutai.acting_house;
}

// The province the player chose, -1 (reported) when the field holds no province.
int8_t Sentaku_Kuni() {
    const uint8_t p = siji_sagyou.chosen_province;
    // KUNI_MAX and above are no province; the trace records the bad byte, and the filters that
    // read this then receive -1.
    if (p >= KUNI_MAX) {
        Debug_Trace_Out("Jinji_Sentaku_Kuni", p, 0);
        return KUNI_NONE;
    }
    return static_cast<int8_t>(p);
}

// Request 0: the subjects of command n, the castles where they stand and their provinces.
void Kuni_Step(int n) {
    // Each list feeds the next: the subjects, then the castle of each subject, then the province
    // of each castle; only the province list is shown.
    Jinji_Busyo_Check(House(), kouho_sagyou.busyo, n);
    Busyo_SiroList_Make(kouho_sagyou.busyo, kouho_sagyou.zaijou_siro);
    Siro_KuniList_Make(kouho_sagyou.zaijou_siro, kouho_sagyou.kuni);
    Kouho_KuniList_Set(kouho_sagyou.kuni);
}

// Request 1: the castles of the chosen province where subjects stand, kokudaka first.
void Siro_Step() {
    // Reads zaijou_siro left by request 0, so request 0 must have run first; an unset province
    // passes -1 to the filter.
    Siro_KuniList_Filter(kouho_sagyou.zaijou_siro, Sentaku_Kuni(), kouho_sagyou.kuni_siro);
    Kouho_BusyoList_Set(kouho_sagyou.kuni_siro);
}

// Request 2: the subjects standing at the first castle choice, in the order of command n.
void Busyo_Step(int n) {
    // Narrows the subjects of request 0 to those at the chosen castle, read through
    // Naisei_SentakuSiro_Get.
    Busyo_SiroList_Filter(kouho_sagyou.busyo, Naisei_SentakuSiro_Get(), kouho_sagyou.siro_busyo);
    Kouho_JinjiBusyoList_Set(kouho_sagyou.siro_busyo, n);
}

// Requests 0 to 2 of every command but 城主任命's request 0; true when the request was one of them.
bool Common_Step(int n, int request) {
    // A code other than 0, 1 or 2 returns false, so the caller can handle its own codes after
    // this.
    switch (request) {
        case JINJI_REQ_KUNI:
            Kuni_Step(n);
            return true;
        case JINJI_REQ_SIRO:
            Siro_Step();
            return true;
        case JINJI_REQ_BUSYO:
            Busyo_Step(n);
            return true;
        default:
            return false;
    }
}

// The provinces of the target castles of kouho_sagyou, as the province list.
void TaisyouKuni_Set() {
    // Needs taisyou_siro already filled by the command's own target step.
    Siro_KuniList_Make(kouho_sagyou.taisyou_siro, kouho_sagyou.kuni);
    Kouho_KuniList_Set(kouho_sagyou.kuni);
}

// The target castles of the chosen province, as the first castle list.
void TaisyouSiro_Set() {
    Siro_KuniList_Filter(kouho_sagyou.taisyou_siro, Sentaku_Kuni(), kouho_sagyou.kuni_siro);
    Kouho_BusyoList_Set(kouho_sagyou.kuni_siro);
}

// The castle-lord targets of the general: the lordless castles above his stipend (a captain) that
// he reaches.
void Jousyu_Taisyou(int16_t general) {
    // The lordless list is rebuilt on every call, so the filters always start from the house's
    // full set; with no general chosen it is emptied instead, which gives an empty province list.
    Jinji_JousyuNasiSiro_List(House(), kouho_sagyou.taisyou_siro);
    if (general == BUSHO_NONE) {
        std::ranges::fill(kouho_sagyou.taisyou_siro, SIRO_NONE);
        return;
    }
    // Kokudaka first, then reach; the kokudaka filter leaves the list unchanged for a general
    // whose mibun is not MIBUN_SAMURAI.
    Jinji_SiroKokudaka_Filter(general, kouho_sagyou.taisyou_siro);
    Jinji_SiroTouttatu_Filter(general, kouho_sagyou.taisyou_siro);
}

// The castles the general commands without an allegiance mark, other than his residence.
void Kyojou_Taisyou(int16_t general) {
    int16_t* list = kouho_sagyou.taisyou_siro;
    // The fill covers all SIRO_MAX slots, so after the front-filled castles in id order the list
    // ends at the first -1.
    std::fill(list, list + SIRO_MAX, SIRO_NONE);
    if (general == BUSHO_NONE)
        return;
    const int16_t residence = busho_table[general].residence;
    int count = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        // A castle with a siege-fort house set is skipped, and so is the present residence.
        if (s.lord == general && s.siege_fort_house == DAIMYOUK_NONE && c != residence)
            list[count++] = c;
    }
}

// The first title of the class, -1 for a class outside 11..18.
int8_t Kaikyuu_First(int k) {
    int8_t first = KANS_NONE;
    int8_t last = KANS_NONE;
    // Outside the class range Kansyoku_Range_Get is not called and both ends stay -1.
    if (k >= KAIKYUU_JOUI && k <= KAIKYUU_KAI)
        Kansyoku_Range_Get(static_cast<uint8_t>(k), &first, &last);
    return first;
}

// Same look-up as Kaikyuu_First, answering the last title of class k instead, again -1 outside the
// range.
int8_t Kaikyuu_Last(int k) {
    int8_t first = KANS_NONE;
    int8_t last = KANS_NONE;
    if (k >= KAIKYUU_JOUI && k <= KAIKYUU_KAI)
        Kansyoku_Range_Get(static_cast<uint8_t>(k), &first, &last);
    return last;
}

uint8_t Kaikyuu(int8_t title) {
    // Any title id that fails the check, -1 included, gives KAIKYUU_NONE.
    return Kans_Id_Valid(title) ? kans_table[title].kaikyuu : KAIKYUU_NONE;
}

}  // namespace

// ---- List makers ----

void Jinji_JousyuList_Make(int request) {
    switch (request) {
        case JINJI_REQ_KUNI:
            // Unlike the common step, the subjects are first filtered against the house's lordless
            // castles, so a province appears only where a qualifying candidate stands.
            Jinji_Busyo_Check(House(), kouho_sagyou.busyo, JINJI_JOUSYU);
            Jinji_JousyuNasiSiro_List(House(), kouho_sagyou.taisyou_siro);
            Jinji_JousyuKouho_Filter(kouho_sagyou.busyo, kouho_sagyou.taisyou_siro);
            Busyo_SiroList_Make(kouho_sagyou.busyo, kouho_sagyou.zaijou_siro);
            Siro_KuniList_Make(kouho_sagyou.zaijou_siro, kouho_sagyou.kuni);
            Kouho_KuniList_Set(kouho_sagyou.kuni);
            return;
        case JINJI_REQ_TAISYOU_KUNI:
            // The targets belong to the general chosen at request 2; no general chosen gives an
            // empty target list.
            Jousyu_Taisyou(Naisei_SentakuBusyo_Get());
            TaisyouKuni_Set();
            return;
        case JINJI_REQ_TAISYOU_SIRO:
            TaisyouSiro_Set();
            return;
        case JINJI_REQ_KAIJO_MES: {
            int16_t superior = BUSHO_NONE;
            int16_t member = BUSHO_NONE;
            // k is the number of band members released; 0 clears the second report line so that no
            // earlier notice stays.
            const int k = Jinji_YorikiKaijo_Find(Naisei_SentakuBusyo_Get(), &superior, &member);
            if (k == 0)
                Jinji_Houkoku_Clear(JINJI_HOUKOKU_2);
            else
                Jinji_YorikiKaijo_Mes(superior, member, k);
            return;
        }
        default:
            Common_Step(JINJI_JOUSYU, request);
            return;
    }
}

void Jinji_TaisyuList_Make(int request) {
    // The common requests come first; of the others only the target-province request is handled,
    // from the governorless provinces and not from kouho_sagyou.
    if (Common_Step(JINJI_TAISYU, request) || request != JINJI_REQ_TAISYOU_KUNI)
        return;
    uint8_t provinces[KUNI_MAX];
    Jinji_TaisyuKuni_List(House(), provinces);
    Kouho_KuniList_Set(provinces);
}

void Jinji_KyojouList_Make(int request) {
    if (Common_Step(JINJI_KYOJOU, request))
        return;
    // Without a prior target-province request, the target-castle request filters whatever
    // taisyou_siro still holds.
    if (request == JINJI_REQ_TAISYOU_KUNI) {
        Kyojou_Taisyou(Naisei_SentakuBusyo_Get());
        TaisyouKuni_Set();
    } else if (request == JINJI_REQ_TAISYOU_SIRO) {
        TaisyouSiro_Set();
    }
}

// Only requests 0 to 2 do anything here; any other code is ignored.
void Jinji_KoninList_Make(int request) {
    Common_Step(JINJI_KONIN, request);
}

void Jinji_KazouList_Make(int request) {
    Common_Step(JINJI_KAZOU, request);
}

void Jinji_KansyokuList_Make(int request) {
    if (Common_Step(JINJI_KANSYOKU, request) || request != JINJI_REQ_KANSYOKU)
        return;
    int16_t titles[JINJI_KANSYOKU_LIST_MAX];
    // The -1 fill marks the unused tail, since only the ids of the range are written.
    std::ranges::fill(titles, int16_t{-1});
    const int16_t g = Naisei_SentakuBusyo_Get();
    // With no general chosen the list is shown all -1.
    if (g != BUSHO_NONE)
        Jinji_KansyokuKouho_List(House(), g, titles);
    Kouho_SiroList_Set(titles);
}

void Jinji_YorikiList_Make(int request) {
    const int8_t house = House();
    // Here requests 0 to 2 mean other things: 0 lists the generals that can be attached, 1 the
    // possible superiors and 2 the followers of the chosen superior.
    switch (request) {
        case JINJI_REQ_KUNI:
            Jinji_YorikiKouho_List(JINJI_YORIKI_TUKERU, house, kouho_sagyou.busyo);
            Kouho_List_Set(kouho_sagyou.busyo, 0);
            return;
        case JINJI_REQ_SIRO:
            Jinji_YorikiKouho_List(JINJI_YORIOYA, house, kouho_sagyou.siro_busyo);
            // Superiors are kept only when they have no followers yet or one of their followers is
            // affordable.
            Jinji_YorioyaKouho_Filter(house, kouho_sagyou.siro_busyo);
            Kouho_List_Set(kouho_sagyou.siro_busyo, 1);
            return;
        case JINJI_REQ_BUSYO: {
            // The first castle list holds the superiors of this command.
            std::array<int16_t, BUSHO_ATTACHED_MAX> followers;
            followers.fill(BUSHO_NONE);
            int16_t superior = BUSHO_NONE;
            // The superior is the chosen row of the castle list; if the row yields nobody or the
            // id fails its check, an all -1 list is shown.
            if (Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                               superior) &&
                Busho_Check(superior, "Jinji_YorikiList_Make"))
                std::ranges::copy(busho_table[superior].attached, followers.begin());
            Kouho_List_Set(followers, 2);
            return;
        }
        default:
            return;
    }
}

void Jinji_TuihouList_Make(int request) {
    Common_Step(JINJI_TUIHOU, request);
}

void Jinji_InkyoList_Make(int request) {
    Common_Step(JINJI_INKYO, request);
}

// ---- Court titles ----

void Jinji_KansyokuKouho_List(int8_t house, int16_t general,
                              std::span<int16_t, JINJI_KANSYOKU_LIST_MAX> list) {
    int8_t first = KANS_NONE;
    int8_t last = KANS_NONE;
    Jinji_KansyokuRange_Get(general, house, &first, &last);
    // An empty range (first above last) or one starting at -1 writes nothing, so the caller's fill
    // stays as it is.
    if (first < 0 || last < first)
        return;
    int count = 0;
    // At most JINJI_KANSYOKU_LIST_MAX ids are written, even if the range is longer.
    for (int t = first; t <= last && count < JINJI_KANSYOKU_LIST_MAX; ++t)
        list[count++] = static_cast<int16_t>(t);
}

void Jinji_KansyokuRange_Get(int16_t general, int8_t house, int8_t* first, int8_t* last) {
    // An empty range until a class is settled.
    *first = 1;
    *last = 0;
    // A bad general or house keeps the empty range 1..0.
    if (!Busho_Check(general, "Jinji_KansyokuRange_Get") || !Daimyouk_Check(house, "Jinji_KansyokuRange_Get"))
        return;
    const int8_t title = busho_table[general].court_title;
    const uint8_t c = Kaikyuu(title);
    // A titled general whose class is at or above KAIKYUU_JOUI, or outside the class range, has no
    // higher class to take.
    if (title != KANS_NONE && (c <= KAIKYUU_JOUI || c > KAIKYUU_KAI))
        return;
    const int16_t head = daimyouk_table[house].head;
    const uint8_t head_class = Busho_Id_Valid(head) ? Kaikyuu(busho_table[head].court_title) : KAIKYUU_NONE;
    // The head must hold a title, since his class bounds what is offered.
    if (head_class == KAIKYUU_NONE)
        return;
    // The walk goes down from the class under the head's; it stops at the lowest class, or at the
    // class above his own, so that a general the rule would not offer a title gets none (it never
    // prices a title past the table).
    const int limit = title == KANS_NONE ? KAIKYUU_KAI : c - 1;
    // Start one class below the head's, never above KAIKYUU_JOUI. Example: head class 13 and a
    // general of class 16 give limit 15; k = 14 is priced, and if the house cannot pay, k = 15 is
    // taken without a price test, so first is class 14's or 15's first title and last is class
    // 15's last. With head 15 and general 16, k = 16 exceeds the limit and the range stays empty.
    int k = std::max<int>(head_class + 1, KAIKYUU_JOUI);
    const uint32_t money = static_cast<uint32_t>(daimyouk_table[house].money);
    for (;; ++k) {
        if (k > limit)
            return;
        if (title != KANS_NONE && k == c - 1)
            break;
        // The candidate title goes into target_house so that Jinji_Cost_Set prices it; the field
        // and the cost keep the last class tried.
        siji_sagyou.target_house = Kaikyuu_First(k);
        Jinji_Cost_Set(JINJI_KANSYOKU);
        // The cost is compared with the house's money read unsigned; the first class the house can
        // pay ends the walk.
        if (Meirei_Kane_Get() <= money)
            break;
    }
    *first = Kaikyuu_First(k);
    *last = title == KANS_NONE ? static_cast<int8_t>(KANS_MAX - 1) : Kaikyuu_Last(c - 1);
}

// ---- Followers released on appointment ----

int Jinji_Ikka_Check(int16_t group) {
    // A group id of -1 returns 0 without a trace; any other bad id fails the check.
    if (group == BUSHOG_NONE || !Bushog_Check(group, "Jinji_Ikka_Check"))
        return 0;
    // It needs both the band state and at least two active members.
    return bushog_table[group].state == BUSHOG_INSIDE && Bushog_BusyoKazu_Get(group) >= 2 ? 1 : 0;
}

int Jinji_YorikiKaijo_Check(int16_t general) {
    if (!Busho_Check(general, "Jinji_YorikiKaijo_Check"))
        return 0;
    const int16_t group = busho_table[general].group;
    if (Jinji_Ikka_Check(group) != 1)
        return 0;
    int16_t members[BUSHO_LIST_MAX];
    // The member count comes back from Busyo_GroupList_Make; the first member with a superior
    // answers 1.
    const int16_t n = Busyo_GroupList_Make(group, members);
    for (int16_t i = 0; i < n; ++i) {
        if (busho_table[members[i]].attached_to != BUSHO_NONE)
            return 1;
    }
    return 0;
}

int Jinji_YorikiKaijo_Select(int16_t general, std::span<int16_t, BUSHO_ATTACHED_MAX> list) {
    std::ranges::fill(list, BUSHO_NONE);
    if (!Busho_Check(general, "Jinji_YorikiKaijo_Select"))
        return 0;
    const int16_t group = busho_table[general].group;
    // No band-state test here, unlike Jinji_YorikiKaijo_Check: any valid group is searched.
    if (group == BUSHOG_NONE)
        return 0;
    int16_t members[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupList_Make(group, members);
    int count = 0;
    // Stops at BUSHO_ATTACHED_MAX, so a larger band reports at most that many.
    for (int16_t i = 0; i < n && count < BUSHO_ATTACHED_MAX; ++i) {
        if (busho_table[members[i]].attached_to != BUSHO_NONE)
            list[count++] = members[i];
    }
    return count;
}

int Jinji_YorikiKaijo_Find(int16_t general, int16_t* superior, int16_t* member) {
    *superior = BUSHO_NONE;
    *member = BUSHO_NONE;
    // The outputs are reset first, so every early return leaves -1 in both.
    if (general == BUSHO_NONE || Jinji_YorikiKaijo_Check(general) != 1)
        return 0;
    std::array<int16_t, BUSHO_ATTACHED_MAX> list;
    const int k = Jinji_YorikiKaijo_Select(general, list);
    // With one member, his attached_to is the superior; with several, the superior stays -1.
    if (k == 1) {
        *member = list[0];
        *superior = busho_table[list[0]].attached_to;
        return 1;
    }
    uint16_t best = 0;
    for (int i = 0; i < k; ++i) {
        const uint16_t total = Busyo_NouryokuGoukei_Get(list[i]);
        // The first member seeds best, and later ones replace him only with a strictly larger
        // total, so ties keep the lower id. Example: totals 150, 180 and 180 pick the second
        // member.
        if (*member == BUSHO_NONE || total > best) {
            best = total;
            *member = list[i];
        }
    }
    return k;
}

void Jinji_YorikiKaijo_Mes(int16_t /*superior*/, int16_t member, int count) {
    char name[NAMAE_TEXT_LEN];
    Jinji_Namae_Get(member, name);
    // A count of 0 or 1 uses the wording for a single member.
    if (count <= 1) {
        Jinji_Houkoku_Set(JINJI_HOUKOKU_2, "尚、一族の%sを寄騎から解任します", name);
        return;
    }
    // The others as one full-width digit: a band has at most ten such members.
    static constexpr char kDigits[] = "１２３４５６７８９";
    // d is the count capped at ten, less the one member named.
    const int d = std::min(count, 10) - 1;
    const char others[3] = {kDigits[(d - 1) * 2], kDigits[(d - 1) * 2 + 1], '\0'};
    Jinji_Houkoku_Set(JINJI_HOUKOKU_2, "尚、一族の%sと他%s名を寄騎から解任します", name, others);
}
