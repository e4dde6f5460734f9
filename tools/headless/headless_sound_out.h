// The sound of a headless run: the null device's mixer pulled at 44.1 kHz against the virtual
// clock and written to a WAV file, so a run's sound is a deterministic file.
#pragma once

#include <filesystem>

// Opens the file and takes the clock's present as sample 0. False when the file cannot be made.
bool Headless_Sound_Begin(const std::filesystem::path& file);
// Pulls the mixer up to the clock's present, letting the sound worker refill as it goes.
void Headless_Sound_Pull();
// Completes the file's header. False when a write failed.
bool Headless_Sound_End();
