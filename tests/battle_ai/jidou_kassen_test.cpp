// The battles fought without their screen, through their frame handlers on the siege world: the
// end of a field battle by its result, the siege's endings and the event entries.
#include "battle_ai/jidou_kassen.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle_ai/battle_ai_calls.h"
#include "battle_rules/yasen_joutai.h"
#include "core/ayumi_joutai.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/jidou_kassen_joutai.h"
#include "core/kassen_youkyuu.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"
#include "platform/random.h"
#include "support/koujousen_world.h"

namespace {

std::vector<int> g_kiroku;
int g_waits = 0;
int g_wait_frames = 0;    // the wait answers false this many times, then true
std::vector<int> g_matu;  // the waits asked for, in order: 1 started, 2 gone on with

class JidouKassenTest : public KoujousenWorld {
protected:
    static constexpr int8_t kKansen = 5;  // the player's house, in no battle

    void SetUp() override {
        KoujousenWorld::SetUp();
        g_kiroku.clear();
        g_waits = 0;
        g_wait_frames = 0;
        g_matu.clear();
        kassen_youkyuu = {};
        battle_ai_calls = battle_ai_calls_start;
        battle_ai_calls.ayumi_kassen_kiroku = [](int kind) {
            g_kiroku.push_back(kind);
            return 0;
        };
        Jidou_Kassen_Joutai_StartValues_Set();
        // The player's house stands aside.
        Fixture_House(kKansen, -1, -1);
        sys_joutai.player_house = kKansen;
        auto_mode_flag = 0;
        ayumi_koujou_kekka = 0;
    }
    void TearDown() override {
        battle_ai_calls = battle_ai_calls_start;
        auto_mode_flag = 0;
        KoujousenWorld::TearDown();
    }

    // House 1's army against castle 2, launched without the screen as a field battle or a siege.
    static void Launch(int8_t source, uint8_t kind, std::initializer_list<int16_t> seme = {10, 11, 12, 13},
                       std::initializer_list<int16_t> mamori = {24, 29, 21}) {
        Jidou_Launch(source, kind, std::span<const int16_t>(seme.begin(), seme.size()),
                     std::span<const int16_t>(mamori.begin(), mamori.size()));
    }
    // The battle's own entry.
    static gun_slot& Entry() {
        return sys_joutai.battle_source == BATTLE_SOURCE_GUNSLOT ? gun_slot_table[kSeme].slot[3]
                                                                 : syutujin_table[3].attack;
    }
    // What the frame that runs the battle serves once the handler has returned: a battle without
    // its screen asks for no map, sound or banner, only the wait, of two seconds.
    static bool Matu_Serve() {
        EXPECT_EQ(kassen_youkyuu.map_load, 0);
        EXPECT_EQ(kassen_youkyuu.kouka_oto, 0);
        EXPECT_EQ(kassen_youkyuu.banner, 0);
        const kassen_youkyuu_rec y = kassen_youkyuu;
        kassen_youkyuu = {};
        if (y.matu == KASSEN_MATU_NASI)
            return false;
        EXPECT_EQ(y.matu_ms, 2000);
        g_matu.push_back(y.matu);
        return ++g_waits > g_wait_frames;
    }
    static void Yasen_Frame() {
        Yasen_Jidou_Main();
        if (Matu_Serve())
            Yasen_Jidou_Owari();
    }
    static void Koujou_Frame() {
        Koujousen_Jidou_Main();
        if (Matu_Serve())
            Koujousen_Jidou_Owari();
    }
    // One frame of game state 9 as the state handler serves it.
    static void Frame() {
        if (kassen.jidou_kassen == KASSEN_KIND_YASEN)
            Yasen_Frame();
        else if (kassen.jidou_kassen == KASSEN_KIND_KOUJOUSEN)
            Koujou_Frame();
    }
    // Frames until the battle phase resumes; the frames served.
    static int Frames(int most = 20) {
        int n = 0;
        while (sys_joutai.game_state == GAME_STATE_YASEN && n < most) {
            Frame();
            ++n;
        }
        return n;
    }
};

// The close of a field battle by its result, from a battle formed and judged: the hand-over to the
// siege, the aftermath and the entry freed once (every other cell of both tables kept), the relief
// battle's return; then the wait and the battle phase resumed.
TEST_F(JidouKassenTest, FieldBattleClose) {
    struct Case {
        const char* what;
        int8_t source;
        uint8_t kekka;
        uint8_t gozume;
        bool siege_follows;
        std::vector<int> kiroku;
    } const cases[] = {
        {"side 0 won, army slot", BATTLE_SOURCE_GUNSLOT, YASEN_KEKKA_SIDE0, 0, true, {1}},
        {"side 1 won, army slot", BATTLE_SOURCE_GUNSLOT, YASEN_KEKKA_SIDE1, 0, false, {1}},
        {"undecided, sortie", BATTLE_SOURCE_SYUTUJIN, YASEN_KEKKA_HIKIWAKE, 0, false, {1}},
        {"side 1 won, second sortie pass", 1, YASEN_KEKKA_SIDE1, 0, false, {1}},
        {"relief battle lost", BATTLE_SOURCE_GUNSLOT, YASEN_KEKKA_SIDE1, 1, true, {}},
        {"relief battle won", BATTLE_SOURCE_GUNSLOT, YASEN_KEKKA_SIDE0, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        Launch(c.source, KASSEN_KIND_YASEN);
        Kassen_JidouButai_Hensei(3);
        kassen.gozume_sen = c.gozume;
        kassen.yasen_kekka = c.kekka;
        sys_joutai.sub_state = kYasenSubSyuuryou;
        auto slots = std::make_unique<gun_slot_block[]>(kGunSlotBlockCount);
        auto sorties = std::make_unique<syutujin[]>(kSyutujinCount);
        std::memcpy(slots.get(), gun_slot_table, sizeof gun_slot_table);
        std::memcpy(sorties.get(), syutujin_table, sizeof syutujin_table);
        g_wait_frames = 2;
        Yasen_Frame();
        EXPECT_EQ(g_kiroku, c.kiroku);
        EXPECT_EQ(sys_joutai.game_state, GAME_STATE_YASEN);
        if (c.siege_follows) {
            EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
            EXPECT_EQ(sys_joutai.sub_state, kYasenSubKirikae);
            EXPECT_EQ(Entry().state, 1);
            EXPECT_EQ(g_waits, 0);
            EXPECT_EQ(jidou_kassen_joutai.yasen.wait, 255);
            EXPECT_EQ(jidou_kassen_joutai.yasen.kettei, 0);
            continue;
        }
        EXPECT_EQ(Entry().state, kGunSlotEmpty);
        Entry().state = 1;
        EXPECT_EQ(std::memcmp(slots.get(), gun_slot_table, sizeof gun_slot_table), 0);
        EXPECT_EQ(std::memcmp(sorties.get(), syutujin_table, sizeof syutujin_table), 0);
        Entry().state = kGunSlotEmpty;
        // The wait: the battle's frame starts it, the next waits, the one after ends the battle.
        EXPECT_EQ(Frames(), 2);
        EXPECT_EQ(g_waits, 3);
        EXPECT_EQ(g_matu, (std::vector<int>{KASSEN_MATU_KAISI, KASSEN_MATU_TUZUKU, KASSEN_MATU_TUZUKU}));
        EXPECT_EQ(sys_joutai.game_state,
                  c.source == BATTLE_SOURCE_GUNSLOT ? GAME_STATE_KASSEN_GUNSLOT : GAME_STATE_KASSEN_SYUTUJIN);
        EXPECT_EQ(kassen.gamen_nasi, 0);
        EXPECT_EQ(kassen.sentou_tyuu, 0);
        EXPECT_EQ(jidou_kassen_joutai.yasen.kettei, 0);
        EXPECT_EQ(jidou_kassen_joutai.yasen.wait, 255);
        EXPECT_EQ(g_kiroku, c.kiroku) << "one run per battle";
    }
}

// A field battle won by the side that marched goes on as a siege from the next frame, fought in
// full by the siege handler on the units the field battle left: history 0 and 1, then only the
// siege's end (3) with its outcome set; the entry freed once.
TEST_F(JidouKassenTest, FieldBattleThenSiege) {
    bool handed_over = false;
    for (uint32_t seed = 1; seed <= 40 && !handed_over; ++seed) {
        Again();
        Launch(BATTLE_SOURCE_GUNSLOT, KASSEN_KIND_YASEN, {10, 11, 12, 13}, {29});
        for (int16_t g = 10; g <= 13; ++g)
            busho_table[g].soldiers = 3000;
        plat::rand_seed(seed);
        Yasen_Frame();
        if (kassen.jidou_kassen != KASSEN_KIND_KOUJOUSEN)
            continue;
        handed_over = true;
        EXPECT_EQ(g_kiroku, (std::vector<int>{0, 1}));
        EXPECT_EQ(Entry().state, 1);
        EXPECT_EQ(sys_joutai.game_state, GAME_STATE_YASEN);
        const uint16_t side0 = kassen.side[0].butai[0].heisuu_kaisi;
        Frame();
        EXPECT_EQ(kassen.side[0].butai[0].heisuu_kaisi, side0) << "the siege keeps the field battle's units";
        EXPECT_EQ(g_kiroku, (std::vector<int>{0, 1, 3}));
        EXPECT_NE(ayumi_koujou_kekka, 0);
        EXPECT_EQ(Entry().state, kGunSlotEmpty);
        Frames();
        EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KASSEN_GUNSLOT);
    }
    EXPECT_TRUE(handed_over) << "no seed let the marching side win";
}

// The siege's endings by the turn it ended in, its sub-state and outcome letter, and its origin:
// who holds the castle after the end work, the outcome the history reads, the entry.
TEST_F(JidouKassenTest, SiegeEndings) {
    struct Case {
        const char* what;
        uint8_t kigen;
        uint8_t turn;
        int8_t sub;
        int8_t step;
        bool taken;
    } const cases[] = {
        {"turn 2, the castle opens", KASSEN_KIGEN_SLOT, 2, SUB_KOUJOUSEN_KEKKA, KOUJOU_STEP_KAIJOU, true},
        {"turn 2, taken by force", KASSEN_KIGEN_SLOT, 3, SUB_KOUJOUSEN_KEKKA, KOUJOU_STEP_RAKUJOU, true},
        {"turn 2, not taken", KASSEN_KIGEN_SLOT, 2, SUB_KOUJOUSEN_KEKKA, KOUJOU_STEP_MOTIKOTAE, false},
        {"turn 2, no letter", KASSEN_KIGEN_SLOT, 4, SUB_KOUJOUSEN_KEKKA, 0, false},
        {"first turn, not taken: the castle opens", KASSEN_KIGEN_SLOT, 1, SUB_KOUJOUSEN_KEKKA,
         KOUJOU_STEP_MOTIKOTAE, true},
        {"turn 0, no letter: the castle opens", KASSEN_KIGEN_SLOT, 0, SUB_KOUJOUSEN_KEKKA, 0, true},
        {"uprising, opened: taken by force", KASSEN_KIGEN_IKKI, 3, SUB_KOUJOUSEN_KEKKA, KOUJOU_STEP_KAIJOU,
         true},
        {"uprising, first turn, not taken", KASSEN_KIGEN_IKKI, 1, SUB_KOUJOUSEN_KEKKA, KOUJOU_STEP_MOTIKOTAE,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        Launch(BATTLE_SOURCE_GUNSLOT, KASSEN_KIND_KOUJOUSEN);
        Koujousen_Jidou_Kaisi();
        g_kiroku.clear();
        kassen.kassen_kigen = c.kigen;
        kassen.turn = c.turn;
        sys_joutai.sub_state = c.sub;
        sys_joutai.meirei_bangou = c.step;
        Koujousen_Jidou_Syuuryou();
        EXPECT_EQ(siro_table[kSiro].house == kSeme, c.taken) << int{siro_table[kSiro].house};
        EXPECT_EQ(ayumi_koujou_kekka, c.taken ? AYUMI_KOUJOU_OTITA : AYUMI_KOUJOU_MAMOTTA);
        EXPECT_EQ(g_kiroku, (std::vector<int>{3}));
        EXPECT_EQ(Entry().state, c.taken ? 1 : kGunSlotEmpty);
    }
}

// Defenders who gave in on the first turn (sub-state P): their house becomes the winner's vassal,
// or, with no house, their ruling group submits; the castle itself is not taken.
TEST_F(JidouKassenTest, SurrenderOnTheFirstTurn) {
    for (const bool house : {true, false}) {
        SCOPED_TRACE(house ? "a house" : "a group only");
        Again();
        Launch(BATTLE_SOURCE_GUNSLOT, KASSEN_KIND_KOUJOUSEN);
        Koujousen_Jidou_Kaisi();
        kassen.turn = 1;
        if (!house) {
            kassen.bougyo_ke = kGunSlotEmpty;
            kassen.bougyo_group = kGroup;
        }
        sys_joutai.sub_state = SUB_KOUJOUSEN_KOUSAN;
        sys_joutai.meirei_bangou = KOUJOU_STEP_MOTIKOTAE;
        Koujousen_Jidou_Syuuryou();
        EXPECT_EQ(siro_table[kSiro].house, kMamori);
        if (house) {
            EXPECT_EQ(daimyouk_table[kMamori].kankei[kSeme].kind, KANKEI_MEISYU);
            EXPECT_EQ(daimyouk_table[kSeme].kankei[kMamori].kind, KANKEI_JUUZOKU);
        } else {
            EXPECT_EQ(siro_table[4].house, kSeme);
            EXPECT_EQ(bushog_table[kGroup].house, kSeme);
        }
    }
}

// Whole sieges through the handler: the set-up forms both sides and records the start (2), the
// end record (3) follows the outcome, and the entry is freed once.
TEST_F(JidouKassenTest, SiegeThroughTheHandler) {
    for (const int8_t source : {int8_t{BATTLE_SOURCE_GUNSLOT}, int8_t{BATTLE_SOURCE_SYUTUJIN}}) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::to_string(source) + " seed " + std::to_string(seed));
            Again();
            Launch(source, KASSEN_KIND_KOUJOUSEN);
            plat::rand_seed(seed);
            g_wait_frames = 1;
            Koujou_Frame();
            EXPECT_EQ(g_kiroku, (std::vector<int>{2, 3}));
            EXPECT_NE(ayumi_koujou_kekka, 0);
            EXPECT_EQ(Entry().state, kGunSlotEmpty);
            EXPECT_EQ(sys_joutai.game_state, GAME_STATE_YASEN);
            EXPECT_EQ(Frames(), 1);
            EXPECT_EQ(sys_joutai.game_state, source == BATTLE_SOURCE_GUNSLOT ? GAME_STATE_KASSEN_GUNSLOT
                                                                             : GAME_STATE_KASSEN_SYUTUJIN);
            EXPECT_EQ(g_kiroku.size(), 2U);
        }
    }
}

// The incident siege: fought at once at a computer house's castle (the temple sect attacks, or a
// houseless force when the leader's class is 3), 1 only when the castle changed hands, the entry
// borrowed and given back; at the player's castle the siege screen is asked for, unless the
// computer plays every house.
TEST_F(JidouKassenTest, IncidentSiege) {
    constexpr int16_t kLeader = 15;
    struct Case {
        const char* what;
        int8_t player;
        uint8_t auto_mode;
        int8_t leader_class;
        int held_entry;  // a sortie record held for incidents, -1 none
        bool screen;
    } const cases[] = {
        {"a computer castle", kKansen, 0, -1, 5, false},
        {"a houseless force", kKansen, 0, 3, 5, false},
        {"no record held: record 0", kKansen, 0, -1, -1, false},
        {"the player's castle", kMamori, 0, -1, 5, true},
        {"the player's castle, all computer", kMamori, 1, -1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Again();
        Fixture_General(kLeader, 101).soldiers = 2000;
        busho_table[kLeader].fixed_class = c.leader_class;
        busho_table[kLeader].appear_year = FIXTURE_YEAR;
        for (int e = 0; e < 8; ++e)
            syutujin_table[e].attack.state = kGunSlotEmpty;
        if (c.held_entry >= 0)
            syutujin_table[c.held_entry].attack.state = 0;
        const int entry = c.held_entry >= 0 ? c.held_entry : 0;
        sys_joutai.player_house = c.player;
        auto_mode_flag = c.auto_mode;
        sys_joutai.sub_state = 7;
        sys_joutai.meirei_bangou = 9;
        sys_joutai.slot_cursor = 44;
        plat::rand_seed(3);
        const uint8_t r = Koujousen_Jiken_Kaisi(kSiro, kLeader);
        EXPECT_EQ(sys_joutai.sub_state, 7);
        EXPECT_EQ(sys_joutai.meirei_bangou, 9);
        EXPECT_EQ(int{static_cast<int8_t>(kassen.kougeki_ke)}, c.leader_class == 3 ? -1 : 101);
        if (c.screen) {
            EXPECT_EQ(r, 0);
            // The screen after the battle returns to the saved pair.
            EXPECT_EQ(sys_joutai.return_sub_state, 7);
            EXPECT_EQ(sys_joutai.return_step, 9);
            EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_KOUJOUSEN);
            EXPECT_EQ(gamen_kirikae.pending, 1);
            EXPECT_EQ(gamen_kirikae.wipe_flag, 1);
            EXPECT_EQ(syutujin_table[entry].attack.state, 1);
            EXPECT_EQ(syutujin_table[entry].attack.player_flag, 1);
            EXPECT_EQ(kassen.sikou_kougeki, 1);
            EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
            EXPECT_EQ(g_kiroku, (std::vector<int>{}));
            continue;
        }
        const bool changed = siro_table[kSiro].house != kMamori || siro_table[kSiro].group != -1;
        EXPECT_EQ(r, changed ? 1 : 0);
        EXPECT_EQ(gamen_kirikae.pending, 0);
        EXPECT_EQ(g_kiroku, (std::vector<int>{2, 3}));
        EXPECT_EQ(syutujin_table[entry].attack.state, 0);
        EXPECT_EQ(sys_joutai.slot_cursor, 0);
        EXPECT_EQ(kassen.kassen_kigen, c.auto_mode == 1 ? r : 0);
    }
}

// The event field battle: at a computer house fought at once, the answer from the field result,
// slot 0 and every other slot of the house free afterwards; for the player's house the battle
// screen is asked for with slot 0 his and the update step kept to return to; bad ids answer at once and write
// nothing.
TEST_F(JidouKassenTest, EventFieldBattle) {
    const int16_t a[JIKEN_KASSEN_BUSYO_MAX] = {20, -1, 24, 29, -1, -1, -1, -1, -1, -1, -1, -1};
    const int16_t b[JIKEN_KASSEN_BUSYO_MAX] = {21, 22, -1, 23, -1, -1, -1, -1, -1, -1, -1, -1};
    int answers[3] = {};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Again();
        Fixture_Gun(kMamori, 7, 0, 3, {25});
        plat::rand_seed(seed);
        const uint8_t r = Yasen_Jiken_Kaisi(kMamori, a, b, 3, kSiro);
        ASSERT_LE(r, 2);
        ++answers[r];
        EXPECT_EQ(r + 1, kassen.yasen_kekka);
        EXPECT_EQ(kassen.kassen_kigen, r);
        for (int i = 0; i < kGunSlotScanCount; ++i)
            EXPECT_EQ(gun_slot_table[kMamori].slot[i].state, kGunSlotEmpty) << i;
        EXPECT_EQ(gamen_kirikae.pending, 0);
        EXPECT_EQ(g_kiroku, (std::vector<int>{0, 1}));
    }
    EXPECT_GT(answers[0] + answers[1], 0);

    // The update step it left stays in the saved pair, where the screen after the battle returns.
    Again();
    sys_joutai.player_house = kMamori;
    sys_joutai.sub_state = 7;
    sys_joutai.meirei_bangou = 9;
    EXPECT_EQ(Yasen_Jiken_Kaisi(kMamori, a, b, 3, kSiro), 0);
    EXPECT_EQ(sys_joutai.return_sub_state, 7);
    EXPECT_EQ(sys_joutai.return_step, 9);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_YASEN);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    const gun_slot& s0 = gun_slot_table[kMamori].slot[0];
    EXPECT_EQ(s0.state, 1);
    EXPECT_EQ(s0.player_flag, 1);
    EXPECT_EQ(s0.member_count, 3);
    EXPECT_EQ(s0.members[1], 24);
    EXPECT_EQ(gun_slot_table[kMamori].slot[1].member_count, 3);
    EXPECT_EQ(gun_slot_table[kMamori].slot[1].members[2], 23);
    EXPECT_EQ(sys_joutai.acting_house, kMamori);
    EXPECT_EQ(sys_joutai.sub_state, SUB_YASEN_KAISI);
    EXPECT_EQ(kassen.kassen_kigen, KASSEN_KIGEN_EVENT);
    EXPECT_EQ(g_kiroku, (std::vector<int>{}));

    Again();
    sys_joutai.player_house = kMamori;
    auto_mode_flag = 1;
    plat::rand_seed(5);
    const uint8_t r = Yasen_Jiken_Kaisi(kMamori, a, b, 3, kSiro);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    EXPECT_EQ(kassen.kassen_kigen, r);
    EXPECT_EQ(gun_slot_table[kMamori].slot[0].state, kGunSlotEmpty);

    // Bad ids.
    Again();
    const auto before = std::make_unique<kassen_rec>(kassen);
    auto slots = std::make_unique<gun_slot_block[]>(kGunSlotBlockCount);
    std::memcpy(slots.get(), gun_slot_table, sizeof gun_slot_table);
    EXPECT_EQ(Yasen_Jiken_Kaisi(-1, a, b, 3, kSiro), 2);
    EXPECT_EQ(Yasen_Jiken_Kaisi(kMamori, a, b, -1, kSiro), 2);
    EXPECT_EQ(Yasen_Jiken_Kaisi(kMamori, a, b, 3, -1), 2);
    EXPECT_EQ(Koujousen_Jiken_Kaisi(-1, 15), 0);
    EXPECT_EQ(Koujousen_Jiken_Kaisi(kSiro, -1), 0);
    EXPECT_EQ(std::memcmp(before.get(), &kassen, sizeof kassen), 0);
    EXPECT_EQ(std::memcmp(slots.get(), gun_slot_table, sizeof gun_slot_table), 0);
}

}  // namespace
