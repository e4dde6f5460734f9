// The picture sets of the scenes that compose the whole-country map's province pieces or load the
// field battle's map.
#include "flow/gazou_set.h"

#include "battle/yasen_map.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "map/kuni_piece.h"

namespace {

// The two piece pictures, the whole-country map and its province pieces.
bool Zenkoku_Load(const char* piece1, const char* piece2) {
    // Slot 2 takes the first piece picture, slot 3 the second and slot 1 the whole-country map.
    // The && chain stops at the first failed load, and the pieces are composed only after all
    // three loads succeed.
    if (!Gazou_Set_Load(2, piece1) || !Gazou_Set_Load(3, piece2) || !Gazou_Set_Load(1, Gazou_Zmap_Path())) {
        return false;
    }
    Map_KuniPiece_Compose();
    return true;
}

}  // namespace

// The loads run left to right and stop at the first failure, which returns 0; the slots after it
// are then not loaded.
int Gazou_SlotGamen_Load() {
    return Gazou_Set_Load(0, "kfz\\Pk_btn_sel.bmp") && Gazou_Set_Load(4, "map\\qov_back.bmp") &&
                   Zenkoku_Load("map\\zenkuni03.bmp", "map\\zenkuni04.bmp") &&
                   Gazou_Set_Load(7, "kfz\\kit_01d.bmp")
               ? 1
               : 0;
}

int Gazou_NewGame_Load() {
    // budget_drawn is cleared before any load, so it stays cleared even when a load fails.
    sys_joutai.budget_drawn = 0;
    return Zenkoku_Load("map\\zenkuni03.bmp", "map\\zenkuni04.bmp") &&
                   Gazou_Set_Load(4, "kfz\\Pk_btn_sel.bmp") && Gazou_Kit_Load(0, 5) == 1
               ? 1
               : 0;
}

// Matches Gazou_NewGame_Load except for slot 4's picture.
int Gazou_NewGame2_Reload() {
    sys_joutai.budget_drawn = 0;
    return Zenkoku_Load("map\\zenkuni03.bmp", "map\\zenkuni04.bmp") &&
                   Gazou_Set_Load(4, "map\\qov_back.bmp") && Gazou_Kit_Load(0, 5) == 1
               ? 1
               : 0;
}

// The player's rank is read once and chooses both the frame kit and the wall. This set uses the
// Zenkuni01/02 pictures for the pieces, where Gazou_Map_Load uses zenkuni03/04.
int Gazou_ZenkokuMap_Load() {
    const int rank = Gazou_PlayerRank_Get();
    return Gazou_Kit_Load(rank, 0) == 1 && Zenkoku_Load("map\\Zenkuni01.bmp", "map\\Zenkuni02.bmp") &&
                   Gazou_Wall_Load(rank) == 1
               ? 1
               : 0;
}

// Matches Gazou_ZenkokuMap_Load, with one extra picture loaded into slot 5 before the wall.
int Kousin_Gazou_Reload() {
    const int rank = Gazou_PlayerRank_Get();
    return Gazou_Kit_Load(rank, 0) == 1 && Zenkoku_Load("map\\Zenkuni01.bmp", "map\\Zenkuni02.bmp") &&
                   Gazou_Set_Load(5, "map\\MAP_14.BMP") && Gazou_Wall_Load(rank) == 1
               ? 1
               : 0;
}

int Gazou_Map_Load() {
    const int rank = Gazou_PlayerRank_Get();
    return Gazou_Kit_Load(rank, 0) == 1 && Zenkoku_Load("map\\zenkuni03.bmp", "map\\zenkuni04.bmp") &&
                   Gazou_Wall_Load(rank) == 1
               ? 1
               : 0;
}

// Loads only the whole-country map and its pieces, with no kit or wall.
int Gazou_Map2_Load() {
    return Zenkoku_Load("map\\zenkuni03.bmp", "map\\zenkuni04.bmp") ? 1 : 0;
}

// The field map is built from kassen's kibo, tikei and tenkou, and only after the player's kit and
// the general picture in slot 2 have loaded.
int Yasen_Gazou_Reload() {
    if (Gazou_KitPlayer_Load() == 0 || !Gazou_Set_Load(2, "kfz\\general.bmp")) {
        return 0;
    }
    Yasen_Map_Load(kassen.kibo, kassen.tikei, kassen.tenkou);
    return 1;
}

int Gazou_Movie_Reload() {
    // Every load is attempted; the first failure has already destroyed the window.
    int ok = Gazou_Map_Load();
    ok &= Gazou_Set_Load(1, "map\\zmap.bmp") ? 1 : 0;
    // The pieces are composed again after slot 1 is reloaded with zmap.bmp, whatever the result of
    // the earlier loads.
    Map_KuniPiece_Compose();
    ok &= Gazou_Set_Load(8, "kfz\\Pk_BTN_SEL.bmp") ? 1 : 0;
    ok &= Gazou_Set_Load(9, "movie\\kasen.bmp") ? 1 : 0;
    return ok;
}
