// The diplomacy acts of a computer house and its ordered sequences: checks, postings and
// immediate acts from the tables of acts; the step order of each sequence; resumption after a
// posting.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "ai_phase/gaikou_map.h"
#include "ai_phase/sikou_gaikou_junjo.h"
#include "ai_phase/sikou_gaikou_koui.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "core/bushog.h"
#include "core/gamen_work.h"
#include "core/kuni.h"
#include "core/map_gamen.h"
#include "core/query_list_types.h"
#include "core/sys.h"
#include "gaikou_sikou_world.h"
#include "screens_politics/gaikou_teian.h"
#include "support/hook_expect.h"

namespace {

constexpr int16_t kGroup = 50;

class GaikouKouiSikou : public ::testing::Test {
protected:
    void SetUp() override { World(); }
    void TearDown() override { Sikou_Calls_Reset(); }
    static void World(int8_t player = 9) {
        Sikou_Gaikou_World(player);
        for (int8_t h : {3, 100, 101}) {
            Gaikou_House(h);
            Sikou_Keikaku_Empty(h);
        }
        sikou_gaikou_joutai = {};
    }
};

using Act = std::function<int(int8_t, int16_t)>;  // (house, envoy)

struct ActCase {
    const char* what;
    Act act;
    int command;                  // the command carried out
    bool posted;                  // toward the computer partner
    bool posted_player;           // toward the player's house (B) where the act can reach it
    std::function<void()> setup;  // every check passes
    std::function<void()> fail;   // the last check fails
};

Act House(int (*f)(int8_t, int8_t, int16_t)) {
    return [f](int8_t h, int16_t e) { return f(h, kB, e); };
}
Act HouseK(int (*f)(int8_t, int8_t, int16_t, int), int k) {
    return [f, k](int8_t h, int16_t e) { return f(h, kB, e, k); };
}
Act Fixed(int (*f)(int8_t, int16_t)) {
    return [f](int8_t h, int16_t e) { return f(h, e); };
}
Act Group(int (*f)(int8_t, int16_t, int16_t)) {
    return [f](int8_t h, int16_t e) { return f(h, kGroup, e); };
}

void War(int8_t a, int8_t b) {
    Fixture_Kankei(a, b, KANKEI_KOUSEN, KANKEI_KOUSEN);
}
void Gouzoku(uint8_t state, int8_t house, uint8_t slot_kind) {
    Fixture_Group(kGroup, state, house, 700);
    Fixture_GroupSlot(kGroup, kA, slot_kind, 100);
}
void Teisen_Ready() {
    War(kA, kB);
    kuni_table[TEISEN_KUNI].dominant_house = kA;
    daimyouk_table[kA].court_favour = TEISEN_KOUI_MIN;
    daimyouk_table[kA].keikaku.situation = 1;
}

std::vector<ActCase> Act_Cases() {
    return {
        {"peace", House(Sikou_Gaikou_Wagi), 1, true, true, [] { War(kA, kB); }, [] { sikou_hantei[1] = 0; }},
        {"general peace", House(Sikou_Gaikou_SouWagi), 2, true, true,
         [] { War(kA, kB), Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI); },
         [] { sikou_hantei[2] = 0; }},
        {"pact", House(Sikou_Gaikou_Husen), 5, true, true, [] {}, [] { sikou_hantei[5] = 0; }},
        {"pact, partner under an overlord", House(Sikou_Gaikou_Husen), 5, true, true, [] {},
         [] { Fixture_Kankei(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU); }},
        {"alliance", House(Sikou_Gaikou_Doumei), 10, true, true, [] { Fixture_Kankei(kA, kB, 2, 2); },
         [] { sikou_hantei[10] = 0; }},
        {"independence", House(Sikou_Gaikou_Dokuritu), 21, false, true,
         [] {
             Fixture_Kankei(kA, kB, KANKEI_MEISYU, KANKEI_JUUZOKU);
             daimyouk_table[kB].keikaku.situation = 2;
         },
         [] { daimyouk_table[kB].keikaku.situation = 1; }},
        {"vassalage", House(Sikou_Gaikou_SinjuuYoukyuu), 25, true, true,
         [] { Fixture_Kankei(kA, kB, KANKEI_JUUZOKU, KANKEI_MEISYU); }, [] { sikou_hantei[25] = 0; }},
        {"envoy", House(Sikou_Gaikou_Sisya), 100, false, true, [] {}, [] { War(kA, kB); }},
        {"envoy while weaker than 10 times", HouseK(Sikou_Gaikou_Sisya2, 10), 100, false, true, [] {},
         [] { Fixture_Strength(Castle_Of(kA), 10000, 100); }},
        {"marriage", House(Sikou_Gaikou_Konin), 101, true, true, [] { daimyouk_table[kA].marriages = 1; },
         [] { sikou_hantei[101] = 0; }},
        {"marriage while weaker than 5 times", HouseK(Sikou_Gaikou_Konin2, 5), 101, true, true,
         [] { daimyouk_table[kA].marriages = 1; }, [] { Cell(kA, kB).marriage = 1; }},
        {"subordination", House(Sikou_Gaikou_JuuzokuYoukyuu), 103, true, true, [] {},
         [] { sikou_hantei[103] = 0; }},
        {"temple peace", Fixed(Sikou_Gaikou_JiinWagi), 44, false, false, [] { War(kA, 101); },
         [] { sikou_hantei[44] = 0; }},
        {"temple alliance", Fixed(Sikou_Gaikou_JiinDoumei), 45, false, false, [] { War(3, 101), War(3, kA); },
         [] { War(3, kA), Fixture_Kankei(kA, 3, 0, 0); }},
        {"temple marriage", Fixed(Sikou_Gaikou_JiinKonin), 101, false, false,
         [] { daimyouk_table[kA].marriages = 1; }, [] { sikou_hantei[101] = 0; }},
        {"temple envoy", Fixed(Sikou_Gaikou_JiinSisya), 100, false, false, [] {},
         [] { daimyouk_table[kA].keikaku.cp_diplomacy = 0; }},
        {"cease-fire", Fixed(Sikou_Gaikou_Teisen), 49, false, true, Teisen_Ready,
         [] { daimyouk_table[kA].court_favour = TEISEN_KOUI_MIN - 1; }},
        {"cease-fire of a superior house", Fixed(Sikou_Gaikou_Teisen), 49, false, true, Teisen_Ready,
         [] { daimyouk_table[kA].keikaku.situation = 0; }},
        {"cease-fire at war with nobody", Fixed(Sikou_Gaikou_Teisen), 49, false, true, Teisen_Ready,
         [] { Fixture_Kankei(kA, kB, 0, 0); }},
        {"court envoy", Fixed(Sikou_Gaikou_TyouteiSisya), 47, false, false, [] {},
         [] { daimyouk_table[kA].keikaku.cp_diplomacy = 0; }},
        {"encirclement", Fixed(Sikou_Gaikou_Houimou), 53, false, false,
         [] { War(kA, kB), Cell(kA, 100).kind = KANKEI_SYUSUJI; }, [] { sys.encirclement_count = 1; }},
        {"support of house 100", Fixed(Sikou_Gaikou_Suitai), 52, true, false,
         [] {
             Fixture_Castle(15, Province_Of(kA), 100);
             daimyouk_table[100].main_castle = 15;
             Cell(kA, 100).value = 100;
         },
         [] { Cell(kA, 100).value = 99; }},
        {"envoy to house 100", Fixed(Sikou_Gaikou_BakufuSisya), 51, false, false, [] {},
         [] { daimyouk_table[kA].keikaku.cp_diplomacy = 0; }},
        {"group peace", Group(Sikou_Gaikou_GouzokuWagi), 35, true, false,
         [] { Gouzoku(BUSHOG_GOUZOKU, -1, KANKEI_KOUSEN); },
         [] { bushog_table[kGroup].house_slots[0].kind = 0; }},
        {"group envoy", Group(Sikou_Gaikou_BushogSisya), 36, false, false,
         [] { Gouzoku(BUSHOG_GOUZOKU, -1, 0); }, [] { bushog_table[kGroup].state = BUSHOG_LORD; }},
        {"outside vassals", Group(Sikou_Gaikou_Tozamaka), 37, true, false,
         [] { Gouzoku(BUSHOG_GOUZOKU, -1, 0); }, [] { sikou_hantei[37] = 0; }},
        {"change of camp", Group(Sikou_Gaikou_JineiIdou), 38, true, false,
         [] { Gouzoku(BUSHOG_TOZAMA, 3, 0); }, [] { sikou_hantei[38] = 0; }},
        {"envoy to own outside vassals", Group(Sikou_Gaikou_TozamaSisya), 39, false, false,
         [] { Gouzoku(BUSHOG_TOZAMA, kA, 0); }, [] { bushog_table[kGroup].house = 3; }},
        {"hereditary vassals", Group(Sikou_Gaikou_Fudaika), 40, true, false,
         [] { Gouzoku(BUSHOG_TOZAMA, kA, 0); }, [] { sikou_hantei[40] = 0; }},
    };
}

// Toward a computer partner: posted acts return 1 with the act step 3 and the command as the
// proposal kind, and are carried out at the next call; the others at once. A computer target's
// answer is 1 where the act sets it.
TEST_F(GaikouKouiSikou, ActsTowardAComputerPartner) {
    for (const ActCase& c : Act_Cases()) {
        World();
        c.setup();
        const int first = c.act(kA, kEnvoy);
        if (c.posted) {
            ASSERT_EQ(first, KOUI_TEIJI) << c.what;
            EXPECT_EQ(sikou_gaikou_joutai.koui_step, GAIKOU_KOUI_TEIJI) << c.what;
            EXPECT_EQ(sys_joutai.sub_state, c.command) << c.what;
            EXPECT_TRUE(sikou_kiroku.empty()) << c.what;
            EXPECT_EQ(c.act(kA, kEnvoy), KOUI_JIKKOU) << c.what;
        } else {
            EXPECT_EQ(first, KOUI_JIKKOU) << c.what;
        }
        ASSERT_EQ(sikou_kiroku.size(), 1u) << c.what;
        EXPECT_EQ(sikou_kiroku[0].command, c.command) << c.what;
        EXPECT_EQ(sikou_kiroku[0].envoy, kEnvoy) << c.what;
        if (c.command != 1 && c.command != 100 && c.command != 21 && c.command != 36 && c.command != 39 &&
            c.command != 47 && c.command != 51) {
            EXPECT_EQ(sikou_kiroku[0].answer, 1) << c.what;
        }
        EXPECT_EQ(sikou_gaikou_joutai.koui_step, 0) << c.what;
        if (c.command >= 35 && c.command <= 40)
            EXPECT_EQ(siji_sagyou.castle_list2[0], -1) << c.what;
        else
            EXPECT_EQ(siji_sagyou.target_house, DAIMYOUK_NONE) << c.what;
    }
}

// The first failing check returns 0 and changes nothing but the target fields.
TEST_F(GaikouKouiSikou, FailingCheckDoesNothing) {
    for (const ActCase& c : Act_Cases()) {
        World();
        c.setup();
        c.fail();
        sys_joutai.sub_state = 77;
        const daimyouk_keikaku before = daimyouk_table[kA].keikaku;
        EXPECT_EQ(c.act(kA, kEnvoy), KOUI_FUKA) << c.what;
        EXPECT_TRUE(sikou_kiroku.empty()) << c.what;
        EXPECT_EQ(sikou_gaikou_joutai.koui_step, 0) << c.what;
        EXPECT_EQ(sys_joutai.sub_state, 77) << c.what;
        EXPECT_EQ(daimyouk_table[kA].keikaku.cp_diplomacy, before.cp_diplomacy) << c.what;
        EXPECT_EQ(busho_table[kEnvoy].acted, 0) << c.what;
    }
}

// Toward the player's house the acts that reach it are posted, the answer left to the player; the
// encirclement is called against it without asking.
TEST_F(GaikouKouiSikou, ActsTowardThePlayer) {
    for (const ActCase& c : Act_Cases()) {
        World(kB);
        c.setup();
        siji_sagyou.target2 = 9;
        const int first = c.act(kA, kEnvoy);
        if (c.posted_player) {
            EXPECT_EQ(first, KOUI_TEIJI) << c.what;
            if (c.command != 1) {  // the peace keeps its judgement as the answer
                EXPECT_EQ(siji_sagyou.target2, 9) << c.what;
            }
        } else if (c.posted) {
            EXPECT_EQ(first, KOUI_TEIJI) << c.what;
        } else {
            EXPECT_EQ(first, KOUI_JIKKOU) << c.what;
        }
    }
}

// To the player's house the peace's marriage flag is 1 exactly when that house has marriages
// left; a computer partner gets drawn terms, and a refusal is still posted, with answer 0.
TEST_F(GaikouKouiSikou, PeaceTerms) {
    for (const uint8_t marriages : {0, 1, 2}) {
        World(kB);
        War(kA, kB);
        daimyouk_table[kB].marriages = marriages;
        gamen_work.slider_amount = 7;
        EXPECT_EQ(Sikou_Gaikou_Wagi(kA, kB, kEnvoy), KOUI_TEIJI);
        EXPECT_EQ(gamen_work.slider_amount, marriages >= 1 ? 1u : 0u);
    }
    bool refused = false;
    for (int i = 0; i < 200 && !refused; ++i) {
        World();
        War(kA, kB);
        Fixture_KankeiPair(kA, kB, 0, 250);
        plat::rand_set_state(static_cast<uint32_t>(i * 7919));
        EXPECT_EQ(Sikou_Gaikou_Wagi(kA, kB, kEnvoy), KOUI_TEIJI);
        EXPECT_LE(siji_sagyou.target2, 3);
        refused = siji_sagyou.target2 == 0;
    }
    EXPECT_TRUE(refused) << "a disliked proposer's peace is refused and still posted";
}

// A house that took an overlord before the demand of subordination is carried out is taken over
// from that overlord instead.
TEST_F(GaikouKouiSikou, SubordinationBecomesChangeOfOverlord) {
    ASSERT_EQ(Sikou_Gaikou_JuuzokuYoukyuu(kA, kB, kEnvoy), KOUI_TEIJI);
    Fixture_Kankei(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
    EXPECT_EQ(Sikou_Gaikou_JuuzokuYoukyuu(kA, kB, kEnvoy), KOUI_JIKKOU);
    EXPECT_EQ(Sikou_Kiroku_Commands(), std::vector<int>{34});
}

// A cease-fire needs court favour 150 (149 fails), a class other than 0 and a house at war.
TEST_F(GaikouKouiSikou, CeaseFireFavour) {
    for (const int16_t favour : {149, 150, 400}) {
        World();
        Teisen_Ready();
        daimyouk_table[kA].court_favour = favour;
        EXPECT_EQ(Sikou_Gaikou_Teisen(kA, kEnvoy), favour >= 150 ? KOUI_JIKKOU : KOUI_FUKA) << favour;
    }
}

// Any act step but 0 and 3 is an inconsistency: reported, nothing done.
TEST_F(GaikouKouiSikou, UnknownActStep) {
    sikou_gaikou_joutai.koui_step = 2;
    Expect_Hook("不正なエリアを通過しました！");
    EXPECT_EQ(Sikou_Gaikou_Sisya(kA, kB, kEnvoy), KOUI_FUKA);
    EXPECT_TRUE(sikou_kiroku.empty());
}

// Posted, a group act leaves no acting house (255): carried out before the screen has given it
// back, it indexes no table by it, carries nothing out and pays nobody.
TEST_F(GaikouKouiSikou, GroupActPostedWithoutActingHouse) {
    Gouzoku(BUSHOG_GOUZOKU, -1, 0);
    ASSERT_EQ(Sikou_Gaikou_Tozamaka(kA, kGroup, kEnvoy), KOUI_TEIJI);
    Gaikou_TeianHyouji_Set(kA, siji_sagyou.target_house);
    ASSERT_EQ(sys_joutai.acting_house, DAIMYOUK_NONE);
    const uint8_t cp = daimyouk_table[kA].keikaku.cp_diplomacy;
    EXPECT_FALSE(Gaikou_Daimyouk_Kanou_Check(100));
    Expect_Hook("Sikou_GaikouBushog_Exec");
    EXPECT_EQ(Sikou_Gaikou_Tozamaka(kA, kGroup, kEnvoy), KOUI_JIKKOU);
    EXPECT_TRUE(sikou_kiroku.empty());
    EXPECT_EQ(daimyouk_table[kA].keikaku.cp_diplomacy, cp);
    Map_HonjouBushog_Kuni_Set(kA, kGroup);
    EXPECT_EQ(map_gamen.highlight_count, 2);
}

// The strongest house of a relation: none 255, one as it is, several by castle value.
TEST_F(GaikouKouiSikou, StrongestHouseOfARelation) {
    EXPECT_EQ(Daimyouk_KankeiSaikyou_Get(kA, KANKEI_KOUSEN), 255);
    War(kA, 3);
    EXPECT_EQ(Daimyouk_KankeiSaikyou_Get(kA, KANKEI_KOUSEN), 3);
    Fixture_Kankei(kA, kB, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    Fixture_Strength(Castle_Of(kB), 5000, 100);
    EXPECT_EQ(Daimyouk_KankeiSaikyou_Get(kA, KANKEI_KOUSEN), 3);
    EXPECT_EQ(Daimyouk_KankeiSaikyou_Get(kA, KANKEI_SENTAKU_TEKITAI), kB);
}

// ---- Ordered sequences ----

std::vector<std::pair<int, int>> walked;
int post_at = -1;  // the call (0-based) whose partner routine posts once
bool Record_Aite(int step, int8_t, int16_t partner) {
    walked.emplace_back(step, partner);
    if (static_cast<int>(walked.size()) - 1 == post_at) {
        post_at = -1;
        return false;
    }
    return true;
}

// Every step's condition holds.
void Every_Step(uint8_t military_plan, uint8_t situation) {
    daimyouk_keikaku& k = daimyouk_table[kA].keikaku;
    Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
    Fixture_Castle(16, Province_Of(kA), 101);
    k.temple_step = 1;
    sikou_gaikou_joutai.bakufu_flag = 1;
    k.gouzoku_target = 60;
    k.bloc_target1 = 11;
    k.bloc_target2 = 12;
    k.border_targets[0] = 13;
    k.border_targets[1] = 14;
    k.neutral_targets[0] = 15;
    k.ally_targets[0] = 16;
    k.pact_targets[0] = 17;
    k.vassal_targets[0] = 18;
    k.tozama_targets[0] = 61;
    k.tozama_targets[1] = 62;
    k.group_targets[0] = 63;
    k.military_plan = military_plan;
    k.situation = situation;
    k.bloc_leader[20] = 20;
}

// The walk of each sequence, with house 100 early (mark 2) and late (mark 1) in separate runs.
TEST_F(GaikouKouiSikou, SequenceOrders) {
    using S = std::vector<std::pair<int, int>>;
    const S overlord{{JUNJO_MEISYU, 3}, {JUNJO_JIIN, 101}};
    const S front{{JUNJO_SUIGUN, 60}};
    const S bloc1{{JUNJO_TEKI1, 11}}, bloc2{{JUNJO_TEKI2, 12}};
    const S rinsetu{{JUNJO_RINSETU, 13}, {JUNJO_RINSETU, 14}}, mukankei{{JUNJO_MUKANKEI, 15}};
    const S doumei{{JUNJO_DOUMEI, 16}}, husen{{JUNJO_HUSEN, 17}}, kasin{{JUNJO_KASIN, 18}};
    const S groups{{JUNJO_TOZAMA, 61}, {JUNJO_TOZAMA, 62}, {JUNJO_BUSHOG, 63}};
    const S court{{JUNJO_TYOUTEI, -1}};
    auto cat = [](std::initializer_list<S> parts) {
        S out;
        for (const S& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    struct Case {
        const char* what;
        uint8_t plan;
        uint8_t situation;
        S expected;
    };
    const Case cases[] = {
        {"default", 0, 1, cat({overlord, front, rinsetu, mukankei, doumei, husen, kasin, groups, court})},
        {"superior", 1, 0,
         cat({overlord, front, bloc1, doumei, kasin, husen, rinsetu, mukankei, groups, bloc2, court})},
        {"balanced", 1, 1,
         cat({overlord, front, bloc1, doumei, kasin, husen, bloc2, rinsetu, mukankei, groups, court})},
        {"inferior", 1, 2,
         cat({overlord, front, bloc1, bloc2, doumei, kasin, husen, rinsetu, mukankei, groups, court})},
    };
    for (const Case& c : cases) {
        for (const uint8_t shogun : {2, 1}) {
            World();
            sikou_calls.gaikou_aite = Record_Aite;
            walked.clear();
            Every_Step(c.plan, c.situation);
            daimyouk_table[kA].keikaku.shogun_step = shogun;
            EXPECT_TRUE(Sikou_Gaikou_Jikkou(kA)) << c.what;
            S expected = c.expected;
            if (shogun == 2)
                expected.insert(expected.begin() + 2, {JUNJO_BAKUFU_SAKI, 100});
            else
                expected.push_back({JUNJO_BAKUFU_ATO, 100});
            EXPECT_EQ(walked, expected) << c.what << " house 100 mark " << int(shogun);
        }
    }
}

// A planning flag without a hostile bloc walks the default sequence; empty entries, unmet
// conditions and an overlord who is the plan's target are passed over.
TEST_F(GaikouKouiSikou, SequencePassesOver) {
    sikou_calls.gaikou_aite = Record_Aite;
    walked.clear();
    daimyouk_table[kA].keikaku.military_plan = 1;
    daimyouk_table[kA].keikaku.situation = 2;
    EXPECT_TRUE(Sikou_Gaikou_Jikkou(kA));
    EXPECT_EQ(walked, (std::vector<std::pair<int, int>>{{JUNJO_TYOUTEI, -1}}));
    Sikou_Calls_Reset();
    sikou_calls.gaikou_exec = Sikou_Kiroku_Exec;
    Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
    daimyouk_table[kA].keikaku.target_house = 3;
    EXPECT_TRUE(Sikou_GaikouTai_Meisyu(kA, 3));
    EXPECT_TRUE(sikou_kiroku.empty());
}

// A posting stops the walk at its step and entry; the next call resumes there, the list's earlier
// entries not walked again.
TEST_F(GaikouKouiSikou, SequenceResumes) {
    sikou_calls.gaikou_aite = Record_Aite;
    walked.clear();
    Every_Step(0, 0);
    daimyouk_table[kA].keikaku.shogun_step = 0;
    post_at = 4;  // the second house without a pact
    EXPECT_FALSE(Sikou_Gaikou_Jikkou(kA));
    ASSERT_EQ(walked.back(), (std::pair<int, int>{JUNJO_RINSETU, 14}));
    walked.clear();
    EXPECT_TRUE(Sikou_Gaikou_Jikkou(kA));
    ASSERT_GE(walked.size(), 2u);
    EXPECT_EQ(walked[0], (std::pair<int, int>{JUNJO_RINSETU, 14}));
    EXPECT_EQ(walked[1], (std::pair<int, int>{JUNJO_MUKANKEI, 15}));
    for (int i = 0; i < GAIKOU_JUNJO_MAX; ++i)
        EXPECT_EQ(sikou_gaikou_joutai.junjo_step[i] + sikou_gaikou_joutai.junjo_entry[i], 0);
}

// A partner routine keeps its act and its envoy while its act is posted: the next call carries out
// the same act with the same envoy, even when another general would be chosen now; then it is done.
TEST_F(GaikouKouiSikou, PartnerRoutineResumesWithItsEnvoy) {
    ASSERT_FALSE(Sikou_GaikouTai_Rinkoku(kA, kB));  // 103 posted
    EXPECT_EQ(sikou_gaikou_joutai.aite_sisya[AITE_RINKOKU], kEnvoy);
    busho_table[kEnvoy].acted = 1;
    Fixture_General(102, kA).serving_castle = Castle_Of(kA);
    EXPECT_TRUE(Sikou_GaikouTai_Rinkoku(kA, kB));
    ASSERT_EQ(sikou_kiroku.size(), 1u);
    EXPECT_EQ(sikou_kiroku[0].command, 103);
    EXPECT_EQ(sikou_kiroku[0].envoy, kEnvoy);
    EXPECT_EQ(sikou_gaikou_joutai.aite_cursor[AITE_RINKOKU], 0);
    EXPECT_EQ(sikou_gaikou_joutai.aite_sisya_flag[AITE_RINKOKU], 0);
}

// Toward subordinates and vassals marriage and envoy are tried only while the house is not
// overwhelmingly stronger: 5 and 10 times, or 3 and 5 times.
TEST_F(GaikouKouiSikou, BondsByPower) {
    struct Case {
        int8_t kind;
        int32_t value_a;
        std::vector<int> commands;
    };
    const Case cases[] = {
        {KANKEI_JUUZOKU, 4999, {101}}, {KANKEI_JUUZOKU, 5000, {100}}, {KANKEI_JUUZOKU, 10000, {}},
        {KANKEI_SINJUU, 2999, {101}},  {KANKEI_SINJUU, 3000, {100}},  {KANKEI_SYUSUJI, 5000, {}},
    };
    for (const Case& c : cases) {
        World();
        Fixture_Kankei(kA, kB, c.kind, KANKEI_MEISYU);
        daimyouk_table[kA].marriages = 1;
        sikou_hantei[25] = 0;
        Fixture_Strength(Castle_Of(kA), c.value_a, 100);
        for (int call = 0; call < 3 && !Sikou_GaikouTai_Kasin(kA, kB); ++call) {
        }
        EXPECT_EQ(Sikou_Kiroku_Commands(), c.commands) << int(c.kind) << " " << c.value_a;
    }
}

}  // namespace

namespace {

// The command rules' own executors and judgements read the group a computer house names: made
// hereditary, the group serves A as lords; a group without A's slot is judged no without a report.
TEST_F(GaikouKouiSikou, GroupActsReachTheRealRules) {
    Sikou_Calls_Reset();
    sikou_calls.gaikou_hantei = Sikou_Kiroku_Hantei;
    Gouzoku(BUSHOG_TOZAMA, kA, 0);
    ASSERT_EQ(Sikou_Gaikou_Fudaika(kA, kGroup, kEnvoy), KOUI_TEIJI);
    EXPECT_EQ(siji_sagyou.castle_count2, 0) << "a group is the target";
    EXPECT_EQ(Sikou_Gaikou_Fudaika(kA, kGroup, kEnvoy), KOUI_JIKKOU);
    EXPECT_EQ(bushog_table[kGroup].state, BUSHOG_LORD);
    EXPECT_EQ(bushog_table[kGroup].house, kA);
    EXPECT_EQ(bushog_table[kGroup].approached, 1);

    Sikou_Calls_Reset();
    Fixture_Group(51, BUSHOG_GOUZOKU, -1, 701);
    Gaikou_Taisyou_BushoG_Set(51, kEnvoy);
    for (const int command : {35, 37, 38, 40})
        EXPECT_EQ(Sikou_Gaikou_Hantei(command, kA, 51), 0) << command;
}

}  // namespace
