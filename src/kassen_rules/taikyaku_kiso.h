// The small moves every retreat, relocation, surrender and house wind-up after a lost castle is
// built from: a general's stationing, the generals attached to him, the heir and member lists, and
// the defending unit a departing general leads.
#pragma once

#include <cstdint>

// His stationing ends: stationed flag 0, stationed castle -1.
void Busyo_Tyuuryuu_Clear(int16_t general);
// Every general attached to him is let go (those who still name him as superior lose their
// superior and their stationing); all ten slots emptied. Nothing for -1.
void Busyo_YorikiAll_Release(int16_t general);
// He leaves his superior: every slot of the superior holding him emptied and packed, his superior
// -1, his stationing ended. Nothing when he or his superior is -1.
void Busyo_Yoriki_Leave(int16_t general);
// The ten attached slots packed in their order; the number filled.
int Busyo_YorikiList_Pack(int16_t general);
// His attached generals go where he goes: with a held castle they live there stationed as he is
// and stay attached; without one they live in his residence and are released. Nothing for -1.
void Busyo_Yoriki_Follow(int16_t general);
// The attached generals who still name him as superior become masterless and leave the map (wait
// and stipend untouched); every slot emptied. Nothing for -1.
void Busyo_YorikiRounin_Set(int16_t general);
// Every heir slot of the house holding him emptied, the sixteen slots packed; nothing for -1.
void Daimyouk_Yotugi_Remove(int8_t house, int16_t general);
// The sixteen heir slots packed in their order; the number filled.
int Daimyouk_YotugiList_Pack(int8_t house);
// Every member slot of the group holding him emptied, the eight slots packed; nothing for -1.
void Bushog_Member_Remove(int16_t group, int16_t general);
// The eight member slots packed in their order; the number filled.
int Bushog_MemberList_Pack(int16_t group);
// The defending unit he leads (side code s: 0 the defenders are side 1, 1 they are side 0), the
// first in unit order; -1 when he is no participant, did not fight, or no defending unit names him.
int Busyo_BougyoButai_Get(uint8_t s, int16_t general);
// His defending unit, when he has one, leaves the battle with its bookings (units 0 to 11).
void Busyo_Butai_Withdraw(uint8_t s, int16_t general);
