// The houses and groups of a scenario: each house's head, heirs, lords, vassal and outside clans
// and its own band of retainers; the shogun's house; the temple sect; the local clans.
#include <algorithm>
#include <cstring>

#include "core/fixed_ids.h"
#include "data/syuukei.h"
#include "world_scenario_builder.h"

namespace demo {

// Builds the houses and groups of a scenario into s_ and writes each castle's ownership through
// SetLord, where a later call on the same castle replaces the earlier one. BuildHouse orders a
// house's castles by road distance from its seat and makes the head lord of the seat. It then
// hands out the rest: the capital's castle and vassal clan, castles under direct command, vassal
// and outside clans via BuildGroup, and single lords. It finishes with heirs, a band via
// BuildBand, captains and the house record. BuildShogun and BuildSect build fixed-shape houses,
// and BuildClan builds a group serving no house and then fills its relations. Every general and
// group id comes from NewGeneral and NewGroupId, and names come from TakeFamily and random_.
void ScenarioBuilder::SetLord(int castle, int house, int group, int lord, int holder) {
    siro& c = s_.castles[castle];
    c.house = static_cast<int8_t>(house);
    c.group = static_cast<int16_t>(group);
    c.lord = static_cast<int16_t>(lord);
    c.holder_code = static_cast<int8_t>(holder);
}

// A group ruling the given castles (states 2 to 4): its leader is lord of the first and resides
// there, each further castle has the leader or a senior member as lord, and captains serve at the
// main castle. Returns the group id.
int ScenarioBuilder::BuildGroup(int state, int house, const std::vector<int>& castles, int holder,
                                const std::string& family) {
    // The group record is filled in place in s_.groups. castles must be non-empty, since its front
    // is both the main castle and the leader's residence.
    const int id = NewGroupId();
    bushog& gr = s_.groups[id];
    gr.id = static_cast<int16_t>(id);
    gr.state = static_cast<uint8_t>(state);
    Text_Set(gr.name, BUSHOG_NAME_LEN, family);
    gr.main_castle = static_cast<int16_t>(castles.front());
    gr.house = static_cast<int8_t>(house);
    std::vector<int> members;
    GeneralSpec leader;
    leader.house = house;
    leader.group = id;
    leader.mibun = MIBUN_SYUKUSYOU;
    leader.residence = castles.front();
    leader.family = family;
    leader.age_lo = 25;
    leader.age_hi = 65;
    // One leader in five is drawn at tier 1. The seniors copied from this spec are reset to tier
    // 0.
    leader.tier = random_.Percent(20) ? 1 : 0;
    const int l = NewGeneral(leader);
    members.push_back(l);
    SetLord(castles.front(), house, id, l, holder);
    // For each castle after the first, there is an even chance that the leader also holds it.
    // Otherwise a senior with the leader's group, rank and age range resides there, carrying the
    // group's family 60% of the time.
    for (size_t k = 1; k < castles.size(); ++k) {
        if (random_.Percent(50)) {
            SetLord(castles[k], house, id, l, holder);
            continue;
        }
        GeneralSpec senior = leader;
        senior.residence = castles[k];
        senior.family = random_.Percent(60) ? family : "";
        senior.tier = 0;
        const int g = NewGeneral(senior);
        members.push_back(g);
        SetLord(castles[k], house, id, g, holder);
    }
    // One to three captains are added, but only while the member list is below BUSHOG_MEMBER_MAX.
    const int captains = random_.Range(1, 3);
    for (int k = 0; k < captains && members.size() < BUSHOG_MEMBER_MAX; ++k) {
        GeneralSpec captain;
        captain.house = house;
        captain.group = id;
        captain.mibun = MIBUN_SAMURAI;
        captain.serving = castles.front();
        captain.family = random_.Percent(60) ? family : "";
        members.push_back(NewGeneral(captain));
    }
    gr.leader = static_cast<int16_t>(l);
    // The record's member array takes the list in order: leader, seniors, captains. Unused places
    // are padded with BUSHO_NONE.
    for (int k = 0; k < BUSHOG_MEMBER_MAX; ++k) {
        gr.members[k] = k < static_cast<int>(members.size()) ? static_cast<int16_t>(members[k]) : BUSHO_NONE;
    }
    // All relation slots are emptied first. A group of a house then gets slot 0 as served by that
    // house, while a group with a negative house keeps every slot empty here.
    for (bushog_kankei_daimyou& slot : gr.house_slots) {
        slot.house = DAIMYOUK_NONE;
    }
    for (bushog_kankei_bushog& slot : gr.group_slots) {
        slot.group = BUSHOG_NONE;
    }
    if (house >= 0) {
        gr.house_slots[0] = {static_cast<int8_t>(house), BUSHOG_KANKEI_SERVED,
                             static_cast<uint8_t>(random_.Range(50, 120)), 0};
    }
    // A group without a house gets loyalty 0. The ceiling adds 0 to 30 and is capped at 200, so
    // loyalty 150 with a draw of 20 gives a ceiling of 170.
    gr.loyalty = static_cast<uint8_t>(house >= 0 ? random_.Range(70, 160) : 0);
    gr.loyalty_ceiling = static_cast<uint8_t>(std::min(200, gr.loyalty + random_.Range(0, 30)));
    int32_t value = 0;
    for (int c : castles) {
        value += Siro_Kati_Calc(s_.castles[c]);
    }
    // Money is the summed castle value times 900 to 1100, divided by ten million, plus one, so it
    // is at least 1. For example, a value of 50,000 times 1000 gives 5, plus 1 gives 6. The
    // product is taken in 64 bits.
    gr.money = static_cast<int32_t>(static_cast<int64_t>(value) * random_.Range(900, 1100) / 10000000 + 1);
    gr.free = 0;
    return id;
}

// The house's own band of retainers: a group inside the house (state 1), its members captains
// serving at the main castle. Such a group holds no castle and so has no main castle.
void ScenarioBuilder::BuildBand(int house, int seat, int size) {
    const int band = NewGroupId();
    bushog& gr = s_.groups[band];
    gr.id = static_cast<int16_t>(band);
    gr.state = BUSHOG_INSIDE;
    // The band takes a fresh family name, and each member carries it 70% of the time.
    const std::string band_family = TakeFamily();
    Text_Set(gr.name, BUSHOG_NAME_LEN, band_family);
    gr.main_castle = SIRO_NONE;
    gr.house = static_cast<int8_t>(house);
    std::fill(std::begin(gr.members), std::end(gr.members), BUSHO_NONE);
    // Members fill the array from index 0, and the first becomes the leader. The callers ask for 2
    // to 4, 3 and 4 members.
    for (int k = 0; k < size; ++k) {
        GeneralSpec member;
        member.house = house;
        member.group = band;
        member.mibun = MIBUN_SAMURAI;
        member.serving = seat;
        member.family = random_.Percent(70) ? band_family : "";
        gr.members[k] = static_cast<int16_t>(NewGeneral(member));
    }
    gr.leader = gr.members[0];
    for (bushog_kankei_daimyou& slot : gr.house_slots) {
        slot.house = DAIMYOUK_NONE;
    }
    for (bushog_kankei_bushog& slot : gr.group_slots) {
        slot.group = BUSHOG_NONE;
    }
    // The relation value here is fixed at 50, where BuildGroup draws it from 50 to 120.
    gr.house_slots[0] = {static_cast<int8_t>(house), BUSHOG_KANKEI_SERVED, 50, 0};
    gr.loyalty = static_cast<uint8_t>(random_.Range(80, 150));
    gr.loyalty_ceiling = static_cast<uint8_t>(std::min(200, gr.loyalty + random_.Range(0, 30)));
    gr.money = random_.Range(1, 5);
}

void ScenarioBuilder::BuildHouse(const HouseDraft& h) {
    const int house = h.id;
    daimyouk& d = s_.houses[house];
    const std::string family = h.family;

    // The castles by their distance in roads from the seat, nearest first.
    std::vector<int> order = {h.seat};
    std::set<int> mine(h.castles.begin(), h.castles.end());
    std::set<int> seen = {h.seat};
    for (size_t i = 0; i < order.size(); ++i) {
        for (int n : CastleNeighbours(order[i])) {
            if (mine.count(n) && !seen.count(n)) {
                seen.insert(n);
                order.push_back(n);
            }
        }
    }
    // Castles not reachable through the house's own castles go last, in draft order. With seat A,
    // road A–B, road B–C and an isolated D, the order is A, B, C, D.
    for (int c : h.castles) {
        if (!seen.count(c)) {
            order.push_back(c);
        }
    }

    // The head, lord of the seat and of the castles under his direct command.
    GeneralSpec head;
    head.house = house;
    head.mibun = MIBUN_TOUSYU;
    head.residence = h.seat;
    head.family = family;
    head.age_lo = 25;
    head.age_hi = 60;
    // Heads of rank 4 or 5 are tier 2, and all other heads are tier 1.
    head.tier = h.rank >= 4 ? 2 : 1;
    head.kin = true;
    const int head_id = NewGeneral(head);
    SetLord(h.seat, house, BUSHOG_NONE, head_id, MIBUN_TOUSYU);

    // rest holds every castle but the seat, nearest first. Each step below takes castles from it,
    // so no castle is given out twice.
    std::vector<int> rest(order.begin() + 1, order.end());
    // The capital's own castle stays under the head, as the castle the shogun may be granted.
    if (house_of_draft_[capital_] == house) {
        rest.erase(std::remove(rest.begin(), rest.end(), SIRO_SYUTO), rest.end());
        SetLord(SIRO_SYUTO, house, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
    }
    // The capital's ruler keeps a vassal clan (state 2) with two castles of the capital province,
    // where a vassal rebellion may start.
    if (house_of_draft_[capital_] == house) {
        // Takes the first two capital-province castles in distance order. With fewer than two, no
        // such clan is built and those castles stay in rest.
        std::vector<int> pair;
        for (int c : rest) {
            if (ProvinceOf(c) == KUNI_SYUTO && pair.size() < 2) {
                pair.push_back(c);
            }
        }
        if (pair.size() == 2) {
            for (int c : pair) {
                rest.erase(std::remove(rest.begin(), rest.end(), c), rest.end());
            }
            BuildGroup(BUSHOG_LORD, house, pair, 3, TakeFamily());
        }
    }
    // The castles nearest the seat stay under the head's direct command.
    const int direct = static_cast<int>(h.castles.size()) / 6;
    for (int k = 0; k < direct && !rest.empty(); ++k) {
        SetLord(rest.front(), house, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
        rest.erase(rest.begin());
    }

    // Vassal clans (state 2) on the castles next out.
    const int vassal_clans = h.rank >= 1 ? std::min(static_cast<int>(rest.size()) / 4, 1 + h.rank) : 0;
    for (int k = 0; k < vassal_clans && !rest.empty(); ++k) {
        const int size = std::min(static_cast<int>(rest.size()), random_.Range(1, 3));
        std::vector<int> castles(rest.begin(), rest.begin() + size);
        rest.erase(rest.begin(), rest.begin() + size);
        BuildGroup(BUSHOG_LORD, house, castles, 3, TakeFamily());
    }
    // Outside vassals (state 3) on the far edge of a large house.
    const int outside = h.rank >= 3 ? random_.Range(0, 2) : 0;
    for (int k = 0; k < outside && !rest.empty(); ++k) {
        const int size = std::min(static_cast<int>(rest.size()), random_.Range(1, 3));
        // Outside clans take their castles from the far end of rest.
        std::vector<int> castles(rest.end() - size, rest.end());
        rest.erase(rest.end() - size, rest.end());
        BuildGroup(BUSHOG_TOZAMA, house, castles, 4, TakeFamily());
    }
    // Every castle left has a lord of his own: a chief retainer or a senior general.
    while (!rest.empty()) {
        GeneralSpec lord;
        lord.house = house;
        lord.mibun = random_.Percent(35) ? MIBUN_KAROU : MIBUN_SYUKUSYOU;
        lord.residence = rest.front();
        lord.family = random_.Percent(25) ? family : "";
        lord.kin = lord.family == family;
        lord.age_lo = 22;
        lord.age_hi = 65;
        lord.tier = random_.Percent(15) ? 1 : 0;
        const int id = NewGeneral(lord);
        SetLord(rest.front(), house, BUSHOG_NONE, id, lord.mibun);
        rest.erase(rest.begin());
        if (!rest.empty() && random_.Percent(25)) {
            SetLord(rest.front(), house, BUSHOG_NONE, id, lord.mibun);
            rest.erase(rest.begin());
        }
        // Attached captains serve at their master's castle.
        const int attached = random_.Percent(40) ? random_.Range(1, 2) : 0;
        for (int k = 0; k < attached; ++k) {
            GeneralSpec captain;
            captain.house = house;
            captain.mibun = MIBUN_SAMURAI;
            captain.serving = lord.residence;
            Attach(id, NewGeneral(captain));
        }
    }

    // Heirs, and the house's own band of retainers (a state-1 group) and captains at the seat.
    std::vector<int> heirs = {head_id};
    const int heir_count = random_.Range(1, 3);
    for (int k = 0; k < heir_count; ++k) {
        GeneralSpec heir;
        heir.house = house;
        heir.mibun = MIBUN_YOTUGI;
        heir.serving = h.seat;
        heir.family = family;
        heir.age_lo = 14;
        heir.age_hi = 30;
        heir.kin = true;
        const int id = NewGeneral(heir);
        s_.generals[id].related_general = static_cast<int16_t>(head_id);
        heirs.push_back(id);
    }
    BuildBand(house, h.seat, random_.Range(2, 4));
    // Seat captains number 2 to 4 plus the rank, so a rank-5 house gets 7 to 9. Kin captains are
    // linked to the head.
    const int captains = random_.Range(2, 4) + h.rank;
    for (int k = 0; k < captains; ++k) {
        GeneralSpec captain;
        captain.house = house;
        captain.mibun = MIBUN_SAMURAI;
        captain.serving = h.seat;
        captain.family = random_.Percent(30) ? family : "";
        captain.kin = captain.family == family;
        const int id = NewGeneral(captain);
        if (captain.kin) {
            s_.generals[id].related_general = static_cast<int16_t>(head_id);
        }
    }

    // The house record.
    d.id = static_cast<uint8_t>(house);
    Text_Set(d.name, DAIMYOUK_NAME_LEN, family);
    d.head = static_cast<int16_t>(head_id);
    d.main_castle = static_cast<int16_t>(h.seat);
    d.rank = static_cast<uint8_t>(h.rank);
    for (int k = 0; k < DAIMYOUK_YOTUGI_MAX; ++k) {
        d.heirs[k] = k < static_cast<int>(heirs.size()) ? static_cast<int16_t>(heirs[k]) : BUSHO_NONE;
    }
    // From 守護代 up, enough that the richer half of each rank can move its main castle (本城移動
    // costs 3, 5, 10 and 20 times 3 x (1000 - two 政治力)).
    static constexpr int kMoney[6][2] = {{300, 800},    {500, 1500},    {3000, 9000},
                                         {5000, 15000}, {12000, 30000}, {25000, 60000}};
    // The money draw is rounded down to a multiple of 10, so 1234 becomes 1230. h.rank must lie
    // between 0 and 5 to index the table.
    d.money = random_.Range(kMoney[h.rank][0], kMoney[h.rank][1]) / 10 * 10;
    // Court titles: the great houses' heads hold one, a few small ones too.
    int title_class = -1;
    if (h.rank >= 3 && random_.Percent(70)) {
        title_class = h.rank == 5   ? random_.Range(11, 12)
                      : h.rank == 4 ? random_.Range(12, 14)
                                    : random_.Range(14, 17);
    } else if (random_.Percent(20)) {
        title_class = random_.Range(17, 18);
    }
    d.court_title = KANS_NONE;
    if (title_class >= 0) {
        // The title is drawn uniformly from every title whose class matches, and the head holds
        // the same title as the house.
        std::vector<int> ids;
        for (int t = 0; t < KANS_MAX; ++t) {
            if (Kans_Class(t) == title_class) {
                ids.push_back(t);
            }
        }
        d.court_title = static_cast<int8_t>(ids[random_.Below(static_cast<int>(ids.size()))]);
        s_.generals[head_id].court_title = d.court_title;
    }
    d.shogunate_office = DAIMYOUK_NONE;
    if (p_.number != 1 && h.rank >= 3 && random_.Percent(50)) {
        d.shogunate_office = 0;  // 守護
    }
    // Holding the capital replaces any office set just above.
    if (p_.number != 1 && house_of_draft_[capital_] == house) {
        d.shogunate_office = 2;  // 管領
    }
    d.character = static_cast<uint8_t>(random_.Range(0, 20));
    d.standing = static_cast<uint8_t>(random_.Range(0, 20));
    d.marriages = static_cast<uint8_t>(random_.Range(1, 5));
    // Both favours grow by 30 per rank: rank 3 draws 90 to 150.
    d.court_favour = static_cast<int16_t>(random_.Range(0, 60) + 30 * h.rank);
    d.shogunate_favour = static_cast<int16_t>(random_.Range(0, 60) + 30 * h.rank);
    // The first two bytes of the head's given name, one double-byte character, become the house's
    // name character at place 0.
    const std::string given(s_.generals[head_id].given_name, 2);
    Text_Set(d.name_chars[0].character, 2, given);
    d.name_chars[0].place = 0;
}

void ScenarioBuilder::BuildShogun() {
    daimyouk& d = s_.houses[DAIMYOUK_SYOUGUN];
    const std::string family = TakeFamily();
    GeneralSpec head;
    head.house = DAIMYOUK_SYOUGUN;
    head.mibun = MIBUN_TOUSYU;
    head.residence = shogun_castle_;
    head.family = family;
    head.age_lo = 20;
    head.age_hi = 50;
    head.tier = 1;
    head.kin = true;
    const int head_id = NewGeneral(head);
    // The shogun's house has one castle, held by the head without a group.
    SetLord(shogun_castle_, DAIMYOUK_SYOUGUN, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
    // The heir copies the head's spec, serving at the castle instead of residing there.
    GeneralSpec heir = head;
    heir.mibun = MIBUN_YOTUGI;
    heir.residence = -1;
    heir.serving = shogun_castle_;
    heir.age_lo = 14;
    heir.age_hi = 25;
    heir.tier = 0;
    const int heir_id = NewGeneral(heir);
    s_.generals[heir_id].related_general = static_cast<int16_t>(head_id);
    BuildBand(DAIMYOUK_SYOUGUN, shogun_castle_, 3);
    d.id = DAIMYOUK_SYOUGUN;
    Text_Set(d.name, DAIMYOUK_NAME_LEN, family);
    d.head = static_cast<int16_t>(head_id);
    d.main_castle = static_cast<int16_t>(shogun_castle_);
    d.rank = RANK_SYUGO;
    // A single heir after the head, with the remaining places set to BUSHO_NONE.
    d.heirs[0] = static_cast<int16_t>(head_id);
    d.heirs[1] = static_cast<int16_t>(heir_id);
    for (int k = 2; k < DAIMYOUK_YOTUGI_MAX; ++k) {
        d.heirs[k] = BUSHO_NONE;
    }
    d.money = 1000;
    // The head receives the same court title as the house.
    d.court_title = 0;  // 征夷大将軍
    s_.generals[head_id].court_title = 0;
    d.shogunate_office = DAIMYOUK_NONE;
    d.character = 10;
    d.standing = 15;
    d.marriages = 3;
    d.court_favour = 500;
    d.shogunate_favour = 1000;
    const std::string given(s_.generals[head_id].given_name, 2);
    Text_Set(d.name_chars[0].character, 2, given);
}

void ScenarioBuilder::BuildSect() {
    daimyouk& d = s_.houses[DAIMYOUK_JISYA];
    // One fixed name serves as both the house name and the head's family.
    const std::string name = "蓮華寺";
    GeneralSpec head;
    head.house = DAIMYOUK_JISYA;
    head.mibun = MIBUN_TOUSYU;
    head.residence = sect_castles_.front();
    head.family = name;
    head.age_lo = 30;
    head.age_hi = 60;
    head.tier = 1;
    head.kin = true;
    const int head_id = NewGeneral(head);
    // The head is lord of every sect castle. sect_castles_ must be non-empty, since its front is
    // the head's residence and the main castle.
    for (int c : sect_castles_) {
        SetLord(c, DAIMYOUK_JISYA, BUSHOG_NONE, head_id, MIBUN_TOUSYU);
    }
    GeneralSpec heir = head;
    heir.mibun = MIBUN_YOTUGI;
    heir.residence = -1;
    heir.serving = sect_castles_.front();
    heir.age_lo = 15;
    heir.age_hi = 30;
    heir.tier = 0;
    const int heir_id = NewGeneral(heir);
    s_.generals[heir_id].related_general = static_cast<int16_t>(head_id);
    BuildBand(DAIMYOUK_JISYA, sect_castles_.front(), 4);
    d.id = DAIMYOUK_JISYA;
    Text_Set(d.name, DAIMYOUK_NAME_LEN, name);
    d.head = static_cast<int16_t>(head_id);
    d.main_castle = static_cast<int16_t>(sect_castles_.front());
    d.rank = RANK_SYUGO;
    d.heirs[0] = static_cast<int16_t>(head_id);
    d.heirs[1] = static_cast<int16_t>(heir_id);
    for (int k = 2; k < DAIMYOUK_YOTUGI_MAX; ++k) {
        d.heirs[k] = BUSHO_NONE;
    }
    d.money = 8000;
    d.court_title = KANS_NONE;
    d.shogunate_office = DAIMYOUK_NONE;
    d.character = 12;
    d.standing = 12;
    d.marriages = 0;
    d.court_favour = 200;
    d.shogunate_favour = 100;
    // Goes through First_Character, so a given name whose first byte is not a double-byte lead
    // stores one byte, where BuildHouse copies two.
    Text_Set(d.name_chars[0].character, 2, First_Character(std::string(s_.generals[head_id].given_name, 2)));
}

void ScenarioBuilder::BuildClan(const ClanDraft& clan) {
    // With no house, BuildGroup leaves loyalty at 0 and every relation slot empty, so the slots
    // below start from index 0.
    const int id = BuildGroup(BUSHOG_GOUZOKU, DAIMYOUK_NONE, clan.castles, 5, TakeFamily());
    // Relation slots toward the houses around it: mostly none, some at war.
    bushog& gr = s_.groups[id];
    int slot = 0;
    // At most three neighbouring houses take slots 0 to 2, in the order NeighbourHouses returns
    // them.
    for (int h : NeighbourHouses(clan.castles)) {
        if (slot >= 3) {
            break;
        }
        gr.house_slots[slot++] = {static_cast<int8_t>(h), static_cast<uint8_t>(random_.Percent(20) ? 1 : 0),
                                  static_cast<uint8_t>(random_.Range(30, 80)),
                                  static_cast<uint8_t>(random_.Range(0, 40))};
    }
}

}  // namespace demo
