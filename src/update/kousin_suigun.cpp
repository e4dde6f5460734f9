#include "update/kousin_suigun.h"

#include <cstdio>
#include <cstring>

#include "battle_ai/suigun_kassen.h"
#include "cmdscreen/event_gazou.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/suigun_sagyou.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "gfx/gamen_kept.h"
#include "map/kuni_piece.h"
#include "ui/mes_window.h"

namespace {

constexpr int8_t kSuigunMeirei = 3;  // the command number the step shows while it runs
constexpr int8_t kSuigunGazou = 53;  // the event picture over the map
constexpr int kKekkaMax = 600;
constexpr int kMesX = 8;
constexpr int kMesY = 580;
constexpr int kMesFont = 1;
constexpr int kMesMatu = 2000;  // ms a result stays up

// A house's name copied by its width into a zeroed buffer ("" for no house).
void Ie_Mei(int16_t house, char (&out)[DAIMYOUK_NAME_LEN + 1]) {
    std::memset(out, 0, sizeof out);
    if (Daimyouk_Id_Valid(house))
        std::memcpy(out, daimyouk_table[house].name, DAIMYOUK_NAME_LEN);
}

int8_t Honjou_Kuni(int16_t house) {
    if (!Daimyouk_Id_Valid(house))
        return -1;
    const int16_t c = daimyouk_table[house].main_castle;
    return Siro_Id_Valid(c) ? siro_table[c].province : int8_t{-1};
}

// Whether the event picture is drawn after the results of this frame: once an area has fought, but
// for the all-computer mode and the frame that ends the step (after the last area's last result).
bool Gazou_Follows(uint8_t done) {
    const suigun_joutai_rec& j = suigun_joutai;
    return j.picture == 1 && Event_Gazou_Shown() && !(done == 1 && j.position + 1 >= SUIIKI_MAX);
}

void Kekka_Line_Draw(const void* line) {
    Moji_Byouga_Begin();
    Moji_Text_Out(static_cast<const char*>(line), kMesX, kMesY, kMesFont, 255, 255, 255);
    Moji_Byouga_End();
}

}  // namespace

uint8_t Kousin_Suigun_Main() {
    suigun_joutai_rec& j = suigun_joutai;
    switch (j.step) {
        case 0:
            sys_joutai.meirei_bangou = kSuigunMeirei;
            Suigun_Seikai_Clear();
            Suigun_KaiikiJun_Set();
            j.step = 1;
            j.picture = 0;
            break;
        case 1: {
            const uint8_t p = j.position % SUIIKI_MAX;
            const uint8_t a = suigun_kaiiki[p].kaiiki;
            Suigun_Kekka_Clear();
            Suigun_Kaiiki_List(p, a);
            if (suigun_kaiiki[p].ie_kazu < 2 || !Suigun_Tekitai_Set(p)) {
                Suigun_Seikai_SetAll(p);
            } else {
                j.picture = 1;
                Suigun_Kaiiki_Kassen(p, a);
                Suigun_Seikai_SetHoji(p);
            }
            j.step = 2;
            break;
        }
        default:
            if (Suigun_Kekka_Disp(suigun_kaiiki[j.position % SUIIKI_MAX].kaiiki) == 1) {
                j.step = 1;
                ++j.position;
                if (j.position >= SUIIKI_MAX) {
                    j.position = 0;
                    j.step = 0;
                    sys_joutai.meirei_bangou = 0;
                    return 1;
                }
            }
            break;
    }
    if (j.picture == 1) {
        if (sys_joutai.sub_state != SUB_EVENT_GAZOU_HYOUJI)
            sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
        Event_Gazou_Show(kSuigunGazou, -1);
    }
    return 0;
}

uint8_t Suigun_Kekka_Disp(uint8_t area) {
    suigun_joutai_rec& j = suigun_joutai;
    if (j.wait == -1)
        j.wait = 1;
    const int i = j.kekka_index;
    if (i >= kKekkaMax || siji_sagyou.busyo_list[i] == -1 || siji_sagyou.busyo_list2[i] == -1) {
        j.wait = -1;
        return 1;
    }
    const int16_t winner = siji_sagyou.busyo_list[i];
    const int16_t loser = siji_sagyou.busyo_list2[i];
    char make[DAIMYOUK_NAME_LEN + 1];
    char kati[DAIMYOUK_NAME_LEN + 1];
    char umi[SUIIKI_NAME_LEN + 1] = {};
    Ie_Mei(loser, make);
    Ie_Mei(winner, kati);
    if (Suiiki_Id_Valid(area))
        std::memcpy(umi, suiiki_table[area].name, SUIIKI_NAME_LEN);
    char line[128];
    std::snprintf(line, sizeof line, "%s家が%s家に%s海域で敗れました", make, kati, umi);
    // The line is kept on the screen while the frames only wait.
    Gamen_Kasane(line, std::strlen(line) + 1, Kekka_Line_Draw);
    map_gamen.highlight[0] = Honjou_Kuni(loser);
    map_gamen.highlight[1] = Honjou_Kuni(winner);
    map_gamen.highlight_count = 2;
    j.wait = Time_Wait(static_cast<uint8_t>(j.wait), kMesMatu) ? 1 : 0;
    if (siji_sentaku.button_held == 1)
        j.wait = 1;
    uint8_t done = 0;
    if (j.wait != 0) {
        j.wait = -1;
        ++j.kekka_index;
        done = j.kekka_index >= kKekkaMax || siji_sagyou.castle_list[j.kekka_index] == -1 ? 1 : 0;
    }
    // The event picture lights the two provinces later in the frame; they are lit here only on a
    // frame without it.
    if (!Gazou_Follows(done))
        Map_KuniHighlight_Draw();
    return done;
}
