// Slide sequences: the opening, the endings and the final war's prologue.
#pragma once

#include <cstdint>

// Starts slide sequence `kind` (0 the opening) with its text block. 1 or 0. The flag is not read.
int Movie_Slide_Start(int kind, const void* text_block, int flag);
// One frame of the running sequence.
void Movie_Slide_Run(uint32_t window);
// Releases what the running sequence holds; no sequence runs afterwards.
void Movie_Slide_Free();
// Reloads the running sequence's pictures after a lost device. 1 or 0.
int Movie_Slide_Reload();
// Ends the opening: frees the slides, requests the title and shows the cursor.
void Douga_End();
