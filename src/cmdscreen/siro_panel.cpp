// The castle panel of the main command screen: the castle page (the castle's figures across the top
// of the screen) and the general page (a general's strip), each over the castle's general list.
// The true figures show only for the player's own castles.
#include "cmdscreen/siro_panel.h"

#include <cstdio>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/jouhou_gyou.h"
#include "cmdscreen/siji_kit.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/jikoku_list.h"
#include "core/namae_field.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"

namespace {

// Captions sit at y 62 and values at y 76; the general page's text is one pixel lower, over a
// strip image drawn at y 60.
constexpr int kFont = 3;
constexpr int kCaptionY = 62;
constexpr int kValueY = 76;
constexpr int kBusyoTextY = 77;
constexpr int kStripY = 60;

// The three caption lines differ only in the first column's heading, chosen in Siro_Page by who
// holds the castle.
constexpr const char* kCaptionDaimyou =
    "支配大名家 城主　　　　　 農兵数  　石高  　城郭Lv  港Lv  　軍 船  安宅船　鉄甲船";
constexpr const char* kCaptionBushog =
    "支配一族   城主　　　　　 農兵数  　石高  　城郭Lv  港Lv  　軍 船  安宅船　鉄甲船";
constexpr const char* kCaptionNasi =
    "支配勢力   城主　　　　　 農兵数  　石高  　城郭Lv  港Lv  　軍 船  安宅船　鉄甲船";
constexpr const char* kCaption2 = "兵糧　  　城下町　　 鉄砲生産Lv   鉱山   治安度　収穫率　兵農分離率";
// The provisions band shown for another house's castle, indexed by siro_panel_hyourou from 0 to 2.
constexpr const char* kHyourouBand[] = {"少", "中", "多"};

void Out(const char* text, int x, int y = kValueY) {
    Moji_Text_Out(text, x, y, kFont, 255, 255, 255);
}

// The castle is the player's: it has an owner and the owner is the player's house.
bool Jijou(int16_t castle) {
    // The DAIMYOUK_NONE test comes first, so an ownerless castle never counts as the player's,
    // even when player_house holds that same value.
    const int8_t house = siro_table[castle].house;
    return house != DAIMYOUK_NONE && house == sys_joutai.player_house;
}

void Siro_Page(int16_t c) {
    const siro& s = siro_table[c];
    const bool jijou = Jijou(c);
    // The house is tried first, and the group only when there is no valid house; with neither, the
    // caption and the name both fall back to the neutral form "－".
    const bool ie = Daimyouk_Set_Check(s.house, "Itiran_SiroList_Draw");
    const bool ichizoku = !ie && Bushog_Set_Check(s.group, "Itiran_SiroList_Draw");
    Out(ie ? kCaptionDaimyou : ichizoku ? kCaptionBushog : kCaptionNasi, 16, kCaptionY);
    Out(kCaption2, 440, kCaptionY);
    // One buffer is reused for every field; each copy or snprintf replaces the previous text
    // before Out draws it.
    char text[40];
    if (ie)
        Namae_Field_Copy(text, daimyouk_table[s.house].name, DAIMYOUK_NAME_LEN);
    else if (ichizoku)
        Namae_Field_Copy(text, bushog_table[s.group].name, BUSHOG_NAME_LEN);
    else
        std::snprintf(text, sizeof text, "－");
    Out(text, 16);
    if (Busho_Set_Check(s.lord, "Itiran_SiroList_Draw")) {
        Busyo_Simei_Get(s.lord, text, sizeof text);
    } else {
        std::snprintf(text, sizeof text, "－");
    }
    Out(text, 70);
    // The garrison only as the castle record's estimates: the fine one for the player's own.
    std::snprintf(text, sizeof text, "%5d", jijou ? s.heisuu_fine : s.heisuu_coarse);
    Out(text, 146);
    std::snprintf(text, sizeof text, "%5d石", static_cast<int>(s.kokudaka));
    Out(text, 190);
    std::snprintf(text, sizeof text, "%2d/%2d", s.level, s.max_level);
    Out(text, 238);
    // A port level of -1 means there is no port: "---" is shown, and the ship counts are hidden as
    // well.
    const bool port = s.port_level != -1;
    if (port)
        std::snprintf(text, sizeof text, "%3d", s.port_level);
    else
        std::snprintf(text, sizeof text, "---");
    Out(text, 280);
    // Ship counts are shown only for the player's own castle with a port; every other case shows
    // dashes.
    if (jijou && port) {
        const int xs[3] = {325, 365, 403};
        for (int k = 0; k < 3; ++k) {
            std::snprintf(text, sizeof text, "%3d", s.ships[k]);
            Out(text, xs[k]);
        }
    } else {
        Out("---", 325);
        Out("---", 365);
        Out("---", 405);
    }
    // The player's own castle shows the exact provisions; any other shows only the band.
    if (jijou) {
        std::snprintf(text, sizeof text, "%6d", static_cast<int>(s.provisions));
        Out(text, 432);
    } else {
        // The band taken when the castle was pointed, not worked out again while the panel is open.
        Out(siro_panel_hyourou <= 2 ? kHyourouBand[siro_panel_hyourou] : "", 446);
    }
    // The castle town is shown for every castle as current/max, for example "  120/300".
    std::snprintf(text, sizeof text, "%5d/%d", s.town, s.max_town);
    Out(text, 478);
    // For another house's castle, the five remaining columns show dashes and the page ends here.
    if (!jijou) {
        Out("---", 560);
        Out("-----", 608);
        Out("---", 652);
        Out("---", 692);
        Out("---", 740);
        return;
    }
    // A negative gun production is shown as "---"; a mine of -1 is shown as "-----".
    if (s.gun_production < 0)
        std::snprintf(text, sizeof text, "---");
    else
        std::snprintf(text, sizeof text, "%3d", s.gun_production);
    Out(text, 560);
    if (s.mine == -1)
        std::snprintf(text, sizeof text, "-----");
    else
        std::snprintf(text, sizeof text, "%5d", static_cast<int>(s.mine));
    Out(text, 608);
    std::snprintf(text, sizeof text, "%3d", s.public_order);
    Out(text, 652);
    std::snprintf(text, sizeof text, "%3d", s.harvest_rate);
    Out(text, 692);
    std::snprintf(text, sizeof text, "%3d％", s.separation_rate);
    Out(text, 740);
}

}  // namespace

int Busyo_Karei_Check(int16_t general) {
    if (!Busho_Check(general, "Busyo_Karei_Check"))
        return 0;
    // A fixed_class of -1 (255 as a byte) means normal ageing; any other value returns 0, as does
    // an invalid id.
    return busho_table[general].fixed_class == -1 ? 1 : 0;
}

void Itiran_SiroList_Draw() {
    // The page follows the castle the panel points at; with an invalid id, neither the page nor
    // the list is drawn.
    const int16_t c = jikoku_list.pointed_castle;
    if (!Siro_Check(c, "Itiran_SiroList_Draw"))
        return;
    Moji_Byouga_Begin();
    Siro_Page(c);
    Moji_Byouga_End();
    // The list is drawn after Moji_Byouga_End, and its own or other's form follows the same
    // ownership test as the page.
    Jouhou_BusyoGyouList_Draw(Jijou(c) ? JOUHOU_GYOU_JIJOU : JOUHOU_GYOU_TAJOU);
}

void Itiran_BusyoList_Draw(int16_t general) {
    const int16_t c = jikoku_list.pointed_castle;
    if (!Siro_Check(c, "Itiran_BusyoList_Draw"))
        return;
    const bool jijou = Jijou(c);
    // The strip image is drawn before text drawing begins, so the general's text lands on top of
    // it.
    Siji_Kit_Blt(0, kStripY, RYOUIKI_KIT_STRIP_BUSYO);
    Moji_Byouga_Begin();
    Jouhou_BusyoStrip_Draw(general, kBusyoTextY, jijou);
    Moji_Byouga_End();
    Jouhou_BusyoGyouList_Draw(jijou ? JOUHOU_GYOU_JIJOU : JOUHOU_GYOU_TAJOU);
}
