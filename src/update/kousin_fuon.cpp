// Update step 14: the step main, and the sub-steps that show one message per entry.
#include "update/kousin_fuon.h"

#include <algorithm>
#include <iterator>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/seiji_event.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "sound/ongaku.h"
#include "update/fuon_mes.h"
#include "update/kousin_steps.h"
#include "update_rules/fuon_muhon.h"
#include "update_rules/katoku_check.h"
#include "update_rules/kousin_turn.h"
#include "update_rules/kuni_sihai.h"

namespace {

// Jingle 13 opens the succession show and sounds with the first house whose draw succeeds in the
// castle-building walk; jingle 12 opens the other shows built here.
constexpr int8_t kJingleYoi = 13;
constexpr int8_t kJingleWarui = 12;
// The draw is made only for houses in play, inside the entry hook, so each such house gets one
// draw per walk and a house out of play draws nothing.
constexpr int kTikujouKakuritu = 1;  // percent per house and turn

// The event pictures of the sub-steps.
constexpr int8_t kGazouTikujou = 41;
constexpr int8_t kGazouMuhon = 47;
constexpr int8_t kGazouTaikyo = 62;
constexpr int8_t kGazouSyuppon = 44;
constexpr int8_t kGazouNottori = 48;
constexpr int8_t kGazouOieSoudou = 49;
constexpr int8_t kGazouKatoku = 50;

// A sub-step whose list is set: its picture, jingle and message kind.
kousin_show Show(int8_t picture, int8_t jingle) {
    // Every other hook stays at the struct's default until the caller sets it; a jingle of -1, as
    // the castle-building step passes, makes the shared show machine play none when its walk
    // starts.
    kousin_show s;
    s.picture = picture;
    s.jingle = jingle;
    return s;
}

// The province of a clan's main castle, or -1 for an invalid clan or a main castle that is not a
// valid castle id; the shared show machine highlights nothing for -1.
int Group_Kuni(int16_t group) {
    if (!Bushog_Id_Valid(group))
        return -1;
    const int16_t castle = bushog_table[group].main_castle;
    return Siro_Id_Valid(castle) ? siro_table[castle].province : -1;
}

// Stands in the sub-step table in place of Fuon_Syuppon_Step, so the tidying runs once, in the
// frame the desertion walk finishes, and before Fuon_Naiou_Step runs.
uint8_t Syuppon_Then_Seiri() {
    const uint8_t done = Fuon_Syuppon_Step();
    // Generals and clans that left their houses no longer count in anybody's plots.
    if (done == 1)
        Naiou_List_Seiri();
    return done;
}

}  // namespace

// fuon_sinkou is value-initialized first and every list is then filled with its end mark, because
// the sub-steps stop their walks at the first 255 or NONE value and a zero left behind would read
// as house 0.
void Kousin_Fuon_Reset() {
    Kousin_Jiken_Reset(fuon_jiken);
    fuon_sinkou = fuon_sinkou_rec{};
    std::ranges::fill(fuon_sinkou.nottori, nottori_pair{255, 255});
    std::ranges::fill(fuon_sinkou.soudou, soudou_pair{.house = 255, .former_head = BUSHO_NONE});
    std::ranges::fill(fuon_sinkou.katoku, uint8_t{255});
    std::ranges::fill(fuon_sinkou.naiou, naiou_hakken{BUSHO_NONE, 0, 0});
    std::ranges::fill(fuon_sinkou.gekokujou_houses, uint8_t{255});
    std::ranges::fill(fuon_sinkou.gekokujou_clans, BUSHOG_NONE);
    std::ranges::fill(fuon_sinkou.defenders, BUSHO_NONE);
    std::ranges::fill(fuon_sinkou.attackers, BUSHO_NONE);
    std::ranges::fill(fuon_sinkou.saikou_houses, uint8_t{255});
    std::ranges::fill(fuon_sinkou.saikou_castles, SIRO_NONE);
    std::ranges::fill(fuon_sinkou.saikou_castle_of, SIRO_NONE);
    fuon_sinkou.new_house = 255;
    fuon_sinkou.naiou_province = -1;
    fuon_sinkou.gekokujou_province = -1;
    fuon_sinkou.saikou_province = -1;
    fuon_sinkou.tyoutei_general = BUSHO_NONE;
    fuon_sinkou.tyoutei_title = -1;
}

// Does what the shared show machine does after its last entry, except that the walk index is left
// untouched.
void Fuon_Show_Close() {
    sys_joutai.sub_state = SUB_EVENT_GAZOU_OWARI;
    sys_joutai.meirei_bangou = KOUSIN_UI_JUNBI;
    map_gamen.highlight_count = 0;
    map_gamen.event_province = 255;
}

// -1 both for an id Daimyouk_Id_Valid rejects and for a house whose main_castle fails
// Siro_Id_Valid; the province hooks pass it on, and -1 means no highlight.
int8_t Fuon_Honjou_Kuni(int house) {
    if (!Daimyouk_Id_Valid(house))
        return -1;
    const int16_t castle = daimyouk_table[house].main_castle;
    return Siro_Id_Valid(castle) ? siro_table[castle].province : int8_t{-1};
}

// Kousin_Jiken_Main runs one sub-step per frame in table order and moves on only when that
// sub-step returns 1, so the table's order is the order in which the events are shown.
uint8_t Kousin_Fuon_Main() {
    static constexpr kousin_sub_step kSubSteps[] = {
        Fuon_Tikujou_Step, Fuon_Muhon_Step,     Fuon_Taikyo_Step,    Syuppon_Then_Seiri,
        Fuon_Naiou_Step,   Fuon_Gekokujou_Step, Fuon_Nottori_Step,   Fuon_OieSoudou_Step,
        Fuon_Katoku_Step,  Fuon_Tyoutei_Step,   Fuon_OieSaikou_Step,
    };
    const uint8_t done = Kousin_Jiken_Main(fuon_jiken, kSubSteps);
    // Checked after the sub-step call on every frame, so a game ended inside any of the eleven
    // sub-steps clears all their shared state before the step is entered again.
    if (kousin_sinkou.game_over == 1) {
        // The player ended the game in an overthrow: the step starts afresh in a later game.
        Kousin_Fuon_Reset();
        return 0;
    }
    // The castle-less houses are listed and province control is recomputed only in the frame the
    // last sub-step finishes, so this happens once per turn, after every sub-step has run.
    if (done != 1)
        return 0;
    Daimyouk_SiroNasi_List(kousin_sinkou.siro_nasi_list);
    Kuni_Sihai_Saikeisan();
    return 1;
}

uint8_t Fuon_Tikujou_Step() {
    // In the preparing frame every house id from 0 to DAIMYOUK_MAX-1 is listed, in play or not;
    // the filtering is left to the entry hook.
    if (Kousin_Jiken_Junbi()) {
        fuon_jiken.count = 0;
        for (int16_t house = 0; house < DAIMYOUK_MAX; ++house)
            Kousin_Jiken_Tuika(fuon_jiken, house);
        fuon_sinkou.jingle_played = 0;
    }
    // The chance is drawn as the walk reaches each house in play; the jingle plays with the first
    // house that has it.
    kousin_show s = Show(kGazouTikujou, -1);
    s.entry = [](int i) -> uint8_t {
        const auto house = static_cast<int8_t>(fuon_jiken.list[i]);
        if (!Daimyouk_InPlay(house) || Kakuritu_Hantei(kTikujouKakuritu) != 1)
            return KOUSIN_ENTRY_TOBASU;
        // The house's castle building is advanced here, as the walk reaches it and before its
        // message; returning KOUSIN_ENTRY_MES gives it a timed message with no question.
        Daimyouk_Tikujou_Sinpo(house);
        if (fuon_sinkou.jingle_played == 0)
            Ongaku_Bgm_Play(0, kJingleYoi);
        fuon_sinkou.jingle_played = 1;
        return KOUSIN_ENTRY_MES;
    };
    s.province = [](int i) -> int { return Fuon_Honjou_Kuni(fuon_jiken.list[i]); };
    s.message = [](int i, uint8_t, uint8_t first) {
        return Fuon_Mes_Disp(FUON_MES_TIKUJOU, 0, first, fuon_jiken.list[i], 0, 0, 0);
    };
    return Kousin_Jiken_Show(fuon_jiken, s);
}

uint8_t Fuon_Muhon_Step() {
    if (Kousin_Jiken_Junbi()) {
        // Filled by BushoG_Muhon_List and read only up to its first BUSHOG_NONE or its full
        // length, so a full list needs no end mark.
        int16_t groups[BUSHOG_LIST_MAX];
        BushoG_Muhon_List(groups);
        fuon_jiken.count = 0;
        for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != BUSHOG_NONE; ++i)
            Kousin_Jiken_Tuika(fuon_jiken, groups[i]);
    }
    kousin_show s = Show(kGazouMuhon, kJingleWarui);
    s.province = [](int i) { return Group_Kuni(fuon_jiken.list[i]); };
    s.message = [](int i, uint8_t, uint8_t first) {
        const int16_t group = fuon_jiken.list[i];
        return Fuon_Mes_Disp(FUON_MES_MUHON, 0, first, group, bushog_table[group].main_castle, 0, 0);
    };
    return Kousin_Jiken_Show(fuon_jiken, s);
}

uint8_t Fuon_Taikyo_Step() {
    if (Kousin_Jiken_Junbi()) {
        int16_t groups[BUSHOG_LIST_MAX];
        BushoG_Taikyo_List(groups);
        fuon_jiken.count = 0;
        for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != BUSHOG_NONE; ++i)
            Kousin_Jiken_Tuika(fuon_jiken, groups[i]);
    }
    kousin_show s = Show(kGazouTaikyo, kJingleWarui);
    s.province = [](int i) { return Group_Kuni(fuon_jiken.list[i]); };
    s.message = [](int i, uint8_t, uint8_t first) {
        return Fuon_Mes_Disp(FUON_MES_TAIKYO, 0, first, fuon_jiken.list[i], 0, 0, 0);
    };
    return Kousin_Jiken_Show(fuon_jiken, s);
}

uint8_t Fuon_Syuppon_Step() {
    if (Kousin_Jiken_Junbi()) {
        int16_t generals[BUSHO_LIST_MAX];
        // Busyo_Syuppon_List fills whole_group alongside the generals, position for position; the
        // message reads it at the walk index, which matches because entries are appended in list
        // order.
        Busyo_Syuppon_List(generals, fuon_sinkou.whole_group);
        fuon_jiken.count = 0;
        for (int i = 0; i < BUSHO_LIST_MAX && generals[i] != BUSHO_NONE; ++i)
            Kousin_Jiken_Tuika(fuon_jiken, generals[i]);
    }
    kousin_show s = Show(kGazouSyuppon, kJingleWarui);
    // The index is ignored: every desertion highlights the province of the player's house's main
    // castle.
    s.province = [](int) -> int { return Fuon_Honjou_Kuni(sys_joutai.player_house); };
    s.message = [](int i, uint8_t, uint8_t first) {
        return Fuon_Mes_Disp(FUON_MES_SYUPPON, 0, first, fuon_jiken.list[i], fuon_sinkou.whole_group[i], 0,
                             0);
    };
    return Kousin_Jiken_Show(fuon_jiken, s);
}

uint8_t Fuon_Nottori_Step() {
    if (Kousin_Jiken_Junbi()) {
        Nottori_List(fuon_sinkou.nottori);
        fuon_jiken.count = 0;
        // Entries here are indices into fuon_sinkou.nottori, not house ids, so both hooks look the
        // pair up; the walk stops at the first pair whose new_house is still the reset's 255.
        for (int16_t i = 0; i < DAIMYOUK_MAX && fuon_sinkou.nottori[i].new_house != 255; ++i)
            Kousin_Jiken_Tuika(fuon_jiken, i);
    }
    kousin_show s = Show(kGazouNottori, kJingleWarui);
    s.province = [](int i) -> int {
        return Fuon_Honjou_Kuni(fuon_sinkou.nottori[fuon_jiken.list[i]].new_house);
    };
    s.message = [](int i, uint8_t, uint8_t first) {
        const nottori_pair& p = fuon_sinkou.nottori[fuon_jiken.list[i]];
        return Fuon_Mes_Disp(FUON_MES_NOTTORI, 0, first, p.new_house, p.old_house, 0, 0);
    };
    return Kousin_Jiken_Show(fuon_jiken, s);
}

uint8_t Fuon_OieSoudou_Step() {
    if (Kousin_Jiken_Junbi()) {
        OieSoudou_List(fuon_sinkou.soudou);
        fuon_jiken.count = 0;
        for (int16_t i = 0; i < DAIMYOUK_MAX && fuon_sinkou.soudou[i].house != 255; ++i)
            Kousin_Jiken_Tuika(fuon_jiken, i);
    }
    kousin_show s = Show(kGazouOieSoudou, kJingleWarui);
    s.province = [](int i) -> int { return Fuon_Honjou_Kuni(fuon_sinkou.soudou[fuon_jiken.list[i]].house); };
    s.message = [](int i, uint8_t, uint8_t first) {
        const soudou_pair& p = fuon_sinkou.soudou[fuon_jiken.list[i]];
        return Fuon_Mes_Disp(FUON_MES_OIESOUDOU, 0, first, p.house, p.former_head, 0, 0);
    };
    return Kousin_Jiken_Show(fuon_jiken, s);
}

uint8_t Fuon_Katoku_Step() {
    if (Kousin_Jiken_Junbi()) {
        Daimyouk_Katoku_Check(fuon_sinkou.katoku);
        fuon_jiken.count = 0;
        // Unlike the takeovers and coups, fuon_sinkou.katoku holds house ids themselves, so they
        // are listed directly and the hooks use the entry as the house.
        for (int i = 0; i < DAIMYOUK_MAX && fuon_sinkou.katoku[i] != 255; ++i)
            Kousin_Jiken_Tuika(fuon_jiken, fuon_sinkou.katoku[i]);
    }
    kousin_show s = Show(kGazouKatoku, kJingleYoi);
    s.province = [](int i) -> int { return Fuon_Honjou_Kuni(fuon_jiken.list[i]); };
    s.message = [](int i, uint8_t, uint8_t first) {
        return Fuon_Mes_Disp(FUON_MES_KATOKU, 0, first, fuon_jiken.list[i], 0, 0, 0);
    };
    return Kousin_Jiken_Show(fuon_jiken, s);
}
