// The save-slot screen: eight rows of the slot directory, a slot pointed and clicked, a Yes/No
// question in the bottom bar, then the load (a screen change) or the save (at once).
#include "flow/save_slot_screen.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>

#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/namae_field.h"
#include "core/save_file_types.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sinario_file.h"
#include "core/sys_joutai.h"
#include "flow/gazou_set.h"
#include "flow/save_file.h"
#include "flow/save_slot_path.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/koyomi_draw.h"
#include "platform/files.h"
#include "platform/window.h"
#include "ui/hit_rect.h"

namespace {

// Surface indices used by the blits and texts: kBack is copied whole as the 800 by 600 backdrop,
// kSheet holds the row frames, kBarKit holds the bottom bar and its held buttons, and kFont is the
// font for every text on the screen.
constexpr int kSheet = 0;
constexpr int kBack = 4;
constexpr int kBarKit = 7;
constexpr int kFont = 1;

// The question steps of the bar.
constexpr int8_t kAskNone = 0;
// kAskUwagaki is the overwrite question, drawn only in save mode; kAskSlot confirms the chosen
// slot; kAskZokkou follows a save and asks whether to go on playing.
constexpr int8_t kAskUwagaki = 1;
constexpr int8_t kAskSlot = 2;
constexpr int8_t kAskZokkou = 3;
// Not a question: the notice of a slot the load refused, closed by either button.
constexpr int8_t kAskYomikomiSippai = 4;

// The rows: 52 pixels apart from y 92. The move handler finds a slot up to x 692, the press and
// release handlers up to 680.
constexpr int kRowX = 100;
constexpr int kRowTop = 92;
constexpr int kRowPitch = 52;
constexpr int kRowMoveX1 = 692;
constexpr int kRowClickX1 = 680;
// The bar's buttons share one strip from y 576 to 598, Yes from x 742 to 768 and No from x 772 to
// 798, so the 4 pixels between them hit neither.
constexpr int kButtonY0 = 576;
constexpr int kButtonY1 = 598;
constexpr int kYesX0 = 742;
constexpr int kYesX1 = 768;
constexpr int kNoX0 = 772;
constexpr int kNoX1 = 798;
// Values of siji_sentaku.pressed_button, the button a press or drag took first; only kMarkNone
// lets the move handler take whichever button the pointer reaches next.
constexpr int8_t kMarkYes = 1;
constexpr int8_t kMarkNo = 2;
constexpr int8_t kMarkNone = -1;

bool Load_Mode() {
    return sys_joutai.sub_state == SUB_SLOT_LOAD;
}

// The slot under the pointer, -1 none.
int Slot_At(int x1) {
    if (!In_Range(mouse_joutai.x, kRowX, x1))
        return -1;
    for (int n = 0; n < kSaveSlotCount; ++n) {
        // Row n is checked from 1 below its frame top: slot 2 against y 197 (92 + 1 + 104) to 248,
        // slot 3 against 249 to 300.
        const int top = kRowTop + 1 + kRowPitch * n;
        if (In_Range(mouse_joutai.y, top, top + 51))
            return n;
    }
    return -1;
}

// target_code holds the slot the move handler last found; any value outside 0 to 7, such as
// Slot_At's -1, reads as no slot.
int Hovered_Slot() {
    const int8_t n = gamen_kirikae.target_code;
    return n >= 0 && n < kSaveSlotCount ? n : -1;
}

bool On_Yes() {
    return In_Range(mouse_joutai.y, kButtonY0, kButtonY1) && In_Range(mouse_joutai.x, kYesX0, kYesX1);
}

bool On_No() {
    return In_Range(mouse_joutai.y, kButtonY0, kButtonY1) && In_Range(mouse_joutai.x, kNoX0, kNoX1);
}

// The held looks of Yes and No; the move handler clears them and sets them again on every move, so
// a look lasts only while the pointer stays on its button.
void Looks_Clear() {
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
}

// The family name turned forwards: its 10 bytes from the last to the first, NULs left out.
void Family_Name_Forwards(char (&name)[10]) {
    // Trace: bytes 'c','b','a' then seven NULs give, for i = 2, 1, 0, the letters 'a','b','c', so
    // the field becomes "abc" padded with NULs; NULs between letters close up the same way.
    char out[10] = {};
    size_t n = 0;
    for (int i = static_cast<int>(sizeof name) - 1; i >= 0; --i) {
        if (name[i] != '\0')
            out[n++] = name[i];
    }
    std::memcpy(name, out, sizeof out);
}

// The scene and states are set before anything is loaded, so a 0 from any later step still leaves
// them at the slot screen; target_code is cleared so no row starts lit, and only the load screen
// makes the kit load and clears partner_house.
int Slot_Start(int8_t mode) {
    sys_joutai.scene = SCENE_TAITORU;
    sys_joutai.game_state = TAITORU_SLOT;
    sys_joutai.sub_state = mode;
    sys_joutai.meirei_bangou = kAskNone;
    if (Save_SlotJouhou_Read() == 0)
        return 0;
    // A failed picture has already destroyed the window.
    if (Gazou_SlotGamen_Load() == 0)
        return 0;
    if (mode == SUB_SLOT_LOAD && Gazou_Kit_Load(0, 5) == 0)
        return 0;
    gamen_kirikae.target_code = KIRIKAE_NASI;
    if (mode == SUB_SLOT_LOAD)
        sys_joutai.partner_house = -1;
    return 1;
}

// A state outside these six gives an empty string, leaving the phase column blank.
const char* Phase_Name(uint8_t state) {
    switch (state) {
        case GAME_STATE_KOUSIN:
            return "更新フェイズ";
        case GAME_STATE_NAISEI:
            return "政治フェイズ";
        case GAME_STATE_GAIKOU:
            return "外交フェイズ";
        case GAME_STATE_GUNBI:
            return "軍備フェイズ";
        case GAME_STATE_SENRYAKU:
            return "戦略フェイズ";
        case kSinarioStateKassen:
            return "合戦フェイズ";
        default:
            return "";
    }
}

// Seven ranks, 0 to 6; any higher rank shows the error text instead of reading past the table.
const char* Rank_Name(uint8_t rank) {
    static const char* const kRanks[] = {"地頭", "国人", "守護代", "守護", "戦国大名", "覇者", "天下人"};
    return rank < std::size(kRanks) ? kRanks[rank] : "エラー";
}

void Row_Texts(int n) {
    const sinario_slot& s = sinario_file[n];
    // A row is lit only while it is hovered and no screen change is pending: text at 255 grey,
    // else 128.
    const bool lit = n == Hovered_Slot() && gamen_kirikae.pending == 0;
    const int c = lit ? 255 : 128;
    const int y1 = 100 + kRowPitch * n;
    const int y2 = 120 + kRowPitch * n;
    // A slot without its file shows only a zeroed time stamp in the time column, whatever its
    // directory record holds.
    if (s.present != 1) {
        Moji_Text_Out("0000/00/00 00:00:00", 428, y2, kFont, c, c, c);
        return;
    }
    char text[40];
    if (Save_SlotKiroku_Yomenai(n) == 1) {
        // A saved game the directory holds no record of: no date, house or rank to show, only that
        // the record cannot be read, and the file's own time.
        Moji_Text_Out("スロットの記録を読み込めません", 140, y1, kFont, c, c, c);
    } else {
        Koyomi_Hiduke_Draw(s.year, s.turn, 140, y1, c, c, c);
        Moji_Text_Out(Phase_Name(s.state), 398, y1, kFont, c, c, c);
        char name[sizeof s.family_name + 1];
        Namae_Field_Copy(name, s.family_name, sizeof s.family_name);
        std::snprintf(text, sizeof text, "%s家", name);
        Moji_Text_Out(text, 204, y2, kFont, c, c, c);
        Moji_Text_Out(Rank_Name(s.rank), 316, y2, kFont, c, c, c);
    }
    // The file's time in DOS packing: year from 1980 in bits 9 up, month in bits 5 to 8, day in
    // bits 0 to 4; hour in bits 11 up, minutes in bits 5 to 10, seconds in two-second units in
    // bits 0 to 4, so a low field of 17 shows 34 seconds.
    std::snprintf(text, sizeof text, "%d/%.2d/%.2d %d:%.2d:%.2d", (s.dos_date >> 9) + 1980,
                  (s.dos_date >> 5) & 15, s.dos_date & 31, s.dos_time >> 11, (s.dos_time >> 5) & 63,
                  (s.dos_time & 31) * 2);
    Moji_Text_Out(text, 428, y2, kFont, c, c, c);
}

void Question_Text(const char* text) {
    Moji_Text_Out(text, 8, 580, kFont, 255, 255, 255);
}

}  // namespace

int Save_LoadGamen_Start() {
    return Slot_Start(SUB_SLOT_LOAD);
}

int Save_SaveGamen_Start() {
    return Slot_Start(SUB_SLOT_SAVE);
}

// present and the time stamp come from the slot file on disk, not from the directory, so a record
// whose file is gone shows as an empty row. Returns 0 only when the directory cannot be read; a
// slot whose file times cannot be had is just absent.
int Save_SlotJouhou_Read() {
    if (Sinario_File_Read() == 0)
        return 0;
    for (int n = 0; n < kSaveSlotCount; ++n) {
        sinario_slot& s = sinario_file[n];
        const std::optional<plat::FileTimes> t = plat::file_times(Save_Slot_Path("save\\qov4.sv", n));
        s.present = t ? 1 : 0;
        if (t) {
            s.time_utc = t->ft_utc;
            s.time_local = t->ft_local;
            s.dos_date = t->dos_date;
            s.dos_time = t->dos_time;
        }
        // The names are turned on the directory just read, which is why this follows a successful
        // Sinario_File_Read on every call.
        Family_Name_Forwards(s.family_name);
    }
    return 1;
}

// view_kind is set to MAP_VIEW_KUNI only for the drawing and restored before returning, so the map
// keeps its own view.
int Taitoru_Slot_Draw() {
    const uint8_t view = map_gamen.view_kind;
    map_gamen.view_kind = MAP_VIEW_KUNI;
    Gamen_Surface_Blt(0, 0, kBack, 0, 0, 800, 600, 0);
    for (int n = 0; n < kSaveSlotCount; ++n) {
        const bool lit = n == Hovered_Slot() && gamen_kirikae.pending == 0;
        Gamen_Ryouiki_Blt(kRowX, kRowTop + kRowPitch * n, kSheet, RYOUIKI_SHEET_SLOT_FRAME, lit ? 1 : 0);
    }
    // The bar and its held buttons show for all four steps, but the overwrite question's text
    // shows only in save mode and the failure notice only in load mode.
    const int8_t ask = sys_joutai.meirei_bangou;
    const bool asking =
        ask == kAskUwagaki || ask == kAskSlot || ask == kAskZokkou || ask == kAskYomikomiSippai;
    if (asking) {
        Gamen_Ryouiki_Blt(0, 572, kBarKit, RYOUIKI_BAR_LEFT);
        Gamen_Ryouiki_Blt(400, 572, kBarKit, RYOUIKI_BAR_RIGHT);
        if (gamen_work.yes_pressed == 1)
            Gamen_Ryouiki_Blt(740, 574, kBarKit, RYOUIKI_BAR_YES_HELD);
        if (gamen_work.no_pressed == 1)
            Gamen_Ryouiki_Blt(770, 574, kBarKit, RYOUIKI_BAR_NO_HELD);
    }
    Moji_Byouga_Begin();
    for (int n = 0; n < kSaveSlotCount; ++n)
        Row_Texts(n);
    if (ask == kAskUwagaki && !Load_Mode())
        Taitoru_Uwagaki_Kakunin();
    else if (ask == kAskSlot)
        Taitoru_Slot_Kakunin();
    else if (ask == kAskZokkou)
        Taitoru_Zokkou_Kakunin();
    else if (ask == kAskYomikomiSippai && Load_Mode())
        Taitoru_Yomikomi_Sippai();
    Moji_Byouga_End();
    map_gamen.view_kind = view;
    return 1;
}

void Taitoru_Uwagaki_Kakunin() {
    Question_Text("上書きしてよろしいですか？");
}

void Taitoru_Slot_Kakunin() {
    Question_Text(" このスロットでよろしいですか？");
}

void Taitoru_Zokkou_Kakunin() {
    // A save that failed never looks like one that succeeded.
    Question_Text(save_kekka == 1 ? "ゲームを続けますか？"
                                  : "データを保存できませんでした。ゲームを続けますか？");
}

void Taitoru_Yomikomi_Sippai() {
    Question_Text("データを読み込めませんでした。");
}

void Save_LoadSippai_Show() {
    // Only a load refused before it replaced anything: the load screen is still up.
    if (!plat::window_exists() || sys_joutai.scene != SCENE_TAITORU ||
        sys_joutai.game_state != TAITORU_SLOT || !Load_Mode())
        return;
    sys_joutai.meirei_bangou = kAskYomikomiSippai;
    Looks_Clear();
}

// With no question up, target_code follows the pointer across x 100 to 692 and becomes -1 off the
// rows; while a question is up it is left alone, so the slot being asked about stays put.
void Taitoru_Slot_Move() {
    if (sys_joutai.meirei_bangou == kAskNone) {
        const int n = Slot_At(kRowMoveX1);
        gamen_kirikae.target_code = static_cast<int8_t>(n);
        return;
    }
    Looks_Clear();
    // During a question a look shows only in a held press or a drag; the first of Yes or No the
    // pointer reaches becomes the mark and only the marked button lights, so pressing Yes and
    // dragging to No lights neither. The click sound plays only when the button is held.
    const bool held = siji_sentaku.button_held == 1;
    if (!held && siji_sentaku.drag_flag != 1)
        return;
    int8_t& mark = siji_sentaku.pressed_button;
    if (On_Yes() || On_No()) {
        const int8_t button = On_Yes() ? kMarkYes : kMarkNo;
        if (mark == kMarkNone) {
            mark = button;
            if (held)
                click_oto_flag = 1;
        }
        if (mark == button) {
            if (button == kMarkYes)
                gamen_work.yes_pressed = 1;
            else
                gamen_work.no_pressed = 1;
        }
    }
}

void Taitoru_Slot_LButtonDown() {
    Looks_Clear();
    if (sys_joutai.meirei_bangou == kAskNone) {
        // With no question up, a press only sounds, and only over a hovered slot inside the
        // narrower click span; the choice waits for the release.
        if (Hovered_Slot() >= 0 && Slot_At(kRowClickX1) >= 0)
            click_oto_flag = 1;
        return;
    }
    if (On_Yes()) {
        gamen_work.yes_pressed = 1;
        siji_sentaku.pressed_button = kMarkYes;
        click_oto_flag = 1;
    } else if (On_No()) {
        gamen_work.no_pressed = 1;
        siji_sentaku.pressed_button = kMarkNo;
        click_oto_flag = 1;
    }
    if (gamen_work.yes_pressed == 1 || gamen_work.no_pressed == 1)
        siji_sentaku.button_held = 1;
}

void Taitoru_Slot_LButtonUp() {
    int8_t& ask = sys_joutai.meirei_bangou;
    // A button counts only when its press lit it and the release is still on it: a press on Yes
    // released off it does nothing.
    const bool yes = gamen_work.yes_pressed == 1 && On_Yes();
    const bool no = gamen_work.no_pressed == 1 && On_No();
    if (ask == kAskNone) {
        if (Hovered_Slot() >= 0) {
            // The slot under the pointer; off the rows the one hovered last stays.
            const int n = Slot_At(kRowClickX1);
            // Between x 680 and 692 Slot_At finds nothing here, so the slot the move handler
            // hovered last is used.
            if (n >= 0)
                gamen_kirikae.target_code = static_cast<int8_t>(n);
            const int slot = Hovered_Slot();
            const bool used = Save_SlotSiyou_Check(slot) == 1;
            // A slot file without a readable record is a saved game all the same: the save asks
            // before it goes, and the load tries it, naming what is damaged when it refuses it.
            const bool yomenai = Save_SlotKiroku_Yomenai(slot) == 1;
            // Save mode asks before overwriting a used or unreadable slot, else just confirms;
            // load mode checks an unreadable slot whole first, showing the notice when it fails,
            // and ignores a click on an empty slot.
            if (!Load_Mode())
                ask = used || yomenai ? kAskUwagaki : kAskSlot;
            else if (yomenai)
                ask = Save_Slot_Check(slot) == 1 ? kAskSlot : kAskYomikomiSippai;
            else if (used)
                ask = kAskSlot;
        }
    } else if (ask == kAskYomikomiSippai) {
        // Either button closes the notice; the slot list stays.
        if (yes || no)
            ask = kAskNone;
    } else if (ask == kAskZokkou) {
        // Yes returns to the game and closes the question; No requests the title screen and leaves
        // the question up.
        if (yes) {
            Gamen_Kirikae_Request(KIRIKAE_GAME_RETURN);
            ask = kAskNone;
        } else if (no) {
            Gamen_Kirikae_Request(KIRIKAE_TAITORU);
        }
    } else if (ask == kAskUwagaki || ask == kAskSlot) {
        const int slot = Hovered_Slot();
        if (yes && slot >= 0) {
            if (Load_Mode()) {
                // The load only records load_slot and requests the screen change.
                siji_sagyou.load_slot = static_cast<int16_t>(slot);
                Gamen_Kirikae_Request(KIRIKAE_SAVE_SLOT_LOAD);
                ask = kAskNone;
            } else {
                // The save runs at once, then the directory is read again so the rows show the new
                // game; save_kekka keeps the result for the continue question's text.
                save_kekka = static_cast<uint8_t>(Save_Slot_Write(slot));
                Save_SlotJouhou_Read();
                ask = kAskZokkou;
            }
        } else if (no) {
            ask = kAskNone;
        }
    }
    Looks_Clear();
    // After a release the mark is kMarkNone while dialog_open is 1, else 0, which matches neither
    // button, so the move handler lights nothing until a new press sets the mark.
    siji_sentaku.pressed_button = siji_sentaku.dialog_open == 1 ? kMarkNone : 0;
}
