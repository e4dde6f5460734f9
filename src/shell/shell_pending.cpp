// Slide and transition functions the shell calls before those are built.
#include "shell/movie_slide.h"
#include "shell/transition.h"

int Movie_Slide_Start(int /*kind*/, const void* /*text_block*/, int /*flag*/) {
    return 0;
}
void Movie_Slide_Run(uint32_t /*window*/) {}
void Movie_Slide_Free() {}
int Movie_Slide_Reload() {
    return 1;
}
void Douga_End() {}

void Gamen_Kirikae_Syori() {}
void Kessen_Oshirase_Draw() {}
void Yasen_DougaWindow_Place() {}
void Taitoru_Option_Start() {}
