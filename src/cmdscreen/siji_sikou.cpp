// The computer-turn notices.
#include "cmdscreen/siji_sikou.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_gamen.h"
#include "cmdscreen/siji_kit.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/namae_field.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "map/kuni_piece.h"
#include "map/map_view.h"

namespace {

// The notice line is drawn at x 8, y 580 in font 1, all white. Lines are built in 256-byte
// buffers, and snprintf cuts off longer text.
constexpr int kLineX = 8;
constexpr int kLineY = 580;
constexpr int kLineFont = 1;
constexpr int kLineBytes = 256;
// Names are copied into zero-filled buffers before they are formatted.
constexpr int kNameBytes = 12;
// A value of 255 in kassen's attacking or defending house field means no house.
constexpr uint8_t kHouseNone = 255;

// The states in which no notice is drawn on the battle side.
bool Quiet_State(int8_t state) {
    return state == GAME_STATE_SENRYAKU_GO || state == GAME_STATE_SYUURYOU;
}

void Line_Draw(const char* text) {
    Moji_Byouga_Begin();
    Moji_Text_Out(text, kLineX, kLineY, kLineFont, kSijiWhite, kSijiWhite, kSijiWhite);
    Moji_Byouga_End();
}

struct namae {
    char text[kNameBytes] = {};
};

// The namae temporary returned here lives until the end of the enclosing snprintf call, so its
// text stays valid while the line is formatted.
namae House_Name(int house) {
    namae n;
    Namae_Field_Copy(n.text, daimyouk_table[house].name, DAIMYOUK_NAME_LEN);
    return n;
}

namae Group_Name(int group) {
    namae n;
    Namae_Field_Copy(n.text, bushog_table[group].name, BUSHOG_NAME_LEN);
    return n;
}

// The head of the notice from the army slots: the acting house's own battle, once the slot under
// the cursor has been emptied. A cursor outside the house's slots shows nothing.
bool Gunslot_Head(char (&line)[kLineBytes], const char* castle, const char* province) {
    // The battle must belong to the acting house, the cursor must fall within its army slots, and
    // that slot must already be emptied. Any failed check leaves the line unwritten and returns
    // false.
    const int attacker = kassen.kougeki_ke;
    const int acting = sys_joutai.acting_house;
    if (attacker == kHouseNone || attacker != acting)
        return false;
    if (!Daimyouk_Check(acting, "Siji_Sinkou_Draw"))
        return false;
    const int cursor = sys_joutai.slot_cursor;
    if (cursor < 0 || cursor >= kGunSlotCount)
        return false;
    if (gun_slot_table[acting].slot[cursor].state != kGunSlotEmpty)
        return false;
    // The head leaves its parenthesis open; the tail in Siji_Sinkou_Draw closes it after the
    // defender.
    std::snprintf(line, sizeof line, "%s家が%s城(%s国", House_Name(attacker).text, castle, province);
    return true;
}

// The head of the notice from the sortie list: a group's attack, once its record is emptied.
bool Syutujin_Head(char (&line)[kLineBytes], const char* castle, const char* province) {
    // The group is validated before its name is read, and the cursor then indexes the sortie list
    // rather than the army slots.
    const int group = kassen.kougeki_group;
    if (!Bushog_Set_Check(group, "Siji_Sinkou_Draw"))
        return false;
    const int cursor = sys_joutai.slot_cursor;
    if (cursor < 0 || cursor >= kSyutujinCount)
        return false;
    if (syutujin_table[cursor].attack.state != kGunSlotEmpty)
        return false;
    std::snprintf(line, sizeof line, "%s一族が%s城(%s国", Group_Name(group).text, castle, province);
    return true;
}

}  // namespace

void Siji_SikouTyuu_Draw() {
    const int8_t state = sys_joutai.game_state;
    // Relies on the battle states being numbered above senryaku; senryaku_go and syuuryou are
    // excluded.
    const bool battle_side = state > GAME_STATE_SENRYAKU && !Quiet_State(state);
    // A pending proposal to the player hides the thinking line.
    if (sys_joutai.computer_turn == 1 && sys_joutai.acting_house != -1 && state != GAME_STATE_KOUSIN &&
        sys_joutai.partner_house == -1) {
        // Applies to every state up to senryaku that reaches this point; kousin was excluded
        // above.
        if (state <= GAME_STATE_SENRYAKU) {
            if (!Daimyouk_Check(sys_joutai.acting_house, "Siji_SikouTyuu_Draw"))
                return;
            char line[kLineBytes];
            std::snprintf(line, sizeof line, "%s家の思考中です", House_Name(sys_joutai.acting_house).text);
            Line_Draw(line);
        } else if (battle_side) {
            Siji_Sinkou_Draw();
        }
        return;
    }
    if (battle_side)
        Siji_Sinkou_Draw();
}

void Siji_Sinkou_Draw() {
    // The province highlight is drawn on the nationwide view before any battle check, so it can
    // appear with no notice line.
    if (map_gamen.view_kind == MAP_VIEW_ZENKOKU)
        siji_calls.map_kunihighlight_draw();
    if (kassen.sentou_tyuu != 1 || kassen.sikou_kougeki == 1)
        return;
    const int castle = kassen.kassen_siro;
    if (!Siro_Check(castle, "Siji_Sinkou_Draw"))
        return;
    const int province = siro_table[castle].province;
    if (!Kuni_Check(province, "Siji_Sinkou_Draw"))
        return;
    namae castle_name;
    namae province_name;
    Namae_Field_Copy(castle_name.text, siro_table[castle].name, SIRO_NAME_LEN);
    Namae_Field_Copy(province_name.text, kuni_table[province].name, KUNI_NAME_LEN);
    char line[kLineBytes];
    // Any battle source other than the army slots takes the sortie list's head.
    const bool head = sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT
                          ? Gunslot_Head(line, castle_name.text, province_name.text)
                          : Syutujin_Head(line, castle_name.text, province_name.text);
    if (!head)
        return;
    char tail[kLineBytes];
    const int defender = kassen.bougyo_ke;
    // The defender is named by house first, then by group, and otherwise as an independent force.
    if (defender != kHouseNone) {
        if (!Daimyouk_Check(defender, "Siji_Sinkou_Draw"))
            return;
        std::snprintf(tail, sizeof tail, "：%s家)に攻め込みました！", House_Name(defender).text);
    } else if (kassen.bougyo_group != -1) {
        if (!Bushog_Check(kassen.bougyo_group, "Siji_Sinkou_Draw"))
            return;
        std::snprintf(tail, sizeof tail, "：%s一族)に攻め込みました！", Group_Name(kassen.bougyo_group).text);
    } else {
        std::snprintf(tail, sizeof tail, "：独立勢力)に攻め込みました！");
    }
    const size_t used = std::strlen(line);
    // Appends the tail after the head within the remaining space; a head near 256 bytes leaves the
    // tail cut off.
    std::snprintf(line + used, sizeof line - used, "%s", tail);
    Line_Draw(line);
}

void Siji_SikouJunbi_Draw() {
    // Redraws the 800 by 480 nationwide map and the passive bar before the state's cover. States
    // outside the listed cases draw Siji_Gamen_Draw instead, and the preparing line is drawn in
    // every case.
    Gamen_Surface_Blt(0, MAP_VIEW_TOP, KUNI_ZENKOKU_SURFACE, 0, 0, 800, 480, 0);
    Siji_Kit_Blt(0, kSijiBarY, RYOUIKI_KIT_PASSIVE_BAR);
    switch (sys_joutai.game_state) {
        case GAME_STATE_KOUSIN:
        case GAME_STATE_NAISEI:
        case GAME_STATE_GAIKOU:
        case GAME_STATE_GUNBI:
        case GAME_STATE_SENRYAKU:
            Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
            break;
        case GAME_STATE_YASEN:
        case GAME_STATE_KASSEN_SYUTUJIN:
        case GAME_STATE_KASSEN_GUNSLOT:
        case GAME_STATE_KOUJOUSEN:
        case GAME_STATE_KESSEN:
        case GAME_STATE_SENRYAKU_GO:
        case GAME_STATE_SYUURYOU:
            // The greyed question pair of the battle kit.
            Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_YASEN_KAKUSI_618);
            break;
        default:
            Siji_Gamen_Draw();
            break;
    }
    Line_Draw("思考準備中･･･");
}
