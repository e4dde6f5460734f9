// The timeline of the final great war's prologue.
#pragma once

#include <cstdint>

int Movie_Kessen_Start();  // kind 6
int Movie_Kessen_Load();
void Movie_Kessen_Frame(uint32_t tick);
