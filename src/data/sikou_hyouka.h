// How a computer house judges castles: whether ground around a castle is open to it, how
// attractive a castle is as a target, which castle of a list to take by rating or by route cost,
// which own castle lies nearest, which own port can strike at it by sea. Nothing here changes a
// table; every rating draws one random number.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/query_list_types.h"
#include "core/siro_types.h"

// A work list of the castles of one province (30 cells) with a flag per castle.
using kuni_siro_view = std::span<const int16_t, KUNI_SIRO_LIST_MAX>;
using kuni_siro_flags = std::span<const uint8_t, KUNI_SIRO_LIST_MAX>;

// An active general as the computer houses count soldiers: appeared, present, alive, well and not
// attached to another general.
bool Sikou_Busyo_Katudou(int16_t general);

// Sum of the castle worth (Siro_Senryoku_Get) of every castle of the province, whoever owns it.
int64_t Kuni_Senryoku_Get(int8_t province);
// Warships + 10 x large warships + 50 x ironclads of the castle.
int32_t Siro_Suigun_Hyouka(int16_t castle);

// The houses toward which the house's relation cell holds a truce, ascending. The count.
uint8_t Sikou_Teisen_Daimyouk_List(int8_t house, daimyouk_span out);
// 1 when the castle is open to the house: an owned castle when the house stands toward its owner
// in no relation, war or sworn enmity; an unowned one unless its ruling group serves the house.
uint8_t Sikou_Siro_Tekitai_Hantei(int8_t house, int16_t castle);
// 1 when a castle open to the house and not its own lies next to the castle, directly or beyond
// chains of free-passage castles.
uint8_t Sikou_Siro_TekiRinsetu_Hantei(int8_t house, int16_t castle);

// The position bonus of a castle for the house: 20 beside its main castle, else 15 for the main
// castle of a house of one of its hostile blocs, else 10.
int Sikou_Siro_IchiBonus_Get(int8_t house, int16_t castle);
// The soldiers of the house's active generals at every castle, summed in one pass over the
// generals when first asked, for rating castle after castle while no general moves: At(c) is what
// the rating of castle c for the house counts.
class heisi_ichiran {
public:
    explicit heisi_ichiran(int8_t house) : house_(house) {}
    int8_t House() const { return house_; }
    int64_t At(int16_t castle);

private:
    int8_t house_;
    bool made_ = false;
    std::array<int64_t, SIRO_MAX> sum_{};
};
// The castle's rating as a target for the house, of type 0 to 3 (any other type rates 0, the
// draw still made), with the worth of the province given. A table of the house's soldiers, when
// given, stands in for the count at the castle.
double Sikou_Siro_Hyouka(int type, int8_t province, int8_t house, int16_t castle,
                         heisi_ichiran* heisi = nullptr);
// The rating against a chosen target house: every house's soldiers at the castle count.
double Sikou_TaisyouSiro_Hyouka(int8_t house, int16_t castle);

// ---- Picks: a castle id, or -1 ----

// Among the flagged castles of the list, the highest type-0 rating above 0 with the province given.
int16_t Sikou_HyoukaSiro_Sentei(int8_t province, int8_t house, kuni_siro_view castles, kuni_siro_flags flags);
// Among the castles of the list, the highest type-0 rating above 0, each with its own province.
int16_t Sikou_HyoukaSiro_Sentei2(int8_t house, siro_view castles);
// The castle of the cells given with the lowest route cost to the target for the house (at most
// 40); equal costs go to fewer road links, then the higher castle worth, then the lower id.
int16_t Sikou_RouteSiro_Sentei(int8_t house, int16_t target, std::span<const int16_t> castles);
// The house's castle nearest the castle, looking beyond free-passage castles.
int16_t Sikou_Kinrin_Jisiro_Sagasu(int8_t house, int16_t castle);
int16_t Sikou_Kinrin_Jisiro_Get(int8_t house, int16_t castle);
// The house's port from which to attack the castle by sea. The province is not read.
int16_t Sikou_KaijouSyutujin_Siro_Get(int8_t province, int8_t house, int16_t castle);

// ---- List operations ----

// Keeps, in order, the castles of the first count cells that are the port of a sea-route row; -1
// after them. The count kept.
int16_t Sikou_Kouwan_Siro_Filter(int count, kuni_siro_span castles);
// Sorts the first count cells by type-1 rating with the province, highest first, equal ratings
// lower id first.
void Sikou_HyoukaSiro_Sort(int8_t province, int8_t house, int count, kuni_siro_span castles);
// Closes the holes (-1 or bad ids) of the list, keeping the order. The count.
int16_t Sikou_SiroList_Tumeru(siro_span castles);
// Keeps the used cells among the first count at the front; every other cell -1. The count.
int16_t Sikou_SiroList_Tumeru2(int count, siro_span castles);

// The target candidates of a list ranked as the slot fillers take them: the castles of the heads
// of the house's hostile blocs in provinces with a target rank, grouped by importance rank (by
// target rank when no castle has one), each group by rating (type 2 for road neighbours, type 3
// otherwise), highest first, equal ratings lower id first. The territory lists must be the
// house's. The count written to out (-1 after it).
int16_t Sikou_MokuhyouKouho_Junjo(int8_t house, siro_view candidates, siro_span out);
