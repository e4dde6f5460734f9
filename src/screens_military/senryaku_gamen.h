// The strategy phase's screen.
#pragma once

void Senryaku_Phase_Frame();
