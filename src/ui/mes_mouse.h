// The mouse on the event message windows: the update phase's windows and the final battle's
// Yes/No window.
#pragma once

void Mes_LButtonDown();
void Mes_LButtonUp();
void Mes_RButtonDown();
void Mes_MouseMove();
void Mes_YesNo_LButtonDown();
void Mes_YesNo_LButtonUp();
void Mes_YesNo_MouseMove();
