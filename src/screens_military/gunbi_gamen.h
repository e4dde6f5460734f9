// The armaments phase's screen.
#pragma once

void Gunbi_Phase_Frame();
