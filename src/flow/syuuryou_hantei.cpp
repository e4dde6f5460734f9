// The end of the turn: its frame and the end-of-game checks.
#include <algorithm>
#include <array>
#include <cstdint>

#include "ai_plan/sikou_senryaku.h"
#include "cmdscreen/siji_kit.h"
#include "commands/siro_senryoku.h"
#include "core/ayumi_joutai.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/fixed_ids.h"
#include "core/gamen_kirikae.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/query_list_types.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/syuuryou_joutai.h"
#include "data/busho_rules.h"
#include "data/data_syuufuku.h"
#include "data/query_bushog_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuufuku_sibou.h"
#include "data/syuukei.h"
#include "flow/end_check.h"
#include "flow/syuuryou_ending.h"
#include "flow/turn_loop.h"
#include "sound/sound_player.h"
#include "update_rules/daimyouk_kousin.h"
#include "update_rules/kousin_turn.h"

namespace {

// The top of the ranks, and the castle levels the routes need at the first and the later stages.
constexpr uint8_t kRankTop = RANK_TENKABITO;
constexpr uint8_t kLevelFirst = 30;
constexpr uint8_t kLevelLater = 50;
// The three top offices: the shogun (0) and the kampaku (2) among them.
constexpr int8_t kTitleSyougun = 0;
constexpr int8_t kTitleKanpaku = 2;
constexpr int8_t kTitleTopLast = 2;
// The houses in play with the player's vassal groups that make the realm split.
constexpr int kGroupKazuKessen = 31;
// The camps' check: from this many years before the time limit, a camp above this strength and
// three times the other.
constexpr int kChikaraYears = 15;
constexpr uint64_t kChikaraMin = 15'000'000;
// The regions whose castles weigh the shogun route's share.
constexpr uint8_t kShareRegionLast = 4;

bool Player_Valid() {
    return Daimyouk_Id_Valid(sys_joutai.player_house);
}

uint64_t Strength(int8_t house) {
    return syuuryou_calls.siro_senryoku(house);
}

bool In_Play(int house) {
    const daimyouk& d = daimyouk_table[house];
    return d.extinct == 0 && d.fall_count == 0 && Daimyouk_Siro_Exists(static_cast<int8_t>(house)) == 1;
}

int8_t Kind(int8_t from, int to) {
    return daimyouk_table[from].kankei[to].kind;
}

// The houses in play (other than the house) whose relation kind from the house is one of the
// kinds, summed by strength; and whether there is one.
struct teki_sum {
    uint64_t strength = 0;
    bool any = false;
};
template <size_t N>
teki_sum Teki_Sum(int8_t house, const int8_t (&kinds)[N]) {
    teki_sum t;
    for (int o = 0; o < DAIMYOUK_MAX; ++o) {
        if (o == house || !In_Play(o))
            continue;
        if (std::find(std::begin(kinds), std::end(kinds), Kind(house, o)) == std::end(kinds))
            continue;
        t.strength += Strength(static_cast<int8_t>(o));
        t.any = true;
    }
    return t;
}

constexpr int8_t kKindsHostile[] = {KANKEI_KOUSEN, KANKEI_SYUKUTEKI};
constexpr int8_t kKindsUnbound[] = {KANKEI_NASI, KANKEI_KOUSEN, KANKEI_SYUKUTEKI};

// The common part of the three routes: the top rank, a castle of the stage's level and the rule
// of the capital province.
bool Route_Base(int8_t house, uint8_t stage) {
    if (!Daimyouk_Id_Valid(house) || daimyouk_table[house].rank != kRankTop)
        return false;
    const uint8_t level = stage == 0 ? kLevelFirst : kLevelLater;
    const bool castle = std::any_of(std::begin(siro_table), std::end(siro_table),
                                    [&](const siro& s) { return s.house == house && s.level >= level; });
    return castle && kuni_table[KUNI_SYUTO].dominant_house == house;
}

// The player's route beyond the base: at the first stage twice the hostile houses' strength is
// below his, later no house in play is hostile or unbound toward him.
bool Player_Teki_Check(uint8_t stage) {
    const int8_t p = sys_joutai.player_house;
    if (stage == 0)
        return 2 * Teki_Sum(p, kKindsHostile).strength < Strength(p);
    return !Teki_Sum(p, kKindsUnbound).any;
}

void Title_Set(int8_t house, int8_t title) {
    daimyouk& d = daimyouk_table[house];
    d.court_title = title;
    if (Busho_Id_Valid(d.head))
        busho_table[d.head].court_title = title;
}

// Every house but the one given loses a title among the three top offices.
void Titles_Strip(int8_t keep) {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (h == keep)
            continue;
        const int8_t t = daimyouk_table[h].court_title;
        if (t >= 0 && t <= kTitleTopLast)
            Title_Set(static_cast<int8_t>(h), -1);
    }
}

// The house's title and its head's are made to agree: an empty one takes the other's.
int8_t Titles_Agree(int8_t house) {
    daimyouk& d = daimyouk_table[house];
    if (!Busho_Id_Valid(d.head))
        return d.court_title;
    int8_t& head = busho_table[d.head].court_title;
    if (d.court_title == -1)
        d.court_title = head;
    if (head == -1)
        head = d.court_title;
    return d.court_title;
}

void Step_Set(int8_t step) {
    sys_joutai.meirei_bangou = step;
    // Every ending starts its dialogue at its first page, with no press held.
    siji_sagyou.gyou_sentaku[0] = 0;
    siji_sentaku.button_held = 0;
}

void Ending_Slides(int8_t step) {
    Step_Set(step);
    Gamen_Kirikae_Request(KIRIKAE_TITLEPAGE);
    ayumi_joutai.ending_slides = 1;
}

bool Jikan_Limit() {
    return sys.year == sys.limit_year && sys.turn == sys.limit_turn;
}

// The conquest of every castle; the realm may then split.
bool Zenkoku_Hantei(bool kessen_check) {
    if (Syuuryou_Zenkoku_Check() != 1)
        return false;
    Step_Set(SYUURYOU_STEP_ZENKOKU);
    if (kessen_check)
        Syuuryou_GroupKazu_Check();
    return true;
}

// The route of the player's house reached its top: the first or the second time.
void Route_Top(int8_t first_step, int8_t keep) {
    Titles_Strip(keep);
    if (rule_settei.player_stage == 0) {
        Step_Set(first_step);
        rule_settei.player_stage = 1;
    } else {
        Step_Set(static_cast<int8_t>(first_step + 1));
        rule_settei.player_stage = 2;
        Syuuryou_GroupKazu_Check();
    }
}

void Player_Routes() {
    const int8_t p = sys_joutai.player_house;
    const uint8_t stage = rule_settei.player_stage;
    switch (sys.court_noble) {
        case 1:
            if (Syuuryou_Ending1_Check(stage) == 1)
                Route_Top(SYUURYOU_STEP_KANPAKU1, p);
            else
                Zenkoku_Hantei(true);
            return;
        case 0:
            if (Titles_Agree(p) == -1 || Syuuryou_Ending2_Check(stage) != 1)
                Zenkoku_Hantei(true);
            else
                Route_Top(SYUURYOU_STEP_SYOUGUN1, p);
            return;
        default:
            Zenkoku_Hantei(true);
            return;
    }
}

// Another house reaches the shogun route's top, the first house in id order that does.
void Tasya_Route() {
    const int8_t p = sys_joutai.player_house;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (h == p || Syuuryou_Ending3_Check(rule_settei.other_stage, static_cast<int8_t>(h)) != 1)
            continue;
        rule_settei.other_house = static_cast<int8_t>(h);
        if (rule_settei.other_stage == 0) {
            Titles_Strip(static_cast<int8_t>(h));
            Title_Set(static_cast<int8_t>(h), kTitleSyougun);
            Step_Set(SYUURYOU_STEP_TASYA1);
            rule_settei.other_stage = 1;
        } else {
            rule_settei.other_stage = 2;
            Step_Set(SYUURYOU_STEP_TASYA2);
        }
        return;
    }
}

}  // namespace

constexpr syuuryou_call_list syuuryou_calls_start = {
    .siro_senryoku = Daimyouk_Siro_Senryoku,
    .jinei_senryoku_keisan = Sikou_Jinei_Senryoku_Keisan,
};
syuuryou_call_list syuuryou_calls = syuuryou_calls_start;

void Syuuryou_Hantei_Run() {
    // The Yes and No buttons are covered while no question is up.
    if (kakunin_flag == 0)
        Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
    switch (sys_joutai.meirei_bangou) {
        case SYUURYOU_STEP_HANTEI:
            Busyo_Atai_Init();
            Siro_Kachi_Keisan();
            Busyo_Random_Henka();
            Busyo_Atai_Hangen();
            Syuuryou_Jouken_Hantei();
            DataSyuufuku_SibouBusyo_Clear();
            sys_joutai.partner_house = -1;
            DataSyuufuku_Jikkou();
            DataSyuufuku_Jikkou();
            break;
        case SYUURYOU_STEP_TUGI:
            Kousin_Phase_Start();
            break;
        default:
            Syuuryou_Ending_Disp();
            break;
    }
}

void Syuuryou_Jouken_Hantei() {
    sys_joutai.meirei_bangou = SYUURYOU_STEP_HANTEI;
    ongaku_settei.changing = 1;
    Ongaku_Bgm_Stop();
    ongaku_settei.changing = 0;
    kakunin_flag = 0;
    if (!Player_Valid()) {
        Ending_Slides(SYUURYOU_STEP_METUBOU);
        return;
    }
    const int8_t p = sys_joutai.player_house;
    if (sys_joutai.final_battle_mode != 1) {
        Player_Routes();
        if (Daimyouk_Siro_Exists(p) == 0 || Daimyouk_Busyo_Exists(p) == 0)
            Ending_Slides(SYUURYOU_STEP_METUBOU);
        if (sys_joutai.meirei_bangou == SYUURYOU_STEP_HANTEI)
            Tasya_Route();
        if (Jikan_Limit())
            Ending_Slides(SYUURYOU_STEP_JIKAN);
        if (daimyouk_table[p].extinct == 1)
            Ending_Slides(SYUURYOU_STEP_METUBOU);
    } else {
        if (Jikan_Limit())
            Ending_Slides(SYUURYOU_STEP_KESSEN_JIKAN);
        const int camps = Syuuryou_Chikara_Check();
        if (camps == 1)
            Ending_Slides(SYUURYOU_STEP_JINEI_JIKE);
        else if (camps == 2)
            Ending_Slides(SYUURYOU_STEP_JINEI_AITE);
        else
            Zenkoku_Hantei(false);
    }
    if (sys_joutai.meirei_bangou == SYUURYOU_STEP_HANTEI)
        sys_joutai.meirei_bangou = SYUURYOU_STEP_TUGI;
}

int Syuuryou_Ending1_Check(uint8_t stage) {
    const int8_t p = sys_joutai.player_house;
    if (!Route_Base(p, stage) || !Player_Teki_Check(stage))
        return 0;
    Title_Set(p, kTitleKanpaku);
    return 1;
}

int Syuuryou_Ending2_Check(uint8_t stage) {
    const int8_t p = sys_joutai.player_house;
    if (!Route_Base(p, stage) || Syuuryou_Ending2_Sub(0) != 1 || !Player_Teki_Check(stage))
        return 0;
    return 1;
}

int Syuuryou_Ending2_Sub(int /*unused*/) {
    const int8_t p = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(p))
        return 0;
    int64_t total = 0;
    int64_t share = 0;
    std::array<int64_t, DAIMYOUK_MAX> others{};
    for (int k = 0; k < KUNI_MAX; ++k) {
        if (kuni_table[k].region2 > kShareRegionLast)
            continue;
        int16_t first = 0;
        int16_t end = 0;
        Kuni_SiroRange_Get(static_cast<int8_t>(k), &first, &end);
        for (int16_t c = first; c < end; ++c) {
            const siro& s = siro_table[c];
            const int64_t value = Siro_Kati_Get(c);
            total += value;
            const int8_t lord_house = Busho_Id_Valid(s.lord) ? busho_table[s.lord].house : DAIMYOUK_NONE;
            bool players = s.house == p;
            if (!players && Daimyouk_Id_Valid(lord_house)) {
                const int8_t kind = Kind(lord_house, p);
                players = kind == KANKEI_JUUZOKU || kind == KANKEI_SINJUU || kind == KANKEI_SYUSUJI ||
                          (daimyouk_table[lord_house].id == static_cast<uint8_t>(p) &&
                           s.holder_code == STANDING_TOZAMA);
            }
            if (players)
                share += value;
            else if (Daimyouk_Id_Valid(s.house))
                others[s.house] += value;
        }
    }
    const int64_t largest = *std::max_element(others.begin(), others.end());
    if (3 * share <= total || share <= 2 * largest)
        return 0;
    Title_Set(p, kTitleSyougun);
    return 1;
}

int Syuuryou_Ending3_Check(uint8_t stage, int8_t house) {
    if (!Route_Base(house, stage))
        return 0;
    if (stage == 0)
        return 2 * Teki_Sum(house, kKindsHostile).strength < Strength(house) ? 1 : 0;
    return 5 * Teki_Sum(house, kKindsUnbound).strength < Strength(house) ? 1 : 0;
}

int Syuuryou_Zenkoku_Check() {
    const int8_t p = sys_joutai.player_house;
    const bool other = std::any_of(std::begin(siro_table), std::end(siro_table),
                                   [p](const siro& s) { return s.house != DAIMYOUK_NONE && s.house != p; });
    return other ? 0 : 1;
}

int Syuuryou_GroupKazu_Check() {
    const int8_t p = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(p))
        return 0;
    const daimyouk& d = daimyouk_table[p];
    if (d.head == BUSHO_NONE ||
        std::find(std::begin(d.heirs), std::end(d.heirs), d.head) == std::end(d.heirs))
        return 0;
    Daimyouk_SiroNasi_List(kousin_sinkou.siro_nasi_list);
    std::array<uint8_t, DAIMYOUK_LIST_MAX> houses{};
    std::array<int16_t, BUSHOG_LIST_MAX> groups{};
    int count = Daimyouk_KatudouList_Make(houses);
    count += Daimyouk_BushogJoutaiList_Make(p, BUSHOG_LORD, groups);
    count += Daimyouk_BushogJoutaiList_Make(p, BUSHOG_TOZAMA, groups);
    if (count < kGroupKazuKessen)
        return 0;
    sys_joutai.final_battle_mode = 1;
    return 1;
}

int Syuuryou_Chikara_Check() {
    const int from_year = sys.limit_year - kChikaraYears;
    if (sys.year < from_year || (sys.year == from_year && sys.turn < sys.limit_turn))
        return 0;
    const int8_t p = sys_joutai.player_house;
    const int8_t o = sys_joutai.opposing_house;
    if (!Daimyouk_Id_Valid(p) || !Daimyouk_Id_Valid(o))
        return 0;
    syuuryou_calls.jinei_senryoku_keisan(p);
    syuuryou_calls.jinei_senryoku_keisan(o);
    const uint64_t mine = daimyouk_table[p].keikaku.camp_power;
    const uint64_t theirs = daimyouk_table[o].keikaku.camp_power;
    if (mine > kChikaraMin && mine > 3 * theirs)
        return 1;
    if (theirs > kChikaraMin && theirs > 3 * mine)
        return 2;
    return 0;
}

int Syuuryou_PlayerMetsubou_Check() {
    const int8_t p = sys_joutai.player_house;
    const bool lost = !Daimyouk_Id_Valid(p) || Daimyouk_Metubou_Hantei(p) == 1 ||
                      Daimyouk_Siro_Exists(p) == 0 || daimyouk_table[p].extinct == 1;
    if (!lost)
        return 0;
    Gamen_Kirikae_Request(KIRIKAE_TITLEPAGE);
    sys_joutai.scene = SCENE_ENDING;
    ayumi_joutai.ending_slides = 1;
    return 1;
}
