// UI functions other parts call before their screens exist.
#include "ui/mes_window.h"

void Mes_DollarText_Out(const char* /*text*/, int /*spare*/, int /*x*/, int /*y*/) {}
