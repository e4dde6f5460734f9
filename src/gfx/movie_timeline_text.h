// The narratives of the slide sequences, composed from their text blocks.
#pragma once

// The narrative of the running kind, composed from its text block (at most `size` bytes).
void Movie_Text_Make(int kind, char* out, int size);
