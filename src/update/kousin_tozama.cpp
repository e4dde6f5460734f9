// Step 7: outside vassal groups and local clans.
#include "update/kousin_tozama.h"

#include <algorithm>

#include "ai_phase/sikou_phase.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_step_joutai.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/bushog_kanri.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "flow/mes_button.h"
#include "flow/mes_youkyuu.h"
#include "map/kuni_piece.h"
#include "update/kousin_steps.h"
#include "update_rules/bushog_zanzon.h"
#include "update_rules/gouzoku_kizoku.h"
#include "update_rules/oie_saikou.h"
#include "update_rules/oie_saikou_kouho.h"
#include "update_rules/tozama_rihan.h"

namespace {

// Map_KuniList_Make's kind: the provinces of the castles a group holds.
constexpr int kKuniBushog = 6;
// The event pictures and the jingle of the sub-steps.
constexpr int8_t kGazouRihan = 66;
constexpr int8_t kGazouDokuritu = 67;
constexpr int8_t kGazouSaikou = 52;
constexpr int8_t kGazouKetsubetu = 65;
// The chance, in percent, that a remnant group able to restore its house tries this turn.
constexpr int8_t kSaikouKakuritu = 20;
constexpr int8_t kJingle = 12;

// The sub-steps' lists live in tozama_work from one frame to the next. The show's callbacks reach
// them through this reference, each via an index taken from tozama_jiken.list.
tozama_work_rec& work = tozama_work;

// The player's house id. It is compared with house fields to choose the player's own wording and
// prompts.
int8_t Player() {
    return sys_joutai.player_house;
}

// The provinces of the group's castles, every frame its entry shows.
void Bushog_Highlight(int16_t group) {
    // The province count is narrowed to int8_t before it is stored. Map_KuniHighlight_Draw then
    // draws that many provinces of the list.
    map_gamen.highlight_count = static_cast<int8_t>(Map_KuniList_Make(kKuniBushog, group, 1));
    Map_KuniHighlight_Draw();
}

// Returns the province of the group's main castle. It is -1 when the group id or its main castle
// is not valid, and that -1 reaches the show's province callback and the name lookup unchanged.
int Honjou_Kuni(int16_t group) {
    if (!Bushog_Id_Valid(group))
        return -1;
    const int16_t castle = bushog_table[group].main_castle;
    return Siro_Id_Valid(castle) ? Siro_Kuni_Get(castle) : -1;
}

// Each entry's list value is a position in the work array, so entry i shows the i-th record the
// list function wrote.
const gouzoku_kizoku& Kizoku(int index) {
    return work.kizoku[tozama_jiken.list[index]];
}
const tozama_rihan& Rihan(int index) {
    return work.rihan[tozama_jiken.list[index]];
}
const busyo_ketsubetu& Ketsubetu(int index) {
    return work.ketsubetu[tozama_jiken.list[index]];
}

// The computer houses take every clan that offers itself.
uint8_t Kizoku_Kotae(int index, uint8_t answer) {
    // When a clan offers itself to a computer house, the prompt's answer is replaced by
    // acceptance. The message and Gouzoku_Kizoku_Exec then both see MES_KOTAE_HAI, and only offers
    // to the player's house keep the player's answer.
    return Kizoku(index).house == Player() ? answer : static_cast<uint8_t>(MES_KOTAE_HAI);
}

// Adds the positions 0 to count-1 as entries. A count of 0 adds nothing, so the show has no
// entries to run.
void Entries_Tuika(int count) {
    for (int i = 0; i < count; ++i)
        Kousin_Jiken_Tuika(tozama_jiken, static_cast<int16_t>(i));
}

// BUSHO_NONE for an invalid group. The name lookup receives it as it is.
int16_t Leader(int16_t group) {
    return Bushog_Id_Valid(group) ? bushog_table[group].leader : BUSHO_NONE;
}

kousin_mes_namae Namae(int kind, int16_t id) {
    return Kousin_Mes_Namae(kind, id);
}

// The message is stored at the index equal to the current count, and that same index is added as
// the entry. The list values therefore index saikou_mes_list. Once the list is full, further
// messages are dropped without notice.
void Saikou_Mes_Tuika(uint8_t type, int16_t a, int16_t b, int16_t c) {
    if (tozama_jiken.count >= KOUSIN_JIKEN_LIST_MAX)
        return;
    work.saikou_mes_list[tozama_jiken.count] = {type, a, b, c};
    Kousin_Jiken_Tuika(tozama_jiken, tozama_jiken.count);
}

// Restores the group's house at the castles its claim wins and lists the messages that tell it:
// the restoration, each castle taken, each general driven from one of them (in id order). False
// when no castle was found.
bool Saikou_Kettei(int16_t group) {
    // Clearing to SIRO_NONE lets the castle loop below stop at the first slot
    // OieSaikou_Siro_Kettei left unfilled.
    std::ranges::fill(work.saikou_castles, SIRO_NONE);
    // Only a result of exactly 1 counts as success. Any other result returns before anything is
    // recorded or restored.
    if (OieSaikou_Siro_Kettei(group, SAIKOU_KIND_BUSHOG, work.saikou_castles) != 1)
        return false;
    std::ranges::fill(work.castle_of, SIRO_NONE);
    std::ranges::fill(work.stationed, uint8_t{0});
    // The generals in the claimed castles are recorded before OieSaikou_BushoG_Exec runs.
    // castle_of and stationed therefore describe the castles as they were before the restoration.
    SiroList_ZaijouBusyo_Kiroku(work.saikou_castles, work.castle_of, work.stationed);
    OieSaikou_BushoG_Exec(group, work.saikou_castles);
    // The province callback reads saikou_group, so every message of this restoration highlights
    // the restored group's main-castle province.
    work.saikou_group = group;
    // Only the first restoration in the sub-step gets the jingle; later ones get -1. The played
    // flag is reset when the candidate list is drawn.
    work.saikou_jingle = work.saikou_jingle_played ? int8_t{-1} : kJingle;
    work.saikou_jingle_played = true;
    // b and c are 0 rather than -1, so the message passes Tozama_Mes_Disp's check.
    Saikou_Mes_Tuika(TOZAMA_MES_SAIKOU, group, 0, 0);
    for (const int16_t castle : work.saikou_castles) {
        if (castle == SIRO_NONE)
            break;
        Saikou_Mes_Tuika(TOZAMA_MES_SIRO, group, castle, 0);
    }
    // The generals are visited in id order. A general with a castle in castle_of gets a driven-out
    // message, and stationed goes in as c, where 1 selects the fled-to wording.
    for (int16_t general = 0; general < BUSHO_MAX; ++general) {
        if (work.castle_of[general] != SIRO_NONE)
            Saikou_Mes_Tuika(TOZAMA_MES_TOUSOU, work.castle_of[general], general, work.stationed[general]);
    }
    return true;
}

}  // namespace

uint8_t Kousin_Tozama_Main() {
    // Kousin_Jiken_Main runs these six in this order. The index a sub-step has here matches the
    // number given in the header.
    static constexpr kousin_sub_step kSteps[] = {
        Kousin_Tozama_Gouzoku_Run,  Kousin_Tozama_Kizoku_Run,    Kousin_Tozama_Rihan_Run,
        Kousin_Tozama_Dokuritu_Run, Kousin_Tozama_OieSaikou_Run, Kousin_Tozama_Ketsubetu_Run,
    };
    return Kousin_Jiken_Main(tozama_jiken, kSteps);
}

// The four updates run in a single frame and the sub-step finishes at once, with no entries shown.
uint8_t Kousin_Tozama_Gouzoku_Run() {
    Gouzoku_BushogKankei_Kousin();
    Gouzoku_SiroHaibun_Run();
    Sikou_BushoG_Yoriki_Haibi();
    Sikou_BushoG_Yoriki_Haibi2();
    return 1;
}

uint8_t Kousin_Tozama_Kizoku_Run() {
    // The list is rebuilt only when Kousin_Jiken_Junbi is true. In other frames the show continues
    // on the entries already listed.
    if (Kousin_Jiken_Junbi()) {
        tozama_jiken.count = 0;
        Entries_Tuika(Gouzoku_Kizoku_List(work.kizoku));
    }
    kousin_show s;
    s.prompt = KOUSIN_PROMPT_YESNO;
    // A computer house's offer is a plain message. The player's sets mes_format_flag and becomes a
    // yes/no question.
    s.entry = [](int index) -> uint8_t {
        if (Kizoku(index).house != Player())
            return KOUSIN_ENTRY_MES;
        mes_format_flag = 1;
        return KOUSIN_ENTRY_TOU;
    };
    s.highlight = [](int index) { Bushog_Highlight(Kizoku(index).group); };
    s.question = [](int index) { Mes_Youkyuu_Disp(YOUKYUU_GOUZOKU, Kizoku(index).group, 0); };
    // The house is passed as both b and c, because c must not be -1 for the message to be
    // accepted.
    s.message = [](int index, uint8_t answer, uint8_t first) {
        const gouzoku_kizoku& k = Kizoku(index);
        return Tozama_Mes_Disp(TOZAMA_MES_KIZOKU, static_cast<int8_t>(Kizoku_Kotae(index, answer)),
                               static_cast<int8_t>(first), k.group, k.house, k.house);
    };
    // The answer is placed in mes_joutai.answer before Gouzoku_Kizoku_Exec runs, and the message
    // window is reset afterwards.
    s.apply = [](int index, uint8_t answer) {
        mes_joutai.answer = Kizoku_Kotae(index, answer);
        Gouzoku_Kizoku_Exec(Kizoku(index));
        Mes_Window_Reset();
    };
    return Kousin_Jiken_Show(tozama_jiken, s);
}

uint8_t Kousin_Tozama_Rihan_Run() {
    if (Kousin_Jiken_Junbi()) {
        tozama_jiken.count = 0;
        Entries_Tuika(Tozama_Rihan_List(work.rihan));
    }
    kousin_show s;
    s.picture = kGazouRihan;
    s.highlight = [](int index) { Bushog_Highlight(Rihan(index).group); };
    // old_house goes in as c. b may be -1 for a group that was released, which Tozama_Mes_Disp
    // accepts only for this type.
    s.message = [](int index, uint8_t, uint8_t first) {
        const tozama_rihan& r = Rihan(index);
        return Tozama_Mes_Disp(TOZAMA_MES_RIHAN, 0, static_cast<int8_t>(first), r.group, r.house,
                               r.old_house);
    };
    return Kousin_Jiken_Show(tozama_jiken, s);
}

uint8_t Kousin_Tozama_Dokuritu_Run() {
    if (Kousin_Jiken_Junbi()) {
        tozama_jiken.count = 0;
        Entries_Tuika(Tozama_Dokuritu_List(work.dokuritu));
    }
    kousin_show s;
    s.picture = kGazouDokuritu;
    // The highlighted province is the province of the group's main castle.
    s.province = [](int index) { return Honjou_Kuni(work.dokuritu[tozama_jiken.list[index]]); };
    s.message = [](int index, uint8_t, uint8_t first) {
        const int16_t group = work.dokuritu[tozama_jiken.list[index]];
        const int16_t house = Bushog_Id_Valid(group) ? bushog_table[group].house : DAIMYOUK_NONE;
        return Tozama_Mes_Disp(TOZAMA_MES_DOKURITU, 0, static_cast<int8_t>(first), group, house, house);
    };
    // The group goes free only after its message, which still names its house.
    s.apply = [](int index, uint8_t) {
        const int16_t group = work.dokuritu[tozama_jiken.list[index]];
        // The group is released first, the placements are corrected next, and only then is the
        // group's stationing cleared.
        BushoG_Kaihou(group);
        BusyoHaichi_Syuusei();
        Bushog_Tyuuryuu_Clear(group);
    };
    return Kousin_Jiken_Show(tozama_jiken, s);
}

uint8_t Kousin_Tozama_OieSaikou_Run() {
    kousin_jiken_rec& j = tozama_jiken;
    // A result of 1 on the record draws the candidate list anew. Each group able to restore its
    // house is kept with the 20 percent chance, the cursor goes back to the first candidate, and
    // the jingle may play again.
    if (j.result == 1) {
        work.saikou_count = OieSaikou_BushoG_List(kSaikouKakuritu, work.saikou);
        work.saikou_cursor = 0;
        work.saikou_jingle_played = false;
    }
    kousin_show s;
    s.picture = kGazouSaikou;
    s.province = [](int) { return Honjou_Kuni(work.saikou_group); };
    s.message = [](int index, uint8_t, uint8_t first) {
        const saikou_mes& m = work.saikou_mes_list[tozama_jiken.list[index]];
        return Tozama_Mes_Disp(m.type, 0, static_cast<int8_t>(first), m.a, m.b, m.c);
    };
    // After one restoration's messages finish, the loop goes straight on to the next candidate in
    // the same frame. The sub-step ends with 1 only after the cursor has passed the last
    // candidate.
    for (;;) {
        if (Kousin_Jiken_Junbi()) {
            j.count = 0;
            if (work.saikou_cursor >= work.saikou_count)
                return 1;
            // A candidate that finds no castle waits; the next is tried in the next frame.
            if (!Saikou_Kettei(work.saikou[work.saikou_cursor++]))
                return 0;
        }
        // The jingle is taken from the current restoration on each pass, so it plays only with the
        // first restoration.
        s.jingle = work.saikou_jingle;
        if (Kousin_Jiken_Show(j, s) == 0)
            return 0;
    }
}

uint8_t Kousin_Tozama_Ketsubetu_Run() {
    if (Kousin_Jiken_Junbi()) {
        tozama_jiken.count = 0;
        // Entering the sub-step, silently: faded remnants fall dormant and leads pass on first.
        BushoG_Zanzon_Seiri();
        BushoG_Toryou_Koutai();
        Busyo_Ketsubetu_List(work.ketsubetu);
        // Records are listed up to the first one whose group is BUSHOG_NONE, or up to BUSHOG_MAX
        // records.
        for (int i = 0; i < BUSHOG_MAX && work.ketsubetu[i].group != BUSHOG_NONE; ++i)
            Kousin_Jiken_Tuika(tozama_jiken, static_cast<int16_t>(i));
    }
    kousin_show s;
    s.picture = kGazouKetsubetu;
    // Unlike the other sub-steps, every parting here plays the jingle.
    s.jingle = kJingle;
    s.message = [](int index, uint8_t, uint8_t first) {
        const busyo_ketsubetu& k = Ketsubetu(index);
        // c is 0 because this type reads no third value.
        return Tozama_Mes_Disp(TOZAMA_MES_KETSUBETU, 0, static_cast<int8_t>(first), k.group, k.general, 0);
    };
    return Kousin_Jiken_Show(tozama_jiken, s);
}

uint8_t Tozama_Mes_Disp(uint8_t type, int8_t kind, int8_t first, int16_t a, int16_t b, int16_t c) {
    // A -1 ends the message as faulty before any name is looked up. b may be -1 only for RIHAN,
    // where it means the group was released.
    if (a == -1 || c == -1 || (b == -1 && type != TOZAMA_MES_RIHAN))
        return Kousin_Mes_Fusei();
    const int8_t player = Player();
    switch (type) {
        // The player's acceptance is worded as his own house's act; another house's acceptance
        // names that house. A refusal sends the envoy away, and any other kind is faulty.
        case TOZAMA_MES_KIZOKU: {
            const kousin_mes_namae leader = Namae(NAMAE_BUSHO, Leader(a));
            if (kind == MES_KOTAE_HAI && b == player)
                Kousin_Mes_Format("%sを、当家の外様武将にいたしました", leader.text);
            else if (kind == MES_KOTAE_HAI)
                Kousin_Mes_Format("独立豪族の%sが、$%s家の外様武将になりました", leader.text,
                                  Namae(NAMAE_DAIMYOUK, b).text);
            else if (kind == MES_KOTAE_IIE)
                Kousin_Mes_Format("%sの使者を、追い返しました", leader.text);
            else
                return Kousin_Mes_Fusei();
            break;
        }
        // With b at -1 the group went free from house c. Otherwise it joined house b: the player's
        // house in the first wording, or in the second the house whose head is named (BUSHO_NONE
        // when b is not valid).
        case TOZAMA_MES_RIHAN: {
            const kousin_mes_namae leader = Namae(NAMAE_BUSHO, Leader(a));
            if (b == -1 && c == player)
                Kousin_Mes_Format("外様の%sが、当家から独立しました", leader.text);
            else if (b == -1)
                Kousin_Mes_Format("外様の%sが、%s家から独立しました", leader.text,
                                  Namae(NAMAE_DAIMYOUK, c).text);
            else if (b == player)
                Kousin_Mes_Format("外様の%sが、離反いたしました！$%sは、当家の家臣になりました", leader.text,
                                  leader.text);
            else
                Kousin_Mes_Format(
                    "外様の%sが、離反いたしました！$どうやら%sの家臣になった模様です", leader.text,
                    Namae(NAMAE_BUSHO, Daimyouk_Id_Valid(b) ? daimyouk_table[b].head : BUSHO_NONE).text);
            break;
        }
        case TOZAMA_MES_DOKURITU: {
            const kousin_mes_namae leader = Namae(NAMAE_BUSHO, Leader(a));
            // The house is read from the group's record rather than from b. It still names the old
            // house because the group is released only after this message.
            const int8_t house = Bushog_Id_Valid(a) ? bushog_table[a].house : DAIMYOUK_NONE;
            if (house == player)
                Kousin_Mes_Format("外様の%sが、当家から独立しました", leader.text);
            else
                Kousin_Mes_Format("外様の%sが、%s家から独立しました", leader.text,
                                  Namae(NAMAE_DAIMYOUK, house).text);
            break;
        }
        // The province comes from the group's main castle; a missing castle gives -1 to the name
        // lookup.
        case TOZAMA_MES_SAIKOU:
            Kousin_Mes_Format("%s国で%s家が、御家再興をいたしました",
                              Namae(NAMAE_KUNI, static_cast<int16_t>(Honjou_Kuni(a))).text,
                              Namae(NAMAE_BUSHOG, a).text);
            break;
        case TOZAMA_MES_SIRO:
            Kousin_Mes_Format("%s国で%s城が、%sに奪われました",
                              Namae(NAMAE_KUNI, Siro_Id_Valid(b) ? Siro_Kuni_Get(b) : -1).text,
                              Namae(NAMAE_SIRO, b).text, Namae(NAMAE_BUSHO, Leader(a)).text);
            break;
        // When c is 1 the general fled to the castle Busyo_Siro_Get now gives. Otherwise his
        // residence is named if he has one, and failing that the castle he serves.
        case TOZAMA_MES_TOUSOU: {
            const int16_t residence = Busho_Id_Valid(b) ? busho_table[b].residence : SIRO_NONE;
            const int16_t home = Busho_Id_Valid(b) ? busho_table[b].serving_castle : SIRO_NONE;
            const kousin_mes_namae castle = Namae(NAMAE_SIRO, a);
            const kousin_mes_namae general = Namae(NAMAE_BUSHO, b);
            if (c == 1)
                Kousin_Mes_Format("%s城にいた%sが、%s城に逃げて参りました", castle.text, general.text,
                                  Namae(NAMAE_SIRO, Busyo_Siro_Get(b)).text);
            else if (residence != SIRO_NONE)
                Kousin_Mes_Format("%s城にいた%sが、%s城に居城を移しました", castle.text, general.text,
                                  Namae(NAMAE_SIRO, residence).text);
            else
                Kousin_Mes_Format("%s城にいた%sが、%s城に逃げて参りました", castle.text, general.text,
                                  Namae(NAMAE_SIRO, home).text);
            break;
        }
        case TOZAMA_MES_KETSUBETU:
            Kousin_Mes_Format("%sが%sと袂を分かったようです", Namae(NAMAE_BUSHO, b).text,
                              Namae(NAMAE_BUSHO, Leader(a)).text);
            break;
        default:
            return Kousin_Mes_Fusei();
    }
    // Every accepted type ends here, shown on the step's shared timer for Kousin_Mes_Jikan's
    // duration.
    return Kousin_Mes_Disp(tozama_jiken.timer, static_cast<uint8_t>(first), Kousin_Mes_Jikan());
}
