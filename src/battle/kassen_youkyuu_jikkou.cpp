/*
 * Carries out the screen requests that the battle rules leave in kassen_youkyuu after each frame's
 * handler. A field battle with its screen loads the map, plays the sound, draws the banner and
 * runs the wait; a battle fought without its screen keeps only the wait. Each request is cleared
 * once it is served.
 */
#include "battle/kassen_youkyuu_jikkou.h"

#include "battle/yasen_map.h"
#include "battle/yasen_mes.h"
#include "battle_ai/jidou_kassen.h"
#include "core/kassen.h"
#include "core/kassen_youkyuu.h"
#include "sound/ongaku.h"
#include "ui/mes_window.h"

bool Kassen_Matu_Jikkou() {
    kassen_youkyuu_rec& y = kassen_youkyuu;
    if (y.matu == KASSEN_MATU_NASI)
        return false;
    // The first argument is 1 only for the starting request, and matu is cleared afterwards, so
    // the wait goes on only while the rule keeps asking for it.
    const bool owari = Time_Wait(y.matu == KASSEN_MATU_KAISI ? 1 : 0, y.matu_ms);
    y.matu = KASSEN_MATU_NASI;
    return owari;
}

bool Yasen_Youkyuu_Jikkou() {
    kassen_youkyuu_rec& y = kassen_youkyuu;
    if (y.map_load == 1)
        Yasen_Map_Load(kassen.kibo, kassen.tikei, kassen.tenkou);
    if (y.kouka_oto != 0)
        EffectSound_Play(1, y.kouka_oto);
    if (y.banner != 0)
        Yasen_KougekiBanner_Draw(static_cast<uint8_t>(y.banner - 1));
    const bool owari = Kassen_Matu_Jikkou();
    y = kassen_youkyuu_rec{};
    return owari;
}

bool Jidou_Youkyuu_Jikkou() {
    const bool owari = Kassen_Matu_Jikkou();
    kassen_youkyuu = kassen_youkyuu_rec{};
    return owari;
}

void Yasen_Jidou_Frame() {
    Yasen_Jidou_Main();
    if (Jidou_Youkyuu_Jikkou())
        Yasen_Jidou_Owari();
}

void Koujousen_Jidou_Frame() {
    Koujousen_Jidou_Main();
    if (Jidou_Youkyuu_Jikkou())
        Koujousen_Jidou_Owari();
}
