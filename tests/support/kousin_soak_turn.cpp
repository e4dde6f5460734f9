// The whole-world soak's pieces: the command counters at the computer houses' executor seam, the
// click answerer of the diplomacy screen's postings, and the invariants of the computer houses'
// phases.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gunbi.h"
#include "ai_phase/sikou_naiou.h"
#include "ai_plan/sikou_senryaku_calls.h"
#include "commands/gunbi_bangou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/engun_haken.h"
#include "core/gun_slot.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "platform/headless.h"
#include "support/kousin_soak.h"

namespace {

// The counter every seam wrapper adds to, installed by Soak_Meirei_Kazoe; while it is null, Kazoe
// counts nothing and the executors still run.
SoakMeireiKazu* kazu_now = nullptr;

// The execution number that marks the player's house as asked for reinforcements in this turn.
constexpr int8_t kEngunKaitouMati = 12;

// Keys are (phase, number); std::map's operator[] starts a new key at zero, so the first call for
// a pair leaves it at 1.
void Kazoe(int phase, int number) {
    if (kazu_now != nullptr)
        ++kazu_now->counts[{phase, number}];
}

// A counter in front of the seam's entry at `Member`, numbered N in its phase.
template <auto Member, int Phase, int N>
struct kazoe_void {
    // Counts first, then calls the entry kept in sikou_calls_start rather than sikou_calls, which
    // now holds this wrapper; calling through sikou_calls would loop back into itself. The count
    // is taken whether or not the executor then does anything.
    static void Call() {
        Kazoe(Phase, N);
        (sikou_calls_start.*Member)();
    }
};

// A counter in front of a personnel executor of the politics phase.
template <auto Member, int N>
struct kazoe_bool {
    // Like kazoe_void but fixed to the politics phase, and it passes the executor's bool back
    // unchanged.
    static bool Call() {
        Kazoe(GAME_STATE_NAISEI, N);
        return (sikou_calls_start.*Member)();
    }
};

// Command 17 or a clan's free attachment: the clans attach members of the receiver's own clan, which
// command 17 never offers.
bool Yoriki_Kazoe() {
    // The receiving general is the first entry of castle_list; an invalid receiver leaves the
    // group as BUSHOG_NONE, which fails the validity test below and so counts as command 17.
    const int16_t receiver = siji_sagyou.castle_list[0];
    const int16_t group = Busho_Id_Valid(receiver) ? busho_table[receiver].group : BUSHOG_NONE;
    // The group's state must lie from BUSHOG_LORD to BUSHOG_GOUZOKU inclusive, and each general in
    // castle_list2 must be in that group. With castle_count2 zero, all_of is true, so an empty
    // list of attached generals still counts as a clan's attachment.
    const bool clan =
        Bushog_Id_Valid(group) && bushog_table[group].state >= BUSHOG_LORD &&
        bushog_table[group].state <= BUSHOG_GOUZOKU &&
        std::all_of(siji_sagyou.castle_list2, siji_sagyou.castle_list2 + siji_sagyou.castle_count2,
                    [&](int16_t g) { return Busho_Id_Valid(g) && busho_table[g].group == group; });
    // The count goes in before the executor runs, so a refused attachment is counted as well.
    if (!clan)
        Kazoe(GAME_STATE_NAISEI, 17);
    else
        Kazoe(SOAK_KUMI, bushog_table[group].state == BUSHOG_GOUZOKU ? SOAK_KUMI_GOUZOKU : SOAK_KUMI_IE);
    return sikou_calls_start.jinji_yoriki();
}

// Each diplomacy command gets its own key by its command number, so Text shows them one by one.
void Gaikou_Kazoe(int command) {
    Kazoe(GAME_STATE_GAIKOU, command);
    sikou_calls_start.gaikou_exec(command);
}

// Every call is counted, the second pass included, all under GUNBI_BOSYUU.
void Bosyuu_Kazoe(uint8_t second_pass) {
    Kazoe(GAME_STATE_GUNBI, GUNBI_BOSYUU);
    sikou_calls_start.gunbi_bosyuu(second_pass);
}

// Command 24, and whether the work took: the target entered the acting house's betrayal list.
void Naiou_Kazoe() {
    // The attempt is always counted; a success is counted again under SOAK_SEIKOU.
    Kazoe(GAME_STATE_GUNBI, GUNBI_NAIOU);
    // House and target are read before the executor runs, so the check after it asks about the
    // house and target this command was given for, whatever the call leaves in these fields.
    const int8_t house = sys_joutai.acting_house;
    const int16_t target = siji_sagyou.value_word2;
    sikou_calls_start.gunbi_naiou();
    // Only a result of exactly 1 from the check counts as taken.
    if (Sikou_NaiouBusyo_Check(house, target) == 1)
        Kazoe(SOAK_SEIKOU, GUNBI_NAIOU);
}

// A request that a computer house answered with generals, or that went to the player's house.
void Engun_Kazoe(int8_t house) {
    // Snapshot before the call. A house already marked as reinforced is never counted again; the
    // count needs the flag to turn to 1 during this call and at least one general sent in
    // engun_haken.
    const bool lent = Daimyouk_Id_Valid(house) && daimyouk_table[house].keikaku.reinforced == 1;
    // The player's request is counted only when this call moves the execution number to 12. If it
    // was already 12, nothing more is counted.
    const int8_t asked = siji_sentaku.meirei_bangou_jikkou;
    sikou_calls_start.senryaku_engun_irai(house);
    if (!lent && Daimyouk_Id_Valid(house) && daimyouk_table[house].keikaku.reinforced == 1 &&
        engun_haken[house].count > 0)
        Kazoe(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_ENGUN);
    if (asked != kEngunKaitouMati && siji_sentaku.meirei_bangou_jikkou == kEngunKaitouMati)
        Kazoe(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_ENGUN_PLAYER);
}

// Counts the non-empty slots among the first kGunSlotPlanCount; an invalid house gives 0, so the
// difference in Tuika_Kazoe is then 0.
int Gun_Slot_Used(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return 0;
    return static_cast<int>(std::count_if(gun_slot_table[house].slot,
                                          gun_slot_table[house].slot + kGunSlotPlanCount,
                                          [](const gun_slot& s) { return s.state != kGunSlotEmpty; }));
}

// The follow-up marches: the second goes out only after the first took an army slot.
void Tuika_Kazoe(int8_t house) {
    // Slots in use before and after the follow-up call. Example: 3 before and 5 after gives 2, so
    // both SONSYOU and MOKUHYOU are counted once; 3 and 4 count only SONSYOU.
    const int before = Gun_Slot_Used(house);
    sikou_senryaku_calls_start.senryaku_syutujin_tuika(house);
    const int filed = Gun_Slot_Used(house) - before;
    if (filed >= 1)
        Kazoe(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_SONSYOU);
    if (filed >= 2)
        Kazoe(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_MOKUHYOU);
}

// Labels for the phase keys used by Text; any other key prints "?".
const char* Phase_Name(int state) {
    switch (state) {
        case GAME_STATE_NAISEI:
            return "politics";
        case GAME_STATE_GAIKOU:
            return "diplomacy";
        case GAME_STATE_GUNBI:
            return "armaments";
        case SOAK_KUMI:
            return "clans";
        case SOAK_SEIKOU:
            return "taken";
        case GAME_STATE_SENRYAKU:
            return "strategy";
        default:
            return "?";
    }
}

// The texts the computer houses pass only for states that cannot happen.
constexpr const char* kImpossible[] = {
    "関数「Naisei_JikkkouBusyo_Select」への引数が間違っています。",
    "不正なコマンド№です！",
    "不正なコマンド№(対大名)です！",
    "不正なコマンド№(対武将グループ)です！",
    "不正なエリアを通過しました！",
    "チェックミスです！",
    "攻撃的転封で処理ミスしました！",
};

// Formats into a 160-byte buffer, and snprintf cuts longer text. Three ints are always passed, and
// each format uses only as many as it names.
void Ihan(std::vector<SoakFuhen::Ihan>& out, const char* name, const char* format, int a, int b = 0,
          int c = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c);
    out.push_back({name, text});
}

// What the personnel decisions must leave: attachments, castle lords, heirs and roles.
void Jinji_Fuhen(std::vector<SoakFuhen::Ihan>& out) {
    // Attachments are checked from both ends: what a general lists and whom he is attached to.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        for (const int16_t a : b.attached) {
            if (a == BUSHO_NONE)
                continue;
            // A listed general must be valid, must not be the lister himself, and must point back
            // to him.
            if (a == g || !Busho_Id_Valid(a) || busho_table[a].attached_to != g)
                Ihan(out, "attachment", "general %d lists %d, who is not attached to him", g, a);
        }
        if (b.attached_to != BUSHO_NONE) {
            const int16_t m = b.attached_to;
            if (!Busho_Id_Valid(m) ||
                std::ranges::find(busho_table[m].attached, g) == std::end(busho_table[m].attached))
                Ihan(out, "attachment", "general %d attached to %d, who does not list him", g, m);
            // Walks up the chain of superiors. The walk stops at an invalid id or after BUSHO_MAX
            // steps, so a loop that does not pass through g still ends. Example: 5 attached to 7
            // and 7 attached to 5 gives up = 7, then 5, which is reported.
            int16_t up = m;
            for (int step = 0; step < BUSHO_MAX && Busho_Id_Valid(up); ++step) {
                if (up == g) {
                    Ihan(out, "attachment", "general %d attached in a cycle", g);
                    break;
                }
                up = busho_table[up].attached_to;
            }
        }
        // Only active generals are held to roles 0 through 4.
        if (Busyo_IsKatudou(g) && (b.sikou_busyo_kubun < 0 || b.sikou_busyo_kubun > 4))
            Ihan(out, "role", "general %d: role %d", g, b.sikou_busyo_kubun);
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.lord == BUSHO_NONE)
            continue;
        // A senior general without a group whose house was wound up after a lost castle holds his
        // castles on his own: neither the castle nor he has a house or a group.
        const bool on_his_own = s.house == DAIMYOUK_NONE && s.group == BUSHOG_NONE &&
                                Busho_Id_Valid(s.lord) && busho_table[s.lord].house == DAIMYOUK_NONE &&
                                busho_table[s.lord].group == BUSHOG_NONE;
        // The lord must be valid and active, and must share the castle's house or its group, or
        // hold it on his own as described above.
        const bool ok = Busho_Id_Valid(s.lord) && Busyo_IsKatudou(s.lord) &&
                        ((s.house != DAIMYOUK_NONE && busho_table[s.lord].house == s.house) ||
                         (s.group != BUSHOG_NONE && busho_table[s.lord].group == s.group) || on_his_own);
        if (!ok)
            Ihan(out, "castle lord", "castle %d: lord %d of house %d", c, s.lord,
                 Busho_Id_Valid(s.lord) ? busho_table[s.lord].house : -2);
    }
    // Heirs are checked only for houses in play; each named heir must belong to that house.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        for (const int16_t g : daimyouk_table[h].heirs) {
            if (g != BUSHO_NONE && (!Busho_Id_Valid(g) || busho_table[g].house != h))
                Ihan(out, "heir", "house %d: heir %d of house %d", h, g,
                     Busho_Id_Valid(g) ? busho_table[g].house : -2);
        }
    }
}

}  // namespace

// One line per phase in this fixed order. std::map keeps keys sorted, so numbers come out
// ascending; a phase with no counts prints its name alone. Example: "politics 2:3 17:1".
std::string SoakMeireiKazu::Text() const {
    std::string all;
    for (const int phase : {int{GAME_STATE_NAISEI}, int{GAME_STATE_GAIKOU}, int{GAME_STATE_GUNBI}, SOAK_KUMI,
                            SOAK_SEIKOU, int{GAME_STATE_SENRYAKU}}) {
        all += Phase_Name(phase);
        for (const auto& [key, n] : counts) {
            if (key.first != phase)
                continue;
            all += ' ';
            all += std::to_string(key.second);
            all += ':';
            all += std::to_string(n);
        }
        all += "\n";
    }
    return all;
}

// Replaces the entries of sikou_calls with counting wrappers, while sikou_calls_start keeps the
// originals they forward to. A second call sets the same wrappers again and only changes the
// counter. Personnel numbers run 10 to 19: 17 goes through Yoriki_Kazoe, and 18 is not wrapped.
void Soak_Meirei_Kazoe(SoakMeireiKazu* kazu) {
    kazu_now = kazu;
    constexpr int P = GAME_STATE_NAISEI;
    sikou_calls.naisei_honjou_idou = kazoe_void<&sikou_call_list::naisei_honjou_idou, P, 1>::Call;
    sikou_calls.naisei_kaikon = kazoe_void<&sikou_call_list::naisei_kaikon, P, 2>::Call;
    sikou_calls.naisei_rakuiti = kazoe_void<&sikou_call_list::naisei_rakuiti, P, 3>::Call;
    sikou_calls.naisei_kouzan = kazoe_void<&sikou_call_list::naisei_kouzan, P, 4>::Call;
    sikou_calls.naisei_tikkou = kazoe_void<&sikou_call_list::naisei_tikkou, P, 5>::Call;
    sikou_calls.naisei_heinou = kazoe_void<&sikou_call_list::naisei_heinou, P, 6>::Call;
    sikou_calls.naisei_yasen = kazoe_void<&sikou_call_list::naisei_yasen, P, 7>::Call;
    sikou_calls.naisei_munabetu = kazoe_void<&sikou_call_list::naisei_munabetu, P, 8>::Call;
    sikou_calls.gaikou_exec = Gaikou_Kazoe;
    constexpr int G = GAME_STATE_GUNBI;
    sikou_calls.gunbi_bosyuu = Bosyuu_Kazoe;
    sikou_calls.gunbi_teppou_kounyuu =
        kazoe_void<&sikou_call_list::gunbi_teppou_kounyuu, G, GUNBI_TEPPOU>::Call;
    sikou_calls.gunbi_husin = kazoe_void<&sikou_call_list::gunbi_husin, G, GUNBI_HUSIN>::Call;
    sikou_calls.gunbi_hyourou = kazoe_void<&sikou_call_list::gunbi_hyourou, G, GUNBI_HYOUROU>::Call;
    sikou_calls.gunbi_siro_hakai = kazoe_void<&sikou_call_list::gunbi_siro_hakai, G, GUNBI_SIRO_HAKAI>::Call;
    sikou_calls.gunbi_hyourou_gensyou =
        kazoe_void<&sikou_call_list::gunbi_hyourou_gensyou, G, GUNBI_HYOUROU_GENSYOU>::Call;
    sikou_calls.gunbi_siro_konran =
        kazoe_void<&sikou_call_list::gunbi_siro_konran, G, GUNBI_SIRO_KONRAN>::Call;
    sikou_calls.gunbi_gunsen = kazoe_void<&sikou_call_list::gunbi_gunsen, G, GUNBI_GUNSEN>::Call;
    sikou_calls.gunbi_ataka = kazoe_void<&sikou_call_list::gunbi_ataka, G, GUNBI_ATAKA>::Call;
    sikou_calls.gunbi_tekkou = kazoe_void<&sikou_call_list::gunbi_tekkou, G, GUNBI_TEKKOU>::Call;
    sikou_calls.gunbi_tyuuryuu = kazoe_void<&sikou_call_list::gunbi_tyuuryuu, G, GUNBI_TYUURYUU>::Call;
    sikou_calls.gunbi_naiou = Naiou_Kazoe;
    sikou_calls.gunbi_naiou_keizoku =
        kazoe_void<&sikou_call_list::gunbi_naiou_keizoku, G, GUNBI_NAIOU_YOTEI>::Call;
    sikou_calls.gunbi_samurai_tyouryaku =
        kazoe_void<&sikou_call_list::gunbi_samurai_tyouryaku, G, GUNBI_SAMURAI_TYOURYAKU>::Call;
    sikou_calls.gunbi_jousyu_tyouryaku =
        kazoe_void<&sikou_call_list::gunbi_jousyu_tyouryaku, G, GUNBI_JOUSYU_TYOURYAKU>::Call;
    sikou_calls.gunbi_huon = kazoe_void<&sikou_call_list::gunbi_huon, G, GUNBI_HUON>::Call;
    sikou_calls.senryaku_engun_irai = Engun_Kazoe;
    sikou_senryaku_calls.senryaku_syutujin_tuika = Tuika_Kazoe;
    sikou_calls.jinji_jousyu = kazoe_bool<&sikou_call_list::jinji_jousyu, 10>::Call;
    sikou_calls.jinji_taisyu = kazoe_bool<&sikou_call_list::jinji_taisyu, 11>::Call;
    sikou_calls.jinji_kyojou = kazoe_bool<&sikou_call_list::jinji_kyojou, 12>::Call;
    sikou_calls.jinji_tenpu = kazoe_bool<&sikou_call_list::jinji_tenpu, 13>::Call;
    sikou_calls.jinji_konin = kazoe_bool<&sikou_call_list::jinji_konin, 14>::Call;
    sikou_calls.jinji_kazou = kazoe_bool<&sikou_call_list::jinji_kazou, 15>::Call;
    sikou_calls.jinji_kansyoku = kazoe_bool<&sikou_call_list::jinji_kansyoku, 16>::Call;
    sikou_calls.jinji_yoriki = Yoriki_Kazoe;
    sikou_calls.jinji_inkyo = kazoe_bool<&sikou_call_list::jinji_inkyo, 19>::Call;
}

// Sortie counts of zero or below add nothing.
void Soak_Syutujin_Kazoe(SoakMeireiKazu& kazu) {
    if (sys_joutai.sortie_count1 > 0)
        kazu.counts[{GAME_STATE_SENRYAKU, SOAK_SENRYAKU_JIIN}] += sys_joutai.sortie_count1;
    if (sys_joutai.sortie_count2 > 0)
        kazu.counts[{GAME_STATE_SENRYAKU, SOAK_SENRYAKU_BUSHOG}] += sys_joutai.sortie_count2;
}

// A posting is open only in the diplomacy phase, with the dialog flag exactly 1 and a proposing
// house set.
bool SoakGaikouKotae::Open() {
    return sys_joutai.game_state == GAME_STATE_GAIKOU && siji_sentaku.dialog_open == 1 &&
           sys_joutai.partner_house != DAIMYOUK_NONE;
}

// A static table, so the reference returned stays valid after the call.
const std::array<std::pair<int, int>, 8>& SoakGaikouKotae::Places() {
    // The bottom Yes and No; the peace panel's four buttons; the fief change's page (anywhere) and
    // its Yes and No.
    static constexpr std::array<std::pair<int, int>, 8> kPlaces = {{
        {755, 587},
        {785, 587},
        {338, 337},
        {468, 337},
        {338, 367},
        {468, 367},
        {362, 326},
        {442, 326},
    }};
    return kPlaces;
}

// Clicks on every eighth frame of an open posting and on no other frame. Closing the posting
// resets the wait, so each new posting again waits 8 frames. The generator is a linear
// congruential step; its bits from 16 upward pick one of the 8 spots.
std::optional<std::pair<int, int>> SoakGaikouKotae::Basyo() {
    if (!Open()) {
        wait_ = 0;
        return std::nullopt;
    }
    if (++wait_ % 8 != 0)
        return std::nullopt;
    state_ = state_ * 1103515245u + 12345u;
    const auto& p = Places()[(state_ >> 16) % Places().size()];
    ++clicks;
    return p;
}

// Move, press and release all go on the frame count frames_done reports, so one posting frame gets
// a whole click at one spot.
void SoakGaikouKotae::Mae() {
    const std::optional<std::pair<int, int>> p = Basyo();
    if (!p)
        return;
    const int frame = plat::headless::frames_done();
    plat::headless::queue_event(frame, plat::Event{plat::EventKind::MouseMove, p->first, p->second, 0});
    plat::headless::queue_event(frame, plat::Event{plat::EventKind::LDown, p->first, p->second, 0});
    plat::headless::queue_event(frame, plat::Event{plat::EventKind::LUp, p->first, p->second, 0});
}

// Checks every house in play on leaving a phase, then adds checks for the phase in `left`, then
// scans the debug hook calls made since `hook_from`.
void Soak_Phase_Fuhen(int8_t left, unsigned hook_from, std::vector<SoakFuhen::Ihan>& out) {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        const daimyouk& d = daimyouk_table[h];
        for (int k = 0; k < DAIMYOUK_MAX; ++k) {
            const int kind = static_cast<uint8_t>(d.kankei[k].kind);
            // Read as unsigned, so a negative kind shows as above 8. A house's relation toward
            // itself must be 255; toward any other house it must be 0 through 8.
            const bool ok = k == h ? kind == 255 : kind <= 8;
            if (!ok)
                Ihan(out, "relation kind", "house %d toward %d: kind %d", h, k, kind);
        }
        if (d.money < 0)
            Ihan(out, "money", "house %d: money %d", h, d.money);
        // The betrayal list must be packed. Once a free entry is seen, any later named entry is
        // reported. Example: [g, NONE, g2] reports entry 2.
        bool free_seen = false;
        for (int i = 0; i < DAIMYOUK_NAIOU_MAX; ++i) {
            const int16_t g = d.naiou[i].general;
            if (g == BUSHO_NONE) {
                free_seen = true;
                continue;
            }
            if (free_seen)
                Ihan(out, "betrayal list", "house %d: entry %d after a free entry", h, i);
            // A general who came over to the house (a local clan submitting with him) stays listed
            // until the house's next armaments turn tidies the list: only the id is checked here.
            if (!Busho_Id_Valid(g))
                Ihan(out, "betrayal list", "house %d: entry %d names no general (%d)", h, i, g);
        }
    }
    // Leaving diplomacy requires the dialog to be closed, the turn not held and no proposing house
    // (-1).
    if (left == GAME_STATE_GAIKOU &&
        (siji_sentaku.dialog_open != 0 || sys_joutai.turn_hold != 0 || sys_joutai.partner_house != -1))
        Ihan(out, "posting closed", "dialog %d, turn held %d, proposing house %d", siji_sentaku.dialog_open,
             sys_joutai.turn_hold, sys_joutai.partner_house);
    // Only generals the Genzon check accepts are held to their gun limit.
    if (left == GAME_STATE_GUNBI) {
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            if (Sikou_Busyo_Genzon(g) && busho_table[g].guns > Busyo_TeppouJougen_Get(g))
                Ihan(out, "guns", "general %d: %d guns, limit %d", g, busho_table[g].guns,
                     static_cast<int>(Busyo_TeppouJougen_Get(g)));
        }
    }
    // The personnel checks run only after the politics phase.
    if (left == GAME_STATE_NAISEI)
        Jinji_Fuhen(out);
    // Hook calls are indexed from hook_from up to the present count; a null call is skipped. Each
    // call is compared against every text in kImpossible, and a match is reported with its index.
    for (unsigned n = hook_from; n < Debug_Hook_Count(); ++n) {
        const debug_hook_call* call = Debug_Hook_Call(n);
        if (call == nullptr)
            continue;
        for (const char* text : kImpossible) {
            if (std::strcmp(call->where, text) == 0)
                Ihan(out, "impossible state", "debug text %d of the phase left (state %d)",
                     static_cast<int>(n), left);
        }
    }
}
