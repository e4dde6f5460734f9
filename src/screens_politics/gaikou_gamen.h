// The diplomacy phase's screen.
#pragma once

void Gaikou_Gamen_Draw();
