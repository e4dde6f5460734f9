// The defenders' choice when an army attacks a castle without the player: sally out to a field
// battle or hold the castle for a siege; it writes the defending army where the forming of the
// units takes it.
#pragma once

#include <cstdint>

// An army slot's battle: the battle kind (1 sally, 2 hold) and the defending army in block 102's
// slot 64.
void Kassen_Syutugeki_Hantei(int8_t house, int8_t slot, int16_t castle);
// A sortie record's battle: the battle kind and the record's defending part.
void Kassen_SyutugekiList_Hantei(int16_t record, int16_t castle);
// 1 when the castle's generals sally against the house's army slot, else 0 (the work list then
// emptied of candidates).
int Kassen_Syutugeki_Kettei(int8_t house, int8_t slot, int16_t castle);
// The same against a sortie record's attacking part.
int Kassen_SyutugekiList_Kettei(int16_t record, int16_t castle);
// The attackers' estimate into the battle record's second total: an army slot's generals.
void Kassen_KougunSenryoku_Goukei(int8_t house, int8_t slot, int16_t castle);
// The same for a sortie record's attacking part (nothing for a target that is no castle).
void Kassen_KougunSenryokuList_Goukei(int16_t record, int16_t castle);
// The sally candidates of an army slot's battle into the work list (none when a siege fort
// stands against the castle).
void Kassen_SyutugekiKouho_List(int16_t castle);
// The sally candidates of a sortie record's battle.
void Kassen_SyutugekiListKouho_List(int16_t castle);
// The candidates' soldier sources: the castles they hold, then one more castle each.
void Kassen_SyutugekiHeisi_Set(int16_t castle);
// The same for a sortie record's battle (a houseless castle's group, -1 included).
void Kassen_SyutugekiHeisiList_Set(int16_t castle);
