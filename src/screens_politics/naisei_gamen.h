// The politics phase's screen.
#pragma once

void Naisei_Gamen_Draw();
