// The history viewer.
#pragma once

// The frame of the history screen in the ending scene.
void Ayumi_Gamen();
