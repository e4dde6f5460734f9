// Music choice and effect sounds.
#pragma once

// Loads the effect slots 5 to 21. 1, or 0 at the first slot that fails (sound is then off).
int EffectSound_All_Load();
// Stops the music and frees the effect slots 0 to 21.
void EffectSound_All_Free();
// Notes whether a wave-output device exists (ongaku_settei offset 281).
void Ongaku_WaveDevice_Check();
// Chooses and starts the music of the current screen. The house argument is not read.
void Ongaku_Bgm_Select(int scene, int state, int house);
// Stops and releases the music; the current-track number stays.
void Ongaku_Bgm_Stop();
// Mode 1 plays the slot once from its start while sound is on; other modes do nothing.
void EffectSound_Play(int mode, int slot);
