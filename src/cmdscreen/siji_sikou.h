// The notices of the computer houses' turns on the command screen's prompt line: which house is
// thinking, which force attacks which castle, and the preparation of the next phase.
#pragma once

// The thinking line of the acting computer house (game states up to 8), or the attack notice
// (states above 8 but 20 and 105).
void Siji_SikouTyuu_Draw();
// The attack notice of the battle being launched, once its army slot or sortie record is empty.
void Siji_Sinkou_Draw();
// The frame shown once when a phase has no house left to act: the whole-country map, the
// passive bar with its cover (or the whole command screen in a state without a cover) and
// "思考準備中･･･".
void Siji_SikouJunbi_Draw();
