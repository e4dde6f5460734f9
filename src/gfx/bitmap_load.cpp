// Bitmap loading and the scene picture sets.
#include "gfx/bitmap_load.h"

uint8_t tougun_daimyou = 255;
