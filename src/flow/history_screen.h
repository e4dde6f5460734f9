// The history files and the history viewer.
#pragma once

// The frame of the history screen in the ending scene.
void Ayumi_Gamen();
// Appends the turn's record to the turn history file; 1.
int Ayumi_Turn_Kiroku();
