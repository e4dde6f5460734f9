// The picture of an update-phase event, shown over the top left of the map after the map's
// highlighted provinces, through the picture state the event keeps in the sub-state.
#pragma once

#include <cstdint>

// Sub-state 0: loads "event\eNN.bmp" into work surface 6, keeps `highlight` (-1 none) as the map's
// event highlight value and moves to 2, then draws as in 2. Sub-state 2: the highlighted provinces,
// then the picture at (0, 92). Sub-state 4: the highlights are cleared, nothing is drawn. Nothing at
// all while the all-computer mode is on.
void Event_Gazou_Show(int8_t number, int highlight);
// Whether Event_Gazou_Show shows anything: not in the all-computer mode.
bool Event_Gazou_Shown();
// The file name of an event picture ("event\e" + two digits + ".bmp") into `out`.
void Event_Gazou_Name(int8_t number, char* out, int size);
