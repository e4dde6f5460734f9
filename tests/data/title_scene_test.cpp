// The title scene's file work: the scenario pack, the comment texts of the offered scenarios and
// the messages of their failures.
#include <cstring>
#include <string>
#include <vector>

#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/data_folder.h"
#include "data/scenario_load.h"
#include "flow/scenario_start.h"

namespace {

class TitleSceneTest : public DataFolderTest {
protected:
    void Pack_Write(const std::string& head = kScenarioPackHead) {
        Write("Qov4s.dll", head + "\x01\x02 rest");
    }
    void Comments_Write() {
        for (int n = 1; n <= 3; ++n)
            Write("rhgs" + std::to_string(n) + "/syscmt.dat", "題" + std::to_string(n) + "\n一\n二\n");
    }
};

TEST_F(TitleSceneTest, ReadsThePackAndTheThreeComments) {
    Pack_Write();
    Comments_Write();
    sys_joutai.partner_house = 5;
    const auto files = Files();
    EXPECT_EQ(Title_Scene_Data_Load(), 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 3);
    EXPECT_EQ(sys_joutai.partner_house, -1);
    EXPECT_EQ(std::string(syscmt.title[2]), "題3");
    EXPECT_EQ(std::string(syscmt.setumei[2][1]), "二");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Files(), files);
}

TEST_F(TitleSceneTest, AMissingCommentFileStopsWithItsNumber) {
    Pack_Write();
    Comments_Write();
    std::filesystem::remove(root_ / "rhgs2/syscmt.dat");
    const auto files = Files();
    EXPECT_EQ(Title_Scene_Data_Load(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              Utf8(u8"申し訳ありませんが、覇道連環Ⅳを正常に起動を行う事ができません。(ERR-SCMT-2)"));
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(std::string(syscmt.title[0]), "題1");  // the files before it were read
}

TEST_F(TitleSceneTest, AWrongOrMissingPackStopsBeforeTheComments) {
    for (bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        plat::headless::clear_call_log();
        std::filesystem::remove(root_ / "Qov4s.dll");
        if (!missing)
            Pack_Write("The ringed hegemonies3 scenario");
        Comments_Write();
        siji_sagyou.gyou_sentaku[0] = 0;
        const auto files = Files();
        EXPECT_EQ(Title_Scene_Data_Load(), 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{Utf8(u8"シナリオ総本数が取得できませんでした")});
        EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
        EXPECT_EQ(syscmt.title[0][0], 0);
        EXPECT_EQ(Files(), files);
    }
    // The pack's name matches without regard to case, as the game's file system did.
    std::filesystem::remove(root_ / "Qov4s.dll");
    Write("QOV4S.DLL", std::string(kScenarioPackHead));
    EXPECT_EQ(Scenario_Pack_Check(), 1);
}

// Comment lines: slots are filled to their width without running into the next, CRLF reads as
// LF, and a last line without its line end loses its last character.
TEST_F(TitleSceneTest, CommentLinesStayInTheirSlots) {
    const std::string t60(60, 'T');
    const std::string t70 = std::string(59, 'A') + "漢字";  // the double-byte character at 59 does not fit
    const std::string d98 = std::string(96, 'd') + "字";
    struct {
        std::string file;
        std::string title, line1, line2;
    } cases[] = {
        {"abc\ndef\nghi\n", "abc", "def", "ghi"},
        {"abc\r\ndef\r\nghi\r\n", "abc", "def", "ghi"},
        {"abc\ndef\nghi", "abc", "def", "gh"},   // no line end: the last character goes
        {"abc\ndef\nぎ字", "abc", "def", "ぎ"},  // ... a whole double-byte one
        {t60 + "\n" + d98 + "\r\nx\n", t60, d98, "x"},
        {t70 + "\n" + d98 + "extra\nnext\n", t70.substr(0, 59), d98, "next"},
        {"only title\n", "only title", "", ""},
        {"", "", "", ""},
        {"a\n\nc\nfourth\n", "a", "", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 20));
        std::memset(&syscmt, 'z', sizeof syscmt);
        Write("rhgs2/syscmt.dat", c.file);
        ASSERT_EQ(Scenario_Comment_Load(2), 1);
        EXPECT_EQ(std::string(syscmt.title[1], strnlen(syscmt.title[1], SYSCMT_TITLE_LEN)), c.title);
        EXPECT_EQ(std::string(syscmt.setumei[1][0], strnlen(syscmt.setumei[1][0], SYSCMT_SETUMEI_LEN)),
                  c.line1);
        EXPECT_EQ(std::string(syscmt.setumei[1][1], strnlen(syscmt.setumei[1][1], SYSCMT_SETUMEI_LEN)),
                  c.line2);
        // The other scenarios' slots are untouched.
        EXPECT_EQ(syscmt.title[0][59], 'z');
        EXPECT_EQ(syscmt.title[2][0], 'z');
        EXPECT_EQ(syscmt.setumei[0][1][97], 'z');
        EXPECT_EQ(syscmt.setumei[2][0][0], 'z');
    }
    EXPECT_EQ(Scenario_Comment_Load(3), 0);  // missing
}

}  // namespace
