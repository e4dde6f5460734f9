/*
 * Loads the battle map and the hill parts for a field battle that the player's house attacks or
 * defends. Yasen_SenjouGamen_Kettei first fixes the battlefield and, on a result of 1, loads with
 * the record's size class, terrain and weather.
 */
#include "battle/yasen_map.h"

#include "battle_rules/yasen_senjou.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"

namespace {

constexpr int kMapSurface = 1;
constexpr int kOkaSurface = 6;

bool Player_Side() {
    const int player = static_cast<uint8_t>(sys_joutai.player_house);
    return kassen.kougeki_ke == player || kassen.bougyo_ke == player;
}

}  // namespace

void Yasen_Map_Load(uint8_t kibo, uint8_t tikei, uint8_t tenkou) {
    // A negative player house returns here, before Player_Side casts it.
    if (sys_joutai.player_house < 0 || !Player_Side())
        return;
    char name[kYasenMapMeiLen];
    // With no file name for the combination, neither surface is loaded, not even the hills.
    if (!Yasen_MapMei_Get(kibo, tikei, tenkou, kassen.kiri, kassen.sekisetu, name))
        return;
    Gamen_Bmp_Load(kMapSurface, name);
    Gamen_Bmp_Load(kOkaSurface, "Battlemap\\oka_parts_all.bmp");
}

void Yasen_SenjouGamen_Kettei() {
    // Any other result from Yasen_Senjou_Kettei leaves both surfaces as they were.
    if (Yasen_Senjou_Kettei() == 1)
        Yasen_Map_Load(kassen.kibo, kassen.tikei, kassen.tenkou);
}
