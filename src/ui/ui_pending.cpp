// UI functions other parts call before their screens exist.
#include "ui/mes_mouse.h"
#include "ui/mes_window.h"

void Mes_DollarText_Out(const char* /*text*/, int /*spare*/, int /*x*/, int /*y*/) {}
void Mes_LButtonDown() {}
void Mes_LButtonUp() {}
void Mes_RButtonDown() {}
void Mes_MouseMove() {}
void Mes_YesNo_LButtonDown() {}
void Mes_YesNo_LButtonUp() {}
void Mes_YesNo_MouseMove() {}
