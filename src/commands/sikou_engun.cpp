#include "commands/sikou_engun.h"

#include <algorithm>
#include <array>
#include <vector>

#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/gamen_flag.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/siro_route_walks.h"
#include "platform/random.h"

namespace {

constexpr int kEngunBusyoMax = 6;
constexpr uint16_t kEngunHeisuuMin = 500;
constexpr uint8_t kIraiCpMin = 2;
// Prompt 10: the answer to an ally's request; its dialog steps and the execution number that marks
// the player's house as asked in this computer house's turn.
constexpr int8_t kMeireiEngunKaitou = 10;
constexpr int8_t kStepEngunSentaku = 10;
constexpr int8_t kStepEngunKyohiFuka = 11;
constexpr int8_t kStepEngunBusyoNasi = 12;
constexpr int8_t kJikkouEngunIrai = 12;
constexpr int8_t kJikkouNasi = -1;
constexpr int16_t kMokuhyouSlotClosed = 999;
constexpr int kYuukouMax = 999;

daimyouk_kankei& Cell(int8_t from, int8_t toward) {
    return daimyouk_table[from].kankei[toward];
}

bool Is_Player(int8_t house) {
    return house == sys_joutai.player_house;
}

bool Real_Target(int16_t castle) {
    return castle != -1 && castle != kMokuhyouSlotClosed && Siro_Id_Valid(castle);
}

// The travel days from one castle to another for the house: the land-and-sea walk, else the land
// walk; -1 when neither reaches within 0 to 40.
int Engun_Kyori(int16_t start, int16_t target, int8_t house) {
    const auto within = [](route_kekka r) {
        const int days = static_cast<int8_t>(r);
        return days >= 0 && days <= ROUTE_KYORI_JOUGEN ? days : -1;
    };
    const int sea = within(Siro_RouteKairo_Search(start, target, house));
    return sea >= 0 ? sea : within(Siro_RouteRiku_Search(start, target, house));
}

// A general the house may send: its own, not committed, 500 soldiers or more, able to march and
// not attached to another general.
bool Haken_Kanou(int16_t general, int8_t house) {
    const busho& b = busho_table[general];
    return b.house == house && b.engaged == 0 && b.soldiers >= kEngunHeisuuMin && b.appeared == 1 &&
           b.illness == 0 && b.dead == 0 && b.absent == 0 && b.attached_to == -1;
}

// The target slot of the requester closest to its main castle for the asked house, strictly below
// `limit` days (ties keep the first slot); -1 none.
int16_t Engun_Siro_Sentei(int8_t requester, int8_t asked, int limit) {
    const daimyouk& r = daimyouk_table[requester];
    int16_t chosen = -1;
    int best = limit;
    for (int16_t t : r.keikaku.target_castles) {
        if (!Real_Target(t))
            continue;
        const int days = Engun_Kyori(r.main_castle, t, asked);
        if (days >= 0 && days < best) {
            best = days;
            chosen = t;
        }
    }
    return chosen;
}

// Calls f for each general of the house able to join the castle (the requester's main castle for
// the player's own request), in id order, until f answers false.
template <typename F>
void Each_Haken_Busyo(int8_t house, int16_t castle, bool to_main_castle, int8_t walker, F f) {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Haken_Kanou(g, house))
            continue;
        const int16_t at = Busyo_Siro_Get(g);
        if (!Siro_Id_Valid(at))
            continue;
        const bool reaches = to_main_castle ? Siro_Route_Ari(at, castle, walker) == ROUTE_ARI
                                            : Engun_Kyori(at, castle, walker) >= 0;
        if (reaches && !f(g))
            return;
    }
}

void Cp_Sage(int8_t house) {
    uint8_t& cp = daimyouk_table[house].keikaku.command_points;
    cp = cp > kIraiCpMin ? static_cast<uint8_t>(cp - kIraiCpMin) : 0;
}

// The castles of every house, in id order, for the route test between two houses.
using siro_by_house = std::array<std::vector<int16_t>, DAIMYOUK_MAX>;

siro_by_house Siro_By_House() {
    siro_by_house lists;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (Daimyouk_Id_Valid(siro_table[c].house))
            lists[siro_table[c].house].push_back(c);
    }
    return lists;
}

// Some castle of the requester and some castle of the other house joined by a road route for the
// requester.
bool Route_Musubi(const siro_by_house& lists, int8_t requester, int8_t other) {
    for (int16_t a : lists[requester]) {
        for (int16_t b : lists[other]) {
            if (Siro_Route_Ari(a, b, requester) == ROUTE_ARI)
                return true;
        }
    }
    return false;
}

bool Irai_Jouken(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    if (sys_joutai.second_strategy != 0 || d.keikaku.reinforced != 0)
        return false;
    if (std::ranges::none_of(d.keikaku.target_castles, Real_Target))
        return false;
    const int16_t t = d.keikaku.target_castles[0];
    if (!Real_Target(t))
        return false;
    const int8_t owner = siro_table[t].house;
    return Daimyouk_Id_Valid(owner) && Daimyouk_Siro_Senryoku(owner) > Daimyouk_Siro_Senryoku(house);
}

std::vector<int8_t> Irai_Kouho(int8_t house) {
    std::vector<int8_t> kouho;
    const siro_by_house lists = Siro_By_House();
    for (int8_t j = 0; j < DAIMYOUK_JISYA; ++j) {
        const int8_t kind = Cell(house, j).kind;
        if (kind < KANKEI_DOUMEI || kind > KANKEI_SYUSUJI || daimyouk_table[j].keikaku.reinforced != 0)
            continue;
        if (Engun_Irai_Kanou(house, j) == 1 && Route_Musubi(lists, house, j))
            kouho.push_back(j);
    }
    return kouho;
}

// The request is put to the player's house: the answer list is made, the requester's turn is
// suspended and held until the answer screen gives it back.
void Engun_Kaitou_Junbi(int8_t player, int8_t requester) {
    Engun_PlayerKouho_Make(player, requester);
    sys_joutai.partner_house = sys_joutai.acting_house;
    sys_joutai.acting_house = player;
    sys_joutai.computer_turn = 0;
    sys_joutai.meirei_bangou = kMeireiEngunKaitou;
    if (siji_sagyou.busyo_kazu == 0)
        siji_sagyou.siji_step = kStepEngunBusyoNasi;
    else if (Cell(player, requester).kind == KANKEI_MEISYU)
        siji_sagyou.siji_step = kStepEngunKyohiFuka;
    else
        siji_sagyou.siji_step = kStepEngunSentaku;
    sys_joutai.turn_hold = 1;
    siji_sentaku.dialog_open = 1;
    siji_sentaku.meirei_bangou_jikkou = kJikkouEngunIrai;
    // The request is put with the buttons at the bottom right, which answer it.
    hai_iie_flag = 1;
}

void Kiroku_Write(engun_haken_rec& rec, int8_t house, int16_t castle, const int16_t* generals, int count) {
    for (int i = 0; i < count; ++i) {
        rec.generals[i] = generals[i];
        busho_table[generals[i]].engaged = 1;
    }
    rec.count = static_cast<uint8_t>(count);
    rec.house = static_cast<uint8_t>(house);
    rec.castle = castle;
}

}  // namespace

void Engun_Kiroku_Clear(int8_t house) {
    if (!Daimyouk_Check(house, "Engun_Kiroku_Clear"))
        return;
    engun_haken_rec& rec = engun_haken[house];
    rec.house = 255;
    rec.castle = -1;
    rec.count = 0;
    std::ranges::fill(rec.generals, int16_t{-1});
}

int Engun_Irai_Kanou(int8_t requester, int8_t asked) {
    if (!Daimyouk_Check(requester, "Engun_Irai_Kanou") || !Daimyouk_Check(asked, "Engun_Irai_Kanou"))
        return 0;
    const daimyouk_kankei& c = Cell(requester, asked);
    switch (c.kind) {
        case KANKEI_DOUMEI:
            return c.friendship > -20 ? 1 : 0;
        case KANKEI_MEISYU:
            return c.friendship > 10 ? 1 : 0;
        case KANKEI_JUUZOKU:
            return c.friendship > -30 ? 1 : 0;
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return c.friendship > -50 ? 1 : 0;
        default:
            return 0;
    }
}

int Engun_Oujiru_Hantei(int8_t requester, int8_t asked) {
    if (!Daimyouk_Check(requester, "Engun_Oujiru_Hantei") || !Daimyouk_Check(asked, "Engun_Oujiru_Hantei"))
        return 0;
    if (!Is_Player(requester)) {
        const daimyouk& r = daimyouk_table[requester];
        const bool refused = r.keikaku.friendship_mode == 0 && Cell(requester, asked).kind == KANKEI_DOUMEI &&
                             r.keikaku.place == 0;
        return refused ? 0 : 1;
    }
    if (Cell(asked, requester).kind == KANKEI_MEISYU)
        return 1;
    const int f = Cell(asked, requester).friendship;
    if (Cell(requester, asked).kind == KANKEI_DOUMEI)
        return f >= 0 || plat::rand_next() % 100 < f + 70 ? 1 : 0;
    return f >= 30 || plat::rand_next() % 100 < 2 * f - 20 ? 1 : 0;
}

int Engun_Busyo_Sentei(int8_t requester, int8_t asked) {
    if (!Daimyouk_Check(requester, "Engun_Busyo_Sentei") || !Daimyouk_Check(asked, "Engun_Busyo_Sentei"))
        return 0;
    const bool own_request = Is_Player(requester);
    int16_t castle = -1;
    if (own_request) {
        castle = daimyouk_table[requester].main_castle;
    } else {
        castle = Engun_Siro_Sentei(requester, asked, ROUTE_KYORI_JOUGEN);
        if (castle == -1)
            return 0;
    }
    std::array<int16_t, kEngunBusyoMax> sent{};
    int count = 0;
    Each_Haken_Busyo(asked, castle, own_request, own_request ? requester : asked, [&](int16_t g) {
        sent[count++] = g;
        return count < kEngunBusyoMax;
    });
    if (count == 0)
        return 0;
    Kiroku_Write(engun_haken[requester], requester, own_request ? int16_t{-1} : castle, sent.data(), count);
    return 1;
}

void Engun_Yuukou_Zouka(int8_t sender, int8_t requester) {
    if (!Daimyouk_Check(sender, "Engun_Yuukou_Zouka") || !Daimyouk_Check(requester, "Engun_Yuukou_Zouka"))
        return;
    const engun_haken_rec& rec = engun_haken[requester];
    const int k = std::min<int>(rec.count, kEngunBusyoMax);
    // An empty record lends no soldiers.
    int s = 0;
    if (k > 0 && Busho_Set_Check(rec.generals[k - 1], "Engun_Yuukou_Zouka"))
        s = busho_table[rec.generals[k - 1]].soldiers / 1000;
    const int f = 3 * k + s;
    // The value grows by twice the favour and stops at the friendship's top.
    int16_t& v = Cell(sender, requester).friendship;
    v = static_cast<int16_t>(std::min(v + 2 * f, kYuukouMax));
}

void Engun_Haken_Kiroku(int8_t player, int8_t requester) {
    if (!Daimyouk_Check(player, "Engun_Haken_Kiroku") || !Daimyouk_Check(requester, "Engun_Haken_Kiroku"))
        return;
    std::array<int16_t, kEngunBusyoMax> sent{};
    int count = 0;
    const int listed = std::clamp<int>(siji_sagyou.busyo_kazu, 0, std::size(siji_sagyou.gyou_sentaku));
    for (int i = 0; i < listed && count < kEngunBusyoMax; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        if (siji_sagyou.gyou_sentaku[i] == 1 && Busho_Set_Check(g, "Engun_Haken_Kiroku"))
            sent[count++] = g;
    }
    Kiroku_Write(engun_haken[requester], player, siji_sagyou.attack_castle, sent.data(), count);
    Engun_Yuukou_Zouka(player, requester);
    daimyouk_table[player].keikaku.reinforced = 1;
    daimyouk_table[requester].keikaku.reinforced = 1;
    Cp_Sage(requester);
}

void Engun_PlayerKouho_Make(int8_t player, int8_t requester) {
    std::ranges::fill(siji_sagyou.busyo_list, int16_t{-1});
    siji_sagyou.busyo_kazu = 0;
    siji_sagyou.attack_castle = -1;
    if (!Daimyouk_Check(player, "Engun_PlayerKouho_Make") ||
        !Daimyouk_Check(requester, "Engun_PlayerKouho_Make"))
        return;
    const int16_t castle = Engun_Siro_Sentei(requester, player, ROUTE_KYORI_JOUGEN + 1);
    siji_sagyou.attack_castle = castle;
    if (castle == -1)
        return;
    Each_Haken_Busyo(player, castle, false, player, [](int16_t g) {
        siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = g;
        return true;
    });
}

void Sikou_Engun_Irai(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Engun_Irai") || house == DAIMYOUK_JISYA)
        return;
    daimyouk& r = daimyouk_table[house];
    if (r.keikaku.command_points <= 1 || !Irai_Jouken(house))
        return;
    std::vector<int8_t> kouho = Irai_Kouho(house);
    while (!kouho.empty()) {
        // The friendliest candidate that agrees; a candidate is asked only when it would be the pick.
        int pick = -1;
        int best = -1;
        for (size_t i = 0; i < kouho.size(); ++i) {
            const int f = Cell(house, kouho[i]).friendship;
            if (f > best && Engun_Oujiru_Hantei(house, kouho[i]) == 1) {
                best = f;
                pick = static_cast<int>(i);
            }
        }
        if (pick < 0)
            return;
        const int8_t asked = kouho[pick];
        kouho.erase(kouho.begin() + pick);
        if (Is_Player(asked) && siji_sentaku.meirei_bangou_jikkou == kJikkouNasi &&
            daimyouk_table[asked].keikaku.reinforced == 0) {
            Engun_Kaitou_Junbi(asked, house);
            continue;
        }
        if (Engun_Busyo_Sentei(house, asked) == 1) {
            Engun_Yuukou_Zouka(asked, house);
            r.keikaku.reinforced = 1;
            daimyouk_table[asked].keikaku.reinforced = 1;
            Cp_Sage(house);
            return;
        }
    }
}
