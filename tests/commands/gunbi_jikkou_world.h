// The small world of the armaments executors' tests, and a snapshot of every table an executor may
// touch, so that a test can tell that a refused command changed nothing at all.
//
// House H (the player's and acting, CP 10, money 100,000; head 1, main castle 10) holds castles 10
// to 12 of province 1; house O holds castles 15 to 17 of province 2. Castle 10 links castle 11 by a
// road of cost 12; castle 12 has no road. General 20 of H resides at castle 10 (politics and 知謀
// 80); he is the one the selection names.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "cmdscreen/siji_calls.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/gun_slot.h"
#include "core/kuni.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"
#include "shell/service_calls.h"
#include "support/fixture_world.h"

// Every table an armaments executor reads or writes, copied whole.
struct Gunbi_Snapshot {
    struct Tables {
        busho b[BUSHO_MAX];
        siro s[SIRO_MAX];
        daimyouk d[DAIMYOUK_MAX];
        bushog g[BUSHOG_MAX];
        kuni k[KUNI_MAX];
        siji_kouho_rec kouho;
        siji_sagyou_rec sagyou;
        siji_sentaku_rec sentaku;
        gamen_work_rec work;
        syutujin sortie[kSyutujinCount];
        uint32_t rand;
    };
    std::unique_ptr<Tables> t = std::make_unique<Tables>();

    Gunbi_Snapshot() {
        std::memcpy(t->b, busho_table, sizeof t->b);
        std::memcpy(t->s, siro_table, sizeof t->s);
        std::memcpy(t->d, daimyouk_table, sizeof t->d);
        std::memcpy(t->g, bushog_table, sizeof t->g);
        std::memcpy(t->k, kuni_table, sizeof t->k);
        t->kouho = siji_kouho;
        t->sagyou = siji_sagyou;
        t->sentaku = siji_sentaku;
        std::memcpy(&t->work, &gamen_work, sizeof t->work);
        std::memcpy(t->sortie, syutujin_table, sizeof t->sortie);
        t->rand = plat::rand_state();
    }
    // The names of the tables that differ now, or an empty text.
    std::string Diff() const {
        std::string out;
        auto check = [&out](const void* a, const void* b, size_t n, const char* name) {
            if (std::memcmp(a, b, n) != 0)
                out += std::string(name) + " ";
        };
        check(t->b, busho_table, sizeof t->b, "busho");
        check(t->s, siro_table, sizeof t->s, "siro");
        check(t->d, daimyouk_table, sizeof t->d, "daimyouk");
        check(t->g, bushog_table, sizeof t->g, "bushog");
        check(t->k, kuni_table, sizeof t->k, "kuni");
        check(&t->kouho, &siji_kouho, sizeof t->kouho, "siji_kouho");
        check(&t->sagyou, &siji_sagyou, sizeof t->sagyou, "siji_sagyou");
        check(&t->sentaku, &siji_sentaku, sizeof t->sentaku, "siji_sentaku");
        check(&t->work, &gamen_work, sizeof t->work, "gamen_work");
        check(t->sortie, syutujin_table, sizeof t->sortie, "syutujin");
        if (t->rand != plat::rand_state())
            out += "random ";
        return out;
    }
};

class GunbiJikkouWorld : public ::testing::Test {
protected:
    static constexpr int8_t H = 1;
    static constexpr int8_t O = 3;
    static constexpr int8_t kNoPlayer = 60;  // a player's house that is not H: H then acts as a computer
    static constexpr int16_t G = 20;
    static constexpr int32_t kSentinel = -7;

    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Kaiiki_Begin();
        Fixture_GunSlot_Empty();
        Call_Tables_Reset();
        Fixture_Province(1, 10, 15);
        Fixture_Province(2, 15, 20);
        Fixture_House(H, 1, 10);
        Fixture_House(O, 2, 15);
        Fixture_Purse(H, 10, 100000);
        Fixture_Purse(O, 10, 100000);
        for (int16_t c : {10, 11, 12})
            Fixture_Castle(c, 1, H);
        for (int16_t c : {15, 16, 17})
            Fixture_Castle(c, 2, O);
        Fixture_Link(10, 11, 12);
        General(1, H, 10).mibun = MIBUN_TOUSYU;
        General(2, O, 15).mibun = MIBUN_TOUSYU;
        General(G, H, 10);
        Fixture_Gunbi_Kouho({1, G});
        sys_joutai.player_house = H;
        sys_joutai.acting_house = H;
        sys_joutai.game_state = GAME_STATE_GUNBI;
        siji_sentaku.button_held = 1;
        Cells_Mark();
        plat::rand_seed(1);
    }
    void TearDown() override { Fixture_Tables_Restore(); }

    // An active general of the house residing at the castle, politics and 知謀 80.
    static busho& General(int16_t id, int8_t house, int16_t castle) {
        busho& b = Fixture_General(id, house);
        b.residence = castle;
        b.politics = 80;
        b.strategy = 80;
        return b;
    }
    static void As_Computer() { sys_joutai.player_house = kNoPlayer; }
    static void Cells_Mark() {
        siji_kouho.result_value1 = kSentinel;
        siji_kouho.result_value2 = kSentinel;
        siji_kouho.result_general = kSentinel;
        siji_kouho.result_target = kSentinel;
    }
    static bool Cells_Untouched() {
        return siji_kouho.result_value1 == kSentinel && siji_kouho.result_value2 == kSentinel &&
               siji_kouho.result_general == kSentinel && siji_kouho.result_target == kSentinel;
    }
    static int32_t Money(int8_t house = H) { return daimyouk_table[house].money; }
    static uint8_t Cp(int8_t house = H) { return daimyouk_table[house].keikaku.command_points; }
};
