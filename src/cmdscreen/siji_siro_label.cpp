// The castle label of the province map.
#include "cmdscreen/siji_siro_label.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/siji_kit.h"
#include "core/id_check.h"
#include "core/jikoku_list.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/namae_field.h"
#include "core/siro.h"
#include "gfx/font_text.h"
#include "map/map_hit.h"

namespace {

// The plate is placed 38 pixels left of and 124 below the castle mark's point, and the text 3
// pixels lower than the plate, so the name sits inside it.
constexpr int kPlateDx = -38;
constexpr int kPlateDy = 124;
constexpr int kTextDy = 127;
constexpr int kFont = 1;
// The name buffer is zero-filled before the copy, so a name that fills the field still ends in a
// terminator; the text buffer lets snprintf cut a long "<name>城", and any length above 10 bytes is
// then not drawn.
constexpr int kNameBytes = 12;
constexpr int kTextBytes = 16;

// The text's x from the mark's x by the text's byte length; 0 for a length not drawn (an odd one
// from a half-width character, or a longer one).
int Text_Dx(int n, bool* ok) {
    *ok = true;
    // For a 6-byte text, dx is -4, so the text starts 4 pixels left of the mark's x.
    switch (n) {
        case 4:
            return 2;
        case 6:
            return -4;
        case 8:
            return -10;
        case 10:
            return -20;
        default:
            *ok = false;
            return 0;
    }
}

}  // namespace

void Siji_SiroLabel_Draw() {
    int castle = jikoku_list.pointed_castle;
    if (castle == SIRO_NONE) {
        castle = Map_Siro_HitTest(mouse_joutai.x, mouse_joutai.y, map_gamen.current_province);
        // The id is checked before siro_table is read; the || order keeps an invalid id from being
        // used as an index.
        if (castle == SIRO_NONE || !Siro_Check(castle, "Siji_SiroLabel_Draw") ||
            siro_table[castle].province != map_gamen.current_province)
            return;
    } else if (!Siro_Check(castle, "Siji_SiroLabel_Draw")) {
        return;
    }
    const int mx = siro_mark_zahyou[castle].x;
    const int my = siro_mark_zahyou[castle].y;
    // The plate is drawn before the length is checked, so a castle whose text is not drawn still
    // gets an empty plate.
    Siji_Kit_Blt(mx + kPlateDx, my + kPlateDy, RYOUIKI_KIT_NAME_PLATE);
    char name[kNameBytes] = {};
    Namae_Field_Copy(name, siro_table[castle].name, SIRO_NAME_LEN);
    char text[kTextBytes];
    std::snprintf(text, sizeof text, "%s城", name);
    bool ok = false;
    const int dx = Text_Dx(static_cast<int>(std::strlen(text)), &ok);
    if (!ok)
        return;
    // Begin and End bracket the text call.
    Moji_Byouga_Begin();
    Moji_Text_Out(text, mx + dx, my + kTextDy, kFont, kSijiWhite, kSijiWhite, kSijiWhite);
    Moji_Byouga_End();
}
