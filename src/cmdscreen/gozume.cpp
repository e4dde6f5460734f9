/*
 * Sends the relief army onto the field. Every kind puts its side's units aside; only kind 0 then
 * requests the field-battle screen with a wipe, picks music for the current scene, state and
 * player house, and calls Koujousen_Butai_Seiretsu(0).
 */
#include "cmdscreen/gozume.h"

#include "core/gamen_kirikae.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_engun.h"
#include "siege_rules/koujousen_syubi.h"
#include "sound/ongaku.h"

void Kassen_GozumeButai_Set(uint8_t kind) {
    Kassen_GozumeButai_Taihi(kind);
    if (kind != 0)
        return;
    Gamen_Kirikae_Request(KIRIKAE_YASEN2);
    gamen_kirikae.wipe_flag = 1;
    Ongaku_Bgm_Select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
    Koujousen_Butai_Seiretsu(0);
}
