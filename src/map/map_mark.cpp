// Castle marks: the cells that say how each castle's mark looks (its lord's stand toward the
// player's house, level, castle town, port, free generals), their drawing into the province picture
// and the mark modes that shade the castles a dialog does not offer.
#include "map/map_mark.h"

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_flag.h"
#include "core/kouho_sagyou.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/suiiki.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "gfx/gamen_device.h"
#include "map/map_view.h"

namespace {

// Relation rows of the mark picture.
constexpr int8_t kRowJike = -1;  // the lord serves the player's house
constexpr int8_t kRowKousen = 0;
constexpr int8_t kRowSyukuteki = 1;
constexpr int8_t kRowFusen = 2;
constexpr int8_t kRowDoumei = 3;
constexpr int8_t kRowTozama = 4;
constexpr int8_t kRowJuuzoku = 5;
constexpr int8_t kRowNasi = 6;
constexpr int kLevelClassMax = 5;
constexpr int kTownClassMax = 3;
constexpr int kMarkValueMax = 999;
constexpr int kMarkSide = 32;
// Politics at dialog step 9: other houses' listed castles are lit too.
constexpr int8_t kNaiseiStep = 9;

int8_t Player() {
    return sys_joutai.player_house;
}

// The last of the group's relation slots naming the player's house, or null.
const bushog_kankei_daimyou* Player_Slot(int16_t group) {
    if (!Bushog_Id_Valid(group) || !Daimyouk_Id_Valid(Player()))
        return nullptr;
    const bushog_kankei_daimyou* found = nullptr;
    for (const bushog_kankei_daimyou& s : bushog_table[group].house_slots) {
        if (s.house == Player())
            found = &s;
    }
    return found;
}

int8_t Relation_Row(const siro& s) {
    if (s.lord == -1)
        return kRowNasi;
    if (!Busho_Id_Valid(s.lord)) {
        Debug_Trace_Out("Map_SiroMark_Reset", s.lord, s.id);
        return kRowNasi;
    }
    const int16_t group = busho_table[s.lord].group;
    const int8_t house = busho_table[s.lord].house;
    int8_t row = -1;
    if (group != -1) {
        const bushog_kankei_daimyou* slot = Player_Slot(group);
        if (slot == nullptr || slot->kind == 0) {
            row = kRowNasi;
        } else if (slot->kind == 1) {
            row = kRowKousen;
        } else if (slot->kind == 2) {
            row = kRowSyukuteki;
        } else {
            const uint8_t state = Bushog_Id_Valid(group) ? bushog_table[group].state : 0;
            row = state == BUSHOG_INSIDE   ? kRowSyukuteki
                  : state == BUSHOG_LORD   ? kRowJuuzoku
                  : state == BUSHOG_TOZAMA ? kRowTozama
                                           : kRowNasi;
        }
    }
    if (house != -1 && row != kRowTozama) {
        if (house == Player()) {
            row = kRowJike;
        } else if (!Daimyouk_Id_Valid(house) || !Daimyouk_Id_Valid(Player())) {
            row = kRowNasi;
        } else {
            switch (daimyouk_table[Player()].kankei[house].kind) {
                case KANKEI_KOUSEN:
                    row = kRowKousen;
                    break;
                case KANKEI_FUSEN:
                    row = kRowFusen;
                    break;
                case KANKEI_DOUMEI:
                    row = kRowDoumei;
                    break;
                case KANKEI_MEISYU:
                case KANKEI_JUUZOKU:
                case KANKEI_SINJUU:
                case KANKEI_SYUSUJI:
                    row = kRowJuuzoku;
                    break;
                case KANKEI_SYUKUTEKI:
                    row = kRowSyukuteki;
                    break;
                default:
                    row = kRowNasi;
                    break;
            }
        }
    }
    if (house == -1 && row != kRowKousen && row != kRowSyukuteki) {
        // A lord of no house: the castle's ruling group's stand toward the player decides, hostile
        // slots as the lord's own group would give them.
        const bushog_kankei_daimyou* slot = Player_Slot(s.group);
        row = slot == nullptr   ? kRowNasi
              : slot->kind == 1 ? kRowKousen
              : slot->kind == 2 ? kRowSyukuteki
                                : kRowNasi;
    }
    return row;
}

// A general the mark counts: active and attached to nobody.
bool Free_General(const busho& b) {
    return b.appeared == 1 && b.absent == 0 && b.dead == 0 && b.attached_to == -1;
}

int16_t Mark_Count(int n) {
    return static_cast<int16_t>(n > kMarkValueMax ? kMarkValueMax : n);
}

int16_t Free_Generals(int16_t castle) {
    int n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Free_General(busho_table[g]) && Busyo_Siro_Get(g) == castle)
            ++n;
    }
    return Mark_Count(n);
}

// Blits a sprite of the mark picture into the view surface, colour key 0.
void Sprite(int x, int y, plat::Rect r) {
    plat::Surface* view = Gamen_Surface_Get(MAP_VIEW_SURFACE);
    plat::Surface* marks = Gamen_Surface_Get(MAP_MARK_SURFACE);
    if (view != nullptr && marks != nullptr)
        plat::blit(*view, x, y, *marks, r, true);
}

// Only an item of the part shown is drawn on the province-0 map.
bool Shown(int kuni, int16_t castle) {
    return kuni != 0 || Map_BunkatuZu_Check(castle, bunkatu_bubun) == 1;
}

void Draw_Castle(int16_t castle, int x, int y) {
    if (!Siro_Id_Valid(castle))
        return;
    const siro_mark_rec& cell = siro_mark[castle];
    // A castle held for the player by outside vassals keeps their row on every map.
    const int8_t row = siro_table[castle].house == Player() && Player() != -1
                           ? (cell.relation == kRowTozama ? kRowTozama : kRowJike)
                           : cell.relation;
    // A cell that was never rebuilt names no sprite.
    if (row < kRowJike || row > kRowNasi || cell.level_class < 0 || cell.level_class > kLevelClassMax ||
        cell.town_class < 0 || cell.town_class > kTownClassMax)
        return;
    const int r1 = row + 1;
    const int bx = 128 * cell.level_class + kMarkSide * cell.town_class;
    Sprite(x, y, {bx, kMarkSide * r1, bx + kMarkSide, kMarkSide * r1 + kMarkSide});
    if (siro_table[castle].siege_fort_level != 0)
        Sprite(x + 18, y, {48, 584, 62, 600});
    if (cell.free_generals == 0)
        return;
    Sprite(x + 3, y + 16, {6 * r1, 584, 6 * r1 + 6, 600});
    const int places[3] = {100, 10, 1};
    for (int i = 0; i < 3; ++i) {
        const uint8_t d = Map_MarkKeta_Get(places[i], cell.free_generals);
        if (d != MAP_KETA_NASI)
            Sprite(x + 5 + 7 * i, y + 23, {8 * d, 521 + 9 * row, 8 * d + 8, 530 + 9 * row});
    }
}

void Draw_Port(int16_t castle, int x, int y) {
    if (!Siro_Id_Valid(castle))
        return;
    const siro_mark_rec& cell = siro_mark[castle];
    if (cell.port_class < 0 || cell.port_class > 2)
        return;
    const int px = kMarkSide * cell.port_class;
    const siro& s = siro_table[castle];
    if (s.house == Player() && Player() != -1) {
        const bool held = Suiiki_Id_Valid(s.sea_area) && suiiki_table[s.sea_area].command[Player()] == 1;
        const int top = held ? 256 : 480;
        Sprite(x, y, {px, top, px + kMarkSide, top + kMarkSide});
        return;
    }
    if (cell.relation < kRowJike || cell.relation > kRowNasi)
        return;
    const int top = 288 + kMarkSide * cell.relation;
    Sprite(x, y, {px, top, px + kMarkSide, top + kMarkSide});
}

// Calls visit(slot) for each used slot of a mark list's range.
template <typename Visit>
void Range_Each(const map_range& r, int capacity, Visit visit) {
    for (int slot = r.first; slot >= 0 && slot < r.end && slot < capacity; ++slot)
        visit(slot);
}

bool Listed(const int16_t* list, int count, int16_t castle) {
    if (count > SIRO_MAX)
        count = SIRO_MAX;
    for (int i = 0; i < count; ++i) {
        if (list[i] == castle)
            return true;
    }
    return false;
}

bool In_Kouho(int16_t castle) {
    for (int16_t c : kouho_sagyou.kuni_siro) {
        if (c == -1)
            break;
        if (c == castle)
            return true;
    }
    return false;
}

// Whether a castle is lit in the mark mode; `own_range` for the castles of the province itself.
bool Lit(int mode, int16_t castle, bool own_range) {
    const bool players = siro_table[castle].house == Player();
    const bool list1 = Listed(siji_sagyou.castle_list, siji_sagyou.castle_count, castle);
    const bool list2 = Listed(siji_sagyou.castle_list2, siji_sagyou.castle_count2, castle);
    switch (mode) {
        case 0:
            if (players)
                return list1;
            // Kept as the game has it: at politics step 9 every house's listed castles are lit,
            // whatever the relation toward the player.
            return sys_joutai.game_state == GAME_STATE_NAISEI && sys_joutai.meirei_bangou == kNaiseiStep &&
                   siji_sagyou.ready_flag == 1 && siro_table[castle].house != -1 && list1;
        case 1:
            return own_range ? !players && list2 : players && list2;
        case 2:
            if (own_range)
                return players ? sys_joutai.game_state == GAME_STATE_SENRYAKU &&
                                     siro_table[castle].siege_fort_level != 0 && list1
                               : list1;
            return players ? list1 : sys_joutai.second_strategy == 1 && list1;
        case 3:
            if (!own_range && !players)
                return false;
            return list1 || castle == map_gamen.centred_castle;
        case 4:
            return players && In_Kouho(castle);
        default:
            return false;
    }
}

// Rebuilds the mark cell of a castle, its free generals counted.
void Cell_Rebuild(int16_t castle, int16_t free_generals) {
    siro_mark_rec& cell = siro_mark[castle];
    cell = {-1, -1, -1, -1, -1};
    siro& s = siro_table[castle];
    // The cell rebuild is where an abandoned castle's level and flag are made to agree.
    if (s.abandoned == 1)
        s.level = 0;
    if (s.level == 0)
        s.abandoned = 1;
    if (s.level > 100)
        s.level = s.max_level;
    cell.level_class = static_cast<int8_t>(s.level == 0 ? 0 : s.level > 40 ? 5 : (s.level + 9) / 10);
    cell.town_class = static_cast<int8_t>(s.town < 500 ? 0 : s.town < 1000 ? 1 : s.town < 2000 ? 2 : 3);
    // The class is taken before the town is cut back to its maximum.
    if (s.town > s.max_town)
        s.town = s.max_town;
    cell.port_class = static_cast<int8_t>(s.port_level < 0     ? -1
                                          : s.port_level > 49  ? 2
                                          : s.port_level >= 10 ? 1
                                                               : 0);
    cell.relation = Relation_Row(s);
    cell.free_generals = free_generals;
}

}  // namespace

void Map_SiroMark_Reset(int16_t castle) {
    if (!Siro_Id_Valid(castle)) {
        Debug_Trace_Out("Map_SiroMark_Reset", castle, 0);
        return;
    }
    Cell_Rebuild(castle, Free_Generals(castle));
}

void Map_SiroMark_AllReset() {
    // Every cell at once: the generals are counted per castle in one pass, not once per castle.
    int free_count[SIRO_MAX] = {};
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Free_General(busho_table[g]))
            continue;
        const int16_t c = Busyo_Siro_Get(g);
        if (Siro_Id_Valid(c))
            ++free_count[c];
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        Cell_Rebuild(c, Mark_Count(free_count[c]));
}

int Map_SiroMark_Draw(int kuni) {
    if (kuni < 0 || kuni >= KUNI_MAX) {
        Debug_Trace_Out("Map_SiroMark_Draw", kuni, 0);
        return 1;
    }
    Range_Each(kuni_siro_range[kuni], SIRO_MAX, [&](int c) {
        const int16_t castle = static_cast<int16_t>(c);
        if (Shown(kuni, castle))
            Draw_Castle(castle, siro_mark_zahyou[c].x, siro_mark_zahyou[c].y);
    });
    Range_Each(map_mark_range1[kuni], MAP_MARK_LIST1_MAX, [&](int slot) {
        const int16_t castle = map_mark_list1.siro[slot];
        if (Shown(kuni, castle))
            Draw_Port(castle, map_mark_list1.zahyou[slot].x, map_mark_list1.zahyou[slot].y);
    });
    Range_Each(map_mark_range2[kuni], MAP_MARK_LIST2_MAX, [&](int slot) {
        const int16_t castle = map_mark_list2.siro[slot];
        if (Shown(kuni, castle))
            Draw_Castle(castle, map_mark_list2.zahyou[slot].x, map_mark_list2.zahyou[slot].y);
    });
    Range_Each(map_mark_range3[kuni], MAP_MARK_LIST3_MAX, [&](int slot) {
        const int16_t castle = map_mark_list3.siro[slot];
        if (Shown(kuni, castle))
            Draw_Port(castle, map_mark_list3.zahyou[slot].x, map_mark_list3.zahyou[slot].y);
    });
    return 1;
}

uint8_t Map_MarkKeta_Get(int place, int value) {
    const int hundreds = value / 100;
    const int tens = value % 100 / 10;
    switch (place) {
        case 100:
            return hundreds > 0 ? static_cast<uint8_t>(hundreds) : MAP_KETA_NASI;
        case 10:
            if (hundreds > 0)
                return static_cast<uint8_t>(tens);
            return tens > 0 ? static_cast<uint8_t>(tens) : MAP_KETA_NASI;
        case 1:
            return value < 0 ? MAP_KETA_NASI : static_cast<uint8_t>(value % 10);
        default:
            return MAP_KETA_NASI;
    }
}

void Map_SiroMark_Mode_Draw(int mode) {
    const int kuni = gamen_flag.kuni;
    if (mode < 0 || mode > 4 || kuni >= KUNI_MAX)
        return;
    auto shade = [&](int16_t castle, map_zahyou at, bool own_range) {
        if (!Siro_Id_Valid(castle) || !Shown(kuni, castle) || Lit(mode, castle, own_range))
            return;
        Gamen_Ryouiki_Blt(at.x, at.y + MAP_VIEW_TOP, 1, RYOUIKI_ZMAP_SHADE, 0, 1);
    };
    Range_Each(kuni_siro_range[kuni], SIRO_MAX,
               [&](int c) { shade(static_cast<int16_t>(c), siro_mark_zahyou[c], true); });
    Range_Each(map_mark_range2[kuni], MAP_MARK_LIST2_MAX,
               [&](int slot) { shade(map_mark_list2.siro[slot], map_mark_list2.zahyou[slot], false); });
}
