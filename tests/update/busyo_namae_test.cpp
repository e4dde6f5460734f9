// The given name of a successor: which builder names whom, what a composed name is, and the bounded
// draws of borrowed names.
#include "update_rules/busyo_namae.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "taijou_world.h"

namespace {

// The general most tests rename. Namae_World gives him 勝頼, so WhichBuilder's case 2 and
// BoundedDraws' unchanged name are both checked against those two characters.
constexpr int16_t kG = 200;
// Given names that lend their characters, borne by records 10 to 19 (not in play).
const char* const kKariru[] = {"太郎", "次郎", "信長", "元就", "義元",
                               "氏康", "晴信", "勝頼", "景虎", "長政"};

// This is called at the start of every seeded run so each seed starts from the same names.
// Taijou_World runs first so the names set after it are not reset.
void Namae_World() {
    Taijou_World();
    // Entry i goes to record 10 + i. The head also bears entry 2's name, 信長, which HeirNames
    // expects never to be given.
    for (int i = 0; i < 10; ++i)
        Given_Set(static_cast<int16_t>(10 + i), kKariru[i]);
    Given_Set(kTousyu, "信長");
    Given_Set(Taijou_Captain(kG).id, "勝頼");
}

// Two distinct double-byte characters, the rest of the field zero.
void Expect_Composed(int16_t g) {
    const char* n = busho_table[g].given_name;
    // Each character takes two bytes, so lead bytes are checked at offsets 0 and 2. A
    // one-character name fails at byte 2.
    EXPECT_TRUE(plat::cp932_is_lead(static_cast<unsigned char>(n[0])));
    EXPECT_TRUE(plat::cp932_is_lead(static_cast<unsigned char>(n[2])));
    // Both bytes are compared, so the same character twice fails, while two different characters
    // sharing a lead byte pass.
    EXPECT_FALSE(n[0] == n[2] && n[1] == n[3]);
    for (int i = 4; i < BUSHO_NAME_LEN; ++i)
        EXPECT_EQ(n[i], 0);
}

// Borne by no other active general of the house.
void Expect_Unborne(int16_t g) {
    // Generals of other houses, those not appeared, and g himself are skipped. Whole names are
    // compared, so sharing a single character with another general is allowed.
    for (int16_t o = 0; o < BUSHO_MAX; ++o) {
        if (o != g && busho_table[o].house == busho_table[g].house && busho_table[o].appeared) {
            EXPECT_NE(Given(o), Given(g)) << o;
        }
    }
}

TEST(BusyoNamae, ComposedNames) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // After the rebuild, captains 300 to 339 take the first character of entry o % 10 and the
        // second of entry (o / 10) % 10. For example, 300 gets 太郎 and 312 gets 信郎. The builder
        // must find a pair none of them bears.
        Namae_World();
        // His house already bears most of the composable names.
        for (int16_t o = 300; o < 340; ++o)
            Given_Set(Taijou_Captain(o).id,
                      (std::string(kKariru[o % 10], 2) + std::string(kKariru[(o / 10) % 10] + 2, 2)).c_str());
        // Name kind 1 selects composition on rebirth, as the WhichBuilder case 'reborn, name kind
        // 1' also expects. His own name is passed as the source.
        busho_table[kG].naming_kind = 1;
        // The seed is set after the world is built, so only the builder's own draws follow it.
        plat::rand_seed(seed);
        Busyo_KeisyouNamae_Set(kG, busho_table[kG].given_name);
        Expect_Composed(kG);
        Expect_Unborne(kG);
    }
}

// Each case is run for ten seeds. When expect is 0 or 3 the outcome must not depend on the draws.
TEST(BusyoNamae, WhichBuilder) {
    struct Case {
        const char* what;
        void (*set)();
        // When true, the name is drawn through Busyo_RandomNamae_Set. When false, he is reborn
        // through Busyo_KeisyouNamae_Set with the source name 元親.
        bool drawn;
        int expect;  // 0 kept as it was, 1 composed, 2 his own 勝 first or 頼 second, 3 the source's name
    };
    const Case cases[] = {
        {"switch 1, reborn: the source's name", [] { rule_settei.successor_name = 1; }, false, 3},
        {"switch 1, drawn: a non-heir is composed", [] { rule_settei.successor_name = 1; }, true, 1},
        {"switch 1, drawn: an heir keeps his name",
         [] {
             rule_settei.successor_name = 1;
             // Putting kG in the house's heir list is the only difference from the previous case,
             // and it turns a composed name into a kept one.
             Fixture_Heir(kIe, kG);
         },
         true, 0},
        {"reborn, name kind 0: one of his own characters kept", [] {}, false, 2},
        {"reborn, name kind 1: composed", [] { busho_table[kG].naming_kind = 1; }, false, 1},
        {"a one-character name beginning with 党 is never replaced", [] { Given_Set(kG, "党"); }, true, 0},
        {"nor when reborn", [] { Given_Set(kG, "党"); }, false, 0},
        {"nor for an heir",
         [] {
             Given_Set(kG, "党");
             Fixture_Heir(kIe, kG);
         },
         true, 0},
        {"a general of a special kind keeps his name", [] { busho_table[kG].fixed_class = 0; }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            Namae_World();
            // The setup runs after Namae_World on every seed, so the switch and fixture changes
            // are applied to a fresh world each time.
            c.set();
            // This is captured after the setup, so the 党 cases compare against 党 rather than 勝頼.
            const std::string before = Given(kG);
            plat::rand_seed(seed);
            // It is sized like a name field, so the bytes after 元親 are zero.
            const char source[BUSHO_NAME_LEN] = "元親";
            if (c.drawn)
                Busyo_RandomNamae_Set(kG);
            else
                Busyo_KeisyouNamae_Set(kG, source);
            const std::string after = Given(kG);
            switch (c.expect) {
                case 0:
                    EXPECT_EQ(after, before);
                    break;
                case 1:
                    Expect_Composed(kG);
                    Expect_Unborne(kG);
                    break;
                case 2:
                    Expect_Composed(kG);
                    // Either his first character 勝 or his second 頼 must survive. The next check
                    // rules out keeping both.
                    EXPECT_TRUE(after.substr(0, 2) == "勝" || after.substr(2, 2) == "頼") << after;
                    EXPECT_NE(after, before);
                    break;
                case 3:
                    EXPECT_EQ(after, "元親");
                    break;
            }
        }
    }
}

// An heir's name holds a character of his house's name in its place and is borne by no heir.
TEST(BusyoNamae, HeirNames) {
    struct Case {
        const char* what;
        const char* chars[3];
        // Per entry, where its character goes. Cases 3 and 4 expect place 0 to put it first, 1
        // second and 2 in either place.
        uint8_t places[3];
        std::set<std::string> firsts;   // the house character first, or
        std::set<std::string> seconds;  // second
    };
    const Case cases[] = {
        {"the only character, first", {"信", "無", "無"}, {0, 0, 0}, {"信"}, {}},
        {"the only character, second", {"無", "無", "無"}, {0, 0, 0}, {"無"}, {}},
        {"entry 1 or entry 0", {"義", "輝", ""}, {1, 0, 0}, {"輝"}, {"義"}},
        {"either place", {"氏", "", ""}, {2, 0, 0}, {"氏"}, {"氏"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // These collect what 40 seeds actually produce. The final checks require each expected
        // character in each place to appear at least once and nothing else, so both branches of
        // 'either place' must be drawn.
        std::set<std::string> firsts, seconds;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            Namae_World();
            daimyouk& d = daimyouk_table[kIe];
            for (int e = 0; e < 3; ++e) {
                // Only the characters' bytes are copied, and nothing for an empty string.
                std::memcpy(d.name_chars[e].character, c.chars[e], std::strlen(c.chars[e]));
                d.name_chars[e].place = c.places[e];
            }
            Fixture_Heir(kIe, kG);
            // A second heir already bears 信太, so the name given to kG must avoid names borne by
            // heirs.
            Given_Set(Fixture_General(201, kIe, BUSHOG_NONE, MIBUN_YOTUGI).id, "信太");
            Fixture_Heir(kIe, 201);
            plat::rand_seed(seed);
            Busyo_YotugiNamae_Make(kG);
            Expect_Composed(kG);
            const std::string n = Given(kG);
            EXPECT_NE(n, "信太");
            EXPECT_NE(n, "信長");  // the head stands in the heir list
            // A name is counted under firsts when its first character matches, and under seconds
            // only otherwise.
            const bool first = c.firsts.count(n.substr(0, 2)) != 0;
            const bool second = c.seconds.count(n.substr(2, 2)) != 0;
            EXPECT_TRUE(first || second) << n;
            if (first)
                firsts.insert(n.substr(0, 2));
            else
                seconds.insert(n.substr(2, 2));
        }
        EXPECT_EQ(firsts, c.firsts);
        EXPECT_EQ(seconds, c.seconds);
    }
}

// The name draws stop: with nothing to borrow the name stays after 200 draws; with only two lending
// generals the first acceptable combination is found whatever the draws give.
TEST(BusyoNamae, BoundedDraws) {
    Namae_World();
    // Composed names lend nothing.
    for (int16_t g : std::initializer_list<int16_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, kTousyu, kG})
        busho_table[g].naming_kind = 1;
    plat::rand_seed(1);
    const uint32_t s = plat::rand_state();
    // Records 10 to 19, the head and kG are all kind 1, so nothing lends. The call must give up
    // after exactly NAMAE_DRAW_MAX draws and leave 勝頼.
    Busyo_Namae_Kumiawase(kG);
    EXPECT_EQ(Given(kG), "勝頼");
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), NAMAE_DRAW_MAX);

    struct Case {
        const char* borne;
        const char* name;
    };
    // Only records 10 and 11 still lend, and both second characters are 郎, so only 太郎 and 次郎 can
    // be composed. Bearing one leaves the other, and bearing both keeps 勝頼.
    for (const Case& c : {Case{"太郎", "次郎"}, Case{"次郎", "太郎"}, Case{nullptr, "勝頼"}}) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            Namae_World();
            for (int16_t g : std::initializer_list<int16_t>{12, 13, 14, 15, 16, 17, 18, 19, kTousyu, kG})
                busho_table[g].naming_kind = 1;
            // With no borne name, captain 300 takes 太郎 and captain 301 takes 次郎, which covers
            // both.
            Given_Set(Taijou_Captain(300).id, c.borne ? c.borne : "太郎");
            if (c.borne == nullptr)
                Given_Set(Taijou_Captain(301).id, "次郎");
            plat::rand_seed(seed);
            Busyo_Namae_Kumiawase(kG);
            EXPECT_EQ(Given(kG), c.name);
        }
    }
}

// A lender must bear exactly two double-byte characters and have name kind 0.
TEST(BusyoNamae, Lenders) {
    Namae_World();
    EXPECT_TRUE(Busyo_Namae_Kariru_Check(10));
    Given_Set(10, "太");
    EXPECT_FALSE(Busyo_Namae_Kariru_Check(10));
    Given_Set(10, "太郎丸");
    EXPECT_FALSE(Busyo_Namae_Kariru_Check(10));
    Given_Set(10, "name");
    EXPECT_FALSE(Busyo_Namae_Kariru_Check(10));
    // These are four bytes like a valid name, but with no lead bytes, so the length alone does not
    // pass.
    Given_Set(10, "abcd");
    EXPECT_FALSE(Busyo_Namae_Kariru_Check(10));
    Given_Set(10, "太郎");
    // A valid name is refused once the name kind is 1.
    busho_table[10].naming_kind = 1;
    EXPECT_FALSE(Busyo_Namae_Kariru_Check(10));
}

}  // namespace
