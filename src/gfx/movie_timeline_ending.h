// The timelines of the endings: the realm pacified, the failures and the final war's epilogue.
#pragma once

#include <cstdint>

int Movie_Heitei_Start();  // kinds 1 to 3
int Movie_Heitei_Load();
void Movie_Heitei_Frame(uint32_t tick);
int Movie_Failure_Start();  // kinds 4, 5, 8 and 9
int Movie_Failure_Load();
void Movie_Failure_Frame(uint32_t tick);
int Movie_Epilogue_Start();  // kind 7
int Movie_Epilogue_Load();
void Movie_Epilogue_Frame(uint32_t tick);
