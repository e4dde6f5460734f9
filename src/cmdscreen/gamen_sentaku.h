// The turn reset of the command screen.
#pragma once

// Resets the command screen's selection, lists, dialog step and pointed castle, and zero-fills the
// UI work record, when a house's turn starts or a phase changes.
void Gamen_Sentaku_Init();
