// Update-phase functions the shell and the command rules call before the update phase is built.
#include "core/kousin_sinkou.h"
#include "update/busyo_heisuu.h"
#include "update/kousin_main.h"

void Kousin_Sinkou_Main() {}

void Busyo_Heisuu_Kousin() {}
