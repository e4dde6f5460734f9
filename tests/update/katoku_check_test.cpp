// The succession check of the update phase: which houses get a new head, whom, and the list of
// changed houses; and whether a head is rightful.
#include "update_rules/katoku_check.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "support/fixture_world.h"

namespace {

// House h (1, 3, 5) with head 100 x h and the heirs given after him in the heir list; every heir
// an active general of the house.
void Ie(int8_t h, std::initializer_list<int16_t> heirs_before,
        std::initializer_list<int16_t> heirs_after = {}) {
    // The head's id is 100 times the house number, so houses 1, 3 and 5 get heads 100, 300 and
    // 500; every heir id passed must differ from these.
    const int16_t head = static_cast<int16_t>(100 * h);
    Fixture_House(h, head, BUSHO_NONE);
    Fixture_General(head, h, BUSHOG_NONE, MIBUN_TOUSYU);
    for (int16_t g : heirs_before) {
        Fixture_General(g, h, BUSHOG_NONE, MIBUN_YOTUGI);
        Fixture_Heir(h, g);
    }
    // The head goes between the two heir groups, so Ie(1, {101}) gives the heir list 101, 100 and
    // Ie(1, {}, {101}) gives 100, 101.
    Fixture_Heir(h, head);
    for (int16_t g : heirs_after) {
        Fixture_General(g, h, BUSHOG_NONE, MIBUN_YOTUGI);
        Fixture_Heir(h, g);
    }
}

void Katoku_World() {
    Fixture_World_Reset(1560);
    Kousin_Sinkou_StartValues_Set();
}

// Keeps the house numbers in list order and drops every 255, the empty-slot marker, so a case can
// compare against a plain vector.
std::vector<int> Listed(const std::array<uint8_t, DAIMYOUK_LIST_MAX>& list) {
    std::vector<int> out;
    for (uint8_t h : list) {
        if (h != 255)
            out.push_back(h);
    }
    return out;
}

// A head is rightful only when no heir ahead of him in the list is in play; heirs who have not
// appeared, are absent or are dead do not count.
TEST(KatokuCheck, RightfulHead) {
    struct Case {
        const char* what;
        void (*set)();
        int rightful;
    };
    const Case cases[] = {
        {"first in the heir list", [] { Ie(1, {}, {101}); }, 1},
        {"behind an active heir", [] { Ie(1, {101}); }, 0},
        {"behind an heir not yet appeared",
         [] {
             Ie(1, {101});
             busho_table[101].appeared = 0;
         },
         1},
        {"behind an absent and a dead heir",
         [] {
             Ie(1, {101, 102});
             busho_table[101].absent = 1;
             busho_table[102].dead = 1;
         },
         1},
        {"not in the heir list",
         [] {
             Ie(1, {}, {101});
             // Overwrites slot 0, where the head 100 stood, so the head no longer appears anywhere
             // in the heir list.
             daimyouk_table[1].heirs[0] = 102;
         },
         0},
        {"no head",
         [] {
             Ie(1, {}, {101});
             daimyouk_table[1].head = BUSHO_NONE;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case rebuilds the world, so changes made by an earlier case never carry into the
        // next.
        Katoku_World();
        c.set();
        EXPECT_EQ(Daimyouk_Tousyu_Seitou_Check(1), c.rightful);
    }
}

TEST(KatokuCheck, WhoSucceeds) {
    struct Case {
        const char* what;
        void (*set)();
        int16_t head_after;
        bool listed;
    };
    const Case cases[] = {
        {"a rightful living head stays", [] { Ie(1, {}, {101}); }, 100, false},
        {"a living head behind an active heir gives way to him", [] { Ie(1, {101}); }, 101, true},
        {"a dead head: the next heir",
         [] {
             Ie(1, {}, {101});
             busho_table[100].dead = 1;
         },
         101, true},
        {"a head whose record a relative took this phase: the first heir, he himself",
         [] {
             Ie(1, {}, {101});
             // Marks house 1's head record as taken by a relative this phase; the house is then
             // listed even though the head number stays 100.
             kousin_sinkou.tousyu_keisyou_list[1] = 100;
         },
         100, true},
        {"a head whose record a relative took, behind the heir he was moved after",
         [] {
             Ie(1, {101});
             busho_table[101].appeared = 0;  // rightful but succeeded
             kousin_sinkou.tousyu_keisyou_list[1] = 100;
         },
         100, true},
        {"heirs not yet appeared: kind 1, a kin general of the house",
         [] {
             Ie(1, {}, {101});
             busho_table[100].dead = 1;
             busho_table[101].appeared = 0;
             // The only general who leads an army and belongs to house 1 outside the heir list, so
             // he is the kin successor the test expects.
             Fixture_General(150, 1).army_leader = 1;
         },
         150, true},
        {"no successor anywhere: the dead head stays",
         [] {
             // The heir list holds only the head, so when he dies no one can replace him.
             Ie(1, {});
             busho_table[100].dead = 1;
         },
         100, false},
        {"a house out of play is not looked at",
         [] {
             Ie(1, {101});
             // An extinct house keeps its head and stays off the list, even with an active heir
             // ahead of him.
             daimyouk_table[1].extinct = 1;
         },
         100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Katoku_World();
        c.set();
        std::array<uint8_t, DAIMYOUK_LIST_MAX> list;
        // Filling every slot with 7 shows that the check writes the whole list: any 7 left over
        // would show up in Listed.
        list.fill(7);
        Daimyouk_Katoku_Check(list);
        EXPECT_EQ(daimyouk_table[1].head, c.head_after);
        EXPECT_EQ(Listed(list), c.listed ? std::vector<int>{1} : std::vector<int>{});
    }
}

// The changed houses in house order, 255 in the rest of the list.
TEST(KatokuCheck, ListOfChangedHouses) {
    Katoku_World();
    // The houses are built in the order 5, 3, 1, so the expected list 1, 3, 5 shows that it
    // follows house number, not build order.
    Ie(5, {501});
    Ie(3, {}, {301});
    Ie(1, {101});
    // House 3's head dies, so the next heir 301 takes over; houses 1 and 5 change because an
    // active heir stands ahead of their heads.
    busho_table[300].dead = 1;
    std::array<uint8_t, DAIMYOUK_LIST_MAX> list;
    // Zero is not the empty marker, so slots 3 onward pass only if the check writes 255 into them.
    list.fill(0);
    Daimyouk_Katoku_Check(list);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 3);
    EXPECT_EQ(list[2], 5);
    for (int i = 3; i < DAIMYOUK_LIST_MAX; ++i)
        EXPECT_EQ(list[i], 255) << i;
    EXPECT_EQ(daimyouk_table[1].head, 101);
    EXPECT_EQ(daimyouk_table[3].head, 301);
    EXPECT_EQ(daimyouk_table[5].head, 501);
}

}  // namespace
