// Province pieces and highlights on the whole-country map.
#pragma once

// Draws the provinces of the map view's highlight list onto the back buffer.
void Map_KuniHighlight_Draw();
