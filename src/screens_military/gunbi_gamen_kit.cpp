// What the armaments dialogs' files share.
#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunbi_meirei_types.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "ui/list_window.h"

namespace gunbi {

namespace {

constexpr int kLineX = 8;
constexpr int kLineY = 580;
constexpr int kLineFont = 1;
constexpr int kSuuryouX = 716;
constexpr int kSuuryouY = 538;
constexpr int kSuuryouFont = 2;
// Mark_First and Marks_Clear(-1) both stop at this many cells, the byte size of gyou_sentaku,
// whatever count they are given.
constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);

// The general lists' scroll bars: kind 30 ends at y 500 above the slider, kind 0 at 550.
constexpr uint8_t kListKindSlider = 30;
constexpr uint8_t kListKindPanel = 0;
// The bar sits just right of the general list, whose rows end at x 776.
constexpr int16_t kBarX = 778;
constexpr int16_t kTrackTop = 116;
constexpr int16_t kTrackBottomSlider = 500;
constexpr int16_t kTrackBottomPanel = 550;

// Returns -1 without a trace for a row below 0, at or past count, or at or past capacity, so an
// oversized count cannot read past the array. An in-range entry that fails `valid` is traced with
// the caller's name, row and id, and also gives -1. For example, count 3 and row 3 give a quiet
// -1.
template <typename Valid>
int16_t At(const int16_t* list, int count, int capacity, int row, Valid valid, const char* where) {
    if (row < 0 || row >= count || row >= capacity)
        return -1;
    const int16_t id = list[row];
    // The comma expression runs the trace and still yields an int16_t, so both arms of the
    // conditional have one type.
    return valid(id) ? id : (Debug_Trace_Out(where, row, id), static_cast<int16_t>(-1));
}

}  // namespace

void Line_Out(const char* text) {
    Moji_Text_Out(text, kLineX, kLineY, kLineFont, 255, 255, 255);
}

void Suuryou_Out(const char* text) {
    Moji_Text_Out(text, kSuuryouX, kSuuryouY, kSuuryouFont, 255, 255, 255);
}

bool Busyo_Namae(int16_t general, Namae* out) {
    *out = Namae{};
    if (!Busho_Set_Check(general, "gunbi::Busyo_Namae"))
        return false;
    // Each array is one byte longer than the copy length and was zeroed just above, so that byte
    // is left as the end of the name.
    Namae_Field_Copy(out->family, busho_table[general].family_name, BUSHO_NAME_LEN);
    Namae_Field_Copy(out->given, busho_table[general].given_name, BUSHO_NAME_LEN);
    return true;
}

bool Siro_Namae(int16_t castle, char (&out)[SIRO_NAME_LEN + 1]) {
    out[0] = '\0';
    if (!Siro_Set_Check(castle, "gunbi::Siro_Namae"))
        return false;
    Namae_Field_Copy(out, siro_table[castle].name, SIRO_NAME_LEN);
    return true;
}

bool Kuni_Namae(int province, char (&out)[8]) {
    out[0] = '\0';
    if (!Kuni_Check(province, "gunbi::Kuni_Namae"))
        return false;
    Namae_Field_Copy(out, kuni_table[province].name, KUNI_NAME_LEN);
    return true;
}

int16_t Busyo_At(const int16_t* list, int count, int row) {
    return At(list, count, BUSHO_MAX, row, Busho_Id_Valid, "gunbi::Busyo_At");
}

int16_t Siro_At(const int16_t* list, int count, int row) {
    return At(list, count, SIRO_MAX, row, Siro_Id_Valid, "gunbi::Siro_At");
}

int16_t Sentaku_Busyo() {
    // This reads the first list, busyo_list, with its own count. A negative chosen_row falls
    // outside 0..count-1 and gives a quiet -1.
    return Busyo_At(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, siji_sagyou.chosen_row);
}

int16_t Sentaku_Siro() {
    return Siro_At(siji_sagyou.castle_list, siji_sagyou.castle_count, siji_sagyou.chosen_castle);
}

int Mark_First(int count) {
    // A count above kMarkCells is capped, and a count of zero or below finds nothing and returns
    // -1.
    const int n = std::min(count, kMarkCells);
    for (int i = 0; i < n; ++i) {
        if (siji_sagyou.gyou_sentaku[i] != 0)
            return i;
    }
    return -1;
}

bool Busyo2_Siyou() {
    const gunbi_meirei_row* row = Gunbi_Meirei_Get(sys_joutai.meirei_bangou);
    // Dialog phase 1 is the second pass. Only the 新規武将/内応予定武将 and 調略 families switch to
    // busyo_list2 and busyo_kazu2.
    return row != nullptr && gamen_work.dialog_phase == 1 &&
           (row->syurui == GUNBI_SYURUI_NAIOU || row->syurui == GUNBI_SYURUI_TYOURYAKU);
}

const int16_t* Busyo_List() {
    return Busyo2_Siyou() ? siji_sagyou.busyo_list2 : siji_sagyou.busyo_list;
}

int16_t Busyo_Kazu() {
    return Busyo2_Siyou() ? siji_sagyou.busyo_kazu2 : siji_sagyou.busyo_kazu;
}

void Kuni_Mark_On() {
    map_gamen.view_kind = MAP_VIEW_ZENKOKU;
    gamen_flag.kuni_mark = 1;
    gamen_flag.kuni_mark_mode = 0;
    gamen_flag.siro_mark = 0;
}

void Siro_Mark_On(uint8_t kind) {
    map_gamen.view_kind = MAP_VIEW_KUNI;
    gamen_flag.kuni_mark = 0;
    gamen_flag.siro_mark = 1;
    gamen_flag.siro_mark_mode = kind;
    gamen_flag.siro_mark_hold = 1;
}

uint8_t List_Kind() {
    const int8_t m = sys_joutai.meirei_bangou;
    // For example, 兵士募集 gives kind 30 and 築城 gives kind 0.
    return m == MEIREI_GUNBI_BOSYUU || m == MEIREI_GUNBI_TEPPOU ? kListKindSlider : kListKindPanel;
}

void Busyo_Thumb() {
    const bool slider = List_Kind() == kListKindSlider;
    // The count comes from Busyo_Kazu, so in a second pass that uses busyo_list2 the thumb is
    // sized to that list's count.
    List_ScrollThumb_Keisan(List_Kind(), kBarX, kTrackTop, slider ? kTrackBottomSlider : kTrackBottomPanel,
                            Busyo_Kazu());
}

void Busyo_List_New() {
    Busyo_Thumb();
    siji_sagyou.busyo_top = 0;
    Marks_Clear();
}

void Marks_Clear(int count) {
    // For example, -1 clears every cell, 5 clears the first five, and 5000 is capped at
    // kMarkCells.
    const int n = count < 0 ? kMarkCells : std::clamp(count, 0, kMarkCells);
    std::memset(siji_sagyou.gyou_sentaku, 0, static_cast<size_t>(n));
}

}  // namespace gunbi
