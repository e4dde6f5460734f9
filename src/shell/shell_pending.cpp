// Slide functions the shell calls before the slides are built.
#include "shell/movie_slide.h"

int Movie_Slide_Start(int /*kind*/, const void* /*text_block*/, int /*flag*/) {
    return 0;
}
void Movie_Slide_Run(uint32_t /*window*/) {}
void Movie_Slide_Free() {}
int Movie_Slide_Reload() {
    return 1;
}
void Douga_End() {}
