// The mouse on the event message windows: the update phase's questions (game state 4, by the UI
// step of sys_joutai) and the final battle's window (game state 15, UI step 3). The handlers read
// the pointer from mouse_joutai.
#pragma once

void Mes_LButtonDown();
void Mes_LButtonUp();
// The right button steps back through a choice window.
void Mes_RButtonDown();
void Mes_MouseMove();
void Mes_YesNo_LButtonDown();
void Mes_YesNo_LButtonUp();
void Mes_YesNo_MouseMove();
