// The per-phase marks of the diplomacy commands. (The politics commands' per-turn clear,
// Naisei_Flag_Clear, is declared with their execution in commands/naisei_jikkou.h.)
#pragma once

// Clears the diplomacy marks (houses and groups approached, the court mark, generals who acted);
// at the start of the diplomacy phase and of every house's diplomacy turn.
void Gaikou_Flag_Clear();
