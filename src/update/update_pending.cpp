// Update-phase functions the shell calls before the update phase is built.
#include "core/kousin_sinkou.h"
#include "update/kousin_main.h"
#include "update/kuni_sihai.h"

void Kousin_Sinkou_Main() {}
void Kuni_Sihai_Saikeisan() {}
