// The final great battle's set-up: the split of the player's house, the silent years to the split
// date, and the player's choice of a camp.
#include "flow/kessen_junbi.h"

#include <algorithm>
#include <cstring>

#include "cmdscreen_rules/jikoku_list_make.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/final_battle.h"
#include "core/kousin_sinkou.h"
#include "core/kousin_types.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/rule_settei.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/namae_text.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "flow/gazou_set.h"
#include "flow/mes_button.h"
#include "flow_rules/kessen_bunretu.h"
#include "flow_rules/kessen_group.h"
#include "flow_rules/kessen_kigen.h"
#include "update_rules/bushog_tousyu.h"
#include "update_rules/busyo_heisuu.h"
#include "update_rules/busyo_seityou.h"
#include "update_rules/busyo_sibou.h"
#include "update_rules/busyo_taijou.h"
#include "update_rules/daimyouk_kousin.h"
#include "update_rules/jiken_hantei.h"
#include "update_rules/kaimei.h"
#include "update_rules/katoku_check.h"
#include "update_rules/kousin_turn.h"
#include "update_rules/seiji_hantei.h"
#include "update_rules/siro_seityou.h"
#include "update_rules/tenkou.h"

namespace {

// Stored in sys_joutai.meirei_bangou. Each frame, Kessen_Junbi_Run runs the step's work and moves
// the value forward.
enum kessen_step : int8_t {
    KESSEN_STEP_SETTEI = 0,
    KESSEN_STEP_JIKAN = 1,
    KESSEN_STEP_MATI = 2,
    KESSEN_STEP_SENTAKU = 3,
};
// Frames of step 2 before the prologue slides start.
constexpr uint8_t kMatiFrames = 5;
// return_scene carries the progress of the silent years. It is set to this value once the split
// date is reached.
constexpr int8_t kPercentDone = 100;
constexpr int kOldHeadYears = 2;

// The old head of the player's house, still head and bearing his name, dies two years before the
// split date at the split turn.
int16_t Kyuu_Tousyu_Sibou() {
    // This fires on exactly one turn. With a split at turn 3 of year Y, it fires only at turn 3 of
    // year Y-2. Even then the house must still be valid, still headed by head_x, and his current
    // name must match the stored one.
    const kessen_settei_rec& k = kessen_settei;
    if (sys.year + kOldHeadYears != k.split_year || sys.turn != k.split_turn)
        return BUSHO_NONE;
    if (!Daimyouk_Id_Valid(k.house_x) || daimyouk_table[k.house_x].head != k.head_x ||
        !Busho_Id_Valid(k.head_x))
        return BUSHO_NONE;
    // The buffer is zeroed before the name is fetched, so any bytes the name does not fill count
    // as zeros in the full-length compare.
    char name[NAMAE_TEXT_LEN] = {};
    Namae_Text_Get(NAMAE_BUSHO, k.head_x, name);
    return std::memcmp(name, k.name_x, sizeof name) == 0 ? k.head_x : BUSHO_NONE;
}

void Busyo_Jinsei() {
    // The silent years always have successors: with the rule of none, a dead general is reborn
    // from the scenario's record. The rule itself is left as the player set it.
    const uint8_t mode =
        rule_settei.successor == KEISYOU_NASI ? uint8_t{KEISYOU_SAISEI} : rule_settei.successor;
    const int16_t old_head = Kyuu_Tousyu_Sibou();
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        // The old head leaves through the same exit as a general who dies of illness or age. For
        // him, the two death checks are not called.
        if (g == old_head || Busyo_Byousi_Hantei(g) || Busyo_Kyuusi_Hantei(g))
            Busyo_Taijou_Exec2(g, mode);
    }
    // Arrivals, ageing and troop updates run only after every departure of the turn.
    Busyo_Toujou_Check();
    Busyo_Seityou_Rouka();
    Busyo_Heisuu_Kousin();
}

// Busyo_Kaimei_Seiri runs before any general or castle rename check. The former names and rename
// kinds these calls return are dropped.
void Kaimei() {
    Busyo_Kaimei_Seiri();
    char old[KAIMEI_NAME_LEN];
    for (int16_t g = 0; g < BUSHO_MAX; ++g)
        Busyo_Kaimei_Hantei(g, old);
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        uint8_t kind = 0;
        Siro_Kaimei_Hantei(c, old, &kind);
    }
}

// Picks the groups, splits off the rival and sets the dates, then clears the battle work and
// enters final-battle mode. The step moves on to the silent years only when step_done is 1;
// otherwise this whole set-up runs again next frame.
void Kessen_Settei() {
    kessen_settei_rec& k = kessen_settei;
    const int8_t player = sys_joutai.player_house;
    k.frame_count = 0;
    Kessen_Group_Sentei(player);
    const int8_t rival = Kessen_Daimyouk_Bunretu(player);
    Kessen_Kigen_Set(player, rival);
    // The East camp is the rival; the ending names the camp the player ends in by it.
    tougun_daimyou = static_cast<uint8_t>(rival);
    Kessen_Work_Clear();
    sys_joutai.final_battle_mode = 1;
    // Greys Yes and hides the figures on the choice screen until a camp answer comes in.
    kessen_jin_sentaku = -1;
    k.shown_house = -1;
    if (k.step_done == 1)
        sys_joutai.meirei_bangou = KESSEN_STEP_JIKAN;
}

// When a camp is confirmed, resets the step to 0 and switches to the update state with the
// whole-country map. It then rebuilds the own-province list and the figures of the main castle's
// province. By this point player_house already holds the chosen camp's house, so these are that
// house's figures.
bool Sentaku_Kettei() {
    if (!Kessen_Daimyouk_Select())
        return false;
    sys_joutai.meirei_bangou = KESSEN_STEP_SETTEI;
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    Gazou_ZenkokuMap_Load();
    sys_joutai.sub_state = 0;
    Jikoku_List_Make();
    const int8_t player = sys_joutai.player_house;
    const int16_t main = Daimyouk_Id_Valid(player) ? daimyouk_table[player].main_castle : SIRO_NONE;
    if (Siro_Id_Valid(main))
        Kuni_Jouhou_PlayerCalc(siro_table[main].province);
    return true;
}

}  // namespace

// Runs the calendar, weather, events, era, renames, castle growth, generals' lives, group heads,
// house succession and marriages, in that order.
int Kessen_Jikan_Run() {
    Koyomi_Susumu();
    Kessen_TurnCount_Kousin();
    Tenkou_Ooame_Hantei();
    Tenkou_Taifuu_Hantei();
    Tenkou_Kanbatu_Hantei();
    Tenkou_Kouten_Hantei();
    Tenkou_Kyousaku_Hantei();
    Tenkou_Housaku_Hantei();
    Tenkou_Kikin_Hantei();
    Tenkou_Ekibyou_Hantei();
    Tenkou_Ooyuki_Hantei();
    Jiken_Jisin_Hantei();
    Jiken_KouzanHakken_Hantei();
    Jiken_Haikou_Hantei();
    Jiken_NanbanBoueki_Hantei();
    Jiken_Isya_Houmon();
    Jiken_Kensei_Houmon();
    Jiken_Takagari_Hantei();
    Jiken_Heihousyo_Kougi();
    Jiken_SinTisiki_Hantei();
    Koyomi_Gengou_Kousin();
    Kaimei();
    Kousin_Siro_Seityou_Main();
    Busyo_Jinsei();
    char former[NAME_BUF_LEN];
    // Only group slots in use, those with free == 0, choose a head. The former name is dropped.
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        if (bushog_table[g].free == 0)
            BushoG_Tousyu_Kettei(g, former);
    }
    // The list of houses whose head changed is not used here.
    uint8_t changed[DAIMYOUK_LIST_MAX];
    Daimyouk_Katoku_Check(changed);
    Daimyouk_KonninKazu_Hendou();
    // No message of these years is shown later.
    std::fill(std::begin(kousin_sinkou.tousyu_keisyou_list), std::end(kousin_sinkou.tousyu_keisyou_list),
              int16_t{-1});
    return 1;
}

// Works in two phases. A camp answer records the camp and its figures and returns false. A later
// Yes sets the player's and the opposing house and returns true.
bool Kessen_Daimyouk_Select() {
    kessen_settei_rec& k = kessen_settei;
    const uint8_t answer = mes_joutai.answer;
    // West needs only house_x to be valid, so house_y may be invalid as the opponent. East needs
    // both houses. On any other case, Yes is ignored.
    if (answer == MES_KOTAE_HAI) {
        const int8_t x = static_cast<int8_t>(k.house_x);
        const int8_t y = static_cast<int8_t>(k.house_y);
        // With no rival in play the West camp still leads on (against no house); East shows nothing.
        if (kessen_jin_sentaku == MES_KOTAE_SEIGUN && Daimyouk_Id_Valid(x)) {
            sys_joutai.player_house = x;
            sys_joutai.opposing_house = y;
            return true;
        }
        if (kessen_jin_sentaku == MES_KOTAE_TOUGUN && Daimyouk_Id_Valid(y) && Daimyouk_Id_Valid(x)) {
            sys_joutai.player_house = y;
            sys_joutai.opposing_house = x;
            return true;
        }
        return false;
    }
    if (answer != MES_KOTAE_TOUGUN && answer != MES_KOTAE_SEIGUN)
        return false;
    // Step 2 locked the buttons. Unlocking here lets Mes_YesNo_Hit accept Yes only after a first
    // camp answer.
    mes_joutai.button_lock = 0;
    // Answering the same camp again changes nothing.
    if (kessen_jin_sentaku == static_cast<int8_t>(answer))
        return false;
    kessen_jin_sentaku = static_cast<int8_t>(answer);
    const uint8_t shown = answer == MES_KOTAE_SEIGUN ? k.house_x : k.house_y;
    if (!Daimyouk_Id_Valid(shown)) {
        k.shown_house = -1;
        return false;
    }
    const int8_t h = static_cast<int8_t>(shown);
    k.shown_house = h;
    k.castles = Siro_Kazu_Calc(SYUUKEI_DAIMYOUK, h);
    k.kokudaka = Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, h);
    // A negative general count from Daimyouk_BusyoKazu_Get is stored as 0.
    k.generals = static_cast<uint16_t>(std::max<int16_t>(Daimyouk_BusyoKazu_Get(h), 0));
    k.soldiers = Daimyouk_HeiGoukei_Get(h);
    // Lists the house's provinces for the map and keeps their count as the highlight count.
    map_gamen.highlight_count = static_cast<int8_t>(Map_KuniList_Make(0, h, 1));
    // A camp answer only chooses a camp; confirmation always needs a later Yes.
    return false;
}

int Kessen_Junbi_Run() {
    kessen_settei_rec& k = kessen_settei;
    switch (sys_joutai.meirei_bangou) {
        case KESSEN_STEP_SETTEI:
            Kessen_Settei();
            return 0;
        case KESSEN_STEP_JIKAN:
            Kessen_Jikan_Run();
            // The progress reported while the silent years run. It is replaced by 100 on the turn
            // the split date is reached.
            sys_joutai.return_scene = static_cast<int8_t>(Kessen_Sinkou_Get());
            if (Kessen_Bunretu_Toutatu()) {
                sys_joutai.return_scene = kPercentDone;
                sys_joutai.meirei_bangou = KESSEN_STEP_MATI;
            }
            return 0;
        case KESSEN_STEP_MATI:
            // frame_count is zeroed in Kessen_Settei. The first four frames return here, and the
            // fifth goes on to the slides.
            if (++k.frame_count < kMatiFrames)
                return 0;
            // Clears the map highlight and resets the message window, then locks its buttons until
            // a camp is answered. After that it starts the prologue slides and moves to the choice
            // step.
            map_gamen.highlight_count = 0;
            Mes_Window_Reset();
            mes_joutai.button_lock = 1;
            sys_joutai.sub_state = SUB_KESSEN_SLIDE;
            sys_joutai.meirei_bangou = KESSEN_STEP_SENTAKU;
            return 0;
        case KESSEN_STEP_SENTAKU:
            // 1 only on the frame where a camp is confirmed.
            return Sentaku_Kettei() ? 1 : 0;
        default:
            return 0;
    }
}
