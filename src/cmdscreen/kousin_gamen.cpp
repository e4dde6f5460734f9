// The command screen under the update phase's drawings, kept from frame to frame.
#include "cmdscreen/kousin_gamen.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_gamen.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"
#include "core/siro_types.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "gfx/gamen_kept.h"
#include "platform/surface.h"

namespace {

template <typename T>
void Key_Add(std::vector<uint8_t>& key, const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    key.insert(key.end(), p, p + sizeof value);
}

// Everything the command screen of the update phase is drawn from: the records its parts read, the
// player's house and its head, the ruling house of the statistics, and the work surfaces' pictures.
// False when the screen cannot be kept: a province map (its castle labels), the right-hand panel,
// a dialog or the second impulse's title is shown (they draw from tables of their own), or a
// picture is not known.
bool Key_Make(std::vector<uint8_t>& key) {
    key.clear();
    if (!plat::display_ready() || map_gamen.view_kind != MAP_VIEW_ZENKOKU || siji_sentaku.dialog_open == 1 ||
        sys_joutai.second_strategy == 1 || jikoku_list.pointed_castle != SIRO_NONE)
        return false;
    Key_Add(key, siji_calls);
    Key_Add(key, sys);
    Key_Add(key, sys_joutai);
    Key_Add(key, auto_mode_flag);
    Key_Add(key, siji_sentaku);
    Key_Add(key, jikoku_list);
    // The lit provinces are the update steps' own drawings over the screen, kept as such: the
    // command screen of the update phase draws none.
    map_gamen_rec map = map_gamen;
    if (sys_joutai.game_state == GAME_STATE_KOUSIN) {
        std::fill(std::begin(map.highlight), std::end(map.highlight), int8_t{0});
        map.highlight_count = 0;
    }
    Key_Add(key, map);
    Key_Add(key, gamen_flag);
    Key_Add(key, hai_iie_flag);
    Key_Add(key, wheel_joutai);
    Key_Add(key, kuni_jouhou);
    Key_Add(key, mouse_joutai);
    Key_Add(key, gamen_kirikae);
    const int8_t player = sys_joutai.player_house;
    if (Daimyouk_Id_Valid(player)) {
        Key_Add(key, daimyouk_table[player]);
        const int16_t head = daimyouk_table[player].head;
        if (Busho_Id_Valid(head))
            Key_Add(key, busho_table[head]);
    }
    if (Daimyouk_Id_Valid(kuni_jouhou.dominant_house))
        Key_Add(key, daimyouk_table[kuni_jouhou.dominant_house].name);
    Key_Add(key, siji_calls.teban_jike_mikoudou());
    for (int i = 0; i < kGamenSurfaceCount; ++i) {
        const plat::Surface* s = Gamen_Surface_Get(i);
        if (s == nullptr) {
            Key_Add(key, uint64_t{0});
            continue;
        }
        if (s->stamp() == 0)
            return false;
        Key_Add(key, s->stamp());
        Key_Add(key, s->colour_key_lo());
        Key_Add(key, s->colour_key_hi());
    }
    return true;
}

}  // namespace

void Kousin_Gamen_Begin(void (*draw)()) {
    // Only the game's own command screen is named by its inputs; one put in its place is drawn
    // every frame.
    std::vector<uint8_t> key;
    if (draw != Siji_Gamen_Draw || !Key_Make(key))
        key.clear();
    Gamen_Kept_Begin(key, draw);
}
