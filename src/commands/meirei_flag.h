// The per-turn and per-phase marks of the commands.
#pragma once

// Clears the per-turn marks of the politics commands (the end of the update phase).
void Naisei_Flag_Clear();
// Clears the diplomacy marks (houses and groups approached, the court mark, generals who acted);
// at the start of the diplomacy phase and of every house's diplomacy turn.
void Gaikou_Flag_Clear();
