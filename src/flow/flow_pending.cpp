// Game-flow functions the shell calls before the game flow is built.
#include "core/final_battle.h"
#include "flow/end_check.h"
#include "flow/history_screen.h"
#include "flow/house_choice.h"
#include "flow/kessen_junbi.h"
#include "flow/mouse_dispatch.h"
#include "flow/save_file.h"
#include "flow/save_slot_screen.h"
#include "flow/title.h"
#include "flow/turn_loop.h"

void Mouse_LButtonDown(uint32_t /*position*/) {}
void Mouse_LButtonUp(uint32_t /*position*/) {}
void Mouse_RButtonDown() {}
void Mouse_Move(uint32_t /*position*/) {}

int Taitoru_Menu_Draw() {
    return 1;
}
int Taitoru_Option_Draw() {
    return 1;
}
int Taitoru_Slot_Draw() {
    return 1;
}
int Taitoru_Daimyouk_Select() {
    return 1;
}
void Ayumi_Gamen() {}
int Ayumi_Turn_Kiroku() {
    return 1;
}
void Syuuryou_Hantei_Run() {}
int Kessen_Junbi_Run() {
    return 0;
}
void Daimyou_Gaiyou_Disp() {}

int Ayumi_WorkFile_Delete() {
    return 1;
}
int Save_LoadGamen_Start() {
    return 1;
}
int Save_SaveGamen_Start() {
    return 1;
}
int Save_Slot_Load(int /*slot*/) {
    return 1;
}
void Taitoru_Menu_Move() {}
