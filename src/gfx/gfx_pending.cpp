// Picture functions the shell calls before bitmaps exist.
#include "gfx/bitmap_load.h"

int Gazou_Taitoru_Reload() {
    return 1;
}
int Gazou_NewGame_Load() {
    return 1;
}
int Gazou_NewGame2_Reload() {
    return 1;
}
int Yasen_Gazou_Reload() {
    return 1;
}
int Koujousen_Gazou_Reload() {
    return 1;
}
int Kousin_Gazou_Reload() {
    return 1;
}
int Gazou_Movie_Reload() {
    return 1;
}
