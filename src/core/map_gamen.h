// The map-view record: whether the main view shows the whole country or one province's map,
// where the view lies in the province picture, and the province highlights. Memory only, but
// a save keeps the current province and the view kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// map_gamen.view_kind.
enum map_view_kind : uint8_t {
    MAP_VIEW_KUNI = 0,     // a province map in the 480 x 480 view
    MAP_VIEW_ZENKOKU = 1,  // the whole-country map
};

struct map_gamen_rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

static_assert(sizeof(map_gamen_rect) == 16);

struct map_gamen_rec {
    uint8_t view_kind;         // map_view_kind
    int8_t chosen_province;    // the history viewer's province under the pointer (14: the house
                               // list opened without one), -1 none
    uint8_t current_province;  // the province whose picture is in the view surface, 0 to 64
    uint8_t event_province;    // the update events' highlight value, 255 none
    uint8_t scroll_flag;
    uint8_t selection_shown;  // the selection byte that the strategy screens' step backs clear
    uint8_t reserved_6[2];
    int16_t centred_castle;  // the castle the information screens last centred, -1 none
    uint8_t centring_flag;   // 1 while the view marks and centres the centred castle
    uint8_t reserved_11[5];
    map_gamen_rect screen;        // where the view is drawn; (0, 92, 480, 572) for a province map
    map_gamen_rect source;        // the part of the picture shown, 480 x 480
    map_gamen_rect strip_screen;  // second strip of the province-0 view; nothing draws it
    map_gamen_rect strip_source;
    int16_t offset_x;  // source left/top minus the province's map origin, after a load
    int16_t offset_y;
    int16_t mouse_shift_x;  // worked out by the province-0 placing
    int16_t mouse_shift_y;
    int16_t picture_w;  // picture width, height and strip limit read by the placing
    int16_t picture_h;
    int16_t strip_limit;
    uint8_t reserved_94[2];
    int16_t drag_x;  // drag offsets of the province-0 placing
    int16_t drag_y;
    uint8_t road_colour_flag;  // 1 while a province picture loads (roads recoloured by cost) and
                               // while a load brings in the whole-country pictures
    int8_t highlight[65];      // provinces to highlight on the whole-country map, -1 free
    int8_t highlight_count;
    uint8_t reserved_167[3];
    uint8_t totugeki_mode;        // siege stage: 0 set-up, 1 opening shown, 2 negotiation offered
    uint8_t small_highlight[65];  // per province: 1 when its small-map piece is highlighted
};

static_assert(sizeof(map_gamen_rec) == 236);
static_assert(offsetof(map_gamen_rec, view_kind) == 0);
static_assert(offsetof(map_gamen_rec, chosen_province) == 1);
static_assert(offsetof(map_gamen_rec, current_province) == 2);
static_assert(offsetof(map_gamen_rec, event_province) == 3);
static_assert(offsetof(map_gamen_rec, centred_castle) == 8);
static_assert(offsetof(map_gamen_rec, centring_flag) == 10);
static_assert(offsetof(map_gamen_rec, screen) == 16);
static_assert(offsetof(map_gamen_rec, source) == 32);
static_assert(offsetof(map_gamen_rec, strip_screen) == 48);
static_assert(offsetof(map_gamen_rec, strip_source) == 64);
static_assert(offsetof(map_gamen_rec, offset_x) == 80);
static_assert(offsetof(map_gamen_rec, drag_x) == 96);
static_assert(offsetof(map_gamen_rec, drag_y) == 98);
static_assert(offsetof(map_gamen_rec, road_colour_flag) == 100);
static_assert(offsetof(map_gamen_rec, highlight) == 101);
static_assert(offsetof(map_gamen_rec, highlight_count) == 166);
static_assert(offsetof(map_gamen_rec, totugeki_mode) == 170);
static_assert(offsetof(map_gamen_rec, small_highlight) == 171);
static_assert(std::is_signed_v<decltype(map_gamen_rec::chosen_province)>);
static_assert(std::is_unsigned_v<decltype(map_gamen_rec::current_province)>);
static_assert(std::is_signed_v<decltype(map_gamen_rec::centred_castle)>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(map_gamen_rec::highlight)>>);

// The map view; written by the map loaders, the command screens, the screen changes, the update
// events and the siege.
extern map_gamen_rec map_gamen;

// Which of the two pictures of province 0 is shown: 0 part a (castles 0 to 12, 30, 31 and 42),
// 1 part b; set from a castle before province 0 is loaded.
extern uint8_t bunkatu_bubun;

// Movements in a row with the button held over a province map; at 10 the two pictures of
// province 0 change places.
extern uint8_t map_drag_count;

// 1 once the picture of the event on show was loaded into work surface 6; set by each load of an
// event picture, so a failed load shows no stale picture.
extern uint8_t event_gazou_loaded;
