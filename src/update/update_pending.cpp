// Update-phase functions the shell calls before the update phase is built.
#include "update/kousin_sinkou.h"

void Kousin_Sinkou_Main() {}
