// The small battle world the siege tests share: an attacking and a defending house (houses 100 and
// 101 present too), seven castles and their roads, the defenders' generals of every kind, and a
// battle record set for the siege of castle 2 as a launch leaves it.
//
// Castles: 0 the attacker's main, 1 the attacker's, 2 the defender's (besieged, not its main), 3 the
// defender's main, 4 ruled by a state-3 group of the defender, 5 a local clan's, 6 abandoned at
// level 0. Roads 0-2, 1-2, 2-3, 2-4, 3-5.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

#include "battle_ai/koujousen_sikou_calls.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/geigeki_gun.h"
#include "core/gun_slot.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/scripted_draws.h"

class KoujousenWorld : public ::testing::Test {
protected:
    static constexpr int8_t kSeme = 1;    // the attacking house
    static constexpr int8_t kMamori = 2;  // the defending house
    static constexpr int16_t kSemeTousyu = 10;
    static constexpr int16_t kMamoriTousyu = 20;
    static constexpr int16_t kYotugi = 21;       // heir with castle 2 as residence
    static constexpr int16_t kYotugi2 = 28;      // heir without a castle
    static constexpr int16_t kByouki = 22;       // ill captain at castle 2
    static constexpr int16_t kYoriki = 23;       // attached to kTaisyou
    static constexpr int16_t kTaisyou = 24;      // captain at castle 2, army leader
    static constexpr int16_t kTyuuton = 25;      // of castle 2, stationed at castle 3
    static constexpr int16_t kGroupTousyu = 26;  // leader of group 7 (state 3), castle 4
    static constexpr int16_t kGroupMember = 27;
    static constexpr int16_t kJousyu = 29;  // lord of castle 2
    static constexpr int16_t kGroup = 7;
    static constexpr int16_t kSiro = 2;

    // A fixed-width name, zero-filled and cut to the field.
    template <size_t N>
    static void Name(char (&field)[N], const char* text) {
        std::memset(field, 0, N);
        std::memcpy(field, text, std::min(N, std::strlen(text)));
    }
    // The attacker's army of slot 3 (or sortie record 3) marched from castle 0 against castle 2,
    // whose defenders stand in the battle block; launched without the screen as a battle of `kind`.
    static void Jidou_Launch(int8_t source, uint8_t kind, std::span<const int16_t> seme,
                             std::span<const int16_t> mamori) {
        if (source == BATTLE_SOURCE_GUNSLOT)
            Fixture_Gun(kSeme, 3, kSiro, 0, seme);
        else
            Fixture_Syutujin(3, kSiro, 0, seme);
        Fixture_Gun(kGunSlotBattleBlock, kGunSlotPlayerSpecial, kSiro, kSiro, mamori);
        geigeki_gun.found = 0;
        sys_joutai.acting_house = kSeme;
        sys_joutai.battle_source = source;
        sys_joutai.slot_cursor = 3;
        sys_joutai.game_state = GAME_STATE_YASEN;
        sys_joutai.sub_state = kind == KASSEN_KIND_YASEN ? SUB_YASEN_KAISI : SUB_KOUJOUSEN_KAISI;
        sys_joutai.meirei_bangou = 0;
        kassen.moto_siro = 0;
        kassen.gamen_nasi = 1;
        kassen.sentou_tyuu = 1;
        kassen.jidou_kassen = kind;
    }

    // The names the text tests read: every general of the world 武田信玄, the army leader 真田幸隆,
    // the besieged castle 岩櫃.
    static void Names_Set() {
        for (int16_t g = 0; g < 30; ++g) {
            Name(busho_table[g].family_name, "武田");
            Name(busho_table[g].given_name, "信玄");
        }
        Name(busho_table[kTaisyou].family_name, "真田");
        Name(busho_table[kTaisyou].given_name, "幸隆");
        Name(siro_table[kSiro].name, "岩櫃");
    }

    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        Koujousen_Calls_Reset();
        Fixture_Province(3, 0, 7);
        Fixture_House(kSeme, kSemeTousyu, 0);
        Fixture_House(kMamori, kMamoriTousyu, 3);
        Fixture_House(100, -1, -1);
        Fixture_House(101, -1, -1);
        Fixture_General(kSemeTousyu, kSeme, BUSHOG_NONE, MIBUN_TOUSYU).residence = 0;
        for (int16_t g = 11; g <= 13; ++g)
            Fixture_General(g, kSeme).residence = 0;
        Fixture_General(kMamoriTousyu, kMamori, BUSHOG_NONE, MIBUN_TOUSYU).residence = 3;
        Fixture_General(kYotugi, kMamori).residence = kSiro;
        Fixture_Heir(kMamori, kYotugi);
        Fixture_General(kYotugi2, kMamori);
        Fixture_Heir(kMamori, kYotugi2);
        Fixture_General(kByouki, kMamori).residence = kSiro;
        busho_table[kByouki].illness = 3;
        Fixture_General(kYoriki, kMamori).residence = kSiro;
        Fixture_General(kTaisyou, kMamori).residence = kSiro;
        busho_table[kTaisyou].army_leader = 1;
        Fixture_Attach(kTaisyou, kYoriki);
        busho_table[kYoriki].attached_to = kTaisyou;
        Fixture_General(kTyuuton, kMamori).residence = kSiro;
        busho_table[kTyuuton].stationed = 1;
        busho_table[kTyuuton].stationed_castle = 3;
        Fixture_General(kJousyu, kMamori).residence = kSiro;
        Fixture_Group(kGroup, BUSHOG_TOZAMA, kMamori, kGroupTousyu);
        Fixture_General(kGroupTousyu, kMamori, kGroup).residence = 4;
        Fixture_General(kGroupMember, kMamori, kGroup).residence = 4;
        Fixture_Member(kGroup, kGroupMember);
        const int8_t owner[7] = {kSeme, kSeme, kMamori, kMamori, kMamori, -1, -1};
        for (int16_t c = 0; c < 7; ++c) {
            siro& s = Fixture_Castle(c, 3, owner[c]);
            s.id = c;
            s.level = 5;
            s.kind = 2;
            s.provisions = 1000;
            s.fighting_capacity = 3000;
            s.siege_fort_house = -1;
        }
        siro_table[kSiro].lord = kJousyu;
        siro_table[4].group = kGroup;
        siro_table[5].group = 8;
        Fixture_Group(8, BUSHOG_GOUZOKU, -1, -1);
        siro_table[6].level = 0;
        siro_table[6].abandoned = 1;
        Fixture_Link(0, 2);
        Fixture_Link(1, 2);
        Fixture_Link(2, 3);
        Fixture_Link(2, 4);
        Fixture_Link(3, 5);
        for (int16_t g = 0; g < 30; ++g) {
            busho_table[g].valour = busho_table[g].leadership = 60;
            busho_table[g].strategy = busho_table[g].politics = 60;
            busho_table[g].appear_year = FIXTURE_YEAR;
            busho_table[g].soldiers = 1000;
            busho_table[g].fixed_class = -1;
        }
        Fixture_Purse(kSeme, 10, 100000);
        Fixture_Purse(kMamori, 10, 100000);
        sys_joutai.player_house = kSeme;
        sys_joutai.battle_source = BATTLE_SOURCE_GUNSLOT;
        Kassen_Clear();
    }
    void TearDown() override {
        Koujousen_Calls_Reset();
        Fixture_Tables_Restore();
    }

    // The world afresh, for the next row of a table of cases.
    void Again() {
        TearDown();
        SetUp();
    }
    // The battle record of the siege of castle 2 by house 1, no units yet.
    static void Kassen_Clear() {
        std::memset(&kassen, 0, sizeof kassen);
        kassen.kassen_siro = kSiro;
        kassen.mokuteki_siro = kassen.mokuteki_siro2 = kSiro;
        kassen.kougeki_ke = kSeme;
        kassen.bougyo_ke = kMamori;
        kassen.rinji_butai[0] = kassen.rinji_butai[1] = -1;
        kassen.rinji_modori[0] = kassen.rinji_modori[1] = -1;
        kassen.soudaisyou[0] = kassen.soudaisyou[1] = kassen.soudaisyou[2] = kassen.soudaisyou[3] = -1;
        kassen.kaisi_siro_level = 5;
        kassen.kaisi_hyourou = 1000;
        gamen_kirikae.pending = 0;
        map_gamen.totugeki_mode = 0;
    }
    // A unit of the side with its general and soldiers (start, now and fighting); the side's count
    // raised to take it.
    static kassen_butai& Butai(int side, int unit, int16_t general, uint16_t soldiers = 1000) {
        kassen_butai& b = kassen.side[side].butai[unit];
        b = kassen_butai{};
        b.busyo = general;
        b.heisuu_kaisi = b.heisuu = b.sentou_heisuu = b.sentou_jougen = soldiers;
        b.mokuteki_siro = b.moto_siro = kSiro;
        if (kassen.butai_kazu[side] <= unit)
            kassen.butai_kazu[side] = static_cast<uint8_t>(unit + 1);
        return b;
    }
};
