// Update step 14, overthrows: each announced in two messages, its battle fought (on the battle
// screen when the player's house is attacked), its outcome told and applied; the player driven
// from his house chooses whom he plays on as.
#include <algorithm>
#include <cstdint>

#include "battle_ai/jidou_kassen.h"
#include "cmdscreen/event_gazou.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/sys_joutai.h"
#include "flow/mes_button.h"
#include "flow/mes_youkyuu.h"
#include "map/kuni_piece.h"
#include "platform/clock.h"
#include "sound/ongaku.h"
#include "update/fuon_mes.h"
#include "update/kousin_daimyouk.h"
#include "update/kousin_fuon.h"
#include "update/player_kirikae.h"
#include "update_rules/gekokujou.h"

namespace {

constexpr int8_t kGazou = 42;
constexpr int8_t kJingle = 12;
// The player's click is not taken in the first half second of each message.
constexpr uint32_t kMusiMs = 500;

fuon_sinkou_rec& w = fuon_sinkou;

int8_t House() {
    return static_cast<int8_t>(w.gekokujou_houses[fuon_jiken.index]);
}
int16_t Clan() {
    return w.gekokujou_clans[House()];
}
bool Player() {
    return House() == sys_joutai.player_house;
}

// A message of the player's house waits for his click after its first half second.
void Mes_Start() {
    fuon_jiken.first = 1;
    if (Player()) {
        w.mes_start_ms = plat::ms_now();
        sys_joutai.news_pause = 0;
    }
}

// Shows the message; true once it has run its time (and, for the player's house, he has clicked).
bool Mes_Done(uint8_t kind, uint8_t answer, int16_t c) {
    if (Player() && plat::ms_now() - w.mes_start_ms < kMusiMs)
        sys_joutai.news_pause = 0;
    const uint8_t passed = Fuon_Mes_Disp(kind, answer, fuon_jiken.first, Clan(), House(), c, 0);
    fuon_jiken.first = 0;
    return passed == 1 && (!Player() || sys_joutai.news_pause == 1);
}

void Picture_Draw() {
    if (w.gekokujou_province >= 0)
        Map_Kuni_Kyouchou(w.gekokujou_province);
    Event_Gazou_Show(kGazou, 255);
}

// The next house of the list, announced; false after the last.
bool House_Take() {
    if (fuon_jiken.index >= DAIMYOUK_MAX || w.gekokujou_houses[fuon_jiken.index] == 255)
        return false;
    w.defended = Gekokujou_Bougun_Hensei(House(), w.defenders);
    w.gekokujou_province = Fuon_Honjou_Kuni(House());
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    w.announce = 0;
    Mes_Start();
    sys_joutai.meirei_bangou = MES_STEP_JIKAN;
    return true;
}

uint8_t House_Next() {
    ++fuon_jiken.index;
    sys_joutai.meirei_bangou = KOUSIN_UI_TUGI;
    if (House_Take())
        return 0;
    Fuon_Show_Close();
    return 1;
}

void Kassen() {
    sys_joutai.meirei_bangou = FUON_UI_KEKKA;
    w.kekka_junbi = 1;
    w.after_battle = 0;
    const int8_t house = House();
    if (Gekokujou_Kassen_Junbi(house, Clan(), w.defenders, w.attackers) == 0) {
        w.result = GEKOKUJOU_MUBOUBI;
        return;
    }
    const int16_t castle = Gekokujou_Syutujin_Siro(house, Clan());
    const uint8_t outcome =
        Yasen_Jiken_Kaisi(house, w.defenders, w.attackers, daimyouk_table[house].main_castle, castle);
    // The player's battle is fought on its screen, to the battles' music: its outcome is read when
    // the step resumes.
    if (Player()) {
        w.after_battle = 1;
        if (gamen_kirikae.pending == 1)
            Ongaku_Bgm_Select(sys_joutai.scene, GAME_STATE_YASEN, sys_joutai.player_house);
    } else {
        w.result = outcome;
    }
}

void Kekka_Junbi() {
    w.kekka_junbi = 0;
    if (w.after_battle == 1) {
        const uint8_t outcome = kassen.kassen_kigen;
        w.result = outcome <= GEKOKUJOU_BOUEI ? outcome : uint8_t{GEKOKUJOU_HAIBOKU};
        kassen.kassen_kigen = 0;
        w.after_battle = 0;
    }
    w.no_heir = static_cast<uint8_t>(Daimyouk_KoukeisyaZenmetu_Check(House()));
    Mes_Start();
}

}  // namespace

uint8_t Fuon_Gekokujou_Step() {
    switch (sys_joutai.meirei_bangou) {
        case KOUSIN_UI_JUNBI:
            if (Gekokujou_List(w.gekokujou_houses, w.gekokujou_clans) == 0)
                return 1;
            Ongaku_Bgm_Play(0, kJingle);
            fuon_jiken.index = 0;
            sys_joutai.meirei_bangou = KOUSIN_UI_TUGI;
            if (!House_Take()) {
                Fuon_Show_Close();
                return 1;
            }
            break;
        case MES_STEP_JIKAN:
            Picture_Draw();
            if (!Mes_Done(FUON_MES_GEKOKUJOU, w.announce, w.defended))
                return 0;
            if (w.announce == 0) {
                w.announce = 1;
                Mes_Start();
                return 0;
            }
            sys_joutai.meirei_bangou = FUON_UI_KASSEN;
            return 0;
        case FUON_UI_KASSEN:
            Picture_Draw();
            Kassen();
            return 0;
        case FUON_UI_KEKKA:
            if (w.kekka_junbi == 1)
                Kekka_Junbi();
            Picture_Draw();
            if (Mes_Done(FUON_MES_GEKOKUJOU_KEKKA, w.result, w.no_heir))
                sys_joutai.meirei_bangou = FUON_UI_SYOBUN;
            return 0;
        case FUON_UI_SYOBUN:
            w.new_house = Gekokujou_Kekka_Exec(House(), Clan(), w.result);
            if (Player() && w.new_house != 255 &&
                (w.result == GEKOKUJOU_SYOURI || w.result == GEKOKUJOU_MUBOUBI)) {
                Mes_Window_Reset();
                mes_joutai.answer = MES_KOTAE_NASI;
                sys_joutai.meirei_bangou = MES_STEP_BUTTON3;
                break;
            }
            return House_Next();
        case MES_STEP_BUTTON3:
        case MES_STEP_BUTTON3 + 1:
            Picture_Draw();
            Mes_Youkyuu_Disp(YOUKYUU_BUTTON3, 0, 0);
            if (!Mes_Button4_Draw(3))
                return 0;
            kakunin_flag = 0;
            if (mes_joutai.answer == MES_KOTAE_HAI)
                Player_Daimyouk_Kirikae(static_cast<int8_t>(w.new_house));
            else if (mes_joutai.answer == MES_KOTAE_DAI3)
                kousin_sinkou.game_over = 1;
            return House_Next();
        default:
            return House_Next();
    }
    Picture_Draw();
    return 0;
}
