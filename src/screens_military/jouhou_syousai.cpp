// The details strips of the information screens: a house, a group, the relation of the player's
// house toward a house, and a general.
#include <cstdio>
#include <cstring>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen/jouhou_gyou.h"
#include "cmdscreen/siji_kit.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "screens_military/jouhou_gamen.h"

namespace {

// The strip's y, then the text baselines of the house and group strips and of the general strip.
constexpr int kFont = 2;
constexpr int kStripY = 60;
constexpr int kTextY = 76;
constexpr int kBusyoTextY = 78;

// Shown wherever a value is missing or out of range.
constexpr const char* kNasi = " － ";
constexpr const char* kNasiMark = "－";
// Indexed by relation kind from 0 through KANKEI_SYUKUTEKI; callers check the kind first.
constexpr const char* kKankei[] = {"なし", "交戦", "不戦同盟", "軍事同盟", "盟主",
                                   "従属", "臣従", "主筋",     "宿敵"};
constexpr const char* kYakusyoku[] = {"守護", "探題", "管領"};
// Ranks 1 to 5 map to Ｅ through Ａ through rank - 1.
constexpr const char* kRank5[] = {"Ｅ", "Ｄ", "Ｃ", "Ｂ", "Ａ"};

void Out(const char* text, int x, int y = kTextY) {
    Moji_Text_Out(text, x, y, kFont, 255, 255, 255);
}

// The subject of the strip: the entry of the list at the chosen row, -1 none.
int16_t Sentaku_Id() {
    // Stricter than Jouhou_Gamen_Main: the row must also be below busyo_kazu.
    const int r = siji_sagyou.chosen_row;
    return r >= 0 && r < siji_sagyou.busyo_kazu && r < BUSHO_MAX ? siji_sagyou.busyo_list[r] : int16_t{-1};
}

void Daimyouk_Strip(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    char text[32];
    char name[SIRO_NAME_LEN + 1];
    // Jouhou_Siro_Namae fills name and reports whether it found the main castle; without it,
    // dashes stand in its place.
    const bool honjou = Jouhou_Siro_Namae(d.main_castle, name);
    Out(honjou ? name : kNasi, 16);
    if (Kans_Id_Valid(d.court_title)) {
        Namae_Field_Copy(text, kans_table[d.court_title].name, KANS_NAME_LEN);
        Out(text, 88);
    } else {
        Out(kNasi, 88);
    }
    const int8_t office = d.shogunate_office;
    // Only offices 0 to 2 have names; any other value shows dashes.
    Out(office >= 0 && office <= 2 ? kYakusyoku[office] : kNasi, 180);
    // The castle and general counts are taken from the work area as they stand, right-aligned in
    // three places.
    std::snprintf(text, sizeof text, "%3d", siji_sagyou.house_castle_count);
    Out(text, 268);
    std::snprintf(text, sizeof text, "%3d", siji_sagyou.house_general_count);
    Out(text, 364);
    // The recruit quality column needs both the main castle and its province.
    if (honjou && Kuni_Check(siro_table[d.main_castle].province, "Jouhou_Syousai_Draw")) {
        std::snprintf(text, sizeof text, "%3d",
                      kuni_table[siro_table[d.main_castle].province].recruit_quality);
        Out(text, 434);
    }
}

// The tie of a group to the player's house.
const char* Bushog_Kankei(const bushog& g) {
    const int8_t player = sys_joutai.player_house;
    if (g.house != DAIMYOUK_NONE) {
        if (!Daimyouk_Id_Valid(g.house) || !Daimyouk_Id_Valid(player))
            return kNasi;
        // A group with a house shows the player's relation toward that house.
        const int8_t kind = daimyouk_table[player].kankei[g.house].kind;
        return kind >= 0 && kind <= KANKEI_SYUKUTEKI ? kKankei[kind] : kNasi;
    }
    // The last slot that names the player's house counts.
    int kind = -1;
    for (const bushog_kankei_daimyou& s : g.house_slots) {
        if (s.house == player)
            kind = s.kind;
    }
    // Kind 3 reads as vassal here, while the house relation table names kind 3 differently.
    return kind == 1 ? "交戦" : kind == 2 ? "宿敵" : kind == 3 ? "家臣" : "なし";
}

void Bushog_Strip(int16_t group) {
    const bushog& g = bushog_table[group];
    char name[SIRO_NAME_LEN + 1];
    Out(Jouhou_Siro_Namae(g.main_castle, name) ? name : kNasi, 20);
    Out(Bushog_Kankei(g), 100);
    char text[16];
    std::snprintf(text, sizeof text, "%3d", siji_sagyou.house_castle_count);
    Out(text, 270);
    std::snprintf(text, sizeof text, "%3d", siji_sagyou.house_general_count);
    Out(text, 356);
}

// The friendship band of a relation: the first relation value less the act counter.
const char* Yuukou(int d) {
    // Example: value 130 with act counter 10 gives 120, which is at least 101 but below 125, so
    // 親睦.
    return d >= 150   ? "盟友"
           : d >= 125 ? "親密"
           : d >= 101 ? "親睦"
           : d >= 76  ? "中立"
           : d >= 51  ? "疎遠"
           : d >= 26  ? "険悪"
                      : "絶交";
}

void Gaikou_Strip(int8_t house) {
    char text[32];
    Namae_Field_Copy(text, daimyouk_table[house].name, DAIMYOUK_NAME_LEN);
    Out(text, 26);
    const int8_t player = sys_joutai.player_house;
    // The player's own house, or a player without a valid house, shows only dashes after the name.
    if (house == player || !Daimyouk_Id_Valid(player)) {
        Out(kNasi, 106);
        Out(kNasi, 178);
        Out(kNasi, 246);
        Out(kNasiMark, 316);
        Out(kNasiMark, 366);
        return;
    }
    const daimyouk_kankei& k = daimyouk_table[player].kankei[house];
    Out(k.kind >= 0 && k.kind <= KANKEI_SYUKUTEKI ? kKankei[k.kind] : kNasi, 106);
    Out(Yuukou(static_cast<int>(k.value) - static_cast<int>(k.act_counter)), 178);
    Out(k.marriage >= 1 ? "あり" : "なし", 246);
    // Rank r of base_value gives kRank5[r - 1]; the inverse rank of the act counter maps rank 1 to
    // Ａ and rank 5 to Ｅ. Both indexes hold only for ranks 1 to 5.
    Out(kRank5[Nouryoku_Rank5_Get(k.base_value) - 1], 316);
    Out(kRank5[5 - Nouryoku_Rank5Gyaku_Get(k.act_counter)], 366);
}

}  // namespace

// Modes outside 0 to 2 draw nothing. The mode also picks the strip's background, and modes 0 and 2
// both expect a house id.
void Jouhou_Syousai_Draw(int8_t mode) {
    if (mode < 0 || mode > 2)
        return;
    Siji_Kit_Blt(0, kStripY, RYOUIKI_KIT_STRIP_DAIMYOUK, mode);
    const int16_t id = Sentaku_Id();
    Moji_Byouga_Begin();
    if (mode == 1) {
        if (Bushog_Check(id, "Jouhou_Syousai_Draw"))
            Bushog_Strip(id);
    } else if (Daimyouk_Check(id, "Jouhou_Syousai_Draw")) {
        if (mode == 0)
            Daimyouk_Strip(static_cast<int8_t>(id));
        else
            Gaikou_Strip(static_cast<int8_t>(id));
    }
    Moji_Byouga_End();
}

void Jouhou_BusyoSyousai_Draw() {
    Siji_Kit_Blt(0, kStripY, RYOUIKI_KIT_STRIP_BUSYO);
    Moji_Byouga_Begin();
    // The general strip draws with the chosen general's id, or -1 when no row is chosen.
    Jouhou_BusyoStrip_Draw(Sentaku_Id(), kBusyoTextY, true);
    Moji_Byouga_End();
}
