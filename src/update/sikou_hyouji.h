// What the screen shows while update step 17 plans the houses.
#pragma once

// Names the computer house planned in this frame on the message line and highlights the province
// of its main castle; nothing for the player's house or a frame that planned none.
void Kousin_Sikou_Hyouji();
