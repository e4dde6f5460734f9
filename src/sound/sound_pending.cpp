// Sound functions the shell calls before the sound player exists.
#include "sound/ongaku.h"
#include "sound/sound_player.h"

int Sound_Player_Construct() {
    return 1;
}
int Sound_Player_Init(uint32_t /*window*/) {
    return 1;
}
void Sound_Player_Close() {}

int EffectSound_All_Load() {
    return 1;
}
void EffectSound_All_Free() {}
void Ongaku_WaveDevice_Check() {}
void Ongaku_Bgm_Select(int /*scene*/, int /*state*/, int /*house*/) {}
void Ongaku_Bgm_Stop() {}
void EffectSound_Play(int /*mode*/, int /*slot*/) {}
