// The castle pickers, the relocations of a head, an heir and a group leader, and the small moves
// they are built from.
#include "siege_rules/taikyaku_siro.h"

#include <functional>

#include "kassen_rules/kassen_kiroku_mark.h"
#include "kassen_rules/taikyaku_kiso.h"
#include "support/taikyaku_world_r.h"
#include "update_rules/bushog_kankei.h"

namespace {

// The picker and relocation tests all run on the TaikyakuWorld fixture; looping tests call Again()
// before each case.
class TaikyakuSiro : public TaikyakuWorld {};

// One row for a castle picker: the lambda calls a single picker, and expected is the castle it
// must return, -1 for none.
struct PickerCase {
    const char* name;
    std::function<void()> set_up;
    std::function<int16_t()> pick;
    int16_t expected;
    int slot = -1;  // the heir slot the heir pickers give
};

// Heir pickers write their slot through this pointer; the loop sets it to -9 first, so a value
// other than -9 shows the picker wrote it, and only then is it compared with the row's slot.
int g_slot = -1;

// Rin pickers search only castles on the lost castle's road links, and Zen pickers search all
// castles; the rows pin ties (the earlier link when near, the lower id when far), the level-0
// rules and the lost castle's exclusion.
TEST_F(TaikyakuSiro, PickersChooseByScopeAndChoice) {
    constexpr int8_t D = kMamori;
    constexpr int16_t L = kSiro;
    const PickerCase cases[] = {
        {"near main castle on a road link", [] {}, [] { return TaikyakuSiro_RinHonjou_Get(D, L); }, 3},
        {"far main castle", [] {}, [] { return TaikyakuSiro_ZenHonjou_Get(D, L); }, 3},
        {"main castle far off is not near", [] { daimyouk_table[D].main_castle = 6; },
         [] { return TaikyakuSiro_RinHonjou_Get(D, L); }, -1},
        {"main castle that is the lost castle, near", [] { daimyouk_table[D].main_castle = L; },
         [] { return TaikyakuSiro_RinHonjou_Get(D, L); }, -1},
        {"main castle that is the lost castle, far", [] { daimyouk_table[D].main_castle = L; },
         [] { return TaikyakuSiro_ZenHonjou_Get(D, L); }, -1},
        {"main castle now another house's", [] { siro_table[3].house = kSeme; },
         [] { return TaikyakuSiro_RinHonjou_Get(D, L); }, -1},
        {"main castle of level 0 is still taken", [] { daimyouk_table[D].main_castle = 8; },
         [] { return TaikyakuSiro_RinHonjou_Get(D, L); }, 8},
        {"house key -1", [] {}, [] { return TaikyakuSiro_ZenHonjou_Get(-1, L); }, -1},
        {"head's castle near", [] {}, [] { return TaikyakuSiro_RinTousyu_Get(D, L); }, 3},
        {"head's castles near tie: the earlier link", [] { siro_table[4].lord = kTousyu; },
         [] { return TaikyakuSiro_RinTousyu_Get(D, L); }, 3},
        {"head's castles near: the higher level",
         [] {
             siro_table[4].lord = kTousyu;
             siro_table[4].level = 6;
         },
         [] { return TaikyakuSiro_RinTousyu_Get(D, L); }, 4},
        {"head's only near castle at level 0 is never chosen",
         [] {
             siro_table[3].lord = -1;
             siro_table[8].lord = kTousyu;
         },
         [] { return TaikyakuSiro_RinTousyu_Get(D, L); }, -1},
        {"head's castles far tie: the lower id",
         [] {
             siro_table[3].lord = -1;
             siro_table[7].lord = siro_table[6].lord = kTousyu;
         },
         [] { return TaikyakuSiro_ZenTousyu_Get(D, L); }, 6},
        {"a house without a head has no head's castle", [] { daimyouk_table[D].head = -1; },
         [] { return TaikyakuSiro_ZenTousyu_Get(D, L); }, -1},
        {"heirs near: links outside",
         [] {
             Fixture_Heir(D, 21);
             Fixture_Heir(D, 22);
             siro_table[4].lord = 21;
             siro_table[3].lord = 22;
         },
         [] { return TaikyakuSiro_RinYotugi_Get(D, L, &g_slot); }, 3, 1},
        {"heirs far: heir slots outside",
         [] {
             Fixture_Heir(D, 21);
             Fixture_Heir(D, 22);
             siro_table[7].lord = 21;
             siro_table[6].lord = 22;
         },
         [] { return TaikyakuSiro_ZenYotugi_Get(D, L, &g_slot); }, 7, 0},
        {"an heir with several near castles: the best, and his slot",
         [] {
             Fixture_Heir(D, 22);
             Fixture_Heir(D, 21);
             siro_table[3].lord = 21;
             siro_table[4].lord = 21;
             siro_table[4].level = 6;
         },
         [] { return TaikyakuSiro_RinYotugi_Get(D, L, &g_slot); }, 4, 1},
        {"no heir's castle", [] {}, [] { return TaikyakuSiro_ZenYotugi_Get(D, L, &g_slot); }, -1, -1},
        {"owned by the house near, level 0 never", [] { siro_table[3].house = kSeme; },
         [] { return TaikyakuSiro_RinSyoyuu_Get(D, L); }, 4},
        {"his own castle far", [] { siro_table[6].lord = 21; },
         [] { return TaikyakuSiro_ZenJousyu_Get(21, L); }, 6},
        {"his own castle, not near", [] { siro_table[6].lord = 21; },
         [] { return TaikyakuSiro_RinJousyu_Get(21, L); }, -1},
        {"his own castle of his group",
         [] {
             Fixture_Group(7, BUSHOG_LORD, D, 21);
             siro_table[3].lord = siro_table[4].lord = 21;
             GroupSiro(4, 7);
         },
         [] { return TaikyakuSiro_RinJousyuGroup_Get(21, L); }, 4},
        {"a general without a group has no castle of his group", [] { siro_table[4].lord = 21; },
         [] { return TaikyakuSiro_ZenJousyuGroup_Get(21, L); }, -1},
        {"the group's main castle",
         [] {
             Fixture_Group(7, BUSHOG_LORD, D, 21).main_castle = 4;
             GroupSiro(4, 7);
         },
         [] { return TaikyakuSiro_RinGroupHonjou_Get(7, L); }, 4},
        {"the group's main castle no longer the group's",
         [] { Fixture_Group(7, BUSHOG_LORD, D, 21).main_castle = 4; },
         [] { return TaikyakuSiro_ZenGroupHonjou_Get(7, L); }, -1},
        {"group key -1", [] {}, [] { return TaikyakuSiro_ZenGroupHonjou_Get(-1, L); }, -1},
        {"the group's castle with a lord",
         [] {
             Fixture_Group(7, BUSHOG_LORD, D, 21);
             GroupSiro(3, 7);
             GroupSiro(4, 7);
             siro_table[3].lord = -1;
             siro_table[4].lord = 22;
         },
         [] { return TaikyakuSiro_RinGroup_Get(7, L); }, 4},
        {"the group's castles far: the higher level",
         [] {
             Fixture_Group(7, BUSHOG_LORD, D, 21);
             GroupSiro(6, 7);
             GroupSiro(7, 7);
             siro_table[6].lord = 22;
             siro_table[7].lord = 23;
             siro_table[7].level = 9;
         },
         [] { return TaikyakuSiro_ZenGroup_Get(7, L); }, 7},
    };
    for (const PickerCase& c : cases) {
        Again();
        g_slot = -9;
        c.set_up();
        EXPECT_EQ(c.pick(), c.expected) << c.name;
        if (g_slot != -9) {
            EXPECT_EQ(g_slot, c.slot) << c.name;
        }
    }
}

// The move costs the house 2 standing, floored at 0: 1 and 2 both end at 0 and 5 ends at 3.
TEST_F(TaikyakuSiro, HeadMovingCostsPrestigeAndLoyaltyFlooredAtZero) {
    struct {
        uint8_t before, after;
    } const prestige[] = {{1, 0}, {2, 0}, {5, 3}};
    for (const auto& p : prestige) {
        Again();
        daimyouk_table[kMamori].standing = p.before;
        Tousyu_Honjou_Move(0, kMamori, kTousyu, kSiro, 4);
        EXPECT_EQ(daimyouk_table[kMamori].standing, p.after) << int(p.before);
    }
    Again();
    // Groups: loyalty -20 and ceiling -5 per serving slot (state 2), loyalty only for state 3.
    bushog& g1 = Fixture_Group(11, BUSHOG_LORD, kMamori, 30);
    Fixture_GroupSlot(11, kMamori, BUSHOG_KANKEI_SERVED);
    g1.loyalty = 20;
    g1.loyalty_ceiling = 5;
    bushog& g2 = Fixture_Group(12, BUSHOG_LORD, kMamori, 31);
    Fixture_GroupSlot(12, kMamori, BUSHOG_KANKEI_SERVED);
    g2.loyalty = 21;
    g2.loyalty_ceiling = 6;
    bushog& g3 = Fixture_Group(13, BUSHOG_LORD, kMamori, 32);
    Fixture_GroupSlot(13, kMamori, BUSHOG_KANKEI_SERVED);
    Fixture_GroupSlot(13, kMamori, BUSHOG_KANKEI_SERVED);
    g3.loyalty = 50;
    g3.loyalty_ceiling = 50;
    bushog& g4 = Fixture_Group(14, BUSHOG_TOZAMA, kMamori, 33);
    Fixture_GroupSlot(14, kMamori, BUSHOG_KANKEI_SERVED);
    g4.loyalty = 50;
    g4.loyalty_ceiling = 50;
    busho_table[40].loyalty = 20;
    busho_table[40].loyalty_ceiling = 5;
    busho_table[41].loyalty = 21;
    busho_table[41].loyalty_ceiling = 6;
    busho_table[kTousyu].loyalty = 50;
    Tousyu_Honjou_Move(0, kMamori, kTousyu, kSiro, 4);
    // g1 (20, 5) ends at 0 and 0 and g2 (21, 6) ends at 1 and 1, so subtraction floors at zero
    // rather than wrapping; g3's two served slots take 40 and 10; generals 40 and 41 lose the same
    // 20 and 5 as a group.
    EXPECT_EQ(g1.loyalty, 0);
    EXPECT_EQ(g1.loyalty_ceiling, 0);
    EXPECT_EQ(g2.loyalty, 1);
    EXPECT_EQ(g2.loyalty_ceiling, 1);
    EXPECT_EQ(g3.loyalty, 10) << "two serving slots: twice";
    EXPECT_EQ(g3.loyalty_ceiling, 40);
    EXPECT_EQ(g4.loyalty, 30);
    EXPECT_EQ(g4.loyalty_ceiling, 50) << "an outside-vassal group keeps its ceiling";
    EXPECT_EQ(busho_table[40].loyalty, 0);
    EXPECT_EQ(busho_table[40].loyalty_ceiling, 0);
    EXPECT_EQ(busho_table[41].loyalty, 1);
    EXPECT_EQ(busho_table[41].loyalty_ceiling, 1);
    EXPECT_EQ(busho_table[kTousyu].loyalty, 50) << "the head himself";
    // The head is then lord of castle 4 with holder code MIBUN_TOUSYU, lives there, and castle 4
    // is the new main castle.
    EXPECT_EQ(daimyouk_table[kMamori].main_castle, 4);
    EXPECT_EQ(siro_table[4].lord, kTousyu);
    EXPECT_EQ(siro_table[4].holder_code, MIBUN_TOUSYU);
    EXPECT_EQ(busho_table[kTousyu].residence, 4);
}

// A clan's castle the head held after its lord fell becomes the seat outside the clan: when the clan
// later leaves the house, the seat and the head in it stay with the house.
TEST_F(TaikyakuSiro, NewSeatLeavesTheClanItBelongedTo) {
    // Both the head's own move and the move into an heir's castle must clear castle 4's group and
    // keep it with the house.
    for (const bool heir : {false, true}) {
        Again();
        Fixture_Group(11, BUSHOG_LORD, kMamori, 30);
        siro_table[4].group = 11;
        if (heir)
            Tousyu_YotugiSiro_Move(0, kMamori, kTousyu, kSiro, 4, 0);
        else
            Tousyu_Honjou_Move(0, kMamori, kTousyu, kSiro, 4);
        EXPECT_EQ(daimyouk_table[kMamori].main_castle, 4) << heir;
        EXPECT_EQ(siro_table[4].group, BUSHOG_NONE) << heir;
        EXPECT_EQ(siro_table[4].house, kMamori) << heir;
    }
}

// The head takes heir 21's castle 4 through slot 0. An heir with another castle moves to it as
// lord and keeps follower 22 there; one without lives in castle 4 as a samurai and his follower is
// released but also lives there.
TEST_F(TaikyakuSiro, DisplacedHeirMovesOnOrLivesInTheCastle) {
    for (const bool other : {true, false}) {
        Again();
        Fixture_Heir(kMamori, 21);
        Jousyu(21, 4);
        if (other)
            Jousyu(21, 7);
        Fixture_Attach(21, 22);
        busho_table[22].attached_to = 21;
        Tousyu_YotugiSiro_Move(0, kMamori, kTousyu, kSiro, 4, 0);
        const busho& h = busho_table[21];
        EXPECT_EQ(busho_table[kTousyu].residence, 4);
        EXPECT_EQ(siro_table[4].lord, kTousyu);
        EXPECT_EQ(daimyouk_table[kMamori].main_castle, 4);
        EXPECT_EQ(h.residence, other ? 7 : -1) << other;
        EXPECT_EQ(h.serving_castle, other ? -1 : 4) << other;
        EXPECT_EQ(h.mibun, MIBUN_SAMURAI) << "stays as he was";
        EXPECT_EQ(busho_table[22].attached_to, other ? 21 : -1) << other;
        EXPECT_EQ(busho_table[22].serving_castle, other ? 7 : 4) << other;
    }
}

// Group leader 21 takes castle 4 from its lord 22. If 22 holds castle 6 too he moves there and
// keeps his rank and follower 23; otherwise he lives at castle 4, goes from SYUKUSYOU to samurai,
// and loses his followers.
TEST_F(TaikyakuSiro, DisplacedLordMovesOnOrLivesInTheCastleAsCaptain) {
    for (const bool other : {true, false}) {
        Again();
        Fixture_Group(7, BUSHOG_LORD, kMamori, 21);
        Zaijou(21);
        GroupSiro(4, 7);
        Jousyu(22, 4);
        busho_table[22].mibun = MIBUN_SYUKUSYOU;
        if (other)
            Jousyu(22, 6);
        Fixture_Attach(22, 23);
        busho_table[23].attached_to = 22;
        Bushog_TouryouSiro_Take(0, kMamori, 21, kSiro, 4);
        EXPECT_EQ(siro_table[4].lord, 21);
        EXPECT_EQ(bushog_table[7].main_castle, 4);
        EXPECT_EQ(busho_table[21].residence, 4);
        EXPECT_EQ(busho_table[21].serving_castle, -1);
        const busho& l = busho_table[22];
        EXPECT_EQ(l.residence, other ? 6 : -1) << other;
        EXPECT_EQ(l.serving_castle, other ? -1 : 4) << other;
        EXPECT_EQ(l.mibun, other ? MIBUN_SYUKUSYOU : MIBUN_SAMURAI) << other;
        EXPECT_EQ(l.attached[0], other ? 23 : -1) << "without his followers";
        EXPECT_EQ(busho_table[23].attached_to, other ? 22 : -1) << other;
    }
}

// Both 21 and 22 are registered as fighters with units 1 and 2 on side 1; the take must withdraw
// only the leader's unit and leave unit 0 (general 50, 500 men) as it was.
TEST_F(TaikyakuSiro, DisplacedLordIsBookedOnceWithoutHisUnitLeaving) {
    Fixture_Group(7, BUSHOG_LORD, kMamori, 21);
    Zaijou(21);
    GroupSiro(4, 7);
    Jousyu(22, 4);
    Sanka(21, TAIKYAKU_LORD_LEADER, 1);
    Sanka(22, TAIKYAKU_LORD_JOUSYU, 1);
    Fixture_Butai(1, 0, 50, 255, 255, 800).heisuu = 500;
    Fixture_Butai(1, 1, 21);
    Fixture_Butai(1, 2, 22);
    Bushog_TouryouSiro_Take(0, kMamori, 21, kSiro, 4);
    const kassen_side& side = kassen.side[1];
    EXPECT_EQ(side.butai[0].busyo, 50) << "the first unit put back";
    EXPECT_EQ(side.butai[0].heisuu, 500);
    EXPECT_EQ(Kassen_Kiroku_Mark(side.butai[0]), 0);
    EXPECT_EQ(Kassen_Kiroku_Mark(side.butai[1]) & KIROKU_TAIJIN, KIROKU_TAIJIN)
        << "the leader's unit withdrawn";
    EXPECT_EQ(Kassen_Kiroku_Mark(side.butai[2]), 0) << "the displaced lord's unit stays in the battle";
    // The displaced lord still gains experience, which the test takes as proof he was booked as
    // leaving although his unit stays.
    EXPECT_GT(busho_table[22].experience, 0) << "yet he was booked as one leaving";
}

TEST_F(TaikyakuSiro, SlotListsPackInOrder) {
    bushog& g = Fixture_Group(7, BUSHOG_LORD, kMamori, 30);
    for (int i = 0; i < 8; ++i)
        g.members[i] = static_cast<int16_t>(30 + i);
    // Removing 33 shifts the later members left one place and puts -1 in the freed last slot;
    // packing then returns the count of 7.
    Bushog_Member_Remove(7, 33);
    const int16_t members[8] = {30, 31, 32, 34, 35, 36, 37, -1};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.members[i], members[i]) << i;
    EXPECT_EQ(Bushog_MemberList_Pack(7), 7);
    daimyouk& d = daimyouk_table[kMamori];
    d.heirs[0] = 21;
    d.heirs[3] = 22;
    d.heirs[5] = 21;
    d.heirs[15] = 23;
    // Removal drops every slot holding 21 (slots 0 and 5) and packs the rest in order, so 22 and
    // 23 move up to slots 0 and 1 and slot 15 is freed.
    Daimyouk_Yotugi_Remove(kMamori, 21);
    EXPECT_EQ(d.heirs[0], 22);
    EXPECT_EQ(d.heirs[1], 23);
    EXPECT_EQ(d.heirs[2], -1);
    EXPECT_EQ(d.heirs[15], -1);
    busho& b = busho_table[40];
    b.attached[1] = 41;
    b.attached[4] = 42;
    // Packing moves 41 and 42 from slots 1 and 4 to the front and returns how many remain.
    EXPECT_EQ(Busyo_YorikiList_Pack(40), 2);
    EXPECT_EQ(b.attached[0], 41);
    EXPECT_EQ(b.attached[1], 42);
    EXPECT_EQ(b.attached[2], -1);
}

// The follower's own residence is always cleared. When the superior holds castle 4, the follower
// serves there and copies the station to castle 6; when the superior only lives at castle 5, the
// follower serves at 5 but loses the station and is released from him.
TEST_F(TaikyakuSiro, FollowersGoWhereTheirSuperiorGoes) {
    for (const bool holds : {true, false}) {
        Again();
        busho& m = busho_table[30];
        m.residence = holds ? 4 : -1;
        m.serving_castle = holds ? -1 : 5;
        m.stationed = 1;
        m.stationed_castle = 6;
        Fixture_Attach(30, 31);
        busho_table[31].attached_to = 30;
        busho_table[31].residence = 7;
        Busyo_Yoriki_Follow(30);
        const busho& y = busho_table[31];
        EXPECT_EQ(y.residence, -1);
        EXPECT_EQ(y.serving_castle, holds ? 4 : 5);
        EXPECT_EQ(y.stationed, holds ? 1 : 0);
        EXPECT_EQ(y.stationed_castle, holds ? 6 : -1);
        EXPECT_EQ(y.attached_to, holds ? 30 : -1);
        EXPECT_EQ(m.attached[0], holds ? 31 : -1);
    }
}

// Only 31, whose attached_to points back at 30, is made a wanderer, with wait and stipend left as
// they were; 32 is listed but attached to 33 and is untouched, though both of 30's slots are
// cleared.
TEST_F(TaikyakuSiro, OnlyTrueFollowersWanderWithTheirSuperior) {
    Fixture_Attach(30, 31);
    Fixture_Attach(30, 32);
    busho_table[31].attached_to = 30;
    busho_table[32].attached_to = 33;  // listed, but attached elsewhere
    busho_table[31].wait_count = 4;
    Busyo_YorikiRounin_Set(30);
    EXPECT_EQ(busho_table[31].absent, 1);
    EXPECT_EQ(busho_table[31].mibun, MIBUN_RONIN);
    EXPECT_EQ(busho_table[31].house, -1);
    EXPECT_EQ(busho_table[31].wait_count, 4) << "wait untouched";
    EXPECT_EQ(busho_table[31].stipend, 777) << "stipend untouched";
    EXPECT_EQ(busho_table[32].absent, 0);
    EXPECT_EQ(busho_table[32].attached_to, 33);
    EXPECT_EQ(busho_table[30].attached[0], -1);
    EXPECT_EQ(busho_table[30].attached[1], -1);
}

// 30's units are set up on kassen side 1 at indexes 3 and 5, and side code 0 finds the first; 31
// was registered without fighting, so even his side 0 unit is not returned.
TEST_F(TaikyakuSiro, DefendingUnitOfAGeneral) {
    Sanka(30, TAIKYAKU_LORD_SONOTA, 1);
    Sanka(31, TAIKYAKU_LORD_SONOTA, 0);
    Sanka(32, TAIKYAKU_LORD_SONOTA, 1);
    for (int u = 0; u < kKassenButaiCount; ++u)
        Fixture_Butai(1, u, static_cast<int16_t>(u == 12 ? 32 : 50));
    Fixture_Butai(1, 3, 30);
    Fixture_Butai(1, 5, 30);
    Fixture_Butai(0, 0, 31);
    EXPECT_EQ(Busyo_BougyoButai_Get(0, 30), 3) << "the first in unit order";
    EXPECT_EQ(Busyo_BougyoButai_Get(1, 30), -1) << "side code 1: the defenders are side 0";
    EXPECT_EQ(Busyo_BougyoButai_Get(0, 31), -1) << "did not fight";
    EXPECT_EQ(Busyo_BougyoButai_Get(0, 32), 12) << "found; its withdrawal is the booking's to refuse";
    EXPECT_EQ(Busyo_BougyoButai_Get(0, 40), -1) << "no participant";
}

// Setting kSeme clears the slot that served kMamori to kind 0, keeps the hostile slot, and writes
// kSeme as served into the next slot, so the group serves one house only.
TEST_F(TaikyakuSiro, GroupServesOneHouse) {
    Fixture_Group(7, BUSHOG_TOZAMA, kMamori, 30);
    Fixture_GroupSlot(7, kMamori, BUSHOG_KANKEI_SERVED);
    Fixture_GroupSlot(7, 5, BUSHOG_KANKEI_TEKITAI);
    Bushog_Kankei_Set(kSeme, 7);
    const bushog& g = bushog_table[7];
    EXPECT_EQ(g.house_slots[0].kind, 0);
    EXPECT_EQ(g.house_slots[1].kind, BUSHOG_KANKEI_TEKITAI);
    EXPECT_EQ(g.house_slots[2].house, kSeme);
    EXPECT_EQ(g.house_slots[2].kind, BUSHOG_KANKEI_SERVED);
}

}  // namespace
