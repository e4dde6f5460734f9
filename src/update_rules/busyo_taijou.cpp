/*
 * A general leaving play goes through Busyo_Taijou_Exec2, which asks Busyo_Keisyou_Hantei whether
 * a relative takes over his record. When one does, the record is renewed in place and given a
 * reference general drawn by weight. Otherwise he is marked dead, Taijou_Kaijo strips the posts
 * his standing gave him, and Bunpai shares out his soldiers and then his guns among his house. A
 * group dissolution check comes last.
 */
#include "update_rules/busyo_taijou.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/rule_settei.h"
#include "core/siro.h"
#include "data/bushog_kanri.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update_rules/busyo_keisyou.h"

namespace {

constexpr uint8_t kSansyouJougen = 20;    // a reference general's use count never passes it
constexpr int kSansyouKasan = 5;          // the use count rises by a draw below this
constexpr int16_t kSyouKe = 10;           // a house with fewer general records keeps every captain's line
constexpr int8_t kSamuraiKeisyou = 80;    // percent: a captain's line in a larger house
constexpr uint16_t kTeppouJougen = 9999;  // the guns a general may hold

// Without a valid house the caller gets BUSHO_NONE as the new lord.
int16_t House_Head(int8_t house) {
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].head : BUSHO_NONE;
}

// The check messages name Busyo_Taijou_Exec, the caller these helpers serve.
void Heir_Remove(int8_t house, int16_t general) {
    if (Daimyouk_Set_Check(house, "Busyo_Taijou_Exec"))
        List_Sakujo(daimyouk_table[house].heirs, general, DAIMYOUK_YOTUGI_MAX);
}

void Member_Remove(int16_t group, int16_t general) {
    if (Bushog_Set_Check(group, "Busyo_Taijou_Exec"))
        List_Sakujo(bushog_table[group].members, general, BUSHOG_MEMBER_MAX);
}

// Clears every province he governs, however many there are.
void Taisyu_Kaijo(int16_t general) {
    for (kuni& k : kuni_table) {
        if (k.governor == general)
            k.governor = BUSHO_NONE;
    }
}

// The castles whose lord he was, but the one given, pass to his house's head (or, without a house,
// are left without lord and group).
void Jousyu_Kaijo(int16_t general, int16_t kept) {
    const int8_t house = busho_table[general].house;
    const bool has_house = Daimyouk_Id_Valid(house);
    // The caller passes -2 when his group has no main castle; that value matches no index c, so
    // every castle he lords is released.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        siro& s = siro_table[c];
        if (s.lord != general || c == kept)
            continue;
        s.group = BUSHOG_NONE;
        if (has_house) {
            s.lord = daimyouk_table[house].head;
            s.holder_code = STANDING_TOUSYU;
        } else {
            s.lord = BUSHO_NONE;
            s.holder_code = -1;
        }
    }
}

// He is dead and leaves every post his standing gave him.
void Taijou_Kaijo(int16_t general) {
    busho& b = busho_table[general];
    const int8_t house = b.house;
    const int16_t group = b.group;
    // The order in the head's case matters: the house's direct castles lose their group first, and
    // only then does a lord-state group's main castle get its group back.
    switch (b.mibun) {
        case MIBUN_TOUSYU: {
            Heir_Remove(house, general);
            if (Daimyouk_Id_Valid(house)) {
                int16_t castles[SIRO_LIST_MAX];
                Daimyouk_TyokkatuSiroList_Make(house, castles, 0);
                for (int i = 0; i < SIRO_LIST_MAX && castles[i] != SIRO_NONE; ++i)
                    siro_table[castles[i]].group = BUSHOG_NONE;
            }
            if (Bushog_Set_Check(group, "Busyo_Taijou_Exec")) {
                const bushog& g = bushog_table[group];
                if (g.state == BUSHOG_LORD && Siro_Set_Check(g.main_castle, "Busyo_Taijou_Exec"))
                    siro_table[g.main_castle].group = group;
                Member_Remove(group, general);
            }
            break;
        }
        // An heir is only removed from the heir list; he is not taken out of any member slots.
        case MIBUN_YOTUGI:
            Heir_Remove(house, general);
            for (siro& s : siro_table) {
                if (s.lord != general)
                    continue;
                s.lord = House_Head(house);
                s.holder_code = STANDING_TOUSYU;
            }
            Taisyu_Kaijo(general);
            break;
        case MIBUN_KAROU:
        case MIBUN_SYUKUSYOU: {
            const int16_t kept =
                Bushog_Set_Check(group, "Busyo_Taijou_Exec") ? bushog_table[group].main_castle : SIRO_NONE;
            // Castles other than his group's main castle go to the house head. The main castle
            // keeps its lord and group for the group to handle.
            Jousyu_Kaijo(general, kept == SIRO_NONE ? int16_t{-2} : kept);
            if (b.mibun == MIBUN_KAROU)
                Taisyu_Kaijo(general);
            Member_Remove(group, general);
            break;
        }
        case MIBUN_SAMURAI:
            Member_Remove(group, general);
            break;
        default:
            break;
    }
}

// Shares the value out among the active generals of the house; the head also takes the rest.
template <typename Field>
void Bunpai(int16_t general, Field field, bool to_limit, uint16_t cap) {
    busho& b = busho_table[general];
    // The value is read and zeroed before the house check, so a general without a house simply
    // loses it.
    const uint32_t total = b.*field;
    if (total == 0)
        return;
    b.*field = 0;
    if (!Daimyouk_Set_Check(b.house, "Busyo_Heisuu_Bunpai"))
        return;  // no house to receive them: lost
    int16_t list[BUSHO_LIST_MAX];
    const int16_t n = Daimyouk_BusyoList_Make(b.house, list);
    // The divisor is at least 1. Example: 1000 soldiers and 3 receivers give a share of 333, and
    // the rest of 1 goes to the head. With no receivers the share is the whole total, but no one
    // receives it and it is lost.
    const uint32_t share = total / static_cast<uint32_t>(std::max<int16_t>(n, 1));
    const uint32_t rest = total % static_cast<uint32_t>(std::max<int16_t>(n, 1));
    auto give = [&](int16_t to, uint32_t amount) {
        busho& r = busho_table[to];
        // Whatever does not fit under a receiver's limit is returned and ignored, so it is lost.
        Atai_Kasan_WordNokori(&(r.*field), amount, to_limit ? r.soldier_limit : cap);
    };
    const int16_t head = daimyouk_table[b.house].head;
    // A head who is not in play (none, or dead) receives nothing: the rest is lost.
    const bool head_takes = Busho_Id_Valid(head) && Busyo_IsKatudou(head);
    // A share of 0 means the total is below the receiver count, so the rest is the whole total.
    // Example: 2 guns among 5 receivers all go to the head. This branch caps at cap, not at the
    // soldier limit.
    if (share == 0) {
        if (head_takes)
            Atai_Kasan_WordNokori(&(busho_table[head].*field), rest, cap);
        return;
    }
    for (int16_t i = 0; i < n; ++i)
        give(list[i], share);
    if (head_takes && rest != 0)
        give(head, rest);
}

}  // namespace

uint32_t Atai_Kasan_WordNokori(uint16_t* value, uint32_t amount, uint16_t cap) {
    if (*value >= cap)
        return amount;
    const uint32_t sum = static_cast<uint32_t>(*value) + amount;
    // Example: a value of 9990 with cap 9999 and an amount of 20 gives a sum of 10010. The value
    // is set to 9999 and 11 is returned.
    if (sum > cap) {
        *value = cap;
        return sum - cap;
    }
    *value = static_cast<uint16_t>(sum);
    return 0;
}

int16_t Daimyouk_BusyoRecord_Kazu(int8_t house) {
    int16_t n = 0;
    for (const busho& b : busho_table) {
        if (b.house == house)
            ++n;
    }
    return n;
}

int16_t Busyo_ItizokuKazu_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_ItizokuKazu_Get"))
        return 0;
    const busho& b = busho_table[general];
    const int16_t* list = nullptr;
    int n = 0;
    // A general without a group is counted against his house's heir list; otherwise his group's
    // member slots are used.
    if (b.group == BUSHOG_NONE) {
        if (!Daimyouk_Set_Check(b.house, "Busyo_ItizokuKazu_Get"))
            return 0;
        list = daimyouk_table[b.house].heirs;
        n = DAIMYOUK_YOTUGI_MAX;
    } else {
        if (!Bushog_Check(b.group, "Busyo_ItizokuKazu_Get"))
            return 0;
        list = bushog_table[b.group].members;
        n = BUSHOG_MEMBER_MAX;
    }
    int16_t count = 0;
    for (int i = 0; i < n; ++i) {
        if (Busho_Id_Valid(list[i]) && busho_table[list[i]].dead == 0)
            ++count;
    }
    return count;
}

bool Busyo_Keisyou_Hantei(int16_t general, uint8_t mode) {
    if (!Busho_Check(general, "Busyo_Keisyou_Hantei"))
        return false;
    const busho& b = busho_table[general];
    // A local clan's general is judged before the mode, so he gets a successor even under
    // KEISYOU_NASI.
    if (Busyo_GouzokuSiro_Check(general) == 1 ||
        (Bushog_Set_Check(b.group, "Busyo_Keisyou_Hantei") && bushog_table[b.group].state == BUSHOG_GOUZOKU))
        return true;
    if (mode == KEISYOU_NASI)
        return false;
    if (Busyo_Tousyu_Check(general) != 0) {
        const int n = Busyo_ItizokuKazu_Get(general);
        const int d = plat::rand_next() % 100;
        // Here d runs from 0 to 99. With 2 living kin, 0 < d holds 99 % of the time; with 5 kin,
        // 30 < d holds 69 % of the time; with 1 or none it always holds. The more kin he has, the
        // less likely a successor is at this step.
        if ((n - 2) * 10 < d)
            return true;
        const bool head = Daimyouk_Id_Valid(b.house) && daimyouk_table[b.house].head == general;
        return !head && Siro_Set_Check(b.residence, "Busyo_Keisyou_Hantei") &&
               siro_table[b.residence].lord == general;
    }
    const uint8_t post = Busyo_Yakusyoku_Get(general);
    if (post == 2 || post == 3)
        return true;
    if (!Daimyouk_Id_Valid(b.house))
        return false;
    // A house with fewer than 10 records of any kind, dead ones included, always has a successor
    // here; a larger house has one 80 % of the time.
    if (Daimyouk_BusyoRecord_Kazu(b.house) < kSyouKe)
        return true;
    return Kakuritu_Hantei(kSamuraiKeisyou) != 0;
}

int16_t Busyo_SansyouBusyo_Sentaku() {
    int32_t total = 0;
    for (const busho& b : busho_table)
        total += b.reference_count < kSansyouJougen ? kSansyouJougen - b.reference_count : 0;
    // When no weight is left, general 0 is returned and no use count is raised.
    if (total == 0)
        return 0;
    const int32_t r = plat::rand_next() % total;
    int32_t sum = 0;
    int16_t chosen = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const uint8_t count = busho_table[g].reference_count;
        sum += count < kSansyouJougen ? kSansyouJougen - count : 0;
        // The first record whose running sum passes r is chosen. Example: weights of 20 and 5 with
        // r = 22 pick general 1, since the sums are 20 and then 25.
        if (sum > r) {
            chosen = g;
            break;
        }
    }
    busho& c = busho_table[chosen];
    c.reference_count = static_cast<uint8_t>(
        std::min<int>(c.reference_count + plat::rand_next() % kSansyouKasan, kSansyouJougen));
    return chosen;
}

void Busyo_Heisuu_Bunpai(int16_t general) {
    if (Busho_Check(general, "Busyo_Heisuu_Bunpai"))
        Bunpai(general, &busho::soldiers, true, 60000);
}

void Busyo_Teppou_Bunpai(int16_t general) {
    if (Busho_Check(general, "Busyo_Teppou_Bunpai"))
        Bunpai(general, &busho::guns, false, kTeppouJougen);
}

bool Busyo_Taijou_Exec(int16_t general) {
    // Busyo_Taijou_Exec2 is used with the saved successor rule.
    return Busyo_Taijou_Exec2(general, rule_settei.successor);
}

bool Busyo_Taijou_Exec2(int16_t general, uint8_t mode) {
    if (!Busho_Check(general, "Busyo_Taijou_Exec"))
        return false;
    Busyo_Yoriki_Kaihou(general);
    busho& b = busho_table[general];
    if (Busyo_Keisyou_Hantei(general, mode)) {
        // This reads the house head before Busyo_Keisyousya_Set runs, and records that the house's
        // head was succeeded.
        if (Daimyouk_Id_Valid(b.house) && daimyouk_table[b.house].head == general)
            kousin_sinkou.tousyu_keisyou_list[b.house] = general;
        Busyo_Keisyousya_Set(general, mode);
        b.reference_general = Busyo_SansyouBusyo_Sentaku();
        b.illness = 0;
        b.limit_lock = 0;
        return true;
    }
    // The general is marked dead before his posts are cleared and his troops shared out.
    b.dead = 1;
    b.rename_pending = -1;
    Taijou_Kaijo(general);
    Busyo_Heisuu_Bunpai(general);
    Busyo_Teppou_Bunpai(general);
    BushoG_Kaisan_Hantei(general);
    return false;
}
