// The installation of a new house head: the shift of loyalty and of the relations that a change of
// head brings, the new head's posts, the former head's place, and for a successor from outside the
// heir line the house's new name and heirs. The succession check of the update phase, the battles'
// aftermath, the data repair and the command 家督譲渡 call it.
#pragma once

#include <cstdint>

// Succession kinds Daimyouk_Katoku_Souzoku takes (the kinds of Daimyouk_Busho_Sagasu): 0 an heir
// of the list (the command passes 0), 1 none available but one waiting, 2 the list ran out.
// Any other kind shifts loyalty and relations but installs nobody.

// Installs the general as head of the house by the succession kind; nothing when he already is.
void Daimyouk_Katoku_Souzoku(int8_t house, int16_t general, uint8_t kind);

// The loyalty of the house's vassal clans (state 2) and captains, moved by the new head's ability
// total against the old head's: kind 0 from +30 % (more than twice as able) to -30 %, any other
// kind from +20 % to -40 %. Nothing without an old head.
void Katoku_Tyuusei_Hendou(int8_t house, int16_t general, uint8_t kind);
// Every relation of the house, both cells of each pair: pacts end, alliances become pacts (none
// with the temple sect), the relation value moves by -30 to +30 by the ability totals (raised with
// a cap of 200), the act counter falls by 10; kind 2 lowers every relation value by a further 5 to
// 15 (one draw per house id) and the court and shogunate standing by 5 to 15 each. Nothing without
// an old head.
void Katoku_Kankei_Hendou(int8_t house, int16_t general, uint8_t kind);
// The change of head itself: the living former head is placed, the head's direct castles pass to
// the new head, who lives at the main castle.
void Daimyouk_Tousyu_Set(int8_t house, int16_t general);
// The former head's new place: heir, a clan's senior general, or a captain.
void Katoku_ZenTousyu_Haiti(int8_t house, int16_t former);

// Background codes of a successor.
enum katoku_syussin : uint8_t {
    SYUSSIN_IE = 0,            // kin, of this house
    SYUSSIN_KASIN_TOUSYU = 1,  // kin, leads a vassal clan
    SYUSSIN_KASIN_MEMBER = 2,  // kin, member of a vassal clan
    SYUSSIN_KETUEN = 3,        // kin, otherwise
    SYUSSIN_TOUSYU = 4,        // leads a vassal clan
    SYUSSIN_SAMURAI = 5,       // a captain
    SYUSSIN_NASI = 255,
};
uint8_t Katoku_Syussin_Get(int8_t house, int16_t general);
// The house's new name and heirs for a successor from outside the heir line: his family name and
// he alone (codes 0, 3, 5), or his vassal clan's name and its members, the clan ending (1, 2, 4).
void Katoku_IeMei_Set(int8_t house, int16_t general, uint8_t code);
// The castles and the generals of a clan that ended in the house.
void Katoku_BushogSiro_Seiri(int8_t house, int16_t clan, int16_t general);
void Katoku_BushogBusyo_Seiri(int8_t house, int16_t clan, int16_t general);

// Every general whose group or clan of origin is the group comes from the house instead: clan of
// origin -1, house of origin the house (his group is left).
void Busho_Sansyou_Kaijo(int8_t house, int16_t group);
