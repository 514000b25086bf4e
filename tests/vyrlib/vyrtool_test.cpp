// Host tools: the component picker, the plan tool and the archive extractor,
// with stand-in tools in a temporary EXEC folder.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "tests/testutil.h"
#include "tests/vyrlib/standin.h"
#include "vyrlib/vyrtool.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrtool_test { namespace {

using testutil::EnvGuard;
using testutil::TempDir;

namespace {

struct Tools : ::testing::Test {
    TempDir exec{"toolexec"};
    TempDir temp{"tooltemp"};
    EnvGuard exec_env{"EXEC", exec.path.c_str()};
    EnvGuard temp_env{"TEMP", temp.path.c_str()};
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        Host_Clear_Messages();
        Reset_Host_Tools();
    }
    void TearDown() override
    {
        Host_Wait_All_Tools();
        Host_Set_Message_Echo(1);
    }
};

} // namespace

TEST_F(Tools, PickerResultFilesAndAFreshRecordEachTime)
{
    Tool(exec.File("Quindar.exe"), std::string(ECHO_ARGS) + "cp \"$TEMP/pick.src\" \"$TEMP/Quindar.tmp\"\n");
    std::string name60(60, 'N');
    Write_All(temp.File("pick.src"), "7 8\n\xAE" + name60 + "\xAF \xAE" "zweiter\xAF\n\xAEletzte\xAF \xAE/p/Bauteil\xAF"
                                     " \xAE" "f\xAF \xAEs\xAF 1 \xAE/p/archiv.7z\xAF\n");
    HostComponentInfo *info = Select_Host_Component(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Lines(temp.File("args.txt")), std::vector<std::string>{"3"});
    EXPECT_EQ(info->first_number, 7);
    EXPECT_EQ(std::string(info->name), name60.substr(0, 39));
    EXPECT_STREQ(info->second_text, "zweiter");
    EXPECT_STREQ(info->base_path, "/p/Bauteil");
    EXPECT_STREQ(info->sixth_text, "s");
    EXPECT_EQ(info->packed, 1);
    EXPECT_STREQ(info->archive_path, "/p/archiv.7z");
    EXPECT_NE(access(temp.File("Quindar.tmp").c_str(), F_OK), 0); // removed after reading

    // A shorter selection keeps nothing of the previous one.
    Write_All(temp.File("pick.src"), "1 2 \xAEneu\xAF x \xAE" "c\xAF 0\n");
    info = Select_Host_Component(3);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->name, "neu");
    EXPECT_STREQ(info->second_text, "");
    EXPECT_STREQ(info->last_action, "c");
    EXPECT_EQ(info->packed, 0);
    EXPECT_STREQ(info->archive_path, "");

    // A picker that leaves nothing (and an old file from before): none.
    Write_All(temp.File("Quindar.tmp"), "1 2 \xAE" "alt\xAF\n");
    Tool(exec.File("Quindar.exe"), "exit 0\n");
    EXPECT_EQ(Select_Host_Component(3), nullptr);
}

TEST_F(Tools, PlanToolStartedWaitedForAndNotTwice)
{
    Tool(exec.File("Torvane.exe"), ECHO_ARGS);
    std::string prefix = "C:\\Pro jekt\\$(x)";
    EXPECT_EQ(Run_Plan_Editor(prefix.c_str()), 1);
    EXPECT_EQ(Lines(temp.File("args.txt")), std::vector<std::string>{prefix});

    // While a plan tool runs, a second start shows the message and returns 0 at once.
    Tool(exec.File("Torvane.exe"), "while [ ! -e \"$TEMP/go\" ]; do sleep 0.05; done\n");
    std::string program = exec.File("Torvane.exe");
    const char *argv[] = {program.c_str(), nullptr};
    ASSERT_GE(VYRSpawnv(VYR_SPAWN_NOWAIT, program.c_str(), argv), 0);
    int before = Host_Spawn_Count();
    EXPECT_EQ(Run_Plan_Editor("x"), 0);
    EXPECT_EQ(Host_Spawn_Count(), before);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("Planbearbeitung"), std::string::npos);
    Write_All(temp.File("go"), "");
}

// A tool whose user never ends it is stopped at the wait limit for a person,
// and the caller is told; refresh mode never waits for a person at all.
TEST_F(Tools, WaitBoxHasATimeLimit)
{
    Tool(exec.File("Torvane.exe"), "sleep 60\n");
    for (int refresh : {0, 1}) {
        SCOPED_TRACE(refresh);
        Host_Clear_Messages();
        Host_Clear_Spawns();
        Host_Set_Refresh_Mode(refresh);
        Host_Set_Wait_Limits(0, 300);
        const long start = Host_Clock_Ms();
        EXPECT_EQ(Run_Plan_Editor("x"), 0);
        EXPECT_LT(Host_Clock_Ms() - start, 10000);
        Host_Set_Wait_Limits(0, 0);
        Host_Set_Refresh_Mode(0);
        ASSERT_EQ(Host_Spawn_Count(), 1);
        EXPECT_EQ(kill(Host_Get_Spawn(0)->pid, 0), -1);   // stopped and collected
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_NE(std::string(Host_Get_Message(0)->text).find("wurde beendet"), std::string::npos);
    }
}

TEST_F(Tools, ArchiveExtraction)
{
    std::string archive = temp.File("a.7z");
    Write_All(archive, "7z");
    EXPECT_EQ(Extract_Archive_File(temp.File("fehlt.7z").c_str(), "AAAA.EX2", temp.path.c_str()), EXTRACT_NO_ARCHIVE);
    EXPECT_EQ(Extract_Archive_File(archive.c_str(), "AAAA.EX2", temp.File("nicht/da").c_str()), EXTRACT_NO_TARGET);
    // No extractor installed: reported, not taken for success.
    EXPECT_EQ(Extract_Archive_File(archive.c_str(), "AAAA.EX2", temp.path.c_str()), EXTRACT_TOOL_FAILED);

    Tool(exec.File("7za"), ECHO_ARGS);
    std::string file = "A \"b\" $(touch " + temp.File("pwned") + ").EX2";
    ASSERT_EQ(Extract_Archive_File(archive.c_str(), file.c_str(), temp.path.c_str()), EXTRACT_OK);
    std::vector<std::string> want = {"e", archive, file, "-o" + temp.path, "-y"};
    EXPECT_EQ(Lines(temp.File("args.txt")), want);
    EXPECT_NE(access(temp.File("pwned").c_str(), F_OK), 0);

    Tool(exec.File("7za"), "exit 2\n");
    EXPECT_EQ(Extract_Archive_File(archive.c_str(), "x", temp.path.c_str()), EXTRACT_TOOL_FAILED);
    {
        EnvGuard no_exec("EXEC", nullptr);
        EXPECT_EQ(Extract_Archive_File(archive.c_str(), "x", temp.path.c_str()), EXTRACT_NO_EXEC);
    }
}

TEST_F(Tools, PhotoViewerMissingIsReported)
{
    EXPECT_EQ(Show_Photo_Viewer("bild.jpg"), -1);
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_STREQ(Host_Get_Message(0)->title, "Installationsproblem");
    Tool(exec.File("LUMOSKAP.EXE"), ECHO_ARGS);
    EXPECT_GE(Show_Photo_Viewer("mein bild.jpg"), 0);
    Host_Wait_All_Tools();
    EXPECT_EQ(Lines(temp.File("args.txt")), std::vector<std::string>{"mein bild.jpg"});
}

} } // namespace vyrtool_test
