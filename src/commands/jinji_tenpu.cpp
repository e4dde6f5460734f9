/*
 * Runs the fief-transfer dialog and its effect on shared work records. Jinji_TenpuList_Make
 * answers each dialog request. It builds the pool of castles the head holds directly, narrows the
 * pool to the chosen province as list A, and moves castles between the pool and the new set in
 * list B, keeping the move mode as it goes. The check functions read list B to decide which
 * castles may join (road neighbours) and whether the set may be confirmed. Request 9 copies the
 * whole pool into list A, and Jinji_Tenpu_Exec then gives list B to the general and returns to the
 * head those castles of list A he does not already hold.
 */
#include "commands/jinji_tenpu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "commands/jinji_sikaku.h"
#include "commands/kouho_list.h"
#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kouho_sagyou.h"
#include "core/meirei_kioku.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"

namespace {

// 0 until the first castle moved in this dialog, then 1.
constexpr uint8_t& tenpu_idou_mode = meirei_kioku.tenpu_idou_mode;

int8_t House() {
    return sys_joutai.acting_house;
}

// The province the player chose, -1 (reported) when the field holds none.
int8_t Sentaku_Kuni() {
    const uint8_t p = siji_sagyou.chosen_province;
    if (p >= KUNI_MAX) {
        Debug_Trace_Out("Jinji_TenpuList_Make", p, 0);
        return KUNI_NONE;
    }
    return static_cast<int8_t>(p);
}

// The whole pool, the view of one province and the new set (castle list B).
siro_span Pool() {
    return kouho_sagyou.taisyou_siro;
}
kuni_siro_span View() {
    return kouho_sagyou.kuni_siro;
}
siro_span Set() {
    return siji_sagyou.castle_list2;
}

// The castles of list B up to its count and first -1.
int Set_Kazu() {
    // The count is clamped to 0..SIRO_MAX and cut at the first -1, so a count of 5 with a -1 at
    // index 3 gives 3.
    const int n = std::clamp<int>(siji_sagyou.castle_count2, 0, SIRO_MAX);
    for (int i = 0; i < n; ++i) {
        if (siji_sagyou.castle_list2[i] == SIRO_NONE)
            return i;
    }
    return n;
}

bool In_Set(int16_t castle) {
    const int n = Set_Kazu();
    return std::find(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + n, castle) !=
           siji_sagyou.castle_list2 + n;
}

bool Siro_In_Kuni(int16_t castle, int8_t province) {
    return Siro_Id_Valid(castle) && province != KUNI_NONE && siro_table[castle].province == province;
}

// Shows the view as list A and the new set as list B again.
void Lists_Show() {
    // Both lists go through SIRO_MAX buffers: the view is padded with -1 past its own length, and
    // list B is copied first because Jinji_SiroList_Set clears its target before reading its
    // input, so passing list B itself would copy a cleared list.
    int16_t view[SIRO_MAX];
    std::fill(std::begin(view), std::end(view), SIRO_NONE);
    std::copy(View().begin(), View().end(), view);
    Jinji_SiroList_Set(view, 0);
    int16_t set[SIRO_MAX];
    std::copy(Set().begin(), Set().end(), set);
    std::fill(set + Set_Kazu(), std::end(set), SIRO_NONE);
    Jinji_SiroList_Set(set, 1);
}

// The candidate provinces: those of the pool.
void Kuni_Sai() {
    Siro_KuniList_Make(Pool(), kouho_sagyou.kuni);
    Kouho_KuniList_Set(kouho_sagyou.kuni);
}

// The new set as the general's castles without an allegiance mark.
void Set_Hajime(int16_t general) {
    int16_t castles[SIRO_MAX];
    std::fill(std::begin(castles), std::end(castles), SIRO_NONE);
    // With no chosen general, list B is left empty.
    if (general != BUSHO_NONE)
        Busyo_JousyuSiroList_Make2(general, castles);
    Jinji_SiroList_Set(castles, 1);
}

// The view of the chosen province: the pool's castles there, at most 30.
void View_Make() {
    Siro_KuniList_Filter(Pool(), Sentaku_Kuni(), View());
}

// The head's castles of the province the pool would take, with the chosen general's castles of the
// province that have left the set (move mode 1); `out` holds up to 60.
int Kuni_Pool(int8_t house, int8_t province, int16_t general, bool with_moves, std::span<int16_t, 60> out) {
    std::ranges::fill(out, SIRO_NONE);
    int16_t head_castles[KUNI_SIRO_LIST_MAX];
    Daimyouk_KuniTyokkatuSiro_List(house, province, head_castles, 2);
    int n = 0;
    for (int16_t c : head_castles) {
        if (c == SIRO_NONE)
            break;
        // Without moves (mode 0) every head castle counts; with moves, those already taken into
        // list B are skipped.
        if (!with_moves || !In_Set(c))
            out[n++] = c;
    }
    if (!with_moves || general == BUSHO_NONE)
        return n;
    // The general's castles of the province that are not in list B would return to the head, so
    // they count as pool too.
    int16_t own[KUNI_SIRO_LIST_MAX];
    Busyo_KuniJousyuSiro_List2(general, province, own);
    for (int16_t c : own) {
        if (c == SIRO_NONE)
            break;
        if (!In_Set(c))
            out[n++] = c;
    }
    return n;
}

// The province's castles the head would hold after the transfer: his own not taken into the set and
// the general's not kept in it.
template <typename Each>
void Kuni_Nokori(int8_t house, int8_t province, Each each) {
    // An invalid house or province yields no castle, so both callers give 0.
    if (!Daimyouk_Id_Valid(house) || !Kuni_Id_Valid(province))
        return;
    std::array<int16_t, 60> castles;
    // Unlike Jinji_TenpuSiro_Check, moves are always counted here, whatever the move mode.
    const int n = Kuni_Pool(house, province, Naisei_SentakuBusyo_Get(), true, castles);
    for (int i = 0; i < n; ++i)
        each(castles[i]);
}

}  // namespace

uint8_t Jinji_TenpuIdou_Get() {
    return tenpu_idou_mode;
}

void Jinji_SiroList_Set(std::span<const int16_t> list, int which) {
    // Any value of which other than 0 writes list B.
    int16_t* target = which == 0 ? siji_sagyou.castle_list : siji_sagyou.castle_list2;
    std::fill(target, target + SIRO_MAX, SIRO_NONE);
    int16_t count = 0;
    // Copying stops at the input's end, at its first -1 or at SIRO_MAX entries, whichever comes
    // first; the rest of the target stays -1.
    for (size_t i = 0; i < list.size() && count < SIRO_MAX && list[i] != SIRO_NONE; ++i)
        target[count++] = list[i];
    Siro_Kokudaka_SortDesc(std::span<int16_t, SIRO_MAX>(target, SIRO_MAX));
    // The top row goes back to 0, and the scroll stops follow the new count.
    if (which == 0) {
        siji_sagyou.castle_count = count;
        siji_sagyou.castle_top = 0;
    } else {
        siji_sagyou.castle_count2 = count;
        siji_sagyou.castle_top2 = 0;
    }
    Kouho_Stops_Set(count);
}

void Jinji_TenpuList_Make(int request) {
    const int8_t house = House();
    switch (request) {
        case 0:
            // Requests 0 to 2 narrow step by step: from the subject generals of 転封 to the
            // provinces of their castles, then to their castles in the chosen province, then to
            // the generals at the chosen castle.
            Jinji_Busyo_Check(house, kouho_sagyou.busyo, JINJI_TENPU);
            Busyo_SiroList_Make(kouho_sagyou.busyo, kouho_sagyou.zaijou_siro);
            Siro_KuniList_Make(kouho_sagyou.zaijou_siro, kouho_sagyou.kuni);
            Kouho_KuniList_Set(kouho_sagyou.kuni);
            return;
        case 1:
            Siro_KuniList_Filter(kouho_sagyou.zaijou_siro, Sentaku_Kuni(), kouho_sagyou.kuni_siro);
            Kouho_BusyoList_Set(kouho_sagyou.kuni_siro);
            return;
        case 2:
            Busyo_SiroList_Filter(kouho_sagyou.busyo, Naisei_SentakuSiro_Get(), kouho_sagyou.siro_busyo);
            Kouho_JinjiBusyoList_Set(kouho_sagyou.siro_busyo, JINJI_TENPU);
            return;
        case TENPU_REQ_HAJIME: {
            // A new dialog starts in mode 0 with the pool rebuilt; with an invalid house the pool
            // stays empty.
            tenpu_idou_mode = 0;
            std::ranges::fill(Pool(), SIRO_NONE);
            if (Daimyouk_Check(house, "Jinji_TenpuList_Make"))
                Daimyouk_TyokkatuSiroList_Make(house, Pool(), 2);
            Kuni_Sai();
            if (siji_sagyou.province_count <= 1) {
                // One province or none: the dialog skips the choice, so its province is taken here.
                if (siji_sagyou.province_count == 1)
                    siji_sagyou.chosen_province = static_cast<uint8_t>(siji_sagyou.province_list[0]);
                // Only the first KUNI_SIRO_LIST_MAX pool castles fit the view, while list A gets
                // the whole pool. With no province at all, chosen_province keeps its old value.
                std::copy_n(Pool().begin(), KUNI_SIRO_LIST_MAX, View().begin());
                Set_Hajime(Naisei_SentakuBusyo_Get());
                Jinji_SiroList_Set(Pool(), 0);
            }
            return;
        }
        case TENPU_REQ_KUNI:
            View_Make();
            // List B restarts from the general's castles each time a province is chosen.
            Set_Hajime(Naisei_SentakuBusyo_Get());
            Lists_Show();
            return;
        case TENPU_REQ_KUWAERU: {
            // The mode turns to 1 even when no castle was chosen.
            tenpu_idou_mode = 1;
            const int16_t c = Naisei_SentakuSiro_Get();
            if (c == SIRO_NONE)
                return;
            const int n = Set_Kazu();
            // A castle already in list B, or one met when list B is full, is not added, but it
            // still leaves the view and the pool.
            if (!In_Set(c) && n < SIRO_MAX) {
                siji_sagyou.castle_list2[n] = c;
                siji_sagyou.castle_count2 = static_cast<int16_t>(n + 1);
            }
            List_Sakujo16(View().data(), c, KUNI_SIRO_LIST_MAX);
            List_Sakujo16(Pool().data(), c, SIRO_LIST_MAX);
            Lists_Show();
            if (siji_sagyou.province_count <= 1)
                Kuni_Sai();
            return;
        }
        case TENPU_REQ_HAZUSU: {
            tenpu_idou_mode = 1;
            const int8_t p = Sentaku_Kuni();
            // A nonzero flag asks to remove all of list B; it is reset here, so the next removal
            // is of one castle.
            int16_t& all = siji_sagyou.busyo_list2[1];
            if (all == 0) {
                int16_t c = SIRO_NONE;
                const int n = Set_Kazu();
                // The row is the second castle choice, taken from list B within its count; a row
                // that gives no valid castle ends the request with nothing changed.
                if (!Kouho_Row_Take(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2, n, c) ||
                    !Siro_Check(c, "Jinji_TenpuList_Make"))
                    return;
                // A castle of another province goes back to the pool only, and shows again when
                // its province is viewed.
                if (Siro_In_Kuni(c, p))
                    List_TuikaUniq(View().data(), c, KUNI_SIRO_LIST_MAX);
                List_Sakujo16(Set().data(), c, static_cast<int16_t>(n));
                siji_sagyou.castle_count2 = static_cast<int16_t>(n - 1);
                List_TuikaUniq(Pool().data(), c, SIRO_LIST_MAX);
            } else {
                all = 0;
                const int n = Set_Kazu();
                for (int i = 0; i < n; ++i) {
                    const int16_t c = siji_sagyou.castle_list2[i];
                    if (Siro_In_Kuni(c, p))
                        List_TuikaUniq(View().data(), c, KUNI_SIRO_LIST_MAX);
                    List_TuikaUniq(Pool().data(), c, SIRO_LIST_MAX);
                }
                std::ranges::fill(Set(), SIRO_NONE);
                siji_sagyou.castle_count2 = 0;
            }
            Lists_Show();
            // The provinces are rebuilt from the pool, which has just gained castles.
            Kuni_Sai();
            return;
        }
        case TENPU_REQ_KUNI_SAI:
            Kuni_Sai();
            return;
        case TENPU_REQ_VIEW: {
            // Like TENPU_REQ_KUNI, but list B is kept, so the moves made so far stay.
            View_Make();
            int16_t view[SIRO_MAX];
            std::fill(std::begin(view), std::end(view), SIRO_NONE);
            std::copy(View().begin(), View().end(), view);
            Jinji_SiroList_Set(view, 0);
            return;
        }
        case TENPU_REQ_ZENBU: {
            // Unsorted: the effect walks it in pool order.
            std::copy(Pool().begin(), Pool().end(), siji_sagyou.castle_list);
            // The count comes from List_Kazu and no scroll stops are set; Jinji_Tenpu_Exec reads
            // list A up to this count and its first -1.
            siji_sagyou.castle_count = List_Kazu(siji_sagyou.castle_list, SIRO_LIST_MAX);
            siji_sagyou.castle_top = 0;
            return;
        }
        default:
            return;
    }
}

int Jinji_TenpuRinsetu_Check(int16_t castle) {
    const int n = Set_Kazu();
    for (int i = 0; i < n; ++i) {
        const int16_t c = siji_sagyou.castle_list2[i];
        if (!Siro_Check(c, "Jinji_TenpuRinsetu_Check"))
            continue;
        // Each castle's road links end at the first -1 neighbour; an empty list B gives 0.
        for (const siro_rinsetu& link : siro_table[c].rinsetu) {
            if (link.neighbour == SIRO_NONE)
                break;
            if (link.neighbour == castle)
                return 1;
        }
    }
    return 0;
}

int Jinji_TenpuSiro_Check(int8_t province, int16_t general) {
    const int n = Set_Kazu();
    if (n == 0 || !Busho_Check(general, "Jinji_TenpuSiro_Check") ||
        !Kuni_Check(province, "Jinji_TenpuSiro_Check"))
        return 0;
    const int8_t house = busho_table[general].house;
    if (!Daimyouk_Check(house, "Jinji_TenpuSiro_Check"))
        return 0;
    std::array<int16_t, 60> d;
    // In mode 0 the candidates are all of the head's direct castles in the province. In mode 1,
    // those taken into list B are dropped and the general's castles of the province that left list
    // B are added.
    const int k = Kuni_Pool(house, province, general, tenpu_idou_mode == 1, d);
    for (int i = 0; i < n; ++i) {
        const int16_t c = siji_sagyou.castle_list2[i];
        if (!Siro_Check(c, "Jinji_TenpuSiro_Check"))
            continue;
        for (const siro_rinsetu& link : siro_table[c].rinsetu) {
            if (link.neighbour == SIRO_NONE)
                break;
            // A candidate counts when it is a road neighbour of any castle already in list B.
            if (std::find(d.begin(), d.begin() + k, link.neighbour) != d.begin() + k)
                return 1;
        }
    }
    return 0;
}

int Jinji_TenpuKettei_Check(int16_t general) {
    if (!Busho_Check(general, "Jinji_TenpuKettei_Check"))
        return 0;
    int16_t old_set[SIRO_MAX];
    const int16_t m = Busyo_JousyuSiroList_Make2(general, old_set);
    const int k = Set_Kazu();
    uint64_t old_kokudaka = 0;
    // Old castles are summed without checks and new ones only when valid, both in 64 bits.
    for (int16_t i = 0; i < m; ++i)
        old_kokudaka += static_cast<uint32_t>(siro_table[old_set[i]].kokudaka);
    uint64_t new_kokudaka = 0;
    for (int i = 0; i < k; ++i) {
        const int16_t c = siji_sagyou.castle_list2[i];
        if (Siro_Check(c, "Jinji_TenpuKettei_Check"))
            new_kokudaka += static_cast<uint32_t>(siro_table[c].kokudaka);
    }
    // Example: an old total of 10000 koku needs at least 8000 (10000*80/100), so 7999 is refused.
    if (new_kokudaka < old_kokudaka * 80 / 100)
        return 0;
    const int16_t residence = busho_table[general].residence;
    // The residence counts as kept when it stays in list B or a new residence is held in the value
    // word.
    const bool residence_kept = In_Set(residence) || siji_sagyou.value_word != SIRO_NONE;
    // A different number of castles passes on the residence rule alone. An equal number also needs
    // a castle of list B that List_Kensaku does not find in the old list, so an unchanged set
    // gives 0.
    if (k != m)
        return residence_kept ? 1 : 0;
    for (int i = 0; i < k; ++i) {
        if (List_Kensaku(old_set, siji_sagyou.castle_list2[i], m) == 0 && residence_kept)
            return 1;
    }
    return 0;
}

uint32_t Jinji_TenpuGoukei_Calc(int16_t general) {
    if (!Busho_Check(general, "Jinji_TenpuGoukei_Calc"))
        return 0;
    int16_t castles[SIRO_MAX];
    Busyo_JousyuSiroList_Make2(general, castles);
    return SiroList_Kokudaka_Calc(castles);
}

int16_t Jinji_TenpuSiroKazu_Calc(int8_t house, int8_t province) {
    int16_t count = 0;
    Kuni_Nokori(house, province, [&](int16_t) { ++count; });
    return count;
}

uint32_t Jinji_TenpuKokudaka_Calc(int8_t house, int8_t province) {
    uint32_t sum = 0;
    Kuni_Nokori(house, province, [&](int16_t c) { sum += static_cast<uint32_t>(siro_table[c].kokudaka); });
    return sum;
}

int Jinji_TenpuSentakuKazu_Get() {
    return siji_sagyou.province_count;
}

bool Jinji_Tenpu_Exec() {
    const int16_t g = Naisei_SentakuBusyo_Get();
    if (g == BUSHO_NONE) {
        Debug_Trace_Out("Jinji_Tenpu_Exec", siji_sagyou.chosen_row, siji_sagyou.busyo_kazu);
        return false;
    }
    busho& b = busho_table[g];
    const int8_t house = b.house;
    if (!Daimyouk_Check(house, "Jinji_Tenpu_Exec"))
        return false;
    const int16_t head = daimyouk_table[house].head;
    const int16_t group = b.group;
    // A general who commanded no kokudaka (a castle of 0 koku) is measured against 1, so the change
    // of kokudaka stays a number.
    const uint32_t k0 = std::max<uint32_t>(Siro_KokudakaGoukei_Calc(SYUUKEI_JOUSYU, g), 1);
    // k0 is taken before any castle changes hands and k1 after, so their ratio measures the
    // transfer.
    const int n = Set_Kazu();
    for (int i = 0; i < n; ++i) {
        const int16_t c = siji_sagyou.castle_list2[i];
        // Castles already his keep their state. Each newly given castle takes his mibun and group
        // and loses Ransuu(5) of support and of public order.
        if (!Siro_Check(c, "Jinji_Tenpu_Exec") || siro_table[c].lord == g)
            continue;
        siro& s = siro_table[c];
        s.lord = g;
        s.holder_code = b.mibun;
        s.group = group;
        Atai_Gensan(&s.support, static_cast<uint8_t>(Ransuu(5)));
        Atai_Gensan(&s.public_order, static_cast<uint8_t>(Ransuu(5)));
    }
    std::array<bool, SIRO_MAX> released{};
    const int pool_n = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
    for (int i = 0; i < pool_n; ++i) {
        const int16_t c = siji_sagyou.castle_list[i];
        if (c == SIRO_NONE)
            break;
        // Castles of list A that the head already holds are skipped. The rest go back to him with
        // no group and holder code 0, and are marked released for the serving-castle pass at the
        // end.
        if (!Siro_Check(c, "Jinji_Tenpu_Exec") || siro_table[c].lord == head)
            continue;
        siro& s = siro_table[c];
        released[c] = true;
        s.lord = head;
        s.holder_code = 0;
        s.group = BUSHOG_NONE;
        Atai_Gensan(&s.support, static_cast<uint8_t>(Ransuu(5)));
        Atai_Gensan(&s.public_order, static_cast<uint8_t>(Ransuu(5)));
    }
    const int16_t new_residence = siji_sagyou.value_word;
    // The residence moves only to a valid castle other than the current one, and the group's main
    // castle follows only when he leads the group.
    const bool moves = new_residence != SIRO_NONE && new_residence != b.residence &&
                       Siro_Check(new_residence, "Jinji_Tenpu_Exec");
    if (moves && Bushog_Id_Valid(group) && bushog_table[group].leader == g)
        bushog_table[group].main_castle = new_residence;
    const uint32_t k1 = Siro_KokudakaGoukei_Calc(SYUUKEI_JOUSYU, g);
    // x is twice the truncated percent change: k0 10000 and k1 12000 give 2*20 = 40, and k1 8000
    // gives -40.
    const auto x = static_cast<int64_t>(2 * std::trunc(100.0 * k1 / k0 - 100.0));
    if (Bushog_Id_Valid(group)) {
        bushog& grp = bushog_table[group];
        // Loyalty moves by x scaled by (r1+50)/100 and is clamped to 0..255, so r1 = 50 gives the
        // whole x. The ceiling is then set from the new loyalty plus half of x scaled the same
        // way: l 100, x 40 and r2 50 give 120.
        const int64_t r1 = Ransuu(101);
        const int64_t l = std::clamp<int64_t>(grp.loyalty + (r1 + 50) * x / 100, 0, 255);
        grp.loyalty = static_cast<uint8_t>(l);
        const int64_t r2 = Ransuu(101);
        grp.loyalty_ceiling =
            static_cast<uint8_t>(std::clamp<int64_t>(l + (x / 2) * (r2 + 50) / 100, 0, 255));
    }
    // His stationing is cleared and his stipend becomes the new total; each attached follower
    // marked stationed 1, up to the first -1, is unstationed too.
    b.stationed_castle = SIRO_NONE;
    b.stationed = 0;
    b.stipend = static_cast<int32_t>(k1);
    for (int16_t f : b.attached) {
        if (f == BUSHO_NONE)
            break;
        if (Busho_Check(f, "Jinji_Tenpu_Exec") && busho_table[f].stationed == 1) {
            busho_table[f].stationed_castle = SIRO_NONE;
            busho_table[f].stationed = 0;
        }
    }
    // The new residence is written before Siro_Zaijou_Set runs on the old castle.
    if (moves) {
        const int16_t old = b.residence;
        b.residence = new_residence;
        if (Siro_Id_Valid(old))
            Siro_Zaijou_Set(old);
    }
    // Each general of the house with fixed_class below 0 who serves at a released castle is passed
    // to Busyo_Zaijou_Set.
    for (int16_t i = 0; i < BUSHO_MAX; ++i) {
        const busho& o = busho_table[i];
        if (o.house == house && o.fixed_class < 0 && Siro_Id_Valid(o.serving_castle) &&
            released[o.serving_castle])
            Busyo_Zaijou_Set(i);
    }
    return true;
}
