// The holdings consistency passes.
#pragma once

// Castle ownership consistency: the whole sequence of passes.
void Siro_Syoyuu_Seiri();
