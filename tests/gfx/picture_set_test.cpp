// The scene picture sets: which files go where, the final-battle map, and which failures end the
// program.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "flow/gazou_set.h"
#include "gfx/bitmap_load.h"
#include "gfx/picture_fixture.h"
#include "platform/bitmap.h"
#include "platform/cp932.h"
#include "platform/window.h"
#include "support/hook_expect.h"

namespace {

// The exit status the last destroyed window asked for, -1 none.
int destroy_status = -1;

// Despite its name, this handler keeps the exit status of a Destroy event, so the tests can check
// that a refused picture ended the game with status 1. Every other event is dropped.
void Ignore_Event(const plat::Event& e) {
    if (e.kind == plat::EventKind::Destroy)
        destroy_status = e.value;
}

// Each test starts with a window open and every picture the sets load written in a colour of its
// own. It also sets a game state (house 7 at rank 1, scene 4, battle castle 40 on terrain 2) that
// the tests change to steer which files are asked for.
class PictureSetTest : public PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        // Reset here so that a destroy left over from an earlier test cannot pass for one made by
        // this test.
        destroy_status = -1;
        // The failure path destroys the window, and the tests check that it is gone. It has to
        // exist before any set is loaded.
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, Ignore_Event));
        // Every picture the sets load, each 2x2 in a colour of its own; no "map\zmap.bmp".
        const std::vector<std::string> files = {
            "kfz/Pk_btn_sel.bmp", "map/qov_back.bmp",  "map/map_mark.bmp",  "map/zenkuni03.bmp",
            "map/zenkuni04.bmp",  "map/Zenkuni01.bmp", "map/Zenkuni02.bmp", "map/MAP_14.BMP",
            "kfz/kit_01d.bmp",    "kfz/general.bmp",   "map/zmap2.bmp",     "kfz/flat_c.bmp",
            "kfz/flat_d.bmp",     "map/wall01.bmp",    "movie/kasen.bmp"};
        // File i is grey at level 0x10*(i+1). For example, map/zmap2.bmp is index 10 and comes out
        // 0xB0B0B0, the colour the final-battle test expects. kfz/flat_d.bmp is index 12 and comes
        // out 0xD0D0D0, which the siege test expects.
        for (size_t i = 0; i < files.size(); ++i) {
            WriteBmp(files[i],
                     {2, 2, 24, 0, 0, [i](int, int) { return static_cast<uint32_t>(0x101010 * (i + 1)); }});
        }
        // Kits exist only for ranks 1 to 3 and letters a to g, so kit_06e and kit_08e are missing
        // on purpose. The colour puts the rank in red and the letter's code in blue, so 'a' (0x61)
        // at rank 3 gives 0x030061. kit_01d from the list above is overwritten here.
        for (int rank = 1; rank <= 3; ++rank) {
            for (char letter = 'a'; letter <= 'g'; ++letter) {
                WriteBmp("kfz/kit_0" + std::to_string(rank) + letter + ".bmp",
                         {2, 2, 24, 0, 0, [rank, letter](int, int) { return 0x010000u * rank + letter; }});
            }
        }
        sys_joutai.player_house = 7;
        daimyouk_table[7].rank = 1;
        sys_joutai.scene = 4;
        kassen.kassen_siro = 40;
        siro_table[40].terrain = 2;
    }
    // The call log is cleared only where a test clears it, so one destroy earlier in a test keeps
    // this true afterwards.
    static bool Destroyed() {
        for (const std::string& line : plat::headless::call_log()) {
            if (line == "destroy_window") {
                return true;
            }
        }
        return false;
    }
    // This is the same (rank, 0, letter) triple the kit files were written with, turned into
    // RGB565 so it can be compared with surface pixels.
    static uint16_t Kit(int rank, char letter) { return plat::rgb565(rank, 0, letter); }
};

// With final_battle_mode set, each set that loads the main map must put zmap2's grey (0xB0) into
// surface 1 and keep the window alive.
TEST_F(PictureSetTest, EverySetWithTheMainMapTakesTheFinalBattleMap) {
    sys_joutai.final_battle_mode = 1;
    // Each loader is paired with a name, so a failure says which set it was.
    const std::pair<const char*, int (*)()> sets[] = {{"slot", Gazou_SlotGamen_Load},
                                                      {"new game", Gazou_NewGame_Load},
                                                      {"new game 2", Gazou_NewGame2_Reload},
                                                      {"main map", Gazou_ZenkokuMap_Load},
                                                      {"update", Kousin_Gazou_Reload},
                                                      {"map", Gazou_Map_Load},
                                                      {"map 2", Gazou_Map2_Load}};
    for (const auto& [name, set] : sets) {
        // Clearing surface 1 first makes a set that never writes it fail the pixel check.
        Surface(1).fill(0);
        EXPECT_EQ(set(), 1) << name;
        EXPECT_EQ(Surface(1).pixel(0, 0), plat::rgb565(0xB0, 0xB0, 0xB0)) << name;
    }
    EXPECT_FALSE(Destroyed());
    // Without the mode the same sets look for "map\zmap.bmp", which is missing.
    sys_joutai.final_battle_mode = 0;
    // The set fails, returns 0 and destroys the window because map\zmap.bmp was never written.
    EXPECT_EQ(Gazou_Map2_Load(), 0);
    EXPECT_TRUE(Destroyed());
}

// The kit letter on surface 5 depends on scene, game state and a pending screen switch. For
// example, scene 4 with state 11 gives 'c' when target code 22 is pending and 'd' when code 9 is
// pending. Surface 8 must hold 'e' in every case.
TEST_F(PictureSetTest, KitLettersFollowTheSceneAndState) {
    struct Case {
        int scene;
        int state;
        int pending_code;
        char letter;
    };
    const Case cases[] = {{3, 2, 0, 'a'},   {4, 4, 0, 'a'},  {4, 6, 0, 'b'}, {4, 8, 0, 'c'},
                          {4, 11, 22, 'c'}, {4, 11, 9, 'd'}, {4, 12, 0, 'd'}};
    for (const Case& c : cases) {
        sys_joutai.scene = static_cast<int8_t>(c.scene);
        sys_joutai.game_state = static_cast<int8_t>(c.state);
        // A code of 0 stands for no pending switch, so pending is set only for non-zero codes.
        gamen_kirikae.pending = c.pending_code != 0 ? 1 : 0;
        gamen_kirikae.target_code = static_cast<int8_t>(c.pending_code);
        // ASSERT stops the loop, because a failed load would make every later pixel check
        // meaningless.
        ASSERT_EQ(Gazou_Kit_Load(2, 5), 1);
        EXPECT_EQ(Surface(5).pixel(0, 0), Kit(3, c.letter)) << c.scene << "/" << c.state;
        EXPECT_EQ(Surface(8).pixel(0, 0), Kit(3, 'e'));
    }
    // Surface 10 is checked once, after the last case.
    EXPECT_EQ(Surface(10).pixel(0, 0), Kit(3, 'g'));
    EXPECT_FALSE(Destroyed());
}

TEST_F(PictureSetTest, AMissingKitEndsTheProgramAMissingSiegeBackgroundDoesNot) {
    sys_joutai.game_state = 12;
    Surface(1).fill(0x1234);
    kassen.sikou_kougeki = 1;  // the computer attacks the player: the "_d" picture
    EXPECT_EQ(Koujousen_Gazou_Reload(), 1);
    // Terrain 2 with the computer attacking gives flat_d's grey (0xD0).
    EXPECT_EQ(Surface(1).pixel(0, 0), plat::rgb565(0xD0, 0xD0, 0xD0));
    siro_table[40].terrain = 0;  // "mountain_d.bmp" is missing
    // A missing background still returns 1 and leaves the window.
    EXPECT_EQ(Koujousen_Gazou_Reload(), 1);
    siro_table[40].terrain = 9;  // no picture for this terrain
    EXPECT_EQ(Koujousen_Gazou_Reload(), 1);
    EXPECT_FALSE(Destroyed());

    daimyouk_table[7].rank = 5;  // kit_06?.bmp is missing
    EXPECT_EQ(Gazou_ZenkokuMap_Load(), 0);
    EXPECT_TRUE(Destroyed());
    EXPECT_FALSE(plat::window_exists());
}

// A picture a screen cannot go on without is named in one message box, then the game ends with
// status 1: never a window gone without a word. A set that loads on after a failure says it once.
TEST_F(PictureSetTest, APictureThatCannotBeLoadedIsNamedBeforeTheGameEnds) {
    // A healthy 2x2 24-bit picture. The damage cases start from these bytes.
    const std::string zenkuni01 = Bmp_Bytes({2, 2});
    struct Case {
        const char* name;
        std::function<void()> damage;
        int (*set)();
        const char* file;
        const char* hook = nullptr;  // the report the damage makes besides the box
    };
    const Case cases[] = {
        {"a missing kit", [] { daimyouk_table[7].rank = 5; }, Gazou_ZenkokuMap_Load, "kfz\\kit_06e.bmp"},
        {"a rank past the last", [] { daimyouk_table[7].rank = 7; }, Gazou_ZenkokuMap_Load,
         "kfz\\kit_08e.bmp", "Gazou_Kit_Load"},
        {"one byte of the header flipped",
         [&] {
             // A copy is taken so that zenkuni01 stays whole for the later cases.
             std::string b = zenkuni01;
             b[28] ^= 0x01;  // 25 bits a pixel
             Write(root_, "map/Zenkuni01.bmp", b);
         },
         Gazou_ZenkokuMap_Load, "map\\Zenkuni01.bmp"},
        {"bytes after the last row", [&] { Write(root_, "map/Zenkuni01.bmp", zenkuni01 + "trail"); },
         Gazou_ZenkokuMap_Load, "map\\Zenkuni01.bmp"},
        {"a file longer than any picture",
         [&] { std::filesystem::resize_file(root_ / "map/Zenkuni01.bmp", uint64_t{2} << 30); },
         Gazou_ZenkokuMap_Load, "map\\Zenkuni01.bmp"},
        {"two pictures of a set missing", [&] { std::filesystem::remove(root_ / "movie/kasen.bmp"); },
         Gazou_Movie_Reload, "map\\zmap.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case destroyed the window, so it is recreated before the next load.
        if (!plat::window_exists()) {
            ASSERT_TRUE(plat::create_window("t", false, 0, 0, Ignore_Event));
        }
        // Clearing the log makes Boxes() see only this case's message boxes.
        plat::headless::clear_call_log();
        destroy_status = -1;
        // Undoes the earlier cases' damage. The truncating rewrite also shrinks the 2 GiB file
        // back to a 2x2 picture.
        daimyouk_table[7].rank = 1;
        WriteBmp("map/Zenkuni01.bmp", {2, 2});
        c.damage();
        // The hook expectation is set up before the call that makes the report.
        if (c.hook != nullptr)
            Expect_Hook(c.hook);
        EXPECT_EQ(c.set(), 0);
        // Exactly one box is expected, naming the path in its backslash form. The literal is CP932
        // while Boxes() returns UTF-8, so the literal is converted.
        EXPECT_EQ(Boxes(),
                  std::vector<std::string>{plat::cp932_to_utf8(
                      std::string("「") + c.file + "」を読み込めませんでした、覇道連環Ⅳを終了します")});
        EXPECT_FALSE(plat::window_exists());
        EXPECT_EQ(destroy_status, 1);
    }
}

}  // namespace
