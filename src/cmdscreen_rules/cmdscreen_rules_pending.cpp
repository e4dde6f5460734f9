// The strategy commands' lists the command screens call before they are built: the lists stay
// empty.
#include "cmdscreen_rules/senryaku_busyo.h"

void Siro_RinsetuBusyo_List(int16_t /*castle*/) {}
