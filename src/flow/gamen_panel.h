// The map and the right-hand panel of the main game screen: clicks on the whole-country map and
// on castle marks, the general list of the pointed castle, and the drag that swaps the two
// pictures of province 0.
#pragma once

#include <cstdint>

// The rows of the right-hand general list: a press on a filled row requests the click; a release
// points its general, marks only that row and shows the general page. Nothing while dragging.
void Gamen_ListPanel_Hover();
// Counts movements with the button held over a province map; the tenth swaps the pictures of
// province 0 (while it is shown, or marked by the open dialog) and loads it again.
void Gamen_MapDrag_Run();
// Chooses the picture of province 0 that shows the castle (part a for castles 0 to 12, 30, 31
// and 42, else part b).
void Map_BunkatuZu_Set(int16_t castle);
// The map and panel part of the main screen's press and release, while the player's house acts.
void Gamen_MapPanel_Down();
void Gamen_MapPanel_Up();
