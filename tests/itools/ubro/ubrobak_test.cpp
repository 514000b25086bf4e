// Backup files: names, safe writes, comparisons and the start-up restore.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/hostmsg.h"
#include "itools/ubro/ubrobak.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrobak_test { namespace {

using testutil::TempDir;

namespace {

// The program's state as the callbacks see it.
std::string State;
// The writer stops after this many bytes and fails (-1: it writes all).
int Writer_Fails_After = -1;
// The reader takes the file in, but fails after it has put garbage into the state.
bool Reader_Fails = false;
int Reader_Calls = 0;

int Write_State(FILE *f)
{
    if (Writer_Fails_After >= 0) {
        std::fwrite(State.data(), 1, std::min<size_t>(State.size(), (size_t)Writer_Fails_After), f);
        return 1;
    }
    return std::fwrite(State.data(), 1, State.size(), f) == State.size() ? 0 : 1;
}

int Read_State(FILE *f)
{
    ++Reader_Calls;
    std::string s;
    int c;
    while ((c = std::getc(f)) != EOF)
        s.push_back((char)c);
    if (Reader_Fails) {
        State = "halb gelesen";
        return 1;
    }
    State = s;
    return 0;
}

std::string File_Text(const std::string &name)
{
    std::string s;
    FILE *f = std::fopen(name.c_str(), "rb");
    if (!f)
        return "<none>";
    int c;
    while ((c = std::getc(f)) != EOF)
        s.push_back((char)c);
    std::fclose(f);
    return s;
}

void Put_File(const std::string &name, const std::string &text)
{
    FILE *f = std::fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
}

class BackupTest : public ::testing::Test {
protected:
    TempDir dir{"backup"};
    std::string bak, clc, cmp, inp;
    void SetUp() override
    {
        State = "Zustand 1\n";
        Writer_Fails_After = -1;
        Reader_Fails = false;
        Reader_Calls = 0;
        ASSERT_EQ(Init_Backup_In_Dir(Read_State, Write_State, (dir.path + "/").c_str(), "POS01", "POS01_01.INP",
                                     nullptr),
                  IO_OK);
        bak = dir.File("POS01.bak");
        clc = dir.File("POS01.clcbak");
        cmp = dir.File("POS01.cmp");
        inp = dir.File("POS01_01.INP");
    }
    // The files of the folder, so that no temporary file is left over.
    int File_Count() const
    {
        int n = 0;
        for (auto &e : std::filesystem::directory_iterator(dir.path)) {
            (void)e;
            ++n;
        }
        return n;
    }
};

} // namespace

TEST(BackupNamesTest, NamesFromFolderAndName)
{
    ASSERT_EQ(Init_Backup(Read_State, Write_State, "C:\\P\\", "POS01", nullptr, nullptr), IO_OK);
    EXPECT_STREQ(Get_Backup_File_Name(BACKUP_FILE), "C:\\P\\POS01.bak");
    EXPECT_STREQ(Get_Backup_File_Name(BACKUP_CALC_FILE), "C:\\P\\POS01.clcbak");
    EXPECT_STREQ(Get_Backup_File_Name(BACKUP_COMPARE_FILE), "C:\\P\\POS01.cmp");
    // A name that does not fit sets none.
    const std::string long_name(300, 'x');
    EXPECT_EQ(Init_Backup(Read_State, Write_State, "C:\\P\\", long_name.c_str(), nullptr, nullptr), IO_FAILED);
    EXPECT_STREQ(Get_Backup_File_Name(BACKUP_FILE), "");
    EXPECT_EQ(Write_Backup(), IO_FAILED);
    EXPECT_EQ(Backup_Exists(), 0);
}

TEST_F(BackupTest, WriteAndReadBackups)
{
    ASSERT_EQ(Write_Backup(), IO_OK);
    ASSERT_EQ(Write_Calc_Backup(), IO_OK);
    EXPECT_EQ(Backup_Exists(), 1);
    EXPECT_EQ(File_Text(bak), "Zustand 1\n");
    EXPECT_EQ(File_Text(clc), "Zustand 1\n");
    State = "";
    ASSERT_EQ(Read_Backup_With(Read_State), IO_OK);
    EXPECT_EQ(State, "Zustand 1\n");
    FILE *f = Open_Backup();
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(Read_File_With(Read_State, dir.File("fehlt").c_str()), IO_FAILED);
    Reader_Fails = true;
    EXPECT_EQ(Read_Calc_Backup_With(Read_State), IO_FAILED);

    EXPECT_EQ(Remove_Calc_Backup(), 0);
    EXPECT_EQ(File_Text(clc), "<none>");
    EXPECT_EQ(Remove_Backup(), 0);
    EXPECT_EQ(Backup_Exists(), 0);
    EXPECT_EQ(Open_Backup(), nullptr);
    EXPECT_EQ(File_Count(), 0);
}

// A writer that fails half way, and a folder that cannot take the file, keep
// the last good backup and report the failure; no temporary file stays.
TEST_F(BackupTest, FailedWriteKeepsTheLastGoodBackup)
{
    ASSERT_EQ(Write_Backup(), IO_OK);
    State = "Zustand 2, viel länger\n";
    Writer_Fails_After = 5;
    EXPECT_EQ(Write_Backup(), IO_FAILED);
    EXPECT_EQ(File_Text(bak), "Zustand 1\n");
    EXPECT_EQ(File_Count(), 1);
    Writer_Fails_After = -1;
    EXPECT_EQ(Write_Backup_To(dir.File("fehlt/POS01.bak").c_str()), IO_FAILED);
    ASSERT_EQ(Write_Backup(), IO_OK);
    EXPECT_EQ(File_Text(bak), "Zustand 2, viel länger\n");
}

TEST_F(BackupTest, Comparisons)
{
    Put_File(dir.File("a"), "ab");
    Put_File(dir.File("b"), "abc");
    Put_File(dir.File("c"), "ab");
    EXPECT_EQ(Files_Differ(dir.File("a").c_str(), dir.File("c").c_str()), DIFF_NONE);
    EXPECT_EQ(Files_Differ(dir.File("a").c_str(), dir.File("b").c_str()), DIFF_FOUND);
    EXPECT_EQ(Files_Differ(dir.File("b").c_str(), dir.File("a").c_str()), DIFF_FOUND);
    EXPECT_EQ(Files_Differ(dir.File("a").c_str(), dir.File("fehlt").c_str()), DIFF_FOUND);
    // A file of more than one buffer that differs only in its last byte.
    std::string big(20000, 'x');
    Put_File(dir.File("big1"), big);
    Put_File(dir.File("big2"), big.substr(0, 19999) + "y");
    EXPECT_EQ(Files_Differ(dir.File("big1").c_str(), dir.File("big2").c_str()), DIFF_FOUND);
    EXPECT_EQ(Files_Differ(dir.File("big1").c_str(), dir.File("big1").c_str()), DIFF_NONE);

    Put_File(inp, State);
    EXPECT_EQ(Differs_From_Current_File(), DIFF_NONE);
    State = "geändert\n";
    EXPECT_EQ(Differs_From_Current_File(), DIFF_FOUND);
    ASSERT_EQ(Write_Backup(), IO_OK);
    EXPECT_EQ(Differs_From_Backup(), DIFF_NONE);
    Writer_Fails_After = 0;
    EXPECT_EQ(Differs_From_Backup(), DIFF_FOUND); // the state cannot be written
    Writer_Fails_After = -1;

    // With a second file set, the calculation backup counts only when it is there.
    ASSERT_EQ(Init_Backup_In_Dir(Read_State, Write_State, (dir.path + "/").c_str(), "POS01", "POS01_01.INP",
                                 "POS01_01.OLI"),
              IO_OK);
    ASSERT_EQ(Write_Calc_Backup(), IO_OK);
    EXPECT_EQ(Differs_From_Calc_Backup(), DIFF_FOUND);
    Put_File(dir.File("POS01_01.OLI"), "liste");
    EXPECT_EQ(Differs_From_Calc_Backup(), DIFF_NONE);
}

TEST_F(BackupTest, RestoreAtStartUp)
{
    // No backup: nothing asked.
    EXPECT_EQ(Check_Backup_Restore(), 0);
    EXPECT_EQ(Host_Message_Count(), 0);

    // The backup equals the state: removed without a question.
    ASSERT_EQ(Write_Backup(), IO_OK);
    ASSERT_EQ(Write_Calc_Backup(), IO_OK);
    EXPECT_EQ(Check_Backup_Restore(), 0);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(File_Count(), 0);

    // Differing, declined: removed, the state stays.
    ASSERT_EQ(Write_Backup(), IO_OK);
    State = "gespeichert\n";
    Host_Script_Answer(0);
    EXPECT_EQ(Check_Backup_Restore(), 0);
    ASSERT_EQ(Host_Message_Count(), 1);
    const HostMessage *m = Host_Get_Message(0);
    EXPECT_EQ(m->kind, HOST_MSG_QUESTION);
    EXPECT_EQ(m->symbol, 3);
    EXPECT_EQ(std::string(m->text), "Es existiert noch eine temporäre Sicherung, die während\n"
                                    "der letzten Bearbeitung der Position angelegt wurde.\n"
                                    "Dies läßt auf einen irregulären Abbruch schließen.\n"
                                    "\n"
                                    "Soll die temporäre Sicherung anstelle der\n"
                                    "älteren regulären Sicherung geladen werden?");
    EXPECT_EQ(State, "gespeichert\n");
    EXPECT_EQ(File_Count(), 0);

    // Differing, accepted: loaded and removed.
    State = "Sicherung\n";
    ASSERT_EQ(Write_Backup(), IO_OK);
    State = "gespeichert\n";
    Host_Script_Answer(1);
    EXPECT_EQ(Check_Backup_Restore(), 0);
    EXPECT_EQ(State, "Sicherung\n");
    EXPECT_EQ(File_Count(), 0);
}

// A backup that cannot be read is reported and kept, and the live state that
// the failing reader spoilt is put back.
TEST_F(BackupTest, UnreadableBackupIsKept)
{
    State = "Sicherung\n";
    ASSERT_EQ(Write_Backup(), IO_OK);
    ASSERT_EQ(Write_Calc_Backup(), IO_OK);
    State = "gespeichert\n";
    Reader_Fails = true;
    Host_Script_Answer(1);
    EXPECT_EQ(Check_Backup_Restore(), 1);
    ASSERT_EQ(Host_Message_Count(), 2);
    EXPECT_STREQ(Host_Get_Message(1)->text, "FEHLER: Datensatz der temporären Sicherung nicht lesbar!");
    EXPECT_EQ(File_Text(bak), "Sicherung\n");
    EXPECT_EQ(File_Text(cmp), "<none>");
    EXPECT_EQ(File_Text(clc), "<none>");
    EXPECT_EQ(Reader_Calls, 2); // the backup, then the comparison file
}

TEST_F(BackupTest, RestoreBringsBackTheStateAfterAFailedRead)
{
    State = "Sicherung\n";
    ASSERT_EQ(Write_Backup(), IO_OK);
    State = "gespeichert\n";
    // The reader fails on the backup only: the state comes back from the
    // comparison file.
    struct Once {
        static int Read(FILE *f)
        {
            if (Reader_Calls++ == 0) {
                State = "halb gelesen";
                return 1;
            }
            return Read_State(f);
        }
    };
    ASSERT_EQ(Init_Backup_In_Dir(Once::Read, Write_State, (dir.path + "/").c_str(), "POS01", nullptr, nullptr), IO_OK);
    Host_Script_Answer(1);
    EXPECT_EQ(Check_Backup_Restore(), 1);
    EXPECT_EQ(State, "gespeichert\n");
    EXPECT_EQ(File_Text(bak), "Sicherung\n");
}

TEST_F(BackupTest, DisabledBackups)
{
    ASSERT_EQ(Write_Backup(), IO_OK);
    ASSERT_EQ(Write_Calc_Backup(), IO_OK);
    Disable_Backups_Twin();
    State = "neu\n";
    EXPECT_EQ(Write_Backup(), IO_FAILED);
    EXPECT_EQ(File_Text(bak), "Zustand 1\n");
    EXPECT_EQ(Read_Backup_With(Read_State), IO_FAILED);
    EXPECT_EQ(Open_Backup(), nullptr);
    EXPECT_EQ(Differs_From_Backup(), DIFF_FOUND);
    EXPECT_EQ(Files_Differ(bak.c_str(), bak.c_str()), DIFF_FOUND);
    EXPECT_EQ(Remove_All_Backups(), 0);
    EXPECT_EQ(File_Count(), 2);
    // Still asked; yes only gives the message.
    Host_Script_Answer(1);
    EXPECT_EQ(Check_Backup_Restore(), 1);
    EXPECT_EQ(Host_Message_Count(), 2);
    EXPECT_EQ(State, "neu\n");
    EXPECT_EQ(Reader_Calls, 0);
    EXPECT_EQ(File_Count(), 2);
}

TEST_F(BackupTest, CopyTextFile)
{
    Put_File(dir.File("quelle"), "Zeile 1\nZeile 2\n");
    ASSERT_EQ(Copy_Text_File(dir.File("ziel").c_str(), dir.File("quelle").c_str()), IO_OK);
    EXPECT_EQ(File_Text(dir.File("ziel")), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(Copy_Text_File(dir.File("ziel").c_str(), dir.File("fehlt").c_str()), IO_FAILED);
    EXPECT_EQ(File_Text(dir.File("ziel")), "Zeile 1\nZeile 2\n");
    EXPECT_EQ(Copy_Text_File(dir.File("fehlt/ziel").c_str(), dir.File("quelle").c_str()), IO_FAILED);
    EXPECT_EQ(File_Exists(dir.File("quelle").c_str()), 1);
    EXPECT_EQ(File_Exists(dir.File("fehlt").c_str()), 0);
    EXPECT_EQ(File_Exists(nullptr), 0);
}

} } // namespace ubrobak_test
