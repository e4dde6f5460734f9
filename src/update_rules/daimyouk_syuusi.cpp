// House finances: income, the yearly expenses, relief and the stationing upkeep.
#include "update_rules/daimyouk_syuusi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "platform/random.h"
#include "update_rules/busyo_heisuu.h"

namespace {

constexpr int64_t kKinMax = DAIMYOUK_KIN_MAX;
constexpr int32_t kStipendPenaltyMin = 1000;  // captains paid more than this share a shortfall
constexpr uint8_t kLoyaltyShort = 20;
constexpr uint8_t kLoyaltyTargetShort = 10;
constexpr int kLevelLossMax = 99;

int64_t Funds(int8_t house) {
    return std::max<int64_t>(daimyouk_table[house].money, 0);
}
void Funds_Set(int8_t house, int64_t funds) {
    daimyouk_table[house].money = static_cast<int32_t>(std::clamp<int64_t>(funds, 0, kKinMax));
}
// Pays an expense: the funds lose it, never below 0 (a computer house is raised to it first, which
// comes to the same).
void Pay(int8_t house, int64_t cost) {
    Funds_Set(house, Funds(house) - cost);
}
// The funds as the shortfall rules divide by them: at least 1.
int64_t Funds_Div(int8_t house) {
    return std::max<int64_t>(Funds(house), 1);
}

uint8_t Byte_Down(uint8_t v, uint8_t amount) {
    return static_cast<uint8_t>(std::max<int>(v - amount, 0));
}

bool Head_Castle(const siro& s, int8_t house) {
    const int16_t head = daimyouk_table[house].head;
    return s.house == house && head != BUSHO_NONE && s.lord == head;
}

bool Is_Player(int8_t house) {
    return house == sys_joutai.player_house;
}

// The household: a share of the rice income by rank, and a twentieth of it.
void Kakei_Hi(int8_t house, int64_t rice) {
    const int64_t rank = daimyouk_table[house].rank;
    Pay(house, rice * (rank + 1) * 4 / 100 + rice / 20);
}

// The head's own army: 10 a soldier; the player's head keeps what the funds pay for, at least half.
void Tousyu_Gun_Hi(int8_t house) {
    const int16_t head = daimyouk_table[house].head;
    if (!Busho_Id_Valid(head))
        return;
    busho& b = busho_table[head];
    const int64_t cost = 10 * static_cast<int64_t>(b.soldiers);
    if (Is_Player(house) && Funds(house) < cost) {
        const int64_t f = Funds_Div(house);
        const int64_t soldiers = std::max<int64_t>(b.soldiers * f / cost, b.soldiers / 2);
        Busyo_HeisuuSaitei_Set(&b.soldiers, static_cast<uint32_t>(soldiers));
        b.troop_quality =
            static_cast<uint8_t>(std::max<int64_t>(b.troop_quality * f / cost, b.troop_quality / 2));
    }
    Pay(house, cost);
}

// A captain of the house whose stipend the house pays.
bool Stipend_Captain(int16_t id, int8_t house) {
    const busho& b = busho_table[id];
    return b.house == house && Busyo_IsKatudou(id) == 1 && b.fixed_class < 0 && b.mibun == MIBUN_SAMURAI &&
           Busyo_TozamaSyozoku_Check(id) == 0;
}

// The captains' stipends, four tenths of them; a player's house that pays less than eight tenths
// of that costs its better-paid captains training, soldier limit and loyalty.
void Houroku_Hi(int8_t house) {
    int64_t stipends = 0;
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        if (!Stipend_Captain(id, house))
            continue;
        const int16_t group = busho_table[id].group;
        if (Bushog_Id_Valid(group) && bushog_table[group].state == BUSHOG_LORD)
            continue;
        stipends += std::max<int32_t>(busho_table[id].stipend, 0);
    }
    const int64_t cost = stipends * 4 / 10;
    if (Is_Player(house) && Funds(house) < cost && Funds(house) < cost * 8 / 10) {
        const int64_t f = Funds_Div(house);
        for (int16_t id = 0; id < BUSHO_MAX; ++id) {
            busho& b = busho_table[id];
            if (!Stipend_Captain(id, house) || b.stipend <= kStipendPenaltyMin)
                continue;
            b.troop_quality = static_cast<uint8_t>(b.troop_quality * f / cost);
            Busyo_HeisuuSaitei_Set(&b.soldier_limit, static_cast<uint32_t>(b.soldier_limit * f / cost));
            b.loyalty = static_cast<uint8_t>(b.loyalty * f / cost);
            b.limit_lock = 1;
        }
    }
    Pay(house, cost);
}

// The upkeep of the head's castles; the player's house that cannot pay it pays all it has and its
// castles lose levels by the share left unpaid.
void Siro_Iji_Hi(int8_t house) {
    int64_t total = 0;
    for (const siro& s : siro_table) {
        if (Head_Castle(s, house))
            total += s.level * 10 + s.kind * 5;
    }
    if (Is_Player(house) && Funds(house) < total) {
        const double unpaid = 1.0 - static_cast<double>(Funds_Div(house)) / static_cast<double>(total);
        for (siro& s : siro_table) {
            if (!Head_Castle(s, house))
                continue;
            const int loss = std::min(static_cast<int>(std::trunc(s.level * unpaid / 2.0)), kLevelLossMax);
            if (loss > 0)
                s.level = static_cast<uint8_t>(std::max(s.level - loss, 1));
        }
        Funds_Set(house, 0);
        return;
    }
    Pay(house, total);
}

// A poor computer house is helped every turn: two draws, the first then the second.
void Kyuusai(int8_t house) {
    if (Is_Player(house) || Funds(house) >= KYUUSAI_SAITEI)
        return;
    const int64_t first = plat::rand_next() % (KYUUSAI_SAITEI + 1);
    const int64_t second = plat::rand_next() % (KYUUSAI_SAITEI + 1);
    Funds_Set(house, Funds(house) + first + second);
}

// One general of the paying order: he pays his cost, or loses soldiers by what is unpaid (fewer
// the better his leader leads) and loyalty.
void Tyuuryuu_Siharai(int8_t house, int16_t id, int64_t cost, int16_t leader) {
    busho& b = busho_table[id];
    if (Funds(house) >= cost) {
        Pay(house, cost);
        return;
    }
    const int64_t soldiers = b.soldiers;
    const int64_t paid = soldiers * Funds_Div(house) / cost;
    const int64_t leadership = Busho_Id_Valid(leader) ? Busyo_Nouryoku_Kouka(leader, NOURYOKU2_TOUSOTU) : 0;
    const int64_t lost = (soldiers - paid) * (300 - leadership) / 300;
    Busyo_HeisuuSaitei_Set(&b.soldiers, static_cast<uint32_t>(std::max<int64_t>(soldiers - lost, 0)));
    b.loyalty = Byte_Down(b.loyalty, kLoyaltyShort);
    b.loyalty_ceiling = Byte_Down(b.loyalty_ceiling, kLoyaltyTargetShort);
}

bool Stationed_Active(int16_t id, int8_t house) {
    return Busho_Id_Valid(id) && busho_table[id].house == house && busho_table[id].stationed == 1 &&
           Busyo_IsKatudou(id) == 1;
}

void By_Soldiers(std::vector<int16_t>& ids) {
    std::stable_sort(ids.begin(), ids.end(),
                     [](int16_t a, int16_t b) { return busho_table[a].soldiers > busho_table[b].soldiers; });
}

}  // namespace

uint32_t Daimyouk_Syuunyuu_Keisan(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Syuunyuu_Keisan"))
        return 0;
    // A castle whose net yield exceeds one and a half times its kokudaka gives a negative share;
    // it lowers the sum, and a sum below nothing is no income rather than a wrapped one.
    int64_t sum = 0;
    for (const siro& s : siro_table) {
        if (!Head_Castle(s, house))
            continue;
        const double base =
            static_cast<double>(s.kokudaka) - 2.0 * static_cast<double>(s.economy_value) / 3.0;
        const double share = base * s.harvest_rate / 100.0 * 0.4 * 2.0 * (s.public_order + 400) / 500.0;
        sum += static_cast<int64_t>(share);
    }
    if (!Is_Player(house))
        sum = sum * SYUUNYUU_CPU_BUNSI / SYUUNYUU_CPU_BUNBO;
    if (sum < 0)
        return 0;
    return sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum);
}

uint32_t Daimyouk_TurnSyuunyuu_Keisan(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_TurnSyuunyuu_Keisan"))
        return 0;
    int64_t sum = 0;
    for (const siro& s : siro_table) {
        if (!Head_Castle(s, house))
            continue;
        const int64_t mine = std::max<int32_t>(s.mine, 0);
        sum += (s.town + mine) * (s.public_order + 400) / 500;
    }
    return sum > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(sum);
}

void Daimyouk_Syuusi_Kousin() {
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        int64_t funds = Funds(house);
        if (sys.turn == SYUUSI_NENKAN_TURN)
            funds += Daimyouk_Syuunyuu_Keisan(house);
        funds += Daimyouk_TurnSyuunyuu_Keisan(house);
        Funds_Set(house, funds);
    }
}

void Daimyouk_Sisyutu_Kousin() {
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        if (sys.turn == SYUUSI_NENKAN_TURN) {
            Kakei_Hi(house, Daimyouk_Syuunyuu_Keisan(house));
            Tousyu_Gun_Hi(house);
            Houroku_Hi(house);
            Siro_Iji_Hi(house);
        }
        Kyuusai(house);
        if (Is_Player(house))
            Daimyouk_Tyuuryuu_Hi();
    }
}

void Daimyouk_Tyuuryuu_Hi() {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_InPlay(house))
        return;
    const daimyouk& h = daimyouk_table[house];
    std::vector<int16_t> order;
    if (Stationed_Active(h.head, house))
        order.push_back(h.head);
    std::vector<int16_t> heirs;
    for (int16_t heir : h.heirs) {
        if (heir != h.head && Stationed_Active(heir, house) &&
            std::find(heirs.begin(), heirs.end(), heir) == heirs.end())
            heirs.push_back(heir);
    }
    By_Soldiers(heirs);
    order.insert(order.end(), heirs.begin(), heirs.end());
    std::vector<int16_t> others;
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        if (Stationed_Active(id, house) && busho_table[id].attached_to == BUSHO_NONE &&
            std::find(order.begin(), order.end(), id) == order.end())
            others.push_back(id);
    }
    By_Soldiers(others);
    order.insert(order.end(), others.begin(), others.end());

    const int64_t rank = h.rank;
    for (int16_t id : order) {
        const busho& b = busho_table[id];
        if (b.fixed_class != -1)
            continue;
        const int64_t base = b.mibun == MIBUN_SAMURAI ? 50 : 100;
        Tyuuryuu_Siharai(house, id, (base + b.soldiers) * (rank + 1) / 10, id);
    }
    // The attached generals cost more for the same soldiers, and lose them by their superior.
    for (int16_t id : order) {
        for (int16_t a : busho_table[id].attached) {
            if (!Busho_Id_Valid(a) || busho_table[a].fixed_class != -1)
                continue;
            Tyuuryuu_Siharai(house, a, (busho_table[a].soldiers + 50) * (rank + 1) / 3, id);
        }
    }
}
