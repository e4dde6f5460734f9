// The field-battle screen.
#pragma once

void Yasen_Gamen_Draw();
