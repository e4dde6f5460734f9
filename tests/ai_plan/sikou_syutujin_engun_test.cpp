// A computer house's strategy turn that asks the player's house for reinforcements: the turn held
// for the answer, given back by the end of the answer, and resumed without clearing again; and the
// player's agreement recorded with what it costs and earns.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "ai_plan/sikou_senryaku.h"
#include "commands/sikou_engun.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sikou_gundan.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "screens_military/engun_kaitou.h"
#include "support/fixture_world.h"

namespace {

constexpr int8_t kPlayer = 0;
constexpr int8_t kReq = 1;
constexpr int8_t kStrong = 2;
constexpr int16_t kPlayerSeat = 10;
constexpr int16_t kReqSeat = 11;
constexpr int16_t kTarget = 12;
constexpr int16_t kFar = 13;
constexpr int16_t kMarker = 205;  // a general of the requester whom no group takes

// The player's house at castle 10 and its ally at 11 side by side, both a day from castle 12 of a
// much stronger house, which the ally aims at; the player's generals 100 and 102 qualify, 101 has
// too few soldiers and 103 stands beyond reach.
class SikouSyutujinEngun : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        plat::rand_seed(7);
        Fixture_Province(1, 10, 20);
        Fixture_House(kPlayer, BUSHO_NONE, kPlayerSeat);
        Fixture_House(kReq, 200, kReqSeat);
        Fixture_House(kStrong, BUSHO_NONE, kTarget);
        Fixture_Castle(kPlayerSeat, 1, kPlayer);
        Fixture_Castle(kReqSeat, 1, kReq);
        Fixture_Castle(kTarget, 1, kStrong);
        Fixture_Castle(kFar, 1, kPlayer);
        Fixture_Strength(kTarget, 1'000'000);
        Fixture_Link(kPlayerSeat, kReqSeat, 1);
        Fixture_Link(kReqSeat, kTarget, 1);
        Fixture_Link(kPlayerSeat, kTarget, 1);
        Fixture_Kankei(kReq, kPlayer, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Fixture_Kankei(kReq, kStrong, KANKEI_KOUSEN, KANKEI_KOUSEN);
        daimyouk_table[kReq].kankei[kPlayer].friendship = 50;
        daimyouk_table[kPlayer].kankei[kReq].friendship = 100;
        daimyouk& r = daimyouk_table[kReq];
        std::fill(std::begin(r.keikaku.target_castles), std::end(r.keikaku.target_castles), SIRO_NONE);
        r.keikaku.target_castles[0] = kTarget;
        r.keikaku.place = 1;
        Fixture_Purse(kReq, 10, 5000);
        for (const auto& [g, soldiers, castle] :
             std::vector<std::tuple<int16_t, uint16_t, int16_t>>{{100, 600, kPlayerSeat},
                                                                 {101, 499, kPlayerSeat},
                                                                 {102, 2500, kPlayerSeat},
                                                                 {103, 900, kFar}}) {
            busho& b = Fixture_General(g, kPlayer);
            b.soldiers = soldiers;
            b.residence = castle;
        }
        Fixture_General(200, kReq, BUSHOG_NONE, MIBUN_TOUSYU).residence = kReqSeat;
        Fixture_General(kMarker, kReq).residence = kReqSeat;
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kReq;
        sys_joutai.partner_house = -1;
        sys_joutai.computer_turn = 1;
        sys_joutai.second_strategy = 0;
        siji_sentaku.meirei_bangou_jikkou = -1;
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    // The requester's first call, which puts the question to the player's house.
    void Ask() {
        ASSERT_EQ(Sikou_Syutujin_Main(kReq), 0);
        EXPECT_EQ(sys_joutai.acting_house, kPlayer);
        EXPECT_EQ(sys_joutai.partner_house, kReq);
        EXPECT_EQ(sys_joutai.computer_turn, 0);
        EXPECT_EQ(sys_joutai.turn_hold, 1);
        EXPECT_EQ(sys_joutai.meirei_bangou, 10);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 12);
        EXPECT_EQ(siji_sentaku.dialog_open, 1);
        EXPECT_EQ(siji_sagyou.attack_castle, kTarget);
    }
    static std::vector<int16_t> Listed() {
        return {siji_sagyou.busyo_list, siji_sagyou.busyo_list + std::max<int>(0, siji_sagyou.busyo_kazu)};
    }
};

TEST_F(SikouSyutujinEngun, TheQuestionAndItsStep) {
    const struct {
        int8_t player_toward_req;
        bool generals;
        int8_t step;
    } cases[] = {
        {KANKEI_DOUMEI, true, 10},
        {KANKEI_MEISYU, true, 11},  // the requester leads the player's house: no refusal
        {KANKEI_DOUMEI, false, 12},
    };
    for (const auto& c : cases) {
        SetUp();
        daimyouk_table[kPlayer].kankei[kReq].kind = c.player_toward_req;
        if (!c.generals) {
            busho_table[100].soldiers = busho_table[102].soldiers = 499;
        }
        Ask();
        EXPECT_EQ(siji_sagyou.siji_step, c.step);
        const std::vector<int16_t> want =
            c.generals ? std::vector<int16_t>{100, 102} : std::vector<int16_t>{};
        EXPECT_EQ(Listed(), want);
    }
}

// A refusal: the turn goes back to the requester, whose next call does not clear again (its
// general's work pairs stay), runs the request again and ends the turn. Picked again, the player's
// house now lends as a computer house would.
TEST_F(SikouSyutujinEngun, ARefusalResumesTheTurn) {
    Ask();
    busho_table[kMarker].army_work[1] = {kReqSeat, 7};
    Senryaku_EngunKaitou_End();
    EXPECT_EQ(sys_joutai.acting_house, kReq);
    EXPECT_EQ(sys_joutai.computer_turn, 1);
    EXPECT_EQ(sys_joutai.turn_hold, 0);
    EXPECT_EQ(Sikou_Syutujin_Main(kReq), 1);
    EXPECT_EQ(busho_table[kMarker].army_work[1].castle, kReqSeat);
    EXPECT_EQ(busho_table[kMarker].army_work[1].soldiers, 7);
    EXPECT_EQ(sys_joutai.acting_house, kReq);
    const engun_haken_rec& e = engun_haken[kReq];
    EXPECT_EQ(e.house, kReq);
    EXPECT_EQ(e.castle, kTarget);
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(e.generals[0], 100);
    EXPECT_EQ(e.generals[1], 102);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.reinforced, 1);
}

// An agreement with both listed generals: they join the requester's record from its first slot,
// are marked sent, both houses have taken part, the requester pays 2 CP, and only the player's
// friendship toward the requester grows, by 2 x (3 x 2 + 2,500 / 1,000). The resumed turn asks no
// more.
TEST_F(SikouSyutujinEngun, AnAgreement) {
    Ask();
    engun_haken[kReq].count = 1;  // a computer house's general already filed in the same step
    engun_haken[kReq].generals[0] = 300;
    siji_sagyou.gyou_sentaku[0] = 1;
    siji_sagyou.gyou_sentaku[1] = 1;
    Engun_Haken_Kiroku(kPlayer, kReq);
    Senryaku_EngunKaitou_End();
    const engun_haken_rec& e = engun_haken[kReq];
    EXPECT_EQ(e.house, kPlayer);
    EXPECT_EQ(e.castle, kTarget);
    ASSERT_EQ(e.count, 2);
    EXPECT_EQ(e.generals[0], 100);
    EXPECT_EQ(e.generals[1], 102);
    EXPECT_EQ(busho_table[100].engaged, 1);
    EXPECT_EQ(busho_table[102].engaged, 1);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.reinforced, 1);
    EXPECT_EQ(daimyouk_table[kPlayer].keikaku.reinforced, 1);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.command_points, 8);
    EXPECT_EQ(daimyouk_table[kPlayer].kankei[kReq].friendship, 100 + 2 * (3 * 2 + 2));
    EXPECT_EQ(daimyouk_table[kReq].kankei[kPlayer].friendship, 50);

    EXPECT_EQ(Sikou_Syutujin_Main(kReq), 1);
    EXPECT_EQ(sys_joutai.acting_house, kReq);
    EXPECT_EQ(daimyouk_table[kReq].keikaku.command_points, 8);
    EXPECT_EQ(engun_haken[kReq].count, 2);
}

// The reinforcement record a house's own turn reads is of the current phase. A house that has
// answered another house's request earlier in the phase opens its turn with its record of a
// former phase still there: the player's general 100 lent to it then against the same castle, and
// free again since the marks were reset. The fresh turn drops that record, so its group against
// the castle does not take him; only a turn resumed after the player's answer keeps the record.
TEST_F(SikouSyutujinEngun, ARecordOfAFormerPhaseIsNotMarchedWith) {
    const struct {
        int8_t jikkou;  // the execution number the turn opens with
        int count;      // the record's generals after the turn
    } cases[] = {{-1, 0}, {12, 1}};
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(c.jikkou);
        busho& head = busho_table[200];
        head.soldiers = 3000;
        engun_haken_rec& e = engun_haken[kReq];
        e.house = kReq;
        e.castle = kTarget;
        e.count = 1;
        e.generals[0] = 100;
        daimyouk_table[kReq].keikaku.reinforced = 1;
        daimyouk_table[kReq].keikaku.rally_castles[0] = kReqSeat;
        siji_sentaku.meirei_bangou_jikkou = c.jikkou;
        sys.turn = 0;  // no follow-up march clears the groups afterwards
        ASSERT_EQ(Sikou_Syutujin_Main(kReq), 1);
        EXPECT_EQ(engun_haken[kReq].count, c.count);
        int with_head = 0;
        int with_lent = 0;
        for (const sikou_gundan_rec& r : sikou_gundan) {
            const int n = std::clamp<int>(r.count, 0, kSikouGundanBusyoMax);
            with_head += static_cast<int>(std::count(r.generals, r.generals + n, int16_t{200}));
            with_lent += static_cast<int>(std::count(r.generals, r.generals + n, int16_t{100}));
        }
        EXPECT_EQ(with_head, 1);  // the group was formed
        EXPECT_EQ(with_lent, c.count);
    }
}

}  // namespace
