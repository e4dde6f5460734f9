// The aftermath of every battle: losses, gains and relations.
#pragma once

// Winds up the battle once its result is known.
void Kassen_Atosyori_Run();
