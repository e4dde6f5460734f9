// The house-restoration candidates of the provinces.
#pragma once

// Refreshes each province's restoration candidates for the armaments phase.
void Kuni_SaikouKouho_Set();
