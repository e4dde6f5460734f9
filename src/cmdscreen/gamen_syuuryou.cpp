// The command screen's own end.
#include "cmdscreen/gamen_syuuryou.h"

#include "core/gamen_kirikae.h"
#include "core/sys_joutai.h"

void Gamen_Syuuryou_Request() {
    // Only steps 6 and 7 lead to the ending. The step is set to 4 before the title-page request;
    // any other step is left as it is.
    if (sys_joutai.meirei_bangou == 6 || sys_joutai.meirei_bangou == 7) {
        sys_joutai.scene = SCENE_ENDING;
        sys_joutai.meirei_bangou = 4;
        Gamen_Kirikae_Request(KIRIKAE_TITLEPAGE);
        return;
    }
    Gamen_Kirikae_Request(KIRIKAE_KOUSIN);
}
