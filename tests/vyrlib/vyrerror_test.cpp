// Position text file and the error list.
#include <gtest/gtest.h>

#include "tests/testutil.h"
#include "tests/vyrlib/standin.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "vyrlib/vyrerror.h"
#include "vyrlib/vyrfile.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrerror_test { namespace {

using testutil::Stream_Text;

namespace fs = std::filesystem;

namespace {

// Checks how a position's number and title are read from a text file, and how the error list,
// quoted text lines, message boxes and plain print list come out. The reader returns only a result
// code; number and title stay in the library until the next read and are fetched with their
// getters. Tests that need files work in a temporary directory, dir. Those that point the file
// prefix there set it back to null at the end, because the prefix outlives a test.
struct PositionFile : TempDirTest {
    // Binary mode keeps \r\n as given. The unnamed stream is destroyed at the end of its
    // statement, so the file is closed before the path is returned.
    std::string Write(const std::string &bytes)
    {
        fs::path p = dir / "ABC1_07.TXT";
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};

} // namespace

TEST_F(PositionFile, TheTwoForms)
{
    struct {
        std::string bytes;
        int result;
        const char *number;
        const char *title;
    } cases[] = {
        {"12: Träger Achse B\n", 0, "12", " Träger Achse B"},
        {"ignored\n4711\nStütze\n", 0, "4711", "Stütze"},
        // Windows line ends leave no carriage return in the number or the title.
        {"12: Träger Achse B\r\n", 0, "12", " Träger Achse B"},
        {"ignored\r\n4711\r\nStütze\r\n", 0, "4711", "Stütze"},
        {"ignored\n4711\n", 1, "4711", ""},
        {"ohne Doppelpunkt\n", 0, "ohne D", ""},
        {"x\n12345678\n" + std::string(60, 't') + "\n", 0, "123456", "tttttttttttttttttttttttttttttttttttttttttttttttttt"},
        {"", 1, "", ""},
        // A line longer than 100 characters is an error, never two lines.
        {std::string(150, 'x') + "\n4711\nStütze\n", 1, "", ""},
        {"12: " + std::string(120, 't') + "\n", 1, "", ""},
        {"x\n" + std::string(120, '1') + "\nStütze\n", 1, "", ""},
    };
    // The cases share the library's state: the empty file follows one that left 123456, so its
    // empty strings show that a failed read clears old values.
    for (const auto &c : cases) {
        std::string path = Write(c.bytes);
        EXPECT_EQ(Read_Position_File(path.c_str()), c.result) << c.bytes;
        EXPECT_STREQ(Get_Position_Number(), c.number) << c.bytes;
        EXPECT_STREQ(Get_Position_Title(), c.title) << c.bytes;
    }
    EXPECT_EQ(Read_Position_File((dir / "missing.TXT").c_str()), 1);
    EXPECT_STREQ(Get_Position_Number(), "");
}

TEST_F(PositionFile, NamedByFirstFourCharactersOfTheCode)
{
    Write("7: Pfette\n");
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The reader gets only a code and a number, so it looks for ABC1_07.TXT in the current
    // directory: ABC1 from ABC1XYZ, then 7 as two digits.
    ASSERT_EQ(chdir(dir.c_str()), 0);
    EXPECT_EQ(Read_Position_Title("ABC1XYZ", 7), 0);
    EXPECT_STREQ(Get_Position_Number(), "7");
    EXPECT_STREQ(Get_Position_Title(), " Pfette");
    // Position 8 has no file, and the title read for 7 must not remain.
    EXPECT_EQ(Read_Position_Title("ABC1XYZ", 8), 1);
    EXPECT_STREQ(Get_Position_Title(), "");
    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(PositionFile, ErrorListIsATableFile)
{
    Set_File_Prefix((dir / "ABC1").c_str());
    FILE *list = Open_Error_List("_err.OLI");
    ASSERT_NE(list, nullptr);
    // The code is handed back unchanged, even without a stream, and does not appear in the list's
    // text.
    EXPECT_EQ(Add_Error_Line(list, 17, "Blech zu dünn"), 17);
    EXPECT_EQ(Add_Error_Line(nullptr, 3, "x"), 3);
    FILE *out = tmpfile();
    // The list still stands at its end after the added line, yet it is copied from its first line,
    // behind the heading.
    EXPECT_EQ(Print_Error_List(out, list), 0);
    EXPECT_EQ(Stream_Text(out), " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"
                                "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n Blech zu dünn\n#END_OF_TEXT\n");
    EXPECT_EQ(Copy_Error_List(nullptr, list), 1);
    EXPECT_EQ(Print_Error_List(nullptr, list), 1);
    fclose(out);
    fclose(list);
    Set_File_Prefix(nullptr);
}

TEST(QuotedText, ReadAndWriteLine)
{
    FILE *fp = tmpfile();
    EXPECT_EQ(Write_Quoted_Text_Line(fp, "Kopfplatte 200×10"), 0);
    EXPECT_EQ(Write_Quoted_Text_Line(nullptr, "x"), 1);
    // Quotes with nothing between them give result 1, like a failed read.
    fputs("  «»", fp);
    rewind(fp);
    char buf[101];
    EXPECT_EQ(Read_Quoted_Text(fp, buf), 0);
    EXPECT_STREQ(buf, "Kopfplatte 200×10");
    EXPECT_EQ(Read_Quoted_Text(fp, buf), 1);
    fclose(fp);
}


TEST_F(PositionFile, ShowErrorListAppendsEndMarkAndShowsTable)
{
    Set_File_Prefix((dir / "ABC1").c_str());
    FILE *list = Open_Error_List("_err.OLI");
    ASSERT_NE(list, nullptr);
    Add_Error_Line(list, 1, "erste");
    Add_Error_Line(list, 2, "zweite");
    rewind(list); // positioned elsewhere: the end mark still goes to the end
    Host_Clear_Views();
    Show_Error_List(list);
    ASSERT_EQ(Host_View_Count(), 1);
    EXPECT_EQ(Host_Get_View(0)->kind, HOST_VIEW_TABLE);
    EXPECT_STREQ(Host_Get_View(0)->code, "Fehlermeldungen");
    // Only the two error lines count as rows, not the table's opening lines or the end mark.
    EXPECT_EQ(Host_Get_View(0)->rows, 2);
    EXPECT_EQ(Stream_Text(list), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n erste\n zweite\n#END_OF_TEXT\n");
    Show_Error_List(nullptr);
    EXPECT_EQ(Host_View_Count(), 1);
    fclose(list);
    Set_File_Prefix(nullptr);
}

TEST(ErrorBoxes, FixedTextsAndCodes)
{
    Host_Clear_Messages();
    EXPECT_EQ(Show_Read_Error(), 101);
    EXPECT_EQ(Show_Write_Error(), 102);
    EXPECT_EQ(Show_Data_Error(), 103);
    ASSERT_EQ(Host_Message_Count(), 3);
    EXPECT_STREQ(Host_Get_Message(0)->text, "Lesefehler !!!");
    EXPECT_STREQ(Host_Get_Message(1)->text, "Schreibfehler !!!");
    EXPECT_STREQ(Host_Get_Message(2)->text, "Datenfehler !!!");
    Host_Clear_Messages();
}

TEST_F(PositionFile, PlainPrintListHeader)
{
    Set_File_Prefix((dir / "ABC1").c_str());
    // The last argument decides about the page break: 0 starts the file with #NEWPAGE, 1 leaves it
    // out.
    FILE *fp = Open_Plain_OLI_File(7, "12", "Träger", 0);
    ASSERT_NE(fp, nullptr);
    fclose(fp);
    std::ifstream in(dir / "ABC1_07.OLI", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("#NEWPAGE\n", 0), 0u);
    EXPECT_NE(text.find("#CONTENTS\n POS. 12: Träger\n"), std::string::npos);
    fp = Open_Plain_OLI_File(8, "1", "x", 1);
    ASSERT_NE(fp, nullptr);
    fclose(fp);
    std::ifstream in8(dir / "ABC1_08.OLI", std::ios::binary);
    std::string text8((std::istreambuf_iterator<char>(in8)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text8.find("#NEWPAGE"), std::string::npos);
    Set_File_Prefix(nullptr);
}

} } // namespace vyrerror_test
