// The acting order and the house-turn loop.
#include "flow/turn_loop.h"

#include <algorithm>
#include <cstring>

#include "ai_phase/sikou_phase.h"
#include "ai_plan/bushog_syutujin.h"
#include "ai_plan/senryaku_syuuryou.h"
#include "ai_plan/sikou_senryaku.h"
#include "battle/kassen_syutujin.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_sikou.h"
#include "cmdscreen/siji_waku.h"
#include "cmdscreen_rules/jikoku_list_make.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "commands/meirei_flag.h"
#include "commands/saikou_kouho.h"
#include "commands/sikou_engun.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/kassen_syutujin_joutai.h"
#include "core/kougeki_siro.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/senryaku_kouho.h"
#include "core/senryaku_syutujin.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/teban_junban.h"
#include "data/busho_rules.h"
#include "data/data_syuufuku.h"
#include "data/sikou_rinsetu.h"
#include "data/syoyuu_seiri.h"
#include "data/syuufuku_bushog.h"
#include "data/syuufuku_siro.h"
#include "flow/end_check.h"
#include "flow/gazou_set.h"
#include "flow/kassen_machi.h"
#include "gfx/bitmap_load.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "platform/random.h"
#include "screens_military/gun_slot_kanri.h"
#include "sound/ongaku.h"
#include "ui/mes_window.h"

namespace {

constexpr int8_t kNone = -1;  // no house, general or slot (255 in the byte)
constexpr int kNotFound = 255;

// The armaments menu groups whose availability is worked out when the player's armaments turn
// begins.
constexpr int kGunbiMenuGroups[] = {0, 1, 2, 11, 12, 13, 14};

constexpr int kKousinWaitMs = 2000;
constexpr uint8_t kWaitIdle = 255;
constexpr uint8_t kWaitStart = 1;

bool Is_Player(int8_t house) {
    return house == sys_joutai.player_house;
}

// A house takes part in the phases while it is neither ruined nor extinct.
bool Teban_Sanka_Check(int house) {
    if (!Daimyouk_Id_Valid(house)) {
        return false;
    }
    const daimyouk& d = daimyouk_table[house];
    return d.fall_count == 0 && d.extinct == 0;
}

int Draw(int modulus) {
    return teban_calls.random_draw() % modulus;
}

// Puts the house into slot r when it is free, else into the first free slot after r, else into
// the first free slot before it. A draw past the last slot looks downwards only. The slot taken,
// or -1 when every slot is used.
int Junban_Place(int8_t house, int r) {
    const auto free_at = [](int i) { return teban_junban[i].house == kNone; };
    int slot = -1;
    if (r < kTebanJunbanCount && free_at(r)) {
        slot = r;
    }
    for (int i = r + 1; slot < 0 && i < kTebanJunbanCount; ++i) {
        if (free_at(i)) {
            slot = i;
        }
    }
    for (int i = std::min(r - 1, kTebanJunbanCount - 1); slot < 0 && i >= 0; --i) {
        if (free_at(i)) {
            slot = i;
        }
    }
    if (slot >= 0) {
        teban_junban[slot].house = house;
    }
    return slot;
}

// The placed houses move to the front in slot order, each not yet done; the pairs behind them
// end the list (their done bytes stay as they are). The number of houses listed.
int Junban_Pack() {
    int n = 0;
    for (int i = 0; i < kTebanJunbanCount; ++i) {
        const int8_t house = teban_junban[i].house;
        if (house != kNone) {
            teban_junban[n++] = teban_pair{house, 0};
        }
    }
    for (int i = n; i < kTebanJunbanCount; ++i) {
        teban_junban[i].house = kNone;
    }
    return n;
}

// Every taking-part house at a draw modulo one more than their number; the strategy phase keeps
// a copy of where each went.
void Junban_Draw(bool copy) {
    int n = 1;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        n += Teban_Sanka_Check(h) ? 1 : 0;
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Teban_Sanka_Check(h)) {
            continue;
        }
        const int slot = Junban_Place(static_cast<int8_t>(h), Draw(n));
        if (copy && slot >= 0) {
            teban_junban_senryaku[slot].house = static_cast<int8_t>(h);
        }
    }
}

// The houses with a battle pending; returns whether the player's house was placed.
bool Junban_Kassen_Draw() {
    bool pending[DAIMYOUK_MAX] = {};
    int n = 1;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        pending[h] = Teban_Sanka_Check(h) && Teban_KassenMachi_Check(static_cast<int8_t>(h)) == 1;
        n += pending[h] ? 1 : 0;
    }
    bool player_placed = false;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (pending[h] && Junban_Place(static_cast<int8_t>(h), Draw(n)) >= 0) {
            player_placed = player_placed || Is_Player(static_cast<int8_t>(h));
        }
    }
    return player_placed;
}

// The strategy phase's order again, without the houses that dropped out since.
void Junban_Senryaku_Copy() {
    int n = 0;
    for (const teban_pair& p : teban_junban_senryaku) {
        if (Teban_Sanka_Check(p.house)) {
            teban_junban[n++] = teban_pair{p.house, 0};
        }
    }
    teban_junban[kTebanLastPair] = teban_pair{kNone, 1};
}

// Not reached: no caller passes another kind. The player's house and the six largest houses
// are drawn into the first six slots.
void Junban_Other_Draw() {
    int n = 1;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        n += Teban_Sanka_Check(h) ? 1 : 0;
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!Teban_Sanka_Check(h)) {
            continue;
        }
        const auto house = static_cast<int8_t>(h);
        const bool first = Is_Player(house) || Daimyouk_Kokudaka_Juni(house) <= 5;
        Junban_Place(house, Draw(first ? 6 : n));
    }
}

void Kougeki_Siro_Sikou_Clear() {
    KougekiSiro_Clear(kougeki_siro_sikou);
}

void Gunbi_Menu_Check() {
    for (int group : kGunbiMenuGroups) {
        Siji_CommandKanou_Check(GAME_STATE_GUNBI, group, 0);
    }
}

// The player's house begins a command turn outside diplomacy: its armies compacted, the castles'
// levels held to their maximum and its candidate lists built for the phase; in the armaments phase
// its territory lists too, which the lists of the last house planned held until then.
void Jike_Kouho_Junbi(int8_t house) {
    senryaku_kouho.built = 0;
    Daimyouk_Gun_Seiri(house);
    Siro_Atai_Clamp();
    Siji_Kouho_Make(house);
    if (sys_joutai.game_state == GAME_STATE_GUNBI)
        Daimyouk_Ryouchi_List_Update(house);
}

// Step 5 of the turn's end: the next house's turn begins.
void Teban_Next_House() {
    const int8_t acting = sys_joutai.acting_house;
    const int8_t state = sys_joutai.game_state;
    Map_Ryougoku_Set(acting);
    if (!Is_Player(acting)) {
        sys_joutai.computer_turn = 1;
        siji_sagyou.value_word2 = -1;
        Gamen_Sentaku_Init();
        sys_joutai.slot_cursor = 0;
        if (state == GAME_STATE_GAIKOU) {
            Gaikou_Flag_Clear();
            gamen_work.yes_pressed = 0;
            gamen_work.no_pressed = 0;
            sys_joutai.meirei_bangou = 0;
            Gamen_Sentaku_Init();
        }
        return;
    }
    sys_joutai.computer_turn = 0;
    sys_joutai.player_army_slot = kNone;
    if (state == GAME_STATE_GAIKOU) {
        Gaikou_Flag_Clear();
        siji_sagyou.value_word2 = -1;
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        Gamen_Sentaku_Init();
    } else {
        Jike_Kouho_Junbi(acting);
    }
    if (state == GAME_STATE_GUNBI) {
        Gunbi_Menu_Check();
    }
    if (state >= GAME_STATE_NAISEI && state <= GAME_STATE_PHASE_LAST) {
        EffectSound_Teban_Play();
    }
    Gamen_Sentaku_Init();
}

// The end of the turn after the last battle: the end-of-turn checks come next.
void Syuuryou_Enter() {
    sys_joutai.game_state = GAME_STATE_SYUURYOU;
    sys_joutai.sub_state = SUB_SYUURYOU;
    sys_joutai.meirei_bangou = 0;
    sys_joutai.sortie_entry = -1;
    sys_joutai.acting_house = kNone;
    sys_joutai.partner_house = kNone;
    kakunin_flag = 0;
}

void Naisei_End() {
    Daimyouk_Mokuhyou_Seiri();
    sys_joutai.game_state = GAME_STATE_GAIKOU;
    Gaikou_Flag_Clear();
    Daimyouk_Junban_Make(GAME_STATE_GAIKOU);
    siji_sagyou.value_word2 = -1;
    sys_joutai.partner_house = kNone;
    sys_joutai.computer_turn = 1;
    sys_joutai.turn_hold = 0;
    siji_sagyou.siji_step = -1;
    siji_sentaku.dialog_open = 0;
    sys_joutai.news_pause = 0;
    gamen_work.dialog_phase = 0;
    Gaikou_Flag_Clear();
    sys_joutai.turn_hold = 0;
    Gazou_KitPlayer_Load();
}

void Gaikou_End() {
    Daimyouk_Mokuhyou_Seiri();
    Sikou_Yosan_Hikiate();
    sys_joutai.game_state = GAME_STATE_GUNBI;
    Kuni_SaikouKouho_Set();
    Daimyouk_Junban_Make(GAME_STATE_GUNBI);
    Busyo_Koudou_Clear();
    sys_joutai.turn_hold = 0;
    Gazou_KitPlayer_Load();
    // The player's house first in the new order begins its turn here, with no change of house to
    // build its lists: the ones it holds are the politics phase's, without the plot targets.
    if (Is_Player(teban_junban[0].house)) {
        Jike_Kouho_Junbi(teban_junban[0].house);
        Gunbi_Menu_Check();
    }
}

void Gunbi_End() {
    Daimyouk_Mokuhyou_Seiri();
    Siro_Kachi_Keisan();
    Siro_EngunFlag_Clear();
    Busyo_KoudouKiroku_Clear();
    Engun_Kiroku_Clear(sys_joutai.player_house);
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    DataSyuufuku_BushogSiro_Seiri();
    DataSyuufuku_BushogKankei_Seiri();
    Gun_Slot_Clear();
    Daimyouk_Junban_Make(GAME_STATE_SENRYAKU);
    Busyo_TurnJoutai_Clear();
    sys_joutai.strategy_resume = SENRYAKU_SAIKAI_NASI;
    sys_joutai.turn_hold = 0;
    std::memset(siji_sagyou.province_columns, 0xFF, sizeof siji_sagyou.province_columns);
    Siro_Atai_Clamp();
    Busyo_Teppou_Clamp();
    Gazou_KitPlayer_Load();
    KougekiSiro_Clear(kougeki_siro_jike);
    // The player's house first in the strategy order begins its turn here, with no change of house
    // to build its lists: the ones it holds are the armaments phase's, which keep generals in
    // closed provinces and leave out the outside vassals' men.
    if (Is_Player(teban_junban[0].house))
        Jike_Kouho_Junbi(teban_junban[0].house);
}

void Senryaku_End() {
    const bool first = sys_joutai.second_strategy == 0;
    if (first) {
        Senryaku_Syuuryou_Siro_Busho();
        Daimyouk_Mokuhyou_Seiri();
        Senryaku_Syuuryou_BushoG();
        Busyo_HeisiMoto_Seiri();
    }
    sys_joutai.battle_source = BATTLE_SOURCE_SYUTUJIN;
    sys_joutai.sortie_entry = -1;
    sys_joutai.acting_house = kNone;
    sys_joutai.partner_house = kNone;
    sys_joutai.player_army_slot = kNone;
    sys_joutai.game_state = GAME_STATE_SENRYAKU_GO;
    if (first) {
        Daimyouk_Junban_Make(GAME_STATE_SENRYAKU_GO);
        for (senryaku_syutujin_rec& r : senryaku_syutujin) {
            r.castle = -1;
            std::fill(std::begin(r.generals), std::end(r.generals), int16_t{-1});
        }
        return;
    }
    // The battles of the second strategy phase follow its own order again.
    for (teban_pair& p : teban_junban) {
        if (p.house == kNone) {
            break;
        }
        p.done = 0;
    }
}

// After the battles from the army slots: the end of the turn, or a second strategy phase for the
// houses whose armies still stand before another house's castle. False when the switch is done
// here (the common end does not follow).
bool GunSlot_Kassen_End() {
    if (sys_joutai.second_strategy == 1) {
        sys_joutai.second_strategy = 0;
        Syuuryou_Enter();
        return false;
    }
    sys_joutai.second_strategy = 0;
    if (Teban_KassenMachi_Exist() == 0) {
        Syuuryou_Enter();
        return true;
    }
    Senryaku_Syutujin_Busyo_Mark();
    Gun_Slot_Clear();
    Daimyouk_Junban_Make(GAME_STATE_KASSEN_GUNSLOT);
    sys_joutai.acting_house = teban_junban[0].house;
    sys_joutai.second_strategy = 1;
    sys_joutai.game_state = GAME_STATE_SENRYAKU;
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = 0;
    sys_joutai.sortie_entry = -1;
    sys_joutai.partner_house = kNone;
    sys_joutai.player_army_slot = kNone;
    sys_joutai.slot_cursor = -1;
    return false;
}

// Step 6 of the turn's end: every house has acted.
void Teban_Phase_End() {
    sys_joutai.partner_house = kNone;
    siji_sentaku.meirei_bangou_jikkou = -1;
    Gamen_Sentaku_Init();
    Siji_SikouJunbi_Draw();
    Siji_SitaPanel_Draw();
    Map_JikokuHighlight_Draw();
    Gamen_BackBuffer_Present();
    switch (sys_joutai.game_state) {
        case GAME_STATE_NAISEI:
            Naisei_End();
            break;
        case GAME_STATE_GAIKOU:
            Gaikou_End();
            break;
        case GAME_STATE_GUNBI:
            Gunbi_End();
            break;
        case GAME_STATE_SENRYAKU:
            Senryaku_End();
            break;
        case GAME_STATE_KASSEN_GUNSLOT:
            if (!GunSlot_Kassen_End()) {
                return;
            }
            break;
        default:
            break;
    }
    // The common end: the first house of the new order acts, on the whole-country map, over tables
    // the repair run has put right.
    Teban_Saisyo_Set();
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    DataSyuufuku_Jikkou();
    DataSyuufuku_Jikkou();
}

}  // namespace

constexpr teban_call_list teban_calls_start = {
    .random_draw = plat::rand_next,
    .kougeki_kuni_make = Senryaku_KougekiKuni_Make,
    .sikou_naisei = Sikou_Naisei_Main,
    .sikou_gaikou = Sikou_Gaikou_Main,
    .sikou_gunbi = Sikou_Gunbi_Main,
};
teban_call_list teban_calls = teban_calls_start;

void Daimyouk_Junban_Make(int kind) {
    for (teban_pair& p : teban_junban) {
        p = teban_pair{kNone, 0};
    }
    bool player_placed = true;
    switch (kind) {
        case GAME_STATE_NAISEI:
        case GAME_STATE_GAIKOU:
        case GAME_STATE_GUNBI:
            Junban_Draw(false);
            break;
        case GAME_STATE_SENRYAKU:
            for (teban_pair& p : teban_junban_senryaku) {
                p.house = kNone;
            }
            Junban_Draw(true);
            break;
        case GAME_STATE_KASSEN_GUNSLOT:
            player_placed = Junban_Kassen_Draw();
            break;
        case GAME_STATE_SENRYAKU_GO:
            Junban_Senryaku_Copy();
            break;
        default:
            Junban_Other_Draw();
            break;
    }
    const int n = Junban_Pack();
    const int8_t player = sys_joutai.player_house;
    if (!player_placed && n < kTebanJunbanCount && Teban_KassenMachi_Check(player) == 1) {
        teban_junban[n] = teban_pair{player, 0};
    }

    const int8_t acting = teban_junban[0].house;
    sys_joutai.acting_house = acting;
    Map_Ryougoku_Set(acting);
    if (Is_Player(acting)) {
        sys_joutai.computer_turn = 0;
        Map_SiroMark_AllReset();
        Gamen_Sentaku_Init();
    } else {
        sys_joutai.computer_turn = 1;
    }
    sys_joutai.partner_house = kNone;
    Jikoku_List_Make();
}

int Teban_Phase_Run(int game_state, int8_t house) {
    switch (game_state) {
        case GAME_STATE_NAISEI:
            teban_calls.sikou_naisei(house);
            return 1;
        case GAME_STATE_GAIKOU:
            if (siji_sentaku.dialog_open == 1) {
                return 0;
            }
            return teban_calls.sikou_gaikou(house) == 1 ? 1 : 0;
        case GAME_STATE_GUNBI:
            teban_calls.sikou_gunbi(house);
            return 1;
        case GAME_STATE_SENRYAKU:
            Sikou_Syutujin_Main(house);
            return 1;
        case GAME_STATE_KASSEN_SYUTUJIN:
            if (!Is_Player(sys_joutai.acting_house)) {
                sys_joutai.acting_house = kNone;
            }
            if (kassen.sentou_tyuu == 1) {
                return 1;
            }
            return Kassen_SyutujinList_Start(sys_joutai.sortie_entry) == 0 ? 1 : 0;
        case GAME_STATE_KASSEN_GUNSLOT:
            // The player's launch waits for the battle on screen; a computer house's turn is over
            // once its battle runs.
            if (kassen.sentou_tyuu == 1) {
                return Is_Player(house) ? 0 : 1;
            }
            return Kassen_Syutujin_Start(house) == 0 ? 1 : 0;
        default:
            return 0;
    }
}

void Teban_Frame() {
    const int8_t state = sys_joutai.game_state;
    const int8_t acting = sys_joutai.acting_house;
    // With no house acting the phase ends at once.
    const auto run_acting = [state, acting]() {
        if (acting == kNone || Teban_Phase_Run(state, acting) == 1) {
            Teban_Next();
        }
    };
    if (state == GAME_STATE_KASSEN_SYUTUJIN) {
        // The sortie-list battles move on by themselves, whoever acts (no house acts in them but
        // the player while an attack on him is announced).
        Teban_Phase_Run(GAME_STATE_KASSEN_SYUTUJIN, 0);
        return;
    }
    if (auto_mode_flag != 0) {
        run_acting();
        return;
    }
    if (!Is_Player(acting)) {
        run_acting();
        return;
    }
    if (state != GAME_STATE_KASSEN_GUNSLOT) {
        // The player's turn ends only through the end-of-phase button. While he chooses the
        // defenders of an attacked castle on the strategy screen, the partner house is the attacker
        // the battle goes back to, and is kept.
        sys_joutai.computer_turn = 0;
        if (sys_joutai.turn_hold != 1 && sys_joutai.strategy_resume != SENRYAKU_SAIKAI_KAKUNIN) {
            sys_joutai.partner_house = kNone;
        }
        return;
    }
    if (Teban_Phase_Run(GAME_STATE_KASSEN_GUNSLOT, acting) == 1) {
        Teban_Next();
    }
}

void Teban_Next() {
    if (sys_joutai.turn_hold == 1 || kassen.sentou_tyuu == 1) {
        return;
    }
    for (teban_pair& p : teban_junban) {
        if (p.done != 1) {
            p.done = 1;
            break;
        }
    }
    int list_end = kNotFound;
    int next = kNotFound;
    for (int i = 0; i < kTebanJunbanCount; ++i) {
        if (list_end == kNotFound && teban_junban[i].house == kNone) {
            list_end = i;
        }
        if (next == kNotFound && teban_junban[i].done != 1) {
            next = i;
        }
    }
    if (list_end == next || next == kNotFound) {
        sys_joutai.acting_house = kNone;
    } else {
        sys_joutai.acting_house = teban_junban[next].house;
        Kougeki_Siro_Sikou_Clear();
    }
    if (!Is_Player(sys_joutai.acting_house)) {
        siji_sentaku.meirei_bangou_jikkou = -1;
    }
    if (sys_joutai.game_state == GAME_STATE_GUNBI) {
        siji_sentaku.dialog_open = 0;
    }
    if (sys_joutai.acting_house != kNone) {
        Teban_Next_House();
        return;
    }
    Teban_Phase_End();
}

void Map_Ryougoku_Set(int8_t house) {
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight_count = 0;
    if (!Daimyouk_Id_Valid(house)) {
        return;
    }
    bool owns[KUNI_MAX] = {};
    for (const siro& s : siro_table) {
        if (s.house == house && Kuni_Id_Valid(s.province)) {
            owns[s.province] = true;
        }
    }
    for (int p = 0; p < KUNI_MAX; ++p) {
        if (owns[p]) {
            map_gamen.highlight[map_gamen.highlight_count++] = static_cast<int8_t>(p);
        }
    }
}

void Senryaku_Syutujin_Busyo_Mark() {
    for (const senryaku_syutujin_rec& r : senryaku_syutujin) {
        if (!Siro_Id_Valid(r.castle) || siro_table[r.castle].house != sys_joutai.player_house) {
            continue;
        }
        for (int16_t g : r.generals) {
            if (!Busho_Id_Valid(g)) {
                continue;
            }
            busho& b = busho_table[g];
            if (b.stationed != 1) {
                b.stationed = 1;
                b.stationed_castle = r.castle;
            }
        }
    }
}

void Siro_Atai_Clamp() {
    for (siro& s : siro_table) {
        s.level = std::min(s.level, s.max_level);
    }
}

void Kousin_Phase_Start() {
    if (kousin_kaisi_wait == kWaitIdle) {
        kousin_kaisi_wait = kWaitStart;
    }
    kousin_kaisi_wait = Time_Wait(kousin_kaisi_wait, kKousinWaitMs) ? 1 : 0;
    if (kousin_kaisi_wait != 1) {
        return;
    }
    kousin_kaisi_wait = kWaitIdle;
    sys_joutai.game_state = GAME_STATE_KOUSIN;
    Gazou_ZenkokuMap_Load();
    sys_joutai.sub_state = 0;
    sys_joutai.meirei_bangou = 0;
    map_gamen.event_province = 255;
    map_gamen.highlight_count = 0;
    Ongaku_Bgm_Select(sys_joutai.scene, GAME_STATE_KOUSIN, sys_joutai.player_house);
    Busyo_TurnJoutai_Clear();
}

void Teban_KassenPhase_Set() {
    // The sorties' battles come first (both passes), then the army slots' (Kassen_SyutujinList_Start
    // switches to them).
    sys_joutai.game_state = GAME_STATE_KASSEN_SYUTUJIN;
    // No announcement of an earlier battle is taken up again.
    sys_joutai.sub_state = SUB_KASSEN_SYUTUJIN;
    sys_joutai.battle_source = BATTLE_SOURCE_SYUTUJIN;
    sys_joutai.slot_cursor = 0;
    Kassen_Syutujin_Joutai_StartValues_Set();
    sys_joutai.acting_house = kNone;
    sys_joutai.partner_house = kNone;
    Ongaku_Bgm_Select(sys_joutai.scene, GAME_STATE_KASSEN_SYUTUJIN, sys_joutai.player_house);
}
