// The end of the player's answer to another house's request for reinforcements.
#pragma once

// Gives the turn back to the requesting house (the answer given, the turn lock released).
void Senryaku_EngunKaitou_End();
