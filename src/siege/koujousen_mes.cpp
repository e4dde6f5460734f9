#include "siege/koujousen_mes.h"

namespace {
void Empty(koujou_mes& out) {
    out = {};
    out.x = kKoujouMesX;
    out.y = kKoujouMesY;
    out.font = kKoujouMesFont;
}
}  // namespace

void Koujousen_KoudouMes_Get(koujou_mes& out) {
    Empty(out);
}
void Koujousen_KoudouMes_Draw() {}
void Koujousen_SaisyuuTurnMes_Get(koujou_mes& out) {
    Empty(out);
}
void Koujousen_SaisyuuTurnMes_Draw() {}
void Koujousen_KakuninMes_Get(koujou_mes& out) {
    Empty(out);
}
void Koujousen_KakuninMes_Draw() {}
void Koujousen_KousanMes_Get(koujou_mes& out) {
    Empty(out);
}
void Koujousen_KousanMes_Draw() {}
void Koujousen_KekkaMes_Get(koujou_mes& out) {
    Empty(out);
}
void Koujousen_KekkaMes_Draw() {}
void Koujousen_TaikyakuKekkaMes_Get(koujou_mes& out) {
    Empty(out);
}
void Koujousen_TaikyakuKekkaMes_Draw() {}
bool Koujousen_TouyouGyou_Get(int /*row*/, koujou_touyou_gyou& out) {
    out = {};
    return false;
}
void Koujousen_TouyouMes_Get(koujou_mes& out) {
    Empty(out);
}
void Koujousen_TouyouList_Draw() {}
