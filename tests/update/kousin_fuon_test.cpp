// Update step 14 on small worlds: its sub-steps in order and what each shows (texts, pictures,
// jingles), the player's prompts for treachery, an overthrow and the court's envoy, and a takeover
// of the player's house.
#include "update/kousin_fuon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kansyoku_menu.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/mes_joutai.h"
#include "core/ongaku_settei.h"
#include "core/seiji_event.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "flow/mes_sentaku.h"
#include "gfx/picture_fixture.h"
#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "platform/window.h"
#include "shell/service_calls.h"
#include "sound/ongaku.h"
#include "support/fixture_world.h"
#include "support/test_display.h"
#include "update/fuon_fixture.h"
#include "update/kousin_mes.h"
#include "update/kousin_steps.h"

namespace {

constexpr uint32_t kStart = 0x10000000;
const std::string kWarui = "Bgmsound\\bad.wav";
const std::string kYoi = "Bgmsound\\good.wav";

void Name(int16_t g, const char* family, const char* given) {
    std::strncpy(busho_table[g].family_name, family, BUSHO_NAME_LEN);
    std::strncpy(busho_table[g].given_name, given, BUSHO_NAME_LEN);
}

class KousinFuonTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        Test_Display_Open();
        for (int n : {41, 42, 44, 46, 47, 48, 49, 50, 51, 52, 62})
            WriteBmp("event/e" + std::to_string(n) + ".bmp",
                     {2, 2, 24, 0, 0, [n](int, int) { return 0x040000u * n; }});
        for (int rank = 0; rank <= 6; ++rank) {
            for (char letter : {'a', 'e', 'f', 'g'})
                WriteBmp("kfz/kit_0" + std::to_string(rank + 1) + letter + ".bmp",
                         {2, 2, 24, 0, 0, [rank](int, int) { return 0x100000u * (rank + 1); }});
            WriteBmp("map/wall0" + std::to_string(rank) + ".bmp",
                     {2, 2, 24, 0, 0, [rank](int, int) { return 0x001000u * (rank + 1); }});
        }
        Sekai();
    }
    // The world of every case, the step at rest.
    void Sekai() {
        plat::headless::set_ms(kStart);
        Fixture_World_Reset();
        Kousin_Fuon_Reset();
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        sys_joutai.scene = 4;
        sys_joutai.game_state = 4;
        sys_joutai.meirei_bangou = 0;
        sys_joutai.news_pause = 1;
        sys_joutai.player_house = 1;
        seiji_event_bangou = 0;
        Tracks().clear();
        ongaku_settei.sound_on = 1;
        ongaku_settei.mci[0].device_flag = 1;
        ongaku_calls.stream_open = [](const char* name) {
            Tracks().push_back(name);
            return 1;
        };
        ongaku_calls.stream_start = [] { return 1; };
        // House 1 尾張 (the player's, head 11 at 清洲 in province 0), house 2 甲斐 (head 21 at castle 10
        // in province 1).
        Fixture_Province(0, 0, 10);
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        Fuon_House(1, 0);
        Fuon_House(2, 10, 1);
        std::strcpy(daimyouk_table[1].name, "尾張");
        std::strcpy(daimyouk_table[2].name, "甲斐");
        std::strcpy(siro_table[0].name, "清洲");
        std::strcpy(kuni_table[0].name, "尾張");
        Name(11, "織田", "信長");
        Name(21, "武田", "信玄");
    }
    void TearDown() override {
        Call_Tables_Reset();
        seiji_event_bangou = 0;
        PictureTest::TearDown();
    }
    static std::vector<std::string>& Tracks() {
        static std::vector<std::string> tracks;
        return tracks;
    }
    static uint16_t Gazou(int n) { return plat::rgb565(4 * n, 0, 0); }

    // What a run showed: every distinct text in order, and the picture on screen when each came.
    struct run_log {
        std::vector<std::string> texts;
        std::vector<uint16_t> pictures;
        int frames = 0;
        uint8_t done = 0;
    };
    // Runs the step (or one sub-step) a frame at a time, 32 ms apart, until it reports done; the
    // hook sees every frame before it is run.
    template <typename Step, typename Hook>
    static run_log Run(Step step, Hook hook, int limit = 3000) {
        run_log r;
        for (r.frames = 1; r.frames <= limit; ++r.frames) {
            hook(r.frames);
            r.done = step();
            const bool over = kousin_sinkou.game_over == 1;
            if (kousin_mes[0] != '\0' && (r.texts.empty() || r.texts.back() != kousin_mes)) {
                r.texts.push_back(kousin_mes);
                r.pictures.push_back(Surface(6).pixel(0, 0));
            }
            plat::headless::advance_ms(32);
            if (r.done == 1 || over)
                return r;
        }
        return r;
    }
    template <typename Step>
    static run_log Run(Step step) {
        return Run(step, [](int) {});
    }
};

// A turn in which nothing happens: every sub-step finishes in its frame, nothing is shown and no
// jingle plays; afterwards the castle-less houses and the provinces' rulers are worked out again.
TEST_F(KousinFuonTest, NothingHappens) {
    Fixture_House(3, BUSHO_NONE, SIRO_NONE);  // holds no castle
    kuni_table[0].dominant_house = DAIMYOUK_NONE;
    const uint32_t s =
        Fixture_Ransuu_Sagasu(3, [](const int* d) { return d[0] % 100 && d[1] % 100 && d[2] % 100; });
    plat::rand_set_state(s);
    const run_log r = Run(Kousin_Fuon_Main);
    EXPECT_EQ(r.done, 1);
    EXPECT_EQ(r.frames, 11);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 3);  // the castle-building chance of each house in play
    EXPECT_TRUE(r.texts.empty());
    EXPECT_TRUE(Tracks().empty());
    EXPECT_EQ(fuon_jiken.sub_step, 0);
    EXPECT_EQ(kousin_sinkou.siro_nasi_list[0], 3);
    EXPECT_EQ(kuni_table[0].dominant_house, 1);
    plat::rand_set_state(s);
    EXPECT_EQ(Run(Kousin_Fuon_Main).frames, 11);  // and so again next turn
}

// Castle building, the player's house named "当家": good news once for the sub-step, picture 41.
TEST_F(KousinFuonTest, CastleBuildingTold) {
    const uint32_t s =
        Fixture_Ransuu_Sagasu(4, [](const int* d) { return d[0] % 100 == 0 && d[2] % 100 == 0; });
    plat::rand_set_state(s);
    const run_log r = Run(Fuon_Tikujou_Step);
    EXPECT_EQ(r.texts,
              (std::vector<std::string>{"当家の築城法が進歩しました", "甲斐家の築城法が進歩しました"}));
    EXPECT_EQ(r.pictures, (std::vector<uint16_t>{Gazou(41), Gazou(41)}));
    EXPECT_EQ(Tracks(), std::vector<std::string>{kYoi});
    EXPECT_EQ(sys_joutai.sub_state, SUB_EVENT_GAZOU_OWARI);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

// A clan of the player's rising, another leaving and a captain deserting, each told under its
// picture after bad news.
TEST_F(KousinFuonTest, RisingLeavingDeserting) {
    bushog& rising = Fuon_Clan(7, 1, 70, 3, 0);
    Name(70, "斎藤", "道三");
    std::strcpy(siro_table[3].name, "稲葉山");
    Fuon_Clan(8, 1, 80, 4, 0).loyalty = 99;
    Name(80, "浅井", "長政");
    busho& cap = Fixture_General(30, 1);
    cap.loyalty = 99;
    Name(30, "前田", "利家");
    struct sub_case {
        uint8_t (*step)();
        int draws;
        bool (*wanted)(const int* d);
        const char* text;
        int picture;
    };
    const sub_case cases[] = {
        {Fuon_Muhon_Step, 2, [](const int* d) { return d[0] % 100 == 0 && d[1] % 100 != 0; },
         "斎藤 道三が、稲葉山城で謀反を起こしました", 47},
        {Fuon_Taikyo_Step, 1, [](const int* d) { return d[0] % 10000 < 101; },
         "浅井 長政の一族が、当家から退去しました", 62},
        {Fuon_Syuppon_Step, 1, [](const int* d) { return d[0] % 1000 < 76; },
         "前田 利家が、当家から出奔しました", 44},
    };
    for (const sub_case& c : cases) {
        SCOPED_TRACE(c.text);
        Tracks().clear();
        sys_joutai.meirei_bangou = 0;
        plat::rand_set_state(Fixture_Ransuu_Sagasu(c.draws, c.wanted));
        const run_log r = Run(c.step);
        EXPECT_EQ(r.texts, std::vector<std::string>{c.text});
        EXPECT_EQ(r.pictures, std::vector<uint16_t>{Gazou(c.picture)});
        EXPECT_EQ(Tracks(), std::vector<std::string>{kWarui});
    }
    EXPECT_EQ(rising.state, BUSHOG_GOUZOKU);
    EXPECT_EQ(bushog_table[8].state, BUSHOG_UNUSED);
    EXPECT_EQ(cap.house, DAIMYOUK_NONE);
}

// A coup told under picture 49 after bad news, a succession under picture 50 after good news.
TEST_F(KousinFuonTest, CoupAndSuccessionTold) {
    daimyouk& kai = daimyouk_table[2];
    kai.heirs[0] = 22;
    kai.heirs[1] = 21;
    kai.keikaku.discipline = 10;
    Fixture_General(22, 2, BUSHOG_NONE, MIBUN_YOTUGI);
    Name(22, "武田", "義信");
    Fuon_Abilities(22, 50);
    Fuon_Abilities(21, 0);
    busho_table[21].birth_year = FIXTURE_YEAR - 59;
    busho_table[21].decline_age = 50;
    Fuon_House(3, 20, 2);
    std::strcpy(daimyouk_table[3].name, "越後");
    busho_table[31].dead = 1;
    Fixture_General(32, 3, BUSHOG_NONE, MIBUN_YOTUGI);
    Fixture_Heir(3, 32);
    Name(32, "長尾", "景虎");
    plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 100 == 0; }));
    const run_log coup = Run(Fuon_OieSoudou_Step);
    EXPECT_EQ(
        coup.texts,
        std::vector<std::string>{
            "甲斐家で、御家騒動がありました　武田 義信が、新しい当主になりました　武田 信玄は隠居しました"});
    EXPECT_EQ(coup.pictures, std::vector<uint16_t>{Gazou(49)});
    EXPECT_EQ(Tracks(), std::vector<std::string>{kWarui});
    Tracks().clear();
    sys_joutai.meirei_bangou = 0;
    const run_log katoku = Run(Fuon_Katoku_Step);
    EXPECT_EQ(katoku.texts, std::vector<std::string>{"越後家で、長尾 景虎が当主になりました"});
    EXPECT_EQ(katoku.pictures, std::vector<uint16_t>{Gazou(50)});
    EXPECT_EQ(Tracks(), std::vector<std::string>{kYoi});
    EXPECT_EQ(daimyouk_table[3].head, 32);
}

// Treachery between two computer houses is dealt with silently; the player who plotted hears what
// became of his plot, even a pardon.
TEST_F(KousinFuonTest, TreacheryOfComputerHousesIsSilent) {
    Fuon_House(3, 20, 2);
    for (int8_t h : {2, 3}) {
        Fixture_Strength(static_cast<int16_t>(10 * (h - 1)), 0);  // worth nothing: they forgive
        busho_table[10 * h + 1].strategy = 200;
    }
    Fixture_General(50, 2);
    Name(50, "明智", "光秀");
    Fixture_General(60, 3);
    Fixture_Naiou(1, 50);  // the player's plot in house 2
    Fixture_Naiou(2, 60);  // house 2's plot in house 3
    const uint32_t s =
        Fixture_Ransuu_Sagasu(6, [](const int* d) { return d[0] % 10000 < 400 && d[3] % 10000 < 400; });
    plat::rand_set_state(s);
    const run_log r = Run(Fuon_Naiou_Step);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 6);
    EXPECT_EQ(r.texts, std::vector<std::string>{"明智 光秀は、当家との内応をやめました"});
    EXPECT_EQ(r.pictures, std::vector<uint16_t>{Gazou(46)});
    EXPECT_EQ(Tracks(), std::vector<std::string>{kWarui});
    EXPECT_EQ(daimyouk_table[2].kankei[1].kind, KANKEI_KOUSEN);
    EXPECT_EQ(daimyouk_table[3].kankei[2].kind, KANKEI_KOUSEN);
    EXPECT_EQ(busho_table[60].house, 3);
}

// The player's own plotter: clicks in the first half second are not taken; a clan's plotter needs
// two clicks before Yes and No appear, anyone else one; No shows only the confirmation, Yes the
// confirmation and the outcome.
TEST_F(KousinFuonTest, ThePlayerAnswersAPlot) {
    struct toi_case {
        bool clan;
        uint8_t answer;
        std::vector<std::string> texts;
    };
    const toi_case cases[] = {
        {false,
         MES_KOTAE_IIE,
         {"では、明智 光秀に、罪は問わないと伝えます　殿の御寛容さに、平伏す事でございましょう"}},
        {true,
         MES_KOTAE_IIE,
         {"では、明智 光秀に、罪は問わないと伝えます　殿の御寛容さに、ひれふすことでございましょう"}},
        {false,
         MES_KOTAE_HAI,
         {"では、許すとみせて討ち取る事にいたします　家中の武将は、殿の決断に喝采いたす事でしょう",
          "明智 光秀を討ち取りました"}},
    };
    for (const toi_case& c : cases) {
        SCOPED_TRACE(c.texts.front());
        Kousin_Fuon_Reset();
        sys_joutai.meirei_bangou = 0;
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        busho_table[11].strategy = 200;
        busho_table[11].valour = 0;
        Fixture_General(50, 1, BUSHOG_NONE, MIBUN_SYUKUSYOU);
        Name(50, "明智", "光秀");
        Fuon_Abilities(50, 0);
        if (c.clan) {
            std::strcpy(Fuon_Clan(7, 1, 70, 3).name, "斎藤");
            Fixture_Member(7, 50);
        }
        busho_table[50].valour = 200;  // killed when punished
        for (daimyouk_naiou& n : daimyouk_table[2].naiou)
            n.general = BUSHO_NONE;
        Fixture_Naiou(2, 50);
        plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 10000 < 400; }));
        int clicks_taken = 0;
        const uint32_t open = plat::ms_now();
        const run_log r = Run(Fuon_Naiou_Step, [&](int frame) {
            if (sys_joutai.meirei_bangou != MES_STEP_YESNO)
                return;
            const uint32_t since = plat::ms_now() - open;
            if (frame == 3) {
                sys_joutai.news_pause = 1;  // too early
                return;
            }
            if (fuon_sinkou.naiou_stage < 3 && since > 600 && frame % 5 == 0) {
                sys_joutai.news_pause = 1;
                ++clicks_taken;
                return;
            }
            if (fuon_sinkou.naiou_stage == 3 && since > 1000)
                mes_joutai.answer = c.answer;
        });
        EXPECT_EQ(r.done, 1);
        EXPECT_EQ(clicks_taken, c.clan ? 2 : 1);
        EXPECT_EQ(r.texts, c.texts);
        EXPECT_EQ(Tracks(), std::vector<std::string>{kWarui});
        EXPECT_EQ(busho_table[50].dead, c.answer == MES_KOTAE_HAI ? 1 : 0);
        Tracks().clear();
    }
}

// An overthrow of a computer house, fought at once: the usurper beaten and the clan banished; of the
// player's house, handed to the battle screen (asked once, to the battles' music), whose outcome
// byte says the usurper was beaten.
TEST_F(KousinFuonTest, OverthrowsHeldOrBeaten) {
    for (const int8_t house : {int8_t{2}, int8_t{1}}) {
        SCOPED_TRACE(int{house});
        Sekai();
        const auto castle = static_cast<int16_t>(10 * (house - 1));
        Fuon_Abilities(static_cast<int16_t>(10 * house + 1), 0);
        Fixture_Strength(castle, 0);
        bushog& clan = Fuon_Clan(7, house, 70, static_cast<int16_t>(castle + 3), 900);
        clan.loyalty = 0;
        std::strcpy(clan.name, "斎藤");
        Name(70, "斎藤", "道三");
        Fuon_Abilities(70, 100);
        Fixture_Link(castle, static_cast<int16_t>(castle + 3), 5);
        plat::rand_set_state(Fixture_Ransuu_Sagasu(3, [](const int* d) { return d[2] % 201 < 120; }));
        int shown = 0;
        const run_log r = Run(Fuon_Gekokujou_Step, [&](int) {
            sys_joutai.news_pause = 1;
            if (gamen_kirikae.pending == 1 && gamen_kirikae.target_code == KIRIKAE_YASEN) {
                // The battle screen plays the battle, leaves its outcome in the record and returns
                // to the update phase at the saved step.
                ++shown;
                gamen_kirikae.pending = 0;
                kassen.kassen_kigen = 0;
                sys_joutai.sub_state = 0;
                sys_joutai.meirei_bangou = sys_joutai.return_step;
            }
        });
        EXPECT_EQ(r.done, 1);
        EXPECT_EQ(shown, house == 1 ? 1 : 0);
        EXPECT_EQ(gamen_kirikae.pending, 0);
        ASSERT_EQ(r.texts.size(), 3u);
        EXPECT_EQ(r.texts[2],
                  house == 2 ? "斎藤 道三は合戦に敗れました　斎藤一族は追放されました"
                             : "斎藤軍を合戦で破りました　下克上は失敗に終わり、斎藤一族は追放されました");
        EXPECT_EQ(r.pictures[0], Gazou(42));
        EXPECT_EQ(clan.state, BUSHOG_HOUSE);
        const std::vector<std::string> tracks = house == 1
                                                    ? std::vector<std::string>{kWarui, "Bgmsound\\Kassen.wav"}
                                                    : std::vector<std::string>{kWarui};
        EXPECT_EQ(Tracks(), tracks);
        Tracks().clear();
        EXPECT_EQ(sys_joutai.player_house, 1);
    }
}

// The player's house with nobody to defend it falls without a battle; he chooses to play on as the
// usurper's new house (its kit and wall loaded), to stay, or to end the game, which ends the step
// at once with the sub-step back at 0.
TEST_F(KousinFuonTest, OverthrowOfTheUndefendedPlayer) {
    for (const uint8_t answer : {MES_KOTAE_HAI, MES_KOTAE_IIE, MES_KOTAE_DAI3}) {
        SCOPED_TRACE(int{answer});
        Sekai();
        Fuon_Abilities(11, 0);
        Fixture_Strength(0, 0);
        busho_table[11].illness = 5;  // nobody able to defend
        bushog& clan = Fuon_Clan(7, 1, 70, 3, 900);
        clan.loyalty = 0;
        std::strcpy(clan.name, "斎藤");
        Name(70, "斎藤", "道三");
        Fuon_Abilities(70, 100);
        Fixture_Link(0, 3, 5);
        plat::rand_set_state(Fixture_Ransuu_Sagasu(3, [](const int* d) { return d[2] % 201 < 120; }));
        fuon_jiken.sub_step = 5;
        bool asked = false;
        const run_log r = Run(Kousin_Fuon_Main, [&](int) {
            sys_joutai.news_pause = 1;
            if (sys_joutai.meirei_bangou == MES_STEP_BUTTON3) {
                asked = true;
                mes_joutai.answer = answer;
            }
        });
        EXPECT_TRUE(asked);
        ASSERT_GE(r.texts.size(), 3u);
        EXPECT_EQ(r.texts[1], "斎藤軍が攻め寄せてきましたが$当家には誰も迎え撃てる者がいません！");
        EXPECT_EQ(r.texts[2],
                  "尾張軍は敗れ、斎藤 道三が大名になりました　下克上により、尾張家は追放されました");
        EXPECT_EQ(daimyouk_table[0].head, 70);  // the usurper's house in the first free slot
        if (answer == MES_KOTAE_DAI3) {
            EXPECT_EQ(r.done, 0);
            EXPECT_EQ(kousin_sinkou.game_over, 1);
            EXPECT_EQ(fuon_jiken.sub_step, 0);
            kousin_sinkou.game_over = 0;
        } else {
            EXPECT_EQ(r.done, 1);
            EXPECT_EQ(sys_joutai.player_house, answer == MES_KOTAE_HAI ? 0 : 1);
        }
        if (answer == MES_KOTAE_HAI) {
            EXPECT_EQ(Surface(0).pixel(0, 0), plat::rgb565(16, 0, 0));  // rank 0's kit
            EXPECT_EQ(Surface(7).pixel(0, 0), plat::rgb565(0, 16, 0));
        }
    }
}

// A computer house with nobody to defend it falls without a battle and without a question: the
// usurper's house is made in full in the first free slot, the old house lives on without castles
// while its head is alive.
TEST_F(KousinFuonTest, OverthrowOfAnUndefendedComputerHouse) {
    Fuon_Abilities(21, 0);
    Fixture_Strength(10, 0);
    busho_table[21].illness = 5;
    bushog& clan = Fuon_Clan(7, 2, 70, 13, 900);
    clan.loyalty = 0;
    std::strcpy(clan.name, "斎藤");
    Name(70, "斎藤", "道三");
    Fuon_Abilities(70, 100);
    Fixture_Link(10, 13, 5);
    plat::rand_set_state(Fixture_Ransuu_Sagasu(3, [](const int* d) { return d[2] % 201 < 120; }));
    bool asked = false;
    const run_log r = Run(Fuon_Gekokujou_Step, [&](int) {
        sys_joutai.news_pause = 1;
        asked = asked || sys_joutai.meirei_bangou == MES_STEP_BUTTON3;
    });
    EXPECT_EQ(r.done, 1);
    EXPECT_FALSE(asked);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    ASSERT_EQ(r.texts.size(), 3u);
    EXPECT_EQ(r.texts[1], "甲斐軍は不意をつかれ、城を落とされたようです。");
    EXPECT_EQ(r.texts[2], "甲斐軍は敗れ、斎藤 道三が大名になりました　甲斐家は追放されました");
    EXPECT_EQ(r.pictures, std::vector<uint16_t>(3, Gazou(42)));
    EXPECT_EQ(daimyouk_table[0].head, 70);
    EXPECT_EQ(siro_table[10].house, 0);
    EXPECT_EQ(siro_table[13].house, 0);
    EXPECT_EQ(daimyouk_table[2].extinct, 0);
    EXPECT_EQ(sys_joutai.player_house, 1);
}

// The court's envoy: never to a ruined house or one with less than 100 in its funds; to a house of
// rank 4 in 近畿 for draws below 120 of 1,000.
TEST_F(KousinFuonTest, EnvoyChance) {
    Fixture_Province(5, 50, 60);
    kuni_table[5].region1 = 6;  // 近畿
    Fuon_House(4, 50, 5);
    daimyouk& d = daimyouk_table[4];
    d.rank = 4;
    d.money = 99;
    plat::rand_set_state(3);
    EXPECT_FALSE(Tyoutei_Sisya_Hantei(4));
    d.money = 100;
    d.extinct = 1;
    EXPECT_FALSE(Tyoutei_Sisya_Hantei(4));
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(3), 0);
    d.extinct = 0;
    for (const int draw : {119, 120}) {
        plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [draw](const int* x) { return x[0] % 1000 == draw; }));
        EXPECT_EQ(Tyoutei_Sisya_Hantei(4), draw < 120) << draw;
    }
    kuni_table[5].region1 = 0;  // a region of no factor
    plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* x) { return x[0] % 1000 == 0; }));
    EXPECT_FALSE(Tyoutei_Sisya_Hantei(4));
}

// The walk: house 101 is never visited; the player's house that can pay for no title is passed by
// without a word.
TEST_F(KousinFuonTest, EnvoyPassesBy) {
    Fixture_Titles();
    Fixture_Province(5, 50, 60);
    for (int8_t h : {1, 2})
        kuni_table[h - 1].region1 = 6;
    Fuon_House(101, 50, 5);
    for (int8_t h : {1, 2, 101}) {
        daimyouk_table[h].money = 100'000;
        daimyouk_table[h].rank = 6;
    }
    kuni_table[5].region1 = 6;
    busho_table[11].court_title = 19;  // the top class already, and nobody else to raise
    const uint32_t s =
        Fixture_Ransuu_Sagasu(2, [](const int* d) { return d[0] % 1000 < 180 && d[1] % 1000 >= 180; });
    plat::rand_set_state(s);
    const run_log r = Run(Fuon_Tyoutei_Step);
    EXPECT_EQ(r.frames, 1);
    EXPECT_EQ(Fixture_Ransuu_Kaisuu(s), 2);  // the player's house and house 2
    EXPECT_TRUE(r.texts.empty());
    EXPECT_TRUE(Tracks().empty());
    EXPECT_EQ(seiji_event_bangou, 0);
}

std::vector<int>& Built() {
    static std::vector<int> built;
    return built;
}

// The player sends the envoy home, or picks a general and a title: while he picks, the right
// button steps back (event 13); No at the last question returns to the titles; Yes grants it.
TEST_F(KousinFuonTest, EnvoyAnswered) {
    Fixture_Titles();
    kuni_table[0].region1 = 6;
    daimyouk_table[1].money = 100'000;
    daimyouk_table[1].rank = 6;
    Fixture_Strength(0, 100'000);
    // The dialog's lists as the real steps would build them for general 11 and title 95.
    mes_sentaku_calls.kansyoku_menu_list = [](int step) {
        Built().push_back(step);
        siji_sagyou.province_list[0] = step == 4 ? int8_t{95} : int8_t{0};
        siji_sagyou.chosen_province = 0;
        if (step == 3)
            kansyoku_menu.general = 11;
    };
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        Kousin_Fuon_Reset();
        Built().clear();
        Tracks().clear();
        std::memset(kousin_mes, 0, sizeof kousin_mes);
        sys_joutai.meirei_bangou = 0;
        busho_table[11].court_title = KANS_NONE;
        plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* d) { return d[0] % 1000 < 180; }));
        int confirmations = 0;
        bool event_seen = false;
        const run_log r = Run(Fuon_Tyoutei_Step, [&](int) {
            const int8_t ui = sys_joutai.meirei_bangou;
            if (ui == MES_STEP_YESNO && mes_joutai.answer == MES_KOTAE_NASI)
                mes_joutai.answer = accept ? MES_KOTAE_HAI : MES_KOTAE_IIE;
            if (ui == MES_STEP_SENTAKU) {
                event_seen = seiji_event_bangou == SEIJI_EVENT_TYOUTEI;
                mes_chosen_item = 0;
            }
            if (ui == 7 && mes_joutai.answer == MES_KOTAE_NASI) {
                EXPECT_EQ(seiji_event_bangou, SEIJI_EVENT_TYOUTEI);
                mes_joutai.answer = ++confirmations == 1 ? MES_KOTAE_IIE : MES_KOTAE_HAI;
            }
        });
        EXPECT_EQ(r.done, 1);
        EXPECT_EQ(Tracks(), std::vector<std::string>{kYoi});
        EXPECT_EQ(seiji_event_bangou, 0);
        if (!accept) {
            EXPECT_EQ(r.texts, std::vector<std::string>{"朝廷の使者には、丁重にお帰りいただきました"});
            EXPECT_EQ(r.pictures, std::vector<uint16_t>{Gazou(51)});
            EXPECT_TRUE(Built().empty());
            continue;
        }
        EXPECT_TRUE(event_seen);
        EXPECT_EQ(confirmations, 2);
        EXPECT_EQ(Built(), (std::vector<int>{0, 1, 2, 3, 4}));  // the titles kept after the No
        EXPECT_EQ(busho_table[11].court_title, 95);
        EXPECT_EQ(daimyouk_table[1].court_title, 95);
    }
}

// A ruined house rises again at a castle its claim wins: told in three stages under picture 52
// after bad news, the house, the castle it took and the general who lived there, driven out to his
// home castle.
TEST_F(KousinFuonTest, RestorationTold) {
    daimyouk& d = Fixture_House(5, BUSHO_NONE, SIRO_NONE);
    d.fall_count = 0;
    std::strcpy(d.name, "斎藤");
    kousin_sinkou.siro_nasi_list[0] = 5;
    busho& heir = Fixture_General(50, DAIMYOUK_NONE);
    heir.absent = 1;
    Fixture_Heir(5, 50);
    Name(50, "斎藤", "龍興");
    siro& s = Fixture_Castle(1, 0, 1, 11);
    std::strcpy(s.name, "那古野");
    s.support = 0;
    s.former_countdown = 60;
    s.former_house = 5;
    busho& stander = Fixture_General(12, 1);
    stander.residence = 1;
    stander.serving_castle = 0;
    Name(12, "林", "秀貞");
    plat::rand_set_state(Fixture_Ransuu_Sagasu(1, [](const int* x) { return x[0] % 100 < 10; }));
    const run_log r = Run(Fuon_OieSaikou_Step);
    EXPECT_EQ(r.done, 1);
    EXPECT_EQ(r.texts, (std::vector<std::string>{"尾張で、斎藤家が御家再興を果たしました",
                                                 "尾張の那古野城が斎藤 龍興に奪われました",
                                                 "那古野城にいた林 秀貞が、清洲城に逃げて参りました"}));
    EXPECT_EQ(r.pictures, std::vector<uint16_t>(3, Gazou(52)));
    EXPECT_EQ(Tracks(), std::vector<std::string>{kWarui});
    EXPECT_EQ(d.head, 50);
    EXPECT_EQ(s.house, 5);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

// The player's house taken over: he plays on as the new house, with its rank's kit and wall.
TEST_F(KousinFuonTest, ThePlayersHouseTakenOver) {
    Fuon_Abilities(11, 0);
    Fixture_Strength(0, 0);
    bushog& clan = Fuon_Clan(7, 1, 70, 3, 900);
    clan.loyalty = 0;
    Name(70, "斎藤", "道三");
    Fuon_Abilities(70, 100);
    plat::rand_set_state(Fixture_Ransuu_Sagasu(3, [](const int* d) { return d[2] % 201 < 120; }));
    const run_log r = Run(Fuon_Nottori_Step);
    EXPECT_EQ(sys_joutai.player_house, 0);
    EXPECT_EQ(daimyouk_table[0].head, 70);
    EXPECT_EQ(Surface(0).pixel(0, 0), plat::rgb565(16, 0, 0));
    EXPECT_EQ(Surface(7).pixel(0, 0), plat::rgb565(0, 16, 0));
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.pictures[0], Gazou(48));
    EXPECT_EQ(Tracks(), std::vector<std::string>{kWarui});
}

}  // namespace
