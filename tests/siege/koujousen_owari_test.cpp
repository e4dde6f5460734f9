// The end work of a shown siege after its outcome, the retreat results and the leaving.
#include "siege/koujousen_owari.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ayumi_joutai.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/siji_kouho.h"
#include "platform/random.h"
#include "support/koujousen_world.h"

namespace {

class OwariTest : public KoujousenWorld {
protected:
    static constexpr int kJikeSlot = 3;
    static constexpr int16_t kTekiSlot = 4;

    void SetUp() override {
        KoujousenWorld::SetUp();
        plat::rand_seed(11);
        Butai(0, 0, 11);
        Butai(0, 1, 12);
        Butai(1, 0, kTaisyou);
        kassen.soudaisyou[0] = 11;
        kassen.soudaisyou[1] = kMamoriTousyu;
        sys_joutai.player_army_slot = kJikeSlot;
        Fixture_Gun(kSeme, kJikeSlot, kSiro, 0, {11, 12});
        Fixture_Gun(kMamori, kTekiSlot, 0, kSiro, {21});
        siji_kouho.general_count = 0;
        siji_sagyou.busyo_kazu = 0;
        ayumi_koujou_kekka = 0;
        gamen_work.dialog_phase = 4;
        sys_joutai.sub_state = SUB_KOUJOUSEN_KEKKA;
    }
    // The player defends castle 0 against house 2's army slot 4.
    static void Mamori() {
        kassen.sikou_kougeki = 1;
        kassen.kougeki_ke = kMamori;
        kassen.bougyo_ke = kSeme;
        kassen.soudaisyou[1] = 21;
        sys_joutai.acting_house = kSeme;
        sys_joutai.partner_house = kMamori;
        sys_joutai.slot_cursor = kTekiSlot;
    }
};

TEST_F(OwariTest, EndWorkByOutcome) {
    struct Case {
        const char* what;
        bool mamori;
        int8_t step;
        bool fort;
        int side1_units;  // units left to the besieged side (the negotiation needs 2)
        int side0_units;  // the player's units
        int16_t surrendered;
        bool fallen;    // side 1's first general fell, for the retreat results
        int8_t sub;     // the sub-state after, 0 when the siege left
        uint8_t ayumi;  // the outcome for the history when it left
    };
    const Case cases[] = {
        {"held: the attackers go home", false, 'R', false, 1, 2, 0, false, 0, 2},
        {"opened: the negotiation", false, 'S', false, 2, 2, 0, false, SUB_KOUJOUSEN_KOUSAN, 0},
        {"opened: nobody surrendered, enter", false, 'S', false, 1, 2, 0, false, SUB_KOUJOUSEN_NYUUJOU, 0},
        {"opened: recruit the surrendered", false, 'S', false, 1, 2, 2, false, SUB_KOUJOUSEN_TOUYOU, 0},
        {"fell: no unit left to enter", false, 'T', false, 1, 0, 0, false, 0, 1},
        {"fell: the retreat results first", false, 'T', false, 1, 2, 0, true, SUB_KOUJOUSEN_TAIKYAKU, 0},
        {"the fort fell", false, 'T', true, 1, 2, 0, false, 0, 1},
        {"defended: held", true, 'R', false, 1, 1, 0, false, 0, 2},
        {"defended: the enemy refuses to talk", true, 'S', false, 1, 2, 0, false, SUB_KOUJOUSEN_KOUSAN, 0},
        {"defended: fell", true, 'T', false, 1, 1, 0, false, 0, 1},
    };
    for (const Case& c : cases) {
        Again();
        if (c.mamori)
            Mamori();
        kassen.butai_kazu[1] = static_cast<uint8_t>(c.side1_units);
        kassen.butai_kazu[0] = static_cast<uint8_t>(c.side0_units);
        if (c.side1_units == 2)
            Butai(1, 1, kYotugi);
        if (c.fallen)
            kassen.side[1].butai[0].haisou = kassen.side[1].butai[0].zenmetu = 1;
        if (c.fort) {
            kassen.tukejiro_sen = 1;
            siro_table[kSiro].siege_fort_level = 3;
        }
        siji_sagyou.busyo_kazu = 0;
        if (c.surrendered != 0) {
            // The house keeps no other castle to retreat to: some of its generals give themselves up.
            siro_table[3].house = siro_table[4].house = -1;
            daimyouk_table[kMamori].main_castle = -1;
        }
        if (c.step == 'S' && c.sub == SUB_KOUJOUSEN_NYUUJOU) {
            // Stationed at another castle, nobody of the castle gives himself up: all retreat.
            for (int16_t g = kMamoriTousyu; g < 30; ++g) {
                busho_table[g].stationed = 1;
                busho_table[g].stationed_castle = 3;
            }
        }
        sys_joutai.meirei_bangou = c.step;
        Koujousen_Owari_Run();
        // The defenders' retreat results are shown one by one before the end work goes on.
        for (int n = 0; n < 300 && c.sub != SUB_KOUJOUSEN_TAIKYAKU &&
                        sys_joutai.sub_state == SUB_KOUJOUSEN_TAIKYAKU && gamen_kirikae.pending == 0;
             ++n)
            Koujousen_TaikyakuKekka_Tugi();
        const bool left = c.sub == 0;
        EXPECT_EQ(gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_BATTLE_AFTER, left)
            << c.what;
        if (!left) {
            EXPECT_EQ(sys_joutai.sub_state, c.sub) << c.what;
        }
        if (left) {
            EXPECT_EQ(ayumi_koujou_kekka, c.ayumi) << c.what;
            EXPECT_EQ(sys_joutai.meirei_bangou, 0) << c.what;
        }
        if (c.mamori) {
            EXPECT_EQ(gun_slot_table[kMamori].slot[kTekiSlot].state, 255) << c.what;
            EXPECT_EQ(sys_joutai.slot_cursor, left ? kTekiSlot + 1 : kTekiSlot) << c.what;
            EXPECT_EQ(sys_joutai.acting_house, left ? kMamori : kSeme) << c.what;
        } else {
            EXPECT_EQ(gun_slot_table[kSeme].slot[kJikeSlot].state, 255) << c.what;
        }
        if (c.sub == SUB_KOUJOUSEN_KOUSAN) {
            EXPECT_EQ(map_gamen.totugeki_mode, 2) << c.what;
        }
    }
}

TEST_F(OwariTest, RetreatResultsShowEachEntryThenEnter) {
    siji_kouho.general_count = 3;
    siji_kouho.generals[0] = 21;
    siji_kouho.generals[1] = 22;
    siji_kouho.generals[2] = 24;
    siji_kouho.plot_target[0] = 3;  // already shown
    siji_kouho.plot_target[1] = 1;
    siji_kouho.plot_target[2] = 0;
    sys_joutai.meirei_bangou = 'T';
    Koujousen_TaikyakuKekka_Kaisi();
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_TAIKYAKU);
    EXPECT_EQ(kassen.hyouji_step, 1);
    Koujousen_TaikyakuKekka_Tugi();
    EXPECT_EQ(kassen.hyouji_step, 2);
    Koujousen_TaikyakuKekka_Tugi();
    EXPECT_EQ(sys_joutai.sub_state, SUB_KOUJOUSEN_NYUUJOU);
    EXPECT_EQ(gamen_kirikae.pending, 0);
}

// Leaving a siege the player defended keeps the battle's origin, by which the screen after it goes
// back to the battle rounds or to the update phase: only the battle rounds move their cursor on, an
// uprising's siege leaves it on the sortie record it borrowed, which that screen gives back.
TEST_F(OwariTest, LeavingKeepsTheOrigin) {
    for (const uint8_t kigen : {KASSEN_KIGEN_SLOT, KASSEN_KIGEN_IKKI}) {
        for (const bool otita : {true, false}) {
            SCOPED_TRACE(std::to_string(kigen) + (otita ? " fell" : " held"));
            Again();
            Mamori();
            kassen.kassen_kigen = kigen;
            Koujousen_Saru(otita);
            EXPECT_EQ(kassen.kassen_kigen, kigen);
            EXPECT_EQ(ayumi_koujou_kekka, otita ? AYUMI_KOUJOU_OTITA : AYUMI_KOUJOU_MAMOTTA);
            EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_BATTLE_AFTER);
            EXPECT_EQ(sys_joutai.acting_house, kMamori);
            EXPECT_EQ(sys_joutai.partner_house, -1);
            EXPECT_EQ(sys_joutai.slot_cursor, kigen == KASSEN_KIGEN_SLOT ? kTekiSlot + 1 : kTekiSlot);
        }
    }
}

}  // namespace
