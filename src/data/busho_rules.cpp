/*
 * Shared rules over the general, group, castle, province and house tables. Each rule checks its
 * ids through the check hooks and answers a fixed failure value, such as 0, 1, -1 or 255, for a
 * bad id. The classification queries test head and heir first, then group state, then the
 * general's own bytes, so the order of the tests decides the code. Both retreat classifications
 * run one walk with different code tables. The name makers zero the buffer before copying, and the
 * updates pack slot rows or clear per-turn bytes.
 */
#include "data/busho_rules.h"

#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/namae_field.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/kaiiki_route.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "data/touttatu.h"

namespace {

// Maps an ability kind to its stored byte; a value outside the four kinds gives 0.
uint8_t Stored_Ability(const busho& b, nouryoku_kind kind) {
    switch (kind) {
        case NOURYOKU_BUYUU:
            return b.valour;
        case NOURYOKU_SEIJI:
            return b.politics;
        case NOURYOKU_TIBOU:
            return b.strategy;
        case NOURYOKU_TOUSOTU:
            return b.leadership;
    }
    return 0;
}

// House -1 fails before the check, so no general without a house reaches the debug hook.
bool Is_Head(int8_t house, int16_t g) {
    return house != -1 && Daimyouk_Check(house, "Busyo_Is_Head") && daimyouk_table[house].head == g;
}

// The state of his group, or 0 when he has none (a bad group id counts as none).
uint8_t Group_State(const busho& b) {
    if (!Bushog_Set_Check(b.group, "Busyo_Group_State"))
        return BUSHOG_UNUSED;
    return bushog_table[b.group].state;
}

// Scans every province; the first one governed by him answers true.
bool Is_Governor(int16_t g) {
    for (const kuni& k : kuni_table) {
        if (k.governor == g)
            return true;
    }
    return false;
}

// Takes the general out of a row of general slots and closes it up: the others keep their order,
// empty slots (-1) follow them.
void Slots_Drop(int16_t* slots, int n, int16_t general) {
    // Copies the wanted slots forward, then pads the tail with empty slots. For example, {5, 7,
    // -1, 9} with 7 dropped becomes {5, 9, -1, -1}. Every copy of the general is dropped.
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        if (slots[i] != general && slots[i] != BUSHO_NONE)
            slots[kept++] = slots[i];
    }
    for (int i = kept; i < n; ++i)
        slots[i] = BUSHO_NONE;
}

// The codes of a retreat classification: the head and heirs are 1 to 3 in both.
struct taikyaku_codes {
    // The code for the group's leader and the code for any other general of that group.
    uint8_t inside_leader, inside_other;  // a group inside the house (state 1)
    // Groups of states 2 to 4: leader, member lord, lord, member, another general of the group.
    uint8_t group[3][5];
    // Codes of the fall-through tests, in the order Taikyaku_Class tries them.
    uint8_t taisyou, attached, jisya, fixed_class;
};

// Head and heir come first; an heir who is a castle lord gets his own code. A general in a group
// of state 2 to 4 uses row state - BUSHOG_LORD, tested in the order leader, member lord, lord,
// member, then another general. A general matching no row falls through to the captain, attached,
// temple and fixed-class tests.
uint8_t Taikyaku_Class(int16_t general, const taikyaku_codes& codes, const char* where) {
    if (!Busho_Check(general, where))
        return BUSHO_CODE_NONE;
    const busho& b = busho_table[general];
    if (b.house != DAIMYOUK_NONE) {
        if (Is_Head(b.house, general))
            return TAIKYAKU_TOUSYU;
        if (Daimyouk_Yotugi_Check(b.house, general))
            return Siro_Jousyu_Check(general) ? TAIKYAKU_YOTUGI_JOUSYU : TAIKYAKU_YOTUGI;
    }
    if (Bushog_Set_Check(b.group, where)) {
        const bushog& grp = bushog_table[b.group];
        if (grp.state == BUSHOG_INSIDE)
            return grp.leader == general ? codes.inside_leader : codes.inside_other;
        if (grp.state >= BUSHOG_LORD && grp.state <= BUSHOG_GOUZOKU) {
            const uint8_t* row = codes.group[grp.state - BUSHOG_LORD];
            const bool member = Bushog_Member_Check(b.group, general);
            const bool lord = Siro_Jousyu_Check(general);
            if (grp.leader == general)
                return row[0];
            if (member && lord)
                return row[1];
            if (lord)
                return row[2];
            if (member)
                return row[3];
            if (Busyo_Syozoku_Get(-1, general) == SYOZOKU_SONOTA)
                return row[4];
        }
    }
    if (Busyo_TaisyouNoGroup_Check(general, b.fixed_class))
        return codes.taisyou;
    if (b.attached_to != BUSHO_NONE)
        return codes.attached;
    if (b.house == DAIMYOUK_JISYA && b.fixed_class == 2)
        return codes.jisya;
    return b.fixed_class != -1 ? codes.fixed_class : BUSHO_CODE_NONE;
}

}  // namespace

uint8_t Busyo_Rank10_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_Rank10_Get"))
        return 0;
    // The product is taken in int so it cannot wrap. For example, rank 30 gives 300, which is held
    // at 255.
    const int v = busho_table[general].rank * 10;
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

int Daimyouk_Yotugi_Check(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Daimyouk_Yotugi_Check"))
        return 0;
    // The list ends at its first -1; entries after it are not read.
    for (int16_t heir : daimyouk_table[house].heirs) {
        if (heir == -1)
            break;
        if (heir == general)
            return 1;
    }
    return 0;
}

int Siro_Jousyu_Check(int16_t general) {
    for (const siro& s : siro_table) {
        if (s.lord == general)
            return 1;
    }
    return 0;
}

int Bushog_Member_Check(int16_t group, int16_t general) {
    if (!Bushog_Set_Check(group, "Bushog_Member_Check"))
        return 0;
    for (int16_t m : bushog_table[group].members) {
        if (m == general)
            return 1;
    }
    return 0;
}

int Bushog_MemberJousyu_Check(int16_t group, int16_t general) {
    return Bushog_Member_Check(group, general) && Siro_Jousyu_Check(general) ? 1 : 0;
}

// Taikyaku_Class passes the general's fixed class as the flag, so only generals without a fixed
// class qualify.
int Busyo_TaisyouNoGroup_Check(int16_t general, int8_t flag) {
    if (!Busho_Check(general, "Busyo_TaisyouNoGroup_Check"))
        return 0;
    const busho& b = busho_table[general];
    return flag == -1 && b.group == BUSHOG_NONE && b.mibun == MIBUN_SAMURAI ? 1 : 0;
}

int Busyo_GroupNai_Check(int16_t general, int16_t group) {
    if (!Busho_Check(general, "Busyo_GroupNai_Check"))
        return 0;
    // Answers 0 both for a bad id and for a general inside the group.
    return busho_table[general].group != group ? 1 : 0;
}

int Daimyouk_Siro_Exists(int8_t house) {
    for (const siro& s : siro_table) {
        if (s.house == house)
            return 1;
    }
    return 0;
}

int Daimyouk_Busyo_Exists(int8_t house) {
    // Scans the whole table rather than a house list, so it costs BUSHO_MAX checks per call.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == house && Busyo_IsKatudou(g))
            return 1;
    }
    return 0;
}

int8_t Busyo_SyozokuDaimyou_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_SyozokuDaimyou_Get"))
        return DAIMYOUK_NONE;
    const busho& b = busho_table[general];
    if (b.house != DAIMYOUK_NONE)
        return b.house;
    if (Bushog_Set_Check(b.group, "Busyo_SyozokuDaimyou_Get"))
        return bushog_table[b.group].house;
    return DAIMYOUK_NONE;
}

// Order: head, heir, governor, then residence. A general with a residence but no house counts as
// residing only when he leads or is a member of a valid group.
uint8_t Busyo_Syozoku_Get(int16_t /*unused*/, int16_t general) {
    if (!Busho_Check(general, "Busyo_Syozoku_Get") || !Busyo_IsKatudou(general))
        return BUSHO_CODE_NONE;
    const busho& b = busho_table[general];
    if (b.house != DAIMYOUK_NONE) {
        if (Is_Head(b.house, general))
            return SYOZOKU_TOUSYU;
        if (Daimyouk_Yotugi_Check(b.house, general))
            return SYOZOKU_YOTUGI;
    }
    if (Is_Governor(general))
        return SYOZOKU_TAISYU;
    if (b.residence != SIRO_NONE) {
        if (b.house != DAIMYOUK_NONE)
            return SYOZOKU_KYOJOU;
        if (Bushog_Set_Check(b.group, "Busyo_Syozoku_Get") &&
            (bushog_table[b.group].leader == general || Bushog_Member_Check(b.group, general)))
            return SYOZOKU_KYOJOU;
    }
    return SYOZOKU_SONOTA;
}

// Head and heir outrank group state, and group state outranks the general's own standing byte. The
// group code needs a house, a group and no fixed class. A fixed class above 2 gives the class
// code.
uint8_t Busyo_Mibun_Get(int16_t general) {
    if (general == BUSHO_NONE || !Busho_Check(general, "Busyo_Mibun_Get"))
        return BUSHO_CODE_NONE;
    const busho& b = busho_table[general];
    if (b.house != DAIMYOUK_NONE) {
        if (Is_Head(b.house, general))
            return STANDING_TOUSYU;
        if (Daimyouk_Yotugi_Check(b.house, general))
            return STANDING_YOTUGI;
    }
    const uint8_t state = Group_State(b);
    if (state == BUSHOG_TOZAMA)
        return STANDING_TOZAMA;
    if (state == BUSHOG_GOUZOKU)
        return STANDING_GOUZOKU;
    if (b.mibun == MIBUN_KAROU)
        return STANDING_KAROU;
    if (b.mibun == MIBUN_SYUKUSYOU)
        return STANDING_SYUKUSYOU;
    if (b.house == DAIMYOUK_JISYA)
        return STANDING_JISYA;
    if (b.house != DAIMYOUK_NONE && b.group != BUSHOG_NONE && b.fixed_class == -1)
        return STANDING_KUMI;
    if (b.fixed_class > 2)
        return STANDING_KAKU;
    return STANDING_NONE;
}

uint8_t Busyo_Kizoku_Get(int kind, int16_t general) {
    if (!Busho_Check(general, "Busyo_Kizoku_Get"))
        return 0;
    const busho& b = busho_table[general];
    const uint8_t state = Group_State(b);
    // Kind 3 reads only the group state. Other kinds check attachment first, so an attached
    // outside vassal still gives 3.
    if (kind == 3) {
        if (state == BUSHOG_TOZAMA)
            return 1;
        return state == BUSHOG_GOUZOKU ? 4 : 0;
    }
    if (b.attached_to != BUSHO_NONE)
        return 3;
    return state == BUSHOG_TOZAMA ? 1 : 2;
}

uint8_t Busyo_TaikyakuBunrui_Get(int16_t general) {
    // Initializers follow the field order of taikyaku_codes, with rows for lord, outside-vassal
    // and local-clan groups.
    static constexpr taikyaku_codes kCodes = {
        TAIKYAKU_INSIDE_LEADER,
        TAIKYAKU_INSIDE_SONOTA,
        {{TAIKYAKU_LORD_LEADER, TAIKYAKU_LORD_MEMBER_JOUSYU, TAIKYAKU_LORD_JOUSYU, TAIKYAKU_LORD_MEMBER,
          TAIKYAKU_LORD_SONOTA},
         {TAIKYAKU_TOZAMA_LEADER, TAIKYAKU_TOZAMA_MEMBER_JOUSYU, TAIKYAKU_TOZAMA_JOUSYU,
          TAIKYAKU_TOZAMA_MEMBER, TAIKYAKU_TOZAMA_SONOTA},
         {TAIKYAKU_GOUZOKU_LEADER, TAIKYAKU_GOUZOKU_MEMBER_JOUSYU, TAIKYAKU_GOUZOKU_JOUSYU,
          TAIKYAKU_GOUZOKU_MEMBER, TAIKYAKU_GOUZOKU_SONOTA}},
        TAIKYAKU_TAISYOU,
        TAIKYAKU_YORIKI,
        TAIKYAKU_JISYA,
        TAIKYAKU_KAKU};
    return Taikyaku_Class(general, kCodes, "Busyo_TaikyakuBunrui_Get");
}

uint8_t Busyo_TaikyakuBunrui2_Get(int16_t general) {
    // The earlier numbering: no row of its own for a member lord (a lord ranks before a member);
    // its classes from 4 on are not the taikyaku_bunrui names.
    static constexpr taikyaku_codes kCodes = {
        12, 13, {{4, 5, 5, 6, 7}, {8, 9, 9, 10, 11}, {15, 16, 16, 17, 18}}, 14, 19, 20, 21};
    return Taikyaku_Class(general, kCodes, "Busyo_TaikyakuBunrui2_Get");
}

int Busyo_GroupTozama_Check(int16_t general) {
    if (!Busho_Check(general, "Busyo_GroupTozama_Check"))
        return 0;
    return Group_State(busho_table[general]) == BUSHOG_TOZAMA ? 1 : 0;
}

uint8_t Busyo_NouryokuYoriki_Get(nouryoku_kind kind, int16_t general) {
    if (!Busho_Check(general, "Busyo_NouryokuYoriki_Get"))
        return 0;
    const busho& b = busho_table[general];
    const uint8_t own = Stored_Ability(b, kind);
    // Only the first slot is tested for an empty row, so a row with an empty first slot answers
    // the stored ability without scanning.
    if (b.attached[0] == BUSHO_NONE)
        return own;
    // Best starts at 0 and bad or empty slots are skipped, so with no valid attached general the
    // lift returns own.
    int best = 0;
    for (int16_t a : b.attached) {
        if (a == BUSHO_NONE || !Busho_Check(a, "Busyo_NouryokuYoriki_Get"))
            continue;
        const int v = Stored_Ability(busho_table[a], kind);
        if (v > best)
            best = v;
    }
    return Busyo_Yoriki_Lift(own, static_cast<uint8_t>(best));
}

// help - 1 is taken in int: help 0 gives -1, and own is returned. For example, own 50 with help 60
// gives 50 + 5 = 55, while help 51 leaves 50.
uint8_t Busyo_Yoriki_Lift(uint8_t own, uint8_t help) {
    if (own >= help - 1)
        return own;
    return static_cast<uint8_t>(own + (help - own) / 2);
}

// The largest of the stored value, ten times the rank, and the lifted value. For example, stored
// 40, rank 5 and an attached 80 give max(50, 60) = 60.
uint8_t Busyo_Nouryoku_Keisan(nouryoku_kind kind, int16_t general) {
    if (!Busho_Id_Valid(general))
        return 1;
    uint8_t v = Stored_Ability(busho_table[general], kind);
    const uint8_t rank10 = Busyo_Rank10_Get(general);
    if (rank10 > v)
        v = rank10;
    const uint8_t helped = Busyo_NouryokuYoriki_Get(kind, general);
    return helped > v ? helped : v;
}

uint8_t Busyo_NouryokuRank_Get(nouryoku_kind kind, int16_t general) {
    if (!Busho_Id_Valid(general))
        return 1;
    const busho& b = busho_table[general];
    uint8_t grade;
    switch (kind) {
        case NOURYOKU_BUYUU:
            grade = b.grade_valour;
            break;
        case NOURYOKU_SEIJI:
            grade = b.grade_politics;
            break;
        case NOURYOKU_TIBOU:
            grade = b.grade_strategy;
            break;
        case NOURYOKU_TOUSOTU:
            grade = b.grade_leadership;
            break;
        default:
            return 0;
    }
    // Grade 255 marks an ability with no grade shown; any other grade answers the grade's value.
    if (grade != 255)
        return Nouryoku_Rank_Value(grade);
    const uint8_t v = Stored_Ability(b, kind);
    const uint8_t rank10 = Busyo_Rank10_Get(general);
    return rank10 > v ? rank10 : v;
}

// Grades 0 to 5 step down by 40 from 220, so grade 2 gives 140; any other grade gives 250.
uint8_t Nouryoku_Rank_Value(uint8_t grade) {
    static constexpr uint8_t kValue[6] = {220, 180, 140, 100, 60, 20};
    return grade < 6 ? kValue[grade] : 250;
}

// Bounds are strict: 200 gives 4 and 201 gives 5; 50 gives 1.
uint8_t Nouryoku_Rank5_Get(uint8_t value) {
    if (value > 200)
        return 5;
    if (value > 150)
        return 4;
    if (value > 100)
        return 3;
    return value > 50 ? 2 : 1;
}

uint8_t Nouryoku_Rank5Gyaku_Get(uint8_t value) {
    return static_cast<uint8_t>(6 - Nouryoku_Rank5_Get(value));
}

// Counts filled slots wherever they sit, so gaps in the row do not stop the count.
int Busyo_YorikiKazu_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_YorikiKazu_Get"))
        return 0;
    int n = 0;
    for (int16_t a : busho_table[general].attached) {
        if (a != BUSHO_NONE)
            ++n;
    }
    return n;
}

int Busyo_YorikiNinzuu_Get(int16_t general) {
    return Busyo_YorikiKazu_Get(general);
}

uint32_t Busyo_YorikiHeisuu_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_YorikiHeisuu_Get"))
        return 0;
    // The total is kept in 32 bits, so it does not wrap for any number of attached slots.
    uint32_t sum = 0;
    for (int16_t a : busho_table[general].attached) {
        if (a != BUSHO_NONE && Busho_Check(a, "Busyo_YorikiHeisuu_Get"))
            sum += busho_table[a].soldiers;
    }
    return sum;
}

uint32_t Busyo_TeppouJougen_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_TeppouJougen_Get"))
        return 0;
    // Before 1540 the halved difference is negative or zero and is held at 0, so the limit is 0.
    int years = (static_cast<int>(sys.year) - 1540) / 2;
    if (years < 0)
        years = 0;
    // Worked example: year 1560 gives 10, and effective strategy 120 gives 120 / 8 + 10 = 25. The
    // smaller is 10 percent, so 3000 soldiers give 300 guns.
    const int share = Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, general) / 8 + 10;
    const int percent = share < years ? share : years;
    return static_cast<uint32_t>(busho_table[general].soldiers) * static_cast<uint32_t>(percent) / 100;
}

int Busyo_TeppouJougen_Check(int16_t general) {
    if (!Busho_Check(general, "Busyo_TeppouJougen_Check"))
        return 0;
    // Guns plus one must still be strictly below the limit for a 1.
    return busho_table[general].guns + 1u < Busyo_TeppouJougen_Get(general) ? 1 : 0;
}

void Busyo_TeppouJougen_Seiri() {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        // Only appeared, living, healthy and present generals who hold guns are trimmed.
        if (b.dead == 1 || b.appeared != 1 || b.illness != 0 || b.absent != 0 || b.guns == 0)
            continue;
        const uint32_t limit = Busyo_TeppouJougen_Get(g);
        // Guns are only lowered to the limit, never raised.
        if (b.guns > limit)
            b.guns = static_cast<uint16_t>(limit);
    }
}

int Bushog_DaimyoukRinsetu_Check(int8_t house, int16_t group) {
    if (!Bushog_Check(group, "Bushog_DaimyoukRinsetu_Check"))
        return 0;
    const int16_t m = bushog_table[group].main_castle;
    if (!Siro_Set_Check(m, "Bushog_DaimyoukRinsetu_Check"))
        return 0;
    const siro& s = siro_table[m];
    // Road neighbours are tried first; an empty or bad neighbour is skipped.
    for (const siro_rinsetu& link : s.rinsetu) {
        if (link.neighbour != SIRO_NONE && Siro_Check(link.neighbour, "Bushog_DaimyoukRinsetu_Check") &&
            siro_table[link.neighbour].house == house)
            return 1;
    }
    // Without a port, sea routes are not tried. The route row ends at its first empty castle.
    if (s.port_level <= -1)
        return 0;
    const int16_t row = kaiiki_route(m);
    if (row < 0)
        return 0;
    for (int16_t c : kaiiki_route_table[row]) {
        if (c == SIRO_NONE)
            break;
        if (Siro_Check(c, "Bushog_DaimyoukRinsetu_Check") && siro_table[c].house == house)
            return 1;
    }
    return 0;
}

void Busyo_FullName_Make(char* buf, int16_t general) {
    std::memset(buf, 0, NAME_BUF_LEN);
    if (!Busho_Check(general, "Busyo_FullName_Make"))
        return;
    const busho& b = busho_table[general];
    // The given name is appended at the position the family copy returns, with no separator
    // between the two names.
    const size_t pos = Namae_Field_Copy(buf, b.family_name, BUSHO_NAME_LEN);
    Namae_Field_Copy(buf + pos, b.given_name, BUSHO_NAME_LEN);
}

void Kuni_Name_Get(char* buf, int8_t province) {
    std::memset(buf, 0, NAME_BUF_LEN);
    // The name field is 6 bytes; the region byte behind it is never read as a name.
    if (Kuni_Check(province, "Kuni_Name_Get"))
        Namae_Field_Copy(buf, kuni_table[province].name, KUNI_NAME_LEN);
}

void Siro_Name_Get(char* buf, int16_t castle) {
    std::memset(buf, 0, NAME_BUF_LEN);
    // A bad castle id leaves the buffer all zero, so callers get an empty name.
    if (Siro_Check(castle, "Siro_Name_Get"))
        Namae_Field_Copy(buf, siro_table[castle].name, SIRO_NAME_LEN);
}

void Kansyoku_Name_Get(char* buf, int8_t title) {
    std::memset(buf, 0, NAME_BUF_LEN);
    // The title id is checked by Kans_Id_Valid and reported through the general hook, as titles
    // have no check of their own.
    if (Id_Check(Kans_Id_Valid(title), title, "Kansyoku_Name_Get"))
        Namae_Field_Copy(buf, kans_table[title].name, KANS_NAME_LEN);
}

void Busyo_Yoriki_Sakujo(int16_t master, int16_t general) {
    if (master == BUSHO_NONE || !Busho_Check(master, "Busyo_Yoriki_Sakujo"))
        return;
    // The general's attached-to field is cleared even when he was not in the master's slots, as
    // long as his id is valid.
    Slots_Drop(busho_table[master].attached, BUSHO_ATTACHED_MAX, general);
    if (Busho_Check(general, "Busyo_Yoriki_Sakujo"))
        busho_table[general].attached_to = BUSHO_NONE;
}

void Bushog_SiroJinei_Clear(int8_t house, int16_t group) {
    if (!Bushog_Check(group, "Bushog_SiroJinei_Clear"))
        return;
    // Marks are computed in one pass first, so the castle pass needs only one lookup per castle
    // lord.
    bool senior[BUSHO_MAX] = {};
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        senior[g] = b.group == group && b.mibun == MIBUN_SYUKUSYOU && Busyo_IsKatudou(g);
    }
    for (siro& s : siro_table) {
        // Busho_Id_Valid guards the index into the mark table before it is read.
        if (s.siege_fort_level != 0 && Busho_Id_Valid(s.lord) && senior[s.lord] &&
            s.siege_fort_house == house) {
            s.siege_fort_level = 0;
            s.siege_fort_house = DAIMYOUK_NONE;
        }
    }
}

void Daimyouk_SiroJinei_Clear(int8_t house, int8_t owner) {
    for (siro& s : siro_table) {
        // Only castles of the owner house whose mark points at the given house are cleared.
        if (s.house == owner && s.siege_fort_level != 0 && s.siege_fort_house == house) {
            s.siege_fort_level = 0;
            s.siege_fort_house = DAIMYOUK_NONE;
        }
    }
}

void Busyo_Koudou_Clear() {
    for (busho& b : busho_table)
        b.acted = 0;
}

void Busyo_TurnJoutai_Clear() {
    for (busho& b : busho_table) {
        // Per-turn bytes of every general slot are reset, whether or not the general is active.
        b.march_soldiers = 0;
        b.engaged = 0;
        b.acted = 0;
    }
}

int Bushog_Member_Hantei(int16_t group, int16_t general) {
    if (group == BUSHOG_NONE || general == BUSHO_NONE)
        return 0;
    // Answers 1 when he is not a member. It answers 0 for a member, and also when either id is
    // none.
    return Bushog_Member_Check(group, general) ? 0 : 1;
}

void Bushog_Member_Sakujo(int16_t group, int16_t general) {
    if (!Bushog_Check(group, "Bushog_Member_Sakujo"))
        return;
    // The member row is packed in order, with empty slots at the end.
    Slots_Drop(bushog_table[group].members, BUSHOG_MEMBER_MAX, general);
}
