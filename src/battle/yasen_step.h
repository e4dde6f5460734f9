// The field-battle step machine.
#pragma once

// One frame of the battle logic.
void Yasen_Step_Run();
