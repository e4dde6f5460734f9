/*
 * Carries out the retreat of a lost castle's participants. Kassen_Taikyaku_Run walks the
 * participant list and hands each living general to Busyo_Taikyaku_Exec. That call runs his class
 * row of kTaikyakuGyou through Gyou_Run: a pre-condition, then castle pickers (Saki_Get) tried in
 * order, then Kekka_Jikkou applies the chosen outcome. After each general, Busyo_SaiHaiti re-homes
 * every castle-less active general, and the general is appended to the report in siji_kouho. All
 * steps read and write the shared busho, bushog, daimyouk and siro tables, and use
 * kassen.kassen_siro as the lost castle.
 */
#include "siege_rules/taikyaku_bunrui.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/koujousen.h"
#include "core/siji_kouho.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/syoyuu_seiri.h"
#include "data/syuufuku_bushog.h"
#include "kassen_rules/bushog_honjou.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/daimyouk_metubou.h"
#include "kassen_rules/taikyaku_kiso.h"
#include "platform/random.h"
#include "siege_rules/koujousen_syubi.h"
#include "siege_rules/taikyaku_bunrui_table.h"
#include "siege_rules/taikyaku_siro.h"
#include "update_rules/bushog_kankei.h"

namespace {

// The re-homing after each retreat leaves the last hundred general ids alone.
constexpr int kSaiHaitiBusyoMax = 2900;
// Rounin_Kekka and Taisyou_Kekka multiply it by the level: a rank of 3 gives a stipend of 3000.
constexpr int32_t kRouninHouroku = 1000;  // a wanderer's stipend per level

// One handler call: who retreats from which castle, for which side and house, and the group he
// leads or belongs to as the call begins (the group row of a head keeps the group his house's
// wind-up took from him).
struct taikyaku_ba {
    uint8_t s;
    int8_t house;
    int16_t general;
    int16_t castle;
    // Captured before any outcome runs, because Rounin_Kekka clears b.group; Group_Of and the
    // group pickers still reach the original group through this field.
    int16_t group;
};

// True only for a real castle other than the lost one, so no picker sends him back to the castle
// being lost.
bool Siro_Betu(int16_t c, int16_t castle) {
    return c != SIRO_NONE && c != castle;
}

// The castle a step found, -1 when it does not apply; *slot gets an heir's slot.
int16_t Saki_Get(taikyaku_saki saki, const taikyaku_ba& ba, int* slot) {
    // Answering -1 makes Gyou_Run try the next step. Only the heir pickers write *slot; for every
    // other step it stays -1.
    const busho& b = busho_table[ba.general];
    const int8_t h = ba.house;
    const int16_t c = ba.castle;
    switch (saki) {
        case taikyaku_saki::Nasi:
            return SIRO_NONE;
        case taikyaku_saki::Kh:
            return Siro_Betu(b.residence, c) ? b.residence : SIRO_NONE;
        case taikyaku_saki::Kr:
            return Siro_Betu(b.serving_castle, c) ? b.serving_castle : SIRO_NONE;
        case taikyaku_saki::HouseMain: {
            // An invalid house gives -1, which then fails the same filter as Kh and Kr.
            const int16_t m = Daimyouk_Set_Check(h, "Busyo_TaikyakuBunrui_Exec")
                                  ? daimyouk_table[h].main_castle
                                  : SIRO_NONE;
            return Siro_Betu(m, c) ? m : SIRO_NONE;
        }
        case taikyaku_saki::RinHonjou:
            return TaikyakuSiro_RinHonjou_Get(h, c);
        case taikyaku_saki::ZenHonjou:
            return TaikyakuSiro_ZenHonjou_Get(h, c);
        case taikyaku_saki::RinTousyu:
            return TaikyakuSiro_RinTousyu_Get(h, c);
        case taikyaku_saki::ZenTousyu:
            return TaikyakuSiro_ZenTousyu_Get(h, c);
        case taikyaku_saki::RinYotugi:
            return TaikyakuSiro_RinYotugi_Get(h, c, slot);
        case taikyaku_saki::ZenYotugi:
            return TaikyakuSiro_ZenYotugi_Get(h, c, slot);
        case taikyaku_saki::RinSyoyuu:
            return TaikyakuSiro_RinSyoyuu_Get(h, c);
        case taikyaku_saki::RinJousyu:
            return TaikyakuSiro_RinJousyu_Get(ba.general, c);
        case taikyaku_saki::ZenJousyu:
            return TaikyakuSiro_ZenJousyu_Get(ba.general, c);
        case taikyaku_saki::RinJousyuGroup:
            return TaikyakuSiro_RinJousyuGroup_Get(ba.general, c);
        case taikyaku_saki::ZenJousyuGroup:
            return TaikyakuSiro_ZenJousyuGroup_Get(ba.general, c);
        case taikyaku_saki::RinGroupHonjou:
            // These group pickers use ba.group as captured, not the general's current group.
            return TaikyakuSiro_RinGroupHonjou_Get(ba.group, c);
        case taikyaku_saki::ZenGroupHonjou:
            return TaikyakuSiro_ZenGroupHonjou_Get(ba.group, c);
        case taikyaku_saki::RinGroup:
            return TaikyakuSiro_RinGroup_Get(ba.group, c);
        case taikyaku_saki::ZenGroup:
            return TaikyakuSiro_ZenGroup_Get(ba.group, c);
    }
    // Reached only for a value outside the listed enumerators.
    return SIRO_NONE;
}

// The answer an outcome gives: 1 he has a castle to go to, 0 none.
int Kekka_Atai(taikyaku_kekka k, int16_t general) {
    // Gyou_Run calls this before the outcome is carried out, so the answer reflects the state as
    // the row was chosen.
    switch (k) {
        case taikyaku_kekka::W:
        case taikyaku_kekka::GD:
        case taikyaku_kekka::GR:
        case taikyaku_kekka::Metubou:
            return 0;
        case taikyaku_kekka::Yoriki:
            // Yoriki changes nothing, so the answer follows only whether he is already gone.
            return busho_table[general].absent == 1 ? 0 : 1;
        default:
            return 1;
    }
}

// Null when ba.group fails the check (for example BUSHOG_NONE); callers then skip every group
// update.
bushog* Group_Of(const taikyaku_ba& ba) {
    return Bushog_Set_Check(ba.group, "Busyo_TaikyakuBunrui_Exec") ? &bushog_table[ba.group] : nullptr;
}

// A wanderer is lord of no castle: every castle but the lost one (which changes hands) whose lord
// he still is passes to the head of his house, held under the head, when it is his house's castle
// and the head is another general; otherwise it is left without a lord.
void Jousyu_Hanare(const taikyaku_ba& ba) {
    const int16_t g = ba.general;
    const int8_t house = busho_table[g].house;
    const int16_t head = Daimyouk_Id_Valid(house) ? daimyouk_table[house].head : BUSHO_NONE;
    // The head takes the castles only when he is an active general other than the wanderer
    // himself.
    const bool to_head = head != g && Busho_Id_Valid(head) && Busyo_IsKatudou(head);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        siro& s = siro_table[c];
        // The lost castle is skipped, so its lord stays as the change of hands leaves it.
        if (s.lord != g || c == ba.castle)
            continue;
        if (to_head && s.house == house) {
            s.lord = head;
            s.holder_code = STANDING_TOUSYU;
        } else {
            s.lord = BUSHO_NONE;
        }
    }
}

// W: he leaves the map as a wanderer; `wait` -1 draws his wait, else it is given.
void Rounin_Kekka(const taikyaku_ba& ba, uint16_t flags, int wait) {
    const int16_t g = ba.general;
    busho& b = busho_table[g];
    // Jousyu_Hanare and the heir removal both read b.house, so they run before the house is
    // cleared below.
    Busyo_Butai_Withdraw(ba.s, g);
    Jousyu_Hanare(ba);
    // A wanderer is no heir of the house he leaves (a later succession would make him its head).
    if (Daimyouk_Id_Valid(b.house) && daimyouk_table[b.house].head != g)
        List_Sakujo(daimyouk_table[b.house].heirs, g, DAIMYOUK_YOTUGI_MAX);
    b.mibun = MIBUN_RONIN;
    b.residence = SIRO_NONE;
    b.serving_castle = SIRO_NONE;
    Busyo_Tyuuryuu_Clear(g);
    b.absent = 1;
    if (flags & TF_A)
        Busyo_YorikiRounin_Set(g);
    if (!(flags & TF_NO_WAIT))
        b.wait_count = static_cast<uint8_t>(wait >= 0 ? wait : 1 + plat::rand_next() % 6);
    b.house = DAIMYOUK_NONE;
    b.group = BUSHOG_NONE;
    if (!(flags & TF_KEEP_STIPEND))
        b.stipend = b.rank * kRouninHouroku;
}

// HC: into castle p he holds.
void Jousyu_Kekka(const taikyaku_ba& ba, int16_t p) {
    busho& b = busho_table[ba.general];
    Busyo_Butai_Withdraw(ba.s, ba.general);
    b.residence = p;
    b.serving_castle = SIRO_NONE;
    Busyo_Tyuuryuu_Clear(ba.general);
    Busyo_Yoriki_Follow(ba.general);
}

// CP: a captain living at p, without his attached generals.
void Taisyou_Kekka(const taikyaku_ba& ba, int16_t p) {
    busho& b = busho_table[ba.general];
    Busyo_Butai_Withdraw(ba.s, ba.general);
    // When his standing value is below MIBUN_SAMURAI, the stipend is reset to rank times 1000
    // before he is raised; a higher standing keeps its stipend and is lowered to MIBUN_SAMURAI.
    if (b.mibun < MIBUN_SAMURAI)
        b.stipend = b.rank * kRouninHouroku;
    b.mibun = MIBUN_SAMURAI;
    b.residence = SIRO_NONE;
    b.serving_castle = p;
    Busyo_Tyuuryuu_Clear(ba.general);
    Busyo_Yoriki_Follow(ba.general);
    // His attached generals follow first and are then released, so none stays attached to the new
    // captain.
    Busyo_YorikiAll_Release(ba.general);
}

int16_t Honjou_Of(int8_t house) {
    return Daimyouk_Set_Check(house, "Busyo_TaikyakuBunrui_Exec") ? daimyouk_table[house].main_castle
                                                                  : SIRO_NONE;
}

// GJ: the group joins the house without castles; then whoever still stands at the lost castle
// moves to his group's or his house's main castle.
void Kanyuu_Kekka(const taikyaku_ba& ba, int16_t p, uint16_t flags) {
    const int16_t group_id = ba.group;
    bushog* grp = Group_Of(ba);
    if (grp != nullptr) {
        // The group stays inside the house but keeps no castle of its own.
        grp->state = BUSHOG_INSIDE;
        grp->main_castle = SIRO_NONE;
        if (flags & TF_LOYALTY) {
            grp->loyalty = 200;
            grp->loyalty_ceiling = 100;
        }
    }
    // With TF_TOUSYU only his standing changes; his residence and serving castle are left as they
    // were.
    if (flags & TF_TOUSYU) {
        busho& b = busho_table[ba.general];
        Busyo_Butai_Withdraw(ba.s, ba.general);
        b.mibun = MIBUN_SAMURAI;
        Busyo_Yoriki_Follow(ba.general);
        Busyo_YorikiAll_Release(ba.general);
    } else {
        Taisyou_Kekka(ba, p);
    }
    // Checks every general still placed at the lost castle, not only this group's members.
    for (busho& b : busho_table) {
        if (b.appeared != 1 || b.absent == 1 || b.dead == 1 || Busyo_Siro_Get(b.id) != ba.castle)
            continue;
        // Without TF_HEADS, generals of head standing keep their placement.
        if (!(flags & TF_HEADS) && b.mibun == MIBUN_TOUSYU)
            continue;
        const int16_t honjou = Honjou_Of(b.house);
        const bool has_house = b.house != DAIMYOUK_NONE;
        // A general with no valid group serves at his house's main castle, which can be -1 when
        // the house fails the check.
        if (b.group == BUSHOG_NONE || !Bushog_Id_Valid(b.group)) {
            if (has_house)
                b.serving_castle = honjou;
            continue;
        }
        bushog& bg = bushog_table[b.group];
        // A group whose main castle is lost or unset cannot house him, so he goes to the house's
        // main castle. The group's own leader also loses the group's main castle and his
        // residence.
        if (bg.main_castle == ba.castle || bg.main_castle == SIRO_NONE) {
            if (has_house)
                b.serving_castle = honjou;
            if (b.group == group_id && bg.leader == b.id) {
                bg.main_castle = SIRO_NONE;
                b.residence = SIRO_NONE;
            }
        } else {
            // A group main castle elsewhere takes him in.
            b.serving_castle = bg.main_castle;
        }
    }
}

// Carries the outcome out (live runs only).
void Kekka_Jikkou(const taikyaku_te& te, const taikyaku_ba& ba, int16_t p, int slot) {
    const int16_t g = ba.general;
    busho& b = busho_table[g];
    switch (te.kekka) {
        case taikyaku_kekka::W:
            Rounin_Kekka(ba, te.flags, -1);
            // The group state repair runs after he has left his house and group.
            if (te.flags & TF_SEIRI)
                DataSyuufuku_BushogJoutai_Seiri(1);
            // After him, every appeared, present, living general without a castle leaves the map.
            if (te.flags & TF_MUJOU) {
                for (busho& x : busho_table) {
                    if (x.appeared == 1 && x.absent != 1 && x.dead != 1 && Busyo_Siro_Get(x.id) == SIRO_NONE)
                        x.absent = 1;
                }
            }
            return;
        case taikyaku_kekka::KH:
            // KH keeps his residence and clears only the castle he serves at; his attached
            // generals follow him.
            Busyo_Butai_Withdraw(ba.s, g);
            b.serving_castle = SIRO_NONE;
            Busyo_Tyuuryuu_Clear(g);
            Busyo_Yoriki_Follow(g);
            return;
        // KR keeps the castle he serves at and loses his residence; his attached generals are not
        // moved.
        case taikyaku_kekka::KR:
            Busyo_Butai_Withdraw(ba.s, g);
            b.residence = SIRO_NONE;
            Busyo_Tyuuryuu_Clear(g);
            return;
        case taikyaku_kekka::TL:
            // He becomes lord of p with holder code MIBUN_YOTUGI, then moves in as under HC.
            siro_table[p].lord = g;
            siro_table[p].holder_code = MIBUN_YOTUGI;
            Jousyu_Kekka(ba, p);
            return;
        case taikyaku_kekka::HC:
            Jousyu_Kekka(ba, p);
            return;
        case taikyaku_kekka::RS:
            Busyo_Butai_Withdraw(ba.s, g);
            b.residence = SIRO_NONE;
            b.serving_castle = p;
            Busyo_Tyuuryuu_Clear(g);
            if (te.flags & TF_TAISYOU)
                b.mibun = MIBUN_SAMURAI;
            // Without TF_F, his attached generals are neither moved nor released.
            if (te.flags & TF_F) {
                Busyo_Yoriki_Follow(g);
                Busyo_YorikiAll_Release(g);
            }
            return;
        case taikyaku_kekka::CP:
            Taisyou_Kekka(ba, p);
            return;
        case taikyaku_kekka::GD: {
            int wait = -1;
            if (bushog* grp = Group_Of(ba)) {
                grp->state = BUSHOG_UNUSED;
                grp->main_castle = SIRO_NONE;
                grp->house = DAIMYOUK_NONE;
                // The group is emptied and gets a wait of 1 to 6, which is also passed on as his
                // wanderer wait.
                grp->wait_count2 = static_cast<uint8_t>(1 + plat::rand_next() % 6);
                Bushog_Kankei_Clear(ba.group);
                wait = grp->wait_count2;
            }
            Rounin_Kekka(ba, te.flags, wait);
            return;
        }
        case taikyaku_kekka::GR: {
            int wait = -1;
            if (bushog* grp = Group_Of(ba)) {
                grp->state = BUSHOG_HOUSE;
                grp->main_castle = SIRO_NONE;
                grp->house = DAIMYOUK_NONE;
                // The remnant waits 6 + (0 to 6), that is 6 to 12 turns. wait_count2 is 0, so his
                // wanderer wait is 0 unless TF_NO_WAIT keeps the old one.
                grp->wait_count = static_cast<int8_t>(6 + plat::rand_next() % 7);
                grp->wait_count2 = 0;
                Bushog_Kankei_Clear(ba.group);
                wait = grp->wait_count2;
            }
            Rounin_Kekka(ba, te.flags, wait);
            return;
        }
        case taikyaku_kekka::GJ:
            Kanyuu_Kekka(ba, p, te.flags);
            return;
        case taikyaku_kekka::GM:
            if (bushog* grp = Group_Of(ba))
                grp->main_castle = p;
            Jousyu_Kekka(ba, p);
            return;
        case taikyaku_kekka::GT:
            Bushog_TouryouSiro_Take(ba.s, ba.house, g, ba.castle, p);
            return;
        case taikyaku_kekka::HonjouMove:
            Tousyu_Honjou_Move(ba.s, ba.house, g, ba.castle, p);
            // Once the head has moved to p, the group main castles are chosen again against the
            // new main castle.
            Bushog_Honjou_Saisentei(ba.house, p);
            return;
        case taikyaku_kekka::YotugiMove:
            // slot is the heir slot the RinYotugi or ZenYotugi picker found.
            Tousyu_YotugiSiro_Move(ba.s, ba.house, g, ba.castle, p, slot);
            return;
        case taikyaku_kekka::Metubou:
            Daimyouk_Metubou_Run(ba.s, ba.house, g, ba.castle);
            return;
        case taikyaku_kekka::GroupHonjou:
            if (bushog* grp = Group_Of(ba))
                grp->main_castle = p;
            Busyo_Butai_Withdraw(ba.s, g);
            return;
        case taikyaku_kekka::Yoriki:
            return;
    }
}

bool Pre_Check(taikyaku_pre pre, const taikyaku_ba& ba) {
    // Nasi never matches. For Gone and GoneGroup an absent general takes pre_te. GoneGroup also
    // matches when his captured group is unused or a remnant.
    if (pre == taikyaku_pre::Nasi)
        return false;
    if (busho_table[ba.general].absent == 1)
        return true;
    if (pre != taikyaku_pre::GoneGroup)
        return false;
    const bushog* grp = Group_Of(ba);
    return grp != nullptr && (grp->state == BUSHOG_UNUSED || grp->state == BUSHOG_HOUSE);
}

// Reads one row: the pre-condition (live runs only), else the first step whose picker finds a
// castle, else the row's last outcome. A dry run stops here with the answer, changing nothing.
int Gyou_Run(int gyou, const taikyaku_ba& ba, uint8_t dry_run) {
    const taikyaku_gyou& row = kTaikyakuGyou[gyou];
    // The fallback is sonota with p = -1. The pre-condition path also keeps p at -1, so those
    // outcomes get no castle.
    const taikyaku_te* te = &row.sonota;
    int16_t p = SIRO_NONE;
    int slot = -1;
    if (dry_run == 0 && Pre_Check(row.pre, ba)) {
        te = &row.pre_te;
    } else {
        for (const taikyaku_te& t : row.te) {
            // Unfilled step slots are zero-initialised, and zero is Nasi, so the first unfilled
            // slot ends the steps. Leader(kGR, true, {}) ends after its five steps.
            if (t.saki == taikyaku_saki::Nasi)
                break;
            p = Saki_Get(t.saki, ba, &slot);
            if (p != SIRO_NONE) {
                te = &t;
                break;
            }
        }
    }
    // The answer is fixed here: a dry run returns it without carrying anything out, and a live run
    // returns it after Kekka_Jikkou.
    const int result = Kekka_Atai(te->kekka, ba.general);
    if (dry_run != 0)
        return result;
    Kekka_Jikkou(*te, ba, p, slot);
    const busho& b = busho_table[ba.general];
    // In rows 9 and 17, a result of 1 that leaves him a residence (KH, or GM at p) makes that
    // castle the main castle of his captured group.
    if (row.leader_honjou && result == 1 && b.residence != SIRO_NONE) {
        if (bushog* grp = Group_Of(ba))
            grp->main_castle = b.residence;
    }
    return result;
}

// Every castle-less active general gets a residence: his superior's castle, his group's main
// castle, or his house's, or leaves the map when none is left to him.
void Busyo_SaiHaiti() {
    // Only ids 0 to 2899 are scanned. A general with a castle, gone, dead or not yet appeared is
    // skipped.
    const int16_t castle = kassen.kassen_siro;
    for (int16_t id = 0; id < kSaiHaitiBusyoMax; ++id) {
        busho& b = busho_table[id];
        if (b.appeared != 1 || b.absent == 1 || b.dead == 1 || Busyo_Siro_Get(id) != SIRO_NONE)
            continue;
        const int16_t honjou = Honjou_Of(b.house);
        // An attached general serves where his superior resides. If the superior has no residence,
        // he leaves the map.
        if (b.attached_to != BUSHO_NONE) {
            const int16_t held = Busho_Check(b.attached_to, "Busyo_Taikyaku_Exec")
                                     ? busho_table[b.attached_to].residence
                                     : SIRO_NONE;
            if (held != SIRO_NONE)
                b.serving_castle = held;
            else
                b.absent = 1;
        } else if (b.group == BUSHOG_NONE) {
            // A general with neither group nor house is left without a castle.
            if (b.house == DAIMYOUK_NONE)
                continue;
            if (Siro_Betu(honjou, castle))
                b.serving_castle = honjou;
            else
                b.absent = 1;
        } else if (Bushog_Check(b.group, "Busyo_Taikyaku_Exec") &&
                   Siro_Betu(bushog_table[b.group].main_castle, castle)) {
            b.serving_castle = bushog_table[b.group].main_castle;
        } else if (b.house == DAIMYOUK_NONE || !Siro_Betu(honjou, castle)) {
            b.absent = 1;
        } else {
            b.serving_castle = honjou;
        }
    }
}

}  // namespace

void Taikyaku_Kekka_Add(int16_t general, bool elsewhere) {
    int16_t& n = siji_kouho.general_count;
    // An entry is dropped when the count is out of the report's range or the general fails the
    // check.
    if (n < 0 || n >= static_cast<int16_t>(std::size(siji_kouho.generals)) ||
        !Busho_Check(general, "Taikyaku_Kekka_Add"))
        return;
    const busho& b = busho_table[general];
    // The order decides the code: a home castle elsewhere gives 3 even when he is dead, then dead
    // gives 0, gone gives 2, otherwise 1.
    uint8_t code = TAIKYAKU_KEKKA_TAIKYAKU;
    if (elsewhere)
        code = TAIKYAKU_KEKKA_TASIRO;
    else if (b.dead == 1)
        code = TAIKYAKU_KEKKA_SEPPUKU;
    else if (b.absent == 1)
        code = TAIKYAKU_KEKKA_TOUSOU;
    siji_kouho.generals[n] = general;
    siji_kouho.plot_target[n] = code;
    ++n;
}

int16_t Busyo_Kyoten_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_Kyoten_Get"))
        return SIRO_NONE;
    const busho& b = busho_table[general];
    // The stationed castle takes priority, then the castle he holds, then his residence.
    if (b.stationed == 1)
        return b.stationed_castle;
    return b.residence != SIRO_NONE ? b.residence : b.serving_castle;
}

int Tousyu_GroupSiro_Check(int16_t general) {
    if (!Busho_Check(general, "Tousyu_GroupSiro_Check"))
        return 0;
    const busho& b = busho_table[general];
    // Only head standing and the house are tested here; the group checked is the house head's
    // group, not his own.
    if (b.mibun != MIBUN_TOUSYU || !Daimyouk_Set_Check(b.house, "Tousyu_GroupSiro_Check"))
        return 0;
    const int16_t head = daimyouk_table[b.house].head;
    if (!Busho_Set_Check(head, "Tousyu_GroupSiro_Check"))
        return 0;
    const int16_t group = busho_table[head].group;
    const int16_t castle = kassen.kassen_siro;
    // 1 only when that group is set, the lost castle id is valid and the castle's group equals it.
    return group != BUSHOG_NONE && Siro_Id_Valid(castle) && siro_table[castle].group == group ? 1 : 0;
}

void Busyo_Rounin_Set(uint8_t s, int16_t general) {
    if (!Busho_Check(general, "Busyo_Rounin_Set"))
        return;
    // He retreats with no house and flags 0, so the wait is drawn and the stipend reset. The lost
    // castle is excluded from the lordship hand-over.
    Rounin_Kekka({s, DAIMYOUK_NONE, general, kassen.kassen_siro, busho_table[general].group}, 0, -1);
}

int Busyo_TaikyakuBunrui_Exec(uint8_t s, int8_t house, int16_t general, int16_t castle, uint8_t bunrui,
                              uint8_t dry_run) {
    if (!Busho_Check(general, "Busyo_TaikyakuBunrui_Exec"))
        return 0;
    // A class outside 1 to 24 makes him a wanderer in a live run; the answer is 1 either way.
    if (bunrui < TAIKYAKU_TOUSYU || bunrui > TAIKYAKU_KAKU) {
        if (dry_run == 0)
            Busyo_Rounin_Set(s, general);
        return 1;
    }
    // The group is captured here, before the outcome can change it.
    return Gyou_Run(bunrui, {s, house, general, castle, busho_table[general].group}, dry_run);
}

int Busyo_Taikyaku_Exec(uint8_t s, int8_t house, int16_t general, int16_t castle, uint8_t bunrui) {
    if (!Busho_Check(general, "Busyo_Taikyaku_Exec"))
        return 0;
    // Tousyu_Zaijou_Clear runs both before and after the handler.
    Tousyu_Zaijou_Clear();
    // Both are read before the handler, because a wind-up or wandering can change the house and
    // his group.
    const int group_siro = Tousyu_GroupSiro_Check(general);
    const int16_t group = busho_table[general].group;
    const int result = Busyo_TaikyakuBunrui_Exec(s, house, general, castle, bunrui, 0);
    // Row 25 runs only after the head's own class 1 row, and its answer is discarded.
    if (bunrui == TAIKYAKU_TOUSYU && group_siro == 1)
        Gyou_Run(TAIKYAKU_GYOU_TOUSYU_GROUP, {s, house, general, castle, group}, 0);
    Tousyu_Zaijou_Clear();
    // Re-homing follows each participant, so later ones see the earlier ones placed.
    Busyo_SaiHaiti();
    return result;
}

void Kassen_Taikyaku_Run(uint8_t s) {
    // A count below 0 or above kSankasyaMax is clamped to that range.
    const int n = std::clamp<int>(kassen_sankasya.sankasya_kazu, 0, kSankasyaMax);
    const int16_t castle = kassen.kassen_siro;
    const int8_t house = static_cast<int8_t>(kassen.bougyo_ke);
    bool elsewhere[kSankasyaMax] = {};
    // Home castles are read before any retreat moves them.
    for (int i = 0; i < n; ++i) {
        const int16_t g = kassen_sankasya.sankasya_busyo[i];
        elsewhere[i] = Busho_Id_Valid(g) && Busyo_Kyoten_Get(g) != castle;
    }
    // The report starts empty for this battle.
    siji_kouho.general_count = 0;
    // The first pass handles participants whose sankasya_butai is not 0, the second those whose
    // value is not 1.
    for (const uint8_t skip : {uint8_t{0}, uint8_t{1}}) {
        for (int i = 0; i < n; ++i) {
            const int16_t g = kassen_sankasya.sankasya_busyo[i];
            // Empty slots, kKassenSyubihei and invalid ids are passed over in both passes.
            if (kassen_sankasya.sankasya_butai[i] == skip || g == BUSHO_NONE || g == kKassenSyubihei ||
                !Busho_Check(g, "Kassen_Taikyaku_Run"))
                continue;
            // The dead are reported without a handler.
            if (busho_table[g].dead != 1)
                Busyo_Taikyaku_Exec(s, house, g, castle, kassen_sankasya.sankasya_bunrui[i]);
            // Living or dead, each participant handled is appended to the report.
            Taikyaku_Kekka_Add(g, elsewhere[i]);
        }
    }
    // Castle holdings are sorted out once, after every participant has been handled.
    Siro_Syoyuu_Seiri();
}
