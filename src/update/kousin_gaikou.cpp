// Step 6: relations over time and coalitions.
#include "update/kousin_gaikou.h"

#include <algorithm>
#include <iterator>

#include "ai_phase/gaikou_map.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_step_joutai.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "data/query_list.h"
#include "flow/mes_youkyuu.h"
#include "map/kuni_piece.h"
#include "update/kousin_steps.h"
#include "update_rules/doumei_kuitigai.h"
#include "update_rules/kankei_suii.h"
#include "update_rules/taikou_seiryoku.h"

namespace {

constexpr uint8_t kNone8 = 255;
// Map_KuniList_Make's kinds: the provinces of a house's castles, of a region of division 1.
constexpr int kKuniDaimyouk = 0;
constexpr int kKuniTihou = 2;

// The scratch that the sub-steps share across frames: region lists, the hegemon copy, the conflict
// and break lists, the relation changes and the house counter.
gaikou_work_rec& work = gaikou_work;

// Indexed by TAIKOU_ZENKOKU for the realm's hegemon and by region number for each region's.
haou_span Haou() {
    return kousin_sinkou.haou_table;
}

int8_t Player() {
    return sys_joutai.player_house;
}

void Highlight_Draw(uint8_t count) {
    map_gamen.highlight_count = static_cast<int8_t>(count);
    Map_KuniHighlight_Draw();
}

// The entries of the coalition sub-steps: the region in the high byte, the hegemon in the low.
int16_t Taikou_Entry(uint8_t region, uint8_t hegemon) {
    // Example: region 3 and hegemon 7 give 3 << 8 | 7 = 775; Entry_Region reads 775 >> 8 = 3 and
    // Entry_Hegemon reads 775 & 0xFF = 7.
    return static_cast<int16_t>(region << 8 | hegemon);
}
uint8_t Entry_Region(int index) {
    return static_cast<uint8_t>(gaikou_jiken.list[index] >> 8);
}
int8_t Entry_Hegemon(int index) {
    return static_cast<int8_t>(gaikou_jiken.list[index] & 0xFF);
}

// A realm coalition highlights the provinces of its hegemon's castles, a regional one the
// provinces of its region; Highlight_Draw keeps the count Map_KuniList_Make returns.
void Taikou_Highlight(int index) {
    const uint8_t region = Entry_Region(index);
    if (region == TAIKOU_ZENKOKU)
        Highlight_Draw(Map_KuniList_Make(kKuniDaimyouk, Entry_Hegemon(index), 1));
    else
        Highlight_Draw(Map_KuniList_Make(kKuniTihou, region, 1));
}

uint8_t Kessei_Mes(int index, uint8_t, uint8_t first) {
    return Gaikou_Mes_Disp(GAIKOU_MES_KESSEI, 0, static_cast<int8_t>(first), Entry_Hegemon(index), 0);
}
uint8_t Syoumetu_Mes(int index, uint8_t, uint8_t first) {
    return Gaikou_Mes_Disp(GAIKOU_MES_SYOUMETU, 0, static_cast<int8_t>(first), Entry_Hegemon(index), 0);
}

// A timed message per entry with no question; the type only chooses between the forming and the
// ending message hooks.
uint8_t Taikou_Show(uint8_t type) {
    kousin_show s;
    s.highlight = Taikou_Highlight;
    s.message = type == GAIKOU_MES_KESSEI ? Kessei_Mes : Syoumetu_Mes;
    return Kousin_Jiken_Show(gaikou_jiken, s);
}

// Lists a coalition of the realm to announce: never one against the player's house.
void Zenkoku_Tuika(uint8_t hegemon) {
    // A hegemon that Daimyouk_Id_Valid rejects lists nothing, and the show then finishes in its
    // first frame because the count stays 0.
    if (Daimyouk_Id_Valid(hegemon) && static_cast<int8_t>(hegemon) != Player())
        Kousin_Jiken_Tuika(gaikou_jiken, Taikou_Entry(TAIKOU_ZENKOKU, hegemon));
}

void Tihou_Tuika(const uint8_t* regions, const uint8_t* hegemons) {
    // The hegemon is looked up by region number, not by position: regions {2, 5, 255} list (2,
    // hegemons[2]) and (5, hegemons[5]).
    for (int i = 0; i < TAIKOU_SLOT_MAX && regions[i] != kNone8; ++i)
        Kousin_Jiken_Tuika(gaikou_jiken, Taikou_Entry(regions[i], hegemons[regions[i]]));
}

uint8_t Nensuu_Step() {
    TaikouSeiryoku_Nensuu_Add();
    return 1;
}

uint8_t TihouSeiri_Step() {
    // Writes work.tihou_syuuryou, which the regional forming sub-step right after this one reads.
    TaikouSeiryoku_TihouSeiri_Exec(Haou()[TAIKOU_ZENKOKU], work.tihou_syuuryou);
    return 1;
}

uint8_t Suii_Step() {
    Kankei_Suii_Exec();
    Wadakamari_Gensyou_Exec();
    return 1;
}

// After the last sub-step one more frame passes before the step reports done.
uint8_t Owari_Step() {
    return 1;
}

// The pairs of sub-steps 8 and 10 are decided and shown one house at a time, from house 0 up.
template <typename Decide>
uint8_t Ie_Goto_Run(int last, Decide decide, const kousin_show& s) {
    // work.house survives between frames; j.result is 1 only on the first frame after the previous
    // sub-step finished, so that is when the walk restarts at house 0.
    kousin_jiken_rec& j = gaikou_jiken;
    if (j.result == 1)
        work.house = 0;
    for (;;) {
        // A house is decided only once the previous house's show has closed, since decide
        // overwrites work.henka, which the hooks read; houses not in play list nothing.
        if (Kousin_Jiken_Junbi()) {
            j.count = 0;
            if (work.house > last)
                return 1;
            const int n = Daimyouk_InPlay(static_cast<int8_t>(work.house))
                              ? decide(static_cast<uint8_t>(work.house), kankei_henka_span(work.henka))
                              : 0;
            for (int i = 0; i < n; ++i)
                Kousin_Jiken_Tuika(j, static_cast<int16_t>(i));
        }
        // While a house's entries are still showing, the frame ends here and resumes with the same
        // house; a house with nothing to show passes at once, so several houses can be walked in
        // one frame.
        if (Kousin_Jiken_Show(j, s) == 0)
            return 0;
        ++work.house;
    }
}

void Henka_Highlight(int index) {
    // The entry is an index into work.henka; both houses are passed to Map_Honjou_Kuni_Set and the
    // first two highlight slots are then emphasized together.
    const kankei_henka& h = work.henka[gaikou_jiken.list[index]];
    Map_Honjou_Kuni_Set(static_cast<int8_t>(h.house), static_cast<int8_t>(h.other));
    Map_Kuni2_Kyouchou(map_gamen.highlight[0], map_gamen.highlight[1]);
}

}  // namespace

uint8_t Kousin_Gaikou_Main() {
    // The order matters: realm and regional forming each come before their ending, the regional
    // cleanup feeds the regional forming, and the drift comes before the grudge changes.
    static constexpr kousin_sub_step kSteps[] = {
        Nensuu_Step,
        Kousin_Gaikou_ZenkokuKessei_Run,
        Kousin_Gaikou_ZenkokuSyoumetu_Run,
        TihouSeiri_Step,
        Kousin_Gaikou_TihouKessei_Run,
        Kousin_Gaikou_TihouSyoumetu_Run,
        Kousin_Gaikou_PlayerDoumei_Run,
        Kousin_Gaikou_ComDoumei_Run,
        Kousin_Gaikou_KoninSyuuryou_Run,
        Suii_Step,
        Kousin_Gaikou_Wadakamari_Run,
        Owari_Step,
    };
    return Kousin_Jiken_Main(gaikou_jiken, kSteps);
}

uint8_t Kousin_Gaikou_ZenkokuKessei_Run() {
    if (Kousin_Jiken_Junbi()) {
        gaikou_jiken.count = 0;
        // The hegemon is read after the decide call, so the house named is the one the table holds
        // once forming has been decided.
        if (TaikouSeiryoku_ZenkokuKessei_Decide(Haou()) == 1)
            Zenkoku_Tuika(Haou()[TAIKOU_ZENKOKU]);
    }
    return Taikou_Show(GAIKOU_MES_KESSEI);
}

uint8_t Kousin_Gaikou_ZenkokuSyoumetu_Run() {
    if (Kousin_Jiken_Junbi()) {
        gaikou_jiken.count = 0;
        // Read before the decide call, so the message names the house that held the slot even if
        // the decide changes it.
        const uint8_t hegemon = Haou()[TAIKOU_ZENKOKU];
        if (TaikouSeiryoku_ZenkokuSyoumetu_Decide(Haou()) == 1)
            Zenkoku_Tuika(hegemon);
    }
    return Taikou_Show(GAIKOU_MES_SYOUMETU);
}

uint8_t Kousin_Gaikou_TihouKessei_Run() {
    if (Kousin_Jiken_Junbi()) {
        gaikou_jiken.count = 0;
        TaikouSeiryoku_TihouKessei_Decide(work.tihou_syuuryou, Haou(), work.tihou);
        Tihou_Tuika(work.tihou, Haou().data());
    }
    return Taikou_Show(GAIKOU_MES_KESSEI);
}

uint8_t Kousin_Gaikou_TihouSyoumetu_Run() {
    if (Kousin_Jiken_Junbi()) {
        gaikou_jiken.count = 0;
        // The table is copied before the decide for the same reason: the endings are announced
        // with the hegemons held before them.
        std::ranges::copy(Haou(), std::begin(work.haou_copy));
        TaikouSeiryoku_TihouSyoumetu_Decide(Haou(), work.tihou);
        Tihou_Tuika(work.tihou, work.haou_copy);
    }
    return Taikou_Show(GAIKOU_MES_SYOUMETU);
}

uint8_t Kousin_Gaikou_PlayerDoumei_Run() {
    kousin_jiken_rec& j = gaikou_jiken;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // Cleared every turn before listing; when the player's house is not a valid id, nothing is
        // listed and the show finishes at once.
        std::ranges::fill(work.player, doumei_kuitigai{});
        if (Daimyouk_Id_Valid(Player())) {
            const int n = Doumei_Kuitigai_List(static_cast<uint8_t>(Player()), work.player);
            for (int i = 0; i < n; ++i)
                Kousin_Jiken_Tuika(j, static_cast<int16_t>(i));
        }
    }
    kousin_show s;
    s.prompt = KOUSIN_PROMPT_YESNO;
    // The first conflict is put as found; a later one only while its ally still fights a house
    // in play that the player does not (the answers before may have settled it).
    s.entry = [](int index) -> uint8_t {
        const uint8_t ally = work.player[gaikou_jiken.list[index]].ally;
        if (index > 0 && Doumei_Kuitigai_Check(static_cast<uint8_t>(Player()), ally) != 1)
            return KOUSIN_ENTRY_TOBASU;
        mes_format_flag = 1;
        // With the yes/no prompt set, KOUSIN_ENTRY_TOU makes the shared machine open the yes/no
        // window for this entry.
        return KOUSIN_ENTRY_TOU;
    };
    s.highlight = [](int index) {
        Map_Honjou_Kuni_Set(Player(), static_cast<int8_t>(work.player[gaikou_jiken.list[index]].ally));
        Map_KuniHighlight_Draw();
    };
    s.question = [](int index) {
        Mes_Youkyuu_Disp(YOUKYUU_DOUMEI, work.player[gaikou_jiken.list[index]].ally, 0);
    };
    s.message = [](int index, uint8_t answer, uint8_t first) {
        // The window's answer comes in as the kind, and only yes and no are accepted; any other
        // answer is reported and counts as shown.
        return Gaikou_Mes_Disp(GAIKOU_MES_DOUMEI, static_cast<int8_t>(answer), static_cast<int8_t>(first),
                               static_cast<int8_t>(work.player[gaikou_jiken.list[index]].ally), 0);
    };
    s.apply = [](int index, uint8_t answer) {
        // The answer reaches Doumei_Kuitigai_Exec only through mes_joutai.answer, set here from
        // the walk's stored answer; the apply runs before the next entry's hook, which lets that
        // hook's recheck see this choice.
        mes_joutai.answer = answer;
        Doumei_Kuitigai_Exec(static_cast<uint8_t>(Player()), work.player[gaikou_jiken.list[index]]);
    };
    return Kousin_Jiken_Show(j, s);
}

uint8_t Kousin_Gaikou_ComDoumei_Run() {
    kousin_jiken_rec& j = gaikou_jiken;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        // work.haki holds the house ids of the computer houses that break their alliance with the
        // player's house, so the entries are house ids and no question is asked.
        const uint8_t n = Doumei_ComKuitigai_Decide(work.haki);
        for (int i = 0; i < n; ++i)
            Kousin_Jiken_Tuika(j, work.haki[i]);
    }
    kousin_show s;
    s.highlight = [](int index) {
        Map_Honjou_Kuni_Set(Player(), static_cast<int8_t>(gaikou_jiken.list[index]));
        Map_KuniHighlight_Draw();
    };
    s.message = [](int index, uint8_t, uint8_t first) {
        return Gaikou_Mes_Disp(GAIKOU_MES_HAKI, 0, static_cast<int8_t>(first),
                               static_cast<int8_t>(gaikou_jiken.list[index]), 0);
    };
    return Kousin_Jiken_Show(j, s);
}

uint8_t Kousin_Gaikou_KoninSyuuryou_Run() {
    kousin_show s;
    s.highlight = Henka_Highlight;
    s.message = [](int index, uint8_t, uint8_t first) {
        const kankei_henka& h = work.henka[gaikou_jiken.list[index]];
        return Gaikou_Mes_Disp(GAIKOU_MES_KONIN, 0, static_cast<int8_t>(first), static_cast<int8_t>(h.house),
                               static_cast<int8_t>(h.other));
    };
    // Marriages are walked over houses 0 to DAIMYOUK_SYOUGUN, and the grudge changes below over
    // houses 0 to DAIMYOUK_JISYA.
    return Ie_Goto_Run(DAIMYOUK_SYOUGUN, Konin_Syuuryou_List, s);
}

uint8_t Kousin_Gaikou_Wadakamari_Run() {
    kousin_show s;
    s.highlight = Henka_Highlight;
    s.message = [](int index, uint8_t, uint8_t first) {
        const kankei_henka& h = work.henka[gaikou_jiken.list[index]];
        // h.flag selects the message: 1 means deepened, 0 means settled, and any other value is
        // reported.
        return Gaikou_Mes_Disp(GAIKOU_MES_WADAKAMARI, static_cast<int8_t>(h.flag), static_cast<int8_t>(first),
                               static_cast<int8_t>(h.house), static_cast<int8_t>(h.other));
    };
    return Ie_Goto_Run(DAIMYOUK_JISYA, Wadakamari_Henka_List, s);
}

uint8_t Gaikou_Mes_Disp(uint8_t type, int8_t kind, int8_t first, int8_t house_a, int8_t house_b) {
    // Both houses are checked even for the types that name only one, so a caller's 0 for the
    // missing second house must itself pass Daimyouk_Id_Valid.
    if (!Daimyouk_Id_Valid(house_a) || !Daimyouk_Id_Valid(house_b))
        return Kousin_Mes_Fusei();
    const kousin_mes_namae a = Kousin_Mes_Namae(NAMAE_DAIMYOUK, house_a);
    const kousin_mes_namae b = Kousin_Mes_Namae(NAMAE_DAIMYOUK, house_b);
    switch (type) {
        case GAIKOU_MES_DOUMEI:
            if (kind == MES_KOTAE_HAI)
                Kousin_Mes_Format("%s家との軍事同盟を、破棄いたしました", a.text);
            else if (kind == MES_KOTAE_IIE)
                Kousin_Mes_Format("%s家との軍事同盟を、続行いたしました", a.text);
            else
                return Kousin_Mes_Fusei();
            break;
        case GAIKOU_MES_KONIN:
            Kousin_Mes_Format("%s家と%s家の婚姻関係が終わりました", a.text, b.text);
            break;
        case GAIKOU_MES_WADAKAMARI:
            if (kind == 1)
                Kousin_Mes_Format("%s家と%s家のわだかまりが深まりました", a.text, b.text);
            else if (kind == 0)
                Kousin_Mes_Format("%s家と%s家のわだかまりが解消されました", a.text, b.text);
            else
                return Kousin_Mes_Fusei();
            break;
        case GAIKOU_MES_KESSEI:
            Kousin_Mes_Format("%s家に対抗する勢力が現れました", a.text);
            break;
        case GAIKOU_MES_SYOUMETU:
            Kousin_Mes_Format("%s家に対抗する勢力が消滅しました", a.text);
            break;
        case GAIKOU_MES_HAKI:
            Kousin_Mes_Format("%s家が、軍事同盟を破棄してきました", a.text);
            break;
        default:
            return Kousin_Mes_Fusei();
    }
    // All types share the step's timer and the display time from Kousin_Mes_Jikan; the result is 1
    // once that time has passed.
    return Kousin_Mes_Disp(gaikou_jiken.timer, static_cast<uint8_t>(first), Kousin_Mes_Jikan());
}
