// The harvest aid.
#include "update/kyuujutu.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_step_joutai.h"
#include "core/mes_joutai.h"
#include "core/query_list_types.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "flow/mes_youkyuu.h"
#include "platform/random.h"
#include "update/kousin_daimyouk.h"
#include "update_rules/busyo_heisuu.h"
#include "update_rules/daimyouk_syuusi.h"

namespace {

// The event picture. kMesEnjo and kMesEnjoNasi are the message kinds given to Kousin_Daimyouk_Mes.
constexpr int8_t kPicture = 69;
constexpr int kMesEnjo = 1;
constexpr int kMesEnjoNasi = 2;
// The cap for Up.
constexpr int kLoyaltyMax = 255;

// youkyuu[i] holds the request of entry i. It runs parallel to daimyouk_jiken.list, which holds
// the general ids.
kyuujutu_youkyuu (&youkyuu)[KOUSIN_JIKEN_LIST_MAX] = kyuujutu_youkyuu_list;

// Only these two ranks ask for aid.
bool Asks(int16_t general) {
    const int8_t mibun = busho_table[general].mibun;
    return mibun == MIBUN_KAROU || mibun == MIBUN_SYUKUSYOU;
}

// The sum is taken in int, so a raise cannot wrap. For example, 250 + 19 gives 255.
uint8_t Up(uint8_t v, int amount) {
    return static_cast<uint8_t>(std::min(v + amount, kLoyaltyMax));
}
// The difference is taken in int and kept at 0 or more. For example, 10 - 40 gives 0.
uint8_t Down(uint8_t v, int amount) {
    return static_cast<uint8_t>(std::max(v - amount, 0));
}

// The player's requests: his generals outside the outside-vassal groups, in that list's order.
void Player_List(int8_t house) {
    kousin_jiken_rec& j = daimyouk_jiken;
    j.count = 0;
    int16_t generals[BUSHO_MAX] = {};
    // Daimyouk_BusyoList_Make2 fills the zeroed array, and the loop stops at its first BUSHO_NONE.
    Daimyouk_BusyoList_Make2(house, generals);
    for (int16_t g : generals) {
        if (g == BUSHO_NONE)
            break;
        if (!Busho_Id_Valid(g) || Busyo_IsKatudou(g) != 1 || !Asks(g))
            continue;
        kyuujutu_youkyuu r;
        // A request is worked out before the capacity check. Once the list is full, the remaining
        // generals are not asked.
        if (Kyuujutu_Hantei(g, r) != 1 || j.count >= KOUSIN_JIKEN_LIST_MAX)
            continue;
        // The request is stored at the current count before the entry is added, so the two lists
        // stay aligned.
        youkyuu[j.count] = r;
        Kousin_Jiken_Tuika(j, g);
    }
}

// A request the player cannot pay is refused without asking.
uint8_t Entry(int index) {
    // When the player's funds fall short, the refusal is applied at once and the entry is skipped,
    // with no question or message shown.
    const kyuujutu_youkyuu& r = youkyuu[index];
    const int8_t house = sys_joutai.player_house;
    if (daimyouk_table[house].money < r.amount) {
        Kyuujutu_Kekka_Set(house, r, MES_KOTAE_IIE);
        return KOUSIN_ENTRY_TOBASU;
    }
    mes_format_flag = 1;
    return KOUSIN_ENTRY_TOU;
}

// The province highlighted is the province of the castle where the general is now.
int Province(int index) {
    const int16_t castle = Busyo_Genzaiti_Get(youkyuu[index].general);
    return Siro_Id_Valid(castle) ? Siro_Kuni_Get(castle) : -1;
}

void Question(int index) {
    Mes_Youkyuu_Disp(YOUKYUU_ENJO, youkyuu[index].general, youkyuu[index].amount);
}

// Only an answer of yes gives the aid message; every other answer gives the refusal message.
uint8_t Message(int index, uint8_t answer, uint8_t first) {
    return Kousin_Daimyouk_Mes(answer == MES_KOTAE_HAI ? kMesEnjo : kMesEnjoNasi, youkyuu[index].general,
                               first);
}

void Apply(int index, uint8_t answer) {
    Kyuujutu_Kekka_Set(sys_joutai.player_house, youkyuu[index], answer);
}

}  // namespace

uint8_t Kyuujutu_Step() {
    kousin_jiken_rec& j = daimyouk_jiken;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // Outside the harvest turn the list stays empty and the step finishes in its first frame.
        if (sys.turn != SYUUSI_NENKAN_TURN)
            return 1;
        // The computer houses settle their requests before the player's list is built.
        Kyuujutu_CPU_Kettei();
        if (Daimyouk_InPlay(sys_joutai.player_house))
            Player_List(sys_joutai.player_house);
    }
    kousin_show s;
    s.picture = kPicture;
    s.prompt = KOUSIN_PROMPT_YESNO;
    s.entry = Entry;
    s.province = Province;
    s.question = Question;
    s.message = Message;
    s.apply = Apply;
    return Kousin_Jiken_Show(j, s);
}

int Kyuujutu_Hantei(int16_t general, kyuujutu_youkyuu& request) {
    if (!Busho_Check(general, "Kyuujutu_Hantei"))
        return 0;
    int16_t castles[SIRO_MAX] = {};
    // Only castles the general is lord of are counted. n may exceed SIRO_MAX, so the loop also
    // stops at SIRO_MAX.
    const int16_t n = Busyo_JousyuSiroList_Make(general, castles);
    int64_t k = 0;
    int64_t p = 0;
    for (int i = 0; i < n && i < SIRO_MAX; ++i) {
        if (!Siro_Id_Valid(castles[i]))
            continue;
        const siro& s = siro_table[castles[i]];
        // A negative kokudaka counts as 0.
        const int64_t koku = std::max<int32_t>(s.kokudaka, 0);
        k += koku;
        p += koku * s.harvest_rate / 100;
    }
    // Castles of no kokudaka (or none at all) have no harvest to fail.
    if (k <= 0 || p * 100 / k > KYUUJUTU_HOUSAKU)
        return 0;
    const busho& b = busho_table[general];
    request.general = general;
    const int64_t asked =
        Kyuujutu_Gaku_Marume(static_cast<uint32_t>(std::min<int64_t>((k - p) * 4 / 10, UINT32_MAX)));
    request.amount = static_cast<int32_t>(std::min<int64_t>(asked, INT32_MAX));
    // The limit scales with the harvest share but never falls below half. In the example it
    // becomes 80 percent of the old limit, and training becomes 80 percent of troop_quality.
    request.soldier_limit =
        static_cast<uint16_t>(std::max<int64_t>(b.soldier_limit * p / k, b.soldier_limit / 2));
    request.training = static_cast<uint8_t>(b.troop_quality * p / k);
    return 1;
}

uint32_t Kyuujutu_Gaku_Marume(uint32_t amount) {
    if (amount <= 9)
        return 10;
    uint32_t unit = 1000;
    if (amount < 100)
        unit = 10;
    else if (amount < 1000)
        unit = 100;
    // The amount is rounded up to a multiple of the unit. For example, 101 gives 200, 1200 gives
    // 2000, and 10 stays 10.
    const uint64_t rounded = (static_cast<uint64_t>(amount) + unit - 1) / unit * unit;
    // When rounding up would pass UINT32_MAX, the result is the largest multiple of the unit that
    // fits.
    return rounded > UINT32_MAX ? UINT32_MAX / unit * unit : static_cast<uint32_t>(rounded);
}

void Kyuujutu_Kekka_Set(int8_t house, const kyuujutu_youkyuu& request, uint8_t answer) {
    if (!Daimyouk_Check(house, "Kyuujutu_Kekka_Set") || !Busho_Check(request.general, "Kyuujutu_Kekka_Set"))
        return;
    busho& b = busho_table[request.general];
    // With aid, the money is paid but never below 0. Loyalty rises by 0 to 19 and its ceiling by 0
    // to 9.
    if (answer == MES_KOTAE_HAI) {
        b.limit_lock = 0;
        daimyouk& h = daimyouk_table[house];
        h.money = std::max(h.money - request.amount, 0);
        const int loyalty = plat::rand_next() % 100 / 5;
        const int target = plat::rand_next() % 100 / 10;
        b.loyalty = Up(b.loyalty, loyalty);
        b.loyalty_ceiling = Up(b.loyalty_ceiling, target);
    } else if (answer == MES_KOTAE_IIE) {
        b.limit_lock = 1;
        const int loyalty = plat::rand_next() % 100 / 2;
        const int target = plat::rand_next() % 100 / 5;
        b.loyalty = Down(b.loyalty, loyalty);
        b.loyalty_ceiling = Down(b.loyalty_ceiling, target);
        Busyo_HeisuuSaitei_Set(&b.soldier_limit, request.soldier_limit);
        b.troop_quality = request.training;
    }
}

void Kyuujutu_CPU_Kettei() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // Generals of the player's house and generals in outside vassal groups are left out here.
        if (Busyo_IsKatudou(g) != 1 || !Asks(g) || !Daimyouk_Id_Valid(b.house) ||
            b.house == sys_joutai.player_house || Busyo_TozamaSyozoku_Check(g) == 1)
            continue;
        kyuujutu_youkyuu r;
        if (Kyuujutu_Hantei(g, r) != 1)
            continue;
        const int8_t house = b.house;
        // The funds are checked anew for each general. Paying earlier requests can therefore make
        // a later request of the same house a refusal.
        Kyuujutu_Kekka_Set(house, r, daimyouk_table[house].money >= r.amount ? MES_KOTAE_HAI : MES_KOTAE_IIE);
    }
}
