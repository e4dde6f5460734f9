// Save slots, the save file and the copies of the history files beside the slots.
#pragma once

// Deletes the working history files "rhist\ayud.dat" and "rhist\ayuk.dat" (each only when it
// exists and is not empty). 1.
int Ayumi_WorkFile_Delete();
