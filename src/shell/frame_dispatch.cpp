// Scene and game-state dispatch of each frame and the per-state frame handlers.
#include "shell/frame_dispatch.h"

#include "battle/kassen_syutujin.h"
#include "battle/kassen_youkyuu_jikkou.h"
#include "battle/yasen_gamen.h"
#include "battle/yasen_step.h"
#include "cmdscreen/kousin_gamen.h"
#include "cmdscreen/siji_gamen.h"
#include "core/ayumi_joutai.h"
#include "core/final_battle.h"
#include "core/gamen_kirikae.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "flow/end_check.h"
#include "flow/history_screen.h"
#include "flow/house_choice.h"
#include "flow/kessen_junbi.h"
#include "flow/save_slot_screen.h"
#include "flow/title.h"
#include "flow/turn_loop.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "gfx/gamen_kept.h"
#include "gfx/kirikae_wipe.h"
#include "gfx/movie_slide.h"
#include "map/kuni_piece.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/naisei_gamen.h"
#include "shell/transition.h"
#include "siege/koujousen_state.h"
#include "update/kousin_main.h"

namespace {

// A signed id byte of -1 cast to uint8_t gives this value, so it stands for no partner house or no
// army slot.
constexpr uint8_t kNone = 255;

// Every handler ends here: a pending screen change takes its next step.
void Kirikae_Serve() {
    // Testing the flag here lets each handler call Kirikae_Serve without checking first.
    if (gamen_kirikae.pending == 1) {
        sys_frame_calls.kirikae_syori();
    }
}

bool Kirikae_Pending() {
    return gamen_kirikae.pending == 1;
}

bool Acting_Is_Player() {
    return sys_joutai.acting_house == sys_joutai.player_house;
}

// The battle the record holds, fought without its screen.
void Jidou_Kassen_Run() {
    // Only a field battle or a siege is run. Any other kind recorded leaves the frame without a
    // battle step.
    if (kassen.jidou_kassen == KASSEN_KIND_YASEN) {
        sys_frame_calls.yasen_jidou_main();
    } else if (kassen.jidou_kassen == KASSEN_KIND_KOUJOUSEN) {
        sys_frame_calls.koujousen_jidou_main();
    }
}

// Whether the player defends in the army slot or sortie being launched, so the player watches
// the battle; ids are checked before they index the tables.
bool Kassen_Player_Defends() {
    const int cursor = sys_joutai.slot_cursor;
    if (sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT) {
        // The signed partner byte is read as unsigned, so a negative id becomes 128 to 255 and is
        // compared with the house count instead of indexing below zero.
        const int house = static_cast<uint8_t>(sys_joutai.partner_house);
        if (house >= kGunSlotHouseCount || cursor < 0 || cursor >= kGunSlotCount) {
            return false;
        }
        return gun_slot_table[house].slot[cursor].player_flag == 1;
    }
    // Sources numbered below the army-slot source are sorties, and they are looked up in
    // syutujin_table by the same cursor.
    if (sys_joutai.battle_source < BATTLE_SOURCE_GUNSLOT) {
        if (cursor < 0 || cursor >= kSyutujinCount) {
            return false;
        }
        return syutujin_table[cursor].attack.player_flag == 1;
    }
    return false;
}

}  // namespace

void Sys_Scene_Frame() {
    const uint8_t scene = static_cast<uint8_t>(sys_joutai.scene);
    // An out-of-range scene or an empty entry draws nothing and presents nothing for the frame.
    if (scene >= kSysSceneCount || sys_scene_table[scene] == nullptr) {
        return;
    }
    sys_scene_table[scene]();
    // The auto-mode overlay is drawn after the scene's handler, so it sits on top of the title and
    // game screens.
    if (scene == SCENE_TAITORU || scene == SCENE_GAME) {
        sys_frame_calls.automode_draw();
    }
    // The opening presents its own buffer inside Sys_Opening_Frame, so it is left out here to
    // avoid presenting twice.
    if (scene == SCENE_TAITORU || scene == SCENE_GAME || scene == SCENE_ENDING) {
        Gamen_BackBuffer_Present();
    }
}

void Sys_Opening_Frame() {
    // The opening's selector is the game-state byte. The opening movie is entered by no path and
    // has no player here.
    if (!Kirikae_Pending() && sys_joutai.game_state == OPENING_SLIDE) {
        sys_frame_calls.slide_run(sys_joutai.window);
        Gamen_BackBuffer_Present();
    }
    Kirikae_Serve();
}

void Taitoru_Scene_Frame() {
    // On the title scene the game-state byte selects the title's screen, indexing
    // taitoru_scene_table (menu 0, slots 1, new game 2, options 3).
    const uint8_t screen = static_cast<uint8_t>(sys_joutai.game_state);
    if (screen < kTaitoruSceneCount && taitoru_scene_table[screen] != nullptr) {
        taitoru_scene_table[screen]();
    }
}

void Taitoru_MenuScene_Frame() {
    sys_frame_calls.taitoru_menu_draw();
    Kirikae_Serve();
}

void Taitoru_SlotScene_Frame() {
    sys_frame_calls.taitoru_slot_draw();
    Kirikae_Serve();
}

void Taitoru_NewGameScene_Frame() {
    sys_frame_calls.taitoru_daimyouk_select();
    Kirikae_Serve();
}

void Taitoru_OptionScene_Frame() {
    sys_frame_calls.taitoru_option_draw();
    Kirikae_Serve();
}

void Ending_Scene_Frame() {
    // Slide value 0 runs the history screen and value 1 runs the ending slides. The slides wait
    // while a screen change is pending.
    if (ayumi_joutai.ending_slides == 0) {
        sys_frame_calls.ayumi_gamen();
    } else if (ayumi_joutai.ending_slides == 1 && !Kirikae_Pending()) {
        sys_frame_calls.slide_run(sys_joutai.window);
    }
    Kirikae_Serve();
}

void Game_State_Frame() {
    const uint8_t state = static_cast<uint8_t>(sys_joutai.game_state);
    if (state < kGameStateCount && game_state_table[state] != nullptr) {
        game_state_table[state]();
    } else {
        // A state with no handler still draws the command screen, so the frame is never left
        // blank.
        sys_frame_calls.siji_gamen_draw();
    }
}

void Kousin_State_Frame() {
    // A frame that only waits leaves the screen as the last one composed it.
    Kousin_Gamen_Begin(sys_frame_calls.siji_gamen_draw);
    if (!Kirikae_Pending()) {
        // Update progress is held while a screen change runs, so a change finishes before the next
        // update step begins.
        sys_frame_calls.kousin_sinkou_main();
    }
    Kirikae_Serve();
    Gamen_Kept_End();
}

void Naisei_State_Frame() {
    sys_frame_calls.teban_frame();
    sys_frame_calls.siji_gamen_draw();
    // The highlight marks the computer house's province while it acts.
    if (!Acting_Is_Player()) {
        sys_frame_calls.highlight_draw();
    }
    sys_frame_calls.naisei_gamen_draw();
    Kirikae_Serve();
}

void Gaikou_State_Frame() {
    sys_frame_calls.teban_frame();
    sys_frame_calls.siji_gamen_draw();
    // A house proposing to the player is shown on the map too.
    if (!Acting_Is_Player() || static_cast<uint8_t>(sys_joutai.partner_house) != kNone) {
        sys_frame_calls.highlight_draw();
    }
    sys_frame_calls.gaikou_gamen_draw();
    Kirikae_Serve();
}

void Gunbi_State_Frame() {
    sys_frame_calls.teban_frame();
    sys_frame_calls.siji_gamen_draw();
    if (!Acting_Is_Player()) {
        sys_frame_calls.highlight_draw();
    }
    sys_frame_calls.gunbi_phase_frame();
    Kirikae_Serve();
}

void Senryaku_State_Frame() {
    sys_frame_calls.teban_frame();
    sys_frame_calls.siji_gamen_draw();
    if (!Acting_Is_Player()) {
        sys_frame_calls.highlight_draw();
    }
    sys_frame_calls.senryaku_phase_frame();
    Kirikae_Serve();
}

void Yasen_State_Frame() {
    // In auto mode the battle is fought without its screen and no screen change is served in that
    // frame.
    if (auto_mode_flag != 0) {
        Jidou_Kassen_Run();
        return;
    }
    // The computer's battle without a fight on screen: a pending change is served first, and the
    // battle runs only in a frame with no change pending.
    if (!Acting_Is_Player() && kassen.sentou_tyuu == 0) {
        if (Kirikae_Pending()) {
            Kirikae_Serve();
            return;
        }
        sys_frame_calls.siji_gamen_draw();
        Jidou_Kassen_Run();
        return;
    }
    // The player watches when his own army fights, or when the computer attacks him.
    if (static_cast<uint8_t>(sys_joutai.player_army_slot) != kNone || kassen.sikou_kougeki == 1) {
        sys_frame_calls.yasen_gamen_draw();
        sys_frame_calls.yasen_step_run();
        sys_frame_calls.yasen_douga_window_place();
    }
    Kirikae_Serve();
}

void Kassen_State_Frame() {
    sys_frame_calls.siji_gamen_draw();
    // While a change is pending, the command screen is drawn and the turn's frame work waits.
    if (Kirikae_Pending()) {
        Kirikae_Serve();
        return;
    }
    sys_frame_calls.teban_frame();
    // In the all-computer mode no battle is announced or shown.
    if (auto_mode_flag == 0 && (Acting_Is_Player() || Kassen_Player_Defends())) {
        sys_frame_calls.kassen_syutujin_run();
    } else {
        sys_frame_calls.highlight_draw();
    }
}

void Koujousen_State_Frame() {
    sys_frame_calls.koujousen_state_dispatch();
    Kirikae_Serve();
}

void Kessen_State_Frame() {
    if (!Kirikae_Pending()) {
        switch (sys_joutai.sub_state) {
            case SUB_KESSEN_JUNBI:
                sys_frame_calls.kessen_oshirase_draw();
                // After the set-up step runs, sub_state is checked again in the same frame so the
                // prologue slide starts as soon as the set-up reaches it.
                sys_frame_calls.kessen_junbi_run();
                if (sys_joutai.sub_state == SUB_KESSEN_SLIDE) {
                    // The set-up has reached the final war's prologue.
                    sys_frame_calls.slide_free();
                    sys_frame_calls.slide_start(6, nullptr, ongaku_settei.sound_on == 1 ? 1 : 0);
                }
                break;
            case SUB_KESSEN_SLIDE:
                sys_frame_calls.slide_run(sys_joutai.window);
                break;
            case SUB_KESSEN_SENTAKU:
                sys_frame_calls.daimyou_gaiyou_disp();
                sys_frame_calls.kessen_junbi_run();
                break;
            default:
                break;
        }
    }
    Kirikae_Serve();
}

void SenryakuGo_State_Frame() {
    // Moves straight on to the battles of the army slots; no screen change is served here.
    sys_frame_calls.siji_gamen_draw();
    sys_frame_calls.teban_kassen_phase_set();
}

void Syuuryou_State_Frame() {
    sys_frame_calls.siji_gamen_draw();
    sys_frame_calls.syuuryou_hantei_run();
    Kirikae_Serve();
}

void Debug_AutoMode_Draw() {
    if (auto_mode_flag == 1) {
        // The text is drawn twice, in red and then in black one pixel right and down, between one
        // begin and end of text drawing.
        Moji_Byouga_Begin();
        Moji_Text_Out("AUTO-MODE", 0, 558, 2, 255, 0, 0);
        Moji_Text_Out("AUTO-MODE", 1, 559, 2, 0, 0, 0);
        Moji_Byouga_End();
    }
    // During field battles the debug hook is called each frame. It has an empty body.
    if (sys_joutai.game_state == GAME_STATE_YASEN) {
        Debug_Hook_Draw();
    }
}

void Debug_Hook_Draw() {}

namespace {

// Entries not set stay null, and Sys_Scene_Frame skips a null entry.
constexpr std::array<Sys_Frame_Handler, kSysSceneCount> Sys_Scene_Table_Make() {
    std::array<Sys_Frame_Handler, kSysSceneCount> t{};
    t[SCENE_OPENING] = Sys_Opening_Frame;
    t[SCENE_TAITORU] = Taitoru_Scene_Frame;
    t[SCENE_GAME] = Game_State_Frame;
    t[SCENE_ENDING] = Ending_Scene_Frame;
    return t;
}

// States with no entry stay null and fall back to drawing the command screen in Game_State_Frame.
constexpr std::array<Sys_Frame_Handler, kGameStateCount> Game_State_Table_Make() {
    std::array<Sys_Frame_Handler, kGameStateCount> t{};
    t[GAME_STATE_KOUSIN] = Kousin_State_Frame;
    t[GAME_STATE_NAISEI] = Naisei_State_Frame;
    t[GAME_STATE_GAIKOU] = Gaikou_State_Frame;
    t[GAME_STATE_GUNBI] = Gunbi_State_Frame;
    t[GAME_STATE_SENRYAKU] = Senryaku_State_Frame;
    t[GAME_STATE_YASEN] = Yasen_State_Frame;
    t[GAME_STATE_KASSEN_SYUTUJIN] = Kassen_State_Frame;
    // Both kinds of battle launch, sortie and army slot, share one handler, and
    // Kassen_Player_Defends tells them apart by the battle source.
    t[GAME_STATE_KASSEN_GUNSLOT] = Kassen_State_Frame;
    t[GAME_STATE_KOUJOUSEN] = Koujousen_State_Frame;
    t[GAME_STATE_KESSEN] = Kessen_State_Frame;
    t[GAME_STATE_SENRYAKU_GO] = SenryakuGo_State_Frame;
    t[GAME_STATE_SYUURYOU] = Syuuryou_State_Frame;
    return t;
}

// The tables are built at compile time. The live tables below are mutable copies, so a test can
// replace a handler and Frame_Dispatch_Reset can copy the built tables back.
constexpr std::array<Sys_Frame_Handler, kSysSceneCount> kSysSceneTable = Sys_Scene_Table_Make();
constexpr std::array<Sys_Frame_Handler, kTaitoruSceneCount> kTaitoruSceneTable = {
    Taitoru_MenuScene_Frame, Taitoru_SlotScene_Frame, Taitoru_NewGameScene_Frame, Taitoru_OptionScene_Frame};
constexpr std::array<Sys_Frame_Handler, kGameStateCount> kGameStateTable = Game_State_Table_Make();

}  // namespace

// Each entry is the game's function for the call of that name. automode_draw points to this file's
// Debug_AutoMode_Draw.
constexpr sys_frame_call_list sys_frame_calls_start = {
    .kirikae_syori = Gamen_Kirikae_Syori,
    .slide_run = Movie_Slide_Run,
    .slide_free = Movie_Slide_Free,
    .slide_start = Movie_Slide_Start,
    .taitoru_menu_draw = Taitoru_Menu_Draw,
    .taitoru_slot_draw = Taitoru_Slot_Draw,
    .taitoru_daimyouk_select = Taitoru_Daimyouk_Select,
    .taitoru_option_draw = Taitoru_Option_Draw,
    .ayumi_gamen = Ayumi_Gamen,
    .siji_gamen_draw = Siji_Gamen_Draw,
    .teban_frame = Teban_Frame,
    .highlight_draw = Map_KuniHighlight_Draw,
    .kousin_sinkou_main = Kousin_Sinkou_Main,
    .naisei_gamen_draw = Naisei_Gamen_Draw,
    .gaikou_gamen_draw = Gaikou_Gamen_Draw,
    .gunbi_phase_frame = Gunbi_Phase_Frame,
    .senryaku_phase_frame = Senryaku_Phase_Frame,
    .koujousen_state_dispatch = Koujousen_State_Dispatch,
    .teban_kassen_phase_set = Teban_KassenPhase_Set,
    .syuuryou_hantei_run = Syuuryou_Hantei_Run,
    .yasen_jidou_main = Yasen_Jidou_Frame,
    .koujousen_jidou_main = Koujousen_Jidou_Frame,
    .yasen_gamen_draw = Yasen_Gamen_Draw,
    .yasen_step_run = Yasen_Step_Run,
    .yasen_douga_window_place = Yasen_DougaWindow_Place,
    .kassen_syutujin_run = Kassen_Syutujin_Run,
    .kessen_oshirase_draw = Kessen_Oshirase_Draw,
    .kessen_junbi_run = Kessen_Junbi_Run,
    .daimyou_gaiyou_disp = Daimyou_Gaiyou_Disp,
    .automode_draw = Debug_AutoMode_Draw,
};

std::array<Sys_Frame_Handler, kSysSceneCount> sys_scene_table = kSysSceneTable;
std::array<Sys_Frame_Handler, kTaitoruSceneCount> taitoru_scene_table = kTaitoruSceneTable;
std::array<Sys_Frame_Handler, kGameStateCount> game_state_table = kGameStateTable;
// Handlers call through this mutable copy, so a single call can be replaced without changing any
// handler.
sys_frame_call_list sys_frame_calls = sys_frame_calls_start;

// Copies back the three dispatch tables only. sys_frame_calls is left as it stands.
void Frame_Dispatch_Reset() {
    sys_scene_table = kSysSceneTable;
    taitoru_scene_table = kTaitoruSceneTable;
    game_state_table = kGameStateTable;
}
