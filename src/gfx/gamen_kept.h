// A screen kept from frame to frame: a frame drawn from the same inputs as the last one, whose
// drawings over its base are the same as the last frame's, draws nothing, the back buffer still
// showing what the last frame composed. The first reading or drawing of the back buffer in such
// a frame puts the frame's own picture back on it first (the base as kept, then the listed
// drawings made so far), so whatever else draws finds what a fresh drawing would have left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The start of a frame: its base through `draw`, or, when `key` (everything the base is drawn
// from; empty when the base cannot be named so) is that of the last frame and of the kept base,
// and the back buffer still shows the last frame's picture, nothing.
void Gamen_Kept_Begin(std::span<const uint8_t> key, void (*draw)());
// A drawing over the base made by draw(key) from the `bytes` bytes at `key` alone: skipped in a
// frame that keeps the screen when the last frame made the same drawing at the same place in its
// order, made otherwise. Outside a frame it is simply made.
void Gamen_Kasane(const void* key, size_t bytes, void (*draw)(const void* key));
// The end of the frame: what the last frame drew over the base and this one did not is taken away,
// and the back buffer's picture is noted for the next frame.
void Gamen_Kept_End();
// Forgets what is kept (a new game or a load).
void Gamen_Kept_Reset();
