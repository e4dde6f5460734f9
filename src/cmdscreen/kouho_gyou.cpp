#include "cmdscreen/kouho_gyou.h"

#include <algorithm>
#include <cstring>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_calls.h"
#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunbi_kouho_joutai.h"
#include "core/kuni.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "map/map_hit.h"

namespace {

constexpr int kGyouTop = 118;
constexpr int kGyouPitch = 16;
constexpr int kGyouHeight = 14;  // a band spans y to y + 14, both ends included
constexpr int kGyouCount = 8;
constexpr int16_t kKetteiLeft = 700;
constexpr int16_t kKetteiRight = 764;
constexpr uint8_t kKuniCellCount = sizeof siji_sagyou.province_list;

// The step bytes a pick moves the dialog to.
constexpr int8_t kStepSiro = 1;
constexpr int8_t kStepBusyo = 2;
constexpr int8_t kStepKakunin = 3;
constexpr int8_t kStepSuuryou = 4;

// A code that names no list for the stage.
constexpr int kNasi = -1;

int Bangou() {
    return siji_sentaku.meirei_bangou_jikkou;
}
// The stage of a two-stage command: 0 the target, 1 the executor.
int Dankai() {
    return gamen_work.dialog_phase == 0 ? 0 : 1;
}
bool Kakubu() {
    return siji_sentaku.button_held == 1;
}
bool Siro_Bouryaku(int n) {
    return n >= GUNBI_SIRO_HAKAI && n <= GUNBI_SIRO_KONRAN;
}
bool Naiou(int n) {
    return n >= GUNBI_NAIOU && n <= GUNBI_JOUSYU_TYOURYAKU;
}
bool Fune(int n) {
    return n >= GUNBI_GUNSEN && n <= GUNBI_TEKKOU;
}

// The castle list code of the command at the stage.
int Siro_Code(int n, int dankai) {
    switch (n) {
        case GUNBI_BOSYUU:
            return 0;
        case GUNBI_TEPPOU:
            return 1;
        case GUNBI_GUNSEN:
        case GUNBI_ATAKA:
        case GUNBI_TEKKOU:
            return 2;
        case GUNBI_TYUURYUU:
            return dankai == 0 ? 3 : 32;
        case GUNBI_TYUURYUU_KAIJO:
            return 31;
        case GUNBI_TIKUJOU:
            return 4;
        case GUNBI_HUSIN:
            return 5;
        case GUNBI_HYOUROU:
            return 6;
        case GUNBI_HAIJOU:
            return 7;
        case GUNBI_HUON:
            return dankai == 0 ? kNasi : 87;
        default:
            if (Siro_Bouryaku(n))
                return 81 + 2 * (n - GUNBI_SIRO_HAKAI) + dankai;
            if (Naiou(n))
                return 90 + 2 * (n - GUNBI_NAIOU) + dankai;
            return kNasi;
    }
}

// The general list code of the command at the stage.
int Busyo_Code(int n, int dankai) {
    switch (n) {
        case GUNBI_BOSYUU:
            return 0;
        case GUNBI_TEPPOU:
            return 2;
        case GUNBI_GUNSEN:
        case GUNBI_ATAKA:
        case GUNBI_TEKKOU:
            return 3;
        case GUNBI_TYUURYUU:
            return dankai == 0 ? kNasi : 4;
        case GUNBI_TYUURYUU_KAIJO:
            return 5;
        case GUNBI_TIKUJOU:
        case GUNBI_HAIJOU:
            return 6;
        case GUNBI_HUSIN:
        case GUNBI_HYOUROU:
            return 7;
        case GUNBI_HUON:
            return dankai == 0 ? kNasi : 84;
        default:
            if (Siro_Bouryaku(n))
                return dankai == 0 ? kNasi : 81 + (n - GUNBI_SIRO_HAKAI);
            if (Naiou(n))
                return 85 + 2 * (n - GUNBI_NAIOU) + dankai;
            return kNasi;
    }
}

// The executor's province list code of a two-stage command.
int Jikkou_Kuni_Code(int n) {
    if (Siro_Bouryaku(n))
        return 82 + 2 * (n - GUNBI_SIRO_HAKAI);
    if (Naiou(n))
        return 91 + 2 * (n - GUNBI_NAIOU);
    if (n == GUNBI_TYUURYUU)
        return 31;
    if (n == GUNBI_HUON)
        return 88;
    return kNasi;
}

void Make(uint8_t kind, int code) {
    if (code != kNasi)
        Gunbi_TaisyouList_Make(kind, static_cast<uint8_t>(code));
}

// The row of the list entry the pointer's row stands for; -1 when the row holds no entry.
int Entry_Get(int band, int top, int count, int capacity) {
    if (band < 0)
        return -1;
    const int e = top + band;
    return e < count && e < capacity ? e : -1;
}

// The index of the id among the first count entries of the list, -1 none.
template <typename T>
int Index_Of(const T* list, int count, int capacity, int id) {
    const int n = std::clamp(count, 0, capacity);
    for (int i = 0; i < n; ++i) {
        if (list[i] == id)
            return i;
    }
    return -1;
}

void Kuni_Sentaku_Go(int8_t province) {
    const int n = Bangou();
    const int dankai = Dankai();
    if (n == GUNBI_HUON && dankai == 0) {
        // The target of 隣国不穏化: its executors' provinces come next.
        if (!Kuni_Id_Valid(province) || kuni_table[province].unrest == 1)
            return;
        siji_sagyou.target_house = province;
        Make(0, Jikkou_Kuni_Code(n));
        gamen_work.dialog_phase = 1;
        return;
    }
    Kuni_Sentaku_Set(static_cast<uint8_t>(dankai), province);
    if (!Kuni_Id_Valid(province) || kuni_table[province].closed != 0)
        return;
    if (Fune(n) && kuni_table[province].sea_closed != 0)
        return;
    Make(1, Siro_Code(n, dankai));
    siji_sagyou.siji_step = kStepSiro;
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 1;
}

}  // namespace

int Kouho_Gyou_Get(int y) {
    for (int r = 0; r < kGyouCount; ++r) {
        const int top = kGyouTop + kGyouPitch * r;
        if (y >= top && y <= top + kGyouHeight)
            return r;
    }
    return -1;
}

void Gunbi_KuniList_Click(int16_t y) {
    int picked = -1;
    const int band = Kouho_Gyou_Get(y);
    // While the row switch is 0 a row picks nothing; the map still may.
    if (band >= 0 && kouho_gyou_kyoka != 0) {
        const int e = Entry_Get(band, siji_sagyou.province_top, siji_sagyou.province_count, kKuniCellCount);
        if (e >= 0)
            picked = siji_sagyou.province_list[e];
    }
    const uint8_t on_map = siji_calls.map_zenkokukuni_hittest();
    if (on_map != MAP_KUNI_NASI && Index_Of(siji_sagyou.province_list, siji_sagyou.province_count,
                                            kKuniCellCount, static_cast<int8_t>(on_map)) >= 0)
        picked = static_cast<int8_t>(on_map);
    if (picked < 0)
        return;
    siji_sagyou.chosen_province = static_cast<uint8_t>(picked);
    click_oto_flag = 1;
    if (Kakubu())
        return;
    gamen_flag.kuni = static_cast<uint8_t>(picked);
    Kuni_Sentaku_Go(static_cast<int8_t>(picked));
}

void Gunbi_SiroList_Click(int16_t y) {
    const int n = Bangou();
    const int dankai = Dankai();
    const bool target_list = dankai == 0 && (Siro_Bouryaku(n) || Naiou(n));
    int row = -1;
    const int band = Kouho_Gyou_Get(y);
    if (band >= 0 && kouho_gyou_kyoka != 0) {
        row = target_list ? Entry_Get(band, siji_sagyou.castle_top, siji_sagyou.castle_count2, SIRO_MAX)
                          : Entry_Get(band, siji_sagyou.castle_top, siji_sagyou.castle_count, SIRO_MAX);
    }
    const int16_t on_map = siji_calls.map_siro_hittest(mouse_joutai.x, mouse_joutai.y,
                                                       static_cast<int8_t>(siji_sagyou.chosen_province));
    if (on_map != SIRO_NONE) {
        const int i = target_list
                          ? Index_Of(siji_sagyou.castle_list2, siji_sagyou.castle_count2, SIRO_MAX, on_map)
                          : Index_Of(siji_sagyou.castle_list, siji_sagyou.castle_count, SIRO_MAX, on_map);
        if (i >= 0)
            row = i;
    }
    if (row < 0)
        return;
    if (target_list) {
        siji_sagyou.chosen_castle2 = static_cast<int16_t>(row);
        // Kept as the game has it: a castle plot's pick also sets the castle list's row.
        if (Siro_Bouryaku(n))
            siji_sagyou.chosen_castle = static_cast<int16_t>(row);
    } else {
        siji_sagyou.chosen_castle = static_cast<int16_t>(row);
    }
    click_oto_flag = 1;
    if (Kakubu())
        return;
    if (Siro_Bouryaku(n) && dankai == 0) {
        // The target waits in the first cell of the second list while the executor is chosen.
        siji_sagyou.castle_list2[0] = siji_sagyou.castle_list2[row];
        Make(0, Jikkou_Kuni_Code(n));
        gamen_work.dialog_phase = 1;
        siji_sagyou.siji_step = 0;
        return;
    }
    if (n == GUNBI_TYUURYUU && dankai == 0) {
        siji_sagyou.value_word = siji_sagyou.castle_list[row];
        Make(0, Jikkou_Kuni_Code(n));
        gamen_work.dialog_phase = 1;
        siji_sagyou.siji_step = 0;
        return;
    }
    Make(2, Busyo_Code(n, dankai));
    siji_sagyou.siji_step = kStepBusyo;
}

void Gunbi_BusyoList_Click(int16_t y) {
    siji_sagyou.chosen_row = -1;
    const int n = Bangou();
    const int dankai = Dankai();
    const bool second = Naiou(n) && dankai == 1;
    const int row = Entry_Get(Kouho_Gyou_Get(y), siji_sagyou.busyo_top,
                              second ? siji_sagyou.busyo_kazu2 : siji_sagyou.busyo_kazu, BUSHO_MAX);
    if (row < 0)
        return;
    siji_sagyou.chosen_row = static_cast<int16_t>(row);
    click_oto_flag = 1;
    if (Kakubu())
        return;
    if (Naiou(n) && dankai == 0) {
        // The target general: his executors' provinces come next.
        siji_sagyou.value_word2 = siji_sagyou.busyo_list[row];
        gamen_work.dialog_phase = 1;
        Make(0, Jikkou_Kuni_Code(n));
        siji_sagyou.siji_step = 0;
        return;
    }
    if (row < static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
        siji_sagyou.gyou_sentaku[row] = 1;
    const int16_t general = second ? siji_sagyou.busyo_list2[row] : siji_sagyou.busyo_list[row];
    const int16_t castle_row = siji_sagyou.chosen_castle;
    const int16_t castle = castle_row >= 0 && castle_row < siji_sagyou.castle_count && castle_row < SIRO_MAX
                               ? siji_sagyou.castle_list[castle_row]
                               : SIRO_NONE;
    if (n == GUNBI_HUSIN)
        siji_calls.gunbi_fusindankai_set(castle, general);
    if (Fune(n))
        Gunbi_FuneSuuryou_Clamp(castle);
    Siji_Cost_Keisan();
    if (n == GUNBI_HUSIN || n == GUNBI_HYOUROU || Fune(n)) {
        siji_sagyou.siji_step = kStepSuuryou;
        return;
    }
    // Recruiting and guns move on only once an amount is set.
    if ((n == GUNBI_BOSYUU || n == GUNBI_TEPPOU) && gamen_work.slider_amount == 0)
        return;
    siji_sagyou.siji_step = kStepKakunin;
}

void Gunbi_Kettei_Click(int16_t x) {
    const bool on = x >= kKetteiLeft && x <= kKetteiRight;
    if (!Kakubu()) {
        if (on && siji_sentaku.pressed_button == KOUHO_KETTEI_BUTTON) {
            Gunbi_Kekka_Kousin(siji_calls.gunbi_command_jikkou(Bangou()));
            std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
            siji_sagyou.chosen_row = -1;
            gamen_work.yes_pressed = 0;
        }
        return;
    }
    gamen_work.yes_pressed = on ? 1 : 0;
    if (on && siji_sentaku.pressed_button == -1) {
        siji_sentaku.pressed_button = KOUHO_KETTEI_BUTTON;
        click_oto_flag = 1;
    }
}

void Gunbi_FusinDankai_Set(int16_t castle, int16_t general) {
    // The first stage count the house can pay; with none the maximum is 0, so Yes stays disabled
    // rather than offering stages the house cannot pay.
    uint32_t most = 0;
    for (int stages = 3; stages >= 1; --stages) {
        if (Gunbi_SiroKouji_Check(GUNBI_HUSIN, stages, castle, general) == 1) {
            most = static_cast<uint32_t>(stages);
            break;
        }
    }
    gamen_work.slider_max = most;
}

void Gunbi_FuneSuuryou_Clamp(int16_t castle) {
    const int16_t room = Gunbi_GunsenAki_Get(sys_joutai.meirei_bangou, castle);
    // Compared unsigned, as the game does: a negative room (a dock holding more than it takes)
    // leaves the maximum, and the executor applies its own dock limit and names it in its line.
    if (static_cast<uint32_t>(static_cast<int32_t>(room)) < gamen_work.slider_max)
        gamen_work.slider_max = static_cast<uint32_t>(room);
}
