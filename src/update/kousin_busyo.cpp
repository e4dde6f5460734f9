// Step 12: the sub-steps in order with their passes, and the step's messages; the deaths, the
// illness and the generals who enter play are decided in update_rules/busyo_sibou.cpp.
#include "update/kousin_busyo.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_step_joutai.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/kakuritu.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "data/suiteiti.h"
#include "data/syuukei_busho.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "update/kousin_mes.h"
#include "update/kousin_steps.h"
#include "update/rounin_sikan.h"
#include "update_rules/busyo_heisuu.h"
#include "update_rules/busyo_rank.h"
#include "update_rules/busyo_seityou.h"
#include "update_rules/busyo_sibou.h"
#include "update_rules/busyo_taijou.h"

const char* const busyo_enja_go[BUSYO_ENJA_KAZU] = {"養子", "末子", "親族", "一族"};
const char* const busyo_tensin_go[BUSYO_TENSIN_KAZU] = {
    "出家し",       "宣教師になり",     "連歌師になり", "茶人になり",   "商人になり",         "兵法者になり",
    "能役者になり", "絵師になり",       "御伽衆になり", "傾き者になり", "寺子屋の師匠になり", "講釈師になり",
    "帰農し",       "朝鮮に渡り",       "明に渡り",     "呂宋に渡り",   "安南に渡り",         "シャムに渡り",
    "蝦夷地に渡り", "イスパニアに渡り",
};

namespace {

constexpr int8_t kPictureByousi = 70;
constexpr int8_t kPictureKyuusi = 64;
constexpr int8_t kPictureByouki = 64;
constexpr int8_t kRankKakuritu = 70;

int& enja_go = busyo_kousin.enja_go;
int& tensin_go = busyo_kousin.tensin_go;

// True only for a valid general whose house is the player's house, and only while that house is
// itself valid. With no valid player house, no general counts as the player's. The table is read
// only after the id check passes.
bool Player_General(int16_t general) {
    return Busho_Id_Valid(general) && busho_table[general].house == sys_joutai.player_house &&
           Daimyouk_Id_Valid(sys_joutai.player_house);
}

// Gives the province of the general's present castle, or KUNI_NONE when that castle id is not
// valid.
int8_t Genzaiti_Kuni(int16_t general) {
    const int16_t castle = Busyo_Genzaiti_Get(general);
    return Siro_Id_Valid(castle) ? Siro_Kuni_Get(castle) : KUNI_NONE;
}

// ---- Sub-steps 0 and 1: a death, its message, the general leaving play and his successor ----

busyo_sibou_rec& sibou = busyo_kousin.sibou;

// Clears the shared list and offers every general id from 0 to BUSHO_MAX-1. Whether a general dies
// is decided later, one entry at a time, so each of the three sub-steps that call this starts from
// the full roster.
void Sibou_List() {
    kousin_jiken_rec& j = busyo_jiken;
    j.count = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g)
        Kousin_Jiken_Tuika(j, g);
}

// A death taken for its message: the player's own holds the message on screen.
uint8_t Sibou_Entry(int16_t general) {
    // Clearing the whole record keeps the phase, first flag and start time of the previous death
    // from carrying over into this one.
    sibou = busyo_sibou_rec{};
    sibou.general = general;
    sibou.kuni = Genzaiti_Kuni(general);
    if (Player_General(general))
        sys_joutai.news_pause = 1;
    return KOUSIN_ENTRY_MES;
}

// A death by illness is announced for every house. Busyo_Taijou_Exec runs only after the message,
// in Sibou_Mes, never here.
uint8_t Byousi_Entry(int index) {
    const int16_t g = busyo_jiken.list[index];
    return Busyo_Byousi_Hantei(g) ? Sibou_Entry(g) : uint8_t{KOUSIN_ENTRY_TOBASU};
}

// Only the player's sudden deaths reach the message. Everyone else is removed from play here,
// during the entry.
uint8_t Kyuusi_Entry(int index) {
    const int16_t g = busyo_jiken.list[index];
    if (!Busyo_Kyuusi_Hantei(g))
        return KOUSIN_ENTRY_TOBASU;
    if (!Player_General(g)) {
        // Other houses' sudden deaths, and their successors, pass unannounced.
        Busyo_Taijou_Exec(g);
        return KOUSIN_ENTRY_TOBASU;
    }
    return Sibou_Entry(g);
}

// The death's message, then the general leaves play; a relative who takes the place of one of the
// player's generals is announced and stays until the player dismisses him or the wait runs out.
uint8_t Sibou_Mes(int type, uint8_t first) {
    const int16_t g = sibou.general;
    if (sibou.phase == 0) {
        if (Busyo_Mes_Disp(type, 0, first, g, 1, "") != 1)
            return 0;
        const bool player = Player_General(g);
        const bool keisyou = Busyo_Taijou_Exec(g);
        if (!player || !keisyou)
            return 1;
        sibou.phase = 1;
        // The first frame of phase 1 counts as a new message, so Enja_Draw picks the kinship word
        // once and the word stays the same on later frames.
        sibou.first = 1;
        sys_joutai.news_pause = 1;
        sibou.start_ms = plat::ms_now();
        return 0;
    }
    const uint8_t shown = Busyo_Mes_Disp(type, 0, sibou.first, g, 2, "");
    sibou.first = 0;
    if (shown != 1)
        return 0;
    if (sys_joutai.news_pause != 0 && plat::ms_now() - sibou.start_ms < BUSYO_KEISYOU_MATI_MS)
        return 0;
    // The pause flag is set again on leaving, so the next death of the player's general waits as
    // well.
    sys_joutai.news_pause = 1;
    return 1;
}

// The index is not used: the province comes from the current death record, filled in at entry.
int Sibou_Kuni(int /*index*/) {
    return sibou.kuni;
}

// ---- Sub-step 2: illness ----

uint8_t Byouki_Entry(int index) {
    const int16_t g = busyo_jiken.list[index];
    if (!Busyo_Byouki_Hantei(g))
        return KOUSIN_ENTRY_TOBASU;
    if (!Player_General(g)) {
        Busyo_Byouki_Exec(g);
        return KOUSIN_ENTRY_TOBASU;
    }
    sibou = busyo_sibou_rec{};
    sibou.general = g;
    sibou.kuni = Genzaiti_Kuni(g);
    return KOUSIN_ENTRY_MES;
}

// ---- The grade of one value ----

// A grade drawn whatever the value: 18 % each for grades 0 to 3, 19 % for 4, 9 % for 5.
uint8_t Rank_Draw() {
    // Example: d = 72 falls in 72 to 90 and gives grade 4 (19 values). Values 91 to 99 give grade
    // 5 (9 values).
    const int d = plat::rand_next() % 100;
    return d < 18 ? 0 : d < 36 ? 1 : d < 54 ? 2 : d < 72 ? 3 : d < 91 ? 4 : 5;
}

// ---- Messages ----

kousin_mes_namae Namae(int kind, int id) {
    return Kousin_Mes_Namae(kind, static_cast<int16_t>(id));
}

// True when the general's house is valid and names him as its head. The general id is not checked
// here; both callers pass ids that are already valid.
bool Is_Head(int16_t general) {
    const int8_t house = busho_table[general].house;
    return Daimyouk_Id_Valid(house) && daimyouk_table[house].head == general;
}

// Draws only on the first frame of a message. The word lives in busyo_kousin, so later frames
// format the same word.
void Enja_Draw(uint8_t first) {
    if (first == 1)
        enja_go = plat::rand_next() % BUSYO_ENJA_KAZU;
}

// Kind 2 means turned away: mode 0 says he left for another province, any other mode picks a
// calling on the first frame. Kind 1 means joined. When sikan_mes_bunmyaku holds this same general
// with welcome set, a group or house origin can name the group's leader or announce an heir.
// Otherwise the plain message is used.
void Sikan_Format(int kind, uint8_t first, int16_t g, int mode) {
    const kousin_mes_namae name = Namae(NAMAE_BUSHO, g);
    if (kind == 2) {
        if (mode == 0) {
            Kousin_Mes_Format("%sは、他国に去りました", name.text);
            return;
        }
        if (first == 1)
            tensin_go = plat::rand_next() % BUSYO_TENSIN_KAZU;
        Kousin_Mes_Format("%sは、武士を捨てて%sました", name.text, busyo_tensin_go[tensin_go]);
        return;
    }
    if (kind != 1) {
        Kousin_Mes_Format("%s", "エラーです！");
        return;
    }
    const sikan_kouho_rec& c = sikan_mes_bunmyaku;
    const busho& b = busho_table[g];
    if (c.general == g && c.welcome == 1 && c.kind == SIKAN_SYUSSIN_GROUP &&
        Bushog_Id_Valid(b.allegiance_group)) {
        const int16_t leader = bushog_table[b.allegiance_group].leader;
        // A leader who is the general himself, or who is not a valid general, falls through to the
        // plain joining message.
        if (leader != g && Busho_Id_Valid(leader)) {
            Kousin_Mes_Format("%sの縁者、%sが当家に仕官しました", Namae(NAMAE_BUSHO, leader).text, name.text);
            return;
        }
    }
    if (c.general == g && c.welcome == 1 && c.kind == SIKAN_SYUSSIN_DAIMYOUK &&
        Daimyouk_Id_Valid(b.allegiance_house)) {
        const daimyouk& h = daimyouk_table[b.allegiance_house];
        // The relative wording is used only when the general is among the heirs of his allegiance
        // house.
        if (std::find(std::begin(h.heirs), std::end(h.heirs), g) != std::end(h.heirs)) {
            Kousin_Mes_Format("世継ぎの%sが当家に登場しました", name.text);
            return;
        }
    }
    Kousin_Mes_Format("%sは、当家に仕官しました", name.text);
}

// For the player's generals, mode 1 tells the death as head or as general, and any other mode
// tells the successor. For others, mode is ignored: the message names the house, or the province
// of his present castle when he has no valid house.
void Byousi_Format(uint8_t first, int16_t g, int mode) {
    const busho& b = busho_table[g];
    const kousin_mes_namae name = Namae(NAMAE_BUSHO, g);
    if (Player_General(g)) {
        if (mode == 1) {
            if (Is_Head(g))
                Kousin_Mes_Format("当家の当主、%sが病死しました", name.text);
            else
                Kousin_Mes_Format("当家の武将、%sが病死しました", name.text);
            return;
        }
        Enja_Draw(first);
        Kousin_Mes_Format("%sの%sが、兵を引き継ぎます", busyo_enja_go[enja_go], name.text);
        return;
    }
    if (Daimyouk_Id_Valid(b.house)) {
        const kousin_mes_namae house = Namae(NAMAE_DAIMYOUK, b.house);
        if (Is_Head(g))
            Kousin_Mes_Format("%s家の当主、%sが病死したようです", house.text, name.text);
        else
            Kousin_Mes_Format("%s家の武将、%sが病死したようです", house.text, name.text);
        return;
    }
    Kousin_Mes_Format("%s国の武将、%sが病死したようです", Namae(NAMAE_KUNI, Genzaiti_Kuni(g)).text,
                      name.text);
}

}  // namespace

// ---- The step ----

uint8_t Kousin_Busyo_Main() {
    // The sub-steps run in this order. The silent pass after a sub-step runs only on the frame
    // that sub-step returns 1: grades after sudden deaths, new generals after retirement, growth
    // and ageing after service, then stipends and troops after discontent.
    static constexpr kousin_sub_step kSteps[] = {
        Kousin_Busyo_Byousi_Run,
        [] {
            const uint8_t done = Kousin_Busyo_Kyuusi_Run();
            if (done == 1)
                Busyo_Rank_Saihyouka();
            return done;
        },
        Kousin_Busyo_Byouki_Run,
        [] {
            const uint8_t done = Kousin_Busyo_Inkyo_Run();
            if (done == 1)
                Busyo_Toujou_Check();
            return done;
        },
        [] {
            const uint8_t done = Kousin_Busyo_Sikan_Run();
            if (done == 1)
                Busyo_Seityou_Rouka();
            return done;
        },
        [] {
            const uint8_t done = Kousin_Busyo_Fuman_Run();
            if (done == 1) {
                Busyo_SamuraiDaisyou_Houroku_Set();
                Busyo_Heisuu_Kousin();
            }
            return done;
        },
    };
    return Kousin_Jiken_Main(busyo_jiken, kSteps);
}

uint8_t Kousin_Busyo_Byousi_Run() {
    // The list is rebuilt only when Kousin_Jiken_Junbi() returns true, so later frames keep
    // walking the same list.
    if (Kousin_Jiken_Junbi())
        Sibou_List();
    kousin_show s;
    s.picture = kPictureByousi;
    s.entry = Byousi_Entry;
    s.province = Sibou_Kuni;
    // The index and answer are ignored: Sibou_Mes works from the record that Byousi_Entry filled
    // in.
    s.message = [](int, uint8_t, uint8_t first) { return Sibou_Mes(BUSYO_MES_BYOUSI, first); };
    return Kousin_Jiken_Show(busyo_jiken, s);
}

uint8_t Kousin_Busyo_Kyuusi_Run() {
    if (Kousin_Jiken_Junbi())
        Sibou_List();
    kousin_show s;
    s.picture = kPictureKyuusi;
    s.entry = Kyuusi_Entry;
    s.province = Sibou_Kuni;
    s.message = [](int, uint8_t, uint8_t first) { return Sibou_Mes(BUSYO_MES_KYUUSI, first); };
    return Kousin_Jiken_Show(busyo_jiken, s);
}

uint8_t Kousin_Busyo_Byouki_Run() {
    if (Kousin_Jiken_Junbi())
        Sibou_List();
    kousin_show s;
    s.picture = kPictureByouki;
    s.entry = Byouki_Entry;
    s.province = Sibou_Kuni;
    // Mode 0 passes Busyo_Mes_Disp's check, and type BUSYO_MES_BYOUKI does not use the mode.
    s.message = [](int, uint8_t, uint8_t first) {
        return Busyo_Mes_Disp(BUSYO_MES_BYOUKI, 0, first, sibou.general, 0, "");
    };
    // This runs only for entries that reached the message, which are the player's generals;
    // everyone else's illness was applied during entry.
    s.apply = [](int, uint8_t) { Busyo_Byouki_Exec(sibou.general); };
    return Kousin_Jiken_Show(busyo_jiken, s);
}

// ---- The deciders ----

void Busyo_Rank_Saihyouka() {
    // There are two separate 70 % draws, so the ability grades and the loyalty grade may be
    // refreshed together, one without the other, or not at all. Dead generals are skipped in both.
    if (Kakuritu_Hantei(kRankKakuritu) == 1) {
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            busho& b = busho_table[g];
            if (b.dead != 0)
                continue;
            Busyo_NouryokuRank_Hyouka(g, &b.grade_valour, b.valour);
            Busyo_NouryokuRank_Hyouka(g, &b.grade_leadership, b.leadership);
            Busyo_NouryokuRank_Hyouka(g, &b.grade_strategy, b.strategy);
            Busyo_NouryokuRank_Hyouka(g, &b.grade_politics, b.politics);
        }
    }
    if (Kakuritu_Hantei(kRankKakuritu) == 1) {
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            if (busho_table[g].dead == 0)
                Busyo_TyuuseiRank_Hyouka(g);
        }
    }
}

void Busyo_TyuuseiRank_Hyouka(int16_t general) {
    if (!Busho_Check(general, "Busyo_TyuuseiRank_Hyouka"))
        return;
    busho& b = busho_table[general];
    // When Suiteiti_Humei_Check returns 1, the loyalty grade is drawn by Rank_Draw and does not
    // depend on the loyalty.
    if (Suiteiti_Humei_Check(general) == 1)
        b.grade_loyalty = Rank_Draw();
    else
        Suiteiti_Rank_Calc(0, &b.grade_loyalty, b.loyalty);
}

// ---- Messages ----

uint8_t Busyo_Mes_Disp(int type, int kind, uint8_t first, int16_t general, int mode, const char* text) {
    // A missing or invalid general, or mode -1, formats nothing and returns Kousin_Mes_Fusei()
    // instead.
    if (general == BUSHO_NONE || mode == -1 || !Busho_Id_Valid(general))
        return Kousin_Mes_Fusei();
    const kousin_mes_namae name = Namae(NAMAE_BUSHO, general);
    switch (type) {
        case BUSYO_MES_INKYO:
            if (kind == 1)
                Kousin_Mes_Format(
                    "%sは、殿に感謝しております　隠居をとりやめ、老骨に鞭打ちもう一働き致すと申しております",
                    name.text);
            else if (kind == 2 && mode == 0)
                Kousin_Mes_Format("%sは、隠居いたしました", name.text);
            else if (kind == 2)
                Kousin_Mes_Format("%sは、隠居いたしました　後継ぎとして、縁者の%sが兵と鉄砲を引き継ぎました",
                                  text != nullptr ? text : "", name.text);
            else
                Kousin_Mes_Format("%s", "エラーです！");
            break;
        case BUSYO_MES_SIKAN:
            Sikan_Format(kind, first, general, mode);
            break;
        case BUSYO_MES_BYOUSI:
            Byousi_Format(first, general, mode);
            break;
        case BUSYO_MES_KYUUSI:
            if (mode == 1) {
                Kousin_Mes_Format("%sが急病で亡くなりました", name.text);
            } else {
                Enja_Draw(first);
                Kousin_Mes_Format("%sの%sが、加わりました", busyo_enja_go[enja_go], name.text);
            }
            break;
        case BUSYO_MES_BYOUKI:
            Kousin_Mes_Format("%sが病に伏せています", name.text);
            break;
        case BUSYO_MES_FUMAN:
            Kousin_Mes_Format("%sが不満を持っている様子です　忠誠心を上げるほうがよろしいかと思います",
                              name.text);
            break;
        default:
            Kousin_Mes_Format("%s", "エラーです！");
            break;
    }
    // Every type is shown through busyo_jiken's timer for Kousin_Mes_Jikan(); `first` restarts
    // that timer.
    return Kousin_Mes_Disp(busyo_jiken.timer, first, Kousin_Mes_Jikan());
}
