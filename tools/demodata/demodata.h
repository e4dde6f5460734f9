// The demo data writer: one writer per module, each writing its files under the output folder.
#pragma once

#include <filesystem>

// Bgmsound\ (the music tracks and the slide cues) and EffectSound\ (the effect slots): every
// sound file the game names, synthesised.
void Demo_Write_Sounds(const std::filesystem::path& out);
