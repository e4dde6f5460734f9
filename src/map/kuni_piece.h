// Province pieces and highlights on the whole-country map.
#pragma once

// Draws the provinces of the map view's highlight list onto the back buffer.
void Map_KuniHighlight_Draw();
// Lays the 65 province pieces (and province 0's inset) onto the whole-country map in work
// surface 1.
void Map_KuniPiece_Compose();
