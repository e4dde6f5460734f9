// The information screens of every command phase (prompt 90): their drawing and the clicks on
// their lists.
#pragma once

// Draws the open information screen over the command screen.
void Jouhou_Gamen_Main();
// The release on the open information list, and the press that lights its row.
void Jouhou_List_Click();
void Jouhou_List_Hover();
