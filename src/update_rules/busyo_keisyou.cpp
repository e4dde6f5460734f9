/*
 * Rebuilds a general's record in place as his successor. Busyo_Keisyousya_Set takes the source
 * abilities and life either from the scenario file's record of his reference general or from
 * random draws, and names him through the naming rules. It then settles his standing through
 * Busyo_KeisyouMibun_Kettei, which moves him to the end of his house's heirs or his group's
 * members and strips the castles and governorships he does not keep. Only then is his stipend
 * reckoned from that standing. His age is drawn before the abilities, which are scaled by it, and
 * the grades are evaluated last from the final abilities.
 */
#include "update_rules/busyo_keisyou.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"
#include "platform/files.h"
#include "update_rules/busyo_namae.h"
#include "update_rules/busyo_rank.h"
#include "update_rules/busyo_taijou.h"

namespace {

constexpr int kSinarioFileMax = 3;  // scenarios 1 to 3 have a general file of their own
constexpr int kWakasaKijun = 36;    // the age from which a reborn general has the source's abilities
constexpr int kNenreiKiso = 15;     // a successor is 15 plus two draws below 11 years old
constexpr int kNenreiHaba = 11;     //   (16 to 36 by the traditional count)
constexpr int kJumyouKiso = 20;     // a drawn life span: 20 plus two draws below 31
constexpr int kJumyouHaba = 31;
constexpr int kRoukaHaba = 6;          // the decline age: the life span less two draws below 6
constexpr int kTyuuseiHaba = 101;      // a drawn loyalty: two draws below 101
constexpr int32_t kHourokuMin = 1000;  // the least stipend of a successor without posts
constexpr int kYakusyokuTaisyu = 2;    // Busyo_Yakusyoku_Get: governor
constexpr int kYakusyokuJousyu = 3;    //   castle lord
constexpr int8_t kCodeTaisyu = 2;      // holder code of a governor's castle
constexpr int8_t kCodeSyukusyou = 3;   //   of a senior general's

// Where he stands above his standing byte.
enum Basyo : uint8_t {
    BASYO_TOUSYU = 0,
    BASYO_GROUP_TOUSYU = 1,
    BASYO_YOTUGI = 2,
    BASYO_MEMBER = 3,
    BASYO_KAROU = 4,
    BASYO_SYUKUSYOU = 5,
    BASYO_SAMURAI = 7,
    BASYO_RONIN = 255,
    BASYO_FUSEI = 254,  // no standing the game knows
};

// For karou, senior generals and captains, group standing outranks their own. A group's leader
// counts as its head even when he is also listed, and an invalid group leaves only his own
// standing.
Basyo Basyo_Get(const busho& b, int16_t general) {
    switch (b.mibun) {
        case MIBUN_TOUSYU:
            return BASYO_TOUSYU;
        case MIBUN_YOTUGI:
            return BASYO_YOTUGI;
        case MIBUN_KAROU:
        case MIBUN_SYUKUSYOU:
        case MIBUN_SAMURAI:
            if (Bushog_Set_Check(b.group, "Busyo_KeisyouMibun_Kettei")) {
                const bushog& g = bushog_table[b.group];
                if (g.leader == general)
                    return BASYO_GROUP_TOUSYU;
                if (List_Kensaku(g.members, general, BUSHOG_MEMBER_MAX))
                    return BASYO_MEMBER;
            }
            return b.mibun == MIBUN_KAROU       ? BASYO_KAROU
                   : b.mibun == MIBUN_SYUKUSYOU ? BASYO_SYUKUSYOU
                                                : BASYO_SAMURAI;
        case MIBUN_RONIN:
            return BASYO_RONIN;
        default:
            return BASYO_FUSEI;
    }
}

// Moves the general to the end of the list (appending him when he is not in it and a cell is free).
void Saigo_Ni(int16_t* list, int16_t general, int16_t n) {
    List_Sakujo(list, general, n);
    List_Tuika(list, general, n);
}

void Yotugi_Saigo(int16_t general) {
    const int8_t house = busho_table[general].house;
    if (Daimyouk_Set_Check(house, "Busyo_KeisyouMibun_Kettei"))
        Saigo_Ni(daimyouk_table[house].heirs, general, DAIMYOUK_YOTUGI_MAX);
}

// He is moved only when he is already a member, so this never adds a general to a group.
void Member_Saigo(int16_t general) {
    const int16_t group = busho_table[general].group;
    if (Bushog_Set_Check(group, "Busyo_KeisyouMibun_Kettei") &&
        List_Kensaku(bushog_table[group].members, general, BUSHOG_MEMBER_MAX))
        Saigo_Ni(bushog_table[group].members, general, BUSHOG_MEMBER_MAX);
}

// Every castle he is lord of loses its group and passes to his house's head, or to nobody when he
// has no house. His residence is then given back to him with his group, so it alone stays his.
void Syukusyou(int16_t general, bool taisyu) {
    if (!Busho_Check(general, "Busyo_Syukusyou"))
        return;
    const busho& b = busho_table[general];
    const bool has_house = Daimyouk_Id_Valid(b.house);
    bool released = false;
    int8_t last_code = -1;
    for (siro& s : siro_table) {
        if (s.lord != general)
            continue;
        released = true;
        // The residence inherits the holder code of the last released castle in table order.
        last_code = s.holder_code;
        s.group = BUSHOG_NONE;
        if (has_house) {
            s.lord = daimyouk_table[b.house].head;
            s.holder_code = STANDING_TOUSYU;
        } else {
            s.lord = BUSHO_NONE;
            s.holder_code = -1;
        }
    }
    if (taisyu) {
        for (kuni& k : kuni_table) {
            if (k.governor == general)
                k.governor = BUSHO_NONE;
        }
    }
    // Without a valid residence he ends with no castle at all.
    if (!Siro_Set_Check(b.residence, "Busyo_Syukusyou"))
        return;
    siro& home = siro_table[b.residence];
    home.lord = general;
    home.group = b.group;
    // With no castle released the residence keeps its own holder code.
    if (released)
        home.holder_code = taisyu && last_code == kCodeTaisyu ? kCodeSyukusyou : last_code;
}

// The place left under his own posts: a governor or castle lord keeps his residence castle as a
// senior general.
int8_t Yakusyoku_Syukusyou(int16_t general, int8_t otherwise) {
    // A governor gives up his governorships as well as his castles; a castle lord gives up only
    // castles.
    const uint8_t post = Busyo_Yakusyoku_Get(general);
    if (post == kYakusyokuTaisyu) {
        Busyo_TaisyuSiro_Syukusyou(general);
        return MIBUN_SYUKUSYOU;
    }
    if (post == kYakusyokuJousyu) {
        Busyo_JousyuSiro_Syukusyou(general);
        return MIBUN_SYUKUSYOU;
    }
    return otherwise;
}

uint8_t Ability_Cap(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

bool Busyo_SinarioKiroku_Read(int16_t record, busho* out) {
    const int n = sys_joutai.scenario_no;
    if (n < 1 || n > kSinarioFileMax || !Busho_Id_Valid(record)) {
        Debug_Trace_Out("Busyo_SinarioKiroku_Read", n, record);
        return false;
    }
    char path[32];
    std::snprintf(path, sizeof path, "rhgs%d\\busho.dat", n);
    plat::File f = plat::open_read(path);
    busho r;
    if (!f || !f.seek(static_cast<int64_t>(record) * static_cast<int64_t>(sizeof(busho))) ||
        f.read(&r, sizeof r) != sizeof r) {
        Debug_Trace_Out("Busyo_SinarioKiroku_Read", n, record);
        return false;
    }
    *out = r;
    return true;
}

void Busyo_TaisyuSiro_Syukusyou(int16_t general) {
    Syukusyou(general, true);
}

void Busyo_JousyuSiro_Syukusyou(int16_t general) {
    Syukusyou(general, false);
}

int8_t Busyo_KeisyouMibun_Kettei(int16_t general) {
    if (!Busho_Check(general, "Busyo_KeisyouMibun_Kettei"))
        return MIBUN_TOUSYU;
    const busho& b = busho_table[general];
    // Each case strips the posts of his old place and returns the new standing; an invalid general
    // or an unknown standing gives MIBUN_TOUSYU.
    switch (Basyo_Get(b, general)) {
        case BASYO_TOUSYU:
            // A head without a group goes to the end of his house's heirs, appended if absent and
            // there is room. A head with a group goes to the end of its members.
            if (b.group == BUSHOG_NONE)
                Yotugi_Saigo(general);
            else
                Member_Saigo(general);
            return MIBUN_TOUSYU;
        case BASYO_YOTUGI:
            Yotugi_Saigo(general);
            // An heir stays an heir whatever post he held; only the castles and governorships go.
            Yakusyoku_Syukusyou(general, MIBUN_YOTUGI);
            return MIBUN_YOTUGI;
        case BASYO_GROUP_TOUSYU:
        case BASYO_MEMBER:
            Member_Saigo(general);
            // Group heads and members become captains, or senior generals when they were a
            // governor or a castle lord.
            return Yakusyoku_Syukusyou(general, MIBUN_SAMURAI);
        case BASYO_KAROU:
            Busyo_TaisyuSiro_Syukusyou(general);
            return MIBUN_SYUKUSYOU;
        case BASYO_SYUKUSYOU:
            Busyo_JousyuSiro_Syukusyou(general);
            return MIBUN_SYUKUSYOU;
        case BASYO_SAMURAI:
            return MIBUN_SAMURAI;
        case BASYO_RONIN:
            return MIBUN_RONIN;
        case BASYO_FUSEI:
            break;
    }
    Debug_Mes_Out("不正な地位を取得しました！");
    return MIBUN_TOUSYU;
}

int32_t Busyo_KeisyouHouroku_Kettei(int16_t general) {
    if (!Busho_Check(general, "Busyo_KeisyouHouroku_Kettei"))
        return 0;
    const busho& b = busho_table[general];
    // A head keeps his whole stipend, and a governor or lord with a valid residence takes its
    // kokudaka.
    if (Busyo_Tousyu_Check(general) != 0)
        return b.stipend;
    const uint8_t post = Busyo_Yakusyoku_Get(general);
    if ((post == kYakusyokuTaisyu || post == kYakusyokuJousyu) &&
        Siro_Set_Check(b.residence, "Busyo_KeisyouHouroku_Kettei"))
        return siro_table[b.residence].kokudaka;
    // This is half the old stipend, with 0.9 added before truncation so an odd stipend rounds up.
    // 2001 gives 1001 and 3000 gives 1500, while anything at or below 1000 becomes 1000.
    const double half = std::trunc(static_cast<double>(b.stipend) / 2 + 0.9);
    return half <= kHourokuMin ? kHourokuMin : static_cast<int32_t>(half);
}

uint8_t Busyo_NouryokuWakasa_Hosei(uint8_t age, uint8_t value) {
    const int v = value;
    // At age 20 with 80: 80 times 80 times 16 is 102400, and over 10000 that gives 10, so the
    // result is 70. At 36 the source's value stands.
    return Ability_Cap(std::max(1, v - v * v * (kWakasaKijun - age) / 10000));
}

uint8_t Busyo_RandomNouryoku_Get(uint8_t age, int base) {
    // Two draws of 0 to base plus age - 25, clamped to 0..255: with base 100 at age 20 the range
    // is 0 to 195.
    const int a = Ransuu(base + 1);
    const int b = Ransuu(base + 1);
    return Ability_Cap(a + b + age - 25);
}

void Busyo_Keisyousya_Set(int16_t general, uint8_t mode) {
    if (!Busho_Check(general, "Busyo_Keisyousya_Set"))
        return;
    busho& b = busho_table[general];
    const bool drawn = mode == KEISYOU_RANDOM;
    // A drawn successor takes nothing from the scenario record. Without a record to be reborn from,
    // his own record stands in.
    busho src = b;
    // A failed read leaves src as his own record. A reborn successor without a scenario record
    // therefore keeps his own loyalty and life, and his own abilities scaled by age.
    if (!drawn && !Busyo_SinarioKiroku_Read(b.reference_general, &src))
        src = b;
    if (drawn)
        Busyo_RandomNamae_Set(general);
    else
        Busyo_KeisyouNamae_Set(general, src.given_name);

    // naming_kind is cleared only after the name is set, since the naming rules read it to pick a
    // composed name.
    b.naming_kind = 0;
    b.court_title = -1;
    b.mibun = Busyo_KeisyouMibun_Kettei(general);
    // The stipend is reckoned after the standing and its castle release, while b.stipend still
    // holds the predecessor's stipend that is halved.
    b.stipend = Busyo_KeisyouHouroku_Kettei(general);
    b.experience = 0;
    b.rank = 1;
    const int d1 = Ransuu(kNenreiHaba);
    const int d2 = Ransuu(kNenreiHaba);
    // His age by year subtraction is 15 plus two draws of 0 to 10: draws of 3 and 7 put his birth
    // 25 years back.
    b.birth_year = static_cast<uint16_t>(std::max(0, sys.year - (kNenreiKiso + d1 + d2)));
    b.appear_year = sys.year;
    // The age is read only after the birth year is set, and the abilities below are scaled by it.
    const uint8_t age = Busyo_Nenrei_Get(general);

    if (drawn) {
        b.valour = Busyo_RandomNouryoku_Get(age, 100);
        b.leadership = Busyo_RandomNouryoku_Get(age, 80);
        b.strategy = Busyo_RandomNouryoku_Get(age, 90);
        b.politics = Busyo_RandomNouryoku_Get(age, 70);
        const int l1 = Ransuu(kTyuuseiHaba);
        const int l2 = Ransuu(kTyuuseiHaba);
        // Loyalty is the sum of two draws of 0 to 100, so 0 to 200, and it is also his loyalty
        // ceiling.
        b.loyalty = static_cast<uint8_t>(l1 + l2);
        b.loyalty_ceiling = b.loyalty;
    } else {
        b.valour = Busyo_NouryokuWakasa_Hosei(age, src.valour);
        b.leadership = Busyo_NouryokuWakasa_Hosei(age, src.leadership);
        b.strategy = Busyo_NouryokuWakasa_Hosei(age, src.strategy);
        b.politics = Busyo_NouryokuWakasa_Hosei(age, src.politics);
        b.loyalty = src.loyalty;
        b.loyalty_ceiling = src.loyalty_ceiling;
    }

    b.related_general = BUSHO_NONE;
    // Heads and heirs take their own house as the house they are pledged to; other standings keep
    // the old allegiance.
    if (b.mibun == MIBUN_TOUSYU || b.mibun == MIBUN_YOTUGI)
        b.allegiance_house = b.house;
    const int16_t here = Busyo_Genzaiti_Raw(general);
    b.stay_province = here == SIRO_NONE ? KUNI_NONE : siro_table[here].province;

    if (drawn) {
        const int j1 = Ransuu(kJumyouHaba);
        const int j2 = Ransuu(kJumyouHaba);
        // The life span is 20 plus two draws of 0 to 30, and the decline age is that less two
        // draws of 0 to 5. A life of 50 with draws of 2 and 3 declines at 45.
        const int life = kJumyouKiso + j1 + j2;
        const int r1 = Ransuu(kRoukaHaba);
        const int r2 = Ransuu(kRoukaHaba);
        b.life_span = static_cast<uint8_t>(life);
        b.decline_age = static_cast<uint8_t>(life - r1 - r2);
    } else {
        b.life_span = src.life_span;
        b.decline_age = src.decline_age;
    }

    b.appeared = 1;
    b.dead = 0;
    // The grades and the hidden chance are cleared before each ability's grade is evaluated from
    // the final abilities.
    b.hidden_grade_chance = 0;
    b.grade_valour = b.grade_leadership = b.grade_strategy = b.grade_politics = 0;
    Busyo_NouryokuRank_Hyouka(general, &b.grade_valour, b.valour);
    Busyo_NouryokuRank_Hyouka(general, &b.grade_leadership, b.leadership);
    Busyo_NouryokuRank_Hyouka(general, &b.grade_strategy, b.strategy);
    Busyo_NouryokuRank_Hyouka(general, &b.grade_politics, b.politics);
}
